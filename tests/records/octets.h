#pragma once
// Byte images of records for the tests, and a model of how the host fills
// a record, written from the record tables with plain numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace recordstest {

using Octets = std::vector<std::uint8_t>;

// What a plug-in leaves in memory it did not clear.
constexpr std::uint8_t kMotif = 0xA5;

inline Octets Texte(char c, std::size_t n, std::size_t longueur) {
    Octets o(longueur, 0);
    std::fill_n(o.begin(), n, static_cast<std::uint8_t>(c));
    return o;
}

// A text longer than n characters, with blanks to skip in front.
inline std::string Long(char c, std::size_t n) {
    return " \t" + std::string(n + 4, c);
}

inline Octets I16(int v) {
    return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF)};
}

inline Octets I32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

inline Octets F32(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return I32(bits);
}

inline Octets O8(std::uint8_t v) {
    return {v};
}

inline void PoserTaille(std::uint8_t* rec, std::size_t offset, std::uint16_t taille) {
    rec[offset] = static_cast<std::uint8_t>(taille);
    rec[offset + 1] = static_cast<std::uint8_t>(taille >> 8);
}

// One field as the host writes it: its bytes, the size word it needs
// (0: only its own end) and the lowest plug-in version (0: any).
struct ChampModele {
    std::size_t offset;
    Octets octets;
    std::size_t tailleMin = 0;
    std::uint32_t version = 0;
};

struct ModeleRecord {
    std::size_t offsetTaille;
    std::size_t tailleMin;
    std::size_t tailleComplete;
    std::size_t zeroAvant;          // zero-filled for every plug-in
    std::uint32_t versionZeroSuite; // from zeroAvant to the size word
    std::vector<ChampModele> champs;
};

// The image the host leaves in an accepted record.
inline void Appliquer(std::uint8_t* rec, const ModeleRecord& m, std::size_t taille,
                      std::uint32_t version) {
    std::fill(rec, rec + m.zeroAvant, 0);
    if (version >= m.versionZeroSuite) std::fill(rec + m.zeroAvant, rec + m.offsetTaille, 0);
    if (version >= 0x00090900)
        for (std::size_t i = m.offsetTaille + 2; i < std::min(taille, m.tailleComplete); ++i)
            rec[i] = 0;
    for (const ChampModele& c : m.champs) {
        const std::size_t fin = c.offset + c.octets.size();
        if (taille >= std::max(fin, c.tailleMin) && version >= c.version)
            std::copy(c.octets.begin(), c.octets.end(), rec + c.offset);
    }
}

// Versions around every boundary the records know.
inline const std::vector<std::uint32_t>& Versions() {
    static const std::vector<std::uint32_t> v = {0x00090805, 0x00090806, 0x000908FF, 0x00090900,
                                                 0x00090902, 0x00090903, 0x00090905, 0x00090906,
                                                 0x00090907, 0x00090908, 0x00090910, 0x01000000};
    return v;
}

inline ::testing::AssertionResult MemesOctets(const Octets& obtenu, const Octets& attendu) {
    if (obtenu.size() != attendu.size()) return ::testing::AssertionFailure() << "sizes differ";
    for (std::size_t i = 0; i < obtenu.size(); ++i)
        if (obtenu[i] != attendu[i])
            return ::testing::AssertionFailure()
                   << "byte " << i << " is " << int(obtenu[i]) << ", expected " << int(attendu[i]);
    return ::testing::AssertionSuccess();
}

// Runs fill over every size word from below the minimum to past the full
// size (and the largest), for every version: the record must come out as
// the model says, with the guard past the size word untouched; a record
// below the minimum untouched altogether.
template <class Remplir> void VerifierRemplissage(const ModeleRecord& m, Remplir remplir) {
    std::vector<std::size_t> tailles = {0, 1, 0xFFFF};
    for (std::size_t t = m.tailleMin > 4 ? m.tailleMin - 4 : 0; t <= m.tailleComplete + 4; ++t)
        tailles.push_back(t);
    for (std::uint32_t version : Versions())
        for (std::size_t taille : tailles) {
            const std::size_t physique = std::max(taille, m.offsetTaille + 2) + 16;
            Octets rec(physique, kMotif);
            PoserTaille(rec.data(), m.offsetTaille, static_cast<std::uint16_t>(taille));
            Octets attendu = rec;
            const bool accepte = taille >= m.tailleMin;
            if (accepte) Appliquer(attendu.data(), m, taille, version);
            ASSERT_EQ(remplir(rec.data(), version), accepte) << "size " << taille;
            ASSERT_TRUE(MemesOctets(rec, attendu))
                << "size " << taille << ", version " << std::hex << version;
        }
}

} // namespace recordstest
