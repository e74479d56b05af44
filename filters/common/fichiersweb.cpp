/*
 * Reads and creates whole files for copying, with a result that tells a refused source and an
 * existing target from a plain failure. CopierFichier reads the source into memory within a size
 * limit, then creates the target from it; an existing target is never overwritten.
 */
#include "filters/common/fichiersweb.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/uniquefd.h"

namespace vtr::filtres {

Copie LireFichierRegulier(const std::string& chemin, std::string& contenu, std::size_t taille) {
    contenu.clear();
    // Without O_NONBLOCK, opening a named pipe would wait for a writer before its type could be
    // checked. O_NOFOLLOW makes a symbolic link as last component fail with ELOOP.
    vtr::UniqueFd fd(::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd) return errno == ELOOP ? Copie::Refusee : Copie::Echec;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) return Copie::Echec;
    if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > taille)
        return Copie::Refusee;
    contenu.resize(static_cast<std::size_t>(st.st_size));
    std::size_t lu = 0;
    while (lu < contenu.size()) {
        const ssize_t n = ::read(fd.get(), contenu.data() + lu, contenu.size() - lu);
        if (n < 0 && errno == EINTR) continue;
        // An end of file here means the file shrank after its size was taken, which counts as a
        // failure.
        if (n <= 0) return Copie::Echec;
        lu += static_cast<std::size_t>(n);
    }
    return Copie::Copiee;
}

Copie CreerFichier(const std::string& chemin, const std::string& contenu) {
    vtr::UniqueFd fd(
        ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd) return errno == EEXIST ? Copie::Existante : Copie::Echec;
    std::size_t ecrit = 0;
    bool ok = true;
    while (ok && ecrit < contenu.size()) {
        const ssize_t n = ::write(fd.get(), contenu.data() + ecrit, contenu.size() - ecrit);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            ecrit += static_cast<std::size_t>(n);
    }
    // Closing can report a late write error, so its result counts too.
    if (!fd.reset()) ok = false;
    if (!ok) {
        ::unlink(chemin.c_str());
        return Copie::Echec;
    }
    return Copie::Copiee;
}

Copie CopierFichier(const std::string& source, const std::string& cible, std::size_t taille) {
    struct stat st;
    // lstat also finds a dangling link. This test only spares the read; O_EXCL in CreerFichier
    // decides if the target appears meanwhile.
    if (::lstat(cible.c_str(), &st) == 0) return Copie::Existante;
    std::string contenu;
    const Copie lu = LireFichierRegulier(source, contenu, taille);
    if (lu != Copie::Copiee) return lu;
    return CreerFichier(cible, contenu);
}

// "a" gives ".", "/a" gives "/" and "/a/b" gives "/a".
std::string DossierDe(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    if (barre == std::string::npos) return ".";
    if (barre == 0) return "/";
    return chemin.substr(0, barre);
}

bool IsDossier(const std::string& chemin) {
    struct stat st;
    return ::stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace vtr::filtres
