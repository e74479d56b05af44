#pragma once
// How the host fills and reads the records it exchanges with plug-ins.
// Plug-ins of different ages hand records of different lengths: each
// record carries its own length in a size word, and the host decides field
// by field what the plug-in understands from that word and from the
// plug-in's version word. Everything goes through byte offsets on the
// plug-in's memory, never past what its size word claims.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/versionnote.h"

namespace vtr {

// A plug-in version word: major<<24 | minor<<16 | build<<8 | revision.
constexpr std::uint32_t VersionDll(std::uint32_t majeur, std::uint32_t mineur, std::uint32_t build,
                                   std::uint32_t revision) {
    return majeur << 24 | mineur << 16 | build << 8 | revision;
}

static_assert(VERSION_DLL_DEFAUT == VersionDll(0, 9, 8, 5));
// From this version on, plug-ins count players, events and draws as the
// document does, and the bytes after the size word are zero-filled.
constexpr std::uint32_t kVersionDll0990 = VersionDll(0, 9, 9, 0);

// Copies a text into a fixed field of n characters: leading blanks and tabs
// skipped, at most n characters, the rest of the n NUL-filled, trailing
// blanks and tabs removed. Bytes of the field beyond n are not touched. The
// text ends at its first NUL.
void CopierTexteRecord(char* champ, std::size_t n, std::string_view texte);

// Copies a whole text into a caller's buffer of taille bytes, cut so that
// its terminator fits.
void CopierTexteBorne(char* tampon, std::size_t taille, std::string_view texte);

// Where a record keeps its size word, what it must at least claim and its
// length in this version. Bytes before zeroAvant are zero-filled for every
// plug-in, those from there to the size word from versionZeroSuite on.
struct FormeRecord {
    std::uint16_t offsetTaille;
    std::uint16_t tailleMin;
    std::uint16_t tailleComplete;
    std::uint16_t zeroAvant;
    std::uint32_t versionZeroSuite;
};

// A field: the size word must cover its end and reach tailleMin, the
// plug-in's version word must reach version.
struct Champ {
    constexpr Champ(std::size_t offset_, std::size_t longueur_, std::size_t tailleMin_ = 0,
                    std::uint32_t version_ = 0)
        : offset(static_cast<std::uint16_t>(offset_)),
          longueur(static_cast<std::uint16_t>(longueur_)),
          tailleMin(static_cast<std::uint16_t>(tailleMin_)), version(version_) {}

    constexpr std::size_t fin() const { return std::size_t{offset} + longueur; }

    std::uint16_t offset;
    std::uint16_t longueur;
    std::uint16_t tailleMin;
    std::uint32_t version;
};

std::uint16_t LireTailleRecord(const void* rec, std::uint16_t offsetTaille);

// Writes the fields a plug-in understands; any other is left as it is.
class EcrivainRecord {
public:
    EcrivainRecord(void* rec, std::uint16_t taille, std::uint32_t version)
        : rec_(static_cast<unsigned char*>(rec)), taille_(taille), version_(version) {}

    bool admet(const Champ& c) const;
    std::uint16_t taille() const { return taille_; }
    std::uint32_t version() const { return version_; }

    // n characters at most; the rest of the field is cleared too, so that
    // a text is terminated even where the plug-in's bytes were not zeroed.
    void texte(const Champ& c, std::size_t n, std::string_view t);
    void entier8(const Champ& c, std::uint8_t v);
    void entier16(const Champ& c, std::int32_t v);
    void entier32(const Champ& c, std::uint32_t v);
    void flottant(const Champ& c, float v);

private:
    unsigned char* rec_;
    std::uint16_t taille_;
    std::uint32_t version_;
};

// Refuses (nullopt, record untouched) a null record or one whose size word
// is below the minimum; otherwise zero-fills what the plug-in's version and
// size word call for and answers the writer of the rest.
std::optional<EcrivainRecord> OuvrirRecord(void* rec, const FormeRecord& forme,
                                           std::uint32_t version);

// Reads what a plug-in handed. A field before the size word is always
// there; one after it only when the size word covers it. A field that is
// not there reads as empty or 0.
class LecteurRecord {
public:
    LecteurRecord(const void* rec, const FormeRecord& forme, std::uint32_t version);

    bool present(const Champ& c) const;
    std::uint16_t taille() const { return taille_; }

    // Up to the field's first NUL.
    std::string texte(const Champ& c) const;
    std::uint8_t entier8(const Champ& c) const;
    std::int16_t entier16(const Champ& c) const;
    std::uint32_t entier32(const Champ& c) const;
    float flottant(const Champ& c) const;

private:
    const unsigned char* rec_;
    std::uint16_t offsetTaille_;
    std::uint16_t taille_;
    std::uint32_t version_;
};

// Amounts travel as floats in currency units; the model keeps cents.
float MontantVersRecord(std::int32_t centimes);
// Rounded to the nearest cent; nullopt when not a number or out of range.
std::optional<std::int32_t> MontantDepuisRecord(float valeur);

// Old plug-ins' player, event and draw indices count individuals,
// individual events and knock-out draws only.
constexpr bool IndicesAnciens(std::uint32_t version) {
    return version < kVersionDll0990;
}

// The document index of an old plug-in's index among nombre entries, where
// nonCompte(i) tells that entry i is one such plug-ins do not count. Each
// such entry met before the running position moves the index on by one. A
// negative index stays as it is; the result may lie past the entries (the
// caller's range check refuses it).
template <class NonCompte> int ConvertirIndexAncien(int index, int nombre, NonCompte&& nonCompte) {
    if (index < 0) return index;
    for (int i = 0; i < nombre && i <= index; ++i)
        if (nonCompte(i)) ++index;
    return index;
}

} // namespace vtr
