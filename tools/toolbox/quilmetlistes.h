#pragma once
// The players of the matches sent to the companion program, each once,
// taken out by surname. Each record carries a "taken" mark. (The day's
// matches go in the plug-ins' own list of planned matches.)

#include <cstdint>
#include <vector>

#include "plugin-sdk/records.h"

namespace vtr::quilmet {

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
