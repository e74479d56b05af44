#pragma once
// The program around the model for the file tests: it serves ranking types
// by name (the test type, or the French plug-ins loaded as the host loads
// them), records the message boxes, and installs itself for its life.

#include <cstdint>
#include <string>
#include <vector>

#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "platform/sharedlibrary.h"
#include "platform/tempdir.h"

class CHoteFichier : public IInterfaceModele {
public:
    // Serves "TEST" (version 1) from the test type.
    CHoteFichier();
    ~CHoteFichier() override;
    CHoteFichier(const CHoteFichier&) = delete;
    CHoteFichier& operator=(const CHoteFichier&) = delete;

    // Serves a name with a factory (one reference taken) that declares
    // that version; an earlier entry of the name is replaced.
    void Servir(const std::string& nom, std::uint8_t declaree, IObjectFactory* types);
    // The factory that serves a name, null when none.
    IObjectFactory* Types(const std::string& nom) const;

    IObjectFactory* ChargerType(const std::string& nom, std::uint8_t version,
                                std::uint8_t* declaree) override;
    bool GetPremierType(std::string& nom, std::uint8_t& version) const override;
    bool GetEmplacementType(IObjectFactory* types, std::string& nom,
                            std::uint8_t& version) const override;
    std::string GetCheminParametres() const override { return m_dossier.filePath("vantrel.ini"); }
    void AfficherBoite(std::uint32_t id, std::string_view) override { m_boites.push_back(id); }
    void ViderPressePapiersBoite() override { ++m_pressePapiersVides; }

    vtr::TempDir m_dossier{"vtrfichier"};
    std::vector<std::uint32_t> m_boites;
    int m_pressePapiersVides = 0;

private:
    struct Emplacement {
        std::string nom;
        std::uint8_t declaree;
        IObjectFactory* types;
    };
    std::vector<Emplacement> m_emplacements;
    CInterfaceModeleFixee m_installe{*this};
};

// A ranking-type plug-in loaded once for the test program, as the host
// keeps its ranking types loaded.
class CPluginTypes {
public:
    // The library at that path, loaded at the first call.
    static CPluginTypes& Charge(const std::string& chemin);
    static CPluginTypes& Fr();
    static CPluginTypes& FrEquipes();
    // Through Charge: one load a library.
    explicit CPluginTypes(const std::string& chemin);
    // A new factory reading the categories of that settings file ("" for
    // none).
    IObjectFactory* Fabrique(const std::string& parametres) const;
    // The sample tournament it carries.
    std::string_view Exemple() const;
    const std::string& Chemin() const { return m_bibliotheque.path(); }

private:
    mutable vtr::SharedLibrary m_bibliotheque;
};

// The settings file of the types beside the sources.
std::string ParametresTypes();
