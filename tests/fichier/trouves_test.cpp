// Inputs the file reader's fuzz target once found: each is read or refused
// with an archive error, and a tournament read saves to bytes that read
// back to the same tournament, save after save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/fichier/hote.h"
#include "tests/fichier/outils.h"
#include "tests/typetest/typetest.h"

namespace {

std::vector<std::uint8_t> Fichier(const std::filesystem::path& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where two byte strings first differ, for the failure message.
std::string Ecart(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    std::ostringstream s;
    s << "sizes " << a.size() << " and " << b.size() << ", first difference at " << i;
    if (i < a.size() && i < b.size()) s << " (" << int(a[i]) << " then " << int(b[i]) << ")";
    return s.str();
}

TEST(Trouves, EachSeedReadsOrIsRefusedAndSavesToStableBytes) {
    CHoteFichier hote;
    // The fuzz target serves the test type under the old files' name too.
    hote.Servir("FFT", typetest::kVersion, hote.Types("TEST"));
    const char* source = std::getenv("VTR_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const auto dossier = std::filesystem::path(source) / "fuzz" / "corpus" / "fichier";
    int lus = 0;
    for (const auto& e : std::filesystem::directory_iterator(dossier)) {
        const std::string nom = e.path().filename().string();
        const auto octets = Fichier(e.path());
        std::vector<std::uint8_t> une;
        try {
            une = EcrireDocument(*LireDocument(octets));
        } catch (const CArchiveException&) {
            continue;
        }
        ++lus;
        std::vector<std::uint8_t> deux;
        ASSERT_NO_THROW(deux = EcrireDocument(*LireDocument(une))) << nom;
        EXPECT_EQ(une, deux) << nom << ": " << Ecart(une, deux);
        EXPECT_EQ(EcrireDocument(*LireDocument(deux)), deux) << nom;
    }
    EXPECT_GE(lus, 4);
}

} // namespace
