#pragma once
// A player added, changed or deleted. A deleted player is kept with the
// teams that list it and the boxes that hold it, so that its undo puts it
// back at its index with its memberships and its places in the draws.

#include <memory>
#include <vector>

#include "model/boitesauvee.h"
#include "model/commande.h"

class CCommandeJoueur : public CCommande {
public:
    // With a player (the new one, or the new values of player index), keeps
    // a copy of it.
    CCommandeJoueur(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                    const CJoueur* joueur, int index);

    bool Executer() override;

private:
    bool Ajouter();
    bool Modifier();
    bool Supprimer();

    std::int16_t m_Index;
    // Null until needed.
    std::unique_ptr<CJoueurSauve> m_Joueur;
    // For a deleted individual, the teams that listed it.
    std::vector<CJoueurSauve> m_Equipes;
    std::vector<CBoiteSauvee> m_Boites;
    // A run deleted the player: adding it again puts it back as it was,
    // without the checks of a new entry.
    bool m_Supprime = false;
};
