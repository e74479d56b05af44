// The main frame as the referee uses it: menus, tool bar, commands routed
// to the view of their pane, the selection operation, the zoom box.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <set>

#include "model/docvantrel.h"
#include "model/tableau.h"
#include "shell/texteqt.h"
#include "tests/ui/programme.h"
#include "ui/dialogs/travailimpression.h"
#include "ui/app/vues.h"
#include "ui/frame/commandes.h"
#include "ui/frame/frametennis.h"
#include "ui/frame/routage.h"
#include "ui/frame/vueprovisoire.h"

using namespace vtr;
using vtrtest::Installation;

namespace {

CVueProvisoire* Provisoire(CFrameTennis& f, int panneau) {
    return dynamic_cast<CVueProvisoire*>(f.GetVue(panneau));
}

// An event with a knock-out draw and a round-robin group.
void AjouterEpreuve(CDocVantrel& d) {
    CEpreuve e(d.GetTypes(), 1);
    ASSERT_TRUE(d.AjouterEpreuve(0, e));
    CTableau ko(d.GetTypes(), 2);
    ASSERT_TRUE(d.GetEpreuve(0)->AjouterTableau(0, ko));
    CTableau poule(d.GetTypes(), 3);
    ASSERT_TRUE(poule.SetType(TABLEAU_POULE));
    ASSERT_TRUE(d.GetEpreuve(0)->AjouterTableau(1, poule));
}

// Opens a top-level menu with the mouse and clicks one of its items.
void Choisir(CFrameTennis& f, int menu, std::uint32_t id) {
    QMenuBar* barre = f.menuBar();
    QAction* titre = barre->actions().at(menu);
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(titre).center());
    QMenu* popup = titre->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QAction* item = nullptr;
    for (QAction* a : popup->actions())
        if (a->data().toUInt() == id) item = a;
    ASSERT_NE(item, nullptr) << id;
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
    QApplication::processEvents();
}

class Cadre : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Installation.Demarrer());
        m_Frame = m_Installation.Application().GetFrame();
        ASSERT_NE(m_Frame, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Frame));
    }
    Installation m_Installation;
    vtrtest::Repondeur m_Reponses;
    CFrameTennis* m_Frame = nullptr;
};

// Commands whose dialogs and views come with other parts of the program:
// the player, team, event and information dialogs.
const std::set<std::uint32_t> kAVenir{3004, 3152, 3021, 3022};
// Greyed for a reason with one new tournament in the panes at start.
const std::set<std::uint32_t> kGrisesAuDepart{57602, 57616, 57643, 57644, 3043, 3159, 3160,
                                              3161,  3085,  57617, 57618, 57619};

TEST_F(Cadre, EveryItemAndButtonHasAHandlerAndNoneIsGreyedWrongly) {
    CRegistreCommandes& registre = m_Frame->Registre();
    const GenreVue gauche = m_Frame->GetVue(0)->GetGenre();
    const GenreVue droite = m_Frame->GetVue(1)->GetGenre();
    const GenreVue active = m_Frame->GetVueActive()->GetGenre();
    std::vector<QAction*> items;
    for (QMenu* m : m_Frame->menuBar()->findChildren<QMenu*>()) {
        registre.MettreAJourMenu(m);
        for (QAction* a : m->actions())
            if (!a->isSeparator() && !a->menu()) items.push_back(a);
    }
    for (QAction* a : m_Frame->findChild<QToolBar*>()->actions())
        if (!a->isSeparator() && a->data().isValid()) items.push_back(a);
    ASSERT_GT(items.size(), 120u);
    for (QAction* a : items) {
        const std::uint32_t id = a->data().toUInt();
        EtatCommande etat;
        const bool servi = m_Frame->MettreAJourCommande(id, etat);
        bool parUneVue = false;
        for (int g = 0; g < kNbGenresVue; ++g)
            parUneVue = parUneVue || GenreSert(static_cast<GenreVue>(g), id);
        if (!servi) {
            // Only what the views in place do not serve (the pane's view
            // for a routed command, the active one for the others), or what
            // is to come.
            const bool enPlace = RouteCommande(id)
                                     ? GenreSert(gauche, id) || GenreSert(droite, id)
                                     : GenreSert(active, id);
            EXPECT_TRUE(kAVenir.count(id) || (parUneVue && !enPlace))
                << id << " " << a->text().toStdString();
            EXPECT_FALSE(a->isEnabled()) << id;
        } else {
            EXPECT_EQ(a->isEnabled(), etat.actif) << id;
            if (!etat.actif) {
                EXPECT_TRUE(kGrisesAuDepart.count(id)) << id << " " << a->text().toStdString();
            }
        }
    }
    // The items' texts and tips come from the resources.
    QAction* ouvrir = registre.Action(cmd::FichierOuvrir);
    EXPECT_EQ(ouvrir->text(), QStringLiteral("&Ouvrir...\tCtrl+O"));
    EXPECT_EQ(registre.Action(3037)->text(), QStringLiteral("&Modifier...\tEntr\u00e9e"));
    EXPECT_EQ(ouvrir->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(ouvrir->statusTip(), QStringLiteral("Ouvrir un tournoi existant"));
    EXPECT_EQ(ouvrir->toolTip(), QStringLiteral("Ouvrir"));
}

TEST_F(Cadre, ARightPaneCommandFromTheLeftPaneReachesTheRightView) {
    CVueProvisoire* gauche = Provisoire(*m_Frame, 0);
    CVueProvisoire* droite = Provisoire(*m_Frame, 1);
    ASSERT_TRUE(gauche && droite);
    QTest::mouseClick(gauche, Qt::LeftButton);
    ASSERT_EQ(m_Frame->GetPanneauActif(), 0);
    Choisir(*m_Frame, 3, 3111); // "&Tableau", "&Générer le tableau"
    EXPECT_EQ(droite->GetCommandesRecues(), std::vector<std::uint32_t>{3111});
    EXPECT_TRUE(gauche->GetCommandesRecues().empty());

    // A left-pane command from the right pane reaches the list.
    QTest::mouseClick(droite, Qt::LeftButton);
    Choisir(*m_Frame, 6, 3033); // "&Affiche", "Tous les &Joueurs"
    EXPECT_EQ(gauche->GetCommandesRecues(), std::vector<std::uint32_t>{3033});

    // The panes hold other kinds: their commands are greyed.
    CRegistreCommandes& registre = m_Frame->Registre();
    registre.MettreAJourTout();
    EXPECT_FALSE(registre.Action(3096)->isEnabled()); // draw editors only
    EXPECT_FALSE(registre.Action(3104)->isEnabled()); // the planning only
    EXPECT_FALSE(registre.Action(500)->isEnabled());
    AjouterEpreuve(*m_Frame->GetDocument());
    m_Frame->AfficherSelection({SELECTION_TABLEAU, 0, 0, -1});
    Choisir(*m_Frame, 6, cmd::Planning);
    ASSERT_EQ(m_Frame->GetVue(0)->GetGenre(), GenreVue::Planning);
    registre.MettreAJourTout();
    EXPECT_TRUE(registre.Action(3096)->isEnabled());
    EXPECT_TRUE(registre.Action(3104)->isEnabled());
    EXPECT_TRUE(registre.Action(500)->isEnabled());
    EXPECT_FALSE(registre.Action(3033)->isEnabled()); // the player list is gone
    {
        QTest::mouseClick(Provisoire(*m_Frame, 1), Qt::LeftButton);
        m_Frame->ExecuterCommande(3033);
        EXPECT_TRUE(Provisoire(*m_Frame, 0)->GetCommandesRecues().empty());
    }
}

TEST_F(Cadre, TheZoomBoxHoldsItsValuesAndReachesTheDrawEditor) {
    struct {
        const char* texte;
        int zoom;
    } cas[] = {{"10%", 25}, {"999%", 400}, {"150%", 150}, {"25", 25}, {"x", 100}, {"", 100},
               {"99999999999%", 400}};
    for (const auto& c : cas) EXPECT_EQ(LireZoom(QString::fromLatin1(c.texte)), c.zoom) << c.texte;

    QComboBox* zoom = m_Frame->GetZoom();
    ASSERT_EQ(zoom->count(), 10);
    EXPECT_EQ(zoom->itemText(0), QStringLiteral("25%"));
    EXPECT_EQ(zoom->itemText(9), QStringLiteral("400%"));
    m_Frame->Registre().MettreAJourTout();
    EXPECT_FALSE(m_Frame->Registre().Action(cmd::Zoom)->isEnabled()); // events panel
    AjouterEpreuve(*m_Frame->GetDocument());
    m_Frame->AfficherSelection({SELECTION_TABLEAU, 0, 0, -1});
    // The referee picks the last value with the keyboard.
    zoom->setFocus();
    QTest::keyClick(zoom, Qt::Key_End);
    QApplication::processEvents();
    EXPECT_EQ(m_Frame->GetVue(1)->GetZoom(), 400);
    EXPECT_EQ(m_Installation.LireParametre("Settings", "Zoom"), "400%");
}

TEST_F(Cadre, TheSelectionShowsTheRightViewForEachRequest) {
    CDocVantrel& d = *m_Frame->GetDocument();
    AjouterEpreuve(d);
    // A draw that does not exist: the events panel.
    m_Frame->AfficherSelection({SELECTION_TABLEAU, 0, 7, -1});
    EXPECT_EQ(m_Frame->GetVue(1)->GetGenre(), GenreVue::Tournoi);
    EXPECT_EQ(m_Frame->GetEpreuveCourante(), 0);
    m_Frame->AfficherSelection({SELECTION_TABLEAU, 0, 0, 3});
    EXPECT_EQ(m_Frame->GetVue(1)->GetGenre(), GenreVue::Tableau);
    EXPECT_EQ(m_Frame->GetVue(1)->GetBoite(), 3);
    // A round-robin group swaps the draw editor for a group editor.
    m_Frame->AfficherSelection({SELECTION_TABLEAU, 0, 1, -1});
    EXPECT_EQ(m_Frame->GetVue(1)->GetGenre(), GenreVue::Poule);
    EXPECT_EQ(m_Frame->GetTableauCourant(), 1);
    // The frame's commands between them.
    m_Frame->ExecuterCommande(cmd::PanneauEpreuves);
    EXPECT_EQ(m_Frame->GetVue(1)->GetGenre(), GenreVue::Tournoi);
    EXPECT_EQ(m_Frame->GetTableauCourant(), 1);
    m_Frame->ExecuterCommande(cmd::EditeurTableau);
    EXPECT_EQ(m_Frame->GetVue(1)->GetGenre(), GenreVue::Poule);
    m_Frame->ExecuterCommande(cmd::Planning);
    EXPECT_EQ(m_Frame->GetVue(0)->GetGenre(), GenreVue::Planning);
    m_Frame->ExecuterCommande(cmd::ListeJoueurs);
    EXPECT_EQ(m_Frame->GetVue(0)->GetGenre(), GenreVue::Joueurs);
    // A draw's event gone: the events panel, whose editor command is greyed.
    m_Frame->AfficherSelection({SELECTION_TABLEAU, 3, 0, -1});
    EXPECT_EQ(m_Frame->GetVue(1)->GetGenre(), GenreVue::Tournoi);
    m_Frame->AfficherSelection({SELECTION_EPREUVES, -1, -1, -1});
    m_Frame->Registre().MettreAJourTout();
    EXPECT_FALSE(m_Frame->Registre().Action(cmd::EditeurTableau)->isEnabled());
}

// A view that asks for another selection while it is being made.
class VueReentrante : public CVueProvisoire {
public:
    using CVueProvisoire::CVueProvisoire;
    void OnInitialUpdate() override {
        if (m_Frame) m_Frame->AfficherSelection({SELECTION_PLANNING, -1, -1, -1});
    }
    CFrameTennis* m_Frame = nullptr;
};

TEST_F(Cadre, ARequestMadeWhileTheSelectionRunsIsIgnored) {
    m_Installation.Application().Fabrique().Enregistrer(
        GenreVue::Tableau, [](const ContexteVue& c) {
            auto v = std::make_unique<VueReentrante>(GenreVue::Tableau, c);
            v->m_Frame = c.frame;
            return v;
        });
    AjouterEpreuve(*m_Frame->GetDocument());
    m_Frame->AfficherSelection({SELECTION_TABLEAU, 0, 0, -1});
    EXPECT_EQ(m_Frame->GetVue(1)->GetGenre(), GenreVue::Tableau);
    EXPECT_EQ(m_Frame->GetVue(0)->GetGenre(), GenreVue::Joueurs);
}

TEST_F(Cadre, TheStatusPaneCountsThePlayers) {
    m_Frame->Registre().MettreAJourTout();
    EXPECT_EQ(m_Frame->GetPaneauStatut()->text(), QStringLiteral("0 affich\u00e9s / 0 joueurs"));
    EXPECT_EQ(m_Frame->GetPaneauStatut()->width(), CFrameTennis::kLargeurStatut);
    m_Frame->ExecuterCommande(cmd::Planning);
    m_Frame->Registre().MettreAJourTout();
    EXPECT_EQ(m_Frame->GetPaneauStatut()->text(), QStringLiteral("0 jours, 0 joueurs"));
}

TEST_F(Cadre, RedrawAndTheNotifiedStatesOfTheContextMenu) {
    CDocVantrel& d = *m_Frame->GetDocument();
    d.m_Infos.m_Debut = CDate(1, 12, 2026);
    d.m_Infos.m_Fin = CDate(3, 12, 2026);
    d.CalculerNbJours();
    ASSERT_EQ(d.m_NbJours, 3);
    const int avant = Provisoire(*m_Frame, 0)->GetNbMisesAJour();
    Choisir(*m_Frame, 6, cmd::Redessiner); // "&Affiche", "&Redessiner"
    EXPECT_EQ(d.m_NbJours, 0);
    EXPECT_GT(Provisoire(*m_Frame, 0)->GetNbMisesAJour(), avant);

    // A change of the system's settings redraws the views.
    const int apres = Provisoire(*m_Frame, 0)->GetNbMisesAJour();
    QEvent changement(QEvent::LocaleChange);
    QApplication::sendEvent(m_Frame, &changement);
    EXPECT_EQ(Provisoire(*m_Frame, 0)->GetNbMisesAJour(), apres + 1);

    // No box context: the three states are greyed; with one, the state
    // chosen is the one checked.
    QMenu* prevenu = m_Frame->Registre().Popup(120, "7=Pr\xE9venu");
    ASSERT_NE(prevenu, nullptr);
    ASSERT_EQ(prevenu->actions().size(), 3);
    m_Frame->Registre().MettreAJourMenu(prevenu);
    for (QAction* a : prevenu->actions()) EXPECT_FALSE(a->isEnabled());
    m_Frame->SetEtatPrevenu(0);
    m_Frame->Registre().MettreAJourMenu(prevenu);
    EXPECT_TRUE(prevenu->actions()[0]->isChecked());
    prevenu->actions()[2]->trigger(); // "&Répondeur"
    EXPECT_EQ(m_Frame->GetEtatPrevenu(), 2);
    m_Frame->Registre().MettreAJourMenu(prevenu);
    EXPECT_FALSE(prevenu->actions()[0]->isChecked());
    EXPECT_TRUE(prevenu->actions()[2]->isChecked());
}

TEST_F(Cadre, TheRegisteredDrawEditorTakesThePlaceOfItsStandIn) {
    EnregistrerVues(m_Installation.Application().Fabrique());
    AjouterEpreuve(*m_Frame->GetDocument());
    m_Frame->AfficherSelection({SELECTION_TABLEAU, 0, 0, -1});
    IVue* editeur = m_Frame->GetVue(1);
    ASSERT_EQ(editeur->GetGenre(), GenreVue::Tableau);
    EXPECT_EQ(Provisoire(*m_Frame, 1), nullptr);
    EXPECT_EQ(m_Frame->GetEpreuveCourante(), 0);
    EXPECT_EQ(m_Frame->GetTableauCourant(), 0);
    // The zoom box reaches it; the frame's idle update asks it its states.
    QComboBox* zoom = m_Frame->GetZoom();
    zoom->setFocus();
    QTest::keyClick(zoom, Qt::Key_Home);
    QApplication::processEvents();
    EXPECT_EQ(editeur->GetZoom(), 25);
    m_Frame->Registre().MettreAJourTout();
    EXPECT_TRUE(m_Frame->Registre().Action(cmd::Zoom)->isEnabled());
    // A round-robin group has no editor of its own yet: a stand-in.
    m_Frame->AfficherSelection({SELECTION_TABLEAU, 0, 1, -1});
    EXPECT_EQ(m_Frame->GetVue(1)->GetGenre(), GenreVue::Poule);
    m_Frame->ExecuterCommande(cmd::PanneauEpreuves);
    EXPECT_EQ(m_Frame->GetVue(1)->GetGenre(), GenreVue::Tournoi);
}

TEST_F(Cadre, ThePrintCommandsReachThePrintJobOfTheCurrentTournament) {
    std::vector<QString> dialogues;
    m_Installation.Application().m_PreparerTravail = [&](CTravailImpression& t) {
        t.executer = [&](QDialog& d) {
            dialogues.push_back(d.windowTitle());
            return int(QDialog::Rejected);
        };
    };
    QApplication::processEvents();
    ASSERT_TRUE(m_Frame->Registre().Action(cmd::Apercu)->isEnabled());
    Choisir(*m_Frame, 0, cmd::Apercu); // "&Fichier", "&Aperçu avant impression"
    ASSERT_EQ(dialogues.size(), 1u);
    EXPECT_FALSE(dialogues[0].isEmpty());
    QTest::keyClick(m_Frame, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogues.size(), 2u);
}

} // namespace
