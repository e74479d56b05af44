/*
 * Writes one day's planning as an XML-like document for the companion program. EcrirePlanning
 * drives the work: it puts out the tournament, the events and the courts, then empties the match
 * list, writing each match and gathering its players into m_Joueurs, and finally writes those
 * players. Matches refer to players, events and draws by host index, so the lists must keep the
 * host's numbering. The capacities given to the constructor decide which record fields are read
 * and which go out as zero. The free functions work out a match's next box and an event's short
 * label.
 */
#include "tools/toolbox/quilmetecrivain.h"

#include "print/common/numerotation.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"
#include "tools/toolbox/quilmettextes.h"

namespace vtr::quilmet {

using vtr::extension::Texte;

namespace {

// Record size announced to a host without the long fields; see CollecterJoueurs.
constexpr std::uint16_t kTailleJoueurAncien = 526;

// Teams hold individuals; the bound only guards against a corrupt record.
constexpr int kProfondeurEquipes = 4;

// Works on a copy because the formatter rewrites its argument in place; Heure does the same.
std::string DateCourte(std::string_view date) {
    std::string d(date);
    vtr::extension::FormaterJourCourt(d);
    return d;
}

std::string Heure(std::string_view heure) {
    std::string h(heure);
    vtr::extension::FormaterHeure(h);
    return h;
}

} // namespace

// Each flag opens a group of fields from its own host level: long licences and rankings, then
// cheque and cash amounts, then identifiers. The writer must test the flag before using such a
// field.
CapacitesQuilmet LireCapacites(const FonctionsHote* hote) {
    CapacitesQuilmet c;
    c.longs = vtr::extension::HoteAuMoins(hote, 0x00090907);
    c.montants = vtr::extension::HoteAuMoins(hote, 0x00090908);
    c.identites = vtr::extension::HoteAuMoins(hote, 0x00090909);
    return c;
}

// Finds the match that the winner of this box plays next. Inside a draw it is the parent box; a
// box with an outgoing qualifier number continues in the following draw. Pools and failed reads
// give the default result, which the caller must test for a negative box.
BoiteSuivante TrouverBoiteSuivante(VtrDocument doc, FonctionsHote* hote, int epreuve, int tableau,
                                   int boite) {
    using namespace vtr::extension;
    DllTableau t{};
    DllBoite b{};
    if (!LireTableau(doc, hote, epreuve, tableau, t) || t.type >= kTypePoule) return {};
    if (!LireBoite(doc, hote, epreuve, tableau, boite, b)) return {};
    if (b.qualifieSortant == 0) {
        // The final of a draw that qualifies no one goes nowhere.
        if (boite <= 0) return {};
        // The match in box b is fed by boxes 2b+1 and 2b+2, so boxes 5 and 6 both lead to 2. Box 0
        // had to be excluded above: (0 - 1) / 2 truncates to 0 and would make it its own
        // successor.
        return {tableau, (boite - 1) / 2};
    }
    DllTableau suivant{};
    if (!LireTableau(doc, hote, epreuve, tableau + 1, suivant) || suivant.type >= kTypePoule)
        return {};
    // Looks for the entry carrying the same qualifier number, from the last box down; the next
    // match is that entry's parent. An entry in box 9 gives match 4. Box 0 is left out since it
    // has no parent.
    for (int e = GetDerniereBoite(suivant.colonnes, suivant.sortants); e > 0; --e) {
        DllBoite q{};
        if (LireBoite(doc, hote, epreuve, tableau + 1, e, q) &&
            q.qualifieEntrant == b.qualifieSortant)
            return {tableau + 1, (e - 1) / 2};
    }
    return {};
}

// Outside FFT the label is the sex, a blank, the category and a blank, with a blank standing in
// for an unset sex. For FFT it is built from the name: "Simple 12 ans" for sex 'H', neither team
// nor consolation, gives "M 12".
std::string LibelleEpreuvePlanning(const DllEpreuve& epreuve, bool fft) {
    const std::string_view nom = Texte(epreuve.nom);
    if (!fft) {
        std::string s;
        s += epreuve.sexe ? epreuve.sexe : ' ';
        s += ' ';
        s += Texte(epreuve.categorie);
        s += ' ';
        return s;
    }
    // The test is case-sensitive and looks anywhere in the name, so the capital of "Simple" is
    // enough to choose 'M' or 'D' over 'G' or 'F'.
    const bool marque = nom.find('S') != std::string_view::npos || nom.find('+') != nom.npos;
    std::string s;
    if (epreuve.equipe) s += 'D';
    switch (epreuve.sexe) {
    case 'H':
        s += marque ? 'M' : 'G';
        break;
    case 'F':
        s += marque ? 'D' : 'F';
        break;
    case 'M':
        s += "Mx";
        break;
    default:
        break;
    }
    // Takes the three characters before " ans", blank included, or fewer when the name starts too
    // close: "9 ans" yields "9".
    if (const auto ans = nom.find(" ans"); ans != std::string_view::npos)
        s += nom.substr(ans < 3 ? 0 : ans - 3, ans < 3 ? ans : 3);
    if (epreuve.consolante) s += 'c';
    return s;
}

CEcrivainPlanning::CEcrivainPlanning(const std::string& chemin, VtrDocument document,
                                     FonctionsHote* hote, CapacitesQuilmet capacites)
    : CEcrivainTournoi(chemin, document, hote), m_Capacites(capacites) {
    vtr::extension::LireTournoi(document, hote, m_Tournoi);
    m_Fft = Texte(m_Tournoi.type) == "FFT";
}

// The list is consumed: matches is empty on return, so a caller that still needs it must keep its
// own copy.
void CEcrivainPlanning::EcrirePlanning(const std::string& date, int jour,
                                       const std::string& version, vtr::extension::CListeCreneaux& matches,
                                       int duree, int debut, int fin) {
    EcrirePrologue();
    OuvrirElement("planning");
    AjouterAttribut("src", TexteQuilmet(22));
    AjouterAttribut("date", vtr::extension::FormaterJourLong(date));
    AjouterAttributEntier("iJour", jour);
    AjouterAttribut("version", version);
    EcrireTournoi();
    EcrireEpreuves();
    EcrireCourts();

    OuvrirElement("matches");
    // The count has to be written before the loop below, which removes each match as it goes.
    AjouterAttributEntier("nb", matches.GetNombre());
    AjouterAttributEntier("duree", duree);
    AjouterAttributEntier("debut", debut);
    AjouterAttributEntier("fin", fin);
    for (DllCreneau c{}; matches.ExtrairePremier(c);) {
        EcrireMatch(c);
        CollecterJoueurs(c.joueur2, 0);
        CollecterJoueurs(c.joueur1, 0);
    }
    FermerElement();

    // Players come after the matches because the loop above is what collects them; their number is
    // not known earlier.
    OuvrirElement("joueurs");
    AjouterAttributEntier("nb", m_Joueurs.GetNombre());
    for (DllJoueur j{}; m_Joueurs.ExtrairePremier(j);)
        EcrireJoueur(j);
    FermerElement();
    FermerTout();
}

void CEcrivainPlanning::EcrireTournoi() {
    OuvrirElement("tournoi");
    // An identifier of 0 tells the reader that the host cannot supply one; EcrireMatch does the
    // same for events and draws.
    AjouterAttributLong("id", m_Capacites.identites ? m_Tournoi.identifiant : 0);
    AjouterAttribut("type", Texte(m_Tournoi.type));
    EcrireElement("nom", Texte(m_Tournoi.nom));
    EcrireElement("clubNom", Texte(m_Tournoi.club));
    EcrireElement("dateDebut", Texte(m_Tournoi.debut));
    EcrireElement("dateFin", Texte(m_Tournoi.fin));
    FermerElement();
}

void CEcrivainPlanning::EcrireEpreuves() {
    int n = 0;
    // Counts by asking for successive indexes with no record to fill, until the host refuses one.
    // The total is needed first, as it is an attribute of the enclosing element.
    while (m_Hote->HoteGetEpreuve(m_Document, n, nullptr))
        ++n;
    OuvrirElement("epreuves");
    AjouterAttributEntier("nb", n);
    for (int e = 0; e < n; ++e) {
        DllEpreuve ep{};
        vtr::extension::LireEpreuve(m_Document, m_Hote, e, ep);
        // An event that cannot be read still gets an element, with an empty name, so that
        // positions keep matching the iEpreuve of the matches.
        EcrireElement("epreuve", Texte(ep.nom));
    }
    FermerElement();
}

void CEcrivainPlanning::EcrireCourts() {
    const int n = vtr::extension::CompterCourts(m_Document, m_Hote);
    OuvrirElement("courts");
    AjouterAttributEntier("nb", n);
    for (int c = 0; c < n; ++c) {
        // Cleared on each turn, so a failed call leaves an empty name instead of repeating the
        // previous court's.
        char nom[kTailleNomCourt] = {};
        m_Hote->HoteGetCourt(m_Document, c, nom);
        EcrireElement("court", Texte(nom));
    }
    FermerElement();
}

// Writes one side of a match. In a pool both sides are "entrant" and the box is ignored; in a draw
// the side is "entrant" only if its box can be read and has a nonzero ordre.
void CEcrivainPlanning::EcrireCote(const DllCreneau& c, int boite, int joueur, bool poule) {
    bool entrant = poule;
    if (!poule) {
        DllBoite b{};
        entrant = vtr::extension::LireBoite(m_Document, m_Hote, c.epreuve, c.tableau, boite, b) &&
                  b.ordre != 0;
    }
    OuvrirElement("iJoueur");
    AjouterAttribut("etat", entrant ? "entrant" : "normal");
    EcrireElementEntier("id", joueur);
    FermerElement();
}

// Writes the match with its two sides, its own box and the next one. The records start zeroed, so
// a failed read gives empty texts and the structure of the element stays the same.
void CEcrivainPlanning::EcrireMatch(const DllCreneau& c) {
    using namespace vtr::extension;
    DllEpreuve ep{};
    DllTableau ta{};
    LireEpreuve(m_Document, m_Hote, c.epreuve, ep);
    LireTableau(m_Document, m_Hote, c.epreuve, c.tableau, ta);
    const DllBoite& b = c.boiteMatch;

    OuvrirElement("match");
    AjouterAttributEntier("iEpreuve", c.epreuve);
    AjouterAttributEntier("iTableau", c.tableau);
    EcrireElement("labelEprDesc", Texte(ep.nom));
    EcrireElement("labelEpr", LibelleEpreuvePlanning(ep, m_Fft));
    EcrireElementLong("idEpr", m_Capacites.identites ? ep.identifiant : 0);
    EcrireElement("labelTab", Texte(ta.titre));
    EcrireElementLong("idTab", m_Capacites.identites ? ta.identifiant : 0);
    const bool poule = ta.type >= kTypePoule;
    // Side 2 goes first: for box 3 that is box 8, then box 7. The notification flags below follow
    // this order, so the two must change together.
    EcrireCote(c, 2 * c.boite + 2, c.joueur2, poule);
    EcrireCote(c, 2 * c.boite + 1, c.joueur1, poule);

    OuvrirElement("boite");
    AjouterAttributEntier("id", c.boite);
    EcrireElement("date", DateCourte(Texte(b.dateLongue)));
    EcrireElement("heure", Heure(Texte(b.heure)));
    EcrireElement("court", Texte(b.court));
    EcrireElementCar("formatMatch", b.format);
    EcrireElementEntier("vainqueur", b.joueur);
    EcrireElement("score", Texte(b.score));
    // The first side is fed by the box 2b+2, whose summons comes first.
    EcrireElementEntier("bPrevenu1", b.notifie2);
    EcrireElementEntier("bPrevenu2", b.notifie1);
    EcrireElement("note", Texte(b.note));
    FermerElement();

    OuvrirElement("prochain");
    const BoiteSuivante s = TrouverBoiteSuivante(m_Document, m_Hote, c.epreuve, c.tableau, c.boite);
    DllBoite p{};
    // Without a next match that can be read, the element is still written, with -1 for both
    // numbers and empty date and time.
    const bool existe =
        s.boite >= 0 && LireBoite(m_Document, m_Hote, c.epreuve, s.tableau, s.boite, p);
    EcrireElementEntier("iBoite", existe ? s.boite : -1);
    EcrireElementEntier("idTableau", existe ? s.tableau : -1);
    EcrireElement("date", existe ? DateCourte(Texte(p.dateLongue)) : std::string());
    EcrireElement("heure", existe ? Heure(Texte(p.heure)) : std::string());
    FermerElement();
    FermerElement();
}

// Adds a player once, then the members if it is a team. An index that is negative, already held,
// nested too deep or refused by the host is silently skipped, although the match may still name
// it.
void CEcrivainPlanning::CollecterJoueurs(int index, int profondeur) {
    if (index < 0 || profondeur > kProfondeurEquipes || m_Joueurs.Contient(index)) return;
    DllJoueur j{};
    // The size must be set before the call. It depends on the same flag that EcrireJoueur tests
    // before reading the long fields.
    j.taille = m_Capacites.longs ? kTailleDllJoueur : kTailleJoueurAncien;
    if (!m_Hote->HoteGetJoueur(m_Document, index, &j)) return;
    // The host answers for a record it was given; keep what it wrote.
    m_Joueurs.Ajouter(j);
    // The team was added before its members are visited, so a record that lists itself, directly
    // or through another, ends at the Contient test.
    if (j.equipe || j.nbEquipiers > 0)
        for (int m = 0; m < j.nbEquipiers && m < 5; ++m)
            CollecterJoueurs(j.equipiers[m], profondeur + 1);
}

void CEcrivainPlanning::EcrireJoueur(const DllJoueur& j) {
    const bool equipe = j.equipe || j.nbEquipiers > 0;
    OuvrirElement("joueur");
    AjouterAttributEntier("id", j.index);
    AjouterAttributCar("sexe", j.sexe);
    AjouterAttribut("type", equipe ? "equipe" : "simple");
    EcrireElement("licence", m_Capacites.longs ? Texte(j.licenceLongue) : Texte(j.licence));
    EcrireElement("nom", Texte(j.nom));
    EcrireElement("prenom", Texte(j.prenom));
    EcrireElement("adresse1", Texte(j.adresse1));
    EcrireElement("adresse2", Texte(j.adresse2));
    EcrireElement("codePostal", Texte(j.codePostal));
    EcrireElement("ville", Texte(j.ville));
    EcrireElement("telephone1", Texte(j.telephone1));
    EcrireElement("telephone2", Texte(j.telephone2));
    EcrireElement("dateNais", Texte(j.naissance));
    EcrireElementMontant("solde", j.solde);
    EcrireElement("clastSimple",
                  m_Capacites.longs ? Texte(j.classementSimpleLong) : Texte(j.classementSimple));
    EcrireElement("clastDouble",
                  m_Capacites.longs ? Texte(j.classementDoubleLong) : Texte(j.classementDouble));
    EcrireElement("club", Texte(j.club));
    EcrireElement("email", Texte(j.email));
    EcrireElementLong("inscription", static_cast<std::int32_t>(j.epreuves));
    EcrireElement("commentaire", Texte(j.commentaire));
    EcrireElementCar("soldeType", j.paiement);
    EcrireElement("nationalite", Texte(j.nationalite));
    EcrireElementEntier("etranger", j.etranger);
    EcrireElementEntier("assimile", j.assimile);
    // Older hosts do not provide these two amounts, so they go out as zero.
    EcrireElementMontant("montantCheque", m_Capacites.montants ? j.cheque : 0.0f);
    EcrireElementMontant("montantEspece", m_Capacites.montants ? j.especes : 0.0f);
    if (equipe) {
        OuvrirElement("equipiers");
        // Keeps the count within the five slots of the record, the same limit as in
        // CollecterJoueurs: 7 becomes 5 and -1 becomes 0. A team without members still gets an
        // empty element.
        const int n = j.nbEquipiers < 0 ? 0 : (j.nbEquipiers > 5 ? 5 : j.nbEquipiers);
        AjouterAttributEntier("nEquipier", n);
        for (int m = 0; m < n; ++m)
            EcrireElementEntier("iEquipier", j.equipiers[m]);
        FermerElement();
    }
    FermerElement();
}

} // namespace vtr::quilmet
