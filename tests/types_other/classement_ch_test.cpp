// Swiss rankings over the classes of "vtrParam.ini": positions, competition
// values, NC, their texts, series, walks, averages and stored form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/types_other/bibliotheques.h"

namespace {

using testautres::ch;
using testautres::Ref;
using testautres::texte;
using testtypes::DossierTemp;

// NC is code 32768 and a competition value of v thousandths is kNC - v, so 2.500 is 30268 and
// 1.000 is 31768. Positions are their own code and 0 is unset, which makes the lower of two set
// codes the better ranking.
constexpr int kNC = 0x8000;

// Men: positions 1 to 8, competition values 1.000 to 2.500. Women: positions
// 1 and 2, values 1.500 to 3.000 (higher than any man's).
const char kClasses[] = "[VtrTypesCh-Classement-Messieur]\n"
                        "N1=0;3;Nationale A\n"
                        "N2=0;8;Nationale B\n"
                        "R1=2500;0;R\xE9gionale 1\n"
                        "R2=1000;0;R\xE9gionale 2\n"
                        "NC=0;0;Non class\xE9\n"
                        "[VtrTypesCh-Classement-Dame]\n"
                        "N1=0;2;Dames nationale\n"
                        "R1=3000;0;Dames 1\n"
                        "R2=1500;0;Dames 2\n"
                        "NC=0;0;Dames NC\n";

// Gives each test its own folder with kClasses and a factory that has read it; dossier_ comes
// first so that the folder outlives the factory.
class ClassementSuisse : public ::testing::Test {
protected:
    void SetUp() override {
        f_ = Ref<IObjectFactory>(ch().fabrique(dossier_.ecrire("c.ini", kClasses)));
    }
    Ref<IClassement> classement() { return Ref<IClassement>(f_.get(), TYPE_CLASSEMENT); }
    // SetValeur takes a signed 16-bit number, so NC goes in as -32768 while GetValeur is expected
    // to give 32768 back. No range is checked on the way, which lets tests build codes that no
    // class holds, such as 20000.
    Ref<IClassement> valeur(int v, std::uint8_t sexe = SEXE_HOMME) {
        Ref<IClassement> c = classement();
        c->SetValeur(static_cast<std::int16_t>(v), sexe);
        return c;
    }

    DossierTemp dossier_;
    Ref<IObjectFactory> f_;
};

// The shown class is found again from the code, so it can differ from the typed one: "R1 1.5" is
// 1500 thousandths, short of the men's R1 at 2500, and comes back as "R2 1.500".
TEST_F(ClassementSuisse, TextsTypedAndShown) {
    const struct {
        const char* tape;
        std::uint8_t sexe;
        int valeur;
        const char* montre;
        const char* serie;
    } cas[] = {
        {"NC", SEXE_HOMME, kNC, "NC", "Non class\xE9"},
        {"NC", SEXE_FEMME, kNC, "NC", "Dames NC"},
        {"", SEXE_HOMME, 0, "", nullptr},
        {"N1 N1", SEXE_HOMME, 1, "N1 N1", "Nationale A"},
        {"N1 3", SEXE_HOMME, 3, "N1 N3", "Nationale A"},
        // The value decides the class: position 4 is past N1's 3.
        {"N1 N4", SEXE_HOMME, 4, "N2 N4", "Nationale B"},
        {"N2 N8", SEXE_HOMME, 8, "N2 N8", "Nationale B"},
        {"N2 n 8", SEXE_HOMME, 8, "N2 N8", "Nationale B"},
        {"R1 2.500", SEXE_HOMME, kNC - 2500, "R1 2.500", "R\xE9gionale 1"},
        {"R2 2.499", SEXE_HOMME, kNC - 2499, "R2 2.499", "R\xE9gionale 2"},
        {"R2 1.000", SEXE_HOMME, kNC - 1000, "R2 1.000", "R\xE9gionale 2"},
        // A decimal point with fewer than three decimals, digits alone read
        // as thousandths, blanks left out, more decimals cut.
        {"R1 1.5", SEXE_HOMME, kNC - 1500, "R2 1.500", "R\xE9gionale 2"},
        {"R2 1500", SEXE_HOMME, kNC - 1500, "R2 1.500", "R\xE9gionale 2"},
        {"R2 1 500", SEXE_HOMME, kNC - 1500, "R2 1.500", "R\xE9gionale 2"},
        {"R2 1.2345", SEXE_HOMME, kNC - 1234, "R2 1.234", "R\xE9gionale 2"},
        {"R2 1.000 (2023)", SEXE_HOMME, kNC - 1000, "R2 1.000", "R\xE9gionale 2"},
        {"N1 N2", SEXE_FEMME, 2, "N1 N2", "Dames nationale"},
        {"R1 3.000", SEXE_FEMME, kNC - 3000, "R1 3.000", "Dames 1"},
        {"R1 1.500", SEXE_FEMME, kNC - 1500, "R2 1.500", "Dames 2"},
        // Numbers a class cannot hold leave the ranking unset.
        {"N2 N9", SEXE_HOMME, 0, "", nullptr},
        {"N2 N0", SEXE_HOMME, 0, "", nullptr},
        {"N2", SEXE_HOMME, 0, "", nullptr},
        {"R2", SEXE_HOMME, 0, "", nullptr},
        {"R1 3.000", SEXE_HOMME, 0, "", nullptr},
        {"R2 0.999", SEXE_HOMME, 0, "", nullptr},
        {"R2 5", SEXE_HOMME, 0, "", nullptr},
        {"N1 N3", SEXE_FEMME, 0, "", nullptr},
        {"N2 N1", SEXE_FEMME, 0, "", nullptr},
        // No class of that name; NC only as written.
        {"X1 12", SEXE_HOMME, 0, "", nullptr},
        {"nc", SEXE_HOMME, 0, "", nullptr},
        {"NC ", SEXE_HOMME, 0, "", nullptr},
    };
    for (const auto& c : cas) {
        Ref<IClassement> k = classement();
        // Start from a set ranking, so that a refused text has to clear the old value and not
        // merely leave a new object unset.
        k->SetTexte("N1 N1", SEXE_HOMME);
        k->SetTexte(c.tape, c.sexe);
        EXPECT_EQ(k->GetValeur(), c.valeur) << c.tape;
        // The sex is taken over even when the text is refused.
        EXPECT_EQ(k->GetSexe(), c.sexe) << c.tape;
        EXPECT_EQ(texte(k->GetTexte()), texte(c.montre)) << c.tape;
        EXPECT_EQ(texte(k->GetSerie()), texte(c.serie)) << c.tape;
        EXPECT_EQ(k->IsVide(), c.valeur == 0) << c.tape;
        EXPECT_EQ(k->IsNonClasse(), c.valeur == kNC) << c.tape;
    }
}

TEST_F(ClassementSuisse, TheSexKeepsItsLowBit) {
    Ref<IClassement> k = classement();
    // Sex 3 is reduced to 1 and so reads the women's table, which reaches 3.000; the men's classes
    // refuse that text. Sex 2 is reduced to 0.
    EXPECT_EQ(k->SetTexte("R1 3.000", 3)->GetValeur(), kNC - 3000);
    EXPECT_EQ(k->GetSexe(), 1);
    EXPECT_EQ(k->SetValeur(5, 2)->GetSexe(), 0);
}

// From unset: NC, the competition values from the smallest up, then the
// positions from the last to the first; every value is shown, typed back and
// stored as itself.
TEST_F(ClassementSuisse, EnumerationOfEachSex) {
    const struct {
        std::uint8_t sexe;
        int positions, valeurMin, valeurMax;
    } sexes[] = {{SEXE_HOMME, 8, 1000, 2500}, {SEXE_FEMME, 2, 1500, 3000}};
    for (const auto& s : sexes) {
        std::vector<int> attendu = {kNC};
        // Counting the value up counts the code down, from 31768 to 30268 for men. With NC and the
        // positions of kClasses the walk has 1 + 1501 + 8 = 1510 steps for men and 1 + 1501 + 2 =
        // 1504 for women.
        for (int v = s.valeurMin; v <= s.valeurMax; ++v)
            attendu.push_back(kNC - v);
        for (int p = s.positions; p >= 1; --p)
            attendu.push_back(p);

        Ref<IClassement> k = valeur(0, s.sexe);
        Ref<IClassement> relu = classement();
        // The enumeration moves k itself: Suivant replaces the value of k, which is why the loop
        // reads k and not the returned pointer.
        IEnumType* e = k.enumeration();
        e->Premier();
        EXPECT_TRUE(k->IsVide());
        std::vector<int> vus;
        // The size test lets in one value too many at most, so a walk that does not end fails the
        // comparison with attendu instead of running forever.
        while (e->Suivant() && vus.size() <= attendu.size()) {
            vus.push_back(k->GetValeur());
            const std::string t = texte(k->GetTexte());
            ASSERT_NE(k->GetSerie(), nullptr) << t;
            EXPECT_EQ(relu->SetTexte(t.c_str(), s.sexe)->GetValeur(), k->GetValeur()) << t;
            const auto octets = testtypes::stocker(k.get());
            ASSERT_EQ(octets.size(), 2u);
            // Two bytes, the low one first: 1.000 is code 31768, 0x7C18, stored as 0x18 0x7C. The
            // shift binds tighter than the bitwise or.
            EXPECT_EQ(octets[0] | octets[1] << 8, k->GetValeur());
            testtypes::charger(relu.get(), octets);
            EXPECT_EQ(relu->GetValeur(), k->GetValeur()) << t;
        }
        EXPECT_EQ(vus, attendu) << "sex " << int(s.sexe);
        EXPECT_TRUE(k->IsVide());
        EXPECT_EQ(e->Atteindre(0), nullptr);
        EXPECT_EQ(e->Atteindre(5), nullptr);
        EXPECT_TRUE(k->IsVide()) << "Atteindre changes nothing";
    }
}

// The borders between the kinds of ranking matter most: above NC comes 1.000, above 2.500 comes
// position 8, and going up from position 1 ends at unset. Unset goes up to NC but down to itself.
TEST_F(ClassementSuisse, OneStepUpAndDown) {
    const struct {
        int depuis;
        int monte;
        int descend;
    } cas[] = {
        {0, kNC, 0},
        {kNC, kNC - 1000, 0},
        {kNC - 1000, kNC - 1001, kNC},
        {kNC - 1700, kNC - 1701, kNC - 1699},
        {kNC - 2500, 8, kNC - 2499},
        {8, 7, kNC - 2500},
        {5, 4, 6},
        {1, 0, 2},
    };
    for (const auto& c : cas) {
        // Monter and Descendre change the object they are called on, so each direction starts from
        // a fresh one.
        EXPECT_EQ(valeur(c.depuis)->Monter()->GetValeur(), c.monte) << c.depuis;
        EXPECT_EQ(valeur(c.depuis)->Descendre()->GetValeur(), c.descend) << c.depuis;
    }
}

// To be averaged, rankings are placed on one scale without gaps: positions 1 to 8 keep their code,
// a value v becomes 8 + 2500 + 1 - v, so 2.500 is 9 and 1.000 is 1509, and NC is 1510. Position 1
// with NC gives (1 + 1510) / 2 = 755, cut to a whole number, and 2509 - 755 = 1754 is the value
// 1.754.
TEST_F(ClassementSuisse, AverageOnTheCommonScale) {
    const struct {
        std::vector<int> membres;
        int moyenne;
    } cas[] = {
        {{2, 5}, 3},
        // Position 8 is code 8, the best competition value code 9.
        {{8, kNC - 2500}, 8},
        {{kNC - 2500, kNC - 2400}, kNC - 2450},
        {{kNC - 1000, kNC}, kNC - 1000},
        {{kNC, kNC}, kNC},
        // Code 755 lies among the competition values: 8 + 2500 + 1 - 755.
        {{1, kNC}, kNC - 1754},
        {{0, 4, 0}, 4},
        {{0, 0}, 0},
        {{}, 0},
        // A value of no class does not count.
        {{20000, 6}, 6},
        {{20000}, 0},
    };
    for (const auto& c : cas) {
        // garde owns the rankings and membres only points at them, so garde has to live until
        // SetMoyenne has returned.
        std::vector<Ref<IClassement>> garde;
        std::vector<IClassement*> membres;
        for (int v : c.membres) {
            garde.push_back(valeur(v));
            membres.push_back(garde.back().get());
        }
        Ref<IClassement> m = classement();
        // Unset members count neither in the sum nor in the divisor: {0, 4, 0} gives 4. An empty
        // list leaves the result unset.
        m->SetMoyenne(membres.data(), static_cast<std::uint8_t>(membres.size()));
        EXPECT_EQ(m->GetValeur(), c.moyenne) << testing::PrintToString(c.membres);
    }
}

// Comparer is negative when its object has the lower code, the better ranking. IsSuperieur means
// the higher code, so NC is superior to 2.500. The sex plays no part in equality.
TEST_F(ClassementSuisse, ComparedByValueBestFirst) {
    Ref<IClassement> position = valeur(8), competition = valeur(kNC - 2500), nc = valeur(kNC);
    EXPECT_LT(position->Comparer(competition.get()), 0);
    EXPECT_LT(competition->Comparer(nc.get()), 0);
    EXPECT_TRUE(nc->IsSuperieur(competition.get()));
    EXPECT_FALSE(position->IsSuperieur(competition.get()));
    EXPECT_TRUE(position->IsSuperieurOuEgal(valeur(8).get()));
    EXPECT_TRUE(position->IsEgal(valeur(8, SEXE_FEMME).get()));
    Ref<IClassement> copie = classement();
    // Copier must bring the sex along: with the men's table 2.800 would show as R1, which starts
    // there at 2.500, and only the women's table gives R2.
    copie->Copier(valeur(kNC - 2800, SEXE_FEMME).get());
    EXPECT_EQ(copie->GetValeur(), kNC - 2800);
    EXPECT_STREQ(copie->GetTexte(), "R2 2.800");
    EXPECT_EQ(copie->Effacer()->GetValeur(), 0);
    EXPECT_EQ(copie->GetSexe(), SEXE_FEMME);
}

// The two stored bytes hold no sex, so a code is kept when the classes of either sex hold it:
// 3.000 stays because the women's R1 starts there, while 3.001 is past both tables and 0.999 is
// below both.
TEST_F(ClassementSuisse, StoredValuesOutsideTheClassesReadAsUnset) {
    const struct {
        int stocke;
        int lu;
    } cas[] = {
        {0, 0},
        {kNC, kNC},
        {1, 1},
        {8, 8},
        {kNC - 1000, kNC - 1000},
        {kNC - 2500, kNC - 2500},
        // Held by the women's tables only: the sex is not stored.
        {kNC - 3000, kNC - 3000},
        {9, 0},
        {kNC - 999, 0},
        {kNC - 3001, 0},
        {20000, 0},
        {kNC + 1, 0},
        {0xFFFF, 0},
    };
    for (const auto& c : cas) {
        Ref<IClassement> k = valeur(5);
        testtypes::charger(k.get(), {static_cast<std::uint8_t>(c.stocke),
                                     static_cast<std::uint8_t>(c.stocke >> 8)});
        EXPECT_EQ(k->GetValeur(), c.lu) << c.stocke;
    }
    Ref<IClassement> k = valeur(5);
    // One byte where two are needed: the ranking becomes unset and does not keep position 5.
    testtypes::charger(k.get(), {0x01});
    EXPECT_TRUE(k->IsVide()) << "a short read";
}

// SetValeur does not check its code, unlike typing and loading, so the texts have to cope with
// codes of no class. 20000 stands for 32768 - 20000 = 12768 thousandths, and the first value class
// has no upper end.
TEST_F(ClassementSuisse, ValuesOfNoClassShowNothing) {
    // Above the largest a a competition value is still the first class's.
    EXPECT_STREQ(valeur(20000)->GetTexte(), "R1 12.768");
    for (int v : {kNC + 1, 0xFFFF}) {
        EXPECT_STREQ(valeur(v)->GetTexte(), "") << v;
        EXPECT_EQ(valeur(v)->GetSerie(), nullptr) << v;
    }
    DossierTemp d;
    Ref<IObjectFactory> f(ch().fabrique(d.ecrire("r.ini", "[VtrTypesCh-Classement-Messieur]\n"
                                                          "N=0;5;N\nR=1000;0;R\n")));
    Ref<IClassement> k(f.get(), TYPE_CLASSEMENT);
    k->SetValeur(static_cast<std::int16_t>(kNC - 999), SEXE_HOMME);
    EXPECT_STREQ(k->GetTexte(), "");
    EXPECT_EQ(k->GetSerie(), nullptr);
}

// The first class of the table can be typed, and a table of value classes
// alone (no position at all) too.
TEST(ClassesSuisses, EveryClassCanBeTypedBack) {
    DossierTemp d;
    Ref<IObjectFactory> f(ch().fabrique(d.ecrire("v.ini", "[VtrTypesCh-Classement-Messieur]\n"
                                                          "A=3000;0;Haut\n"
                                                          "B=1000;0;Bas\n")));
    Ref<IClassement> k(f.get(), TYPE_CLASSEMENT);
    EXPECT_EQ(k->SetTexte("A 3.000", SEXE_HOMME)->GetValeur(), kNC - 3000);
    EXPECT_STREQ(k->GetTexte(), "A 3.000");
    EXPECT_EQ(k->SetTexte("B 1.000", SEXE_HOMME)->GetValeur(), kNC - 1000);
    EXPECT_STREQ(k->GetSerie(), "Bas");
    // NC is in the last class.
    EXPECT_STREQ(k->SetTexte("NC", SEXE_HOMME)->GetSerie(), "Bas");
    EXPECT_EQ(k->Descendre()->GetValeur(), 0);
    // Without positions the walk ends on the best competition value.
    k->SetValeur(static_cast<std::int16_t>(kNC - 3000), SEXE_HOMME);
    EXPECT_EQ(k.enumeration()->Suivant(), nullptr);
    // Set again, because the walk that just ended has cleared the ranking.
    EXPECT_EQ(k->SetValeur(static_cast<std::int16_t>(kNC - 3000), 0)->Descendre()->GetValeur(),
              kNC - 2999);
}

TEST(ClassesSuisses, PositionsWrittenInThousandths) {
    // A position class with a nonzero a writes its positions as a value.
    DossierTemp d;
    // The second number, 1500, is the last position of Top; the first, 1, only selects the way its
    // positions are written. A position stays its own code: "Top 1.234" is 1234, not kNC - 1234,
    // and "Top 12" is position 12, shown as 0.012.
    Ref<IObjectFactory> f(ch().fabrique(d.ecrire("p.ini", "[VtrTypesCh-Classement-Messieur]\n"
                                                          "Top=1;1500;Top\n"
                                                          "R=500;0;R\n")));
    Ref<IClassement> k(f.get(), TYPE_CLASSEMENT);
    EXPECT_STREQ(k->SetTexte("Top 1.234", SEXE_HOMME)->GetTexte(), "Top 1.234");
    EXPECT_EQ(k->GetValeur(), 1234);
    EXPECT_STREQ(k->SetTexte("Top 12", SEXE_HOMME)->GetTexte(), "Top 0.012");
    // Its a is no competition value: the walk goes from NC to R 0.500.
    k.enumeration()->Premier();
    k.enumeration()->Suivant();
    k.enumeration()->Suivant();
    EXPECT_STREQ(k->GetTexte(), "R 0.500");
}

// Without classes every text but NC stays unset; damaged tables give
// walks that end and no crash.
TEST(ClassesSuisses, MissingOrDamagedTables) {
    DossierTemp d;
    std::string bruit;
    // Bytes from 1 to 251 in a fixed scattered order: each run gets the same file, with line ends
    // and brackets in it but no zero byte.
    for (int i = 0; i < 4000; ++i)
        bruit += static_cast<char>((i * 7919) % 251 + 1);
    const struct {
        const char* nom;
        std::string contenu;
    } fichiers[] = {
        {"missing", ""},
        {"noise", bruit},
        {"only a header", "[VtrTypesCh-Classement-Messieur]\n"},
        {"fields missing", "[VtrTypesCh-Classement-Messieur]\nN1=12\nR1=;;\nR2=x;y;z\n"},
        {"huge numbers", "[VtrTypesCh-Classement-Messieur]\nN1=99999999999;99999999999;L\n"
                         "R1=99999999999;0;L\n"},
        {"overlapping ranges", "[VtrTypesCh-Classement-Messieur]\nN1=0;30000;L\nR1=20000;0;L\n"
                               "R2=100;0;L\n"},
    };
    for (const auto& fichier : fichiers) {
        SCOPED_TRACE(fichier.nom);
        Ref<IObjectFactory> f(
            ch().fabrique(fichier.contenu.empty() ? "" : d.ecrire("d.ini", fichier.contenu)));
        ASSERT_TRUE(f);
        Ref<IClassement> k(f.get(), TYPE_CLASSEMENT);
        EXPECT_EQ(k->SetTexte("NC", SEXE_HOMME)->GetValeur(), kNC);
        EXPECT_STREQ(k->GetTexte(), "NC");
        // None of the tables written out above has a women's section, so even those that define N1
        // for men refuse it here.
        k->SetTexte("N1 N1", SEXE_FEMME);
        EXPECT_TRUE(k->IsVide());
        int n = 0;
        k.enumeration()->Premier();
        // The codes from NC down to 1 number 0x8000, so a walk that goes strictly down cannot be
        // longer. The guard lies above that limit: an endless walk leaves the loop and fails the
        // check below.
        while (k.enumeration()->Suivant() && n <= 0x10000) {
            k->GetTexte();
            k->GetSerie();
            ++n;
        }
        EXPECT_LE(n, 0x8000);
        // These calls have to return, whatever they give. In the overlapping table 12768 is both a
        // position and the code of 20.000, and 30000 is the last position.
        for (int v : {1, 100, 12768, 30000, 32767, kNC + 1, 0xFFFF}) {
            k->SetValeur(static_cast<std::int16_t>(v), SEXE_HOMME);
            k->GetTexte();
            k->Descendre();
            k->Monter();
        }
    }
    Ref<IObjectFactory> f(ch().fabrique());
    Ref<IClassement> k(f.get(), TYPE_CLASSEMENT);
    EXPECT_EQ(k->SetTexte("NC", 0)->GetSerie(), nullptr) << "no class for NC without a table";
    k.enumeration()->Premier();
    ASSERT_NE(k.enumeration()->Suivant(), nullptr);
    EXPECT_TRUE(k->IsNonClasse());
    EXPECT_EQ(k.enumeration()->Suivant(), nullptr);
}

// Rankings keep the classes their factory read, whatever the file becomes.
TEST(ClassesSuisses, ObjectsKeepTheClassesOfTheirFactory) {
    DossierTemp d;
    const std::string chemin = d.ecrire("c.ini", kClasses);
    IObjectFactory* f = ch().fabrique(chemin);
    Ref<IClassement> k(f, TYPE_CLASSEMENT);
    // The count reaches 0 although k is still in use: a ranking does not keep its factory alive,
    // so it has to hold on to the classes by itself.
    EXPECT_EQ(f->Release(), 0u);
    d.ecrire("c.ini", "[VtrTypesCh-Classement-Messieur]\nZ=0;1;Z\n");
    Ref<IObjectFactory> autre(ch().fabrique(chemin));
    Ref<IClassement> nouveau(autre.get(), TYPE_CLASSEMENT);
    EXPECT_STREQ(k->SetTexte("N2 N8", SEXE_HOMME)->GetTexte(), "N2 N8");
    EXPECT_TRUE(nouveau->SetTexte("N2 N8", SEXE_HOMME)->IsVide());
    EXPECT_STREQ(nouveau->SetTexte("Z 1", SEXE_HOMME)->GetTexte(), "Z N1");
}

// The example beside the libraries: every value of both sexes, as the
// ranking lists show them.
TEST(ClassesSuisses, TheExampleBesideTheLibrary) {
    Ref<IObjectFactory> f(ch().fabriqueDuDossier());
    Ref<IClassement> k(f.get(), TYPE_CLASSEMENT), relu(f.get(), TYPE_CLASSEMENT);
    // The counts are NC, the competition values one thousandth apart and the positions. For men
    // 4601 values from 0.400 end at 5.000, for women 3701 from 0.300 end at 4.000. The example
    // file and these numbers have to change together.
    const struct {
        std::uint8_t sexe;
        int nombre;
        const char* premier;
        const char* dernier;
    } sexes[] = {{SEXE_HOMME, 1 + 4601 + 300, "R9 0.400", "N1 N1"},
                 {SEXE_FEMME, 1 + 3701 + 150, "R9 0.300", "N1 N1"}};
    for (const auto& s : sexes) {
        k->SetValeur(0, s.sexe);
        k.enumeration()->Premier();
        int n = 0;
        std::string precedent;
        while (k.enumeration()->Suivant()) {
            ++n;
            const std::string t = k->GetTexte();
            if (n == 2) {
                EXPECT_EQ(t, s.premier);
            }
            EXPECT_EQ(relu->SetTexte(t.c_str(), s.sexe)->GetValeur(), k->GetValeur()) << t;
            EXPECT_NE(k->GetSerie(), nullptr) << t;
            precedent = t;
        }
        EXPECT_EQ(n, s.nombre);
        EXPECT_EQ(precedent, s.dernier);
    }
    EXPECT_STREQ(k->SetTexte("N4 N300", SEXE_HOMME)->GetSerie(), "Nationale");
    EXPECT_STREQ(k->SetTexte("R3 3.250", SEXE_HOMME)->GetTexte(), "R3 3.250");
    EXPECT_STREQ(k->GetSerie(), "R\xE9gionale");
    EXPECT_STREQ(k->SetTexte("NC", SEXE_FEMME)->GetSerie(), "Non class\xE9");
    EXPECT_TRUE(k->SetTexte("N4 N300", SEXE_FEMME)->IsVide());
}

} // namespace
