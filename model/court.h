#pragma once
// The court records of a tournament: a court's name, its planning cache
// (the matches planned on it, day by day) and its availability per day.
// The document keeps 16 of them; the record after the last court collects
// the planned matches without court.

#include <array>
#include <cstdint>
#include <string>

#include "model/joueur.h"

class CBoite;
class CDocVantrel;
class CTableau;

// One planned match in the cache: its place in the document that holds it
// (this tournament or a linked one).
struct Creneau {
    std::int16_t m_Epreuve = -1;
    std::int16_t m_Tableau = -1;
    std::int16_t m_Boite = -1;
    CDocVantrel* m_Document = nullptr;

    bool operator==(const Creneau&) const = default;
    // Null when the document no longer has it.
    CTableau* GetTableau() const;
    CBoite* GetBoite() const;
};

// A planned match its day cell had no room for: it is still planned (in
// its box) and checked, but not shown in the planning.
struct CreneauHorsPlanning {
    std::int16_t m_Court = -1; // the record: the court count for no court
    std::int16_t m_Jour = -1;
    Creneau m_Creneau;
};

// The matches of one court on one day.
struct CreneauxJour {
    static constexpr int NB_CRENEAUX_MAX = 16;

    void Vider() { m_Nb = 0; }
    // Appends a match; false when the cell is full.
    bool Ajouter(const Creneau& creneau);
    // From the last entry back, the first of that document whose match is
    // less than marge minutes from heure (with heure 0: has no time); -1
    // when none.
    int ChercherCreneau(const CDocVantrel* document, std::uint16_t heure, int marge) const;

    std::int16_t m_Nb = 0;
    std::array<Creneau, NB_CRENEAUX_MAX> m_Creneaux{};
};

struct CCourt {
    CCourt() { m_Disponibilites.fill(DISPONIBLE_TOUJOURS); }
    void ViderPlanning() {
        for (CreneauxJour& jour : m_Planning)
            jour.Vider();
    }

    std::string m_Nom;
    std::array<CreneauxJour, NB_JOURS_MAX> m_Planning{};
    // Follows the court when courts are inserted or deleted.
    std::array<std::uint32_t, NB_JOURS_MAX> m_Disponibilites;
};
