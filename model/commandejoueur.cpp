#include "model/commandejoueur.h"

#include "model/docvantrel.h"

CCommandeJoueur::CCommandeJoueur(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                                 const CJoueur* joueur, int index)
    : CCommande(nom, code, document), m_Index(static_cast<std::int16_t>(index)) {
    // Only the player itself: a new player's chain would name the teams of
    // whoever stands at index now, and write them back over the shifted
    // indices once it is inserted.
    if (joueur) m_Joueur = std::make_unique<CJoueurSauve>(*joueur, index);
}

bool CCommandeJoueur::Executer() {
    switch (m_Code) {
    case CMD_AJOUTER_JOUEUR:
        return Ajouter();
    case CMD_MODIFIER_JOUEUR:
        return Modifier();
    case CMD_SUPPRIMER_JOUEUR:
        return Supprimer();
    default:
        return true;
    }
}

bool CCommandeJoueur::Ajouter() {
    if (!m_Joueur) return false;
    if (m_Document.AjouterJoueur(m_Index, *m_Joueur, &m_Document, false, !m_Supprime) == -1)
        return false;
    // The teams that listed the player take it back as they were; the
    // checks of a change, made against the tournament as it stands now,
    // would refuse what they held then.
    for (const CJoueurSauve& sauvee : m_Equipes) {
        CJoueur* equipe = m_Document.GetJoueur(sauvee.m_Index);
        if (!equipe || !equipe->IsEquipe()) break;
        *equipe = sauvee;
        m_Document.CalculerClassementEquipe(*equipe);
    }
    RestaurerBoites(m_Document, m_Boites);
    m_Document.InvaliderPlanning();
    Modifie(Indice(INDICE_JOUEUR_AJOUTE, m_Index));
    return true;
}

bool CCommandeJoueur::Modifier() {
    const CJoueur* actuel = m_Document.GetJoueur(m_Index);
    if (!actuel || !m_Joueur) return false;
    // The kept values change only once the document took the others, so
    // that a refusal leaves both sides as they were.
    auto avant = std::make_unique<CJoueurSauve>(*actuel, m_Index);
    if (!m_Document.ModifierJoueur(m_Index, *m_Joueur)) return false;
    m_Joueur = std::move(avant);
    m_Document.InvaliderPlanning();
    Modifie(Indice(INDICE_JOUEURS_MODIFIES, m_Index));
    return true;
}

bool CCommandeJoueur::Supprimer() {
    const CJoueur* joueur = m_Document.GetJoueur(m_Index);
    if (!joueur) return false;
    // At the first run only: later runs find the same state again.
    std::unique_ptr<CJoueurSauve> sauve;
    std::vector<CJoueurSauve> equipes;
    std::vector<CBoiteSauvee> boites;
    const bool premiere = !m_Joueur;
    if (premiere) {
        sauve = std::make_unique<CJoueurSauve>(*joueur, m_Index);
        if (!joueur->IsEquipe()) {
            for (int j = 0; j < m_Document.GetNbJoueurs(); ++j) {
                const CJoueur& equipe = *m_Document.GetJoueur(j);
                if (equipe.IsEquipe() && equipe.ChercherEquipier(m_Index) >= 0)
                    equipes.emplace_back(equipe, j);
            }
        }
        boites = SauverBoitesJoueur(m_Document, m_Index);
    }
    if (!m_Document.SupprimerJoueur(m_Index, true)) return false;
    m_Supprime = true;
    if (premiere) {
        m_Joueur = std::move(sauve);
        m_Equipes = std::move(equipes);
        m_Boites = std::move(boites);
    }
    m_Document.InvaliderPlanning();
    Modifie(Indice(INDICE_JOUEUR_SUPPRIME, m_Index));
    return true;
}
