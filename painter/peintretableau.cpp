// The draw painter: the knock-out tree with its connectors, or the group's
// grid with its standings.

#include "painter/peintretableau.h"

#include <algorithm>

#include "model/chaines.h"
#include "model/lecturetableau.h"
#include "model/nombres.h"
#include "painter/stylecommun.h"
#include "model/unites.h"
#include "platform/muldiv.h"

namespace {

// Both standings loops stop after this many columns, even when the points object never answers
// with a null text.
constexpr int kColonnesPouleMax = 32;

constexpr std::uint32_t kTexteLigne = VTR_DT_LIGNE_UNIQUE | VTR_DT_SANS_PREFIXE | VTR_DT_SANS_CLIP;

// Shorter texts pass unchanged; the cut counts bytes, not characters.
void Couper(std::string& texte) {
    if (texte.size() > TEXTE_PEINTRE_MAX) texte.resize(TEXTE_PEINTRE_MAX);
}

} // namespace

// couleurFond hands back the colour it replaces, so the caller's background is put back once the
// rectangle is filled.
void RemplirRect(const vtr::Surface& s, const VtrRect& r, std::uint32_t couleur) {
    const std::uint32_t fond = s.couleurFond(couleur);
    s.remplirRect(r, couleur);
    s.couleurFond(fond);
}

// Works out which icons may appear, then hands over to the group or the tree painter. A null vue
// means paper: no selection, no note or planning icons, and the locked pen.
void CTableau::Dessiner(const vtr::Surface& s, const CStyleTableau& style, int x0, int y0,
                        const IDocumentDessin& document, int /*epreuve*/,
                        const IVueTableau* vue) const {
    CIconesTableau icones;
    icones.m_Papier = vue == nullptr;
    const std::uint32_t joueurs = style.m_bfJoueur | style.m_bfJoueurEntrant;
    // In a group these two flags keep the defaults of CIconesTableau, whatever the style's masks
    // ask for.
    if (!IsPoule()) {
        icones.m_Prevenu = (joueurs & CHAMP_PREVENU) != 0;
        icones.m_Recoit = (joueurs & CHAMP_RECOIT) != 0;
    }
    // The mark needs a screen view, the style's bit and at least one planning day.
    icones.m_NonPlanifie =
        vue && (style.m_bfScore & CHAMP_NON_PLANIFIE) && document.GetNbJours() != 0;
    icones.m_Note = vue && (style.m_bfScore & CHAMP_NOTE);

    // Must stay alive until the painter called below returns: it holds the surface state that the
    // background mode, pens, fonts and colours set there would otherwise change for the caller.
    const vtr::EtatSauve etat(s);
    s.modeFond(VTR_FOND_TRANSPARENT);
    if (IsPoule())
        DessinerPoule(s, style, x0, y0, document, vue, icones);
    else
        DessinerArbre(s, style, x0, y0, document, vue, icones);
}

// Walks the levels from L, the rightmost column, to D, the leftmost, and each level from its
// highest box number down. Boxes 2i+1 and 2i+2 feed match i, so an even box comes just before its
// odd partner, and the connector code depends on that order.
void CTableau::DessinerArbre(const vtr::Surface& s, const CStyleTableau& style, int x0, int y0,
                             const IDocumentDessin& document, const IVueTableau* vue,
                             const CIconesTableau& icones) const {
    const int nb = GetNbBoites();
    if (m_NbColonnes == 0 || nb == 0) return;
    const VtrMetriques m = s.metriques();
    const int W = style.m_SizBoite.cx, H = style.m_SizBoite.cy;
    const int Gx = style.m_SizInter.cx, Gy = style.m_SizInter.cy;
    const int Px = style.m_SizPetit.cx, Py = style.m_SizPetit.cy;
    const int E = style.m_SizEtiquette.cx;
    const int L = GetNiveauSortants(), D = GetDernierNiveau();
    const bool papier = vue == nullptr;
    const bool vides = (style.m_bfOptions & STYLE_BOITES_VIDES) != 0;
    const int selection = vue ? vue->GetBoiteSelectionnee() : -1;
    const CDisposition* cache = m_Disposition.get();
    // The stored layout is used only when it covers every box, since it is indexed by box number
    // below; otherwise the positions are computed.
    const bool cacheValide = cache && static_cast<int>(cache->m_Boites.size()) >= nb;
    s.stylo(style::versSurface(!papier && !m_Verrouille ? style.m_PenLigne : style.m_PenLigneLock));

    // A box that holds nothing and feeds no match is left out on paper.
    const auto sansPlace = [&](int b) {
        // Both boxes of a pair ask about the same match: 5 and 6 both give (b - 1) / 2 = 2.
        return papier && !vides && !(b > GetPremiereBoiteUtile() && IsMatch((b - 1) / 2));
    };

    // Right edge and middle of the even box, kept for the connector drawn at its odd partner's
    // turn.
    int droitePaire = 0, milieuPaire = 0;
    for (int n = L; n <= D; ++n) {
        const int premiere = std::max(GetPremiereBoiteNiveau(n), 0);
        // Number of level D slots that one box of this level spans: 1 at level D, 4 two levels
        // further on. The clamp keeps the shift within an int.
        const int k = 1 << std::clamp(D - n, 0, 30);
        for (int b = std::min(GetDerniereBoiteNiveau(n), nb - 1); b >= premiere; --b) {
            if (b != 0) {
                // The odd box carries the hidden flag for its pair: box 6 looks at box 5, and box
                // 5 at itself. Both are skipped together, so no connector starts from a stale
                // point.
                const int impaire = (b & 1) ? b : b - 1;
                const CBoite* o = GetBoite(impaire);
                if (o && o->IsCachee()) continue;
            }
            VtrRect r;
            if (vue) {
                r = vue->GetRectBoite(b);
            } else {
                if (cacheValide) {
                    const auto& p = cache->m_Boites[static_cast<std::size_t>(b)];
                    r.gauche = ConvertirEnPixelsX(&m, p.x) - x0;
                    r.haut = ConvertirEnPixelsY(&m, p.y) - y0;
                } else {
                    // Centres the box in its k slots. With H = 40, Gy = 10 and k = 2 the offset is
                    // (100 - 10 - 40) / 2 = 25, which puts the middle at 45, halfway between 20
                    // and 70, the middles of the two k = 1 boxes that feed it.
                    r.gauche = (D - n) * (W + Gx) + E;
                    r.haut = (GetDerniereBoiteNiveau(n) - b) * k * (H + Gy) +
                             (k * (H + Gy) - Gy - H) / 2;
                    // Past four columns, box 0 moves back by one box width, which makes the
                    // computed drawing that much narrower.
                    if (b == 0 && m_NbColonnes > 4) r.gauche -= W;
                    r.gauche -= x0;
                    r.haut -= y0;
                }
                r.droite = r.gauche + W;
                r.bas = r.haut + H;
            }

            const CBoite& boite = *GetBoite(b);
            std::uint32_t couleur;
            if (b == selection) {
                couleur = s.couleurTexte(style.m_ColHighLightText);
                // Filled before the line and the texts, which would otherwise be covered; it
                // reaches past the box by the small margins.
                RemplirRect(s, {r.gauche - Px + 1, r.haut - Py + 1, r.droite + Px, r.bas + Py},
                            style.m_ColHighLight);
            } else {
                couleur = s.couleurTexte(style.m_ColJoueur);
            }

            const int milieu = (r.haut + r.bas) / 2;
            // The line is left out only when the box has no player, is no match and has no place
            // on paper. DessinerBoite is called in either case.
            if (!(boite.m_Joueur == -1 && !IsMatch(b) && sansPlace(b)))
                s.ligne(r.gauche, milieu, r.droite + 1, milieu);
            DessinerBoite(s, style, icones, r, document, b, vue);
            s.couleurTexte(couleur);

            // Level L has no column to its right, so nothing is joined there.
            if (n > L) {
                if ((b & 1) == 0) {
                    droitePaire = r.droite;
                    milieuPaire = milieu;
                } else if (!sansPlace(b)) {
                    // From the even box to a tip in the gap and back to the odd box. With middles
                    // at 20 and 70 the tip is at 45, the height of the next box's line in the
                    // computed layout.
                    const VtrPoint connecteur[] = {{droitePaire, milieuPaire},
                                                   {r.droite + Gx - 1, (milieuPaire + milieu) / 2},
                                                   {r.droite, milieu}};
                    s.polyligne(connecteur);
                }
            }
        }
    }
}

// Boxes 0 to n * n - 1 are the cells and the next n are the players, hence the n * (n + 1) boxes
// required before GetBoite's results are used unchecked. Rows and columns both run from the
// highest player down: with n = 4, the top row belongs to player box 19.
void CTableau::DessinerPoule(const vtr::Surface& s, const CStyleTableau& style, int x0, int y0,
                             const IDocumentDessin& document, const IVueTableau* vue,
                             const CIconesTableau& icones) const {
    const int n = m_NbColonnes;
    if (n == 0 || GetNbBoites() < n * (n + 1)) return;
    const VtrMetriques m = s.metriques();
    const int W = style.m_SizBoite.cx, H = style.m_SizBoite.cy, R = style.m_SizMatch.cy;
    const int Px = style.m_SizPetit.cx, Py = style.m_SizPetit.cy;
    const int E = style.m_SizEtiquette.cx;
    const int selection = vue ? vue->GetBoiteSelectionnee() : -1;

    // Positions of the grid, moved by the origin and, on the screen, by the
    // unscaled scroll position.
    int dx = -x0, dy = -y0;
    if (vue) {
        const VtrPoint defilement = vue->GetPositionDefilement();
        // A scroll of 150 at 200 percent moves the grid by 75. The lower bound of 1 avoids a
        // division by zero.
        const int zoom = std::max(vue->GetZoom(), 1);
        dx -= vtr::MulDiv(defilement.x, 100, zoom);
        dy -= vtr::MulDiv(defilement.y, 100, zoom);
    }
    const auto rect = [&](int x, int y, int cx, int cy) {
        return VtrRect{x + dx, y + dy, x + cx + dx, y + cy + dy};
    };

    // With no brush, rectangle() draws only the outline of a cell.
    s.brosse({VTR_BROSSE_NULLE, 0, 0});
    s.stylo(style::versSurface(vue && !m_Verrouille ? style.m_PenLigne : style.m_PenLigneLock));
    s.couleurTexte(style.m_ColJoueur);
    s.police(style::versSurface(style.m_FontJoueur));

    // An absent box or one without a player gives an empty text, which noms skips.
    const auto texteJoueur = [&](int p) {
        std::string texte;
        const CBoite* boite = GetBoite(n * n + p);
        if (boite && boite->m_Joueur != -1)
            document.FormaterJoueur(texte, boite->m_Joueur, style.m_bfJoueur);
        Couper(texte);
        return texte;
    };
    // The players' names over (and under) the cell columns.
    int gaucheColonnes = E + W;
    if (m_Disposition && static_cast<int>(m_Disposition->m_Boites.size()) == GetNbBoites())
        gaucheColonnes = ConvertirEnPixelsX(&m, m_Disposition->m_Boites.back().x) + W;
    const auto noms = [&](int haut) {
        for (int k = 0; k < n; ++k) {
            const std::string texte = texteJoueur(n - 1 - k);
            if (!texte.empty())
                s.texteDansRect(rect(gaucheColonnes + k * W, haut, W, H), texte,
                                VTR_DT_CENTRE | VTR_DT_BAS | VTR_DT_LIGNE_UNIQUE |
                                    VTR_DT_SANS_PREFIXE);
        }
    };
    noms(0);

    // Sets the text colour in both cases, so a selected box does not pass its colour on to the
    // next one.
    const auto couleursSelection = [&](int b, const VtrRect& r) {
        if (b == selection) {
            s.couleurTexte(style.m_ColHighLightText);
            RemplirRect(s, {r.gauche - Px + 1, r.haut - Py + 1, r.droite + Px, r.bas + Py},
                        style.m_ColHighLight);
        } else {
            s.couleurTexte(style.m_ColJoueur);
        }
    };

    for (int j = 0; j < n; ++j) {
        const int p = n - 1 - j;
        const int b = n * n + p;
        const VtrRect r = rect(E, H + j * R, W, R);
        couleursSelection(b, r);
        const int milieu = (r.haut + r.bas) / 2;
        s.ligne(r.gauche, milieu, r.droite, milieu);
        DessinerBoite(s, style, icones, r, document, b, vue);
    }
    for (int j = 0; j < n; ++j) {
        const int p = n - 1 - j;
        for (int k = 0; k < n; ++k) {
            // With n = 4 the top left cell is 3 * 4 + 3 = 15, its right neighbour 11 and the cell
            // below it 14.
            const int b = (n - 1 - k) * n + p;
            const VtrRect r = rect(E + W + k * W, H + j * R, W, R);
            // The extra pixel makes the outlines of adjacent cells overlap on a shared border.
            s.rectangle({r.gauche, r.haut, r.droite + 1, r.bas + 1});
            couleursSelection(b, r);
            // A hidden cell is crossed out with both diagonals and its contents are not drawn.
            if (GetBoite(b)->IsCachee()) {
                s.ligne(r.gauche, r.haut, r.droite, r.bas);
                s.ligne(r.gauche, r.bas, r.droite, r.haut);
            } else {
                DessinerBoite(s, style, icones, r, document, b, vue);
            }
        }
    }
    s.couleurTexte(style.m_ColJoueur);

    // The lower row of names goes with the ranks, marks and standings: all are left out when the
    // option is off.
    if (!document.IsRangsPouleAffiches()) return;

    // Ranks and outgoing marks beside the rows.
    const int gaucheRang = (n + 1) * W + Px + E;
    for (int j = 0; j < n; ++j) {
        const int p = n - 1 - j;
        const VtrRect r = rect(gaucheRang, H + j * R, E, R);
        const int rang = GetBoite(n * n + p)->GetRangPoule();
        if (rang != 0) {
            // Restores the font and colour at the end of the block, so the rank's settings do not
            // reach what follows.
            const vtr::EtatSauve e(s);
            s.police(style::versSurface(style.m_FontScore));
            s.couleurTexte(style.m_ColJoueurEntrant);
            std::string texte;
            vtr::AjouterEntier(texte, rang);
            s.texteDansRect(r, texte, VTR_DT_GAUCHE | VTR_DT_VCENTRE | kTexteLigne);
        }
        // The outgoing mark is read from the player's diagonal cell, p * n + p, whereas the rank
        // comes from the player box.
        const int sortant = GetBoite(p * (n + 1))->GetQualifieSortant();
        if (sortant != 0) {
            const vtr::EtatSauve e(s);
            s.police(style::versSurface(style.m_FontQualifie));
            s.couleurTexte(style.m_ColQualifieSortant);
            std::string texte = "Q";
            vtr::AjouterEntier(texte, sortant);
            s.texteDansRect({r.droite + 1, r.haut, r.droite + E, r.bas}, texte,
                            VTR_DT_GAUCHE | VTR_DT_VCENTRE | kTexteLigne);
        }
    }
    noms(H + n * R);

    // Standings: the titles of the columns, then each ranked player's values.
    const int T = 2 * H + n * R;
    // Lines are half a box height apart. With H = 40 and Py = 2, the first baselines are at T + 18
    // and T + 38. dy is already added here, while callers add dx themselves.
    const auto ligneDeBase = [&](int i) { return T + i * (H / 2) + H / 2 - Py + dy; };
    const vtr::EtatSauve e(s);
    s.police(style::versSurface(style.m_FontScore));
    s.couleurTexte(style.m_ColJoueur);
    // Ends as the number of titles drawn, and so as the index of the rank line below them; it
    // stays 0 when there is no points object.
    int titres = 0;
    {
        PointsPoule points(m_Types);
        if (!points.IsNul()) {
            for (; titres < kColonnesPouleMax; ++titres) {
                const char* titre = points->GetTitreColonne(static_cast<std::int16_t>(titres));
                if (!titre) break;
                std::string texte(titre);
                Couper(texte);
                s.texte(E + W + dx, ligneDeBase(titres), texte, VTR_TA_DROITE | VTR_TA_BASE);
            }
        }
    }
    s.texte(E + W + dx, ligneDeBase(titres), Chaine(5136), VTR_TA_DROITE | VTR_TA_BASE);

    s.couleurTexte(style.m_ColJoueurEntrant);
    for (int k = 0; k < n; ++k) {
        const int p = n - 1 - k;
        const int rang = GetBoite(n * n + p)->GetRangPoule();
        // An unranked player's column stays blank, values included.
        if (rang == 0) continue;
        const int centre = E + W + k * W + W / 2 + dx;
        // A ranked player without a points object still gets the rank, on line titres, level with
        // its title.
        if (IPointsPoule* points = GetPointsPoule(p)) {
            for (int c = 0; c < kColonnesPouleMax; ++c) {
                const char* valeur = points->GetTexteColonne(static_cast<std::int16_t>(c));
                if (!valeur) break;
                std::string texte(valeur);
                Couper(texte);
                s.texte(centre, ligneDeBase(c), texte, VTR_TA_CENTRE | VTR_TA_BASE);
            }
        }
        std::string texte;
        vtr::AjouterEntier(texte, rang);
        s.texte(centre, ligneDeBase(titres), texte, VTR_TA_CENTRE | VTR_TA_BASE);
    }
}
