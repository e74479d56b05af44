/*
 * Holds the choice and widths of the player-list columns, starting from built-in defaults that
 * Charger overrides with what the settings section gives.
 */
#include "shell/colonnesliste.h"

#include <charconv>

#include "model/chaines.h"
#include "model/fichierini.h"

namespace vtr {

namespace {

constexpr std::int16_t kLargeurs[NB_COLONNES_LISTE] = {44,  360, 100, 100, 160, 90,  90,
                                                       90,  300, 500, 80,  150, 400, 100,
                                                       240, 400, 100, 100, 100, 400, 400};
} // namespace

ColonnesListe::ColonnesListe() : colonnes{0, 1, 6} {
    for (int i = 0; i < NB_COLONNES_LISTE; ++i)
        largeurs[i] = kLargeurs[i];
}

void ColonnesListe::Charger(CFichierIni& ini, const std::string& section) {
    const std::string avant = ini.GetSection();
    const VtrMetriques* metriques = ini.GetMetriques();
    ini.SetSection(section);
    const std::string critere = ini.GetChaine("Critere");
    // Character i stands for column i: "0100001" shows columns 1 and 6. An empty text keeps the
    // defaults, and one without any '1' shows column 1 alone.
    if (!critere.empty()) {
        colonnes.clear();
        for (int i = 0; i < NB_COLONNES_LISTE && i < static_cast<int>(critere.size()); ++i)
            if (critere[i] == '1') colonnes.push_back(i);
        if (colonnes.empty()) colonnes = {1};
    }
    const std::string largeur = ini.GetChaine("Largeur");
    // The caller goes on using the same ini object, so its section and metrics are put back.
    ini.SetSection(avant, metriques);
    for (int i = 0; i < NB_COLONNES_LISTE; ++i) {
        // Fields are four characters plus one separator, so column 2 starts at 10. A field that
        // does not begin with a number, or is outside 1 to 5000, keeps its default.
        const std::size_t pos = 5 * static_cast<std::size_t>(i);
        if (largeur.size() < pos + 4) break;
        int v = 0;
        const auto r = std::from_chars(largeur.data() + pos, largeur.data() + pos + 4, v);
        if (r.ec == std::errc() && v > 0 && v <= 5000) largeurs[i] = static_cast<std::int16_t>(v);
    }
}

std::string TitreColonne(int colonne) {
    if (colonne < 0 || colonne >= NB_COLONNES_LISTE) return {};
    return Chaine(6100 + static_cast<std::uint32_t>(colonne));
}

} // namespace vtr
