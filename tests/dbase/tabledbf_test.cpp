// The engine on its own: the file it writes, navigation, stored values,
// packing and damaged tables.
#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "platform/clock.h"
#include "platform/tempdir.h"
#include "tests/platform/testfiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <ctime>
#include <string>

using namespace vtr::dbase;
using vtrtest::listFolder;
using vtrtest::readFile;
using vtrtest::writeFile;

namespace {

// 14 March 2024 at noon, local time.
std::int64_t midi14Mars2024() {
    // tm counts years from 1900 and months from 0, so 124 and 2 are March 2024. With tm_isdst at
    // -1, mktime works out daylight saving by itself.
    std::tm tm{};
    tm.tm_year = 124;
    tm.tm_mon = 2;
    tm.tm_mday = 14;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// A record takes 1 + 12 + 4 + 6 + 8 + 1 = 32 bytes, the first being the deletion mark. The header
// takes 32 + 5 * 32 + 1 = 193. The sizes and offsets in the tests below follow from these, so a
// change here changes them all.
const ChampDbf champsJoueur[] = {
    {"NOM", 'C', 12, 0}, {"AGE", 'N', 4, 0}, {"SOLDE", 'N', 6, 2},
    {"NE", 'D', 8, 0},   {"OK", 'L', 1, 0},  {"", 0, 0, 0},
};

// Gives a test an empty folder, a fixed date and an engine without tables. Members are destroyed
// in reverse order, so pose ends before the horloge it refers to.
class Table : public ::testing::Test {
protected:
    vtr::TempDir dossier{"dbase"};
    vtr::FixedClock horloge{midi14Mars2024()};
    vtr::ScopedClock pose{horloge};
    CMoteurDbf moteur;

    std::string chemin(const char* nom) { return dossier.filePath(nom); }

    // A table of n records NOM = "J<i>", AGE = i.
    std::string tableDe(int n, const char* nom = "T.DBF") {
        // The local table is closed before the path is returned, so a test can open the file with
        // a table of its own.
        CTableDbf t(moteur);
        EXPECT_EQ(t.Creer(chemin(nom), champsJoueur, true), 0);
        for (int i = 1; i <= n; ++i) {
            t.ViderEnregistrement();
            t.SetChamp(0, "J" + std::to_string(i));
            t.SetChampLong(1, i);
            EXPECT_EQ(t.AjouterEnregistrement(), 0);
        }
        EXPECT_EQ(t.Fermer(), 0);
        return chemin(nom);
    }
};

TEST_F(Table, CreatedTableHasHeaderDescriptorsAndEnds) {
    CTableDbf t(moteur);
    ASSERT_EQ(t.Creer(chemin("j.dbf"), champsJoueur, false), 0);
    EXPECT_EQ(t.GetEtat(), 1);
    EXPECT_EQ(moteur.GetNbTables(), 1);
    EXPECT_EQ(t.Fermer(), 0);
    EXPECT_EQ(moteur.GetNbTables(), 0);
    std::string b = readFile(chemin("j.dbf"));
    // 194 bytes: the header with its five descriptors, its end mark 0x0d, and the end-of-file byte
    // 0x1a.
    ASSERT_EQ(b.size(), 32u + 32 * 5 + 2);
    EXPECT_EQ(b[0], 0x03);
    // The date is one byte each for the years since 1900, the month and the day: 0x7c is 124. The
    // length is passed to std::string because these literals can hold zero bytes.
    EXPECT_EQ(std::string(b.data() + 1, 3), std::string("\x7c\x03\x0e", 3));         // 2024-03-14
    // Four bytes of record count, then the header length 0xc1 = 193 and the record length 0x20 =
    // 32, low byte first.
    EXPECT_EQ(std::string(b.data() + 4, 8), std::string("\0\0\0\0\xc1\0\x20\0", 8)); // 193, 32
    // A descriptor holds the name in 11 bytes padded with zeros, the type, four reserved bytes,
    // the width and the decimals. The one for SOLDE is the third, hence 64 bytes further on.
    EXPECT_EQ(std::string(b.data() + 32, 18),
              std::string("NOM\0\0\0\0\0\0\0\0C\0\0\0\0\x0c\0", 18));
    EXPECT_EQ(std::string(b.data() + 32 + 64, 18),
              std::string("SOLDE\0\0\0\0\0\0N\0\0\0\0\x06\x02", 18));
    EXPECT_EQ(b.substr(b.size() - 2), "\x0d\x1a");

    ASSERT_EQ(t.Ouvrir(chemin("j.dbf")), 0);
    t.SetChamp(0, "Martin");
    // Twenty days after 14 March is 3 April. Starting from noon keeps the date right even if
    // daylight saving moves the hour in between. The append must stamp the new date in the header.
    horloge.set(midi14Mars2024() + 86400 * 20);
    ASSERT_EQ(t.AjouterEnregistrement(), 0);
    EXPECT_EQ(t.GetNumeroEnregistrement(), 1u);
    t.Fermer();
    b = readFile(chemin("j.dbf"));
    ASSERT_EQ(b.size(), 32u + 32 * 5 + 1 + 32 + 1);
    EXPECT_EQ(std::string(b.data() + 1, 4),
              std::string("\x7c\x04\x03\x01", 4)); // 2024-04-03, 1 record
    // A space marks a live record; NOM follows, padded to its 12 characters.
    EXPECT_EQ(b.substr(193, 13), " Martin      ");
    EXPECT_EQ(b.back(), '\x1a');
}

TEST_F(Table, CreateRefusesBeforeTouchingTheFile) {
    writeFile(chemin("x.dbf"), "ancien");
    CTableDbf t(moteur);
    // The last argument false refuses to replace a file that exists. The two calls below pass
    // true, so it is their field lists that are refused: a memo field, then more decimals than the
    // field is wide.
    EXPECT_EQ(t.Creer(chemin("x.dbf"), champsJoueur, false), DBF_EXISTE);
    EXPECT_EQ(readFile(chemin("x.dbf")), "ancien");
    const ChampDbf memo[] = {{"NOM", 'C', 10, 0}, {"REM", 'M', 10, 0}, {"", 0, 0, 0}};
    EXPECT_EQ(t.Creer(chemin("m.dbf"), memo, true), DBF_TYPE_CHAMP);
    const ChampDbf decimales[] = {{"N", 'N', 3, 4}, {"", 0, 0, 0}};
    EXPECT_EQ(t.Creer(chemin("m.dbf"), decimales, true), DBF_DECIMALES);
    // No m.dbf may be left behind, which shows that the fields are checked before a file is
    // created.
    EXPECT_EQ(listFolder(dossier.path()), std::vector<std::string>{"x.dbf"});
    EXPECT_EQ(t.GetEtat(), 0);
    EXPECT_EQ(t.Ouvrir(chemin("x.dbf")), DBF_FORMAT);
    EXPECT_EQ(t.GetEtat(), 0);
}

// Names in mixed case such as Liste and LISTe get .DBF, and those without a capital get .dbf. A
// suffix already there is kept in whatever case, while another extension stays and the suffix goes
// after it: x.txt gives x.txt.dbf.
TEST(Suffixe, FollowsTheCaseOfTheName) {
    struct Cas {
        const char* nom;
        const char* attendu;
    } cas[] = {
        {"JOUEURS", "JOUEURS.DBF"}, {"joueurs", "joueurs.dbf"},
        {"base.DbF", "base.DbF"},   {"AB", "AB.DBF"},
        {"ab", "ab.dbf"},           {"", ".dbf"},
        {"Liste", "Liste.DBF"},     {"/d/x.txt", "/d/x.txt.dbf"},
        {"LISTe", "LISTe.DBF"},
    };
    for (auto& c : cas)
        EXPECT_EQ(CTableDbf::TesterSuffixe(c.nom), c.attendu) << c.nom;
}

TEST_F(Table, NavigationCodes) {
    CTableDbf t(moteur);
    EXPECT_EQ(t.LirePremier(), DBF_NON_OUVERTE);
    EXPECT_EQ(t.SupprimerEnregistrement(), DBF_ENREGISTREMENT);
    tableDe(0, "vide.dbf");
    ASSERT_EQ(t.Ouvrir(chemin("vide.dbf")), 0);
    EXPECT_EQ(t.Ouvrir(chemin("vide.dbf")), DBF_DEJA_OUVERTE);
    // An empty table answers DBF_ENREGISTREMENT to all these reads, not DBF_FIN or DBF_DEBUT,
    // which tell of a limit reached in a table with records.
    EXPECT_EQ(t.LireSuivant(), DBF_ENREGISTREMENT);
    EXPECT_EQ(t.LirePrecedent(), DBF_ENREGISTREMENT);
    EXPECT_EQ(t.LirePremier(), DBF_ENREGISTREMENT);
    EXPECT_EQ(t.LireEnregistrement(1), DBF_ENREGISTREMENT);
    t.Fermer();

    ASSERT_EQ(t.Ouvrir(tableDe(3)), 0);
    EXPECT_EQ(t.GetNbEnregistrements(), 3u);
    // An opened table stands before its first record: there is nothing before it, and LireSuivant
    // then reads record 1.
    EXPECT_EQ(t.LirePrecedent(), DBF_DEBUT);
    EXPECT_EQ(t.LireSuivant(), 0);
    EXPECT_EQ(t.GetChampLong(1), 1);
    EXPECT_EQ(t.LirePrecedent(), DBF_DEBUT);
    EXPECT_EQ(t.LireDernier(), 0);
    EXPECT_EQ(t.GetChamp(0), "J3          ");
    // Running past the end leaves the position on record 3, so the LirePrecedent that follows
    // reads record 2, whose AGE is 2.
    EXPECT_EQ(t.LireSuivant(), DBF_FIN);
    EXPECT_EQ(t.LirePrecedent(), 0);
    EXPECT_EQ(t.GetChampLongParNom("AGE"), 2);
    EXPECT_EQ(t.LireEnregistrement(4), DBF_ENREGISTREMENT);
    EXPECT_EQ(t.LireEnregistrement(0), DBF_ENREGISTREMENT);
    EXPECT_EQ(t.GetNumeroChamp("SOLDE"), 2);
    // Field names are matched with their case.
    EXPECT_EQ(t.GetNumeroChamp("solde"), -1);
    EXPECT_EQ(t.GetNumeroChamp("NOMTRESLONG"), -1);
    // A field number out of range gives 0, a null name or an empty text, and a write with one
    // returns DBF_NUMERO_CHAMP.
    EXPECT_EQ(t.GetLongueurChamp(9), 0);
    EXPECT_EQ(t.GetTypeChamp(-1), 0);
    EXPECT_EQ(t.GetNomChamp(5), nullptr);
    // Filled beforehand, so that the check sees GetChamp write the empty string.
    char vide[4] = "xx";
    EXPECT_EQ(t.GetChamp(7, vide), 0);
    EXPECT_STREQ(vide, "");
    EXPECT_EQ(t.SetChamp(7, "x"), DBF_NUMERO_CHAMP);
    std::string nom;
    EXPECT_EQ(t.GetNomVersion(nom), 3);
    EXPECT_EQ(nom, "dBASE III");
    t.Fermer();
}

// A record written in place is followed by a read of the next one: the
// stream must be moved between the two.
TEST_F(Table, ReadRightAfterWriteGetsTheNextRecord) {
    CTableDbf t(moteur);
    ASSERT_EQ(t.Ouvrir(tableDe(4)), 0);
    // Record n gets 100 + n and goes back to its own place. The next one must still read n + 1, as
    // it has not been rewritten yet; a stream left in the wrong place would give other bytes.
    for (std::uint32_t n = 1; n <= 4; ++n) {
        ASSERT_EQ(t.LireEnregistrement(n), 0);
        ASSERT_EQ(t.SetChampLong(1, 100 + n), 0);
        ASSERT_EQ(t.EcrireEnregistrement(n), 0);
        if (n == 4) break;
        ASSERT_EQ(t.LireSuivant(), 0);
        EXPECT_EQ(t.GetChamp(0), "J" + std::to_string(n + 1) + std::string(10, ' '));
        EXPECT_EQ(t.GetChampLong(1), static_cast<long>(n + 1));
    }
    // A changed record goes back by itself before the next one is read.
    ASSERT_EQ(t.LirePremier(), 0);
    // No EcrireEnregistrement here: LireSuivant must write the pending change. With n = 1, record
    // 1 gets 201 and record 2 still reads 102 from the loop above. On record 4 the read returns
    // DBF_FIN, and the value must still have reached the file after Fermer.
    for (long n = 1;; ++n) {
        t.SetChampLong(1, 200 + n);
        if (t.LireSuivant() != 0) break;
        EXPECT_EQ(t.GetChampLong(1), 101 + n);
    }
    t.Fermer();
    ASSERT_EQ(t.Ouvrir(chemin("T.DBF")), 0);
    for (long n = 1; t.LireSuivant() == 0; ++n)
        EXPECT_EQ(t.GetChampLong(1), 200 + n);
    // The failed read at the end leaves the last record as the current one.
    EXPECT_EQ(t.GetNumeroEnregistrement(), 4u);
    t.Fermer();
}

TEST_F(Table, ChangesReachTheFileOnClose) {
    CTableDbf t(moteur);
    ASSERT_EQ(t.Ouvrir(tableDe(2)), 0);
    t.LireDernier();
    t.SupprimerEnregistrement();
    // State 1 is an open table with nothing pending, and 2 one whose current record has changed.
    EXPECT_EQ(t.GetEtat(), 2);
    EXPECT_EQ(t.IsSupprime(), 1);
    t.Fermer();
    ASSERT_EQ(t.Ouvrir(chemin("T.DBF")), 0);
    t.LireDernier();
    EXPECT_EQ(t.IsSupprime(), 1);
    t.RestaurerEnregistrement();
    // Moving away writes the restored record, and coming back reads it from the file, so
    // IsSupprime does not merely answer from the buffer.
    t.LirePremier();
    t.LireDernier();
    EXPECT_EQ(t.IsSupprime(), 0);
    t.Fermer();
}

TEST_F(Table, StoredValuesByType) {
    const ChampDbf champs[] = {{"N40", 'N', 4, 0}, {"N62", 'N', 6, 2}, {"F52", 'F', 5, 2},
                               {"D", 'D', 8, 0},   {"L", 'L', 1, 0},   {"C", 'C', 5, 0},
                               {"", 0, 0, 0}};
    CTableDbf t(moteur);
    ASSERT_EQ(t.Creer(chemin("v.dbf"), champs, true), 0);
    // KEEP in stocke means that the field must keep its bytes. A malformed value returns 125 and
    // changes nothing; a number too long returns 125 and blanks the field. So 1234 fails in
    // N(6,2), as 1234.00 needs seven characters. The text 3.14159 fails there too, being seven
    // characters itself, while 3.141 is cut to 3.14. A text too long for a C field is cut without
    // an error.
    struct Cas {
        int champ;
        const char* texte;
        int code;
        const char* stocke;
    } cas[] = {
        {0, "12.5", 0, "  12"},
        {0, "12", 0, "  12"},
        {0, "-3", 0, "  -3"},
        {0, "12345", 125, "    "},
        {0, "1a", 125, "KEEP"},
        {0, "", 0, "    "},
        {1, "3.141", 0, "  3.14"},
        {1, "7", 0, "  7.00"},
        {1, "3.14159", 125, "      "},
        {1, "123.4", 0, "123.40"},
        {1, "1234", 125, "      "},
        {2, ".5", 0, "  .50"},
        {3, "20230229", 125, "KEEP"},
        {3, "20240229", 0, "20240229"},
        {3, "", 125, "KEEP"},
        {3, "2024031", 125, "KEEP"},
        {4, "y", 0, "y"},
        {4, "", 125, "KEEP"},
        {4, "X", 125, "KEEP"},
        {5, "abcdefgh", 0, "abcde"},
        {5, "\xe9t\xe9", 0, "\x82t\x82  "},
    };
    for (auto& c : cas) {
        t.ViderEnregistrement();
        // Byte 0 of the buffer is the deletion mark, so the fields start at 1; adding the widths
        // of those before leads to the field under test.
        char* champ = t.GetTampon() + 1;
        for (int i = 0; i < c.champ; ++i)
            champ += t.GetLongueurChamp(i);
        // Writes a known pattern straight into the buffer, without SetChamp. Its 12 characters
        // cover the widest field here, the 8 of the date.
        std::memcpy(champ, "KEEPKEEPKEEP", t.GetLongueurChamp(c.champ));
        std::string avant(champ, t.GetLongueurChamp(c.champ));
        EXPECT_EQ(t.SetChamp(c.champ, c.texte), c.code) << c.texte;
        std::string attendu = std::string(c.stocke) == "KEEP" ? avant : c.stocke;
        EXPECT_EQ(std::string(champ, t.GetLongueurChamp(c.champ)), attendu) << c.texte;
    }
    t.ViderEnregistrement();
    EXPECT_EQ(t.SetChamp(5, "\xe9t\xe9"), 0);
    // The buffer holds code page 850, \x82 for é, and GetChamp gives Windows-1252 back with the
    // padding kept.
    EXPECT_EQ(t.GetChamp(5), "\xe9t\xe9  ");
    t.Fermer();
}

TEST_F(Table, NumbersInAndOut) {
    const ChampDbf champs[] = {
        {"N40", 'N', 4, 0}, {"N62", 'N', 6, 2}, {"N92", 'N', 9, 2}, {"", 0, 0, 0}};
    CTableDbf t(moteur);
    ASSERT_EQ(t.Creer(chemin("n.dbf"), champs, true), 0);
    // A float that does not fit returns 125 and leaves the field blank, like a text too long.
    // 150.5 is refused in the four characters of N40 rather than stored as 150, and 1e9 does not
    // fit the nine of N92.
    struct Cas {
        int champ;
        float valeur;
        int code;
        const char* stocke;
    } cas[] = {
        {0, 12.f, 0, "  12"},         {0, 150.5f, 125, "    "},    {0, 12345.f, 125, "    "},
        {1, 3.14f, 0, "  3.14"},      {1, 7.f, 0, "  7.00"},       {1, -2.5f, 0, " -2.50"},
        {2, 1234.5f, 0, "  1234.50"}, {2, 1e9f, 125, "         "},
    };
    for (auto& c : cas) {
        t.ViderEnregistrement();
        EXPECT_EQ(t.SetChampFlottant(c.champ, c.valeur), c.code) << c.valeur;
        EXPECT_EQ(t.GetChamp(c.champ), c.stocke) << c.valeur;
    }
    t.ViderEnregistrement();
    // 12.25 is exact in binary, so reading it back as a double or as a float must give exactly the
    // same value.
    t.SetChampDoubleParNom("N62", 12.25);
    EXPECT_DOUBLE_EQ(t.GetChampDoubleParNom("N62"), 12.25);
    EXPECT_FLOAT_EQ(t.GetChampFlottant(1), 12.25f);
    t.SetChampLongParNom("N40", -42);
    EXPECT_EQ(t.GetChampLong(0), -42);
    // An unknown name is an error when writing, but reads as 0, which cannot be told from a stored
    // zero.
    EXPECT_EQ(t.SetChampLongParNom("INCONNU", 1), DBF_NUMERO_CHAMP);
    EXPECT_EQ(t.GetChampLongParNom("INCONNU"), 0);
    EXPECT_EQ(t.GetChampFlottantParNom("INCONNU"), 0.f);
    t.Fermer();
}

TEST_F(Table, PackKeepsTheOrderOfTheLiveRecords) {
    CTableDbf t(moteur);
    ASSERT_EQ(t.Ouvrir(tableDe(6)), 0);
    // Another program's file of the name the packing used to take.
    writeFile(chemin("TEMPFILE.DBF"), "pas a nous");
    // Reading the next record writes the mark of the one before. The mark on record 6 is still
    // only in the buffer when Compacter starts, and it must count as well.
    for (std::uint32_t n : {2u, 3u, 6u}) {
        t.LireEnregistrement(n);
        t.SupprimerEnregistrement();
    }
    ASSERT_EQ(t.Compacter(), 0);
    EXPECT_EQ(t.GetNbEnregistrements(), 3u);
    std::vector<long> ages;
    // After packing, the table stands before its first record again, so this loop sees all the
    // records kept.
    while (t.LireSuivant() == 0)
        ages.push_back(t.GetChampLong(1));
    EXPECT_EQ(ages, (std::vector<long>{1, 4, 5}));
    t.Fermer();
    EXPECT_EQ(readFile(chemin("TEMPFILE.DBF")), "pas a nous");
    // The packing must leave no working file of its own in the folder.
    EXPECT_EQ(listFolder(dossier.path()), (std::vector<std::string>{"T.DBF", "TEMPFILE.DBF"}));
    std::string b = readFile(chemin("T.DBF"));
    // 193 + 3 * 32 + 1 = 290 bytes; byte 4 is the low byte of the record count.
    EXPECT_EQ(b.size(), 193u + 3 * 32 + 1);
    EXPECT_EQ(b[4], 3);
}

TEST_F(Table, PackingEveryRecordAwayLeavesAnEmptyTable) {
    CTableDbf t(moteur);
    ASSERT_EQ(t.Ouvrir(tableDe(3)), 0);
    // Marks records while walking through them: the move to the next one writes the mark, and the
    // last mark is pending when the loop ends.
    while (t.LireSuivant() == 0)
        t.SupprimerEnregistrement();
    ASSERT_EQ(t.Compacter(), 0);
    EXPECT_EQ(t.GetNbEnregistrements(), 0u);
    EXPECT_EQ(t.LirePremier(), DBF_ENREGISTREMENT);
    t.Fermer();
    std::string b = readFile(chemin("T.DBF"));
    // Only the 193 bytes of the header and the end-of-file byte remain.
    EXPECT_EQ(b.size(), 194u);
    EXPECT_EQ(b.substr(4, 4), std::string(4, '\0'));
    ASSERT_EQ(t.Ouvrir(chemin("T.DBF")), 0);
    EXPECT_EQ(t.GetNbEnregistrements(), 0u);
    t.Fermer();
}

TEST_F(Table, FailedPackLeavesTheTableAsItWas) {
    std::string p = tableDe(200);
    CTableDbf t(moteur);
    ASSERT_EQ(t.Ouvrir(p), 0);
    t.LirePremier();
    t.SupprimerEnregistrement();
    // Moving on puts the deletion mark in the file before avant is read. Left pending, it could
    // change the file later and spoil the comparison.
    t.LireSuivant();
    std::string avant = readFile(p);
    {
        // The disk fills while the kept records are copied.
        vtrtest::ScopedFileSizeLimit limite(2000);
        // The 199 records to keep need 193 + 199 * 32 + 1 = 6562 bytes, so a limit of 2000 stops
        // the copy after some of them are written. The limit ends with this block, which lets the
        // second Compacter succeed.
        EXPECT_EQ(t.Compacter(), DBF_ECRITURE);
    }
    EXPECT_EQ(readFile(p), avant);
    EXPECT_EQ(listFolder(dossier.path()), std::vector<std::string>{"T.DBF"});
    EXPECT_EQ(t.GetEtat(), 1);
    EXPECT_EQ(t.GetNbEnregistrements(), 200u);
    // The table stays open and readable to its last record after the failure, without being opened
    // again.
    ASSERT_EQ(t.LireEnregistrement(200), 0);
    EXPECT_EQ(t.GetChampLong(1), 200);
    ASSERT_EQ(t.Compacter(), 0);
    EXPECT_EQ(t.GetNbEnregistrements(), 199u);
    t.Fermer();
}

// Damaged tables are refused or read to their last whole record.
TEST_F(Table, DamagedTables) {
    std::string sain = readFile(tableDe(3));
    // Returns a copy of the sound table with the bytes at pos replaced by as many new ones, so a
    // case has one fault only.
    auto avec = [&](std::size_t pos, std::string octets) {
        std::string b = sain;
        b.replace(pos, octets.size(), octets);
        return b;
    };
    // The lengths are low byte first. A header of 0xb0 = 176 ends before the fifth descriptor
    // does, at 192. Records of 33 or 31 bytes disagree with the 32 the fields add up to. A count
    // of 0x2710 = 10000 is brought down to the 3 records present, and a file cut 10 bytes into the
    // third record keeps 2.
    struct Cas {
        const char* quoi;
        std::string octets;
        int code;
        std::uint32_t enregistrements;
    } cas[] = {
        {"version 04h", avec(0, "\x04"), DBF_FORMAT, 0},
        {"zero day", avec(3, std::string(1, '\0')), DBF_FORMAT, 0},
        {"header of 32", avec(8, std::string("\x20\0", 2)), DBF_FORMAT, 0},
        {"header of 0", avec(8, std::string("\0\0", 2)), DBF_FORMAT, 0},
        {"header past the file", avec(8, "\xff\x7f"), DBF_FORMAT, 0},
        {"record longer than fields", avec(10, std::string("\x21\0", 2)), DBF_FORMAT, 0},
        {"record shorter than fields", avec(10, std::string("\x1f\0", 2)), DBF_FORMAT, 0},
        {"zero-length field", avec(32 + 16, std::string(1, '\0')), DBF_FORMAT, 0},
        {"field past the header", avec(8, std::string("\xb0\0", 2)), DBF_FORMAT, 0},
        {"count beyond the file", avec(4, "\x10\x27"), 0, 3},
        {"truncated record", sain.substr(0, 193 + 2 * 32 + 10), 0, 2},
        {"file of 5 bytes", sain.substr(0, 5), DBF_FORMAT, 0},
        {"empty file", "", DBF_FORMAT, 0},
    };
    for (auto& c : cas) {
        writeFile(chemin("abime.dbf"), c.octets);
        CTableDbf t(moteur);
        EXPECT_EQ(t.Ouvrir(chemin("abime.dbf")), c.code) << c.quoi;
        if (c.code != 0) {
            // A refused table is left closed, so there is nothing to close before the next case.
            EXPECT_EQ(t.GetEtat(), 0) << c.quoi;
            continue;
        }
        EXPECT_EQ(t.GetNbEnregistrements(), c.enregistrements) << c.quoi;
        // Walks the table too, since the count and the reads must stop at the same record.
        std::uint32_t lus = 0;
        while (t.LireSuivant() == 0)
            ++lus;
        EXPECT_EQ(lus, c.enregistrements) << c.quoi;
        t.Fermer();
    }
    // The refused openings must not stay in the engine's count.
    EXPECT_EQ(moteur.GetNbTables(), 0);
    CTableDbf t(moteur);
    EXPECT_EQ(t.Ouvrir(chemin("absente.dbf")), DBF_OUVERTURE);
    EXPECT_EQ(t.Ouvrir(dossier.path()), DBF_OUVERTURE);
}

TEST_F(Table, ReadOnlyTableIsReadAndRefusesWrites) {
    std::string p = tableDe(2);
    // Permission bits do not stop root, so the writes below would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    ::chmod(p.c_str(), 0444);
    CTableDbf t(moteur);
    // Opening succeeds without the right to write; the refusal comes only with the writes.
    ASSERT_EQ(t.Ouvrir(p), 0);
    EXPECT_EQ(t.LireDernier(), 0);
    EXPECT_EQ(t.EcrireEnregistrement(1), DBF_ECRITURE);
    EXPECT_EQ(t.AjouterEnregistrement(), DBF_ECRITURE);
    t.Fermer();
}

TEST_F(Table, EngineListsOpenTablesByName) {
    CTableDbf a(moteur), b(moteur);
    tableDe(0, "b.dbf");
    tableDe(0, "a.dbf");
    ASSERT_EQ(b.Ouvrir(chemin("b.dbf")), 0);
    ASSERT_EQ(a.Ouvrir(chemin("a.dbf")), 0);
    EXPECT_EQ(moteur.GetNbTables(), 2);
    {
        CTableDbf c(moteur);
        // The same file opened by a second table counts separately. c is never closed by hand: its
        // destructor must take it out of the engine's count.
        c.Ouvrir(chemin("a.dbf"));
        EXPECT_EQ(moteur.GetNbTables(), 3);
    }
    EXPECT_EQ(moteur.GetNbTables(), 2);
    a.Fermer();
    b.Fermer();
    EXPECT_EQ(moteur.GetNbTables(), 0);
}

} // namespace
