/*
 * Draws one picture as a few lines, rectangles and ellipses placed on a small grid. The square's
 * side is a length on paper turned into pixels with the surface's own resolution, so a picture
 * keeps its size on screen and in print. Each case then chooses its pen and, for filled shapes,
 * its brush before drawing.
 */
#include "painter/iconestableau.h"

#include "model/unites.h"

namespace {

// Pictures are drawn on a 12 x 12 grid scaled to the square.
struct Grille {
    const vtr::Surface& s;
    std::int32_t x, y, cx, cy;
    // Multiplies before dividing: in a square 10 pixels wide, grid 6 falls at 60 / 12 = 5, while
    // 10 / 12 taken first would give 0 for every point.
    VtrPoint p(int gx, int gy) const { return {x + gx * cx / 12, y + gy * cy / 12}; }
    VtrRect r(int g, int h, int d, int b) const {
        const VtrPoint a = p(g, h), z = p(d, b);
        return {a.x, a.y, z.x, z.y};
    }
};

} // namespace

void DessinerIcone(const vtr::Surface& s, IconeTableau icone, std::int32_t x, std::int32_t y) {
    const VtrMetriques m = s.metriques();
    // Width and height are converted apart, so the picture stays square on a surface whose two
    // resolutions differ.
    const Grille g{s, x, y, ConvertirEnPixelsX(&m, ICONE_COTE), ConvertirEnPixelsY(&m, ICONE_COTE)};
    // Held until the function returns, so that the pen and brush of a picture do not carry over to
    // what is painted next.
    const vtr::EtatSauve etat(s);
    switch (icone) {
    case ICONE_PREVENU: {
        // A tick.
        s.stylo({VTR_STYLO_PLEIN, ConvertirEnPixelsX(&m, 4), vtrRgb(0, 128, 0)});
        const VtrPoint v[] = {g.p(2, 6), g.p(5, 9), g.p(10, 2)};
        s.polyligne(v);
        break;
    }
    case ICONE_REPONDEUR: {
        // A tape: a frame and its two reels.
        s.stylo({VTR_STYLO_PLEIN, 0, vtrRgb(0, 0, 128)});
        s.brosse({VTR_BROSSE_PLEINE, 0, vtrRgb(255, 255, 192)});
        s.rectangle(g.r(1, 2, 12, 11));
        s.brosse({VTR_BROSSE_PLEINE, 0, vtrRgb(0, 0, 128)});
        s.ellipse(g.r(3, 4, 6, 7));
        s.ellipse(g.r(7, 4, 10, 7));
        break;
    }
    case ICONE_RECOIT: {
        // A house.
        s.stylo({VTR_STYLO_PLEIN, 0, vtrRgb(128, 64, 0)});
        s.brosse({VTR_BROSSE_PLEINE, 0, vtrRgb(255, 224, 160)});
        s.rectangle(g.r(3, 6, 10, 12));
        const VtrPoint toit[] = {g.p(1, 7), g.p(6, 1), g.p(11, 7), g.p(11, 7)};
        s.polyligne(toit);
        break;
    }
    case ICONE_NON_PLANIFIE: {
        // A clock struck through.
        s.stylo({VTR_STYLO_PLEIN, 0, vtrRgb(192, 0, 0)});
        s.brosse({VTR_BROSSE_PLEINE, 0, vtrRgb(255, 255, 255)});
        s.ellipse(g.r(1, 1, 12, 12));
        const VtrPoint aiguilles[] = {g.p(6, 3), g.p(6, 6), g.p(9, 6)};
        s.polyligne(aiguilles);
        s.ligne(g.p(1, 11).x, g.p(1, 11).y, g.p(12, 0).x, g.p(12, 0).y);
        break;
    }
    case ICONE_NOTE: {
        // A sheet with lines.
        s.stylo({VTR_STYLO_PLEIN, 0, vtrRgb(96, 96, 96)});
        s.brosse({VTR_BROSSE_PLEINE, 0, vtrRgb(255, 255, 160)});
        s.rectangle(g.r(2, 1, 11, 12));
        // Gives three lines, at grid heights 4, 6 and 8.
        for (int l = 4; l <= 9; l += 2)
            s.ligne(g.p(4, l).x, g.p(4, l).y, g.p(9, l).x, g.p(9, l).y);
        break;
    }
    }
}
