#pragma once
// What the display and print styles share: their pens and fonts as the
// drawing surface takes them, the bounds of their measures, and the store
// put back to the section its caller had chosen.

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

// A pair of the section in the store's units, each value held between min
// (device units) and kMesureMax tenths converted to those units.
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
