/*
 * Reads and writes whole files for the tests and gives each test its own temporary folder, deleted
 * with the object. A failure is reported to the running test and does not stop it.
 */
#include "tests/plugins/fichiers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace fichiers {

std::string fixture(const std::string& name) {
    return std::string(VTR_FIXTURES_DIR) + "/" + name;
}

Bytes lire(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

DossierTemporaire::DossierTemporaire() {
    const char* tmp = std::getenv("TMPDIR");
    std::string modele = std::string(tmp && *tmp ? tmp : "/tmp") + "/vtr-plugins-XXXXXX";
    // mkdtemp replaces the X characters in the string itself, so the name is kept after the call.
    // On failure dossier_ stays empty.
    if (::mkdtemp(modele.data())) dossier_ = modele;
    EXPECT_FALSE(dossier_.empty()) << "mkdtemp";
}

DossierTemporaire::~DossierTemporaire() {
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!dossier_.empty()) std::filesystem::remove_all(dossier_, ec);
}

std::string DossierTemporaire::ecrire(const std::string& name, const Bytes& content) const {
    const std::string path = chemin(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(content.data()),
              static_cast<std::streamsize>(content.size()));
    EXPECT_TRUE(out.good()) << path;
    return path;
}

} // namespace fichiers
