#pragma once
// A small ranking type for the painter's tests: scores that can say the
// winner defaulted, and group standings with two columns (or none when the
// factory is told not to serve them).

#include <cstdint>
#include <string>

#include "plugin-sdk/typesobjets.h"

namespace peintretest {

template <class I> class Compte : public I {
public:
    VTR_RESULT VTR_CALL QueryInterface(const void*, void** out) override {
        if (out) *out = nullptr;
        return VTR_E_NOINTERFACE;
    }
    std::uint32_t VTR_CALL AddRef() override { return ++m_refs; }
    std::uint32_t VTR_CALL Release() override {
        const std::uint32_t n = --m_refs;
        if (n == 0) delete this;
        return n;
    }
    virtual ~Compte() = default;

private:
    std::uint32_t m_refs = 1;
};

class Score final : public Compte<IScore> {
public:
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

class FormatMatch final : public Compte<IFormatMatch>, public IEnumType {
public:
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

// Columns "Pts" and "Diff"; the values are the points and their double.
class PointsPoule final : public Compte<IPointsPoule> {
public:
    VTR_BOOL VTR_CALL AjouterMatch(std::int16_t signe, IScore*, IFormatMatch*) override {
        m_points += signe > 0 ? 2 : 1;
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
    const char* VTR_CALL GetTitreColonne(std::int16_t c) override {
        return c == 0 ? "Pts" : c == 1 ? "Diff" : nullptr;
    }
    const char* VTR_CALL GetTexteColonne(std::int16_t c) override {
        if (c > 1) return nullptr;
        m_texte = std::to_string(c == 0 ? m_points : 2 * m_points);
        return m_texte.c_str();
    }
    std::int32_t VTR_CALL GetCleTri() override { return m_points; }
    VTR_BOOL VTR_CALL IsVide() override { return m_points == 0; }

private:
    std::int32_t m_points = 0;
    std::string m_texte;
};

class Types final : public IObjectFactory {
public:
    explicit Types(bool standings = true) : m_standings(standings) {}
    VTR_RESULT VTR_CALL QueryInterface(const void*, void** out) override {
        if (out) *out = nullptr;
        return VTR_E_NOINTERFACE;
    }
    std::uint32_t VTR_CALL AddRef() override { return 1; }
    std::uint32_t VTR_CALL Release() override { return 1; }
    VTR_RESULT VTR_CALL CreerObjet(std::uint16_t id, void** out) override {
        *out = nullptr;
        switch (id) {
        case TYPE_SCORE:
            *out = static_cast<IScore*>(new Score);
            return VTR_S_OK;
        case TYPE_FORMAT_MATCH:
            *out = static_cast<IFormatMatch*>(new FormatMatch);
            return VTR_S_OK;
        case TYPE_POINTS_POULE:
            if (!m_standings) return VTR_E_NOINTERFACE;
            *out = static_cast<IPointsPoule*>(new PointsPoule);
            return VTR_S_OK;
        default:
            return VTR_E_NOINTERFACE;
        }
    }
    VTR_RESULT VTR_CALL SetVersion(std::uint8_t) override { return VTR_S_OK; }

private:
    bool m_standings;
};

} // namespace peintretest
