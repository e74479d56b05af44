#pragma once
// The box record (filled for plug-ins and read back from them) and the
// planned-match record that carries one.

#include <cstdint>
#include <optional>
#include <string>

#include "plugin-sdk/recordsboite.h"

namespace vtr {

struct ValeursBoite {
    std::int16_t joueur = -1;
    std::int16_t ordre = 0;
    std::int16_t qualifieEntrant = 0;
    std::int16_t qualifieSortant = 0;
    std::int16_t tete = 0;
    // The fields below up to the notified states are written for a match only.
    bool match = false;
    std::string score;
    std::string date; // the whole date text; the short field takes its first 9 characters
    std::string heure;
    std::string court;
    char format = 0;
    std::int16_t recoit = 0;   // 1 the first box's player receives, 0 the second's
    std::int16_t notifie2 = 0; // 0 to 2
    std::int16_t notifie1 = 0;
    bool inutilisee = false;
    std::string note;
};

// False (record untouched) for a null record or a size word below 40.
bool RemplirBoite(DllBoite* rec, const ValeursBoite& valeurs, std::uint32_t versionDll);

// A box as a plug-in wants it. Empty texts and absent values change nothing.
struct BoiteLue {
    std::int16_t joueur = -1;
    std::string score;
    std::string heure;
    std::string court;
    std::string date;                     // the whole date (size word 100 or more)
    char format = 0;                      // (100 or more)
    std::optional<bool> recoitJoueur1;    // only 0 and 1 are taken
    std::optional<std::uint8_t> notifie2; // only 0 to 2 are taken
    std::optional<std::uint8_t> notifie1;
    std::string note; // (201 or more)
};

// nullopt for a null record or a size word below 40.
std::optional<BoiteLue> LireBoite(const DllBoite* rec);

struct ValeursCreneau {
    std::int16_t epreuve = -1;
    std::int16_t tableau = -1;
    std::int16_t boite = -1;
    std::int16_t joueur2 = -1;
    std::int16_t joueur1 = -1;
    ValeursBoite boiteMatch;
    VtrDocument document = 0;   // owner document
    bool autreDocument = false; // the owner is a linked tournament
};

// False (record untouched) for a null record, a size word below 214, or a
// match of a linked tournament in a record too short to name its owner.
// The record itself is not zero-filled; its box is, as a box record whose
// size word is the outer one minus 16.
bool RemplirCreneau(DllCreneau* rec, const ValeursCreneau& valeurs, std::uint32_t versionDll);

} // namespace vtr
