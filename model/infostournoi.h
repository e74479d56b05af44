#pragma once
// The general information of a tournament (its dates, names and addresses).

#include <cstdint>

#include "model/champtexte.h"
#include "model/date.h"

struct InfosTournoi {
    InfosTournoi() = default;
    // Dates 0, empty texts and the three option defaults.
    void Effacer() { *this = InfosTournoi(); }

    CDate m_Debut;
    CDate m_Fin;
    CChampTexte<40> m_Nom;
    CChampTexte<17> m_Homologation;
    CChampTexte<40> m_Club;
    CChampTexte<60> m_AdresseClub1;
    CChampTexte<60> m_AdresseClub2;
    // A league name of the ranking type.
    CChampTexte<40> m_Ligue;
    CChampTexte<60> m_JugeArbitre;
    CChampTexte<60> m_AdresseJugeArbitre1;
    CChampTexte<60> m_AdresseJugeArbitre2;
    // Options set again by every clearing and never stored; only the second
    // has a reader: the painter shows each group player's final place and
    // outgoing mark beside the grid when it is not 0.
    std::uint8_t m_Option1 = 2;
    std::uint32_t m_AfficherRangsPoule = 1;
    std::uint32_t m_Option3 = 1;
};
