#pragma once
// How the planning grid looks: colours, pens, fonts, sizes, the player
// mask and the time grid of a day.

#include <cstdint>
#include <string_view>

#include "model/fichierini.h"
#include "model/police.h"
#include "model/stylo.h"
#include "plugin-sdk/surface.h"

class CStylePlanning {
public:
    // The defaults, in tenths of a millimetre, with the desktop's colours of now.
    CStylePlanning();

    // As CStyleTableau::Charger. "Debut", "Fin", "Step" and "Duree" are
    // minutes; 0, or a value that cannot be one (a step or duration below
    // 1, a time outside the day, an end before the start), leaves the
    // field as it was.
    bool Charger(CFichierIni& ini, std::string_view section, const VtrMetriques* metriques);
    bool Enregistrer(CFichierIni& ini, std::string_view section, const char* nom,
                     const VtrMetriques* metriques) const;
    void LibererObjets();

    std::uint32_t m_ColJoueur;
    std::uint32_t m_ColHighLight;
    std::uint32_t m_ColHighLightText;
    std::uint32_t m_ColFond;
    std::uint32_t m_ColTitre;
    std::uint32_t m_ColRef;
    CStylo m_PenLigne;
    CStylo m_PenPointille;
    CPolice m_FontTitre;
    CPolice m_FontLegende;
    CPolice m_FontJoueur;
    CPolice m_FontEpreuve;
    CPolice m_FontRef;
    VtrTaille m_SizMarge;
    VtrTaille m_SizLegende;
    // Never below one unit: the page divides by it.
    VtrTaille m_SizCreneau;
    std::uint32_t m_bfJoueur;
    // Minutes since midnight.
    int m_Debut;
    int m_Fin;
    int m_Step;
    int m_Duree;
};
