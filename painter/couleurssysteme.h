#pragma once
// The few colours of the desktop that the styles take as defaults. They
// start with the values of a Windows desktop; the shell replaces them from
// the palette of the running desktop.

#include <cstdint>

enum CouleurSysteme {
    COULEUR_FENETRE = 0,        // window background
    COULEUR_TEXTE_FENETRE,      // window text
    COULEUR_SURBRILLANCE,       // selection background
    COULEUR_TEXTE_SURBRILLANCE, // selection text
    COULEUR_TEXTE_GRIS,         // disabled text
    NB_COULEURS_SYSTEME
};

// 0x00BBGGRR; black for a number the table does not have.
std::uint32_t GetCouleurSysteme(int couleur);
void SetCouleurSysteme(int couleur, std::uint32_t valeur);
// Back to the Windows values.
void ReinitialiserCouleursSysteme();
