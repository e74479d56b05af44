#pragma once
// Edits of the whole tournament (a working copy merged, the listed players
// deleted or cleared, registrations from the draws, the event's match
// format): a snapshot of the tournament is written before the first run,
// and the undo reads it back.

#include <memory>
#include <optional>
#include <vector>

#include "model/commande.h"
#include "model/sauvegardedocument.h"

class CDocVantrel;

class CCommandeDocument : public CCommande {
public:
    // Takes the working copy (for CMD_VALIDER_COPIE).
    CCommandeDocument(std::string_view nom, std::uint16_t code, CDocVantrel& document, int epreuve,
                      int tableau, std::unique_ptr<CDocVantrel> copie = nullptr);
    ~CCommandeDocument() override;

    bool Executer() override;
    const CSauvegardeDocument& GetSauvegarde() const { return m_Sauvegarde; }

private:
    bool Fusionner();
    void SupprimerJoueurs();
    void InscrireJoueurs();
    void ModifierFormats();
    void Effacer();
    // The players of the list's rows, as they were at the first run.
    const std::vector<int>& Joueurs();

    std::int16_t m_Epreuve;
    std::int16_t m_Tableau;
    std::unique_ptr<CDocVantrel> m_Copie;
    CSauvegardeDocument m_Sauvegarde;
    std::optional<std::vector<int>> m_Joueurs;
};
