/*
 * Gives each test a private program folder holding the extension, the French type and its
 * settings, then builds the real host and one tournament over it. Commands are looked up by their
 * menu text and run through the host, which blocks while a modal window is open, so timers queued
 * beforehand drive that window. The environment set in SetUp must be there before Charger, which
 * tests call themselves so that they can write options first. Results are read back from the
 * tournament's messages and straight from the dBase file.
 */
#include "tests/common/fuitesqt.h"
#include "tests/playerbaseext/fixture.h"

#include <QDialog>
#include <filesystem>
#include <cstdlib>

#include "model/joueur.h"
#include "model/interfacemodele.h"
#include "shell/appelsextensions.h"
#include "shell/menusextensions.h"

namespace basetest {

namespace fs = std::filesystem;

// QApplication keeps references to argc and argv, so both are static. The object is created at the
// first call and never deleted, which lets all the tests of the run share it.
QApplication& Application() {
    static int argc = 1;
    static char nom[] = "test";
    static char* argv[] = {nom, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

void BaseHote::SetUp() {
    Application();
    ::setenv("VTR_PROGRAM_DIR", dossier.path().c_str(), 1);
    // The updater's lock lives in a runtime folder of the test's own.
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    fs::copy_file(VTR_TYPESFR_SO, dossier.filePath(fs::path(VTR_TYPESFR_SO).filename().string()));
    fs::copy_file(VTR_PLAYERBASE_SO, dossier.filePath("VtrPlayerBase32.so"));
    fs::copy_file(std::string(VTR_SOURCE) + "/types/vtrParam.ini",
                  dossier.filePath("vtrParam.ini"));
}

// Builds from the host outwards: the later objects take references to the earlier ones. A failed
// assertion leaves only this method, with the remaining members still null.
void BaseHote::Charger() {
    hote = std::make_unique<vtr::CHote>(dossier.path(), dossier.filePath("Vantrel"));
    interface = std::make_unique<Interface>(*hote, std::string(VTR_SOURCE) + "/types/vtrParam.ini");
    installe = std::make_unique<CInterfaceModeleFixee>(*interface);
    ASSERT_TRUE(hote->ChercherExtensions());
    hote->SetFenetre(&fenetre);
    doc = std::make_unique<CDocVantrel>();
    interface->m_Doc = doc.get();
    ASSERT_EQ(doc->GetNomType(), "FFT");
    modele = std::make_unique<vtr::CDocumentModele>(*doc, *hote);
    hote->Appels().InitialiserExtensions(*modele);
}

// Resets in the reverse order of Charger, so that nothing outlives what it refers to. The window
// is a plain member: assigning a new one empties its recorded menus, and the next load starts
// counting from zero.
void BaseHote::Decharger() {
    modele.reset();
    doc.reset();
    installe.reset();
    interface.reset();
    hote.reset();
    fenetre = Fenetre();
}

void BaseHote::TearDown() {
    Decharger();
    ::unsetenv("VTR_PROGRAM_DIR");
    ::unsetenv("XDG_RUNTIME_DIR");
}

// The text must match exactly, ampersand included. 0 means not found, which callers check before
// using the number.
std::uint32_t BaseHote::Commande(std::string_view texte) const {
    for (const vtr::ElementMenu& e : hote->Menus().GetElements())
        if (e.texte == texte) return e.commande;
    return 0;
}

bool BaseHote::Actif(std::string_view texte) {
    const std::uint32_t c = Commande(texte);
    EXPECT_NE(c, 0u) << texte;
    return hote->Appels().IsMenuActif(*modele, c);
}

void BaseHote::Appeler(std::string_view texte) {
    const std::uint32_t c = Commande(texte);
    ASSERT_NE(c, 0u) << texte;
    // A window the test left open fails it rather than hanging the run.
    QTimer garde;
    garde.setInterval(5000);
    QObject::connect(&garde, &QTimer::timeout, [&] {
        // Asks again for the active window after each close, so stacked windows go from the top
        // down. reject() also ends a dialog that ignored close().
        while (QWidget* w = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "window left open: " << w->windowTitle().toStdString();
            w->close();
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        }
    });
    garde.start();
    hote->Appels().AppelerMenu(*modele, c);
}

void BaseHote::AppelerAvec(std::string_view texte, std::function<void(QWidget*)> pendant) {
    bool vu = false;
    // Queued before the command starts, this fires inside the event loop of the window the command
    // opens. The references it captures stay valid because Appeler returns only after that.
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        vu = true;
        pendant(d);
    });
    Appeler(texte);
    EXPECT_TRUE(vu) << "no window for " << texte;
}

void BaseHote::Joueur(const char* nom, const char* licence, const char* classement,
                      const char* ville, const char* naissance) {
    CJoueur j(doc->GetTypes(), false);
    j.m_Nom.Set(nom);
    j.m_Prenom.Set("Jean");
    if (*licence) j.m_Licence->SetTexte(licence, 0);
    if (*classement) j.m_Classement->SetTexte(classement, 0);
    j.m_Ville.Set(ville);
    j.m_Naissance.SetTexte(naissance);
    // Inserting at the current count appends, so players keep the order of the calls.
    ASSERT_GE(doc->AjouterJoueur(doc->GetNbJoueurs(), j, nullptr, false, false), 0);
}

std::vector<std::string> BaseHote::Messages() const {
    std::vector<std::string> t;
    for (int i = 0; i < doc->GetMessages().GetNbLignes(); ++i)
        t.push_back(doc->GetMessages().GetLigne(i)->m_Texte);
    return t;
}

// A base that cannot be opened gives an empty list, just as one without records does.
std::vector<Ligne> BaseHote::Lire(const std::string& base) {
    using namespace vtr::dbase;
    std::vector<Ligne> l;
    CMoteurDbf moteur;
    CTableDbf t(moteur);
    if (t.Ouvrir(base) != 0) return l;
    auto champ = [&](const char* nom) {
        const int i = t.GetNumeroChamp(nom);
        // A field the table lacks reads as empty text, so tables with fewer fields can be read
        // too.
        if (i < 0) return std::string();
        std::string s = t.GetChamp(i);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        while (!s.empty() && s.front() == ' ') s.erase(0, 1);
        return s;
    };
    for (int e = t.LirePremier(); e == 0; e = t.LireSuivant()) {
        if (t.IsSupprime()) continue;
        l.push_back({champ("ID"), champ("NOM"), champ("PRENOM"), champ("LICENCE"),
                     champ("CLT_SIMPLE"), champ("COMMENT"), champ("TIMESTAMP"), champ("ADRESSE1"),
                     champ("ADRESSE2")});
    }
    t.Fermer();
    return l;
}

} // namespace basetest
