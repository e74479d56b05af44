#pragma once
// Round-robin groups created from a model group, made again from the
// event's entries, or shuffled. The entry list is drawn once and kept; the
// event's draws as they stood are kept whole, so that undo and redo put
// back exactly the groups and the draws they feed.

#include <memory>
#include <optional>
#include <vector>

#include "model/commande.h"
#include "model/sauvegardetableaux.h"
#include "model/tableau.h"

class CCommandePoules : public CCommande {
public:
    // Keeps a copy of the draw as the model group.
    CCommandePoules(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                    const CTableau& modele, int epreuve, int index);

    bool Executer() override;
    bool Annuler() override;
    bool Refaire() override;

private:
    bool Creer();
    bool Retablir();
    // The draws of the group that begins at index go, last first.
    bool SupprimerGroupe(int index);

    std::int16_t m_Epreuve;
    std::int16_t m_Tableau;
    std::unique_ptr<CTableau> m_Modele;
    std::optional<std::vector<std::int16_t>> m_Entrees;
    CSauvegardeTableaux m_Etat;
};
