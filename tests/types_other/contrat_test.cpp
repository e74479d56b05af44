// What each of the five libraries declares and serves: its note, its
// strings, its ids, the type versions it reads and its category section.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/versionnote.h"
#include "tests/types_other/bibliotheques.h"

namespace {

using testautres::Plugin;
using testautres::Ref;
using testtypes::DossierTemp;

// Checks what five plugin libraries declare and serve, by running one parameterised suite over a
// table of expectations. A row names the library's file, gives the accessor for its Plugin and
// holds the texts it must answer. The tests take their row with GetParam: one reads the version
// note from the file on disk and the strings from the plugin, one probes ids and versions through
// a factory, and one writes ini files to a temporary folder and builds factories on them.
struct Bibliotheque {
    const char* fichier;
    // A function pointer keeps the table constant: the Plugin is asked for when a test calls it,
    // not while the table is initialised.
    Plugin& (*plugin)();
    // Type name, a bar, then a version. CategoriesOfItsOwnSection cuts at the bar, so "Swiss|1"
    // leads to the section [CategorieSwiss].
    const char* types;
    const char* licence;
    const char* score;
    // True when the library also serves TYPE_POINTS_POULE and has the strings 5145 to 5147.
    bool poule;
};

const Bibliotheque kBibliotheques[] = {
    {"VtrTypesCh32.so", testautres::ch, "Swiss|1",
     "Licence invalide (format correct: 999.99.999.9)",
     "Score invalide (exemple correct: 6/4 2/6 6/3 )", true},
    {"VtrTypesTtFr32.so", testautres::ttFr, "FFTT|1", "Licence invalide (format correct: 9999999)",
     "Score invalide (exemple correct: 21/4 21/6 21/6 )", false},
    {"VtrTypesTtBe32.so", testautres::ttBe, "FRBTT|1", "Licence invalide (format correct: 9999999)",
     "Score invalide (exemple correct: 21/4 21/6 21/6 )", false},
    {"VtrTypesTtWb32.so", testautres::ttWb, "FROTTBF|1",
     "Licence invalide (format correct: 9999999)",
     "Score invalide (exemple correct: 21/4 21/6 21/6 )", false},
    {"VtrTypesTtR32.so", testautres::ttR, "ERT|1", "Licence invalide (format correct: 9999999)",
     "Score invalide (exemple correct: 21/4 21/6 21/6 )", false},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// Bibliotheque; a failure then shows the file name instead of raw bytes.
void PrintTo(const Bibliotheque& b, std::ostream* os) {
    *os << b.fichier;
}

class Contrat : public ::testing::TestWithParam<Bibliotheque> {};

TEST_P(Contrat, NoteAndStrings) {
    const Bibliotheque& b = GetParam();
    Plugin& p = b.plugin();
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, which keeps the whole path.
    EXPECT_EQ(p.chemin().substr(p.chemin().rfind('/') + 1), b.fichier);
    const vtr::VersionNoteRead note = vtr::readVersionNote(p.chemin());
    // Fatal, because the checks below dereference values of the note.
    ASSERT_TRUE(note.ok()) << note.message();
    ASSERT_NE(note.note.value("Types"), nullptr);
    EXPECT_EQ(*note.note.value("Types"), b.types);
    EXPECT_EQ(note.note.value("Print"), nullptr);
    EXPECT_STREQ(p.chaine(2001), b.licence);
    EXPECT_STREQ(p.chaine(2008), b.score);
    if (b.poule) {
        EXPECT_STREQ(p.chaine(5145), "Points:");
        EXPECT_STREQ(p.chaine(5146), "Diff\xE9rence de Sets:");
        EXPECT_STREQ(p.chaine(5147), "Diff\xE9rence de Jeux:");
    }
}

TEST_P(Contrat, IdsAndVersions) {
    Ref<IObjectFactory> f(GetParam().plugin().fabrique());
    std::set<std::uint16_t> attendus = {TYPE_LICENCE, TYPE_CLASSEMENT,   TYPE_CATEGORIE,
                                        TYPE_SCORE,   TYPE_FORMAT_MATCH, TYPE_LIGUE};
    if (GetParam().poule) attendus.insert(TYPE_POINTS_POULE);
    std::set<std::uint16_t> servis;
    // Comparing sets over these 17 ids catches an unexpected id as well as a missing one.
    for (std::uint32_t id = 0xEC00; id <= 0xEC10; ++id) {
        void* o = nullptr;
        if (f->CreerObjet(static_cast<std::uint16_t>(id), &o) == VTR_S_OK && o) {
            servis.insert(static_cast<std::uint16_t>(id));
            // This object is not held by a Ref, so its reference is given back by hand.
            static_cast<IVtrUnknown*>(o)->Release();
        }
    }
    EXPECT_EQ(servis, attendus);
    EXPECT_EQ(f->SetVersion(0), VTR_S_OK);
    EXPECT_EQ(f->SetVersion(1), VTR_S_OK);
    EXPECT_EQ(f->SetVersion(2), VTR_E_NOTIMPL);
}

// The section named after the type, else "Categorie".
TEST_P(Contrat, CategoriesOfItsOwnSection) {
    const std::string type =
        std::string(GetParam().types).substr(0, std::string(GetParam().types).find('|'));
    DossierTemp d;
    // The general section comes first and shares no code with the typed one: finding 20 but not 1
    // shows that the name decides, not the order, and that sections are not merged.
    const std::string propre = d.ecrire("p.ini", "[Categorie]\n1=0;99;;Tous;Tous\n[Categorie" +
                                                     type + "]\n20=19;34;e-;Seniors;Joueurs\n");
    // "FFT" is one letter short of "FFTT", so a match on the beginning of the name would wrongly
    // take this section.
    const std::string general = d.ecrire("g.ini", "[CategorieFFT]\n20=19;34;;Seniors;Joueurs\n"
                                                  "[Categorie]\n1=0;99;;Tous;Tous\n");
    Ref<IObjectFactory> f(GetParam().plugin().fabrique(propre));
    Ref<ICategorie> c(f.get(), TYPE_CATEGORIE);
    EXPECT_STREQ(c->SetCode(20, SEXE_FEMME)->GetNom(), "Seniors");
    EXPECT_TRUE(c->SetCode(1, SEXE_HOMME)->IsVide());
    Ref<IObjectFactory> g(GetParam().plugin().fabrique(general));
    Ref<ICategorie> h(g.get(), TYPE_CATEGORIE);
    EXPECT_STREQ(h->SetCode(1, SEXE_HOMME)->GetNom(), "Tous");
    EXPECT_TRUE(h->SetCode(20, SEXE_HOMME)->IsVide());
    // A damaged file: no category, no crash.
    std::string bruit;
    // 7919 is odd, so each run of 256 steps yields each byte value once, NUL and line ends
    // included.
    for (int i = 0; i < 4096; ++i)
        bruit += static_cast<char>((i * 7919 + 13) & 0xFF);
    Ref<IObjectFactory> abime(GetParam().plugin().fabrique(d.ecrire("b.ini", bruit)));
    ASSERT_TRUE(abime);
    Ref<ICategorie> vide(abime.get(), TYPE_CATEGORIE);
    EXPECT_EQ(vide.enumeration()->Suivant(), nullptr);
    EXPECT_EQ(vide->GetNom(), nullptr);
    Ref<IObjectFactory> dossier(GetParam().plugin().fabriqueDuDossier());
    Ref<ICategorie> k(dossier.get(), TYPE_CATEGORIE);
    EXPECT_STREQ(k->SetNom("Seniors", SEXE_HOMME)->GetLibelle(), "Joueurs de 19 ans et plus")
        << "the example beside the library";
}

INSTANTIATE_TEST_SUITE_P(Bibliotheques, Contrat, ::testing::ValuesIn(kBibliotheques));

} // namespace
