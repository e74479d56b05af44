// Match formats and leagues of the Swiss and table-tennis libraries.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/types_other/bibliotheques.h"

namespace {

using testautres::Plugin;
using testautres::Ref;
using testautres::texte;

// Checks the match formats and leagues that the libraries list, both by key or number and by
// enumeration. The enumerator works on the object it came from: Suivant and Atteindre move that
// object, and its getters then read the row reached, so the order of calls matters. Each walk
// begins with Premier and has an upper bound, so a list without end fails instead of hanging. The
// table-tennis libraries share one table of formats, while the Swiss one has its own keys.
struct Ligne {
    const char* nom;
    int cle;
};

// In enumeration order: the walk below compares by position, and the first row is also the answer
// for an unknown key.
const std::vector<Ligne> kFormatsTt = {
    {"A - 3 sets en 21 points", 0},
    {"B - 3 sets en 11 points", 2},
    {"C - 5 sets en 11 points", 18},
};

TEST(FormatsTt, TheThreeFormats) {
    for (const auto& t : testautres::kTypesTt) {
        SCOPED_TRACE(t.nom);
        Ref<IObjectFactory> f(t.plugin().fabrique());
        Ref<IFormatMatch> fm(f.get(), TYPE_FORMAT_MATCH);
        EXPECT_EQ(fm->GetCle(), 0) << "as created";
        // Keys: the first row with the key, row A for any other.
        const struct {
            int cle;
            const char* nom;
        } cles[] = {{0, kFormatsTt[0].nom},  {2, kFormatsTt[1].nom},  {18, kFormatsTt[2].nom},
                    {1, kFormatsTt[0].nom},  {16, kFormatsTt[0].nom}, {32, kFormatsTt[0].nom},
                    {255, kFormatsTt[0].nom}};
        // Keys are matched whole, not bit by bit: 16 is one of the bits of 18 and still gives row
        // A.
        for (const auto& c : cles) {
            EXPECT_STREQ(fm->SetCle(static_cast<std::uint8_t>(c.cle))->GetNom(), c.nom) << c.cle;
            const auto octets = testtypes::stocker(fm.get());
            ASSERT_EQ(octets.size(), 1u);
            // A fresh object takes the stored byte, so the name can come from nowhere but that
            // byte.
            Ref<IFormatMatch> relu(f.get(), TYPE_FORMAT_MATCH);
            testtypes::charger(relu.get(), octets);
            EXPECT_STREQ(relu->GetNom(), c.nom) << c.cle;
        }
        // Premier stands before the first row, so the first Suivant reaches format A.
        IEnumType* e = fm.enumeration();
        e->Premier();
        std::vector<std::string> vus;
        while (e->Suivant() && vus.size() < 10) {
            vus.push_back(fm->GetNom());
            // The name was pushed just before, so size - 1 is the current row: after the second
            // push, row 1 and key 2.
            EXPECT_EQ(fm->GetCle(), kFormatsTt[vus.size() - 1].cle);
        }
        EXPECT_EQ(vus, (std::vector<std::string>{kFormatsTt[0].nom, kFormatsTt[1].nom,
                                                 kFormatsTt[2].nom}));
        // Places count from 0, and success returns the format object itself, now on row C.
        EXPECT_EQ(e->Atteindre(2), fm.get());
        EXPECT_EQ(fm->GetCle(), 18);
        // The place past the last row: no name, key 0.
        EXPECT_EQ(e->Atteindre(3), fm.get());
        EXPECT_EQ(fm->GetNom(), nullptr);
        EXPECT_EQ(fm->GetCle(), 0);
        // One place further is refused with null, and the object falls back to row A instead of
        // keeping its nameless state.
        EXPECT_EQ(e->Atteindre(4), nullptr);
        EXPECT_STREQ(fm->GetNom(), kFormatsTt[0].nom);
        Ref<IFormatMatch> copie(f.get(), TYPE_FORMAT_MATCH);
        copie->Copier(fm->SetCle(2));
        EXPECT_EQ(copie->GetCle(), 2);
    }
}

TEST(FormatsSuisses, TheTennisFormats) {
    Ref<IObjectFactory> f(testautres::ch().fabrique());
    Ref<IFormatMatch> fm(f.get(), TYPE_FORMAT_MATCH);
    std::vector<int> cles;
    fm.enumeration()->Premier();
    while (fm.enumeration()->Suivant() && cles.size() < 10)
        cles.push_back(fm->GetCle());
    // The keys are not a plain count: 32 follows 5, so a position in this list cannot stand for a
    // key.
    EXPECT_EQ(cles, (std::vector<int>{0, 1, 2, 3, 4, 5, 32}));
    // The literal is cut after \xE9 because the next letter, c, is a hex digit and would be read
    // as part of the escape.
    EXPECT_STREQ(fm->SetCle(32)->GetNom(), "G - 3 jeux d\xE9"
                                           "cisifs");
}

// How many leagues a library lists, and a few of them by number: the names
// between come from the federations' lists, checked below for what every
// list must be (named, distinct, enumerated in number order).
struct Ligues {
    const char* nom;
    Plugin& (*plugin)();
    // Leagues are numbered from 1 to this count without gaps, as the loop over the numbers
    // requires.
    int nombre;
    // Pairs of league number and expected name, the number counted from 1.
    std::vector<std::pair<int, const char*>> connues;
};

TEST(Ligues, NamesNumbersAndEnumeration) {
    // Two libraries list the same leagues, so their rows share these pairs.
    const std::vector<std::pair<int, const char*>> belges = {{1, "Comit\xE9 national"},
                                                             {4, "Comit\xE9 Provincial Li\xE8ge"},
                                                             {5, "Comit\xE9 Provincial Namur"}};
    const Ligues cas[] = {
        {"FRBTT", testautres::ttBe, 5, belges},
        {"ERT", testautres::ttR, 5, belges},
        {"FROTTBF",
         testautres::ttWb,
         5,
         {{1, "FROTTBF"}, {3, "FROTTBF Li\xE8ge"}, {5, "FROTTBF Hainaut"}}},
        {"FFTT",
         testautres::ttFr,
         3,
         {{1, "Alsace"},
          {3, "Midi-Pyr\xE9n\xE9"
              "es"}}},
        {"Swiss",
         testautres::ch,
         30,
         {{1, "Groupement Fribourgeois"},
          {3, "Groupement Neuch\xE2telois"},
          {18, "B\xFCndner Tennisverband"},
          {30, "Svizzera Meridionale"}}},
    };
    for (const Ligues& c : cas) {
        SCOPED_TRACE(c.nom);
        Ref<IObjectFactory> f(c.plugin().fabrique());
        Ref<ILigue> l(f.get(), TYPE_LIGUE);
        const int n = c.nombre;
        // No league answers the empty text, as every caller expects.
        EXPECT_TRUE(l->IsVide());
        EXPECT_EQ(texte(l->GetNom()), "");
        std::vector<std::string> noms;
        for (int numero = 1; numero <= n; ++numero) {
            noms.push_back(texte(l->SetNumero(static_cast<std::int16_t>(numero))->GetNom()));
            EXPECT_NE(noms.back(), "") << numero;
            EXPECT_EQ(l->GetNumero(), numero);
            EXPECT_FALSE(l->IsVide());
        }
        // A set drops duplicates, so equal sizes mean that the names are distinct.
        EXPECT_EQ(std::set<std::string>(noms.begin(), noms.end()).size(), noms.size())
            << "two leagues of one name";
        // League 1 sits at index 0 of the names collected above.
        for (const auto& [numero, nom] : c.connues)
            EXPECT_EQ(noms[static_cast<std::size_t>(numero - 1)], nom) << numero;
        // A number outside the list is neither clamped nor kept: it reads back as 0, the value for
        // no league.
        for (int numero : {0, -1, n + 1, 32767}) {
            l->SetNumero(static_cast<std::int16_t>(numero));
            EXPECT_TRUE(l->IsVide()) << numero;
            EXPECT_EQ(l->GetNumero(), 0);
            EXPECT_EQ(texte(l->GetNom()), "") << numero;
        }
        Ref<ILigue> copie(f.get(), TYPE_LIGUE);
        copie->Copier(l->SetNumero(2));
        EXPECT_EQ(copie->GetNumero(), 2);
        EXPECT_TRUE(copie->Effacer()->IsVide());

        IEnumType* e = l.enumeration();
        e->Premier();
        std::vector<std::string> vus;
        // The bound lets one name more than expected through, so a surplus league shows up in the
        // comparison below. With three leagues the walk stops after four names at the latest.
        while (e->Suivant() && vus.size() <= noms.size())
            vus.push_back(l->GetNom());
        EXPECT_EQ(vus, noms);
        // Running off the end leaves the object without a league, not on the last one.
        EXPECT_TRUE(l->IsVide());
        EXPECT_EQ(e->Atteindre(static_cast<std::int16_t>(n)), l.get());
        // Places given to Atteindre and league numbers differ by one here: with five leagues,
        // place 5 leaves number 4, while place 6 answers null and empties the object.
        EXPECT_EQ(l->GetNumero(), n - 1);
        EXPECT_EQ(e->Atteindre(static_cast<std::int16_t>(n + 1)), nullptr);
        EXPECT_TRUE(l->IsVide());
    }
}

} // namespace
