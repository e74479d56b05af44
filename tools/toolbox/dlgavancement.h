#pragma once
// Dialog 101: the progress table's lines in a list, their figures, the two
// pies and the picture that tells how the matches stand.

#include <vector>

#include <QDialog>
#include <QWidget>

#include "tools/toolbox/avancement.h"

class QComboBox;
class QLabel;

namespace vtr::toolbox {

// A pie of part out of whole: the remaining share in magenta over a
// shadow, the part in blue from the radius towards the left, the
// percentage in white.
class CCamembert : public QWidget {
public:
    explicit CCamembert(QWidget* parent = nullptr);
    void SetValeurs(int part, int tout);
    QSize sizeHint() const override { return {150, 130}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int part_ = 0, tout_ = 0;
};

class CDlgAvancement : public QDialog {
public:
    CDlgAvancement(const std::vector<LigneAvancement>& lignes, int choisie, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Afficher(int ligne);

    std::vector<LigneAvancement> lignes_;
    QComboBox* liste_;
    QLabel* chiffres_[6];
    CCamembert* camemberts_[2];
    QLabel* tendances_[4];
};

void AfficherAvancement(QWidget* parent, const std::vector<LigneAvancement>& lignes, int choisie);

} // namespace vtr::toolbox
