// Import and export through the file dialogs, as the referee uses them,
// with filter libraries of the host's tests.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "model/commande.h"
#include "model/docvantrel.h"
#include "tests/ui/programme.h"
#include "ui/frame/commandes.h"

using namespace vtr;

namespace {

// Fills the file dialog that opens: the file type whose text holds motif
// (chosen with the keyboard), then the name, then Enter.
void RemplirDialogue(const QString& motif, const QString& nom, QStringList* types = nullptr) {
    // Fires inside the event loop of the modal dialog, so callers arm this first and run the
    // blocking command after it. The names are captured by copy because the caller's temporaries
    // are gone by then; types stays a plain pointer, so its list has to outlive the dialog.
    QTimer::singleShot(50, [=] {
        QFileDialog* d = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible()) d = f;
        // No dialog is up yet: the same request is armed again for 50 ms later, with no limit on
        // the number of tries.
        if (!d) return RemplirDialogue(motif, nom, types);
        auto* combo = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (types) *types = d->nameFilters();
        if (combo && !motif.isEmpty()) {
            combo->setFocus();
            // Home starts from the first entry whatever type was remembered, then Down steps until
            // the text matches; the count bounds the loop when nothing does. An empty motif leaves
            // the dialog's own choice.
            QTest::keyClick(combo, Qt::Key_Home);
            for (int i = 0; i < combo->count() && !combo->currentText().contains(motif); ++i)
                QTest::keyClick(combo, Qt::Key_Down);
        }
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Typed whole: the completer's popup would take the Enter key.
        edit->setFocus();
        edit->setText(nom);
        QTest::keyClick(edit, Qt::Key_Return);
        // A dialog that did not take the name would hold the test.
        QTimer::singleShot(3000, d, [d] {
            // The dialog is also the timer's context object, so the timer is dropped with it and
            // cannot reach a deleted dialog.
            if (d->isVisible()) d->reject();
        });
    });
}

class ImportExport : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* f : {"vtrfiltre.so", "vtrexportseul.so"})
            m_Installation.Copier(std::string(VTR_HOST_FIXTURES_DIR) + "/" + f, f);
        // The opener records local paths instead of launching a viewer. It captures the fixture,
        // which is why TearDown takes it out again before the fixture is destroyed.
        SetOuvrirUrl([this](const QUrl& u) {
            m_Ouverts.push_back(u.toLocalFile().toStdString());
            return true;
        });
        ASSERT_TRUE(m_Installation.Demarrer());
        m_Frame = m_Installation.Application().GetFrame();
    }
    void TearDown() override { SetOuvrirUrl(nullptr); }

    vtrtest::Installation m_Installation;
    vtrtest::Repondeur m_Reponses;
    CFrameTennis* m_Frame = nullptr;
    std::vector<std::string> m_Ouverts;
};

TEST_F(ImportExport, PlayersComeInThroughTheFilterOfTheFilesExtension) {
    const std::string source = m_Installation.Chemin("joueurs.flt");
    std::ofstream(source) << "DUPONT;Jean;;H\nMARTIN;Anne;;F\n";
    QStringList types;
    // No type is chosen here: the .flt ending alone has to lead the import to the right filter.
    RemplirDialogue({}, QString::fromStdString(source), &types);
    m_Frame->ExecuterCommande(cmd::Importer);
    EXPECT_EQ(types.front(), QStringLiteral("Fichier Vantrel (*.vtr)"));
    EXPECT_TRUE(types.contains(QStringLiteral("Joueurs (*.flt)")));
    CDocVantrel* d = m_Frame->GetDocument();
    ASSERT_EQ(d->GetNbJoueurs(), 2);
    EXPECT_EQ(d->GetJoueur(0)->m_Nom.Get(), "DUPONT");
    // One undoable step.
    ASSERT_TRUE(d->GetListeCommandes().IsAnnulable());
    EXPECT_EQ(d->GetListeCommandes().GetCourante()->GetNom(), "Importer joueurs");
}

TEST_F(ImportExport, TheExportRemembersItsFilterTakesItsExtensionAndShowsTheFile) {
    CDocVantrel* d = m_Frame->GetDocument();
    CJoueur j(d->GetTypes(), false);
    j.m_Nom = "DURAND";
    ASSERT_EQ(d->AjouterJoueur(0, j, nullptr, false, false), 0);
    m_Installation.Parametre("Export", "iFilter", "99"); // damaged: the first
    m_Frame->Registre().MettreAJourTout();
    ASSERT_TRUE(m_Frame->Registre().Action(cmd::Exporter)->isEnabled());
    // The name has no ending; the file looked for below is sortie.flt, so the chosen type has to
    // supply it.
    RemplirDialogue(QStringLiteral("*.flt"), QString::fromStdString(m_Installation.Chemin("sortie")));
    m_Frame->ExecuterCommande(cmd::Exporter);
    const std::string sortie = m_Installation.Chemin("sortie.flt");
    ASSERT_TRUE(std::filesystem::exists(sortie));
    ASSERT_EQ(m_Ouverts.size(), 1u);
    EXPECT_EQ(m_Ouverts[0], sortie);
    const std::string filtre = m_Installation.LireParametre("Export", "iFilter");
    // Either index passes, but the damaged 99 does not: the export must have written back the
    // filter it used.
    EXPECT_TRUE(filtre == "1" || filtre == "2") << filtre;

    // "ViewExport" = 0: written, not shown.
    m_Installation.Parametre("Settings", "ViewExport", "0");
    RemplirDialogue(QStringLiteral("*.flt"), QString::fromStdString(m_Installation.Chemin("encore")));
    m_Frame->ExecuterCommande(cmd::Exporter);
    EXPECT_TRUE(std::filesystem::exists(m_Installation.Chemin("encore.flt")));
    EXPECT_EQ(m_Ouverts.size(), 1u);

    // A library that declares an export without ExportJoueurs says so.
    m_Installation.Parametre("Settings", "ViewExport", "1");
    // With showing switched on again, the unchanged count of opened files below comes from the
    // failed export and not from the setting.
    RemplirDialogue(QStringLiteral("Export seul"), QString::fromStdString(m_Installation.Chemin("rien")));
    m_Frame->ExecuterCommande(cmd::Exporter);
    EXPECT_FALSE(std::filesystem::exists(m_Installation.Chemin("rien.exp")));
    EXPECT_EQ(m_Ouverts.size(), 1u);
    const CLignesMessages& lignes = d->GetMessages();
    ASSERT_GT(lignes.GetNbLignes(), 0);
    // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows, and the next letter, e, is one.
    EXPECT_EQ(lignes.GetLigne(lignes.GetNbLignes() - 1)->m_Texte,
              "Exportation non support\xE9" "e par ce filtre");
}

} // namespace
