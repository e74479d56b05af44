/*
 * Checks how a tournament document adds, changes, deletes and counts its events. Events are known
 * by their index, so an insertion or a deletion must also shift what points at them: the
 * registration mask of the players, where bit i stands for event i, and the event index held by
 * the message lines. Refusals leave the stored events as they were. They are observed through the
 * return value, the boxes and questions recorded by the test host, or the lines of the message
 * list.
 */
#include <gtest/gtest.h>

#include <string>

#include "hotemodele.h"

namespace {

class DocEpreuves : public ::testing::Test {
protected:
    // Category code (10, 0) gives the "Seniors" of the texts expected below; flags 1 give "Dames"
    // and flags 0 "Messieurs".
    CEpreuve Nouvelle(std::uint32_t flags, std::uint16_t id = 1) {
        CEpreuve e(&hote.m_types, id);
        e.m_Flags = flags;
        e.m_Categorie->SetCode(10, 0);
        return e;
    }
    int Joueur(const char* nom, std::uint8_t flags, std::uint32_t inscriptions) {
        CJoueur j(&hote.m_types, (flags & JOUEUR_EQUIPE) != 0);
        j.m_Nom = nom;
        j.m_Flags = flags;
        const int i = doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false);
        // Written after the add, because adding cuts the mask down to the events the document has.
        // The add must have succeeded: GetJoueur(-1) is null.
        doc.GetJoueur(i)->m_Inscriptions = inscriptions;
        return i;
    }

    CHoteModele hote;
    CDocVantrel doc;
};

TEST_F(DocEpreuves, TheEventLimitRefusesTheNextOneWithItsMessage) {
    EXPECT_FALSE(doc.AjouterEpreuve(1, Nouvelle(0)));
    for (int i = 0; i < CDocVantrel::NB_EPREUVES_MAX; ++i)
        ASSERT_TRUE(doc.AjouterEpreuve(0, Nouvelle(0, static_cast<std::uint16_t>(i))));
    EXPECT_FALSE(doc.PeutAjouterEpreuve());
    EXPECT_TRUE(hote.Boites().empty());
    EXPECT_FALSE(doc.AjouterEpreuve(0, Nouvelle(0)));
    EXPECT_EQ(hote.Boites(), std::vector<std::uint32_t>{2060});
    // Insertion at 0 pushes earlier events back, so the last identifier given comes first. The
    // loop counts from 0, so 30 here means a limit of 31 events.
    EXPECT_EQ(doc.GetEpreuve(0)->m_Identifiant, 30);
    EXPECT_EQ(doc.GetEpreuve(0)->GetTypes(), &hote.m_types);
    EXPECT_EQ(doc.GetEpreuve(0)->m_DateModif, CDate::Aujourdhui());
}

TEST_F(DocEpreuves, AnAddedEventTakesOnlyTheOwnFields) {
    CEpreuve modele = Nouvelle(1, 42);
    modele.AjouterTableau(0, CTableau(&hote.m_types, 3));
    ASSERT_TRUE(doc.AjouterEpreuve(0, modele));
    EXPECT_EQ(doc.GetEpreuve(0)->GetNbTableaux(), 0);
    EXPECT_EQ(doc.GetEpreuve(0)->m_Identifiant, 42);
    EXPECT_EQ(doc.GetEpreuve(0)->m_Flags, 1u);
}

TEST_F(DocEpreuves, RegistrationsAndLinesFollowTheEvents) {
    doc.AjouterEpreuve(0, Nouvelle(0, 10));
    doc.AjouterEpreuve(1, Nouvelle(0, 11));
    const int j = Joueur("A", 0, 0x3);
    doc.AfficherMessageId(2014, -1, 1, -1, -1, POSITION_DOCUMENT);
    doc.AfficherMessageId(2014, -1, 0, 2, -1, POSITION_DOCUMENT);

    ASSERT_TRUE(doc.AjouterEpreuve(1, Nouvelle(0, 12)));
    // The player had bits 0 and 1. Inserting at 1 moves bit 1 to bit 2 and leaves the new event's
    // bit clear: 0x3 becomes 0x5.
    EXPECT_EQ(doc.GetJoueur(j)->m_Inscriptions, 0x5u);
    EXPECT_EQ(doc.GetMessages().GetLigne(0)->m_Reference.GetEpreuve(), 2);
    EXPECT_EQ(doc.GetMessages().GetLigne(1)->m_Reference.GetEpreuve(), 0);

    ASSERT_TRUE(doc.SupprimerEpreuve(0, false));
    // Deleting event 0 drops its bit and shifts the others down: 0x5 becomes 0x2. The line about
    // event 0 goes with it, and the line about event 2 now points at 1.
    EXPECT_EQ(doc.GetJoueur(j)->m_Inscriptions, 0x2u);
    ASSERT_EQ(doc.GetMessages().GetNbLignes(), 1);
    EXPECT_EQ(doc.GetMessages().GetLigne(0)->m_Reference.GetEpreuve(), 1);
    EXPECT_EQ(doc.GetEpreuve(0)->m_Identifiant, 12);
    EXPECT_FALSE(doc.SupprimerEpreuve(2, false));
    EXPECT_FALSE(doc.SupprimerEpreuve(-1, false));
}

TEST_F(DocEpreuves, DeletingAsksFirstWhenToldTo) {
    doc.AjouterEpreuve(0, Nouvelle(1));
    hote.m_reponse = false;
    EXPECT_FALSE(doc.SupprimerEpreuve(0, true));
    ASSERT_EQ(hote.m_questions.size(), 1u);
    EXPECT_EQ(hote.m_questions[0].first, 5039u);
    EXPECT_EQ(hote.m_questions[0].second, "Supprimer l'\xE9preuve Dames Seniors ?");
    EXPECT_EQ(doc.GetNbEpreuves(), 1);
    hote.m_reponse = true;
    EXPECT_TRUE(doc.SupprimerEpreuve(0, true));
    EXPECT_EQ(doc.GetNbEpreuves(), 0);
}

TEST_F(DocEpreuves, ASexChangeIsRefusedWhileItLeavesRegisteredPlayersOut) {
    doc.AjouterEpreuve(0, Nouvelle(1));
    Joueur("F1", 1, 1);
    Joueur("H", 0, 0);
    Joueur("F2", 1, 1);
    const CEpreuve messieurs = Nouvelle(0);
    EXPECT_FALSE(doc.ModifierEpreuve(0, messieurs));
    EXPECT_EQ(TextesLignes(doc),
              (std::vector<std::string>{Chaine(2013) + " (F1)", Chaine(2013) + " (F2)"}));
    // H, at index 1, is not registered and gets no line, so the second line points at player 2.
    EXPECT_EQ(doc.GetMessages().GetLigne(1)->m_Reference.GetJoueur(), 2);
    EXPECT_EQ(doc.GetMessages().GetLigne(1)->m_Reference.GetEpreuve(), 0);
    EXPECT_EQ(doc.GetEpreuve(0)->m_Flags, 1u);
    // A mixed individual event keeps them.
    CEpreuve mixte = Nouvelle(2);
    mixte.m_Couleur = 0x123456;
    EXPECT_TRUE(doc.ModifierEpreuve(0, mixte));
    EXPECT_EQ(doc.GetEpreuve(0)->m_Couleur, 0x123456u);
    EXPECT_FALSE(doc.ModifierEpreuve(1, mixte));
}

TEST_F(DocEpreuves, TheRegisteredPlayersCountedPerRanking) {
    doc.AjouterEpreuve(0, Nouvelle(0));
    doc.AjouterEpreuve(1, Nouvelle(4));
    const int a = Joueur("A", 0, 1);
    const int b = Joueur("B", 0, 1);
    const int c = Joueur("C", 0, 1);
    Joueur("D", 0, 0);
    doc.GetJoueur(a)->m_Classement->SetValeur(40, 0);
    doc.GetJoueur(b)->m_Classement->SetValeur(40, 0);
    doc.GetJoueur(c)->m_Classement->SetValeur(60, 0);
    Joueur("E", 0, 1);
    doc.AfficherMessage("avant", -1, -1, -1, -1, POSITION_DOCUMENT);
    EXPECT_EQ(doc.AfficherInscritsParClassement(0), 4);
    // A and B share value 40, shown as 30/5. The total is 4 while the ranking lines add up to 3: a
    // registered player can count in the total without a ranking line. D is not registered and is
    // left out.
    EXPECT_EQ(TextesLignes(doc), (std::vector<std::string>{"30/5 :\t2", "NC :\t1", "Total :\t4"}));
    EXPECT_EQ(doc.GetMessages().GetTitre(), "Inscrits \xE0 l'\xE9preuve : Messieurs Seniors");
    EXPECT_EQ(doc.AfficherInscritsParClassement(1), 0);
    EXPECT_EQ(doc.AfficherInscritsParClassement(-1), 0);
    // An event without registered players, or a bad index, returns 0 and leaves the previous list
    // in place.
    EXPECT_EQ(doc.GetMessages().GetNbLignes(), 3);
}

TEST_F(DocEpreuves, NewIdentifiersMarkTheDocumentModified) {
    doc.AjouterEpreuve(0, Nouvelle(0, 3));
    EXPECT_FALSE(doc.IsModified());
    doc.RenouvelerIdentifiants();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_LE(doc.GetIdentifiant(), 0x7FFF);
}

} // namespace
