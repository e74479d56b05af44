#pragma once
// What the eight sheets share: the job record kept between phases and the
// phase handling around a sheet's own counting and drawing.

#include <cstdint>
#include <memory>
#include <vector>

#include "plugin-sdk/fonctionshote.h"
#include "print/printpack/noyau/cadrepage.h"
#include "print/printpack/noyau/contexte.h"
#include "print/printpack/noyau/formatage.h"

namespace vtr::printpack {

// The most pages a sheet counts. The host's job holds 100 pages and cuts
// the rest, so the sheets stop there too and say so.
constexpr int kPagesMax = 100;

struct PageFeuille {
    std::int16_t jour = 0;
    std::int16_t premier = 0; // first unit (match, line) of the page
};

// Kept in the print request between phases; freed at the end.
struct TravailImpression {
    std::vector<PageFeuille> pages;
    int nbPages = 0;
    int lignesParPage = 1;
    int hauteurLigne = 1;
    int orientation = 1;
};

// The dialogs and help of the pack, given by the library that shows
// windows; absent (tests of the sheets alone) they do nothing.
class IDialogues {
public:
    virtual ~IDialogues() = default;
    virtual bool OptionsTournoi(const Contexte& c) = 0;     // 106
    virtual bool OptionsPointage(const Contexte& c) = 0;    // 107
    virtual bool OptionsConvocation(const Contexte& c) = 0; // 108
    virtual bool Engagements(const Contexte& c) = 0;        // 121
    virtual void Aide(const Contexte& c, int contexte) = 0;
};
void SetDialogues(IDialogues* d);
IDialogues* Dialogues();

class Feuille {
public:
    virtual ~Feuille() = default;
    // The base font size, giving the line height.
    virtual int Points(const Contexte& c) const = 0;
    // Counted as landscape whatever the page.
    virtual bool Paysage(const Contexte&) const { return false; }
    // 1 portrait, 2 landscape, from the page's shape by default.
    virtual int Orientation(const Contexte& c, const CCadrePage& cadre) const;
    // Fills the page table; answers the page count.
    virtual int Compter(Contexte& c, CCadrePage& cadre, TravailImpression& t, int mode) = 0;
    virtual void Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t, int page,
                          int mode) = 0;
    virtual void Options(Contexte& c) = 0;
    virtual int Aide() const = 0;
    // After the job is freed at the end.
    virtual void Fin(Contexte&) {}
    // At the beginning, after counting again.
    virtual void Debut(Contexte&) {}

    CNomsClassements noms;
};

// Runs one phase of a request for a sheet; answers 1.
int TraiterPhase(Contexte& c, DllImpression* r, Feuille& f);

// The job record of a request, null before the count.
TravailImpression* Travail(const DllImpression* r);

// Adds the pages of a day of n units (matches, lines) to the table;
// false once the table is full.
bool AjouterPagesJour(TravailImpression& t, int jour, int unites, int parPage);

} // namespace vtr::printpack
