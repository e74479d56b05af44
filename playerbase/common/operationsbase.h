#pragma once
// Adding a tournament's players to the base: filling a new base, and
// merging them into the existing one. Host-free: the players come from a
// source the caller gives, reports go to its callbacks.

#include <cstdint>
#include <functional>
#include <string>

#include "filters/dbase/tabledbf.h"
#include "playerbase/common/basejoueurs.h"

namespace vtr::playerbase {

// The tournament's player of that index, its record cleared and its size
// word set by the source; false past the last one.
using SourceJoueurs = std::function<bool(int index, DllJoueur& joueur)>;

struct ParametresAjout {
    ContexteBase contexte;
    std::string dateFin;          // the tournament's end date ("" when it has none)
    bool avertirLicence = false;  // report players without a licence
    std::function<void(int index)> licenceManquante;
    // Called before each tournament player with (done, total) once the old
    // base holds more than 100 records.
    std::function<void(int fait, int total)> progression;
};

// "<MAJ> " + end date: the mark of a player added from a tournament.
std::string MarqueMaj(std::string_view dateFin);

// Appends every player of the source that has a licence, numbered from 1:
// teams are skipped, the comment becomes the mark, the expiry float is
// cleared. Stops at the first engine error and returns it.
int RemplirBase(vtr::dbase::CTableDbf& base, const SourceJoueurs& joueurs,
                const ParametresAjout& p);

// Completes the tournament player with the first old record of the same
// licence (deleted ones included) and marks that record deleted. False
// when none matches.
bool FusionnerJoueurBase(DllJoueur& joueur, vtr::dbase::CTableDbf& ancienne, bool tournoiDate,
                         std::uint32_t versionHote);

// Rebuilds the base from the tournament's players merged with the old
// records, then the old records the tournament did not hold. The old base
// is first copied to its backup and to the working copy; the new base is
// written beside the old one and renamed over it, so a failure leaves the
// base as it was. 0 on success, else the first error met.
int MettreAJourBase(const std::string& base, const std::string& copieTravail,
                    const SourceJoueurs& joueurs, const ParametresAjout& p);

// Copies a file over another through a new file beside the target renamed
// into place; false (and the target untouched) on failure, with the
// system's text in erreur.
bool CopierFichier(const std::string& source, const std::string& cible, std::string* erreur);

// Gives the file the permission bits of another (when that one exists),
// so that a file rebuilt beside a base and renamed over it keeps its mode.
void GarderDroits(const std::string& modele, const std::string& fichier);

// A name of the base's folder no file has: the stem of the target, a
// random part and ".DBF". Created empty (O_EXCL) so that nobody else takes
// it; empty on failure.
std::string FichierVoisin(const std::string& cible);

} // namespace vtr::playerbase
