#pragma once
// The messages window of a tournament: a floating window owned by the main
// window that shows the tournament's message lines (refusals, findings of
// checks, listings), each painted in the colour of the event it names.
// Selecting a line shows the place it names in both panes. The lines live
// in the document (CLignesMessages); the window follows them: it appears
// with the first line and goes when they go, and remembers its placement
// in "Window"/"Log".

#include <QListWidget>
#include <QWidget>
#include <cstdint>

#include "model/referencemessage.h"

class CDocVantrel;

namespace vtr::vues {

// The list of lines; each line keeps its reference as item data.
class CListeMessages : public QListWidget {
    Q_OBJECT

public:
    static constexpr int HAUTEUR_LIGNE = 20;

    CListeMessages(const CDocVantrel& document, QWidget* parent);
    ReferenceMessage GetReference(int ligne) const;
    void SetReference(int ligne, const ReferenceMessage& reference);
    void SupprimerLigne(int ligne) { delete takeItem(ligne); }
    void Vider() { clear(); }
    // The background of a line that is not selected.
    std::uint32_t CouleurFond(const ReferenceMessage& reference) const;

private:
    const CDocVantrel& m_Document;
};

class CWndLog : public QWidget {
    Q_OBJECT

public:
    static constexpr int ID_LISTE = 900;

    CWndLog(CDocVantrel& document, QWidget* proprietaire);
    ~CWndLog() override;

    CListeMessages* Liste() const { return m_Liste; }
    CDocVantrel& GetDocument() const { return m_Document; }
    // The lines again from the document.
    void Recharger();
    // Shows the place the line names (only for a line of this tournament).
    void OnSelchangeListe(int ligne);

    // Where the window opens: the setting when it is longer than 10
    // characters and reads as four numbers, else 30, 50, 300, 200.
    static QRect LirePlacement();
    // Unless minimised or maximised, the placement goes to "Window"/"Log".
    void EnregistrerPlacement();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    CDocVantrel& m_Document;
    CListeMessages* m_Liste = nullptr;
    bool m_Recharge = false;
};

// The window of a tournament follows its lines: created with its title on
// the first line, refreshed, or destroyed (its placement saved) when the
// lines went. The window, or null.
CWndLog* SynchroniserMessages(CDocVantrel& document, QWidget* proprietaire);
CWndLog* FenetreMessages(const CDocVantrel& document);
// The tournament goes: its window with it.
void DetruireFenetreMessages(const CDocVantrel& document);

} // namespace vtr::vues
