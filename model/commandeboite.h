#pragma once
// An edit of one box of a draw (a player placed or taken out, a result, a
// planning, a mark, a move or a swap), checked and applied by the draw's
// check and apply pairs. The event's draws as they stood are kept whole, so
// that undo and redo put back exactly what the edit changed, in the box and
// beyond it: the lock a result sets, the qualifiers it passed on, the boxes
// an incoming qualifier hides, a group's ranks.

#include <memory>
#include <utility>
#include <vector>

#include "model/boite.h"
#include "model/commande.h"
#include "model/sauvegardetableaux.h"

class CTableau;

class CCommandeBoite : public CCommande {
public:
    // An empty box.
    CCommandeBoite(std::string_view nom, std::uint16_t code, CDocVantrel& document, int epreuve,
                   int tableau, int boite);
    // A copy of the source box (a result, a planning, a pasted box); null
    // gives an empty box.
    static std::unique_ptr<CCommandeBoite> Copie(std::string_view nom, std::uint16_t code,
                                                 CDocVantrel& document, int epreuve, int tableau,
                                                 int boite, const CBoite* source);
    // A move or a swap between box and second.
    static std::unique_ptr<CCommandeBoite> Deplacement(std::string_view nom, std::uint16_t code,
                                                       CDocVantrel& document, int seconde,
                                                       int epreuve, int tableau, int boite);
    // An empty box with the mark of the code (56 incoming qualifier, -1 for
    // an unnumbered one; 58 outgoing qualifier; 60 seed) and its number.
    static std::unique_ptr<CCommandeBoite> Marque(std::string_view nom, std::uint16_t code,
                                                  CDocVantrel& document, int epreuve, int tableau,
                                                  int boite, int numero);
    // A box with that player and a copy of the score.
    static std::unique_ptr<CCommandeBoite> Joueur(std::string_view nom, std::uint16_t code,
                                                  CDocVantrel& document, int epreuve, int tableau,
                                                  int boite, int joueur, const CScore* score);
    // A box with that planning.
    static std::unique_ptr<CCommandeBoite> Programmation(std::string_view nom, std::uint16_t code,
                                                         CDocVantrel& document, int epreuve,
                                                         int tableau, int boite, int court,
                                                         const CDate& date, const CHeure& heure);

    bool Executer() override;
    bool Annuler() override;
    bool Refaire() override;

    // A player leaves box b of the draw: once the edit is accepted, and
    // before it is applied, the unplanning of b's match is told (a line,
    // and with note the match's note, which undo takes back with the edit).
    void SignalerDeprogrammation(int b, bool note = true) { m_Signalements.push_back({b, note}); }

private:
    bool Verifier(CTableau& tableau);
    bool Appliquer(CTableau& tableau);
    bool Retablir();
    void Change();

    std::int16_t m_Epreuve;
    std::int16_t m_Tableau;
    std::int16_t m_IndexBoite;
    // The box given; null until needed.
    std::unique_ptr<CBoite> m_Boite;
    std::int16_t m_Seconde = -1;
    std::vector<std::pair<int, bool>> m_Signalements;
    CSauvegardeTableaux m_Etat;
};
