#include "tests/types_fr/outils.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testtypes {

Plugin::Plugin(std::string chemin) : chemin_(std::move(chemin)) {
    handle_ = dlopen(chemin_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw std::runtime_error(std::string("dlopen: ") + dlerror());
    get_ = reinterpret_cast<PFN_GetObjectFactory>(dlsym(handle_, kGetObjectFactoryName));
    ressource_ = reinterpret_cast<PFN_VtrRessource>(dlsym(handle_, kVtrRessourceName));
}

Plugin& Plugin::fr() {
    static Plugin p(VTR_TYPES_FR_SO);
    return p;
}

Plugin& Plugin::frTeam() {
    static Plugin p(VTR_TYPES_FRTEAM_SO);
    return p;
}

IObjectFactory* Plugin::fabrique(const std::string& parametres) const {
    setenv("VTR_TYPES_PARAM", parametres.empty() ? "/nonexistent/vtrParam.ini" : parametres.c_str(),
           1);
    IObjectFactory* f = nullptr;
    if (!get_ || get_(&f) != VTR_S_OK) return nullptr;
    return f;
}

IObjectFactory* Plugin::fabriqueDuDossier() const {
    unsetenv("VTR_TYPES_PARAM");
    IObjectFactory* f = nullptr;
    if (!get_ || get_(&f) != VTR_S_OK) return nullptr;
    return f;
}

const char* Plugin::chaine(std::uint32_t id) const {
    std::uint32_t taille = 0;
    return ressource_ ? static_cast<const char*>(ressource_(VTR_RT_STRING, id, &taille)) : nullptr;
}

VTR_RESULT ArchiveMemoire::QueryInterface(const void*, void** out) {
    if (out) *out = nullptr;
    return VTR_E_NOINTERFACE;
}

std::uint32_t ArchiveMemoire::Read(void* buffer, std::uint32_t length) {
    const std::size_t n = std::min<std::size_t>(length, octets_.size() - position_);
    if (n) std::memcpy(buffer, octets_.data() + position_, n);
    position_ += n;
    return static_cast<std::uint32_t>(n);
}

void ArchiveMemoire::Write(const void* buffer, std::uint32_t length) {
    const auto* p = static_cast<const std::uint8_t*>(buffer);
    octets_.insert(octets_.end(), p, p + length);
}

VTR_RESULT DateTest::QueryInterface(const void*, void** out) {
    if (out) *out = nullptr;
    return VTR_E_NOINTERFACE;
}

DossierTemp::DossierTemp() {
    std::string modele = (std::filesystem::temp_directory_path() / "vtrtypesXXXXXX").string();
    if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
    chemin_ = modele;
}

DossierTemp::~DossierTemp() {
    std::error_code ec;
    std::filesystem::remove_all(chemin_, ec);
}

std::string DossierTemp::ecrire(const std::string& nom, const std::string& octets) const {
    const std::string chemin = chemin_ + "/" + nom;
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return chemin;
}

namespace {

// The program takes the locale of its environment, as a Qt program does, so
// that running it under LC_ALL=fr_FR.UTF-8 puts the C locale to the test.
class LocaleDeLEnvironnement : public ::testing::Environment {
public:
    void SetUp() override { std::setlocale(LC_ALL, ""); }
};

const auto* const kLocale = ::testing::AddGlobalTestEnvironment(new LocaleDeLEnvironnement);

} // namespace

} // namespace testtypes
