/*
 * Sends https GET requests and form POSTs through one reused libcurl handle and holds the answer
 * in memory. OuvrirUrl and PosterFormulaire both go through Executer, which checks the address,
 * sets up the handle and fills m_Attente. The caller then reads that buffer piece by piece with
 * LireReponse, or uses Telecharger, which does the request itself and moves the answer into
 * m_Corps. A false or null result leaves its reason in m_DerniereErreur, either one of the class's
 * own codes or a libcurl code; success does not reset it.
 */
#include "web/common/clienthttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <mutex>

#include "platform/clock.h"
#include "web/common/crc32.h"

namespace {

constexpr const char* kAgent = "Vantrel HTTP Web Client";
constexpr const char* kDateConditionnelle = "If-Modified-Since: Fri, 22 Sep 2000 15:41:13 GMT";

void InitialiserCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Lower case, no prefix: 255 gives "ff". std::to_chars writes no terminator, hence the end
// pointer.
std::string Hexa(std::uint64_t v) {
    char t[20];
    const auto r = std::to_chars(t, t + sizeof t, v, 16);
    return std::string(t, r.ptr);
}

struct Reception {
    std::string* tampon;
    std::size_t maximum;
    bool tropLong = false;
};

size_t Recevoir(char* donnees, size_t taille, size_t nombre, void* contexte) {
    auto* r = static_cast<Reception*>(contexte);
    const size_t n = taille * nombre;
    // A block that would pass the limit is refused whole: with 900 bytes held and a limit of 1000,
    // a block of 200 adds nothing and ends the transfer.
    if (r->tampon->size() + n > r->maximum) {
        r->tropLong = true;
        return 0; // makes libcurl stop with a write error
    }
    r->tampon->append(donnees, n);
    return n;
}

// The address as libcurl will use it, or empty when it is not an https
// address with a host. A POST leaves the query part out.
std::string AdresseVerifiee(const char* adresse, bool sansRequete) {
    CURLU* u = curl_url();
    if (!u) return {};
    std::string resultat;
    // With no flags set, libcurl guesses no scheme, so a bare host name fails here.
    if (curl_url_set(u, CURLUPART_URL, adresse, 0) == CURLUE_OK) {
        char* schema = nullptr;
        char* hote = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &schema, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &hote, 0) == CURLUE_OK && schema && hote && *hote &&
            std::strcmp(schema, "https") == 0) {
            // A null part is removed: "/a?x=1#b" becomes "/a" for a POST and "/a?x=1" for a GET.
            if (sansRequete) curl_url_set(u, CURLUPART_QUERY, nullptr, 0);
            curl_url_set(u, CURLUPART_FRAGMENT, nullptr, 0);
            char* complet = nullptr;
            if (curl_url_get(u, CURLUPART_URL, &complet, 0) == CURLUE_OK && complet)
                resultat = complet;
            curl_free(complet);
        }
        curl_free(schema);
        curl_free(hote);
    }
    curl_url_cleanup(u);
    return resultat;
}

} // namespace

CClientHttp::CClientHttp(std::string referant, OptionsHttp options)
    : m_Referant(std::move(referant)), m_Options(std::move(options)) {
    InitialiserCurl();
    // May be null; Executer then fails with CURLE_FAILED_INIT.
    m_Session = curl_easy_init();
}

CClientHttp::~CClientHttp() {
    if (m_Session) curl_easy_cleanup(static_cast<CURL*>(m_Session));
}

// Body "a=1" at time 255 gives the CRC-32 of "a=1 ff". The body counts only up to its first null
// character.
std::uint32_t CClientHttp::Signature(const char* corps, std::size_t longueur, std::int64_t temps) {
    // The text the services check: the body as text, one blank, the time in
    // lower-case hexadecimal.
    std::string texte(corps ? corps : "", corps ? strnlen(corps, longueur) : 0);
    texte += ' ';
    texte += Hexa(static_cast<std::uint64_t>(temps));
    return vtr::Crc32(texte);
}

bool CClientHttp::OuvrirUrl(const char* adresse, bool conditionnel) {
    if (!adresse) {
        m_DerniereErreur = kSansAdresse;
        return false;
    }
    return Executer(adresse, false, nullptr, 0, conditionnel);
}

bool CClientHttp::PosterFormulaire(const char* adresse, const char* corps, int longueur) {
    if (!adresse) {
        m_DerniereErreur = kSansAdresse;
        return false;
    }
    if (!corps) corps = "";
    // A negative length means that corps ends with a null character.
    const std::size_t n = longueur < 0 ? std::strlen(corps) : static_cast<std::size_t>(longueur);
    return Executer(adresse, true, corps, n, false);
}

bool CClientHttp::Executer(const std::string& adresse, bool poster, const char* corps,
                           std::size_t longueur, bool conditionnel) {
    // Cleared before any check, so after a failed request LireReponse returns 0 rather than old
    // data. m_Corps is left alone.
    m_Attente.clear();
    m_PositionAttente = 0;
    m_AttenteValide = false;
    m_Statut = 0;
    auto* c = static_cast<CURL*>(m_Session);
    if (!c) {
        m_DerniereErreur = CURLE_FAILED_INIT;
        return false;
    }
    const std::string verifiee = AdresseVerifiee(adresse.c_str(), poster);
    if (verifiee.empty()) {
        m_DerniereErreur = kAdresseRefusee;
        return false;
    }
    // Drops the options of the previous request but keeps open connections for reuse; every option
    // therefore has to be set again below.
    curl_easy_reset(c);
    curl_easy_setopt(c, CURLOPT_URL, verifiee.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_Options.fichierAutorites.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, m_Options.fichierAutorites.c_str());
    curl_easy_setopt(c, CURLOPT_USERAGENT, kAgent);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The floor of one second matters because libcurl reads 0 as its default connection timeout,
    // and as no limit for the two settings that follow.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, std::max(1L, m_Options.secondesConnexion));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, m_Options.secondesLenteur));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, std::max(1L, m_Options.secondesTotal));
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, nullptr);

    curl_slist* entetes = curl_slist_append(nullptr, "Accept: */*");
    // An empty value removes the header, so libcurl does not wait for a 100 Continue before
    // sending a larger body.
    entetes = curl_slist_append(entetes, "Expect:");
    std::string signature, age;
    if (poster) {
        // One reading of the clock serves both headers, so the signature can be recomputed from
        // the age sent with it.
        const std::int64_t t = vtr::now();
        signature = "Accept-Char: " + Hexa(Signature(corps, longueur, t));
        age = "Accept-Age: " + Hexa(static_cast<std::uint64_t>(t));
        entetes = curl_slist_append(entetes, signature.c_str());
        entetes = curl_slist_append(entetes, age.c_str());
        entetes = curl_slist_append(entetes, "Content-Type: application/x-www-form-urlencoded");
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // libcurl keeps only the pointer, so corps must live until curl_easy_perform returns.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, corps);
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(longueur));
        curl_easy_setopt(c, CURLOPT_REFERER, m_Referant.c_str());
        // A redirect would carry the body elsewhere, or drop it.
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    } else {
        // A 304 answer makes the call return false with kStatutRefuse, while m_Statut keeps 304.
        if (conditionnel) entetes = curl_slist_append(entetes, kDateConditionnelle);
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, m_Options.suivreRenvois ? 1L : 0L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, entetes);

    Reception reception{&m_Attente, m_Options.tailleMaximale};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Recevoir);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reception);
    const CURLcode r = curl_easy_perform(c);
    curl_slist_free_all(entetes);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &m_Statut);

    // Tested before r, which in this case only reports a write error.
    if (reception.tropLong) {
        m_DerniereErreur = kReponseTropLongue;
        m_Attente.clear();
        return false;
    }
    if (r != CURLE_OK) {
        m_DerniereErreur = static_cast<long>(r);
        m_Attente.clear();
        return false;
    }
    if (m_Statut < 200 || m_Statut > 299) {
        m_DerniereErreur = kStatutRefuse;
        m_Attente.clear();
        return false;
    }
    m_AttenteValide = true;
    return true;
}

// Hands out the answer in order without adding a terminator: 10 bytes read through a buffer of 4
// come as 4, 4, 2, then 0. A return of 0 also means there is no valid answer.
int CClientHttp::LireReponse(void* tampon, int taille) {
    if (!m_AttenteValide || !tampon || taille <= 0) return 0;
    const std::size_t n =
        std::min(static_cast<std::size_t>(taille), m_Attente.size() - m_PositionAttente);
    std::memcpy(tampon, m_Attente.data() + m_PositionAttente, n);
    m_PositionAttente += n;
    return static_cast<int>(n);
}

const char* CClientHttp::Telecharger(const char* adresse, bool poster, const char* corps,
                                     int longueur) {
    if (!adresse) {
        m_DerniereErreur = kSansAdresse;
        return nullptr;
    }
    const bool ok = poster ? PosterFormulaire(adresse, corps, longueur) : OuvrirUrl(adresse, false);
    if (!ok) return nullptr; // the previous answer stays valid
    // The returned pointer belongs to m_Corps and holds until the next successful Telecharger or
    // the object's end. The swap avoids a copy, and LireReponse has nothing left to read
    // afterwards.
    m_Corps.swap(m_Attente);
    m_Attente.clear();
    m_AttenteValide = false;
    return m_Corps.c_str();
}
