#pragma once
// A small ranking type for the painter's tests: scores that can say the
// winner defaulted, and group standings with two columns (or none when the
// factory is told not to serve them).

#include <cstdint>
#include <string>

#include "tests/common/objetsfactices.h"

namespace peintretest {

using factices::Objet;

// Columns "Pts" and "Diff"; the values are the points and their double.
class PointsPoule final : public Objet<PointsPoule, IPointsPoule> {
public:
    using Objet::Objet;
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

class Types final : public factices::Fabrique {
public:
    explicit Types(bool standings = true) : m_standings(standings) {}
    VTR_RESULT VTR_CALL CreerObjet(std::uint16_t id, void** out) override {
        switch (id) {
        case TYPE_SCORE:
            return Creer<factices::Score>(out);
        case TYPE_FORMAT_MATCH:
            return Creer<factices::FormatMatch>(out);
        case TYPE_POINTS_POULE:
            if (m_standings) return Creer<PointsPoule>(out);
            return Aucun(out);
        default:
            return Aucun(out);
        }
    }

private:
    bool m_standings;
};

} // namespace peintretest
