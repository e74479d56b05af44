#pragma once
// "A propos de vtrselfupdate": what the program is, shown when it is
// started other than by Vantrel.
#include <QDialog>

class QLabel;

class CDlgAProposUtilitaire : public QDialog {
public:
    // adresseSite: the extensions web site, opened on a click.
    CDlgAProposUtilitaire(const QString& nomProgramme, const QString& adresseSite,
                          QWidget* parent = nullptr);

    QLabel* Lien() const { return m_Lien; }

private:
    QLabel* m_Lien;
};
