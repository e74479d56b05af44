/*
 * Turns the planning file into header, tournament, match and player records, one call per record.
 * The XML reader only goes forward, so the two Chercher methods must come just before the records
 * they announce, and the caller repeats the read as many times as the count says. Texts are cut
 * and indexes held to 16 bits before they reach a record. A false result can leave the record
 * partly filled, so its content must then be dropped.
 */
#include "tools/toolbox/quilmetlecteur.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "print/common/recordshote.h"

namespace vtr::quilmet {

namespace {

std::string Couper(std::string texte, std::size_t maximum) {
    if (texte.size() > maximum) texte.resize(maximum);
    return texte;
}

// A 16-bit index as the files carry it; anything else is out of range.
int Index16(long valeur) {
    // A plain cast would turn 70000 into 4464, a plausible index of something else; here it
    // becomes kAbsent.
    return valeur < -32768 || valeur > 32767 ? CLecteurXml::kAbsent : static_cast<int>(valeur);
}

// Amounts beyond any fee are refused rather than overflowing the records.
constexpr double kMontantMax = 1.0e7;

// The files always write a point, whatever the C locale says.
float MontantDe(std::string_view texte) {
    // std::from_chars does not skip leading blanks, so " 12.5" would otherwise read as 0.
    while (!texte.empty() && texte.front() == ' ')
        texte.remove_prefix(1);
    double v = 0;
    // Text that is no number leaves v at 0. Reading stops at the first character that does not
    // belong to the number: "12.5 F" gives 12.5, and "12,5" gives 12.
    std::from_chars(texte.data(), texte.data() + texte.size(), v);
    // std::from_chars also accepts "inf" and "nan", hence the finite test. An amount such as 2e7
    // reads as 0, it is not brought down to the limit.
    if (!std::isfinite(v) || v > kMontantMax || v < -kMontantMax) return 0.0f;
    return static_cast<float>(v);
}

} // namespace

CLecteurPlanning::CLecteurPlanning(const std::string& chemin) : CLecteurXml(chemin.c_str()) {}

std::string CLecteurPlanning::Texte(const char* element, std::size_t maximum) {
    return Couper(LireElement(element), maximum);
}

float CLecteurPlanning::Montant(const char* element) {
    ChercherElement(element);
    return MontantDe(GetTexte());
}

bool CLecteurPlanning::LireEntete(EntetePlanning& e) {
    if (!IsValide() || !ChercherElement("planning")) return false;
    e.source = Couper(GetAttribut("src"), 20);
    e.date = Couper(GetAttribut("date"), 40);
    e.jour = Index16(GetAttributLong("iJour"));
    e.version = Couper(GetAttribut("version"), 40);
    return true;
}

bool CLecteurPlanning::LireTournoi(TournoiPlanning& t) {
    if (!ChercherElement("tournoi")) return false;
    t.id = GetAttributLong("id");
    t.type = Couper(GetAttribut("type"), 8);
    t.nom = Texte("nom", 39);
    t.club = Texte("clubNom", 39);
    t.debut = Texte("dateDebut", 11);
    t.fin = Texte("dateFin", 11);
    return true;
}

bool CLecteurPlanning::ChercherMatches(int& nombre) {
    if (!ChercherElement("matches")) return false;
    nombre = GetAttributEntier("nb");
    return true;
}

bool CLecteurPlanning::LireMatch(MatchPlanning& m) {
    // A record reused from one match to the next keeps nothing of the previous one.
    m = MatchPlanning{};
    if (!ChercherElement("match")) return false;
    m.epreuve = Index16(GetAttributLong("iEpreuve"));
    m.tableau = Index16(GetAttributLong("iTableau"));
    m.idEpreuve = LireElementLong("idEpr");
    m.idTableau = LireElementLong("idTab");
    // The two sides ("iJoueur", "iJoueur1"...) are not used.
    ChercherElement("iJoueur");
    ChercherElement("iJoueur");
    // A missing "boite" or "note" element refuses the match, while a missing winner only leaves
    // kAbsent in vainqueur.
    if (!ChercherElement("boite")) return false;
    m.boite = Index16(GetAttributLong("id"));
    m.vainqueur = Index16(LireElementLong("vainqueur"));
    m.score = Texte("score", 29);
    // The first summons ("bPrevenu1") tells whether the players were told.
    m.prevenu = LireElementEntier("bPrevenu") == 1 ? 1 : 0;
    if (!ChercherElement("note")) return false;
    m.note = Couper(GetTexte(), 99);
    return true;
}

bool CLecteurPlanning::ChercherJoueurs(int& nombre) {
    if (!ChercherElement("joueurs")) return false;
    nombre = GetAttributEntier("nb");
    return true;
}

bool CLecteurPlanning::LireJoueur(DllJoueur& j) {
    using vtr::extension::Copier;
    // Fields that nothing below sets stay at zero, such as the team members of an individual.
    std::memset(&j, 0, sizeof j);
    j.taille = kTailleDllJoueur;
    j.marque = 0xFFFF;
    if (!ChercherElement("joueur")) return false;
    const int index = Index16(GetAttributLong("id"));
    // An index out of range is still narrowed here; the last line of the method refuses the
    // record.
    j.index = static_cast<std::int16_t>(index);
    const std::string sexe = GetAttribut("sexe");
    j.sexe = sexe.empty() ? 'H' : sexe[0];
    const bool equipe = std::string(GetAttribut("type")) == "equipe";
    // One element fills both the long and the short field. It is read once, because a second
    // search would go on past it; the rankings below follow the same pattern.
    const std::string licence = Texte("licence", 19);
    Copier(j.licenceLongue, licence);
    Copier(j.licence, licence);
    Copier(j.nom, Texte("nom", 39));
    Copier(j.prenom, Texte("prenom", 39));
    Copier(j.adresse1, Texte("adresse1", 39));
    Copier(j.adresse2, Texte("adresse2", 39));
    Copier(j.codePostal, Texte("codePostal", 5));
    Copier(j.ville, Texte("ville", 39));
    Copier(j.telephone1, Texte("telephone1", 19));
    Copier(j.telephone2, Texte("telephone2", 19));
    Copier(j.naissance, Texte("dateNais", 11));
    j.solde = Montant("solde");
    const std::string simple = Texte("clastSimple", 9);
    const std::string double_ = Texte("clastDouble", 9);
    Copier(j.classementSimpleLong, simple);
    Copier(j.classementSimple, simple);
    Copier(j.classementDoubleLong, double_);
    Copier(j.classementDouble, double_);
    Copier(j.club, Texte("club", 39));
    Copier(j.email, Texte("email", 49));
    Copier(j.commentaire, Texte("commentaire", 99));
    const std::string type = LireElement("soldeType");
    j.paiement = type.empty() ? 0 : type[0];
    Copier(j.nationalite, Texte("nationalite", 19));
    j.etranger = LireElementEntier("etranger") == 1 ? 1 : 0;
    j.assimile = LireElementEntier("assimile") == 1 ? 1 : 0;
    j.cheque = Montant("montantCheque");
    // The cash amount must be present, or the player is refused.
    if (!ChercherElement("montantEspece")) return false;
    j.especes = MontantDe(GetTexte());
    if (equipe) {
        j.equipe = 1;
        if (!ChercherElement("equipiers")) return false;
        const int n = GetAttributEntier("nEquipier");
        // The count is checked before the loop writes equipiers[0] to equipiers[4] at most: 6 or a
        // negative count refuses the player.
        if (n < 0 || n > 5) return false;
        j.nbEquipiers = static_cast<std::int16_t>(n);
        for (int m = 0; m < n; ++m) {
            const int e = Index16(LireElementLong("iEquipier"));
            // A member's index must lie between 0 and 32767; one bad member refuses the whole
            // team.
            if (e == kAbsent || e < 0) return false;
            j.equipiers[m] = static_cast<std::int16_t>(e);
        }
    }
    // Tested on the int, since the 16-bit copy in the record may no longer equal kAbsent.
    return index != kAbsent;
}

} // namespace vtr::quilmet
