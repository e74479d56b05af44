#pragma once
// The updater's hidden dialog: it owns the notification icon, the two
// cursors and the worker thread, shows what the worker asks for on the
// user-interface thread, and tells the outcome at the end.

#include <QBasicTimer>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <atomic>
#include <memory>
#include <thread>

#include "web/rankweb/fenetres/iconemaj.h"
#include "web/rankweb/majclassements.h"
#include "web/rankweb/reglages.h"

namespace vtr::rankweb {

class CDlgAProposUtilitaire;
class CFinDeSession;

class CDlgMajClassements : public QDialog, private IInterfaceMaj {
    Q_OBJECT
public:
    static constexpr int kIntervalleProgression = 300000;

    CDlgMajClassements(const LigneCommande& ligne, std::unique_ptr<IIconeMaj> icone = nullptr);
    ~CDlgMajClassements() override;

    // Runs until the update has ended and its message was closed; the
    // status.
    int Executer();

    int GetStatut() const { return m_Donnees.statut; }
    IIconeMaj& Icone() const { return *m_Icone; }
    CDlgAProposUtilitaire* APropos() const { return m_APropos; }
    // The session ends: stop after the current batch, and say nothing.
    void FinDeSession();

protected:
    void timerEvent(QTimerEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Worker side: each call runs on the user-interface thread.
    bool Confirmer(bool demandeUtilisateur) override;
    void AfficherIcone(bool visible) override;
    void IconeSuivante() override;
    void DemarrerProgression() override;
    void ArreterProgression() override;
    void SetInfoBulle(const std::string& texte) override;
    void AfficherProgression(int pourcent) override;

    void SurCommande(int commande);
    void OnClose();
    void AfficherMessageFinal();
    void AfficherAPropos();

    Reglages m_Reglages;
    std::string m_FichierReglages;
    DonneesMaj m_Donnees;
    std::unique_ptr<IIconeMaj> m_Icone;
    QPointer<CDlgAProposUtilitaire> m_APropos;
    QPointer<QDialog> m_Confirmation;
    CFinDeSession* m_Session;
    std::thread m_Fil;
    std::atomic<bool> m_FilTermine{true};
    QBasicTimer m_Progression;
    QEventLoop m_Boucle;
    bool m_Fin = false;
    bool m_FinDeSession = false;
};

} // namespace vtr::rankweb
