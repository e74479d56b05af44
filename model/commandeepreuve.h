#pragma once
// An event added, changed or deleted. A deleted event is kept with its
// draws and the players registered in it.

#include <memory>
#include <vector>

#include "model/commande.h"
#include "model/epreuve.h"

class CCommandeEpreuve : public CCommande {
public:
    // With an event (the new one, or the new fields of event index), keeps a
    // copy of it with its draws.
    CCommandeEpreuve(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                     const CEpreuve* epreuve, int index);

    bool Executer() override;

private:
    bool Ajouter();
    bool Modifier();
    bool Supprimer();

    std::int16_t m_Index;
    // Null until needed.
    std::unique_ptr<CEpreuve> m_Epreuve;
    std::vector<std::int16_t> m_Inscrits;
};
