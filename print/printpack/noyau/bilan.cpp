// Entry 7: the forecast income of the entries beside the payments made.
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"
#include "print/printpack/noyau/engagements.h"
#include "print/printpack/noyau/feuilles.h"
#include "print/printpack/noyau/feuilletournoi.h"
#include "print/printpack/noyau/format.h"
#include "print/printpack/noyau/logo.h"
#include "print/printpack/noyau/textes.h"

namespace vtr::printpack {

using namespace vtr::extension;
using vtr::extension::Texte;

// One page in every mode but the blank one, which gives none. The page count never depends on the
// entries, because Dessiner puts everything in a single window of lines.
int FeuilleBilan::Compter(Contexte&, CCadrePage&, TravailImpression&, int mode) {
    return mode == IMP_MODE_VIERGE ? 0 : 1;
}

// The two notices are independent, so both can be sent. The first goes to hosts below kHote0908,
// for which Dessiner leaves out the whole payments part; the second says that LireTable found no
// defined fee table.
void FeuilleBilan::Fin(Contexte& c) {
    if (!c.AuMoins(kHote0908)) AfficherInformation(c, printpack::Texte(15), kTitreBilan);
    if (!LireTable(c).Definie()) AfficherInformation(c, printpack::Texte(106), kTitreBilan);
}

// Sends nothing once a fee table is defined. Otherwise it sends the same pair as
// AfficherInformation, a line without a reference and then one with the neutral reference, but
// with text 114 in place of a sheet title.
void FeuilleBilan::Debut(Contexte& c) {
    if (LireTable(c).Definie()) return;
    EnvoyerMessage(c.doc, c.hote, printpack::Texte(114), nullptr);
    const DllSelection n = ReferenceNeutre();
    EnvoyerMessage(c.doc, c.hote, printpack::Texte(116), &n);
}

void FeuilleBilan::Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t, int page,
                            int) {
    cadre.SetFenetre(0, t.lignesParPage);
    // Offsets in tenths of a millimetre from the text area's left edge. Figures are right-aligned
    // between two neighbours: counts end at 940, unit fees at 1160, line amounts at 1440 and
    // totals at 1790.
    static constexpr int kCols[9] = {0, 100, 820, 940, 960, 1160, 1440, 1790, 2090};
    std::int32_t x[9];
    for (int i = 0; i < 9; ++i)
        x[i] = cadre.Px(kCols[i]);
    const bool euro = c.IsTypeFF();
    const TableEngagements table = LireTable(c);
    const BilanEngagements b = CalculerBilan(c);
    const DllTournoi& tr = c.tournoi;

    DessinerLogo(c, cadre, page);
    cadre.CouleurTexte(kNoir);
    cadre.Police(18, true);
    cadre.DessinerTexte(x[0], 0, printpack::Texte(91));
    cadre.Police(12);
    cadre.DessinerTexte(x[0], 2, Texte(tr.nom));
    cadre.DessinerTexte(x[2], 2, Format(printpack::Texte(22), std::string(Texte(tr.debut)),
                                        std::string(Texte(tr.fin))));
    cadre.DessinerTexte(x[0], 4, Texte(tr.club));
    cadre.DessinerTexte(x[2], 4, Format(printpack::Texte(131), std::string(Texte(tr.homologation))));
    cadre.DessinerBande(6, kJauneClair, 2);

    cadre.Police(12, true);
    cadre.DessinerTexte(x[0], 10, printpack::Texte(92));
    bool consolantes = false;
    DllEpreuve e;
    // The scan stops at the first index LireEpreuve refuses, or after 31 events. One consolation
    // event is enough to bring up the red note, whose wording depends on ConsolantesComptees.
    for (int i = 0; i < 31 && LireEpreuve(c.doc, c.hote, i, e); ++i)
        if (e.consolante) consolantes = true;
    if (consolantes) {
        cadre.CouleurTexte(kRouge);
        cadre.DessinerTexte(x[2], 10, printpack::Texte(ConsolantesComptees(c) ? 133 : 132));
        cadre.CouleurTexte(kNoir);
    }

    static constexpr int kLibelles[3] = {101, 102, 103};
    // Draws one category's rows and returns their value. The line number is taken by reference and
    // left on the next free line, so that successive calls stack up. cat indexes the labels, the
    // counts and the payer totals alike, so the three category constants must stay within 0 to 2.
    auto lignesCategorie = [&](int& ligne, const std::array<std::array<int, 4>, 3>& comptes,
                               int cat, bool totaux) -> std::int64_t {
        std::int64_t totalCat = 0;
        const std::string libelle(printpack::Texte(kLibelles[cat]));
        for (int k = 1; k <= 4; ++k) {
            // The counts are stored from 0 while k runs from 1 to 4, the number Montant expects. A
            // zero count takes no line, so the sheet closes up around it.
            const int n = comptes[static_cast<std::size_t>(cat)][static_cast<std::size_t>(k - 1)];
            if (n == 0) continue;
            const std::int32_t fee = table.Montant(cat, k);
            cadre.Police(12);
            // The wording agrees with the label and the number: a label starting with E adds an
            // "e", and k above 1 adds an "s".
            cadre.DessinerTexte(x[1], ligne,
                                Format(printpack::Texte(104), libelle,
                                       std::string(libelle[0] == 'E' ? "e" : ""), k,
                                       k > 1 ? 's' : ' '));
            cadre.DessinerTexteDroite(x[2], x[3], ligne, Format("%d x", n));
            cadre.DessinerTexteDroite(x[4], x[5], ligne, FormaterMontant(fee, euro));
            // Multiplied in 64 bits, so that a large count times a fee cannot overflow an int.
            // With 3 entries at a fee of 15 the row shows "3 x", 15 and 45, and 45 joins the
            // category total.
            const std::int64_t v = static_cast<std::int64_t>(n) * fee;
            cadre.DessinerTexteDroite(x[5], x[6], ligne,
                                      FormaterMontant(static_cast<std::int32_t>(v), euro));
            totalCat += v;
            ++ligne;
        }
        // The subtotal goes one column to the right of the row amounts, followed by a blank line.
        // A category without payers gets neither, and the next one starts on the same line.
        if (totaux && b.totalPayeurs[static_cast<std::size_t>(cat)] > 0) {
            cadre.Police(12, true);
            cadre.DessinerTexte(x[1], ligne, Format(printpack::Texte(105), libelle));
            // The spaces after the number stand in for the " x" of the rows above, so that the
            // digits stay roughly under the counts.
            cadre.DessinerTexteDroite(x[2], x[3], ligne,
                                      Format("%d   ", b.totalPayeurs[static_cast<std::size_t>(cat)]));
            cadre.DessinerTexteDroite(x[6], x[7], ligne,
                                      FormaterMontant(static_cast<std::int32_t>(totalCat), euro));
            ligne += 2;
        }
        return totalCat;
    };
    int ligne = 12;
    std::int64_t solde = 0;
    // The line number runs on from one category to the next. The sum is the forecast income, and
    // its line below moves up or down with the number of rows drawn.
    for (int cat : {CATEGORIE_JEUNE, CATEGORIE_ADULTE, CATEGORIE_EQUIPE})
        solde += lignesCategorie(ligne, b.payeurs, cat, true);
    cadre.Police(18, true);
    cadre.DessinerTexteDroite(x[5], x[6], ligne, printpack::Texte(94));
    cadre.DessinerTexteDroite(x[6], x[7], ligne, FormaterMontant(static_cast<std::int32_t>(solde), euro));

    // From here on the sheet deals with payments, which need a host of at least kHote0908. Older
    // hosts get the forecast and the footer alone.
    if (c.AuMoins(kHote0908)) {
        ligne += 3;
        cadre.Police(12, true);
        cadre.DessinerTexte(x[0], ligne, printpack::Texte(95));
        ++ligne;
        cadre.Police(12);
        cadre.DessinerTexte(x[1], ligne, printpack::Texte(96));
        cadre.Police(12, true);
        cadre.DessinerTexteDroite(x[6], x[7], ligne,
                                  FormaterMontant(static_cast<std::int32_t>(b.cheques), euro));
        ++ligne;
        cadre.Police(12);
        cadre.DessinerTexte(x[1], ligne, printpack::Texte(97));
        cadre.Police(12, true);
        cadre.DessinerTexteDroite(x[6], x[7], ligne,
                                  FormaterMontant(static_cast<std::int32_t>(b.especes), euro));
        ligne += 2;
        // Cheques and cash added once, then used three times: as the large total, as the first row
        // of the block below, and in the final sum.
        const std::int64_t percu = b.cheques + b.especes;
        cadre.Police(18, true);
        cadre.DessinerTexteDroite(x[5], x[6], ligne, printpack::Texte(98));
        cadre.DessinerTexteDroite(x[6], x[7], ligne,
                                  FormaterMontant(static_cast<std::int32_t>(percu), euro));
        // The rule below the large figures, which stand taller than a line.
        cadre.DessinerTrait(ligne + 2, kGris);
        ligne += 3;
        cadre.Police(12);
        cadre.DessinerTexte(x[1], ligne, printpack::Texte(107));
        cadre.DessinerTexteDroite(x[5], x[6], ligne,
                                  FormaterMontant(static_cast<std::int32_t>(percu), euro));
        ++ligne;
        cadre.DessinerTexte(x[1], ligne, printpack::Texte(99));
        cadre.DessinerTexteDroite(x[5], x[6], ligne,
                                  FormaterMontant(static_cast<std::int32_t>(b.soldes), euro));
        ligne += 2;
        cadre.DessinerTexte(x[1], ligne, printpack::Texte(109));
        ++ligne;
        // Free entries are valued from the same fee table as the paying ones. Without subtotals
        // their amounts stay in the row column, right above the sum they go into.
        std::int64_t gratuits = 0;
        for (int cat : {CATEGORIE_JEUNE, CATEGORIE_ADULTE, CATEGORIE_EQUIPE})
            gratuits += lignesCategorie(ligne, b.gratuits, cat, false);
        ++ligne;
        cadre.Police(12, true);
        cadre.DessinerTexte(x[1], ligne, printpack::Texte(108));
        // With 500 received, 40 in b.soldes and free entries worth 30, this shows 570. All three
        // amounts stand in this same column above it.
        cadre.DessinerTexteDroite(
            x[5], x[6], ligne,
            FormaterMontant(static_cast<std::int32_t>(percu + b.soldes + gratuits), euro));
    }
    cadre.Police(10);
    cadre.CouleurTexte(kGris);
    cadre.DessinerPied(PiedProduit(), Format("%d / %d", page + 1, t.nbPages), GetDateDuJour());
}

} // namespace vtr::printpack
