#pragma once
// The tournament as a plug-in reads it: records asked of the host through
// its table, each with its size word set and zeroed first, and message
// lines. Every call checks that the table the host handed reaches the
// entry, so a short or empty table reads as nothing.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "plugin-sdk/fonctionshote.h"

namespace vtrtypes {

// The text of a fixed field: up to its terminator, never beyond the array.
template <std::size_t N> std::string_view champ(const char (&c)[N]) {
    const void* fin = std::memchr(c, '\0', N);
    return {c, fin ? static_cast<std::size_t>(static_cast<const char*>(fin) - c) : N};
}

class LectureHote {
public:
    LectureHote(VtrDocument document, FonctionsHote* hote) : document_(document), hote_(hote) {}

    bool tournoi(DllTournoi& r) const;
    bool epreuve(int e, DllEpreuve& r) const;
    bool tableau(int e, int t, DllTableau& r) const;
    bool boite(int e, int t, int b, DllBoite& r) const;
    bool joueur(int j, DllJoueur& r) const;
    // The main frame's selection; false when the host gives none.
    bool selection(DllSelection& r) const;

    // A messages-window line of that text (cut to the 128 characters of a
    // message), referring to what the indices name (-1 for none).
    bool message(std::string_view texte, int joueur, int e, int t, int b) const;
    // The title of the next listing; null closes the messages window.
    bool titre(const char* texte) const;

private:
    // True when the table holds the entry at that offset.
    bool a(std::size_t offset) const;

    VtrDocument document_;
    FonctionsHote* hote_;
};

// The reference of a message line: 0xFF throughout, size word 16, then the
// player, event, draw and box.
DllSelection reference(int joueur, int e, int t, int b);

} // namespace vtrtypes
