#pragma once
// A small tournament for the print tests: twelve players with fees paid,
// one event of one draw of eight, two days on fifteen courts with two
// matches planned on the second day.

#include <string>

#include "model/docvantrel.h"
#include "model/epreuve.h"
#include "model/tableau.h"

namespace impressiontest {

inline const char* kNoms[] = {"Arnaud", "Bernard", "Charpentier", "Dufour",  "Etienne", "Fabre",
                              "Garnier", "Hubert",  "Imbert",      "Jourdan", "Klein",   "Lambert"};

inline void RemplirTournoi(CDocVantrel& doc) {
    doc.m_Infos.m_Nom = "Open de Printemps";
    doc.m_Infos.m_Debut = CDate(1, 6, 2026);
    doc.m_Infos.m_Fin = CDate(2, 6, 2026);
    int k = 0;
    for (const char* nom : kNoms) {
        CJoueur j(doc.GetTypes(), false);
        j.m_Nom = nom;
        j.m_Prenom = "Jean";
        j.m_Club = "TC Lyon";
        j.m_Solde.SetCentimes(1500 + 100 * k);
        j.m_Especes.SetCentimes(k % 2 ? 1000 : 0);
        j.m_Cheque.SetCentimes(k % 3 ? 0 : 2250);
        doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false);
        ++k;
    }
    for (int c = 0; c < 15; ++c)
        doc.AjouterCourt(c, "Court " + std::to_string(c + 1));
    CEpreuve e(doc.GetTypes(), 3);
    doc.AjouterEpreuve(0, e);
    CTableau t(doc.GetTypes(), 9);
    t.SetDimensions(4, 1);
    t.AllouerBoites(15, CFormatMatch(doc.GetTypes(), 0));
    for (int b = 0; b < 8; ++b)
        t.GetBoite(7 + b)->m_Joueur = static_cast<std::int16_t>(b);
    for (const int b : {3, 4}) {
        CBoite* m = t.GetBoite(b);
        m->m_Date = CDate(2, 6, 2026);
        m->m_Heure.Set(b == 3 ? 10 : 14, 0);
        m->m_Court = static_cast<std::int16_t>(b == 3 ? 0 : 14);
    }
    doc.GetEpreuve(0)->AjouterTableau(0, t);
    doc.CalculerNbJours();
}

} // namespace impressiontest
