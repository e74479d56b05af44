#pragma once
// The extension loaded by the real host in a private program folder, over
// a French tennis tournament the tests fill.

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "platform/tempdir.h"
#include "shell/documentmodele.h"
#include "shell/fenetrehote.h"
#include "shell/hote.h"
#include "shell/interfacemodelehote.h"

namespace basetest {

QApplication& Application();

struct Interface : vtr::CInterfaceModeleHote {
    Interface(vtr::CHote& h, std::string ini) : CInterfaceModeleHote(h), m_Ini(std::move(ini)) {}
    std::string GetCheminParametres() const override { return m_Ini; }
    int GetNbDocuments() const override { return 1; }
    CDocVantrel* GetDocument(int n) const override { return n == 0 ? m_Doc : nullptr; }
    std::string m_Ini;
    CDocVantrel* m_Doc = nullptr;
};

struct Fenetre : vtr::IFenetreHote {
    VtrFenetre* GetFenetre() override { return nullptr; }
    bool AjouterMenu(int position, const std::string* texte, std::uint16_t) override {
        positions.push_back(position);
        textes.push_back(texte ? *texte : std::string());
        return true;
    }
    bool GetSelection(VtrDocument, vtr::ValeursSelection&) override { return false; }
    void SetSelection(VtrDocument, const vtr::SelectionLue&, std::uint16_t taille) override {
        selections.push_back(taille);
    }
    std::optional<int> GetLigneListe(VtrDocument, int) override { return std::nullopt; }
    std::vector<int> positions;
    std::vector<std::string> textes;
    std::vector<int> selections;
};

// One record of a base, as python3-dbf or a referee reads it (1252 text,
// trailing blanks removed).
struct Ligne {
    std::string id, nom, prenom, licence, simple, comment, timestamp, adresse1, adresse2;
};

class BaseHote : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program folder holds the extension and the French type; the
    // settings file too. Options may be written before loading.
    void Charger();
    // Frees the host and the tournament; Charger() loads them again.
    void Decharger();
    std::uint32_t Commande(std::string_view texte) const;
    bool Actif(std::string_view texte);
    void Appeler(std::string_view texte);
    // Runs the command while `pendant` drives the first modal window.
    void AppelerAvec(std::string_view texte, std::function<void(QWidget*)> pendant);

    void Joueur(const char* nom, const char* licence, const char* classement = "",
                const char* ville = "", const char* naissance = "");
    std::vector<std::string> Messages() const;

    std::string Base() const { return dossier.filePath("BD_FFT.DBF"); }
    std::string Ini() const { return dossier.filePath("vantrel.ini"); }
    static std::vector<Ligne> Lire(const std::string& base);

    vtr::TempDir dossier{"vtrbasehote"};
    vtr::TempDir runtime{"vtrbaseruntime"};
    std::unique_ptr<vtr::CHote> hote;
    std::unique_ptr<Interface> interface;
    std::unique_ptr<CInterfaceModeleFixee> installe;
    Fenetre fenetre;
    std::unique_ptr<CDocVantrel> doc;
    std::unique_ptr<vtr::CDocumentModele> modele;
};

} // namespace basetest
