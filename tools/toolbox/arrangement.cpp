/*
 * Spreads the planned matches of one day over the courts, as a menu command called by the host.
 * _ArrangeCourt first reads every slot of the day to learn the matches and the span of their
 * times, then builds a CGrilleCourts of courts by time steps and blocks the cells of linked
 * tournaments. Matches then leave the list one by one for the lowest free court. One whose own
 * court is taken goes back to the end of the list with a "<<n>>" mark in its court text, and one
 * that finds no court is reported by SignalerMatchNonPlace.
 */
#include "tools/toolbox/arrangement.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/codepage.h"
#include "print/common/listecreneaux.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"
#include "tools/toolbox/module.h"

namespace vtr::toolbox {

namespace {

using vtr::extension::Copier;
using vtr::extension::Texte;

// Windows-1252.
#define CHAINE(id, texte)                                                                          \
    { VTR_RT_STRING, id, texte, sizeof(texte) - 1 }
// The text is split after \xE9 because the following "e" is a hexadecimal digit and would be read
// as part of the escape. The length leaves out the closing zero.
constexpr VtrRessource kChaines[] = {
    CHAINE(130, "---> ERREUR la dur\xE9"
                "e d'un match (%s) et le pas du planning doivent \xEAtre "
                "compris entre 1 et 1440 minutes"),
};
#undef CHAINE
const ChainesSupplementaires g_Chaines(kChaines, std::size(kChaines));

constexpr int kPasMax = 1440;

// The time of a planned match in minutes, none without a time.
std::optional<int> Heure(const DllCreneau& r) {
    // A copy, as the text is put in form before it is converted and the slot must keep its own.
    std::string t(Texte(r.boiteMatch.heure));
    if (t.empty()) return std::nullopt;
    vtr::extension::FormaterHeure(t);
    return ConvertirHeure(t);
}

// The index of a court text among the names, -1 when it is none of them
// (no court, a marker, a court not in the tournament).
// A box holds at most the first 19 characters of a longer name.
int IndexCourt(const std::vector<std::string>& noms, std::string_view court) {
    // Case is ignored, and of two names alike in their first 19 characters the first one wins.
    if (court.empty()) return -1;
    constexpr std::size_t n = sizeof(DllBoite::court) - 1;
    for (std::size_t i = 0; i < noms.size(); ++i)
        if (vtr::equalsNoCase1252(std::string_view(noms[i]).substr(0, n), court))
            return static_cast<int>(i);
    return -1;
}

// Looks for "<<" alone, so a mark without a number, for which NumeroMarque gives -1, still counts
// as one.
bool EstMarque(std::string_view court) {
    return court.find("<<") != std::string_view::npos;
}

// The number of a "<<n>>" marker, -1 without one.
int NumeroMarque(std::string_view court) {
    // "<<12>>" gives 12, as reading stops at the first character that is not a digit. "<<-1>>"
    // gives -1, the same as no mark at all.
    const std::size_t p = court.find("<<");
    if (p == std::string_view::npos) return -1;
    std::string_view t = court.substr(p + 2);
    bool negatif = false;
    if (!t.empty() && t.front() == '-') {
        negatif = true;
        t.remove_prefix(1);
    }
    int n = 0;
    bool chiffre = false;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        chiffre = true;
        // Capped at each digit: n never exceeds 32767, so n * 10 + 9 stays within an int however
        // long the number is.
        n = std::min(n * 10 + (c - '0'), 0x7FFF);
    }
    if (!chiffre) return -1;
    return negatif ? -n : n;
}

// Writes over the court text of the local slot only, so the index of the old court has to be taken
// before the call.
void Marquer(DllCreneau& r, int court) {
    Copier(r.boiteMatch.court, "<<" + std::to_string(court) + ">>");
}

void SignalerMatchNonPlace(VtrDocument doc, FonctionsHote* hote, const DllCreneau& r) {
    DllSelection sel{};
    vtr::extension::LireSelection(doc, hote, sel);
    sel.taille = Etat().v0997 ? kTailleDllSelection : kTailleMinDllSelection;
    sel.vues = VUE_PLANNING | VUE_TABLEAU;
    sel.epreuve = r.epreuve;
    sel.tableau = r.tableau;
    sel.boite = r.boite;
    sel.court = -1;
    sel.heure = sel.minute = 255;
    const std::string_view heure = Texte(r.boiteMatch.heure);
    const std::string quand = heure.empty() ? ChargerChaine(88) : std::string(heure);
    // The mark holds the index of the court the match had; -1, for none known, selects the text
    // without that case.
    const int numero = NumeroMarque(Texte(r.boiteMatch.court));
    const std::string texte = Formater(ChargerChaine(numero == -1 ? 89 : 90), quand);
    vtr::extension::EnvoyerMessage(doc, hote, ChargerChaine(87), nullptr);
    vtr::extension::EnvoyerMessage(doc, hote, texte, &sel);
    // A host may pass a shorter table, so its size is checked to cover the pointer before the
    // pointer is read.
    if (hote->taille >= offsetof(FonctionsHote, HoteSetSelection) + 8 && hote->HoteSetSelection)
        hote->HoteSetSelection(doc, &sel);
}

} // namespace

// With times from 540 to 600, a length of 90 and a step of 15, a match takes 6 cells and the grid
// has (60 + 90) / 15 + 1 = 11 columns, room for the last match to its end. When fin is below
// debut, as with no timed match, there are no columns.
CGrilleCourts::CGrilleCourts(int courts, int debut, int fin, int duree, int pas)
    : courts_(std::max(courts, 0)), colonnes_(0), debut_(debut), pas_(std::max(pas, 1)),
      // A match shorter than a step still takes the step it starts in.
      cellules_(duree > 0 ? std::max(duree / pas_, 1) : 0) {
    if (fin >= debut) colonnes_ = (fin - debut + std::max(duree, 0)) / pas_ + 1;
    cases_.assign(static_cast<std::size_t>(courts_) * static_cast<std::size_t>(colonnes_), 0);
}

// Rounds down for times from debut_ on: with 540 and a step of 15, 547 falls in column 0. A time
// just before debut_ would also give 0, so debut_ has to be the earliest time used.
int CGrilleCourts::Colonne(int heure) const {
    return (heure - debut_) / pas_;
}

// Gives the lowest court whose cells are free for the whole match, or -1. The caller relies on
// this order to tell that a match's own court is taken.
int CGrilleCourts::ChercherCourtLibre(int heure) const {
    if (cellules_ == 0 || colonnes_ == 0) return -1;
    const int c = Colonne(heure);
    if (c < 0 || c >= colonnes_) return -1;
    const int fin = std::min(c + cellules_, colonnes_);
    for (int v = 0; v < courts_; ++v) {
        const std::uint8_t* ligne = &cases_[static_cast<std::size_t>(v) * colonnes_];
        if (std::all_of(ligne + c, ligne + fin, [](std::uint8_t x) { return x == 0; })) return v;
    }
    return -1;
}

// A court or time outside the grid is ignored, and cells already taken may be taken again, as by
// linked matches that overlap.
void CGrilleCourts::Occuper(int court, int heure) {
    if (court < 0 || court >= courts_ || colonnes_ == 0) return;
    const int c = Colonne(heure);
    if (c < 0 || c >= colonnes_) return;
    const int fin = std::min(c + cellules_, colonnes_);
    std::fill(&cases_[static_cast<std::size_t>(court) * colonnes_ + c],
              &cases_[static_cast<std::size_t>(court) * colonnes_ + fin], 1);
}

} // namespace vtr::toolbox

using namespace vtr::toolbox;

VTR_EXPORT std::int32_t VTR_CALL _MenuArrangeCourtEnabled(VtrDocument doc, VtrFenetre*,
                                                          std::int32_t, FonctionsHote* hote) {
    DllSelection s{};
    if (!vtr::extension::LireSelection(doc, hote, s) || !(s.vues & VUE_PLANNING)) return 0;
    const int courts = vtr::extension::CompterCourts(doc, hote);
    if (courts < 1) return 0;
    DllCreneau r{};
    // Starts at -1 to count the matches outside the named courts too; one slot found anywhere is
    // enough.
    for (int c = -1; c < courts; ++c)
        if (vtr::extension::LireCreneau(doc, hote, s.jour, c, 0, r)) return 1;
    return 0;
}

VTR_EXPORT std::int32_t VTR_CALL _ArrangeCourt(VtrDocument doc, VtrFenetre*, std::int32_t,
                                               FonctionsHote* hote) {
    using namespace vtr::extension;
    LierHote(doc, hote);
    // Every path returns 1, so the result does not tell whether a match was moved.
    if (!VerifierCourtsUniques(doc, hote, 87)) return 1;
    DllSelection s{};
    if (!LireSelection(doc, hote, s)) return 1;
    const std::vector<std::string> noms = LireCourts(doc, hote);
    const int nbCourts = static_cast<int>(noms.size());

    const int duree = LireReglagePlanning("Duree", 90);
    const int pas = LireReglagePlanning("Step", 15);
    // Tested before any slot is read, so a bad setting changes nothing in the document.
    if (duree < 1 || duree > kPasMax || pas < 1 || pas > kPasMax) {
        AfficherMessage(doc, hote,
                        Formater(ChargerChaine(130), "Duree " + std::to_string(duree) + ", Step " +
                                                         std::to_string(pas)),
                        87);
        return 1;
    }

    // The matches of this tournament, and those of linked tournaments on
    // courts of the same name: these hold their court but are never moved.
    CListeCreneaux liste;
    struct Lie {
        int court;
        int heure;
    };
    std::vector<Lie> lies;
    int debut = 0, fin = -1;
    // fin below debut means no time seen yet, so the first one sets both ends. Times 600, 540 and
    // 660 give 540 to 660.
    auto Borner = [&](int h) {
        if (fin < debut) {
            debut = fin = h;
        } else {
            debut = std::min(debut, h);
            fin = std::max(fin, h);
        }
    };
    for (int c = nbCourts; c >= 0; --c) {
        const int court = c == nbCourts ? -1 : c;
        DllCreneau r{};
        // The cap ends the loop even if the host keeps answering.
        for (int k = 0; k < 0x7FFF && LireCreneau(doc, hote, s.jour, court, k, r); ++k) {
            const std::optional<int> h = Heure(r);
            // Linked matches widen the span as well; otherwise their cells could lie outside the
            // grid and be ignored.
            if (h) Borner(*h);
            if (r.document != doc) {
                if (h && court >= 0) lies.push_back({court, *h});
                continue;
            }
            liste.Ajouter(r);
        }
    }

    // The size needs the full span of times, which is why the linked matches were set aside until
    // now. They are entered before any match is placed.
    CGrilleCourts grille(nbCourts, debut, fin, duree, pas);
    for (const Lie& l : lies)
        grille.Occuper(l.court, l.heure);

    int prochain = 0; // the court of the next match without a time
    bool change = false;
    DllCreneau r{};
    while (liste.ExtraireSuivant(r)) {
        const std::optional<int> h = Heure(r);
        // A view into r, so Marquer changes what it shows; w is worked out before a mark is
        // written.
        const std::string_view court = Texte(r.boiteMatch.court);
        int v = -1;
        if (!h) {
            // Matches without a time take courts 0, 1, 2 and so on, one each, whatever the grid
            // holds. Once the courts run out they are reported.
            if (prochain < nbCourts) v = prochain++;
        } else {
            v = grille.ChercherCourtLibre(*h);
        }
        const int w = IndexCourt(noms, court);
        if (v == -1) {
            // A match on its second try already carries the index of its old court, and w is now
            // -1, so a new mark would lose it.
            if (!EstMarque(court)) Marquer(r, w);
            SignalerMatchNonPlace(doc, hote, r);
            continue;
        }
        // The search gives the lowest free court, so v above w means w is taken. With the mark in
        // place w is -1 next time, so a match goes back only once and the loop ends.
        if (h && w != -1 && v > w) {
            // Its own court is taken at that time: placed again after every
            // other match, as one without a known court.
            Marquer(r, w);
            liste.AjouterEnFin(r);
            continue;
        }
        if (v != w) {
            DllBoite b = r.boiteMatch;
            b.taille = static_cast<std::uint16_t>(r.taille - 16);
            Copier(b.court, noms[static_cast<std::size_t>(v)]);
            if (hote->taille >= offsetof(FonctionsHote, HoteSetBoite) + 8 && hote->HoteSetBoite &&
                hote->HoteSetBoite(doc, r.epreuve, r.tableau, r.boite, &b))
                change = true;
        }
        // Done also for a match that keeps its court, so that later ones do not get it.
        if (h) grille.Occuper(v, *h);
    }
    // One call for the whole run, and only if the host accepted at least one change.
    if (change && hote->taille >= offsetof(FonctionsHote, HoteValiderCopie) + 8 &&
        hote->HoteValiderCopie)
        hote->HoteValiderCopie(doc, 1, ChargerChaine(85).c_str());
    return 1;
}
