#pragma once
// The player record exchanged with plug-ins. Packed, little-endian, every
// field at its historical offset: plug-ins built at different times share
// it. The size word sits where the first version ended; later fields
// follow it. Texts are Windows-1252, NUL-terminated when shorter than the
// array; a field of n characters lies in an array of n + 1 bytes at least.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct DllJoueur {
    std::int16_t index;            // player index in the document
    char licence[10];              // 9 chars, empty for a team
    char nom[40];                  // surname or team name, 19 chars
    char prenom[40];               // 19 chars, empty for a team
    char adresse1[40];             // 29 chars
    char adresse2[40];             // 29 chars
    char codePostal[6];            // 5 chars
    char ville[40];                // 29 chars
    char telephone1[20];           // 15 chars
    char telephone2[20];           // 15 chars
    char naissance[12];            // birth date as text, 11 chars
    float solde;                   // balance of fees, currency units
    char classementSimple[6];      // 5 chars
    char classementDouble[6];      // 5 chars
    char sexe;                     // 'H', 'F', or 'M' for a mixed team
    char reserve287;               // 0
    std::uint16_t marque;          // always 0xFFFF
    char club[40];                 // 39 chars
    char email[50];                // 49 chars
    std::uint16_t taille;          // size word, set by the plug-in
    std::uint32_t epreuves;        // bit i: registered in event i
    std::int16_t nbEquipiers;      // team: 0 to 5
    std::int16_t equipiers[5];     // team: member indices, unused ones 0
    std::int16_t ligneListe;       // row in the player list + 1, 0 hidden, -1 listed
    char commentaire[100];         // 99 chars
    std::int16_t equipe;           // 1 for a team
    char paiement;                 // 'E' cash, 'C' cheque, else 0
    char nationalite[20];          // 19 chars
    std::uint8_t etranger;         // 1 = foreign player
    std::uint8_t assimile;         // 1 = assimilated player
    char licenceLongue[20];        // 19 chars
    char classementSimpleLong[10]; // 9 chars
    char classementDoubleLong[10]; // 9 chars
    char reserve565;               // 0
    float especes;                 // amount paid in cash, currency units
    float cheque;                  // amount paid by cheque, currency units
};

#pragma pack(pop)

constexpr std::uint16_t kTailleMinDllJoueur = 290;
constexpr std::uint16_t kTailleDllJoueur = 574;

static_assert(sizeof(float) == 4);
static_assert(sizeof(DllJoueur) == kTailleDllJoueur);
static_assert(offsetof(DllJoueur, index) == 0);
static_assert(offsetof(DllJoueur, licence) == 2);
static_assert(offsetof(DllJoueur, nom) == 12);
static_assert(offsetof(DllJoueur, prenom) == 52);
static_assert(offsetof(DllJoueur, adresse1) == 92);
static_assert(offsetof(DllJoueur, adresse2) == 132);
static_assert(offsetof(DllJoueur, codePostal) == 172);
static_assert(offsetof(DllJoueur, ville) == 178);
static_assert(offsetof(DllJoueur, telephone1) == 218);
static_assert(offsetof(DllJoueur, telephone2) == 238);
static_assert(offsetof(DllJoueur, naissance) == 258);
static_assert(offsetof(DllJoueur, solde) == 270);
static_assert(offsetof(DllJoueur, classementSimple) == 274);
static_assert(offsetof(DllJoueur, classementDouble) == 280);
static_assert(offsetof(DllJoueur, sexe) == 286);
static_assert(offsetof(DllJoueur, reserve287) == 287);
static_assert(offsetof(DllJoueur, marque) == 288);
static_assert(offsetof(DllJoueur, club) == 290);
static_assert(offsetof(DllJoueur, email) == 330);
static_assert(offsetof(DllJoueur, taille) == 380);
static_assert(offsetof(DllJoueur, epreuves) == 382);
static_assert(offsetof(DllJoueur, nbEquipiers) == 386);
static_assert(offsetof(DllJoueur, equipiers) == 388);
static_assert(offsetof(DllJoueur, ligneListe) == 398);
static_assert(offsetof(DllJoueur, commentaire) == 400);
static_assert(offsetof(DllJoueur, equipe) == 500);
static_assert(offsetof(DllJoueur, paiement) == 502);
static_assert(offsetof(DllJoueur, nationalite) == 503);
static_assert(offsetof(DllJoueur, etranger) == 523);
static_assert(offsetof(DllJoueur, assimile) == 524);
static_assert(offsetof(DllJoueur, licenceLongue) == 525);
static_assert(offsetof(DllJoueur, classementSimpleLong) == 545);
static_assert(offsetof(DllJoueur, classementDoubleLong) == 555);
static_assert(offsetof(DllJoueur, reserve565) == 565);
static_assert(offsetof(DllJoueur, especes) == 566);
static_assert(offsetof(DllJoueur, cheque) == 570);
