/*
 * Drives an update in two background jobs, the search and then the installation, with the user's
 * consent between them. Each job runs on a worker thread over the shared context and reports
 * through the view methods, which post their changes to the dialog's thread, since widgets may be
 * touched only there. When a job ends, a posted call joins the thread, clears the busy flag and
 * runs the matching Fin method. While the flag is set, the dialog refuses to end. An automatic
 * start stays hidden unless the search finds something to install.
 */
#include "web/selfupdate/fenetres/dlgmajauto.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/codepage.h"
#include "platform/inifile.h"
#include "web/selfupdate/fenetres/bandeautitre.h"
#include "web/selfupdate/fenetres/textesmaj.h"

namespace {

// The text is in code page 1252 while fromStdString expects UTF-8, so accented letters would be
// damaged without this step.
QString Depuis1252(const std::string& texte) {
    return QString::fromStdString(vtr::cp1252ToUtf8(texte));
}

} // namespace

CDlgMajAuto::CDlgMajAuto(ParametresMaj parametres, bool demande, IProgrammePrincipal* programme,
                         QWidget* parent)
    : QDialog(parent) {
    m_Contexte.parametres = std::move(parametres);
    m_Contexte.demande = demande;
    // The jobs report to the dialog through this pointer.
    m_Contexte.vue = this;
    m_Contexte.programme = programme;

    setWindowTitle(QStringLiteral("Utilitaire de mise à jour"));
    const QIcon icone = style()->standardIcon(QStyle::SP_BrowserReload);
    setWindowIcon(icone);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    m_Bandeau = new CBandeauTitre;
    m_Bandeau->SetIcone(icone);
    m_Bandeau->SetTitre(TexteMaj(demande ? 112 : 110));
    m_Bandeau->SetSousTitre(TexteMaj(demande ? 113 : 111));

    m_IconeEtat = new QLabel;
    m_IconeEtat->setFixedSize(32, 32);
    m_IconeEtat->hide();
    m_TexteEtat = new QLabel;
    m_TexteEtat->setWordWrap(true);
    m_TexteEtat->hide();
    m_TexteEtat->setMinimumHeight(32);
    m_TexteErreur = new QLabel;
    m_TexteErreur->setWordWrap(true);
    QFont gras = font();
    gras.setPointSize(8);
    gras.setBold(true);
    m_TexteErreur->setFont(gras);
    m_TexteErreur->setStyleSheet(QStringLiteral("color: #ff0000"));
    m_TexteErreur->hide();
    m_TexteErreur->setMinimumHeight(32);
    m_Question = new QLabel(
        QStringLiteral("Les fichiers suivants vont être mis à jour. Voulez-vous continuer ?"));
    m_Question->setWordWrap(true);
    m_Question->hide();
    m_Liste = new QListWidget;
    m_Liste->setMinimumHeight(120);
    m_Liste->hide();
    m_Progression = new QProgressBar;
    m_Progression->setTextVisible(false);
    m_Progression->hide();
    m_AutoMaj =
        new QCheckBox(QStringLiteral("Rechercher les mises à jour au démarrage de Vantrel"));
    // The box is set before the signal is connected, so loading the setting does not write it
    // back. A file without the key counts as checked.
    m_AutoMaj->setChecked(
        vtr::IniFile(m_Contexte.parametres.fichierIni).getInt(kSectionMaj, "autoMaj", 1) != 0);
    connect(m_AutoMaj, &QCheckBox::toggled, this, [this](bool coche) {
        vtr::IniFile(m_Contexte.parametres.fichierIni)
            .setString(kSectionMaj, "autoMaj", coche ? "1" : "0");
    });
    m_Oui = new QPushButton(QStringLiteral("&Oui"));
    m_Non = new QPushButton(QStringLiteral("&Non"));
    m_Fermer = new QPushButton(QStringLiteral("&Fermer"));
    // Both stay disabled until the search has found something, so the installation cannot be
    // started before there is a list to confirm.
    m_Oui->setEnabled(false);
    m_Non->setEnabled(false);
    m_Fermer->hide();
    // Without this, Enter could trigger one of the buttons through QDialog's automatic default.
    m_Oui->setAutoDefault(false);
    m_Non->setAutoDefault(false);
    connect(m_Oui, &QPushButton::clicked, this, [this] { OnOui(); });
    connect(m_Non, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_Fermer, &QPushButton::clicked, this, [this] { close(); });

    auto* etat = new QHBoxLayout;
    etat->addWidget(m_IconeEtat, 0, Qt::AlignTop);
    auto* textes = new QVBoxLayout;
    textes->addWidget(m_TexteEtat);
    textes->addWidget(m_TexteErreur);
    textes->addStretch(1);
    etat->addLayout(textes, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(m_AutoMaj, 1);
    boutons->addWidget(m_Oui);
    boutons->addWidget(m_Non);
    boutons->addWidget(m_Fermer);
    auto* corps = new QVBoxLayout;
    corps->setContentsMargins(11, 6, 11, 11);
    corps->addLayout(etat);
    corps->addWidget(m_Question);
    corps->addWidget(m_Liste, 1);
    corps->addWidget(m_Progression);
    corps->addStretch(0);
    corps->addLayout(boutons);
    auto* tout = new QVBoxLayout(this);
    tout->setContentsMargins(0, 0, 0, 0);
    tout->addWidget(m_Bandeau);
    tout->addLayout(corps, 1);
    setMinimumWidth(520);
}

CDlgMajAuto::~CDlgMajAuto() {
    // Destroying a std::thread that is still joinable ends the program, so the destructor waits
    // for the job to finish.
    if (m_Thread.joinable()) m_Thread.join();
}

void CDlgMajAuto::Demarrer() {
    m_Progression->setRange(0, 0);
    m_Progression->setValue(0);
    // On an automatic start the window stays hidden here; FinRecherche shows it if there is
    // something to confirm.
    if (m_Contexte.demande) show();
    Lancer(&RechercherMisesAJour, &CDlgMajAuto::FinRecherche);
}

// Call it from the dialog's thread. The flag is set before the thread starts and cleared in the
// posted call, so it is used on one thread only and needs no lock.
void CDlgMajAuto::Lancer(void (*travail)(CContexteMaj&), void (CDlgMajAuto::*fin)()) {
    if (m_Thread.joinable()) m_Thread.join();
    m_Occupe = true;
    m_Thread = std::thread([this, travail, fin] {
        travail(m_Contexte);
        // Queued after the job's own reports, so texts and list entries posted by the worker are
        // handled before the end method runs.
        QMetaObject::invokeMethod(
            this,
            [this, fin] {
                // The worker has nothing left to do but return, so this wait is short. Once it is
                // over, the end method can read the context without a concurrent writer.
                if (m_Thread.joinable()) m_Thread.join();
                m_Occupe = false;
                (this->*fin)();
            },
            Qt::QueuedConnection);
    });
}

void CDlgMajAuto::FinRecherche() {
    if (m_Contexte.etat == MAJ_EFFECTUEE) {
        m_Oui->setEnabled(true);
        m_Non->setEnabled(true);
        m_Question->show();
        m_Liste->show();
        show();
        return;
    }
    // done() emits finished even though the window was never shown, which is what ends the event
    // loop waiting on this dialog.
    if (!m_Contexte.demande) {
        // An automatic start with nothing to install ends unseen.
        QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
        return;
    }
    AfficherEtatMaj();
    m_Fermer->show();
}

void CDlgMajAuto::OnOui() {
    m_Oui->setEnabled(false);
    m_Non->setEnabled(false);
    m_Question->hide();
    m_Liste->hide();
    m_Progression->show();
    // Deferred to the next turn of the event loop, after the widgets hidden and shown here have
    // changed the layout.
    QTimer::singleShot(0, this, [this] { adjustSize(); });
    Lancer(&InstallerMiseAJour, &CDlgMajAuto::FinInstallation);
}

void CDlgMajAuto::FinInstallation() {
    AfficherEtatMaj();
    m_Oui->hide();
    m_Non->hide();
    m_Fermer->show();
    m_Fermer->setDefault(true);
}

void CDlgMajAuto::AfficherEtatMaj() {
    struct Ligne {
        int chaine;
        QStyle::StandardPixmap icone;
        bool erreur;
    };
    // Indexed by the state value minus one, so the order of the rows must follow the numbering of
    // the states: state 3 takes the third row, string 107 with the critical icon, in red.
    static constexpr Ligne kEtats[] = {{104, QStyle::SP_MessageBoxInformation, false},
                                       {106, QStyle::SP_MessageBoxInformation, false},
                                       {107, QStyle::SP_MessageBoxCritical, true},
                                       {109, QStyle::SP_MessageBoxCritical, true},
                                       {103, QStyle::SP_MessageBoxWarning, true},
                                       {108, QStyle::SP_MessageBoxWarning, true},
                                       {105, QStyle::SP_MessageBoxCritical, true}};
    const int etat = m_Contexte.etat;
    // A state outside the table leaves the display as it is and keeps the index below within
    // bounds.
    if (etat < 1 || etat > 7) return;
    const Ligne& l = kEtats[etat - 1];
    m_IconeEtat->setPixmap(style()->standardIcon(l.icone).pixmap(32, 32));
    m_IconeEtat->show();
    // One of the two labels is shown and the other hidden, so a progress text left by SetStatut
    // does not remain beside an error.
    if (l.erreur) {
        m_TexteErreur->setText(TexteMaj(l.chaine));
        m_TexteErreur->show();
        m_TexteEtat->hide();
    } else {
        m_TexteEtat->setText(TexteMaj(l.chaine));
        m_TexteEtat->show();
        m_TexteErreur->hide();
    }
    m_Progression->hide();
    // The list's room is not needed any more.
    QTimer::singleShot(0, this, [this] { adjustSize(); });
}

void CDlgMajAuto::AjouterMiseAJour(const std::string& titre) {
    QMetaObject::invokeMethod(
        this, [this, t = Depuis1252(titre)] { m_Liste->addItem(t); }, Qt::QueuedConnection);
}

void CDlgMajAuto::SetStatut(int chaine) {
    QMetaObject::invokeMethod(
        this,
        [this, chaine] {
            m_TexteEtat->setText(TexteMaj(chaine));
            m_TexteEtat->show();
        },
        Qt::QueuedConnection);
}

void CDlgMajAuto::SetPlageProgression(int maximum) {
    // A range of 0 to 0 would turn the bar into Qt's endless busy indicator; a maximum of 0 or
    // less therefore becomes 1.
    QMetaObject::invokeMethod(
        this, [this, maximum] { m_Progression->setRange(0, std::max(1, maximum)); },
        Qt::QueuedConnection);
}

void CDlgMajAuto::SetProgression(int position) {
    // QProgressBar ignores a value above its maximum, so the position is capped: 120 in a range of
    // 100 shows a full bar instead of leaving it where it was.
    QMetaObject::invokeMethod(
        this,
        [this, position] { m_Progression->setValue(std::min(position, m_Progression->maximum())); },
        Qt::QueuedConnection);
}

void CDlgMajAuto::closeEvent(QCloseEvent* e) {
    // Not while a thread still works: it is tried again shortly.
    if (m_Occupe) {
        e->ignore();
        // The request is not lost: close() comes back here every 100 ms until the job's end method
        // has been reached, then the dialog ends.
        QTimer::singleShot(100, this, [this] { close(); });
        return;
    }
    e->accept();
    QDialog::done(QDialog::Rejected);
}

void CDlgMajAuto::reject() {
    // Escape and the No button arrive here. While a job runs they are simply dropped, unlike a
    // close request, which is retried.
    if (m_Occupe) return;
    QDialog::reject();
}

void CDlgMajAuto::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        // F1 opens the help page and is not passed on; other keys keep QDialog's handling,
        // including Escape.
        QDesktopServices::openUrl(QUrl(QString::fromStdString(m_Contexte.parametres.pageAide)));
        return;
    }
    QDialog::keyPressEvent(e);
}
