#pragma once
// The box and planned-match records exchanged with plug-ins. Packed,
// little-endian, every field at its historical offset, the size word where
// the first version ended. Texts are Windows-1252.

#include <cstddef>
#include <cstdint>

#include "plugin-sdk/typesobjets.h"

#pragma pack(push, 1)

// Score, date, time, court and the fields 78 to 99 are filled for matches
// only. The first box of a match feeds it from 2i+1, the second from 2i+2.
struct DllBoite {
    std::int16_t joueur;          // player index, -1 none
    std::int16_t ordre;           // entry order number, 0 none
    std::int16_t qualifieEntrant; // 0 none, -1 unnumbered
    std::int16_t qualifieSortant; // 0 none
    std::int16_t tete;            // seed number, 0 none
    char score[30];               // 29 chars: "WO", or sets, " AB", " VD"
    char date[10];                // first 9 chars of the date text
    char heure[6];                // time of day as text, 5 chars
    char court[20];               // 19 chars, empty without a court
    std::uint16_t taille;         // size word, set by the plug-in
    char dateLongue[12];          // the whole date text, 11 chars
    char format;                  // first letter of the match format's name
    char reserve91;               // 0
    std::int16_t reserve92;       // 0
    std::int16_t recoit;          // 1 the first box's player receives, 0 the second's
    std::int16_t notifie2;        // second box's player: 0 no, 1 notified, 2 answering machine
    std::int16_t notifie1;        // first box's player, same values
    std::uint8_t inutilisee;      // 1 when the box is unused
    char note[101];               // 100 chars; the last byte stays 0
};

// A planned match of a planning cell, with its box as the owner document
// holds it.
struct DllCreneau {
    std::uint16_t taille; // size word, set by the plug-in
    std::int16_t epreuve; // event index in the owner document
    std::int16_t tableau; // draw index
    std::int16_t boite;   // box index
    std::int16_t joueur2; // second player (box 2b+2)
    std::int16_t joueur1; // first player (box 2b+1)
    DllBoite boiteMatch;  // its size word is the outer one minus 16
    VtrDocument document; // owner document
};

#pragma pack(pop)

constexpr std::uint16_t kTailleMinDllBoite = 40;
constexpr std::uint16_t kTailleDllBoite = 202;
constexpr std::uint16_t kTailleMinDllCreneau = 214;
constexpr std::uint16_t kTailleDllCreneau = 218;

static_assert(sizeof(DllBoite) == kTailleDllBoite);
static_assert(offsetof(DllBoite, joueur) == 0);
static_assert(offsetof(DllBoite, ordre) == 2);
static_assert(offsetof(DllBoite, qualifieEntrant) == 4);
static_assert(offsetof(DllBoite, qualifieSortant) == 6);
static_assert(offsetof(DllBoite, tete) == 8);
static_assert(offsetof(DllBoite, score) == 10);
static_assert(offsetof(DllBoite, date) == 40);
static_assert(offsetof(DllBoite, heure) == 50);
static_assert(offsetof(DllBoite, court) == 56);
static_assert(offsetof(DllBoite, taille) == 76);
static_assert(offsetof(DllBoite, dateLongue) == 78);
static_assert(offsetof(DllBoite, format) == 90);
static_assert(offsetof(DllBoite, reserve91) == 91);
static_assert(offsetof(DllBoite, reserve92) == 92);
static_assert(offsetof(DllBoite, recoit) == 94);
static_assert(offsetof(DllBoite, notifie2) == 96);
static_assert(offsetof(DllBoite, notifie1) == 98);
static_assert(offsetof(DllBoite, inutilisee) == 100);
static_assert(offsetof(DllBoite, note) == 101);

// The document token keeps the 4 bytes of the old handle.
static_assert(sizeof(VtrDocument) == 4);
static_assert(sizeof(DllCreneau) == kTailleDllCreneau);
static_assert(offsetof(DllCreneau, taille) == 0);
static_assert(offsetof(DllCreneau, epreuve) == 2);
static_assert(offsetof(DllCreneau, tableau) == 4);
static_assert(offsetof(DllCreneau, boite) == 6);
static_assert(offsetof(DllCreneau, joueur2) == 8);
static_assert(offsetof(DllCreneau, joueur1) == 10);
static_assert(offsetof(DllCreneau, boiteMatch) == 12);
static_assert(offsetof(DllCreneau, boiteMatch) + offsetof(DllBoite, taille) == 88);
static_assert(offsetof(DllCreneau, document) == 214);
