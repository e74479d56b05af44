/*
 * Runs one ranking update behind a hidden dialog. Executer opens the cursors, starts a worker on
 * MettreAJourClassements and runs a local event loop; the worker calls back through IInterfaceMaj,
 * and SurFilUi carries those calls to the dialog's thread. A stop request only raises
 * m_Donnees.arret, which the worker reads between batches. OnClose, queued when the worker ends,
 * joins it, closes the cursors, shows the final message and quits the loop.
 */
#include "web/rankweb/fenetres/dlgmajclassements.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>
#include <QThread>
#include <QTimerEvent>

#include "web/rankweb/chaines.h"
#include "web/rankweb/fenetres/dlgaproposutilitaire.h"
#include "web/rankweb/fenetres/dlgconfirmermaj.h"
#include "web/rankweb/fenetres/findesession.h"
#include "web/rankweb/fenetres/iconemaj.h"
#include "web/rankweb/fenetres/textes.h"

namespace vtr::rankweb {

namespace {

// Runs f on the object's thread; waits for it when asked.
template <class F>
void SurFilUi(QObject* o, F f, bool attendre = false) {
    // A blocking queued call to one's own thread would deadlock, so f runs directly when the
    // caller is already there.
    if (QThread::currentThread() == o->thread()) {
        f();
        return;
    }
    // Without attendre the caller goes on before f has run, so f must then capture by value;
    // references to locals need attendre.
    QMetaObject::invokeMethod(o, std::move(f),
                              attendre ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

} // namespace

CDlgMajClassements::CDlgMajClassements(const LigneCommande& ligne, std::unique_ptr<IIconeMaj> icone)
    : m_FichierReglages(FichierReglages(ligne.base)), m_Icone(std::move(icone)) {
    setObjectName(QStringLiteral("dlg102"));
    setWindowTitle(TexteChaine(75));
    m_Reglages = LireReglages(m_FichierReglages);
    PreparerMaj(m_Donnees, ligne.base, ligne.demandeUtilisateur);
    m_Donnees.interface = this;
    if (!m_Icone) m_Icone = CreerIconeMaj();
    m_Icone->surCommande = [this](int c) { SurCommande(c); };
    m_Icone->Creer(this, TexteChaine(78));
    m_Session = new CFinDeSession([this] { FinDeSession(); }, this);
}

CDlgMajClassements::~CDlgMajClassements() {
    m_Donnees.arret = true;
    // The worker uses the cursors, so it is joined before they close; a std::thread still joinable
    // at its destruction would end the program.
    if (m_Fil.joinable()) m_Fil.join();
    FermerCurseurs(m_Donnees);
}

int CDlgMajClassements::Executer() {
    if (OuvrirCurseurs(m_Donnees)) {
        m_Donnees.arret = false;
        m_FilTermine = false;
        m_Fil = std::thread([this] {
            MettreAJourClassements(m_Donnees);
            // The flag goes up before OnClose is queued, or OnClose would take the worker as still
            // running and return. Queuing also keeps the join off the worker, which cannot join
            // itself.
            m_FilTermine = true;
            QMetaObject::invokeMethod(this, [this] { OnClose(); }, Qt::QueuedConnection);
        });
    } else {
        QTimer::singleShot(0, this, [this] { OnClose(); });
    }
    // A quit() issued before exec() has no effect, so a run already finished must not enter the
    // loop.
    if (!m_Fin) m_Boucle.exec();
    return m_Donnees.statut;
}

void CDlgMajClassements::FinDeSession() {
    m_FinDeSession = true;
    m_Icone->Animer(false);
    m_Donnees.arret = true;
    // The question goes unanswered, and the settings untouched.
    if (m_Confirmation) m_Confirmation->done(QDialog::Rejected);
}

void CDlgMajClassements::closeEvent(QCloseEvent* e) {
    // Ignored so that Qt does not close the dialog; OnClose decides when the run is over.
    e->ignore();
    OnClose();
}

void CDlgMajClassements::OnClose() {
    if (m_Fin) return;
    if (!m_FilTermine) {
        // A close request waits for the worker's end.
        m_Donnees.arret = true;
        return;
    }
    if (m_Fil.joinable()) m_Fil.join();
    // Set before the message, whose own event loop can deliver another close request.
    m_Fin = true;
    m_Progression.stop();
    FermerCurseurs(m_Donnees);
    if (m_APropos) m_APropos->close();
    // A session that ends has no one left to read a message.
    if (!m_FinDeSession) AfficherMessageFinal();
    m_Icone->Retirer();
    m_Boucle.quit();
}

void CDlgMajClassements::AfficherMessageFinal() {
    std::string texte;
    IconeMessage icone = IconeMessage::aucune;
    if (!MessageFinal(m_Donnees.statut, m_Donnees.demandeUtilisateur, texte, icone)) return;
    QMessageBox::Icon i = QMessageBox::NoIcon;
    switch (icone) {
    case IconeMessage::information: i = QMessageBox::Information; break;
    case IconeMessage::avertissement: i = QMessageBox::Warning; break;
    case IconeMessage::erreur: i = QMessageBox::Critical; break;
    case IconeMessage::aucune: break;
    }
    QMessageBox boite(i, TexteChaine(75), Texte(texte), QMessageBox::Ok);
    boite.setObjectName(QStringLiteral("messageFinal"));
    boite.setWindowFlag(Qt::WindowStaysOnTopHint);
    boite.exec();
}

void CDlgMajClassements::SurCommande(int commande) {
    if (commande == kCommandeQuitterMaj) {
        m_Icone->Animer(false);
        m_Donnees.arret = true;
    } else if (commande == kCommandeAProposMaj) {
        AfficherAPropos();
    }
}

void CDlgMajClassements::AfficherAPropos() {
    if (!m_APropos) {
        m_APropos = new CDlgAProposUtilitaire(QStringLiteral("VtrRankWeb"), QString::fromStdString(m_Reglages.site),
                                              QString::fromStdString(m_Reglages.aide), this);
        // Closing deletes the window and clears the QPointer, so the next command builds a new
        // one; an open one is just raised.
        m_APropos->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_APropos->show();
    m_APropos->raise();
}

void CDlgMajClassements::timerEvent(QTimerEvent* e) {
    if (e->timerId() != m_Progression.timerId()) {
        QDialog::timerEvent(e);
        return;
    }
    // Stays 0 until the count is done, and when nothing has expired. With 50 of 120 done the
    // balloon shows 5000 / 120 = 41.
    const int perimes = m_Donnees.nbPerimes;
    if (perimes > 0) AfficherProgression(m_Donnees.nbFaits * 100 / perimes);
}

bool CDlgMajClassements::Confirmer(bool demandeUtilisateur) {
    bool oui = false;
    SurFilUi(this,
             [&] {
                 // Once the session is ending no dialog opens, and the false returned counts as a
                 // refusal for the worker.
                 if (m_FinDeSession) return;
                 CDlgConfirmerMaj dlg(demandeUtilisateur, m_FichierReglages,
                                      QString::fromStdString(m_Reglages.aide));
                 m_Confirmation = &dlg;
                 oui = dlg.exec() == QDialog::Accepted;
             },
             true);
    return oui;
}

void CDlgMajClassements::AfficherIcone(bool visible) {
    SurFilUi(this, [this, visible] { m_Icone->Afficher(visible); });
}

void CDlgMajClassements::IconeSuivante() {
    SurFilUi(this, [this] { m_Icone->EtapeAnimation(); });
}

void CDlgMajClassements::DemarrerProgression() {
    SurFilUi(this, [this] {
        m_Progression.start(kIntervalleProgression, this);
        m_Icone->Animer(true);
    });
}

void CDlgMajClassements::ArreterProgression() {
    SurFilUi(this, [this] { m_Icone->Animer(false); });
}

void CDlgMajClassements::SetInfoBulle(const std::string& texte) {
    // Converted before queuing: texte may be gone when the lambda runs.
    const QString t = Texte(texte);
    SurFilUi(this, [this, t] { m_Icone->SetInfoBulle(t); });
}

void CDlgMajClassements::AfficherProgression(int pourcent) {
    SurFilUi(this, [this, pourcent] { m_Icone->AfficherBulle(pourcent); });
}

} // namespace vtr::rankweb
