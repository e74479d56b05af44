#pragma once
// Merging a working copy into a tournament.

class CDocVantrel;

struct ResultatFusion {
    // The merge was done (the players, or without players the draws, went
    // in).
    bool m_Fait = false;
    // Something of the tournament changed, done or not.
    bool m_Change = false;
};

// See CDocVantrel::FusionnerCopie.
ResultatFusion FusionnerCopie(CDocVantrel& document, CDocVantrel& copie, int epreuve, int tableau);
