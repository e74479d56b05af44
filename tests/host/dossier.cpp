/*
 * Gives each test a fresh temporary folder, fills it with copied or written files, and removes the
 * whole tree when the object goes. Failures are reported through non-fatal gtest expectations, so
 * a test runs on after one.
 */
#include "tests/host/dossier.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/paths.h"

namespace hote {

std::string fixture(const std::string& nom) {
    return std::string(VTR_HOST_FIXTURES_DIR) + "/" + nom;
}

Dossier::Dossier() {
    const char* tmp = std::getenv("TMPDIR");
    std::string modele = std::string(tmp && *tmp ? tmp : "/tmp") + "/vtr-hote-XXXXXX";
    // mkdtemp replaces the X characters in place, hence the writable buffer. On failure chemin_
    // stays empty, and the destructor then removes nothing.
    if (::mkdtemp(modele.data())) chemin_ = modele;
    EXPECT_FALSE(chemin_.empty()) << "mkdtemp";
}

Dossier::~Dossier() {
    std::error_code ec;
    // The error code overload reports a failed removal without throwing, since an exception
    // leaving a destructor would end the program.
    if (!chemin_.empty()) std::filesystem::remove_all(chemin_, ec);
}

void Dossier::copier(const std::string& f, const std::string& nom) const {
    copierFichier(fixture(f), nom.empty() ? f : nom);
}

void Dossier::copierFichier(const std::string& source, const std::string& nom) const {
    std::error_code ec;
    std::filesystem::copy_file(source, chemin(nom),
                               std::filesystem::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << source << ": " << ec.message();
    // Whatever the umask of the build, as an installer leaves them.
    using std::filesystem::perms;
    std::filesystem::permissions(chemin(nom),
                                 perms::owner_all | perms::group_read | perms::group_exec |
                                     perms::others_read | perms::others_exec,
                                 ec);
}

void Dossier::copier(std::initializer_list<const char*> fixtures) const {
    for (const char* f : fixtures)
        copier(f);
}

void Dossier::ecrire(const std::string& nom, const std::string& contenu) const {
    std::ofstream out(chemin(nom), std::ios::binary | std::ios::trunc);
    out << contenu;
    EXPECT_TRUE(out.good()) << nom;
}

std::string programme() {
    // This static's address lies inside the module this code is linked into.
    static const int ici = 0;
    return vtr::modulePath(&ici);
}

} // namespace hote
