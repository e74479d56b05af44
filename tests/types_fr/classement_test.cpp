// Rankings of the individual and team scales, through the loaded libraries.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/types_fr/outils.h"

namespace {

using testtypes::Plugin;
using testtypes::Ref;

// Drives the ranking objects of both loaded libraries against one hand-written table, so a step's
// name, value, stored byte and series are stated once and every route to them is checked.
// verifierEchelle walks a scale from its worst step to its best, and echelleEquipes derives the
// team scale from the individual one. The other tests cover what lies off the table: unknown
// names, stray bytes, averages, comparisons and enumeration. A smaller value is a better ranking
// throughout. The type version belongs to the library rather than to one object, so a test that
// lowers it has to put it back.
const char* const S4 = "4e s\xE9rie";
// \xE9 is a single byte, not UTF-8. The escape ends at the "r" because that is no hex digit, so
// the literal needs no split.
const char* const S3 = "3e s\xE9rie";
const char* const S2 = "2e s\xE9rie";
const char* const S1 = "1e s\xE9rie";
const char* const PROMO = "Promotion";

// One step of a scale. In the individual table valeur is (octet - 1) * 60: "NC" has (20 - 1) * 60
// = 1140 and "N1" has (-55 - 1) * 60 = -3360. The two series differ only in the numbered "N"
// steps.
struct Echelon {
    const char* nom;
    int valeur;
    // The stored form, read as a signed byte: -55 is written as 201.
    int octet;
    const char* serieHomme;
    // Null means that GetSerie must answer null for a woman at this step, as from "N50" to "N36".
    const char* serieFemme;
};

// Every step of the individual scale, from the worst.
const Echelon kEchelleFft[] = {
    {"NC", 1140, 20, S4, S4},
    {"40", 1080, 19, S4, S4},
    {"30/5", 1020, 18, S4, S4},
    {"30/4", 960, 17, S4, S4},
    {"30/3", 900, 16, S4, S4},
    {"30/2", 840, 15, S4, S4},
    {"30/1", 780, 14, S4, S4},
    {"30", 720, 13, S3, S3},
    {"15/5", 660, 12, S3, S3},
    {"15/4", 600, 11, S3, S3},
    {"15/3", 540, 10, S3, S3},
    {"15/2", 480, 9, S3, S3},
    {"15/1", 420, 8, S3, S3},
    {"15", 360, 7, S2, S2},
    {"5/6", 300, 6, S2, S2},
    {"4/6", 240, 5, S2, S2},
    {"3/6", 180, 4, S2, S2},
    {"2/6", 120, 3, S2, S2},
    {"1/6", 60, 2, S2, S2},
    {"0", 0, 1, S2, S2},
    {"-2/6", -60, 0, S2, S2},
    {"-4/6", -120, -1, S2, S2},
    {"-15", -180, -2, S2, S2},
    {"-30", -240, -3, S2, S2},
    {"P", -300, -4, PROMO, PROMO},
    {"1S", -360, -5, S1, S1},
    {"N50", -420, -6, PROMO, nullptr},
    {"N49", -480, -7, PROMO, nullptr},
    {"N48", -540, -8, PROMO, nullptr},
    {"N47", -600, -9, PROMO, nullptr},
    {"N46", -660, -10, PROMO, nullptr},
    {"N45", -720, -11, PROMO, nullptr},
    {"N44", -780, -12, PROMO, nullptr},
    {"N43", -840, -13, PROMO, nullptr},
    {"N42", -900, -14, PROMO, nullptr},
    {"N41", -960, -15, PROMO, nullptr},
    {"N40", -1020, -16, PROMO, nullptr},
    {"N39", -1080, -17, PROMO, nullptr},
    {"N38", -1140, -18, PROMO, nullptr},
    {"N37", -1200, -19, PROMO, nullptr},
    {"N36", -1260, -20, PROMO, nullptr},
    {"N35", -1320, -21, PROMO, PROMO},
    {"N34", -1380, -22, PROMO, PROMO},
    {"N33", -1440, -23, PROMO, PROMO},
    {"N32", -1500, -24, PROMO, PROMO},
    {"N31", -1560, -25, PROMO, PROMO},
    {"N30", -1620, -26, S1, PROMO},
    {"N29", -1680, -27, S1, PROMO},
    {"N28", -1740, -28, S1, PROMO},
    {"N27", -1800, -29, S1, PROMO},
    {"N26", -1860, -30, S1, PROMO},
    {"N25", -1920, -31, S1, PROMO},
    {"N24", -1980, -32, S1, PROMO},
    {"N23", -2040, -33, S1, PROMO},
    {"N22", -2100, -34, S1, PROMO},
    {"N21", -2160, -35, S1, PROMO},
    {"N20", -2220, -36, S1, S1},
    {"N19", -2280, -37, S1, S1},
    {"N18", -2340, -38, S1, S1},
    {"N17", -2400, -39, S1, S1},
    {"N16", -2460, -40, S1, S1},
    {"N15", -2520, -41, S1, S1},
    {"N14", -2580, -42, S1, S1},
    {"N13", -2640, -43, S1, S1},
    {"N12", -2700, -44, S1, S1},
    {"N11", -2760, -45, S1, S1},
    {"N10", -2820, -46, S1, S1},
    {"N9", -2880, -47, S1, S1},
    {"N8", -2940, -48, S1, S1},
    {"N7", -3000, -49, S1, S1},
    {"N6", -3060, -50, S1, S1},
    {"N5", -3120, -51, S1, S1},
    {"N4", -3180, -52, S1, S1},
    {"N3", -3240, -53, S1, S1},
    {"N2", -3300, -54, S1, S1},
    {"N1", -3360, -55, S1, S1},
};

// The team scale: the same without "40", whose place "NC" takes (1080).
std::vector<Echelon> echelleEquipes() {
    std::vector<Echelon> echelle(std::begin(kEchelleFft), std::end(kEchelleFft));
    // Copied before the erase, which moves the later steps down and would leave a reference to
    // this element naming "30/5".
    const Echelon quarante = echelle[1];
    echelle.erase(echelle.begin() + 1);
    // "NC" keeps its own name and series and takes only the value and byte of "40", 1080 and 19.
    // The scale still falls by 60 from its first step to the next.
    echelle[0].valeur = quarante.valeur;
    echelle[0].octet = quarante.octet;
    return echelle;
}

// Compares a series that may be null. An ASSERT here leaves only this helper, so the caller goes
// on with its remaining checks for the step.
void expectSerie(const char* attendu, const char* obtenu, const std::string& quoi) {
    if (!attendu) {
        EXPECT_EQ(obtenu, nullptr) << quoi;
        return;
    }
    ASSERT_NE(obtenu, nullptr) << quoi;
    EXPECT_STREQ(obtenu, attendu) << quoi;
}

// Takes each step through every way in and out: by name for both sexes, by value, through its
// stored byte, then one step up and one down. The scale must be ordered from worst to best,
// because the neighbours are found by index and the first entry is taken as "NC".
void verifierEchelle(Plugin& plugin, const std::vector<Echelon>& echelle) {
    const std::size_t N = echelle.size();
    Ref<IObjectFactory> f(plugin.fabrique());
    Ref<IClassement> c(f.get(), TYPE_CLASSEMENT);
    ASSERT_TRUE(c);
    // 1140 on the individual scale and 1080 on the team scale, so IsNonClasse is checked against
    // the library's own "NC".
    const int nc = echelle[0].valeur;
    for (std::size_t k = 0; k < N; ++k) {
        const Echelon& e = echelle[k];
        const std::string quoi = std::string("ranking ") + e.nom;
        for (std::uint8_t sexe : {SEXE_HOMME, SEXE_FEMME}) {
            c->SetTexte(e.nom, sexe);
            EXPECT_EQ(c->GetValeur(), e.valeur) << quoi;
            EXPECT_EQ(c->GetSexe(), sexe) << quoi;
            EXPECT_STREQ(c->GetTexte(), e.nom) << quoi;
            expectSerie(sexe == SEXE_HOMME ? e.serieHomme : e.serieFemme, c->GetSerie(),
                        quoi + (sexe == SEXE_HOMME ? " (man)" : " (woman)"));
            EXPECT_EQ(c->IsNonClasse(), e.valeur == nc) << quoi;
            EXPECT_FALSE(c->IsVide()) << quoi;
        }
        // SetValeur lands on the same name.
        c->SetValeur(static_cast<std::int16_t>(e.valeur), SEXE_HOMME);
        EXPECT_STREQ(c->GetTexte(), e.nom) << quoi;

        const auto octets = testtypes::stocker(c.get());
        // The casts below read octets[0], so a wrong size has to end the test here.
        ASSERT_EQ(octets.size(), 1u) << quoi;
        EXPECT_EQ(static_cast<std::int8_t>(octets[0]), e.octet) << quoi;
        // A fresh object, so the value can come only from the bytes and not from what c already
        // held.
        Ref<IClassement> relu(f.get(), TYPE_CLASSEMENT);
        testtypes::charger(relu.get(), octets);
        EXPECT_EQ(relu->GetValeur(), e.valeur) << quoi;

        c->Monter();
        // The last step stays where it is: for k = N - 1 the expected index is k again.
        EXPECT_STREQ(c->GetTexte(), echelle[k + 1 < N ? k + 1 : k].nom) << quoi << " up";
        // Goes back to the step under test, since Monter has just moved c and Descendre would
        // otherwise only return to it.
        c->SetValeur(static_cast<std::int16_t>(e.valeur), SEXE_HOMME);
        c->Descendre();
        EXPECT_STREQ(c->GetTexte(), echelle[k > 0 ? k - 1 : 0].nom) << quoi << " down";
    }
}

TEST(ClassementFft, EveryStepOfTheIndividualScale) {
    verifierEchelle(Plugin::fr(), {std::begin(kEchelleFft), std::end(kEchelleFft)});
}

TEST(ClassementFft, EveryStepOfTheTeamScale) {
    // echelleEquipes removes the entry at index 1 by position, so this stops the test if a change
    // to the table puts another step there.
    ASSERT_STREQ(kEchelleFft[1].nom, "40");
    verifierEchelle(Plugin::frTeam(), echelleEquipes());
}

TEST(ClassementFft, NamesReadWithoutCaseAndUnknownNamesLeaveItUnset) {
    Ref<IObjectFactory> f(Plugin::fr().fabrique());
    Ref<IClassement> c(f.get(), TYPE_CLASSEMENT);
    for (const char* nc : {"NC", "nc", "Nc", "nC"}) {
        c->SetTexte(nc, SEXE_HOMME);
        EXPECT_EQ(c->GetValeur(), 1140) << nc;
    }
    // The setter returns the object, so the reading can be chained to it.
    EXPECT_EQ(c->SetTexte("n12", SEXE_FEMME)->GetValeur(), -2700);
    EXPECT_EQ(c->SetTexte("1s", SEXE_HOMME)->GetValeur(), -360);
    // Each name is near a real one: "41" and "15/6" are no steps, "N51" and "N0" lie just outside
    // N1 to N50, and the padded forms show that spaces are not trimmed.
    for (const char* inconnu : {"", "41", "N51", "N0", " NC", "NC ", "15/6", "-15/"}) {
        // 0 is the value of a real step, named "0", so the object is known to be set before each
        // unknown name has to clear it.
        c->SetValeur(0, SEXE_HOMME);
        c->SetTexte(inconnu, SEXE_HOMME);
        EXPECT_TRUE(c->IsVide()) << inconnu;
        // An unset ranking still has a value, and it follows the rule of the table for its stored
        // byte 99: (99 - 1) * 60 = 5880. It therefore counts as worse than any step.
        EXPECT_EQ(c->GetValeur(), 5880) << inconnu;
        EXPECT_STREQ(c->GetTexte(), "") << inconnu;
        EXPECT_EQ(c->GetSerie(), nullptr) << inconnu;
    }
    c->SetTexte(nullptr, SEXE_FEMME);
    EXPECT_TRUE(c->IsVide());
    // The sex is taken even when the text is null.
    EXPECT_EQ(c->GetSexe(), SEXE_FEMME);

    Ref<IObjectFactory> fe(Plugin::frTeam().fabrique());
    Ref<IClassement> e(fe.get(), TYPE_CLASSEMENT);
    EXPECT_EQ(e->SetTexte("nc", SEXE_HOMME)->GetValeur(), 1080);
    // The name "40" is unknown to the team library, although its "NC" has the value 1080 that "40"
    // has on the individual scale.
    EXPECT_TRUE(e->SetTexte("40", SEXE_HOMME)->IsVide());
}

TEST(ClassementFft, SeriesOfValuesBetweenBandsAndOfOtherSexBytes) {
    Ref<IObjectFactory> f(Plugin::fr().fabrique());
    Ref<IClassement> c(f.get(), TYPE_CLASSEMENT);
    // A woman between "1S" and "N35", an average between two bands.
    EXPECT_EQ(c->SetTexte("N40", SEXE_FEMME)->GetSerie(), nullptr);
    // 750 lies between "30/1" (780), the last step of the fourth series, and "30" (720), the first
    // of the third.
    EXPECT_EQ(c->SetValeur(750, SEXE_HOMME)->GetSerie(), nullptr);
    // -1590 lies between "N31" (-1560, Promotion) and "N30" (-1620, first series) for a man.
    EXPECT_EQ(c->SetValeur(-1590, SEXE_HOMME)->GetSerie(), nullptr);
    // A sex byte that is neither 0 nor 1 has no series past the second.
    EXPECT_STREQ(c->SetTexte("15", 2)->GetSerie(), S2);
    // "P" is in Promotion for both sexes, yet the answer is null: those bands are looked up by
    // sex.
    EXPECT_EQ(c->SetTexte("P", 2)->GetSerie(), nullptr);
    EXPECT_EQ(c->SetTexte("N1", 7)->GetSerie(), nullptr);
}

TEST(ClassementFft, UpAndDownStopAtTheEndsAndLeaveUnsetAlone) {
    Ref<IObjectFactory> f(Plugin::fr().fabrique());
    Ref<IClassement> c(f.get(), TYPE_CLASSEMENT);
    EXPECT_STREQ(c->SetTexte("N1", SEXE_HOMME)->Monter()->GetTexte(), "N1");
    EXPECT_STREQ(c->SetTexte("NC", SEXE_HOMME)->Descendre()->GetTexte(), "NC");
    // An unset ranking has no neighbour, so neither call may turn it into a step.
    EXPECT_TRUE(c->Effacer()->Monter()->IsVide());
    EXPECT_TRUE(c->Effacer()->Descendre()->IsVide());
}

TEST(ClassementFft, StoredNcOfOldTypeVersionsReadsAsNc) {
    // Type versions 0 and 1 stored "NC" under the byte that "40" has now.
    Ref<IObjectFactory> f(Plugin::fr().fabrique());
    Ref<IClassement> c(f.get(), TYPE_CLASSEMENT);
    const struct {
        std::uint8_t version;
        int valeur;
    } cas[] = {{0, 1140}, {1, 1140}, {2, 1080}};
    for (const auto& k : cas) {
        // c was created before this call and still reads by the new version, so the version is
        // looked up when the bytes are read.
        ASSERT_EQ(f->SetVersion(k.version), VTR_S_OK);
        testtypes::charger(c.get(), {19});
        EXPECT_EQ(c->GetValeur(), k.valeur) << "version " << int(k.version);
        // Byte 20 means "NC" under all three versions; only the meaning of 19 changes.
        testtypes::charger(c.get(), {20});
        EXPECT_EQ(c->GetValeur(), 1140) << "version " << int(k.version);
    }
    // Back to the newest version, or later tests that use this library could read byte 19 as "NC"
    // instead of "40".
    f->SetVersion(2);

    // The team types never had "40": no such reading, and 20 is off their scale.
    Ref<IObjectFactory> fe(Plugin::frTeam().fabrique());
    Ref<IClassement> e(fe.get(), TYPE_CLASSEMENT);
    for (std::uint8_t v : {0, 1}) {
        ASSERT_EQ(fe->SetVersion(v), VTR_S_OK);
        testtypes::charger(e.get(), {19});
        EXPECT_EQ(e->GetValeur(), 1080);
        testtypes::charger(e.get(), {20});
        EXPECT_TRUE(e->IsVide());
    }
}

TEST(ClassementFft, StoredBytesOffTheScaleReadAsUnset) {
    Ref<IObjectFactory> f(Plugin::fr().fabrique());
    Ref<IClassement> c(f.get(), TYPE_CLASSEMENT);
    // The scale covers the bytes -55 to 20, so 21 and -56 are the nearest ones outside it. 99 is
    // the byte that an unset ranking stores.
    const std::int8_t horsEchelle[] = {21, 50, 98, 100, 127, -56, -57, -100, -128, 99};
    for (std::int8_t b : horsEchelle) {
        // Starts from a set ranking, so being empty afterwards is the work of the read.
        c->SetTexte("15", SEXE_HOMME);
        testtypes::charger(c.get(), {static_cast<std::uint8_t>(b)});
        EXPECT_TRUE(c->IsVide()) << int(b);
        EXPECT_STREQ(c->GetTexte(), "") << int(b);
    }
    // Unset stores 99; a short read leaves it unset too.
    EXPECT_EQ(testtypes::stocker(c->Effacer()), std::vector<std::uint8_t>{99});
    c->SetTexte("15", SEXE_HOMME);
    testtypes::charger(c.get(), {});
    EXPECT_TRUE(c->IsVide());
}

TEST(ClassementFft, ValuesOffTheScaleGiveNoName) {
    Ref<IObjectFactory> f(Plugin::fr().fabrique());
    Ref<IClassement> c(f.get(), TYPE_CLASSEMENT);
    // 1141 and -3361 miss the ends of the scale by one, 1200 and -3420 by a full step of 60, and
    // the rest reach the limits of 16 bits. Only the name and series are checked, not IsVide.
    for (std::int16_t v : {1141, 1200, 5000, 32767, -3361, -3420, -32768}) {
        c->SetValeur(v, SEXE_HOMME);
        EXPECT_STREQ(c->GetTexte(), "") << v;
        EXPECT_EQ(c->GetSerie(), nullptr) << v;
    }
}

TEST(ClassementFft, TeamAndPairAverages) {
    Ref<IObjectFactory> f(Plugin::fr().fabrique());
    // Builds a man's ranking from its name; an unknown name such as "" gives an unset one.
    auto cree = [&](const char* nom) {
        Ref<IClassement> c(f.get(), TYPE_CLASSEMENT);
        c->SetTexte(nom, SEXE_HOMME);
        return c;
    };
    Ref<IClassement> a = cree("15/3"), b = cree("15/4"), vide = cree(""), nc = cree("NC"),
                     p = cree("P"), n50 = cree("N50");
    Ref<IClassement> m(f.get(), TYPE_CLASSEMENT);

    IClassement* paire[] = {a.get(), b.get()};
    m->SetMoyenne(paire, 2);
    // "15/3" is 540 and "15/4" is 600, so the mean is 570. The text below is the total in steps of
    // 60: 570 * 2 / 60 = 19.
    EXPECT_EQ(m->GetValeur(), 570);
    EXPECT_STREQ(m->GetTexte(), "19"); // a pair shows its total

    IClassement* trois[] = {a.get(), b.get(), vide.get()};
    m->SetMoyenne(trois, 3);
    // The unset member does not count in the divisor: 1140 / 2, not 1140 / 3. The text depends on
    // the count passed in, so three entries give a step name even though only two are set.
    EXPECT_EQ(m->GetValeur(), 570);
    EXPECT_STREQ(m->GetTexte(), "~15/4"); // the next worse step

    IClassement* negatifs[] = {p.get(), n50.get(), nc.get()};
    m->SetMoyenne(negatifs, 3);
    EXPECT_EQ(m->GetValeur(), 140); // (-300 - 420 + 1140) / 3
    // 140 lies between "2/6" (120) and "3/6" (180); the worse one is shown, with a tilde because
    // the value is not exact.
    EXPECT_STREQ(m->GetTexte(), "~3/6");
    IClassement* paireNegative[] = {p.get(), n50.get()};
    m->SetMoyenne(paireNegative, 2);
    EXPECT_STREQ(m->GetTexte(), "-12"); // (-300 - 420) / 2 * 2 / 60
    IClassement* troisNegatifs[] = {p.get(), vide.get(), n50.get()};
    m->SetMoyenne(troisNegatifs, 3);
    EXPECT_EQ(m->GetValeur(), -360);
    // The mean falls exactly on a step, so the name has no tilde.
    EXPECT_STREQ(m->GetTexte(), "1S");

    // Null entries are passed over like unset ones, and with nobody left to count the result is
    // unset instead of a division by zero.
    IClassement* aucun[] = {vide.get(), nullptr};
    m->SetMoyenne(aucun, 2);
    EXPECT_TRUE(m->IsVide());
    EXPECT_STREQ(m->GetTexte(), "");
    m->SetMoyenne(paire, 0);
    EXPECT_TRUE(m->IsVide());

    // A copy is a plain ranking again.
    m->SetMoyenne(paire, 2);
    Ref<IClassement> copie(f.get(), TYPE_CLASSEMENT);
    // Copier carries the value over but not the pair display, so 570 reads as a step name where m
    // shows "19".
    copie->Copier(m.get());
    EXPECT_EQ(copie->GetValeur(), 570);
    EXPECT_STREQ(copie->GetTexte(), "~15/4");
}

TEST(ClassementFft, ComparisonsFollowTheValues) {
    Ref<IObjectFactory> f(Plugin::fr().fabrique());
    Ref<IClassement> a(f.get(), TYPE_CLASSEMENT), b(f.get(), TYPE_CLASSEMENT);
    a->SetTexte("15", SEXE_HOMME);
    b->SetTexte("30", SEXE_FEMME);
    // The difference of the two values, this one first: negative when this ranking is the better
    // one.
    EXPECT_EQ(a->Comparer(b.get()), 360 - 720);
    EXPECT_EQ(b->Comparer(a.get()), 360);
    EXPECT_FALSE(a->IsSuperieur(b.get()));
    // "Superieur" means the larger value, and so the worse ranking: "30" (720) is above "15"
    // (360).
    EXPECT_TRUE(b->IsSuperieur(a.get()));
    EXPECT_FALSE(a->IsSuperieurOuEgal(b.get()));
    EXPECT_FALSE(a->IsEgal(b.get()));
    b->SetTexte("15", SEXE_FEMME);
    EXPECT_TRUE(a->IsEgal(b.get())); // the sex does not count
    EXPECT_TRUE(a->IsSuperieurOuEgal(b.get()));
    EXPECT_FALSE(a->IsSuperieur(b.get()));
    EXPECT_EQ(a->Comparer(b.get()), 0);
}

// Collects the names that an enumeration yields for one sex. The checks are EXPECT because ASSERT
// cannot be used in a function that returns a value.
std::vector<std::string> parcourir(IObjectFactory* f, std::uint8_t sexe) {
    Ref<IClassement> c(f, TYPE_CLASSEMENT);
    // Gives the object the sex by which the steps are filtered; the value 0 only makes it set, so
    // that Premier can be seen to clear it.
    c->SetValeur(0, sexe);
    IEnumType* e = c.enumeration();
    e->Premier();
    EXPECT_TRUE(c->IsVide());
    std::vector<std::string> noms;
    // Suivant writes the next step into c itself and returns its pointer, or null at the end. The
    // text is copied for that reason, since the next call changes it.
    while (void* p = e->Suivant()) {
        EXPECT_EQ(p, static_cast<void*>(c.get()));
        noms.emplace_back(c->GetTexte());
        // Stops an enumeration that never ends; the longest scale has 76 names.
        if (noms.size() > 100) break;
    }
    EXPECT_TRUE(c->IsVide());
    return noms;
}

TEST(ClassementFft, EnumerationFromNcToN1AndWomenSkipN50ToN36) {
    // The temporary Ref lives until the whole expression is done, so the factory pointer is good
    // for the length of the call.
    const auto hommes = parcourir(Ref<IObjectFactory>(Plugin::fr().fabrique()).get(), SEXE_HOMME);
    ASSERT_EQ(hommes.size(), 76u);
    for (std::size_t k = 0; k < hommes.size(); ++k)
        EXPECT_EQ(hommes[k], kEchelleFft[k].nom);

    const auto femmes = parcourir(Ref<IObjectFactory>(Plugin::fr().fabrique()).get(), SEXE_FEMME);
    // The 15 steps from "N50" to "N36" are left out: 76 - 15 = 61. "1S" at index 25 is therefore
    // followed directly by "N35".
    ASSERT_EQ(femmes.size(), 61u);
    EXPECT_EQ(femmes[24], "P");
    EXPECT_EQ(femmes[25], "1S");
    EXPECT_EQ(femmes[26], "N35");
    EXPECT_EQ(femmes.back(), "N1");

    const auto equipe =
        parcourir(Ref<IObjectFactory>(Plugin::frTeam().fabrique()).get(), SEXE_HOMME);
    ASSERT_EQ(equipe.size(), 75u);
    EXPECT_EQ(equipe.front(), "NC");
    EXPECT_EQ(equipe[1], "30/5");
    const auto equipeF =
        parcourir(Ref<IObjectFactory>(Plugin::frTeam().fabrique()).get(), SEXE_FEMME);
    // The team scale has 75 names without "40", and a woman again lacks 15 of them.
    EXPECT_EQ(equipeF.size(), 60u);
}

TEST(ClassementFft, AtteindrePlacesOnAPositionOfTheNames) {
    Ref<IObjectFactory> f(Plugin::fr().fabrique());
    Ref<IClassement> c(f.get(), TYPE_CLASSEMENT);
    IEnumType* e = c.enumeration();
    // Positions 0 and 1 are valid but empty, so the names begin at 2 and name k of the scale is at
    // k + 2. "N1", the last of 76 with index 75, is at 77.
    EXPECT_EQ(e->Atteindre(2), static_cast<void*>(c.get()));
    EXPECT_STREQ(c->GetTexte(), "NC");
    EXPECT_EQ(e->Atteindre(77), static_cast<void*>(c.get()));
    EXPECT_STREQ(c->GetTexte(), "N1");
    for (std::int16_t n : {0, 1}) {
        c->SetTexte("15", SEXE_HOMME);
        EXPECT_EQ(e->Atteindre(n), static_cast<void*>(c.get()));
        EXPECT_TRUE(c->IsVide());
    }
    for (std::int16_t n : {-1, 78, 32767}) {
        c->SetTexte("15", SEXE_HOMME);
        // A position outside the range returns null, unlike 0 and 1, but it clears the object all
        // the same.
        EXPECT_EQ(e->Atteindre(n), nullptr) << n;
        EXPECT_TRUE(c->IsVide()) << n;
    }
    Ref<IObjectFactory> fe(Plugin::frTeam().fabrique());
    Ref<IClassement> t(fe.get(), TYPE_CLASSEMENT);
    // With 75 names on the team scale the last position is 76.
    EXPECT_NE(t.enumeration()->Atteindre(76), nullptr);
    EXPECT_STREQ(t->GetTexte(), "N1");
    EXPECT_EQ(t.enumeration()->Atteindre(77), nullptr);
}

} // namespace
