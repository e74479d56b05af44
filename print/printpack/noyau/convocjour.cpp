// Entries 3 and 4: who to call for which match of a day, one line per
// player, with the phones or the address.
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"
#include "print/printpack/noyau/feuilles.h"
#include "print/printpack/noyau/feuilletournoi.h"
#include "print/printpack/noyau/format.h"
#include "print/printpack/noyau/planning.h"
#include "print/printpack/noyau/textes.h"

namespace vtr::printpack {

using namespace vtr::extension;
using vtr::extension::Texte;

namespace {

// Bits of the InfoConvoc word, above the two low bits that choose the font size: one draws a line
// at each row, the other shades every second row.
constexpr int kSeparation = 0x04;
constexpr int kTrame = 0x08;

// The default 25 is 0x19: font choice 1 in the low bits, shading on, separation lines off. The
// mask keeps the low 16 bits of what is stored.
int OptionsConvoc(const Contexte& c) { return c.LireEntier("InfoConvoc", 25) & 0xFFFF; }

// One summons line: a player (or a team's member) of a match.
struct LigneConvoc {
    // Points into the vector given to Lignes, so that vector must outlive the lines and must not
    // grow while they are in use. Passing a temporary would leave the pointers dangling.
    const DllCreneau* match;
    DllJoueur joueur;
    // The notification state of this player's own side of the match; Dessiner turns it into the
    // mark of column 5.
    int etat;
};

// The lines of a day: for each match the player of the second child box
// first, then the other; a team gives one line per member.
std::vector<LigneConvoc> Lignes(const Contexte& c, const std::vector<DllCreneau>& matches) {
    // Compter takes only the size of this list while Dessiner indexes into it, so both must get
    // the lines in the same order and number for the page starts to hold.
    std::vector<LigneConvoc> out;
    for (const DllCreneau& m : matches) {
        // Each side's player is paired with the state of the same side, so changing the order of
        // the sides cannot mix up the two states.
        const std::pair<int, int> cotes[2] = {{m.joueur2, m.boiteMatch.notifie2},
                                              {m.joueur1, m.boiteMatch.notifie1}};
        for (auto [joueur, etat] : cotes)
            for (const DllJoueur& p : Personnes(c, joueur))
                out.push_back({&m, p, etat});
    }
    return out;
}

} // namespace

// Choices 0, 1 and 2 give 8, 10 and 12 points; the fourth value two bits can hold, 3, is brought
// back to 2.
int TaillePoliceConvoc(const Contexte& c) {
    int i = OptionsConvoc(c) & 0x03;
    if (i > 2) i = 2;
    return i * 2 + 8;
}

// The line height comes from the same size as the rows drawn in Dessiner, so changing one without
// the other would make rows overlap or spread.
int FeuilleConvocJour::Points(const Contexte& c) const { return TaillePoliceConvoc(c); }

void FeuilleConvocJour::Options(Contexte& c) {
    // The word is written back before the dialog opens, without its bit 15, so that the dialog
    // finds a stored value even when the default was in use.
    c.EcrireEntier("InfoConvoc", OptionsConvoc(c) & 0x7FFF);
    if (Dialogues()) Dialogues()->OptionsConvocation(c);
}

int FeuilleConvocJour::Compter(Contexte& c, CCadrePage& cadre, TravailImpression& t, int mode) {
    // The shared options dialog serves the daily summons now.
    c.EcrireEntier("InfoConvoc", OptionsConvoc(c) & 0x07FF);
    if (mode == IMP_MODE_VIERGE) return 0;
    const int parPage = cadre.LignesParPage() - 8 < 1 ? 1 : cadre.LignesParPage() - 8;
    const int courts = CompterCourts(c.doc, c.hote);
    // With fin at -1 the loop below does not run, which is what happens if no later day is found.
    // A selection sets both ends to the one chosen day, and a negative day gives no page.
    int debut = 0, fin = -1;
    if (mode == IMP_MODE_SELECTION) {
        debut = fin = JourSelectionne(c);
        if (debut < 0) return 0;
    } else {
        fin = DernierJourPlanifie(c, courts);
    }
    // Set once AjouterPagesJour finds the table full. The loop then stops, the pages already added
    // stay, and the user is told once after the loop instead of once per day.
    bool plein = false;
    for (int jour = debut; jour <= fin && !plein; ++jour) {
        const std::vector<DllCreneau> matches = MatchesDuJour(c, jour, courts);
        const int n = static_cast<int>(Lignes(c, matches).size());
        if (!AjouterPagesJour(t, jour, n, parPage)) plein = true;
    }
    if (plein)
        AfficherInformation(c, Format(printpack::Texte(43), kPagesMax), kTitreConvocation);
    return static_cast<int>(t.pages.size());
}

void FeuilleConvocJour::Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t,
                                 int page, int mode) {
    // The page record holds just a day and the number of its first line, so the matches and lines
    // of that day are built again for each page drawn.
    const int options = OptionsConvoc(c);
    const int taille = TaillePoliceConvoc(c);
    const PageFeuille p = t.pages[static_cast<std::size_t>(page)];
    const int parPage = t.lignesParPage - 8 < 1 ? 1 : t.lignesParPage - 8;
    cadre.SetFenetre(0, t.lignesParPage);

    // Widths of the ten columns for the phone and the address variant, turned into left edges by a
    // running sum: with kTel the first phone column starts at 1430, with kAdr the address starts
    // at 1410.
    static constexpr int kTel[10] = {150, 100, 200, 400, 300, 80, 200, 330, 330, 540};
    static constexpr int kAdr[10] = {150, 100, 200, 400, 300, 80, 180, 600, 150, 400};
    static constexpr const char* kTitresTel[10] = {
        "Heure", "T", "Cat.", "Nom", "Pr\xE9nom", "", "Clt Simple", "T\xE9l\xE9phone (1)",
        "T\xE9l\xE9phone (2)", "email"};
    static constexpr const char* kTitresAdr[10] = {"Heure", "T",     "Cat.",    "Nom", "Pr\xE9nom",
                                                   "",      "Clt S", "Adresse", "CP",  "Ville"};
    const int* largeurs = variante_ == 0 ? kTel : kAdr;
    const char* const* titres = variante_ == 0 ? kTitresTel : kTitresAdr;
    std::int32_t x[11] = {};
    std::int32_t somme = 0;
    for (int i = 0; i < 10; ++i) {
        // The running sum is converted, not each width, so rounding to pixels does not add up from
        // column to column.
        x[i] = cadre.Px(somme);
        somme += largeurs[i];
    }
    x[10] = cadre.Px(somme);

    const int courts = CompterCourts(c.doc, c.hote);
    const std::vector<DllCreneau> matches = MatchesDuJour(c, p.jour, courts);
    const std::vector<LigneConvoc> lignes = Lignes(c, matches);
    // All the matches belong to one day, so the first gives the date; a day without matches leaves
    // it empty.
    const std::string date =
        matches.empty() ? std::string() : std::string(Texte(matches.front().boiteMatch.dateLongue));

    cadre.Police(18, true);
    cadre.CouleurTexte(kNoir);
    cadre.DessinerTexte(x[0], 0, printpack::Texte(52));
    cadre.Police(10);
    cadre.DessinerTexte(x[6], 0, Texte(c.tournoi.nom));
    cadre.DessinerTexte(x[6], 2, Texte(c.tournoi.club));
    cadre.DessinerBande(4, kRougeFonce, 3);
    cadre.CouleurTexte(kBlanc);
    cadre.Police(12, true);
    cadre.DessinerTexte(x[2], 4, FormaterJourLong(date));
    // A selection shows the page and the total in the band, a full print shows them in the footer
    // instead.
    if (mode == IMP_MODE_SELECTION)
        cadre.DessinerTexte(x[5], 4, Format("%d / %d", page + 1, t.nbPages));
    cadre.Police(taille);
    for (int i = 0; i < 10; ++i)
        cadre.DessinerTexte(x[i], 6, titres[i]);

    const bool grouper = c.IsTypeFF();
    for (int k = 0; k < parPage; ++k) {
        const std::size_t i = static_cast<std::size_t>(p.premier + k);
        // The last page of a day is usually not full.
        if (i >= lignes.size()) break;
        const LigneConvoc& l = lignes[i];
        const DllBoite& b = l.match->boiteMatch;
        const int ligne = 8 + k;
        if ((options & kTrame) && (ligne % 2)) cadre.DessinerBande(ligne, kJauneClair, 1);
        if (options & kSeparation) cadre.DessinerTrait(ligne, kGris);
        cadre.Police(taille);
        cadre.CouleurTexte(kNoir);
        // The text is taken by value because it is cut to the column's width before drawing; the
        // width is the distance to the next column's edge.
        auto colonne = [&](int col, std::string texte) {
            cadre.AjusterTexte(texte, x[col + 1] - x[col]);
            cadre.DessinerTexte(x[col], ligne, texte);
        };
        colonne(0, std::string(Texte(b.heure)));
        int ts = 0, bs = 0;
        // Marks the line with (2) when the match that follows this one in the draw is planned on
        // the same day, so the player may have to play twice. A following match without a date is
        // not marked.
        if (GetMatchSuivant(c, l.match->epreuve, l.match->tableau, l.match->boite, ts, bs)) {
            DllBoite suivant;
            if (LireBoite(c.doc, c.hote, l.match->epreuve, ts, bs, suivant) &&
                suivant.dateLongue[0] && Texte(suivant.dateLongue) == Texte(b.dateLongue))
                colonne(1, "(2)");
        }
        DllEpreuve e;
        LireEpreuve(c.doc, c.hote, l.match->epreuve, e);
        colonne(2, FormaterCodeEpreuve(c, e));
        colonne(3, std::string(Texte(l.joueur.nom)));
        colonne(4, std::string(Texte(l.joueur.prenom)));
        colonne(5, MarqueConvocation(l.etat));
        colonne(6, ClassementDe(c, l.joueur));
        if (variante_ == 0) {
            colonne(7, grouper ? GrouperChiffres(Texte(l.joueur.telephone1))
                               : std::string(Texte(l.joueur.telephone1)));
            colonne(8, grouper ? GrouperChiffres(Texte(l.joueur.telephone2))
                               : std::string(Texte(l.joueur.telephone2)));
            std::string mail(Texte(l.joueur.email));
            // The last column runs to the right edge of the text area rather than to its listed
            // width, so it is cut by what the page really leaves.
            cadre.AjusterTexte(mail, cadre.LargeurTexte() - x[9]);
            cadre.DessinerTexte(x[9], ligne, mail);
        } else {
            colonne(7, std::string(Texte(l.joueur.adresse1)) + " " +
                           std::string(Texte(l.joueur.adresse2)));
            colonne(8, std::string(Texte(l.joueur.codePostal)));
            std::string ville(Texte(l.joueur.ville));
            cadre.AjusterTexte(ville, cadre.LargeurTexte() - x[9]);
            cadre.DessinerTexte(x[9], ligne, ville);
        }
    }
    cadre.Police(10);
    cadre.CouleurTexte(kGris);
    cadre.DessinerPied(printpack::Texte(51),
                       mode == IMP_MODE_TOUT ? Format("%d / %d", page + 1, t.nbPages)
                                             : Format("%d", page + 1),
                       FormaterJourLong(date));
}

} // namespace vtr::printpack
