/*
 * Fetches tournament records from the host and sends it message lines, through the table of
 * functions the host supplied. Each reader clears the caller's record and sets its size word, then
 * calls the host only if the entry is present. When it is absent the reader answers false and the
 * record stays zero but for its size. The presence test must stay to the left of each call, since
 * it also covers a null table.
 */
#include "types/common/lecturehote.h"

#include "types/common/texte.h"

namespace vtrtypes {
namespace {

template <class R> void preparer(R& r, std::uint16_t taille) {
    // Clearing comes first, as the size word lies inside the record.
    std::memset(&r, 0, sizeof r);
    r.taille = taille;
}

} // namespace

bool LectureHote::a(std::size_t offset) const {
    // The table's own size word says how far it may be read, and the whole pointer must fit: with
    // 8-byte pointers, an entry at offset 16 needs a size of at least 24.
    if (!hote_ || hote_->taille < offset + sizeof(void*)) return false;
    void* f = nullptr;
    std::memcpy(&f, reinterpret_cast<const unsigned char*>(hote_) + offset, sizeof f);
    return f != nullptr;
}

bool LectureHote::tournoi(DllTournoi& r) const {
    preparer(r, kTailleDllTournoi);
    return a(offsetof(FonctionsHote, HoteGetTournoi)) && hote_->HoteGetTournoi(document_, &r);
}

bool LectureHote::epreuve(int e, DllEpreuve& r) const {
    preparer(r, kTailleDllEpreuve);
    return a(offsetof(FonctionsHote, HoteGetEpreuve)) && hote_->HoteGetEpreuve(document_, e, &r);
}

bool LectureHote::tableau(int e, int t, DllTableau& r) const {
    preparer(r, kTailleDllTableau);
    return a(offsetof(FonctionsHote, HoteGetTableau)) && hote_->HoteGetTableau(document_, e, t, &r);
}

bool LectureHote::boite(int e, int t, int b, DllBoite& r) const {
    preparer(r, kTailleDllBoite);
    return a(offsetof(FonctionsHote, HoteGetBoite)) && hote_->HoteGetBoite(document_, e, t, b, &r);
}

bool LectureHote::joueur(int j, DllJoueur& r) const {
    preparer(r, kTailleDllJoueur);
    return a(offsetof(FonctionsHote, HoteGetJoueur)) && hote_->HoteGetJoueur(document_, j, &r);
}

bool LectureHote::selection(DllSelection& r) const {
    preparer(r, kTailleDllSelection);
    return a(offsetof(FonctionsHote, HoteGetSelection)) && hote_->HoteGetSelection(document_, &r);
}

DllSelection reference(int joueur, int e, int t, int b) {
    DllSelection r;
    // Two 0xFF bytes read as -1 in a 16-bit field, the value for none.
    std::memset(&r, 0xFF, sizeof r);
    r.taille = kTailleMinDllSelection;
    r.joueur = static_cast<std::int16_t>(joueur);
    r.epreuve = static_cast<std::int16_t>(e);
    r.tableau = static_cast<std::int16_t>(t);
    r.boite = static_cast<std::int16_t>(b);
    return r;
}

bool LectureHote::message(std::string_view texte, int joueur, int e, int t, int b) const {
    if (!a(offsetof(FonctionsHote, HoteAfficherMessage))) return false;
    // A string_view need not end with a zero, while the host is given a C string; hence the copy.
    Tampon<128> ligne;
    ligne.ajouter(texte);
    const DllSelection ref = reference(joueur, e, t, b);
    return hote_->HoteAfficherMessage(document_, ligne.c_str(), &ref) != 0;
}

bool LectureHote::titre(const char* texte) const {
    // The null reference is what sets a title apart from a message line.
    return a(offsetof(FonctionsHote, HoteAfficherMessage)) &&
           hote_->HoteAfficherMessage(document_, texte, nullptr) != 0;
}

} // namespace vtrtypes
