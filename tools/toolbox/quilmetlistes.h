#pragma once
// The two lists of the planning exchange: the day's planned matches, taken
// out in time order or found by their indices, and the players of the
// matches sent, taken out by surname. Each record carries a "taken" mark.

#include <cstdint>
#include <vector>

#include "plugin-sdk/records.h"

namespace vtr::quilmet {

class CListeCreneauxPlanning {
public:
    // At the head (newest first), as the other planning lists do.
    void Ajouter(const DllCreneau& rec);
    void AjouterEnFin(const DllCreneau& rec);
    // The record not taken whose time text is smallest by byte order; on
    // equal times the one nearest the head. False when all are taken.
    bool ExtrairePremier(DllCreneau& out);
    // The first record not taken, counting from the head.
    bool ExtraireSuivant(DllCreneau& out);
    // A record not taken with those indices, null when none.
    DllCreneau* ChercherMatch(int epreuve, int tableau, int boite);
    int GetNombre() const { return static_cast<int>(m_Noeuds.size()); }
    void Vider() { m_Noeuds.clear(); }
    // Every record, head first.
    std::vector<DllCreneau*> Tous();

private:
    struct Noeud {
        DllCreneau rec;
        bool pris = false;
    };
    // Kept tail first, so that adding at the head is cheap.
    std::vector<Noeud> m_Noeuds;
};

class CListeJoueursPlanning {
public:
    // Nothing when a record not taken has that index already.
    void Ajouter(const DllJoueur& rec);
    bool Contient(int index) const;
    // The record not taken with the smallest surname (byte order; on equal
    // names the one nearest the head).
    bool ExtrairePremier(DllJoueur& out);
    int GetNombre() const { return static_cast<int>(m_Noeuds.size()); }

private:
    struct Noeud {
        DllJoueur rec;
        bool pris = false;
    };
    std::vector<Noeud> m_Noeuds; // tail first
};

} // namespace vtr::quilmet
