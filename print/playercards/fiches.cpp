/*
 * Prints registration cards, four to a page, over several calls from the host. The counting phase
 * builds the list of cards and the page total, and the printing and preview phases draw one page
 * per call from that list. Each card is drawn in two layers: the empty form first, then the
 * player's data at the same heights. The list lives in r->travail between calls, so counting must
 * come before drawing, and the final phase frees it.
 */
#include "print/playercards/fiches.h"

#include "plugin-sdk/pointsentree.h"

#include <string>
#include <vector>

#include "platform/muldiv.h"
#include "plugin-sdk/surface.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"

namespace vtr::fiches {

using namespace vtr::extension;

namespace {

// Kept in r->travail from the counting phase to the final one.
struct Travail {
    int pages = 0;
    // Holds player indexes as LireJoueur takes them; page p uses slots 4p to 4p + 3.
    std::vector<int> cartes; // four per page, -1 a blank card
    int joueurs = 0;
    int montres = 0;
    int epreuves = 0;
};

// The card texts, Windows-1252.
constexpr const char* kNom = "Nom:";
constexpr const char* kHF = "H  F";
constexpr const char* kPrenom = "Pr\xE9nom:";
constexpr const char* kNaissance = "Date nais:";
constexpr const char* kAdresse = "Adresse:";
constexpr const char* kTelephone = "T\xE9l\xE9phone:";
constexpr const char* kTelephoneVierge = "T\xE9l\xE9phone:   .  .  .  .  ";
constexpr const char* kTelephone2Vierge = "  .  .  .  .  ";
constexpr const char* kLicence = "Licence:";
constexpr const char* kLicenceVierge = "Licence:  . . . . . . .";
constexpr const char* kClassement = "Classement:";
constexpr const char* kClub = "Club:";
constexpr const char* kDouble = "Double:";

// Can run again on the same job: an existing Travail is reused and reset, so nothing from an
// earlier count remains.
void Compter(VtrDocument doc, FonctionsHote* hote, DllImpression* r) {
    auto* t = static_cast<Travail*>(r->travail);
    if (!t) {
        t = new Travail;
        r->travail = t;
    }
    *t = Travail{};
    DllEpreuve e;
    // The limit of 31 keeps the shift 1u << k in Remplir inside 32 bits.
    while (t->epreuves < 31 && LireEpreuve(doc, hote, t->epreuves, e))
        ++t->epreuves;
    std::vector<int> montres;
    DllJoueur j;
    if (r->mode == IMP_MODE_VIERGE) {
        // Blank mode gives one page of four empty cards and reads no players.
        t->cartes.assign(4, -1);
    } else {
        for (int i = 0; LireJoueur(doc, hote, i, j); ++i) {
            ++t->joueurs;
            if (r->mode == IMP_MODE_TOUT || j.ligneListe != 0) montres.push_back(i);
        }
        t->montres = static_cast<int>(montres.size());
        // Rounded up to whole pages: 5 players give 8 slots and 2 pages, the last 3 slots staying
        // at -1; no players give no pages.
        const std::size_t n = (montres.size() + 3) / 4 * 4;
        t->cartes.assign(n, -1);
        const bool parLigne = r->mode == IMP_MODE_SELECTION && HoteAuMoins(hote, 0x00090904);
        for (std::size_t k = 0; k < montres.size(); ++k) {
            if (!parLigne) {
                t->cartes[k] = montres[k];
                continue;
            }
            // The cards follow the list's lines; a player without a line
            // has no card.
            LireJoueur(doc, hote, montres[k], j);
            const int ligne = j.ligneListe - 1;
            if (ligne >= 0 && static_cast<std::size_t>(ligne) < n)
                t->cartes[static_cast<std::size_t>(ligne)] = montres[k];
        }
    }
    t->pages = static_cast<int>(t->cartes.size() / 4);
    // At most 100 pages, that is 400 cards; slots beyond that stay in the list but are not drawn.
    if (t->pages > 100) t->pages = 100;
    // Here the field returns the page total; in the drawing phases it holds the page to draw,
    // counted from 0.
    r->page = static_cast<std::int16_t>(t->pages);
    r->orientation = 1;
}

// One card's place on the page, with drawing helpers that take heights in tenths of a millimetre
// from its top. L, R and T are in pixels.
class Carte {
public:
    Carte(const VtrMetriques& m, VtrSurface* sortie, int r, int c) : m_(m), s_(sortie) {
        dpiY_ = m.dpiY > 0 ? m.dpiY : 96;
        const int W = m.largeur, H = m.hauteur;
        // Each column stops 2 mm short of the middle. With W = 2000 and 2 mm = 16 pixels, the left
        // card runs from 0 to 984 and the right one from 1016 to 2000.
        L = c * (W / 2 + Px(20));
        R = W / 2 + L - Px(20);
        // The second row starts 4 mm below the middle of the page.
        T = r * (H / 2 + 2 * Py(20));
    }
    int Px(int d) const { return ConvertirEnPixelsX(m_, d); }
    int Py(int d) const { return ConvertirEnPixelsY(m_, d); }
    void Police(int points, bool gras = false) {
        // Points become pixels at the vertical resolution: 12 points at 600 dpi give a height of
        // -100.
        s_.police(vtr::police("", -vtr::MulDiv(points, dpiY_, 72),
                              gras ? VTR_GRAISSE_GRAS : VTR_GRAISSE_NORMALE, false,
                              VTR_FAMILLE_SWISS));
    }
    // A single line at a height (tenths of a millimetre from T), aligned to
    // the bottom of a 5 mm box.
    void Ligne(int x, int y, std::string_view texte, bool droite = false, int xDroite = -1) {
        if (texte.empty()) return;
        const int haut = T + Py(y);
        // A negative xDroite stands for the card's right edge; right-aligned text ends there and x
        // is only the left side of its box.
        const VtrRect r{x, haut, xDroite < 0 ? R : xDroite, haut + Py(50)};
        s_.texteDansRect(r, texte,
                         (droite ? VTR_DT_DROITE : VTR_DT_GAUCHE) | VTR_DT_BAS |
                             VTR_DT_LIGNE_UNIQUE | VTR_DT_SANS_CLIP);
    }
    void Trait(int y) {
        s_.stylo({VTR_STYLO_PLEIN, 0, 0});
        s_.ligne(L, T + Py(y), R, T + Py(y));
    }
    const vtr::Surface& S() const { return s_; }
    int L = 0, R = 0, T = 0;

private:
    VtrMetriques m_;
    vtr::Surface s_;
    int dpiY_ = 96;
};

std::string NomEpreuve(const DllEpreuve& e, int nbEpreuves) {
    // Above 16 events there are three columns or more, so the short form, sex and category,
    // replaces the full name. A zero sex becomes a space so that no null character enters the
    // text.
    if (nbEpreuves > 16) return std::string(1, e.sexe ? e.sexe : ' ') + std::string(Texte(e.categorie));
    return std::string(Texte(e.nom));
}

// The x of event k's column and its line height offset.
void PositionEpreuve(const Carte& c, int k, int nb, int& x, int& y) {
    // Eight events to a column, rounded up: 17 events make 3 columns. Event 10 then falls in
    // column 1, row 2, at height 1102 + 2 * 39 = 1180. With no events, the full width is used
    // instead of dividing by zero.
    const int colonnes = (nb + 7) / 8;
    const int largeur = colonnes > 0 ? (c.R - c.L) / colonnes : c.R - c.L;
    x = c.L + (k / 8) * largeur;
    y = 1102 + (k % 8) * 39;
}

// Draws the labels, rules and event list common to all cards. The heights are repeated in Remplir,
// so a row moved here must be moved there too.
void Formulaire(Carte& c, VtrDocument doc, FonctionsHote* hote, const DllTournoi& tournoi,
                bool vierge, int nbEpreuves) {
    c.Police(12);
    c.Ligne(c.L, 0, Texte(tournoi.nom));
    c.Trait(78);
    c.Police(10);
    c.Ligne(c.L, 106, kNom);
    if (vierge) c.Ligne(c.L, 106, kHF, true);
    c.Ligne(c.L, 184, kPrenom);
    c.Ligne(c.L, 262, kNaissance);
    c.Trait(340);
    c.Ligne(c.L, 368, kAdresse);
    if (vierge) {
        c.Ligne(c.L, 602, kTelephoneVierge);
        c.Ligne(c.L, 602, kTelephone2Vierge, true);
    } else {
        c.Ligne(c.L, 602, kTelephone);
    }
    c.Trait(680);
    c.Ligne(c.L, 708, vierge ? kLicenceVierge : kLicence);
    // The label ends 9 mm before the right edge, which leaves room for the value that Remplir
    // aligns to that edge.
    c.Ligne(c.L, 708, kClassement, true, c.R - c.Px(90));
    c.Ligne(c.L, 786, kClub);
    c.Ligne(c.L, 786, kDouble, true, c.R - c.Px(90));
    c.S().brosse({VTR_BROSSE_NULLE, 0, 0});
    c.S().stylo({VTR_STYLO_PLEIN, 0, 0});
    c.S().rectangle({c.L, c.T + c.Py(864), c.R, c.T + c.Py(1074)});
    c.Police(12);
    DllEpreuve e;
    for (int k = 0; k < nbEpreuves && LireEpreuve(doc, hote, k, e); ++k) {
        int x = 0, y = 0;
        PositionEpreuve(c, k, nbEpreuves, x, y);
        // The dot marks where a cross goes: by hand on a blank card, or from Remplir, which
        // computes the same position.
        c.Ligne(x, y, ".");
        c.Ligne(x + c.Px(40), y, NomEpreuve(e, nbEpreuves));
    }
}

// Writes the player's data over a form already drawn. Values start 19 mm from the left edge, to
// the right of the labels.
void Remplir(Carte& c, VtrDocument doc, FonctionsHote* hote, const DllJoueur& j, int nbEpreuves) {
    const int x = c.L + c.Px(190);
    const int fin = c.R - c.Px(85);
    c.Police(12, true);
    const bool equipe = j.equipe == 1;
    // A team without a name of its own is shown by its members, one every 5 mm from height 106:
    // the third is at 206. At most five are listed, and a member that cannot be read leaves its
    // line empty.
    if (equipe && !j.nom[0]) {
        int n = j.nbEquipiers < 0 ? 0 : j.nbEquipiers > 5 ? 5 : j.nbEquipiers;
        for (int k = 0; k < n; ++k) {
            DllJoueur m;
            if (!LireJoueur(doc, hote, j.equipiers[k], m)) continue;
            c.Ligne(x, 106 + 50 * k,
                    std::string(Texte(m.nom)) + " " + std::string(Texte(m.prenom)) + " " +
                        std::string(Texte(m.classementSimple)),
                    false, fin);
        }
    } else {
        c.Ligne(x, 106, Texte(j.nom), false, fin);
    }
    // The sex mark in the top right corner of the 8.5 mm box ending at R.
    const char* sexe = j.sexe == 'H' ? "H" : j.sexe == 'F' ? "F" : "M";
    c.Ligne(c.R - c.Px(85), 106, sexe, true);
    c.Police(12);
    if (!equipe) c.Ligne(x, 184, Texte(j.prenom));
    c.Ligne(x, 262, Texte(j.naissance));
    c.Ligne(x, 368, Texte(j.adresse1));
    c.Ligne(x, 446, Texte(j.adresse2));
    c.Ligne(x, 524, Texte(j.codePostal));
    c.Ligne(x, 524, Texte(j.ville), true);
    c.Ligne(x, 602, Texte(j.telephone1));
    c.Ligne(x, 602, Texte(j.telephone2), true);
    if (!equipe) c.Ligne(x, 708, Texte(j.licence));
    c.Ligne(x, 708, Texte(j.classementSimple), true);
    c.Ligne(x, 786, Texte(j.club));
    // Inset by 1.4 mm on each side, so the comment stays clear of the frame that Formulaire draws.
    const VtrRect note{c.L + c.Px(14), c.T + c.Py(864 + 14), c.R - c.Px(14),
                       c.T + c.Py(1074 - 14)};
    if (j.commentaire[0])
        c.S().texteDansRect(note, Texte(j.commentaire), VTR_DT_GAUCHE | VTR_DT_COUPURE_MOTS);
    for (int k = 0; k < nbEpreuves; ++k)
        if (j.epreuves & (1u << k)) {
            int ex = 0, ey = 0;
            PositionEpreuve(c, k, nbEpreuves, ex, ey);
            c.Ligne(ex, ey, "X");
        }
}

void DessinerPage(VtrDocument doc, FonctionsHote* hote, DllImpression* r) {
    const auto* t = static_cast<const Travail*>(r->travail);
    // Draws nothing if counting has not run or the page is outside the total; this also keeps the
    // slot index below within the list.
    if (!t || r->page < 0 || r->page >= t->pages) return;
    vtr::Surface s(r->sortie);
    vtr::EtatSauve etat(s);
    s.modeFond(VTR_FOND_TRANSPARENT);
    s.couleurTexte(0);
    const VtrMetriques m = MetriquesPage(*r);
    s.stylo({VTR_STYLO_PLEIN, 0, 0});
    s.ligne(0, m.hauteur / 2, m.largeur, m.hauteur / 2);
    s.ligne(m.largeur / 2, 0, m.largeur / 2, m.hauteur);
    DllTournoi tournoi;
    LireTournoi(doc, hote, tournoi);
    const bool vierges = r->mode == IMP_MODE_VIERGE;
    // Set again for each page, so a gap on one page does not stop the filling of the next.
    bool remplir = !vierges;
    for (int k = 0; k < 4; ++k) {
        // Cards go left to right, then down: k = 2 is the lower left one.
        Carte c(m, r->sortie, k / 2, k % 2);
        const int joueur = t->cartes[static_cast<std::size_t>(r->page * 4 + k)];
        // An empty slot gets the same form as blank mode, with dotted lines to write on.
        Formulaire(c, doc, hote, tournoi, vierges || joueur < 0, t->epreuves);
        // The filling stops at the first card without a player.
        DllJoueur j;
        if (!remplir || joueur < 0 || joueur >= t->joueurs || !LireJoueur(doc, hote, joueur, j)) {
            remplir = false;
            continue;
        }
        Remplir(c, doc, hote, j, t->epreuves);
    }
}

} // namespace

std::int32_t Imprimer(VtrDocument doc, VtrFenetre*, FonctionsHote* hote, DllImpression* r) {
    // The size is checked before any other field is read, so a structure shorter than expected is
    // refused with 0.
    if (!r || r->taille < kTailleDllImpression) return 0;
    switch (r->phase) {
    case IMP_COMPTER:
        Compter(doc, hote, r);
        break;
    case IMP_IMPRIMER:
    case IMP_APERCU:
        DessinerPage(doc, hote, r);
        break;
    case IMP_FIN:
        // Clearing the pointer lets the final phase run twice without a double delete, and makes a
        // later count allocate afresh.
        delete static_cast<Travail*>(r->travail);
        r->travail = nullptr;
        break;
    default:
        break;
    }
    return 1;
}

} // namespace vtr::fiches

VTR_EXPORT std::int32_t VTR_CALL Print(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote,
                                       DllImpression* impression) {
    return vtr::fiches::Imprimer(doc, fenetre, hote, impression);
}
