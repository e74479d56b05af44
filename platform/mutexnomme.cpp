/*
 * Takes or probes a named lock by way of a write lock on a file whose path Chemin builds from the
 * name. The constructor and EstPris open that file through the same helper, and the constructor
 * keeps the descriptor only once the lock is granted. The lock belongs to the open file
 * description, so two objects in one process exclude each other too.
 */
#include "platform/mutexnomme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace vtr {
namespace {

bool DossierPrive(const std::string& d) {
    struct stat st {};
    return ::stat(d.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

bool NomSimple(std::string_view nom) {
    return !nom.empty() && nom != "." && nom != ".." && nom.find('/') == std::string_view::npos &&
           nom.find('\0') == std::string_view::npos;
}

UniqueFd OuvrirVerrou(std::string_view nom) {
    if (!NomSimple(nom)) return UniqueFd();
    const std::string chemin = MutexNomme::Chemin(nom);
    return UniqueFd(::open(chemin.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
}

struct flock Verrou(short type) {
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    // A length of 0 reaches to the end of the file however long it is, so even an empty file can
    // be locked.
    l.l_len = 0;
    return l;
}

} // namespace

std::string MutexNomme::Chemin(std::string_view nom) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && DossierPrive(runtime))
        return std::string(runtime) + "/" + std::string(nom);
    const char* t = std::getenv("TMPDIR");
    std::string dossier = (t && t[0] == '/') ? t : "/tmp";
    // The temporary folder may be shared, so the user number keeps users apart: /tmp/NAME-1000 for
    // user 1000.
    return dossier + "/" + std::string(nom) + "-" + std::to_string(::getuid());
}

MutexNomme::MutexNomme(std::string_view nom) {
    UniqueFd fd = OuvrirVerrou(nom);
    if (!fd) return;
    struct flock l = Verrou(F_WRLCK);
    if (::fcntl(fd.get(), F_OFD_SETLK, &l) == 0) fd_ = std::move(fd);
}

bool MutexNomme::EstPris(std::string_view nom) {
    UniqueFd fd = OuvrirVerrou(nom);
    if (!fd) return false;
    struct flock l = Verrou(F_WRLCK);
    if (::fcntl(fd.get(), F_OFD_GETLK, &l) != 0) return false;
    return l.l_type != F_UNLCK;
}

} // namespace vtr
