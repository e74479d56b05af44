// What the host writes into a record a plug-in hands: for every size word
// around the boundaries and every plug-in version around the steps, the
// fields the tables allow, zeros where the zero-fill reaches, and nothing
// past the size word.

#include <gtest/gtest.h>

#include "model/echangeboite.h"
#include "model/echangejoueur.h"
#include "model/echangetournoi.h"
#include "octets.h"

namespace {

using namespace recordstest;

constexpr std::uint32_t V0986 = 0x00090806, V0990 = 0x00090900, V0993 = 0x00090903,
                        V0996 = 0x00090906, V0997 = 0x00090907, V0998 = 0x00090908;

// Long puts a blank and a tab in front and four letters too many behind, so each text tests both
// trimming and cutting: Long('a', 9) holds thirteen letters, of which nine may arrive. A letter of
// its own for each text shows a field written in the wrong place.
vtr::ValeursJoueur Joueur(bool equipe) {
    vtr::ValeursJoueur v;
    v.index = 0x0102;
    v.licence = Long('a', 9);
    v.nom = Long('b', 19);
    v.prenom = Long('c', 19);
    v.adresse1 = Long('d', 29);
    v.adresse2 = Long('e', 29);
    v.codePostal = Long('f', 5);
    v.ville = Long('g', 29);
    v.telephone1 = Long('h', 15);
    v.telephone2 = Long('i', 15);
    v.naissance = Long('j', 11);
    v.soldeCentimes = 1234;
    v.classementSimple = Long('k', 5);
    v.classementDouble = Long('l', 5);
    v.sexe = equipe ? 'M' : 'F';
    v.club = Long('m', 39);
    v.email = Long('n', 49);
    // Four different bytes, the top bit set, so a wrong byte order or a lost high half shows.
    v.epreuves = 0x80402010;
    v.equipe = equipe;
    // Filled in for individuals too: their model has no entry for the members, so the host must
    // leave these out by itself.
    v.equipiers = {7, 8, 9};
    v.ligneListe = 0x0305;
    v.commentaire = Long('o', 99);
    v.paiement = 'E';
    v.nationalite = Long('p', 19);
    v.etranger = true;
    v.assimile = true;
    v.licenceLongue = Long('q', 19);
    v.classementSimpleLong = Long('r', 9);
    v.classementDoubleLong = Long('s', 9);
    v.especesCentimes = 5678;
    v.chequeCentimes = -9012;
    return v;
}

ModeleRecord ModeleJoueur(bool equipe) {
    // The size word is at 380, the minimum is 290 and the full size 574. Bytes 0 to 289 are
    // cleared for every plug-in, and 290 to 379 only from 0986 on, even when the size word claims
    // just 290.
    ModeleRecord m{380, 290, 574, 290, V0986, {}};
    // An entry gives offset, bytes, size needed and lowest version. The size can be more than the
    // field's own end: the ranking at 545 ends at 555 but is written only from 565, together with
    // the one at 555, and the amount at 566 waits for 574's neighbour to begin, at 570. The texts
    // include their zero padding, so leftovers behind a short name are noticed. Fields that depend
    // on team or individual are added below.
    m.champs = {
        {0, I16(0x0102)},
        {2, Texte('a', 9, 10)},
        {12, Texte('b', 19, 40)},
        {52, Texte('c', 19, 40)},
        {92, Texte('d', 29, 40)},
        {132, Texte('e', 29, 40)},
        {172, Texte('f', 5, 6)},
        {178, Texte('g', 29, 40)},
        {218, Texte('h', 15, 20)},
        {238, Texte('i', 15, 20)},
        {258, Texte('j', 11, 12)},
        {270, F32(12.34f)},
        {274, Texte('k', 5, 6)},
        {280, Texte('l', 5, 6)},
        {286, O8(equipe ? 'M' : 'F')},
        {287, O8(0)},
        {288, I16(0xFFFF)},
        {290, Texte('m', 39, 40), 380, V0986},
        {330, Texte('n', 49, 50), 380, V0986},
        {382, I32(0x80402010), 386, V0990},
        {398, I16(0x0305), 400, V0990},
        {400, Texte('o', 99, 100), 500, V0990},
        {502, O8('E'), 503, V0993},
        {503, Texte('p', 19, 20), 523, V0996},
        {523, O8(1), 524, V0996},
        {524, O8(1), 525, V0996},
        {545, Texte('r', 9, 10), 565},
        {555, Texte('s', 9, 10), 565},
        {566, F32(56.78f), 570, V0998},
        {570, F32(-90.12f), 574, V0998},
    };
    // The count and the members are written together from 398 on. The five places are compared
    // whole, so the two unused ones must be zero: 7, 8, 9, 0, 0 gives the bytes 7 0 8 0 9 0 0 0 0
    // 0.
    if (equipe) {
        m.champs.push_back({386, I16(3), 398, V0990});
        Octets membres;
        for (int i : {7, 8, 9, 0, 0})
            for (std::uint8_t o : I16(i))
                membres.push_back(o);
        m.champs.push_back({388, membres, 398, V0990});
        m.champs.push_back({500, I16(1), 502, V0990});
    } else {
        // Only individuals get the long licence; in a team's record these twenty bytes stay as the
        // zero-fill left them.
        m.champs.push_back({525, Texte('q', 19, 20), 545, V0997});
    }
    return m;
}

// Sizes 286 to 578 plus 0, 1 and 65535 make 296, and with twelve versions a passing run fills 3552
// records. The lambda returns the host's answer, which must be true exactly from the minimum size
// on.
TEST(Remplissage, DllJoueurOfAnIndividual) {
    const auto v = Joueur(false);
    VerifierRemplissage(ModeleJoueur(false), [&](std::uint8_t* rec, std::uint32_t version) {
        return vtr::RemplirJoueur(reinterpret_cast<DllJoueur*>(rec), v, version);
    });
}

// Same values apart from the team flag and the sex, so differences from the individual come from
// the team entries of the model.
TEST(Remplissage, DllJoueurOfATeam) {
    const auto v = Joueur(true);
    VerifierRemplissage(ModeleJoueur(true), [&](std::uint8_t* rec, std::uint32_t version) {
        return vtr::RemplirJoueur(reinterpret_cast<DllJoueur*>(rec), v, version);
    });
}

TEST(Remplissage, DllTournoi) {
    vtr::ValeursTournoi v;
    v.nom = Long('a', 39);
    v.homologation = Long('b', 19);
    v.debut = Long('c', 11);
    v.fin = Long('d', 11);
    v.club = Long('e', 39);
    v.adresseClub1 = Long('g', 59);
    v.adresseClub2 = Long('h', 59);
    v.ligue = Long('i', 39);
    v.jugeArbitre = Long('j', 59);
    v.adresseJugeArbitre1 = Long('k', 59);
    v.adresseJugeArbitre2 = Long('l', 59);
    v.type = Long('t', 8);
    v.identifiant = 0x1357;
    // The minimum equals the offset of the size word, so everything before it is cleared and
    // written for any accepted record. Bytes 124 to 133 have no entry and must come out zero. The
    // type fills its eight bytes without a terminator, and neither it nor the identifier depends
    // on the version.
    const ModeleRecord m{474,
                         474,
                         486,
                         474,
                         0,
                         {
                             {0, Texte('a', 39, 40)},
                             {40, Texte('b', 19, 20)},
                             {60, Texte('c', 11, 12)},
                             {72, Texte('d', 11, 12)},
                             {84, Texte('e', 39, 40)},
                             {134, Texte('g', 59, 60)},
                             {194, Texte('h', 59, 60)},
                             {254, Texte('i', 39, 40)},
                             {294, Texte('j', 59, 60)},
                             {354, Texte('k', 59, 60)},
                             {414, Texte('l', 59, 60)},
                             {476, Texte('t', 8, 8), 484},
                             {484, I16(0x1357), 486},
                         }};
    VerifierRemplissage(m, [&](std::uint8_t* rec, std::uint32_t version) {
        return vtr::RemplirTournoi(reinterpret_cast<DllTournoi*>(rec), v, version);
    });
}

TEST(Remplissage, DllEpreuve) {
    vtr::ValeursEpreuve v;
    v.nom = Long('a', 39);
    v.sexe = 'M';
    v.equipe = true;
    v.classementMax = Long('b', 5);
    v.consolante = 0x0201;
    v.debut = Long('c', 11);
    v.fin = Long('e', 11);
    v.courante = true;
    v.format = 'G';
    v.categorie = Long('f', 8);
    v.classementMaxLong = Long('g', 9);
    v.identifiant = 0x2468;
    // The versions interleave behind the size word. At the full 102 bytes, 0985 gets the long
    // ranking at 89 and the identifier at 100, while bytes 78 to 88 keep what the plug-in left
    // there, since clearing behind the size word starts with 0990. A 0990 plug-in gets 78 and 80
    // filled and the category at 81 as zeros.
    const ModeleRecord m{76,
                         76,
                         102,
                         76,
                         0,
                         {
                             {0, Texte('a', 39, 40)},
                             {40, O8('M')},
                             {42, I16(1)},
                             {44, Texte('b', 5, 6)},
                             {50, I16(0x0201)},
                             {52, Texte('c', 11, 12)},
                             {64, Texte('e', 11, 12)},
                             {78, I16(1), 81, V0990},
                             {80, O8('G'), 81, V0990},
                             {81, Texte('f', 8, 8), 89, V0996},
                             {89, Texte('g', 9, 10), 99},
                             {100, I16(0x2468), 102},
                         }};
    VerifierRemplissage(m, [&](std::uint8_t* rec, std::uint32_t version) {
        return vtr::RemplirEpreuve(reinterpret_cast<DllEpreuve*>(rec), v, version);
    });
}

TEST(Remplissage, DllTableau) {
    vtr::ValeursTableau v;
    v.titre = Long('a', 39);
    v.type = 2;
    v.colonnes = 0x0304;
    v.sortants = 5;
    v.position = 6;
    v.courant = true;
    v.classementMin = Long('b', 5);
    v.classementMax = Long('c', 5);
    v.orientation = 2;
    v.verrouille = true;
    v.classementMinLong = Long('d', 9);
    v.classementMaxLong = Long('e', 9);
    v.identifiant = 0x1122;
    // Fields are written in groups: those from 48 to 65 need 66 bytes, and both long rankings need
    // 87. At 86 bytes the first long ranking would fit, yet both stay zero. Here the long rankings
    // also need 0990, unlike those of players and events; the identifier needs only its size.
    const ModeleRecord m{46,
                         46,
                         90,
                         46,
                         0,
                         {
                             {0, Texte('a', 39, 40)},
                             {40, I16(2)},
                             {42, I16(0x0304)},
                             {44, I16(5)},
                             {48, I16(6), 66, V0990},
                             {50, I16(1), 66, V0990},
                             {52, Texte('b', 5, 6), 66, V0990},
                             {58, Texte('c', 5, 6), 66, V0990},
                             {64, I16(2), 66, V0990},
                             {66, O8(1), 67, V0990},
                             {67, Texte('d', 9, 10), 87, V0990},
                             {77, Texte('e', 9, 10), 87, V0990},
                             {88, I16(0x1122), 90},
                         }};
    VerifierRemplissage(m, [&](std::uint8_t* rec, std::uint32_t version) {
        return vtr::RemplirTableau(reinterpret_cast<DllTableau*>(rec), v, version);
    });
}

// The score, date, time and court are set even when match is false, so the test of a box that is
// no match proves that the host holds them back.
vtr::ValeursBoite Boite(bool match) {
    vtr::ValeursBoite v;
    v.joueur = 0x0102;
    v.ordre = 3;
    v.qualifieEntrant = -1;
    v.qualifieSortant = 4;
    v.tete = 5;
    v.match = match;
    v.score = Long('a', 29);
    v.date = Long('d', 11);
    v.heure = Long('h', 5);
    v.court = Long('c', 19);
    v.format = 'F';
    v.recoit = 1;
    v.notifie2 = 2;
    v.notifie1 = 1;
    v.inutilisee = true;
    v.note = Long('n', 100);
    return v;
}

ModeleRecord ModeleBoite(bool match) {
    // The minimum of 40 lies below the size word at 76, but all 76 bytes in front are cleared for
    // any accepted record. The fields there still need their own end covered: with a claim of 45
    // the short date at 40 stays zero, and from 50 on it is written.
    ModeleRecord m{76,
                   40,
                   202,
                   76,
                   0,
                   {
                       {0, I16(0x0102)},
                       {2, I16(3)},
                       {4, I16(-1)},
                       {6, I16(4)},
                       {8, I16(5)},
                       {100, O8(1), 101, V0990},
                       {101, Texte('n', 100, 100), 201, V0990},
                   }};
    if (match) {
        // The date goes out twice: nine characters in the old field at 40 and eleven in the long
        // one at 78. The fields from 78 to 99 appear together, once 100 bytes are claimed by a
        // plug-in of 0990 or later.
        const std::vector<ChampModele> champsMatch = {
            {10, Texte('a', 29, 30)},
            {40, Texte('d', 9, 10)},
            {50, Texte('h', 5, 6)},
            {56, Texte('c', 19, 20)},
            {78, Texte('d', 11, 12), 100, V0990},
            {90, O8('F'), 100, V0990},
            {94, I16(1), 100, V0990},
            {96, I16(2), 100, V0990},
            {98, I16(1), 100, V0990},
        };
        m.champs.insert(m.champs.end(), champsMatch.begin(), champsMatch.end());
    }
    return m;
}

TEST(Remplissage, DllBoiteOfAMatch) {
    const auto v = Boite(true);
    VerifierRemplissage(ModeleBoite(true), [&](std::uint8_t* rec, std::uint32_t version) {
        return vtr::RemplirBoite(reinterpret_cast<DllBoite*>(rec), v, version);
    });
}

// The match fields must be zero where the zero-fill reaches, not merely unwritten.
TEST(Remplissage, DllBoiteOfABoxThatIsNoMatch) {
    const auto v = Boite(false);
    VerifierRemplissage(ModeleBoite(false), [&](std::uint8_t* rec, std::uint32_t version) {
        return vtr::RemplirBoite(reinterpret_cast<DllBoite*>(rec), v, version);
    });
}

TEST(Remplissage, NullRecordsAreRefused) {
    // The newest version is used, so the refusal can only come from the null record.
    EXPECT_FALSE(vtr::RemplirJoueur(nullptr, {}, V0998));
    EXPECT_FALSE(vtr::RemplirTournoi(nullptr, {}, V0998));
    EXPECT_FALSE(vtr::RemplirEpreuve(nullptr, {}, V0998));
    EXPECT_FALSE(vtr::RemplirTableau(nullptr, {}, V0998));
    EXPECT_FALSE(vtr::RemplirBoite(nullptr, {}, V0998));
    EXPECT_FALSE(vtr::RemplirCreneau(nullptr, {}, V0998));
}

// The cases the record tables single out, spelled out byte by byte.

TEST(Remplissage, AnOldPlayerRecordOf290GetsOnlyItsFirst290Bytes) {
    // 382 bytes is the smallest block that still holds the size word at 380.
    Octets rec(382, kMotif);
    PoserTaille(rec.data(), 380, 290);
    ASSERT_TRUE(
        vtr::RemplirJoueur(reinterpret_cast<DllJoueur*>(rec.data()), Joueur(false), 0x00090805));
    EXPECT_EQ(rec[12], 'b');
    for (std::size_t i = 290; i < 380; ++i)
        ASSERT_EQ(rec[i], kMotif) << i; // club, e-mail
    // A newer plug-in with the same size word gets them cleared, not filled.
    PoserTaille(rec.data(), 380, 290);
    // The same buffer is filled again: bytes 290 to 379 still hold the pattern, so zeros there can
    // only come from this call.
    ASSERT_TRUE(vtr::RemplirJoueur(reinterpret_cast<DllJoueur*>(rec.data()), Joueur(false), V0986));
    for (std::size_t i = 290; i < 380; ++i)
        ASSERT_EQ(rec[i], 0) << i;
}

TEST(Remplissage, AFullPlayerRecordForPlugInOf0992) {
    // 0992 lies between two steps: it gets what came with 0990, but not the fields of 0993 and
    // later.
    Octets rec(574, kMotif);
    PoserTaille(rec.data(), 380, 574);
    ASSERT_TRUE(
        vtr::RemplirJoueur(reinterpret_cast<DllJoueur*>(rec.data()), Joueur(false), 0x00090902));
    EXPECT_EQ(rec[545], 'r'); // long rankings: no version condition
    EXPECT_EQ(rec[555], 's');
    // The low byte of 0x80402010 comes first.
    EXPECT_EQ(rec[382], 0x10); // event bits
    // These are the first bytes of the fields that start with later versions; they are covered by
    // the size, so they are cleared.
    for (std::size_t i : {502, 503, 523, 524, 525, 566, 570})
        EXPECT_EQ(rec[i], 0) << i;
}

TEST(Remplissage, ATournamentRecordOf480GetsNeitherTypeNorIdentifier) {
    // 480 ends inside the type field, which runs from 476 to 483. A field is written whole or not
    // at all, so the four covered bytes must be zero and not the start of "FFT".
    Octets rec(480, kMotif);
    PoserTaille(rec.data(), 474, 480);
    vtr::ValeursTournoi v;
    v.nom = "Open";
    v.type = "FFT";
    v.identifiant = 77;
    ASSERT_TRUE(vtr::RemplirTournoi(reinterpret_cast<DllTournoi*>(rec.data()), v, V0990));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(rec.data())), "Open");
    for (std::size_t i = 476; i < 480; ++i)
        EXPECT_EQ(rec[i], 0) << i;
}

TEST(Remplissage, TextsAreTrimmedAndCut) {
    Octets rec(102, kMotif);
    PoserTaille(rec.data(), 76, 102);
    vtr::ValeursEpreuve v;
    // Blanks at both ends go, the one between the words stays.
    v.nom = "  Simple Messieurs \t ";
    v.categorie = "Senior+35ans";
    ASSERT_TRUE(vtr::RemplirEpreuve(reinterpret_cast<DllEpreuve*>(rec.data()), v, V0996));
    const auto* e = reinterpret_cast<const DllEpreuve*>(rec.data());
    EXPECT_STREQ(e->nom, "Simple Messieurs");
    // Read with an explicit length, because a plain string comparison would run on into the next
    // field.
    EXPECT_EQ(std::string(e->categorie, 8), "Senior+3"); // unterminated at 8
    // The next field starts right behind the category, so a zero here shows that the cut text did
    // not spill over.
    EXPECT_EQ(e->classementMaxLong[0], 0);
}

} // namespace
