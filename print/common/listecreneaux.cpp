#include "print/common/listecreneaux.h"

#include <algorithm>
#include <string_view>

#include "print/common/recordshote.h"

namespace vtr::extension {

void CListeCreneaux::Ajouter(const DllCreneau& rec) {
    noeuds_.push_back({rec, false});
    trie_ = false;
}

void CListeCreneaux::Trier() {
    ordre_.clear();
    for (std::uint32_t i = 0; i < noeuds_.size(); ++i)
        if (!noeuds_[i].pris) ordre_.push_back(i);
    // Later additions first among equal times: sort by time, then by the
    // index from the newest.
    std::stable_sort(ordre_.begin(), ordre_.end(), [this](std::uint32_t a, std::uint32_t b) {
        const int c = Texte(noeuds_[a].rec.boiteMatch.heure)
                          .compare(Texte(noeuds_[b].rec.boiteMatch.heure));
        if (c != 0) return c < 0;
        return a > b;
    });
    prochain_ = 0;
    trie_ = true;
}

bool CListeCreneaux::ExtrairePremier(DllCreneau& out) {
    if (!trie_) Trier();
    if (prochain_ >= ordre_.size()) return false;
    Noeud& n = noeuds_[ordre_[prochain_++]];
    n.pris = true;
    out = n.rec;
    return true;
}

void CListeCreneaux::Vider() {
    noeuds_.clear();
    ordre_.clear();
    prochain_ = 0;
    trie_ = false;
}

} // namespace vtr::extension
