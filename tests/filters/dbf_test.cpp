// The dBASE filter through the host: the export read back by python3-dbf
// and dbfdump, the import wizard driven as the referee does it over tables
// of every kind, its checks, criteria, preview and progress window.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "platform/codepage.h"
#include "platform/inifile.h"
#include "tests/dbase/pairs.h"
#include "tests/filters/environnement.h"

using namespace filtres;
using namespace vtrtest;

namespace {

// Fixed-size fields of the player record are read up to their first zero or their full width, so a
// field filled to its last byte never runs into the next one.
std::string Texte(const char* champ, std::size_t n) {
    return std::string(champ, strnlen(champ, n));
}
// sizeof works on the array member itself, so this takes a record and a member name. A pointer
// would give the size of the pointer and cut the text.
#define TEXTE(j, champ) Texte((j).champ, sizeof((j).champ))

// Brings Qt text to Windows-1252, so that it compares byte for byte with literals such as "\xe0".
std::string Q8(const QString& s) {
    return vtr::utf8ToCp1252(s.toStdString());
}

class FiltreDbf : public ::testing::Test {
protected:
    Environnement env{{"VtrFilterDbf32.so"}};
    vtr::TempDir dossier{"filtredbf"};
};

// The first reader gives the declared structure and the decoded values, the second the bytes as
// they lie in the file. A wrong code page that one reader hides shows in the other.
TEST_F(FiltreDbf, ExportIsReadBackByPythonDbfAndDbfdump) {
    DllJoueur a = Joueur("Dupr\xe9", "L\xe9on");
    std::strcpy(a.codePostal, "75012");
    std::strcpy(a.ville, "Paris");
    std::strcpy(a.telephone1, "01.23.45.67.89");
    std::strcpy(a.naissance, "25/06/1987");
    std::strcpy(a.classementSimpleLong, "15/2");
    std::strcpy(a.classementSimple, "15/2");
    std::strcpy(a.club, "TC Essai");
    std::strcpy(a.commentaire, "bien");
    // The amounts are chosen around a field of four places without decimals: 12.5 and 20 fit,
    // while 1500 and the second player's 150.5 are expected back blank.
    a.solde = 12.5f;
    a.paiement = 'C';
    a.cheque = 20.f;
    a.especes = 1500.f;
    DllJoueur b = Joueur("Martin", "Zo\xeb", 'F');
    b.solde = 150.5f;
    std::strcpy(b.nationalite, "BEL");
    b.etranger = 1;
    env.ajouter({a, b});
    // The path has no extension. The readers below open it with ".dbf" added, so the export must
    // add that itself.
    const std::string sortie = dossier.filePath("joueurs");
    ASSERT_EQ(env.exporter(sortie), 1);
    // The letter e after \xe9 is written \x65, because a plain e is a hex digit and would be taken
    // into the escape.
    EXPECT_EQ(env.lignes(),
              std::vector<std::string>{"L'exportation a \xe9t\xe9 effectu\xe9\x65 correctement. "});

    auto lu = lirePython(sortie + ".dbf");
    // One version line, 24 field lines and two records make 27. Python's first line is shown on
    // failure, as it may hold the reason.
    ASSERT_EQ(lu.size(), 1u + 24 + 2) << (lu.empty() ? "" : lu[0]);
    EXPECT_EQ(lu[0], "V 0x3");
    const char* colonnes[] = {
        "ID N 4 0",        "SEXE C 1 0",        "NOM C 40 0",        "PRENOM C 40 0",
        "ADRESSE1 C 40 0", "ADRESSE2 C 40 0",   "CODEPOS C 6 0",     "VILLE C 40 0",
        "TELEPH1 C 20 0",  "TELEPH2 C 20 0",    "EMAIL C 50 0",      "ANNEE_NAIS C 40 0",
        "LICENCE C 20 0",  "CLT_SIMPLE C 10 0", "CLT_DOUBLE C 10 0", "CLUB C 40 0",
        "NATION C 20 0",   "ASSIMILE N 4 0",    "ETRANGER N 4 0",    "SOLDE F 4 0",
        "RGT C 1 0",       "CHEQUE F 4 0",      "ESPECE F 4 0",      "COMMENT C 100 0"};
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(lu[1 + i], std::string("F ") + colonnes[i]);
    // Splits a record and drops the padding. On a blank field find_last_not_of gives npos, which
    // wraps to 0 once 1 is added, so the whole value is erased.
    auto valeurs = [](const std::string& ligne) {
        auto v = couper(ligne, '\x1f');
        for (auto& x : v)
            x.erase(x.find_last_not_of(' ') + 1);
        return v;
    };
    auto va = valeurs(lu[25]);
    auto vb = valeurs(lu[26]);
    // One value comes before the fields, so an index here is the rank of the column counted from
    // 1: ID is va[1], TELEPH1 va[9] and COMMENT va[24].
    ASSERT_EQ(va.size(), 25u);
    EXPECT_EQ(va[1], "1");
    EXPECT_EQ(va[2], "H");
    EXPECT_EQ(va[3], "Dupr\xe9");
    EXPECT_EQ(va[4], "L\xe9on");
    // The number went in with dots and comes back with blanks.
    EXPECT_EQ(va[9], "01 23 45 67 89");
    EXPECT_EQ(va[12], "25/06/1987");
    EXPECT_EQ(va[14], "15/2");
    EXPECT_EQ(va[20], "12"); // 12.5 loses its fraction
    // The expected letter is read back from the host, so the file is compared with what the host
    // holds and not with the 'C' given above.
    EXPECT_EQ(va[21], std::string(1, env.joueurs()[0].paiement));
    EXPECT_EQ(va[22], "20");
    EXPECT_EQ(va[23], ""); // 1500 needs five places
    EXPECT_EQ(va[24], "bien");
    EXPECT_EQ(vb[1], "2");
    EXPECT_EQ(vb[2], "F");
    EXPECT_EQ(vb[4], "Zo\xeb");
    EXPECT_EQ(vb[17], "BEL");
    EXPECT_EQ(vb[19], "1");
    EXPECT_EQ(vb[20], ""); // 150.5 needs five places

    // The raw fields as stored: code page 850, blank where refused.
    std::string brut = sortieCommande("dbfdump -m -r '" + sortie + ".dbf' 2>&1");
    // In code page 850 \xe9 becomes \x82 and \xeb becomes \x89. After the colon comes one blank,
    // then the full width: "12" with two blanks, or four blanks for the refused 1500.
    for (const char* l :
         {"NOM: Dupr\x82", "PRENOM: L\x82on", "SOLDE: 12  ", "ESPECE:     \n", "PRENOM: Zo\x89"})
        EXPECT_NE(brut.find(l), std::string::npos) << l << "\n" << brut;
}

// A table of the dBASE IV kind, written here from the header's layout.
std::string TableDbase4(const std::vector<std::tuple<std::string, char, int, int>>& champs,
                        const std::vector<std::string>& enregistrements) {
    // A record starts with its one-byte deletion mark, hence the 1. The nine fields used below add
    // 98, which gives 99.
    int longueur = 1;
    for (auto& c : champs)
        longueur += std::get<2>(c);
    // The fixed part takes 32 bytes, each field 32 more, and one byte closes the list: nine fields
    // give 321.
    const int entete = 32 * static_cast<int>(champs.size()) + 33;
    std::string b(32, '\0');
    b[0] = '\x8b';
    b[1] = 124;
    b[2] = 3;
    b[3] = 14;
    const auto nb = static_cast<unsigned>(enregistrements.size());
    // The record count is stored low byte first, so four records give 4, 0, 0, 0.
    for (int i = 0; i < 4; ++i)
        b[4 + i] = static_cast<char>((nb >> (8 * i)) & 0xFF);
    // Both lengths are 16-bit, low byte first: a header of 321 is stored as 0x41, 0x01. A reader
    // finds the first record from the one and steps by the other.
    b[8] = static_cast<char>(entete & 0xFF);
    b[9] = static_cast<char>(entete >> 8);
    b[10] = static_cast<char>(longueur & 0xFF);
    b[11] = static_cast<char>(longueur >> 8);
    b[29] = 0x02; // language driver: code page 850
    for (auto& [nom, type, l, d] : champs) {
        // The zero fill also ends the name. A name must keep to ten characters, or it would reach
        // the type byte at 11.
        std::string desc(32, '\0');
        std::memcpy(desc.data(), nom.data(), nom.size());
        desc[11] = type;
        // The width has a single byte, so a field can hold at most 255.
        desc[16] = static_cast<char>(l);
        desc[17] = static_cast<char>(d);
        b += desc;
    }
    b += '\x0d';
    // Records go in as given. Each must already be exactly the record length with its deletion
    // mark, or all that follow are read out of step.
    for (auto& e : enregistrements)
        b += e;
    b += '\x1a';
    return b;
}

// Converts before padding, so the width counts stored bytes. A longer value is not cut and would
// shift the fields after it. Numbers go to the right: "3.00" in six places becomes two blanks and
// "3.00".
std::string Champ(std::string v, int l, bool droite = false) {
    v = vtr::cp1252ToCp850(v);
    if (static_cast<int>(v.size()) < l)
        v = droite ? std::string(l - v.size(), ' ') + v : v + std::string(l - v.size(), ' ');
    return v;
}

// The name selects how the table is made and also ends the name of the test.
struct Genre {
    const char* nom;
};

class ImportDbf : public FiltreDbf, public ::testing::WithParamInterface<Genre> {
protected:
    // Four players: one of the 75th department, one elsewhere, one deleted,
    // one whose sex says nothing.
    std::string Table() {
        // Every kind gives the same path and the same four players in the same order, which lets
        // one test body serve them all.
        const std::string genre = GetParam().nom;
        const std::string p = dossier.filePath("joueurs.dbf");
        // This kind is put together byte by byte here; the others are written by the Python
        // library.
        if (genre == "db4") {
            std::vector<std::tuple<std::string, char, int, int>> champs = {
                {"SEXE", 'C', 1, 0},    {"NOM", 'C', 20, 0}, {"PRENOM", 'C', 20, 0},
                {"CP", 'C', 5, 0},      {"NE", 'D', 8, 0},   {"CLT", 'C', 6, 0},
                {"MONTANT", 'N', 6, 2}, {"LIC", 'C', 12, 0}, {"CLUB", 'C', 20, 0}};
            // The order and widths here must match the field list above, since nothing in the
            // record itself separates the fields. A star in front marks a deleted record, a blank
            // a live one.
            auto enr = [](bool supprime, const char* s, const char* nom, const char* prenom,
                          const char* cp, const char* ne, const char* clt, const char* m,
                          const char* lic, const char* club) {
                return std::string(supprime ? "*" : " ") + Champ(s, 1) + Champ(nom, 20) +
                       Champ(prenom, 20) + Champ(cp, 5) + Champ(ne, 8) + Champ(clt, 6) +
                       Champ(m, 6, true) + Champ(lic, 12) + Champ(club, 20);
            };
            writeFile(
                p, TableDbase4(champs,
                               {enr(false, "M", "Dupr\xe9", "Jean", "75012", "19870625", "15/2",
                                    "12.50", "1234567 V", "TC Paris"),
                                enr(false, "D", "Martin", "Anne", "92100", "19900101", "30", "3.00",
                                    "7654321B", "TC Sceaux"),
                                enr(true, "F", "Lef\xe8vre", "Zo\xe9", "75005", "20000229", "NC",
                                    "0.00", "", "TC Paris"),
                                enr(false, "X", "Bizarre", "Luc", "75001", "", "", "", "", "")}));
            return p;
        }
        std::string champs =
            "SEXE C(1); NOM C(20); PRENOM C(20); CP C(5); NE D; CLT C(6); MONTANT N(6,2); "
            "LIC C(12); CLUB C(20)";
        // Only this kind has a memo field. The rows below still carry a tenth value for every
        // kind.
        if (genre == "fp") champs += "; REM M";
        // The literals are split after \x1f wherever the next character is a hex digit, as in
        // "75012" or "Dupr", which the escape would otherwise swallow. The star opening the third
        // row marks it as deleted.
        EXPECT_TRUE(ecrirePython(dossier, p, genre, champs,
                                 {"M\x1f"
                                  "Dupr\xe9\x1fJean\x1f"
                                  "75012\x1f"
                                  "19870625\x1f"
                                  "15/2\x1f"
                                  "12.50\x1f"
                                  "1234567 V\x1fTC Paris\x1fnote",
                                  "D\x1fMartin\x1f"
                                  "Anne\x1f"
                                  "92100\x1f"
                                  "19900101\x1f"
                                  "30\x1f"
                                  "3.00\x1f"
                                  "7654321B\x1fTC Sceaux\x1f",
                                  "*F\x1fLef\xe8vre\x1fZo\xe9\x1f"
                                  "75005\x1f"
                                  "20000229\x1fNC\x1f"
                                  "0\x1f\x1f"
                                  "TC Paris\x1f",
                                  "X\x1f"
                                  "Bizarre\x1fLuc\x1f"
                                  "75001\x1f\x1f\x1f"
                                  "0\x1f\x1f\x1f"}));
        return p;
    }
};

TEST_P(ImportDbf, WizardImportsWithTheConversionsAndCriteria) {
    const std::string p = Table();
    bool etape3 = false;
    std::string titre, haut;
    // The step is queued before the import, because the wizard opens inside that call. One step
    // covers all three pages, as they share the same window and reuse the same combo names.
    env.pilote.Ajouter([&](QWidget* w) {
        titre = Q8(w->windowTitle());
        // Page 1: sex, surname, first name, postcode; the amount as the town.
        Choisir(Enfant<QComboBox>(w, "combo0"), 1);
        // Item n is the table's nth field and item 0 means no field. Combo3 is left alone on both
        // field pages.
        Choisir(Enfant<QComboBox>(w, "combo1"), 2);
        Choisir(Enfant<QComboBox>(w, "combo2"), 3);
        Choisir(Enfant<QComboBox>(w, "combo4"), 4);
        Choisir(Enfant<QComboBox>(w, "combo5"), 7);
        // The first page has nothing to go back to, and importing has to wait for the last one.
        EXPECT_FALSE(Enfant<QPushButton>(w, "precedent")->isEnabled());
        EXPECT_FALSE(Enfant<QPushButton>(w, "importer")->isEnabled());
        Cliquer(w, "suivant");
        // Page 2: birth date, licence, ranking, club.
        EXPECT_EQ(Q8(Enfant<QLabel>(w, "etape")->text()),
                  "Etape 2/3 Encore d'autres champs \xe0 s\xe9lectionner");
        EXPECT_FALSE(Enfant<QComboBox>(w, "combo6")->isVisible());
        // Fields 5, 8, 6 and 9 are NE, LIC, CLT and CLUB.
        Choisir(Enfant<QComboBox>(w, "combo0"), 5);
        Choisir(Enfant<QComboBox>(w, "combo1"), 8);
        Choisir(Enfant<QComboBox>(w, "combo2"), 6);
        Choisir(Enfant<QComboBox>(w, "combo4"), 9);
        Cliquer(w, "suivant");
        // Page 3: the 75th department.
        EXPECT_FALSE(Enfant<QPushButton>(w, "suivant")->isEnabled());
        EXPECT_FALSE(Enfant<QComboBox>(w, "combo1")->isVisible());
        // Shows that the item's index and the department number agree, so the choice of 75 below
        // really means that department.
        EXPECT_EQ(Enfant<QComboBox>(w, "combo2")->itemText(75), "75");
        Choisir(Enfant<QComboBox>(w, "combo2"), 75);
        // Set just before the last click, so a wizard that never opened cannot pass unnoticed.
        etape3 = true;
        Cliquer(w, "importer");
    });
    EXPECT_TRUE(env.importer(p));
    EXPECT_TRUE(etape3);
    EXPECT_TRUE(env.pilote.Fini());
    // Only the first 20 characters are compared; the rest of the title is left open.
    EXPECT_EQ(titre.substr(0, 20), "Importer un fichier ");

    auto joueurs = env.joueurs();
    // Martin goes because 92100 is outside the 75th department. The deleted player goes too,
    // although 75005 would meet the criterion. The first and the last remain.
    ASSERT_EQ(joueurs.size(), 2u);
    const DllJoueur& d = joueurs[0];
    EXPECT_EQ(TEXTE(d, nom), "Dupr\xe9");
    EXPECT_EQ(TEXTE(d, prenom), "Jean");
    // The plus turns the char into an int, so a failure prints its code. The table's 'M' has
    // become 'H'.
    EXPECT_EQ(+d.sexe, 'H');
    EXPECT_EQ(TEXTE(d, codePostal), "75012");
    EXPECT_EQ(TEXTE(d, naissance), "25/06/1987");
    // The amount of 12.50 chosen as the town arrives without its decimals.
    EXPECT_EQ(TEXTE(d, ville), "12");
    // The blank inside "1234567 V" is dropped.
    EXPECT_EQ(TEXTE(d, licenceLongue), "1234567V");
    EXPECT_EQ(TEXTE(d, classementSimpleLong), "15/2");
    EXPECT_EQ(TEXTE(d, club), "TC Paris");
    EXPECT_EQ(TEXTE(joueurs[1], nom), "Bizarre");
    // Only boxes closed by a Boite() step are listed here. Any other box would already have failed
    // the test through the pilot.
    EXPECT_EQ(env.pilote.boites, std::vector<std::string>{});
    EXPECT_EQ(env.lignes(), (std::vector<std::string>{
                                "Le champ choisi n'est pas repr\xe9sentatif du sexe des joueurs",
                                "L'importation a \xe9t\xe9 effectu\xe9\x65 correctement."}));
    // The settings keep the choices for the next import.
    vtr::IniFile ini(env.chemin("vantrel.ini"));
    // One number per combo, in order: combo4 holds field 4 and combo5 field 7. On the third page
    // the 75 stands in the place of combo2.
    EXPECT_EQ(ini.getString("VtrFilterDbf32", "Page1"), "1;2;3;0;4;7;0;0;");
    EXPECT_EQ(ini.getString("VtrFilterDbf32", "Page3"), "0;0;75;0;0;0;0;0;");
}

INSTANTIATE_TEST_SUITE_P(Genres, ImportDbf,
                         ::testing::Values(Genre{"db3"}, Genre{"fp"}, Genre{"vfp"}, Genre{"db4"}),
                         [](const auto& i) { return std::string(i.param.nom); });

} // namespace
