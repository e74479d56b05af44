#pragma once
// Every test of the pack: a fresh tournament in the fake host and a
// settings file of its own (the program's folder points at a private
// folder).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/inifile.h"
#include "platform/tempdir.h"
#include "print/printpack/noyau/feuilles.h"
#include "tests/printpack/hotefactice.h"
#include "tests/printpack/travail.h"

class Pack : public ::testing::Test {
protected:
    void SetUp() override {
        factice::Reinitialiser();
        ::setenv("VTR_PROGRAM_DIR", dossier.path().c_str(), 1);
        hote = factice::Table();
    }
    void TearDown() override { ::unsetenv("VTR_PROGRAM_DIR"); }

    factice::Resultat Imprimer(int entree, int mode, bool paysage = false) {
        return factice::Imprimer(vtr::printpack::ImprimerPack, hote, entree, mode, paysage);
    }
    vtr::IniFile Ini() const { return vtr::IniFile(dossier.filePath("vantrel.ini")); }
    // The pack's section when it runs inside this test program.
    static constexpr const char* kSection = "test_printpack";

    vtr::TempDir dossier{"vtrpack"};
    FonctionsHote hote{};
};
