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
#include "tests/toolbox/fenetreoutils.h"

namespace toolboxtest {

QApplication& Application();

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
