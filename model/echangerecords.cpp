/*
 * Moves texts, integers and amounts in and out of fixed-layout plug-in records. A record states
 * its length in a size word; OuvrirRecord checks it, clears what the plug-in's version allows and
 * hands back a writer. Writer and reader then test each field against the size word, the field's
 * own minimum and the version: a write that does not qualify does nothing, and such a read yields
 * zero or an empty text.
 */
#include "model/echangerecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace vtr {

namespace {

bool Blanc(char c) {
    return c == ' ' || c == '\t';
}

// Built by shifts, so neither the machine's byte order nor the field's alignment matters: 0x1234
// is stored as 34 12.
void Poser16(unsigned char* p, std::uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void Poser32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::uint16_t Prendre16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t Prendre32(const unsigned char* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t{p[i]} << (8 * i);
    return v;
}

} // namespace

// Writes exactly n bytes. The text ends at its first zero byte; leading blanks go before the cut
// to n and trailing ones after it, so " AB CD" with n = 3 gives "AB" and a zero. A text that fills
// all n characters gets no terminator here.
void CopierTexteRecord(char* champ, std::size_t n, std::string_view texte) {
    texte = texte.substr(0, std::min(texte.find('\0'), texte.size()));
    std::size_t debut = 0;
    while (debut < texte.size() && Blanc(texte[debut]))
        ++debut;
    std::size_t longueur = std::min(n, texte.size() - debut);
    std::memcpy(champ, texte.data() + debut, longueur);
    std::memset(champ + longueur, 0, n - longueur);
    while (longueur > 0 && Blanc(champ[longueur - 1]))
        champ[--longueur] = '\0';
}

// Here the size includes the terminator: a size of 5 keeps four characters. Blanks are not
// trimmed.
void CopierTexteBorne(char* tampon, std::size_t taille, std::string_view texte) {
    if (taille == 0) return;
    const std::size_t longueur = std::min(taille - 1, texte.size());
    std::memcpy(tampon, texte.data(), longueur);
    tampon[longueur] = '\0';
}

std::uint16_t LireTailleRecord(const void* rec, std::uint16_t offsetTaille) {
    return Prendre16(static_cast<const unsigned char*>(rec) + offsetTaille);
}

bool EcrivainRecord::admet(const Champ& c) const {
    return c.fin() <= taille_ && taille_ >= c.tailleMin && version_ >= c.version;
}

void EcrivainRecord::texte(const Champ& c, std::size_t n, std::string_view t) {
    if (!admet(c)) return;
    n = std::min<std::size_t>(n, c.longueur);
    char* champ = reinterpret_cast<char*>(rec_ + c.offset);
    CopierTexteRecord(champ, n, t);
    // Zeroing the rest supplies the terminator whenever n is below the field's length.
    std::memset(champ + n, 0, c.longueur - n);
}

void EcrivainRecord::entier8(const Champ& c, std::uint8_t v) {
    if (admet(c)) rec_[c.offset] = v;
}

void EcrivainRecord::entier16(const Champ& c, std::int32_t v) {
    if (admet(c)) Poser16(rec_ + c.offset, static_cast<std::uint16_t>(v));
}

void EcrivainRecord::entier32(const Champ& c, std::uint32_t v) {
    if (admet(c)) Poser32(rec_ + c.offset, v);
}

void EcrivainRecord::flottant(const Champ& c, float v) {
    std::uint32_t bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    entier32(c, bits);
}

std::optional<EcrivainRecord> OuvrirRecord(void* rec, const FormeRecord& forme,
                                           std::uint32_t version) {
    if (!rec) return std::nullopt;
    const std::uint16_t taille = LireTailleRecord(rec, forme.offsetTaille);
    if (taille < forme.tailleMin) return std::nullopt;
    auto* octets = static_cast<unsigned char*>(rec);
    // Everything before the size word is there whatever the size word says.
    std::memset(octets, 0, forme.zeroAvant);
    if (version >= forme.versionZeroSuite)
        std::memset(octets + forme.zeroAvant, 0, forme.offsetTaille - forme.zeroAvant);
    if (version >= kVersionDll0990) {
        const std::size_t debut = forme.offsetTaille + 2u;
        // When the size word exceeds the known layout, the bytes past that layout are left alone.
        const std::size_t fin = std::min(taille, forme.tailleComplete);
        // The size word can be smaller than its own position: a player record of 290 holds it at
        // 380, so there is nothing to clear. Without the test the unsigned difference would wrap
        // to a huge length.
        if (fin > debut) std::memset(octets + debut, 0, fin - debut);
    }
    return EcrivainRecord(rec, taille, version);
}

LecteurRecord::LecteurRecord(const void* rec, const FormeRecord& forme, std::uint32_t version)
    : rec_(static_cast<const unsigned char*>(rec)), offsetTaille_(forme.offsetTaille),
      taille_(LireTailleRecord(rec, forme.offsetTaille)), version_(version) {}

// Unlike in the writer, a field ending before the size word passes the first test whatever that
// word says, since those bytes precede it in the record. The field's own minimum still applies.
bool LecteurRecord::present(const Champ& c) const {
    return (c.fin() <= offsetTaille_ || c.fin() <= taille_) && taille_ >= c.tailleMin &&
           version_ >= c.version;
}

std::string LecteurRecord::texte(const Champ& c) const {
    if (!present(c)) return {};
    const char* debut = reinterpret_cast<const char*>(rec_ + c.offset);
    const void* nul = std::memchr(debut, 0, c.longueur);
    return std::string(debut, nul ? static_cast<const char*>(nul) : debut + c.longueur);
}

std::uint8_t LecteurRecord::entier8(const Champ& c) const {
    return present(c) ? rec_[c.offset] : 0;
}

std::int16_t LecteurRecord::entier16(const Champ& c) const {
    return present(c) ? static_cast<std::int16_t>(Prendre16(rec_ + c.offset)) : 0;
}

std::uint32_t LecteurRecord::entier32(const Champ& c) const {
    return present(c) ? Prendre32(rec_ + c.offset) : 0;
}

float LecteurRecord::flottant(const Champ& c) const {
    const std::uint32_t bits = entier32(c);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

float MontantVersRecord(std::int32_t centimes) {
    return static_cast<float>(static_cast<double>(centimes) / 100.0);
}

// Rounds to the nearest centime: the float for 12.34 is slightly above it, and times 100 still
// gives 1234. The round trip through MontantVersRecord is exact below 131072.00, where
// neighbouring floats are at most 1/128 apart.
std::optional<std::int32_t> MontantDepuisRecord(float valeur) {
    if (!std::isfinite(valeur)) return std::nullopt;
    const double centimes = std::round(static_cast<double>(valeur) * 100.0);
    // Tested on the double, because converting an out-of-range value to an integer is undefined.
    if (centimes < std::numeric_limits<std::int32_t>::min() ||
        centimes > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(centimes);
}

} // namespace vtr
