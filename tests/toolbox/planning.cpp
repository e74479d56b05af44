/*
 * Builds small tournaments in memory by writing straight into the document's model. Players come
 * first, because a new draw hands out the player indices present at that moment; results, times
 * and courts are then set on the boxes of an existing draw. A draw is one array of boxes, with the
 * matches in front and the entries behind them.
 */
#include "tests/toolbox/planning.h"

#include "model/epreuve.h"
#include "model/joueur.h"
#include "model/tableau.h"

namespace toolboxtest {

void PreparerTournoi(CDocVantrel& doc, int courts, int joueurs) {
    doc.m_Infos.m_Nom = "Open du Lac";
    doc.m_Infos.m_Debut = CDate(1, 6, 2026);
    doc.m_Infos.m_Fin = CDate(2, 6, 2026);
    for (int i = 0; i < joueurs; ++i) {
        CJoueur j(doc.GetTypes(), false);
        j.m_Nom = "Joueur" + std::to_string(i);
        j.m_Prenom = "Jean";
        doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false);
    }
    for (int c = 0; c < courts; ++c)
        doc.AjouterCourt(c, "Court " + std::to_string(c + 1));
    doc.CalculerNbJours();
}

int AjouterTableau(CDocVantrel& doc, int colonnes, int epreuve) {
    // Fills the gap up to the index asked for: index 2 in an empty document creates events 0, 1
    // and 2.
    while (doc.GetNbEpreuves() <= epreuve) {
        CEpreuve e(doc.GetTypes(), static_cast<std::uint16_t>(3 + doc.GetNbEpreuves()));
        doc.AjouterEpreuve(doc.GetNbEpreuves(), e);
    }
    CEpreuve& e = *doc.GetEpreuve(epreuve);
    CTableau t(doc.GetTypes(), static_cast<std::uint16_t>(9 + e.GetNbTableaux()));
    const int entrees = 1 << (colonnes - 1);
    t.SetDimensions(colonnes, 1);
    t.AllouerBoites(2 * entrees - 1, CFormatMatch(doc.GetTypes(), 0));
    // With 4 columns the 8 entries take boxes 7 to 14 of 15. Players repeat when too few: five
    // give 0 1 2 3 4 0 1 2. The max avoids a modulo by zero.
    for (int b = 0; b < entrees; ++b)
        t.GetBoite(entrees - 1 + b)->m_Joueur =
            static_cast<std::int16_t>(b % std::max(doc.GetNbJoueurs(), 1));
    const int n = e.GetNbTableaux();
    e.AjouterTableau(n, t);
    return n;
}

// The winner is player 0 in every decided box, whoever the entries are. With 4 columns and n = 3,
// boxes 0 to 2 get player 0 and boxes 3 to 6 get -1; entry boxes stay untouched.
void Decider(CDocVantrel& doc, int epreuve, int tableau, int n) {
    CTableau& t = *doc.GetTableau(epreuve, tableau);
    const int matches = (1 << (t.GetNbColonnes() - 1)) - 1;
    for (int b = 0; b < matches; ++b)
        t.GetBoite(b)->m_Joueur = static_cast<std::int16_t>(b < n ? 0 : -1);
}

// Works on event 0 only. The hour needs two digits, as the text is cut at fixed positions: "09:30"
// gives 9 and 30, but "9:30" would give 9 and 0.
void Planifier(CDocVantrel& doc, int tableau, int boite, const std::string& heure, int court) {
    CBoite& m = *doc.GetTableau(0, tableau)->GetBoite(boite);
    m.m_Date = CDate(2, 6, 2026);
    if (heure.empty())
        m.m_Heure = CHeure();
    else
        m.m_Heure.Set(std::stoi(heure.substr(0, 2)), std::stoi(heure.substr(3, 2)));
    m.m_Court = static_cast<std::int16_t>(court);
    doc.InvaliderPlanning();
}

int Court(const CDocVantrel& doc, int tableau, int boite) {
    return doc.GetTableau(0, tableau)->GetBoite(boite)->m_Court;
}

} // namespace toolboxtest
