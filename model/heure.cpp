/*
 * Keeps a time as one count of minutes and converts it to and from short texts.
 */
#include "model/heure.h"

#include "model/nombres.h"

void CHeure::Set(int heures, int minutes) {
    // The largest result, 255 * 60 + 255 = 15555, fits in 16 bits.
    m_minutes = static_cast<std::uint16_t>((heures & 0xFF) * 60 + (minutes & 0xFF));
}

std::string CHeure::GetTexte() const {
    std::string texte;
    if (m_minutes == 0) return texte;
    const int heures = m_minutes / 60;
    const int minutes = m_minutes % 60;
    if (heures < 10) texte += ' ';
    vtr::AjouterEntier(texte, heures);
    texte += 'h';
    if (minutes != 0) vtr::AjouterEntier(texte, minutes, 2);
    return texte;
}

void CHeure::SetTexte(std::string_view texte) {
    // Cleared first, so refused text leaves no time instead of the previous one.
    m_minutes = 0;
    std::int64_t minutes = 0;
    for (const char separateur : {'H', 'h', ':'}) {
        const auto pos = texte.find(separateur);
        if (pos != std::string_view::npos) {
            minutes = vtr::LireEntier(texte.substr(pos + 1));
            break;
        }
    }
    // The whole hour is checked, not its low byte, which turned 265 into 9h.
    const std::int64_t heures = vtr::LireEntier(texte);
    if (heures < 0 || heures > 23 || minutes < 0 || minutes > 59) return;
    // "9h30" gives 9 * 60 + 30 = 570; "0h00" gives 0, which is no time.
    m_minutes = static_cast<std::uint16_t>(heures * 60 + minutes);
}
