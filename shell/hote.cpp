/*
 * Sets up the plug-in host, publishes it as the one Courant returns to the free host functions,
 * and takes it down again. The constructor fills a function table that m_Appels keeps as its
 * model, while PreparerAppelType refills a separate one for rules checks. The window pointer is
 * held both here and in m_Appels, so it must change through SetFenetre.
 */
#include "shell/hote.h"

#include "platform/paths.h"
#include "platform/versionnote.h"

namespace vtr {
namespace {
CHote* hoteCourant = nullptr;

std::string cheminDuProgramme() {
    static const int ici = 0;
    return modulePath(&ici);
}
} // namespace

CHote::CHote() : CHote(programDir(), cheminDuProgramme()) {}

CHote::CHote(std::string dossier, std::string cheminProgramme)
    : m_Dossier(std::move(dossier)), m_CheminProgramme(std::move(cheminProgramme)),
      m_Types(m_Bibliotheques, m_Listes, m_Dossier),
      m_Appels(m_Bibliotheques, m_Listes, m_Menus, m_Dossier) {
    FonctionsHote table{};
    InitFonctionsHote(table);
    m_Appels.SetModeleTable(table);
    hoteCourant = this;
}

CHote::~CHote() {
    // Extension entries and factories go first: they depend on code in the libraries, which
    // LibererTout unloads.
    m_Listes.ViderExtensions();
    m_Types.Liberer();
    m_Bibliotheques.LibererTout();
    // If another host has since taken the place, it stays in force.
    if (hoteCourant == this) hoteCourant = nullptr;
}

CHote* CHote::Courant() {
    return hoteCourant;
}

bool CHote::ChercherExtensions(IMessagesHote* messages) {
    return vtr::ChercherExtensions(m_Listes, m_Bibliotheques, m_Dossier, m_CheminProgramme,
                                   messages);
}

void CHote::SetFenetre(IFenetreHote* fenetre) {
    m_Fenetre = fenetre;
    m_Appels.SetFenetre(fenetre);
}

FonctionsHote* CHote::PreparerAppelType(IObjectFactory* types) {
    // A rules check exchanges records for the ranking type's library, not
    // for whichever plug-in the host called last.
    const EmplacementType* e = m_Types.GetEmplacement(types);
    InitFonctionsHoteType(m_TableType, e ? e->versionDll : VERSION_DLL_DEFAUT);
    return &m_TableType;
}

} // namespace vtr
