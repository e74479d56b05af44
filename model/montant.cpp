#include "model/montant.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <locale>

#include "model/nombres.h"

namespace {

std::atomic<char> g_separateur{'.'};

constexpr std::size_t kLongueurLue = 11;

bool estChiffre(char c) {
    return c >= '0' && c <= '9';
}

bool tientSur32Bits(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

char GetSeparateurDecimal() {
    char separateur = 0;
    try {
        // The environment's locale, whatever setlocale has been told since.
        const std::locale utilisateur("");
        separateur = std::use_facet<std::numpunct<char>>(utilisateur).decimal_point();
    } catch (const std::exception&) {
        // A locale named in the environment but not installed.
    }
    // A separator of several bytes (or none) cannot stand in a 1252 text.
    if (separateur <= 0 || separateur > 0x7E) return '.';
    g_separateur = separateur;
    return separateur;
}

void SetSeparateurDecimal(char separateur) {
    g_separateur = separateur;
}

char SeparateurDecimal() {
    return g_separateur;
}

CMontant::CMontant(float valeur) {
    const double centimes = std::trunc(static_cast<double>(valeur) * 100.0);
    // NaN fails both tests.
    if (centimes >= std::numeric_limits<std::int32_t>::min() &&
        centimes <= std::numeric_limits<std::int32_t>::max())
        m_centimes = static_cast<std::int32_t>(centimes);
}

CMontant::CMontant(std::string_view texte) {
    texte = texte.substr(0, kLongueurLue);
    const auto virgule = texte.find(SeparateurDecimal());
    std::int64_t entier;
    std::int64_t centimes = 0;
    if (virgule == std::string_view::npos) {
        entier = vtr::LireEntier(texte);
    } else {
        entier = vtr::LireEntier(texte.substr(0, virgule));
        const std::string_view decimales = texte.substr(virgule + 1);
        if (!decimales.empty() && estChiffre(decimales[0])) {
            centimes = (decimales[0] - '0') * 10;
            if (decimales.size() > 1 && estChiffre(decimales[1])) centimes += decimales[1] - '0';
        }
        if (entier == 0 && texte.find('-') != std::string_view::npos) centimes = -centimes;
    }
    // Computed wide and refused when it does not fit, where the 32-bit
    // product used to wrap into an amount of the wrong sign.
    const std::int64_t total = entier * 100 + (entier < 0 ? -centimes : centimes);
    if (tientSur32Bits(total)) m_centimes = static_cast<std::int32_t>(total);
}

std::string CMontant::GetTexte() const {
    std::string texte;
    if (m_centimes == 0) return texte;
    const std::int32_t entier = m_centimes / 100;
    if (entier == 0 && m_centimes < 0) texte += '-';
    vtr::AjouterEntier(texte, entier);
    texte += SeparateurDecimal();
    vtr::AjouterEntier(texte, std::abs(m_centimes % 100), 2);
    return texte;
}
