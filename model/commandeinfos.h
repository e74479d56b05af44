#pragma once
// The tournament's general information, put in place and taken back.

#include <array>
#include <cstdint>
#include <vector>

#include "model/commande.h"
#include "model/infostournoi.h"
#include "model/joueur.h"

class CCommandeInfos : public CCommande {
public:
    // Keeps a copy of the information (the tournament's own when null).
    CCommandeInfos(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                   const InfosTournoi* infos);

    bool Executer() override;

private:
    using Masques = std::array<std::uint32_t, NB_JOURS_MAX>;
    // Every court's and player's availability, court records first.
    std::vector<Masques> LireMasques() const;
    void EcrireMasques(const std::vector<Masques>& masques);

    InfosTournoi m_Infos;
    // The availability as it stood before the last run: new dates move the
    // masks to follow the days, and days that fall outside are lost; the
    // run that takes the dates back puts these back.
    std::vector<Masques> m_Masques;
};
