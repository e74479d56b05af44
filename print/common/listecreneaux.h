#pragma once
// The planned matches of one day, taken out in time order. Records are
// added newest first; ExtrairePremier gives the not-yet-taken record whose
// match time text (the box's time, already in FormaterHeure form) is the
// smallest by byte comparison, and among equal times the one added last.
// Adding after extraction has begun keeps that rule. The list also has a
// head-to-tail order: Ajouter puts a record at the head, AjouterEnFin at
// the tail, and ExtraireSuivant takes the first record not yet taken from
// the head.

#include <cstdint>
#include <vector>

#include "plugin-sdk/recordsboite.h"

namespace vtr::extension {

class CListeCreneaux {
public:
    void Ajouter(const DllCreneau& rec);
    void AjouterEnFin(const DllCreneau& rec);
    // False when every record has been taken.
    bool ExtrairePremier(DllCreneau& out);
    // False when every record has been taken.
    bool ExtraireSuivant(DllCreneau& out);
    int GetNombre() const { return static_cast<int>(noeuds_.size()); }
    void Vider();

private:
    void Trier();

    struct Noeud {
        DllCreneau rec;
        bool pris = false;
        std::int64_t rang = 0; // position from the head, smaller first
    };
    std::vector<Noeud> noeuds_;        // in the order added
    std::vector<std::uint32_t> ordre_; // indices in extraction order
    std::size_t prochain_ = 0;
    bool trie_ = false;
    std::int64_t tete_ = 0, queue_ = 0; // ranks of the head and the tail
};

} // namespace vtr::extension
