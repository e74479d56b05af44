#pragma once
// How a draw looks: colours, pens, fonts, sizes and the field masks of its
// boxes. The draw views, printed draws and the display models share these
// keys. Sizes are kept in the units of the surface the style was read for
// (tenths of a millimetre without one).

#include <cstdint>
#include <string_view>

#include "model/fichierini.h"
#include "model/police.h"
#include "model/stylo.h"
#include "plugin-sdk/surface.h"

// "bfOptions" bits.
constexpr std::uint8_t STYLE_BOITES_VIDES = 0x1; // empty boxes before entering players
constexpr std::uint8_t STYLE_AJUSTER_PAGE = 0x2; // spread the draw over whole pages
constexpr std::uint8_t STYLE_CENTRER_PAGE = 0x4; // centred by the draw page

// Mask bits of the painter beside the player and box texts.
constexpr std::uint32_t CHAMP_NUMERO_ORDRE = 0x1;
constexpr std::uint32_t CHAMP_RECOIT = 0x2000000;
constexpr std::uint32_t CHAMP_PREVENU = 0x4000000;
constexpr std::uint32_t CHAMP_NON_PLANIFIE = 0x8000000;
constexpr std::uint32_t CHAMP_NOTE = 0x10000000;

class CStyleTableau {
public:
    // The defaults, in tenths of a millimetre, with the desktop's colours of now.
    CStyleTableau();

    // Reads every key of the section (a missing or empty one takes its
    // default), sizes in the surface's units. True when the section names a
    // display model ("Name" not empty).
    bool Charger(CFichierIni& ini, std::string_view section, const VtrMetriques* metriques);
    // Writes "Name" when one is given, then every key, sizes back in tenths
    // of a millimetre. True when every write succeeded.
    bool Enregistrer(CFichierIni& ini, std::string_view section, const char* nom,
                     const VtrMetriques* metriques) const;
    // Pens and fonts are descriptors: releasing them leaves empty ones.
    void LibererObjets();

    std::uint32_t m_ColJoueur;
    std::uint32_t m_ColJoueurEntrant;
    std::uint32_t m_ColInfoEntrant;
    std::uint32_t m_ColScore;
    std::uint32_t m_ColQualifieEntrant;
    std::uint32_t m_ColQualifieSortant;
    std::uint32_t m_ColHighLight;
    std::uint32_t m_ColHighLightText;
    std::uint32_t m_ColTeteSerie;
    std::uint32_t m_ColFond;
    std::uint32_t m_ColTitre;
    std::uint32_t m_ColRef;
    CStylo m_PenLigne;
    CStylo m_PenLigneLock;
    CPolice m_FontJoueur;
    CPolice m_FontScore;
    CPolice m_FontOrdre;
    CPolice m_FontQualifie;
    CPolice m_FontTitre;
    CPolice m_FontRef;
    VtrTaille m_SizMarge;
    VtrTaille m_SizBoite;
    // Derived: the box width and twice its height (a group's row).
    VtrTaille m_SizMatch;
    VtrTaille m_SizInter;
    VtrTaille m_SizPetit;
    VtrTaille m_SizEtiquette;
    std::uint32_t m_bfJoueurEntrant;
    std::uint32_t m_bfInfoEntrant;
    std::uint32_t m_bfJoueur;
    std::uint32_t m_bfScore;
    std::uint8_t m_bfOptions;
};
