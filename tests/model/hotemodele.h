#pragma once
// The program around the model, for tests: it serves one ranking type
// ("TEST", version 1) from a CTypesModele, keeps its settings file in a
// private folder, answers questions with a chosen answer, and records the
// message boxes, questions and message notifications it receives. It
// installs itself for its life.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/chaines.h"
#include "model/docvantrel.h"
#include "model/fichierini.h"
#include "model/interfacemodele.h"
#include "platform/tempdir.h"
#include "typesmodele.h"

class CHoteModele : public IInterfaceModele {
public:
    CHoteModele() : m_installe(*this) {}

    void AfficherBoite(std::uint32_t id, std::string_view) override { m_boites.push_back(id); }
    bool Demander(std::uint32_t id, std::string_view texte) override {
        m_questions.emplace_back(id, std::string(texte));
        return m_reponse;
    }
    void MessagesModifies(CDocVantrel&) override { ++m_notifications; }
    // The open documents when a test lists them, else m_position.
    int GetIndexDocument(const CDocVantrel& document) const override {
        for (std::size_t i = 0; i < m_documents.size(); ++i)
            if (m_documents[i] == &document) return static_cast<int>(i);
        return m_position;
    }
    int GetNbDocuments() const override { return static_cast<int>(m_documents.size()); }
    CDocVantrel* GetDocument(int n) const override {
        return n >= 0 && n < GetNbDocuments() ? m_documents[static_cast<std::size_t>(n)] : nullptr;
    }
    int GetDureeMatch(const CDocVantrel&) const override { return m_duree; }
    IObjectFactory* ChargerType(const std::string& nom, std::uint8_t version,
                                std::uint8_t* declaree) override {
        ++m_chargements;
        if (nom != "TEST" || version > 1) return nullptr;
        if (declaree) *declaree = 1;
        m_types.AddRef();
        return &m_types;
    }
    bool GetPremierType(std::string& nom, std::uint8_t& version) const override {
        nom = "TEST";
        version = 1;
        return true;
    }
    bool GetEmplacementType(IObjectFactory* types, std::string& nom,
                            std::uint8_t& version) const override {
        if (types != &m_types) return false;
        nom = "TEST";
        version = 1;
        return true;
    }
    std::string GetCheminParametres() const override { return m_dossier.filePath("vantrel.ini"); }
    // Writes a key of the settings file.
    void SetParametre(std::string_view section, std::string_view cle, std::string_view valeur) {
        CFichierIni(GetCheminParametres(), section).EcrireChaine(cle, valeur);
    }
    void ViderPressePapiersBoite() override { ++m_pressePapiersVides; }
    FonctionsHote* GetFonctionsHote() override {
        return m_avecTable ? reinterpret_cast<FonctionsHote*>(&m_table) : nullptr;
    }

    // The boxes shown since the last call, cleared.
    std::vector<std::uint32_t> Boites() { return std::exchange(m_boites, {}); }

    CTypesModele m_types;
    std::vector<std::uint32_t> m_boites;
    std::vector<std::pair<std::uint32_t, std::string>> m_questions;
    vtr::TempDir m_dossier{"vtrmodele"};
    bool m_reponse = true;
    bool m_avecTable = false;
    int m_position = 0;
    std::vector<CDocVantrel*> m_documents;
    int m_duree = 90;
    int m_notifications = 0;
    int m_chargements = 0;
    int m_pressePapiersVides = 0;

private:
    CInterfaceModeleFixee m_installe;
    int m_table = 0;
};

// The texts of a document's message lines, in order.
inline std::vector<std::string> TextesLignes(const CDocVantrel& document) {
    std::vector<std::string> textes;
    for (int i = 0; i < document.GetMessages().GetNbLignes(); ++i)
        textes.push_back(document.GetMessages().GetLigne(i)->m_Texte);
    return textes;
}
