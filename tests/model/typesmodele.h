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

#include "plugin-sdk/typesobjets.h"

class CTypesModele;

namespace typesmodele {

template <class I, class... Autres> class Objet : public I, public Autres... {
public:
    explicit Objet(CTypesModele& types);
    virtual ~Objet();
    VTR_RESULT VTR_CALL QueryInterface(const void*, void** out) override {
        if (out) *out = nullptr;
        return VTR_E_NOINTERFACE;
    }
    std::uint32_t VTR_CALL AddRef() override { return ++m_references; }
    std::uint32_t VTR_CALL Release() override {
        const std::uint32_t n = --m_references;
        if (n == 0) delete this;
        return n;
    }

protected:
    CTypesModele& m_types;

private:
    std::uint32_t m_references = 1;
};

// The scale, best first: as on every real scale a smaller value is a
// better ranking.
struct Echelon {
    std::int16_t valeur;
    const char* texte;
    const char* serie;
};
constexpr std::array<Echelon, 6> kEchelle{{{10, "15", "S1"},
                                           {20, "15/1", "S2"},
                                           {30, "30", ""},
                                           {40, "30/5", ""},
                                           {50, "40", ""},
                                           {60, "NC", ""}}};

class Licence final : public Objet<ILicence> {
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

class Classement final : public Objet<IClassement, IEnumType> {
public:
    using Objet::Objet;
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
        return e ? e->serie : nullptr;
    }
    VTR_BOOL VTR_CALL IsEgal(IClassement* o) override { return Comparer(o) == 0; }
    std::int32_t VTR_CALL Comparer(IClassement* o) override {
        return m_valeur - static_cast<Classement*>(o)->m_valeur;
    }
    VTR_BOOL VTR_CALL IsSuperieur(IClassement* o) override { return Comparer(o) > 0; }
    VTR_BOOL VTR_CALL IsSuperieurOuEgal(IClassement* o) override { return Comparer(o) >= 0; }
    VTR_BOOL VTR_CALL IsVide() override { return m_valeur == 0; }
    VTR_BOOL VTR_CALL IsNonClasse() override { return m_valeur == 60; }
    std::int32_t VTR_CALL GetValeur() override { return m_valeur; }
    std::int32_t VTR_CALL GetSexe() override { return m_sexe; }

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
        return static_cast<IClassement*>(this);
    }
    void* VTR_CALL Atteindre(std::int16_t n) override {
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
constexpr std::array<CategorieConnue, 3> kCategories{{{10, "Seniors", "S", 18, 99},
                                                      {20, "12 ans", "12", 11, 12},
                                                      {30, "V\xE9t\xE9rans", "V", 35, 99}}};

class Categorie final : public Objet<ICategorie, IEnumType> {
public:
    using Objet::Objet;
    ICategorie* VTR_CALL SetCode(std::int16_t code, std::uint8_t) override {
        m_code = code;
        return this;
    }
    ICategorie* VTR_CALL SetDates(IDate* naissance, IDate* reference, std::uint8_t) override {
        m_code = 0;
        if (!naissance || !reference || naissance->IsVide()) return this;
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

class Score final : public Objet<IScore> {
public:
    using Objet::Objet;
    VTR_BOOL VTR_CALL SetTexte(const char* t, VTR_BOOL, VTR_BOOL, VTR_BOOL defaillant) override {
        m_texte = t ? t : "";
        m_defaillant = defaillant;
        return 1;
    }
    IScore* VTR_CALL Copier(IScore* o) override {
        m_texte = static_cast<Score*>(o)->m_texte;
        m_defaillant = static_cast<Score*>(o)->m_defaillant;
        return this;
    }
    IScore* VTR_CALL Effacer() override {
        m_texte.clear();
        m_defaillant = 0;
        return this;
    }
    void VTR_CALL Serialize(IArchive*) override {}
    const char* VTR_CALL GetTexte() override { return m_texte.c_str(); }
    const char* VTR_CALL GetSets() override { return m_texte.c_str(); }
    VTR_BOOL VTR_CALL IsVide() override { return m_texte.empty(); }
    VTR_BOOL VTR_CALL IsValide() override { return 1; }
    VTR_BOOL VTR_CALL IsWO() override { return 0; }
    VTR_BOOL VTR_CALL IsAbandon() override { return 0; }
    VTR_BOOL VTR_CALL IsVainqueurDefaillant() override { return m_defaillant; }
    std::int32_t VTR_CALL GetDernierSet() override { return 0; }
    std::int32_t VTR_CALL GetDifferenceSets(VTR_BOOL, IFormatMatch*, VTR_BOOL) override {
        return 0;
    }
    std::int32_t VTR_CALL GetDifferenceJeux(VTR_BOOL, IFormatMatch*, VTR_BOOL) override {
        return 0;
    }
    std::int32_t VTR_CALL GetPoints(VTR_BOOL, IFormatMatch*, VTR_BOOL) override { return 0; }

private:
    std::string m_texte;
    VTR_BOOL m_defaillant = 0;
};

class FormatMatch final : public Objet<IFormatMatch, IEnumType> {
public:
    using Objet::Objet;
    IFormatMatch* VTR_CALL SetCle(std::uint8_t cle) override {
        m_cle = cle;
        return this;
    }
    IFormatMatch* VTR_CALL Copier(IFormatMatch* o) override {
        m_cle = static_cast<FormatMatch*>(o)->m_cle;
        return this;
    }
    void VTR_CALL Serialize(IArchive*) override {}
    const char* VTR_CALL GetNom() override { return "Format"; }
    std::int32_t VTR_CALL GetCle() override { return m_cle; }
    void* VTR_CALL Premier() override { return nullptr; }
    void* VTR_CALL Suivant() override { return nullptr; }
    void* VTR_CALL Atteindre(std::int16_t) override { return nullptr; }

private:
    std::uint8_t m_cle = 0;
};

class VerifRegles final : public Objet<IVerifRegles> {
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

class CTypesModele final : public IObjectFactory {
public:
    VTR_RESULT VTR_CALL QueryInterface(const void*, void** out) override {
        if (out) *out = nullptr;
        return VTR_E_NOINTERFACE;
    }
    // Counted but never freed: the test owns it and reads the counts.
    std::uint32_t VTR_CALL AddRef() override { return static_cast<std::uint32_t>(++m_references); }
    std::uint32_t VTR_CALL Release() override { return static_cast<std::uint32_t>(--m_references); }
    VTR_RESULT VTR_CALL CreerObjet(std::uint16_t id, void** out) override {
        *out = nullptr;
        switch (id) {
        case TYPE_LICENCE:
            *out = static_cast<ILicence*>(new typesmodele::Licence(*this));
            break;
        case TYPE_CLASSEMENT:
            *out = static_cast<IClassement*>(new typesmodele::Classement(*this));
            break;
        case TYPE_CATEGORIE:
            *out = static_cast<ICategorie*>(new typesmodele::Categorie(*this));
            break;
        case TYPE_SCORE:
            *out = static_cast<IScore*>(new typesmodele::Score(*this));
            break;
        case TYPE_FORMAT_MATCH:
            *out = static_cast<IFormatMatch*>(new typesmodele::FormatMatch(*this));
            break;
        case TYPE_VERIF_REGLES:
            if (!m_verifRegles) return VTR_E_NOINTERFACE;
            *out = static_cast<IVerifRegles*>(new typesmodele::VerifRegles(*this));
            break;
        default:
            return VTR_E_NOINTERFACE;
        }
        return VTR_S_OK;
    }
    VTR_RESULT VTR_CALL SetVersion(std::uint8_t version) override {
        return version <= 1 ? VTR_S_OK : VTR_E_NOTIMPL;
    }

    int m_references = 1;
    int m_vivants = 0;
    bool m_verifRegles = false;
    // How many categories the enumeration yields.
    int m_nbCategories = static_cast<int>(typesmodele::kCategories.size());
    int m_verificationsJoueur = 0;
    int m_verificationsTableau = 0;
};

namespace typesmodele {

template <class I, class... Autres>
Objet<I, Autres...>::Objet(CTypesModele& types) : m_types(types) {
    ++m_types.m_vivants;
}
template <class I, class... Autres> Objet<I, Autres...>::~Objet() {
    --m_types.m_vivants;
}

inline void* VTR_CALL Categorie::Premier() {
    m_code = 0;
    m_curseur = -1;
    return nullptr;
}

inline void* VTR_CALL Categorie::Suivant() {
    if (++m_curseur >= std::min<int>(m_types.m_nbCategories, kCategories.size())) {
        m_code = 0;
        return nullptr;
    }
    m_code = kCategories[static_cast<std::size_t>(m_curseur)].code;
    return static_cast<ICategorie*>(this);
}

inline std::int32_t VTR_CALL VerifRegles::VerifierJoueur(VtrDocument, FonctionsHote*,
                                                         std::int16_t) {
    ++m_types.m_verificationsJoueur;
    return 0;
}

inline std::int32_t VTR_CALL VerifRegles::VerifierTableau(VtrDocument, FonctionsHote*, std::int16_t,
                                                          std::int16_t) {
    ++m_types.m_verificationsTableau;
    return 0;
}

} // namespace typesmodele
