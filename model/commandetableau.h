#pragma once
// A draw added, changed, resized, deleted, or laid out and filled again.
// What a run replaces is kept whole, so that the inverse run, and a redo
// after it, put back exactly the draw they found.

#include <memory>
#include <vector>

#include "model/commande.h"
#include "model/sauvegardetableaux.h"
#include "model/tableau.h"

class CEpreuve;

// A copy of every field of a draw (its shape included), linked to nothing.
std::unique_ptr<CTableau> CopierTableau(const CTableau& tableau);

class CCommandeTableau : public CCommande {
public:
    // With a draw (the new one, or the new settings of draw index), keeps a
    // copy of it.
    CCommandeTableau(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                     const CTableau* tableau, int epreuve, int index, int colonnes = 0,
                     int sortants = 0);

    bool Executer() override;
    // After a resize, a layout or a generation: the event's draws as they
    // were, and back again. Running the edit again would draw lots again.
    bool Annuler() override;
    bool Refaire() override;

private:
    bool Ajouter();
    bool Echanger(bool marquer);
    bool Supprimer();
    // Resize, layouts and generation: the first run.
    bool Transformer();
    bool Retablir();
    // After a change of the draw: the messages window closes when a line
    // names the draw; the cache goes; the hint.
    void Change(bool marquer);
    CEpreuve* GetEpreuve() const;

    std::int16_t m_Epreuve;
    std::int16_t m_Tableau;
    // Null until needed.
    std::unique_ptr<CTableau> m_Sauve;
    // The draws fed by a deleted draw, as they were before its qualifiers
    // left them, with their indices once it is gone.
    std::vector<std::pair<int, std::unique_ptr<CTableau>>> m_Suivants;
    std::uint8_t m_NbColonnes;
    std::uint16_t m_NbSortants;
    CSauvegardeTableaux m_Etat;
};
