// Where the painter puts the boxes of a draw on paper, in tenths of a
// millimetre, computed once per print job.

#include <algorithm>

#include "model/lecturetableau.h"
#include "painter/peintretableau.h"
#include "model/unites.h"
#include "platform/muldiv.h"

namespace {

// Standings columns that one standings object names; a type that never
// stops naming them is taken at its first columns.
constexpr int kColonnesPouleMax = 32;

// Asks for titles 0, 1, 2 and so on until one is null; the number reached is the count. No factory
// or no standings object counts as 0.
int CompterColonnesPoule(IObjectFactory* types) {
    if (!types) return 0;
    CTableau::PointsPoule points(types);
    if (points.IsNul()) return 0;
    int t = 0;
    while (t < kColonnesPouleMax && points->GetTitreColonne(static_cast<std::int16_t>(t)))
        ++t;
    return t;
}

} // namespace

// Walks the subtree in order: box 2b + 2, then b, then 2b + 1. m_Hauteur is the running cursor, so
// of two feeders the one with the higher number stands higher on the page.
void CTableau::DisposerBoite(const VtrMetriques* m, int b, const CStyleTableau& style) {
    CDisposition& d = *m_Disposition;
    // Half a box plus half a gap, because a match takes a step between its two feeders: box 40 and
    // gap 20 give steps of 30.
    const int pas = ConvertirEnDixiemesY(m, (style.m_SizInter.cy + style.m_SizBoite.cy) / 2);
    if (GetBoite(2 * b + 2)) DisposerBoite(m, 2 * b + 2, style);
    d.m_Boites[static_cast<std::size_t>(b)].y = d.m_Hauteur;
    // An unused box gets a position but no height of its own, unless the style shows empty boxes
    // or the box feeds a match.
    if ((style.m_bfOptions & STYLE_BOITES_VIDES) || !IsBoiteInutilisee(b) ||
        (b > GetPremiereBoiteUtile() && IsMatch((b - 1) / 2)))
        d.m_Hauteur += pas;
    if (GetBoite(2 * b + 1)) DisposerBoite(m, 2 * b + 1, style);
}

// Style sizes and hauteurPage are in surface units; positions and the returned size are in tenths
// of a millimetre. A null style drops the stored layout.
VtrTaille CTableau::CalculerDisposition(const VtrMetriques* m, const CStyleTableau* style,
                                        int /*largeurPage*/, int hauteurPage) {
    if (!style) {
        m_Disposition.reset();
        return {0, 0};
    }
    // The first layout is reused whatever style or surface comes later, so call with a null style
    // before asking for a new one.
    if (m_Disposition) return {m_Disposition->m_Largeur, m_Disposition->m_Hauteur};

    m_Disposition = std::make_unique<CDisposition>();
    CDisposition& d = *m_Disposition;
    d.m_Boites.resize(m_Boites.size());
    const int W = style->m_SizBoite.cx, H = style->m_SizBoite.cy;
    const int Gx = style->m_SizInter.cx, Gy = style->m_SizInter.cy;
    const int E = style->m_SizEtiquette.cx, Px = style->m_SizPetit.cx;
    const int nb = GetNbBoites();
    const auto pos = [&d](int b) -> CDisposition::Position& {
        return d.m_Boites[static_cast<std::size_t>(b)];
    };

    if (!IsPoule()) {
        const int c = m_NbColonnes;
        const int L = GetNiveauSortants(), D = GetDernierNiveau();
        if (c > 0 && nb > 0 && D >= L) {
            // c columns have only c - 1 gaps between them, hence the - Gx; the label width E is
            // kept free on both sides.
            d.m_Largeur = ConvertirEnDixiemesX(m, c * (W + Gx) + 2 * E - Gx);
            const int pas = ConvertirEnDixiemesY(m, (H + Gy) / 2);
            const int premiere = std::max(GetPremiereBoiteNiveau(L), 0);
            // Goes from the last box down, the same order as the walk inside each subtree, and
            // leaves one extra step after each subtree.
            for (int b = std::min(GetDerniereBoiteNiveau(L), nb - 1); b >= premiere; --b) {
                DisposerBoite(m, b, *style);
                d.m_Hauteur += pas;
            }
            // Deepest level first: a match is centred on its two feeders, whose y must already be
            // final. Feeders at 100 and 300 put it at 200.
            for (int n = D; n >= L; --n) {
                const int x = ConvertirEnDixiemesX(m, (D - n) * (W + Gx) + E);
                const int debut = std::max(GetPremiereBoiteNiveau(n), 0);
                const int fin = std::min(GetDerniereBoiteNiveau(n), nb - 1);
                for (int b = debut; b <= fin; ++b) {
                    pos(b).x = x;
                    if (IsMatch(b)) pos(b).y = (pos(2 * b + 1).y + pos(2 * b + 2).y) / 2;
                }
            }
            // The winner stands beside the final rather than in a column of its own.
            if (m_NbSortants == 1 && c > 4) {
                // One box width left of the place the loop gives level 0; the total width below
                // loses the same W.
                pos(0).x = ConvertirEnDixiemesX(m, D * (W + Gx) + E - W);
                d.m_Largeur = ConvertirEnDixiemesX(m, c * (W + Gx) + 2 * E - Gx - W);
            }
        }
    } else {
        const int n = m_NbColonnes;
        const int R = style->m_SizMatch.cy;
        const int t = CompterColonnesPoule(m_Types);
        d.m_Largeur = ConvertirEnDixiemesX(m, (n + 1) * W + 3 * E + Px);
        d.m_Hauteur = ConvertirEnDixiemesY(m, n * R + H + H + (t + 1) * (H / 2));
        for (int b = 0; b < nb && n > 0; ++b) {
            // Cells of row r stand in column n - r; the player boxes left of them.
            const int r = std::min(b / n, n), k = b % n;
            pos(b).x = ConvertirEnDixiemesX(m, (r == n ? 0 : (n - r) * W) + E);
            pos(b).y = ConvertirEnDixiemesY(m, H + (n - 1 - k) * R);
        }
    }

    // Spread the boxes over a whole number of pages.
    if ((style->m_bfOptions & STYLE_AJUSTER_PAGE) && d.m_Hauteur > 0) {
        const int page = std::max(hauteurPage, 1);
        // Rounds up without adding a page on an exact fit: with pages of 1000, a height of 2000
        // gives 2 and 2001 gives 3.
        const int pages = (ConvertirEnPixelsY(m, d.m_Hauteur) - 1) / page + 1;
        const int hauteur = pages * ConvertirEnDixiemesY(m, page) - 1;
        if (hauteur > 0) {
            for (int b = GetPremiereBoiteUtile(); b >= 0 && b < nb; ++b)
                pos(b).y = vtr::MulDiv(pos(b).y, hauteur, d.m_Hauteur);
            // Replaced only after the loop, which divides by the old height: stretching 1000 to
            // 1999 moves y from 300 to 600.
            d.m_Hauteur = hauteur;
        }
    }
    return {d.m_Largeur, d.m_Hauteur};
}
