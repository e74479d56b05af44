#pragma once
// The plug-in host of the program: the libraries it loaded, the plug-ins
// its scan found, the ranking-type slots, the menu items plug-ins added,
// the tokens of the tournaments and the way it calls into plug-ins. One
// lives for the run of the program; the host functions that plug-ins call
// reach it as the host in force.

#include <cstdint>
#include <string>

#include "plugin-sdk/fonctionshote.h"
#include "shell/appelsextensions.h"
#include "shell/bibliotheques.h"
#include "shell/extensions.h"
#include "shell/jetonsdocuments.h"
#include "shell/menusextensions.h"
#include "shell/typescharges.h"

namespace vtr {

class IFenetreHote;
class IMessagesHote;

class CHote {
public:
    // The plug-ins are looked for in dossier; cheminProgramme is the
    // program's own file, whose product version language libraries must
    // carry. Without arguments: the program's folder and file.
    CHote();
    CHote(std::string dossier, std::string cheminProgramme);
    // Empties the extension list, releases every factory, then frees every
    // library still loaded.
    ~CHote();
    CHote(const CHote&) = delete;
    CHote& operator=(const CHote&) = delete;

    // The host the host functions work for; null when none lives.
    static CHote* Courant();

    // The scan, once at start-up; false when the program's file is unknown.
    bool ChercherExtensions(IMessagesHote* messages = nullptr);

    const std::string& GetDossier() const { return m_Dossier; }
    const std::string& GetCheminProgramme() const { return m_CheminProgramme; }

    // The main window, null while there is none.
    void SetFenetre(IFenetreHote* fenetre);
    IFenetreHote* GetFenetre() const { return m_Fenetre; }

    // A table for a call into a ranking type's rules check, whose functions
    // run under the version word of that type's library.
    FonctionsHote* PreparerAppelType(IObjectFactory* types);

    CBibliotheques& Bibliotheques() { return m_Bibliotheques; }
    CListesExtensions& Listes() { return m_Listes; }
    const CListesExtensions& Listes() const { return m_Listes; }
    CTypesCharges& Types() { return m_Types; }
    CMenusExtensions& Menus() { return m_Menus; }
    CAppelsExtensions& Appels() { return m_Appels; }
    CJetonsDocuments& Jetons() { return m_Jetons; }

private:
    std::string m_Dossier;
    std::string m_CheminProgramme;
    CBibliotheques m_Bibliotheques;
    CListesExtensions m_Listes;
    CTypesCharges m_Types;
    CMenusExtensions m_Menus;
    CAppelsExtensions m_Appels;
    CJetonsDocuments m_Jetons;
    IFenetreHote* m_Fenetre = nullptr;
    FonctionsHote m_TableType{};
};

// The host's table: size 160, VERSION_HOTE, every host function, 0 at the
// end.
void InitFonctionsHote(FonctionsHote& table);
// The same for calls into a ranking type's objects: every host function
// called through it runs under that version word, and the word in force
// before comes back after it.
void InitFonctionsHoteType(FonctionsHote& table, std::uint32_t versionType);

} // namespace vtr
