/*
 * Calls the functions that libraries lend to the program, for importing and exporting players,
 * start-up, menu commands and printing. A call resolves the library's function, then passes it the
 * document's token and a fresh copy of the host table. Imports and menu commands may leave a copy
 * of the document behind, which ValiderCopie then settles. A filter library is loaded for a single
 * call, while a print library stays loaded from ChargerPrint until LibererPrint.
 */
#include "shell/appelsextensions.h"

#include "model/chaines.h"
#include "platform/codepage.h"
#include "platform/sharedlibrary.h"
#include "shell/bibliotheques.h"
#include "shell/documenthote.h"
#include "shell/extensions.h"
#include "shell/fenetrehote.h"
#include "shell/menusextensions.h"
#include "shell/versiondll.h"

namespace vtr {
namespace {

constexpr std::string_view kLibelleImport = "Importer joueurs";

// Replaces the first %1 and no other; a text without it comes back unchanged.
std::string remplacer1(std::string texte, std::string_view valeur) {
    if (const auto p = texte.find("%1"); p != std::string::npos) texte.replace(p, 2, valeur);
    return texte;
}

} // namespace

CAppelsExtensions::CAppelsExtensions(CBibliotheques& bibliotheques, CListesExtensions& listes,
                                     CMenusExtensions& menus, std::string dossier)
    : m_Bibliotheques(bibliotheques), m_Listes(listes), m_Menus(menus),
      m_Dossier(std::move(dossier)) {}

// Without a window set, the libraries are handed null.
VtrFenetre* CAppelsExtensions::Fenetre() const {
    return m_Fenetre ? m_Fenetre->GetFenetre() : nullptr;
}

// Loads a filter library and finds its entry point. On success the caller holds the load and must
// give it back with LibererDll. On failure the reason is already in the document's lines: the
// loader's error, or the text idAbsent when the function is missing, in which case the library is
// released here.
SharedLibrary* CAppelsExtensions::ChargerFiltre(IDocumentHote& document,
                                                const std::string& bibliotheque, const char* point,
                                                std::uint32_t idAbsent, void** fonction) {
    const std::string chemin = m_Dossier + "/" + bibliotheque;
    GetVersionDll(chemin);
    std::string erreur;
    SharedLibrary* b = m_Bibliotheques.ChargerDll(chemin, &erreur);
    if (!b) {
        document.AjouterLigne(Chaine(2020));
        document.AjouterLigne(erreur);
        return nullptr;
    }
    *fonction = b->symbol(point);
    if (!*fonction) {
        document.AjouterLigne(Chaine(idAbsent));
        m_Bibliotheques.LibererDll(b);
        return nullptr;
    }
    return b;
}

// Both routes, the program's own reader and a filter library, bring the players into the
// document's copy, and the shared end judges that copy. True needs at least one player and an
// accepted copy.
bool CAppelsExtensions::Importer(IDocumentHote& document, const std::string& chemin) {
    const EntreeFiltre* filtre = m_Listes.ChercherFiltre(ExtensionFichier(chemin));
    if (!filtre || ExtensionFichier(chemin).empty()) return false;

    // This library name stands for the program itself, so nothing is loaded and the file is read
    // directly.
    if (equalsNoCase1252(filtre->bibliotheque, kBibliothequeProgramme)) {
        switch (document.LireTournoiDansCopie(chemin)) {
        case IDocumentHote::Lecture::NonOuvert:
            document.AjouterLigne(remplacer1(Chaine(5082), chemin));
            return false;
        case IDocumentHote::Lecture::Illisible:
            return false;
        case IDocumentHote::Lecture::Lu:
            break;
        }
    } else {
        void* fonction = nullptr;
        SharedLibrary* b =
            ChargerFiltre(document, filtre->bibliotheque, kImportJoueursName, 2064, &fonction);
        if (!b) return false;
        // A local copy, so whatever the library writes into its table does not reach m_Modele or
        // the next call. It lasts for this call alone.
        FonctionsHote table = m_Modele;
        // The function's own result is not used; the copy tells whether anything was imported.
        reinterpret_cast<PFN_ImportJoueurs>(fonction)(document.GetJeton(), Fenetre(),
                                                      chemin.c_str(), &table);
        document.AbandonnerModeleAffichage();
        m_Bibliotheques.LibererDll(b);
    }
    if (!document.ACopie()) return false;
    // ValiderCopie is called even for zero players, with a false flag, so that the copy does not
    // stay open.
    const bool joueurs = document.GetNbJoueursCopie() > 0;
    return document.ValiderCopie(joueurs, kLibelleImport) && joueurs;
}

// Returns the library's own result, or 0 when the filter is unknown or cannot be loaded, after
// ChargerFiltre has reported the latter.
std::int32_t CAppelsExtensions::Exporter(IDocumentHote& document, int n,
                                         const std::string& chemin) {
    const EntreeFiltre* filtre = m_Listes.GetFiltreExport(n);
    if (!filtre) return 0;
    void* fonction = nullptr;
    SharedLibrary* b =
        ChargerFiltre(document, filtre->bibliotheque, kExportJoueursName, 2065, &fonction);
    if (!b) return 0;
    FonctionsHote table = m_Modele;
    const std::int32_t resultat = reinterpret_cast<PFN_ExportJoueurs>(fonction)(
        document.GetJeton(), Fenetre(), chemin.c_str(), &table);
    document.AbandonnerModeleAffichage();
    m_Bibliotheques.LibererDll(b);
    return resultat;
}

void CAppelsExtensions::InitialiserExtensions(IDocumentHote& document) {
    // From the last one found to the first.
    const auto& extensions = m_Listes.GetExtensions();
    for (auto it = extensions.rbegin(); it != extensions.rend(); ++it) {
        const EntreeExtension& e = *it;
        const auto init = e.bibliotheque->function<PFN_InitDll>(kInitDllName);
        // InitDll is optional: a library without it is passed over and the others still run.
        if (!init) continue;
        SetVersionDll(e.version);
        FonctionsHote table = m_Modele;
        init(document.GetJeton(), Fenetre(), &table);
        document.AbandonnerModeleAffichage();
    }
}

// Runs a menu item's function. When it leaves no copy of the document, its answer is the result;
// otherwise ValiderCopie decides, with that answer as flag and the item's text as label.
bool CAppelsExtensions::AppelerMenu(IDocumentHote& document, std::uint32_t commande) {
    const ElementMenu* element = m_Menus.Get(commande);
    if (!element) return false;
    // The item stays where it is: the command may add items, which moves
    // the vector, so what the call needs is copied first.
    const PFN_FonctionMenu fonction = element->fonction;
    const std::string libelle = element->texte;
    const std::uint16_t valeur = element->valeur;
    SetVersionDll(element->versionDll);
    FonctionsHote table = m_Modele;
    const std::int32_t accepte = fonction(document.GetJeton(), Fenetre(), valeur, &table);
    document.AbandonnerModeleAffichage();
    if (!document.ACopie()) return accepte != 0;
    return document.ValiderCopie(accepte != 0, libelle);
}

bool CAppelsExtensions::IsMenuActif(IDocumentHote& document, std::uint32_t commande) {
    const ElementMenu* element = m_Menus.Get(commande);
    if (!element) return false;
    // An item without a test function is active, whereas an unknown command is not.
    if (!element->active) return true;
    const PFN_FonctionMenuActive active = element->active;
    SetVersionDll(element->versionDll);
    FonctionsHote table = m_Modele;
    // The test receives the item's rank, 3 for kPremiereCommande + 3, where AppelerMenu passes the
    // item's valeur.
    return active(document.GetJeton(), Fenetre(),
                  static_cast<std::int32_t>(commande - CMenusExtensions::kPremiereCommande),
                  &table) != 0;
}

// Checks for the Print function at load time, so a library without it is released at once. A
// library returned from here stays loaded across AppelerPrint calls and must go back through
// LibererPrint.
SharedLibrary* CAppelsExtensions::ChargerPrint(IDocumentHote& document,
                                               std::string_view bibliotheque) {
    const std::string chemin = m_Dossier + "/" + std::string(bibliotheque);
    std::string erreur;
    SharedLibrary* b = m_Bibliotheques.ChargerDll(chemin, &erreur);
    if (!b) {
        document.AjouterLigne(Chaine(2020));
        document.AjouterLigne(erreur);
        return nullptr;
    }
    if (!b->symbol(kPrintName)) {
        document.AjouterLigne(b->message());
        m_Bibliotheques.LibererDll(b);
        return nullptr;
    }
    return b;
}

std::int32_t CAppelsExtensions::AppelerPrint(IDocumentHote& document, SharedLibrary* bibliotheque,
                                             VtrFenetre* fenetre, DllImpression* impression) {
    // The pointer is looked up among the loaded libraries before it is used, so one already
    // released gives 0 instead of a call through it.
    if (!bibliotheque || !m_Bibliotheques.Contient(bibliotheque)) return 0;
    const auto print = bibliotheque->function<PFN_Print>(kPrintName);
    if (!print) return 0;
    GetVersionDll(bibliotheque->path());
    FonctionsHote table = m_Modele;
    return print(document.GetJeton(), fenetre, &table, impression);
}

void CAppelsExtensions::LibererPrint(SharedLibrary* bibliotheque) {
    m_Bibliotheques.LibererDll(bibliotheque);
}

// Cuts the folders off first, so a dot in a folder name does not count: "/a.b/liste" gives an
// empty text, "/a/liste.v2.csv" gives "csv". Case is kept.
std::string ExtensionFichier(std::string_view chemin) {
    const auto barre = chemin.rfind('/');
    const std::string_view nom =
        barre == std::string_view::npos ? chemin : chemin.substr(barre + 1);
    const auto point = nom.rfind('.');
    if (point == std::string_view::npos) return {};
    return std::string(nom.substr(point + 1));
}

// Export filters are numbered from 1. A number out of range or without a filter becomes 1, which
// is not itself checked.
int FiltreExportInitial(const CListesExtensions& listes, int iFilter) {
    if (iFilter < 1 || iFilter > static_cast<int>(kNbExportsMax) ||
        !listes.GetFiltreExport(iFilter))
        return 1;
    return iFilter;
}

// Takes the first extension of the pattern after the bar: "Texte|*.csv;*.txt" leaves
// "*.csv;*.txt", then "csv;*.txt", then "csv". A missing filter, bar or dot gives an empty text.
std::string ExtensionExport(const CListesExtensions& listes, int n) {
    const EntreeFiltre* filtre = listes.GetFiltreExport(n);
    if (!filtre) return {};
    const auto barre = filtre->exporte.find('|');
    if (barre == std::string::npos) return {};
    const std::string_view motif = std::string_view(filtre->exporte).substr(barre + 1);
    const auto point = motif.find('.');
    if (point == std::string_view::npos) return {};
    const std::string_view suite = motif.substr(point + 1);
    return std::string(suite.substr(0, suite.find_first_of("|;")));
}

} // namespace vtr
