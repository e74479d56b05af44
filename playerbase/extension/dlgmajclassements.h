#pragma once
// "Mise à jour des classements": the external table and which of its
// columns hold the licence and the two rankings.

#include <QDialog>
#include <memory>
#include <string>

#include "playerbase/common/classements.h"
#include "playerbase/common/controletype.h"
#include "playerbase/extension/module.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vtr::playerbase {

// The values the reader gets blanks removed from (French type, old host).
bool IsSansBlancs(const CContexteBase& ctx);

// Works on a copy of the settings: OK writes the file and the three
// indexes back into ctx.reglages, Cancel leaves them as they were.
class DlgMajClassements : public QDialog {
public:
    DlgMajClassements(CContexteBase& ctx, IControleClassements& controle, QWidget* parent);
    void accept() override;
    // The text that says why OK is disabled; empty when it is enabled.
    QString Raison() const;

private:
    void choisirFichier();
    void chargerFichier();
    void controler();

    CContexteBase& ctx_;
    IControleClassements& controle_;
    ReglagesBase reglages_;
    QLabel* fichier_;
    QPushButton* parcourir_;
    QComboBox *simple_, *licence_, *double_;
    QLabel* raison_;
    QPushButton* ok_;
};

} // namespace vtr::playerbase
