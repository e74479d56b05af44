/*
 * Feeds a loading archive from a regular file through one reusable buffer. Read copies from the
 * window m_fenetre laid over that buffer and calls Remplir whenever the window is empty, so the
 * descriptor stands ahead of the reader by what the window still holds. Ouvrir has to succeed
 * first. The end of the file shows as a short count, a system error as an exception.
 */
#include "model/archivefichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

constexpr std::size_t TAILLE_TAMPON = 64 * 1024;

std::string TexteErreur(const std::string& quoi, const std::string& chemin, int erreur) {
    return quoi + " " + chemin + ": " + std::error_code(erreur, std::generic_category()).message();
}

} // namespace

bool CArchiveFichier::Ouvrir(const std::string& chemin, std::string* erreur) {
    m_chemin = chemin;
    m_fenetre = {};
    vtr::UniqueFd fd(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) {
        if (erreur) *erreur = TexteErreur("cannot open", chemin, errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) {
        if (erreur) *erreur = TexteErreur("cannot read", chemin, errno);
        return false;
    }
    // A device or a pipe would never end, or never hold a tournament.
    if (!S_ISREG(st.st_mode)) {
        if (erreur) *erreur = "not a regular file: " + chemin;
        return false;
    }
    // Kept only once both checks have passed; the early returns above leave m_fd as it was.
    m_fd = std::move(fd);
    m_tampon.resize(TAILLE_TAMPON);
    return true;
}

// Call it only with a drained window, since the buffer is overwritten from its start. False means
// end of file or no open file.
bool CArchiveFichier::Remplir() {
    if (!m_fd) return false;
    for (;;) {
        const ssize_t n = ::read(m_fd.get(), m_tampon.data(), m_tampon.size());
        if (n < 0) {
            // A signal arriving before any byte is no read error, so the call is repeated.
            if (errno == EINTR) continue;
            throw CArchiveException(CArchiveException::generic,
                                    TexteErreur("cannot read", m_chemin, errno));
        }
        // What the piece holds is read from the window, also straight.
        m_fenetre = {m_tampon.data(), m_tampon.data() + n};
        return n > 0;
    }
}

std::size_t CArchiveFichier::Read(void* buffer, std::size_t n) {
    auto* p = static_cast<std::uint8_t*>(buffer);
    std::size_t lus = 0;
    while (lus < n) {
        if (m_fenetre.debut == m_fenetre.fin && !Remplir()) break;
        // With an empty window and full pieces, a request for 100000 bytes takes 65536, refills,
        // then takes 34464.
        const std::size_t k =
            std::min(n - lus, static_cast<std::size_t>(m_fenetre.fin - m_fenetre.debut));
        std::memcpy(p + lus, m_fenetre.debut, k);
        m_fenetre.debut += k;
        lus += k;
    }
    return lus;
}

void CArchiveFichier::Write(const void*, std::size_t) {
    throw CArchiveException(CArchiveException::generic, "write to a loading archive");
}
