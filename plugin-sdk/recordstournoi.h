#pragma once
// The tournament, event and draw records exchanged with plug-ins. Packed,
// little-endian, every field at its historical offset, the size word where
// the first version ended. Texts are Windows-1252.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct DllTournoi {
    char nom[40];                 // 39 chars
    char homologation[20];        // approval number, 19 chars
    char debut[12];               // start date as text, 11 chars
    char fin[12];                 // end date as text, 11 chars
    char club[40];                // organising club, 39 chars
    char reserve124[10];          // 0
    char adresseClub1[60];        // 59 chars
    char adresseClub2[60];        // 59 chars
    char ligue[40];               // 39 chars
    char jugeArbitre[60];         // referee's name, 59 chars
    char adresseJugeArbitre1[60]; // 59 chars
    char adresseJugeArbitre2[60]; // 59 chars
    std::uint16_t taille;         // size word, set by the plug-in
    char type[8];                 // ranking type name, unterminated at 8 chars
    std::int16_t identifiant;     // the document's random identifier
};

struct DllEpreuve {
    char nom[40];               // event label, 39 chars
    char sexe;                  // 'H', 'F' or 'M'
    char reserve41;             // 0
    std::int16_t equipe;        // 1 for a team event
    char classementMax[6];      // 5 chars
    std::int16_t consolante;    // consolation flag
    char debut[12];             // 11 chars
    char fin[12];               // 11 chars
    std::uint16_t taille;       // size word, set by the plug-in
    std::int16_t courante;      // 1 when shown in the right pane
    char format;                // first letter of the match format's name
    char categorie[8];          // age category name, unterminated at 8 chars
    char classementMaxLong[10]; // 9 chars
    char reserve99;             // 0
    std::int16_t identifiant;   // the event's identifier
};

struct DllTableau {
    char titre[40];        // 39 chars
    std::int16_t type;     // 0 knock-out, 1 final, 2 round robin, 3 home-and-away
    std::int16_t colonnes; // knock-out levels, or players per group
    std::int16_t sortants; // outgoing qualifiers
    std::uint16_t taille;  // size word, set by the plug-in
    std::int16_t position; // draws before it that it continues
    std::int16_t courant;  // 1 when shown in the right pane
    char classementMin[6]; // 5 chars
    char classementMax[6]; // 5 chars
    std::int16_t orientation;
    std::uint8_t verrouille;    // 1 when locked
    char classementMinLong[10]; // 9 chars
    char classementMaxLong[10]; // 9 chars
    char reserve87;             // 0
    std::int16_t identifiant;   // the draw's identifier
};

#pragma pack(pop)

constexpr std::uint16_t kTailleMinDllTournoi = 474;
constexpr std::uint16_t kTailleDllTournoi = 486;
constexpr std::uint16_t kTailleMinDllEpreuve = 76;
constexpr std::uint16_t kTailleDllEpreuve = 102;
constexpr std::uint16_t kTailleMinDllTableau = 46;
constexpr std::uint16_t kTailleDllTableau = 90;

static_assert(sizeof(DllTournoi) == kTailleDllTournoi);
static_assert(offsetof(DllTournoi, nom) == 0);
static_assert(offsetof(DllTournoi, homologation) == 40);
static_assert(offsetof(DllTournoi, debut) == 60);
static_assert(offsetof(DllTournoi, fin) == 72);
static_assert(offsetof(DllTournoi, club) == 84);
static_assert(offsetof(DllTournoi, reserve124) == 124);
static_assert(offsetof(DllTournoi, adresseClub1) == 134);
static_assert(offsetof(DllTournoi, adresseClub2) == 194);
static_assert(offsetof(DllTournoi, ligue) == 254);
static_assert(offsetof(DllTournoi, jugeArbitre) == 294);
static_assert(offsetof(DllTournoi, adresseJugeArbitre1) == 354);
static_assert(offsetof(DllTournoi, adresseJugeArbitre2) == 414);
static_assert(offsetof(DllTournoi, taille) == 474);
static_assert(offsetof(DllTournoi, type) == 476);
static_assert(offsetof(DllTournoi, identifiant) == 484);

static_assert(sizeof(DllEpreuve) == kTailleDllEpreuve);
static_assert(offsetof(DllEpreuve, nom) == 0);
static_assert(offsetof(DllEpreuve, sexe) == 40);
static_assert(offsetof(DllEpreuve, reserve41) == 41);
static_assert(offsetof(DllEpreuve, equipe) == 42);
static_assert(offsetof(DllEpreuve, classementMax) == 44);
static_assert(offsetof(DllEpreuve, consolante) == 50);
static_assert(offsetof(DllEpreuve, debut) == 52);
static_assert(offsetof(DllEpreuve, fin) == 64);
static_assert(offsetof(DllEpreuve, taille) == 76);
static_assert(offsetof(DllEpreuve, courante) == 78);
static_assert(offsetof(DllEpreuve, format) == 80);
static_assert(offsetof(DllEpreuve, categorie) == 81);
static_assert(offsetof(DllEpreuve, classementMaxLong) == 89);
static_assert(offsetof(DllEpreuve, reserve99) == 99);
static_assert(offsetof(DllEpreuve, identifiant) == 100);

static_assert(sizeof(DllTableau) == kTailleDllTableau);
static_assert(offsetof(DllTableau, titre) == 0);
static_assert(offsetof(DllTableau, type) == 40);
static_assert(offsetof(DllTableau, colonnes) == 42);
static_assert(offsetof(DllTableau, sortants) == 44);
static_assert(offsetof(DllTableau, taille) == 46);
static_assert(offsetof(DllTableau, position) == 48);
static_assert(offsetof(DllTableau, courant) == 50);
static_assert(offsetof(DllTableau, classementMin) == 52);
static_assert(offsetof(DllTableau, classementMax) == 58);
static_assert(offsetof(DllTableau, orientation) == 64);
static_assert(offsetof(DllTableau, verrouille) == 66);
static_assert(offsetof(DllTableau, classementMinLong) == 67);
static_assert(offsetof(DllTableau, classementMaxLong) == 77);
static_assert(offsetof(DllTableau, reserve87) == 87);
static_assert(offsetof(DllTableau, identifiant) == 88);
