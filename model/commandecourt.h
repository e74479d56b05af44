#pragma once
// A court added, deleted or renamed. A deleted court is kept with its
// availability and the matches planned on it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/boitesauvee.h"
#include "model/commande.h"

class CCommandeCourt : public CCommande {
public:
    CCommandeCourt(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                   std::string_view nomCourt, int index);

    bool Executer() override;

private:
    bool Ajouter();
    bool Supprimer();
    bool Renommer();

    std::int16_t m_Index;
    std::string m_NomCourt;
    std::vector<CBoiteSauvee> m_Boites;
    // The deleted court's availability; none until a deletion ran.
    std::optional<std::array<std::uint32_t, NB_JOURS_MAX>> m_Disponibilites;
};
