/*
 * Posts a list of licence numbers and keeps the answer text together with its parsed attributes,
 * from which the ranking of each licence is then looked up. A query must therefore come before the
 * lookups, which read the stored answer without touching the network. Parsing is plain text search
 * bounded by the closing tag, and the error value stays at kPasDeReponse until the attributes have
 * been accepted.
 */
#include "web/rankweb/serviceclassements.h"

#include <charconv>

#include "web/rankweb/licence.h"

namespace vtr::rankweb {
namespace {

constexpr std::string_view kFin = "</joueurs>";

// The number that starts at p and runs to the closing quote: an optional
// minus sign and decimal digits, nothing else.
bool LireNombre(std::string_view texte, std::size_t p, long& valeur) {
    // An empty value fails here, and a missing quote too. The output is written after full
    // success, so callers keep their own initial value otherwise.
    const std::size_t quote = texte.find('\'', p);
    if (quote == std::string_view::npos || quote == p) return false;
    const char* debut = texte.data() + p;
    const char* fin = texte.data() + quote;
    long v = 0;
    auto [ptr, ec] = std::from_chars(debut, fin, v);
    // The conversion must end exactly at the quote: "12a" stops early and is refused, as is a
    // number too large for a long.
    if (ec != std::errc() || ptr != fin) return false;
    valeur = v;
    return true;
}

// The date is DDMMYY read as a number, so a leading zero vanishes: 050324 is 50324, giving day 5
// and month 3. Day 31 is accepted for every month.
bool DateValide(long n) {
    const long jour = n / 10000, mois = (n % 10000) / 100;
    return n > 0 && n <= 311299 && jour >= 1 && jour <= 31 && mois >= 1 && mois <= 12;
}

std::string_view SansBlancs(std::string_view t) {
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    return t;
}

} // namespace

void AnalyserReponse(std::string_view reponse, EtatReponse& etat) {
    // Set first, so that each early return below reports an unreadable answer.
    etat.erreur = kPasDeReponse;
    const std::size_t fin = reponse.find(kFin);
    if (fin == std::string_view::npos) return;
    // Without the closing tag the answer counts as cut short; what follows the tag is ignored.
    reponse = reponse.substr(0, fin);
    constexpr std::string_view kErr = "<joueurs err='";
    const std::size_t e = reponse.find(kErr);
    if (e == std::string_view::npos) return;
    long erreur = 0;
    if (!LireNombre(reponse, e + kErr.size(), erreur) || erreur < -32768 || erreur > 32767) return;

    constexpr std::string_view kExpire = "expire='", kNb = "nb='";
    const std::size_t x = reponse.find(kExpire, e + kErr.size());
    if (x != std::string_view::npos) {
        long expiration = 0, nombre = 0;
        // The count is searched after the expiry, so it is read only when "expire" is present. If
        // it is missing the count becomes 0, and the lookups then find no licence.
        const std::size_t n = reponse.find(kNb, x + kExpire.size());
        if (!LireNombre(reponse, x + kExpire.size(), expiration)) return;
        if (n != std::string_view::npos && !LireNombre(reponse, n + kNb.size(), nombre)) return;
        // A negative count is no count at all.
        if (nombre < 0 || nombre > 32767) return;
        // The plausibility test runs first, so the expiry check receives only dates with a
        // possible day and month.
        if (!DateValide(expiration) || IsClassementPerime(expiration))
            expiration = DateDansDeuxJours();
        etat.expiration = expiration;
        etat.nombre = static_cast<int>(nombre);
    }
    etat.erreur = static_cast<int>(erreur);
}

std::string ClassementLicence(std::string_view reponse, const EtatReponse& etat,
                              std::string_view licence) {
    // An answer that names no licence says nothing of these: they stay as
    // they are rather than lose their rankings.
    if (etat.erreur != 0 || etat.nombre < 1) return kLicenceAbsente;
    if (const std::size_t fin = reponse.find(kFin); fin != std::string_view::npos)
        reponse = reponse.substr(0, fin);
    // Padding at the end of the number is dropped before the search; a number made of spaces alone
    // is treated as absent.
    while (!licence.empty() && licence.back() == ' ')
        licence.remove_suffix(1);
    if (licence.empty()) return kLicenceAbsente;
    std::string cle = "<lic>";
    cle += licence;
    const std::size_t l = reponse.find(cle);
    if (l == std::string_view::npos) return kLicenceAbsente;
    const std::size_t apres = l + cle.size();
    const std::size_t c = reponse.find("<clt>", apres);
    // The ranking belongs to this licence only before the next one starts.
    const std::size_t suivante = reponse.find("<lic>", apres);
    // The licence was found but has no ranking of its own, so the result is empty, which differs
    // from kLicenceAbsente: the caller can tell "no ranking" from "leave the record alone".
    if (c == std::string_view::npos || (suivante != std::string_view::npos && c > suivante))
        return {};
    // 5 is the length of "<clt>".
    const std::size_t debut = c + 5;
    const std::size_t fermant = reponse.find('<', debut);
    if (fermant == std::string_view::npos) return {};
    std::string_view texte = SansBlancs(reponse.substr(debut, fermant - debut));
    // A ranking the base cannot hold, or holding control bytes, is not
    // written: the record waits for a sound answer.
    if (texte.size() > kLongueurClassement) return kLicenceAbsente;
    for (unsigned char ch : texte)
        if (ch < 0x20 || ch == 0x7F) return kLicenceAbsente;
    return std::string(texte);
}

CServiceClassements::CServiceClassements(std::string adresse, OptionsHttp options)
    : CClientHttp("VtrRankWeb", options), m_Adresse(std::move(adresse)) {}

int CServiceClassements::InterrogerService(std::string_view liste) {
    std::string corps = "LICENCE=";
    corps += liste;
    // Reset before the request, so a failed transfer cannot return the error value of an earlier
    // answer. The count and expiry are left as they were.
    m_Etat.erreur = kPasDeReponse;
    const char* r = Telecharger(m_Adresse.c_str(), true, corps.c_str(), static_cast<int>(corps.size()));
    if (!r || GetLongueurCorps() == 0) {
        m_Reponse.clear();
        return m_Etat.erreur;
    }
    // The answer is copied with its explicit length, so later lookups work on the object's own
    // text and an embedded zero byte does not shorten it.
    m_Reponse.assign(r, static_cast<std::size_t>(GetLongueurCorps()));
    AnalyserReponse(m_Reponse, m_Etat);
    return m_Etat.erreur;
}

std::string CServiceClassements::GetClassementLicence(std::string_view licence) const {
    return ClassementLicence(m_Reponse, m_Etat, licence);
}

} // namespace vtr::rankweb
