// The text filter's line reader against any bytes, in every layout: each
// player it fills has terminated texts.

#include <cstdint>
#include <cstring>
#include <string>

#include "filters/tab/lignestab.h"

using namespace vtr::filtretab;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Disposition d;
    // The first byte sets several choices at once: 5 gives type 2, the quote (bit 4 is set), and
    // columns 6, 13, 20 and so on. Columns stay within 1 to 40.
    d.type = data[0] % 3;
    // A zero byte becomes ';', so the separator is never the terminator of a text.
    d.separateur = static_cast<char>(data[1] ? data[1] : ';');
    d.guillemet = (data[0] & 4) ? '"' : 0;
    for (int g = 0; g < NB_GENRES; ++g)
        d.colonnes.push_back({g, 1 + (g * 7 + data[0]) % 40});
    const std::string texte =
        PreparerTexte(std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    std::size_t total = Echantillon(texte).size();
    for (auto ligne : DecouperLignes(texte)) {
        // Zeroed for each line, so no text is carried over from the line before.
        DllJoueur j{};
        LireLigne(d, ligne, OptionsHote{}, j);
        total += strnlen(j.nom, sizeof j.nom) + strnlen(j.commentaire, sizeof j.commentaire);
        total += LigneJoueur(d, j, OptionsHote{}).size();
    }
    // The mask makes this 0 whatever the total, while the lengths are still used.
    return static_cast<int>(total & 0);
}
