#pragma once
// The tools extension loaded by the real host from a folder of its own,
// over a French tennis tournament; the window records the menu items and
// answers the selection the test sets.

#include <QApplication>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/docvantrel.h"
#include "model/echangeselection.h"
#include "platform/tempdir.h"
#include "shell/documentmodele.h"
#include "shell/extensions.h"
#include "shell/fenetrehote.h"
#include "shell/hote.h"
#include "shell/interfacemodelehote.h"

namespace toolboxtest {

QApplication& Application();

struct Interface : vtr::CInterfaceModeleHote {
    Interface(vtr::CHote& h, std::string ini) : CInterfaceModeleHote(h), m_Ini(std::move(ini)) {}
    std::string GetCheminParametres() const override { return m_Ini; }
    int GetNbDocuments() const override { return m_Lie ? 2 : 1; }
    CDocVantrel* GetDocument(int n) const override {
        return n == 0 ? m_Doc : n == 1 ? m_Lie : nullptr;
    }
    std::string m_Ini;
    CDocVantrel* m_Doc = nullptr;
    CDocVantrel* m_Lie = nullptr; // an open tournament linked by its courts' names
};

struct Fenetre : vtr::IFenetreHote {
    VtrFenetre* GetFenetre() override { return reinterpret_cast<VtrFenetre*>(widget); }
    bool AjouterMenu(int position, const std::string* texte, std::uint16_t) override {
        positions.push_back(position);
        textes.push_back(texte ? *texte : std::string());
        return true;
    }
    bool GetSelection(VtrDocument, vtr::ValeursSelection& s) override {
        s = selection;
        return true;
    }
    void SetSelection(VtrDocument, const vtr::SelectionLue& s, std::uint16_t) override {
        choisies.push_back(s);
    }
    std::optional<int> GetLigneListe(VtrDocument, int) override { return std::nullopt; }
    QWidget* widget = nullptr;
    vtr::ValeursSelection selection;
    std::vector<int> positions;
    std::vector<std::string> textes;
    std::vector<vtr::SelectionLue> choisies;
};

// The library and the French type in a program folder of their own; the
// settings file beside them. Binding happens in Charger(), so that a test
// may write settings first.
class Toolbox : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void Charger();

    std::uint32_t Commande(std::string_view texte) const;
    bool Actif(std::string_view texte);
    bool Appeler(std::string_view texte);
    std::vector<std::string> Lignes() const;
    std::string Ini() const { return dossier.filePath("vantrel.ini"); }

    vtr::TempDir dossier{"vtrtoolbox"};
    vtr::TempDir runtime{"vtrtoolboxrun"};
    std::unique_ptr<vtr::CHote> hote;
    std::unique_ptr<Interface> interface;
    std::unique_ptr<CInterfaceModeleFixee> installe;
    Fenetre fenetre;
    std::unique_ptr<CDocVantrel> doc;
    std::unique_ptr<vtr::CDocumentModele> modele;
    std::string m_AvantRuntime;
};

} // namespace toolboxtest
