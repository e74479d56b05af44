#pragma once
// The extension's module-wide state: what binding learnt of the host, the
// settings, the paths of the base, and the messages to the referee, which
// go to the host's messages window.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tempdir.h"
#include "playerbase/common/basejoueurs.h"
#include "plugin-sdk/fonctionshote.h"

namespace vtr::playerbase {

enum OptionsBase : int {
    OPT_AVERTIR_LICENCE = 0x01,
    OPT_RECHERCHE_AUTO = 0x02,
    OPT_MESSAGES_INFO = 0x04,
    OPT_SANS_CLASSEMENTS = 0x08,
    OPT_SANS_LISTE = 0x10,
    OPT_ADRESSES_MINUSCULES = 0x20,
    OPT_MAJ_AUTO = 0x40,
};
constexpr int kOptionsDefaut = 71;

struct ReglagesBase {
    int options = kOptionsDefaut;
    std::string fichierDbf;  // the external table last used
    int champLicence = 0;    // "ChampBDFLic", 0-based
    int champSimple = 0;     // "ChampBDFCltS"
    int champDouble = 0;     // "ChampBDFCltD"
    std::string archive;     // the base last worked on
};

inline constexpr const char* kMutexMajWeb = "MTX_VTRRANKWEB";
inline constexpr const char* kNomUtilitaire = "vtrrankweb";

struct CContexteBase {
    // Host facts, refreshed by LierHote at every entry point.
    VtrDocument document = 0;
    VtrFenetre* fenetre = nullptr;
    FonctionsHote* hote = nullptr;
    DllTournoi tournoi{};
    std::string typeClassement;
    bool hote0993 = false, hote0995 = false, hote0996 = false, hote0997 = false,
         hote0998 = false;
    std::uint32_t versionHote = 0;
    std::uint16_t tailleJoueur = kTailleAncienJoueur;

    // Paths.
    std::string dossier;          // the extension's folder (its data folder)
    std::string cheminBase;       // "BD_<type>.DBF"
    std::string cheminSauvegarde; // its ".BAK"
    std::string fichierIni;       // "vantrel.ini"
    std::string section;          // "VtrPlayerBase32"
    std::string cheminUtilitaire; // the ranking updater beside the extension

    ReglagesBase reglages;

    bool Option(int bit) const { return (reglages.options & bit) != 0; }
    // What the record mapping needs to know.
    ContexteBase Mapping() const;
    // The private folder of the working copy and of the updater's copy.
    std::string DossierTravail();
    std::string CheminCopieTravail() { return DossierTravail() + "/" + kNomCopieTravail; }

    // Lines of the messages window; an information is skipped when option
    // 0x04 is off.
    void Information(std::string_view texte);
    void Erreur(std::string_view texte);
    // An error line that refers to a tournament player.
    void ErreurJoueur(std::string_view texte, int joueur);

private:
    void envoyer(std::string_view titre, std::string_view texte, int joueur);
    TempDir* travail_ = nullptr;
};

// The one state of the loaded library.
CContexteBase& Module();

void LireReglages(CContexteBase& c);
void EcrireReglages(const CContexteBase& c);
// Keeps the host's facts and computes the paths; creates an empty base
// when none can be opened.
void LierHote(CContexteBase& c, VtrDocument document, VtrFenetre* fenetre, FonctionsHote* hote);

// Engine codes as the referee reads them, for opening and creating the base.
std::string MessageOuverture(int code);
std::string MessageCreation(int code);

// The base file can be opened for reading.
bool IsBaseExistante(const CContexteBase& c);
// The ranking updater holds its lock.
bool IsMajWebEnCours();

// Copies the updater beside the extension into the private folder and
// starts it detached with "-v", flag, "-b", base path; true when started.
// A failure on the referee's request (flag 1) is reported.
bool LancerMajClassementsWeb(CContexteBase& c, int demande);

} // namespace vtr::playerbase
