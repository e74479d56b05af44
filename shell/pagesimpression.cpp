// The four kinds of built-in pages and the logo. Measures are tenths of a
// millimetre converted to the page's device units; the cuts between pages
// come from the same measures as the page count (impression.cpp).

#include <algorithm>
#include <fstream>
#include <iterator>

#include "model/arithmetique.h"
#include "model/docvantrel.h"
#include "model/epreuve.h"
#include "model/heure.h"
#include "model/joueur.h"
#include "model/tableau.h"
#include "model/unites.h"
#include "painter/documentdessin.h"
#include "painter/iconestableau.h"
#include "painter/stylecommun.h"
#include "plugin-sdk/metafichier.h"
#include "shell/impression.h"
#include "shell/textesimpression.h"

namespace vtr {

namespace {

int px(const VtrMetriques& m, int d) {
    return ConvertirEnPixelsX(&m, d);
}
int py(const VtrMetriques& m, int d) {
    return ConvertirEnPixelsY(&m, d);
}

VtrPolice policePoints(const VtrMetriques& m, int points) {
    // There are 72 points to an inch, and adding 36 rounds to the nearest unit: 10 points at 600
    // dpi give 6036 / 72 = 83. The product is taken in 64 bits, and the height is never less than
    // one unit.
    const int h = static_cast<int>((std::int64_t(points) * std::max(1, m.dpiY) + 36) / 72);
    return police("Arial", -std::max(1, h), VTR_GRAISSE_NORMALE, false, VTR_FAMILLE_SWISS);
}

constexpr std::uint32_t kLigne = VTR_DT_LIGNE_UNIQUE | VTR_DT_VCENTRE | VTR_DT_SANS_PREFIXE;

void texte(const Surface& s, VtrRect r, std::string_view t, std::uint32_t alignement, int retrait) {
    if (t.empty()) return;
    // The indent applies only on the side the text is aligned to, so centred text ignores it.
    r.gauche += alignement == VTR_DT_GAUCHE ? retrait : 0;
    r.droite -= alignement == VTR_DT_DROITE ? retrait : 0;
    s.texteDansRect(r, t, kLigne | alignement);
}

// Draws a text that must stay whole (a heading, an amount) a size smaller
// when it is wider than its cell, then takes the given size back.
void texteEntier(const Surface& s, const VtrMetriques& m, const VtrRect& r, std::string_view t,
                 int points) {
    if (t.empty()) return;
    // The first measurement uses whatever font is selected, so the caller must already have
    // selected the size given in points. The size then drops one point at a time down to 5, where
    // the text is drawn even if it is still too wide.
    const int place = r.droite - r.gauche - px(m, 4);
    int p = points;
    while (p > 5 && s.mesurerTexte(t).cx > place)
        s.police(policePoints(m, --p));
    texte(s, r, t, VTR_DT_CENTRE, 0);
    if (p != points) s.police(policePoints(m, points));
}

std::string montant(const CMontant& m) {
    // A zero amount leaves a player's cell blank. The total line calls GetTexte directly and does
    // not go through this.
    return m.GetCentimes() == 0 ? std::string() : m.GetTexte();
}

std::string formater(const CJoueur& j, std::uint32_t champs, const CDocVantrel& d) {
    std::string t;
    j.Formater(t, champs, &d);
    return t;
}

// The player's kind drawn in its cell: a disc for a player, a square for a
// team; filled for a woman or a women's team, open for a man, half for any
// other.
void dessinerGenre(const Surface& s, const VtrMetriques& m, const VtrRect& cellule,
                   const CJoueur& j) {
    // The side is 2.4 mm, or the cell's height less 1 mm when that is smaller, but at least 2
    // units so that the shape does not vanish on a coarse device. It is centred vertically, 0.7 mm
    // from the cell's left edge.
    const int t = std::max(2, std::min(px(m, 24), cellule.bas - cellule.haut - py(m, 10)));
    const VtrRect r{cellule.gauche + px(m, 14) / 2,
                    cellule.haut + (cellule.bas - cellule.haut - t) / 2,
                    cellule.gauche + px(m, 14) / 2 + t,
                    cellule.haut + (cellule.bas - cellule.haut - t) / 2 + t};
    const bool femme = j.GetSexe() == JOUEUR_FEMME;
    EtatSauve e(s);
    s.stylo({VTR_STYLO_PLEIN, std::max(1, px(m, 2)), 0});
    s.brosse({femme ? VTR_BROSSE_PLEINE : VTR_BROSSE_NULLE, 0, 0x404040});
    if (j.IsEquipe())
        s.rectangle(r);
    else
        s.ellipse(r);
    if (j.GetSexe() == JOUEUR_MIXTE)
        s.remplirRect({r.gauche, r.haut, (r.gauche + r.droite) / 2, r.bas}, 0x404040);
}

} // namespace

void CImpression::DessinerLogo(const Surface& s, const VtrRect& r) const {
    // Whatever goes wrong with the logo, from an unknown extension to unreadable contents, this
    // method just returns and the page is printed without it.
    if (m_Logo.m_Fichier.empty()) return;
    std::string nom = m_Logo.m_Fichier;
    // Only this copy is put in capitals, to compare the extension. The file is opened under the
    // name as given, since case can matter to the file system.
    for (char& c : nom)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const bool wmf = nom.find(".WMF") != std::string::npos || nom.find(".EMF") != std::string::npos;
    const bool bmp = nom.find(".BMP") != std::string::npos;
    if (!wmf && !bmp) return;
    std::ifstream f(m_Logo.m_Fichier, std::ios::binary);
    if (!f) return;
    // A logo is small; anything past a few megabytes is not one.
    constexpr std::size_t kMax = 16u << 20;
    std::vector<std::uint8_t> o;
    char tampon[65536];
    // The last read usually comes up short and ends the loop, and gcount tells how many bytes it
    // did bring. The loop also ends once the limit is passed, by one buffer at most, so a huge
    // file is not loaded whole before being refused.
    while (f && o.size() <= kMax) {
        f.read(tampon, sizeof tampon);
        o.insert(o.end(), tampon, tampon + f.gcount());
    }
    if (o.size() > kMax || o.empty()) return;
    if (wmf) {
        // A metafile is scaled from the proportions in its header, while a bitmap below is scaled
        // from the size the surface reads in its data.
        EnteteMetafichier e;
        if (!lireEnteteMetafichier(o, e)) return;
        dessinerMetafichier(s, placerImage(r, e.proportions), o);
        return;
    }
    // A bitmap file starts with a 14-byte header whose first two bytes are the letters BM.
    if (o.size() < 14 || o[0] != 'B' || o[1] != 'M') return;
    VtrTaille t;
    if (!s.tailleImage(o, t)) return;
    s.image(placerImage(r, t), o);
}

void CImpression::DessinerReference(const Surface& s, const VtrRect& bande, int numero) const {
    const CPolice& f = m_StyleTableau.m_FontRef;
    // The font and colour stay selected on the surface, so callers choose their own again before
    // drawing more text.
    s.police(style::versSurface(f));
    s.couleurTexte(m_StyleTableau.m_ColRef);
    // The text's three parameters are, in order, the page number, the number of pages and today's
    // date.
    const std::string t = Remplacer(TexteImpression(TXT_REFERENCE_PAGE), std::to_string(numero),
                                    std::to_string(GetNbPages()), CDate::Aujourdhui().GetTexte());
    s.texteDansRect(bande, t, VTR_DT_DROITE | VTR_DT_VCENTRE | VTR_DT_SANS_PREFIXE);
}

namespace {

void titre(const Surface& s, const CStyleTableau& st, const VtrRect& bande, std::string_view t,
           std::uint32_t alignement) {
    s.police(style::versSurface(st.m_FontTitre));
    s.couleurTexte(st.m_ColTitre);
    s.texteDansRect(bande, t, kLigne | alignement);
}

int numeroPage(const std::vector<PageImpression>& pages, const PageImpression& p) {
    // The number comes from the entry's position in memory, so p must be a reference to an element
    // of pages itself. A copy of the entry would give a meaningless result.
    return static_cast<int>(&p - pages.data()) + 1;
}

} // namespace

// Prints one page of the players' list. A list too wide for the paper is cut into bands of
// columns, and each band runs down over all its pages before the next band starts. The page number
// is first split into band and position in the list, then the grid is drawn for a full page, and
// last the cells are filled.
bool CImpression::ImprimerPageJoueurs(const PageImpression& p, const Surface& s) {
    const VtrMetriques m = s.metriques();
    const int W = m.largeur;
    const MesuresJoueurs mj = MesurerJoueurs(m, m_Colonnes);
    const int n = mj.lignesParPage;
    // Selection -1 lists every player of the document, 0 the players in m_Lignes, and 1 prints an
    // empty grid on a single page per band.
    const int nb = p.selection == -1  ? m_Document.GetNbJoueurs()
                   : p.selection == 0 ? static_cast<int>(m_Lignes.size())
                                      : 1;
    // The total needs a line of its own, so nb + 1 lines must fit. With 40 lines per page, 39
    // players take 39 / 40 + 1 = 1 page, and 40 players take 2.
    const int V = p.selection == 1 ? 1 : nb / n + 1;
    // With V = 3, page 5 is in band 1, on its third page down, and starts at entry 2 * n.
    const int bande = p.page / V;
    const int premiere = (p.page % V) * n;
    if (bande >= static_cast<int>(mj.bandes.size())) return false;
    s.modeFond(VTR_FOND_TRANSPARENT);

    DessinerLogo(s, {px(m, 20) + m_Logo.m_Position.x, py(m, 20) + m_Logo.m_Position.y,
                     px(m, 20) + m_Logo.m_Position.x + W - px(m, 40),
                     py(m, 20) + m_Logo.m_Position.y + py(m, 146)});
    const VtrRect bandeTitre{px(m, 20), py(m, 20), W - px(m, 20), py(m, 160)};
    titre(s, m_StyleTableau, bandeTitre, m_Document.m_Infos.m_Nom.Get(), VTR_DT_GAUCHE);
    // The heading ends 20 mm before the right edge to leave room for the page reference, which is
    // drawn in the same strip.
    titre(s, m_StyleTableau,
          {bandeTitre.gauche, bandeTitre.haut, bandeTitre.droite - px(m, 200), bandeTitre.bas},
          TexteImpression(TXT_LISTE_JOUEURS), VTR_DT_DROITE);
    DessinerReference(s, bandeTitre, numeroPage(m_Pages, p));

    // The columns of the band, left to right.
    struct Colonne {
        int id; // -1 the line numbers
        int gauche, droite;
    };
    std::vector<Colonne> colonnes;
    int x = px(m, 20);
    // Only the first band carries the line numbers, in a column 10 mm wide.
    if (bande == 0) {
        colonnes.push_back({-1, x, x + px(m, 100)});
        x += px(m, 100);
    }
    // A band holds positions in the chosen order of columns. The position gives the column's id,
    // and the widths are indexed by that id, not by the position.
    for (const int pos : mj.bandes[bande]) {
        const int id = m_Colonnes.colonnes[pos];
        const int w = px(m, m_Colonnes.largeurs[id]);
        // A column wider than the paper is cut at the right edge. x itself goes on uncut, and the
        // right end of the horizontal lines is limited separately below.
        colonnes.push_back({id, x, std::min(x + w, W)});
        x += w;
    }
    const int droite = std::min(x, W);
    // The grid starts 19.4 mm from the top, with a heading row of 8 mm and lines of 5 mm. These
    // heights have to agree with the measures that gave n, or the last lines would leave the page.
    const int haut = py(m, 194), entete = py(m, 80), ligne = py(m, 50);
    const int bas = haut + entete + n * ligne;
    const int retrait = px(m, 14);

    s.stylo({VTR_STYLO_PLEIN, 0, 0});
    s.couleurTexte(0);
    s.police(policePoints(m, 9));
    for (const Colonne& c : colonnes) {
        const VtrRect cellule{c.gauche, haut, c.droite, haut + py(m, 52)};
        if (c.id < 0)
            texte(s, cellule, TexteImpression(TXT_NUMERO_LIGNE), VTR_DT_DROITE, retrait);
        else
            texteEntier(s, m, cellule, TitreColonne(c.id), 9);
        // The vertical lines run down over all n lines, so the grid is complete even when the list
        // ends early.
        s.ligne(c.droite, haut, c.droite, bas);
    }
    s.ligne(px(m, 20), haut, px(m, 20), bas);
    s.ligne(px(m, 20), haut, droite, haut);
    // There are n + 1 lines here, since the first closes the heading row and the last closes the
    // grid.
    for (int k = 0; k <= n; ++k)
        s.ligne(px(m, 20), haut + entete + k * ligne, droite, haut + entete + k * ligne);
    if (p.selection == 1) return true;

    // Lines; the one after the last entry is the total.
    s.police(policePoints(m, 10));
    CMontant solde, especes, cheque;
    // Turns a line of the list into a player, going through m_Lignes for a selection. An index
    // past the selection gives null.
    const auto joueurDe = [&](int index) -> const CJoueur* {
        if (p.selection == -1) return m_Document.GetJoueur(index);
        return index < static_cast<int>(m_Lignes.size()) ? m_Document.GetJoueur(m_Lignes[index])
                                                         : nullptr;
    };
    // The sums cover the whole list and not just this page. They are worked out afresh on each
    // page, so a page does not depend on another having been printed before it.
    for (int k = 0; k < nb; ++k)
        if (const CJoueur* j = joueurDe(k)) {
            solde.SetCentimes(solde.GetCentimes() + j->m_Solde.GetCentimes());
            especes.SetCentimes(especes.GetCentimes() + j->m_Especes.GetCentimes());
            cheque.SetCentimes(cheque.GetCentimes() + j->m_Cheque.GetCentimes());
        }
    const NomCourt nomCourt = m_Document.GetNomCourt();
    for (int k = 0; k < n; ++k) {
        const int index = premiere + k;
        if (index > nb) break;
        const int y = haut + entete + k * ligne;
        const bool total = index == nb;
        const CJoueur* j = total ? nullptr : joueurDe(index);
        if (!total && !j) break;
        // The next match is looked up by the player's index in the document, which differs from
        // the line's index when only a selection is printed.
        const int joueur = total ? -1 : p.selection == -1 ? index : m_Lignes[index];
        for (const Colonne& c : colonnes) {
            const VtrRect cellule{c.gauche, y, c.droite, y + ligne};
            if (c.id < 0) {
                texte(s, cellule, total ? TexteImpression(TXT_TOTAL) : std::to_string(index + 1),
                      VTR_DT_DROITE, retrait);
                continue;
            }
            // The total line fills only the three amount columns and leaves the others blank.
            if (total) {
                if (c.id == 16) texteEntier(s, m, cellule, solde.GetTexte(), 10);
                if (c.id == 17) texteEntier(s, m, cellule, especes.GetTexte(), 10);
                if (c.id == 18) texteEntier(s, m, cellule, cheque.GetTexte(), 10);
                continue;
            }
            std::string t;
            std::uint32_t a = VTR_DT_CENTRE;
            switch (c.id) {
            case 0:
                dessinerGenre(s, m, cellule, *j);
                // This continue belongs to the loop over the columns: the symbol is already drawn
                // and no text must follow it.
                continue;
            case 1:
                t = formater(*j, CHAMP_NOM | CHAMP_PRENOM, m_Document);
                a = VTR_DT_GAUCHE;
                break;
            case 2:
                t = formater(*j, CHAMP_ANNEE, m_Document);
                break;
            case 3:
                t = formater(*j, CHAMP_CATEGORIE, m_Document);
                break;
            case 4:
                t = formater(*j, CHAMP_LICENCE, m_Document);
                break;
            case 5:
                t = formater(*j, CHAMP_SERIE, m_Document);
                break;
            case 6:
                t = formater(*j, CHAMP_ASSIMILE | CHAMP_CLASSEMENT, m_Document);
                break;
            case 7:
                t = formater(*j, CHAMP_CLASSEMENT_DOUBLE, m_Document);
                break;
            case 8:
                t = formater(*j, CHAMP_CLUB, m_Document);
                a = VTR_DT_GAUCHE;
                break;
            case 9:
                // The numbers are formatted only when there is at least one, otherwise the cell
                // stays empty.
                if (!j->m_Telephone1.IsVide() || !j->m_Telephone2.IsVide())
                    t = formater(*j, CHAMP_TELEPHONE1 | CHAMP_TELEPHONE2, m_Document);
                a = VTR_DT_GAUCHE;
                break;
            case 10:
                for (int e = 0; e < m_Document.GetNbEpreuves(); ++e)
                    if (j->IsInscrit(e)) t += m_Document.GetEpreuve(e)->GetCode() + " ";
                break;
            case 11:
                // A foreign player whose nationality is not given is marked with the letter E.
                t = j->m_Nationalite.empty() && (j->m_Statut & STATUT_ETRANGER) ? "E"
                                                                                : j->m_Nationalite;
                a = VTR_DT_GAUCHE;
                break;
            case 12:
                t = std::string(j->m_Adresse1.Get());
                if (!j->m_Adresse2.IsVide()) t += " " + std::string(j->m_Adresse2.Get());
                a = VTR_DT_GAUCHE;
                break;
            case 13:
                t = std::string(j->m_CodePostal.Get());
                break;
            case 14:
                t = std::string(j->m_Ville.Get());
                a = VTR_DT_GAUCHE;
                break;
            case 15:
                if (const CBoite* b = m_Document.GetProchainMatch(joueur))
                    b->AjouterTexte(t, 0xAC000, nomCourt);
                a = VTR_DT_GAUCHE;
                break;
            case 16:
                t = montant(j->m_Solde);
                break;
            case 17:
                t = montant(j->m_Especes);
                break;
            case 18:
                t = montant(j->m_Cheque);
                break;
            case 19:
                t = j->m_Commentaire;
                a = VTR_DT_GAUCHE;
                break;
            case 20:
                t = formater(*j, CHAMP_EMAIL, m_Document);
                a = VTR_DT_GAUCHE;
                break;
            default:
                break;
            }
            // Amounts are shrunk to fit, because a figure with digits cut off would read as
            // another amount. Other texts keep their size.
            if (c.id >= 16 && c.id <= 18)
                texteEntier(s, m, cellule, t, 10);
            else
                texte(s, cellule, t, a, a == VTR_DT_GAUCHE ? retrait : 0);
        }
        if (total) break;
    }
    return true;
}

// Prints one page of a draw that may spread over several sheets. The whole draw is laid out for
// the device, then shifted so that this sheet's part falls inside the margins, and clipped to it.
// A negative epreuve prints an empty draw, built here for the purpose, without a draw heading or
// page reference.
bool CImpression::ImprimerPageTableau(const PageImpression& p, const Surface& s) {
    const VtrMetriques m = s.metriques();
    CStyleTableau& st = m_StyleTableau;
    const int W = m.largeur, H = m.hauteur;
    const int titreH = py(m, 80);
    // w and h are what remains for the draw once the margins and the title strip are taken off.
    // Both serve as divisors or steps below, so the page is refused when nothing remains.
    const int w = W - 2 * st.m_SizMarge.cx, h = H - 2 * st.m_SizMarge.cy - titreH;
    if (w <= 0 || h <= 0) return false;
    s.modeFond(VTR_FOND_TRANSPARENT);
    DessinerLogo(s, {px(m, 20) + m_Logo.m_Position.x, py(m, 20) + m_Logo.m_Position.y,
                     px(m, 20) + m_Logo.m_Position.x + W - px(m, 40),
                     py(m, 20) + m_Logo.m_Position.y + py(m, 146)});
    const VtrRect bande{st.m_SizMarge.cx, st.m_SizMarge.cy, W - st.m_SizMarge.cx,
                        st.m_SizMarge.cy + titreH};
    titre(s, st, bande, m_Document.m_Infos.m_Nom.Get(), VTR_DT_GAUCHE);

    std::unique_ptr<CTableau> vierge;
    const CTableau* tableau = nullptr;
    int epreuve = p.epreuve;
    if (p.epreuve < 0) {
        vierge = std::make_unique<CTableau>(m_Document.GetTypes(), 0);
        // The empty draw belongs to this call and disappears with it, so the document is not
        // touched.
        vierge->Redimensionner(6, 1, CFormatMatch(m_Document.GetTypes()), nullptr);
        tableau = vierge.get();
        epreuve = -1;
    } else {
        tableau = m_Document.GetTableau(p.epreuve, p.premierTableau);
        if (!tableau) return false;
        std::string nomEpreuve, nomTableau;
        // The event's and the draw's names are fetched apart, so that the dash is put between them
        // only when the draw has a name.
        tableau->AjouterNoms(nomEpreuve, 0x200000, m_Document);
        tableau->AjouterNoms(nomTableau, 0x400000, m_Document);
        titre(s, st, {bande.gauche, bande.haut, bande.droite - px(m, 200), bande.bas},
              nomTableau.empty() ? nomEpreuve : nomEpreuve + " - " + nomTableau, VTR_DT_DROITE);
        DessinerReference(s, bande, numeroPage(m_Pages, p));
    }

    // The style is a member shared with the other pages. The bit added for the empty draw must not
    // outlast this page, so the options are put back after drawing, and no return may slip in
    // between.
    const std::uint8_t options = st.m_bfOptions;
    if (vierge) st.m_bfOptions |= STYLE_BOITES_VIDES;
    CTableau* modifiable = const_cast<CTableau*>(tableau);
    // The layout has to be computed for this device before Dessiner is called. Its size is then
    // converted to device units to be compared with w and h.
    const VtrTaille d = modifiable->CalculerDisposition(&m, &st, w, h);
    const int lw = ConvertirEnPixelsX(&m, d.cx), lh = ConvertirEnPixelsY(&m, d.cy);
    // This is the number of sheets across, rounded up. A draw 2500 units wide on sheets of 1000
    // needs 3, so page 4 is the second sheet of the second row.
    const int l = std::max(1, (lw + w - 1) / w);
    // The offset is the point of the draw that lands at the sheet's origin. Taking off the margin
    // and the title strip moves the sheet's own part into the usable area.
    int xo = (p.page % l) * w - st.m_SizMarge.cx;
    int yo = (p.page / l) * h - st.m_SizMarge.cy - titreH;
    if (st.m_bfOptions & STYLE_CENTRER_PAGE) {
        // Centring applies in a direction only when the whole draw fits there. A draw 600 units
        // wide in 1000 moves right by 200.
        if (lw < w) xo -= (w - lw) / 2;
        if (lh < h) yo -= (h - lh) / 2;
    }
    {
        EtatSauve e(s);
        // The clip keeps the parts that belong to neighbouring sheets out of the margins and the
        // title strip.
        s.intersecterClip({st.m_SizMarge.cx, titreH + st.m_SizMarge.cy, W - st.m_SizMarge.cx,
                           H - st.m_SizMarge.cy});
        const CDocumentDessin dessin(m_Document);
        tableau->Dessiner(s, st, xo, yo, dessin, epreuve, nullptr);
    }
    st.m_bfOptions = options;
    if (vierge) vierge->LibererDisposition();
    return true;
}

// Prints one page of the schedule of courts: bands one above the other, with courts as columns and
// hours running down. The grid is drawn first from the style alone, then the date and reference,
// and last the closed periods and matches of the day, which need a valid day and at least one
// court.
bool CImpression::ImprimerPagePlanning(const PageImpression& p, const Surface& s) {
    const VtrMetriques m = s.metriques();
    const CStylePlanning& st = m_StylePlanning;
    const int W = m.largeur;
    const MesuresPlanning mp = MesurerPlanning(m, st);
    const int N = mp.bandesParPage, C = mp.courtsParBande;
    const int mx = st.m_SizMarge.cx, my = st.m_SizMarge.cy;
    const int lgx = st.m_SizLegende.cx, lgy = st.m_SizLegende.cy;
    const int cx = std::max(1, st.m_SizCreneau.cx), cy = std::max(1, st.m_SizCreneau.cy);
    const int courts = m_Document.m_NbCourts;
    // With 4 courts per band and 2 bands, page 1 starts at court index 8. If there are 10 courts
    // it ends at 9, and its only band has 2 columns.
    const int premier = C * p.page * N;
    const int dernier = std::min(premier + N * C - 1, courts - 1);
    s.modeFond(VTR_FOND_TRANSPARENT);

    DessinerLogo(s, {px(m, 20) + m_Logo.m_Position.x, py(m, 20) + m_Logo.m_Position.y,
                     px(m, 20) + m_Logo.m_Position.x + W - px(m, 40),
                     py(m, 20) + m_Logo.m_Position.y + py(m, 120)});
    const VtrRect bandeTitre{mx, my, W - mx, my + py(m, 120)};
    s.police(style::versSurface(st.m_FontTitre));
    s.couleurTexte(st.m_ColTitre);
    s.texteDansRect(bandeTitre, m_Document.m_Infos.m_Nom.Get(), kLigne | VTR_DT_GAUCHE);

    const auto yHeure = [&](int top, int minutes) {
        // cy is the height of one hour. With a start at 480 minutes and cy = 120, 10:30 is minute
        // 630 and falls 150 * 120 / 60 = 300 units below the heading row of the band.
        return top + lgy + static_cast<int>(std::int64_t(minutes - st.m_Debut) * cy / 60);
    };
    const VtrStylo ligne = style::versSurface(st.m_PenLigne);
    const VtrStylo pointille = style::versSurface(st.m_PenPointille);
    for (int i = 0; i < N; ++i) {
        const int first = premier + i * C;
        // Without courts dernier is -1, and this test would end the loop at once. It is therefore
        // skipped, and full bands of empty columns are drawn.
        if (courts > 0 && first > dernier) break;
        const int nbCourts = courts > 0 ? std::min(C, dernier - first + 1) : C;
        const int t = py(m, 120) + my + i * mp.hauteurBande;
        const int fin = mx + lgx + nbCourts * cx;
        s.police(style::versSurface(st.m_FontLegende));
        s.couleurTexte(st.m_ColJoueur);
        // m_Fin is the latest starting time accepted for a match below, so the hours run on for
        // one match duration after it.
        for (int h = st.m_Debut; h < st.m_Fin + st.m_Duree; h += 60) {
            const int y = yHeure(t, h);
            CHeure heure;
            heure.SetValeur(static_cast<std::uint16_t>(h));
            // The label is centred on its hour line, reaching half an hour above and below.
            s.texteDansRect({mx, y - cy / 2, mx + lgx, y + cy / 2}, heure.GetTexte(), kLigne);
            // The half-hour line leaves the dotted pen selected, so the plain one is chosen again
            // at each hour, and once more after the loop for the columns.
            s.stylo(ligne);
            s.ligne(mx + lgx - px(m, 10), y, fin, y);
            const int demi = yHeure(t, h + 30);
            if (h + 30 < st.m_Fin + st.m_Duree) {
                s.ligne(mx + lgx - px(m, 5), demi, mx + lgx, demi);
                s.stylo(pointille);
                s.ligne(mx + lgx, demi, fin, demi);
            }
        }
        s.stylo(ligne);
        for (int k = 0; k < nbCourts; ++k) {
            const int x = mx + lgx + k * cx;
            // Without courts the columns are drawn but have no name to show.
            if (first + k < courts)
                s.texteDansRect({x, t, x + cx, t + lgy}, m_Document.m_Courts[first + k].m_Nom,
                                kLigne | VTR_DT_CENTRE);
            s.ligne(x + cx, t, x + cx, t + mp.hauteurBande);
        }
        s.ligne(mx + lgx, t, mx + lgx, t + mp.hauteurBande);
        s.ligne(mx, t + lgy, fin, t + lgy);
    }

    // On these pages p.epreuve holds the day, counted from 0. The upper bound matters because the
    // day indexes the courts' availability below.
    const bool jour = p.epreuve >= 0 && p.epreuve < NB_JOURS_MAX && m_Document.m_NbJours > 0;
    if (p.epreuve >= 0) {
        // Day 0 is the first day of the tournament, so day 2 of one that starts on the 5th is the
        // 7th.
        const CDate date = m_Document.m_Infos.m_Debut + p.epreuve;
        std::string t = date.GetNomJour() + " " + std::to_string(date.GetJour()) + " " +
                        date.GetNomMois() + " " + std::to_string(date.GetAnnee());
        s.police(style::versSurface(st.m_FontTitre));
        s.couleurTexte(st.m_ColTitre);
        s.texteDansRect(
            {bandeTitre.gauche, bandeTitre.haut, bandeTitre.droite - px(m, 200), bandeTitre.bas}, t,
            kLigne | VTR_DT_DROITE);
        s.police(style::versSurface(m_StyleTableau.m_FontRef));
        s.couleurTexte(st.m_ColRef);
        const std::string ref =
            Remplacer(TexteImpression(TXT_REFERENCE_PAGE), std::to_string(numeroPage(m_Pages, p)),
                      std::to_string(GetNbPages()), CDate::Aujourdhui().GetTexte());
        s.texteDansRect(bandeTitre, ref, VTR_DT_DROITE | VTR_DT_VCENTRE | VTR_DT_SANS_PREFIXE);
    }
    if (!jour || courts == 0) return true;

    const NomCourt nomCourt = m_Document.GetNomCourt();
    for (int c = premier; c <= dernier; ++c) {
        // With 4 courts per band and 8 as the first court, court 13 is 5 places further on, in
        // column 1 of band 1.
        const int col = (c - premier) % C, band = (c - premier) / C;
        const int t = py(m, 120) + my + band * mp.hauteurBande;
        const int x = mx + lgx + col * cx;
        const std::uint32_t dispo = m_Document.m_Courts[c].m_Disponibilites[p.epreuve];
        if (dispo != DISPONIBLE_TOUJOURS) {
            EtatSauve e(s);
            s.stylo({VTR_STYLO_NUL, 0, 0});
            s.brosse({VTR_BROSSE_HACHUREE, VTR_HACHURE_VERTICALE, 0});
            for (int k = 0; k < 30; ++k) {
                // Each bit stands for half an hour, from 8:00 for bit 0 to 22:30 for bit 29, so
                // bit 3 is 9:30. A set bit means the court is open; the clear ones are hatched
                // when they begin within the hours shown.
                const int minutes = 480 + 30 * k;
                if ((dispo >> k) & 1 || minutes < st.m_Debut || minutes > st.m_Fin) continue;
                const int y = yHeure(t, minutes);
                s.rectangle({x, y, x + cx, y + cy / 2});
            }
        }
        for (const Creneau& cr : m_Document.GetCreneaux(c, p.epreuve)) {
            const CTableau* tableau = cr.GetTableau();
            const CBoite* boite = cr.GetBoite();
            // A slot needs its draw, its box and its document. Players and names are looked up in
            // the slot's own document and not in m_Document, because their indices count there.
            if (!tableau || !boite || !cr.m_Document) continue;
            const int minutes = boite->m_Heure.GetValeur();
            // A match that starts outside the hours shown would fall off its band, so it is left
            // out.
            if (minutes < st.m_Debut || minutes > st.m_Fin) continue;
            const int y = yHeure(t, minutes);
            // The height follows the match duration: 90 minutes with 120 units to the hour give
            // 180.
            const VtrRect r{x, y, x + cx, y + static_cast<int>(std::int64_t(st.m_Duree) * cy / 60)};
            EtatSauve e(s);
            // The clip is one unit larger on the right and at the bottom, so that a border on
            // these edges is not cut off. It also keeps long names out of the next court.
            s.intersecterClip({r.gauche, r.haut, r.droite + 1, r.bas + 1});
            s.stylo(ligne);
            s.brosse({VTR_BROSSE_NULLE, 0, 0});
            s.rectangle(r);
            s.couleurTexte(st.m_ColJoueur);
            s.police(style::versSurface(st.m_FontJoueur));
            const int b = cr.m_Boite;
            const int j1 = tableau->GetBoiteJoueur1(b), j2 = tableau->GetBoiteJoueur2(b);
            const CBoite* b1 = tableau->GetBoite(j1);
            const CBoite* b2 = tableau->GetBoite(j2);
            // A missing box and a box without a player both end up negative, which the tests below
            // take as unknown.
            const int p1 = b1 ? b1->m_Joueur : -1, p2 = b2 ? b2->m_Joueur : -1;
            const int niveau = GetNiveau(b);
            const int ligneH = py(m, 34);
            // The players' lines are used as soon as one player is known. With neither known, a
            // draw with one qualifier shows the name of the round instead, up to level 4; pools,
            // draws with another number of qualifiers and earlier rounds keep the two lines.
            if (p1 >= 0 || p2 >= 0 || tableau->IsPoule() || tableau->GetNbSortants() != 1 ||
                niveau > 4) {
                int yl = r.haut;
                // Player 1 comes from the odd box above, player 0 from the even one.
                for (const auto& [joueur, rang] : {std::pair{p1, 1}, std::pair{p2, 0}}) {
                    std::string t2;
                    if (const CJoueur* j = cr.m_Document->GetJoueur(joueur))
                        j->Formater(t2, st.m_bfJoueur & 0x01FFFFFF, cr.m_Document);
                    // A dash holds the place of an unknown player, so that the opponent stays on
                    // the right line.
                    if (t2.empty()) t2 = "-";
                    s.texteDansRect({r.gauche + px(m, 10), yl, r.droite, yl + ligneH}, t2,
                                    kLigne | VTR_DT_GAUCHE);
                    // The marks of a knock-out match: told, and who receives.
                    if (!tableau->IsPoule() && joueur >= 0) {
                        const int prevenu = boite->GetPrevenu(rang);
                        if ((st.m_bfJoueur & CHAMP_PREVENU) && (prevenu == 1 || prevenu == 2))
                            DessinerIcone(s, prevenu == 1 ? ICONE_PREVENU : ICONE_REPONDEUR,
                                          r.droite - px(m, ICONE_PAS), yl);
                        if ((st.m_bfJoueur & CHAMP_RECOIT) && boite->GetRecoit(rang))
                            DessinerIcone(s, ICONE_RECOIT, r.droite - 2 * px(m, ICONE_PAS), yl);
                    }
                    yl += ligneH;
                }
                // A match already played is crossed out from corner to corner.
                if (tableau->IsMatchJoue(b)) {
                    s.ligne(r.gauche, r.haut, r.droite, r.bas);
                    s.ligne(r.gauche, r.bas, r.droite, r.haut);
                }
            } else {
                // Level 0 is the final. Other levels put a power of two in the text, so level 3
                // gives 8 and level 4 gives 16.
                const std::string tour = niveau == 0 ? TexteImpression(TXT_FINALE)
                                                     : Remplacer(TexteImpression(TXT_HUITIEME),
                                                                 std::to_string(1 << niveau));
                s.texteDansRect({r.gauche, r.haut, r.droite, r.haut + 2 * ligneH}, tour,
                                kLigne | VTR_DT_CENTRE);
            }
            std::string bas;
            tableau->AjouterNoms(bas, 0x10602000, *cr.m_Document);
            std::string texteBoite;
            boite->AjouterTexte(texteBoite, 0x101FE000, nomCourt);
            // The space is added only when there is a name before it.
            if (!texteBoite.empty()) bas += (bas.empty() ? "" : " ") + texteBoite;
            s.police(style::versSurface(st.m_FontEpreuve));
            // This line is set against the bottom right corner, away from the players' lines that
            // start at the top.
            s.texteDansRect({r.gauche + px(m, 10), r.haut, r.droite - px(m, 5), r.bas - py(m, 5)},
                            bas,
                            VTR_DT_LIGNE_UNIQUE | VTR_DT_BAS | VTR_DT_DROITE | VTR_DT_SANS_PREFIXE);
        }
    }
    return true;
}

// Prints one page of the messages window's lines under its title. Without lines the page still
// comes out, with just the title and the reference.
bool CImpression::ImprimerPageMessages(const PageImpression& p, const Surface& s) {
    const VtrMetriques m = s.metriques();
    const CLignesMessages& lignes = m_Document.GetMessages();
    const int W = m.largeur;
    s.modeFond(VTR_FOND_TRANSPARENT);
    const VtrRect bande{px(m, 20), py(m, 20), W - px(m, 20), py(m, 160)};
    titre(s, m_StyleTableau, bande, lignes.GetTitre(), VTR_DT_GAUCHE);
    DessinerReference(s, bande, numeroPage(m_Pages, p));
    const int n = LignesMessagesParPage(m);
    // The division rounds up: 95 lines at 40 per page take (95 + 39) / 40 = 3 pages. The minimum
    // of 1 also keeps the remainder below from dividing by zero.
    const int pages = std::max(1, (lignes.GetNbLignes() + n - 1) / n);
    const int k = p.page % pages;
    // The font is chosen only now, since the title and the reference each select their own.
    s.police(policePoints(m, 10));
    s.couleurTexte(0);
    for (int i = 0; i < n; ++i) {
        const LigneMessage* l = lignes.GetLigne(k * n + i);
        if (!l) break;
        const int y = py(m, 114) + i * py(m, 50);
        s.texteDansRect({px(m, 20), y, W, y + py(m, 50)}, l->m_Texte, kLigne | VTR_DT_GAUCHE);
    }
    return true;
}

} // namespace vtr
