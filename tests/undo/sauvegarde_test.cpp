// Snapshots of the whole tournament: private files, gone with their
// command, and a snapshot that cannot be read back leaves the tournament
// as it stands.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "etat.h"
#include "hote.h"
#include "model/commandedocument.h"
#include "petit.h"

namespace {

// Runs commands that act on the whole tournament and undoes them from their snapshots. The
// document's command list takes ownership of each CCommandeDocument, and Annuler restores the
// tournament from the snapshot the command holds. Text dumps from etat::Etat, taken before and
// after, show whether anything moved.
class Sauvegardes : public ::testing::Test {
protected:
    void SetUp() override { petit::Construire(doc); }
    CListeCommandes& liste() { return doc.GetListeCommandes(); }

    CHoteUndo hote;
    CDocVantrel doc;
};

TEST_F(Sauvegardes, ASnapshotIsAPrivateFileThatGoesWithItsCommand) {
    auto commande = std::make_unique<CCommandeDocument>("", CMD_EFFACER_CLUBS, doc, -1, -1);
    // The move hands over ownership but leaves the object where it is, so this reference holds
    // until Vider destroys the command. The path is therefore copied into a string first.
    const CCommandeDocument& c = *commande;
    ASSERT_TRUE(liste().Executer(std::move(commande)));
    const std::string chemin = c.GetSauvegarde().GetChemin();
    ASSERT_FALSE(chemin.empty());
    struct stat fichier {};
    struct stat dossier {};
    // lstat does not follow links, so a symbolic link in place of the file or its folder would
    // fail the type checks.
    ASSERT_EQ(::lstat(chemin.c_str(), &fichier), 0);
    ASSERT_EQ(::lstat(std::filesystem::path(chemin).parent_path().c_str(), &dossier), 0);
    EXPECT_TRUE(S_ISREG(fichier.st_mode));
    EXPECT_EQ(fichier.st_mode & 07777, 0600u);
    EXPECT_TRUE(S_ISDIR(dossier.st_mode));
    EXPECT_EQ(dossier.st_mode & 07777, 0700u);
    liste().Vider();
    EXPECT_FALSE(std::filesystem::exists(chemin));
}

TEST_F(Sauvegardes, ASnapshotThatCannotBeReadLeavesTheTournamentAsItIs) {
    const std::string avant = etat::Etat(doc);
    ASSERT_TRUE(liste().Executer(
        std::make_unique<CCommandeDocument>("", CMD_EFFACER_ADRESSES, doc, -1, -1)));
    const std::string apres = etat::Etat(doc);
    // The snapshot names a ranking type the program no longer serves.
    hote.m_refuserTypes = true;
    EXPECT_FALSE(liste().Annuler());
    hote.m_refuserTypes = false;
    EXPECT_EQ(etat::Ecart(apres, etat::Etat(doc)), "");
    EXPECT_EQ(doc.GetNbJoueurs(), petit::NB_INDIVIDUS + 2);
    // The failed undo must keep its command in the list; the second Annuler relies on it.
    EXPECT_TRUE(liste().IsAnnulable());
    ASSERT_TRUE(liste().Annuler());
    EXPECT_EQ(etat::Ecart(avant, etat::Etat(doc)), "");
}

TEST_F(Sauvegardes, UndoingThroughASnapshotDropsTheLinesAboutPlayersAndEvents) {
    // The four -1 tie the line to no player or event, which is why it alone outlives the undo.
    doc.AfficherMessage("sans lieu", -1, -1, -1, -1, POSITION_DOCUMENT);
    ASSERT_TRUE(
        liste().Executer(std::make_unique<CCommandeDocument>("", CMD_EFFACER_EMAILS, doc, -1, -1)));
    ASSERT_TRUE(liste().Annuler());
    std::vector<std::string> textes;
    for (int i = 0; i < doc.GetMessages().GetNbLignes(); ++i)
        textes.push_back(doc.GetMessages().GetLigne(i)->m_Texte);
    EXPECT_EQ(textes, std::vector<std::string>{"sans lieu"});
}

} // namespace
