#pragma once
// The parameters dialog (101): the kind of file, its delimiter and quote
// character, and the record layout edited in the field box.

#include <QDialog>

#include "filters/tab/colonnestab.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vtr::filtretab {

class CFieldBox;

class CDialogueTab : public QDialog {
public:
    CDialogueTab(const Disposition& d, int genresOfferts, const std::string& echantillon,
                 bool export_, QWidget* parent);
    // The layout the referee confirmed.
    Disposition GetDisposition() const;

    // The range of characters [debut, fin) of the fixed layout made into a
    // column of that kind; the columns after it keep their positions.
    static std::vector<Colonne> RemplacerPlage(std::vector<Colonne> colonnes, int debut, int fin,
                                               int genre);

private:
    void ChoisirType(int type);
    void MettreAJour();
    void Nouveau();
    void Modifie();
    void Supprime();
    int Type() const;

    CFieldBox* boite_ = nullptr;
    QRadioButton* types_[3] = {};
    QLineEdit* delimiteur_ = nullptr;
    QCheckBox* avecGuillemet_ = nullptr;
    QLineEdit* guillemet_ = nullptr;
    QComboBox* genres_ = nullptr;
    QPushButton* nouveau_ = nullptr;
    QPushButton* modifie_ = nullptr;
    QPushButton* supprime_ = nullptr;
};

} // namespace vtr::filtretab
