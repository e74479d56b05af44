// Entry 0: the tournament's identity and how many entered.
#include <bit>

#include "print/common/recordshote.h"
#include "print/common/textesdates.h"
#include "print/printpack/noyau/feuilles.h"
#include "print/printpack/noyau/feuilletournoi.h"
#include "print/printpack/noyau/format.h"
#include "print/printpack/noyau/logo.h"
#include "print/printpack/noyau/textes.h"

namespace vtr::printpack {

using vtr::extension::LireJoueur;
using vtr::extension::Texte;

// Walks the players by index until the host refuses one, so the first index that fails ends the
// count. Entries are the bits set in each mask: two players with 2 and 1 events and a team with 1
// give 2 players with 3 entries and 1 team with 1.
Inscrits CompterInscrits(const Contexte& c) {
    Inscrits n;
    DllJoueur j;
    for (int i = 0; LireJoueur(c.doc, c.hote, i, j); ++i) {
        const int e = std::popcount(j.epreuves);
        // Someone registered without any event must not raise the number of players or teams.
        if (e == 0) continue;
        if (j.equipe == 1) {
            ++n.equipes;
            n.inscriptionsEquipes += e;
        } else {
            ++n.joueurs;
            n.inscriptionsJoueurs += e;
        }
    }
    return n;
}

std::string PiedProduit() { return "Vantrel"; }

// The sheet has one page in every mode. The line count is left as t has it, and Dessiner relies on
// that value.
int FeuilleTournoi::Compter(Contexte&, CCadrePage&, TravailImpression&, int) { return 1; }

void FeuilleTournoi::Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t, int page,
                              int mode) {
    const DllTournoi& tr = c.tournoi;
    cadre.SetFenetre(t.lignesParPage * page, t.lignesParPage);
    cadre.Police(24, true);
    cadre.CouleurTexte(kNoir);
    cadre.DessinerTitre(mode == IMP_MODE_VIERGE ? std::string(printpack::Texte(34))
                                                : std::string(Texte(tr.nom)));
    cadre.DessinerBande(6, kJauneClair, 2);
    DessinerLogo(c, cadre, page);

    cadre.Police(14);
    cadre.CouleurTexte(kGris);
    // These line numbers are paired by hand with the values drawn below, so moving a label means
    // moving its value too. A blank sheet draws the labels alone.
    static constexpr std::pair<int, const char*> kLibelles[] = {
        {11, "No d'homologation"}, {13, "Date"},         {15, "Club"},   {19, "Ligue"},
        {21, "Juge arbitre"},      {25, "Simple"},       {27, "Equipe"}};
    for (auto [ligne, texte] : kLibelles)
        cadre.DessinerTexte(0, ligne, texte);
    if (mode != IMP_MODE_VIERGE) {
        const std::int32_t x = cadre.Px(500);
        cadre.CouleurTexte(kNoir);
        cadre.DessinerTexte(x, 11, Texte(tr.homologation));
        // Format passes a std::string to %s through c_str but would hand a string_view on
        // unchanged, which printf can't take. That is why each view is wrapped first.
        cadre.DessinerTexte(x, 13, Format(printpack::Texte(22), std::string(Texte(tr.debut)),
                                          std::string(Texte(tr.fin))));
        cadre.DessinerTexte(x, 15, Format("%s %s", std::string(Texte(tr.club)),
                                          std::string(Texte(tr.reserve124))));
        cadre.DessinerTexte(x, 16, Texte(tr.adresseClub1));
        cadre.DessinerTexte(x, 17, Texte(tr.adresseClub2));
        cadre.DessinerTexte(x, 19, Texte(tr.ligue));
        cadre.DessinerTexte(x, 21, Texte(tr.jugeArbitre));
        cadre.DessinerTexte(x, 22, Texte(tr.adresseJugeArbitre1));
        cadre.DessinerTexte(x, 23, Texte(tr.adresseJugeArbitre2));
        const Inscrits n = CompterInscrits(c);
        // A count of zero selects a separate text, since the format with two numbers is meant for
        // at least one entry.
        cadre.DessinerTexte(x, 25, n.joueurs ? Format(printpack::Texte(18), n.joueurs,
                                                      n.inscriptionsJoueurs)
                                             : std::string(printpack::Texte(20)));
        cadre.DessinerTexte(x, 27, n.equipes ? Format(printpack::Texte(19), n.equipes,
                                                      n.inscriptionsEquipes)
                                             : std::string(printpack::Texte(21)));
    }
    cadre.Police(10);
    cadre.CouleurTexte(kGris);
    cadre.DessinerPied(PiedProduit(), Format("%d", page + 1), vtr::extension::GetDateDuJour());
}

} // namespace vtr::printpack
