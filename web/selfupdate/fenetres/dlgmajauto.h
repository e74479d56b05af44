#pragma once
// "Utilitaire de mise à jour": the list of updates, the question, the
// progress of the install and its outcome. The check and the install run
// on threads of their own; what they show reaches the widgets through this
// dialog's event queue.
#include <QDialog>
#include <atomic>
#include <thread>

#include "web/selfupdate/miseajour.h"

class CBandeauTitre;
class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class CDlgMajAuto : public QDialog, private IAffichageMaj {
public:
    CDlgMajAuto(ParametresMaj parametres, bool demande, IProgrammePrincipal* programme,
                QWidget* parent = nullptr);
    ~CDlgMajAuto() override;

    // Starts the check; the dialog shows itself when started by the
    // referee or when updates are found.
    void Demarrer();
    short GetEtat() const { return m_Contexte.etat; }
    bool EnCours() const { return m_Occupe.load(); }

    CBandeauTitre* m_Bandeau;
    QListWidget* m_Liste;
    QLabel* m_TexteErreur;
    QCheckBox* m_AutoMaj;
    QLabel* m_Question;
    QLabel* m_IconeEtat;
    QLabel* m_TexteEtat;
    QPushButton* m_Fermer;
    QPushButton* m_Oui;
    QPushButton* m_Non;
    QProgressBar* m_Progression;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void AjouterMiseAJour(const std::string& titre) override;
    void SetStatut(int chaine) override;
    void SetPlageProgression(int maximum) override;
    void SetProgression(int position) override;

    void Lancer(void (*travail)(CContexteMaj&), void (CDlgMajAuto::*fin)());
    void FinRecherche();
    void FinInstallation();
    void AfficherEtatMaj();
    void OnOui();

    CContexteMaj m_Contexte;
    std::thread m_Thread;
    std::atomic<bool> m_Occupe{false};
};
