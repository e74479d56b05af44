// The self-updater's start when the library binds and from its menu item,
// with a stand-in program that records its arguments, and the closing of
// the main window while the self-updater runs.
#include <sys/stat.h>

#include <QTest>
#include <QWidget>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/inifile.h"
#include "platform/mutexnomme.h"
#include "tests/toolbox/hote.h"
#include "web/selfupdate/miseajour.h"

using namespace toolboxtest;

namespace {

constexpr const char* kRechercher = "&Rechercher les mises \xE0 jour  ...";

class MiseAJour : public Toolbox {
protected:
    // A stand-in for the self-updater beside the library: it writes its
    // arguments, one a line, to "arguments.txt" (whole, by a rename).
    void Remplacant() {
        const std::string chemin = dossier.filePath("vtrselfupdate");
        std::ofstream f(chemin);
        f << "#!/bin/sh\n"
             "d=$(dirname \"$0\")\n"
             "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$d/arguments.tmp\"\n"
             "mv \"$d/arguments.tmp\" \"$d/arguments.txt\"\n";
        f.close();
        ::chmod(chemin.c_str(), 0755);
    }
    // The arguments the stand-in received; empty when it did not run
    // within a generous wait.
    std::string Arguments(std::chrono::seconds attente = std::chrono::seconds(20)) {
        const std::string chemin = dossier.filePath("arguments.txt");
        const auto fin = std::chrono::steady_clock::now() + attente;
        while (std::chrono::steady_clock::now() < fin) {
            std::ifstream f(chemin);
            if (f) {
                std::stringstream s;
                s << f.rdbuf();
                std::remove(chemin.c_str());
                return s.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }
    std::string Reglage(const char* cle) const {
        return vtr::IniFile(Ini()).getString("VtrToolbox32", cle);
    }
};

} // namespace

namespace {

// What the self-updater itself makes of those arguments.
std::vector<std::string> Vecteur(const std::string& lignes) {
    std::vector<std::string> v;
    std::stringstream s(lignes);
    for (std::string l; std::getline(s, l);)
        v.push_back(l);
    return v;
}

} // namespace

TEST_F(MiseAJour, StartedAtLoadWithTheProductFolder) {
    Remplacant();
    Charger();
    const std::string arguments = Arguments();
    EXPECT_EQ(arguments, "-v\n0\n-d\n" + dossier.path() + "/\n");
    const auto lu = LireLigneCommande(Vecteur(arguments));
    EXPECT_TRUE(lu.valide);
    EXPECT_FALSE(lu.demande);
    EXPECT_EQ(lu.dossier, dossier.path() + "/");
    EXPECT_EQ(Reglage("webOk"), "");

    // On the referee's request, with the flag set.
    ASSERT_TRUE(Actif(kRechercher));
    EXPECT_TRUE(Appeler(kRechercher));
    EXPECT_EQ(Arguments(), "-v\n1\n-d\n" + dossier.path() + "/\n");
    EXPECT_TRUE(Lignes().empty());
}

TEST_F(MiseAJour, NotStartedWhenTheSettingSaysSo) {
    Remplacant();
    vtr::IniFile(Ini()).setString("VtrToolbox32", "autoMaj", "0");
    Charger();
    EXPECT_EQ(Reglage("webOk"), "1");
    EXPECT_EQ(Arguments(std::chrono::seconds(1)), "");
}

TEST_F(MiseAJour, TheMainWindowClosesWhileTheSelfUpdaterRuns) {
    Remplacant();
    QWidget principale;
    principale.show();
    fenetre.widget = &principale;
    {
        vtr::MutexNomme maj("MTX_VTRSELFUPDATE");
        ASSERT_TRUE(maj.Possede());
        Charger();
        QTest::qWait(50);
        EXPECT_FALSE(principale.isVisible()) << "asked to close";
        // Nor can the referee start a second one.
        EXPECT_FALSE(Actif(kRechercher));
    }
    EXPECT_EQ(Arguments(std::chrono::seconds(1)), "");
    EXPECT_EQ(Reglage("webOk"), "");
    EXPECT_TRUE(Actif(kRechercher));
    vtr::MutexNomme classement("MTX_VTRRANKWEB");
    ASSERT_TRUE(classement.Possede());
    EXPECT_FALSE(Actif(kRechercher));
}

TEST_F(MiseAJour, AMissingSelfUpdaterIsReportedOnlyOnRequest) {
    Charger();
    EXPECT_TRUE(Lignes().empty()) << "silent at load";
    EXPECT_TRUE(Appeler(kRechercher));
    EXPECT_EQ(doc->GetMessages().GetTitre(), "Erreur mise \xE0 jour Web");
    EXPECT_EQ(Lignes(), (std::vector<std::string>{
                            "L'utilitaire de mise \xE0 jour Web n'est pas disponible"}));
}

TEST_F(MiseAJour, TheVersionIsRecordedOnlyWhenItChanged) {
    vtr::IniFile ini(Ini());
    ini.setString("VtrToolbox32", "autoMaj", "0");
    ini.setString("VtrToolbox32", "version", "1.11.0.0");
    ini.setString("VtrToolbox32", "url", "https://ancien.example");
    Charger();
    EXPECT_EQ(Reglage("version"), "1.12.0.0");
    EXPECT_EQ(Reglage("url"), "https://extensions.vantrel.fr");
    // Unchanged: a url of the referee's own stays.
    ini.setString("VtrToolbox32", "url", "https://miroir.example");
    fenetre.selection.vues = VUE_JOUEURS;
    Actif("Envoyer un ma&il ...");
    EXPECT_EQ(Reglage("url"), "https://miroir.example");
}
