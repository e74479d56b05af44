// Every text setter takes arbitrary bytes: long texts, noise, bytes that
// Windows-1252 leaves undefined, UTF-8. The objects answer empty or invalid
// and never read past the text.

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/types_fr/outils.h"

namespace {

using testtypes::DossierTemp;
using testtypes::Plugin;
using testtypes::Ref;
using testtypes::textes;
using testtypes::verifierSets;

// Feeds hostile texts and random bytes to the objects of both libraries and checks that each
// answers within its bounds. For the text setters a valid value is stored first where the result
// must be empty, so the refusal is visible. Stored bytes are drawn at random and passed on from
// score to format to pool points, as they would be after loading. The last test repeats a few
// number conversions under a French C locale, which is state of the whole process and is put back
// at the end.
TEST(TextesArbitraires, EverySetterStaysSound) {
    DossierTemp dossier;
    // The same line stands in both sections, so "Seniors" is defined whichever of the two a
    // library reads.
    const std::string ini =
        dossier.ecrire("vtrParam.ini", "[CategorieFFT]\n20=19;34;;Seniors;Joueurs\n[Categorie]\n"
                                       "20=19;34;;Seniors;Joueurs\n");
    for (Plugin* p : {&Plugin::fr(), &Plugin::frTeam()}) {
        Ref<IObjectFactory> f(p->fabrique(ini));
        Ref<ILicence> l(f.get(), TYPE_LICENCE);
        Ref<IClassement> c(f.get(), TYPE_CLASSEMENT);
        Ref<IScore> s(f.get(), TYPE_SCORE);
        Ref<ICategorie> cat(f.get(), TYPE_CATEGORIE);
        Ref<IFormatMatch> fm(f.get(), TYPE_FORMAT_MATCH);
        for (const auto& t : textes()) {
            // Without this the object would be empty anyway and the checks below would prove
            // nothing about t.
            l->SetTexte("1234567V", 0);
            l->SetTexte(t.c_str(), 0);
            EXPECT_TRUE(l->IsVide()) << t.nom;
            EXPECT_STREQ(l->GetTexte(), "") << t.nom;

            c->SetTexte("15", SEXE_HOMME);
            c->SetTexte(t.c_str(), SEXE_FEMME);
            EXPECT_TRUE(c->IsVide()) << t.nom;
            EXPECT_STREQ(c->GetTexte(), "") << t.nom;

            cat->SetNom("Seniors", SEXE_HOMME);
            cat->SetNom(t.c_str(), SEXE_HOMME);
            EXPECT_TRUE(cat->IsVide()) << t.nom;

            // Counts through the eight combinations of the three flags, one bit for each.
            for (int marques = 0; marques < 8; ++marques) {
                s->SetTexte(t.c_str(), marques & 1, marques & 2, marques & 4);
                verifierSets(s->GetSets(), 15, t.nom);
                verifierSets(s->GetTexte(), 15, t.nom);
                // -1 is the lowest answer allowed and 4 is the index of a fifth set.
                EXPECT_GE(s->GetDernierSet(), -1) << t.nom;
                EXPECT_LE(s->GetDernierSet(), 4) << t.nom;
                // The answer is ignored here and in the key loop below: it depends on the text,
                // and only the call itself is being exercised.
                s->IsValide();
                for (std::uint8_t cle : {0, 2, 4, 32}) {
                    fm->SetCle(cle);
                    s->GetDifferenceSets(1, fm.get(), 0);
                    s->GetDifferenceJeux(0, fm.get(), 0);
                    s->GetPoints(1, fm.get(), 0);
                }
            }
        }
        // A long run of digits is more than a score can hold.
        s->SetTexte(std::string(1000, '9').c_str(), 0, 0, 0);
        EXPECT_FALSE(s->IsValide());
        s->SetTexte(std::string(1000, '/').c_str(), 0, 0, 0);
        EXPECT_TRUE(s->IsVide());
    }
}

TEST(TextesArbitraires, StoredBytesOfAnyValueReadSoundly) {
    // Every byte pattern the stored forms can hold, read back without harm.
    Ref<IObjectFactory> f(Plugin::fr().fabrique());
    Ref<IScore> s(f.get(), TYPE_SCORE);
    Ref<IFormatMatch> fm(f.get(), TYPE_FORMAT_MATCH);
    Ref<IPointsPoule> pp(f.get(), TYPE_POINTS_POULE);
    // A fixed seed, so a failing pattern comes back on the next run.
    vtr::Random r(7);
    // pp is never cleared, so the totals of up to 2000 matches build up in it as well.
    for (int n = 0; n < 2000; ++n) {
        std::vector<std::uint8_t> octets(6);
        for (auto& b : octets)
            b = static_cast<std::uint8_t>(r.below(256));
        testtypes::charger(s.get(), octets);
        verifierSets(s->GetTexte(), 15, "stored score");
        fm->SetCle(static_cast<std::uint8_t>(octets[0]));
        // Moves the byte from 0..255 to -128..127, so negative, zero and positive results all
        // occur. The format key is also a random byte, not just a known one.
        pp->AjouterMatch(static_cast<std::int16_t>(octets[1] - 128), s.get(), fm.get());
        EXPECT_NE(pp->GetTexteColonne(1), nullptr);
    }
}

TEST(Locale, NumbersIgnoreAFrenchCLocale) {
    // Copied to a string because a later setlocale call may overwrite the text that the pointer
    // refers to.
    const std::string avant = std::setlocale(LC_ALL, nullptr);
    // A failed call changes nothing, so skipping here leaves no locale to restore.
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8")) GTEST_SKIP() << "no French locale installed";
    Ref<IObjectFactory> f(Plugin::fr().fabrique());
    Ref<IScore> perdu(f.get(), TYPE_SCORE), wo(f.get(), TYPE_SCORE);
    perdu->SetTexte("6/4 6/4", 0, 0, 0);
    // No score text, only the first flag set, which makes a result without sets.
    wo->SetTexte("", 1, 0, 0);
    Ref<IPointsPoule> p(f.get(), TYPE_POINTS_POULE);
    p->AjouterMatch(-1, perdu.get(), nullptr);
    p->AjouterMatch(-1, wo.get(), nullptr);
    // The point must stay a point; formatting that followed the French locale would give "-3,5".
    EXPECT_STREQ(p->GetTexteColonne(1), "-3.5");
    EXPECT_STREQ(p->GetTexteColonne(2), "-9");
    Ref<IClassement> a(f.get(), TYPE_CLASSEMENT), b(f.get(), TYPE_CLASSEMENT),
        m(f.get(), TYPE_CLASSEMENT);
    a->SetTexte("N10", SEXE_HOMME);
    b->SetTexte("N20", SEXE_HOMME);
    IClassement* paire[] = {a.get(), b.get()};
    EXPECT_STREQ(m->SetMoyenne(paire, 2)->GetTexte(), "-84"); // (-2820 - 2220) / 2 * 2 / 60
    Ref<ILicence> l(f.get(), TYPE_LICENCE);
    // The final letter is put in capitals under this locale too.
    EXPECT_STREQ(l->SetTexte("1234567v", 0)->GetTexte(), "1234567V");
    // The checks above are EXPECT, so this line is reached even when one fails and later tests do
    // not inherit the French locale.
    std::setlocale(LC_ALL, avant.c_str());
}

} // namespace
