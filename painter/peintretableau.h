#pragma once
// The draw painter: one painter for the draw and group editors, printed and
// previewed draws and the options dialog's sample, through the drawing
// surface only. The painting members are CTableau's (tableau.h); here are
// what they ask of their callers.

#include <cstdint>
#include <optional>
#include <string>

#include "painter/iconestableau.h"
#include "painter/styletableau.h"
#include "model/tableau.h"
#include "plugin-sdk/surface.h"

// What the painter reads of the tournament.
class IDocumentDessin {
public:
    virtual ~IDocumentDessin() = default;
    // Appends the texts of a player with the mask (CJoueur::Formater);
    // nothing for an index the tournament does not have.
    virtual void FormaterJoueur(std::string& texte, int joueur, std::uint32_t champs) const = 0;
    // The name of a court of the tournament, none outside its courts.
    virtual std::optional<std::string> GetNomCourt(std::int16_t court) const = 0;
    // Planning days, 0 while the planning has none.
    virtual int GetNbJours() const = 0;
    // The second option of the general information: the ranks, marks and
    // standings of the groups are shown.
    virtual bool IsRangsPouleAffiches() const = 0;
};

// What the painter reads of the view that paints on the screen.
class IVueTableau {
public:
    virtual ~IVueTableau() = default;
    // The box the view's commands act on, -1 for none.
    virtual int GetBoiteSelectionnee() const = 0;
    // A knock-out box's rectangle, in the units the painter draws in.
    virtual VtrRect GetRectBoite(int boite) const = 0;
    // Scroll position in device units, and the zoom (percent) that scales it.
    virtual VtrPoint GetPositionDefilement() const = 0;
    virtual int GetZoom() const = 0;
};

// Texts of one item are cut to this length, as in the buffer they were
// built in.
constexpr std::size_t TEXTE_PEINTRE_MAX = 255;

// Fills the rectangle with the colour.
void RemplirRect(const vtr::Surface& s, const VtrRect& r, std::uint32_t couleur);
