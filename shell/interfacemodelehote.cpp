/*
 * Answers the model's requests by forwarding them to the services the host object holds: ranking
 * types, document tokens and call tables. Tokens are registered when the model asks for them and
 * withdrawn when it reports a document destroyed.
 */
#include "shell/interfacemodelehote.h"

#include "shell/hote.h"

namespace vtr {

IObjectFactory* CInterfaceModeleHote::ChargerType(const std::string& nom, std::uint8_t version,
                                                  std::uint8_t* declaree) {
    return m_Hote.Types().ChargerType(nom.c_str(), version, declaree);
}

bool CInterfaceModeleHote::GetPremierType(std::string& nom, std::uint8_t& version) const {
    const auto& types = m_Hote.Listes().GetTypes();
    if (types.empty()) return false;
    nom = types.front().nom;
    version = types.front().version;
    return true;
}

bool CInterfaceModeleHote::GetEmplacementType(IObjectFactory* types, std::string& nom,
                                              std::uint8_t& version) const {
    const EmplacementType* e = m_Hote.Types().GetEmplacement(types);
    // On failure nom and version keep the values the caller gave them.
    if (!e) return false;
    nom = e->nom;
    version = e->versionServie;
    return true;
}

VtrDocument CInterfaceModeleHote::GetJetonDocument(const CDocVantrel& document) {
    return m_Hote.Jetons().Enregistrer(const_cast<CDocVantrel*>(&document));
}

FonctionsHote* CInterfaceModeleHote::GetFonctionsHote() {
    // The table is copied into a member, so the returned pointer lasts as long as this object and
    // each call overwrites the contents behind the earlier one.
    m_Table = m_Hote.Appels().GetModeleTable();
    return &m_Table;
}

FonctionsHote* CInterfaceModeleHote::GetFonctionsHoteType(IObjectFactory* types) {
    return m_Hote.PreparerAppelType(types);
}

void CInterfaceModeleHote::DocumentDetruit(const CDocVantrel& document) {
    m_Hote.Jetons().Retirer(&document);
}

} // namespace vtr
