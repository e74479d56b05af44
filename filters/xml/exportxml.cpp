/*
 * Reads a tournament through the host's function table and writes it as nested XML elements.
 * ExporterXml opens the writer, then runs the exporter's four section methods in the order the
 * file shows them; events lead down to draws, and draws to matches. All of them share the one
 * writer, so a method that opens an element must also close it before it returns. LierHote must
 * run first: its flags decide which record fields are read and which are replaced by a default.
 */
#include "filters/xml/exportxml.h"

#include <cstddef>
#include <cstring>
#include <string_view>

#include "filters/common/boitemessage.h"
#include "filters/common/ecrivaintournoi.h"
#include "filters/common/modulexml.h"
#include "print/common/numerotation.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"

namespace vtr::xml {
namespace {

// Takes the field as an array, not a pointer, so that its size N reaches Texte. The result is a
// copy, so it stays valid when the record is cleared for the next read.
template <std::size_t N> std::string Champ(const char (&champ)[N]) {
    return std::string(vtr::extension::Texte(champ));
}

// Indexed by the draw's type, 0 to 3; EcrireTableauXml checks that range first. The last two are
// the types ParcourirMatches walks as a grid.
constexpr const char* kTypesTableau[] = {"Normal", "Final", "Poule", "PouleAR"};

// The space is added only with a second part, so a one-line address gets no trailing blank.
std::string joindre(std::string a, std::string_view b) {
    if (!b.empty()) {
        a += ' ';
        a += b;
    }
    return a;
}

// Keeps references to the writer and the capabilities, so both must outlive it. The document and
// host come from the writer, which keeps every call on the same tournament.
class CExporteurXml {
public:
    CExporteurXml(CEcrivainTournoi& x, const CapacitesHote& c)
        : m_X(x), m_Doc(x.GetDocument()), m_Hote(x.GetHote()), m_C(c) {}

    void EcrireTournoiXml();
    void EcrireCourtsXml();
    void EcrireJoueursXml();
    void EcrireEpreuvesXml();

private:
    void EcrireJoueurXml(const DllJoueur& j);
    void EcrireEquipeXml(const DllJoueur& j);
    void EcrireSoldes(const DllJoueur& j);
    void EcrireEpreuveXml(int e, const DllEpreuve& ep);
    void EcrireTableauXml(int e, int t, const DllTableau& tr);
    void EcrireMatchXml(int id, const DllBoite& b, const DllBoite& h, const DllBoite& bas);

    CEcrivainTournoi& m_X;
    VtrDocument m_Doc;
    FonctionsHote* m_Hote;
    const CapacitesHote& m_C;
};

void CExporteurXml::EcrireTournoiXml() {
    DllTournoi t{};
    t.taille = kTailleDllTournoi;
    // A failed read clears whatever may have been filled in, so the element is still written, with
    // empty texts.
    if (!m_Hote->HoteGetTournoi(m_Doc, &t)) std::memset(&t, 0, sizeof t);
    m_X.OuvrirElement("tournoi");
    // The cast keeps the reference within 0 to 65535, so a stored -1 becomes 65535 and cannot be
    // confused with the -1 given for hosts before 0.9.9.9.
    m_X.AjouterAttributLong("ref", m_C.v0999 ? static_cast<std::uint16_t>(t.identifiant) : -1);
    m_X.AjouterAttribut("type", m_C.v0996 ? Champ(t.type) : std::string("FFT"));
    m_X.EcrireElement("nom", Champ(t.nom));
    m_X.EcrireElement("homologation", Champ(t.homologation));
    m_X.EcrireElement("dateDebut", Champ(t.debut));
    m_X.EcrireElement("dateFin", Champ(t.fin));
    m_X.EcrireElement("clubNom", Champ(t.club));
    // The club number is taken from reserve124, whatever the field's name suggests.
    m_X.EcrireElement("clubNo", Champ(t.reserve124));
    m_X.EcrireElement("clubAdr", joindre(Champ(t.adresseClub1), Champ(t.adresseClub2)));
    m_X.EcrireElement("ligue", Champ(t.ligue));
    m_X.EcrireElement("ua", Champ(t.jugeArbitre));
    m_X.EcrireElement("uaAdr", joindre(Champ(t.adresseJugeArbitre1), Champ(t.adresseJugeArbitre2)));
    m_X.FermerElement();
}

void CExporteurXml::EcrireCourtsXml() {
    int nb = 0;
    // The count is the first index the host refuses: with three courts, 0 to 2 succeed and 3 ends
    // the loop. Players, events and draws are counted the same way.
    while (m_Hote->HoteGetCourt(m_Doc, nb, nullptr))
        ++nb;
    m_X.OuvrirElement("courts");
    m_X.AjouterAttributEntier("nb", nb);
    // One byte more than the name size, cleared before each read, so that a name of full length
    // still ends in a zero.
    char nom[kTailleNomCourt + 1];
    for (int c = 0; c < nb; ++c) {
        std::memset(nom, 0, sizeof nom);
        if (!m_Hote->HoteGetCourt(m_Doc, c, nom)) break;
        m_X.EcrireElement("court", Champ(nom));
    }
    m_X.FermerElement();
}

void CExporteurXml::EcrireSoldes(const DllJoueur& j) {
    m_X.EcrireElementLong("inscription", static_cast<std::int32_t>(j.epreuves));
    m_X.EcrireElementCar("typeSolde", j.paiement);
    m_X.EcrireElementMontant("solde", j.solde);
    m_X.EcrireElementMontant("cheque", m_C.v0998 ? j.cheque : 0.0f);
    m_X.EcrireElementMontant("espece", m_C.v0998 ? j.especes : 0.0f);
}

void CExporteurXml::EcrireJoueurXml(const DllJoueur& j) {
    const auto longOuCourt = [&](const auto& longue, const auto& courte) {
        std::string l = m_C.v0997 ? Champ(longue) : std::string();
        return l.empty() ? Champ(courte) : l;
    };
    m_X.OuvrirElement("joueur");
    m_X.AjouterAttributEntier("id", j.index);
    m_X.AjouterAttributCar("sexe", j.sexe);
    m_X.EcrireElement("licence", longOuCourt(j.licenceLongue, j.licence));
    m_X.EcrireElement("nom", Champ(j.nom));
    m_X.EcrireElement("prenom", Champ(j.prenom));
    m_X.EcrireElement("adr", joindre(Champ(j.adresse1), Champ(j.adresse2)));
    m_X.EcrireElement("cp", Champ(j.codePostal));
    m_X.EcrireElement("ville", Champ(j.ville));
    m_X.EcrireElement("tel1", Champ(j.telephone1));
    m_X.EcrireElement("tel2", Champ(j.telephone2));
    m_X.EcrireElement("email", Champ(j.email));
    m_X.EcrireElement("dateNais", Champ(j.naissance));
    m_X.EcrireElement("cltSimple", longOuCourt(j.classementSimpleLong, j.classementSimple));
    m_X.EcrireElement("cltDouble", longOuCourt(j.classementDoubleLong, j.classementDouble));
    m_X.EcrireElement("nationalite", m_C.v0996 ? Champ(j.nationalite) : std::string());
    // Written only when set, so a missing element means either zero or a host before 0.9.9.6.
    if (m_C.v0996 && j.etranger) m_X.EcrireElementEntier("etranger", j.etranger);
    if (m_C.v0996 && j.assimile) m_X.EcrireElementEntier("assimile", j.assimile);
    m_X.EcrireElement("club", Champ(j.club));
    m_X.EcrireElement("commentaire", Champ(j.commentaire));
    EcrireSoldes(j);
    m_X.FermerElement();
}

void CExporteurXml::EcrireEquipeXml(const DllJoueur& j) {
    m_X.OuvrirElement("equipe");
    m_X.AjouterAttributEntier("id", j.index);
    m_X.AjouterAttributCar("sexe", j.sexe);
    m_X.EcrireElement("nom", Champ(j.nom));
    m_X.EcrireElement("club", Champ(j.club));
    m_X.EcrireElement("commentaire", Champ(j.commentaire));
    EcrireSoldes(j);
    // Bounds both the nb attribute and the loop over equipiers: -1 gives 0 and 8 gives 5.
    const int nb = j.nbEquipiers < 0 ? 0 : (j.nbEquipiers > 5 ? 5 : j.nbEquipiers);
    m_X.OuvrirElement("equipiers");
    m_X.AjouterAttributEntier("nb", nb);
    for (int m = 0; m < nb; ++m)
        m_X.EcrireElementEntier("equipier", j.equipiers[m]);
    m_X.FermerElement();
    m_X.FermerElement();
}

void CExporteurXml::EcrireJoueursXml() {
    int nb = 0;
    while (m_Hote->HoteGetJoueur(m_Doc, nb, nullptr))
        ++nb;
    m_X.OuvrirElement("joueurs");
    m_X.AjouterAttributEntier("nb", nb);
    DllJoueur j{};
    // Either field is enough to make a team. Even a negative member count does, and
    // EcrireEquipeXml then writes it with no members.
    const auto estEquipe = [](const DllJoueur& r) { return r.equipe != 0 || r.nbEquipiers != 0; };
    // Two passes over the same indices put all players ahead of all teams, while nb covers both.
    // With a player, a team and a player at 0, 1 and 2, the order written is 0, 2, 1.
    for (int passe = 0; passe < 2; ++passe)
        for (int i = 0; i < nb; ++i) {
            // The record is reused, so it is cleared to keep one player's data out of the next.
            // The size must be set afterwards, as the clearing wipes it.
            std::memset(&j, 0, sizeof j);
            j.taille = kTailleDllJoueur;
            if (!m_Hote->HoteGetJoueur(m_Doc, i, &j)) continue;
            if (passe == 0 && !estEquipe(j)) EcrireJoueurXml(j);
            if (passe == 1 && estEquipe(j)) EcrireEquipeXml(j);
        }
    m_X.FermerElement();
}

void CExporteurXml::EcrireEpreuvesXml() {
    int nb = 0;
    while (m_Hote->HoteGetEpreuve(m_Doc, nb, nullptr))
        ++nb;
    m_X.OuvrirElement("epreuves");
    m_X.AjouterAttributEntier("nb", nb);
    for (int e = 0; e < nb; ++e) {
        DllEpreuve ep{};
        ep.taille = kTailleDllEpreuve;
        // An event that cannot be read is skipped; the others keep their host index as id.
        if (m_Hote->HoteGetEpreuve(m_Doc, e, &ep)) EcrireEpreuveXml(e, ep);
    }
    m_X.FermerElement();
}

void CExporteurXml::EcrireEpreuveXml(int e, const DllEpreuve& ep) {
    m_X.OuvrirElement("epreuve");
    m_X.AjouterAttributEntier("id", e);
    m_X.AjouterAttributLong("ref", m_C.v0999 ? static_cast<std::uint16_t>(ep.identifiant) : -1);
    m_X.AjouterAttributCar("sexe", ep.sexe);
    m_X.AjouterAttribut("type", ep.equipe ? "double" : "simple");
    if (ep.consolante) m_X.AjouterAttributEntier("consolante", ep.consolante);
    m_X.EcrireElement("nom", Champ(ep.nom));
    std::string clt = m_C.v0997 ? Champ(ep.classementMaxLong) : std::string();
    m_X.EcrireElement("cltMax", clt.empty() ? Champ(ep.classementMax) : clt);
    m_X.EcrireElement("dateDebut", Champ(ep.debut));
    m_X.EcrireElement("dateFin", Champ(ep.fin));
    m_X.EcrireElementCar("format", ep.format);
    m_X.EcrireElement("categorie", m_C.v0997 ? Champ(ep.categorie) : std::string());
    int nb = 0;
    while (m_Hote->HoteGetTableau(m_Doc, e, nb, nullptr))
        ++nb;
    m_X.OuvrirElement("tableaux");
    m_X.AjouterAttributEntier("nb", nb);
    for (int t = 0; t < nb; ++t) {
        DllTableau tr{};
        tr.taille = kTailleDllTableau;
        if (m_Hote->HoteGetTableau(m_Doc, e, t, &tr)) EcrireTableauXml(e, t, tr);
    }
    m_X.FermerElement();
    m_X.FermerElement();
}

// The match boxes of a draw with their two sides, highest box first, as
// both the count and the writing walk them.
template <typename F>
int ParcourirMatches(VtrDocument doc, FonctionsHote* hote, int e, int t, std::int16_t type,
                     int colonnes, int sortants, F&& f) {
    int nb = 0;
    // Reused for every match: the callback gets references that hold good only during its call.
    DllBoite b{}, h{}, bas{};
    const auto lire = [&](int n, DllBoite& r) {
        std::memset(&r, 0, sizeof r);
        r.taille = kTailleDllBoite;
        return hote->HoteGetBoite(doc, e, t, n, &r) != 0;
    };
    // A grid of n by n boxes, 0 to n*n - 1, followed by n boxes for the entrants. The column of a
    // cell gives its upper side and the row its lower: with n = 4, cell 6 is column 2, row 1, so
    // its sides are boxes 18 and 17.
    if (type == 2 || type == 3) {
        const int n = colonnes;
        if (n <= 0) return 0;
        for (int c = n * n - 1; c >= 0; --c) {
            // An unreadable cell ends the walk, while an unreadable side below only skips its
            // match.
            if (!lire(c, b)) break;
            if (b.ordre != 0 || b.inutilisee || b.qualifieSortant != 0) continue;
            if (!lire(n * n + c % n, h) || !lire(n * n + c / n, bas)) continue;
            f(c, b, h, bas);
            ++nb;
        }
        return nb;
    }
    using namespace vtr::extension;
    // In the other draws the sides of box c are 2c + 2 (upper) and 2c + 1 (lower), so box 3 is
    // played between boxes 8 and 7.
    for (int c = GetDerniereBoite(colonnes - 1, sortants); c >= GetPremierSortant(sortants); --c) {
        if (!IsBoiteMatch(doc, hote, e, t, c)) continue;
        if (!lire(c, b) || !lire(2 * c + 2, h) || !lire(2 * c + 1, bas)) continue;
        f(c, b, h, bas);
        ++nb;
    }
    return nb;
}

void CExporteurXml::EcrireTableauXml(int e, int t, const DllTableau& tr) {
    m_X.OuvrirElement("tableau");
    m_X.AjouterAttributEntier("id", t);
    m_X.AjouterAttributLong("ref", m_C.v0999 ? static_cast<std::uint16_t>(tr.identifiant) : -1);
    m_X.AjouterAttribut("type", tr.type >= 0 && tr.type <= 3 ? kTypesTableau[tr.type] : "");
    if (tr.position) m_X.AjouterAttributEntier("suite", tr.position);
    m_X.AjouterAttributEntier("nbCol", tr.colonnes);
    m_X.AjouterAttributEntier("nbQs", tr.sortants);
    m_X.EcrireElement("nom", Champ(tr.titre));
    std::string min = m_C.v0997 ? Champ(tr.classementMinLong) : std::string();
    std::string max = m_C.v0997 ? Champ(tr.classementMaxLong) : std::string();
    m_X.EcrireElement("cltMin", min.empty() ? Champ(tr.classementMin) : min);
    m_X.EcrireElement("cltMax", max.empty() ? Champ(tr.classementMax) : max);
    m_X.OuvrirElement("matches");
    // The attribute has to be written before the first match, so the draw is walked once to count
    // and again to write. Both use ParcourirMatches with the same arguments, which keeps nb equal
    // to the matches that follow.
    m_X.AjouterAttributEntier(
        "nb", CompterMatchesXml(m_Doc, m_Hote, e, t, tr.type, tr.colonnes, tr.sortants));
    ParcourirMatches(m_Doc, m_Hote, e, t, tr.type, tr.colonnes, tr.sortants,
                     [&](int c, const DllBoite& b, const DllBoite& h, const DllBoite& bas) {
                         EcrireMatchXml(c, b, h, bas);
                     });
    m_X.FermerElement();
    m_X.FermerElement();
}

void CExporteurXml::EcrireMatchXml(int id, const DllBoite& b, const DllBoite& h,
                                   const DllBoite& bas) {
    m_X.OuvrirElement("match");
    m_X.AjouterAttributEntier("id", id);
    // Absence is -1, not zero, because 0 is a valid player index.
    if (h.joueur != -1) m_X.AjouterAttributEntier("idJoueurH", h.joueur);
    if (bas.joueur != -1) m_X.AjouterAttributEntier("idJoueurB", bas.joueur);
    if (b.joueur != -1) m_X.AjouterAttributEntier("vainqueur", b.joueur);
    // Entry numbers belong to the side boxes, not to the match box.
    if (h.ordre) m_X.EcrireElementEntier("noEntrantH", h.ordre);
    if (bas.ordre) m_X.EcrireElementEntier("noEntrantB", bas.ordre);
    m_X.EcrireElement("date", Champ(b.dateLongue));
    std::string heure = Champ(b.heure);
    vtr::extension::FormaterHeure(heure);
    m_X.EcrireElement("heure", heure);
    m_X.EcrireElement("court", Champ(b.court));
    m_X.EcrireElementCar("format", b.format);
    if (b.recoit) m_X.EcrireElementEntier("recoitB", b.recoit);
    // The numbers run against the order of the sides: notifie2 is the upper one, notifie1 the
    // lower.
    if (b.notifie2) m_X.EcrireElementEntier("prevenuH", b.notifie2);
    if (b.notifie1) m_X.EcrireElementEntier("prevenuB", b.notifie1);
    m_X.EcrireElement("score", Champ(b.score));
    m_X.EcrireElement("note", m_C.v0996 ? Champ(b.note) : std::string());
    m_X.FermerElement();
}

} // namespace

CapacitesHote LierHote(const FonctionsHote* hote) {
    // Done before the host is checked, so the settings path is set even when the host is refused.
    SetCheminIniModule(CheminIniBibliotheque(reinterpret_cast<const void*>(&LierHote)));
    CapacitesHote c;
    // A table too short for the entries the export calls is an old host's.
    if (!hote || hote->taille < offsetof(FonctionsHote, HoteAfficherMessage) + sizeof(void*))
        return c;
    const std::uint32_t v = hote->version;
    c.v0994 = v >= 0x00090904;
    c.v0995 = v >= 0x00090905;
    c.v0996 = v >= 0x00090906;
    c.v0997 = v >= 0x00090907;
    c.v0998 = v >= 0x00090908;
    c.v0999 = v >= 0x00090909;
    return c;
}

int CompterMatchesXml(VtrDocument doc, FonctionsHote* hote, int epreuve, int tableau,
                      std::int16_t type, int colonnes, int sortants) {
    // The empty callback leaves only the count, under the same rules for skipped boxes as the
    // writing.
    return ParcourirMatches(doc, hote, epreuve, tableau, type, colonnes, sortants,
                            [](int, const DllBoite&, const DllBoite&, const DllBoite&) {});
}

ResultatXml ExporterXml(VtrDocument doc, FonctionsHote* hote, const CapacitesHote& capacites,
                        const std::string& chemin, const std::string& version) {
    CEcrivainTournoi x(chemin, doc, hote);
    if (!x.IsOuvert()) return ResultatXml::FichierImpossible;
    CExporteurXml ex(x, capacites);
    x.EcrirePrologue();
    // The root stays open across the four sections and is closed by FermerTout.
    x.OuvrirElement("vtr");
    x.AjouterAttribut("version", version);
    ex.EcrireTournoiXml();
    ex.EcrireCourtsXml();
    ex.EcrireJoueursXml();
    ex.EcrireEpreuvesXml();
    x.FermerTout();
    // Write failures are reported here only, through the result of Fermer; the section methods
    // return nothing.
    return x.Fermer() ? ResultatXml::Reussi : ResultatXml::DisquePlein;
}

void AfficherMessageXml(VtrDocument doc, FonctionsHote* hote, VtrFenetre* fenetre,
                        const CapacitesHote&, const std::string& texte, std::uint32_t legende) {
    vtr::filtres::AfficherMessageFiltre(doc, hote, fenetre, nullptr, ChargerChaine(legende), texte);
}

} // namespace vtr::xml
