// The two commands of the tools extension loaded by the real host over a
// French tennis tournament: enabled on a planned day of the planning
// view, the target dialog answered as the referee would, the file sent
// valid for xmllint, the companion's file taken back in undoable steps.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "model/commande.h"
#include "model/listecommandes.h"
#include "model/tableau.h"
#include "platform/inifile.h"
#include "tests/common/commandes.h"
#include "tests/toolbox/hote.h"
#include "tests/toolbox/planning.h"
#include "tools/toolbox/quilmetcible.h"

namespace {

using namespace toolboxtest;
using vtr::quilmet::CDlgCible;

constexpr const char* kEnvoyer = "&Envoyer pour Quilmet ...";
// The label is in Latin-1 bytes, where \xE0 is the accented a.
constexpr const char* kMettreAJour = "Mettre \xE0 jour ...";

// Acts on the target dialog once it is up.
void SurDialogue(std::function<void(CDlgCible&)> faire) {
    // The dialog is modal, so the command that opens it returns only once it is closed. The timer
    // must therefore be started before Appeler; it then fires inside the dialog's own event loop.
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, faire] {
        auto* d = dynamic_cast<CDlgCible*>(QApplication::activeModalWidget());
        if (!d) return;
        // Stopped before acting, so that events handled during the clicks can't run the action
        // twice. The timer is deleted later because this code runs from its own signal.
        t->stop();
        t->deleteLater();
        faire(*d);
    });
    t->start(5);
}

void Cocher(QRadioButton* b) {
    // A radio button reacts only over its indicator and label, and the centre of a wide one may
    // lie beyond them; 8 pixels from the left edge falls on the indicator.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

std::string Lire(const std::string& f) {
    // Binary mode keeps line ends and accented bytes as written. A file that can't be opened gives
    // an empty string.
    std::ifstream in(f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class HoteQuilmet : public Toolbox {
protected:
    void SetUp() override {
        Toolbox::SetUp();
        // The tournament, its three matches and the selection are in place before Charger loads
        // the extension.
        PreparerTournoi(*doc, 2);
        const int t = AjouterTableau(*doc);
        Planifier(*doc, t, 3, "10:00", 0);
        Planifier(*doc, t, 4, "11:00", 1);
        Planifier(*doc, t, 1, "15:00", 0);
        fenetre.selection.vues = VUE_PLANNING;
        fenetre.selection.jour = 1;
        Charger();
    }
    std::string Sortie(const std::string& nom) { return dossier.filePath(nom); }
};

TEST_F(HoteQuilmet, SentThroughTheDialogThenTakenBackInUndoableSteps) {
    EXPECT_TRUE(Actif(kEnvoyer));
    EXPECT_TRUE(Actif(kMettreAJour));
    // Not on the player list, nor on a day without a planned match.
    fenetre.selection.vues = VUE_JOUEURS;
    EXPECT_FALSE(Actif(kEnvoyer));
    fenetre.selection.vues = VUE_PLANNING;
    fenetre.selection.jour = 0;
    EXPECT_FALSE(Actif(kMettreAJour));
    fenetre.selection.jour = 1;

    const std::string envoi = Sortie("envoi.pqm");
    SurDialogue([&](CDlgCible& d) {
        Cocher(d.Bouton(vtr::quilmet::kCibleFichier));
        // Selecting everything makes the typed path replace the proposed one instead of being
        // added to it.
        d.Chemin()->selectAll();
        QTest::keyClicks(d.Chemin(), QString::fromStdString(envoi));
        QTest::mouseClick(d.Ok(), Qt::LeftButton);
    });
    Appeler(kEnvoyer);
    ASSERT_TRUE(std::filesystem::exists(envoi));
    EXPECT_EQ(Lignes().back(), "---> Correctement envoy\xE9 pour Quilmet");
    // Without xmllint the schema check is skipped and the rest of the test still runs.
    if (essai::Disponible("xmllint")) {
        const essai::Resultat r = essai::Executer(
            {"xmllint", "--noout", "--relaxng", std::string(VTR_SOURCE) + "/tests/quilmet/planning.rng",
             envoi});
        EXPECT_EQ(r.code, 0) << r.erreurs;
    }
    const std::string texte = Lire(envoi);
    EXPECT_NE(texte.find("<tournoi id=\"" + std::to_string(doc->GetIdentifiant()) + "\" type=\"FFT\">"),
              std::string::npos);
    EXPECT_EQ(vtr::IniFile(Ini()).getString("VtrToolbox32", "pqmRdo"), "1022");

    // The companion's answer: the first side of the first match won and
    // was told; saved where the dialog proposes it.
    std::string retour = texte;
    // Both attributes are 13 characters long. The source has to change because a file that names
    // Vantrel as its source is refused on reception.
    retour.replace(retour.find("src=\"Vantrel\""), 13, "src=\"Quilmet\"");
    // Adding 4 steps over the tag itself, so gagnant holds only the digits of the first identifier
    // in the file.
    const std::size_t premier = retour.find("<id>") + 4;
    const std::string gagnant = retour.substr(premier, retour.find("</id>", premier) - premier);
    const std::size_t v = retour.find("<vainqueur>-1</vainqueur>");
    retour.replace(v, 25, "<vainqueur>" + gagnant + "</vainqueur>");
    // The search starts at the winner just replaced, so the flag found is not one from before it.
    // The lengths 25 and 24 are those of the whole elements, tags included.
    const std::size_t p = retour.find("<bPrevenu1>0</bPrevenu1>", v);
    retour.replace(p, 24, "<bPrevenu1>1</bPrevenu1>");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // command reads it.
    std::ofstream(Sortie("QLM Mardi 02_06_2026.pqm"), std::ios::binary) << retour;

    // Counted beforehand, as preparing the tournament may already have left steps in the list.
    const int etapes = doc->GetListeCommandes().GetNbCommandes();
    SurDialogue([&](CDlgCible& d) {
        EXPECT_TRUE(d.Bouton(vtr::quilmet::kCibleFichier)->isChecked());
        // Nothing is typed this time: the proposed name, made from the weekday and date of the
        // selected day, must already lead to the file.
        EXPECT_EQ(d.Chemin()->text().toStdString(), Sortie("QLM Mardi 02_06_2026.pqm"));
        QTest::mouseClick(d.Ok(), Qt::LeftButton);
    });
    Appeler(kMettreAJour);
    EXPECT_EQ(Lignes().back(), "OK");
    const CTableau& t = *doc->GetTableau(0, 0);
    EXPECT_EQ(t.GetBoite(3)->m_Joueur, std::stoi(gagnant));
    CListeCommandes& l = doc->GetListeCommandes();
    ASSERT_EQ(l.GetNbCommandes(), etapes + 2);
    EXPECT_EQ(l.GetCourante()->GetNom(), "Mise \xE0 jour joueurs");
    // One undo for the players, one for the results; after both, box 3 has no winner again.
    ASSERT_TRUE(l.Annuler());
    ASSERT_TRUE(l.Annuler());
    EXPECT_EQ(doc->GetTableau(0, 0)->GetBoite(3)->m_Joueur, -1);
    ASSERT_FALSE(fenetre.choisies.empty());
    EXPECT_EQ(fenetre.choisies.back().jour, 1);

    // Another tournament's file, and a cancelled dialog.
    std::string autre = retour;
    // The 13 characters are put back with a 9 behind them, so an identifier 42 would read 942 and
    // no longer match the tournament.
    autre.replace(autre.find("<tournoi id=\""), 13, "<tournoi id=\"9");
    std::ofstream(Sortie("QLM Mardi 02_06_2026.pqm"), std::ios::binary) << autre;
    SurDialogue([](CDlgCible& d) { QTest::mouseClick(d.Ok(), Qt::LeftButton); });
    Appeler(kMettreAJour);
    EXPECT_EQ(Lignes().back(), "---> ERREUR ce planning ne correspond pas au tournoi courant (nom, "
                               "club, date de d\xE9" "but et de fin)");
    // A cancelled dialog must add no line to the log, not even an error.
    const std::size_t lignes = Lignes().size();
    SurDialogue([](CDlgCible& d) {
        QTest::mouseClick(d.findChild<QPushButton*>("annuler"), Qt::LeftButton);
    });
    Appeler(kMettreAJour);
    EXPECT_EQ(Lignes().size(), lignes);
}

TEST_F(HoteQuilmet, ALinkedTournamentsMatchesCountForTheStartOnly) {
    // Open beside ours on courts of the same names, with a match of the
    // same event, draw and box earlier that day.
    CDocVantrel lie;
    PreparerTournoi(lie, 2);
    AjouterTableau(lie);
    Planifier(lie, 0, 3, "08:30", 1);
    // The linked document is a local of this test, so the pointer to it is cleared at the end,
    // before lie is destroyed.
    interface->m_Lie = &lie;
    doc->InvaliderPlanning();
    const std::string envoi = Sortie("lie.pqm");
    SurDialogue([&](CDlgCible& d) {
        Cocher(d.Bouton(vtr::quilmet::kCibleFichier));
        d.Chemin()->selectAll();
        QTest::keyClicks(d.Chemin(), QString::fromStdString(envoi));
        QTest::mouseClick(d.Ok(), Qt::LeftButton);
    });
    Appeler(kEnvoyer);
    const std::string texte = Lire(envoi);
    // The start of 510 is 8 x 60 + 30, the linked match at 08:30, although our first is at 10:00.
    // The count stays at our own three.
    EXPECT_NE(texte.find("<matches nb=\"3\" duree=\"90\" debut=\"510\" fin=\"1350\">"),
              std::string::npos)
        << texte.substr(0, 900);
    EXPECT_EQ(texte.find("<heure>08:30</heure>"), std::string::npos);
    // Sending reads the linked tournament but must not mark it as changed.
    EXPECT_FALSE(lie.IsModified());
    interface->m_Lie = nullptr;
}

} // namespace
