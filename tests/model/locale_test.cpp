#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "model/date.h"
#include "model/heure.h"
#include "model/montant.h"

namespace {

// The user interface sets the C locale from the environment; no text of
// the value types may follow it.
TEST(ValeursEtLocaleC, TextsIgnoreTheCLocale) {
    const std::string ancienne = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "fr_FR.UTF-8 is not installed (scripts/install-deps.sh installs it)";
    const char ancienSeparateur = SeparateurDecimal();
    SetSeparateurDecimal('.');

    EXPECT_EQ(CMontant("12.50").GetCentimes(), 1250);
    CMontant m;
    m.SetCentimes(-123456);
    EXPECT_EQ(m.GetTexte(), "-1234.56");
    EXPECT_EQ(CDate(1, 2, 2007).GetTexte(), "01/02/2007");
    CHeure h;
    h.SetTexte("9h30");
    EXPECT_EQ(h.GetTexte(), " 9h30");

    SetSeparateurDecimal(ancienSeparateur);
    std::setlocale(LC_ALL, ancienne.c_str());
}

} // namespace
