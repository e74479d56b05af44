#pragma once
// The three clipboard formats, as byte arrays that the user interface puts
// on its clipboard or in a drag: "VTRDOC" (a tournament file of a whole
// tournament or a working copy), "VTRJOUEUR" (a player's index) and
// "VTRBOITE" (a box's place and record). The last two name things by index
// in the tournament they were copied from, so each goes with a private
// "VTRORIGINE" record naming that tournament, and is refused by any other
// tournament and for any index the tournament does not have.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/boite.h"
#include "model/referenceboite.h"

class CDocVantrel;

inline constexpr std::string_view FORMAT_DOCUMENT = "VTRDOC";
inline constexpr std::string_view FORMAT_JOUEUR = "VTRJOUEUR";
inline constexpr std::string_view FORMAT_BOITE = "VTRBOITE";
inline constexpr std::string_view FORMAT_ORIGINE = "VTRORIGINE";

// The formats of a drag or a copy, each with its bytes.
class CDonneesPressePapiers {
public:
    void Vider() { m_Formats.clear(); }
    void Poser(std::string_view format, std::vector<std::uint8_t> octets);
    // Null when the format is not there.
    const std::vector<std::uint8_t>* Trouver(std::string_view format) const;
    bool Contient(std::string_view format) const { return Trouver(format) != nullptr; }

private:
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> m_Formats;
};

// Writes a format into the data source, or onto the clipboard without one
// (emptied first when asked).
bool EcrireFormat(CDonneesPressePapiers* source, std::string_view format,
                  std::vector<std::uint8_t> octets, bool vider);
// A format of the data, or of the clipboard without data.
std::optional<std::vector<std::uint8_t>> LireFormat(const CDonneesPressePapiers* donnees,
                                                    std::string_view format);

// The origin record of a tournament: the program's process, the
// tournament's number among the documents of this run, its identifier.
std::vector<std::uint8_t> OrigineDocument(const CDocVantrel& document);
bool IsOrigine(const CDocVantrel& document, std::span<const std::uint8_t> origine);

class PressePapiersJoueur {
public:
    static constexpr std::size_t TAILLE = 2;

    explicit PressePapiersJoueur(int joueur = -1) : m_Joueur(static_cast<std::int16_t>(joueur)) {}
    // "VTRJOUEUR" and the origin of the tournament it names a player of.
    bool Copier(const CDocVantrel& document, CDonneesPressePapiers* source, bool vider) const;
    // True with the index when the data hold a player of that tournament.
    bool Coller(const CDocVantrel& document, const CDonneesPressePapiers* donnees);

    std::int16_t m_Joueur;
};

class PressePapiersBoite {
public:
    PressePapiersBoite(const ReferenceBoite& reference, const CBoite& boite)
        : m_Reference(reference), m_Boite(boite) {}
    // An empty box of the tournament's ranking type, to paste into.
    explicit PressePapiersBoite(const CDocVantrel& document);

    // The box record (read with the box's own ranking type).
    std::vector<std::uint8_t> Octets() const;
    bool Copier(const CDocVantrel& document, CDonneesPressePapiers* source, bool vider) const;
    // True with the place and the box when the data hold a box of that
    // tournament whose place and indices it has; the box untouched else.
    bool Coller(const CDocVantrel& document, const CDonneesPressePapiers* donnees);

    ReferenceBoite m_Reference;
    CBoite m_Boite;
};
