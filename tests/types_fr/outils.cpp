/*
 * Opens the plug-in libraries, makes factories from them and supplies the in-memory archive,
 * temporary folder, awkward texts and score check that the tests share. A library is opened once,
 * at the first call of its accessor, and its two entry points are looked up then; each factory
 * call afterwards first sets or clears VTR_TYPES_PARAM, so the variable must be right before the
 * entry point runs. That variable belongs to the whole process and keeps its last value until
 * another factory is asked for.
 */
#include "tests/types_fr/outils.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/random.h"

namespace testtypes {

Plugin::Plugin(std::string chemin) : chemin_(std::move(chemin)) {
    // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a test, and
    // RTLD_LOCAL keeps the symbols of one library from satisfying those of the other.
    handle_ = dlopen(chemin_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw std::runtime_error(std::string("dlopen: ") + dlerror());
    // A missing export does not throw: the pointer stays null, and fabrique, fabriqueDuDossier and
    // chaine then answer null.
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
    // A request beyond the end is cut to the bytes left, so the caller sees a short count, and 0
    // once everything is read. The position never passes the size, which keeps the subtraction
    // from wrapping.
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
    // mkdtemp replaces the X characters in place, so it needs a writable string, and the final
    // path is known only afterwards.
    std::string modele = (std::filesystem::temp_directory_path() / "vtrtypesXXXXXX").string();
    if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
    chemin_ = modele;
}

DossierTemp::~DossierTemp() {
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(chemin_, ec);
}

std::string DossierTemp::ecrire(const std::string& nom, const std::string& octets) const {
    const std::string chemin = chemin_ + "/" + nom;
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return chemin;
}

Texte::Texte(const std::string& t, std::string n)
    : octets(std::make_unique<char[]>(t.size() + 1)), nom(std::move(n)) {
    std::memcpy(octets.get(), t.c_str(), t.size() + 1);
}

std::vector<Texte> textes() {
    std::vector<Texte> t;
    t.emplace_back(std::string(1000, 'x'), "1000 x");
    t.emplace_back(std::string(1000, '9'), "1000 digits");
    t.emplace_back(std::string(1000, '/'), "1000 slashes");
    t.emplace_back(std::string(1000, ' '), "1000 blanks");
    std::string alterne;
    for (int i = 0; i < 500; ++i)
        alterne += "6/";
    t.emplace_back(alterne, "6/6/6/...");
    std::string sets;
    for (int i = 0; i < 200; ++i)
        sets += "6/4 ";
    t.emplace_back(sets, "200 sets");
    t.emplace_back("\x81\x8D\x8F\x90\x9D", "bytes undefined in 1252");
    t.emplace_back("\xC3\xA9"
                   "t\xC3\xA9 6/4 \xE2\x82\xAC",
                   "UTF-8");
    // The literal is split because a hex escape takes every hex digit that follows; joined, the 1
    // would become part of \x89.
    t.emplace_back("N\xC3\x89"
                   "1",
                   "UTF-8 in a name");
    t.emplace_back("1234567V\xFF", "licence and noise");
    t.emplace_back("\xFF\xFE\xFD", "high bytes");
    // The fixed seed gives the same noise on each run, so a failure can be repeated from its name.
    vtr::Random r(20240601);
    for (int n = 0; n < 40; ++n) {
        std::string bruit;
        const int longueur = 1 + r.below(1200);
        for (int i = 0; i < longueur; ++i)
            bruit += static_cast<char>(1 + r.below(255));
        t.emplace_back(bruit, "noise " + std::to_string(n));
    }
    return t;
}

void verifierSets(const char* sets, int maximum, const std::string& quoi) {
    ASSERT_NE(sets, nullptr) << quoi;
    ASSERT_LT(std::strlen(sets), 64u) << quoi;
    int n = 0;
    for (const char* p = sets; *p; ++p) {
        if (*p >= '0' && *p <= '9') {
            n = n * 10 + (*p - '0');
            EXPECT_LE(n, maximum) << quoi;
        } else {
            // Any non-digit ends the number: "15/13" is checked as 1, 15, 1, 13, never as 1513.
            n = 0;
        }
    }
}

namespace {

// The program takes the locale of its environment, as a Qt program does, so
// that running it under LC_ALL=fr_FR.UTF-8 puts the C locale to the test.
class LocaleDeLEnvironnement : public ::testing::Environment {
public:
    void SetUp() override { std::setlocale(LC_ALL, ""); }
};

// The variable exists only for its initializer, which registers the environment before main runs
// the tests; GoogleTest then owns the object and deletes it.
const auto* const kLocale = ::testing::AddGlobalTestEnvironment(new LocaleDeLEnvironnement);

} // namespace

} // namespace testtypes
