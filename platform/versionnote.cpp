#include "platform/versionnote.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace vtr {

namespace {

constexpr char kSectionName[] = ".note.vantrel";
constexpr char kOwner[] = "Vantrel"; // with its zero: 8 bytes
constexpr std::uint32_t kNoteType = 1;
constexpr std::uint16_t kFormat = 1;
// A version block is a few hundred bytes; larger note areas are not ours.
constexpr std::uint64_t kMaxNoteArea = 1u << 20;
constexpr std::uint64_t kMaxSections = 1u << 16;
constexpr std::uint64_t kMaxNames = 16u << 20;

// \351 is \xE9 (e acute), written so where a hex digit follows.
constexpr char kNoteTronquee[] = "note de version tronqu\351e";
constexpr char kNoteEndommagee[] = "note de version endommag\351e";
constexpr char kSectionsTronquees[] = "table des sections tronqu\351e";
constexpr char kNomsEndommages[] = "table des noms de sections endommag\351e";
constexpr char kSegmentsTronques[] = "table des segments tronqu\351e";

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

bool equalsNoCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

std::string number(std::uint64_t n) {
    return std::to_string(n);
}

// Bytes of the file, by range; a range outside the file fails.
class Source {
public:
    virtual ~Source() = default;
    virtual std::uint64_t size() const = 0;
    virtual bool read(std::uint64_t offset, void* out, std::size_t n) const = 0;

    bool contains(std::uint64_t offset, std::uint64_t n) const {
        return offset <= size() && n <= size() - offset;
    }
};

class MemorySource final : public Source {
public:
    explicit MemorySource(std::span<const unsigned char> image) : image_(image) {}
    std::uint64_t size() const override { return image_.size(); }
    bool read(std::uint64_t offset, void* out, std::size_t n) const override {
        if (!contains(offset, n)) return false;
        if (n) std::memcpy(out, image_.data() + offset, n);
        return true;
    }

private:
    std::span<const unsigned char> image_;
};

class FileSource final : public Source {
public:
    FileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::uint64_t size() const override { return size_; }
    bool read(std::uint64_t offset, void* out, std::size_t n) const override {
        if (!contains(offset, n)) return false;
        auto* p = static_cast<unsigned char*>(out);
        while (n > 0) {
            const ssize_t got = ::pread(fd_, p, n, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false; // an error, or the file shrank
            p += got;
            n -= static_cast<std::size_t>(got);
            offset += static_cast<std::uint64_t>(got);
        }
        return true;
    }

private:
    int fd_;
    std::uint64_t size_;
};

// Field access in the file's byte order.
struct Order {
    bool little = true;

    std::uint16_t u16(const unsigned char* p) const {
        return little ? static_cast<std::uint16_t>(p[0] | p[1] << 8)
                      : static_cast<std::uint16_t>(p[1] | p[0] << 8);
    }
    std::uint32_t u32(const unsigned char* p) const {
        const std::uint32_t a = u16(p), b = u16(p + 2);
        return little ? (a | b << 16) : (b | a << 16);
    }
    std::uint64_t u64(const unsigned char* p) const {
        const std::uint64_t a = u32(p), b = u32(p + 4);
        return little ? (a | b << 32) : (b | a << 32);
    }
};

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

struct Area {
    std::uint64_t offset;
    std::uint64_t size;
    std::uint64_t align;
};

class Parser {
public:
    Parser(const Source& source, const ElfMachine* expected) : src_(source), expected_(expected) {}

    // Fills the result's status, note and reason.
    void run(VersionNoteRead& out) {
        std::vector<Area> areas;
        if (!header() || !noteAreas(areas)) {
            out.status = VersionNoteRead::Status::Refused;
            out.reason = reason_;
            return;
        }
        std::vector<std::vector<unsigned char>> found;
        for (const Area& a : areas)
            if (!notesIn(a, found)) {
                out.status = VersionNoteRead::Status::Refused;
                out.reason = reason_;
                return;
            }
        if (found.empty()) {
            out.status = VersionNoteRead::Status::Missing;
            return;
        }
        if (found.size() > 1) {
            out.status = VersionNoteRead::Status::Refused;
            out.reason = "plusieurs notes de version";
            return;
        }
        std::string why;
        if (!decodeVersionNote(found.front(), out.note, why)) {
            out.status = VersionNoteRead::Status::Refused;
            out.reason = std::string(kNoteEndommagee) + " (" + why + ")";
            return;
        }
        out.status = VersionNoteRead::Status::Read;
    }

private:
    bool fail(std::string why) {
        reason_ = std::move(why);
        return false;
    }

    bool header() {
        unsigned char id[EI_NIDENT];
        if (!src_.read(0, id, sizeof id) || std::memcmp(id, ELFMAG, SELFMAG) != 0) {
            if (src_.size() >= SELFMAG && src_.read(0, id, SELFMAG) &&
                std::memcmp(id, ELFMAG, SELFMAG) == 0)
                return fail("en-t\xEAte ELF tronqu\xE9");
            return fail("n'est pas un fichier ELF");
        }
        if (id[EI_CLASS] != ELFCLASS32 && id[EI_CLASS] != ELFCLASS64)
            return fail("classe ELF inconnue (" + number(id[EI_CLASS]) + ")");
        if (id[EI_DATA] != ELFDATA2LSB && id[EI_DATA] != ELFDATA2MSB)
            return fail("ordre des octets ELF inconnu (" + number(id[EI_DATA]) + ")");
        if (id[EI_VERSION] != EV_CURRENT)
            return fail("version ELF inconnue (" + number(id[EI_VERSION]) + ")");
        wide_ = id[EI_CLASS] == ELFCLASS64;
        order_.little = id[EI_DATA] == ELFDATA2LSB;

        unsigned char h[sizeof(Elf64_Ehdr)];
        const std::size_t hsize = wide_ ? sizeof(Elf64_Ehdr) : sizeof(Elf32_Ehdr);
        if (!src_.read(0, h, hsize)) return fail("en-t\xEAte ELF tronqu\xE9");
        const std::uint16_t type = order_.u16(h + 16);
        const std::uint16_t machine = order_.u16(h + 18);
        if (expected_) {
            const char* bits = wide_ ? "64" : "32";
            const char* want = expected_->elfClass == ELFCLASS64 ? "64" : "32";
            if (id[EI_CLASS] != expected_->elfClass)
                return fail(std::string("fichier pour une autre machine (ELF ") + bits +
                            " bits au lieu de " + want + ")");
            if (id[EI_DATA] != expected_->data)
                return fail("fichier pour une autre machine (ordre des octets inverse)");
            if (machine != expected_->machine)
                return fail("fichier pour une autre machine (machine ELF " + number(machine) +
                            " au lieu de " + number(expected_->machine) + ")");
        }
        if (type != ET_DYN && type != ET_EXEC)
            return fail("ni biblioth\xE8que ni programme (type ELF " + number(type) + ")");
        if (wide_) {
            phoff_ = order_.u64(h + 32);
            shoff_ = order_.u64(h + 40);
            phentsize_ = order_.u16(h + 54);
            phnum_ = order_.u16(h + 56);
            shentsize_ = order_.u16(h + 58);
            shnum_ = order_.u16(h + 60);
            shstrndx_ = order_.u16(h + 62);
        } else {
            phoff_ = order_.u32(h + 28);
            shoff_ = order_.u32(h + 32);
            phentsize_ = order_.u16(h + 42);
            phnum_ = order_.u16(h + 44);
            shentsize_ = order_.u16(h + 46);
            shnum_ = order_.u16(h + 48);
            shstrndx_ = order_.u16(h + 50);
        }
        return true;
    }

    struct Section {
        std::uint32_t name = 0;
        std::uint32_t type = 0;
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
        std::uint32_t link = 0;
        std::uint64_t align = 0;
    };

    Section decode(const unsigned char* b) const {
        Section s;
        s.name = order_.u32(b);
        s.type = order_.u32(b + 4);
        if (wide_) {
            s.offset = order_.u64(b + 24);
            s.size = order_.u64(b + 32);
            s.link = order_.u32(b + 40);
            s.align = order_.u64(b + 48);
        } else {
            s.offset = order_.u32(b + 16);
            s.size = order_.u32(b + 20);
            s.link = order_.u32(b + 24);
            s.align = order_.u32(b + 32);
        }
        return s;
    }

    // Where the notes may be: the sections named ".note.vantrel" when the
    // file has a section table, else (a file stripped of it) every PT_NOTE.
    bool noteAreas(std::vector<Area>& areas) {
        if (shoff_ != 0) return sectionAreas(areas);
        return segmentAreas(areas);
    }

    bool sectionAreas(std::vector<Area>& areas) {
        if (shentsize_ != (wide_ ? sizeof(Elf64_Shdr) : sizeof(Elf32_Shdr)))
            return fail("en-t\xEAte ELF endommag\xE9 (taille des sections " + number(shentsize_) +
                        ")");
        std::uint64_t count = shnum_;
        std::uint64_t strIndex = shstrndx_;
        if (count == 0 || strIndex == SHN_XINDEX) {
            // Extended numbering: the real values sit in section 0.
            unsigned char b[sizeof(Elf64_Shdr)];
            if (!src_.read(shoff_, b, shentsize_)) return fail(kSectionsTronquees);
            const Section zero = decode(b);
            if (count == 0) count = zero.size;
            if (strIndex == SHN_XINDEX) strIndex = zero.link;
        }
        if (count == 0) return segmentAreas(areas);
        if (count > kMaxSections)
            return fail("en-t\xEAte ELF endommag\xE9 (" + number(count) + " sections)");
        if (strIndex == SHN_UNDEF || strIndex >= count)
            return fail("en-t\xEAte ELF endommag\xE9 (table des noms de sections)");
        // The table and the section names, each in one read.
        std::vector<unsigned char> table(static_cast<std::size_t>(count * shentsize_));
        if (!src_.read(shoff_, table.data(), table.size())) return fail(kSectionsTronquees);
        const Section noms = decode(&table[strIndex * shentsize_]);
        if (noms.type != SHT_STRTAB || noms.size > kMaxNames) return fail(kNomsEndommages);
        std::vector<char> names(static_cast<std::size_t>(noms.size));
        if (!src_.read(noms.offset, names.data(), names.size())) return fail(kNomsEndommages);

        constexpr std::size_t want = sizeof kSectionName; // with the zero
        for (std::uint64_t i = 1; i < count; ++i) {
            const Section s = decode(&table[i * shentsize_]);
            if (s.name >= names.size() || names.size() - s.name < want ||
                std::memcmp(&names[s.name], kSectionName, want) != 0)
                continue;
            if (s.type != SHT_NOTE)
                return fail(std::string("la section ") + kSectionName + " n'est pas une note");
            if (s.size > kMaxNoteArea)
                return fail(std::string(kNoteEndommagee) + " (" + number(s.size) + " octets)");
            if (!src_.contains(s.offset, s.size)) return fail(kNoteTronquee);
            areas.push_back({s.offset, s.size, s.align});
        }
        return true;
    }

    bool segmentAreas(std::vector<Area>& areas) {
        if (phoff_ == 0 || phnum_ == 0) return true;
        if (phentsize_ != (wide_ ? sizeof(Elf64_Phdr) : sizeof(Elf32_Phdr)))
            return fail("en-t\xEAte ELF endommag\xE9 (taille des segments " + number(phentsize_) +
                        ")");
        if (!src_.contains(phoff_, std::uint64_t{phnum_} * phentsize_))
            return fail(kSegmentsTronques);
        for (std::uint64_t i = 0; i < phnum_; ++i) {
            unsigned char b[sizeof(Elf64_Phdr)];
            if (!src_.read(phoff_ + i * phentsize_, b, phentsize_)) return fail(kSegmentsTronques);
            if (order_.u32(b) != PT_NOTE) continue;
            Area a;
            if (wide_) {
                a.offset = order_.u64(b + 8);
                a.size = order_.u64(b + 32);
                a.align = order_.u64(b + 48);
            } else {
                a.offset = order_.u32(b + 4);
                a.size = order_.u32(b + 16);
                a.align = order_.u32(b + 28);
            }
            if (a.size > kMaxNoteArea)
                return fail("segment de notes endommag\xE9 (" + number(a.size) + " octets)");
            if (!src_.contains(a.offset, a.size)) return fail("segment de notes tronqu\xE9");
            areas.push_back(a);
        }
        return true;
    }

    // Collects the descriptors of our notes in one area.
    bool notesIn(const Area& area, std::vector<std::vector<unsigned char>>& found) {
        std::vector<unsigned char> bytes(static_cast<std::size_t>(area.size));
        if (!src_.read(area.offset, bytes.data(), bytes.size())) return fail(kNoteTronquee);
        // Entries are padded to 4 bytes, or to 8 in an area aligned so.
        const std::uint64_t align = area.align == 8 ? 8 : 4;
        auto padded = [align](std::uint64_t n) { return (n + align - 1) / align * align; };
        std::uint64_t at = 0;
        const std::uint64_t end = bytes.size();
        while (at < end) {
            if (end - at < 12) {
                // Padding at the end of the area is not a note.
                if (std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(),
                                [](unsigned char b) { return b == 0; }))
                    break;
                return fail(kNoteTronquee);
            }
            const std::uint64_t namesz = order_.u32(&bytes[at]);
            const std::uint64_t descsz = order_.u32(&bytes[at + 4]);
            const std::uint32_t type = order_.u32(&bytes[at + 8]);
            // Offsets from the area's start, which is aligned; 32-bit sizes
            // in 64-bit arithmetic cannot overflow.
            const std::uint64_t name = at + 12;
            if (namesz > end - name) return fail(kNoteTronquee);
            const std::uint64_t desc = padded(name + namesz);
            if (desc > end || descsz > end - desc) return fail(kNoteTronquee);
            at = std::min(padded(desc + descsz), end);
            if (namesz == sizeof kOwner && type == kNoteType &&
                std::memcmp(&bytes[name], kOwner, sizeof kOwner) == 0)
                found.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(desc),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(desc + descsz));
        }
        return true;
    }

    const Source& src_;
    const ElfMachine* expected_;
    std::string reason_;
    Order order_;
    bool wide_ = false;
    std::uint64_t phoff_ = 0, shoff_ = 0;
    std::uint16_t phentsize_ = 0, phnum_ = 0, shentsize_ = 0, shnum_ = 0, shstrndx_ = 0;
};

VersionNoteRead parse(const Source& source, const ElfMachine* expected, std::string path) {
    VersionNoteRead out;
    out.path = std::move(path);
    Parser(source, expected).run(out);
    return out;
}

} // namespace

std::uint32_t VersionNote::versionWord() const {
    const auto& v = productVersion;
    return (std::uint32_t{v[0]} & 0xFF) << 24 | (std::uint32_t{v[1]} & 0xFF) << 16 |
           (std::uint32_t{v[2]} & 0xFF) << 8 | (std::uint32_t{v[3]} & 0xFF);
}

const std::string* VersionNote::value(std::string_view key) const {
    for (const auto& [k, v] : values)
        if (equalsNoCaseAscii(k, key)) return v.empty() ? nullptr : &v;
    return nullptr;
}

ElfMachine ElfMachine::host() {
    ElfMachine m;
    m.elfClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    m.data = ELFDATA2MSB;
#else
    m.data = ELFDATA2LSB;
#endif
#if defined(__x86_64__)
    m.machine = EM_X86_64;
#elif defined(__i386__)
    m.machine = EM_386;
#elif defined(__aarch64__)
    m.machine = EM_AARCH64;
#elif defined(__arm__)
    m.machine = EM_ARM;
#elif defined(__riscv)
    m.machine = EM_RISCV;
#elif defined(__powerpc64__)
    m.machine = EM_PPC64;
#elif defined(__s390x__)
    m.machine = EM_S390;
#else
#error "ELF machine of this platform unknown"
#endif
    return m;
}

std::string VersionNoteRead::message() const {
    if (reason.empty()) return path;
    return path + " : " + reason;
}

bool decodeVersionNote(std::span<const unsigned char> desc, VersionNote& note,
                       std::string& reason) {
    note = VersionNote{};
    std::size_t at = 0;
    auto take16 = [&](std::uint16_t& v) {
        if (desc.size() - at < 2) return false;
        v = le16(desc.data() + at);
        at += 2;
        return true;
    };
    auto bytes = [&](std::string& s) {
        std::uint16_t n = 0;
        if (!take16(n) || desc.size() - at < n) return false;
        s.assign(reinterpret_cast<const char*>(desc.data() + at), n);
        at += n;
        return true;
    };
    auto refuse = [&](std::string why) {
        note = VersionNote{};
        reason = std::move(why);
        return false;
    };
    std::uint16_t format = 0;
    if (!take16(format)) return refuse("vide");
    if (format != kFormat) return refuse("format " + number(format) + " inconnu");
    bool whole = take16(note.fileType);
    for (auto& v : note.fileVersion)
        whole = whole && take16(v);
    for (auto& v : note.productVersion)
        whole = whole && take16(v);
    std::uint16_t count = 0;
    whole = whole && take16(count);
    for (std::uint16_t i = 0; whole && i < count; ++i) {
        std::uint16_t language = 0, page = 0;
        whole = take16(language) && take16(page);
        if (whole) note.translations.push_back(std::uint32_t{language} << 16 | page);
    }
    whole = whole && take16(count);
    for (std::uint16_t i = 0; whole && i < count; ++i) {
        std::string key, value;
        whole = bytes(key) && bytes(value);
        if (whole) note.values.emplace_back(std::move(key), std::move(value));
    }
    if (!whole) return refuse("descripteur tronqu\xE9");
    if (at != desc.size()) return refuse(number(desc.size() - at) + " octets en trop");
    return true;
}

VersionNoteRead readVersionNote(std::span<const unsigned char> image, const ElfMachine* expected,
                                std::string name) {
    return parse(MemorySource(image), expected, std::move(name));
}

VersionNoteRead readVersionNote(const std::string& path, const ElfMachine& expected) {
    VersionNoteRead out;
    out.path = path;
    // Non-blocking, so that a FIFO named like a plug-in cannot hang the scan.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        out.reason = errno == ENOENT
                         ? "fichier absent"
                         : std::string("ouverture impossible (") + std::strerror(errno) + ")";
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.reason = "n'est pas un fichier ordinaire";
        return out;
    }
    const FileSource source(fd, static_cast<std::uint64_t>(st.st_size));
    return parse(source, &expected, path);
}

std::string fileVersionText(const std::string& path) {
    const VersionNoteRead lu = readVersionNote(path);
    if (!lu.ok()) return {};
    if (const std::string* v = lu.note.value("FileVersion")) return *v;
    const auto& f = lu.note.fileVersion;
    return number(f[0]) + "." + number(f[1]) + "." + number(f[2]) + "." + number(f[3]);
}

} // namespace vtr
