#pragma once
// Drawing the results sheet: the cover page on the federation's form and
// the continuation pages, in tenths of a millimetre from the page's top
// left corner. Numbers the federation reads back are stroke figures.

#include <span>

#include "plugin-sdk/fonctionshote.h"
#include "plugin-sdk/surface.h"
#include "types/common/tablecategories.h"
#include "types/fr/feuille.h"

namespace vtrtypes::feuille {

// Geometry of the continuation pages.
constexpr int kHautLignes = 250; // first line, below the header row at 15 mm
constexpr int kHauteurLigne = 70;
constexpr int kMargeLignes = 430; // what the header, foot strip and margins take
constexpr int kBattusParPage = 15;

// Stroke figures: each digit in a cell 3 mm wide and 4 mm high, the digits
// 6 mm apart, the last one's cell ending at `droite`.
constexpr int kLargeurChiffre = 30;
constexpr int kHauteurChiffre = 40;
constexpr int kPasChiffres = 60;
void chiffres(const vtr::Surface& s, int droite, int haut, int nombre);

// The form's pictures, placeable metafiles: the top and the foot.
struct Formulaire {
    std::span<const std::uint8_t> haut;
    std::span<const std::uint8_t> pied;
};

struct Couverture {
    const DllTournoi& tournoi;
    const Feuille& feuille;
    const TableCategories* categories; // null without a table
    Formulaire formulaire;
    int page, pages; // within the whole job, from 1
    int hauteurPage; // the sheet's height
    VtrDocument doc; // for the winner's name
    FonctionsHote* hote;
};
void dessinerCouverture(const vtr::Surface& s, const Couverture& c);

// Continuation page k (from 1) with lignesParPage lines.
void dessinerSuite(const vtr::Surface& s, VtrDocument doc, FonctionsHote* hote, const Feuille& f,
                   int k, int lignesParPage);

} // namespace vtrtypes::feuille
