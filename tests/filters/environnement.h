#pragma once
// A program folder with the French tennis types and the filters under
// test, a tournament of that type with the real host around it, and a
// pilot that answers the dialogs the filters open, as a referee would.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/docvantrel.h"
#include "plugin-sdk/fonctionshote.h"
#include "shell/documentmodele.h"
#include "shell/fenetrehote.h"
#include "shell/hote.h"
#include "shell/interfacemodelehote.h"
#include "tests/host/dossier.h"

class QComboBox;

namespace filtres {

class Interface : public vtr::CInterfaceModeleHote {
public:
    Interface(vtr::CHote& h, std::string ini) : CInterfaceModeleHote(h), m_Ini(std::move(ini)) {}
    std::string GetCheminParametres() const override { return m_Ini; }

private:
    std::string m_Ini;
};

// The main window the plug-ins parent their dialogs to.
class Fenetre : public vtr::IFenetreHote {
public:
    VtrFenetre* GetFenetre() override { return reinterpret_cast<VtrFenetre*>(&widget); }
    bool AjouterMenu(int, const std::string*, std::uint16_t) override { return true; }
    bool GetSelection(VtrDocument, vtr::ValeursSelection&) override { return false; }
    std::optional<int> GetLigneListe(VtrDocument, int) override { return std::nullopt; }
    void SetSelection(VtrDocument, const vtr::SelectionLue&, std::uint16_t) override {}
    QWidget widget;
};

// Each step runs on the next modal window that comes up (a dialog, or the
// dialog again once a box over it has gone).
class Pilote {
public:
    using Etape = std::function<void(QWidget*)>;
    Pilote();
    ~Pilote();
    Pilote(const Pilote&) = delete;
    Pilote& operator=(const Pilote&) = delete;
    void Ajouter(Etape e) { etapes_.push_back(std::move(e)); }
    bool Fini() const { return etapes_.empty(); }
    // The texts of the message boxes closed by Boite().
    std::vector<std::string> boites;
    Etape Boite();

private:
    void Verifier();
    std::deque<Etape> etapes_;
    // Only the newest pilot answers while several tournaments are open.
    Pilote* precedent_ = nullptr;
    QPointer<QWidget> precedente_;
    QTimer minuterie_;
};

class Environnement {
public:
    explicit Environnement(std::initializer_list<const char*> bibliotheques);
    ~Environnement();

    CDocVantrel& doc() { return *m_Doc; }
    vtr::CHote& hote() { return m_Hote; }
    vtr::CDocumentModele& modele() { return *m_Modele; }
    VtrDocument jeton() { return m_Modele->GetJeton(); }
    FonctionsHote table() { return m_Hote.Appels().GetModeleTable(); }
    std::string chemin(const std::string& nom) const { return m_Dossier.chemin(nom); }
    const hote::Dossier& dossier() const { return m_Dossier; }
    QWidget& fenetre() { return m_Fenetre.widget; }
    Pilote pilote;

    // Players added through the host and committed.
    void ajouter(const std::vector<DllJoueur>& joueurs);
    std::vector<DllJoueur> joueurs();
    // The lines of the messages window.
    std::vector<std::string> lignes() const;

    bool importer(const std::string& fichier);
    int exporter(const std::string& fichier);

private:
    hote::Dossier m_Dossier;
    vtr::CHote m_Hote;
    Interface m_Interface;
    CInterfaceModeleFixee m_Installe;
    Fenetre m_Fenetre;
    std::unique_ptr<CDocVantrel> m_Doc;
    std::unique_ptr<vtr::CDocumentModele> m_Modele;
};

DllJoueur Joueur(const char* nom, const char* prenom, char sexe = 'H');

// Choices as the keyboard makes them: Home, then Down to the item.
void Choisir(QComboBox* combo, int index);
void Cliquer(QWidget* dialogue, const char* bouton);
template <class T> T* Enfant(QWidget* w, const char* nom) {
    T* e = w->findChild<T*>(nom);
    return e;
}

} // namespace filtres
