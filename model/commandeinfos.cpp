/*
 * Swaps the tournament's general information with the copy held by the command, so that running it
 * again takes the change back. The availability masks of courts and players go with it: each run
 * reads them before the swap and keeps them for the next one.
 */
#include "model/commandeinfos.h"

#include "model/docvantrel.h"

CCommandeInfos::CCommandeInfos(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                               const InfosTournoi* infos)
    : CCommande(nom, code, document), m_Infos(infos ? *infos : document.m_Infos) {}

std::vector<CCommandeInfos::Masques> CCommandeInfos::LireMasques() const {
    std::vector<Masques> masques;
    masques.reserve(m_Document.m_Courts.size() +
                    static_cast<std::size_t>(m_Document.GetNbJoueurs()));
    for (const CCourt& court : m_Document.m_Courts)
        masques.push_back(court.m_Disponibilites);
    for (int j = 0; j < m_Document.GetNbJoueurs(); ++j)
        masques.push_back(m_Document.GetJoueur(j)->m_Disponibilites);
    return masques;
}

void CCommandeInfos::EcrireMasques(const std::vector<Masques>& masques) {
    const std::size_t courts = m_Document.m_Courts.size();
    // Only the state the masks were read from can take them back.
    if (masques.size() != courts + static_cast<std::size_t>(m_Document.GetNbJoueurs())) return;
    for (std::size_t c = 0; c < courts; ++c)
        m_Document.m_Courts[c].m_Disponibilites = masques[c];
    // Players follow the courts in the list: with 4 courts, player 0 is at masques[4].
    for (int j = 0; j < m_Document.GetNbJoueurs(); ++j)
        m_Document.GetJoueur(j)->m_Disponibilites = masques[courts + static_cast<std::size_t>(j)];
}

bool CCommandeInfos::Executer() {
    if (m_Code != CMD_MODIFIER_INFOS) return true;
    std::vector<Masques> avant = LireMasques();
    m_Document.EchangerInfos(m_Infos);
    // Empty at the first run, which leaves the masks as EchangerInfos made them.
    if (!m_Masques.empty()) EcrireMasques(m_Masques);
    m_Masques = std::move(avant);
    m_Document.InvaliderPlanning();
    Modifie(INDICE_TOUT);
    return true;
}
