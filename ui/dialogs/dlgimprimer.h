#pragma once
// The print dialog: what a print or preview holds (the player list, draws,
// the daily planning, the messages and every title of the print
// plug-ins) and in which mode (all, selection, blank form). Lines the
// frame's selection cannot serve in the mode are greyed and cannot be
// chosen. "&Options..." opens the styles of the built-in prints, or a
// plug-in's own options; "&Aide" a plug-in's help or the dialog's.

#include <QDialog>
#include <functional>

#include "shell/impression.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vtr {

class CAppelsExtensions;
class IDocumentHote;

// What the dialog reaches beyond its choices.
struct ContexteDlgImprimer {
    CAppelsExtensions* appels = nullptr;
    IDocumentHote* hote = nullptr;
    // The options dialog on the job's styles; true when a style changed.
    std::function<bool(QWidget* parent)> optionsStyles;
    // The dialog's own help.
    std::function<void(QWidget* parent)> aide;
    // The default printer's orientation: 1 portrait, 2 landscape.
    int orientationImprimante = 1;
};

class CDlgImprimer : public QDialog {
public:
    // The selection's entries are built already; the dialog opens with no
    // line chosen, in the selection's mode.
    CDlgImprimer(CSelectionImpression& selection, ContexteDlgImprimer contexte,
                 QWidget* parent = nullptr);
    ~CDlgImprimer() override;

    QListWidget* Liste() const { return m_Liste; }
    // On OK: greyed lines dropped, the choices written to the selection.
    void accept() override;

private:
    void ChangerMode(int mode);
    void MettreAJourLignes();
    void Options();
    void Aide();
    // The plug-in line chosen (the first), -1 for none or a built-in one.
    int LigneExtension() const;
    SharedLibrary* Charger(EntreeImpression& e);

    CSelectionImpression& m_Selection;
    ContexteDlgImprimer m_Contexte;
    QListWidget* m_Liste;
    QButtonGroup* m_Modes;
    QLabel* m_Portrait;
    QLabel* m_Paysage;
};

} // namespace vtr
