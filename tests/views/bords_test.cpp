// Resizing a draw by dragging its edge handles with the mouse.

#include <QSignalSpy>

#include "tests/views/fixture.h"

namespace vuestest {
namespace {

using vtr::vues::BORD_BAS;
using vtr::vues::BORD_DROIT;
using vtr::vues::BORD_GAUCHE;

class Bords : public Vues {
protected:
    // The middle of a handle, in draw units.
    QPoint Poignee(int bord) const {
        const VtrTaille t = vue->TailleDessin();
        switch (bord) {
        case BORD_GAUCHE: return {4, t.cy / 2};
        case BORD_DROIT: return {t.cx - 4, t.cy / 2};
        default: return {t.cx / 2, t.cy - 4};
        }
    }
    // Presses the handle, moves by the distance (draw units) in steps and,
    // unless told otherwise, lets go. The status texts shown meanwhile.
    QStringList Tirer(int bord, QPoint distance, bool lacher = true) {
        QSignalSpy statuts(vue.get(), &vtr::vues::CScrollView2::messageStatut);
        // The handle in sight, and its place on the widget.
        const int z = vue->GetZoom();
        vue->CentrerSurPoint(Poignee(bord) * z / 100);
        const QPoint defil = vue->GetScrollPosition() * 100 / z;
        const QPoint depart = Poignee(bord) - defil;
        EXPECT_EQ(vue->HitTestBord(Widget(depart.x(), depart.y()) - vue->OrigineClient()), bord);
        QTest::mousePress(vue.get(), Qt::LeftButton, {}, Widget(depart.x(), depart.y()));
        EXPECT_TRUE(vue->IsGlissementBord());
        for (int i = 1; i <= 4; ++i) {
            const QPoint p = depart + distance * i / 4;
            QTest::mouseMove(vue.get(), Widget(p.x(), p.y()));
        }
        const QPoint fin = depart + distance;
        if (lacher) QTest::mouseRelease(vue.get(), Qt::LeftButton, {}, Widget(fin.x(), fin.y()));
        QStringList textes;
        for (const QList<QVariant>& s : statuts)
            textes << s.at(0).toString();
        return textes;
    }
    int U() const { return vue->GetStyle().m_SizBoite.cx + vue->GetStyle().m_SizInter.cx; }
    const CTableau& Tableau() const { return *doc->GetTableau(0, 0); }
    int Profondeur() const { return doc->GetListeCommandes().GetNbCommandes(); }
};

TEST_F(Bords, LaPoigneeDroiteDeDeuxColonnesVersLaGaucheDemandeHuitSortants) {
    AjouterTableau(Elimination(doc->GetTypes(), 5, 2));
    Montrer(0, 100, {1900, 1400});
    const QStringList textes = Tirer(BORD_DROIT, QPoint(-2 * U(), 0));
    EXPECT_TRUE(textes.contains(QStringLiteral("Enl\u00E8ve 2 colonne(s)"))) << textes.join("|").toStdString();
    EXPECT_EQ(Tableau().GetNbColonnes(), 3);
    EXPECT_EQ(Tableau().GetNbSortants(), 8);
    EXPECT_EQ(menus.Annuler(), "&Annuler Dimension Tableau");
}

TEST_F(Bords, LesPoigneesNAjoutentRienAuxLimites) {
    // One outgoing qualifier: the right handle cannot add a column.
    AjouterTableau(Elimination(doc->GetTypes(), 4, 1));
    // Nine columns: the left handle cannot add one.
    AjouterTableau(Elimination(doc->GetTypes(), 9, 1));
    Montrer(0, 100, {1900, 1400});
    const int avant = Profondeur();
    const QStringList droite = Tirer(BORD_DROIT, QPoint(6 * U(), 0));
    for (const QString& t : droite)
        EXPECT_FALSE(t.startsWith(QStringLiteral("Ajoute"))) << t.toStdString();
    EXPECT_EQ(Tableau().GetNbColonnes(), 4);
    EXPECT_EQ(Profondeur(), avant);

    vue->Selectionner(SelectionVue{SELECTION_TABLEAU, 0, 1, -1});
    Tirer(BORD_GAUCHE, QPoint(-3 * U(), 0));
    EXPECT_EQ(doc->GetTableau(0, 1)->GetNbColonnes(), 9);
    EXPECT_EQ(Profondeur(), avant);

    // Never below two columns.
    Tirer(BORD_GAUCHE, QPoint(20 * U(), 0));
    EXPECT_EQ(doc->GetTableau(0, 1)->GetNbColonnes(), 2);
}

TEST_F(Bords, EchapAnnuleSansCommandeEtEntreeApplique) {
    AjouterTableau(Elimination(doc->GetTypes(), 4, 1));
    Montrer(0, 100, {1900, 1400});
    const int avant = Profondeur();
    hote.selections.clear();
    Tirer(BORD_GAUCHE, QPoint(-U(), 0), false);
    Touche(Qt::Key_Escape);
    EXPECT_FALSE(vue->IsGlissementBord());
    QTest::mouseRelease(vue.get(), Qt::LeftButton, {}, Widget(0, 0));
    EXPECT_EQ(Profondeur(), avant);
    EXPECT_EQ(Tableau().GetNbColonnes(), 4);
    // Escape during a drag does not leave for the events panel.
    for (const SelectionVue& s : hote.selections)
        EXPECT_NE(s.m_Genre, SELECTION_EPREUVES);

    Tirer(BORD_GAUCHE, QPoint(-U(), 0), false);
    Touche(Qt::Key_Return);
    EXPECT_EQ(Tableau().GetNbColonnes(), 5);

    // A handle let go where it was taken changes nothing.
    const int apres = Profondeur();
    Tirer(BORD_BAS, QPoint(0, 0));
    EXPECT_EQ(Tableau().GetNbSortants(), 1);
    EXPECT_EQ(Profondeur(), apres);
}

} // namespace
} // namespace vuestest
