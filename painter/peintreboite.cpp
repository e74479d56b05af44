// What the painter draws inside one box: the player, the score or the
// planning, the marks, the order number and the small pictures.

#include <cstdlib>

#include "model/chaines.h"
#include "model/lecturetableau.h"
#include "model/nombres.h"
#include "painter/peintretableau.h"
#include "painter/stylecommun.h"
#include "model/unites.h"

namespace {

constexpr std::uint32_t kTexteLigne = VTR_DT_LIGNE_UNIQUE | VTR_DT_SANS_PREFIXE | VTR_DT_SANS_CLIP;

// Shortens only texts longer than the painter's limit, and is called once a text is complete,
// suffix included.
void Couper(std::string& texte) {
    if (texte.size() > TEXTE_PEINTRE_MAX) texte.resize(TEXTE_PEINTRE_MAX);
}

// Takes the prefix by value and appends to that copy: "Q" and 3 give "Q3", an empty prefix gives
// "3".
std::string Nombre(std::string prefixe, int n) {
    vtr::AjouterEntier(prefixe, n);
    return prefixe;
}

} // namespace

// Paints from the middle of rect: the name above it, score or planning below, marks and labels
// around. Without a view there is no selection, note or unplanned picture. Two cursors link the
// blocks, so their order matters: bas_.droite moves left as pictures take room from the lower
// text, and xIcone moves right as pictures line up beside the box.
void CTableau::DessinerBoite(const vtr::Surface& s, const CStyleTableau& style,
                             const CIconesTableau& icones, const VtrRect& rect,
                             const IDocumentDessin& document, int b, const IVueTableau* vue) const {
    const CBoite* boite = GetBoite(b);
    if (!boite) return;
    const VtrMetriques m = s.metriques();
    const int H = style.m_SizBoite.cy, Gx = style.m_SizInter.cx;
    const int Px = style.m_SizPetit.cx, Py = style.m_SizPetit.cy;
    const int E = style.m_SizEtiquette.cx;
    const bool poule = IsPoule();
    const bool selection = vue && vue->GetBoiteSelectionnee() == b;
    const int gauche = rect.gauche, haut = rect.haut, droite = rect.droite, bas = rect.bas;
    const int milieu = haut + (bas - haut) / 2;
    VtrRect bas_{gauche, milieu + Py, droite + 1, bas};
    const int pasIcone = ConvertirEnPixelsX(&m, ICONE_PAS);
    int xIcone = droite;
    // At 254 dpi this is 42 above the middle, so a picture 34 high ends 8 above it.
    const int yIcone = haut + (bas - haut) / 2 - ConvertirEnPixelsY(&m, 85) / 2;
    // Half the box: the style's box height, a row in a group.
    const int demi = (poule ? style.m_SizMatch.cy : H) / 2;
    const int niveau = GetNiveau(b);
    // Only boxes deeper than the qualifiers' level go on to a match in this draw, and only they
    // have a parent to ask for marks.
    const bool sousSortants = !poule && niveau > GetNiveauSortants();
    const NomCourt nomCourt = [&document](std::int16_t court) {
        return document.GetNomCourt(court);
    };
    // A selected box keeps the text colour already set on the surface, so that its text suits the
    // selection.
    const auto couleur = [&](std::uint32_t c) {
        if (!selection) s.couleurTexte(c);
    };
    const auto texteJoueur = [&](int joueur, std::uint32_t masque) {
        std::string texte;
        if (joueur != -1) document.FormaterJoueur(texte, joueur, masque);
        return texte;
    };

    // Done before any lower text, which then ends left of the picture instead of running under it.
    if (vue && icones.m_Note && !boite->m_Note.empty()) {
        bas_.droite -= pasIcone;
        DessinerIcone(s, ICONE_NOTE, bas_.droite, bas_.haut);
    }

    if (boite->m_Joueur != -1) {
        const vtr::EtatSauve etat(s);
        s.police(style::versSurface(style.m_FontJoueur));
        std::string texte;
        {
            const vtr::EtatSauve principal(s);
            if (boite->m_NumeroEntree > 0) {
                texte = texteJoueur(boite->m_Joueur, style.m_bfJoueurEntrant);
                couleur(style.m_ColJoueurEntrant);
            } else if (!boite->m_Score.IsNul() && boite->m_Score->IsVainqueurDefaillant()) {
                // The winner withdrew after the match: the loser goes on.
                const int g = std::abs(Gx);
                // The bracket starts half a box above the top to take in a second line: for a box
                // from 100 to 140 it runs from 80 to 140.
                const int hautCrochet = haut - (bas - haut) / 2;
                const VtrPoint crochet[] = {{gauche + g, bas},
                                            {gauche, bas},
                                            {gauche, hautCrochet},
                                            {gauche + g, hautCrochet}};
                s.polyligne(crochet);
                std::string requalifie =
                    " " + texteJoueur(boite->m_Joueur, style.m_bfJoueur) + Chaine(5086);
                Couper(requalifie);
                // The box's own player is written above the box; the other player of the match
                // takes the usual name line.
                s.texte(gauche, haut, requalifie, VTR_TA_GAUCHE | VTR_TA_BAS);
                int autre = GetBoiteJoueur1(b);
                const CBoite* a = GetBoite(autre);
                // Takes the second feeding box when the first is absent or holds this box's
                // player. If that one is absent too, -1 gives an empty name before text 5087.
                if (!a || a->m_Joueur == boite->m_Joueur) a = GetBoite(GetBoiteJoueur2(b));
                texte = " " + texteJoueur(a ? a->m_Joueur : -1, style.m_bfJoueur) + Chaine(5087);
            } else {
                texte = texteJoueur(boite->m_Joueur, style.m_bfJoueur);
            }
            Couper(texte);
            s.texte(poule ? gauche + Px : gauche, milieu - Py, texte, VTR_TA_GAUCHE | VTR_TA_BASE);
        }

        if (icones.m_Prevenu && sousSortants) {
            const CBoite* parent = GetBoite((b - 1) / 2);
            // The state is kept by the parent match, one for each side: boxes 5 and 6 both feed
            // box 2, and 5 asks for side 1, 6 for side 0.
            const int etatPrevenu = parent ? parent->GetPrevenu((b & 1) ? 1 : 0) : 0;
            const int decalage = icones.m_Papier ? ConvertirEnPixelsY(&m, 2) : 0;
            if (etatPrevenu == PREVENU_OUI || etatPrevenu == PREVENU_REPONDEUR) {
                DessinerIcone(s, etatPrevenu == PREVENU_OUI ? ICONE_PREVENU : ICONE_REPONDEUR,
                              xIcone, yIcone + decalage);
                // Moves on only when a picture was drawn, so the next one otherwise takes this
                // first place.
                xIcone += pasIcone;
            }
        }

        if (!boite->m_Score.IsNul() && !boite->m_Score->IsVide()) {
            const vtr::EtatSauve e(s);
            s.police(style::versSurface(style.m_FontScore));
            couleur(style.m_ColScore);
            std::string score;
            // The mask keeps only the score fields; the planning of a box without a player uses
            // the remaining ones.
            boite->AjouterTexte(score, style.m_bfScore & CHAMP_BOITE_SCORE, nomCourt);
            Couper(score);
            s.texteDansRect(bas_, score, VTR_DT_DROITE | kTexteLigne);
        }

        if (boite->m_NumeroEntree > 0) {
            const vtr::EtatSauve e(s);
            s.police(style::versSurface(style.m_FontScore));
            couleur(style.m_ColInfoEntrant);
            std::string info = texteJoueur(boite->m_Joueur, style.m_bfInfoEntrant);
            Couper(info);
            // Shares the lower strip with the score: this text is set at the left, the score at
            // the right.
            s.texteDansRect(bas_, info, VTR_DT_GAUCHE | kTexteLigne);
        }
    } else {
        const bool match = IsMatch(b);
        // A missing day or a missing time is enough for the picture, but a tournament with no days
        // shows none.
        if (vue && icones.m_NonPlanifie && document.GetNbJours() != 0 &&
            (boite->m_Date.IsVide() || boite->m_Heure.IsVide()) && match) {
            bas_.droite -= pasIcone;
            DessinerIcone(s, ICONE_NON_PLANIFIE, bas_.droite, bas_.haut);
        }
        // One of day, time or court is enough to write the planning.
        if (match &&
            (!boite->m_Date.IsVide() || !boite->m_Heure.IsVide() || boite->m_Court != -1)) {
            const vtr::EtatSauve e(s);
            s.police(style::versSurface(style.m_FontScore));
            couleur(style.m_ColScore);
            std::string planning;
            boite->AjouterTexte(planning, style.m_bfScore & ~CHAMP_BOITE_SCORE, nomCourt);
            Couper(planning);
            s.texteDansRect(bas_, planning, VTR_DT_DROITE | kTexteLigne);
        }
    }

    // Stands outside the branches above, so it is drawn whether or not the box has a player yet.
    if (icones.m_Recoit && sousSortants && IsMatch((b - 1) / 2)) {
        const CBoite* parent = GetBoite((b - 1) / 2);
        if (parent && parent->GetRecoit((b & 1) ? 1 : 0))
            DessinerIcone(s, ICONE_RECOIT, xIcone, yIcone);
    }

    const int numero = boite->m_NumeroEntree;
    // The sign chooses which style mask decides, and the number is written without it: -12 shows
    // as 12 if m_bfJoueur asks for order numbers.
    if ((numero > 0 && (style.m_bfJoueurEntrant & CHAMP_NUMERO_ORDRE)) ||
        (numero < 0 && (style.m_bfJoueur & CHAMP_NUMERO_ORDRE))) {
        const vtr::EtatSauve e(s);
        s.police(style::versSurface(style.m_FontOrdre));
        s.couleurTexte(style.m_ColJoueurEntrant);
        s.texte(gauche - Px, haut + demi, Nombre({}, std::abs(numero)), VTR_TA_DROITE | VTR_TA_BAS);
    }

    if (const int tete = boite->GetTeteSerie(); tete != 0) {
        const vtr::EtatSauve e(s);
        s.police(style::versSurface(style.m_FontQualifie));
        const std::string texte = Nombre({}, tete);
        const int x = droite + 1 + Px, y = haut + H / 2 - 1;
        // This call only measures: the empty rectangle comes back with the size of the text, from
        // which the circle is made.
        VtrRect cercle = s.texteDansRect({x, y, x, y}, texte, VTR_DT_CALCULER | kTexteLigne);
        // The width is set to the height to get a circle rather than an ellipse; a wider number is
        // centred on it and not clipped.
        cercle.droite = cercle.gauche + (cercle.bas - cercle.haut);
        if (poule) {
            const int largeur = cercle.droite - cercle.gauche;
            // In a group the circle moves left by its width plus one: one spanning 121 to 139 goes
            // to 102 to 120.
            cercle = {cercle.gauche - largeur - 1, cercle.haut + 1, cercle.droite - largeur - 1,
                      cercle.bas + 1};
        } else if (sousSortants && b % 2 == 0) {
            // The upper box of a pair has the next round's name right of
            // its lower half: the circle goes up against the middle instead.
            const int monte = cercle.bas - (haut + H / 2 + 1);
            // Brings the bottom to haut + H / 2 + 1: with haut 100, H 40 and a bottom at 137, it
            // rises 16 to end at 121.
            cercle.haut -= monte;
            cercle.bas -= monte;
        }
        s.stylo({VTR_STYLO_PLEIN, ConvertirEnPixelsX(&m, 1), style.m_ColTeteSerie});
        // The white fill covers what lies behind, so the circle must be drawn before its number.
        s.brosse({VTR_BROSSE_PLEINE, 0, 0xFFFFFF});
        s.ellipse(cercle);
        s.couleurTexte(style.m_ColTeteSerie);
        s.texteDansRect(cercle, texte, VTR_DT_CENTRE | VTR_DT_VCENTRE | kTexteLigne);
    }

    if (const int sortant = boite->GetQualifieSortant(); !poule && sortant != 0) {
        const vtr::EtatSauve e(s);
        s.police(style::versSurface(style.m_FontQualifie));
        s.couleurTexte(style.m_ColQualifieSortant);
        // Uses the label margin right of the box, upper half only; groups do not show it.
        s.texteDansRect({droite + 1, haut, droite + E, haut + H / 2}, Nombre("Q", sortant),
                        VTR_DT_GAUCHE | VTR_DT_BAS | kTexteLigne);
    }

    if (const int entrant = boite->GetQualifieEntrant(); entrant != 0) {
        const vtr::EtatSauve e(s);
        s.police(style::versSurface(style.m_FontQualifie));
        s.couleurTexte(style.m_ColQualifieEntrant);
        // Mirrors the outgoing label in the left margin. A positive number is written, as in "Q3";
        // a negative one shows a bare "Q".
        s.texteDansRect({gauche - E, haut, gauche - 1, haut + demi},
                        entrant > 0 ? Nombre("Q", entrant) : std::string("Q"),
                        VTR_DT_DROITE | VTR_DT_BAS | kTexteLigne);
    }
}
