// Arbitrary bytes in every text setter and every stored form of the five
// libraries: the objects answer empty or invalid, never read past the text
// and never crash; numbers ignore a French C locale.

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/types_other/bibliotheques.h"

namespace {

using testautres::Plugin;
using testautres::Ref;
using testtypes::Texte;
using testtypes::verifierSets;

// Feeds noise texts, out-of-range numbers and random stored bytes to the objects of the five
// libraries and checks that the answers stay within bounds. The tests walk the Plugin list built
// here, and comparing a pointer with testautres::ch() picks the Swiss limits. Objects are created
// once per library and reused for each input, so a value left over from the previous input would
// show. Many results are dropped on purpose: there the check is that the call returns. The last
// test changes the locale of the whole process and must put it back.
std::vector<Plugin*> bibliotheques() {
    return {&testautres::ch(), &testautres::ttFr(), &testautres::ttBe(), &testautres::ttWb(),
            &testautres::ttR()};
}

// The shared noise, and texts that come close to these types' forms.
std::vector<Texte> textes() {
    std::vector<Texte> t = testtypes::textes();
    auto repete = [](const std::string& motif, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += motif;
        return s;
    };
    t.emplace_back(repete("21/", 400), "21/21/...");
    // Each side stays within the 50-point limit, so it is the number of sets, 200 where a score
    // holds five, that is put to the test.
    t.emplace_back(repete("49-48_", 200), "200 table-tennis sets");
    t.emplace_back(repete("\t", 1000), "1000 tabs");
    // A thousand digits overflow any built-in integer, so a reader that accumulates them has to
    // stop early.
    t.emplace_back("N" + std::string(1000, '9'), "N and 1000 digits");
    t.emplace_back("A" + std::string(1000, '9'), "A and 1000 digits");
    t.emplace_back("N1 N" + std::string(1000, '9'), "a position of 1000 digits");
    t.emplace_back("R1 " + std::string(1000, '9') + "." + std::string(1000, '9'),
                   "a value of 2000 digits");
    t.emplace_back(repete(".", 1000), "1000 points");
    // A complete dotted licence with one byte too many: accepting the good beginning would fail
    // the test.
    t.emplace_back("123.45.678.9\xFF", "dotted licence and noise");
    t.emplace_back("C4\x81", "ranking and noise");
    return t;
}

TEST(TextesArbitraires, EverySetterStaysSound) {
    const auto tous = textes();
    for (Plugin* p : bibliotheques()) {
        SCOPED_TRACE(p->chemin());
        const bool suisse = p == &testautres::ch();
        Ref<IObjectFactory> f(p->fabriqueDuDossier());
        Ref<ILicence> l(f.get(), TYPE_LICENCE);
        Ref<IClassement> c(f.get(), TYPE_CLASSEMENT);
        Ref<IScore> s(f.get(), TYPE_SCORE);
        Ref<ICategorie> cat(f.get(), TYPE_CATEGORIE);
        Ref<IFormatMatch> fm(f.get(), TYPE_FORMAT_MATCH);
        for (const Texte& t : tous) {
            // A valid licence goes in first, nine digits or seven, so that the empty answer below
            // proves the bad text cleared it. The ranking and the category are primed in the same
            // way.
            l->SetTexte(suisse ? "123456789" : "1234567", 0);
            l->SetTexte(t.c_str(), 0);
            EXPECT_TRUE(l->IsVide()) << t.nom;
            EXPECT_STREQ(l->GetTexte(), "") << t.nom;

            for (std::uint8_t sexe : {SEXE_HOMME, SEXE_FEMME}) {
                c->SetTexte("NC", sexe);
                c->SetTexte(t.c_str(), sexe);
                EXPECT_TRUE(c->IsVide()) << t.nom;
                EXPECT_STREQ(c->GetTexte(), "") << t.nom;
                // An empty ranking has two kinds of nothing: GetTexte gives an empty string,
                // GetSerie a null pointer.
                EXPECT_EQ(c->GetSerie(), nullptr) << t.nom;
            }

            cat->SetNom("Seniors", SEXE_HOMME);
            cat->SetNom(t.c_str(), SEXE_HOMME);
            EXPECT_TRUE(cat->IsVide()) << t.nom;

            // The three low bits are the walkover, retirement and defaulting-winner flags, so the
            // eight rounds cover each combination; 5 sets the first and the third.
            for (int marques = 0; marques < 8; ++marques) {
                s->SetTexte(t.c_str(), marques & 1, marques & 2, marques & 4);
                verifierSets(s->GetSets(), suisse ? 15 : 50, t.nom);
                verifierSets(s->GetTexte(), suisse ? 15 : 50, t.nom);
                // The index counts from 0: -1 means no set was read, 4 is the fifth and last one.
                EXPECT_GE(s->GetDernierSet(), -1) << t.nom;
                EXPECT_LE(s->GetDernierSet(), 4) << t.nom;
                s->IsValide();
                // Keys known to some library (0, 2, 4, 18, 32) mixed with 16 and 255, which no
                // format list has.
                for (std::uint8_t cle : {0, 2, 4, 16, 18, 32, 255}) {
                    fm->SetCle(cle);
                    for (int equipe = 0; equipe < 2; ++equipe) {
                        s->GetDifferenceSets(1, fm.get(), equipe);
                        s->GetDifferenceJeux(0, fm.get(), equipe);
                        s->GetPoints(1, fm.get(), equipe);
                    }
                }
            }
        }
    }
}

TEST(TextesArbitraires, NumbersOutsideTheirRanges) {
    for (Plugin* p : bibliotheques()) {
        SCOPED_TRACE(p->chemin());
        Ref<IObjectFactory> f(p->fabriqueDuDossier());
        Ref<IFormatMatch> fm(f.get(), TYPE_FORMAT_MATCH);
        // An unknown key must still give a name; the table-tennis libraries fall back on their
        // first format.
        for (int cle = 0; cle < 256; ++cle) {
            fm->SetCle(static_cast<std::uint8_t>(cle));
            EXPECT_NE(fm->GetNom(), nullptr) << cle;
        }
        Ref<ILigue> l(f.get(), TYPE_LIGUE);
        Ref<IClassement> c(f.get(), TYPE_CLASSEMENT);
        // The number of leagues in each library, the same counts as in the league tests.
        const int ligues = p == &testautres::ch() ? 30 : p == &testautres::ttFr() ? 3 : 5;
        // Steps of 7 from -32768 pass through -1, 6, 13, 20, 27 and 34, so the Swiss list of 30 is
        // met inside and just outside both ends.
        for (int n = -32768; n < 32768; n += 7) {
            l->SetNumero(static_cast<std::int16_t>(n));
            EXPECT_NE(l->GetNom(), nullptr) << n;
            // Places 0 to the league count, both included, answer the object; the others answer
            // null.
            EXPECT_EQ(l.enumeration()->Atteindre(static_cast<std::int16_t>(n)) == nullptr,
                      n < 0 || n > ligues)
                << n;
            // The second argument keeps the low byte of n, so it too leaves the two known sexes:
            // -1 becomes 255.
            c->SetValeur(static_cast<std::int16_t>(n), static_cast<std::uint8_t>(n));
            c->GetTexte();
            c->GetSerie();
            c->Monter();
            c->Descendre();
        }
    }
}

TEST(OctetsArbitraires, StoredFormsOfAnyValueReadSoundly) {
    // One generator with a fixed seed runs through the five libraries. Adding or removing a draw
    // changes the bytes that the later rounds and libraries get.
    vtr::Random r(20240712);
    for (Plugin* p : bibliotheques()) {
        SCOPED_TRACE(p->chemin());
        // The Swiss score packs a set into one byte, four bits a side, hence 15 as its highest
        // point.
        const bool suisse = p == &testautres::ch();
        Ref<IObjectFactory> f(p->fabriqueDuDossier());
        Ref<IScore> s(f.get(), TYPE_SCORE);
        Ref<IClassement> c(f.get(), TYPE_CLASSEMENT);
        Ref<ILicence> l(f.get(), TYPE_LICENCE);
        Ref<ICategorie> cat(f.get(), TYPE_CATEGORIE);
        Ref<IFormatMatch> fm(f.get(), TYPE_FORMAT_MATCH);
        for (int n = 0; n < 3000; ++n) {
            // Eleven bytes fill a table-tennis score; the smaller objects below reuse single bytes
            // of the same draw.
            std::vector<std::uint8_t> octets(11);
            for (auto& b : octets)
                b = static_cast<std::uint8_t>(r.below(256));
            testtypes::charger(s.get(), octets);
            // Stored points are bytes: up to 255 a side.
            verifierSets(s->GetTexte(), suisse ? 15 : 255, "stored score");
            fm->SetCle(octets[0]);
            s->GetPoints(1, fm.get(), octets[1] & 1);
            s->GetDifferenceJeux(0, fm.get(), 0);

            testtypes::charger(c.get(), {octets[0], octets[1]});
            // Whatever was stored, the ranking read is one the scale shows.
            if (!c->IsVide()) {
                // The message shows the two bytes as one number, low byte first: 0x34, 0x12 prints
                // 4660.
                EXPECT_STRNE(c->GetTexte(), "") << int(octets[0] | octets[1] << 8);
            }
            testtypes::charger(l.get(), {octets[0], octets[1], octets[2], octets[3]});
            EXPECT_LT(std::strlen(l->GetTexte()), 13u);
            testtypes::charger(cat.get(), {octets[4]});
            cat->GetNom();
            testtypes::charger(fm.get(), {octets[5]});
            EXPECT_NE(fm->GetNom(), nullptr);
        }
    }
}

TEST(Locale, NumbersIgnoreAFrenchCLocale) {
    // Copied at once, because a later setlocale may overwrite the string it returned.
    const std::string avant = std::setlocale(LC_ALL, nullptr);
    // A refused setlocale leaves the locale unchanged, so skipping here has nothing to restore.
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8")) GTEST_SKIP() << "no French locale installed";
    Ref<IObjectFactory> f(testautres::ch().fabriqueDuDossier());
    Ref<IClassement> k(f.get(), TYPE_CLASSEMENT);
    // The value is 0x8000 less the thousandths: 3.25 counts as 3250, giving 29518, and the text
    // comes back with three decimals.
    EXPECT_EQ(k->SetTexte("R3 3.25", SEXE_HOMME)->GetValeur(), 0x8000 - 3250);
    EXPECT_STREQ(k->GetTexte(), "R3 3.250");
    // The comma is the decimal sign of the French locale, yet the ranking refuses it.
    EXPECT_TRUE(k->SetTexte("R3 3,250", SEXE_HOMME)->IsVide());
    Ref<ILicence> l(f.get(), TYPE_LICENCE);
    EXPECT_STREQ(l->SetTexte("012345678", 0)->GetTexte(), "012.34.567.8");
    Ref<IObjectFactory> g(testautres::ttFr().fabrique());
    Ref<IScore> s(g.get(), TYPE_SCORE);
    // In a score the comma joins the two sides of a set, so "21,15" is 21 against 15 and no
    // decimal.
    s->SetTexte("21,15 21,18", 0, 0, 0);
    EXPECT_STREQ(s->GetTexte(), "21/15 21/18");
    // The checks above are non-fatal, so a failed one still reaches this line and the locale does
    // not leak into later tests.
    std::setlocale(LC_ALL, avant.c_str());
}

} // namespace
