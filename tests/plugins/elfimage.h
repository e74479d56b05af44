#pragma once
// Hand-made ELF files for the version-note reader: either class, either
// byte order, notes in a section, in a PT_NOTE segment, or both.

#include <cstdint>
#include <elf.h>
#include <string>
#include <vector>

namespace elfimage {

using Bytes = std::vector<unsigned char>;

// The descriptor of a version note, little-endian as the generator writes it.
struct Descripteur {
    std::uint16_t format = 1;
    std::uint16_t typeFichier = 2;
    std::uint16_t fichier[4] = {1, 2, 3, 4};
    std::uint16_t produit[4] = {0, 9, 9, 0};
    std::vector<std::uint32_t> traductions = {0x040C04E4};
    std::vector<std::pair<std::string, std::string>> valeurs = {{"Types", "ESSAI|2"}};

    Bytes octets() const;
};

// One note entry (header, name, descriptor) padded to align.
Bytes note(const std::string& owner, std::uint32_t type, const Bytes& desc, bool little = true,
           unsigned align = 4);
inline Bytes noteVantrel(const Descripteur& d = {}) {
    return note("Vantrel", 1, d.octets());
}

struct Image {
    bool wide = true;
    bool little = true;
    std::uint16_t machine = EM_X86_64;
    std::uint16_t type = ET_DYN;
    bool sections = true;  // a section table with ".note.vantrel"
    bool segments = false; // a PT_NOTE over the notes
    std::uint32_t sectionType = SHT_NOTE;
    std::uint64_t segmentAlign = 4;
    Bytes notes = noteVantrel();

    Bytes octets() const;
};

// Offsets into what Image::octets() builds, to damage it.
std::uint64_t debutNotes(const Image& i);

} // namespace elfimage
