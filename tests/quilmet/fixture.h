#pragma once
// A tournament of the test ranking type over the real host: eight players
// in a knock-out draw of three rounds, two courts, three days, five
// matches planned on the second day (one already decided), and the
// exchange's context as the extension builds it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/echangeselection.h"
#include "shell/fenetrehote.h"
#include "tests/publication/publication.h"
#include "tools/toolbox/quilmetechange.h"
#include "tools/toolbox/quilmetlecteur.h"

namespace quilmettest {

// The main frame as the host sees it: the planning shown at a day.
struct Fenetre : vtr::IFenetreHote {
    VtrFenetre* GetFenetre() override { return nullptr; }
    bool AjouterMenu(int, const std::string*, std::uint16_t) override { return true; }
    bool GetSelection(VtrDocument, vtr::ValeursSelection& s) override {
        s = vtr::ValeursSelection{};
        s.vues = VUE_PLANNING | VUE_EPREUVES;
        s.jour = static_cast<std::int16_t>(jour);
        s.epreuve = 0;
        s.tableau = 0;
        return true;
    }
    std::optional<int> GetLigneListe(VtrDocument, int) override { return std::nullopt; }
    void SetSelection(VtrDocument, const vtr::SelectionLue& s, std::uint16_t) override {
        montre.push_back(s.jour);
    }
    int jour = 1;
    std::vector<int> montre;
};

class Echange : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sends through the dialog's answer: the target and its path.
    int Envoyer(int cible, const std::string& chemin);
    int Recevoir(const std::string& chemin);
    // The companion's file written beside the others.
    std::string Compagnon(const std::string& contenu, const std::string& nom = "QLM.pqm");

    DllBoite Boite(int epreuve, int tableau, int boite);
    DllJoueur Joueur(int index);
    std::vector<std::string> Lignes() const { return p.Lignes(); }
    int Etapes();
    // The boxes and players as the host gives them, to see that nothing
    // changed.
    std::string Etat();

    publication::CPublication p;
    Fenetre fenetre;
    FonctionsHote table{};
    vtr::quilmet::ContexteQuilmet contexte;
    std::vector<std::string> questions;
    bool reponse = true;
    int cibleEnvoi = vtr::quilmet::kCibleFichier;
    std::string cheminEnvoi;
    std::string defautPropose;
};

std::string Xpath(const std::string& fichier, const std::string& expression);

} // namespace quilmettest
