/*
 * Checks the players of a tournament document: binding to a shared type, adding, recognising and
 * merging players, and deleting them. Players are referred to by index from team members, message
 * lines and draw boxes, so the tests insert and delete in the middle of the list and then look at
 * those references. An index has a meaning only within one document; when a player comes from
 * another document, that document is passed along so that team members can be translated. Refused
 * operations must leave the stored player untouched and explain themselves by a return value, a
 * box or a message line.
 */
#include <gtest/gtest.h>

#include <string>

#include "hotemodele.h"
#include "tableaux.h"

namespace {

class DocJoueurs : public ::testing::Test {
protected:
    CJoueur Individu(const char* nom, const char* prenom = "", const char* licence = "",
                     std::uint8_t flags = 0) {
        CJoueur j(&hote.m_types, false);
        j.m_Nom = nom;
        j.m_Prenom = prenom;
        j.m_Flags = flags;
        // The licence is left unset when none is given, since the licence takes part in deciding
        // whether two players are the same.
        if (*licence) j.m_Licence->SetTexte(licence, 0);
        return j;
    }
    // The members are indexes into whichever document the team is meant for. Nothing is checked
    // here, so a test can pass indexes that name no player.
    CJoueur Equipe(const char* nom, std::initializer_list<std::int16_t> membres,
                   std::uint8_t flags = JOUEUR_EQUIPE) {
        CJoueur e(&hote.m_types, true);
        e.m_Nom = nom;
        e.m_Flags = flags;
        for (std::int16_t m : membres)
            e.AjouterEquipier(e.GetNbEquipiers(), m, false);
        return e;
    }
    // Appends without merging and with no source document. Returns the new index, or -1 when the
    // document refuses the player.
    int Ajouter(const CJoueur& j) {
        return doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false);
    }
    std::string Nom(int i) const { return doc.GetJoueur(i)->m_Nom.GetTexte(); }

    // Declared before doc so that it is built first and destroyed last: the document holds a
    // reference on m_types and gives it back when it is destroyed.
    CHoteModele hote;
    CDocVantrel doc;
};

TEST_F(DocJoueurs, TheDocumentBindsTheTypeOfTheSettingsAndReleasesIt) {
    EXPECT_EQ(doc.GetTypes(), &hote.m_types);
    EXPECT_EQ(doc.GetNomType(), "TEST");
    EXPECT_EQ(doc.GetVersionTypeServie(), 1);
    EXPECT_EQ(hote.m_types.m_references, 2);
    {
        hote.SetParametre("Settings", "Types", "AUTRE");
        CDocVantrel second;
        // An unknown type in the settings falls back to the first slot.
        EXPECT_EQ(second.GetTypes(), &hote.m_types);
        EXPECT_EQ(hote.m_chargements, 3);
        EXPECT_EQ(hote.m_types.m_references, 3);
        EXPECT_FALSE(second.ChargerType("AUTRE", 1));
        // A failed load does not keep the former type: the document is left with none, so GetTypes
        // can be null after a false return.
        EXPECT_EQ(second.GetTypes(), nullptr);
        EXPECT_TRUE(second.ChargerType("TEST", 1));
        EXPECT_TRUE(second.ChargerType("TEST", 1));
        // Still 3: the failed load gave its reference back, and loading the type already bound
        // does not count it twice.
        EXPECT_EQ(hote.m_types.m_references, 3);
    }
    // The second document has gone out of scope and released its reference.
    EXPECT_EQ(hote.m_types.m_references, 2);
    EXPECT_TRUE(hote.Boites().empty());
}

TEST_F(DocJoueurs, ATypeWithoutTwoCategoriesIsBoundWithAWarning) {
    hote.m_types.m_nbCategories = 1;
    CDocVantrel autre(nullptr, 0);
    EXPECT_TRUE(autre.ChargerType("TEST", 1));
    // The warning does not stop the binding: the load succeeds and the type is in place.
    EXPECT_EQ(hote.Boites(), std::vector<std::uint32_t>{2122});
    EXPECT_EQ(autre.GetTypes(), &hote.m_types);
}

TEST_F(DocJoueurs, AWorkingCopyTakesTheNameOfTheSlotOfItsType) {
    CDocVantrel copie(&hote.m_types, 77);
    EXPECT_EQ(copie.GetNomType(), "TEST");
    EXPECT_EQ(copie.GetIdentifiant(), 77);
    EXPECT_EQ(hote.m_types.m_references, 3);
}

TEST_F(DocJoueurs, AddingRefusesWhatTheChecksAndLimitsRefuse) {
    // An insertion index runs from 0 to the number of players. The document is empty, so 1 is
    // already past the end.
    EXPECT_EQ(doc.AjouterJoueur(1, Individu("A"), nullptr, false), -1);
    EXPECT_EQ(doc.AjouterJoueur(-1, Individu("A"), nullptr, false), -1);
    EXPECT_EQ(Ajouter(Individu("")), -1);
    EXPECT_EQ(Ajouter(Individu("A", "", "L1")), 0);
    // The names differ, but licence L1 is already taken by A, and without merging that is a
    // refusal.
    EXPECT_EQ(Ajouter(Individu("B", "", "L1")), -1);
    EXPECT_EQ(doc.GetNbJoueurs(), 1);
    EXPECT_EQ(doc.GetJoueur(0)->m_DateModif, CDate::Aujourdhui());
    EXPECT_EQ(doc.GetJoueur(1), nullptr);
    EXPECT_EQ(doc.GetJoueur(-1), nullptr);
}

TEST_F(DocJoueurs, ThePlayerLimitRefusesTheNextOneWithItsMessage) {
    for (int i = 0; i < CDocVantrel::NB_JOUEURS_MAX; ++i) {
        // Teams with the same name and no members are accepted side by side here, which lets the
        // loop reach the limit with one repeated name.
        CJoueur e(&hote.m_types, true);
        e.m_Nom = "E";
        ASSERT_EQ(doc.AjouterJoueur(i, e, nullptr, false), i);
    }
    EXPECT_FALSE(doc.PeutAjouterJoueur());
    // Asking whether there is room is silent; the box comes with the refused add below.
    EXPECT_TRUE(hote.Boites().empty());
    EXPECT_EQ(Ajouter(Individu("A")), -1);
    EXPECT_EQ(hote.Boites(), std::vector<std::uint32_t>{2059});
    EXPECT_TRUE(doc.SupprimerJoueur(0, true));
    EXPECT_TRUE(doc.PeutAjouterJoueur());
}

TEST_F(DocJoueurs, TheSamePlayer) {
    Ajouter(Individu("Dupont", "Jean"));
    Ajouter(Individu("Martin", ""));
    Ajouter(Individu("Durand", "", "L9"));
    struct Cas {
        CJoueur joueur;
        int attendu;
    };
    // Names compare without regard to case, and a first name missing on one side does not prevent
    // a match (Martin). A shared licence is enough even when the names differ (X), while Durand
    // without a licence is not taken for the Durand who has one. A team does not match an
    // individual of the same name.
    const Cas cas[] = {
        {Individu("DUPONT", "jean"), 0},   {Individu("Dupont", "Paul"), -1},
        {Individu("MARTIN", "Pierre"), 1}, {Individu("Durand", ""), -1},
        {Individu("X", "", "L9"), 2},      {Equipe("Dupont", {}), -1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(doc.ChercherJoueur(c.joueur, nullptr), c.attendu) << c.joueur.m_Nom.Get();
}

TEST_F(DocJoueurs, NamelessTeamsAreTheSameWhenTheirMembersAre) {
    Ajouter(Individu("A"));
    Ajouter(Individu("B"));
    Ajouter(Equipe("", {0, 1}));
    CDocVantrel autre(&hote.m_types, 1);
    autre.AjouterJoueur(0, Individu("b"), nullptr, false);
    autre.AjouterJoueur(1, Individu("a"), nullptr, false);
    // In the other document 1 is "a" and 0 is "b", so {1, 0} reads A, B, as in the stored team {0,
    // 1}. The reversed list reads B, A and fails: the order of the members counts.
    const CJoueur meme = Equipe("", {1, 0});
    const CJoueur ordre = Equipe("", {0, 1});
    EXPECT_EQ(doc.ChercherJoueur(meme, &autre), 2);
    EXPECT_EQ(doc.ChercherJoueur(ordre, &autre), -1);
    // Without a source document the same indexes are read in doc itself, where {1, 0} means B, A.
    EXPECT_EQ(doc.ChercherJoueur(meme, nullptr), -1);
    EXPECT_EQ(doc.ChercherJoueur(Equipe("", {1, 0, 5}), &autre), -1);
}

TEST_F(DocJoueurs, MergingUpdatesTheExistingPlayerAndKeepsWhatTheNewOneLacks) {
    CJoueur existant = Individu("DUPONT", "Jean", "L1");
    existant.m_Solde.SetCentimes(2500);
    existant.m_Especes.SetCentimes(1000);
    existant.m_Club = "TC";
    existant.m_Inscriptions = 0;
    existant.m_Adresse1 = "1 rue";
    existant.m_Ville = "Lyon";
    existant.m_Classement->SetValeur(40, 0);
    ASSERT_EQ(Ajouter(existant), 0);
    Ajouter(Individu("AUTRE"));

    CJoueur entrant = Individu("", "", "L1");
    entrant.m_Club = "AS";
    entrant.m_Telephone1 = "01";
    entrant.m_Classement->SetValeur(50, 0);
    // The licence finds the player although the incoming name is empty. The result is the index of
    // the player that was updated, not the requested position 2, and the count stays the same.
    EXPECT_EQ(doc.AjouterJoueur(2, entrant, nullptr, true), 0);
    EXPECT_EQ(doc.GetNbJoueurs(), 2);
    const CJoueur& j = *doc.GetJoueur(0);
    EXPECT_EQ(j.m_Club.Get(), "AS");
    EXPECT_EQ(j.m_Telephone1.Get(), "01");
    EXPECT_EQ(j.m_Classement->GetValeur(), 50);
    // The incoming player has no town, so the recorded one is kept; the club, phone and ranking it
    // does bring replace the old ones.
    EXPECT_EQ(j.m_Ville.Get(), "Lyon");
    // Recorded payments and the names survive an incoming player without
    // them.
    EXPECT_EQ(j.m_Nom.Get(), "DUPONT");
    EXPECT_EQ(j.m_Prenom.Get(), "Jean");
    EXPECT_EQ(j.m_Solde.GetCentimes(), 2500);
    EXPECT_EQ(j.m_Especes.GetCentimes(), 1000);

    // A first name made of blanks counts as missing, so "Jean" stays, while the new spelling of
    // the name and the cheque are taken over.
    CJoueur paye = Individu("Dupont", "   ", "L1");
    paye.m_Cheque.SetCentimes(700);
    EXPECT_EQ(doc.AjouterJoueur(0, paye, nullptr, true), 0);
    EXPECT_EQ(doc.GetJoueur(0)->m_Nom.Get(), "Dupont");
    EXPECT_EQ(doc.GetJoueur(0)->m_Prenom.Get(), "Jean");
    EXPECT_EQ(doc.GetJoueur(0)->m_Cheque.GetCentimes(), 700);

    // Without a match, a merge adds.
    EXPECT_EQ(doc.AjouterJoueur(1, Individu("NOUVEAU"), nullptr, true), 1);
    EXPECT_EQ(Nom(2), "AUTRE");
    // A team and an individual never merge.
    EXPECT_FALSE(doc.FusionnerJoueur(0, Equipe("DUPONT", {}), nullptr));
}

TEST_F(DocJoueurs, MergingATeamTranslatesItsMembersFromItsDocument) {
    Ajouter(Individu("A"));
    Ajouter(Individu("B"));
    Ajouter(Equipe("TEAM", {0}));
    CDocVantrel source(&hote.m_types, 1);
    source.AjouterJoueur(0, Individu("B"), nullptr, false);
    source.AjouterJoueur(1, Individu("Z"), nullptr, false);
    source.AjouterJoueur(2, Individu("A"), nullptr, false);
    // In the source these are A, B and Z. They are looked up by identity in doc, giving 0, 1 and
    // nothing. The team itself is recognised by its name, whatever the case.
    const CJoueur entrante = Equipe("team", {2, 0, 1});
    EXPECT_EQ(doc.AjouterJoueur(3, entrante, &source, true), 2);
    const CJoueur& equipe = *doc.GetJoueur(2);
    // Z is not in this tournament: its slot stays empty.
    ASSERT_EQ(equipe.GetNbEquipiers(), 3);
    EXPECT_EQ(equipe.GetEquipier(0), 0);
    EXPECT_EQ(equipe.GetEquipier(1), 1);
    EXPECT_EQ(equipe.GetEquipier(2), -1);
}

TEST_F(DocJoueurs, InsertingAndDeletingRenumberTeamsAndMessageLines) {
    Ajouter(Individu("A"));
    Ajouter(Individu("B"));
    Ajouter(Individu("C"));
    ASSERT_EQ(Ajouter(Equipe("AC", {0, 2})), 3);
    doc.AfficherMessageId(2017, 2, -1, -1, -1, POSITION_DOCUMENT);
    doc.AfficherMessageId(2017, 1, -1, -1, -1, POSITION_DOCUMENT);
    doc.AfficherMessageId(2016, -1, -1, -1, -1, POSITION_DOCUMENT);
    EXPECT_EQ(TextesLignes(doc)[0], "Classement manquant (C)");

    // X takes index 1, so B goes to 2, C to 3 and the team to 4. Its members {0, 2} must become
    // {0, 3}, and the message lines about C and B shift in the same way.
    ASSERT_EQ(doc.AjouterJoueur(1, Individu("X"), nullptr, false), 1);
    EXPECT_EQ(doc.GetJoueur(4)->GetEquipier(0), 0);
    EXPECT_EQ(doc.GetJoueur(4)->GetEquipier(1), 3);
    EXPECT_EQ(doc.GetMessages().GetLigne(0)->m_Reference.GetJoueur(), 3);
    EXPECT_EQ(doc.GetMessages().GetLigne(1)->m_Reference.GetJoueur(), 2);

    // Deleting B: its line goes, the others follow.
    ASSERT_TRUE(doc.SupprimerJoueur(2, true));
    ASSERT_EQ(doc.GetMessages().GetNbLignes(), 2);
    EXPECT_EQ(doc.GetMessages().GetLigne(0)->m_Reference.GetJoueur(), 2);
    // A line that names no player keeps its "none" value; renumbering must not treat that value as
    // an index.
    EXPECT_EQ(doc.GetMessages().GetLigne(1)->m_Reference.GetJoueur(),
              ReferenceMessage::JOUEUR_AUCUN);
    EXPECT_EQ(doc.GetJoueur(3)->GetEquipier(1), 2);

    // Deleting a member, checked or not, takes it out of its teams.
    ASSERT_TRUE(doc.SupprimerJoueur(0, false));
    const CJoueur& equipe = *doc.GetJoueur(2);
    // A deleted member's slot is closed up, unlike the empty slot left when a merge cannot
    // translate a member. C, formerly at 2, is now at 1.
    ASSERT_EQ(equipe.GetNbEquipiers(), 1);
    EXPECT_EQ(equipe.GetEquipier(0), 1);
    EXPECT_EQ(Nom(1), "C");
    // Three players are left, so the last valid index is 2.
    EXPECT_FALSE(doc.SupprimerJoueur(3, true));
    EXPECT_FALSE(doc.SupprimerJoueur(-1, false));
}

TEST_F(DocJoueurs, ANewTeamKeepsOnlyMembersThatExist) {
    Ajouter(Individu("A"));
    CJoueur equipe = Equipe("E", {0, 7, -1});
    // Written past the list built by Equipe, to show that adding also clears slots beyond the
    // counted members.
    equipe.m_Equipiers[4] = 3;
    ASSERT_EQ(Ajouter(equipe), 1);
    const CJoueur& e = *doc.GetJoueur(1);
    // Player 7 does not exist and must not remain as a reference. Two slots are left: player 0 and
    // an empty one.
    ASSERT_EQ(e.GetNbEquipiers(), 2);
    EXPECT_EQ(e.GetEquipier(0), 0);
    EXPECT_EQ(e.GetEquipier(1), -1);
    EXPECT_EQ(e.m_Equipiers[4], -1);
}

TEST_F(DocJoueurs, TeamRankingIsTheAverageOfTheMembersDoubleOrSingle) {
    CJoueur a = Individu("A");
    a.m_Classement->SetValeur(20, 0);
    a.m_ClassementDouble->SetValeur(40, 0);
    CJoueur b = Individu("B");
    b.m_Classement->SetValeur(60, 0);
    Ajouter(a);
    Ajouter(b);
    ASSERT_EQ(Ajouter(Equipe("AB", {0, 1})), 2);
    // The double ranking is used when there is one, otherwise the single: A gives 40, B gives 60,
    // and the average is 50.
    EXPECT_EQ(doc.GetJoueur(2)->m_ClassementEquipe->GetValeur(), 50);
    EXPECT_EQ(doc.GetJoueur(2)->GetClassement()->GetValeur(), 50);

    // A member's new ranking moves its teams' rankings.
    b.m_Classement->SetValeur(20, 0);
    ASSERT_TRUE(doc.ModifierJoueur(1, b));
    // B's single ranking is now 20, so the average is (40 + 20) / 2 = 30.
    EXPECT_EQ(doc.GetJoueur(2)->m_ClassementEquipe->GetValeur(), 30);
    ASSERT_TRUE(doc.SupprimerJoueur(0, true));
    // The team has moved down to index 1 and B alone remains in it: 20. Once B is deleted too, the
    // ranking is empty rather than 0.
    EXPECT_EQ(doc.GetJoueur(1)->m_ClassementEquipe->GetValeur(), 20);
    ASSERT_TRUE(doc.SupprimerJoueur(0, true));
    EXPECT_TRUE(doc.GetJoueur(0)->m_ClassementEquipe->IsVide());
}

TEST_F(DocJoueurs, AChangeMustFitTheEventsThePlayerStandsIn) {
    CEpreuve dames(&hote.m_types, 1);
    dames.m_Flags = EPREUVE_FEMMES;
    ASSERT_TRUE(doc.AjouterEpreuve(0, dames));
    ASSERT_EQ(Ajouter(Individu("F", "", "", JOUEUR_FEMME)), 0);
    ASSERT_TRUE(doc.InscrireJoueur(0, 0, true));
    // The copy keeps the registration in event 0, so changing the sex alone conflicts with the
    // women's event. The stored player stays as it was and a line names her.
    CJoueur homme = *doc.GetJoueur(0);
    homme.m_Flags = 0;
    EXPECT_FALSE(doc.ModifierJoueur(0, homme));
    EXPECT_EQ(TextesLignes(doc), std::vector<std::string>{Chaine(2015) + " (F)"});
    EXPECT_EQ(doc.GetJoueur(0)->m_Flags, JOUEUR_FEMME);
    // Leaving the event and changing sex at once is a consistent change.
    homme.m_Inscriptions = 0;
    EXPECT_TRUE(doc.ModifierJoueur(0, homme));
    EXPECT_FALSE(doc.ModifierJoueur(1, homme));
}

TEST_F(DocJoueurs, RegistrationsNameOnlyEventsTheTournamentHas) {
    CEpreuve e(&hote.m_types, 1);
    doc.AjouterEpreuve(0, e);
    CJoueur j = Individu("A");
    j.m_Inscriptions = 0xFF;
    ASSERT_EQ(Ajouter(j), 0);
    // The mask 0xFF names eight events, but the document has one: the bits without an event are
    // dropped.
    EXPECT_EQ(doc.GetJoueur(0)->m_Inscriptions, 1u);
    EXPECT_FALSE(doc.InscrireJoueur(0, 1, true));
    EXPECT_FALSE(doc.InscrireJoueur(1, 0, true));
    // Event -1 with false withdraws the player from the whole tournament, leaving the mask at 0.
    EXPECT_TRUE(doc.InscrireJoueur(0, -1, false));
    EXPECT_EQ(doc.GetJoueur(0)->m_Inscriptions, 0u);
}

TEST_F(DocJoueurs, LinesNameThePlayerAndThisTournamentsPosition) {
    hote.m_position = 2;
    Ajouter(Individu("DUPONT", "Jean"));
    doc.AfficherMessageId(2022, 0, 3, 4, 5, POSITION_DOCUMENT, "L1");
    doc.AfficherMessage("Autre", -1, -1, -1, -1, 1);
    ASSERT_EQ(doc.GetMessages().GetNbLignes(), 2);
    const LigneMessage& l = *doc.GetMessages().GetLigne(0);
    // The detail passed last is put in parentheses after the message, then the player's name. The
    // event, draw and box are stored as given, although this document has no event 3.
    EXPECT_EQ(l.m_Texte, "Licence en double (L1) (DUPONT Jean)");
    // POSITION_DOCUMENT is replaced by the document's position in the host, 2 here. An explicit
    // position, as in the second line, is kept.
    EXPECT_EQ(l.m_Reference.GetPosition(), 2);
    EXPECT_EQ(l.m_Reference.GetEpreuve(), 3);
    EXPECT_EQ(l.m_Reference.GetTableau(), 4);
    EXPECT_EQ(l.m_Reference.GetBoite(), 5);
    EXPECT_EQ(doc.GetMessages().GetLigne(1)->m_Reference.GetPosition(), 1);
    const int avant = hote.m_notifications;
    doc.FermerMessages();
    EXPECT_FALSE(doc.GetMessages().Existe());
    EXPECT_GT(hote.m_notifications, avant);
}

TEST_F(DocJoueurs, EmptyingTheDocumentDropsItsLinesAndTheBoxClipboard) {
    Ajouter(Individu("A"));
    doc.AfficherMessageId(2017, 0, -1, -1, -1, POSITION_DOCUMENT);
    doc.AfficherMessage("titre", -1, -1, -1, -1, POSITION_DOCUMENT);
    doc.m_Infos.m_Nom = "Open";
    doc.DeleteContents();
    EXPECT_EQ(doc.GetNbJoueurs(), 0);
    EXPECT_TRUE(doc.m_Infos.m_Nom.IsVide());
    // The line about a player goes with the player; the line that refers to nothing survives.
    EXPECT_EQ(TextesLignes(doc), std::vector<std::string>{"titre"});
    EXPECT_EQ(hote.m_pressePapiersVides, 1);
}

TEST_F(DocJoueurs, AQualifierLeavesBothDrawsAndIsKeptWhileTheNextDrawIsLocked) {
    for (const char* nom : {"A", "B", "C"})
        Ajouter(Individu(nom));
    ASSERT_TRUE(doc.AjouterEpreuve(0, CEpreuve(&hote.m_types, 1)));
    CEpreuve& epreuve = *doc.GetEpreuve(0);
    ASSERT_TRUE(epreuve.AjouterTableau(0, TableauElimination(&hote.m_types, 2)));
    ASSERT_TRUE(epreuve.AjouterTableau(1, TableauElimination(&hote.m_types, 2)));
    CTableau& qualification = *epreuve.GetTableau(0);
    CTableau& suite = *epreuve.GetTableau(1);
    // Box 0, the winner of the first draw, sends qualifier 1, and box 2 of the second draw
    // receives it. Both ends must be set before the winner is placed, so that the placement
    // carries over.
    ASSERT_EQ(qualification.SetQualifieSortant(0, 1), 1);
    ASSERT_EQ(suite.SetQualifieEntrant(2, 1, -1), 1);
    ASSERT_EQ(qualification.SetJoueur(1, 1), 1);
    ASSERT_EQ(qualification.SetJoueur(2, 0), 1);
    // Making B the winner of box 0 also writes B into box 2 of the next draw, as the following
    // check shows.
    ASSERT_EQ(qualification.SetJoueur(0, 1), 1);
    ASSERT_EQ(suite.GetBoite(2)->m_Joueur, 1);
    ASSERT_EQ(suite.SetJoueur(1, 2), 1);

    // The next draw is locked: the sending box refuses first.
    suite.m_Verrouille = true;
    doc.FermerMessages();
    EXPECT_FALSE(doc.SupprimerJoueur(1, true));
    ASSERT_EQ(TextesLignes(doc), std::vector<std::string>{Chaine(2012)});
    const ReferenceMessage& r = doc.GetMessages().GetLigne(0)->m_Reference;
    EXPECT_EQ(r.GetEpreuve(), 0);
    EXPECT_EQ(r.GetTableau(), 0);
    // The refusal points at the box that sends the qualifier, not at the locked box that received
    // it, and B is still in place there.
    EXPECT_EQ(r.GetBoite(), 0);
    EXPECT_EQ(suite.GetBoite(2)->m_Joueur, 1);
    // A player of the locked draw alone is refused at its own box.
    doc.FermerMessages();
    EXPECT_FALSE(doc.SupprimerJoueur(2, true));
    EXPECT_EQ(doc.GetMessages().GetLigne(0)->m_Reference.GetTableau(), 1);
    EXPECT_EQ(doc.GetMessages().GetLigne(0)->m_Reference.GetBoite(), 1);

    // Unlocked, the qualifier leaves both draws; its incoming place stays.
    suite.m_Verrouille = false;
    ASSERT_TRUE(doc.SupprimerJoueur(1, true));
    EXPECT_EQ(qualification.GetBoite(0)->m_Joueur, -1);
    EXPECT_EQ(qualification.GetBoite(1)->m_Joueur, -1);
    EXPECT_EQ(qualification.GetBoite(2)->m_Joueur, 0);
    EXPECT_EQ(suite.GetBoite(2)->m_Joueur, -1);
    // The link between the draws outlives the player, so the place can receive another qualifier
    // 1.
    EXPECT_EQ(suite.GetBoite(2)->GetQualifieEntrant(), 1);
    EXPECT_EQ(suite.GetBoite(1)->m_Joueur, 1) << "C moved down";
}

} // namespace
