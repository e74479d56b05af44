#pragma once
// The small HTTP client of the web programs and the tools extension: a GET,
// a signed form POST, and the reading of a whole answer.
//
// Over libcurl. HTTPS only, with the peer's certificate and name always
// checked, TLS 1.2 or later, connect and low-speed timeouts, no redirect
// after a POST, a status other than 2xx counted as a failure, and answers
// capped in size. The request signature (headers "Accept-Char" and
// "Accept-Age") authenticates nothing; the services expect it.

#include <cstddef>
#include <cstdint>
#include <string>

struct OptionsHttp {
    // CA bundle to trust; empty: the system's store.
    std::string fichierAutorites;
    long secondesConnexion = 20;
    // An answer slower than one byte a second for this long is abandoned.
    long secondesLenteur = 30;
    long secondesTotal = 600;
    std::size_t tailleMaximale = 32u << 20;
    // A GET follows https redirects unless this is cleared (a redirect is
    // then a failed status).
    bool suivreRenvois = true;
};

class CClientHttp {
public:
    // Codes of the last error besides libcurl's own (which are positive).
    static constexpr long kSansAdresse = -1;
    static constexpr long kAdresseRefusee = -2;
    static constexpr long kStatutRefuse = -3;
    static constexpr long kReponseTropLongue = -4;

    // referant: the deliverable's name, sent as the referer of a POST.
    explicit CClientHttp(std::string referant, OptionsHttp options = {});
    ~CClientHttp();
    CClientHttp(const CClientHttp&) = delete;
    CClientHttp& operator=(const CClientHttp&) = delete;

    // A GET of the address; conditional adds the fixed "If-Modified-Since".
    // The answer waits to be read by LireReponse or Telecharger.
    bool OuvrirUrl(const char* adresse, bool conditionnel);
    // A form POST of the body (already form-encoded; -1: up to its zero)
    // to the address without its query part, with the request signature.
    bool PosterFormulaire(const char* adresse, const char* corps, int longueur = -1);
    // GET (poster false) or POST, then the whole answer as a zero-terminated
    // text owned by the client until the next read; null on failure, the
    // previous answer kept.
    const char* Telecharger(const char* adresse, bool poster, const char* corps = nullptr,
                            int longueur = -1);
    // Reads the next bytes of the answer of the last open or post into a
    // buffer; 0 at its end. For callers with their own reading loop.
    int LireReponse(void* tampon, int taille);

    long GetDerniereErreur() const { return m_DerniereErreur; }
    // Byte count of the last answer read by Telecharger; the answer may hold
    // zero bytes, which do not end it.
    int GetLongueurCorps() const { return static_cast<int>(m_Corps.size()); }
    long GetStatutHttp() const { return m_Statut; }

    // The signature of a body at a time: CRC-32 of "<body> <time in hex>".
    static std::uint32_t Signature(const char* corps, std::size_t longueur, std::int64_t temps);

private:
    bool Executer(const std::string& adresse, bool poster, const char* corps, std::size_t longueur,
                  bool conditionnel);

    void* m_Session = nullptr; // CURL*
    std::string m_Referant;
    OptionsHttp m_Options;
    std::string m_Attente; // answer of the last open or post, not yet read
    std::size_t m_PositionAttente = 0;
    bool m_AttenteValide = false;
    std::string m_Corps; // last answer read
    long m_DerniereErreur = 0;
    long m_Statut = 0;
};
