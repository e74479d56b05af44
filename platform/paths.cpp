/*
 * Finds the running program and its modules, then picks the folders for settings and data. Both
 * choices go through besideProgramOr, which prefers the program's folder and otherwise builds a
 * folder under an XDG base. Nothing is cached, so each call looks at the environment and the
 * folder's permissions again.
 */
#include "platform/paths.h"

#include <dlfcn.h>
#include <link.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

namespace vtr {
namespace {

std::string readLink(const char* path) {
    std::vector<char> buf(256);
    for (;;) {
        const ssize_t n = ::readlink(path, buf.data(), buf.size());
        if (n < 0) return {};
        // readlink neither ends the text with a zero nor reports a cut, so a result that fills the
        // buffer may be incomplete. 256 bytes in a 256-byte buffer cause another try with 512.
        if (static_cast<std::size_t>(n) < buf.size()) return std::string(buf.data(), n);
        buf.resize(buf.size() * 2);
    }
}

std::string realPath(const char* path) {
    std::unique_ptr<char, decltype(&std::free)> r(::realpath(path, nullptr), &std::free);
    return r ? std::string(r.get()) : std::string();
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string homeDir() {
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') return h;
    struct passwd pw;
    struct passwd* found = nullptr;
    std::vector<char> buf(4096);
    // The call also returns 0 when the user has no entry, leaving found null, so both are tested.
    // The folder's text lies in buf and is copied into the returned string before buf goes away.
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    return "/tmp";
}

// An XDG base folder: the variable when it holds an absolute path, else the
// documented default under the home folder.
std::string xdgBase(const char* variable, const char* fallback) {
    // A relative value is ignored like an unset one, since it would depend on the current folder.
    if (const char* v = std::getenv(variable); v && v[0] == '/') return v;
    return homeDir() + "/" + fallback;
}

// Makes the folder and any missing parent, each new one mode 0700.
void makeFolders(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string part = path.substr(0, i);
            // Parents usually exist already, so EEXIST goes on to the next part; another error
            // ends the work without a report, and besideProgramOr still returns the path.
            if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return;
        }
    }
}

bool writableFolder(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

std::string besideProgramOr(const char* variable, const char* fallback) {
    const std::string program = programDir();
    if (!program.empty() && writableFolder(program)) return program;
    const std::string dir = xdgBase(variable, fallback) + "/vantrel";
    makeFolders(dir);
    return dir;
}

} // namespace

std::string modulePath(const void* addressInModule) {
    Dl_info info{};
    struct link_map* map = nullptr;
    // RTLD_DL_LINKMAP makes dladdr1 store the module's link map entry in map; a return of 0 means
    // that no loaded module holds the address.
    if (!addressInModule ||
        ::dladdr1(addressInModule, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0)
        return {};
    // The program itself has no name in the link map; the kernel knows it.
    if (!map || !map->l_name || map->l_name[0] == '\0') return readLink("/proc/self/exe");
    const std::string real = realPath(map->l_name);
    // If the path cannot be resolved, the loader's own name for the module is returned as it
    // stands.
    return real.empty() ? std::string(map->l_name) : real;
}

std::string programDir() {
    // Tests run the program's code from elsewhere and say where it lives.
    if (const char* o = std::getenv("VTR_PROGRAM_DIR"); o && o[0] == '/') {
        std::string dir(o);
        // Trailing slashes go, but a lone "/" stays, as an empty result would mean that the folder
        // is unknown.
        while (dir.size() > 1 && dir.back() == '/')
            dir.pop_back();
        return dir;
    }
    const std::string exe = readLink("/proc/self/exe");
    return exe.empty() ? std::string() : folderOf(exe);
}

std::string settingsDir() {
    return besideProgramOr("XDG_CONFIG_HOME", ".config");
}

std::string dataDir() {
    return besideProgramOr("XDG_DATA_HOME", ".local/share");
}

std::string settingsFile() {
    return settingsDir() + "/vantrel.ini";
}

} // namespace vtr
