#pragma once
// A tournament of realistic size for the tests and the benchmark of the
// document, built through the model's own operations against the test
// ranking type: 1,350 players and 150 teams, 30 events of every kind with
// knock-out draws (up to 511 boxes), qualifying draws feeding final draws,
// round-robin groups (up to 22 players) feeding final draws, results,
// planned matches on 15 courts over 42 planning days, and message lines.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "platform/random.h"
#include "platform/tempdir.h"
#include "tests/common/hotetypetest.h"
#include "tests/typetest/typetest.h"

// The program around the tournament: the test ranking type, settings in a
// private folder, yes to every question, the message boxes recorded.
class CHoteTournoi : public CHoteTypeTest {
public:
    CHoteTournoi() : m_installe(*this) {}

    void AfficherBoite(std::uint32_t id, std::string_view) override { m_boites.push_back(id); }
    std::string GetCheminParametres() const override { return m_dossier.filePath("vantrel.ini"); }

    std::vector<std::uint32_t> m_boites;

private:
    vtr::TempDir m_dossier{"vtrtournoi"};
    CInterfaceModeleFixee m_installe;
};

namespace tournoi {

constexpr int NB_INDIVIDUS = 1350;
constexpr int NB_EQUIPES = 150;
constexpr int NB_EPREUVES = 30;
constexpr int NB_COURTS = 15;
constexpr int NB_JOURS = 42;
constexpr int INSCRIPTIONS_PAR_JOUEUR = 3;

inline CDate Debut() {
    return CDate(1, 6, 2024);
}

// Flags of event e: men, women, mixed, then the three kinds of teams.
inline std::uint32_t FlagsEpreuve(int e) {
    static constexpr std::uint32_t kFlags[6] = {0, 1, 2, 4, 5, 6};
    return kFlags[e % 6];
}

inline CJoueur Individu(IObjectFactory* types, int i) {
    CJoueur j(types, false);
    j.m_Nom = "JOUEUR" + std::to_string(i);
    j.m_Prenom = "P" + std::to_string(i % 97);
    j.m_Flags = static_cast<std::uint8_t>(i % 2);
    j.m_Licence->SetTexte(std::to_string(1000000 + i).c_str(), 0);
    j.m_Classement->SetValeur(static_cast<std::int16_t>(1 + i % 6), j.m_Flags);
    j.m_Categorie->SetCode(static_cast<std::int16_t>(1 + i % 3), j.m_Flags);
    j.m_Club = "CLUB" + std::to_string(i % 40);
    return j;
}

inline void AjouterJoueurs(CDocVantrel& doc) {
    for (int i = 0; i < NB_INDIVIDUS; ++i)
        doc.AjouterJoueur(doc.GetNbJoueurs(), Individu(doc.GetTypes(), i), nullptr, false);
    for (int t = 0; t < NB_EQUIPES; ++t) {
        CJoueur equipe(doc.GetTypes(), true);
        equipe.m_Nom = "EQUIPE" + std::to_string(t);
        const int genre = t % 3;
        equipe.m_Flags = static_cast<std::uint8_t>(JOUEUR_EQUIPE | genre);
        const int membres = 2 + t % 4;
        for (int k = 0; k < membres; ++k) {
            // Men have even indices and women odd ones; a mixed team
            // alternates.
            const int sexe = genre == 2 ? k % 2 : genre;
            const int membre = ((t * 9 + k) * 2 + sexe) % NB_INDIVIDUS;
            equipe.AjouterEquipier(k, static_cast<std::int16_t>(membre), true);
        }
        doc.AjouterJoueur(doc.GetNbJoueurs(), equipe, nullptr, false);
    }
}

inline void AjouterEpreuves(CDocVantrel& doc) {
    for (int e = 0; e < NB_EPREUVES; ++e) {
        CEpreuve epreuve(doc.GetTypes(), static_cast<std::uint16_t>(100 + e));
        epreuve.m_Flags = FlagsEpreuve(e);
        epreuve.m_Categorie->SetCode(static_cast<std::int16_t>(1 + e % 3), 0);
        epreuve.m_Couleur = 0x101010u * static_cast<std::uint32_t>(e % 15);
        doc.AjouterEpreuve(e, epreuve);
    }
}

// Each player in three events that admit it.
inline void Inscrire(CDocVantrel& doc) {
    for (int j = 0; j < doc.GetNbJoueurs(); ++j) {
        std::vector<int> admises;
        for (int e = 0; e < doc.GetNbEpreuves(); ++e)
            if (doc.GetEpreuve(e)->IsCompatible(doc.GetJoueur(j)->m_Flags)) admises.push_back(e);
        for (int k = 0; k < INSCRIPTIONS_PAR_JOUEUR && k < static_cast<int>(admises.size()); ++k)
            doc.InscrireJoueur(j, admises[(static_cast<std::size_t>(j) + 3 * k) % admises.size()],
                               true);
    }
}

inline std::vector<std::int16_t> Inscrits(const CDocVantrel& doc, int e) {
    std::vector<std::int16_t> inscrits;
    for (int j = 0; j < doc.GetNbJoueurs(); ++j)
        if (doc.GetJoueur(j)->IsInscrit(e)) inscrits.push_back(static_cast<std::int16_t>(j));
    return inscrits;
}

// Enough columns for the entries, within the nine levels of a draw.
inline int Colonnes(int entrees, int sortants) {
    const int niveaux = NB_NIVEAUX_MAX - GetNiveauSortants(sortants);
    int c = 1;
    while (c < niveaux && sortants * (1 << (c - 1)) < entrees)
        ++c;
    return c;
}

inline CTableau Elimination(IObjectFactory* types, int colonnes, int sortants, std::uint8_t type) {
    CTableau t(types, static_cast<std::uint16_t>(vtr::random().next()));
    t.SetType(type);
    t.SetDimensions(colonnes, sortants);
    t.AllouerBoites(CTableau::CalculerNbBoites(type, colonnes, sortants), CFormatMatch(types, 1));
    return t;
}

inline CTableau ModelePoule(IObjectFactory* types, int n) {
    CTableau t(types, static_cast<std::uint16_t>(vtr::random().next()));
    t.SetType(POULE_SIMPLE);
    t.SetDimensions(n, 1);
    t.AllouerBoites(CTableau::CalculerNbBoites(POULE_SIMPLE, n, 1), CFormatMatch(types, 0));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c <= r; ++c)
            t.GetBoite(r * n + c)->m_Flags |= BOITE_CACHEE;
    return t;
}

// Plays every match of a knock-out draw whose two players are known, from
// the entries up: the lower index wins. Matches get a day, a time and a
// court, never two at once on a court.
inline void Jouer(CDocVantrel& doc, CTableau& t, int& compteur, bool resultats) {
    for (int m = t.GetNbBoites() - 1; m >= t.GetPremiereBoiteUtile(); --m) {
        const CBoite* a = t.GetBoite(t.GetBoiteJoueur1(m));
        const CBoite* b = t.GetBoite(t.GetBoiteJoueur2(m));
        if (!a || !b || a->m_Joueur == -1 || b->m_Joueur == -1) continue;
        CBoite& match = *t.GetBoite(m);
        const int n = compteur++;
        // Nine slots of 90 minutes a day from 8h00.
        match.m_Date = Debut() + n % NB_JOURS;
        const int creneau = n / NB_JOURS % 9;
        match.m_Heure.Set(8 + creneau * 3 / 2, creneau % 2 ? 30 : 0);
        match.m_Court = static_cast<std::int16_t>(n / (NB_JOURS * 9) % doc.m_NbCourts);
        if (!resultats) continue;
        match.m_Joueur = std::min(a->m_Joueur, b->m_Joueur);
        match.m_Score->SetTexte("6/4 6/4", 0, 0, 0);
        t.m_Verrouille = true;
    }
}

// The draws of event e: kind 0 a qualifying draw of 4 outgoing qualifiers
// and a final draw; kind 1 round-robin groups (22 players in event 1) and a
// final draw; kind 2 one knock-out draw of every entry (511 boxes for 129
// entries or more).
inline void Tableaux(CDocVantrel& doc, int e, int& compteur) {
    CEpreuve& epreuve = *doc.GetEpreuve(e);
    IObjectFactory* types = doc.GetTypes();
    std::vector<std::int16_t> inscrits = Inscrits(doc, e);
    if (inscrits.size() < 8) return;
    const int nb = static_cast<int>(inscrits.size());
    const auto placer = [](CTableau& t, const std::vector<std::int16_t>& joueurs, int premier) {
        const int entree = t.GetPremiereBoiteNiveau(t.GetDernierNiveau());
        for (int k = premier; k < static_cast<int>(joueurs.size()); ++k) {
            CBoite* boite = t.GetBoite(entree + k - premier);
            if (!boite) break;
            boite->m_Joueur = joueurs[static_cast<std::size_t>(k)];
        }
    };
    switch (e % 3) {
    case 0: {
        // The four best go straight to the final draw.
        const int directs = 4;
        CTableau qualif = Elimination(types, Colonnes(nb - directs, 4), 4, TABLEAU_NORMAL);
        placer(qualif, inscrits, directs);
        for (int q = 0; q < 4; ++q)
            qualif.GetBoite(3 + q)->SetQualifieSortant(q + 1);
        epreuve.AjouterTableau(0, qualif);
        CTableau& t0 = *epreuve.GetTableau(0);
        Jouer(doc, t0, compteur, true);
        CTableau finale = Elimination(types, 4, 1, TABLEAU_FINAL);
        for (int k = 0; k < 8; ++k) {
            CBoite& boite = *finale.GetBoite(7 + k);
            if (k % 2 == 0) {
                boite.SetQualifieEntrant(k / 2 + 1);
                boite.m_Joueur = t0.GetBoite(3 + k / 2)->m_Joueur;
            } else {
                boite.m_Joueur = inscrits[static_cast<std::size_t>(k / 2)];
            }
        }
        epreuve.AjouterTableau(1, finale);
        Jouer(doc, *epreuve.GetTableau(1), compteur, false);
        break;
    }
    case 1: {
        const int n = e == 1 ? 22 : 4 + e % 5;
        const int groupes = epreuve.CreerPoules(doc, 0, inscrits, ModelePoule(types, n));
        for (int g = 0; g < groupes; ++g) {
            CTableau& poule = *epreuve.GetTableau(g);
            // The seed of the last row qualifies; the first row's matches
            // are played.
            CBoite& diagonale = *poule.GetBoite((n - 1) * (n + 1));
            diagonale.SetQualifieSortant(g + 1);
            diagonale.m_Joueur = poule.GetBoite(n * n + n - 1)->m_Joueur;
            for (int c = 1; c < n; ++c)
                poule.GetBoite(c)->m_Joueur = poule.GetBoite(n * n)->m_Joueur;
        }
        CTableau finale = Elimination(types, Colonnes(groupes, 1), 1, TABLEAU_FINAL);
        const int entree = finale.GetPremiereBoiteNiveau(finale.GetDernierNiveau());
        for (int g = 0; g < groupes; ++g) {
            CBoite& boite = *finale.GetBoite(entree + g);
            boite.SetQualifieEntrant(g + 1);
            boite.m_Joueur = epreuve.GetTableau(g)->GetBoite((n - 1) * (n + 1))->m_Joueur;
        }
        epreuve.AjouterTableau(groupes, finale);
        Jouer(doc, *epreuve.GetTableau(groupes), compteur, false);
        break;
    }
    default: {
        CTableau t = Elimination(types, Colonnes(nb, 1), 1, TABLEAU_NORMAL);
        placer(t, inscrits, 0);
        epreuve.AjouterTableau(0, t);
        Jouer(doc, *epreuve.GetTableau(0), compteur, e % 2 == 0);
        break;
    }
    }
}

// Lines about players, events, draws and boxes, with distinct texts.
inline void Messages(CDocVantrel& doc) {
    vtr::Random lot(7);
    for (int i = 0; i < CLignesMessages::NB_LIGNES_MAX; ++i) {
        const int e = lot.below(doc.GetNbEpreuves());
        const CEpreuve& epreuve = *doc.GetEpreuve(e);
        const int t = epreuve.GetNbTableaux() ? lot.below(epreuve.GetNbTableaux()) : -1;
        const CTableau* tableau = epreuve.GetTableau(t);
        const int b = tableau && tableau->GetNbBoites() ? lot.below(tableau->GetNbBoites()) : -1;
        const int j = i % 5 == 4 ? -1 : lot.below(doc.GetNbJoueurs());
        doc.AfficherMessage("L" + std::to_string(i), j, i % 7 == 6 ? -1 : e, t, b,
                            POSITION_DOCUMENT);
    }
}

inline void Construire(CDocVantrel& doc) {
    vtr::random().seed(12345);
    InfosTournoi infos = doc.m_Infos;
    infos.m_Debut = Debut();
    infos.m_Fin = Debut() + (NB_JOURS - 1);
    infos.m_Nom = "Open de test";
    doc.EchangerInfos(infos);
    for (int c = 0; c < NB_COURTS; ++c)
        doc.AjouterCourt(c, "Court " + std::to_string(c + 1));
    AjouterJoueurs(doc);
    AjouterEpreuves(doc);
    Inscrire(doc);
    int compteur = 0;
    for (int e = 0; e < doc.GetNbEpreuves(); ++e)
        Tableaux(doc, e, compteur);
    Messages(doc);
}

} // namespace tournoi
