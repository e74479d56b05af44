#pragma once
// Where a planning file goes or comes from: a removable drive (its
// "Quilmet/Planning" folder), a chosen ".pqm" file, or this machine's own
// exchange folder. The choice and the last drive and folder are kept in
// the library's settings.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "tools/toolbox/quilmetdisques.h"
#include "tools/toolbox/quilmetechange.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vtr::quilmet {

class CDlgCible : public QDialog {
public:
    // Control identifiers, as the settings keep them.
    static constexpr int kListeDisques = 1060;
    static constexpr int kChemin = 1023;
    static constexpr int kParcourir = 1024;
    static constexpr int kImage = 1063;
    static constexpr int kAideContexte = 104;

    CDlgCible(Sens sens, const std::string& fichierDefaut, std::vector<Disque> disques,
              std::string ini, std::string section, QWidget* parent = nullptr);

    // Shows the dialog: the button of the target chosen (kCibleDisque,
    // kCibleFichier, kCibleMachine) with its path, or kAnnuler.
    int Executer(std::string& chemin);
    // F1 opens this help topic.
    std::function<void(int contexte)> aide;
    // The platform's file chooser behind "---": the file picked from the
    // path shown, empty when refused.
    std::function<std::string(const std::string& chemin)> choisirFichier;

    QRadioButton* Bouton(int id) const;
    QComboBox* ListeDisques() const { return m_Disques; }
    QLineEdit* Chemin() const { return m_Chemin; }
    QPushButton* Parcourir() const { return m_Parcourir; }
    QPushButton* Ok() const { return m_Ok; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Appliquer(int bouton);
    void ChoisirFichier();
    void Valider();
    void MettreAJourOk();
    std::string NomFichier() const;

    Sens m_Sens;
    std::string m_Defaut;
    std::vector<Disque> m_ListeDisques;
    std::string m_Ini, m_Section;
    std::string m_Resultat;
    QComboBox* m_Disques = nullptr;
    QLineEdit* m_Chemin = nullptr;
    QPushButton* m_Parcourir = nullptr;
    QPushButton* m_Ok = nullptr;
    QRadioButton* m_Radio[3] = {};
};

// The dialog over the machine's removable drives.
int ChoisirCible(Sens sens, const std::string& defaut, std::string& chemin, const std::string& ini,
                 const std::string& section, QWidget* parent, std::function<void(int)> aide);

} // namespace vtr::quilmet
