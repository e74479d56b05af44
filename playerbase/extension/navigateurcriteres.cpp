/*
 * Decides which records of the base are listed and turns each into a line of text. ChercherJoueurs
 * walks the base through ParcourirJoueurs, which loads one live record at a time and puts it to
 * PasseCriteres; LigneJoueur then formats those that pass. The age test sits in a CTestCategorie
 * that the caller passes in by pointer, so its objects serve the whole walk. The host's version
 * picks the long or short fields, alike for comparing and for showing. NumeroLigne reads back the
 * number LigneJoueur writes last.
 */
#include "playerbase/extension/navigateurcriteres.h"

#include <charconv>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "platform/codepage.h"
#include "playerbase/common/basejoueurs.h"
#include "print/common/dateextension.h"
#include "print/common/recordshote.h"

namespace vtr::playerbase {

using vtr::extension::Texte;

namespace {

// Case-sensitive. substr stops at the end of t, so a text shorter than debut simply compares
// unequal.
bool Commence(std::string_view t, std::string_view debut) {
    return t.substr(0, debut.size()) == debut;
}

ICategorie* NouvelleCategorie(IObjectFactory* types) {
    void* objet = nullptr;
    if (!types || types->CreerObjet(TYPE_CATEGORIE, &objet) != VTR_S_OK) return nullptr;
    return static_cast<ICategorie*>(objet);
}

} // namespace

CTestCategorie::CTestCategorie(IObjectFactory* types, int position, const DllTournoi& tournoi,
                               bool ageParAnnee)
    : ageParAnnee_(ageParAnnee) {
    choisie_ = NouvelleCategorie(types);
    // Position 0 of the list is "<toutes>", so position 3 reaches index 2 of the type. When that
    // fails choisie_ goes back to null, which Passe takes as a refusal for everybody.
    if (choisie_ && !VtrEnumOf(choisie_)->Atteindre(static_cast<std::int16_t>(position - 1))) {
        choisie_->Release();
        choisie_ = nullptr;
    }
    if (!ageParAnnee_) joueur_ = NouvelleCategorie(types);
    reference_ = vtr::extension::CreerDateTournoi(tournoi);
}

CTestCategorie::~CTestCategorie() {
    if (choisie_) choisie_->Release();
    if (joueur_) joueur_->Release();
    if (reference_) reference_->Release();
}

// joueur_ is a scratch object that SetDates refills for each player, so despite the const one
// instance must not serve two searches at once.
bool CTestCategorie::Passe(const DllJoueur& joueur) const {
    // A category the type does not know lets nobody through.
    if (!choisie_) return false;
    vtr::extension::DateTenue naissance(vtr::extension::CreerDateNaissance(joueur));
    if (naissance->IsVide()) return false;
    if (ageParAnnee_) {
        int age = reference_->GetAnnee() - naissance->GetAnnee();
        // From October on, the age is that of the following year: born in 2010, a player counts 14
        // in September 2024 and 15 in October 2024.
        if (reference_->GetMois() > 9) ++age;
        return age >= choisie_->GetAgeMin() && age <= choisie_->GetAgeMax();
    }
    if (!joueur_) return false;
    joueur_->SetDates(naissance.get(), reference_, joueur.sexe == 'H' ? SEXE_HOMME : SEXE_FEMME);
    // The player's own age range must lie wholly inside the chosen one; overlapping it is not
    // enough.
    return joueur_->GetAgeMin() >= choisie_->GetAgeMin() &&
           joueur_->GetAgeMax() <= choisie_->GetAgeMax();
}

bool IsClassementRetenu(std::string_view critere, std::string_view classement) {
    if (classement == critere) return true;
    // "N2" passes for "1S"; "N" alone and "N0" do not.
    return critere == "1S" && classement.size() >= 2 && classement[0] == 'N' &&
           classement[1] >= '1' && classement[1] <= '9';
}

std::string_view LicenceJoueur(const DllJoueur& j, bool nouveauHote) {
    return nouveauHote ? Texte(j.licenceLongue) : Texte(j.licence);
}

std::string_view ClassementJoueur(const DllJoueur& j, bool nouveauHote) {
    return nouveauHote ? Texte(j.classementSimpleLong) : Texte(j.classementSimple);
}

// An empty or zero criterion is skipped, and the first one that fails ends the test. The club is
// compared whole and without case, the surname and licence by their beginning. The category comes
// last, so its date objects are made only for records that passed the rest.
bool PasseCriteres(const DllJoueur& j, const CriteresBase& c, const CTestCategorie* categorie,
                   bool nouveauHote) {
    if (c.sexe && j.sexe != c.sexe) return false;
    const std::string_view classement = ClassementJoueur(j, nouveauHote);
    if (c.sansClassement && !classement.empty()) return false;
    if (!c.classement.empty() && !IsClassementRetenu(c.classement, classement)) return false;
    if (!c.club.empty() && !vtr::equalsNoCase1252(c.club, Texte(j.club))) return false;
    if (!c.nom.empty() && !Commence(Texte(j.nom), c.nom)) return false;
    if (!c.licence.empty() && !Commence(LicenceJoueur(j, nouveauHote), c.licence)) return false;
    if (c.categorie > 0 && (!categorie || !categorie->Passe(j))) return false;
    return true;
}

std::string LigneJoueur(const DllJoueur& j, bool nouveauHote) {
    std::string l;
    l.reserve(160);
    l.append(Texte(j.nom)).append(" ").append(Texte(j.prenom)).append("\t");
    l.append(LicenceJoueur(j, nouveauHote)).append("\t");
    l.append(ClassementJoueur(j, nouveauHote)).append("\t");
    l.append(Texte(j.club)).append("\t");
    l.append(Texte(j.naissance)).append("\t\t");
    // The cast prints a negative index as its unsigned 16-bit value, -1 as 65535, so NumeroLigne
    // finds digits only.
    l.append(std::to_string(static_cast<std::uint16_t>(j.index)));
    return l;
}

std::uint32_t NumeroLigne(std::string_view ligne) {
    const std::size_t tab = ligne.rfind('\t');
    if (tab == std::string_view::npos) return 0;
    const std::string_view n = ligne.substr(tab + 1);
    std::uint32_t v = 0;
    auto [fin, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
    // The digits must run to the end of the line: "12" gives 12, while "12x", an empty field or a
    // number too large for 32 bits gives 0.
    return ec == std::errc() && fin == n.data() + n.size() ? v : 0;
}

int ParcourirJoueurs(const std::string& base, const CriteresBase& c,
                     const CTestCategorie* categorie, std::uint32_t versionHote,
                     const std::function<bool(const DllJoueur&, std::uint32_t)>& f) {
    vtr::dbase::CMoteurDbf moteur;
    vtr::dbase::CTableDbf table(moteur);
    if (int e = table.Ouvrir(base)) return e;
    const bool nouveau = versionHote >= HOTE_NOUVEAU;
    DllJoueur j{};
    for (int e = table.LirePremier(); e == 0; e = table.LireSuivant()) {
        if (table.IsSupprime()) continue;
        LireJoueurBase(table, j, versionHote);
        if (PasseCriteres(j, c, categorie, nouveau) && !f(j, table.GetNumeroEnregistrement()))
            break;
    }
    table.Fermer();
    return 0;
}

ResultatRecherche ChercherJoueurs(const std::string& base, const CriteresBase& c,
                                  const CTestCategorie* categorie, std::uint32_t versionHote) {
    ResultatRecherche r;
    const bool nouveau = versionHote >= HOTE_NOUVEAU;
    r.code = ParcourirJoueurs(base, c, categorie, versionHote,
                              [&](const DllJoueur& j, std::uint32_t) {
                                  // Tested before adding, so plein means that one more match was
                                  // found: exactly 32767 matches leave it false.
                                  if (r.lignes.size() >= kLignesMax) {
                                      r.plein = true;
                                      return false;
                                  }
                                  r.lignes.push_back(LigneJoueur(j, nouveau));
                                  return true;
                              });
    if (r.code == 0) {
        vtr::dbase::CMoteurDbf moteur;
        vtr::dbase::CTableDbf table(moteur);
        // Counted through a second opening, after the walk has closed its table; total stays 0 if
        // this opening fails.
        if (table.Ouvrir(base) == 0) r.total = table.GetNbEnregistrements();
    }
    return r;
}

} // namespace vtr::playerbase
