#include "platform/inifile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/atomicfile.h"
#include "platform/inidocument.h"
#include "platform/uniquefd.h"

namespace vtr {
namespace {

// Larger files are not settings files; they are left alone.
constexpr off_t kMaxFileSize = 64 << 20;

// File time stamps are coarse (a clock tick; two seconds on FAT), so a
// file changed within that long of our reading it may have changed again
// with the same stamps; only older stamps are trusted without a look.
constexpr std::int64_t kStampTrust = 2'000'000'000;

std::int64_t nanos(const struct timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    std::int64_t mtime = 0;
    std::int64_t ctime = 0;

    static Stamp of(const struct stat& st) {
        return {st.st_dev, st.st_ino, st.st_size, nanos(st.st_mtim), nanos(st.st_ctim)};
    }
    bool operator==(const Stamp&) const = default;
};

struct Snapshot {
    explicit Snapshot(std::string bytes = {}, bool readable = true)
        : usable(readable), doc(std::move(bytes)) {}
    const std::string& bytes() const { return doc.bytes(); }

    // false when the file exists but could not be read: reads then see an
    // empty file, and writes are refused so as not to wipe it.
    bool usable;
    ini::Document doc;
};

struct CacheEntry {
    Stamp stamp;
    bool stampValid = false;
    std::int64_t readAt = 0;
    std::shared_ptr<const Snapshot> snapshot;
};

std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, CacheEntry>& cache() {
    static std::map<std::string, CacheEntry> c;
    return c;
}

std::int64_t nowNanos() {
    struct timespec t;
    ::clock_gettime(CLOCK_REALTIME, &t);
    return nanos(t);
}

const std::shared_ptr<const Snapshot>& emptySnapshot() {
    static const auto empty = std::make_shared<const Snapshot>();
    return empty;
}

std::shared_ptr<const Snapshot> unusable() {
    return std::make_shared<const Snapshot>("", false);
}

// The file as it is now; called with the cache locked.
std::shared_ptr<const Snapshot> load(const std::string& path) {
    CacheEntry& entry = cache()[path];
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        entry = CacheEntry{};
        return errno == ENOENT || errno == ENOTDIR ? emptySnapshot() : unusable();
    }
    const Stamp stamp = Stamp::of(st);
    if (entry.snapshot && entry.stampValid && entry.stamp == stamp &&
        stamp.mtime < entry.readAt - kStampTrust && stamp.ctime < entry.readAt - kStampTrust)
        return entry.snapshot;

    const std::int64_t readAt = nowNanos();
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileSize) {
        entry = CacheEntry{};
        return unusable();
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) bytes.resize(got + 4096); // it may have grown
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            entry = CacheEntry{};
            return unusable();
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        if (got > static_cast<std::size_t>(kMaxFileSize)) {
            entry = CacheEntry{};
            return unusable();
        }
    }
    bytes.resize(got);
    entry.stamp = Stamp::of(st);
    entry.stampValid = true;
    entry.readAt = readAt;
    if (!entry.snapshot || entry.snapshot->bytes() != bytes)
        entry.snapshot = std::make_shared<const Snapshot>(std::move(bytes));
    return entry.snapshot;
}

std::shared_ptr<const Snapshot> current(const std::string& path) {
    std::lock_guard lock(cacheMutex());
    return load(path);
}

// Reads the file, applies the edit and writes the result in one step, so
// that objects of this program sharing the file never lose each other's
// writes.
template <typename Edit> bool update(const std::string& path, Edit edit) {
    std::lock_guard lock(cacheMutex());
    const auto before = load(path);
    if (!before->usable) return false;
    std::optional<std::string> after = edit(before->doc);
    if (!after) return false;
    if (*after == before->bytes()) return true;
    if (!replaceFile(path, *after)) return false;
    // The next read looks at the file again before it trusts this.
    CacheEntry& entry = cache()[path];
    entry.stampValid = false;
    entry.snapshot = std::make_shared<const Snapshot>(std::move(*after));
    return true;
}

// An optional sign and leading decimal digits, as the platform's reader.
bool parseLeadingInt(std::string_view s, int& out) {
    s = ini::trim(s);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t first = i;
    std::int64_t v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        if (v > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (i == first) return false;
    if (negative) v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

std::string IniFile::getString(std::string_view section, std::string_view key,
                               std::string_view def) const {
    const auto snap = current(path_);
    const ini::Entry* e = snap->doc.entry(section, key);
    return e ? std::string(e->value) : std::string(def);
}

int IniFile::getInt(std::string_view section, std::string_view key, int def) const {
    const auto snap = current(path_);
    const ini::Entry* e = snap->doc.entry(section, key);
    int v;
    return e && parseLeadingInt(e->value, v) ? v : def;
}

bool IniFile::hasKey(std::string_view section, std::string_view key) const {
    return current(path_)->doc.entry(section, key) != nullptr;
}

bool IniFile::hasSection(std::string_view section) const {
    return current(path_)->doc.section(section) != nullptr;
}

std::vector<std::string> IniFile::sections() const {
    return current(path_)->doc.sectionNames();
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    return current(path_)->doc.keyNames(section);
}

bool IniFile::setString(std::string_view section, std::string_view key, std::string_view value) {
    return update(path_, [&](const ini::Document& d) { return d.withValue(section, key, value); });
}

bool IniFile::deleteKey(std::string_view section, std::string_view key) {
    return update(path_, [&](const ini::Document& d) {
        return std::optional<std::string>(d.withoutKey(section, key));
    });
}

bool IniFile::deleteSection(std::string_view section) {
    return update(path_, [&](const ini::Document& d) {
        return std::optional<std::string>(d.withoutSection(section));
    });
}

} // namespace vtr
