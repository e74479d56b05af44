/*
 * Serves rankings and categories from two small constant tables, with each object doubling as the
 * cursor over its own table. The factory creates objects by id and also holds the switches and
 * counters a test uses, which the category enumeration and the rules check reach through m_types.
 * For that reason their bodies come after the factory class, where its members are known. A value
 * or code of 0 is in neither table and means empty.
 */
#pragma once
// A small ranking type for the tests of players, events and the document:
// licences, rankings on a short scale (with enumeration and averages), age
// categories, scores, match formats and, on request, a rules check that
// counts its calls. The factory counts its references and the objects
// alive, so that tests see leaks and double releases.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/common/objetsfactices.h"

namespace typesmodele {

using factices::Objet;

// The scale, best first: as on every real scale a smaller value is a
// better ranking.
struct Echelon {
    std::int16_t valeur;
    const char* texte;
    const char* serie;
};
// Enumeration follows the order of the rows, and Trouver searches them by value, so values must
// stay distinct and none may be 0, which means unset.
constexpr std::array<Echelon, 6> kEchelle{{{10, "15", "S1"},
                                           {20, "15/1", "S2"},
                                           {30, "30", ""},
                                           {40, "30/5", ""},
                                           {50, "40", ""},
                                           {60, "NC", ""}}};

class Licence final : public Objet<Licence, ILicence> {
public:
    using Objet::Objet;
    ILicence* VTR_CALL SetTexte(const char* t, std::int32_t) override {
        m_texte = t ? t : "";
        return this;
    }
    ILicence* VTR_CALL Copier(ILicence* o) override {
        m_texte = static_cast<Licence*>(o)->m_texte;
        return this;
    }
    ILicence* VTR_CALL Effacer() override {
        m_texte.clear();
        return this;
    }
    void VTR_CALL Serialize(IArchive*) override {}
    const char* VTR_CALL GetTexte() override { return m_texte.c_str(); }
    // Null compares as different here, whereas Comparer below needs an object.
    VTR_BOOL VTR_CALL IsEgal(ILicence* o) override {
        return o && m_texte == static_cast<Licence*>(o)->m_texte;
    }
    std::int32_t VTR_CALL Comparer(ILicence* o) override {
        return m_texte.compare(static_cast<Licence*>(o)->m_texte);
    }
    VTR_BOOL VTR_CALL IsVide() override { return m_texte.empty(); }

private:
    std::string m_texte;
};

class Classement final : public Objet<Classement, IClassement, IEnumType> {
public:
    using Objet::Objet;
    // The division drops the fraction and the result need not be on the scale: members 10, 20 and
    // 20 give 50 / 3 = 16, for which GetTexte returns an empty string. No members give 0, the
    // empty ranking, and m_sexe is left as it was.
    IClassement* VTR_CALL SetMoyenne(IClassement** membres, std::uint8_t n) override {
        int somme = 0;
        for (int i = 0; i < n; ++i)
            somme += static_cast<Classement*>(membres[i])->m_valeur;
        m_valeur = static_cast<std::int16_t>(n ? somme / n : 0);
        return this;
    }
    IClassement* VTR_CALL SetValeur(std::int16_t v, std::uint8_t sexe) override {
        m_valeur = v;
        m_sexe = sexe;
        return this;
    }
    IClassement* VTR_CALL SetTexte(const char* nom, std::uint8_t sexe) override {
        m_sexe = sexe;
        // A null name changes m_sexe alone and keeps the ranking, while a name that is not on the
        // scale empties it.
        if (!nom) return this;
        m_valeur = 0;
        for (const Echelon& e : kEchelle)
            if (std::string_view(nom) == e.texte) m_valeur = e.valeur;
        return this;
    }
    IClassement* VTR_CALL Copier(IClassement* o) override {
        m_valeur = static_cast<Classement*>(o)->m_valeur;
        m_sexe = static_cast<Classement*>(o)->m_sexe;
        return this;
    }
    IClassement* VTR_CALL Effacer() override {
        m_valeur = 0;
        return this;
    }
    void VTR_CALL Serialize(IArchive*) override {}
    IClassement* VTR_CALL Monter() override { return this; }
    IClassement* VTR_CALL Descendre() override { return this; }
    const char* VTR_CALL GetTexte() override {
        const Echelon* e = Trouver();
        return e ? e->texte : "";
    }
    const char* VTR_CALL GetSerie() override {
        const Echelon* e = Trouver();
        // Null marks a value off the scale; a row without a series, such as "30", gives an empty
        // string instead.
        return e ? e->serie : nullptr;
    }
    VTR_BOOL VTR_CALL IsEgal(IClassement* o) override { return Comparer(o) == 0; }
    std::int32_t VTR_CALL Comparer(IClassement* o) override {
        return m_valeur - static_cast<Classement*>(o)->m_valeur;
    }
    // True for the larger number, hence the worse ranking: "NC" (60) is superior to "15" (10) in
    // this sense.
    VTR_BOOL VTR_CALL IsSuperieur(IClassement* o) override { return Comparer(o) > 0; }
    VTR_BOOL VTR_CALL IsSuperieurOuEgal(IClassement* o) override { return Comparer(o) >= 0; }
    VTR_BOOL VTR_CALL IsVide() override { return m_valeur == 0; }
    VTR_BOOL VTR_CALL IsNonClasse() override { return m_valeur == 60; }
    std::int32_t VTR_CALL GetValeur() override { return m_valeur; }
    std::int32_t VTR_CALL GetSexe() override { return m_sexe; }

    // Places the cursor before the first row and returns null, so the first element comes from the
    // next call to Suivant.
    void* VTR_CALL Premier() override {
        m_valeur = 0;
        m_curseur = -1;
        return nullptr;
    }
    void* VTR_CALL Suivant() override {
        if (++m_curseur >= static_cast<int>(kEchelle.size())) {
            m_valeur = 0;
            return nullptr;
        }
        m_valeur = kEchelle[static_cast<std::size_t>(m_curseur)].valeur;
        // The object itself is the element, so the next step overwrites it and a caller that wants
        // to keep a ranking must copy it. The cast to the interface comes before the conversion to
        // void*, because with several bases the address of the interface may differ from that of
        // the object.
        return static_cast<IClassement*>(this);
    }
    void* VTR_CALL Atteindre(std::int16_t n) override {
        // An index out of range leaves value and cursor untouched, whereas Suivant empties the
        // object at the end. After a hit on n, Suivant goes on with n + 1.
        if (n < 0 || n >= static_cast<int>(kEchelle.size())) return nullptr;
        m_curseur = n;
        m_valeur = kEchelle[static_cast<std::size_t>(n)].valeur;
        return static_cast<IClassement*>(this);
    }

private:
    const Echelon* Trouver() const {
        for (const Echelon& e : kEchelle)
            if (e.valeur == m_valeur) return &e;
        return nullptr;
    }
    std::int16_t m_valeur = 0;
    std::uint8_t m_sexe = 0;
    int m_curseur = -1;
};

// Categories: code, label, short name, ages.
struct CategorieConnue {
    std::int16_t code;
    const char* libelle;
    const char* nom;
    int ageMin;
    int ageMax;
};
// SetDates takes the first row whose ages fit, so order matters: an age of 40 fits both the first
// and the last row and gets code 10. Code 30 is therefore reached by SetCode or by enumeration,
// not by dates.
constexpr std::array<CategorieConnue, 3> kCategories{{{10, "Seniors", "S", 18, 99},
                                                      {20, "12 ans", "12", 11, 12},
                                                      {30, "V\xE9t\xE9rans", "V", 35, 99}}};

class Categorie final : public Objet<Categorie, ICategorie, IEnumType> {
public:
    using Objet::Objet;
    ICategorie* VTR_CALL SetCode(std::int16_t code, std::uint8_t) override {
        m_code = code;
        return this;
    }
    ICategorie* VTR_CALL SetDates(IDate* naissance, IDate* reference, std::uint8_t) override {
        m_code = 0;
        if (!naissance || !reference || naissance->IsVide()) return this;
        // Only the years count, not the birthday: born in 2012 with a reference in 2024 gives 12
        // and code 20, whatever the months. An age that no row covers, such as 15, leaves the code
        // at 0.
        const int age = reference->GetAnnee() - naissance->GetAnnee();
        for (const CategorieConnue& c : kCategories)
            if (age >= c.ageMin && age <= c.ageMax) {
                m_code = c.code;
                break;
            }
        return this;
    }
    ICategorie* VTR_CALL Copier(ICategorie* o) override {
        m_code = static_cast<Categorie*>(o)->m_code;
        return this;
    }
    ICategorie* VTR_CALL Effacer() override {
        m_code = 0;
        return this;
    }
    void VTR_CALL Serialize(IArchive*) override {}
    const char* VTR_CALL GetLibelle() override {
        const CategorieConnue* c = Trouver();
        return c ? c->libelle : "";
    }
    const char* VTR_CALL GetNom() override {
        const CategorieConnue* c = Trouver();
        return c ? c->nom : "";
    }
    VTR_BOOL VTR_CALL IsEgal(ICategorie* o) override {
        return m_code == static_cast<Categorie*>(o)->m_code;
    }
    std::int32_t VTR_CALL Comparer(ICategorie* o) override {
        return m_code - static_cast<Categorie*>(o)->m_code;
    }
    VTR_BOOL VTR_CALL IsVide() override { return m_code == 0; }
    // An event's category admits its own category only (none admits all).
    VTR_BOOL VTR_CALL IsAdmis(ICategorie* joueur) override {
        // The player's category is not read when the code is 0, so it may be null in that case.
        return m_code == 0 || m_code == static_cast<Categorie*>(joueur)->m_code;
    }
    std::int32_t VTR_CALL GetCode() override { return m_code; }
    std::int32_t VTR_CALL GetSexe() override { return 0; }
    std::int32_t VTR_CALL GetAgeMin() override {
        const CategorieConnue* c = Trouver();
        return c ? c->ageMin : 0;
    }
    std::int32_t VTR_CALL GetAgeMax() override {
        const CategorieConnue* c = Trouver();
        return c ? c->ageMax : 99;
    }
    ICategorie* VTR_CALL SetNom(const char*, std::uint8_t) override { return this; }

    void* VTR_CALL Premier() override;
    void* VTR_CALL Suivant() override;
    void* VTR_CALL Atteindre(std::int16_t n) override {
        if (n < 0 || n >= static_cast<int>(kCategories.size())) return nullptr;
        m_curseur = n;
        m_code = kCategories[static_cast<std::size_t>(n)].code;
        return static_cast<ICategorie*>(this);
    }

private:
    const CategorieConnue* Trouver() const {
        for (const CategorieConnue& c : kCategories)
            if (c.code == m_code) return &c;
        return nullptr;
    }
    std::int16_t m_code = 0;
    int m_curseur = -1;
};

// Every check returns 0. Calls are counted on the factory, not here, so the totals outlive the
// checker and add up over several of them.
class VerifRegles final : public Objet<VerifRegles, IVerifRegles> {
public:
    using Objet::Objet;
    std::int32_t VTR_CALL VerifierJoueur(VtrDocument, FonctionsHote*, std::int16_t) override;
    std::int32_t VTR_CALL VerifierTableau(VtrDocument, FonctionsHote*, std::int16_t,
                                          std::int16_t) override;
    std::int32_t VTR_CALL VerifierPlanning(VtrDocument, FonctionsHote*, std::int16_t) override {
        return 0;
    }
};

} // namespace typesmodele

// Version 1 at most; the rules check only when a test asks for it.
class CTypesModele final : public factices::Fabrique {
public:
    VTR_RESULT VTR_CALL CreerObjet(std::uint16_t id, void** out) override {
        switch (id) {
        case TYPE_LICENCE:
            return Creer<typesmodele::Licence>(out);
        case TYPE_CLASSEMENT:
            return Creer<typesmodele::Classement>(out);
        case TYPE_CATEGORIE:
            return Creer<typesmodele::Categorie>(out);
        case TYPE_SCORE:
            return Creer<factices::Score>(out);
        case TYPE_FORMAT_MATCH:
            return Creer<factices::FormatMatch>(out);
        case TYPE_VERIF_REGLES:
            // The flag is read at each request, so a test must set it before the checker is asked
            // for.
            if (m_verifRegles) return Creer<typesmodele::VerifRegles>(out);
            return Aucun(out);
        default:
            return Aucun(out);
        }
    }
    VTR_RESULT VTR_CALL SetVersion(std::uint8_t version) override {
        return version <= 1 ? VTR_S_OK : VTR_E_NOTIMPL;
    }

    bool m_verifRegles = false;
    // How many categories the enumeration yields.
    int m_nbCategories = static_cast<int>(typesmodele::kCategories.size());
    // Nothing in this class resets these two, so a test that checks several steps compares with an
    // earlier count or clears them itself.
    int m_verificationsJoueur = 0;
    int m_verificationsTableau = 0;
};

namespace typesmodele {

// Unchecked downcast: the objects that use it must have been created by a CTypesModele.
inline CTypesModele& Types(factices::Fabrique& types) {
    return static_cast<CTypesModele&>(types);
}

inline void* VTR_CALL Categorie::Premier() {
    m_code = 0;
    m_curseur = -1;
    return nullptr;
}

inline void* VTR_CALL Categorie::Suivant() {
    // The table size caps the test's setting, so a large m_nbCategories cannot run past the last
    // row. With 2, Suivant yields codes 10 and 20, then null; Atteindre ignores the setting and
    // still reaches the third row.
    if (++m_curseur >= std::min<int>(Types(m_types).m_nbCategories, kCategories.size())) {
        m_code = 0;
        return nullptr;
    }
    m_code = kCategories[static_cast<std::size_t>(m_curseur)].code;
    return static_cast<ICategorie*>(this);
}

inline std::int32_t VTR_CALL VerifRegles::VerifierJoueur(VtrDocument, FonctionsHote*,
                                                         std::int16_t) {
    ++Types(m_types).m_verificationsJoueur;
    return 0;
}

inline std::int32_t VTR_CALL VerifRegles::VerifierTableau(VtrDocument, FonctionsHote*, std::int16_t,
                                                          std::int16_t) {
    ++Types(m_types).m_verificationsTableau;
    return 0;
}

} // namespace typesmodele
