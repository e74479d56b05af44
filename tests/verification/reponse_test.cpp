// The check service's answer read into a player record, the player
// completed from it, and the first difference reported.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tools/toolbox/verificationreponse.h"

using namespace vtr::toolbox;

namespace {

std::string F(const DllJoueur& j, const char* champ) {
    const char* p = nullptr;
    std::size_t n = 0;
    const std::string c = champ;
    if (c == "nom") p = j.nom, n = sizeof j.nom;
    if (c == "prenom") p = j.prenom, n = sizeof j.prenom;
    if (c == "licence") p = j.licence, n = sizeof j.licence;
    if (c == "licenceLongue") p = j.licenceLongue, n = sizeof j.licenceLongue;
    if (c == "classement") p = j.classementSimple, n = sizeof j.classementSimple;
    if (c == "classementLong") p = j.classementSimpleLong, n = sizeof j.classementSimpleLong;
    if (c == "double") p = j.classementDouble, n = sizeof j.classementDouble;
    if (c == "doubleLong") p = j.classementDoubleLong, n = sizeof j.classementDoubleLong;
    if (c == "naissance") p = j.naissance, n = sizeof j.naissance;
    if (c == "club") p = j.club, n = sizeof j.club;
    return std::string(p, strnlen(p, n));
}

template <std::size_t N> void Mettre(char (&champ)[N], const char* texte) {
    std::memset(champ, 0, N);
    std::strncpy(champ, texte, N - 1);
}

// An answer about a known player, elements named as the service names them
// (the reader goes by position only).
std::string Reponse(const std::string& nom = "MARTIN", const std::string& club = "TC Lyon",
                    const std::string& drapeau = "N", const std::string& naissance = "1990") {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<reponse>\n"
           "<joueur err='0'>\n"
           "  <sexe>H</sexe>\n  <nom>" +
           nom +
           "</nom>\n  <prenom>Jean</prenom>\n"
           "  <licence>1234567X</licence>\n  <classement>15/4</classement>\n"
           "  <meilleur>15/3</meilleur>\n  <naissance>" +
           naissance +
           "</naissance>\n"
           "  <ligue>Lyonnais</ligue>\n  <numclub>50690001</numclub>\n"
           "  <club>" +
           club + "</club>\n  <nationalite>" + drapeau +
           "</nationalite>\n"
           "</joueur></reponse>\n";
}

DllJoueur Joueur() {
    DllJoueur j{};
    j.taille = kTailleDllJoueur;
    Mettre(j.licence, "1234567X");
    Mettre(j.licenceLongue, "1234567X");
    Mettre(j.nom, "MARTIN");
    Mettre(j.prenom, "Jean");
    Mettre(j.classementSimple, "15/4");
    Mettre(j.classementSimpleLong, "15/4");
    Mettre(j.classementDouble, "15/4");
    Mettre(j.classementDoubleLong, "15/4");
    Mettre(j.naissance, "03/04/1990");
    Mettre(j.club, "TC Lyon");
    j.sexe = 'H';
    return j;
}

} // namespace

TEST(ReponseWeb, AKnownPlayerIsReadByPosition) {
    DllJoueur s;
    ASSERT_TRUE(LireReponseWeb(Reponse("DUPR&#201; &amp; FILS", "TC  &lt;Lyon&gt;", "E"), s));
    EXPECT_EQ(s.sexe, 'H');
    EXPECT_EQ(F(s, "nom"), "DUPR\xC9 & FILS");
    EXPECT_EQ(F(s, "prenom"), "Jean");
    EXPECT_EQ(F(s, "licence"), "1234567X");
    EXPECT_EQ(F(s, "licenceLongue"), "1234567X");
    EXPECT_EQ(F(s, "classement"), "15/4");
    EXPECT_EQ(F(s, "classementLong"), "15/4");
    EXPECT_EQ(F(s, "naissance"), "1990");
    EXPECT_EQ(F(s, "club"), "TC  <Lyon>");
    EXPECT_EQ(s.etranger, 1);
    EXPECT_EQ(s.taille, kTailleDllJoueur);
}

TEST(ReponseWeb, AnswersThatCannotBeReadOrNameAnUnknownLicence) {
    const std::string bon = Reponse();
    struct Cas {
        const char* quoi;
        std::string reponse;
        bool lisible;
    } cas[] = {
        {"empty", "", false},
        {"no player element", "<reponse err='0'><sexe>H</sexe></reponse>", false},
        {"no error attribute", "<joueur><sexe>H</sexe></joueur>", false},
        {"error code before the player", "err='0' <joueur>", false},
        {"error code not a number", "<joueur err='x'>", false},
        {"cut after the error code", "<joueur err='", false},
        {"ten elements", bon.substr(0, bon.find("<nationalite>")), false},
        {"cut inside a tag", bon.substr(0, bon.find("<nationalite>") + 5), false},
        {"unknown licence", "<joueur err='3'/>", true},
        {"unknown licence, negative", "<joueur err='-1'></joueur>", true},
    };
    for (const Cas& c : cas) {
        DllJoueur s;
        std::memset(&s, 0x55, sizeof s);
        EXPECT_EQ(LireReponseWeb(c.reponse, s), c.lisible) << c.quoi;
        // Nothing of a half-read answer stays in the record.
        EXPECT_EQ(F(s, "nom"), "") << c.quoi;
        EXPECT_EQ(F(s, "licenceLongue"), "") << c.quoi;
        EXPECT_EQ(s.sexe, 0) << c.quoi;
        EXPECT_EQ(s.taille, kTailleDllJoueur) << c.quoi;
    }
}

TEST(ReponseWeb, EmptyElementsCommentsAndOverlongTexts) {
    const std::string longue(5000, 'W');
    std::string r = "<joueur err='0'><!-- fiche --><a>F</a><b>" + longue + "</b><c/><d>" + longue +
                    "</d><e>" + longue + "</e><f/><g>12/05/1990</g><h/><i/><j>" + longue +
                    "</j><k></k></joueur>";
    DllJoueur s;
    ASSERT_TRUE(LireReponseWeb(r, s));
    EXPECT_EQ(s.sexe, 'F');
    EXPECT_EQ(F(s, "nom"), std::string(19, 'W'));
    EXPECT_EQ(F(s, "prenom"), "");
    EXPECT_EQ(F(s, "licence"), std::string(9, 'W'));
    EXPECT_EQ(F(s, "licenceLongue"), std::string(19, 'W'));
    EXPECT_EQ(F(s, "classement"), std::string(5, 'W'));
    EXPECT_EQ(F(s, "classementLong"), std::string(9, 'W'));
    EXPECT_EQ(F(s, "naissance"), "12/05/1990");
    EXPECT_EQ(F(s, "club"), std::string(39, 'W'));
    // No first character: not a foreign player.
    EXPECT_EQ(s.etranger, 0);
}

TEST(ReponseWeb, TheEmptyFieldsOfTheSamePlayerAreCompleted) {
    DllJoueur s;
    ASSERT_TRUE(LireReponseWeb(Reponse(), s));
    for (const bool longue : {true, false}) {
        DllJoueur j = Joueur();
        Mettre(j.club, "");
        Mettre(j.naissance, "");
        Mettre(j.prenom, "");
        Mettre(j.classementDouble, "");
        Mettre(j.classementDoubleLong, "");
        ASSERT_TRUE(CompleterJoueur(j, s, longue));
        EXPECT_EQ(F(j, "club"), "TC Lyon");
        EXPECT_EQ(F(j, "naissance"), "1990");
        EXPECT_EQ(F(j, "prenom"), "Jean");
        EXPECT_EQ(F(j, "double"), "15/4");
        EXPECT_EQ(F(j, "doubleLong"), "15/4");
        EXPECT_EQ(ComparerJoueur(j, s, longue), "OK informations correctes");

        // Filled fields stay, and then nothing changes.
        DllJoueur plein = Joueur();
        Mettre(plein.club, "AS Villeurbanne");
        EXPECT_FALSE(CompleterJoueur(plein, s, longue));
        EXPECT_EQ(F(plein, "club"), "AS Villeurbanne");
    }

    // An empty ranking takes the service's in both forms.
    DllJoueur j = Joueur();
    Mettre(j.classementSimple, "");
    Mettre(j.classementSimpleLong, "");
    ASSERT_TRUE(CompleterJoueur(j, s, true));
    EXPECT_EQ(F(j, "classement"), "15/4");
    EXPECT_EQ(F(j, "classementLong"), "15/4");

    // The foreign flag follows the service's.
    DllJoueur etranger;
    ASSERT_TRUE(LireReponseWeb(Reponse("MARTIN", "TC Lyon", "E"), etranger));
    j = Joueur();
    ASSERT_TRUE(CompleterJoueur(j, etranger, true));
    EXPECT_EQ(j.etranger, 1);

    // Another licence: nothing is taken, not even from an unknown answer.
    j = Joueur();
    Mettre(j.club, "");
    Mettre(j.licenceLongue, "7654321Y");
    EXPECT_FALSE(CompleterJoueur(j, s, true));
    EXPECT_EQ(F(j, "club"), "");
    DllJoueur inconnu;
    ASSERT_TRUE(LireReponseWeb("<joueur err='2'>", inconnu));
    EXPECT_FALSE(CompleterJoueur(j, inconnu, true));
}

TEST(ReponseWeb, TheFirstDifferenceIsReported) {
    DllJoueur s;
    ASSERT_TRUE(LireReponseWeb(Reponse(), s));
    DllJoueur datee;
    ASSERT_TRUE(LireReponseWeb(Reponse("MARTIN", "TC Lyon", "N", "03/04/1990"), datee));
    struct Cas {
        const char* quoi;
        void (*changer)(DllJoueur&);
        const DllJoueur* service;
        std::string rapport;
    } cas[] = {
        {"same", [](DllJoueur&) {}, &s, "OK informations correctes"},
        {"licence", [](DllJoueur& j) { Mettre(j.licenceLongue, "7654321Y"); }, &s,
         "Joueur non r\xE9"
         "f\xE9"
         "renc\xE9 \xE0 la f\xE9"
         "d\xE9ration sous ce no --->7654321Y   "},
        {"sex", [](DllJoueur& j) { j.sexe = 'F'; }, &s, "Sexe du joueur erron\xE9 --->H   "},
        {"surname case", [](DllJoueur& j) { Mettre(j.nom, "Martin"); }, &s,
         "Nom mal orthographi\xE9 --->MARTIN"},
        {"surname and ranking: the surname first",
         [](DllJoueur& j) {
             Mettre(j.nom, "MARTAN");
             Mettre(j.classementSimpleLong, "30");
         },
         &s, "Nom mal orthographi\xE9 --->MARTIN"},
        {"ranking", [](DllJoueur& j) { Mettre(j.classementSimpleLong, "15/5"); }, &s,
         "Classement erron\xE9 --->15/4   "},
        {"year one off", [](DllJoueur& j) { Mettre(j.naissance, "03/04/1991"); }, &s,
         "Date de naissance erron\xE9"
         "e --->1990   "},
        {"a year alone in the tournament", [](DllJoueur& j) { Mettre(j.naissance, "1990"); }, &s,
         "OK informations correctes"},
        {"a whole date from the service", [](DllJoueur& j) { Mettre(j.naissance, "1990"); }, &datee,
         "OK informations correctes"},
        {"a whole date from the service, another year",
         [](DllJoueur& j) { Mettre(j.naissance, "1989"); }, &datee,
         "Date de naissance erron\xE9"
         "e --->03/04/1990   "},
    };
    for (const Cas& c : cas) {
        DllJoueur j = Joueur();
        c.changer(j);
        EXPECT_EQ(ComparerJoueur(j, *c.service, true), c.rapport) << c.quoi;
    }

    // A licence the service does not know is reported with the player's.
    DllJoueur inconnu;
    ASSERT_TRUE(LireReponseWeb("<joueur err='1'>", inconnu));
    EXPECT_EQ(ComparerJoueur(Joueur(), inconnu, true), "Joueur non r\xE9"
                                                       "f\xE9"
                                                       "renc\xE9 \xE0 la f\xE9"
                                                       "d\xE9ration sous ce no --->1234567X   ");
    // An old host's short fields.
    DllJoueur j = Joueur();
    Mettre(j.licenceLongue, "");
    Mettre(j.classementSimpleLong, "");
    EXPECT_EQ(ComparerJoueur(j, s, false), "OK informations correctes");
}

TEST(ReponseWeb, BirthYears) {
    const std::pair<const char*, int> cas[] = {
        {"03/04/1990", 1990}, {"1990", 1990}, {" 1990 ", 1990},
        {"04/1990", 1990},    {"", 0},        {"/", 0},
        {"abc", 0},           {"12/05/", 0},
    };
    for (const auto& [date, annee] : cas)
        EXPECT_EQ(AnneeNaissance(date), annee) << date;
}
