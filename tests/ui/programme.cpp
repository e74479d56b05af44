/*
 * Builds a throwaway program folder, runs the host and the application over it, and clicks message
 * boxes away in place of a person. The constructor fills the folder; the host comes up on first
 * use and the application on top of it, so callers may ask for either first. Settings are read and
 * written in the same ini file the application is given. Message boxes are found by a timer, so
 * they are answered only while an event loop runs, including the one a modal box starts.
 */
#include "tests/ui/programme.h"

#include <QAbstractButton>
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "model/date.h"
#include "model/docvantrel.h"
#include "platform/inifile.h"
#include "platform/paths.h"

namespace vtrtest {

std::string Bibliotheque(const std::string& nom) {
    const char* bin = std::getenv("VTR_BIN_DIR");
    return std::string(bin ? bin : ".") + "/" + nom;
}

Installation::Installation(std::initializer_list<const char*> bibliotheques) {
    const char* tmp = std::getenv("TMPDIR");
    std::string modele = std::string(tmp && *tmp ? tmp : "/tmp") + "/vtr-ui-XXXXXX";
    // mkdtemp writes the final name over the six X characters in place; on failure m_Dossier stays
    // empty, which the destructor checks before removing anything.
    if (::mkdtemp(modele.data())) m_Dossier = modele;
    EXPECT_FALSE(m_Dossier.empty());
    for (const char* b : bibliotheques) Copier(Bibliotheque(b), b);
    // This overload throws when the file is missing or cannot be copied, unlike Copier, which
    // reports through the test.
    std::filesystem::copy_file(Bibliotheque("vtrParam.ini"), Chemin("vtrParam.ini"));
}

Installation::~Installation() {
    // The application and host go before their folder does; the error code keeps a failed removal
    // from throwing out of the destructor.
    Arreter();
    std::error_code ec;
    if (!m_Dossier.empty()) std::filesystem::remove_all(m_Dossier, ec);
}

void Installation::Copier(const std::string& source, const std::string& nom) const {
    std::error_code ec;
    std::filesystem::copy_file(source, Chemin(nom),
                               std::filesystem::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << source << ": " << ec.message();
    using std::filesystem::perms;
    std::filesystem::permissions(Chemin(nom),
                                 perms::owner_all | perms::group_read | perms::group_exec |
                                     perms::others_read | perms::others_exec,
                                 ec);
}

void Installation::Parametre(const char* section, const char* cle,
                             const std::string& valeur) const {
    vtr::IniFile(Ini()).setString(section, cle, valeur);
}

std::string Installation::LireParametre(const char* section, const char* cle) const {
    return vtr::IniFile(Ini()).getString(section, cle);
}

vtr::CHote& Installation::Hote() {
    if (!m_Hote) {
        static const int ici = 0;
        m_Hote = std::make_unique<vtr::CHote>(m_Dossier, vtr::modulePath(&ici));
    }
    return *m_Hote;
}

vtr::CApplication& Installation::Application() {
    if (!m_Application) m_Application = std::make_unique<vtr::CApplication>(Hote(), Ini());
    return *m_Application;
}

bool Installation::Demarrer(const std::string& ligne) {
    return Application().InitInstance(ligne);
}

void Installation::Arreter() {
    // Reverse order of creation, since the application was built on the host. A later call to Hote
    // or Application makes new ones.
    m_Application.reset();
    m_Hote.reset();
}

Repondeur::Repondeur(std::initializer_list<QMessageBox::StandardButton> reponses)
    : m_Reponses(reponses) {
    m_Minuterie.setInterval(10);
    connect(&m_Minuterie, &QTimer::timeout, this, [this] { Regarder(); });
    m_Minuterie.start();
}

void Repondeur::Regarder() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        if (!boite || !boite->isVisible()) continue;
        m_Textes.push_back(boite->text());
        m_Noms.push_back(boite->objectName());
        QMessageBox::StandardButton r = m_Reponses.empty() ? QMessageBox::Ok : m_Reponses.front();
        // The last answer is never removed: with No then Ok, the first box gets No and later ones
        // get Ok.
        if (m_Reponses.size() > 1) m_Reponses.pop_front();
        QAbstractButton* b = boite->button(r);
        // A box without the wanted button gets its first one, so it does not stay open.
        if (!b && !boite->buttons().isEmpty()) b = boite->buttons().front();
        if (b) b->click();
        // One box per tick; the next tick looks at the windows again, as the click may have
        // changed them.
        return;
    }
}

std::string EcrireTournoi(Installation& installation, const std::string& fichier,
                          const std::string& nom, int debut, int fin,
                          const std::vector<std::string>& courts) {
    vtr::CHote& hote = installation.Hote();
    installation.Application();
    if (hote.Listes().GetTypes().empty()) {
        hote.ChercherExtensions(nullptr);
        hote.Types().ChargerTypesCourants(hote.Listes().GetTypes().front().nom,
                                          hote.Listes().GetTypes().front().version);
    }
    CDocVantrel d;
    d.m_Infos.m_Nom = nom;
    if (debut) d.m_Infos.m_Debut = CDate(debut, 12, 2026);
    if (fin) d.m_Infos.m_Fin = CDate(fin, 12, 2026);
    for (std::size_t i = 0; i < courts.size(); ++i)
        d.AjouterCourt(static_cast<int>(i), courts[i]);
    const std::string chemin = installation.Chemin(fichier);
    std::string erreur;
    EXPECT_TRUE(d.OnSaveDocument(chemin, &erreur)) << erreur;
    return chemin;
}

} // namespace vtrtest
