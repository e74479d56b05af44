#pragma once
// Paradox tables built byte by byte from the format's tables, for the
// imports' tests; pxlib reads each back first to show it is sound.

#include <cstdint>
#include <string>
#include <vector>

namespace vtrtest {

struct ChampPx {
    std::uint8_t type; // 1 text, 2 date, 3 short, 4 long
    std::uint8_t longueur;
    std::string nom;
};

// Paradox numbers: big-endian, the sign bit set for values of zero and
// above; all zero bytes are the null value.
inline std::string CourtPx(int v) {
    unsigned u = static_cast<unsigned>(v) ^ 0x8000u;
    return {static_cast<char>((u >> 8) & 0xFF), static_cast<char>(u & 0xFF)};
}
inline std::string LongPx(long v) {
    unsigned long u = static_cast<unsigned long>(v) ^ 0x80000000ul;
    return {static_cast<char>((u >> 24) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
            static_cast<char>((u >> 8) & 0xFF), static_cast<char>(u & 0xFF)};
}

// One record from one value per field, each cut or zero-padded to its
// field.
inline std::string EnregistrementPx(const std::vector<ChampPx>& champs,
                                    const std::vector<std::string>& valeurs) {
    std::string r;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        std::string v = i < valeurs.size() ? valeurs[i] : std::string();
        v.resize(champs[i].longueur, '\0');
        r += v;
    }
    return r;
}

struct TablePx {
    std::vector<ChampPx> champs;
    // The records of each block, in order.
    std::vector<std::vector<std::string>> blocs;
    int tailleBlocKo = 1;
    std::uint8_t version = 12;
    std::uint8_t typeFichier = 2;
    std::string nomTable = "table";
    // The count the header states; -1: the records of the blocks.
    long nbEnregistrements = -1;
};

inline std::vector<std::uint8_t> ConstruireParadox(const TablePx& t) {
    auto e16 = [](std::vector<std::uint8_t>& b, std::size_t o, unsigned v) {
        b[o] = static_cast<std::uint8_t>(v & 0xFF);
        b[o + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    };
    auto e32 = [](std::vector<std::uint8_t>& b, std::size_t o, unsigned long v) {
        for (int i = 0; i < 4; ++i)
            b[o + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
    };
    const std::size_t tailleEntete = 2048;
    const std::size_t tailleBloc = static_cast<std::size_t>(t.tailleBlocKo) * 1024;
    unsigned taille = 0;
    for (auto& c : t.champs)
        taille += c.longueur;
    unsigned long nb = 0;
    for (auto& b : t.blocs)
        nb += b.size();
    if (t.nbEnregistrements >= 0) nb = static_cast<unsigned long>(t.nbEnregistrements);
    const std::size_t n = t.champs.size();

    std::vector<std::uint8_t> f(tailleEntete + tailleBloc * t.blocs.size(), 0);
    e16(f, 0, taille);
    e16(f, 2, tailleEntete);
    f[4] = t.typeFichier;
    f[5] = static_cast<std::uint8_t>(t.tailleBlocKo);
    e32(f, 6, nb);
    e16(f, 0x0A, static_cast<unsigned>(t.blocs.size() + 1));
    e16(f, 0x0C, static_cast<unsigned>(t.blocs.size()));
    e16(f, 0x0E, t.blocs.empty() ? 0 : 1);
    e16(f, 0x10, static_cast<unsigned>(t.blocs.size()));
    e16(f, 0x21, static_cast<unsigned>(n));
    f[0x39] = t.version;
    e16(f, 0x3A, static_cast<unsigned>(t.blocs.size()));
    std::size_t pos = 88;
    if (t.version >= 5) {
        e16(f, 0x58, 0x0109);
        e16(f, 0x5A, 0x0109);
        e16(f, 0x6A, 850);
        pos = 120;
    }
    for (std::size_t i = 0; i < n; ++i) {
        f[pos + 2 * i] = t.champs[i].type;
        f[pos + 2 * i + 1] = t.champs[i].longueur;
    }
    pos += 2 * n + 4 + 4 * n;
    const std::size_t longueurNom = t.version >= 12 ? 261 : 79;
    for (std::size_t i = 0; i < t.nomTable.size() && i < longueurNom - 1; ++i)
        f[pos + i] = t.nomTable[i];
    pos += longueurNom;
    for (auto& c : t.champs) {
        for (char ch : c.nom)
            f[pos++] = static_cast<std::uint8_t>(ch);
        f[pos++] = 0;
    }
    // Field numbers, then the sort order's name.
    for (std::size_t i = 0; i < n; ++i)
        e16(f, pos + 2 * i, static_cast<unsigned>(i + 1));
    pos += 2 * n;
    for (char ch : std::string("ascii"))
        f[pos++] = static_cast<std::uint8_t>(ch);

    for (std::size_t b = 0; b < t.blocs.size(); ++b) {
        const std::size_t base = tailleEntete + b * tailleBloc;
        e16(f, base, b + 1 < t.blocs.size() ? static_cast<unsigned>(b + 2) : 0);
        e16(f, base + 2, static_cast<unsigned>(b));
        const long dernier = (static_cast<long>(t.blocs[b].size()) - 1) * static_cast<long>(taille);
        e16(f, base + 4, static_cast<unsigned>(dernier) & 0xFFFF);
        for (std::size_t k = 0; k < t.blocs[b].size(); ++k) {
            const std::string& r = t.blocs[b][k];
            for (std::size_t i = 0; i < r.size() && i < taille; ++i)
                f[base + 6 + k * taille + i] = static_cast<std::uint8_t>(r[i]);
        }
    }
    return f;
}

} // namespace vtrtest
