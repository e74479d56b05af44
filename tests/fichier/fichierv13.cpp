/*
 * Builds the bytes of a whole tournament file by chained calls that append to one FichierMain,
 * from the header through the players, the event and its draws to the courts and closing values.
 * The order of the calls is the order of the file, and counts are written by hand: w(3) must match
 * the three players after it. Object tags follow that order too: the player class is 1, the
 * players 2 to 4, the event class 5, the draw class 7 and the box class 9. An object added or
 * moved shifts the indices after it.
 */
#include "tests/fichier/fichiermain.h"

namespace {
constexpr std::uint32_t TOUJOURS = 0xFFFFFFFFu;
} // namespace

// Version 13 throughout: players 10, event 9, draws 10, boxes 4.
FichierMain FichierV13() {
    FichierMain f;
    f.b(13).w(0x1234).s("TEST").b(1).d(Date(1, 6, 2024)).d(Date(3, 6, 2024));
    f.w(3);
    f.joueur().b(10).b(1).licence(12345678).s("Durand").s("Anne");
    f.s("1 rue Haute").s("Bat. B").s("75001").s("Paris").s("0102030405").s("0607080910");
    f.s("anne@exemple.fr").d(Date(2, 5, 1990)).d(1250).b(1).d(1000).d(250);
    f.classement(3, 1).classement(2, 1).b(1).s("FRA").s("TC Paris").d(0x1).w(0xFFFF);
    f.w(3).d(TOUJOURS).d(0x3).d(0).s("gauch\xE8re").d(Date(20, 5, 2024));

    f.joueur().b(10).b(0).licence(222).s("Martin").s("Luc");
    // The -500 goes out in two's complement, as 0xFFFFFE0C.
    f.s("").s("").s("").s("").s("").s("").s("").d(0).d(static_cast<std::uint32_t>(-500));
    f.b(0).d(0).d(0).classement(5).classement(0).b(0).s("").s("AS Lyon").d(0x1).w(0xFFFF);
    f.w(3).d(1).d(2).d(3).s("").d(0);

    // The team gives a count of two, then its members by their place among the players: 0 is
    // Durand, 1 is Martin.
    f.joueur().b(10).b(4).b(2).w(0).w(1).s("Equipe 1");
    f.s("").s("").s("").s("").s("").s("").s("").d(0).d(0).b(2).d(0).d(300);
    f.classement(0).classement(0).b(0).s("").s("").d(0).w(0xFFFF);
    f.w(3).d(TOUJOURS).d(TOUJOURS).d(TOUJOURS).s("").d(0);

    f.w(1);
    f.epreuve().b(9).w(0x0BCD).b(0).categorie(2).b(0).classement(2).b(0);
    f.d(Date(1, 6, 2024)).d(Date(2, 6, 2024)).d(Date(21, 5, 2024)).w(2);
    // A knock-out draw of two columns and one outgoing place: three boxes.
    f.tableau().b(10).w(0x0777).s("Tableau A").b(2).b(1).b(0).d(Date(22, 5, 2024)).w(3);
    f.boite().b(4).w(0).score(6, 4).w(0x0100 | 1 << 13).d(Date(2, 6, 2024)).w(600).w(0).w(0);
    f.s("finale");
    // Shifts bind tighter than |, so this WORD is 0x0006 | 0x0010 | 0x2000 = 0x2016.
    f.boite().b(4).w(1).scoreVide().w(0x0006 | 2 << 3 | 1 << 13).d(0).w(0).w(2).w(0xFFFF).s("");
    f.boite().b(4).w(0).scoreVide().w(0x0006 | 1 << 3 | 1 << 13).d(0).w(0).w(1).w(0xFFFF).s("");
    f.b(1).b(2).classement(0).classement(4).b(0).b(0);
    // A group of two: four cells, then the two player boxes (places 0).
    f.tableau().b(10).w(0x0888).s("").b(2).b(1).b(2).d(0).w(6);
    f.boite()
        .b(4)
        .w(0)
        .scoreVide()
        .w(0x0001 | 0x0004 | 1 << 3 | 1 << 13)
        .d(0)
        .w(0)
        .w(0)
        .w(0xFFFF)
        .s("");
    f.boite().b(4).w(0).score(6, 2).w(1 << 13).d(0).w(0).w(0).w(1).s("");
    // This cell and the next begin with 0xFFFF, which is -1 in 16 bits, where the other boxes have
    // 0 or 1.
    f.boite().b(4).w(0xFFFF).scoreVide().w(0x0001 | 1 << 13).d(0).w(0).w(0).w(0xFFFF).s("");
    f.boite().b(4).w(0xFFFF).scoreVide().w(0x0001 | 1 << 13).d(0).w(0).w(0).w(0xFFFF).s("");
    f.boite().b(4).w(0).scoreVide().w(1 << 13).d(0).w(0).w(1).w(0xFFFF).s("");
    f.boite().b(4).w(1).scoreVide().w(1 << 13).d(0).w(0).w(2).w(0xFFFF).s("");
    f.b(0).b(0).classement(0).classement(0).b(1).b(0);
    f.b(1).d(0x00FF00);

    // Texts are in Windows-1252, one byte per character: \xE9 is a whole letter, not the start of
    // a UTF-8 sequence.
    f.s("Open d'\xE9t\xE9").s("0123456789012345").b(0).s("TC Paris").s("1 av. X").s("");
    f.s("Ile-de-France").s("Juge").s("2 rue Y").s("");
    f.w(2).s("Central").s("Court 2").b(1);
    f.d(0xFFFF).d(0xFF).d(1).d(2).d(3).d(4);
    return f;
}
