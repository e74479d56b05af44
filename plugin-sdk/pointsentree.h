#pragma once
// The entry points of the plug-ins other than the ranking types, all with
// the document, the host's main window and a host table built for the
// call. A plug-in defines the ones its declarations announce; declaring
// them here makes a definition with another signature a compile error.

#include <cstdint>

#include "plugin-sdk/fonctionshote.h"
#include "plugin-sdk/typesobjets.h"
#include "plugin-sdk/vtrcall.h"

// A general extension ("InitDll"), once when the main frame is created; it
// adds its menu items there. The result is ignored.
using PFN_InitDll = std::int32_t(VTR_CALL*)(VtrDocument doc, VtrFenetre* fenetre,
                                            FonctionsHote* hote);
// A filter ("FileExtent" with "Import"): reads the file into the working
// copy. The result is ignored.
using PFN_ImportJoueurs = std::int32_t(VTR_CALL*)(VtrDocument doc, VtrFenetre* fenetre,
                                                  const char* chemin, FonctionsHote* hote);
// A filter ("FileExtent" with "Export"): nonzero when the file was written.
using PFN_ExportJoueurs = std::int32_t(VTR_CALL*)(VtrDocument doc, VtrFenetre* fenetre,
                                                  const char* chemin, FonctionsHote* hote);
// A print library ("Print"), phase by phase; fenetre is the main window or
// the print dialog.
using PFN_Print = std::int32_t(VTR_CALL*)(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote,
                                          DllImpression* impression);

// The menu command and its enable test are not exported: their addresses
// travel in DllMenu (PFN_FonctionMenu, PFN_FonctionMenuActive).

constexpr const char* kInitDllName = "InitDll";
constexpr const char* kImportJoueursName = "ImportJoueurs";
constexpr const char* kExportJoueursName = "ExportJoueurs";
constexpr const char* kPrintName = "Print";

extern "C" {
std::int32_t VTR_CALL InitDll(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote);
std::int32_t VTR_CALL ImportJoueurs(VtrDocument doc, VtrFenetre* fenetre, const char* chemin,
                                    FonctionsHote* hote);
std::int32_t VTR_CALL ExportJoueurs(VtrDocument doc, VtrFenetre* fenetre, const char* chemin,
                                    FonctionsHote* hote);
std::int32_t VTR_CALL Print(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote,
                            DllImpression* impression);
}
