#pragma once
// The self-updater's two jobs, each run on a thread of its own: the check
// of the manifest against the installed files, then the download, check
// and run of the installer. They talk to the dialog only through
// IAffichageMaj.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/tempdir.h"
#include "web/selfupdate/canalmaj.h"
#include "web/selfupdate/signatureinstallateur.h"

// States of an update, in the order of their messages.
enum EtatMaj : short {
    MAJ_EFFECTUEE = 1, // or: updates available, before "Oui"
    MAJ_A_JOUR = 2,
    MAJ_ERREUR_CHARGEMENT = 3,
    MAJ_SERVEUR_INACCESSIBLE = 4,
    MAJ_NON_FERME = 5,
    MAJ_INSTALLATION_DOUTEUSE = 6,
    MAJ_DESCRIPTION_INACCESSIBLE = 7,
};

// Section of "vantrel.ini" shared with the tools extension.
inline constexpr const char* kSectionMaj = "VtrToolbox32";
// The status text shown while waiting for the main program to close.
inline constexpr int kChaineAttenteFermeture = 114;
inline constexpr int kChaineInstallation = 118;
inline constexpr int kChaineTelechargement = 119;

// Largest manifest and installer accepted (bytes).
inline constexpr std::size_t kTailleMaxManifeste = 8u << 20;
inline constexpr long kTailleMaxInstallateur = 512L << 20;

class IAffichageMaj {
public:
    virtual ~IAffichageMaj() = default;
    // A title of the manifest (Windows-1252) for the list of updates.
    virtual void AjouterMiseAJour(const std::string& titre) = 0;
    // The status text, by string number.
    virtual void SetStatut(int chaine) = 0;
    virtual void SetPlageProgression(int maximum) = 0;
    virtual void SetProgression(int position) = 0;
};

// The running main program, reached through its single-instance socket.
class IProgrammePrincipal {
public:
    virtual ~IProgrammePrincipal() = default;
    virtual bool EstOuvert() = 0;
    virtual void DemanderFermeture() = 0;
};

// The command line "-v <0|1> -d <folder>" as an argument vector.
struct LigneCommandeMaj {
    bool valide = false; // false: only the about dialog
    bool demande = true; // "-v" other than 0: started by the referee
    std::string dossier; // with its trailing '/'
};
LigneCommandeMaj LireLigneCommande(const std::vector<std::string>& arguments);

struct ParametresMaj {
    std::string dossierProduit; // with its trailing '/'
    std::string fichierIni;
    std::string adresseService;   // base address + path of the update service
    std::string fichierAutorites; // CA bundle; empty: the system's store
    std::optional<CleEd25519> cle;
    std::string pageAide;
    std::string site; // the extensions web site
    int essaisFermeture = 60;
    std::chrono::milliseconds intervalleFermeture{1000};
    int attenteInstallateurMs = 60000;

    // The settings of "vantrel.ini" in the product's folder (beside the
    // programs when that folder is writable, else the user's settings file).
    static ParametresMaj Lire(const std::string& dossierProduit);
};

// "1.12.0.0" from the file's version block; empty without one.
std::string GetVersionFichier(const std::string& chemin);

struct CContexteMaj {
    CCanalMaj canal;
    short etat = 0;
    bool affiche = false; // updates found: the dialog may appear
    bool demande = true;
    ParametresMaj parametres;
    IAffichageMaj* vue = nullptr;
    IProgrammePrincipal* programme = nullptr;
    // Private folder of the manifest and the installer.
    vtr::TempDir dossierTemp{"vtrselfupdate"};
};

void RechercherMisesAJour(CContexteMaj& contexte);
void InstallerMiseAJour(CContexteMaj& contexte);
// Posts a close to the main program and waits for it to go; false when it
// is still there after the last try.
bool AttendreFermetureProgramme(CContexteMaj& contexte);
