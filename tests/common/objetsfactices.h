#pragma once
// What the small ranking types of the tests share: a factory that the test
// owns and that counts its references, the objects it made and those still
// alive (so that tests see leaks and double releases), the counted object
// base, and the plain score and match format most tests need. Each test
// folder adds the objects its tests look into.

#include <cstdint>
#include <string>

#include "plugin-sdk/objetcompte.h"

namespace factices {

class Fabrique : public IObjectFactory {
public:
    VTR_RESULT VTR_CALL QueryInterface(const void*, void** out) override {
        if (out) *out = nullptr;
        return VTR_E_NOINTERFACE;
    }
    // Counted but never freed: the test owns it and reads the counts to the end.
    std::uint32_t VTR_CALL AddRef() override { return static_cast<std::uint32_t>(++m_references); }
    std::uint32_t VTR_CALL Release() override { return static_cast<std::uint32_t>(--m_references); }
    VTR_RESULT VTR_CALL SetVersion(std::uint8_t) override { return VTR_S_OK; }

    int m_references = 1;
    int m_vivants = 0;

protected:
    Fabrique() = default;
    ~Fabrique() = default;
    Fabrique(const Fabrique&) = delete;
    Fabrique& operator=(const Fabrique&) = delete;

    template <class T> VTR_RESULT Creer(void** out) { return VtrCreerObjet<T>(out, *this); }
    static VTR_RESULT Aucun(void** out) {
        if (out) *out = nullptr;
        return VTR_E_NOINTERFACE;
    }
};

// Derive (final) implements I and the further tables; the factory's counts
// follow its life.
template <class Derive, class I, class... Autres>
class Objet : public VtrObjetCompte<Derive, I, Autres...> {
public:
    explicit Objet(Fabrique& types) noexcept : m_types(types) { ++m_types.m_vivants; }

protected:
    ~Objet() { --m_types.m_vivants; }
    Fabrique& m_types;
};

// The enumeration of a type that tests never walk.
class SansEnumeration : public IEnumType {
public:
    void* VTR_CALL Premier() override { return nullptr; }
    void* VTR_CALL Suivant() override { return nullptr; }
    void* VTR_CALL Atteindre(std::int16_t) override { return nullptr; }
};

// A score that holds its text and whether the winner defaulted; a defaulted
// winner is a result even without a text.
class Score final : public Objet<Score, IScore> {
public:
    using Objet::Objet;
    VTR_BOOL VTR_CALL SetTexte(const char* t, VTR_BOOL, VTR_BOOL, VTR_BOOL defaillant) override {
        m_texte = t ? t : "";
        m_defaillant = defaillant != 0;
        return 1;
    }
    IScore* VTR_CALL Copier(IScore* o) override {
        m_texte = static_cast<Score*>(o)->m_texte;
        m_defaillant = static_cast<Score*>(o)->m_defaillant;
        return this;
    }
    IScore* VTR_CALL Effacer() override {
        m_texte.clear();
        m_defaillant = false;
        return this;
    }
    void VTR_CALL Serialize(IArchive*) override {}
    const char* VTR_CALL GetTexte() override { return m_texte.c_str(); }
    const char* VTR_CALL GetSets() override { return m_texte.c_str(); }
    VTR_BOOL VTR_CALL IsVide() override { return m_texte.empty() && !m_defaillant; }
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
    bool m_defaillant = false;
};

class FormatMatch final : public Objet<FormatMatch, IFormatMatch, SansEnumeration> {
public:
    using Objet::Objet;
    IFormatMatch* VTR_CALL SetCle(std::uint8_t cle) override {
        m_cle = cle;
        return this;
    }
    IFormatMatch* VTR_CALL Copier(IFormatMatch* o) override {
        m_cle = static_cast<std::uint8_t>(o->GetCle());
        return this;
    }
    void VTR_CALL Serialize(IArchive*) override {}
    const char* VTR_CALL GetNom() override { return "Format"; }
    std::int32_t VTR_CALL GetCle() override { return m_cle; }

private:
    std::uint8_t m_cle = 0;
};

} // namespace factices
