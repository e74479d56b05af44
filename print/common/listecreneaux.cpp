/*
 * Holds the records with a rank and a taken mark, which both ways of extracting share, so a record
 * taken by one is passed over by the other. Taking a record only marks it; it stays in the list
 * and in GetNombre until Vider. Time order is worked out on the first ExtrairePremier after an
 * addition.
 */
#include "print/common/listecreneaux.h"

#include <algorithm>
#include <string_view>

#include "print/common/recordshote.h"

namespace vtr::extension {

void CListeCreneaux::Ajouter(const DllCreneau& rec) {
    if (noeuds_.empty()) tete_ = queue_ = 0;
    // Ranks grow downwards at the head and upwards at the tail: Ajouter, Ajouter, AjouterEnFin
    // give 0, -1, 1.
    noeuds_.push_back({rec, false, noeuds_.empty() ? 0 : --tete_});
    trie_ = false;
}

void CListeCreneaux::AjouterEnFin(const DllCreneau& rec) {
    if (noeuds_.empty()) tete_ = queue_ = 0;
    noeuds_.push_back({rec, false, noeuds_.empty() ? 0 : ++queue_});
    trie_ = false;
}

bool CListeCreneaux::ExtraireSuivant(DllCreneau& out) {
    Noeud* premier = nullptr;
    for (Noeud& n : noeuds_)
        if (!n.pris && (!premier || n.rang < premier->rang)) premier = &n;
    if (!premier) return false;
    premier->pris = true;
    out = premier->rec;
    return true;
}

void CListeCreneaux::Trier() {
    ordre_.clear();
    for (std::uint32_t i = 0; i < noeuds_.size(); ++i)
        if (!noeuds_[i].pris) ordre_.push_back(i);
    // Among equal times the one nearest the head first.
    std::stable_sort(ordre_.begin(), ordre_.end(), [this](std::uint32_t a, std::uint32_t b) {
        const int c =
            Texte(noeuds_[a].rec.boiteMatch.heure).compare(Texte(noeuds_[b].rec.boiteMatch.heure));
        if (c != 0) return c < 0;
        return noeuds_[a].rang < noeuds_[b].rang;
    });
    // The order was rebuilt from untaken records only, so restarting at 0 gives none twice.
    prochain_ = 0;
    trie_ = true;
}

bool CListeCreneaux::ExtrairePremier(DllCreneau& out) {
    if (!trie_) Trier();
    // Records taken by ExtraireSuivant meanwhile are passed over.
    while (prochain_ < ordre_.size() && noeuds_[ordre_[prochain_]].pris)
        ++prochain_;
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
    tete_ = queue_ = 0;
}

} // namespace vtr::extension
