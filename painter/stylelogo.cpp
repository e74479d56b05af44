/*
 * Loads and saves the logo's file name and position in one section of the store, whose earlier
 * section and metrics come back when the call ends.
 */
#include "painter/stylelogo.h"

#include "painter/stylecommun.h"

bool CStyleLogo::Charger(CFichierIni& ini, std::string_view section,
                         const VtrMetriques* metriques) {
    const style::SectionChoisie choix(ini, section, metriques);
    m_Fichier = ini.GetChaine("s_IM_Logo");
    ini.LirePaire("pnt_IM_Logo", m_Position.x, m_Position.y, 1400, 0);
    return style::lireNom(ini);
}

bool CStyleLogo::Enregistrer(CFichierIni& ini, std::string_view section, const char* nom,
                             const VtrMetriques* metriques) const {
    const style::SectionChoisie choix(ini, section, metriques);
    // Later writes are still tried after a failure; ok only remembers it.
    bool ok = style::ecrireNom(ini, nom);
    ok &= ini.EcrireChaine("s_IM_Logo", std::string_view(m_Fichier));
    ok &= ini.EcrirePaire("pnt_IM_Logo", m_Position.x, m_Position.y);
    return ok;
}
