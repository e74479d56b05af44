#pragma once
// A tournament of a French ranking type with the program's real host
// around it: the libraries copied into a program folder, found by the
// scan, the tournament bound to the type by name, and the lines its checks
// leave in the messages window.

#include <memory>
#include <string>
#include <vector>

#include "model/docvantrel.h"
#include "model/tableau.h"
#include "shell/documentmodele.h"
#include "shell/hote.h"
#include "shell/interfacemodelehote.h"
#include "tests/host/dossier.h"

namespace fft {

struct Ligne {
    std::string texte;
    int joueur, epreuve, tableau, boite;
    friend bool operator==(const Ligne&, const Ligne&) = default;
};
void PrintTo(const Ligne& l, std::ostream* os);

class Interface : public vtr::CInterfaceModeleHote {
public:
    Interface(vtr::CHote& h, std::string ini) : CInterfaceModeleHote(h), m_Ini(std::move(ini)) {}
    std::string GetCheminParametres() const override { return m_Ini; }

private:
    std::string m_Ini;
};

class Tournoi {
public:
    // "FFT", "FFTeq" or "Swiss".
    explicit Tournoi(const std::string& type = "FFT");
    ~Tournoi();

    CDocVantrel& doc() { return *m_Doc; }
    IObjectFactory* types() { return m_Doc->GetTypes(); }
    vtr::CHote& hote() { return m_Hote; }
    vtr::CDocumentModele& modele() { return *m_Modele; }

    // A player (or team) with that single ranking; 'H', 'F'.
    int joueur(const std::string& nom, const std::string& classement, char sexe = 'H',
               const std::string& prenom = "Prenom");
    // An event of those flags; the index.
    int epreuve(std::uint32_t flags = 0, bool consolation = false);
    // A draw appended to the event, its boxes empty.
    CTableau& tableau(int e, std::uint8_t type, int colonnes, int sortants = 1);
    CTableau& poule(int e, int n, std::uint8_t type = POULE_SIMPLE);

    // The messages window's lines, with their references (-1 for none).
    std::vector<Ligne> lignes() const;
    void effacerLignes();

private:
    hote::Dossier m_Dossier;
    vtr::CHote m_Hote;
    Interface m_Interface;
    CInterfaceModeleFixee m_Installe;
    std::unique_ptr<CDocVantrel> m_Doc;
    std::unique_ptr<vtr::CDocumentModele> m_Modele;
};

} // namespace fft
