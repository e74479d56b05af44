#pragma once
// The running Vantrel as the updater sees it: its single-instance socket.
#include "web/selfupdate/miseajour.h"

class CProgrammeVantrel : public IProgrammePrincipal {
public:
    bool EstOuvert() override;
    void DemanderFermeture() override;
};
