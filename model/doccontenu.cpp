// The whole content of a tournament copied into another document: the
// working copy that plug-ins change box by box, and its commit.
#include "model/docvantrel.h"

void CDocVantrel::CopierContenu(const CDocVantrel& source) {
    if (&source == this) return;
    // Built aside first, so that nothing changes when a copy fails.
    std::vector<std::unique_ptr<CJoueur>> joueurs;
    joueurs.reserve(source.m_Joueurs.size());
    for (const auto& joueur : source.m_Joueurs)
        joueurs.push_back(std::make_unique<CJoueur>(*joueur));
    std::vector<std::unique_ptr<CEpreuve>> epreuves;
    epreuves.reserve(source.m_Epreuves.size());
    for (const auto& epreuve : source.m_Epreuves)
        epreuves.push_back(std::make_unique<CEpreuve>(*epreuve));
    std::array<CCourt, NB_ENREGISTREMENTS_COURTS> courts = source.m_Courts;

    m_Infos = source.m_Infos;
    m_Joueurs = std::move(joueurs);
    m_Epreuves = std::move(epreuves);
    m_Courts = std::move(courts);
    m_NbCourts = source.m_NbCourts;
    m_NbJours = 0;
    InvaliderPlanning();
}
