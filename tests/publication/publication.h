#pragma once
// A program folder with the test ranking type and the three web and XML
// export filters (with the style sheet and the templates beside them), a
// tournament of that type, and the export command of the host.

#include <memory>
#include <string>
#include <vector>

#include "model/docvantrel.h"
#include "plugin-sdk/fonctionshote.h"
#include "shell/documentmodele.h"
#include "shell/hote.h"
#include "shell/interfacemodelehote.h"

namespace publication {

inline constexpr const char* kFiltreXml = "VtrFilterXml32.so";
inline constexpr const char* kFiltreHtml = "VtrFilterHtml32.so";
inline constexpr const char* kFiltreJs = "VtrFilterJs32.so";

class CInterface : public vtr::CInterfaceModeleHote {
public:
    CInterface(vtr::CHote& h, std::string ini) : CInterfaceModeleHote(h), m_Ini(std::move(ini)) {}
    std::string GetCheminParametres() const override { return m_Ini; }

private:
    std::string m_Ini;
};

class CPublication {
public:
    // The program folder is private to the object; the filters and what
    // lies beside them are copied from the build's output folder.
    CPublication();
    ~CPublication();
    CPublication(const CPublication&) = delete;
    CPublication& operator=(const CPublication&) = delete;

    const std::string& Dossier() const { return m_Dossier; }
    std::string Chemin(const std::string& nom) const { return m_Dossier + "/" + nom; }
    // A folder for exported files (made on demand).
    std::string Sortie(const std::string& nom = {}) const;
    std::string Ini() const { return Chemin("vantrel.ini"); }
    void Ecrire(const std::string& nom, const std::string& contenu) const;

    CDocVantrel& Doc() { return *m_Doc; }
    VtrDocument Jeton() { return m_Modele->GetJeton(); }
    FonctionsHote Table() { return m_Hote->Appels().GetModeleTable(); }
    vtr::CHote& Hote() { return *m_Hote; }

    // The host's export command through the library of that name; its
    // answer, -1 when the scan did not find it.
    int Exporter(const std::string& bibliotheque, const std::string& chemin);
    // The lines of the tournament's messages window.
    std::vector<std::string> Lignes() const;

private:
    std::string m_Dossier;
    std::unique_ptr<vtr::CHote> m_Hote;
    std::unique_ptr<CInterface> m_Interface;
    std::unique_ptr<CInterfaceModeleFixee> m_Installe;
    std::unique_ptr<CDocVantrel> m_Doc;
    std::unique_ptr<vtr::CDocumentModele> m_Modele;
};

// Texts of the tests are written in UTF-8 and reach the records in 1252.
std::string T(const std::string& utf8);
std::string Lire(const std::string& chemin);

// Small tournaments of the tests, through the model's own operations.
int AjouterJoueur(CDocVantrel& doc, const std::string& nom, const std::string& prenom,
                  bool femme = false);
int AjouterEpreuve(CDocVantrel& doc, std::uint32_t flags = 0);
// A knock-out draw of the event, entries on its last level; returns its
// index.
int AjouterElimination(CDocVantrel& doc, int epreuve, int colonnes, int sortants,
                       const std::vector<int>& entrees);
int AjouterPoule(CDocVantrel& doc, int epreuve, std::uint8_t type, const std::vector<int>& joueurs);

} // namespace publication
