// Licence numbers: Swiss nine digits with their dotted form, table-tennis
// seven digits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/types_other/bibliotheques.h"

namespace {

using testautres::Plugin;
using testautres::Ref;

// Checks how licence numbers are read, shown, stored and compared. The table-driven tests go
// through verifier, which types a text, takes the number from the stored bytes and reads the shown
// text back. The last test runs copies, comparisons and damaged stored forms on each of the five
// libraries. An empty licence and the number 0 are the same thing throughout.
struct Cas {
    const char* tape;
    std::uint32_t numero; // 0: no number
    const char* montre;
};

// Rebuilds the number from four stored bytes, lowest first: 0x15, 0xCD, 0x5B, 0x07 is 123456789.
// The top byte is widened to unsigned before the shift, since an int could not hold 0xFF << 24.
std::uint32_t numero(ILicence* l) {
    const auto octets = testtypes::stocker(l);
    EXPECT_EQ(octets.size(), 4u);
    return octets[0] | octets[1] << 8 | octets[2] << 16 |
           static_cast<std::uint32_t>(octets[3]) << 24;
}

void verifier(Plugin& p, const std::vector<Cas>& cas) {
    Ref<IObjectFactory> f(p.fabrique());
    for (const Cas& c : cas) {
        Ref<ILicence> l(f.get(), TYPE_LICENCE);
        l->SetTexte(c.tape, 0);
        EXPECT_EQ(numero(l.get()), c.numero) << c.tape;
        EXPECT_STREQ(l->GetTexte(), c.montre) << c.tape;
        // Zero means no number, which is why even a well-formed row of zeros comes out empty.
        EXPECT_EQ(l->IsVide(), c.numero == 0) << c.tape;
        Ref<ILicence> relu(f.get(), TYPE_LICENCE);
        relu->SetTexte(l->GetTexte(), 0);
        // This holds for refused texts too: they show an empty text, which reads back as another
        // empty licence.
        EXPECT_TRUE(relu->IsEgal(l.get())) << "the text shown reads back: " << c.tape;
    }
}

TEST(LicenceSuisse, NineDigitsOrTheDottedForm) {
    verifier(testautres::ch(), {
                                   {"123456789", 123456789, "123.45.678.9"},
                                   {"123.45.678.9", 123456789, "123.45.678.9"},
                                   {"000000001", 1, "000.00.000.1"},
                                   {"000.00.000.1", 1, "000.00.000.1"},
                                   {"999999999", 999999999, "999.99.999.9"},
                                   {"12345678", 0, ""},
                                   {"1234567890", 0, ""},
                                   {"12345678X", 0, ""},
                                   {"1234 5678", 0, ""},
                                   {"000000000", 0, ""},
                                   {"123.456.78.9", 0, ""},
                                   {"123-45-678-9", 0, ""},
                                   {"123.45.678.X", 0, ""},
                                   {"123.45.678.90", 0, ""},
                                   {" 123456789", 0, ""},
                                   {"", 0, ""},
                               });
}

TEST(LicenceTt, SevenDigits) {
    for (const auto& t : testautres::kTypesTt) {
        SCOPED_TRACE(t.nom);
        // The number is padded back to seven digits when shown: 12345 gives "0012345".
        verifier(t.plugin(), {
                                 {"1234567", 1234567, "1234567"},
                                 {"0012345", 12345, "0012345"},
                                 {"9999999", 9999999, "9999999"},
                                 {"123456", 0, ""},
                                 {"12345678", 0, ""},
                                 {"123456X", 0, ""},
                                 {"12 4567", 0, ""},
                                 {"0000000", 0, ""},
                                 {"1234567V", 0, ""},
                                 {"", 0, ""},
                             });
    }
}

TEST(Licences, CopyCompareStoreAndTheSharedBuffer) {
    for (Plugin* p : {&testautres::ch(), &testautres::ttFr(), &testautres::ttBe(),
                      &testautres::ttWb(), &testautres::ttR()}) {
        SCOPED_TRACE(p->chemin());
        Ref<IObjectFactory> f(p->fabrique());
        Ref<ILicence> a(f.get(), TYPE_LICENCE), b(f.get(), TYPE_LICENCE);
        EXPECT_TRUE(a->IsVide()) << "as created";
        EXPECT_STREQ(a->GetTexte(), "");
        a->SetTexte("123456789", 0);
        // The seven-digit libraries refuse the first text and stay empty, so this gives them one
        // they accept.
        if (a->IsVide()) a->SetTexte("1234567", 0);
        b->Copier(a.get());
        EXPECT_TRUE(b->IsEgal(a.get()));
        EXPECT_EQ(b->Comparer(a.get()), 0);
        testtypes::charger(b.get(), {0x01, 0, 0, 0});
        EXPECT_GT(a->Comparer(b.get()), 0);
        EXPECT_LT(b->Comparer(a.get()), 0);
        // Bit 31 is no part of the number; the text keeps the last digits.
        testtypes::charger(b.get(), {0xFF, 0xFF, 0xFF, 0xFF});
        // All 32 bits set read back as 2147483647 once the top bit is dropped.
        EXPECT_EQ(numero(b.get()), 0x7FFFFFFFu);
        // Copied into a string, because the next GetTexte of any licence in the library reuses the
        // buffer.
        const std::string texte = b->GetTexte();
        // The last nine digits of 2147483647 are 147483647, shown with dots; the last seven are
        // 7483647.
        EXPECT_TRUE(texte == "147.48.364.7" || texte == "7483647") << texte;
        // One buffer for every licence of the library.
        const char* premier = a->GetTexte();
        b->GetTexte();
        // Compares addresses, not contents.
        EXPECT_EQ(premier, a->GetTexte());
        // Two bytes where four are needed: the licence is emptied instead of being half filled.
        testtypes::charger(b.get(), {0x01, 0x02});
        EXPECT_TRUE(b->IsVide()) << "a short read";
        EXPECT_TRUE(a->Effacer()->IsVide());
        // A null source is accepted and leaves the copy empty.
        b->Copier(nullptr);
        EXPECT_TRUE(b->IsVide());
    }
}

} // namespace
