#pragma once
// How the host calls into plug-ins other than the ranking types. Before
// every call it sets the plug-in version word of the library called and
// hands a host table built afresh for that call; after an import, an
// export, an InitDll or a menu command it drops the display model the
// plug-in's player records may have attached. Filters are loaded for one
// call and freed; print libraries from their first use to the end of the
// print job; general extensions stay loaded.

#include <cstdint>
#include <string>
#include <string_view>

#include "plugin-sdk/fonctionshote.h"
#include "plugin-sdk/pointsentree.h"

namespace vtr {

class CBibliotheques;
class CListesExtensions;
class CMenusExtensions;
class IDocumentHote;
class IFenetreHote;
class SharedLibrary;

class CAppelsExtensions {
public:
    CAppelsExtensions(CBibliotheques& bibliotheques, CListesExtensions& listes,
                      CMenusExtensions& menus, std::string dossier);

    // The table copied for every call; the host's functions by default.
    void SetModeleTable(const FonctionsHote& table) { m_Modele = table; }
    const FonctionsHote& GetModeleTable() const { return m_Modele; }
    // The main window, null while there is none.
    void SetFenetre(IFenetreHote* fenetre) { m_Fenetre = fenetre; }

    // The import of a chosen file (command 3084 after its dialog): the
    // first filter of the file's extension reads it into the working copy,
    // committed as "Importer joueurs" when it holds players, else
    // discarded. False when nothing was imported.
    bool Importer(IDocumentHote& document, const std::string& chemin);
    // The export through the n-th exporting library (from 1): the
    // plug-in's answer, 0 when it could not be called.
    std::int32_t Exporter(IDocumentHote& document, int filtre, const std::string& chemin);

    // InitDll of every general extension, with its stored version word.
    void InitialiserExtensions(IDocumentHote& document);
    // A plug-in's menu command, with the word of the plug-in that added
    // it; the working copy is then committed under the item's text when
    // the command accepted, else discarded. The commit's answer; false for
    // an unknown command.
    bool AppelerMenu(IDocumentHote& document, std::uint32_t commande);
    // Its enable test; an item without one is enabled, an unknown command
    // is not.
    bool IsMenuActif(IDocumentHote& document, std::uint32_t commande);

    // A print library, loaded on first use (null when it does not load or
    // has no Print; the reason goes to the document's messages window).
    SharedLibrary* ChargerPrint(IDocumentHote& document, std::string_view bibliotheque);
    // One phase of a print request, with the library's own version word.
    std::int32_t AppelerPrint(IDocumentHote& document, SharedLibrary* bibliotheque,
                              VtrFenetre* fenetre, DllImpression* impression);
    // After the print job.
    void LibererPrint(SharedLibrary* bibliotheque);

private:
    SharedLibrary* ChargerFiltre(IDocumentHote& document, const std::string& bibliotheque,
                                 const char* point, std::uint32_t idAbsent, void** fonction);
    VtrFenetre* Fenetre() const;

    CBibliotheques& m_Bibliotheques;
    CListesExtensions& m_Listes;
    CMenusExtensions& m_Menus;
    std::string m_Dossier;
    FonctionsHote m_Modele{};
    IFenetreHote* m_Fenetre = nullptr;
};

// The extension of a path without dot ("" when its name has none).
std::string ExtensionFichier(std::string_view chemin);
// The export dialog's first filter from "iFilter": a value above 16, 0 or
// without recorded library becomes 1.
int FiltreExportInitial(const CListesExtensions& listes, int iFilter);
// The default extension of the n-th export filter: what follows the first
// "." of its pattern, up to "|" or ";".
std::string ExtensionExport(const CListesExtensions& listes, int filtre);

} // namespace vtr
