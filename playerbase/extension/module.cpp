/*
 * Holds the extension's shared context and what works on it: its settings file, its link to the
 * host, the messages it sends and the start of the ranking updater. LierHote() stores the document
 * and host, sets the version flags and works out the paths. LireReglages() takes cheminBase as the
 * default archive, so that default is useful once LierHote() has run. Messages go out through the
 * document and host stored there, and the option read from the settings decides whether
 * information is sent.
 */
#include "playerbase/extension/module.h"

#include <QProcess>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "platform/inifile.h"
#include "platform/mutexnomme.h"
#include "platform/paths.h"
#include "playerbase/common/operationsbase.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"

namespace vtr::playerbase {

namespace fs = std::filesystem;
using vtr::dbase::CMoteurDbf;
using vtr::dbase::CTableDbf;

namespace {

constexpr const char* kTitreInformation = "Information";
constexpr const char* kTitreErreur =
    "Message d'erreur du plug-in Base G\xe9n\xe9rale des Joueurs";

// Creating a file in a folder takes both write and search permission, hence the two flags. An
// empty path is refused before the system call.
bool IsDossierInscriptible(const std::string& dossier) {
    return !dossier.empty() && ::access(dossier.c_str(), W_OK | X_OK) == 0;
}

} // namespace

// The context is built on the first call, and later calls return the same object.
CContexteBase& Module() {
    static CContexteBase module;
    return module;
}

ContexteBase CContexteBase::Mapping() const {
    ContexteBase m;
    m.versionHote = versionHote;
    m.adressesMinuscules = Option(OPT_ADRESSES_MINUSCULES);
    m.typeClassement = typeClassement;
    return m;
}

// The folder is static rather than a member, so contexts share it. If it could not be made the
// result is empty, which LancerMajClassementsWeb() treats as a failure.
std::string CContexteBase::DossierTravail() {
    // Made once, kept while the library is loaded: a started updater may
    // still be running from it.
    static TempDir dossier("vantrel-base");
    return dossier.ok() ? dossier.path() : std::string();
}

// Sends two messages, the title without a selection and then the text with one. In the selection
// -1 means no player or no day; a joueur of 0 or more sets the player view and its index, so 0 is
// a valid player.
void CContexteBase::envoyer(std::string_view titre, std::string_view texte, int joueur) {
    vtr::extension::EnvoyerMessage(document, hote, titre, nullptr);
    DllSelection ref{};
    ref.taille = kTailleDllSelection;
    ref.joueur = -1;
    ref.jour = -1;
    if (joueur >= 0) {
        ref.vues = VUE_JOUEURS;
        ref.joueur = static_cast<std::int16_t>(joueur);
    }
    vtr::extension::EnvoyerMessage(document, hote, texte, &ref);
}

void CContexteBase::Information(std::string_view texte) {
    // Information depends on the user's option, while errors are sent regardless of it.
    if (Option(OPT_MESSAGES_INFO)) envoyer(kTitreInformation, texte, -1);
}

void CContexteBase::Erreur(std::string_view texte) { envoyer(kTitreErreur, texte, -1); }

void CContexteBase::ErreurJoueur(std::string_view texte, int joueur) {
    envoyer(kTitreErreur, texte, joueur);
}

// The file and section are worked out just once: a context whose fichierIni is already set keeps
// both. Keys absent from the file take the defaults given here, which for the three columns is 0,
// the first one.
void LireReglages(CContexteBase& c) {
    if (c.fichierIni.empty()) {
        c.fichierIni = vtr::extension::FichierReglages();
        const std::string nom = vtr::extension::NomModule();
        c.section = nom.empty() ? "VtrPlayerBase" : nom;
    }
    const IniFile ini(c.fichierIni);
    ReglagesBase& r = c.reglages;
    r.options = ini.getInt(c.section, "Options", kOptionsDefaut);
    r.fichierDbf = ini.getString(c.section, "FichierDBF");
    r.champLicence = ini.getInt(c.section, "ChampBDFLic", 0);
    r.champSimple = ini.getInt(c.section, "ChampBDFCltS", 0);
    r.champDouble = ini.getInt(c.section, "ChampBDFCltD", 0);
    r.archive = ini.getString(c.section, "Archive", c.cheminBase);
}

// Does nothing until fichierIni is known, which LireReglages() sees to.
void EcrireReglages(const CContexteBase& c) {
    if (c.fichierIni.empty()) return;
    IniFile ini(c.fichierIni);
    const ReglagesBase& r = c.reglages;
    ini.setString(c.section, "Options", std::to_string(r.options));
    ini.setString(c.section, "FichierDBF", r.fichierDbf);
    ini.setString(c.section, "ChampBDFLic", std::to_string(r.champLicence));
    ini.setString(c.section, "ChampBDFCltS", std::to_string(r.champSimple));
    ini.setString(c.section, "ChampBDFCltD", std::to_string(r.champDouble));
    // Writes the path of the current base and not r.archive, so the next LireReglages() finds the
    // base that was in use at this point.
    ini.setString(c.section, "Archive", c.cheminBase);
}

// The order matters: the version decides the flags and the record size, and the tournament must be
// read before the base path, which depends on the ranking type.
void LierHote(CContexteBase& c, VtrDocument document, VtrFenetre* fenetre, FonctionsHote* hote) {
    c.document = document;
    c.fenetre = fenetre;
    c.hote = hote;
    c.versionHote = vtr::extension::VersionHote(hote);
    c.hote0993 = c.versionHote >= 0x00090903;
    c.hote0995 = c.versionHote >= 0x00090905;
    c.hote0996 = c.versionHote >= HOTE_TELEPHONES;
    c.hote0997 = c.versionHote >= HOTE_NOUVEAU;
    c.hote0998 = c.versionHote >= HOTE_TIMESTAMP;
    c.tailleJoueur = c.hote0997 ? kTailleDllJoueur : kTailleAncienJoueur;

    vtr::extension::LireTournoi(document, hote, c.tournoi);
    // A tournament without an end date gets its start date, so code that reads the period finds
    // both ends filled.
    if (vtr::extension::Texte(c.tournoi.fin).empty())
        vtr::extension::Copier(c.tournoi.fin, vtr::extension::Texte(c.tournoi.debut));
    c.typeClassement = std::string(vtr::extension::Texte(c.tournoi.type));

    // The bases live beside the extension, or in the data folder when the
    // extension's folder cannot be written.
    const std::string module = vtr::extension::CheminModule();
    std::string dossier = module.empty() ? std::string() : fs::path(module).parent_path().string();
    // Taken before the folder may change below: the updater is looked for beside the extension
    // even when the base goes to the data folder.
    c.cheminUtilitaire = dossier.empty() ? std::string() : dossier + "/" + kNomUtilitaire;
    if (!IsDossierInscriptible(dossier)) {
        const std::string donnees = vtr::dataDir();
        std::error_code ec;
        // The error code is not examined because the test that follows decides. If the data folder
        // is not writable either, dossier stays the extension's own folder.
        fs::create_directories(donnees, ec);
        if (IsDossierInscriptible(donnees)) dossier = donnees;
    }
    c.dossier = dossier;
    c.cheminBase = NomBase(dossier, c.typeClassement);
    c.cheminSauvegarde = NomSauvegarde(c.cheminBase);
    // On first use with this folder and ranking type there is no base yet, so an empty one is
    // made.
    if (!IsBaseExistante(c)) CreerBaseVide(c.cheminBase);
}

std::string MessageOuverture(int code) {
    switch (code) {
    case vtr::dbase::DBF_MEMOIRE: return "M\xe9moire insuffisante";
    case vtr::dbase::DBF_DEJA_OUVERTE:
        return "Base G\xe9n\xe9rale des Joueurs en cours d'utilisation";
    case vtr::dbase::DBF_FORMAT:
        // The literal is split because a hexadecimal escape takes in the hex digits that follow
        // it, and the final "e" would be read as part of \xe9. The bytes are Windows-1252, where
        // \xe9 is "é".
        return "Origine de la Base G\xe9n\xe9rale des Joueurs non identifi\xe9"
               "e";
    case BASE_STRUCTURE: return kMessageStructure;
    default: return "Erreur d'ouverture de la Base G\xe9n\xe9rale des Joueurs";
    }
}

// Same idea as MessageOuverture() for the codes met while creating or filling a base.
// DBF_DECIMALES shares the text of BASE_STRUCTURE, and an unlisted code falls back to the general
// opening error.
std::string MessageCreation(int code) {
    switch (code) {
    case vtr::dbase::DBF_MEMOIRE: return "M\xe9moire insuffisante";
    case vtr::dbase::DBF_EXISTE: return "La Base G\xe9n\xe9rale des Joueurs existe d\xe9j\xe0";
    case vtr::dbase::DBF_ECRITURE:
        return "Erreur d'\xe9"
               "criture dans la Base G\xe9n\xe9rale des Joueurs";
    case vtr::dbase::DBF_TYPE_CHAMP:
        return "Type de champ inconnu dans la Base G\xe9n\xe9rale des Joueurs";
    case vtr::dbase::DBF_DECIMALES:
    case BASE_STRUCTURE: return kMessageStructure;
    case BASE_PLEINE:
        return "La Base G\xe9n\xe9rale des Joueurs est pleine : 9999 joueurs au plus";
    default: return "Erreur d'ouverture de la Base G\xe9n\xe9rale des Joueurs";
    }
}

// Requires a regular file, so a folder bearing the base's name does not count, and neither does an
// empty path.
bool IsBaseExistante(const CContexteBase& c) {
    struct stat st {};
    return !c.cheminBase.empty() && ::stat(c.cheminBase.c_str(), &st) == 0 &&
           S_ISREG(st.st_mode) && vtr::extension::IsFichierExistant(c.cheminBase);
}

bool IsMajWebEnCours() { return MutexNomme::EstPris(kMutexMajWeb); }

// Copies the updater to the work folder and starts the copy. A non-zero demande passes 1 after -v
// and reports a failure to the host; with 0 a failure just returns false. True means that the
// updater was started, not that the update is done.
bool LancerMajClassementsWeb(CContexteBase& c, int demande) {
    auto echec = [&] {
        if (demande)
            c.Erreur("L'utilitaire de mise \xe0 jour n'est pas disponible");
        return false;
    };
    const std::string dossier = c.DossierTravail();
    if (dossier.empty() || c.cheminUtilitaire.empty()) return echec();
    const std::string cible = dossier + "/" + kNomUtilitaire;
    if (!CopierFichier(c.cheminUtilitaire, cible, nullptr)) return echec();
    // The copy needs the execute permission to be started, and 0700 gives it to the owner alone.
    if (::chmod(cible.c_str(), 0700) != 0) return echec();

    // An argument vector, never a shell: the base path reaches the updater
    // as it stands, whatever it holds. Detached: it outlives the program.
    const QStringList arguments = {QStringLiteral("-v"), QString::number(demande ? 1 : 0),
                                   QStringLiteral("-b"),
                                   QString::fromLocal8Bit(c.cheminBase.c_str())};
    if (!QProcess::startDetached(QString::fromLocal8Bit(cible.c_str()), arguments,
                                 QString::fromLocal8Bit(dossier.c_str())))
        return echec();
    return true;
}

} // namespace vtr::playerbase
