/*
 * Builds small ELF files in memory, field by field, so that tests can choose each value, including
 * wrong ones. Descripteur::octets produces the payload, note wraps it in a header and padding, and
 * Image::octets lays out the ELF header, an optional program header, the notes, the section names
 * and the section table. Ecrivain writes the numbers in the chosen byte order and lengthens the
 * buffer as needed. debutNotes computes where the notes begin, and the builder uses it too, so
 * both agree.
 */
#include "tests/plugins/elfimage.h"

namespace elfimage {

namespace {

// Keeps a reference to the vector and works by offset, so the vector may also be extended directly
// between two writes.
struct Ecrivain {
    Bytes& b;
    bool little;

    void u8(std::uint64_t at, std::uint8_t v) { grow(at + 1), b[at] = v; }
    void u16(std::uint64_t at, std::uint16_t v) { put(at, v, 2); }
    void u32(std::uint64_t at, std::uint32_t v) { put(at, v, 4); }
    void u64(std::uint64_t at, std::uint64_t v) { put(at, v, 8); }
    void word(bool wide, std::uint64_t at, std::uint64_t v) { put(at, v, wide ? 8 : 4); }

    // Added bytes are zero and the buffer is never shortened, so a field that is not written reads
    // as zero.
    void grow(std::uint64_t n) {
        if (b.size() < n) b.resize(n);
    }
    void put(std::uint64_t at, std::uint64_t v, int n) {
        grow(at + n);
        // i runs from the least significant byte. The 16-bit value 0x003E becomes 3E 00 in
        // little-endian and 00 3E in big-endian.
        for (int i = 0; i < n; ++i)
            b[at + (little ? i : n - 1 - i)] = static_cast<unsigned char>(v >> (8 * i));
    }
};

void le16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

// Rounds up to a multiple of a, which must not be zero: 52 with 8 gives 56, and 64 stays 64.
std::uint64_t arrondi(std::uint64_t n, std::uint64_t a) {
    return (n + a - 1) / a * a;
}

} // namespace

// The bytes are little-endian even inside a big-endian image. Lists and strings are preceded by a
// 16-bit count, so they must stay under 65536 entries or bytes.
Bytes Descripteur::octets() const {
    Bytes b;
    le16(b, format);
    le16(b, typeFichier);
    for (auto v : fichier)
        le16(b, v);
    for (auto v : produit)
        le16(b, v);
    le16(b, static_cast<std::uint16_t>(traductions.size()));
    for (auto t : traductions) {
        // The high half goes first, each half being little-endian: 0x040C04E4 is written 0C 04 E4
        // 04.
        le16(b, static_cast<std::uint16_t>(t >> 16));
        le16(b, static_cast<std::uint16_t>(t));
    }
    le16(b, static_cast<std::uint16_t>(valeurs.size()));
    for (const auto& [k, v] : valeurs) {
        le16(b, static_cast<std::uint16_t>(k.size()));
        b.insert(b.end(), k.begin(), k.end());
        le16(b, static_cast<std::uint16_t>(v.size()));
        b.insert(b.end(), v.begin(), v.end());
    }
    return b;
}

Bytes note(const std::string& owner, std::uint32_t type, const Bytes& desc, bool little,
           unsigned align) {
    Bytes b;
    Ecrivain w{b, little};
    // The recorded size includes the final zero but not the padding: "Vantrel" gives 8.
    const std::uint64_t namesz = owner.size() + 1;
    w.u32(0, static_cast<std::uint32_t>(namesz));
    w.u32(4, static_cast<std::uint32_t>(desc.size()));
    w.u32(8, type);
    b.insert(b.end(), owner.begin(), owner.end());
    // The added 1 is the name's final zero. For "Vantrel", 12 + 7 + 1 = 20 stays 20 with an
    // alignment of 4 and becomes 24 with 8.
    b.resize(arrondi(b.size() + 1, align), 0);
    b.insert(b.end(), desc.begin(), desc.end());
    b.resize(arrondi(b.size(), align), 0);
    return b;
}

// A 64-bit image has its notes at 64, or at 120 with a segment. A 32-bit one has them at 56 (52
// rounded up) or 88 (84 rounded up).
std::uint64_t debutNotes(const Image& i) {
    const std::uint64_t eh = i.wide ? sizeof(Elf64_Ehdr) : sizeof(Elf32_Ehdr);
    const std::uint64_t ph = i.wide ? sizeof(Elf64_Phdr) : sizeof(Elf32_Phdr);
    return arrondi(eh + (i.segments ? ph : 0), 8);
}

Bytes Image::octets() const {
    Bytes b;
    Ecrivain w{b, little};
    const std::uint64_t eh = wide ? sizeof(Elf64_Ehdr) : sizeof(Elf32_Ehdr);
    const std::uint64_t ph = wide ? sizeof(Elf64_Phdr) : sizeof(Elf32_Phdr);
    const std::uint64_t sh = wide ? sizeof(Elf64_Shdr) : sizeof(Elf32_Shdr);
    const std::uint64_t at = debutNotes(*this);
    // Keeps zeroed room for the headers, so the notes land exactly at the offset the headers will
    // announce.
    w.grow(at);
    b.insert(b.end(), notes.begin(), notes.end());
    // The length is given because the text begins with a zero, where a plain C string would end.
    // ".shstrtab" starts at 1 and ".note.vantrel" at 11, the name offsets used for the sections
    // below.
    const std::string noms = std::string("\0.shstrtab\0.note.vantrel\0", 25);
    const std::uint64_t strAt = b.size();
    b.insert(b.end(), noms.begin(), noms.end());
    const std::uint64_t shAt = arrondi(b.size(), 8);

    b[0] = ELFMAG0, b[1] = ELFMAG1, b[2] = ELFMAG2, b[3] = ELFMAG3;
    w.u8(EI_CLASS, wide ? ELFCLASS64 : ELFCLASS32);
    w.u8(EI_DATA, little ? ELFDATA2LSB : ELFDATA2MSB);
    w.u8(EI_VERSION, EV_CURRENT);
    w.u16(16, type);
    w.u16(18, machine);
    w.u32(20, EV_CURRENT);
    // Each address-sized field already passed takes 4 bytes off: e_phoff moves from 32 to 28,
    // e_shoff from 40 to 32, and the fields after them by 12.
    const std::uint64_t o = wide ? 0 : 4;              // 32-bit offsets are 4 bytes narrower
    w.word(wide, 32 - o, segments ? eh : 0);           // e_phoff
    w.word(wide, 40 - 2 * o, sections ? shAt : 0);     // e_shoff
    w.u16(52 - 3 * o, static_cast<std::uint16_t>(eh)); // e_ehsize
    w.u16(54 - 3 * o, static_cast<std::uint16_t>(ph)); // e_phentsize
    w.u16(56 - 3 * o, segments ? 1 : 0);               // e_phnum
    w.u16(58 - 3 * o, static_cast<std::uint16_t>(sh)); // e_shentsize
    w.u16(60 - 3 * o, sections ? 3 : 0);               // e_shnum
    w.u16(62 - 3 * o, sections ? 1 : 0);               // e_shstrndx

    if (segments) {
        if (wide) {
            w.u32(eh, PT_NOTE);
            w.u64(eh + 8, at);
            w.u64(eh + 32, notes.size());
            w.u64(eh + 40, notes.size());
            w.u64(eh + 48, segmentAlign);
        } else {
            w.u32(eh, PT_NOTE);
            w.u32(eh + 4, static_cast<std::uint32_t>(at));
            w.u32(eh + 16, static_cast<std::uint32_t>(notes.size()));
            w.u32(eh + 20, static_cast<std::uint32_t>(notes.size()));
            w.u32(eh + 28, static_cast<std::uint32_t>(segmentAlign));
        }
    }
    if (sections) {
        // Fills one entry of the table; fields it does not set stay zero. The layout differs by
        // class, since the 64-bit entry has 8-byte flags, address, offset and size.
        auto section = [&](int i, std::uint32_t name, std::uint32_t t, std::uint64_t off,
                           std::uint64_t size) {
            const std::uint64_t s = shAt + i * sh;
            w.u32(s, name);
            w.u32(s + 4, t);
            if (wide) {
                w.u64(s + 24, off);
                w.u64(s + 32, size);
                w.u64(s + 48, 4);
            } else {
                w.u32(s + 16, static_cast<std::uint32_t>(off));
                w.u32(s + 20, static_cast<std::uint32_t>(size));
                w.u32(s + 32, 4);
            }
            // The last field written stops short of the entry's end, so the buffer is extended or
            // the final entry would be cut.
            w.grow(s + sh);
        };
        section(0, 0, SHT_NULL, 0, 0);
        section(1, 1, SHT_STRTAB, strAt, noms.size());
        section(2, 11, sectionType, at, notes.size());
    }
    return b;
}

} // namespace elfimage
