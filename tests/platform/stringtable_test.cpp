/*
 * Checks how a string table resolves a numbered text: the chosen language answers first, then the
 * built-in French entries, and an unknown number gives an empty text. One small built-in array
 * serves the tests, and each test builds its own table over it. The language is given as a map or
 * as a lookup function, so the text returned shows which source answered.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/stringtable.h"

namespace {

// The numbers are out of order, 10 occurs twice and 40 has an empty text, so sorting, duplicates
// and present-but-empty entries are all exercised.
constexpr vtr::StringEntry kFrancais[] = {
    {30, "Trente"}, {10, "Dix"}, {20, "Vingt"}, {10, "Dix bis"}, {40, ""},
};

TEST(StringTable, BuiltInTextsByNumber) {
    const vtr::StringTable t(kFrancais);
    EXPECT_EQ(t.text(10), "Dix") << "the first of two entries wins";
    EXPECT_EQ(t.text(20), "Vingt");
    EXPECT_EQ(t.text(30), "Trente");
    EXPECT_EQ(t.text(40), "");
    EXPECT_EQ(t.text(15), "");
    EXPECT_EQ(t.text(0), "");
    EXPECT_FALSE(t.hasLanguage());
    EXPECT_EQ(t.builtInText(40), std::optional<std::string_view>(""));
    EXPECT_EQ(t.builtInText(15), std::nullopt);
}

TEST(StringTable, ChosenLanguageFirstThenFrenchThenEmpty) {
    vtr::StringTable t(kFrancais);
    t.setLanguage(std::map<std::uint32_t, std::string>{{10, "Ten"}, {50, "Fifty"}});
    EXPECT_TRUE(t.hasLanguage());
    EXPECT_EQ(t.text(10), "Ten");
    EXPECT_EQ(t.text(20), "Vingt");
    EXPECT_EQ(t.text(50), "Fifty");
    EXPECT_EQ(t.text(60), "");
    EXPECT_EQ(t.builtInText(10), std::optional<std::string_view>("Dix"));

    t.clearLanguage();
    EXPECT_FALSE(t.hasLanguage());
    EXPECT_EQ(t.text(10), "Dix");
    EXPECT_EQ(t.text(50), "");
}

// The way a loaded language library answers: a lookup into its own data.
TEST(StringTable, LanguageFromALookup) {
    static const char kTwenty[] = "Twenty";
    vtr::StringTable t(kFrancais);
    t.setLanguage(std::map<std::uint32_t, std::string>{{10, "Ten"}});
    int appels = 0;
    // An engaged but empty answer ends the search, so text(30) is empty and not "Trente", while
    // nullopt for 10 falls back to "Dix".
    t.setLanguage([&appels](std::uint32_t id) -> std::optional<std::string_view> {
        ++appels;
        if (id == 20) return std::string_view(kTwenty);
        if (id == 30) return std::string_view(); // the language has it, empty
        return std::nullopt;
    });
    EXPECT_EQ(t.text(20), "Twenty");
    EXPECT_EQ(t.text(30), "");
    EXPECT_EQ(t.text(10), "Dix") << "the new language replaces the previous one";
    EXPECT_EQ(appels, 3);
}

} // namespace
