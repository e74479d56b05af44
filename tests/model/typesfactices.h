#pragma once
// A small ranking type for the model's tests: reference-counted scores,
// match formats, rankings and group standings that hold a text or a number,
// and a factory that counts the objects alive so that tests can check that
// copies and destruction release everything.

#include <cstdint>
#include <string>

#include "plugin-sdk/typesobjets.h"

class CTypesFactices;

namespace factices {

// The enumeration table, when there is one, directly follows the main one:
// the data come after both.
template <class I, class... Autres> class Objet : public I, public Autres... {
public:
    explicit Objet(CTypesFactices& types);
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

private:
    CTypesFactices& m_types;
    std::uint32_t m_references = 1;
};

// The enumeration of the enumerable types: not walked by these tests.
template <class I> class Enumerable : public Objet<I, IEnumType> {
public:
    using Objet<I, IEnumType>::Objet;
    void* VTR_CALL Premier() override { return nullptr; }
    void* VTR_CALL Suivant() override { return nullptr; }
    void* VTR_CALL Atteindre(std::int16_t) override { return nullptr; }
};

class Score final : public Objet<IScore> {
public:
    using Objet::Objet;
    VTR_BOOL VTR_CALL SetTexte(const char* t, VTR_BOOL, VTR_BOOL, VTR_BOOL) override {
        m_texte = t ? t : "";
        return 1;
    }
    IScore* VTR_CALL Copier(IScore* o) override {
        m_texte = static_cast<Score*>(o)->m_texte;
        return this;
    }
    IScore* VTR_CALL Effacer() override {
        m_texte.clear();
        return this;
    }
    void VTR_CALL Serialize(IArchive*) override {}
    const char* VTR_CALL GetTexte() override { return m_texte.c_str(); }
    const char* VTR_CALL GetSets() override { return m_texte.c_str(); }
    VTR_BOOL VTR_CALL IsVide() override { return m_texte.empty(); }
    VTR_BOOL VTR_CALL IsValide() override { return 1; }
    VTR_BOOL VTR_CALL IsWO() override { return 0; }
    VTR_BOOL VTR_CALL IsAbandon() override { return 0; }
    VTR_BOOL VTR_CALL IsVainqueurDefaillant() override { return 0; }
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
};

class FormatMatch final : public Enumerable<IFormatMatch> {
public:
    using Enumerable::Enumerable;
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

private:
    std::uint8_t m_cle = 0;
};

class Classement final : public Enumerable<IClassement> {
public:
    using Enumerable::Enumerable;
    IClassement* VTR_CALL SetMoyenne(IClassement**, std::uint8_t) override { return this; }
    IClassement* VTR_CALL SetValeur(std::int16_t v, std::uint8_t) override {
        m_valeur = v;
        return this;
    }
    IClassement* VTR_CALL SetTexte(const char*, std::uint8_t) override { return this; }
    IClassement* VTR_CALL Copier(IClassement* o) override {
        m_valeur = static_cast<Classement*>(o)->m_valeur;
        return this;
    }
    IClassement* VTR_CALL Effacer() override {
        m_valeur = 0;
        return this;
    }
    void VTR_CALL Serialize(IArchive*) override {}
    IClassement* VTR_CALL Monter() override { return this; }
    IClassement* VTR_CALL Descendre() override { return this; }
    const char* VTR_CALL GetTexte() override { return ""; }
    const char* VTR_CALL GetSerie() override { return ""; }
    VTR_BOOL VTR_CALL IsEgal(IClassement* o) override { return Comparer(o) == 0; }
    std::int32_t VTR_CALL Comparer(IClassement* o) override {
        return m_valeur - static_cast<Classement*>(o)->m_valeur;
    }
    VTR_BOOL VTR_CALL IsSuperieur(IClassement* o) override { return Comparer(o) > 0; }
    VTR_BOOL VTR_CALL IsSuperieurOuEgal(IClassement* o) override { return Comparer(o) >= 0; }
    VTR_BOOL VTR_CALL IsVide() override { return m_valeur == 0; }
    VTR_BOOL VTR_CALL IsNonClasse() override { return 0; }
    std::int32_t VTR_CALL GetValeur() override { return m_valeur; }
    std::int32_t VTR_CALL GetSexe() override { return 0; }

private:
    std::int32_t m_valeur = 0;
};

class PointsPoule final : public Objet<IPointsPoule> {
public:
    using Objet::Objet;
    VTR_BOOL VTR_CALL AjouterMatch(std::int16_t, IScore*, IFormatMatch*) override {
        ++m_points;
        return 1;
    }
    IPointsPoule* VTR_CALL Copier(IPointsPoule* o) override {
        m_points = static_cast<PointsPoule*>(o)->m_points;
        return this;
    }
    IPointsPoule* VTR_CALL Effacer() override {
        m_points = 0;
        return this;
    }
    void VTR_CALL Serialize(IArchive*) override {}
    const char* VTR_CALL GetTitreColonne(std::int16_t) override { return nullptr; }
    const char* VTR_CALL GetTexteColonne(std::int16_t) override { return nullptr; }
    std::int32_t VTR_CALL GetCleTri() override { return m_points; }
    VTR_BOOL VTR_CALL IsVide() override { return m_points == 0; }

private:
    std::int32_t m_points = 0;
};

} // namespace factices

class CTypesFactices final : public IObjectFactory {
public:
    ~CTypesFactices() = default;
    VTR_RESULT VTR_CALL QueryInterface(const void*, void** out) override {
        if (out) *out = nullptr;
        return VTR_E_NOINTERFACE;
    }
    // Owned by the test: the counts stay readable to the end.
    std::uint32_t VTR_CALL AddRef() override { return 1; }
    std::uint32_t VTR_CALL Release() override { return 1; }
    VTR_RESULT VTR_CALL CreerObjet(std::uint16_t id, void** out) override {
        *out = nullptr;
        switch (id) {
        case TYPE_SCORE:
            *out = static_cast<IScore*>(new factices::Score(*this));
            break;
        case TYPE_FORMAT_MATCH:
            *out = static_cast<IFormatMatch*>(new factices::FormatMatch(*this));
            break;
        case TYPE_CLASSEMENT:
            *out = static_cast<IClassement*>(new factices::Classement(*this));
            break;
        case TYPE_POINTS_POULE:
            *out = static_cast<IPointsPoule*>(new factices::PointsPoule(*this));
            break;
        default:
            return VTR_E_NOINTERFACE;
        }
        return VTR_S_OK;
    }
    VTR_RESULT VTR_CALL SetVersion(std::uint8_t) override { return VTR_S_OK; }

    int m_vivants = 0;
    int m_crees = 0;
};

namespace factices {
template <class I, class... Autres>
Objet<I, Autres...>::Objet(CTypesFactices& types) : m_types(types) {
    ++m_types.m_vivants;
    ++m_types.m_crees;
}
template <class I, class... Autres> Objet<I, Autres...>::~Objet() {
    --m_types.m_vivants;
}
} // namespace factices
