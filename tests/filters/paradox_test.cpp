// The WTennis and LET imports over Paradox tables built here from the
// format's tables, each first read by pxlib to show it is a sound table.

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "platform/codepage.h"
#include "tests/dbase/pairs.h"
#include "tests/filters/environnement.h"
#include "tests/filters/paradoxfixture.h"

using namespace filtres;
using namespace vtrtest;

namespace {

// Stops at the field's width when no zero ends the text.
std::string Texte(const char* champ, std::size_t n) {
    return std::string(champ, strnlen(champ, n));
}
#define TEXTE(j, champ) Texte((j).champ, sizeof((j).champ))

// The string is built from the byte range, so zeros inside the table are kept.
void Ecrire(const std::string& chemin, const std::vector<std::uint8_t>& octets) {
    writeFile(chemin, std::string(octets.begin(), octets.end()));
}

// pxlib's records: field name to value, in Windows-1252.
std::vector<std::map<std::string, std::string>> LirePxlib(const std::string& chemin) {
    int statut = 0;
    // The reader's error output is merged in, so that its message is the first line shown when it
    // fails.
    auto l = lignes(sortieCommande(std::string(VTR_LIREPX) + " '" + chemin + "' 2>&1", &statut));
    EXPECT_EQ(statut, 0) << (l.empty() ? "" : l[0]);
    std::vector<std::map<std::string, std::string>> r;
    // Starts at 1 to pass over the record count line.
    for (std::size_t i = 1; i < l.size(); ++i) {
        std::map<std::string, std::string> m;
        for (auto& c : couper(l[i], '\x1f')) {
            auto eg = c.find('=');
            // Cut at the first equals sign, so a value may hold others. Only the value is
            // converted; the name stays as stored.
            m[c.substr(0, eg)] = vtr::cp850ToCp1252(c.substr(eg + 1));
        }
        r.push_back(m);
    }
    return r;
}

std::string Oem(const std::string& t) {
    return vtr::cp1252ToCp850(t);
}

// Each entry gives a type code, a length in bytes and a name. The lengths add up to 218, so after
// its six-byte header a block of 1 KB has room for four records. JoueurWTennis must list its
// values in this same order.
const std::vector<ChampPx> champsWTennis = {
    {1, 1, "Genre"},           {1, 30, "Nom"},           {1, 30, "Prenom"},
    {1, 10, "NumLicence"},     {3, 2, "AnneeNaissance"}, {1, 40, "Club"},
    {1, 6, "Classement"},      {1, 5, "CodePostal"},     {1, 30, "Ville"},
    {1, 15, "TelephDomicile"}, {1, 40, "Mail"},          {1, 5, "Inconnu"},
    {2, 4, "DateInscr"},
};

std::string JoueurWTennis(const std::string& sexe, const std::string& nom,
                          const std::string& licence, int annee, const std::string& clt) {
    // A negative year writes two zero bytes, the null of the format, while 0 is stored as a real
    // zero, so both can be tested. The literals with \x82 and \x90 are already in code page 850;
    // only the name passes through Oem.
    return EnregistrementPx(champsWTennis,
                            {sexe, Oem(nom), "Pr\x82nom", licence,
                             annee < 0 ? std::string(2, '\0') : CourtPx(annee), "TC \x90vry", clt,
                             "91000", "Evry", "0102030405", "x@y.fr", "zzz", LongPx(730000)});
}

class Paradox : public ::testing::Test {
protected:
    vtr::TempDir dossier{"paradox"};
};

TEST_F(Paradox, WTennisImportAddsThePlayersPxlibLists) {
    Environnement env{{"VtrFilterGsj32.so"}};
    TablePx t;
    t.champs = champsWTennis;
    t.typeFichier = 0;
    t.tailleBlocKo = 1;
    // The blocks hold four, one and two records, so a reader must follow each block's own count
    // and cannot assume that all but the last are full. The player without a name sits last in the
    // first block.
    t.blocs = {
        {JoueurWTennis("F", "Dupr\xe9", "1234567 V", 1987, "15/2"),
         JoueurWTennis("H", "Martin", "7654321", 0, "30"),
         JoueurWTennis("H", "Durand", "", -1, "NC"),
         JoueurWTennis("F", "", "1111111A", 1990, "40")},
        {JoueurWTennis("H", "Petit", "2222222", 2001, "15")},
        {JoueurWTennis("F", "Grand", "3333333", 1999, "5/6"),
         JoueurWTennis("H", "Moyen", "", 1970, "NC")},
    };
    const std::string p = dossier.filePath("GSJoueur.db");
    Ecrire(p, ConstruireParadox(t));
    auto px = LirePxlib(p);
    ASSERT_EQ(px.size(), 7u);
    EXPECT_EQ(px[0]["Nom"], "Dupr\xe9");
    EXPECT_EQ(px[0]["AnneeNaissance"], "1987");
    EXPECT_EQ(px[4]["Nom"], "Petit");

    ASSERT_TRUE(env.importer(p));
    auto joueurs = env.joueurs();
    std::vector<std::string> attendus, lus;
    // The expected names come from pxlib's reading, less the empty one, so both the order and the
    // set are compared with an independent source.
    for (auto& r : px)
        if (!r["Nom"].empty()) attendus.push_back(r["Nom"]);
    for (auto& j : joueurs)
        lus.push_back(TEXTE(j, nom));
    EXPECT_EQ(lus, attendus);
    // Seven records less the one without a name.
    ASSERT_EQ(joueurs.size(), 6u);
    EXPECT_EQ(+joueurs[0].sexe, 'F');
    EXPECT_EQ(+joueurs[1].sexe, 'H');
    // The blank at position 8 goes; FFT checks the letter.
    EXPECT_EQ(TEXTE(joueurs[0], licenceLongue), "1234567V");
    // This table stores only a year, and it arrives as a bare year with no day or month.
    EXPECT_EQ(TEXTE(joueurs[0], naissance), "1987");
    EXPECT_EQ(TEXTE(joueurs[1], naissance), ""); // a year of 0
    // The stored \x90 of code page 850 becomes \xc9 in Windows-1252.
    EXPECT_EQ(TEXTE(joueurs[0], club), "TC \xc9vry");
    EXPECT_EQ(TEXTE(joueurs[0], prenom), "Pr\xe9nom");
    EXPECT_EQ(TEXTE(joueurs[0], classementSimpleLong), "15/2");
    EXPECT_EQ(TEXTE(joueurs[0], codePostal), "91000");
    EXPECT_EQ(TEXTE(joueurs[0], email), "x@y.fr");
    EXPECT_EQ(env.pilote.boites, std::vector<std::string>{});
}

// The LET record: 917 bytes, fields at the offsets the import knows.
const std::vector<ChampPx> champsLet = {
    {4, 4, "Num"},   {1, 8, "Licence"}, {1, 30, "Nom"},   {1, 40, "Prenom"}, {1, 40, "Club"},
    {1, 1, "Sexe"},  {1, 6, "Clt"},     {1, 9, "R1"},     {3, 2, "AnNaiss"}, {1, 1, "R2"},
    {1, 40, "Adr1"}, {1, 40, "Adr2"},   {1, 5, "CP"},     {1, 30, "Ville"},  {1, 15, "Tel1"},
    {1, 20, "Tel2"}, {1, 25, "R3"},     {1, 50, "Email"}, {1, 3, "Nation"},  {1, 255, "R4"},
    {1, 255, "R5"},  {1, 3, "R6"},      {1, 30, "Comm"},  {1, 5, "CltD"},
};

// A French licence of that number with its check letter.
std::string LicenceFft(long n) {
    // The letter is the remainder by 23 of the number less one, taken in an alphabet without I, O
    // and Q. For n = 1 the number is 1000001, the remainder of 1000000 is 6 and the licence is
    // "1000001G", which just fills the eight bytes of its field.
    const long numero = 1000000 + n;
    return std::to_string(numero) + "ABCDEFGHJKLMNPRSTUVWXYZ"[(numero - 1) % 23];
}

std::string JoueurLet(long num, const std::string& nom, const std::string& sexe, int annee) {
    // A number of 0 is written as four zero bytes, which marks an empty slot, though the other
    // fields are still filled. The values follow the order of champsLet.
    return EnregistrementPx(champsLet, {num == 0 ? std::string(4, '\0') : LongPx(num),
                                        LicenceFft(num),
                                        Oem(nom),
                                        "Anne",
                                        "TC Lyon",
                                        sexe,
                                        "15/1",
                                        "",
                                        CourtPx(annee),
                                        "",
                                        "1 rue",
                                        "",
                                        "69001",
                                        "Lyon",
                                        "0401",
                                        "0402",
                                        "",
                                        "a@b.fr",
                                        "FRA",
                                        "",
                                        "",
                                        "",
                                        "un commentaire de trente car.",
                                        "30/1"});
}

TEST_F(Paradox, LetImportReadsEveryRecordOfEveryBlock) {
    unsigned somme = 0;
    for (auto& c : champsLet)
        somme += c.longueur;
    // The import relies on fixed offsets, so a slip in the field list must stop here and not
    // appear later as a wrong import.
    ASSERT_EQ(somme, 917u);
    Environnement env{{"VtrFilterJdb32.so"}};
    TablePx t;
    t.champs = champsLet;
    t.tailleBlocKo = 4;
    t.nomTable = "joueur";
    // Four records of 917 bytes and the six-byte header take 3674 of the block's 4096 bytes, so
    // the first two blocks are full. The empty slot lies between sound records, which shows that
    // it is skipped and does not end the block.
    t.blocs = {
        {JoueurLet(1, "Un", "M", 1980), JoueurLet(2, "Deux", "F", 1981),
         JoueurLet(0, "Vide", "M", 1), JoueurLet(4, "Quatre", "M", 1983)},
        {JoueurLet(5, "Cinq", "X", 1984), JoueurLet(6, "Six", "M", 1985),
         JoueurLet(7, "Sept", "M", 1986), JoueurLet(8, "Huit", "F", 1987)},
        {JoueurLet(9, "Neuf", "M", 1988), JoueurLet(10, "Dix\xe8me", "M", 1989)},
    };
    const std::string p = dossier.filePath("joueur.db");
    Ecrire(p, ConstruireParadox(t));
    auto px = LirePxlib(p);
    ASSERT_EQ(px.size(), 10u);
    EXPECT_EQ(px[4]["Nom"], "Cinq");
    EXPECT_EQ(px[9]["Comm"], "un commentaire de trente car.");

    ASSERT_TRUE(env.importer(p));
    auto joueurs = env.joueurs();
    std::vector<std::string> attendus, lus;
    for (auto& r : px)
        // An empty slot: a number of four zero bytes, whatever pxlib makes of it.
        if (!r["Num"].empty() && r["Num"] != "0" && r["Num"][0] != '-')
            attendus.push_back(r["Nom"]);
    for (auto& j : joueurs)
        lus.push_back(TEXTE(j, nom));
    EXPECT_EQ(lus, attendus);
    // Ten records less the empty slot. From here on the players after it stand one place earlier:
    // joueurs[3] is Cinq and joueurs[4] is Six.
    ASSERT_EQ(joueurs.size(), 9u);
    EXPECT_EQ(+joueurs[0].sexe, 'H');
    EXPECT_EQ(+joueurs[1].sexe, 'F');
    EXPECT_EQ(+joueurs[3].sexe, 'F'); // "X"
    EXPECT_EQ(TEXTE(joueurs[0], naissance), "1980");
    EXPECT_EQ(TEXTE(joueurs[4], licence), LicenceFft(6));
    EXPECT_EQ(TEXTE(joueurs[8], nom), "Dix\xe8me");
    EXPECT_EQ(TEXTE(joueurs[0], prenom), "Anne");
    EXPECT_EQ(TEXTE(joueurs[0], codePostal), "69001");
    EXPECT_EQ(TEXTE(joueurs[0], email), "a@b.fr");
    EXPECT_EQ(TEXTE(joueurs[0], nationalite), "FRA");
    // The last two fields stop at the record's end.
    EXPECT_EQ(TEXTE(joueurs[0], commentaire), "un commentaire de trente car.");
    EXPECT_EQ(TEXTE(joueurs[0], classementDoubleLong), "30/1");
}

struct Abime {
    const char* quoi;
    const char* filtre;
    // Damages the finished bytes of a sound table in place, by changing values or by cutting the
    // end.
    std::function<void(std::vector<std::uint8_t>&)> casser;
    const char* message; // nullptr: read to the last sound record
    // The number of players expected in the document after the import.
    std::size_t joueurs;
};

class ParadoxAbime : public Paradox, public ::testing::WithParamInterface<Abime> {};

TEST_P(ParadoxAbime, IsRefusedOrReadToItsLastSoundRecord) {
    const Abime& a = GetParam();
    // The filter decides the layout, the block size and the file name used below.
    const bool let = std::string(a.filtre) == "VtrFilterJdb32.so";
    Environnement env{{a.filtre}};
    TablePx t;
    if (let) {
        // Two records in the first block and one in the second, so the count left after a fault
        // tells which block was lost: 1 if the first, 2 if the second.
        t.champs = champsLet;
        t.tailleBlocKo = 4;
        t.blocs = {{JoueurLet(1, "Un", "M", 1980), JoueurLet(2, "Deux", "F", 1981)},
                   {JoueurLet(3, "Trois", "M", 1)}};
    } else {
        t.champs = champsWTennis;
        t.typeFichier = 0;
        t.blocs = {
            {JoueurWTennis("F", "Un", "", 1987, "15"), JoueurWTennis("H", "Deux", "", 1987, "15")},
            {JoueurWTennis("F", "Trois", "", 1987, "15")}};
    }
    auto octets = ConstruireParadox(t);
    // Breaks the table only after it is built, so everything outside the chosen bytes stays sound.
    a.casser(octets);
    const std::string p = dossier.filePath(let ? "joueur.db" : "GSJoueur.db");
    Ecrire(p, octets);
    // A step is queued only where a message is expected. In the other cases any box fails the test
    // through the pilot.
    if (a.message) env.pilote.Ajouter(env.pilote.Boite());
    env.importer(p);
    // Fails if the expected box never came up. With no step queued it holds from the start.
    EXPECT_TRUE(env.pilote.Fini()) << a.quoi;
    if (a.message)
        EXPECT_EQ(env.pilote.boites, std::vector<std::string>{a.message}) << a.quoi;
    else
        EXPECT_EQ(env.pilote.boites, std::vector<std::string>{}) << a.quoi;
    EXPECT_EQ(env.joueurs().size(), a.joueurs) << a.quoi;
}

// Writes a 16-bit value low byte first: 0x7FFF goes in as 0xFF, 0x7F. The vector must reach at
// least one byte past pos.
void Poser16(std::vector<std::uint8_t>& o, std::size_t pos, unsigned v) {
    o[pos] = static_cast<std::uint8_t>(v & 0xFF);
    o[pos + 1] = static_cast<std::uint8_t>(v >> 8);
}

// The message texts are in Windows-1252, to which Boite() converts what it reads.
const char* const kFormat = "Format de fichier non support\xe9";
const char* const kMauvais = "Mauvais fichier";
const char* const kGsj = "VtrFilterGsj32.so";
const char* const kJdb = "VtrFilterJdb32.so";

// Offset 0 holds the record size, 2 the header size, 5 the block size in KB, 6 the record count
// and 33 the field count. Blocks start at 2048, with the last record's offset at byte 4 of each. A
// record of 1020 plus six bytes overruns 1024. The offset 0xFF00 is -256 when signed: the first
// block gives nothing and one player remains. The first truncation ends 100 bytes into the second
// block, before its record is complete, leaving 2; the other ends inside the second record,
// leaving 1.
INSTANTIATE_TEST_SUITE_P(
    Cas, ParadoxAbime,
    ::testing::Values(
        Abime{"sound", kGsj, [](auto&) {}, nullptr, 3},
        Abime{"record size 0", kGsj, [](auto& o) { Poser16(o, 0, 0); }, kFormat, 0},
        Abime{"header of 1024", kGsj, [](auto& o) { Poser16(o, 2, 1024); }, kFormat, 0},
        Abime{"blocks of 0 KB", kGsj, [](auto& o) { o[5] = 0; }, kFormat, 0},
        Abime{"blocks of 8 KB", kGsj, [](auto& o) { o[5] = 8; }, kFormat, 0},
        Abime{"record larger than a block", kGsj, [](auto& o) { Poser16(o, 0, 1020); }, kFormat, 0},
        Abime{"fields past the header", kGsj, [](auto& o) { Poser16(o, 33, 1000); }, kFormat, 0},
        Abime{"names past the header", kGsj,
              [](auto& o) { std::fill(o.begin() + 463, o.begin() + 2048, 'x'); }, kFormat, 0},
        Abime{"lying last-record offset", kGsj, [](auto& o) { Poser16(o, 2048 + 4, 0x7FFF); },
              nullptr, 3},
        Abime{"negative last-record offset", kGsj, [](auto& o) { Poser16(o, 2048 + 4, 0xFF00); },
              nullptr, 1},
        Abime{"truncated", kGsj, [](auto& o) { o.resize(2048 + 1024 + 100); }, nullptr, 2},
        Abime{"count beyond the records", kGsj, [](auto& o) { o[6] = 200; }, nullptr, 3},
        Abime{"header cut short", kGsj, [](auto& o) { o.resize(1000); }, kMauvais, 0},
        Abime{"sound", kJdb, [](auto&) {}, nullptr, 3},
        Abime{"record of 916", kJdb, [](auto& o) { Poser16(o, 0, 916); }, kFormat, 0},
        Abime{"record size 0", kJdb, [](auto& o) { Poser16(o, 0, 0); }, kFormat, 0},
        Abime{"blocks of 0 KB", kJdb, [](auto& o) { o[5] = 0; }, kFormat, 0},
        Abime{"lying last-record offset", kJdb, [](auto& o) { Poser16(o, 2048 + 4, 0x7FFF); },
              nullptr, 3},
        Abime{"truncated", kJdb, [](auto& o) { o.resize(2048 + 6 + 917 + 500); }, nullptr, 1},
        Abime{"five bytes", kJdb, [](auto& o) { o.resize(5); }, kMauvais, 0},
        Abime{"header past the file", kJdb, [](auto& o) { Poser16(o, 2, 0xF000); }, nullptr, 0}),
    [](const auto& i) {
        // Skips the nine letters of "VtrFilter", giving names such as "Gsj_record_size_0". The
        // prefix keeps the two "sound" cases apart, and the loop is needed because test names
        // accept only letters, digits and underscores.
        std::string n = std::string(i.param.filtre).substr(9, 3) + "_" + i.param.quoi;
        for (auto& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(Paradox, MissingFileSaysSo) {
    for (const char* f : {kGsj, kJdb}) {
        // A new environment per filter, so the boxes listed belong to that filter alone.
        Environnement env{{f}};
        env.pilote.Ajouter(env.pilote.Boite());
        EXPECT_FALSE(env.importer(dossier.filePath("absent.db")));
        EXPECT_EQ(env.pilote.boites, std::vector<std::string>{"Erreur de lecture du fichier"}) << f;
    }
}

} // namespace
