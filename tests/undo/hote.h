#pragma once
// The program around the tournaments of the undo tests: the test ranking
// type in the first slot, settings in a private folder, yes to every
// question, a fixed day, and a record of what the model asked of the views,
// the main frame and the clipboard.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "model/selectionvue.h"
#include "platform/clock.h"
#include "platform/tempdir.h"
#include "tests/common/hotetypetest.h"

// "AUTRE" is the same library under another name: a tournament of another
// ranking type.
class CHoteUndo : public CHoteTypeTest {
public:
    CHoteUndo() : CHoteTypeTest({"AUTRE"}), m_installe(*this) {}
    CHoteUndo(const CHoteUndo&) = delete;
    CHoteUndo& operator=(const CHoteUndo&) = delete;

    void AfficherBoite(std::uint32_t id, std::string_view) override { m_boites.push_back(id); }
    bool Demander(std::uint32_t id, std::string_view) override {
        m_questions.push_back(id);
        return true;
    }
    IObjectFactory* ChargerType(const std::string& nom, std::uint8_t version,
                                std::uint8_t* declaree) override {
        if (m_refuserTypes) return nullptr;
        return CHoteTypeTest::ChargerType(nom, version, declaree);
    }
    std::string GetCheminParametres() const override { return m_dossier.filePath("vantrel.ini"); }

    void MettreAJourVues(CDocVantrel&, std::uint32_t indice) override {
        m_indices.push_back(indice);
    }
    void AfficherSelection(CDocVantrel&, const SelectionVue& s) override {
        m_selections.push_back(s);
    }
    std::vector<int> GetJoueursAffiches(const CDocVantrel& document) const override {
        return m_lignes.empty() ? IInterfaceModele::GetJoueursAffiches(document) : m_lignes;
    }
    void RafraichirListeJoueurs(CDocVantrel&) override { ++m_rafraichissements; }
    void ViderPressePapiersBoite() override { m_pressePapiers.erase("VTRBOITE"); }
    bool EcrirePressePapiers(std::string_view format, std::span<const std::uint8_t> octets,
                             bool vider) override {
        if (vider) m_pressePapiers.clear();
        m_pressePapiers[std::string(format)].assign(octets.begin(), octets.end());
        return true;
    }
    bool LirePressePapiers(std::string_view format, std::vector<std::uint8_t>& octets) override {
        const auto it = m_pressePapiers.find(std::string(format));
        if (it == m_pressePapiers.end()) return false;
        octets = it->second;
        return true;
    }

    // The hints since the last call, cleared.
    std::vector<std::uint32_t> Indices() { return std::exchange(m_indices, {}); }
    // The host in force.
    static CHoteUndo& Installe() { return static_cast<CHoteUndo&>(InterfaceModele()); }

    std::vector<std::uint32_t> m_boites;
    std::vector<std::uint32_t> m_questions;
    std::vector<std::uint32_t> m_indices;
    std::vector<SelectionVue> m_selections;
    // The player list's rows; empty means every player.
    std::vector<int> m_lignes;
    int m_rafraichissements = 0;
    // No ranking type can be loaded (a tournament file cannot be read).
    bool m_refuserTypes = false;
    std::map<std::string, std::vector<std::uint8_t>> m_pressePapiers;

private:
    // 15 June 2024, noon: every "today" of the model is that day.
    vtr::FixedClock m_horloge{1718452800};
    vtr::ScopedClock m_horlogeFixee{m_horloge};
    vtr::TempDir m_dossier{"vtrundo"};
    CInterfaceModeleFixee m_installe;
};
