#pragma once
// The host function table handed to every plug-in entry point but the
// ranking-type factory, and the two records that carry pointers (menu item,
// print request). These take the natural 64-bit layout; the size word
// discipline of the packed records still holds: plug-ins test the size word
// and the host interface version before using an entry older hosts lack.
//
// Every host function answers nonzero on success. Narrow (16-bit)
// arguments travel in 32-bit slots and only their low 16 bits count. The
// document is the token the plug-in received (or a planned match's owner);
// the host refuses a stale or forged one. The table is valid for the
// duration of the call that received it only.

#include <cstddef>
#include <cstdint>

#include "plugin-sdk/records.h"
#include "plugin-sdk/typesobjets.h"
#include "plugin-sdk/vtrcall.h"

// The host's main window (or the print dialog), opaque to plug-ins: the
// address of the host's top-level widget, so that a plug-in that shows
// windows can own them by it; null when there is none.
struct VtrFenetre;
// A drawing surface (screen, printer, preview, recording).
struct VtrSurface;

// The host interface version, packed like a plug-in version word (0.9.9.16).
constexpr std::uint32_t VERSION_HOTE = 0x00090910;

// The longest text the host copies into a plug-in's buffer for a court name
// and for a message line, terminator included; longer texts are cut.
constexpr std::size_t kTailleNomCourt = 256;
constexpr std::size_t kTailleLigneMessage = 512;

// The low 16 bits of a narrow argument, as the signed value they carry.
constexpr std::int16_t VtrArgument16(std::int32_t valeur) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(valeur & 0xFFFF));
}

using PFN_HoteGetJoueur = std::int32_t(VTR_CALL*)(VtrDocument doc, std::int32_t joueur,
                                                  DllJoueur* rec);
using PFN_HoteAjouterJoueur = std::int32_t(VTR_CALL*)(VtrDocument doc, const DllJoueur* rec);
using PFN_HoteGetTournoi = std::int32_t(VTR_CALL*)(VtrDocument doc, DllTournoi* rec);
using PFN_HoteGetEpreuve = std::int32_t(VTR_CALL*)(VtrDocument doc, std::int32_t epreuve,
                                                   DllEpreuve* rec);
using PFN_HoteGetTableau = std::int32_t(VTR_CALL*)(VtrDocument doc, std::int32_t epreuve,
                                                   std::int32_t tableau, DllTableau* rec);
using PFN_HoteGetBoite = std::int32_t(VTR_CALL*)(VtrDocument doc, std::int32_t epreuve,
                                                 std::int32_t tableau, std::int32_t boite,
                                                 DllBoite* rec);
// nom receives at most kTailleNomCourt bytes; null only tests the index.
using PFN_HoteGetCourt = std::int32_t(VTR_CALL*)(VtrDocument doc, std::int32_t court, char* nom);
// court -1 is the row of matches without a court.
using PFN_HoteGetCreneau = std::int32_t(VTR_CALL*)(VtrDocument doc, std::int32_t jour,
                                                   std::int32_t court, std::int32_t creneau,
                                                   DllCreneau* rec);
using PFN_HoteGetQualifieEntrant = std::int32_t(VTR_CALL*)(VtrDocument doc, std::int32_t epreuve,
                                                           std::int32_t tableau, std::int32_t n,
                                                           std::int16_t* joueur);
using PFN_HoteGetQualifieSortant = std::int32_t(VTR_CALL*)(VtrDocument doc, std::int32_t epreuve,
                                                           std::int32_t tableau, std::int32_t n,
                                                           std::int16_t* joueur);
using PFN_HoteGetSelection = std::int32_t(VTR_CALL*)(VtrDocument doc, DllSelection* rec);
using PFN_HoteAfficherMessage = std::int32_t(VTR_CALL*)(VtrDocument doc, const char* texte,
                                                        const DllSelection* ref);
struct DllMenu;
using PFN_HoteAjouterMenu = std::int32_t(VTR_CALL*)(const DllMenu* item);
using PFN_HoteSetBoite = std::int32_t(VTR_CALL*)(VtrDocument doc, std::int32_t epreuve,
                                                 std::int32_t tableau, std::int32_t boite,
                                                 const DllBoite* rec);
using PFN_HoteGetTypes = std::int32_t(VTR_CALL*)(VtrDocument doc, IObjectFactory** out);
// texte receives at most kTailleLigneMessage bytes.
using PFN_HoteGetLigneMessage = std::int32_t(VTR_CALL*)(VtrDocument doc, char* texte,
                                                        std::int32_t ligne, DllSelection* ref);
using PFN_HoteSetSelection = std::int32_t(VTR_CALL*)(VtrDocument doc, const DllSelection* sel);
using PFN_HoteValiderCopie = std::int32_t(VTR_CALL*)(VtrDocument doc, std::int32_t valider,
                                                     const char* libelle);

struct FonctionsHote {
    std::uint16_t taille;   // 160
    std::uint16_t reserve2; // 0
    std::uint32_t version;  // VERSION_HOTE
    PFN_HoteGetJoueur HoteGetJoueur;
    PFN_HoteAjouterJoueur HoteAjouterJoueur;
    PFN_HoteGetTournoi HoteGetTournoi;
    PFN_HoteGetEpreuve HoteGetEpreuve;
    PFN_HoteGetTableau HoteGetTableau;
    PFN_HoteGetBoite HoteGetBoite;
    PFN_HoteGetCourt HoteGetCourt;
    PFN_HoteGetCreneau HoteGetCreneau;
    PFN_HoteGetQualifieEntrant HoteGetQualifieEntrant;
    PFN_HoteGetQualifieSortant HoteGetQualifieSortant;
    PFN_HoteGetSelection HoteGetSelection;
    PFN_HoteAfficherMessage HoteAfficherMessage;
    PFN_HoteAjouterMenu HoteAjouterMenu;
    PFN_HoteSetBoite HoteSetBoite;
    PFN_HoteGetTypes HoteGetTypes;
    PFN_HoteGetLigneMessage HoteGetLigneMessage;
    PFN_HoteSetSelection HoteSetSelection;
    PFN_HoteValiderCopie HoteValiderCopie;
    std::uint64_t fin; // 0, end of the table
};

constexpr std::uint16_t kTailleFonctionsHote = 160;

static_assert(sizeof(void*) == 8, "the plug-in interface is laid out for 64-bit systems");
static_assert(sizeof(FonctionsHote) == kTailleFonctionsHote);
static_assert(offsetof(FonctionsHote, taille) == 0);
static_assert(offsetof(FonctionsHote, version) == 4);
static_assert(offsetof(FonctionsHote, HoteGetJoueur) == 8);
static_assert(offsetof(FonctionsHote, HoteAjouterJoueur) == 16);
static_assert(offsetof(FonctionsHote, HoteGetTournoi) == 24);
static_assert(offsetof(FonctionsHote, HoteGetEpreuve) == 32);
static_assert(offsetof(FonctionsHote, HoteGetTableau) == 40);
static_assert(offsetof(FonctionsHote, HoteGetBoite) == 48);
static_assert(offsetof(FonctionsHote, HoteGetCourt) == 56);
static_assert(offsetof(FonctionsHote, HoteGetCreneau) == 64);
static_assert(offsetof(FonctionsHote, HoteGetQualifieEntrant) == 72);
static_assert(offsetof(FonctionsHote, HoteGetQualifieSortant) == 80);
static_assert(offsetof(FonctionsHote, HoteGetSelection) == 88);
static_assert(offsetof(FonctionsHote, HoteAfficherMessage) == 96);
static_assert(offsetof(FonctionsHote, HoteAjouterMenu) == 104);
static_assert(offsetof(FonctionsHote, HoteSetBoite) == 112);
static_assert(offsetof(FonctionsHote, HoteGetTypes) == 120);
static_assert(offsetof(FonctionsHote, HoteGetLigneMessage) == 128);
static_assert(offsetof(FonctionsHote, HoteSetSelection) == 136);
static_assert(offsetof(FonctionsHote, HoteValiderCopie) == 144);
static_assert(offsetof(FonctionsHote, fin) == 152);

// The command of a plug-in menu item: nonzero accepts the working copy the
// command may have filled. valeur is the item's user value (16 bits).
using PFN_FonctionMenu = std::int32_t(VTR_CALL*)(VtrDocument doc, VtrFenetre* fenetre,
                                                 std::int32_t valeur, FonctionsHote* hote);
// Its enable test: nonzero enables. item is the command identifier - 4500.
using PFN_FonctionMenuActive = std::int32_t(VTR_CALL*)(VtrDocument doc, VtrFenetre* fenetre,
                                                       std::int32_t item, FonctionsHote* hote);

// Top-level menus of the main window, by position.
constexpr std::int16_t MENU_FICHIER = 0;
constexpr std::int16_t MENU_EDITION = 1;
constexpr std::int16_t MENU_INSERER = 2;
constexpr std::int16_t MENU_TABLEAU = 3;
constexpr std::int16_t MENU_OUTIL = 4;
constexpr std::int16_t MENU_PLANNING = 5;
constexpr std::int16_t MENU_AFFICHE = 6;
constexpr std::int16_t MENU_AIDE = 7;

// One menu item a plug-in adds. The host copies the texts during the call.
struct DllMenu {
    std::uint16_t taille;   // size word, set by the plug-in
    std::int16_t position;  // top-level menu, MENU_FICHIER to MENU_AIDE
    std::uint32_t reserve4; // 0
    const char* texte;      // null adds a separator
    PFN_FonctionMenu commande;
    PFN_FonctionMenuActive active; // null: always enabled
    std::uint16_t valeur;          // user value handed back to the command
    std::uint16_t reserve34;       // 0
    std::uint32_t reserve36;       // 0
    const char* aide;              // status-bar help, read when the size word covers it
};

constexpr std::uint16_t kTailleMinDllMenu = 40; // everything but the help text
constexpr std::uint16_t kTailleDllMenu = 48;

static_assert(sizeof(DllMenu) == kTailleDllMenu);
static_assert(offsetof(DllMenu, taille) == 0);
static_assert(offsetof(DllMenu, position) == 2);
static_assert(offsetof(DllMenu, texte) == 8);
static_assert(offsetof(DllMenu, commande) == 16);
static_assert(offsetof(DllMenu, active) == 24);
static_assert(offsetof(DllMenu, valeur) == 32);
static_assert(offsetof(DllMenu, aide) == kTailleMinDllMenu);

// Phases of a print request.
constexpr std::uint8_t IMP_COMPTER = 0;  // count the pages, give the orientation
constexpr std::uint8_t IMP_OPTIONS = 1;  // show the entry's options
constexpr std::uint8_t IMP_IMPRIMER = 2; // print page `page`
constexpr std::uint8_t IMP_APERCU = 3;   // preview page `page`, scaled and offset
constexpr std::uint8_t IMP_FIN = 4;      // end of the job
constexpr std::uint8_t IMP_FORMAT = 5;   // page set-up; nonzero applies `orientation`
constexpr std::uint8_t IMP_DEBUT = 6;    // beginning of printing or preview
constexpr std::uint8_t IMP_AIDE = 7;     // show the entry's help

// Print modes chosen in the print dialog.
constexpr std::uint8_t IMP_MODE_TOUT = 0;
constexpr std::uint8_t IMP_MODE_SELECTION = 1;
constexpr std::uint8_t IMP_MODE_VIERGE = 2;

// The print request handed to a print plug-in, phase by phase.
struct DllImpression {
    std::uint16_t taille; // 56
    std::uint8_t entree;  // position of the title in the "Print" declaration
    std::uint8_t phase;   // IMP_COMPTER ...
    std::uint8_t reserveHote;
    std::uint8_t mode;        // IMP_MODE_TOUT ...
    std::uint16_t reserve6;   // 0
    VtrSurface* sortie;       // output surface
    VtrSurface* attributs;    // the printer's surface
    std::int16_t orientation; // by the plug-in: 1 portrait, 2 landscape, 0 default
    std::int16_t page;        // out of IMP_COMPTER: page count; else the page, from 0
    std::uint32_t reserve28;  // 0
    void* travail;            // the plug-in's job data, kept between phases
    std::int32_t echelleNum;  // preview scale (1 when printing)
    std::int32_t echelleDen;  // (1 when printing)
    std::int32_t decalageX;   // preview page offset (0 when printing)
    std::int32_t decalageY;
};

constexpr std::uint16_t kTailleDllImpression = 56;

static_assert(sizeof(DllImpression) == kTailleDllImpression);
static_assert(offsetof(DllImpression, entree) == 2);
static_assert(offsetof(DllImpression, phase) == 3);
static_assert(offsetof(DllImpression, reserveHote) == 4);
static_assert(offsetof(DllImpression, mode) == 5);
static_assert(offsetof(DllImpression, sortie) == 8);
static_assert(offsetof(DllImpression, attributs) == 16);
static_assert(offsetof(DllImpression, orientation) == 24);
static_assert(offsetof(DllImpression, page) == 26);
static_assert(offsetof(DllImpression, travail) == 32);
static_assert(offsetof(DllImpression, echelleNum) == 40);
static_assert(offsetof(DllImpression, echelleDen) == 44);
static_assert(offsetof(DllImpression, decalageX) == 48);
static_assert(offsetof(DllImpression, decalageY) == 52);
