// The messages window: its 50 lines, their colours, where a selected line
// leads, and its placement kept in the settings.

#include <QImage>
#include <QPixmap>
#include <cstdlib>

#include "model/fichierini.h"
#include "tests/views/fixture.h"

namespace vuestest {
namespace {

using vtr::vues::CWndLog;
using vtr::vues::FenetreMessages;

// Checks the messages window from both sides: lines added to the document must appear with the
// right text and colour, and selecting a line must ask the host for the matching place. Ligne adds
// a line through the document, the host's MessagesModifies brings the window up to date, and
// Fenetre finds it again. Requests made by a selection are recorded in hote.selections, which the
// tests clear before each step they count. FermerMessages ends the window, so lines must be added
// before Fenetre is used.
class Messages : public Vues {
protected:
    void Ligne(const std::string& texte, int joueur, int epreuve, int tableau, int boite,
               int position = POSITION_DOCUMENT) {
        doc->AfficherMessage(texte, joueur, epreuve, tableau, boite, position);
    }
    CWndLog& Fenetre() {
        CWndLog* f = FenetreMessages(*doc);
        EXPECT_TRUE(f);
        return *f;
    }
    QRgb Fond(int ligne) {
        CWndLog& f = Fenetre();
        // visualItemRect is in viewport coordinates, so the viewport is grabbed rather than the
        // list. The pixel is taken near the right edge, clear of these short texts, and the mask
        // drops alpha.
        const QRect r = f.Liste()->visualItemRect(f.Liste()->item(ligne));
        const QImage image = f.Liste()->viewport()->grab().toImage();
        return image.pixel(r.right() - 3, r.center().y()) & 0xFFFFFF;
    }
};

TEST_F(Messages, CinquanteEtUneLignesEnGardentCinquante) {
    for (int i = 0; i < 51; ++i)
        Ligne("ligne " + std::to_string(i), -1, -1, -1, -1);
    CWndLog& f = Fenetre();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(f.Liste()->count(), 50);
    EXPECT_EQ(f.Liste()->item(49)->text(), QStringLiteral("ligne 49"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Messages d'erreurs - "));
    // A new listing starts a new window.
    doc->FermerMessages();
    EXPECT_FALSE(FenetreMessages(*doc));
}

TEST_F(Messages, LesLignesPrennentLaCouleurDeLeurEpreuveEtCellesDUnAutreTournoiLeGris) {
    AjouterTableau(Elimination(doc->GetTypes(), 3, 1));
    Ligne("epreuve", -1, 0, -1, -1);
    // The fixture registers a single document, at index 0, so position 1 is not this tournament's.
    Ligne("autre tournoi", 3, 0, 0, 3, 1);
    Ligne("sans epreuve", -1, -1, -1, -1);
    Ligne("place disparue", -1, 9, 5, 3);
    CWndLog& f = Fenetre();
    // A selected row would be painted in the highlight colour and hide the background being
    // measured.
    f.Liste()->clearSelection();
    f.Liste()->setCurrentRow(-1);
    QApplication::processEvents();
    // The event's colour 0xE0F0FF keeps red in its low byte, while QRgb keeps it in the high one,
    // so the same colour reads FFF0E0 here.
    EXPECT_EQ(Fond(0), 0xFFF0E0u & 0xFFFFFF) << std::hex << Fond(0);
    EXPECT_EQ(Fond(1), 0xCCCCCCu);
    EXPECT_EQ(Fond(2), f.palette().color(QPalette::Base).rgb() & 0xFFFFFF);
    if (const char* dossier = std::getenv("VTR_CAPTURES"))
        f.grab().save(QString::fromLocal8Bit(dossier) + QStringLiteral("/messages.png"));

    // Selecting another tournament's line, or one whose place went, does nothing.
    hote.selections.clear();
    QTest::mouseClick(f.Liste()->viewport(), Qt::LeftButton, {},
                      f.Liste()->visualItemRect(f.Liste()->item(1)).center());
    EXPECT_EQ(f.Liste()->currentRow(), 1);
    EXPECT_TRUE(hote.selections.empty());
    // Two steps down go through row 2, which has no place at all, to row 3, whose event 9 does not
    // exist.
    QTest::keyClick(f.Liste(), Qt::Key_Down);
    QTest::keyClick(f.Liste(), Qt::Key_Down);
    EXPECT_EQ(f.Liste()->currentRow(), 3);
    EXPECT_TRUE(hote.selections.empty());
}

TEST_F(Messages, UneLigneDUneEpreuveSansTableauMontreLePanneauDesEpreuves) {
    AjouterTableau(Elimination(doc->GetTypes(), 3, 1));
    Ligne("epreuve", -1, 0, -1, -1);
    Ligne("boite", -1, 0, 0, 5);
    Ligne("joueur", 2, -1, -1, -1);
    CWndLog& f = Fenetre();
    hote.selections.clear();
    QTest::mouseClick(f.Liste()->viewport(), Qt::LeftButton, {},
                      f.Liste()->visualItemRect(f.Liste()->item(0)).center());
    ASSERT_EQ(hote.selections.size(), 1u);
    EXPECT_EQ(hote.selections[0], (SelectionVue{SELECTION_EPREUVES, 0, -1, -1}));
    EXPECT_FALSE(hote.indices.empty());

    hote.selections.clear();
    QTest::keyClick(f.Liste(), Qt::Key_Down);
    ASSERT_EQ(hote.selections.size(), 1u);
    // Moving with the keyboard counts as selecting: the request carries event 0, draw 0 and box 5
    // as given to Ligne.
    EXPECT_EQ(hote.selections[0], (SelectionVue{SELECTION_TABLEAU, 0, 0, 5}));
    hote.selections.clear();
    QTest::keyClick(f.Liste(), Qt::Key_Down);
    ASSERT_EQ(hote.selections.size(), 1u);
    EXPECT_EQ(hote.selections[0], (SelectionVue{SELECTION_JOUEURS, 2, -1, -1}));
}

TEST_F(Messages, LaPlacementEnregistreeRouvreLaFenetreIci) {
    {
        CFichierIni ini(hote.GetCheminParametres(), "Window");
        ini.EcrireChaine("Log", std::string_view("10,10,400,300"));
    }
    Ligne("une", -1, -1, -1, -1);
    EXPECT_EQ(Fenetre().geometry(), QRect(10, 10, 400, 300));
    Fenetre().setGeometry(20, 30, 420, 310);
    doc->FermerMessages();
    CFichierIni ini(hote.GetCheminParametres(), "Window");
    // The four numbers are left, top, width and height; closing the window writes its latest
    // geometry.
    EXPECT_EQ(ini.GetChaine("Log"), "20,30,420,310");

    // Ten characters or fewer, or numbers that are not: the default place.
    for (const char* texte : {"1,2,30,40", "a,b,c,d,e,f,g", "10,10,-400,300"}) {
        // The first text holds four valid numbers but is 9 characters long, the second is long
        // enough but not numeric, and the third has a negative width.
        ini.EcrireChaine("Log", std::string_view(texte));
        EXPECT_EQ(CWndLog::LirePlacement(), QRect(30, 50, 300, 200)) << texte;
    }
}

} // namespace
} // namespace vuestest
