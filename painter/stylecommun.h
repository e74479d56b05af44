#pragma once
// What the display and print styles share: their pens and fonts as the
// drawing surface takes them, the bounds of their measures, and the store
// put back to the section its caller had chosen.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/fichierini.h"
#include "model/police.h"
#include "model/stylo.h"
#include "plugin-sdk/surface.h"

namespace style {

// Measures of a style stay within half a metre, so that a layout of 511
// boxes cannot overflow at any resolution.
constexpr int kMesureMax = 5000;

VtrStylo versSurface(const CStylo& stylo);
VtrPolice versSurface(const CPolice& police);

// The key holds a value one of whose first n fields is not a number (a
// field the value stops before is not damaged: it reads as 0).
bool abime(const CFichierIni& ini, std::string_view cle, int champs);

// The store's reads, except that a damaged value takes the default as a
// missing one does.
void lireHexa(const CFichierIni& ini, std::string_view cle, std::uint32_t& valeur,
              std::uint32_t defaut);
void lireStylo(const CFichierIni& ini, std::string_view cle, CStylo& stylo, int style, int largeur,
               std::uint32_t couleur);
void lirePolice(const CFichierIni& ini, std::string_view cle, CPolice& police, int points,
                int graisse, int famille, std::string_view nom);
// The styles' fonts are all normal Arial, Swiss family: the default of n
// points before any surface (the height is minus the points), and the
// read that falls back to it.
CPolice policeArial(int points);
void lirePoliceArial(const CFichierIni& ini, std::string_view cle, CPolice& police, int points);
// A pair in the store's units, each value held between min (device units)
// and kMesureMax tenths converted to those units.
VtrTaille lirePaire(const CFichierIni& ini, std::string_view cle, int defautX, int defautY,
                    int min);

// Chooses a section and a surface on the store and puts the caller's back
// when it goes.
class SectionChoisie {
public:
    SectionChoisie(CFichierIni& ini, std::string_view section, const VtrMetriques* metriques);
    ~SectionChoisie();
    SectionChoisie(const SectionChoisie&) = delete;
    SectionChoisie& operator=(const SectionChoisie&) = delete;

private:
    CFichierIni& ini_;
    std::string section_;
    const VtrMetriques* metriques_;
};

// "Name" of the section, the mark of a display model.
bool lireNom(const CFichierIni& ini);
// Writes "Name" when there is one; true when it was written or not asked.
bool ecrireNom(CFichierIni& ini, const char* nom);

} // namespace style
