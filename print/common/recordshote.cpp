/*
 * Calls the host through its function table, turning a short table or a null entry into a plain
 * refusal. The record readers share one path: prepare the record, check the indexes where there
 * are some, check the table entry, call it, and prepare the record again if the host refuses.
 * CourtExiste follows the same checks without a record, and CompterCourts is built on it by asking
 * for court after court. No state is kept between calls.
 */
#include "print/common/recordshote.h"

namespace vtr::extension {

namespace {

// True when the table is long enough to hold the entry at this offset.
bool A(const FonctionsHote* hote, std::size_t offset) {
    // The entry must fit whole: with 8-byte pointers, an offset of 32 needs a taille of at least
    // 40. This comes before the test for a null entry, because reading that pointer from a shorter
    // table would go past its end.
    return hote && hote->taille >= offset + sizeof(void*);
}

template <class R> void Preparer(R& rec, std::uint16_t taille) {
    // Clearing comes first, since it would wipe the size word too. It works on raw bytes, so R
    // must stay a plain structure.
    std::memset(&rec, 0, sizeof rec);
    rec.taille = taille;
}

} // namespace

std::uint32_t VersionHote(const FonctionsHote* hote) {
    if (!hote || hote->taille < 32) return 0;
    return hote->version;
}

bool LireTournoi(VtrDocument doc, FonctionsHote* hote, DllTournoi& rec) {
    Preparer(rec, kTailleDllTournoi);
    if (!A(hote, offsetof(FonctionsHote, HoteGetTournoi)) || !hote->HoteGetTournoi) return false;
    if (hote->HoteGetTournoi(doc, &rec)) return true;
    // A host that refuses may already have written part of the record, so it is cleared again.
    Preparer(rec, kTailleDllTournoi);
    return false;
}

bool LireJoueur(VtrDocument doc, FonctionsHote* hote, int joueur, DllJoueur& rec) {
    Preparer(rec, kTailleDllJoueur);
    // The record is prepared before this test, so a refused index also leaves it clean.
    if (joueur < 0 || joueur > 0x7FFF) return false;
    if (!A(hote, offsetof(FonctionsHote, HoteGetJoueur)) || !hote->HoteGetJoueur) return false;
    if (hote->HoteGetJoueur(doc, joueur, &rec)) return true;
    Preparer(rec, kTailleDllJoueur);
    return false;
}

bool LireEpreuve(VtrDocument doc, FonctionsHote* hote, int epreuve, DllEpreuve& rec) {
    Preparer(rec, kTailleDllEpreuve);
    if (epreuve < 0 || epreuve > 0x7FFF) return false;
    if (!A(hote, offsetof(FonctionsHote, HoteGetEpreuve)) || !hote->HoteGetEpreuve) return false;
    if (hote->HoteGetEpreuve(doc, epreuve, &rec)) return true;
    Preparer(rec, kTailleDllEpreuve);
    return false;
}

bool LireTableau(VtrDocument doc, FonctionsHote* hote, int epreuve, int tableau, DllTableau& rec) {
    Preparer(rec, kTailleDllTableau);
    if (epreuve < 0 || tableau < 0 || epreuve > 0x7FFF || tableau > 0x7FFF) return false;
    if (!A(hote, offsetof(FonctionsHote, HoteGetTableau)) || !hote->HoteGetTableau) return false;
    if (hote->HoteGetTableau(doc, epreuve, tableau, &rec)) return true;
    Preparer(rec, kTailleDllTableau);
    return false;
}

bool LireBoite(VtrDocument doc, FonctionsHote* hote, int epreuve, int tableau, int boite,
               DllBoite& rec) {
    Preparer(rec, kTailleDllBoite);
    // Player 0 is a valid index for LireJoueur, so an unfilled box needs -1. Each Preparer resets
    // it to 0, hence the second assignment below.
    rec.joueur = -1;
    if (epreuve < 0 || tableau < 0 || boite < 0 || epreuve > 0x7FFF || tableau > 0x7FFF ||
        boite > 0x7FFF)
        return false;
    if (!A(hote, offsetof(FonctionsHote, HoteGetBoite)) || !hote->HoteGetBoite) return false;
    if (hote->HoteGetBoite(doc, epreuve, tableau, boite, &rec)) return true;
    Preparer(rec, kTailleDllBoite);
    rec.joueur = -1;
    return false;
}

bool LireCreneau(VtrDocument doc, FonctionsHote* hote, int jour, int court, int creneau,
                 DllCreneau& rec) {
    Preparer(rec, kTailleDllCreneau);
    // A court of -1 is let through to the host, unlike the other indexes.
    if (jour < 0 || court < -1 || creneau < 0 || jour > 0x7FFF || court > 0x7FFF ||
        creneau > 0x7FFF)
        return false;
    if (!A(hote, offsetof(FonctionsHote, HoteGetCreneau)) || !hote->HoteGetCreneau) return false;
    if (hote->HoteGetCreneau(doc, jour, court, creneau, &rec)) return true;
    Preparer(rec, kTailleDllCreneau);
    return false;
}

bool LireSelection(VtrDocument doc, FonctionsHote* hote, DllSelection& rec) {
    Preparer(rec, kTailleDllSelection);
    if (!A(hote, offsetof(FonctionsHote, HoteGetSelection)) || !hote->HoteGetSelection)
        return false;
    if (hote->HoteGetSelection(doc, &rec)) return true;
    Preparer(rec, kTailleDllSelection);
    return false;
}

bool CourtExiste(VtrDocument doc, FonctionsHote* hote, int court) {
    // Answered without the host, so it holds even with no table.
    if (court == -1) return true;
    if (court < 0 || court > 0x7FFF) return false;
    if (!A(hote, offsetof(FonctionsHote, HoteGetCourt)) || !hote->HoteGetCourt) return false;
    char nom[kTailleNomCourt] = {};
    return hote->HoteGetCourt(doc, court, nom) != 0;
}

int CompterCourts(VtrDocument doc, FonctionsHote* hote) {
    int n = 0;
    // Stops at the first refused number, so courts after a gap are not counted. The bound ends the
    // loop for a host that accepts everything.
    while (n < 0x7FFF && CourtExiste(doc, hote, n))
        ++n;
    return n;
}

bool EnvoyerMessage(VtrDocument doc, FonctionsHote* hote, std::string_view texte,
                    const DllSelection* ref) {
    if (!A(hote, offsetof(FonctionsHote, HoteAfficherMessage)) || !hote->HoteAfficherMessage)
        return false;
    // A string_view need not end with a zero; the copy does, and it lives until the call returns.
    const std::string copie(texte);
    return hote->HoteAfficherMessage(doc, copie.c_str(), ref) != 0;
}

} // namespace vtr::extension
