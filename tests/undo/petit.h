#pragma once
// A small tournament with something of everything an undo command touches:
// players and teams registered in events, a qualifying draw feeding a final
// draw, a round-robin group of four, results, matches planned on courts,
// availability, and message lines.

#include <cstdint>
#include <string>

#include "model/archive.h"
#include "model/docvantrel.h"

namespace petit {

constexpr int NB_INDIVIDUS = 16;
constexpr int NB_COURTS = 3;

inline CDate Debut() {
    return CDate(1, 6, 2024);
}

inline CJoueur Individu(IObjectFactory* types, int i) {
    CJoueur j(types, false);
    j.m_Nom = "JOUEUR" + std::to_string(i);
    j.m_Prenom = "P" + std::to_string(i);
    // Men have even indices, women odd ones.
    j.m_Flags = static_cast<std::uint8_t>(i % 2);
    j.m_Licence->SetTexte(std::to_string(1000000 + i).c_str(), 0);
    j.m_Classement->SetValeur(static_cast<std::int16_t>(1 + i % 6), j.m_Flags);
    j.m_Club = "CLUB" + std::to_string(i % 4);
    j.m_Email = "j" + std::to_string(i) + "@exemple.fr";
    j.m_Telephone1 = "01020304" + std::to_string(10 + i);
    j.m_Adresse1 = "Rue " + std::to_string(i);
    j.m_Ville = "Ville";
    j.m_Naissance = CDate(1, 1, 1990 + i);
    j.m_Commentaire = "note " + std::to_string(i);
    j.m_Solde.SetCentimes(1000 * i);
    j.m_Disponibilites[static_cast<std::size_t>(i % 10)] =
        0x0F0F0F0Fu + static_cast<std::uint32_t>(i);
    return j;
}

inline CTableau Elimination(IObjectFactory* types, int colonnes, int sortants, std::uint8_t type,
                            std::uint16_t id) {
    CTableau t(types, id);
    t.SetType(type);
    t.SetDimensions(colonnes, sortants);
    t.AllouerBoites(CTableau::CalculerNbBoites(type, colonnes, sortants), CFormatMatch(types, 1));
    return t;
}

inline CTableau ModelePoule(IObjectFactory* types, int n, std::uint16_t id) {
    CTableau t(types, id);
    t.SetType(POULE_SIMPLE);
    t.SetDimensions(n, 1);
    t.AllouerBoites(CTableau::CalculerNbBoites(POULE_SIMPLE, n, 1), CFormatMatch(types, 0));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c <= r; ++c)
            t.GetBoite(r * n + c)->m_Flags |= BOITE_CACHEE;
    return t;
}

inline void Planifier(CBoite& match, int jour, int heure, int court) {
    match.m_Date = Debut() + jour;
    match.m_Heure.Set(heure, 0);
    match.m_Court = static_cast<std::int16_t>(court);
}

inline void Construire(CDocVantrel& doc) {
    IObjectFactory* types = doc.GetTypes();
    InfosTournoi infos = doc.m_Infos;
    infos.m_Debut = Debut();
    infos.m_Fin = Debut() + 9;
    infos.m_Nom = "Open d'essai";
    infos.m_Club = "TC Essai";
    doc.EchangerInfos(infos);
    for (int c = 0; c < NB_COURTS; ++c) {
        doc.AjouterCourt(c, "Court " + std::to_string(c + 1));
        doc.m_Courts[static_cast<std::size_t>(c)].m_Disponibilites[static_cast<std::size_t>(c)] =
            0x00FF00FFu << c;
    }
    for (int i = 0; i < NB_INDIVIDUS; ++i)
        doc.AjouterJoueur(doc.GetNbJoueurs(), Individu(types, i), nullptr, false);
    // Two men's teams: 16 of players 0, 2, 4; 17 of players 6, 8.
    for (int t = 0; t < 2; ++t) {
        CJoueur equipe(types, true);
        equipe.m_Nom = "EQUIPE" + std::to_string(t);
        equipe.m_Flags = JOUEUR_EQUIPE;
        for (int k = 0; k < 3 - t; ++k)
            equipe.AjouterEquipier(k, static_cast<std::int16_t>(6 * t + 2 * k), true);
        doc.AjouterJoueur(doc.GetNbJoueurs(), equipe, nullptr, false);
    }

    // 0 men, 1 women, 2 men's teams.
    const std::uint32_t flags[3] = {0, EPREUVE_FEMMES, EPREUVE_EQUIPE};
    for (int e = 0; e < 3; ++e) {
        CEpreuve epreuve(types, static_cast<std::uint16_t>(100 + e));
        epreuve.m_Flags = flags[e];
        epreuve.m_Categorie->SetCode(1, 0);
        epreuve.m_Couleur = 0x202020u * static_cast<std::uint32_t>(e + 1);
        doc.AjouterEpreuve(e, epreuve);
    }
    for (int j = 0; j < NB_INDIVIDUS; ++j)
        doc.InscrireJoueur(j, j % 2, true);
    doc.InscrireJoueur(16, 2, true);
    doc.InscrireJoueur(17, 2, true);

    // Men: a qualifying draw of 8 entries (boxes 7-14) sending 2
    // qualifiers (boxes 1 and 2) to a final draw of 4 entries where they
    // meet players 0 and 2.
    CEpreuve& hommes = *doc.GetEpreuve(0);
    CTableau qualif = Elimination(types, 3, 2, TABLEAU_NORMAL, 500);
    for (int k = 0; k < 6; ++k)
        qualif.GetBoite(7 + k)->m_Joueur = static_cast<std::int16_t>(4 + 2 * k);
    qualif.GetBoite(1)->SetQualifieSortant(1);
    qualif.GetBoite(2)->SetQualifieSortant(2);
    // 4 beats 6 on day 1 at 9h on court 1.
    qualif.GetBoite(3)->m_Joueur = 4;
    qualif.GetBoite(3)->m_Score->SetTexte("6/4 6/4", 0, 0, 0);
    Planifier(*qualif.GetBoite(3), 1, 9, 0);
    Planifier(*qualif.GetBoite(4), 1, 11, 0);
    // 4 went through as qualifier 1.
    qualif.GetBoite(1)->m_Joueur = 4;
    hommes.AjouterTableau(0, qualif);
    CTableau finale = Elimination(types, 3, 1, TABLEAU_FINAL, 501);
    finale.GetBoite(3)->SetQualifieEntrant(1);
    finale.GetBoite(3)->m_Joueur = 4;
    finale.GetBoite(4)->m_Joueur = 0;
    finale.GetBoite(5)->SetQualifieEntrant(2);
    finale.GetBoite(6)->m_Joueur = 2;
    Planifier(*finale.GetBoite(1), 3, 10, 1);
    Planifier(*finale.GetBoite(2), 3, 14, 0);
    // Planned on a day outside the tournament: the planning never shows it.
    Planifier(*finale.GetBoite(0), 30, 15, 1);
    finale.GetBoite(0)->m_Note = "finale";
    hommes.AjouterTableau(1, finale);

    // Women: one group of four players 1, 3, 5, 7 and a final draw of 2.
    CEpreuve& femmes = *doc.GetEpreuve(1);
    const std::int16_t entrees[4] = {1, 3, 5, 7};
    femmes.CreerPoules(doc, 0, entrees, ModelePoule(types, 4, 600));
    CTableau& poule = *femmes.GetTableau(0);
    poule.GetBoite(1)->m_Joueur = poule.GetBoite(16)->m_Joueur;
    poule.GetBoite(1)->m_Score->SetTexte("6/1 6/1", 0, 0, 0);
    Planifier(*poule.GetBoite(1), 2, 11, 2);
    poule.GetBoite(15)->SetQualifieSortant(1);
    CTableau finaleF = Elimination(types, 2, 1, TABLEAU_FINAL, 601);
    finaleF.GetBoite(1)->SetQualifieEntrant(1);
    finaleF.GetBoite(2)->m_Joueur = 9;
    femmes.AjouterTableau(1, finaleF);

    // Teams: a final draw of the two teams.
    CTableau equipes = Elimination(types, 2, 1, TABLEAU_FINAL, 700);
    equipes.GetBoite(1)->m_Joueur = 16;
    equipes.GetBoite(2)->m_Joueur = 17;
    doc.GetEpreuve(2)->AjouterTableau(0, equipes);

    // As a tournament stands once opened: groups ranked, categories made
    // from the birth dates.
    CArchiveMemoire ecrit;
    doc.Serialize(ecrit);
    CArchiveMemoire lu(ecrit.Octets());
    doc.Serialize(lu);

    doc.AfficherMessage("L0", 3, 0, 1, 2, POSITION_DOCUMENT);
    doc.AfficherMessage("L1", -1, 1, 0, -1, POSITION_DOCUMENT);
    doc.AfficherMessage("L2", 17, -1, -1, -1, POSITION_DOCUMENT);
    doc.SetModifiedFlag(false);
}

} // namespace petit
