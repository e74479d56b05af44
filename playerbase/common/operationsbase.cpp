/*
 * Writes a tournament's players into a player base, either by filling a table or by merging them
 * with the records already there. The merge reads a working copy of the old base, finds each
 * player's old record by licence through an index, fills the player's empty fields from it and
 * marks it deleted, which sets it apart from the old records still to be carried over. Rebuilt
 * bases and file copies are written under a temporary name in the target's folder and renamed into
 * place as the last step.
 */
#include "playerbase/common/operationsbase.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

#include "filters/dbase/moteurdbf.h"
#include "print/common/recordshote.h"

namespace vtr::playerbase {

namespace fs = std::filesystem;
using vtr::dbase::CMoteurDbf;
using vtr::dbase::CTableDbf;
using vtr::extension::Copier;
using vtr::extension::Texte;

namespace {

std::string_view sansBlancsFin(std::string_view t) {
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// The licence a record is matched on: LICENCE as the mapping reads it into
// the long field (new host) or the short one.
std::string cleLicence(const CTableDbf& table, bool longue) {
    std::string t(sansBlancsFin(table.GetChamp(CHAMP_LICENCE)));
    // One byte is kept for the closing zero of the player's field. A longer LICENCE is cut to the
    // same length here, or it would never equal the text held in the player.
    const std::size_t n = longue ? sizeof(DllJoueur::licenceLongue) - 1
                                 : sizeof(DllJoueur::licence) - 1;
    if (t.size() > n) t.resize(n);
    return t;
}

std::string_view licenceJoueur(const DllJoueur& j, bool longue) {
    return longue ? Texte(j.licenceLongue) : Texte(j.licence);
}

// Fills an empty field and leaves any other alone, so the tournament's value wins over the old
// one. Both arrays must have the same size N.
template <std::size_t N> void completer(char (&champ)[N], const char (&ancien)[N]) {
    if (Texte(champ).empty()) Copier(champ, Texte(ancien));
}

// The first record of each licence, deleted ones included, as a scan from
// the first record would find it.
using IndexLicences = std::unordered_map<std::string, std::uint32_t>;

IndexLicences Indexer(CTableDbf& table, bool longue) {
    IndexLicences index;
    std::uint32_t n = 0;
    for (int e = table.LirePremier(); e == 0; e = table.LireSuivant()) {
        ++n;
        // try_emplace keeps an entry already there: with one licence in records 3 and 8, the index
        // holds 3. Numbers start at 1, which leaves 0 free to mean "not found" in
        // FusionnerAvecIndex.
        index.try_emplace(cleLicence(table, longue), n);
    }
    return index;
}

// Completes the player with the record the table stands on.
void Completer(DllJoueur& joueur, const CTableDbf& ancienne, bool tournoiDate,
               std::uint32_t versionHote) {
    DllJoueur a;
    LireJoueurBase(ancienne, a, versionHote);
    completer(joueur.nom, a.nom);
    completer(joueur.prenom, a.prenom);
    completer(joueur.adresse1, a.adresse1);
    completer(joueur.adresse2, a.adresse2);
    completer(joueur.codePostal, a.codePostal);
    completer(joueur.ville, a.ville);
    completer(joueur.telephone1, a.telephone1);
    completer(joueur.telephone2, a.telephone2);
    completer(joueur.email, a.email);
    completer(joueur.naissance, a.naissance);
    completer(joueur.classementSimple, a.classementSimple);
    completer(joueur.classementDouble, a.classementDouble);
    completer(joueur.club, a.club);
    // Unlike the other fields, the comment may be replaced even when it is filled. An old "<!>"
    // mark always carries over; an old "<MAJ>" mark does so just when the tournament has no end
    // date, since otherwise the player already bears a newer one.
    const std::string_view note = Texte(a.commentaire);
    if (note.find("<!>") != std::string_view::npos ||
        (!tournoiDate && note.find("<MAJ>") != std::string_view::npos))
        Copier(joueur.commentaire, note);
    completer(joueur.nationalite, a.nationalite);
    if (versionHote >= HOTE_NOUVEAU) {
        completer(joueur.licenceLongue, a.licenceLongue);
        completer(joueur.classementSimpleLong, a.classementSimpleLong);
        completer(joueur.classementDoubleLong, a.classementDoubleLong);
    }
}

// With an index the record number comes from one lookup; without one the table is scanned from its
// first record. Both ways compare the same cleLicence key and give the first match, so the results
// agree.
bool FusionnerAvecIndex(DllJoueur& joueur, CTableDbf& ancienne, bool tournoiDate,
                        std::uint32_t versionHote, const IndexLicences* index) {
    const bool longue = versionHote >= HOTE_NOUVEAU;
    const std::string_view licence = licenceJoueur(joueur, longue);
    std::uint32_t trouve = 0;
    if (index) {
        if (auto i = index->find(std::string(licence)); i != index->end()) trouve = i->second;
    } else {
        std::uint32_t n = 0;
        for (int e = ancienne.LirePremier(); e == 0; e = ancienne.LireSuivant()) {
            ++n;
            if (cleLicence(ancienne, longue) == licence) {
                trouve = n;
                break;
            }
        }
    }
    // Moving to the record makes it the current one, which both Completer and the deletion act on.
    // Completing comes first, while the record is still as it was found.
    if (trouve == 0 || ancienne.LireEnregistrement(trouve) != 0) return false;
    Completer(joueur, ancienne, tournoiDate, versionHote);
    ancienne.SupprimerEnregistrement();
    return true;
}

// Counts the source's players: the progress bar's length.
int Compter(const SourceJoueurs& joueurs) {
    int n = 0;
    DllJoueur j;
    while (joueurs(n, j)) ++n;
    // Teams and players without a licence are counted too, because the progress index runs over
    // them as well.
    return n;
}

bool IsEquipe(const DllJoueur& j) { return j.nbEquipiers != 0; }

} // namespace

std::string MarqueMaj(std::string_view dateFin) { return "<MAJ> " + std::string(dateFin); }

int RemplirBase(CTableDbf& base, const SourceJoueurs& joueurs, const ParametresAjout& p) {
    std::uint32_t numero = 1;
    DllJoueur j;
    for (int i = 0; joueurs(i, j); ++i) {
        Copier(j.commentaire, MarqueMaj(p.dateFin));
        if (IsEquipe(j)) continue;
        if (Texte(j.licence).empty()) {
            if (p.avertirLicence && p.licenceManquante) p.licenceManquante(i);
            continue;
        }
        j.cheque = 0;
        // The number moves on just for players that are written, so skipped ones leave no gap: if
        // player 1 is a team, players 0 and 2 become numbers 1 and 2.
        if (int e = AjouterJoueurBase(base, j, numero++, p.contexte)) return e;
    }
    return 0;
}

bool FusionnerJoueurBase(DllJoueur& joueur, CTableDbf& ancienne, bool tournoiDate,
                         std::uint32_t versionHote) {
    return FusionnerAvecIndex(joueur, ancienne, tournoiDate, versionHote, nullptr);
}

int MettreAJourBase(const std::string& base, const std::string& copieTravail,
                    const SourceJoueurs& joueurs, const ParametresAjout& p) {
    // Both copies must succeed before anything is built. The working copy receives the deletion
    // marks in place of the base, and the backup holds the state an undo returns to.
    if (!CopierFichier(base, copieTravail, nullptr) ||
        !CopierFichier(base, NomSauvegarde(base), nullptr))
        return vtr::dbase::DBF_ECRITURE;
    const std::string neuve = FichierVoisin(base);
    if (neuve.empty()) return vtr::dbase::DBF_OUVERTURE;
    std::error_code ec;
    CMoteurDbf moteur;
    int code = 0;
    {
        // This scope ends the use of both tables before the new file is renamed over the base.
        CTableDbf nouvelle(moteur);
        CTableDbf ancienne(moteur);
        if ((code = nouvelle.Creer(neuve, kChampsBase, true)) != 0 ||
            (code = ancienne.Ouvrir(copieTravail)) != 0) {
            fs::remove(neuve, ec);
            return code;
        }
        const bool tournoiDate = !p.dateFin.empty();
        const std::uint32_t version = p.contexte.versionHote;
        const IndexLicences index = Indexer(ancienne, version >= HOTE_NOUVEAU);
        // Counting costs a full extra pass over the source, so it is done just when progress will
        // be reported.
        const bool suivre = ancienne.GetNbEnregistrements() > 100 && p.progression;
        const int total = suivre ? Compter(joueurs) : 0;
        std::uint32_t numero = 1;
        DllJoueur j;
        for (int i = 0; code == 0 && joueurs(i, j); ++i) {
            if (suivre) p.progression(i, total);
            // The tournament's own comment is dropped here. The mark is set further down but
            // before the merge, which may then put the old comment in its place.
            j.commentaire[0] = 0;
            if (IsEquipe(j)) continue;
            if (Texte(j.licence).empty()) {
                if (p.avertirLicence && p.licenceManquante) p.licenceManquante(i);
                continue;
            }
            if (tournoiDate) Copier(j.commentaire, MarqueMaj(p.dateFin));
            // The result is not needed: a player without an old record is added as the tournament
            // gives it.
            FusionnerAvecIndex(j, ancienne, tournoiDate, version, &index);
            j.cheque = 0;
            code = AjouterJoueurBase(nouvelle, j, numero++, p.contexte);
        }
        // Numbering goes on from the last tournament player. This must follow the loop, once the
        // merged records have their deletion marks.
        if (code == 0) code = CopierJoueursBase(nouvelle, ancienne, numero, p.contexte);
        ancienne.Fermer();
        // Closing can fail by itself; its code is kept unless an earlier error is already held.
        if (int f = nouvelle.Fermer(); code == 0) code = f;
    }
    if (code == 0) {
        // The temporary file is created private to its owner, so the base's mode is given to it
        // before the rename makes it the base.
        GarderDroits(base, neuve);
        fs::rename(neuve, base, ec);
        if (ec) code = vtr::dbase::DBF_ECRITURE;
    }
    if (code != 0) fs::remove(neuve, ec);
    return code;
}

void GarderDroits(const std::string& modele, const std::string& fichier) {
    struct stat st {};
    if (::stat(modele.c_str(), &st) == 0) ::chmod(fichier.c_str(), st.st_mode & 0777);
}

// For "data/base.dbf" the pattern is "data/.base-XXXXXX.DBF"; the 4 passed to mkstemps is the
// length of ".DBF". Staying in the target's folder keeps both names on one file system, which
// rename requires.
std::string FichierVoisin(const std::string& cible) {
    const fs::path p(cible);
    std::string modele = (p.parent_path() / ("." + p.stem().string() + "-XXXXXX.DBF")).string();
    if (p.parent_path().empty()) modele = "./" + modele;
    const int fd = ::mkstemps(modele.data(), 4);
    if (fd < 0) return {};
    ::close(fd);
    return modele;
}

bool CopierFichier(const std::string& source, const std::string& cible, std::string* erreur) {
    auto echec = [&](int e) {
        if (erreur) *erreur = std::strerror(e);
        return false;
    };
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return echec(errno);
    const std::string voisin = FichierVoisin(cible);
    if (voisin.empty()) {
        // Saved first, because close may change errno.
        const int e = errno;
        ::close(in);
        return echec(e);
    }
    const int out = ::open(voisin.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    int e = out < 0 ? errno : 0;
    char tampon[65536];
    while (e == 0) {
        const ssize_t n = ::read(in, tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR) continue;
            e = errno;
            break;
        }
        if (n == 0) break;
        // write may take fewer bytes than asked: if 4096 of 65536 go through, the next turn starts
        // at offset 4096. An interrupted call is simply tried again.
        for (ssize_t fait = 0; fait < n && e == 0;) {
            const ssize_t w = ::write(out, tampon + fait, static_cast<std::size_t>(n - fait));
            if (w < 0 && errno != EINTR) e = errno;
            if (w > 0) fait += w;
        }
    }
    // The data is forced to disk before the rename, so that a crash does not leave the target's
    // name on an incomplete file.
    if (e == 0 && ::fsync(out) != 0) e = errno;
    if (e == 0) {
        // The copy keeps the source's mode and write time, as a system copy
        // does: the backup tells the date of the version it holds.
        struct stat st {};
        if (::fstat(in, &st) == 0) {
            ::fchmod(out, st.st_mode & 0777);
            const struct timespec t[2] = {st.st_atim, st.st_mtim};
            ::futimens(out, t);
        }
    }
    // A close may report a late write error, so it counts as a failure and prevents the rename.
    if (out >= 0 && ::close(out) != 0 && e == 0) e = errno;
    ::close(in);
    if (e == 0 && ::rename(voisin.c_str(), cible.c_str()) != 0) e = errno;
    if (e != 0) {
        ::unlink(voisin.c_str());
        return echec(e);
    }
    return true;
}

} // namespace vtr::playerbase
