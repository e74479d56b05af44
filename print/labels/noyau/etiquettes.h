#pragma once
// Address labels on a sheet of adhesive labels laid out as a grid that the
// referee sets: labels across and down, their size, the page margins and
// the spacing, all in tenths of a millimetre, and the fonts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plugin-sdk/fonctionshote.h"

namespace vtr::etiquettes {

struct PoliceEtiquette {
    int points = 14;
    int graisse = 700;
    int italique = 0;
    int jeu = 0;
    int famille = 0x20;
    std::string nom = "Arial";
};

struct CEtiquettes {
    int nX = 3, nY = 7;
    int largeur = 600, hauteur = 350;
    int margeGauche = 100, margeHaut = 100;
    int ecartX = 50, ecartY = 50;
    int orientation = 1; // 1 portrait, 2 landscape
    std::uint32_t couleur = 0;
    PoliceEtiquette nom{14, 700};
    PoliceEtiquette adresse{14, 400};

    int ParPage() const { return nX * nY; }
    // Every value inside the range the dialog accepts.
    bool Valide() const;
    // Values out of range brought back to the nearest allowed one.
    void Borner();
};

// The settings: section "VtrLabels" of the settings file.
constexpr const char* kSection = "VtrLabels";
CEtiquettes LireReglages(const std::string& fichier);
bool EcrireReglages(const std::string& fichier, const CEtiquettes& e);
// The text forms of the keys.
PoliceEtiquette LirePolice(std::string_view texte, const PoliceEtiquette& defaut);
std::string EcrirePolice(const PoliceEtiquette& p);

// Lengths shown in centimetres with two decimals ("6,50" for 650 with a
// comma), empty for 0; and read back ("6,5" gives 650, "0,05" 5, "" 0).
std::string FormaterCm(int dixiemes, char separateur);
int LireCm(std::string_view texte, char separateur);

// The library's Print.
std::int32_t Imprimer(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote,
                      DllImpression* r);

// The options dialog, given by the library that shows windows.
using FonctionOptions = bool (*)(VtrFenetre* fenetre, VtrSurface* reference,
                                 const std::string& fichier);
void SetOptions(FonctionOptions f);

} // namespace vtr::etiquettes
