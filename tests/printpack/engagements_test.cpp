// Entry fees: their key and table, amounts typed by the referee, the
// payment check and the financial summary.
#include <algorithm>
#include <clocale>

#include "print/printpack/noyau/contexte.h"
#include "print/printpack/noyau/engagements.h"
#include "print/printpack/noyau/formatage.h"
#include "tests/printpack/fixture.h"

using namespace factice;
using namespace vtr::printpack;

// The key joins the start and end dates without their slashes, so each tournament period has a fee
// table of its own: 05/07/2027 becomes 05072027.
TEST_F(Pack, FeeKeyOfTheTournamentsPeriod) {
    DllTournoi t{};
    EXPECT_EQ(GetCleEngagements(t), "T00000000-00000000");
    Ecrire(t.debut, "05/07/2027");
    Ecrire(t.fin, "14/07/2027");
    EXPECT_EQ(GetCleEngagements(t), "T05072027-14072027");
}

TEST(Montants, TypedAmountsReadTheSameUnderAFrenchLocale) {
    const char* avant = std::setlocale(LC_ALL, nullptr);
    // Copied at once, since the next setlocale call may overwrite the string the pointer leads to.
    const std::string sauve = avant ? avant : "C";
    ASSERT_NE(std::setlocale(LC_ALL, "fr_FR.UTF-8"), nullptr) << "the French locale is missing";
    struct Cas {
        const char* texte;
        std::int32_t centimes;
    };
    // Both comma and point separate the cents, as does the E of "12E50", and the letter O counts
    // as a zero. "0,29" guards against truncation, as 0.29 times 100 in floating point falls just
    // under 29. An amount too large for 32 bits stops at the largest value, and "-3,5" reads its
    // one decimal as tenths: -350.
    const Cas cas[] = {{"12,50\x80", 1250}, {"1O", 1000},    {"12.5", 1250}, {"12E50", 1250},
                       {"", 0},             {"abc", 0},      {"0,29", 29},   {" 7", 700},
                       {"99999999999", 0x7FFFFFFF},          {"-3,5", -350}};
    for (const Cas& c : cas)
        EXPECT_EQ(LireMontant(c.texte), c.centimes) << c.texte;
    // Output keeps the point even while the locale's separator is the comma. The flag chooses the
    // euro sign of code page 1252 or a blank in its place.
    EXPECT_EQ(FormaterMontant(1250, true), "12.50\x80");
    EXPECT_EQ(FormaterMontant(5, false), "0.05 ");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, sauve.c_str());
}

TEST(Montants, FeeTablesReadWhatTheyCan) {
    // The table has twelve places. The empty and unreadable fields become 0 but keep their place,
    // so "5" lands at index 5 and "11" at index 11; the last two fields are dropped.
    const TableEngagements t = LireEntiers("1000;1500;;2000;x;5;6;7;8;9;10;11;12;13;");
    EXPECT_EQ(t.montants[0], 1000);
    EXPECT_EQ(t.montants[1], 1500);
    EXPECT_EQ(t.montants[2], 0);
    EXPECT_EQ(t.montants[3], 2000);
    EXPECT_EQ(t.montants[11], 11);
    // Adults start at index 4 and the entry count starts at 1: one entry reads index 4, the "x",
    // and two entries read index 5. A count beyond a category's places gives 0, as with five
    // entries for a team.
    EXPECT_EQ(t.Montant(CATEGORIE_ADULTE, 1), 0);
    EXPECT_EQ(t.Montant(CATEGORIE_ADULTE, 2), 5);
    EXPECT_EQ(t.Montant(CATEGORIE_EQUIPE, 5), 0);
    // No ";" at all: nothing is read, nothing breaks.
    EXPECT_FALSE(LireEntiers("1000 1500 2000").Definie());
    EXPECT_FALSE(LireEntiers("").Definie());
    // A field counts once its ";" is reached, so the 200 at the end is not read.
    const TableEngagements partielle = LireEntiers("100;200");
    EXPECT_EQ(partielle.montants[0], 100);
    EXPECT_EQ(partielle.montants[1], 0);
    EXPECT_EQ(LireEntiers(EcrireEntiers(t)).montants, t.montants);
}

namespace {

// Adds a player whose bit n in epreuves enters event n, with payments in euros. The reference
// points into the fake host's vector and may dangle once another player is added.
DllJoueur& Payeur(const char* nom, std::uint32_t epreuves, float especes, float cheque,
                  float solde) {
    DllJoueur& j = Joueur(nom, "A");
    j.epreuves = epreuves;
    j.especes = especes;
    j.cheque = cheque;
    j.solde = solde;
    return j;
}

} // namespace

TEST_F(Pack, PaymentCheckTellsUndefinedFeesOnceThenWrongPayments) {
    Epreuve("Simple Messieurs");
    Epreuve("Double Messieurs");
    Epreuve("Consolante")
        .consolante = 1;
    const Contexte c = PreparerContexte(M().jeton, nullptr, &hote);
    // No table: told, and nothing else.
    EXPECT_FALSE(VerifierReglements(c));
    // The first message is the check's title, so two messages mean a single complaint.
    ASSERT_EQ(M().messages.size(), 2u);
    EXPECT_EQ(M().messages[1].texte.substr(0, 40), "Vous devez saisir le montant des engagem");

    // Adults pay 15.00 for one entry; two entries are not set.
    TableEngagements t;
    // Index 4 is the adults' fee for one entry; index 5 stays 0, which leaves two entries
    // undefined.
    t.montants[4] = 1500;
    EcrireTable(c, t);
    Payeur("UN", 0b011, 10, 0, 10);   // two entries: undefined
    Payeur("DEUX", 0b011, 0, 0, 0);   // the same pair: told once
    Payeur("TROIS", 0b101, 0, 15, 0); // one counted entry (consolation left out)
    M().messages.clear();
    EXPECT_FALSE(VerifierReglements(c));
    std::vector<std::string> m = Textes();
    // Two players have the same undefined fee, yet the line must appear once. It is counted
    // because its place among the other messages is not what is tested.
    EXPECT_EQ(std::count_if(m.begin(), m.end(),
                            [](const std::string& s) {
                                return s.find("montant de 2 inscription(s) pour les adultes") !=
                                       std::string::npos;
                            }),
              1);
    EXPECT_NE(m.back().find("Si les consolantes sont gratuites"), std::string::npos);

    // With the two-entry fee set: only the payments that differ.
    t.montants[5] = 2500;
    EcrireTable(c, t);
    // Index 2 is TROIS, the third payer added, now 0.50 short of the 15.00 due.
    M().joueurs[2].cheque = 14.5f; // paid too little
    Payeur("QUATRE", 0b001, 20, 0, 0); // too much
    Payeur("CINQ", 0b001, 5, 5, 5);    // cash + cheque + still due = fee
    M().messages.clear();
    EXPECT_FALSE(VerifierReglements(c));
    m = Textes();
    // The title and three payers. UN's 10 in cash and 10 still due make 20.00 against 25.00, TROIS
    // has 14.50 and QUATRE 20.00 against 15.00. DEUX paid nothing and is left out as free, and
    // CINQ's 5 + 5 + 5 is exact.
    ASSERT_EQ(m.size(), 4u) << m.back();
    EXPECT_EQ(m[0], "V\xE9rification des r\xE8glements");
    EXPECT_EQ(m[1], "Adulte 2 inscriptions - R\xE8glement total de 20.00 euros insuffisant");
    EXPECT_EQ(m[2], "Adulte 1 inscription   - R\xE8glement total de 14.50 euros insuffisant");
    EXPECT_EQ(m[3], "Adulte 1 inscription   - R\xE8glement total de 20.00 euros trop important");
    EXPECT_TRUE(M().messages[2].ref);
    // The message carries a reference to the player, which lets the host lead from the line to the
    // person concerned.
    const int joueur = M().messages[2].sel.joueur;
    EXPECT_EQ(joueur, 2);

    // A Swiss tournament says no "euros".
    std::memcpy(M().tournoi.type, "Swiss\0\0\0", 8);
    // c was prepared while the tournament was still French, so the changed type needs a new
    // context, and the fees are written again through it.
    const Contexte suisse = PreparerContexte(M().jeton, nullptr, &hote);
    EcrireTable(suisse, t);
    M().messages.clear();
    VerifierReglements(suisse);
    for (const std::string& s : Textes())
        EXPECT_EQ(s.find("euros"), std::string::npos) << s;
}

TEST_F(Pack, FinancialSummaryCountsPayersAndPrintsAmounts) {
    Epreuve("Simple Messieurs");
    Epreuve("Double Messieurs");
    Epreuve("Consolante").consolante = 1;
    const Contexte c = PreparerContexte(M().jeton, nullptr, &hote);
    TableEngagements t;
    t.montants[4] = 1250;
    t.montants[5] = 2000;
    EcrireTable(c, t);
    Payeur("UN", 0b001, 12.5f, 0, 0);
    Payeur("DEUX", 0b011, 0, 20, 0);
    Payeur("TROIS", 0b101, 0, 0, 0); // free, one counted entry
    Payeur("QUATRE", 0b011, 0, 0, 7);
    const BilanEngagements b = CalculerBilan(c);
    // UN and TROIS have one counted entry, DEUX and QUATRE two, so the places for one and two
    // entries hold 2 each and the entries add up to 2 x 1 + 2 x 2 = 6. TROIS is among the payers
    // here although nothing was paid, and is also the one counted as free.
    EXPECT_EQ(b.payeurs[CATEGORIE_ADULTE][0], 2);
    EXPECT_EQ(b.payeurs[CATEGORIE_ADULTE][1], 2);
    EXPECT_EQ(b.totalPayeurs[CATEGORIE_ADULTE], 4);
    EXPECT_EQ(b.totalEntrees[CATEGORIE_ADULTE], 6);
    // Totals are in cents while the records hold euros: 12.5 becomes 1250, and the 7 still due
    // becomes 700.
    EXPECT_EQ(b.especes, 1250);
    EXPECT_EQ(b.cheques, 2000);
    EXPECT_EQ(b.soldes, 700);
    EXPECT_EQ(b.gratuits[CATEGORIE_ADULTE][1], 1);

    const Resultat r = Imprimer(ENTREE_BILAN, IMP_MODE_TOUT);
    ASSERT_EQ(r.pages, 1);
    EXPECT_TRUE(r.Contient(0, "Bilan Financier"));
    EXPECT_TRUE(r.Contient(0, "(Consolantes NON prises en compte)"));
    EXPECT_TRUE(r.Contient(0, "65.00\x80")); // 2 x 12.50 + 2 x 20.00
    EXPECT_TRUE(r.Contient(0, "BILAN REEL"));

    std::memcpy(M().tournoi.type, "Swiss\0\0\0", 8);
    const Resultat s = Imprimer(ENTREE_BILAN, IMP_MODE_TOUT);
    for (const std::string& x : s.Textes(0))
        EXPECT_EQ(x.find('\x80'), std::string::npos) << x;
    // The blank at the end stands where the euro sign was, so the amount itself is unchanged.
    EXPECT_TRUE(s.Contient(0, "65.00 "));
}
