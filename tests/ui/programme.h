#pragma once
// The program as the tests run it: a private folder standing for the
// program's folder, holding real ranking-type libraries and the settings
// file; the application built over it; message boxes answered as a person
// would, with their texts kept.

#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "shell/hote.h"
#include "ui/app/application.h"

namespace vtrtest {

// The built libraries (VTR_BIN_DIR).
std::string Bibliotheque(const std::string& nom);

class Installation {
public:
    // The libraries copied from the build's program folder.
    explicit Installation(std::initializer_list<const char*> bibliotheques = {"VtrTypesFr32.so"});
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    const std::string& Dossier() const { return m_Dossier; }
    std::string Chemin(const std::string& nom) const { return m_Dossier + "/" + nom; }
    std::string Ini() const { return Chemin("vantrel.ini"); }
    void Parametre(const char* section, const char* cle, const std::string& valeur) const;
    std::string LireParametre(const char* section, const char* cle) const;
    void Copier(const std::string& source, const std::string& nom) const;

    // The host and application over the folder (made on first use).
    vtr::CApplication& Application();
    vtr::CHote& Hote();
    // Start-up with that command line; the application's answer.
    bool Demarrer(const std::string& ligne = {});
    void Arreter();

private:
    std::string m_Dossier;
    std::unique_ptr<vtr::CHote> m_Hote;
    std::unique_ptr<vtr::CApplication> m_Application;
};

// Answers every message box that shows, in turn with the buttons given
// (the last one again when they run out), and keeps their texts.
class Repondeur : public QObject {
public:
    explicit Repondeur(std::initializer_list<QMessageBox::StandardButton> reponses = {
                           QMessageBox::Ok});
    std::vector<QString> m_Textes;
    std::vector<QString> m_Noms; // "boite<string id>"

private:
    void Regarder();
    std::deque<QMessageBox::StandardButton> m_Reponses;
    QTimer m_Minuterie;
};

// A tournament file of the current ranking type: name, days of December
// 2026 (0 for no date), courts; its path.
std::string EcrireTournoi(Installation& installation, const std::string& fichier,
                          const std::string& nom, int debut, int fin,
                          const std::vector<std::string>& courts);

} // namespace vtrtest
