/*
 * Checks how CMontant turns floats and text into a signed 32-bit count of hundredths, and how it
 * turns that count back into text or a double. Reading and writing text both depend on one decimal
 * separator shared by the whole program, so the tests that touch it first pin it with a
 * Separateur, which puts the old one back when its scope ends. The last two tests set LC_ALL and
 * check which separator the program derives from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>

#include "environnement.h"
#include "model/montant.h"

namespace {

// Pins the program's separator for one test.
class Separateur {
public:
    // The initializer list runs before the body, so the old separator is saved before it is
    // replaced.
    explicit Separateur(char s) : ancien_(SeparateurDecimal()) { SetSeparateurDecimal(s); }
    ~Separateur() { SetSeparateurDecimal(ancien_); }

private:
    char ancien_;
};

TEST(Montant, FromASinglePrecisionValueTruncatesTheDoubleProduct) {
    // 0.29f is really about 0.28999999, so its product with 100 taken in double is just under 29
    // and truncates to 28. The same product in float would round up to 29.
    const std::pair<float, std::int32_t> cas[] = {
        {0.29f, 28},
        {-0.29f, -28},
        {12.5f, 1250},
        {0.0f, 0},
        {1234.56f, 123456},
        {-3.25f, -325},
        // Outside the range of cents, or not a number: nothing.
        {1e10f, 0},
        {-1e10f, 0},
        {std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& [valeur, centimes] : cas)
        EXPECT_EQ(CMontant(valeur).GetCentimes(), centimes) << valeur;
}

TEST(Montant, ParsesWithTheCommaAsSeparator) {
    const Separateur virgule(',');
    // Digits past the second decimal are dropped, not rounded. The 11-character limit cuts
    // "-21474836,48" to "-21474836,4", hence -2147483640. "50000000" would wrap to a positive
    // number, so looking at the sign of the result would not be enough to detect overflow.
    const std::pair<const char*, std::int32_t> cas[] = {
        {"12", 1200},
        {"12,", 1200},
        {"12,5", 1250},
        {"3,5", 350},
        {"12,50", 1250},
        {"12,345", 1234},
        {"-3,25", -325},
        {"-0,05", -5},
        {"-0,5", -50},
        {"0,05", 5},
        {"  12,50", 1250},
        {"+7,1", 710},
        {"1,2x", 120},
        {"1,x2", 100},
        {"12.50", 1200}, // not the separator
        {"abc", 0},
        {"", 0},
        {"1234567,891234", 123456789}, // only the first 11 characters count
        {"-21474836,48", -2147483640},
        {"21474836,47", 2147483647},
        // Amounts that do not fit give 0 rather than a wrapped amount.
        {"21474836,48", 0},
        {"30000000", 0},
        {"50000000", 0},
        {"-50000000", 0},
        {"12345678901", 0},
    };
    for (const auto& [texte, centimes] : cas)
        EXPECT_EQ(CMontant(texte).GetCentimes(), centimes) << '"' << texte << '"';
}

TEST(Montant, ParsesWithThePointAsSeparator) {
    const Separateur point('.');
    EXPECT_EQ(CMontant("12.50").GetCentimes(), 1250);
    EXPECT_EQ(CMontant("-0.05").GetCentimes(), -5);
    EXPECT_EQ(CMontant("12,50").GetCentimes(), 1200);
}

TEST(Montant, Text) {
    const Separateur virgule(',');
    // For -1 the whole part is 0 and carries no sign, so the minus has to be written separately.
    // The minimum has no positive counterpart in 32 bits, so it cannot simply be negated.
    const std::pair<std::int32_t, const char*> cas[] = {
        {0, ""},
        {-1, "-0,01"},
        {100, "1,00"},
        {5, "0,05"},
        {-50, "-0,50"},
        {123456, "1234,56"},
        {-325, "-3,25"},
        {std::numeric_limits<std::int32_t>::max(), "21474836,47"},
        {std::numeric_limits<std::int32_t>::min(), "-21474836,48"},
    };
    for (const auto& [centimes, texte] : cas) {
        CMontant m;
        m.SetCentimes(centimes);
        EXPECT_EQ(m.GetTexte(), texte) << centimes;
    }
    const Separateur point('.');
    CMontant m;
    m.SetCentimes(1250);
    EXPECT_EQ(m.GetTexte(), "12.50");
}

TEST(Montant, AmountsReadBackFromTheirText) {
    const Separateur virgule(',');
    // The 32-bit minimum cannot be in this list: its text has 12 characters and parsing reads 11.
    // The maximum, "21474836,47", just fits.
    for (const std::int32_t c :
         {1, -1, 99, -99, 100, -100, 101, 123456, -123456, 99999999, -99999999, 2147483647}) {
        CMontant m;
        m.SetCentimes(c);
        EXPECT_EQ(CMontant(m.GetTexte()).GetCentimes(), c) << m.GetTexte();
    }
}

TEST(Montant, ValueInCurrencyUnits) {
    CMontant m;
    m.SetCentimes(-1234);
    EXPECT_DOUBLE_EQ(m.GetValeur(), -12.34);
}

// The separator comes from the user's locale settings in the environment,
// whatever the C locale says.
TEST(Montant, SeparatorFromTheUserLocale) {
    // Starting from '#' shows that the '.' read below was stored by GetSeparateurDecimal, which
    // updates the program's separator as well as returning it.
    const Separateur garde('#');
    {
        VariableFixee langue("LC_ALL", "C");
        EXPECT_EQ(GetSeparateurDecimal(), '.');
        EXPECT_EQ(SeparateurDecimal(), '.');
    }
    {
        // A locale that is not installed gives '.' and keeps the one in force.
        SetSeparateurDecimal(',');
        VariableFixee langue("LC_ALL", "xx_NOWHERE.UTF-8");
        EXPECT_EQ(GetSeparateurDecimal(), '.');
        EXPECT_EQ(SeparateurDecimal(), ',');
    }
}

TEST(Montant, SeparatorOfTheFrenchLocale) {
    try {
        std::locale("fr_FR.UTF-8");
    } catch (const std::exception&) {
        GTEST_SKIP() << "fr_FR.UTF-8 is not installed (scripts/install-deps.sh installs it)";
    }
    // Starting from '.' makes the change to ',' visible.
    const Separateur garde('.');
    VariableFixee langue("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(GetSeparateurDecimal(), ',');
    EXPECT_EQ(SeparateurDecimal(), ',');
}

} // namespace
