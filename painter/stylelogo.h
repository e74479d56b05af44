#pragma once
// The logo printed at the top of pages: its file and where it stands.

#include <string>
#include <string_view>

#include "model/fichierini.h"
#include "plugin-sdk/surface.h"

class CStyleLogo {
public:
    // No file, at (0, 0).
    CStyleLogo() = default;

    // As CStyleTableau::Charger; the position in the surface's units.
    bool Charger(CFichierIni& ini, std::string_view section, const VtrMetriques* metriques);
    bool Enregistrer(CFichierIni& ini, std::string_view section, const char* nom,
                     const VtrMetriques* metriques) const;

    std::string m_Fichier;
    VtrPoint m_Position{};
};
