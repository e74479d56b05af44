// The rankings of the four table-tennis federations: every step with its
// value, text and series, the walks, the averages and the stored form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/types_other/bibliotheques.h"

namespace {

using testautres::Plugin;
using testautres::Ref;
using testautres::texte;

// Unset is 0xFFFF in these libraries, where the Swiss one uses 0. SetValeur takes 16 signed bits,
// so it goes in as -1 while GetValeur gives 65535.
constexpr int kVide = 0xFFFF;

struct Echelon {
    const char* texte;
    int valeur;
    const char* serie;
};

const char* const kNatio = "S\xE9rie nationale";
const char* const kRegio = "S\xE9rie r\xE9gionale";
const char* const kDepar = "S\xE9rie d\xE9partementale";

// Best first, NC last.
const std::vector<Echelon> kFrbtt = {
    {"B0", 600, "B"},      {"B2", 720, "B"},      {"B4", 840, "B"},      {"B6", 960, "B"},
    {"C0", 1200, "C"},     {"C2", 1320, "C"},     {"C4", 1440, "C"},     {"C6", 1560, "C"},
    {"D0", 1800, "D2-D0"}, {"D2", 1920, "D2-D0"}, {"D4", 2040, "D6-D4"}, {"D6", 2160, "D6-D4"},
    {"E0", 2400, "E"},     {"E2", 2520, "E"},     {"E4", 2640, "E"},     {"E6", 2760, "E"},
    {"NC", 6000, "NC"},
};

// A letter counts 600 and a digit 60: C4 is 1200 + 4 * 60 = 1440. The letter alone sits where a 9
// would, B at 600 + 540 = 1140, which places it between B6 at 960 and C0 at 1200.
const std::vector<Echelon> kErt = {
    {"B0", 600, "B"},   {"B2", 720, "B"},  {"B4", 840, "B"},  {"B6", 960, "B"},  {"B", 1140, "B"},
    {"C0", 1200, "C"},  {"C2", 1320, "C"}, {"C4", 1440, "C"}, {"C6", 1560, "C"}, {"C", 1740, "C"},
    {"D0", 1800, "D"},  {"D2", 1920, "D"}, {"D4", 2040, "D"}, {"D6", 2160, "D"}, {"D", 2340, "D"},
    {"E0", 2400, "E"},  {"E2", 2520, "E"}, {"E4", 2640, "E"}, {"E6", 2760, "E"}, {"E", 2940, "E"},
    {"NC", 6000, "NC"},
};

// Landmarks of the longer scales, in their order.
const std::vector<Echelon> kFrottbf = {
    {"A1", 1, "A"},     {"A2", 2, "A"},     {"A50", 50, "A"},   {"A99", 99, "A"},
    {"B1", 33428, "B"}, {"B2", 33488, "B"}, {"B6", 33728, "B"}, {"C1", 34028, "C"},
    {"C6", 34328, "C"}, {"D1", 34628, "D"}, {"D6", 34928, "D"}, {"E1", 35228, "E"},
    {"E6", 35528, "E"}, {"F1", 35828, "F"}, {"F2", 35888, "F"}, {"NC", 38768, "NC"},
};

// A national number is its own value; a class n is 0x8000 + 60 * n, so 25 is 32768 + 1500 = 34268,
// and NC falls where a class 100 would. The list holds landmarks only, with both sides of each
// change of series.
const std::vector<Echelon> kFfttHommes = {
    {"N1", 1, kNatio},       {"N2", 2, kNatio},     {"N300", 300, kNatio}, {"N301", 301, kNatio},
    {"N1000", 1000, kNatio}, {"25", 34268, kRegio}, {"30", 34568, kRegio}, {"50", 35768, kRegio},
    {"55", 36068, kDepar},   {"90", 38168, kDepar}, {"95", 38468, kDepar}, {"NC", 38768, kDepar},
};

const std::vector<Echelon> kFfttFemmes = {
    {"N1", 1, kNatio},     {"N299", 299, kNatio}, {"N300", 300, kNatio}, {"25", 34268, kRegio},
    {"55", 36068, kDepar}, {"95", 38468, kDepar}, {"NC", 38768, kDepar},
};

// echelons may list just some steps of a scale; nombre is the full length of its walk, which
// catches missing steps that the landmarks do not.
struct Echelle {
    const char* nom;
    Plugin& (*plugin)();
    std::uint8_t sexe;
    const std::vector<Echelon>* echelons;
    std::size_t nombre; // values of the walk, NC included
};

// FROTTBF has A1 to A99, six steps for each of B to E, F1, F2 and NC, 126 in all. FFTT has 1000
// national numbers for men or 300 for women, the 15 classes from 25 to 95 in fives, and NC.
const Echelle kEchelles[] = {
    {"FRBTT", testautres::ttBe, SEXE_HOMME, &kFrbtt, 17},
    {"FRBTT women", testautres::ttBe, SEXE_FEMME, &kFrbtt, 17},
    {"ERT", testautres::ttR, SEXE_HOMME, &kErt, 21},
    {"FROTTBF", testautres::ttWb, SEXE_HOMME, &kFrottbf, 99 + 4 * 6 + 2 + 1},
    {"FFTT men", testautres::ttFr, SEXE_HOMME, &kFfttHommes, 1000 + 15 + 1},
    {"FFTT women", testautres::ttFr, SEXE_FEMME, &kFfttFemmes, 300 + 15 + 1},
};

// GoogleTest finds this function by its name; without it a failing parameter would be printed as
// the bytes of the struct.
void PrintTo(const Echelle& e, std::ostream* os) {
    *os << e.nom;
}

class EchelleTt : public ::testing::TestWithParam<Echelle> {
protected:
    void SetUp() override { f_ = Ref<IObjectFactory>(GetParam().plugin().fabrique()); }
    // Sets the value under the sex of the scale in hand, which decides for FFTT where the national
    // numbers end.
    Ref<IClassement> valeur(int v) {
        Ref<IClassement> c(f_.get(), TYPE_CLASSEMENT);
        c->SetValeur(static_cast<std::int16_t>(v), GetParam().sexe);
        return c;
    }
    Ref<IObjectFactory> f_;
};

TEST_P(EchelleTt, EveryStepTypedShownAndStored) {
    const Echelle& e = GetParam();
    for (const Echelon& c : *e.echelons) {
        Ref<IClassement> k(f_.get(), TYPE_CLASSEMENT);
        std::string minuscules = c.texte;
        for (char& ch : minuscules)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // The lower-case text comes last, so the check of GetTexte after the loop also proves that
        // it is shown in capitals.
        for (const std::string& t : {std::string(c.texte), minuscules}) {
            k->SetTexte(t.c_str(), e.sexe);
            EXPECT_EQ(k->GetValeur(), c.valeur) << t;
        }
        EXPECT_STREQ(k->GetTexte(), c.texte);
        EXPECT_EQ(texte(k->GetSerie()), texte(c.serie)) << c.texte;
        EXPECT_EQ(k->GetSexe(), e.sexe);
        EXPECT_EQ(k->IsNonClasse(), std::string(c.texte) == "NC");
        EXPECT_FALSE(k->IsVide());
        const auto octets = testtypes::stocker(k.get());
        // The low byte first: C4 is 1440, 0x05A0, stored as 0xA0 0x05. The exact comparison also
        // fixes the length at two bytes, without the sex.
        EXPECT_EQ(octets, (std::vector<std::uint8_t>{static_cast<std::uint8_t>(c.valeur),
                                                     static_cast<std::uint8_t>(c.valeur >> 8)}))
            << c.texte;
        Ref<IClassement> relu(f_.get(), TYPE_CLASSEMENT);
        testtypes::charger(relu.get(), octets);
        EXPECT_EQ(relu->GetValeur(), c.valeur) << c.texte;
    }
}

// From unset: NC, then one step better each call down to the best, then
// null; Descendre walks back. The table's steps come in that order.
TEST_P(EchelleTt, TheWalkThroughTheScale) {
    const Echelle& e = GetParam();
    // 0 is not the unset value in these scales, so the next check shows that Premier itself has
    // reset the ranking.
    Ref<IClassement> k = valeur(0);
    IEnumType* en = k.enumeration();
    en->Premier();
    EXPECT_EQ(k->GetValeur(), kVide);
    std::vector<int> vus;
    // At most one value too many is collected, enough for the size check to fail on a walk that
    // would not end.
    while (en->Suivant() && vus.size() <= e.nombre)
        vus.push_back(k->GetValeur());
    ASSERT_EQ(vus.size(), e.nombre);
    EXPECT_EQ(k->GetValeur(), kVide);
    // The table is written best first and the walk goes from NC upwards, so the ends are swapped.
    EXPECT_EQ(vus.front(), e.echelons->back().valeur) << "NC first";
    EXPECT_EQ(vus.back(), e.echelons->front().valeur) << "the best last";

    // Follows the table from its end: suivant - 1 is the landmark expected next, and the count
    // goes down when the walk meets it. It reaches 0 only if the walk has met them all in this
    // order; a value between landmarks is passed over.
    std::size_t suivant = e.echelons->size();
    for (std::size_t i = 0; i < vus.size(); ++i) {
        if (suivant > 0 && vus[i] == (*e.echelons)[suivant - 1].valeur) --suivant;
        if (i + 1 < vus.size()) {
            ASSERT_GT(vus[i], vus[i + 1]) << "each step better than the one before";
            // A lone Monter has to do what Suivant did, and Descendre has to undo it. Fresh
            // objects are used, since both change the one they are called on.
            EXPECT_EQ(valeur(vus[i])->Monter()->GetValeur(), vus[i + 1]);
            EXPECT_EQ(valeur(vus[i + 1])->Descendre()->GetValeur(), vus[i]);
        }
        Ref<IClassement> k2 = valeur(vus[i]);
        const std::string t = k2->GetTexte();
        // A tilde marks a value between two steps, which a walk must not stop on.
        EXPECT_FALSE(t.empty() || t[0] == '~') << vus[i];
        EXPECT_NE(k2->GetSerie(), nullptr) << t;
        EXPECT_EQ(valeur(0)->SetTexte(t.c_str(), e.sexe)->GetValeur(), vus[i]) << t;
    }
    EXPECT_EQ(suivant, 0u) << "a step of the table is missing from the walk";

    // Past the ends.
    EXPECT_EQ(valeur(kVide)->Monter()->GetValeur(), vus.front());
    // Unset closes the scale at both ends: up from the best and down from NC lead to it. From
    // unset itself, up enters at NC and down stays.
    EXPECT_EQ(valeur(vus.back())->Monter()->GetValeur(), kVide);
    EXPECT_EQ(valeur(vus.front())->Descendre()->GetValeur(), kVide);
    EXPECT_EQ(valeur(kVide)->Descendre()->GetValeur(), kVide);
    // Atteindre gives null and leaves k as it was.
    EXPECT_EQ(en->Atteindre(1), nullptr);
    EXPECT_EQ(k->GetValeur(), kVide);
}

// Each TEST_P of the fixture runs once for each row of kEchelles, so a new scale needs only a new
// row.
INSTANTIATE_TEST_SUITE_P(Federations, EchelleTt, ::testing::ValuesIn(kEchelles));

struct Texte {
    Plugin& (*plugin)();
    const char* tape;
    std::uint8_t sexe;
    int valeur;
};

TEST(ClassementTt, TextsOfEachFederation) {
    using namespace testautres;
    // The whole text has to match: "C45", "C4 " and "A1x" are refused, not cut. FFTT also takes
    // classes between its steps of five, so 53 is 32768 + 3180 = 35948, while 24 and 96 fall
    // outside. N301 depends on the sex, because the women's numbers end at 300.
    const Texte cas[] = {
        {ttBe, "c4", SEXE_HOMME, 1440},
        {ttBe, "C5", SEXE_HOMME, kVide},
        {ttBe, "A2", SEXE_HOMME, kVide},
        {ttBe, "F0", SEXE_HOMME, kVide},
        {ttBe, "C", SEXE_HOMME, kVide},
        {ttBe, "C8", SEXE_HOMME, kVide},
        {ttBe, "C45", SEXE_HOMME, kVide},
        {ttBe, "C4 ", SEXE_HOMME, kVide},
        {ttBe, "nC", SEXE_FEMME, 6000},
        {ttR, "D", SEXE_HOMME, 2340},
        {ttR, "e", SEXE_HOMME, 2940},
        {ttR, "D4", SEXE_HOMME, 2040},
        {ttR, "D3", SEXE_HOMME, kVide},
        {ttR, "A", SEXE_HOMME, kVide},
        {ttWb, "A12", SEXE_HOMME, 12},
        {ttWb, "a012", SEXE_HOMME, 12},
        {ttWb, "B3", SEXE_HOMME, 33548},
        {ttWb, "F1", SEXE_HOMME, 35828},
        {ttWb, "F2", SEXE_HOMME, 35888},
        {ttWb, "NC", SEXE_HOMME, 38768},
        {ttWb, "G1", SEXE_HOMME, kVide},
        {ttWb, "F3", SEXE_HOMME, kVide},
        {ttWb, "A100", SEXE_HOMME, kVide},
        {ttWb, "A0", SEXE_HOMME, kVide},
        {ttWb, "B7", SEXE_HOMME, kVide},
        {ttWb, "A", SEXE_HOMME, kVide},
        {ttWb, "A1x", SEXE_HOMME, kVide},
        {ttFr, "N250", SEXE_FEMME, 250},
        {ttFr, "N250", SEXE_HOMME, 250},
        {ttFr, "N301", SEXE_FEMME, kVide},
        {ttFr, "N301", SEXE_HOMME, 301},
        {ttFr, "n1000", SEXE_HOMME, 1000},
        {ttFr, "N1001", SEXE_HOMME, kVide},
        {ttFr, "N0", SEXE_HOMME, kVide},
        {ttFr, "N", SEXE_HOMME, kVide},
        {ttFr, "40", SEXE_HOMME, 0x8000 + 60 * 40},
        {ttFr, "53", SEXE_HOMME, 0x8000 + 60 * 53},
        {ttFr, "25", SEXE_FEMME, 0x8000 + 60 * 25},
        {ttFr, "20", SEXE_HOMME, kVide},
        {ttFr, "24", SEXE_HOMME, kVide},
        {ttFr, "96", SEXE_HOMME, kVide},
        {ttFr, "100", SEXE_HOMME, kVide},
        {ttFr, "4O", SEXE_HOMME, kVide},
        {ttFr, "nc", SEXE_HOMME, 38768},
        // Shown by the walk, so typed back too.
        {ttFr, "95", SEXE_HOMME, 0x8000 + 60 * 95},
    };
    for (const Texte& c : cas) {
        Ref<IObjectFactory> f(c.plugin().fabrique());
        Ref<IClassement> k(f.get(), TYPE_CLASSEMENT);
        // A value set beforehand shows that a refused text clears it.
        k->SetValeur(600, SEXE_HOMME);
        k->SetTexte(c.tape, c.sexe);
        EXPECT_EQ(k->GetValeur(), c.valeur) << c.tape;
        EXPECT_EQ(k->IsVide(), c.valeur == kVide) << c.tape;
        if (c.valeur == kVide) {
            EXPECT_STREQ(k->GetTexte(), "") << c.tape;
            EXPECT_EQ(k->GetSerie(), nullptr) << c.tape;
        }
    }
    for (const auto& t : testautres::kTypesTt) {
        Ref<IObjectFactory> f(t.plugin().fabrique());
        Ref<IClassement> k(f.get(), TYPE_CLASSEMENT);
        EXPECT_TRUE(k->IsVide()) << t.nom << " as created";
        EXPECT_TRUE(k->SetTexte("", SEXE_HOMME)->IsVide()) << t.nom;
        EXPECT_TRUE(k->SetTexte(nullptr, SEXE_HOMME)->IsVide()) << t.nom;
    }
}

// A typed FFTT class between the steps of five: shown as typed, walked to
// the nearest steps.
TEST(ClassementTt, FfttClassesBetweenTheSteps) {
    Ref<IObjectFactory> f(testautres::ttFr().fabrique());
    Ref<IClassement> k(f.get(), TYPE_CLASSEMENT);
    k->SetTexte("53", SEXE_HOMME);
    EXPECT_STREQ(k->GetTexte(), "53");
    // 53 is a valid class but not a step, and it has no series, although 50 and 55 on either side
    // of it have one.
    EXPECT_EQ(k->GetSerie(), nullptr);
    EXPECT_STREQ(k->Descendre()->GetTexte(), "55");
    EXPECT_STREQ(k->SetTexte("53", SEXE_HOMME)->Monter()->GetTexte(), "50");
    EXPECT_STREQ(k->SetTexte("93", SEXE_HOMME)->Descendre()->GetTexte(), "95");
    EXPECT_STREQ(k->SetTexte("27", SEXE_HOMME)->Monter()->GetTexte(), "25");
    // k stands at 25 here, the best of the numbered classes; above it come the national numbers,
    // whose last is 1000 for men and 300 for women.
    EXPECT_STREQ(k->Monter()->GetTexte(), "N1000");
    EXPECT_STREQ(k->SetTexte("27", SEXE_FEMME)->Monter()->Monter()->GetTexte(), "N300");
    EXPECT_STREQ(k->SetTexte("N300", SEXE_FEMME)->Descendre()->GetTexte(), "25");
    EXPECT_STREQ(k->SetTexte("N300", SEXE_HOMME)->Descendre()->GetTexte(), "N301");
    // A woman's ranking beyond her national numbers keeps its number, in no
    // series.
    k->SetValeur(500, SEXE_FEMME);
    EXPECT_STREQ(k->GetTexte(), "N500");
    EXPECT_EQ(k->GetSerie(), nullptr);
    k->SetValeur(static_cast<std::int16_t>(0x8000 + 60 * 51), SEXE_HOMME);
    EXPECT_EQ(k->GetSerie(), nullptr);
}

TEST(ClassementTt, ERTLetterAloneAfterItsSix) {
    Ref<IObjectFactory> f(testautres::ttR().fabrique());
    Ref<IClassement> k(f.get(), TYPE_CLASSEMENT);
    // In values 960, 1140, 1200. k keeps its place from one line to the next, so the order of
    // these calls counts.
    EXPECT_STREQ(k->SetTexte("B6", SEXE_HOMME)->Descendre()->GetTexte(), "B");
    EXPECT_STREQ(k->Descendre()->GetTexte(), "C0");
    EXPECT_STREQ(k->SetTexte("E", SEXE_HOMME)->Descendre()->GetTexte(), "NC");
    EXPECT_STREQ(k->SetTexte("C0", SEXE_HOMME)->Monter()->GetTexte(), "B");
}

// A team's ranking is the integer average of its members' values; between
// two steps it shows the step below it with a tilde.
TEST(ClassementTt, AveragesOfTeams) {
    using namespace testautres;
    // Values are added, divided by the number of set members and cut: A99 and B1 give (99 + 33428)
    // / 2 = 16763. The text then takes the nearest better step, ~A99, and its series; a result
    // that hits a step, like C0 and C4 at 1320, shows C2 without the tilde.
    const struct {
        Plugin& (*plugin)();
        std::vector<const char*> membres;
        int valeur;
        const char* texte;
        const char* serie;
    } cas[] = {
        {ttBe, {"B0", "B2"}, 660, "~B0", "B"},
        {ttBe, {"C6", "D0"}, 1680, "~C6", "C"},
        {ttBe, {"D2", "D4"}, 1980, "~D2", "D2-D0"},
        {ttBe, {"C0", "C4"}, 1320, "C2", "C"},
        {ttBe, {"E6", "NC"}, 4380, "~E6", "E"},
        {ttBe, {"C4", "", "C4"}, 1440, "C4", "C"},
        {ttBe, {"", ""}, kVide, "", nullptr},
        {ttBe, {}, kVide, "", nullptr},
        {ttR, {"B6", "B"}, 1050, "~B6", "B"},
        {ttWb, {"A99", "B1"}, 16763, "~A99", "A"},
        {ttWb, {"A3", "A8"}, 5, "A5", "A"},
        {ttFr, {"N1", "N2"}, 1, "N1", kNatio},
        {ttFr, {"N10", "25"}, 17139, "~N1000", kNatio},
        {ttFr, {"40", "45"}, 0x8000 + 2550, "~40", kRegio},
    };
    for (const auto& c : cas) {
        Ref<IObjectFactory> f(c.plugin().fabrique());
        std::vector<Ref<IClassement>> garde;
        std::vector<IClassement*> membres;
        for (const char* t : c.membres) {
            garde.emplace_back(f.get(), TYPE_CLASSEMENT);
            // An empty text makes a member without a ranking, which counts neither in the sum nor
            // in the divisor: C4, none, C4 stays 1440.
            garde.back()->SetTexte(t, SEXE_HOMME);
            membres.push_back(garde.back().get());
        }
        Ref<IClassement> m(f.get(), TYPE_CLASSEMENT);
        m->SetMoyenne(membres.data(), static_cast<std::uint8_t>(membres.size()));
        const std::string quoi = testing::PrintToString(c.membres);
        EXPECT_EQ(m->GetValeur(), c.valeur) << quoi;
        EXPECT_EQ(texte(m->GetTexte()), c.texte) << quoi;
        EXPECT_EQ(texte(m->GetSerie()), texte(c.serie)) << quoi;
        // An average is stored and read back as it is.
        Ref<IClassement> relu(f.get(), TYPE_CLASSEMENT);
        testtypes::charger(relu.get(), testtypes::stocker(m.get()));
        EXPECT_EQ(relu->GetValeur(), c.valeur) << quoi;
    }
}

TEST(ClassementTt, ComparedByValueBestFirst) {
    Ref<IObjectFactory> f(testautres::ttWb().fabrique());
    Ref<IClassement> a(f.get(), TYPE_CLASSEMENT), b(f.get(), TYPE_CLASSEMENT);
    a->SetTexte("A99", SEXE_HOMME);
    b->SetTexte("F2", SEXE_FEMME);
    // 99 against 35888: as a signed 16-bit number F2 would be -29648 and come out better, so the
    // comparison has to work on unsigned values.
    EXPECT_LT(a->Comparer(b.get()), 0);
    EXPECT_GT(b->Comparer(a.get()), 0);
    EXPECT_TRUE(b->IsSuperieur(a.get()));
    EXPECT_FALSE(a->IsSuperieurOuEgal(b.get()));
    EXPECT_EQ(b->GetValeur(), 35888) << "the unsigned value";
    // Copier takes the sex along and Effacer leaves it, so a still holds the sex of b at the end.
    a->Copier(b.get());
    EXPECT_TRUE(a->IsEgal(b.get()));
    EXPECT_EQ(a->GetSexe(), SEXE_FEMME);
    EXPECT_EQ(a->Effacer()->GetValeur(), kVide);
    EXPECT_EQ(a->GetSexe(), SEXE_FEMME);
}

// Stored values the scale cannot hold read as unset; averages between the
// best step and NC are kept.
TEST(ClassementTt, StoredValuesOutsideTheScale) {
    using namespace testautres;
    // Loading checks the range and not the step: 661 lies between B0 and B2 and is kept as an
    // average, while 599 and 6001 lie just past the ends at 600 and 6000. FROTTBF and FFTT run
    // from 1 to 38768, so 0 is outside too.
    const struct {
        Plugin& (*plugin)();
        int stocke;
        int lu;
    } cas[] = {
        {ttBe, 0, kVide},     {ttBe, 599, kVide}, {ttBe, 600, 600},     {ttBe, 661, 661},
        {ttBe, 5999, 5999},   {ttBe, 6000, 6000}, {ttBe, 6001, kVide},  {ttBe, 0x8000, kVide},
        {ttBe, kVide, kVide}, {ttWb, 0, kVide},   {ttWb, 20000, 20000}, {ttWb, 38769, kVide},
        {ttFr, 0, kVide},     {ttFr, 1, 1},       {ttFr, 38768, 38768}, {ttFr, 40000, kVide},
        {ttR, 2940, 2940},    {ttR, 6002, kVide},
    };
    for (const auto& c : cas) {
        Ref<IObjectFactory> f(c.plugin().fabrique());
        Ref<IClassement> k(f.get(), TYPE_CLASSEMENT);
        k->SetTexte("NC", SEXE_HOMME);
        testtypes::charger(k.get(), {static_cast<std::uint8_t>(c.stocke),
                                     static_cast<std::uint8_t>(c.stocke >> 8)});
        EXPECT_EQ(k->GetValeur(), c.lu) << c.stocke;
        k->GetTexte();
        k->GetSerie();
    }
    Ref<IObjectFactory> f(ttBe().fabrique());
    Ref<IClassement> k(f.get(), TYPE_CLASSEMENT);
    k->SetTexte("C4", SEXE_HOMME);
    // One byte of the two clears the ranking instead of leaving C4.
    testtypes::charger(k.get(), {0x10});
    EXPECT_TRUE(k->IsVide()) << "a short read";
    // Values set directly outside the scale show nothing and walk nowhere.
    for (int v : {0, 100, 7000, 0x8000}) {
        // SetValeur lets these in where loading would not. They are not the unset value either:
        // from unset Suivant gives NC, from here null.
        k->SetValeur(static_cast<std::int16_t>(v), SEXE_HOMME);
        EXPECT_STREQ(k->GetTexte(), "") << v;
        EXPECT_EQ(k->GetSerie(), nullptr) << v;
        EXPECT_EQ(k.enumeration()->Suivant(), nullptr) << v;
    }
}

} // namespace
