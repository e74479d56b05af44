// Working copies of every kind merged into a tournament in one undoable
// step, and the merges that are refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "etat.h"
#include "hote.h"
#include "model/commande.h"
#include "model/commandedocument.h"
#include "model/pressepapiers.h"
#include "petit.h"

namespace {

// Each test starts from its own small tournament. The tests prepare a copy, hand it to the merge,
// then look at the tournament by index, by name or through the text dump of etat::Etat.
class Copies : public ::testing::Test {
protected:
    void SetUp() override {
        petit::Construire(doc);
        // Called for its effect, the result being dropped: ValiderEtAnnuler later expects the same
        // call to return something after the commit.
        hote.Indices();
    }
    // The copy is built on the tournament's own type factory, so both read rankings alike. The
    // caller owns it until it is moved into the merge.
    std::unique_ptr<CDocVantrel> NouvelleCopie(std::uint32_t genre) {
        auto copie = std::make_unique<CDocVantrel>(doc.GetTypes(), std::uint16_t{77});
        copie->m_Genre = genre;
        return copie;
    }
    // Commits the copy and checks that one undo takes the whole of it back
    // and one redo brings it again.
    // From the events panel, into event e at draw d; else committed by the
    // tournament itself.
    void ValiderEtAnnuler(std::unique_ptr<CDocVantrel> copie, const std::string& libelle,
                          int e = -2, int d = -1) {
        avant = etat::Etat(doc);
        // -2 marks the absence of an event; -1 would be ambiguous, since FusionnerCopie is itself
        // called with -1.
        if (e == -2) {
            doc.m_Copie = std::move(copie);
            // A failed ASSERT leaves only this helper, not the test that called it, whose own
            // checks still run.
            ASSERT_TRUE(doc.ValiderCopie(true, libelle));
            EXPECT_EQ(doc.m_Copie, nullptr);
            EXPECT_EQ(hote.m_rafraichissements, 1);
        } else {
            ASSERT_TRUE(liste().Executer(std::make_unique<CCommandeDocument>(
                libelle, CMD_VALIDER_COPIE, doc, e, d, std::move(copie))));
        }
        // Holds because the command list starts empty and a test calls this helper once: players,
        // courts and events together must count as one command.
        ASSERT_EQ(liste().GetNbCommandes(), 1);
        EXPECT_EQ(liste().GetCourante()->GetNom(), libelle);
        EXPECT_EQ(liste().GetCourante()->GetCode(), CMD_VALIDER_COPIE);
        EXPECT_FALSE(hote.Indices().empty());
        apres = etat::Etat(doc);
        // Without this, a merge that did nothing would pass the undo and redo comparisons below.
        ASSERT_NE(avant, apres);
        ASSERT_TRUE(liste().Annuler());
        // Ecart gives an empty text for equal states and otherwise up to three differing lines, so
        // a failure shows where the undo fell short.
        EXPECT_EQ(etat::Ecart(avant, etat::Etat(doc)), "");
        ASSERT_TRUE(liste().Refaire());
        EXPECT_EQ(etat::Ecart(apres, etat::Etat(doc)), "");
    }
    CListeCommandes& liste() { return doc.GetListeCommandes(); }
    // Gives the first player of that exact name, or -1. The tests use it because a merged player's
    // index is chosen by the merge.
    int Chercher(std::string_view nom) const {
        for (int j = 0; j < doc.GetNbJoueurs(); ++j)
            if (doc.GetJoueur(j)->m_Nom.Get() == nom) return j;
        return -1;
    }

    // Declared before the document, so it is destroyed after it.
    CHoteUndo hote;
    CDocVantrel doc;
    std::string avant;
    std::string apres;
};

TEST_F(Copies, PlayersWithATeamBeforeItsMembersMergeInOneStep) {
    auto copie = NouvelleCopie(COPIE_JOUEURS);
    IObjectFactory* types = doc.GetTypes();
    CJoueur neuf1 = petit::Individu(types, 50);
    neuf1.m_Flags = 0;
    CJoueur neuf2 = petit::Individu(types, 52);
    neuf2.m_Flags = 0;
    // Player 3 as the player list copies it: no registrations, a new e-mail.
    CJoueur existant = *doc.GetJoueur(3);
    existant.m_Inscriptions = 0;
    existant.m_Email = "autre@exemple.fr";
    copie->AjouterJoueur(0, neuf1, nullptr, false);
    copie->AjouterJoueur(1, neuf2, nullptr, false);
    copie->AjouterJoueur(2, existant, nullptr, false);
    // The team comes first and names its members as they stand after it
    // (the checks of a new team would read them as they stand before).
    CJoueur equipe(types, true);
    equipe.m_Nom = "NOUVELLE";
    equipe.m_Flags = JOUEUR_EQUIPE;
    equipe.AjouterEquipier(0, 1, true);
    equipe.AjouterEquipier(1, 2, true);
    // Inserting at 0 moves the three players already there to 1, 2 and 3, so members 1 and 2 are
    // JOUEUR50 and JOUEUR52.
    ASSERT_EQ(copie->AjouterJoueur(0, equipe, nullptr, false, false), 0);
    // The insertion must leave the team's own references alone: had it shifted them as well, this
    // would read 3.
    ASSERT_EQ(copie->GetJoueur(0)->GetEquipier(1), 2);
    // A plug-in's copy registers by the tournament's event numbers, which
    // the copy itself does not have.
    copie->GetJoueur(1)->SetInscription(0, true);
    // Taken before the merge. The copy holds four players but the count rises by three, as the
    // last one is the tournament's player 3.
    const int nb = doc.GetNbJoueurs();

    ValiderEtAnnuler(std::move(copie), "Coller joueurs");

    EXPECT_EQ(doc.GetNbJoueurs(), nb + 3);
    const int a = Chercher("JOUEUR50");
    const int b = Chercher("JOUEUR52");
    const int t = Chercher("NOUVELLE");
    // New players come after the existing ones. The ASSERT also stops the test before a -1 from
    // Chercher serves as an index.
    ASSERT_GE(a, nb);
    ASSERT_GE(t, nb);
    const CJoueur& e = *doc.GetJoueur(t);
    ASSERT_EQ(e.GetNbEquipiers(), 2);
    EXPECT_EQ(e.GetEquipier(0), a);
    EXPECT_EQ(e.GetEquipier(1), b);
    // A new player keeps only the registrations its copy carries.
    EXPECT_TRUE(doc.GetJoueur(a)->IsInscrit(0));
    EXPECT_EQ(doc.GetJoueur(b)->m_Inscriptions, 0u);
    // The equal player merged: the new e-mail, its registrations kept.
    EXPECT_EQ(doc.GetJoueur(3)->m_Email.GetTexte(), "autre@exemple.fr");
    // The copy cleared m_Inscriptions for this player, so the registration can only be the
    // tournament's own.
    EXPECT_TRUE(doc.GetJoueur(3)->IsInscrit(1));
}

TEST_F(Copies, AnEventComesWithItsCourtsItsPlayersAndItsPlanning) {
    // Another tournament's event: its courts "Court 1" and "Court 9".
    auto copie = NouvelleCopie(COPIE_EPREUVE);
    IObjectFactory* types = doc.GetTypes();
    copie->m_Infos = doc.m_Infos;
    // The copy's numbering differs on purpose: Court 9 is its court 0. Court 1 already exists in
    // the tournament, so only one court is added.
    copie->AjouterCourt(0, "Court 9");
    copie->AjouterCourt(1, "Court 1");
    copie->AjouterJoueur(0, *doc.GetJoueur(14), nullptr, false);
    CJoueur neuf = petit::Individu(types, 60);
    neuf.m_Flags = 0;
    copie->AjouterJoueur(1, neuf, nullptr, false);
    copie->InscrireJoueur(0, -1, false);
    CEpreuve epreuve(types, 800);
    copie->AjouterEpreuve(0, epreuve);
    copie->InscrireJoueur(0, 0, true);
    copie->InscrireJoueur(1, 0, true);
    CTableau t = petit::Elimination(types, 2, 1, TABLEAU_NORMAL, 801);
    // The copy's numbers: 1 is the new JOUEUR60 and 0 is the tournament's player 14. After the
    // merge the boxes must hold the tournament's numbers instead.
    t.GetBoite(1)->m_Joueur = 1;
    t.GetBoite(2)->m_Joueur = 0;
    petit::Planifier(*t.GetBoite(0), 2, 10, 0);
    copie->GetEpreuve(0)->AjouterTableau(0, t);
    const int courts = doc.m_NbCourts;
    const int epreuves = doc.GetNbEpreuves();

    ValiderEtAnnuler(std::move(copie), "Coller \xE9preuve");

    ASSERT_EQ(doc.GetNbEpreuves(), epreuves + 1);
    ASSERT_EQ(doc.m_NbCourts, courts + 1);
    EXPECT_EQ(doc.m_Courts[static_cast<std::size_t>(courts)].m_Nom, "Court 9");
    const CTableau& colle = *doc.GetTableau(epreuves, 0);
    // The copy's court 0 has become the court added at the end, whose index is the old count.
    EXPECT_EQ(colle.GetBoite(0)->m_Court, courts);
    EXPECT_EQ(colle.GetBoite(2)->m_Joueur, 14);
    const int n = Chercher("JOUEUR60");
    EXPECT_EQ(colle.GetBoite(1)->m_Joueur, n);
    EXPECT_TRUE(doc.GetJoueur(n)->IsInscrit(epreuves));
    EXPECT_TRUE(doc.GetJoueur(14)->IsInscrit(epreuves));
}

TEST_F(Copies, ADrawPastedFirstLosesItsIncomingQualifiers) {
    auto copie = NouvelleCopie(COPIE_TABLEAUX);
    IObjectFactory* types = doc.GetTypes();
    copie->AjouterJoueur(0, *doc.GetJoueur(6), nullptr, false);
    copie->AjouterEpreuve(0, CEpreuve(types, 0));
    CTableau t = petit::Elimination(types, 3, 1, TABLEAU_NORMAL, 802);
    // Box 3 expects qualifier 1 from an earlier draw. Pasted at position 0, the draw has none
    // before it, so the box must come out plain while box 4 keeps its player.
    t.GetBoite(3)->SetQualifieEntrant(1);
    t.GetBoite(4)->m_Joueur = 0;
    copie->GetEpreuve(0)->AjouterTableau(0, t);

    ValiderEtAnnuler(std::move(copie), "Coller tableau", 0, 0);

    // Two draws were there and the pasted one takes index 0, so the former draw 1 is read below as
    // draw 2.
    ASSERT_EQ(doc.GetEpreuve(0)->GetNbTableaux(), 3);
    const CTableau& colle = *doc.GetTableau(0, 0);
    EXPECT_EQ(colle.GetBoite(3)->GetGenre(), 0);
    EXPECT_EQ(colle.GetBoite(4)->m_Joueur, 6);
    // The draws after it kept their own.
    EXPECT_EQ(doc.GetTableau(0, 2)->GetBoite(3)->GetQualifieEntrant(), 1);
}

TEST_F(Copies, AWholeTournamentTakesTheTournamentsPlace) {
    // A plug-in's copy of the whole tournament, with its changes.
    CDonneesPressePapiers donnees;
    ASSERT_TRUE(doc.CopierDocument(&donnees, true));
    auto copie = std::make_unique<CDocVantrel>(doc.GetTypes(), std::uint16_t{0});
    ASSERT_TRUE(copie->CollerDocument(&donnees));
    // The literal is cut in two because a hexadecimal escape takes every hex digit that follows:
    // written whole, the final e would join \xE9.
    copie->GetBoite(0, 1, 0)->m_Note = "chang\xE9"
                                       "e";
    copie->AjouterCourt(copie->m_NbCourts, "Annexe");
    copie->GetJoueur(5)->m_Club = "AUTRE CLUB";
    // The expected result is a second document filled from the edited copy, made now because the
    // copy is moved away by the commit.
    CDocVantrel attendu(doc.GetTypes(), 0);
    {
        CDonneesPressePapiers d;
        copie->CopierDocument(&d, true);
        attendu.CollerDocument(&d);
    }

    ValiderEtAnnuler(std::move(copie), "Extension");

    EXPECT_EQ(etat::Ecart(etat::Etat(attendu), etat::Etat(doc)), "");
}

TEST_F(Copies, TheTournamentsOwnCopyMergedDirectlyStaysAliveThroughTheMerge) {
    CDonneesPressePapiers donnees;
    doc.CopierDocument(&donnees, true);
    doc.m_Copie = std::make_unique<CDocVantrel>(doc.GetTypes(), std::uint16_t{0});
    ASSERT_TRUE(doc.m_Copie->CollerDocument(&donnees));
    doc.m_Copie->GetJoueur(0)->m_Nom = "RENOMME";
    // The argument is a reference to an object the tournament itself owns. Were m_Copie released
    // while the tournament's contents are being replaced, the merge would read freed memory.
    EXPECT_TRUE(doc.FusionnerCopie(*doc.m_Copie, -1, -1));
    EXPECT_EQ(doc.GetJoueur(0)->m_Nom.GetTexte(), "RENOMME");
}

TEST_F(Copies, ACopyOfAnotherRankingTypeIsRefusedAndNotRecorded) {
    auto copie = NouvelleCopie(COPIE_JOUEURS);
    ASSERT_TRUE(copie->ChargerType("AUTRE", 1));
    copie->AjouterJoueur(0, petit::Individu(doc.GetTypes(), 70), nullptr, false);
    // This local hides the fixture's member of the same name.
    const std::string avant = etat::Etat(doc);
    doc.m_Copie = std::move(copie);
    EXPECT_FALSE(doc.ValiderCopie(true, "Coller joueurs"));
    EXPECT_EQ(doc.m_Copie, nullptr);
    EXPECT_EQ(liste().GetNbCommandes(), 0);
    // A refusal must not make the tournament look as if it needed saving.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(etat::Ecart(avant, etat::Etat(doc)), "");
    const CLignesMessages& lignes = doc.GetMessages();
    EXPECT_EQ(lignes.GetLigne(lignes.GetNbLignes() - 1)->m_Texte,
              "Type de fichier AUTRE incompatible avec TEST");
}

TEST_F(Copies, AMergeRefusedHalfwayLeavesNothingAndIsNotRecorded) {
    auto copie = NouvelleCopie(COPIE_JOUEURS);
    copie->AjouterJoueur(0, petit::Individu(doc.GetTypes(), 71), nullptr, false);
    // The second player has no name: the tournament refuses it.
    CJoueur sansNom = petit::Individu(doc.GetTypes(), 72);
    copie->AjouterJoueur(1, sansNom, nullptr, false);
    // The name is erased in place once the player is in the copy, so the missing name is met by
    // the merge. The valid player before it gives the merge something to take back.
    copie->GetJoueur(1)->m_Nom.Effacer();
    const std::string avant = etat::Etat(doc);
    doc.m_Copie = std::move(copie);
    EXPECT_FALSE(doc.ValiderCopie(true, "Coller joueurs"));
    EXPECT_EQ(liste().GetNbCommandes(), 0);
    EXPECT_EQ(etat::Ecart(avant, etat::Etat(doc)), "");
    // The line that tells why is still there.
    const CLignesMessages& lignes = doc.GetMessages();
    bool raison = false;
    for (int i = 0; i < lignes.GetNbLignes(); ++i)
        raison |= lignes.GetLigne(i)->m_Texte.starts_with("Nom manquant");
    EXPECT_TRUE(raison);
}

TEST_F(Copies, ACopyIsDiscardedOrMissing) {
    EXPECT_FALSE(doc.ValiderCopie(true, "x"));
    doc.m_Copie = NouvelleCopie(COPIE_JOUEURS);
    // With false the copy is dropped, which counts as success, whereas the call above fails
    // because there is no copy at all.
    EXPECT_TRUE(doc.ValiderCopie(false, "x"));
    EXPECT_EQ(doc.m_Copie, nullptr);
    EXPECT_EQ(liste().GetNbCommandes(), 0);
}

TEST_F(Copies, TheCopysLinesComeWithTheirPlayersTranslated) {
    auto copie = NouvelleCopie(COPIE_JOUEURS);
    copie->AjouterJoueur(0, petit::Individu(doc.GetTypes(), 80), nullptr, false);
    copie->AjouterJoueur(1, *doc.GetJoueur(5), nullptr, false);
    copie->SetTitreMessages("Import");
    // The line refers to the copy's player 0 and to an event 0 that the copy does not have. The
    // player must be translated and the event reference must end up as none.
    copie->AfficherMessage("nouveau", 0, 0, 0, 0, POSITION_DOCUMENT);
    copie->AfficherMessage("ancien", 1, -1, -1, -1, POSITION_DOCUMENT);
    copie->AfficherMessage("aucun", -1, -1, -1, -1, POSITION_DOCUMENT);
    doc.m_Copie = std::move(copie);
    ASSERT_TRUE(doc.ValiderCopie(true, "Importer"));
    const CLignesMessages& lignes = doc.GetMessages();
    ASSERT_EQ(lignes.GetNbLignes(), 3);
    EXPECT_EQ(lignes.GetTitre(), "Import");
    // Turns the stored reference back into a player index, with -1 for the line that names no
    // player.
    const auto joueur = [&](int i) {
        return ReferenceMessage::Decoder(lignes.GetLigne(i)->m_Reference.GetJoueur(),
                                         ReferenceMessage::JOUEUR_AUCUN);
    };
    EXPECT_EQ(joueur(0), Chercher("JOUEUR80"));
    EXPECT_EQ(joueur(1), 5);
    EXPECT_EQ(joueur(2), -1);
    EXPECT_EQ(lignes.GetLigne(0)->m_Reference.GetEpreuve(), ReferenceMessage::EPREUVE_AUCUNE);
    EXPECT_EQ(lignes.GetLigne(0)->m_Texte.substr(0, 7), "nouveau");
}

} // namespace
