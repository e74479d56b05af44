/*
 * Runs the filters against the host and a document in a temporary program folder, and answers the
 * modal windows they open. The constructor fills the folder, has the host look for its extensions,
 * then builds the document and the model that the player, import and export calls share. An import
 * may block inside a dialog, so a test queues its steps on the pilot first; the pilot's timer
 * keeps firing in the dialog's event loop and hands each new modal window to the next step. Those
 * steps use Choisir and Cliquer to work the dialog.
 */
#include "tests/filters/environnement.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/codepage.h"
#include "shell/appelsextensions.h"
#include "shell/versiondll.h"

namespace filtres {

namespace {
Pilote* g_Actif = nullptr;
}

// Puts the earlier pilot back in charge, so pilots must go in the reverse order of their creation,
// as scoped objects do.
Pilote::~Pilote() {
    g_Actif = precedent_;
}

Pilote::Pilote() : precedent_(g_Actif) {
    g_Actif = this;
    minuterie_.setInterval(5);
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { Verifier(); });
    minuterie_.start();
}

void Pilote::Verifier() {
    if (g_Actif != this) return;
    QWidget* active = QApplication::activeModalWidget();
    // A step is used once per appearance of a window, not at each tick. When a box closes over a
    // dialog, the active window changes back and the dialog counts as new.
    if (active == precedente_.data()) return;
    precedente_ = active;
    if (!active) return;
    if (etapes_.empty()) {
        // A window nobody expected: it fails the test and goes away.
        auto* b = qobject_cast<QMessageBox*>(active);
        ADD_FAILURE() << "unexpected window " << active->objectName().toStdString() << " "
                      << (b ? b->text().toStdString() : std::string());
        QTimer::singleShot(0, active, [w = QPointer<QWidget>(active)] {
            if (auto* d = qobject_cast<QDialog*>(w.data())) d->reject();
        });
        return;
    }
    // The step leaves the queue before it runs, so a window it opens meets the following one.
    // Fini() therefore means handed out, not finished.
    Etape e = std::move(etapes_.front());
    etapes_.pop_front();
    // The step runs once the dialog's own event loop turns.
    QTimer::singleShot(0, active, [e, w = QPointer<QWidget>(active)] {
        if (w) e(w);
    });
}

Pilote::Etape Pilote::Boite() {
    return [this](QWidget* w) {
        auto* b = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(b, nullptr) << "a message box was expected";
        boites.push_back(vtr::utf8ToCp1252(b->text().toStdString()));
        // A box without an OK button is closed with the same result code.
        b->button(QMessageBox::Ok) ? QTest::mouseClick(b->button(QMessageBox::Ok), Qt::LeftButton)
                                   : b->done(QMessageBox::Ok);
    };
}

Environnement::Environnement(std::initializer_list<const char*> bibliotheques)
    : m_Hote(m_Dossier.chemin(), hote::programme()),
      m_Interface(m_Hote, m_Dossier.chemin("vantrel.ini")), m_Installe(m_Interface) {
    ::setenv("VTR_PROGRAM_DIR", m_Dossier.chemin().c_str(), 1);
    const std::string bin = VTR_OUTPUT_DIR_BUILD;
    m_Dossier.copierFichier(bin + "/VtrTypesFr32.so", "VtrTypesFr32.so");
    m_Dossier.copierFichier(bin + "/vtrParam.ini", "vtrParam.ini");
    for (const char* b : bibliotheques)
        m_Dossier.copierFichier(bin + "/" + b, b);
    // The folder must be complete by now. EXPECT is used because ASSERT returns and cannot stand
    // in a constructor.
    EXPECT_TRUE(m_Hote.ChercherExtensions());
    m_Hote.SetFenetre(&m_Fenetre);
    m_Doc = std::make_unique<CDocVantrel>();
    EXPECT_TRUE(m_Doc->ChargerType("FFT", 2));
    m_Modele = std::make_unique<vtr::CDocumentModele>(*m_Doc, m_Hote);
}

Environnement::~Environnement() {
    // The model refers to the document, so it goes first, and both go while the program folder
    // variable is still set.
    m_Modele.reset();
    m_Doc.reset();
    ::unsetenv("VTR_PROGRAM_DIR");
}

void Environnement::ajouter(const std::vector<DllJoueur>& joueurs) {
    // As a plug-in of today would: every field of the record counts.
    vtr::SetVersionDll(0x01000000);
    FonctionsHote t = table();
    for (const DllJoueur& j : joueurs)
        ASSERT_EQ(t.HoteAjouterJoueur(jeton(), &j), 1) << j.nom;
    ASSERT_EQ(t.HoteValiderCopie(jeton(), 1, "Ajout"), 1);
}

std::vector<DllJoueur> Environnement::joueurs() {
    vtr::SetVersionDll(0x01000000);
    FonctionsHote t = table();
    std::vector<DllJoueur> r;
    for (int i = 0;; ++i) {
        DllJoueur j{};
        j.taille = kTailleDllJoueur;
        // The host's refusal of an index ends the list.
        if (!t.HoteGetJoueur(jeton(), i, &j)) break;
        r.push_back(j);
    }
    return r;
}

std::vector<std::string> Environnement::lignes() const {
    std::vector<std::string> t;
    for (int i = 0; i < m_Doc->GetMessages().GetNbLignes(); ++i)
        t.push_back(m_Doc->GetMessages().GetLigne(i)->m_Texte);
    return t;
}

bool Environnement::importer(const std::string& fichier) {
    return m_Hote.Appels().Importer(*m_Modele, fichier);
}

int Environnement::exporter(const std::string& fichier) {
    return m_Hote.Appels().Exporter(*m_Modele, 1, fichier);
}

DllJoueur Joueur(const char* nom, const char* prenom, char sexe) {
    DllJoueur j{};
    j.taille = kTailleDllJoueur;
    // The record starts zeroed and its last byte is left alone, so a name too long is cut but
    // still ended.
    std::strncpy(j.nom, nom, sizeof j.nom - 1);
    std::strncpy(j.prenom, prenom, sizeof j.prenom - 1);
    j.sexe = sexe;
    return j;
}

void Choisir(QComboBox* combo, int index) {
    ASSERT_NE(combo, nullptr);
    ASSERT_LT(index, combo->count());
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentIndex(), index);
}

void Cliquer(QWidget* dialogue, const char* bouton) {
    auto* b = dialogue->findChild<QPushButton*>(bouton);
    ASSERT_NE(b, nullptr) << bouton;
    // A click on a disabled button would do nothing and leave the dialog waiting.
    ASSERT_TRUE(b->isEnabled()) << bouton;
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace filtres
