#pragma once
// The program around the model as the tests, benchmarks and fuzz target
// that need no special ranking type see it: the test ranking type
// ("TEST") in the first slot, also under the names given (those older
// files carry), at any version it accepts.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/interfacemodele.h"
#include "tests/typetest/typetest.h"

class CHoteTypeTest : public IInterfaceModele {
public:
    explicit CHoteTypeTest(std::vector<std::string> autresNoms = {})
        : m_autresNoms(std::move(autresNoms)) {
        typetest::CreerFabrique(&m_types);
    }
    ~CHoteTypeTest() override { m_types->Release(); }
    CHoteTypeTest(const CHoteTypeTest&) = delete;
    CHoteTypeTest& operator=(const CHoteTypeTest&) = delete;

    IObjectFactory* ChargerType(const std::string& nom, std::uint8_t version,
                                std::uint8_t* declaree) override {
        if (!Sert(nom) || m_types->SetVersion(version) != VTR_S_OK) return nullptr;
        if (declaree) *declaree = typetest::kVersion;
        m_types->AddRef();
        return m_types;
    }
    bool GetPremierType(std::string& nom, std::uint8_t& version) const override {
        nom = "TEST";
        version = typetest::kVersion;
        return true;
    }
    bool GetEmplacementType(IObjectFactory* types, std::string& nom,
                            std::uint8_t& version) const override {
        return types == m_types && GetPremierType(nom, version);
    }

    IObjectFactory* m_types = nullptr;

private:
    bool Sert(const std::string& nom) const {
        if (nom == "TEST") return true;
        for (const std::string& autre : m_autresNoms)
            if (nom == autre) return true;
        return false;
    }

    std::vector<std::string> m_autresNoms;
};
