// Opening and saving tournament files, and the recovery copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/recuperation.h"
#include "tests/fichier/fichiermain.h"
#include "tests/fichier/hote.h"
#include "tests/fichier/outils.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector rather than an error, so a missing file shows
// up as a difference from the bytes expected.
std::vector<std::uint8_t> Contenu(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream closes on return, so the code under test can open
// the file at once.
void Poser(const std::string& chemin, const std::vector<std::uint8_t>& octets) {
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char*>(octets.data()),
            static_cast<std::streamsize>(octets.size()));
}

class Fichiers : public ::testing::Test {
protected:
    std::string Chemin(const char* nom) const { return m_hote.m_dossier.filePath(nom); }
    CHoteFichier m_hote;
};

} // namespace

TEST_F(Fichiers, SaveThenOpen) {
    const std::string chemin = Chemin("open.vtr");
    CDocVantrel doc;
    LireDans(doc, FichierV13().v());
    // Set by hand, so that IsModified being false afterwards is the work of the save.
    doc.SetModifiedFlag();
    std::string erreur;
    ASSERT_TRUE(doc.OnSaveDocument(chemin, &erreur)) << erreur;
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetCheminRecuperation(), chemin + ".rec");
    EXPECT_EQ(Contenu(chemin), FichierV13().v());

    CDocVantrel ouvert;
    ASSERT_TRUE(ouvert.OnOpenDocument(chemin, &erreur)) << erreur;
    EXPECT_EQ(ouvert.GetNbJoueurs(), 3);
    EXPECT_EQ(ouvert.GetIdentifiant(), 0x1234);
    EXPECT_EQ(ouvert.GetCheminRecuperation(), chemin + ".rec");
    EXPECT_EQ(EcrireDocument(ouvert), FichierV13().v());
}

TEST_F(Fichiers, AFailedOpeningLeavesTheDocument) {
    CDocVantrel doc;
    LireDans(doc, FichierV13().v());
    const auto avant = EcrireDocument(doc);
    const std::string coupe = Chemin("cut.vtr");
    auto octets = FichierV13().v();
    octets.resize(octets.size() / 2);
    Poser(coupe, octets);
    // Three ways to fail: bytes that stop half-way, no file at all, and a folder in place of a
    // file. With the cut file there is a valid beginning to read before the failure comes, and the
    // document must still write the same bytes as before.
    for (const std::string& chemin : {coupe, Chemin("missing.vtr"), m_hote.m_dossier.path()}) {
        std::string erreur;
        EXPECT_FALSE(doc.OnOpenDocument(chemin, &erreur)) << chemin;
        EXPECT_NE(erreur.find(chemin), std::string::npos) << erreur;
        EXPECT_EQ(EcrireDocument(doc), avant) << chemin;
        EXPECT_TRUE(doc.GetCheminRecuperation().empty());
    }
}

TEST_F(Fichiers, AFailedSaveKeepsTheOldFileAndSaysSo) {
    const std::string chemin = Chemin("keep.vtr");
    Poser(chemin, FichierV13().v());
    // A tournament whose ranking type is gone cannot write its values.
    CDocVantrel sansType(nullptr, 0);
    // The player is there to give the save values that have no type; the file already at chemin
    // must come through byte for byte.
    CJoueur joueur(nullptr, false);
    joueur.m_Nom = "X";
    ASSERT_EQ(sansType.AjouterJoueur(0, joueur, &sansType, false), 0);
    std::string erreur;
    EXPECT_FALSE(sansType.OnSaveDocument(chemin, &erreur));
    EXPECT_FALSE(erreur.empty());
    EXPECT_EQ(Contenu(chemin), FichierV13().v());
    EXPECT_TRUE(sansType.GetCheminRecuperation().empty());

    CDocVantrel doc;
    erreur.clear();
    EXPECT_FALSE(doc.OnSaveDocument(Chemin("no/such/folder.vtr"), &erreur));
    EXPECT_FALSE(erreur.empty());
    // keep.vtr is the one file expected in the folder, so an entry with another extension would be
    // a leftover of one of the two failed saves.
    for (const auto& entree : fs::directory_iterator(m_hote.m_dossier.path()))
        EXPECT_EQ(entree.path().extension(), ".vtr") << "no temporary left: " << entree.path();
}

TEST_F(Fichiers, SavingUnderAnotherNameDropsTheOldRecoveryCopy) {
    const std::string premier = Chemin("first.vtr");
    Poser(premier, FichierV13().v());
    CDocVantrel doc;
    ASSERT_TRUE(doc.OnOpenDocument(premier));
    ASSERT_TRUE(doc.EnregistrerRecuperation());
    EXPECT_EQ(Contenu(premier + ".rec"), FichierV13().v());
    const std::string second = Chemin("second.vtr");
    ASSERT_TRUE(doc.OnSaveDocument(second));
    EXPECT_FALSE(fs::exists(premier + ".rec"));
    EXPECT_EQ(doc.GetCheminRecuperation(), second + ".rec");

    // Neither opened nor saved, this document has no path from which to form the name of a
    // recovery copy.
    CDocVantrel nouveau;
    std::string erreur;
    EXPECT_FALSE(nouveau.EnregistrerRecuperation(&erreur)) << "a tournament without file";
}

TEST_F(Fichiers, AcceptingTheRecoveryCopyKeepsTheFileAsBackup) {
    const std::string chemin = Chemin("rec.vtr");
    // Different bytes in each file show where each one ends up: 1 2 3 goes from the file to .bak,
    // over the old 9, and the tournament goes from .rec to the file. Three bytes are no
    // tournament, so the exchange must not depend on reading them.
    Poser(chemin, {1, 2, 3});
    Poser(chemin + ".bak", {9});
    Poser(chemin + ".rec", FichierV13().v());
    ASSERT_TRUE(ExisteRecuperation(chemin));
    std::string erreur;
    EXPECT_TRUE(AccepterRecuperation(chemin, &erreur)) << erreur;
    EXPECT_EQ(Contenu(chemin + ".bak"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(Contenu(chemin), FichierV13().v());
    EXPECT_FALSE(ExisteRecuperation(chemin));

    // Refusing deletes the copy and leaves the file as it was.
    Poser(chemin + ".rec", {4});
    RefuserRecuperation(chemin);
    EXPECT_FALSE(ExisteRecuperation(chemin));
    EXPECT_EQ(Contenu(chemin), FichierV13().v());

    // Without the file, its backup cannot be made; the copy still comes in.
    const std::string seul = Chemin("alone.vtr");
    Poser(seul + ".rec", {5});
    // False does not mean that nothing changed: the backup failed, but alone.vtr now holds what
    // the copy held.
    EXPECT_FALSE(AccepterRecuperation(seul, &erreur));
    EXPECT_EQ(Contenu(seul), (std::vector<std::uint8_t>{5}));
}
