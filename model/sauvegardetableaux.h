#pragma once
// The draws of one event as they stood, kept whole (boxes, settings, shape
// and date), so that an undo puts back exactly what an edit changed: an
// edit of a box or a draw also reaches the draws its qualifiers go to, and
// sets marks, locks and ranks beside the box it was asked to change.

#include <memory>
#include <vector>

#include "model/tableau.h"

class CDocVantrel;

class CSauvegardeTableaux {
public:
    bool IsVide() const { return !m_Fait; }
    // Copies every draw of event e.
    void Sauver(const CDocVantrel& document, int epreuve);
    // The saved draws and the event's current ones change places. When
    // their numbers differ, draws are inserted or deleted at pivot (where
    // an edit made or removed them), the message lines following. False
    // when the event is gone or a draw cannot be put back.
    bool Echanger(CDocVantrel& document, int epreuve, int pivot);
    void Oublier();

private:
    std::vector<std::unique_ptr<CTableau>> m_Tableaux;
    bool m_Fait = false;
};
