#pragma once
// A box of a tournament by its event, draw and box numbers (the planning
// views, the planning cache and the box clipboard). -1 everywhere is none.

#include <cstdint>

class CBoite;
class CDocVantrel;
class CTableau;

struct ReferenceBoite {
    std::int16_t m_Epreuve = -1;
    std::int16_t m_Tableau = -1;
    std::int16_t m_Boite = -1;

    void Copier(const ReferenceBoite& autre) { *this = autre; }
    bool IsVide() const { return m_Boite < 0; }
    void Effacer() { *this = ReferenceBoite(); }

    // What it names in the document; null when the document has no such
    // draw or box.
    CTableau* GetTableau(const CDocVantrel& document) const;
    CBoite* GetBoite(const CDocVantrel& document) const;

    friend bool operator==(const ReferenceBoite&, const ReferenceBoite&) = default;
};
