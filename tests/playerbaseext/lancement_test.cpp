// Starting the ranking updater on the referee's request: a failed copy or
// start says so; at program start it stays silent.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/inifile.h"
#include "platform/tempdir.h"
#include "playerbase/extension/module.h"
#include "tests/playerbaseext/fixture.h"

using namespace vtr::playerbase;

namespace {

// Where Message puts what it receives. The callback has no context argument, so the test hands
// over its own list through this pointer; while it is null, texts are dropped.
std::vector<std::string>* g_lignes = nullptr;

std::int32_t VTR_CALL Message(VtrDocument, const char* texte, const DllSelection* ref) {
    // A text that comes without a selection is marked with "# ", so the comparison below also
    // checks which of the two texts was sent with one.
    if (g_lignes && texte) g_lignes->push_back(std::string(ref ? "" : "# ") + texte);
    return 1;
}

} // namespace

TEST(Lancement, AFailedStartOnRequestSaysSoAndIsSilentAtProgramStart) {
    basetest::Application();
    vtr::TempDir dossier("lancement");
    std::vector<std::string> lignes;
    g_lignes = &lignes;
    FonctionsHote hote{};
    hote.taille = kTailleFonctionsHote;
    hote.version = VERSION_HOTE;
    hote.HoteAfficherMessage = Message;
    CContexteBase c;
    c.hote = &hote;
    c.document = 1;
    c.cheminBase = dossier.filePath("BD_FFT.DBF");
    struct Cas {
        const char* utilitaire; // what lies where the updater should be
        int demande;
        bool lance;
    } cas[] = {
        {nullptr, 0, false},   {nullptr, 1, false}, {"dossier", 1, false},
        {"texte", 1, false},   {"texte", 0, false}, {"programme", 1, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::string(k.utilitaire ? k.utilitaire : "absent") + " " +
                     std::to_string(k.demande));
        lignes.clear();
        const std::string chemin = dossier.filePath("vtrrankweb");
        // Clears what the previous case left, be it a directory, a settings file or a program:
        // copy_file throws when its target already exists.
        std::filesystem::remove_all(chemin);
        const std::string u = k.utilitaire ? k.utilitaire : "";
        if (u == "dossier") std::filesystem::create_directory(chemin);
        // Not a program: copied, but it cannot start.
        if (u == "texte") vtr::IniFile(chemin).setString("a", "b", "c");
        // A real program that ends at once, so the successful start leaves nothing running.
        if (u == "programme") std::filesystem::copy_file("/bin/true", chemin);
        c.cheminUtilitaire = chemin;
        EXPECT_EQ(LancerMajClassementsWeb(c, k.demande), k.lance);
        if (k.lance || k.demande == 0) {
            EXPECT_TRUE(lignes.empty());
        } else {
            // Both texts in this order, in single-byte Latin-1: \xe9 is one byte, not a UTF-8
            // pair.
            EXPECT_EQ(lignes, (std::vector<std::string>{
                                  "# Message d'erreur du plug-in Base G\xe9n\xe9rale des Joueurs",
                                  "L'utilitaire de mise \xe0 jour n'est pas disponible"}));
        }
    }
    // The list dies with this function; a later message would otherwise be written through a
    // dangling pointer.
    g_lignes = nullptr;
}
