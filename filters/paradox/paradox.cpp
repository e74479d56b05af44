/*
 * Decodes the parts of a Paradox table from bytes in memory: the header, the field list, the
 * records in their blocks and single values. LireEnteteFixe must fill the header before
 * LireChamps, which depends on its version, field count and record size. Header and block numbers
 * are little-endian, while the numbers inside records are big-endian.
 */
#include "filters/paradox/paradox.h"

#include "platform/codepage.h"

namespace vtr::paradox {

namespace {

std::uint16_t Lire16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t Lire32(const std::uint8_t* p) {
    // Each byte is widened before its shift, so a top byte of 80h or more can't run into the sign
    // bit of an int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

} // namespace

// Needs two readable bytes. 87h BCh gives 1980 once the top bit is cleared.
std::int32_t LireCourt(const std::uint8_t* p) {
    return static_cast<std::int32_t>(((p[0] << 8) | p[1]) & 0x7FFF);
}

bool LireEnteteFixe(std::span<const std::uint8_t> o, Entete& e) {
    // The 88 bytes cover every offset read below, the highest being 57.
    if (o.size() < kTailleEnteteFixe) return false;
    e.tailleEnregistrement = Lire16(&o[0]);
    e.tailleEntete = Lire16(&o[2]);
    e.typeFichier = o[4];
    e.tailleBlocKo = o[5];
    e.nbEnregistrements = Lire32(&o[6]);
    e.nbChamps = Lire16(&o[33]);
    e.version = o[57];
    return true;
}

bool LireChamps(std::span<const std::uint8_t> entete, Entete& e) {
    e.champs.clear();
    // The field descriptions, two bytes each for type and width, start at an offset that depends
    // on the version.
    std::size_t pos = e.version >= 5 ? 120 : 88;
    const std::size_t n = e.nbChamps;
    if (n == 0 || pos + 2 * n > entete.size()) return false;
    std::size_t somme = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Champ c;
        c.type = entete[pos + 2 * i];
        c.longueur = entete[pos + 2 * i + 1];
        somme += c.longueur;
        e.champs.push_back(c);
    }
    // Callers cut records by these widths, so a larger sum would take them past the record's end.
    if (somme > e.tailleEnregistrement) return false;
    // Skips the descriptions and what lies between them and the names. With version 12 and 10
    // fields: 120 + 20 + 4 + 40 + 261 = 445.
    pos += 2 * n + 4 + 4 * n + (e.version >= 12 ? 261 : 79);
    for (auto& c : e.champs) {
        std::size_t fin = pos;
        while (fin < entete.size() && entete[fin] != 0)
            ++fin;
        // A name must end with a zero inside the header; otherwise the whole list is refused.
        if (fin >= entete.size()) return false;
        c.nom.assign(reinterpret_cast<const char*>(&entete[pos]), fin - pos);
        c.nom = vtr::cp850ToCp1252(c.nom);
        pos = fin + 1;
    }
    return true;
}

void ParcourirBlocs(std::span<const std::uint8_t> fichier, std::size_t debut,
                    std::size_t tailleBloc, std::size_t tailleEnregistrement,
                    const std::function<bool(std::span<const std::uint8_t>)>& f) {
    // Guarantees room for at least one record and a block size above zero, without which the loop
    // wouldn't advance.
    if (tailleEnregistrement == 0 || tailleBloc < 6 + tailleEnregistrement) return;
    const std::size_t capacite = (tailleBloc - 6) / tailleEnregistrement;
    for (std::size_t bloc = debut; bloc + 6 <= fichier.size(); bloc += tailleBloc) {
        const auto dernier = static_cast<std::int16_t>(Lire16(&fichier[bloc + 4]));
        if (dernier < 0) continue;
        // The offset is that of the last record, hence the + 1: with 100-byte records an offset of
        // 300 means 4 records. A 2048-byte block holds at most 20, whatever the offset says.
        std::size_t nb = static_cast<std::size_t>(dernier) / tailleEnregistrement + 1;
        if (nb > capacite) nb = capacite;
        for (std::size_t k = 0; k < nb; ++k) {
            const std::size_t pos = bloc + 6 + k * tailleEnregistrement;
            // In a block cut short by the file's end, the records that are complete have still
            // been delivered.
            if (pos + tailleEnregistrement > fichier.size()) return;
            if (!f(fichier.subspan(pos, tailleEnregistrement))) return;
        }
    }
}

bool IsChampNul(std::uint8_t type, std::span<const std::uint8_t> v) {
    if (v.empty()) return true;
    // Apart from the two integer types, a zero first byte is enough to make the value null.
    if (type != 3 && type != 4) return v[0] == 0;
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i] != 0) return false;
    return v[0] == 0 || v[0] == 0x80;
}

std::string ConvertirChampParadox(std::uint8_t type, std::span<const std::uint8_t> v,
                                  std::size_t longueur) {
    // Without this return, the subtraction at the end would wrap.
    if (longueur == 0) return {};
    std::string r;
    switch (type) {
    case 1:
    case 12: {
        std::size_t n = 0;
        while (n < v.size() && v[n] != 0)
            ++n;
        r = vtr::cp850ToCp1252(std::string_view(reinterpret_cast<const char*>(v.data()), n));
        break;
    }
    case 3:
        if (v.size() >= 2 && !IsChampNul(type, v.first(2))) r = std::to_string(LireCourt(v.data()));
        break;
    case 4:
        if (v.size() >= 4 && !IsChampNul(type, v.first(4))) {
            std::uint32_t x =
                (static_cast<std::uint32_t>(v[0]) << 24) | (v[1] << 16) | (v[2] << 8) | v[3];
            r = std::to_string(x & 0x7FFFFFFFu);
        }
        break;
    default:
        break;
    }
    // The limit applies to numbers as well as to text.
    if (r.size() > longueur - 1) r.resize(longueur - 1);
    return r;
}

} // namespace vtr::paradox
