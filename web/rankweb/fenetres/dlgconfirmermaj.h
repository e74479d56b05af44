#pragma once
// Dialog 140: asks the referee whether to update the rankings now, and
// whether to check them each time Vantrel starts.

#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vtr::rankweb {

class CDlgConfirmerMaj : public QDialog {
    Q_OBJECT
public:
    enum Controle { kIcone = 1002, kTexte1 = 1007, kCaseAuto = 1009, kTexte2 = 1010 };

    // demandeUtilisateur: started on the referee's request (other texts).
    // fichierReglages: "vantrel.ini" of the base; aide: the help page.
    CDlgConfirmerMaj(bool demandeUtilisateur, std::string fichierReglages, QString aide,
                     QWidget* parent = nullptr);

    QLabel* Texte1() const { return m_Texte1; }
    QLabel* Texte2() const { return m_Texte2; }
    QCheckBox* CaseAuto() const { return m_Case; }
    QPushButton* BoutonOui() const { return m_Oui; }
    QPushButton* BoutonNon() const { return m_Non; }

    // Closing the window answers "Non".
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Terminer(int resultat);

    std::string m_Reglages;
    QString m_Aide;
    QLabel* m_Texte1;
    QLabel* m_Texte2;
    QCheckBox* m_Case;
    QPushButton* m_Oui;
    QPushButton* m_Non;
};

} // namespace vtr::rankweb
