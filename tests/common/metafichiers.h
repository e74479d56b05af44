/*
 * Builds WMF and EMF files in memory from chained calls, each appending one or more records to a
 * body. The sizes, record counts and largest record are tracked as records arrive, and octets()
 * puts the headers in front and the end record behind. It works on a copy of the body, so a writer
 * can go on adding records and be asked again. In both formats numbers are stored low byte first.
 */
#pragma once
// Writers of small placeable WMF and EMF files for the tests, record by
// record, with the headers' sizes, counts and checksum worked out.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vtrtest {

using Octets = std::vector<std::uint8_t>;

// Low byte first: 0x1234 is stored as 34 12.
inline void ajouter16(Octets& o, std::uint16_t v) {
    o.push_back(std::uint8_t(v));
    o.push_back(std::uint8_t(v >> 8));
}
inline void ajouter32(Octets& o, std::uint32_t v) {
    ajouter16(o, std::uint16_t(v));
    ajouter16(o, std::uint16_t(v >> 16));
}

class EcritureWmf {
public:
    // The frame goes into the placeable header in the order given, with the number of units to the
    // inch: at 1440, a frame 2880 units wide measures two inches.
    EcritureWmf(std::int16_t g, std::int16_t h, std::int16_t d, std::int16_t b,
                std::uint16_t unites = 1440)
        : cadre_{g, h, d, b}, unites_(unites) {}

    // A record of 16-bit parameters, as the file orders them.
    EcritureWmf& rec(std::uint16_t fonction, std::initializer_list<std::int16_t> mots) {
        Octets p;
        for (const std::int16_t m : mots)
            ajouter16(p, std::uint16_t(m));
        return brut(fonction, p);
    }
    EcritureWmf& brut(std::uint16_t fonction, Octets p) {
        if (p.size() % 2) p.push_back(0);
        // A WMF record states its length in 16-bit words, counting 2 for the length itself and 1
        // for the function. Four parameters make 3 + 4 = 7; five raw bytes are padded to six and
        // make 6.
        const std::uint32_t mots = 3 + std::uint32_t(p.size() / 2);
        ajouter32(corps_, mots);
        ajouter16(corps_, fonction);
        corps_.insert(corps_.end(), p.begin(), p.end());
        if (mots > maxRecord_) maxRecord_ = mots;
        return *this;
    }

    // WMF parameters run from last to first, hence y before x and cy before cx.
    EcritureWmf& fenetre(std::int16_t x, std::int16_t y, std::int16_t cx, std::int16_t cy) {
        rec(0x020B, {y, x});
        return rec(0x020C, {cy, cx});
    }
    // Objects take the first free slot, as the player counts them.
    EcritureWmf& stylo(std::int16_t style, std::int16_t largeur, std::uint32_t couleur) {
        // Counts creations, and supprimer does not lower it, so the header's object count covers
        // every object even when slots are used again.
        ++objets_;
        // The width is a point whose second coordinate is 0. The colour follows low word first:
        // 0x00FF8040 is stored as 0x8040, then 0x00FF.
        return rec(0x02FA, {style, largeur, 0, std::int16_t(couleur & 0xFFFF),
                            std::int16_t(couleur >> 16)});
    }
    EcritureWmf& brosse(std::int16_t style, std::uint32_t couleur, std::int16_t hachure = 0) {
        ++objets_;
        return rec(0x02FC, {style, std::int16_t(couleur & 0xFFFF), std::int16_t(couleur >> 16),
                            hachure});
    }
    EcritureWmf& police(std::int16_t hauteur, std::int16_t graisse, std::string_view nom) {
        ++objets_;
        Octets p;
        for (const std::int16_t m : {hauteur, std::int16_t(0), std::int16_t(0), std::int16_t(0), graisse})
            ajouter16(p, std::uint16_t(m));
        // Eight zero bytes stand for the font's byte-sized fields, between the five words and the
        // face name.
        for (int i = 0; i < 4; ++i)
            ajouter16(p, 0);
        // The name fills a fixed field of 32 bytes; cutting it at 31 leaves room for the final
        // zero. The parameters come to 10 + 8 + 32 = 50 bytes.
        std::string n(nom.substr(0, 31));
        n.resize(32, '\0');
        p.insert(p.end(), n.begin(), n.end());
        return brut(0x02FB, p);
    }
    EcritureWmf& choisir(std::int16_t i) { return rec(0x012D, {i}); }
    EcritureWmf& supprimer(std::int16_t i) { return rec(0x01F0, {i}); }
    EcritureWmf& rectangle(std::int16_t g, std::int16_t h, std::int16_t d, std::int16_t b) {
        return rec(0x041B, {b, d, h, g});
    }
    EcritureWmf& ellipse(std::int16_t g, std::int16_t h, std::int16_t d, std::int16_t b) {
        return rec(0x0418, {b, d, h, g});
    }
    EcritureWmf& polygone(std::initializer_list<std::pair<std::int16_t, std::int16_t>> p) {
        // The number of points comes before the coordinates, so three points give seven words.
        // Points keep their x, y order, unlike the parameters of the other shapes.
        std::vector<std::int16_t> m{std::int16_t(p.size())};
        for (const auto& [x, y] : p) {
            m.push_back(x);
            m.push_back(y);
        }
        Octets o;
        for (const std::int16_t v : m)
            ajouter16(o, std::uint16_t(v));
        return brut(0x0324, o);
    }
    EcritureWmf& ligne(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
        // Two records: the first moves the current position to the start, the second draws from
        // there.
        rec(0x0214, {y1, x1});
        return rec(0x0213, {y2, x2});
    }
    EcritureWmf& texte(std::int16_t x, std::int16_t y, std::string_view t) {
        Octets o;
        // The length stated is that of the text without its padding byte.
        ajouter16(o, std::uint16_t(t.size()));
        o.insert(o.end(), t.begin(), t.end());
        // The padding belongs here, before the coordinates, which must start on a word boundary.
        // "abc" takes 2 + 3 + 1 bytes, then 4 for y and x.
        if (o.size() % 2) o.push_back(0);
        ajouter16(o, std::uint16_t(y));
        ajouter16(o, std::uint16_t(x));
        return brut(0x0521, o);
    }

    Octets octets() const {
        Octets corps = corps_;
        // The end record is three words long and has no parameters, which is why maxRecord_ starts
        // at 3.
        ajouter32(corps, 3);
        ajouter16(corps, 0);
        Octets o;
        ajouter32(o, 0x9AC6CDD7);
        ajouter16(o, 0);
        for (const std::int16_t v : cadre_)
            ajouter16(o, std::uint16_t(v));
        ajouter16(o, unites_);
        ajouter32(o, 0);
        std::uint16_t somme = 0;
        // The checksum is the exclusive or of the ten words before it, so it must be worked out
        // when exactly these 20 bytes are written.
        for (std::size_t i = 0; i < 20; i += 2)
            somme ^= std::uint16_t(o[i] | (o[i + 1] << 8));
        ajouter16(o, somme);
        ajouter16(o, 1);
        ajouter16(o, 9);
        ajouter16(o, 0x0300);
        // The size in words leaves out the 22 bytes of the placeable header: with no record added,
        // (18 + 6) / 2 = 12.
        ajouter32(o, std::uint32_t((18 + corps.size()) / 2));
        ajouter16(o, std::uint16_t(objets_));
        ajouter32(o, maxRecord_);
        ajouter16(o, 0);
        o.insert(o.end(), corps.begin(), corps.end());
        return o;
    }

private:
    std::int16_t cadre_[4];
    std::uint16_t unites_;
    Octets corps_;
    std::uint32_t maxRecord_ = 3;
    int objets_ = 0;
};

class EcritureEmf {
public:
    // The frame in hundredths of a millimetre; the reference device has
    // ten pixels to the millimetre.
    EcritureEmf(std::int32_t g, std::int32_t h, std::int32_t d, std::int32_t b)
        : cadre_{g, h, d, b} {}

    EcritureEmf& rec(std::uint32_t type, std::initializer_list<std::uint32_t> champs) {
        Octets p;
        for (const std::uint32_t c : champs)
            ajouter32(p, c);
        return brut(type, p);
    }
    EcritureEmf& brut(std::uint32_t type, Octets p) {
        while (p.size() % 4)
            p.push_back(0);
        // An EMF record states its length in bytes, padded to a multiple of four and counting 8
        // for type and length: two fields give 16.
        ajouter32(corps_, type);
        ajouter32(corps_, std::uint32_t(8 + p.size()));
        corps_.insert(corps_.end(), p.begin(), p.end());
        ++records_;
        return *this;
    }
    // The writer does not count objects itself; a test that creates more than the default allows
    // for sets the header's number here.
    EcritureEmf& objets(std::uint16_t n) {
        objets_ = n;
        return *this;
    }

    Octets octets() const {
        Octets corps = corps_;
        ajouter32(corps, 14);
        ajouter32(corps, 20);
        for (int i = 0; i < 3; ++i)
            ajouter32(corps, i == 1 ? 16 : 0);
        // The header is itself the first record, 88 bytes long. The frame goes out twice: 5000, or
        // 50 mm, is 500 in the bounds and 5000 in the frame.
        Octets o;
        ajouter32(o, 1);
        ajouter32(o, 88);
        // Bounds in reference pixels (0.1 mm each), then the frame.
        for (const std::int32_t v : cadre_)
            ajouter32(o, std::uint32_t(v / 10));
        for (const std::int32_t v : cadre_)
            ajouter32(o, std::uint32_t(v));
        ajouter32(o, 0x464D4520);
        ajouter32(o, 0x00010000);
        // The total size takes in the header and the end record, and the record count adds 2 for
        // the same pair, which brut never counted.
        ajouter32(o, std::uint32_t(88 + corps.size()));
        ajouter32(o, std::uint32_t(records_ + 2));
        ajouter16(o, objets_);
        ajouter16(o, 0);
        ajouter32(o, 0);
        ajouter32(o, 0);
        ajouter32(o, 0);
        // A reference device of 2100 x 2970 pixels on 210 x 297 mm.
        ajouter32(o, 2100);
        ajouter32(o, 2970);
        ajouter32(o, 210);
        ajouter32(o, 297);
        o.insert(o.end(), corps.begin(), corps.end());
        return o;
    }

private:
    std::int32_t cadre_[4];
    Octets corps_;
    std::uint32_t records_ = 0;
    std::uint16_t objets_ = 4;
};

} // namespace vtrtest
