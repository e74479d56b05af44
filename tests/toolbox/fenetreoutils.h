#pragma once
// The host's side of the tools extension's tests and benchmark: the model
// interface with the open tournaments, and a main window that records the
// menu items and answers the selection it is given.

#include <optional>
#include <string>
#include <vector>

#include "model/docvantrel.h"
#include "model/echangeselection.h"
#include "shell/fenetrehote.h"
#include "shell/hote.h"
#include "shell/interfacemodelehote.h"

class QWidget;

namespace toolboxtest {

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

} // namespace toolboxtest
