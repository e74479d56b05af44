#pragma once
// The update itself, run by the worker thread: probe the service, ask the
// referee, back the base up, then send the expired licences in batches of
// 50 with cursor A walking ahead and write the answers with cursor B
// walking behind. What it shows goes through IInterfaceMaj.

#include <atomic>
#include <string>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "playerbase/common/classements.h"
#include "web/common/clienthttp.h"

namespace vtr::rankweb {

// Outcomes besides the service's own error values.
enum : int {
    STATUT_ANNULE = -2,      // stopped by the referee or the session's end
    STATUT_REFUSE = -1,      // the referee answered "Non"
    STATUT_A_JOUR = -3,      // nothing to update
    STATUT_ECHEC_LOCAL = -4, // the base or its backup could not be read or written
    STATUT_NON_OUVERTE = 100,
};

constexpr int kTailleLot = 50;
constexpr int kEssaisParLot = 5;
// Second of the two marks a record gets from an answer: the COMMENT's note
// of a licence whose ranking could not be found.
inline constexpr const char* kMarqueLicenceErronee = vtr::playerbase::kLicenceErronee;

// What the worker shows and asks. Called from the worker thread; each call
// is handed to the user-interface thread by the implementation.
class IInterfaceMaj {
public:
    virtual ~IInterfaceMaj() = default;
    // Dialog 140 in the mode of the request flag; true for "Oui".
    virtual bool Confirmer(bool demandeUtilisateur) = 0;
    virtual void AfficherIcone(bool visible) = 0;
    virtual void IconeSuivante() = 0;
    // The icon animation and the five-minute progress timer.
    virtual void DemarrerProgression() = 0;
    virtual void ArreterProgression() = 0;
    // Windows-1252 text.
    virtual void SetInfoBulle(const std::string& texte) = 0;
    virtual void AfficherProgression(int pourcent) = 0;
};

struct DonneesMaj {
    std::string chemin;   // the base's path
    std::string adresse;  // the service's address, ranking type filled in
    std::string licenceTest;
    OptionsHttp http;
    bool demandeUtilisateur = true;
    IInterfaceMaj* interface = nullptr;

    std::atomic<int> statut{STATUT_NON_OUVERTE};
    std::atomic<int> nbPerimes{0};
    std::atomic<int> nbFaits{0};
    std::atomic<bool> arret{false};

    vtr::dbase::CMoteurDbf moteur;
    vtr::dbase::CTableDbf curseurA{moteur};
    vtr::dbase::CTableDbf curseurB{moteur};
};

// Fills the run's settings for the base: the service's address for its
// ranking type, the probe licence, the HTTP options (from "vantrel.ini"
// beside it).
void PreparerMaj(DonneesMaj& d, const std::string& base, bool demandeUtilisateur);

// Opens both cursors; status 0 when both opened, else 100 (cursors closed).
bool OuvrirCurseurs(DonneesMaj& d);
void FermerCurseurs(DonneesMaj& d);

// The worker's whole run, from the count of expired records to the end.
void MettreAJourClassements(DonneesMaj& d);

// Pieces of the run.
int CompterClassementsPerimes(vtr::dbase::CTableDbf& curseur);
// 30 for the current layout (22 fields or more), 20, 11, 10, else 0.
int GetVersionBase(const vtr::dbase::CTableDbf* table);
// The backup beside the base (its name with ".BAK"), written beside and
// renamed over the old one. False when it could not be made.
bool SauvegarderBase(const std::string& chemin);
// The COMMENT after an answer: the mark added to the notes for an empty
// ranking, taken out of them for a found one.
std::string CommentaireApres(std::string_view commentaire, bool classementVide,
                             std::size_t longueurChamp);

// The ranking type of a base: its file name less the first three
// characters and the extension ("BD_FFT.DBF" gives "FFT"), at most 7.
std::string TypeClassement(std::string_view chemin);

// The end message: string, icon. False when nothing is shown.
enum class IconeMessage { aucune, information, avertissement, erreur };
bool MessageFinal(int statut, bool demandeUtilisateur, std::string& texte, IconeMessage& icone);

} // namespace vtr::rankweb
