// The history: depth, eviction, the undone tail, failed redo, menu texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hote.h"
#include "model/chaines.h"
#include "model/commande.h"
#include "model/commandejoueur.h"
#include "model/listecommandes.h"

namespace {

// Appends its value to a list when done, takes it off when undone; refuses
// when told to.
class CCommandeEssai : public CCommande {
public:
    // Executer picks its direction from m_Code, so these two values only have to differ from each
    // other; the base class is built with FAIRE, which makes the first run a "do".
    static constexpr std::uint16_t FAIRE = 200;
    static constexpr std::uint16_t DEFAIRE = 201;

    // The value also names the command: 7 gives "cmd7", the text the name and menu tests compare.
    // The refuser flag is read at every run, not copied, so a test can change the answer once the
    // command is in the history.
    CCommandeEssai(CDocVantrel& doc, std::vector<int>& liste, int valeur, bool* refuser = nullptr)
        : CCommande("cmd" + std::to_string(valeur), FAIRE, doc), m_Liste(liste), m_Valeur(valeur),
          m_Refuser(refuser) {}

    bool Annuler() override {
        // Undoing is the same Executer under the other code. FAIRE is put back whether or not it
        // worked, otherwise the next redo would take a value off instead of appending one.
        m_Code = DEFAIRE;
        const bool ok = Executer();
        m_Code = FAIRE;
        return ok;
    }
    bool Executer() override {
        // The refusal comes before the list is touched, so a refused run leaves no half-done work.
        // It holds for undo as well as for do.
        if (m_Refuser && *m_Refuser) return false;
        if (m_Code == FAIRE) {
            m_Liste.push_back(m_Valeur);
        } else {
            // An undo out of order fails instead of removing another command's value: with {1, 2}
            // in the list, undoing cmd1 returns false.
            if (m_Liste.empty() || m_Liste.back() != m_Valeur) return false;
            m_Liste.pop_back();
        }
        return true;
    }

private:
    // Borrowed from the test. In the fixture the list is destroyed before the document whose
    // history owns the commands, so a command's destruction must not touch it.
    std::vector<int>& m_Liste;
    int m_Valeur;
    bool* m_Refuser;
};

// Stands in for the main window's Undo and Redo items. SetMenu overwrites the very texts
// GetTexteMenu returns, so a format can only be read before the first update.
class CFenetreEssai : public IFenetreCommandes {
public:
    std::string GetTexteMenu(std::uint32_t id) const override {
        return id == CListeCommandes::ID_ANNULER ? m_Annuler : m_Refaire;
    }
    void SetMenu(std::uint32_t id, std::string_view texte, bool actif) override {
        (id == CListeCommandes::ID_ANNULER ? m_Annuler : m_Refaire) = std::string(texte);
        (id == CListeCommandes::ID_ANNULER ? m_AnnulerActif : m_RefaireActif) = actif;
    }
    // Goes up and down with each wait, so zero at the end of a test means every start had its end.
    void DebutAttente() override { ++m_Attentes; }
    void FinAttente() override { --m_Attentes; }

    // The two formats cover both ways of placing a name: added after the text here, put in place
    // of %s below. Both items start active, so finding them greyed proves that SetMenu was called.
    std::string m_Annuler = "&Annuler";
    std::string m_Refaire = "&R%s\tCtrl+Y";
    bool m_AnnulerActif = true;
    bool m_RefaireActif = true;
    int m_Attentes = 0;
};

class Historique : public ::testing::Test {
protected:
    bool Faire(int valeur) {
        return liste().Executer(std::make_unique<CCommandeEssai>(*doc, faits, valeur));
    }
    CListeCommandes& liste() { return doc->GetListeCommandes(); }

    // Declared before the document, so it is in force when the document is built and still there
    // when it is destroyed.
    CHoteUndo hote;
    std::unique_ptr<CDocVantrel> doc = std::make_unique<CDocVantrel>();
    std::vector<int> faits;
};

TEST_F(Historique, AFifthCommandAtDepthFourDropsTheOldest) {
    liste().SetNbMax(4);
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(Faire(i));
    EXPECT_EQ(liste().GetNbCommandes(), 4);
    int annules = 0;
    // Ends on the first refusal, once the four kept commands are undone. 5, 4, 3 and 2 come off;
    // the effect of the evicted cmd1 stays, hence {1}.
    while (liste().Annuler())
        ++annules;
    EXPECT_EQ(annules, 4);
    EXPECT_EQ(faits, std::vector<int>{1});
    EXPECT_FALSE(liste().IsAnnulable());
    EXPECT_TRUE(liste().IsRefaisable());
}

TEST_F(Historique, ANewCommandDropsTheUndoneOnes) {
    ASSERT_TRUE(Faire(1));
    ASSERT_TRUE(Faire(2));
    ASSERT_TRUE(liste().Annuler());
    EXPECT_TRUE(liste().IsRefaisable());
    // cmd3 takes the place of the undone cmd2, leaving cmd1 and cmd3.
    ASSERT_TRUE(Faire(3));
    EXPECT_FALSE(liste().IsRefaisable());
    EXPECT_EQ(liste().GetNbCommandes(), 2);
    EXPECT_EQ(liste().GetCourante()->GetNom(), "cmd3");
}

TEST_F(Historique, AFullHistoryDropsTheUndoneTailBeforeAnyDoneCommand) {
    liste().SetNbMax(4);
    for (int i = 1; i <= 4; ++i)
        ASSERT_TRUE(Faire(i));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(liste().Annuler());
    // The history holds four entries, cmd1 done and 2 to 4 undone. Evicting the oldest because the
    // list is full would lose cmd1, and its value would remain after the two undos below.
    ASSERT_TRUE(Faire(5));
    // Command 1 is still done and still undoable after the new one.
    EXPECT_EQ(liste().GetNbCommandes(), 2);
    ASSERT_TRUE(liste().Annuler());
    ASSERT_TRUE(liste().Annuler());
    EXPECT_TRUE(faits.empty());
    EXPECT_FALSE(liste().Annuler());
}

TEST_F(Historique, EveryCommandUndoneAndANewOneKeepsOnlyTheNewOne) {
    liste().SetNbMax(4);
    for (int i = 1; i <= 4; ++i)
        ASSERT_TRUE(Faire(i));
    // Leaves four entries and no current command, the case where the whole list is the undone
    // tail.
    while (liste().Annuler()) {
    }
    ASSERT_TRUE(Faire(9));
    EXPECT_EQ(liste().GetNbCommandes(), 1);
    EXPECT_EQ(faits, std::vector<int>{9});
}

TEST_F(Historique, AFailedCommandLeavesNoEntry) {
    bool refuser = true;
    EXPECT_FALSE(liste().Executer(std::make_unique<CCommandeEssai>(*doc, faits, 1, &refuser)));
    EXPECT_EQ(liste().GetNbCommandes(), 0);
    EXPECT_FALSE(liste().IsAnnulable());
    // A null command is answered with false, like a refusal.
    EXPECT_FALSE(liste().Executer(nullptr));
}

TEST_F(Historique, AFailedRedoDropsThatCommandAndTheLaterOnes) {
    bool refuser = false;
    ASSERT_TRUE(Faire(1));
    ASSERT_TRUE(liste().Executer(std::make_unique<CCommandeEssai>(*doc, faits, 2, &refuser)));
    ASSERT_TRUE(Faire(3));
    ASSERT_TRUE(liste().Annuler());
    ASSERT_TRUE(liste().Annuler());
    // Set only now, because the same flag would have blocked the undo of cmd2 above. The failed
    // redo must take cmd3 away too, as it was done on top of cmd2.
    refuser = true;
    EXPECT_FALSE(liste().Refaire());
    EXPECT_FALSE(liste().IsRefaisable());
    EXPECT_EQ(liste().GetNbCommandes(), 1);
    EXPECT_TRUE(liste().Annuler());
    EXPECT_TRUE(faits.empty());
}

TEST_F(Historique, RedoWithNothingDoneRedoesTheFirst) {
    ASSERT_TRUE(Faire(1));
    ASSERT_TRUE(Faire(2));
    ASSERT_TRUE(liste().Annuler());
    ASSERT_TRUE(liste().Annuler());
    // With everything undone there is no current command to step from, yet the next one must be
    // the first and not null.
    EXPECT_EQ(liste().GetSuivante()->GetNom(), "cmd1");
    ASSERT_TRUE(liste().Refaire());
    ASSERT_TRUE(liste().Refaire());
    EXPECT_FALSE(liste().Refaire());
    EXPECT_EQ(faits, (std::vector<int>{1, 2}));
}

TEST_F(Historique, TheDepthIsHeldToWhatTheOptionsAccept) {
    // Requests below 4 are raised to 4 and those above 100 lowered to 100; both bounds and their
    // neighbours are tried.
    const struct {
        int demande;
        int obtenu;
    } cas[] = {{0, 4}, {-3, 4}, {3, 4}, {4, 4}, {10, 10}, {100, 100}, {101, 100}, {1 << 30, 100}};
    for (const auto& c : cas) {
        liste().SetNbMax(c.demande);
        EXPECT_EQ(liste().GetNbMax(), c.obtenu) << c.demande;
    }
    // Whatever the setting said, commands are kept.
    liste().SetNbMax(0);
    ASSERT_TRUE(Faire(1));
    EXPECT_TRUE(liste().IsAnnulable());
}

TEST_F(Historique, ChangingTheDepthEmptiesTheHistoryKeepingItDoesNot) {
    ASSERT_TRUE(Faire(1));
    liste().SetNbMax(liste().GetNbMax());
    EXPECT_EQ(liste().GetNbCommandes(), 1);
    // Has to differ from the depth in force, or this call would be the no-change case above.
    liste().SetNbMax(20);
    EXPECT_EQ(liste().GetNbCommandes(), 0);
}

TEST_F(Historique, EmptyingOrStartingATournamentEmptiesItsHistory) {
    ASSERT_TRUE(Faire(1));
    doc->DeleteContents();
    EXPECT_EQ(liste().GetNbCommandes(), 0);
    // Refills the history, so the second check tests OnNewDocument by itself.
    ASSERT_TRUE(Faire(2));
    doc->OnNewDocument();
    EXPECT_EQ(liste().GetNbCommandes(), 0);
}

TEST_F(Historique, MenuTextsFollowTheCommands) {
    CFenetreEssai fenetre;
    liste().AttacherMenus(&fenetre);
    // Attaching updates both items at once. An empty name leaves the space after the text, and in
    // the redo item only %s goes: the tab and the shortcut stay.
    EXPECT_EQ(fenetre.m_Annuler, "&Annuler ");
    EXPECT_FALSE(fenetre.m_AnnulerActif);
    EXPECT_EQ(fenetre.m_Refaire, "&R\tCtrl+Y");
    EXPECT_FALSE(fenetre.m_RefaireActif);

    ASSERT_TRUE(liste().Executer(std::make_unique<CCommandeEssai>(*doc, faits, 7)));
    EXPECT_EQ(fenetre.m_Annuler, "&Annuler cmd7");
    EXPECT_TRUE(fenetre.m_AnnulerActif);
    EXPECT_FALSE(fenetre.m_RefaireActif);
    ASSERT_TRUE(liste().Annuler());
    EXPECT_EQ(fenetre.m_Annuler, "&Annuler ");
    EXPECT_FALSE(fenetre.m_AnnulerActif);
    EXPECT_EQ(fenetre.m_Refaire, "&Rcmd7\tCtrl+Y");
    EXPECT_TRUE(fenetre.m_RefaireActif);
    // cmd7 is undone but still redoable here, so this shows that the undone tail is dropped too.
    liste().Reinitialiser();
    EXPECT_FALSE(fenetre.m_RefaireActif);
    EXPECT_EQ(fenetre.m_Attentes, 0);
}

TEST_F(Historique, AFormatIsTheMenuTextCutToThirtyOneCharacters) {
    CFenetreEssai fenetre;
    fenetre.m_Annuler = std::string(40, 'x');
    liste().AttacherMenus(&fenetre);
    // 31 of the 40 characters are kept, then the space and the empty name are added: the limit
    // applies to the format, not to the finished text.
    EXPECT_EQ(fenetre.m_Annuler, std::string(31, 'x') + " ");
}

TEST_F(Historique, AddingAPlayerShowsItsLabelInTheUndoItem) {
    CFenetreEssai fenetre;
    liste().AttacherMenus(&fenetre);
    CJoueur joueur(doc->GetTypes(), false);
    // Unlike the label expected below, so the menu text cannot have come from the player.
    joueur.m_Nom = "NOUVEAU";
    ASSERT_TRUE(liste().Executer(
        std::make_unique<CCommandeJoueur>(Chaine(5010), CMD_AJOUTER_JOUEUR, *doc, &joueur, 0)));
    EXPECT_EQ(fenetre.m_Annuler, "&Annuler Nouveau joueur");
}

} // namespace
