/*
 * Loads a whole file with POSIX calls and keeps two failures apart: no value when it can't be
 * opened or isn't a regular file, and a value with lu false when it is too large or came up short.
 */
#include "filters/paradox/fichierparadox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vtr::paradox {

std::optional<std::vector<std::uint8_t>> LireFichier(const std::string& chemin, bool& lu) {
    lu = false;
    int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<std::uint8_t> octets;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::size_t>(st.st_size) <= kTailleFichierMax) {
        octets.resize(static_cast<std::size_t>(st.st_size));
        std::size_t fait = 0;
        while (fait < octets.size()) {
            ssize_t n = ::read(fd, octets.data() + fait, octets.size() - fait);
            if (n <= 0) break;
            fait += static_cast<std::size_t>(n);
        }
        // An empty file counts as read, with 0 of 0 bytes.
        lu = fait == octets.size();
    } else if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    ::close(fd);
    return octets;
}

} // namespace vtr::paradox
