#include "tests/fichier/hote.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "plugin-sdk/ressources.h"
#include "tests/typetest/typetest.h"

CHoteFichier::CHoteFichier() {
    IObjectFactory* test = nullptr;
    typetest::CreerFabrique(&test);
    Servir("TEST", typetest::kVersion, test);
    test->Release();
}

CHoteFichier::~CHoteFichier() {
    for (Emplacement& e : m_emplacements)
        e.types->Release();
}

void CHoteFichier::Servir(const std::string& nom, std::uint8_t declaree, IObjectFactory* types) {
    types->AddRef();
    for (Emplacement& e : m_emplacements)
        if (e.nom == nom) {
            e.types->Release();
            e.types = types;
            e.declaree = declaree;
            return;
        }
    m_emplacements.push_back({nom, declaree, types});
}

IObjectFactory* CHoteFichier::Types(const std::string& nom) const {
    for (const Emplacement& e : m_emplacements)
        if (e.nom == nom) return e.types;
    return nullptr;
}

IObjectFactory* CHoteFichier::ChargerType(const std::string& nom, std::uint8_t version,
                                          std::uint8_t* declaree) {
    for (const Emplacement& e : m_emplacements) {
        if (e.nom != nom || version > e.declaree) continue;
        if (e.types->SetVersion(version) != VTR_S_OK) return nullptr;
        if (declaree) *declaree = e.declaree;
        e.types->AddRef();
        return e.types;
    }
    return nullptr;
}

bool CHoteFichier::GetPremierType(std::string& nom, std::uint8_t& version) const {
    if (m_emplacements.empty()) return false;
    nom = m_emplacements.front().nom;
    version = m_emplacements.front().declaree;
    return true;
}

bool CHoteFichier::GetEmplacementType(IObjectFactory* types, std::string& nom,
                                      std::uint8_t& version) const {
    for (const Emplacement& e : m_emplacements)
        if (e.types == types) {
            nom = e.nom;
            version = e.declaree;
            return true;
        }
    return false;
}

CPluginTypes::CPluginTypes(const std::string& chemin) {
    if (!m_bibliotheque.open(chemin)) throw std::runtime_error(m_bibliotheque.message());
}

CPluginTypes& CPluginTypes::Charge(const std::string& chemin) {
    static std::map<std::string, CPluginTypes> charges;
    return charges.try_emplace(chemin, chemin).first->second;
}

CPluginTypes& CPluginTypes::Fr() {
    return Charge(VTR_TYPES_FR_SO);
}

CPluginTypes& CPluginTypes::FrEquipes() {
    return Charge(VTR_TYPES_FRTEAM_SO);
}

IObjectFactory* CPluginTypes::Fabrique(const std::string& parametres) const {
    setenv("VTR_TYPES_PARAM", parametres.empty() ? "/nonexistent/vtrParam.ini" : parametres.c_str(),
           1);
    auto get = m_bibliotheque.function<PFN_GetObjectFactory>(kGetObjectFactoryName);
    IObjectFactory* f = nullptr;
    if (!get || get(&f) != VTR_S_OK) throw std::runtime_error("no factory in " + Chemin());
    return f;
}

std::string_view CPluginTypes::Exemple() const {
    auto lookup = m_bibliotheque.function<PFN_VtrRessource>(kVtrRessourceName);
    return VtrLireRessource(lookup, VTR_RT_VTR, 54);
}

std::string ParametresTypes() {
    const char* source = std::getenv("VTR_SOURCE_DIR");
    if (!source) throw std::runtime_error("VTR_SOURCE_DIR is not set");
    return std::string(source) + "/types/vtrParam.ini";
}
