#pragma once
// The round-robin standings of one player (or team): totals of the matches
// played, and the key that ranks the group.

#include <cstdint>

#include "plugin-sdk/objetcompte.h"
#include "types/common/fabrique.h"
#include "types/common/texte.h"

namespace vtrtypes {

struct EtatPoule {
    std::int8_t points = 0;
    std::int8_t sets = 0;  // doubled set difference, in half sets (tennis)
    std::int16_t jeux = 0; // game difference (tennis), match difference (teams)
};

struct ReglesPoule {
    std::int16_t nombreColonnes;
    void (*ajouter)(EtatPoule&, IScore*, IFormatMatch*, bool vainqueur);
    void (*texteColonne)(const EtatPoule&, std::int16_t colonne, Tampon<16>&);
    std::int32_t (*cleTri)(const EtatPoule&);
    void (*ecrire)(const EtatPoule&, std::uint8_t octets[4]);
    void (*lire)(EtatPoule&, const std::uint8_t octets[4]);
};

// Points, set difference, game difference.
extern const ReglesPoule kPouleTennis;
// Team points, match difference.
extern const ReglesPoule kPouleEquipes;

class PointsPoule final : public VtrObjetCompte<PointsPoule, IPointsPoule> {
public:
    // titres: one title a column, the library's own strings.
    PointsPoule(const ReglesPoule& regles, const char* const* titres)
        : regles_(regles), titres_(titres) {}
    static void* creer(const ReglesPoule& regles, const char* const* titres);

    VTR_BOOL VTR_CALL AjouterMatch(std::int16_t sign, IScore* score, IFormatMatch* format) override;
    IPointsPoule* VTR_CALL Copier(IPointsPoule* other) override;
    IPointsPoule* VTR_CALL Effacer() override;
    void VTR_CALL Serialize(IArchive* archive) override;
    const char* VTR_CALL GetTitreColonne(std::int16_t column) override;
    const char* VTR_CALL GetTexteColonne(std::int16_t column) override;
    std::int32_t VTR_CALL GetCleTri() override;
    VTR_BOOL VTR_CALL IsVide() override;

    const EtatPoule& etat() const { return etat_; }

private:
    const ReglesPoule& regles_;
    const char* const* titres_;
    EtatPoule etat_;
};

} // namespace vtrtypes
