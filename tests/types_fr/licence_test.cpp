// The French licence number, in both libraries.

#include <gtest/gtest.h>

#include <string>

#include "tests/types_fr/outils.h"

namespace {

using testtypes::Plugin;
using testtypes::Ref;

struct Bibliotheque {
    const char* nom;
    // A function pointer rather than a reference, so registering the tests loads nothing; the
    // library is opened at the first call from a test body.
    Plugin& (*plugin)();
};
// Test names carry the library's name.
void PrintTo(const Bibliotheque& b, std::ostream* os) {
    *os << b.nom;
}

class Licence : public ::testing::TestWithParam<Bibliotheque> {};

// The cases fit a letter taken from the number modulo 23 in an alphabet without I, O and Q,
// remainder 0 giving Z: 1234567 leaves 19, which is V, and both 1 and 24 leave 1, which is A. Zero
// counts as no number even though it has seven digits.
TEST_P(Licence, SevenDigitsAndTheirCheckLetter) {
    Ref<IObjectFactory> f(GetParam().plugin().fabrique());
    Ref<ILicence> l(f.get(), TYPE_LICENCE);
    ASSERT_TRUE(l);
    const struct {
        const char* texte;
        const char* lu; // "" for no number
    } cas[] = {
        {"1234567V", "1234567V"}, {"1234567v", "1234567V"}, {"0000001A", "0000001A"},
        {"0000002B", "0000002B"}, {"0000009J", "0000009J"}, {"0000023Z", "0000023Z"},
        {"0000024A", "0000024A"}, {"0123456R", "0123456R"}, {"9999999N", "9999999N"},
        {"1234567A", ""},         {"123456V", ""},          {"12345678V", ""},
        {"0000000A", ""},         {"1234567", ""},          {"", ""},
        {"1234567VV", ""},        {" 123456R", ""},         {"123A567H", ""},
        {"12345 7V", ""},         {"+234567V", ""},         {"1234567\xDD", ""},
    };
    for (const auto& c : cas) {
        // A valid number goes in first, so a refused text has to clear the object; one that merely
        // kept the old value would still show 7654321N.
        l->SetTexte("7654321N", 0);
        l->SetTexte(c.texte, 0);
        EXPECT_STREQ(l->GetTexte(), c.lu) << c.texte;
        EXPECT_EQ(l->IsVide(), *c.lu == '\0') << c.texte;
    }
    l->SetTexte(nullptr, 0);
    EXPECT_TRUE(l->IsVide());
}

TEST_P(Licence, CopyCompareAndStore) {
    Ref<IObjectFactory> f(GetParam().plugin().fabrique());
    Ref<ILicence> a(f.get(), TYPE_LICENCE), b(f.get(), TYPE_LICENCE);
    a->SetTexte("1234567V", 0);
    b->SetTexte("0000024A", 0);
    EXPECT_EQ(a->Comparer(b.get()), 1234567 - 24);
    EXPECT_EQ(b->Comparer(a.get()), 24 - 1234567);
    EXPECT_FALSE(a->IsEgal(b.get()));
    b->Copier(a.get());
    EXPECT_TRUE(a->IsEgal(b.get()));
    EXPECT_EQ(a->Comparer(b.get()), 0);

    // The number is stored alone, as four little-endian bytes: 1234567 is 0x0012D687. The letter
    // is worked out again after loading.
    EXPECT_EQ(testtypes::stocker(a.get()), (std::vector<std::uint8_t>{0x87, 0xD6, 0x12, 0x00}));
    EXPECT_TRUE(b->Effacer()->IsVide());
    EXPECT_STREQ(b->GetTexte(), "");
    testtypes::charger(b.get(), {0x87, 0xD6, 0x12, 0x00});
    EXPECT_STREQ(b->GetTexte(), "1234567V");
    // Bit 31 is not part of the number; larger numbers show their last seven digits.
    testtypes::charger(b.get(), {0xFF, 0xFF, 0xFF, 0xFF});
    // The letter comes from the whole number, not from the digits shown: 2147483647 modulo 23 is
    // 5, hence E, while 7483647 would leave 22 and give Y.
    EXPECT_STREQ(b->GetTexte(), "7483647E");
    EXPECT_EQ(b->Comparer(a.get()), 2147483647 - 1234567);
    EXPECT_EQ(a->Comparer(b.get()), 1234567 - 2147483647);
    // A short read gives no number.
    testtypes::charger(b.get(), {0x01, 0x02});
    EXPECT_TRUE(b->IsVide());
}

TEST_P(Licence, TheTextBufferIsSharedAndOverwritten) {
    Ref<IObjectFactory> f(GetParam().plugin().fabrique());
    Ref<ILicence> a(f.get(), TYPE_LICENCE), b(f.get(), TYPE_LICENCE);
    a->SetTexte("1234567V", 0);
    b->SetTexte("0000024A", 0);
    const char* ta = a->GetTexte();
    // This copy has to be made before b is asked for its text, because that call rewrites the
    // characters ta points at.
    const std::string copie = ta;
    const char* tb = b->GetTexte();
    EXPECT_EQ(copie, "1234567V");
    EXPECT_STREQ(tb, "0000024A");
    EXPECT_STREQ(ta, "0000024A"); // the caller had to copy the first one
}

INSTANTIATE_TEST_SUITE_P(Bibliotheques, Licence,
                         ::testing::Values(Bibliotheque{"VtrTypesFr32", Plugin::fr},
                                           Bibliotheque{"VtrTypesFrTeam32", Plugin::frTeam}),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
