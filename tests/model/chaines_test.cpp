/*
 * Checks the table of numbered texts behind day and month names: the built-in French entries,
 * their order, and a chosen language laid over them. The language is shared by the whole program,
 * so a guard object restores the built-in texts when a test ends.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/chaines.h"
#include "model/date.h"

namespace {

// Puts the built-in texts back after a test that chose a language.
struct LangueChoisie {
    explicit LangueChoisie(std::map<std::uint32_t, std::string> textes) {
        TableChaines().setLanguage(std::move(textes));
    }
    ~LangueChoisie() { TableChaines().clearLanguage(); }
};

TEST(Chaines, DayAndMonthNamesInWindows1252) {
    const char* const jours[] = {"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                 "Jeudi",    "Vendredi", "Samedi"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Chaine(5091 + i), jours[i]);
    // December is written with the octal \351 because a hex escape would swallow the following c
    // as another digit.
    const char* const mois[] = {"Janvier",   "F\xE9vrier", "Mars",     "Avril",
                                "Mai",       "Juin",       "Juillet",  "Ao\xFBt",
                                "Septembre", "Octobre",    "Novembre", "D\351cembre"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Chaine(5098 + i), mois[i]);
    // Eight characters in eight bytes: the accented letter takes a single byte, unlike in UTF-8.
    EXPECT_EQ(Chaine(5109).size(), 8u);
    EXPECT_EQ(Chaine(1), "");
}

TEST(Chaines, TheChosenLanguageReplacesTheNamesAndFallsBackToFrench) {
    // Only two ids are supplied, so Tuesday and November must come from the French table.
    const LangueChoisie anglais({{5092, "Monday"}, {5109, "December"}});
    EXPECT_EQ(CDate(1, 1, 2007).GetNomJour(), "Monday");
    EXPECT_EQ(CDate(2, 1, 2007).GetNomJour(), "Mardi");
    EXPECT_EQ(CDate(1, 12, 2007).GetNomMois(), "December");
    EXPECT_EQ(CDate(1, 11, 2007).GetNomMois(), "Novembre");
}

TEST(Chaines, BuiltInTableIsInAscendingOrder) {
    const auto table = ChainesFrancaises();
    ASSERT_FALSE(table.empty());
    // Strictly ascending, so a duplicate id fails too.
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].id, table[i].id);
    for (const auto& e : table)
        EXPECT_EQ(e.text.find('\0'), std::string_view::npos) << e.id;
}

} // namespace
