/*
 * SetUp fills a temporary program folder with the two libraries and the settings, points the
 * environment at it, then builds host, model interface and an empty tournament. Charger binds the
 * extensions to that tournament, after which menu items can be looked up by text and run. TearDown
 * undoes it all and restores the environment.
 */
#include "tests/toolbox/hote.h"

#include <cstdlib>

#include "model/lignesmessages.h"

namespace toolboxtest {

QApplication& Application() {
    // QApplication keeps references to argc and argv, so they are static too; the application is
    // never deleted and serves every test in the process.
    static int argc = 1;
    static char nom[] = "test";
    static char* argv[] = {nom, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

void Toolbox::SetUp() {
    Application();
    namespace fs = std::filesystem;
    ::setenv("VTR_PROGRAM_DIR", dossier.path().c_str(), 1);
    if (const char* r = std::getenv("XDG_RUNTIME_DIR")) m_AvantRuntime = r;
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    fs::copy_file(VTR_TYPESFR_SO, dossier.filePath(fs::path(VTR_TYPESFR_SO).filename().string()));
    fs::copy_file(VTR_TOOLBOX_SO, dossier.filePath("VtrToolbox32.so"));
    fs::copy_file(std::string(VTR_SOURCE) + "/types/vtrParam.ini",
                  dossier.filePath("vtrParam.ini"));
    // No self-updater starts unless a test asks for it.
    hote = std::make_unique<vtr::CHote>(dossier.path(), dossier.filePath("Vantrel"));
    interface = std::make_unique<Interface>(*hote, std::string(VTR_SOURCE) + "/types/vtrParam.ini");
    installe = std::make_unique<CInterfaceModeleFixee>(*interface);
    ASSERT_TRUE(hote->ChercherExtensions());
    // A failed assertion above leaves doc null; the test body is then skipped but TearDown still
    // runs, where resetting empty pointers is harmless.
    doc = std::make_unique<CDocVantrel>();
    interface->m_Doc = doc.get();
    ASSERT_EQ(doc->GetNomType(), "FFT");
}

void Toolbox::Charger() {
    hote->SetFenetre(&fenetre);
    modele = std::make_unique<vtr::CDocumentModele>(*doc, *hote);
    hote->Appels().InitialiserExtensions(*modele);
}

void Toolbox::TearDown() {
    // Users go before what they refer to: modele holds doc and hote, installe was built on
    // interface, and interface on hote.
    modele.reset();
    doc.reset();
    installe.reset();
    interface.reset();
    hote.reset();
    ::unsetenv("VTR_PROGRAM_DIR");
    if (m_AvantRuntime.empty())
        ::unsetenv("XDG_RUNTIME_DIR");
    else
        ::setenv("XDG_RUNTIME_DIR", m_AvantRuntime.c_str(), 1);
}

// The text must match exactly, "&" included; the first match wins and 0 means not found.
std::uint32_t Toolbox::Commande(std::string_view texte) const {
    for (const vtr::ElementMenu& e : hote->Menus().GetElements())
        if (e.texte == texte) return e.commande;
    return 0;
}

// Needs Charger() first, since modele is dereferenced; an unknown text fails the test and returns
// false without calling the host.
bool Toolbox::Actif(std::string_view texte) {
    const std::uint32_t c = Commande(texte);
    EXPECT_NE(c, 0u) << texte;
    return c && hote->Appels().IsMenuActif(*modele, c);
}

bool Toolbox::Appeler(std::string_view texte) {
    const std::uint32_t c = Commande(texte);
    EXPECT_NE(c, 0u) << texte;
    return c && hote->Appels().AppelerMenu(*modele, c);
}

std::vector<std::string> Toolbox::Lignes() const {
    std::vector<std::string> t;
    for (int i = 0; i < doc->GetMessages().GetNbLignes(); ++i)
        t.push_back(doc->GetMessages().GetLigne(i)->m_Texte);
    return t;
}

} // namespace toolboxtest
