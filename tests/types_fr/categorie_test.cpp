// Age categories from the settings file, through the loaded libraries.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/types_fr/outils.h"

namespace {

using testtypes::DossierTemp;
using testtypes::Plugin;
using testtypes::Ref;

// Codes grow with age; the senior entry is the first aged over 17 and over 24.
const std::string kTable = "[CategorieFFT]\n"
                           "10=0;10;;Mini;Joueurs de 10 ans et moins\n"
                           "15=11;12;e;Benjamins;Joueurs de 11 et 12 ans\n"
                           "16 = 13 ; 14 ; e- ;  Minimes\t; \tJoueurs de 13 et 14 ans \n"
                           "18=15;18;e;Juniors;Joueurs de 15 \xE0 18 ans\n"
                           "20=19;34;;Seniors;Joueurs de 19 \xE0 34 ans\n"
                           "40=35;99;e;V\xE9t\xE9rans;Joueurs de 35 ans et plus\n"
                           "[Categorie]\n"
                           "1=0;99;;Tous;Tous les joueurs\n";

// One table entry as read back through ICategorie. The defaulted comparison takes the members one
// by one, so whole lists can be compared at once. The third field of a settings line is not kept
// here.
struct Entree {
    int code, ageMin, ageMax;
    std::string nom, libelle;
    bool operator==(const Entree&) const = default;
};

// Reads a whole table through one object, which is both cursor and value: Premier places it before
// the first entry, and each Suivant that succeeds gives it the next one.
std::vector<Entree> liste(IObjectFactory* f) {
    Ref<ICategorie> c(f, TYPE_CATEGORIE);
    std::vector<Entree> l;
    c.enumeration()->Premier();
    while (c.enumeration()->Suivant()) {
        l.push_back({c->GetCode(), c->GetAgeMin(), c->GetAgeMax(), c->GetNom(), c->GetLibelle()});
        // Stops at 301 entries, so that an enumeration that never ends fails the test instead of
        // hanging it.
        if (l.size() > 300) break;
    }
    // Once Suivant has refused, the object must be the empty category again, not the last entry.
    EXPECT_TRUE(c->IsVide());
    return l;
}

// Each test has its own folder, settings file and factory. The members depend on their order:
// dossier must exist to write ini, and the factory needs that path. Destruction runs the other
// way, so the factory is released before the folder goes.
class Categories : public ::testing::Test {
protected:
    DossierTemp dossier;
    std::string ini = dossier.ecrire("vtrParam.ini", kTable);
    Ref<IObjectFactory> f{Plugin::fr().fabrique(ini)};
    // Without a name the object stays as the factory made it. Any other name, even "", goes
    // through SetNom, so an unknown one gives the empty category.
    Ref<ICategorie> cat(const char* nom = nullptr) {
        Ref<ICategorie> c(f.get(), TYPE_CATEGORIE);
        if (nom) c->SetNom(nom, SEXE_HOMME);
        return c;
    }
};

TEST_F(Categories, TheTableInFileOrder) {
    // The line for 16 has spaces and tabs around its fields, and they must come back trimmed.
    // Accented letters are single bytes and pass unchanged. The entry of [Categorie] must not
    // appear.
    const std::vector<Entree> attendu = {
        {10, 0, 10, "Mini", "Joueurs de 10 ans et moins"},
        {15, 11, 12, "Benjamins", "Joueurs de 11 et 12 ans"},
        {16, 13, 14, "Minimes", "Joueurs de 13 et 14 ans"},
        {18, 15, 18, "Juniors", "Joueurs de 15 \xE0 18 ans"},
        {20, 19, 34, "Seniors", "Joueurs de 19 \xE0 34 ans"},
        {40, 35, 99, "V\xE9t\xE9rans", "Joueurs de 35 ans et plus"},
    };
    EXPECT_EQ(liste(f.get()), attendu);
    // The second id serves the same object.
    Ref<ICategorie> bis(f.get(), TYPE_CATEGORIE_BIS);
    ASSERT_TRUE(bis);
    EXPECT_STREQ(bis->SetCode(40, SEXE_FEMME)->GetNom(), "V\xE9t\xE9rans");
}

TEST_F(Categories, EmptyCategory) {
    Ref<ICategorie> c = cat();
    EXPECT_TRUE(c->IsVide());
    EXPECT_EQ(c->GetCode(), 0);
    EXPECT_EQ(c->GetAgeMin(), 0);
    // The empty category covers ages 0 to 99, and its texts are empty strings, not null, as long
    // as a table was read.
    EXPECT_EQ(c->GetAgeMax(), 99);
    EXPECT_STREQ(c->GetNom(), "");
    EXPECT_STREQ(c->GetLibelle(), "");
    EXPECT_EQ(testtypes::stocker(c.get()), std::vector<std::uint8_t>{0});
}

TEST_F(Categories, CodeAndNameSetters) {
    Ref<ICategorie> c = cat();
    EXPECT_STREQ(c->SetCode(16, SEXE_FEMME)->GetNom(), "Minimes");
    EXPECT_EQ(c->GetSexe(), SEXE_FEMME);
    // Codes are compared at full width: 16 + 256 is 272, whose low byte is 16, yet it must not
    // find Minimes.
    for (std::int16_t inconnu : {0, 11, 16 + 256, -1, 255}) {
        // A known category is set again before each try, so the emptiness comes from the failed
        // lookup and is not left over from the one before.
        c->SetCode(16, SEXE_HOMME);
        EXPECT_TRUE(c->SetCode(inconnu, SEXE_FEMME)->IsVide()) << inconnu;
        // The sex is taken over even when the code is unknown.
        EXPECT_EQ(c->GetSexe(), SEXE_FEMME);
    }
    EXPECT_EQ(c->SetNom("Juniors", SEXE_HOMME)->GetCode(), 18);
    // Names match exactly: case and a trailing space count, and "Tous" exists only in the other
    // section.
    for (const char* inconnu : {"juniors", "Juniors ", "", "Tous"}) {
        c->SetNom("Juniors", SEXE_HOMME);
        EXPECT_TRUE(c->SetNom(inconnu, SEXE_FEMME)->IsVide()) << inconnu;
    }
    EXPECT_TRUE(c->SetNom(nullptr, SEXE_FEMME)->IsVide());
    EXPECT_EQ(c->GetSexe(), SEXE_FEMME);

    Ref<ICategorie> d = cat();
    d->Copier(c->SetCode(40, SEXE_FEMME));
    EXPECT_TRUE(d->IsEgal(c.get()));
    EXPECT_EQ(d->GetSexe(), SEXE_FEMME);
    d->SetCode(40, SEXE_HOMME);
    EXPECT_FALSE(d->IsEgal(c.get()));                                // same category, other sex
    // Benjamins is entry 2 and Vétérans entry 6, as entry 0 is the empty category: the result is
    // -4. The two sexes differ here and play no part.
    EXPECT_EQ(d->SetCode(15, SEXE_HOMME)->Comparer(c.get()), 2 - 6); // by table index
    EXPECT_TRUE(d->Effacer()->IsVide());
}

TEST_F(Categories, AgeOnTheReferenceDateTurnsOnFirstOctober) {
    Ref<ICategorie> c = cat();
    // Born in 2013, a player counts as 2025 - 2013 = 12 until 30 September, and one year more from
    // 1 October, whatever the January birthday says. Both ends of an age range belong to it: 2015
    // gives 10, the last age of Mini, and 1990 gives 35, the first of Vétérans.
    const struct {
        testtypes::DateTest naissance, reference;
        const char* nom;
    } cas[] = {
        {{15, 1, 2013}, {30, 9, 2025}, "Benjamins"}, // 12
        {{15, 1, 2013}, {1, 10, 2025}, "Minimes"},   // 13 from 1 October
        {{15, 1, 2013}, {31, 12, 2025}, "Minimes"},
        {{15, 12, 2013}, {30, 9, 2025}, "Benjamins"},
        {{1, 1, 2015}, {1, 1, 2025}, "Mini"},
        {{1, 1, 1990}, {20, 5, 2025}, "V\xE9t\xE9rans"},
        {{1, 1, 2030}, {20, 5, 2025}, ""}, // not born yet
    };
    for (auto k : cas) {
        c->SetDates(&k.naissance, &k.reference, SEXE_FEMME);
        EXPECT_STREQ(c->GetNom(), k.nom) << k.naissance.GetAnnee() << " at "
                                         << k.reference.GetJour() << "/" << k.reference.GetMois();
        EXPECT_EQ(c->GetSexe(), SEXE_FEMME);
        // Caller dates are read, never kept.
        EXPECT_EQ(k.naissance.compte(), 0);
        EXPECT_EQ(k.reference.compte(), 0);
    }
    testtypes::DateTest vide, ref(1, 1, 2025), naissance(1, 1, 2000);
    // An empty date on either side leaves no category. Seniors is set beforehand, so the emptiness
    // is the work of SetDates.
    c->SetCode(20, SEXE_HOMME);
    EXPECT_TRUE(c->SetDates(&vide, &ref, SEXE_FEMME)->IsVide());
    EXPECT_EQ(c->GetSexe(), SEXE_FEMME);
    c->SetCode(20, SEXE_HOMME);
    EXPECT_TRUE(c->SetDates(&naissance, &vide, SEXE_HOMME)->IsVide());
    EXPECT_TRUE(c->SetDates(nullptr, &ref, SEXE_HOMME)->IsVide());
}

TEST_F(Categories, AdmissionByTheEventsCategory) {
    // For Benjamins the event's category is a ceiling: Mini may enter, Minimes may not. For
    // Vétérans it is a floor that shuts out Seniors and Mini. Seniors takes both younger and older
    // players, and an empty category on either side admits.
    const struct {
        const char* epreuve;
        const char* joueur;
        bool admis;
    } cas[] = {
        {"Seniors", "Mini", true},
        {"Seniors", "V\xE9t\xE9rans", true},
        {"Benjamins", "Mini", true},
        {"Benjamins", "Benjamins", true},
        {"Benjamins", "Minimes", false},
        {"Benjamins", "Seniors", false},
        {"V\xE9t\xE9rans", "V\xE9t\xE9rans", true},
        {"V\xE9t\xE9rans", "Seniors", false},
        {"V\xE9t\xE9rans", "Mini", false},
        {"", "Seniors", true},
        {"Benjamins", "", true},
    };
    for (const auto& k : cas) {
        Ref<ICategorie> e = cat(k.epreuve), j = cat(k.joueur);
        // The event's category is asked about the player's, and the order matters: Seniors admits
        // Vétérans, but Vétérans does not admit Seniors.
        EXPECT_EQ(e->IsAdmis(j.get()) != 0, k.admis) << k.epreuve << " / " << k.joueur;
    }
}

TEST_F(Categories, StoredByTheCode) {
    Ref<ICategorie> c = cat("Minimes");
    // The code is all that is stored, in one byte; the sex is not written.
    EXPECT_EQ(testtypes::stocker(c.get()), std::vector<std::uint8_t>{16});
    Ref<ICategorie> d = cat();
    // Starts from another category and another sex, so that both changes made by reading can be
    // seen.
    d->SetCode(40, SEXE_FEMME);
    testtypes::charger(d.get(), {16});
    EXPECT_STREQ(d->GetNom(), "Minimes");
    EXPECT_EQ(d->GetSexe(), SEXE_HOMME); // reading sets the sex byte to 0
    testtypes::charger(d.get(), {77});   // unknown code: unchanged
    EXPECT_STREQ(d->GetNom(), "Minimes");
    testtypes::charger(d.get(), {}); // short read: unchanged
    EXPECT_STREQ(d->GetNom(), "Minimes");
    // 0 is the code of the empty category, so it clears the object, where the unknown 77 left it
    // alone.
    testtypes::charger(d.get(), {0});
    EXPECT_TRUE(d->IsVide());
}

TEST_F(Categories, AtteindreCountsFromTheFirstEntry) {
    Ref<ICategorie> c = cat();
    // Position n is table entry n + 1, since entry 0 is the empty category: 0 reaches Mini, and 5
    // reaches Vétérans, the last of the six.
    EXPECT_NE(c.enumeration()->Atteindre(0), nullptr);
    EXPECT_STREQ(c->GetNom(), "Mini");
    EXPECT_NE(c.enumeration()->Atteindre(5), nullptr);
    EXPECT_EQ(c->GetCode(), 40);
    // Past the end the result is null and the object becomes empty; it does not stay on the last
    // entry.
    EXPECT_EQ(c.enumeration()->Atteindre(6), nullptr);
    EXPECT_TRUE(c->IsVide());
    EXPECT_EQ(c.enumeration()->Atteindre(-1), nullptr); // entry 0 is no value
    EXPECT_EQ(c.enumeration()->Atteindre(-2), nullptr);
}

TEST_F(Categories, ObjectsKeepTheTableTheirFactoryRead) {
    // The table must outlive the factory that read it and be untouched by
    // later factories reading another file.
    Ref<ICategorie> c = cat("Juniors");
    // Assigning an empty Ref releases the factory while c is still held.
    f = Ref<IObjectFactory>();
    EXPECT_STREQ(c->GetNom(), "Juniors");
    const std::string autre = dossier.ecrire("autre.ini", "[CategorieFFT]\n7=0;99;;Unique;Seule\n");
    Ref<IObjectFactory> g(Plugin::fr().fabrique(autre));
    Ref<ICategorie> d(g.get(), TYPE_CATEGORIE);
    EXPECT_STREQ(d->SetCode(7, SEXE_HOMME)->GetNom(), "Unique");
    // 18 exists in the first file but not in the second, so the lookup stays within d's own table.
    EXPECT_TRUE(d->SetCode(18, SEXE_HOMME)->IsVide());
    g = Ref<IObjectFactory>();
    // Both factories are gone by now, and a new lookup must still work, not only the entry c
    // already held.
    EXPECT_STREQ(c->SetCode(40, SEXE_HOMME)->GetLibelle(), "Joueurs de 35 ans et plus");
    // c held 40 until here; code 7 is unknown in its table, so the copy empties it.
    c->Copier(d->SetCode(7, SEXE_HOMME)); // by code, in its own table
    EXPECT_TRUE(c->IsVide());
}

TEST(CategoriesFichier, TheTeamTypesFallBackOnTheGeneralSection) {
    DossierTemp dossier;
    // From the same text the other library reads the [CategorieFFT] entries, while this one gives
    // the single entry of [Categorie].
    Ref<IObjectFactory> f(Plugin::frTeam().fabrique(dossier.ecrire("vtrParam.ini", kTable)));
    const std::vector<Entree> tous = {{1, 0, 99, "Tous", "Tous les joueurs"}};
    EXPECT_EQ(liste(f.get()), tous);
    // A section without keys counts as absent.
    Ref<IObjectFactory> g(Plugin::fr().fabrique(dossier.ecrire(
        "vide.ini", "[CategorieFFT]\n[Categorie]\n1=0;99;;Tous;Tous les joueurs\n")));
    EXPECT_EQ(liste(g.get()), tous);
}

TEST(CategoriesFichier, NoFileOrAnUnreadableOneGivesNoCategory) {
    DossierTemp dossier;
    std::string bruit;
    // The same noise at each run: the bytes begin with 13 and 252. As 7919 is odd, each stretch of
    // 256 bytes holds every byte value once, including zero and the line ends.
    for (int i = 0; i < 4096; ++i)
        bruit += static_cast<char>((i * 7919 + 13) & 0xFF);
    const std::string fichiers[] = {
        "", // none
        dossier.ecrire("bruit.ini", bruit),
        dossier.ecrire("vide.ini", ""),
        dossier.ecrire("autre.ini", "[Autre]\n1=0;99;;Tous;Tous\n"),
        dossier.ecrire("coupe.ini", "[CategorieFF"),
        std::filesystem::path(dossier.ecrire("ici.ini", "")).parent_path().string(), // a folder
    };
    for (const auto& fichier : fichiers) {
        Ref<IObjectFactory> f(Plugin::fr().fabrique(fichier));
        // A file that cannot be used does not stop the factory from being made; only its table is
        // empty.
        ASSERT_TRUE(f) << fichier;
        EXPECT_TRUE(liste(f.get()).empty()) << fichier;
        Ref<ICategorie> c(f.get(), TYPE_CATEGORIE), j(f.get(), TYPE_CATEGORIE);
        // Without a table the texts are null, where the empty category of a filled table gives "".
        // Callers must be ready for both.
        EXPECT_EQ(c->GetNom(), nullptr);
        EXPECT_EQ(c->GetLibelle(), nullptr);
        EXPECT_EQ(c->GetCode(), 0);
        EXPECT_EQ(c->GetAgeMax(), 99);
        EXPECT_TRUE(c->SetCode(0, SEXE_HOMME)->IsVide());
        // Without a table the stored byte is 255, not the 0 of an empty category that has one.
        EXPECT_EQ(testtypes::stocker(c.get()), std::vector<std::uint8_t>{255});
        EXPECT_TRUE(c->IsAdmis(j.get()));
        EXPECT_EQ(c.enumeration()->Atteindre(-1), nullptr);
    }
}

TEST(CategoriesFichier, ValuesWithMissingFields) {
    DossierTemp dossier;
    Ref<IObjectFactory> f(Plugin::fr().fabrique(dossier.ecrire(
        "vtrParam.ini", "[CategorieFFT]\n1=\n2=12\n3=12;14\n4=12;14;e;Nom\n5=x;y;;;\n")));
    const std::vector<Entree> attendu = {
        {1, 0, 0, "", ""},      {2, 0, 0, "", ""}, {3, 12, 0, "", ""},
        {4, 12, 14, "Nom", ""}, {5, 0, 0, "", ""},
    };
    EXPECT_EQ(liste(f.get()), attendu);
}

TEST(CategoriesFichier, TheExampleBesideTheLibrariesIsRead) {
    Ref<IObjectFactory> f(Plugin::fr().fabriqueDuDossier());
    // The entries of that file are not spelled out here: the test asks only that there are some,
    // and that one is named exactly "Seniors".
    const auto l = liste(f.get());
    ASSERT_FALSE(l.empty());
    Ref<ICategorie> c(f.get(), TYPE_CATEGORIE);
    EXPECT_FALSE(c->SetNom("Seniors", SEXE_HOMME)->IsVide());
    Ref<IObjectFactory> g(Plugin::frTeam().fabriqueDuDossier());
    EXPECT_FALSE(liste(g.get()).empty());
}

} // namespace
