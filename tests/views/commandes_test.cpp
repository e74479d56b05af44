// The draw editor's commands: marks and their numbers, the incoming
// qualifiers' popup, lock and check, previous and next draw, deleting and
// erasing a player whose match was notified, and a result recorded by
// dragging the winner onto his next box.

#include <QMenu>

#include <QDragEnterEvent>
#include <QMimeData>

#include "model/boite.h"
#include "model/pressepapiers.h"
#include "ui/views/mimevantrel.h"
#include "tests/views/fixture.h"

namespace vuestest {
namespace {

using vtr::vues::EtatCommande;

class Commandes : public Vues {
protected:
    int Profondeur() const { return doc->GetListeCommandes().GetNbCommandes(); }
    EtatCommande Etat(std::uint32_t id) {
        EtatCommande e;
        EXPECT_TRUE(vue->OnMiseAJourCommande(id, e)) << id;
        return e;
    }
};

TEST_F(Commandes, AvecTrenteEtUneTetesDeSerieLaCommandeNeFaitRien) {
    CTableau& t = AjouterTableau(Elimination(doc->GetTypes(), 6, 1));
    Remplir(t, 32);
    // Thirty seeds in this draw and one in the draw that continues it.
    for (int n = 1; n <= 30; ++n)
        ASSERT_TRUE(t.GetBoite(31 + n)->SetTeteSerie(n));
    CTableau& suite = AjouterTableau(Elimination(doc->GetTypes(), 3, 1));
    suite.m_Suite = true;
    ASSERT_TRUE(suite.GetBoite(3)->SetTeteSerie(31));
    CViewTableau& v = Montrer(0, 100, {1900, 1400});
    const int avant = Profondeur();
    Cliquer(Point(31 + 31));
    ASSERT_EQ(v.GetBoiteSelectionnee(), 62);
    EXPECT_TRUE(Etat(3010).actif);
    v.OnCommande(3010);
    EXPECT_EQ(Profondeur(), avant);
    EXPECT_EQ(t.GetBoite(62)->GetTeteSerie(), 0);
    // With a number free again, the seed takes it.
    Cliquer(Point(35));
    v.OnCommande(3010);
    EXPECT_EQ(t.GetBoite(35)->GetTeteSerie(), 0);
    Cliquer(Point(62));
    v.OnCommande(3010);
    EXPECT_EQ(t.GetBoite(62)->GetTeteSerie(), 4);
    EXPECT_EQ(menus.Annuler(), "&Annuler Nouvelle T\xEAte de s\xE9rie");
}

TEST_F(Commandes, LeMenuEntrantNeListeQueLesSortantsDuGroupePrecedent) {
    // A qualifying draw sending numbers 1, 2 and 4, a final draw where 2
    // is already placed.
    CTableau& q = AjouterTableau(Elimination(doc->GetTypes(), 3, 4));
    const int numeros[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(q.GetBoite(3 + i)->SetQualifieSortant(numeros[i]));
    q.GetBoite(3)->m_Joueur = 5;
    CTableau& f = AjouterTableau(Elimination(doc->GetTypes(), 3, 1));
    ASSERT_TRUE(f.GetBoite(3)->SetQualifieEntrant(2));
    CViewTableau& v = Montrer(1);
    Cliquer(Point(6));
    ASSERT_TRUE(Etat(3011).actif);
    v.OnCommande(3011);
    QMenu* menu = v.MenuEntrant();
    ASSERT_TRUE(menu);
    std::vector<std::uint32_t> ids;
    for (QAction* a : menu->actions()) {
        ids.push_back(a->data().toUInt());
        const bool pris = a->data().toUInt() == 4002;
        EXPECT_EQ(a->isChecked(), pris) << a->text().toStdString();
        EXPECT_EQ(a->isEnabled(), !pris) << a->text().toStdString();
    }
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{4000, 4001, 4002, 4004}));
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Qualifi\u00E9 entrant"));
    EXPECT_TRUE(menu->actions()[1]->text().startsWith(QStringLiteral("Q&1 JOUEUR5")))
        << menu->actions()[1]->text().toStdString();
    menu->actions()[3]->trigger();
    EXPECT_EQ(f.GetBoite(6)->GetQualifieEntrant(), 4);
    EXPECT_EQ(menus.Annuler(), "&Annuler Nouveau Qualifi\xE9 entrant");
}

TEST_F(Commandes, VerrouillerAvecDesConstatsVerrouilleEtDeverrouillerNeVerifieRien) {
    CTableau& t = AjouterTableau(Elimination(doc->GetTypes(), 3, 1));
    Remplir(t, 4);
    // The same player twice: a finding of the check.
    t.GetBoite(3)->m_Joueur = 0;
    CViewTableau& v = Montrer(0);
    EXPECT_FALSE(Etat(3120).coche);
    v.OnCommande(3120);
    EXPECT_TRUE(doc->GetTableau(0, 0)->m_Verrouille);
    EXPECT_GT(doc->GetMessages().GetNbLignes(), 0);
    EXPECT_TRUE(Etat(3120).coche);
    EXPECT_EQ(menus.Annuler(), "&Annuler Verrouille Tableau");
    // Locked: only a few tools, and no edits.
    EXPECT_FALSE(Etat(504).actif);
    EXPECT_TRUE(Etat(505).actif);
    EXPECT_FALSE(Etat(4).actif || Etat(3111).actif || Etat(3098).actif);

    doc->FermerMessages();
    v.OnCommande(3120);
    EXPECT_FALSE(doc->GetTableau(0, 0)->m_Verrouille);
    EXPECT_FALSE(doc->GetMessages().Existe());
}

TEST_F(Commandes, PrecedentGriseSurLePremierSuivantSurLeDernier) {
    for (int i = 0; i < 3; ++i)
        AjouterTableau(Elimination(doc->GetTypes(), 3, 1));
    Montrer(0);
    EXPECT_FALSE(Etat(3044).actif);
    EXPECT_TRUE(Etat(3045).actif);
    vue->OnCommande(3045);
    EXPECT_EQ(vue->GetTableau(), 1);
    EXPECT_TRUE(Etat(3044).actif && Etat(3045).actif);
    vue->OnCommande(3045);
    EXPECT_TRUE(Etat(3044).actif);
    EXPECT_FALSE(Etat(3045).actif);
}

// A match whose side fed by box 6 was told of its time: taking the player
// out writes the notice only once the edit is accepted, and the note it
// leaves in the match goes with undo.
TEST_F(Commandes, LAvisDeDeprogrammationSuitLaCommande) {
    CTableau& t = AjouterTableau(Elimination(doc->GetTypes(), 3, 1));
    Remplir(t, 4);
    CBoite& match = *t.GetBoite(2);
    match.m_Date = CDate(3, 6, 2024);
    match.m_Heure.Set(14, 0);
    ASSERT_TRUE(match.SetPrevenu(0, PREVENU_OUI));
    CViewTableau& v = Montrer(0);
    const std::string avant = Sauver("avant.vtr");

    // Refused on a locked draw: no line, no note.
    doc->GetTableau(0, 0)->m_Verrouille = true;
    Cliquer(Point(6));
    v.OnCommande(4);
    EXPECT_EQ(doc->GetMessages().GetNbLignes(), 0);
    EXPECT_TRUE(doc->GetTableau(0, 0)->GetBoite(2)->m_Note.empty());
    doc->GetTableau(0, 0)->m_Verrouille = false;

    // The eraser: the line and the note.
    ASSERT_TRUE(v.OnCommande(504));
    Cliquer(Point(6));
    EXPECT_EQ(doc->GetTableau(0, 0)->GetBoite(6)->m_Joueur, -1);
    ASSERT_EQ(doc->GetMessages().GetNbLignes(), 1);
    EXPECT_EQ(doc->GetMessages().GetLigne(0)->m_Texte.rfind("Match d\xE9programm\xE9", 0), 0u);
    EXPECT_NE(doc->GetTableau(0, 0)->GetBoite(2)->m_Note.find("JOUEUR0"), std::string::npos);
    v.OnCommande(57643);
    EXPECT_TRUE(doc->GetTableau(0, 0)->GetBoite(2)->m_Note.empty());
    EXPECT_EQ(Octets(Sauver("apres.vtr")), Octets(avant));
}

class DialogueMatch : public vtr::vues::IDialoguesTableau {
public:
    bool Match(CDocVantrel&, int, int, int boite, CBoite& travail) override {
        ouvertes.push_back(boite);
        recu = std::make_unique<CBoite>(travail);
        travail.m_Score->SetTexte("6/1 6/2", 0, 0, 0);
        return true;
    }
    std::vector<int> ouvertes;
    std::unique_ptr<CBoite> recu;
};

TEST_F(Commandes, UnResultatParGlisserGardeLePlanningEtLaNoteDuMatch) {
    CTableau& t = AjouterTableau(Elimination(doc->GetTypes(), 5, 1));
    Remplir(t, 16);
    // Box 7 won its match, which was planned with a note; box 3, the next
    // match, has its own planning and note.
    CBoite& gagne = *t.GetBoite(7);
    gagne.m_Joueur = t.GetBoite(16)->m_Joueur;
    gagne.m_Date = CDate(2, 6, 2024);
    gagne.m_Heure.Set(9, 0);
    gagne.m_Note = "premier tour";
    CBoite& suivant = *t.GetBoite(8);
    suivant.m_Joueur = t.GetBoite(18)->m_Joueur;
    CBoite& cible = *t.GetBoite(3);
    cible.m_Date = CDate(4, 6, 2024);
    cible.m_Heure.Set(16, 30);
    cible.m_Note = "court couvert";
    DialogueMatch dialogue;
    CViewTableau::SetDialogues(&dialogue);
    CViewTableau& v = Montrer(0);
    ASSERT_TRUE(v.OnCommande(505));

    CDonneesPressePapiers d;
    ASSERT_TRUE(PressePapiersBoite(ReferenceBoite{0, 0, 7}, *t.GetBoite(7)).Copier(*doc, &d, true));
    auto mime = vtr::vues::VersMime(d);
    const QPoint p = Point(3);
    QDragEnterEvent entree(p, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&v, &entree);
    QDragMoveEvent survol(p, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&v, &survol);
    EXPECT_TRUE(survol.isAccepted());
    EXPECT_EQ(survol.dropAction(), Qt::MoveAction);
    QDropEvent depot(QPointF(p), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&v, &depot);
    CViewTableau::SetDialogues(nullptr);

    ASSERT_EQ(dialogue.ouvertes, std::vector<int>{3});
    EXPECT_TRUE(dialogue.recu->m_Score.IsNul() || dialogue.recu->m_Score->IsVide());
    const CBoite& apres = *doc->GetTableau(0, 0)->GetBoite(3);
    EXPECT_EQ(apres.m_Joueur, gagne.m_Joueur);
    EXPECT_EQ(apres.m_Date.GetValeur(), CDate(4, 6, 2024).GetValeur());
    EXPECT_EQ(apres.m_Heure.GetValeur(), 16 * 60 + 30);
    EXPECT_EQ(apres.m_Note, "court couvert");
    EXPECT_EQ(menus.Annuler(), "&Annuler R\xE9sultat de match");
    EXPECT_EQ(v.GetBoiteSelectionnee(), 3);
}

} // namespace
} // namespace vuestest

namespace vuestest {
namespace {

TEST_F(Commandes, LOutilResultatProposeLeMieuxClasse) {
    CTableau& t = AjouterTableau(Elimination(doc->GetTypes(), 3, 1));
    // Box 6 (the first shown, 2i + 2 of match 2) and box 5.
    t.GetBoite(6)->m_Joueur = 1;
    t.GetBoite(5)->m_Joueur = 4;
    DialogueMatch dialogue;
    CViewTableau::SetDialogues(&dialogue);
    CViewTableau& v = Montrer(0);
    ASSERT_TRUE(v.OnCommande(505));
    struct Cas {
        int rang6, rang5, propose;
    };
    // The test type's rankings: a larger value is a weaker ranking.
    for (const Cas& c : {Cas{2, 5, 1}, Cas{5, 2, 4}, Cas{3, 3, 1}}) {
        doc->GetJoueur(1)->m_Classement->SetValeur(static_cast<std::int16_t>(c.rang6), 0);
        doc->GetJoueur(4)->m_Classement->SetValeur(static_cast<std::int16_t>(c.rang5), 0);
        dialogue.recu.reset();
        Cliquer(Point(2));
        ASSERT_TRUE(dialogue.recu) << c.rang6 << " " << c.rang5;
        EXPECT_EQ(dialogue.recu->m_Joueur, c.propose) << c.rang6 << " " << c.rang5;
        v.OnCommande(57643);
    }
    // Enter on the selected match opens it too.
    dialogue.recu.reset();
    Touche(Qt::Key_Return);
    EXPECT_TRUE(dialogue.recu);
    CViewTableau::SetDialogues(nullptr);
}

} // namespace
} // namespace vuestest
