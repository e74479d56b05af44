#pragma once
// Dialog 1073 "Options d'impression des Etiquettes": the grid, the label
// size, margins and spacing in centimetres, what remains of the paper.

#include <QDialog>
#include <array>
#include <string>

#include "print/labels/noyau/etiquettes.h"

class QLabel;
class QLineEdit;

namespace vtr::etiquettes {

class DlgEtiquettes : public QDialog {
public:
    // papier: the reference surface's sheet in tenths of a millimetre.
    DlgEtiquettes(const CEtiquettes& e, int largeurPapier, int hauteurPapier, QWidget* parent);
    void accept() override;
    const CEtiquettes& Valeurs() const { return e_; }

private:
    // The values of the fields; false when one is out of range.
    bool Lire(CEtiquettes& e) const;
    void Totaux();

    CEtiquettes e_;
    int largeurPapier_, hauteurPapier_;
    char separateur_;
    bool remplissage_ = false;
    QLineEdit *nX_, *nY_;
    std::array<QLineEdit*, 6> longueurs_{}; // width, height, left, top, across, down
    QLabel *total_, *droite_, *bas_, *portrait_, *paysage_;
};

} // namespace vtr::etiquettes
