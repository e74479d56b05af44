// Tables written by the engine read back by python3-dbf and dbfdump, and
// tables written by python3-dbf read by the engine.
#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "tests/dbase/pairs.h"

#include <gtest/gtest.h>

using namespace vtr::dbase;
using namespace vtrtest;

namespace {

// The entry with the empty name ends the list. The index of an entry is the field number that
// SetChamp takes in ecrireTable.
const ChampDbf champs[] = {
    {"NOM", 'C', 20, 0}, {"AGE", 'N', 3, 0}, {"SOLDE", 'N', 7, 2}, {"TAUX", 'F', 6, 3},
    {"NE", 'D', 8, 0},   {"OK", 'L', 1, 0},  {"", 0, 0, 0},
};

// Gives a test its own folder and engine, and a known table for the outside programs to read.
class Pairs : public ::testing::Test {
protected:
    vtr::TempDir dossier{"dbase"};
    CMoteurDbf moteur;

    // Returns the path only after Fermer, so the peers open a finished file. Creer's result and
    // the appends are checked here because the tests that follow compare contents only.
    std::string ecrireTable() {
        std::string p = dossier.filePath("JOUEURS.DBF");
        CTableDbf t(moteur);
        EXPECT_EQ(t.Creer(p, champs, true), 0);
        // The texts are in Windows-1252. The rows cover accents, a negative amount, an empty F
        // value, an empty date, an unknown logical value and a deleted record.
        struct {
            const char* nom;
            long age;
            float solde;
            const char* taux;
            const char* ne;
            const char* ok;
            bool supprime;
        } lignes[] = {
            {"L\xe9on M\xfcller \xc7\xe0", 12, 150.5f, "1.5", "20010203", "T", false},
            {"Zo\xeb", 7, -3.25f, "0.125", "", "F", true},
            {"\xc9mile", 99, 0.f, "", "19991231", "?", false},
        };
        for (auto& l : lignes) {
            // Starts the record from a blank buffer. An empty date is refused by SetChamp and
            // leaves the field as it was, so without this Zoë would keep the date of the row
            // before.
            t.ViderEnregistrement();
            t.SetChamp(0, l.nom);
            t.SetChampLong(1, l.age);
            t.SetChampFlottant(2, l.solde);
            t.SetChamp(3, l.taux);
            t.SetChamp(4, l.ne);
            t.SetChamp(5, l.ok);
            // The mark is set in the buffer before the append, so it goes to the file with the
            // record. The row after it is expected back unmarked.
            if (l.supprime) t.SupprimerEnregistrement();
            EXPECT_EQ(t.AjouterEnregistrement(), 0);
        }
        EXPECT_EQ(t.Fermer(), 0);
        return p;
    }
};

TEST_F(Pairs, PythonDbfReadsWhatTheEngineWrites) {
    auto lu = lirePython(ecrireTable());
    // One version line, six field lines, then the records from index 7. The literals are cut after
    // \x1f where a hexadecimal digit follows, since \x1f12 would be read as one longer escape.
    std::vector<std::string> attendu = {
        "V 0x3",
        "F NOM C 20 0",
        "F AGE N 3 0",
        "F SOLDE N 7 2",
        "F TAUX F 6 3",
        "F NE D 8 0",
        "F OK L 1 0",
        " \x1fL\xe9on M\xfcller \xc7\xe0\x1f"
        "12\x1f"
        "150.5\x1f"
        "1.5\x1f"
        "20010203\x1fT",
        "*\x1fZo\xeb\x1f"
        "7\x1f-3.25\x1f"
        "0.125\x1f\x1f"
        "F",
        " \x1f\xc9mile\x1f"
        "99\x1f"
        "0.0\x1f"
        "0.0\x1f"
        "19991231\x1f",
    };
    // python3-dbf pads text to the field; its numbers print as Python does.
    ASSERT_EQ(lu.size(), attendu.size()) << (lu.empty() ? "" : lu[0]);
    for (std::size_t i = 0; i < lu.size(); ++i) {
        std::string l = lu[i];
        // Only the record lines are split. v[0] is the deletion mark and v[1] is NOM, the one
        // value whose padding is removed; the others are joined again unchanged.
        if (i >= 7) {
            auto v = couper(l, '\x1f');
            v[1].erase(v[1].find_last_not_of(' ') + 1);
            l = v[0];
            for (std::size_t k = 1; k < v.size(); ++k)
                l += "\x1f" + v[k];
        }
        EXPECT_EQ(l, attendu[i]) << i;
    }
}

TEST_F(Pairs, DbfdumpReadsWhatTheEngineWrites) {
    std::string p = ecrireTable();
    std::string tete = sortieCommande("dbfdump -h '" + p + "' 2>&1");
    for (const char* l : {"Field 0: Type=C/String, Title=`NOM', Width=20, Decimals=0",
                          "Field 2: Type=N/Double, Title=`SOLDE', Width=7, Decimals=2",
                          "Field 4: Type=D/Double, Title=`NE', Width=8, Decimals=0",
                          "Field 5: Type=L/Double, Title=`OK', Width=1, Decimals=0"})
        EXPECT_NE(tete.find(l), std::string::npos) << l << "\n" << tete;
    // Raw fields in code page 850 as stored, one per line.
    std::string brut;
    // Trailing spaces and blank lines go, and the rest is joined with bars, so that one comparison
    // covers the whole dump.
    for (auto& l : lignes(sortieCommande("dbfdump -m -r '" + p + "' 2>&1"))) {
        l.erase(l.find_last_not_of(' ') + 1);
        if (!l.empty()) brut += l + "|";
    }
    // Here numbers show their stored decimals, 150.50 where Python prints 150.5. The empty TAUX
    // was stored as .000, and the empty NE is blank.
    EXPECT_EQ(brut, "Record: 0|NOM: L\x82on M\x81ller \x80\x85|AGE: 12|SOLDE: 150.50|TAUX: "
                    "1.500|NE: 20010203|OK: T|"
                    "Record: 1|NOM: Zo\x89|AGE: 7|SOLDE: -3.25|TAUX: 0.125|NE:|OK: F|(DELETED)|"
                    "Record: 2|NOM: \x90mile|AGE: 99|SOLDE: 0.00|TAUX: .000|NE: 19991231|OK: ?|");
}

struct Genre {
    const char* nom;
    const char* champs;
    int version;
    const char* texteVersion;
};

// Pairs already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TablesPython : public Pairs, public ::testing::WithParamInterface<Genre> {};

TEST_P(TablesPython, EngineReadsTablesOfPythonDbf) {
    const Genre& g = GetParam();
    std::string p = dossier.filePath("py.dbf");
    // The leading star asks for a deleted record. The sixth value is for REM, which only the fp
    // table declares.
    ASSERT_TRUE(ecrirePython(dossier, p, g.nom, g.champs,
                             {"Dupr\xe9\x1f"
                              "12\x1f"
                              "12.50\x1f"
                              "19870625\x1fT\x1fnote",
                              "*Effac\xe9\x1f"
                              "3\x1f"
                              "0\x1f\x1f"
                              "F\x1fx",
                              "\xc7\xe0\x1f"
                              "100\x1f-1.5\x1f"
                              "20000229\x1f"
                              "F\x1fy"}));
    CTableDbf t(moteur);
    ASSERT_EQ(t.Ouvrir(p), 0);
    std::string genre;
    EXPECT_EQ(t.GetNomVersion(genre), g.version);
    EXPECT_EQ(genre, g.texteVersion);
    // " M" with its leading space matches the type in "REM M" but not the end of "NOM C". It adds
    // one to the field count for the table with a memo.
    int memo = std::string(g.champs).find(" M") != std::string::npos ? 1 : 0;
    ASSERT_EQ(t.GetNbChamps(), 5 + memo);
    EXPECT_STREQ(t.GetNomChamp(0), "NOM");
    EXPECT_EQ(t.GetTypeChamp(3), 'D');
    EXPECT_EQ(t.GetNbEnregistrements(), 3u);
    ASSERT_EQ(t.LireSuivant(), 0);
    EXPECT_EQ(t.GetChamp(0), "Dupr\xe9     ");
    EXPECT_EQ(t.GetChampLong(1), 12);
    EXPECT_FLOAT_EQ(t.GetChampFlottant(2), 12.5f);
    EXPECT_EQ(t.GetChamp(3), "19870625");
    EXPECT_EQ(t.GetChamp(4), "T");
    EXPECT_EQ(t.IsSupprime(), 0);
    ASSERT_EQ(t.LireSuivant(), 0);
    // A deleted record is still counted and still read in its turn; only IsSupprime tells it
    // apart.
    EXPECT_EQ(t.IsSupprime(), 1);
    ASSERT_EQ(t.LireSuivant(), 0);
    EXPECT_EQ(t.GetChamp(0), "\xc7\xe0        ");
    EXPECT_EQ(t.GetChampLong(1), 100);
    EXPECT_FLOAT_EQ(t.GetChampFlottant(2), -1.5f);
    EXPECT_EQ(t.LireSuivant(), DBF_FIN);
    // A record appended by the engine is read back by python3-dbf.
    t.ViderEnregistrement();
    t.SetChamp(0, "Nouv\xeal");
    t.SetChampLong(1, 5);
    t.SetChamp(3, "20240101");
    t.SetChamp(4, "F");
    ASSERT_EQ(t.AjouterEnregistrement(), 0);
    t.Fermer();
    auto lu = lirePython(p);
    ASSERT_FALSE(lu.empty());
    // One version line, five fields plus the memo, and four records: 10 lines for db3 and 11 for
    // fp. When the script fails, lu[0] holds its error text.
    ASSERT_EQ(lu.size(), 2u + 5 + memo + 3) << lu[0];
    EXPECT_EQ(lu.back().substr(0, 8), " \x1fNouv\xeal");
    // The separators on both sides make this match AGE as a whole value, not a 5 inside another
    // one.
    EXPECT_NE(lu.back().find("\x1f"
                             "5\x1f"),
              std::string::npos)
        << lu.back();
    EXPECT_NE(lu.back().find("20240101"), std::string::npos) << lu.back();
}

INSTANTIATE_TEST_SUITE_P(
    Genres, TablesPython,
    ::testing::Values(Genre{"db3", "NOM C(10); AGE N(3,0); SOLDE N(6,2); NE D; OK L", 0x03,
                            "dBASE III"},
                      Genre{"fp", "NOM C(10); AGE N(3,0); SOLDE N(6,2); NE D; OK L; REM M", 0xF5,
                            "Microsoft FoxPro 2.x"},
                      Genre{"vfp", "NOM C(10); AGE N(3,0); SOLDE N(6,2); NE D; OK L", 0x30,
                            "Microsoft FoxPro 3.x"}),
    [](const auto& i) { return std::string(i.param.nom); });

} // namespace
