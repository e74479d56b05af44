/*
 * Reduces each ranking and group standing to one integer, so a test can set up a result and
 * predict it by hand. Callers ask the factory for an object by type id, then work through its
 * interface; several setters do nothing but return the object, and the text getters give an empty
 * string or null. Zero is the empty state, both after construction and after Effacer.
 */
#pragma once
// A small ranking type for the model's tests: scores, match formats,
// rankings and group standings that hold a text or a number, from a factory
// that counts the objects alive so that tests can check that copies and
// destruction release everything.

#include <cstdint>

#include "tests/common/objetsfactices.h"

namespace factices {

class Classement final : public Objet<Classement, IClassement, SansEnumeration> {
public:
    using Objet::Objet;
    IClassement* VTR_CALL SetMoyenne(IClassement**, std::uint8_t) override { return this; }
    IClassement* VTR_CALL SetValeur(std::int16_t v, std::uint8_t) override {
        m_valeur = v;
        return this;
    }
    IClassement* VTR_CALL SetTexte(const char*, std::uint8_t) override { return this; }
    // The cast is unchecked: the source must be a Classement of this namespace, so objects of two
    // ranking types must not be mixed.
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
    // Negative when this value is the smaller: 20 against 30 gives -10. The two superiority tests
    // below follow the number, so 30 is superior to 20.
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

class PointsPoule final : public Objet<PointsPoule, IPointsPoule> {
public:
    using Objet::Objet;
    // The sign, score and format are ignored and one is added per call, so winner and loser gain
    // alike; three calls make GetCleTri return 3.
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

class CTypesFactices final : public factices::Fabrique {
public:
    // Other ids, such as TYPE_LICENCE or TYPE_CATEGORIE, take the default branch, so a test sees a
    // ranking type that lacks them.
    VTR_RESULT VTR_CALL CreerObjet(std::uint16_t id, void** out) override {
        switch (id) {
        case TYPE_SCORE:
            return Creer<factices::Score>(out);
        case TYPE_FORMAT_MATCH:
            return Creer<factices::FormatMatch>(out);
        case TYPE_CLASSEMENT:
            return Creer<factices::Classement>(out);
        case TYPE_POINTS_POULE:
            return Creer<factices::PointsPoule>(out);
        default:
            return Aucun(out);
        }
    }
};
