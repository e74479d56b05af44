// The player base file: created, converted, refused and mapped, checked
// against python3-dbf and dbfdump.
#include "filters/dbase/moteurdbf.h"
#include "playerbase/common/basejoueurs.h"
#include "tests/dbase/pairs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>

using namespace vtr::dbase;
using namespace vtr::playerbase;
using namespace vtrtest;

namespace {

// Spelled out here rather than taken from kChampsBase, so a renamed or moved field in that table
// makes the comparison fail. The position in this array is the field's index, 0 to 21.
const char* const kNoms[] = {"ID",       "SEXE",       "NOM",        "PRENOM",     "ADRESSE1",
                             "ADRESSE2", "CODEPOS",    "VILLE",      "TELEPH1",    "TELEPH2",
                             "EMAIL",    "ANNEE_NAIS", "LICENCE",    "CLT_SIMPLE", "CLT_DOUBLE",
                             "CLUB",     "COMMENT",    "NATION",     "ASSIMILE",   "ETRANGER",
                             "MAGIC",    "TIMESTAMP"};

// The field specification of python3-dbf for the first n fields, the sixth
// renamed when asked.
std::string specification(int n, const char* sixieme = "ADRESSE2") {
    // Fields are joined by "; ", a numeric one written as name N(width,0) and any other as name
    // type(width). n may not exceed the entries of kChampsBase. A value of 5 or less stops before
    // ADRESSE2, so the sixieme argument then has no effect.
    std::string s;
    for (int i = 0; i < n; ++i) {
        const ChampDbf& c = kChampsBase[i];
        if (!s.empty()) s += "; ";
        s += i == CHAMP_ADRESSE2 ? sixieme : c.nom;
        s += " " + std::string(1, c.type) + "(" + std::to_string(c.longueur) +
             (c.type == 'N' ? ",0)" : ")");
    }
    return s;
}

// The values of a record line of python3-dbf, without the blanks it keeps.
std::vector<std::string> valeurs(const std::string& ligne) {
    // The values are separated by the byte 0x1f. For a value made of blanks only, find_last_not_of
    // gives npos, and npos + 1 wraps to 0, so the erase empties the text instead of throwing.
    auto v = couper(ligne, '\x1f');
    for (auto& t : v)
        t.erase(t.find_last_not_of(' ') + 1);
    return v;
}

// Packed floats are read through a copy.
float flottant(const DllJoueur& j, std::size_t position) {
    // position is a byte offset, as offsetof gives it. Dereferencing a float pointer at an
    // unaligned address would be undefined behaviour, hence the memcpy.
    float r;
    std::memcpy(&r, reinterpret_cast<const char*>(&j) + position, sizeof r);
    return r;
}

// N is deduced from the destination array, so a plain pointer does not compile here. At most N - 1
// bytes are copied after the zero fill, so a text that is too long is cut and still ends with a
// zero.
template <std::size_t N>
void poser(char (&d)[N], const char* t) {
    std::memset(d, 0, N);
    std::strncpy(d, t, N - 1);
}

// A complete player with accented letters as single 8-bit bytes, capitals, a dotted telephone
// number and a full birth date: the values the round trip expects to see reworded. The short and
// long licences differ, so a test can tell which one was stored.
DllJoueur joueur() {
    DllJoueur j{};
    j.taille = kTailleDllJoueur;
    j.sexe = 'F';
    poser(j.nom, "M\xdcLLER");
    poser(j.prenom, "Z\xe9lie");
    poser(j.adresse1, "12 RUE DE LA PAIX");
    poser(j.adresse2, "b\xc2timent d'angle");
    poser(j.codePostal, "75002");
    poser(j.ville, "PARIS");
    poser(j.telephone1, "01.23.45.67.89");
    poser(j.email, "zelie@example.org");
    poser(j.naissance, "12/05/1987");
    poser(j.licence, "1234567");
    poser(j.licenceLongue, "1234567 A");
    poser(j.classementSimple, "15/1");
    poser(j.classementSimpleLong, "15/1");
    poser(j.classementDoubleLong, "30");
    poser(j.club, "TC Paris");
    poser(j.commentaire, "<!>Gauch\xe8re");
    poser(j.nationalite, "FRA");
    j.assimile = 1;
    // The expiry travels in this float as day, month and two-digit year. 311299 lies below 2^24,
    // so a float holds it exactly and the later comparisons can use equality.
    j.cheque = 311299.f;
    return j;
}

// dossier is declared before base because base is initialised from it. Members are destroyed in
// reverse order, so the engine goes before the temporary folder does.
class BaseJoueurs : public ::testing::Test {
protected:
    vtr::TempDir dossier{"playerbase"};
    CMoteurDbf moteur;
    std::string base = dossier.filePath("BD_FFT.DBF");
};

TEST_F(BaseJoueurs, EmptyBaseSeenByPeersWithTheFieldsInOrder) {
    ASSERT_EQ(CreerBaseVide(base), 0);
    {
        CTableDbf t(moteur);
        ASSERT_EQ(t.Ouvrir(base), 0);
        EXPECT_EQ(ControlerStructure(t), 22);
        EXPECT_EQ(GetVersionStructure(t), 30);
        ASSERT_EQ(AjouterJoueurBase(t, DllJoueur{}, 1, {}), 0);
        t.Fermer();
    }
    // A second call leaves the existing base alone.
    ASSERT_EQ(CreerBaseVide(base), 0);
    // The listing has one heading line, one line per field and one per record. With 22 fields,
    // l[1] to l[22] are the fields and l[23] is the first record, whose own first value comes
    // ahead of the fields; hence the 1 + in front of the field indexes.
    auto l = lirePython(base);
    ASSERT_EQ(l.size(), 1u + 22u + 1u) << (l.empty() ? "" : l[0]);
    for (int i = 0; i < 22; ++i) {
        const ChampDbf& c = kChampsBase[i];
        EXPECT_EQ(l[1 + i], "F " + std::string(kNoms[i]) + " " + c.type + " " +
                                std::to_string(c.longueur) + " 0");
    }
    auto v = valeurs(l[23]);
    ASSERT_EQ(v.size(), 23u);
    EXPECT_EQ(v[1 + CHAMP_ID], "1");
    EXPECT_EQ(v[1 + CHAMP_MAGIC], "");
    EXPECT_EQ(v[1 + CHAMP_TIMESTAMP], "0");
    std::string tete = sortieCommande("dbfdump -h '" + base + "' 2>&1");
    // pos is carried from one search to the next, so each title must be found after the previous
    // one. This checks the order of the fields as well as their presence.
    std::size_t pos = 0;
    for (int i = 0; i < 22; ++i) {
        std::string attendu = "Field " + std::to_string(i) + ": Type=" +
                              (kChampsBase[i].type == 'C' ? "C/String" : "N/Integer") +
                              ", Title=`" + kNoms[i] + "'";
        pos = tete.find(attendu, pos);
        ASSERT_NE(pos, std::string::npos) << attendu << "\n" << tete;
    }
    std::string brut = sortieCommande("dbfdump -m -r '" + base + "' 2>&1");
    EXPECT_NE(brut.find("MAGIC:  \n"), std::string::npos) << brut;
    EXPECT_NE(brut.find("TIMESTAMP: 0"), std::string::npos) << brut;
}

TEST_F(BaseJoueurs, OlderLayoutsAreConvertedOnOpeningInOrderFromOne) {
    // The three shorter layouts are prefixes of the present one: 17 fields end at COMMENT, 20 at
    // ETRANGER and 21 at MAGIC, so each lacks at least TIMESTAMP.
    for (int n : {17, 20, 21}) {
        std::filesystem::remove(base);
        // The numbers 5 and 9 are neither consecutive nor start at one, so the renumbering done by
        // the conversion shows in the result.
        std::string ligne0 = "5\x1fH\x1fNADAL\x1fRafa";
        // The literals are split before F and Anne because a hex escape takes in every hex digit
        // that follows it. Unsplit, "\x1fF" would be read as one character that is too large.
        std::string ligne1 = "9\x1f" "F\x1f\xc9LISE\x1f" "Anne";
        for (int i = 4; i < n; ++i) {
            bool num = kChampsBase[i].type == 'N';
            ligne0 += "\x1f" + std::string(num ? "1" : i == CHAMP_COMMENT ? "<!>vu" : "x");
            ligne1 += "\x1f" + std::string(num ? "0" : "y");
        }
        // Three records are written and the leading "*" marks the middle one as deleted. The
        // conversion must drop it, which is why only two record lines are expected afterwards.
        ASSERT_TRUE(ecrirePython(dossier, base, "db3", specification(n),
                                 {ligne0, "*" + ligne0, ligne1}));
        CTableDbf t(moteur);
        ASSERT_EQ(OuvrirBase(t, base, dossier.path()), 0) << n;
        EXPECT_EQ(ControlerStructure(t), 22);
        t.Fermer();
        auto l = lirePython(base);
        ASSERT_EQ(l.size(), 1u + 22u + 2u) << n << " " << l[0];
        // The records keep their order and are renumbered: 5 becomes 1 and 9 becomes 2. The values
        // are joined so that one comparison covers both records.
        auto a = valeurs(l[23]), b = valeurs(l[24]);
        EXPECT_EQ(a[1 + CHAMP_ID] + a[1 + CHAMP_NOM] + b[1 + CHAMP_ID] + b[1 + CHAMP_NOM],
                  "1NADAL2\xc9LISE")
            << n;
        EXPECT_EQ(a[1 + CHAMP_COMMENT], "<!>vu");
        // NATION has index 17, so a 17-field source has no such value and the converted field is
        // blank; the longer layouts carry their "x" over.
        EXPECT_EQ(a[1 + CHAMP_NATION], n > 17 ? "x" : "");
        EXPECT_EQ(a[1 + CHAMP_ASSIMILE], n > 17 ? "1" : "0");
        // Holds for n = 21 too, although that source record has a value in MAGIC: the conversion
        // does not carry it over.
        EXPECT_EQ(a[1 + CHAMP_MAGIC], "");
        EXPECT_EQ(a[1 + CHAMP_TIMESTAMP], "0");
        EXPECT_FALSE(std::filesystem::exists(dossier.filePath("~BD_FFT.DBF")));
    }
}

TEST_F(BaseJoueurs, ForeignStructuresAreRefusedAndKept) {
    struct Cas {
        std::string champs;
        int controle;
    } cas[] = {
        {specification(22, "ADRESSE3"), -1},
        {specification(17, "ADRESSE3"), -1},
        {specification(5), 5},
        {specification(22) + "; EN_TROP C(3)", -1},
        {"ID C(4); SEXE C(1)", -1},
    };
    // A renamed sixth field, a surplus field or an ID of the wrong type gives -1. The first five
    // fields alone are a correct prefix, so the count 5 comes back, yet that length is not a known
    // layout and the base is refused as well.
    for (auto& c : cas) {
        std::filesystem::remove(base);
        ASSERT_TRUE(ecrirePython(dossier, base, "db3", c.champs, {}));
        const auto taille = std::filesystem::file_size(base);
        CTableDbf t(moteur);
        ASSERT_EQ(t.Ouvrir(base), 0);
        EXPECT_EQ(ControlerStructure(t), c.controle) << c.champs;
        EXPECT_FALSE(IsStructureConnue(t));
        t.Fermer();
        EXPECT_EQ(OuvrirBase(t, base, dossier.path()), BASE_STRUCTURE) << c.champs;
        EXPECT_EQ(t.GetEtat(), 0);
        EXPECT_EQ(std::filesystem::file_size(base), taille);
    }
}

TEST_F(BaseJoueurs, RecordRoundTripAndRewording) {
    ASSERT_EQ(CreerBaseVide(base), 0);
    CTableDbf t(moteur);
    ASSERT_EQ(t.Ouvrir(base), 0);
    // The two records are written with contexts that differ in every value. Record 7 gets the
    // rewording and the expiry, while record 8 keeps its dotted telephone number and stores an
    // expiry of 0.
    ContexteBase c{HOTE_TIMESTAMP, true, "FFT"};
    DllJoueur j = joueur();
    ASSERT_EQ(AjouterJoueurBase(t, j, 7, c), 0);
    poser(j.commentaire, "note libre");
    // "5/87" has no four-digit year, so ANNEE_NAIS stays blank for this player, whereas
    // "12/05/1987" gave 1987.
    poser(j.naissance, "5/87");
    ASSERT_EQ(AjouterJoueurBase(t, j, 8, {HOTE_NOUVEAU, false, "ITF"}), 0);
    t.Fermer();

    auto l = lirePython(base);
    ASSERT_EQ(l.size(), 25u) << l[0];
    auto a = valeurs(l[23]);
    EXPECT_EQ(a[1 + CHAMP_ADRESSE1], "12 rue De La Paix");
    EXPECT_EQ(a[1 + CHAMP_ADRESSE2], "B\xe2timent D'Angle");
    EXPECT_EQ(a[1 + CHAMP_TELEPH1], "01 23 45 67 89");
    EXPECT_EQ(a[1 + CHAMP_ANNEE_NAIS], "1987");
    EXPECT_EQ(a[1 + CHAMP_LICENCE], "1234567 A");
    EXPECT_EQ(a[1 + CHAMP_TIMESTAMP], "311299");
    auto b = valeurs(l[24]);
    EXPECT_EQ(b[1 + CHAMP_TELEPH1], "01.23.45.67.89");
    EXPECT_EQ(b[1 + CHAMP_ANNEE_NAIS], "");
    EXPECT_EQ(b[1 + CHAMP_TIMESTAMP], "0"); // that host does not carry it

    ASSERT_EQ(t.Ouvrir(base), 0);
    ASSERT_EQ(t.LirePremier(), 0);
    DllJoueur r;
    // Filling the struct with a nonzero byte first makes a member that LireJoueurBase leaves
    // untouched visible. The zero checks on etranger, especes and reserve565 depend on it.
    std::memset(&r, 0x5a, sizeof r);
    LireJoueurBase(t, r, HOTE_TIMESTAMP);
    EXPECT_EQ(r.taille, kTailleDllJoueur);
    EXPECT_EQ(r.index, 7);
    EXPECT_EQ(r.sexe, 'F');
    EXPECT_STREQ(r.nom, "M\xdcLLER");
    EXPECT_STREQ(r.licence, "1234567 A");
    EXPECT_STREQ(r.licenceLongue, "1234567 A");
    EXPECT_STREQ(r.classementDoubleLong, "30");
    EXPECT_STREQ(r.commentaire, "<!>Gauch\xe8re");
    EXPECT_STREQ(r.nationalite, "FRA");
    EXPECT_EQ(r.assimile, 1);
    EXPECT_EQ(r.etranger, 0);
    EXPECT_EQ(flottant(r, offsetof(DllJoueur, cheque)), 311299.f);
    EXPECT_EQ(flottant(r, offsetof(DllJoueur, especes)), 0.f);
    EXPECT_EQ(r.reserve565, 0);

    // Rewritten in place through an older host: the expiry is not carried.
    ASSERT_EQ(EcrireJoueurBase(t, r, {0x00090905, false, "ITF"}), 0);
    // EcrireJoueurBase fills the table's record buffer and this call writes it to record 1. The
    // position stays there, so the LireSuivant that follows reads the second record.
    ASSERT_EQ(t.EcrireEnregistrement(1), 0);
    ASSERT_EQ(t.LireSuivant(), 0);
    LireJoueurBase(t, r, 0x00090905);
    // For the older host the smaller size is reported, and the members licenceLongue and cheque
    // come back empty although r held values in them from the earlier read.
    EXPECT_EQ(r.taille, kTailleAncienJoueur);
    EXPECT_STREQ(r.commentaire, ""); // neither a note nor a tournament mark
    EXPECT_STREQ(r.licenceLongue, "");
    EXPECT_EQ(flottant(r, offsetof(DllJoueur, cheque)), 0.f);
    ASSERT_EQ(t.LireEnregistrement(1), 0);
    // GetChamp returns the field at its full width, here seven characters with the number at the
    // left, so the blanks belong to the expected text.
    EXPECT_EQ(t.GetChamp(CHAMP_TIMESTAMP), "0      ");
    EXPECT_EQ(t.GetChamp(CHAMP_LICENCE).substr(0, 8), "1234567 ");
    t.Fermer();
}

TEST_F(BaseJoueurs, NumbersPastTheFieldAreRefused) {
    ASSERT_EQ(CreerBaseVide(base), 0);
    CTableDbf t(moteur);
    ASSERT_EQ(t.Ouvrir(base), 0);
    // ID holds four digits: 9999 is the last number that fits, 10000 is refused and so is 0. The
    // refused calls append nothing, so the count stays at 1.
    EXPECT_EQ(AjouterJoueurBase(t, joueur(), 9999, {}), 0);
    EXPECT_EQ(AjouterJoueurBase(t, joueur(), 10000, {}), BASE_PLEINE);
    EXPECT_EQ(AjouterJoueurBase(t, joueur(), 0, {}), BASE_PLEINE);
    EXPECT_EQ(t.GetNbEnregistrements(), 1u);
    // Copying 2 records from 9999 stops at the first that would not fit.
    CTableDbf cible(moteur);
    ASSERT_EQ(cible.Creer(dossier.filePath("C.DBF"), kChampsBase, true), 0);
    EXPECT_EQ(AjouterJoueurBase(t, joueur(), 2, {}), 0);
    EXPECT_EQ(CopierJoueursBase(cible, t, 9999, {}), BASE_PLEINE);
    EXPECT_EQ(cible.GetNbEnregistrements(), 1u);
}

// The year is the part after the last slash, or the whole text without one. Blanks around it are
// ignored, but a sign, a letter, a fifth digit or only two digits give an empty result; no century
// is guessed for "87".
TEST(AnneeNaissance, KeepsOnlyAPlausibleYear) {
    struct {
        const char* date;
        const char* annee;
    } cas[] = {{"12/05/1987", "1987"}, {"5/87", ""},   {"1987", "1987"}, {"2101", ""},
               {"1900", "1900"},       {"19a7", ""},   {"", ""},         {"12/05/", ""},
               {" 2000 ", "2000"},     {"-1950", ""},  {"01/01/02100", ""}};
    for (auto& c : cas)
        EXPECT_EQ(AnneeNaissance(c.date), c.annee) << c.date;
}

TEST(NomsBase, FromFolderAndType) {
    EXPECT_EQ(NomBase("/x/ext", "FFT"), "/x/ext/BD_FFT.DBF");
    // An empty folder adds no slash, which would otherwise turn the relative name into a path at
    // the root.
    EXPECT_EQ(NomBase("", "FFTT"), "BD_FFTT.DBF");
    EXPECT_EQ(NomSauvegarde("/x/ext/BD_FFT.DBF"), "/x/ext/BD_FFT.BAK");
}

} // namespace
