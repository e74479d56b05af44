#pragma once
// The pack's dialogs. Controls carry their identifiers as object names
// ("1001"), so that tests and help find them.

#include <QDialog>
#include <array>

#include "print/printpack/noyau/contexte.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace vtr::printpack {

// 106 "Options tournoi et épreuves": the logo, its file and its size.
class DlgOptionsTournoi : public QDialog {
public:
    DlgOptionsTournoi(const Contexte& c, QWidget* parent);
    void accept() override;
    void reject() override;
    // Shows another logo file (what the file chooser does).
    void ChoisirFichier(const std::string& fichier);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Chemin();
    const Contexte& c_;
    int logo_ = 1;
    std::string fichier_;
    QCheckBox* affiche_;
    QLabel* chemin_;
    QLineEdit* taille_;
    QWidget* apercu_;
};

// 107 "Options feuilles de pointage".
class DlgOptionsPointage : public QDialog {
public:
    DlgOptionsPointage(const Contexte& c, QWidget* parent);
    void accept() override;
    int Valeur() const { return valeur_; }

private:
    void Afficher();
    const Contexte& c_;
    int valeur_;
    std::array<QCheckBox*, 10> details_{};
    QLabel* exemple_;
    QCheckBox *infos_, *surlignage_, *note_, *paysage_, *voisins_;
};

// 108 "Options feuilles de convocation".
class DlgOptionsConvocation : public QDialog {
public:
    DlgOptionsConvocation(const Contexte& c, QWidget* parent);
    void accept() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Activer();
    const Contexte& c_;
    int valeur_;
    QCheckBox *trame_, *separation_, *fenetre_;
    QComboBox* taille_;
    QLineEdit* jours_;
    QLabel* joursTexte_;
    QWidget* apercu_;
};

// 121 "Feuille de bilan financier - Montant des engagements".
class DlgEngagements : public QDialog {
public:
    DlgEngagements(const Contexte& c, QWidget* parent);
    void accept() override;

private:
    const Contexte& c_;
    std::array<QLineEdit*, 12> montants_{};
    QCheckBox* consolantes_;
};

} // namespace vtr::printpack
