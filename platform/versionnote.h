#pragma once
// The version block of a library or program, kept in its ELF note
// ".note.vantrel" (written by vtr_version_note() in CMake), read from the
// file without loading it. A file may be damaged or foreign: every read is
// bounds-checked and a refusal says why.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vtr {

// Plug-in version word of a library without version block (0.9.8.5).
constexpr std::uint32_t VERSION_DLL_DEFAUT = 0x00090805;

struct VersionNote {
    static constexpr std::uint16_t kProgram = 1; // file types of the fixed information
    static constexpr std::uint16_t kLibrary = 2;

    std::uint16_t fileType = 0;
    std::array<std::uint16_t, 4> fileVersion{};              // major, minor, build, revision
    std::array<std::uint16_t, 4> productVersion{};           // likewise
    std::vector<std::uint32_t> translations;                 // language << 16 | code page
    std::vector<std::pair<std::string, std::string>> values; // Windows-1252

    bool isLibrary() const { return fileType == kLibrary; }
    // major<<24 | minor<<16 | build<<8 | revision of the product version.
    std::uint32_t versionWord() const;
    // The value of a key compared without case; null when absent or empty.
    const std::string* value(std::string_view key) const;
};

// The machine a file must be built for: ELF class, byte order, e_machine.
struct ElfMachine {
    std::uint8_t elfClass = 0; // ELFCLASS32 or ELFCLASS64
    std::uint8_t data = 0;     // ELFDATA2LSB or ELFDATA2MSB
    std::uint16_t machine = 0;

    static ElfMachine host();
};

struct VersionNoteRead {
    enum class Status {
        Read,    // note holds the block
        Missing, // a sound ELF file of the machine without block
        Refused, // not ELF, another machine, truncated or damaged
    };
    Status status = Status::Refused;
    VersionNote note;
    std::string path;
    std::string reason; // why the file was refused (Windows-1252)

    bool ok() const { return status == Status::Read; }
    // The word the host keeps for the library: its product version, the
    // default for a file without block.
    std::uint32_t versionWord() const { return ok() ? note.versionWord() : VERSION_DLL_DEFAUT; }
    // The path and the reason, for the messages window.
    std::string message() const;
};

// Reads the note of a file on disk; only regular files are opened.
VersionNoteRead readVersionNote(const std::string& path,
                                const ElfMachine& expected = ElfMachine::host());
// Same over an image in memory; a null machine accepts any.
VersionNoteRead readVersionNote(std::span<const unsigned char> image, const ElfMachine* expected,
                                std::string name = {});

// The "FileVersion" of a file's block ("1.12.0.0"): the declared text,
// else the fixed file version; empty for a file without block or missing.
std::string fileVersionText(const std::string& path);

// Decodes the descriptor of a note; false (with the reason) when damaged.
bool decodeVersionNote(std::span<const unsigned char> desc, VersionNote& note, std::string& reason);

} // namespace vtr
