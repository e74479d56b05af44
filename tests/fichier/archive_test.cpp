// The archive's forms: strings in their three lengths and the form of
// 16-bit characters, object tags with their running index.
#include <gtest/gtest.h>

#include "model/archivevtr.h"
#include "tests/fichier/octets.h"

namespace {

// The bytes come back by value, so they outlive memoire. They are taken while ar still exists:
// EcrireChaine must have put the string in memoire by the time it returns.
std::vector<std::uint8_t> Ecrire(std::string_view texte) {
    CArchiveMemoire memoire;
    CArchiveVtr ar(memoire, nullptr);
    ar.EcrireChaine(texte);
    return memoire.Octets();
}

std::string Lire(const Octets& o) {
    CArchiveMemoire memoire(o.v());
    CArchiveVtr ar(memoire, nullptr);
    std::string t = ar.LireChaine();
    EXPECT_EQ(memoire.Restant(), 0u);
    return t;
}

// lire is a plain function pointer, so the lambdas passed here must capture nothing. If lire
// returns without throwing, the failure is recorded first and generic is a mere filler, so a test
// that expects generic still fails.
CArchiveException::Cause Refus(const Octets& o, void (*lire)(CArchiveVtr&)) {
    CArchiveMemoire memoire(o.v());
    CArchiveVtr ar(memoire, nullptr);
    try {
        lire(ar);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    ADD_FAILURE() << "accepted";
    return CArchiveException::generic;
}

} // namespace

TEST(ArchiveChaines, EachLengthTakesItsForm) {
    struct Cas {
        std::size_t longueur;
        std::vector<std::uint8_t> entete;
    };
    // The lengths sit on both sides of each limit. 254 is the last to fit one byte, since 0xFF
    // announces a WORD: 255 gives FF, then FF 00. 0xFFFD is the last to fit the WORD, since 0xFFFE
    // marks 16-bit characters and 0xFFFF announces a DWORD: 0xFFFE gives FF, FF FF, then FE FF 00
    // 00.
    const Cas cas[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0x12345, {0xFF, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
    };
    for (const Cas& c : cas) {
        const std::string texte(c.longueur, 'x');
        const auto octets = Ecrire(texte);
        // An assertion and not an expectation: std::equal below takes entete.size() bytes from
        // octets without looking at its end.
        ASSERT_EQ(octets.size(), c.entete.size() + c.longueur) << c.longueur;
        EXPECT_TRUE(std::equal(c.entete.begin(), c.entete.end(), octets.begin())) << c.longueur;
        CArchiveMemoire memoire(octets);
        CArchiveVtr ar(memoire, nullptr);
        EXPECT_EQ(ar.LireChaine(), texte) << c.longueur;
    }
}

TEST(ArchiveChaines, LongFormsOfShortTextsAreRead) {
    EXPECT_EQ(Lire(Octets().b(0xFF).w(3).brut("abc")), "abc");
    EXPECT_EQ(Lire(Octets().b(0xFF).w(0xFFFF).d(2).brut("ab")), "ab");
}

TEST(ArchiveChaines, SixteenBitCharactersBecomeWindows1252) {
    // "é€" then a character 1252 lacks, then a surrogate pair: one '?' each.
    Octets o;
    // The 5 counts 16-bit units and not characters: the pair D83D DE00 takes two of them and gives
    // one '?', so five units become four bytes.
    o.b(0xFF).w(0xFFFE).b(5).w(0x00E9).w(0x20AC).w(0x4E2D).w(0xD83D).w(0xDE00);
    EXPECT_EQ(Lire(o), "\xE9\x80??");
    // The length of 16-bit characters in its long forms too.
    Octets longue;
    longue.b(0xFF).w(0xFFFE).b(0xFF).w(2).w('o').w('k');
    EXPECT_EQ(Lire(longue), "ok");
}

TEST(ArchiveChaines, LengthsBeyondTheBytesAreRefusedWithoutTheirSize) {
    // 4 GB announced, a few bytes there: the reading ends at the bytes.
    EXPECT_EQ(Refus(Octets().b(0xFF).w(0xFFFF).d(0xFFFFFFFE).brut("abc"),
                    [](CArchiveVtr& ar) { ar.LireChaine(); }),
              CArchiveException::endOfFile);
    // Each unit takes two bytes, so this length stands for 0x1FFFFFFFC bytes, more than 32 bits
    // hold; it must still end as endOfFile.
    EXPECT_EQ(Refus(Octets().b(0xFF).w(0xFFFE).b(0xFF).w(0xFFFF).d(0xFFFFFFFE),
                    [](CArchiveVtr& ar) { ar.LireChaine(); }),
              CArchiveException::endOfFile);
    // Nothing follows this length, yet the cause is generic and not endOfFile: 0xFFFFFFFF is
    // refused as a value, not taken as a length that runs past the bytes.
    EXPECT_EQ(
        Refus(Octets().b(0xFF).w(0xFFFF).d(0xFFFFFFFF), [](CArchiveVtr& ar) { ar.LireChaine(); }),
        CArchiveException::generic);
    EXPECT_EQ(Refus(Octets().b(10).brut("short"), [](CArchiveVtr& ar) { ar.LireChaine(); }),
              CArchiveException::endOfFile);
}

TEST(ArchiveObjets, IndexCountsClassesAndObjects) {
    // Three players: the class is 1, the players 2 to 4; the next class is
    // 5 and its object 6, so that class 5 is met again as 0x8005.
    CArchiveMemoire memoire;
    {
        CArchiveVtr ar(memoire, nullptr);
        for (int i = 0; i < 3; ++i)
            ar.EcrireEnteteObjet(CArchiveVtr::CLASSE_JOUEUR);
        ar.EcrireEnteteObjet(CArchiveVtr::CLASSE_EPREUVE);
        ar.EcrireEnteteObjet(CArchiveVtr::CLASSE_EPREUVE);
        ar.EcrireEnteteObjet(CArchiveVtr::CLASSE_JOUEUR);
    }
    Octets attendu;
    attendu.nouvelleClasse("CJoueur")
        .classe(1)
        .classe(1)
        .nouvelleClasse("CEpreuve")
        .classe(5)
        .classe(1);
    EXPECT_EQ(memoire.Octets(), attendu.v());

    CArchiveMemoire lecture(attendu.v());
    // A reader counts afresh and must reach the same numbers: tag 0x8005 is accepted because
    // reading gave CEpreuve the index 5 too.
    CArchiveVtr ar(lecture, nullptr);
    for (int i = 0; i < 3; ++i)
        ar.LireEnteteObjet(CArchiveVtr::CLASSE_JOUEUR);
    ar.LireEnteteObjet(CArchiveVtr::CLASSE_EPREUVE);
    ar.LireEnteteObjet(CArchiveVtr::CLASSE_EPREUVE);
    ar.LireEnteteObjet(CArchiveVtr::CLASSE_JOUEUR);
    EXPECT_EQ(lecture.Restant(), 0u);
}

TEST(ArchiveObjets, ClassIndicesBeyondSixteenBitsTakeTheLongTag) {
    // 0x7FFF boxes, then a class whose index no longer fits a WORD tag.
    const int nb = 0x7FFF;
    CArchiveMemoire memoire;
    {
        CArchiveVtr ar(memoire, nullptr);
        for (int i = 0; i < nb; ++i)
            ar.EcrireEnteteObjet(CArchiveVtr::CLASSE_BOITE);
        ar.EcrireEnteteObjet(CArchiveVtr::CLASSE_TABLEAU);
        ar.EcrireEnteteObjet(CArchiveVtr::CLASSE_TABLEAU);
    }
    // The box class is 1 and the boxes are 2 to 0x8000, so CTableau gets 0x8001 and its first
    // object 0x8002.
    const std::uint32_t indexTableau = 1 + nb + 1;
    Octets fin;
    // Here 0x7FFF is the WORD that announces a DWORD tag, not the count nb. The tag is then
    // 0x80008001, its class bit at the top of the 32 bits.
    fin.nouvelleClasse("CTableau").w(0x7FFF).d(0x80000000u | indexTableau);
    const auto& octets = memoire.Octets();
    ASSERT_GE(octets.size(), fin.size());
    EXPECT_TRUE(
        std::equal(fin.v().begin(), fin.v().end(), octets.end() - static_cast<long>(fin.size())));

    CArchiveMemoire lecture(octets);
    CArchiveVtr ar(lecture, nullptr);
    for (int i = 0; i < nb; ++i)
        ar.LireEnteteObjet(CArchiveVtr::CLASSE_BOITE);
    ar.LireEnteteObjet(CArchiveVtr::CLASSE_TABLEAU);
    ar.LireEnteteObjet(CArchiveVtr::CLASSE_TABLEAU);
    EXPECT_EQ(lecture.Restant(), 0u);
}

TEST(ArchiveObjets, TagsThatAreNotOursAreRefused) {
    const auto joueur = [](CArchiveVtr& ar) { ar.LireEnteteObjet(CArchiveVtr::CLASSE_JOUEUR); };
    // The first reading registers CJoueur as 1 and its player as 2, so the second reading meets
    // the tag under test with 3 as the next free index.
    const auto deuxJoueurs = [](CArchiveVtr& ar) {
        ar.LireEnteteObjet(CArchiveVtr::CLASSE_JOUEUR);
        ar.LireEnteteObjet(CArchiveVtr::CLASSE_JOUEUR);
    };
    struct Cas {
        const char* nom;
        Octets octets;
        void (*lire)(CArchiveVtr&);
        CArchiveException::Cause cause;
    };
    // Among the tags after a first player, 5 lies beyond the indices given so far, 2 is the player
    // already read, and 0x8002 sets the class bit on the index of an object. The cut name
    // announces 7 letters and has 4, which counts as the end of the data and not as an unknown
    // class.
    const Cas cas[] = {
        {"unknown class", Octets().nouvelleClasse("CFenetre"), joueur, CArchiveException::badClass},
        {"another class", Octets().nouvelleClasse("CBoite"), joueur, CArchiveException::badClass},
        {"another schema", Octets().nouvelleClasse("CJoueur", 2), joueur,
         CArchiveException::badSchema},
        {"name too long", Octets().w(0xFFFF).w(1).w(64).brut(std::string(64, 'C')), joueur,
         CArchiveException::badClass},
        {"null object", Octets().w(0), joueur, CArchiveException::badIndex},
        {"class not met", Octets().classe(1), joueur, CArchiveException::badIndex},
        {"object not yet read", Octets().nouvelleClasse("CJoueur").w(5), deuxJoueurs,
         CArchiveException::badIndex},
        {"object already read", Octets().nouvelleClasse("CJoueur").w(2), deuxJoueurs,
         CArchiveException::badIndex},
        {"object index as a class", Octets().nouvelleClasse("CJoueur").classe(2), deuxJoueurs,
         CArchiveException::badIndex},
        {"long object tag", Octets().nouvelleClasse("CJoueur").w(0x7FFF).d(2), deuxJoueurs,
         CArchiveException::badIndex},
        {"cut in the name", Octets().w(0xFFFF).w(1).w(7).brut("CJou"), joueur,
         CArchiveException::endOfFile},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Refus(c.octets, c.lire), c.cause) << c.nom;
}
