#pragma once
// The client of the ranking service: one form post of licence numbers, and
// the reading of its answer
//   <joueurs err='0' expire='DDMMYY' nb='N'><lic>...</lic><clt>...</clt>...</joueurs>
// Answers are hostile until read: anything malformed counts as no valid
// answer (error 4).

#include <string>
#include <string_view>

#include "web/common/clienthttp.h"

namespace vtr::rankweb {

// Error value of an answer that could not be read.
constexpr int kPasDeReponse = 4;
// Ranking text of a licence absent from the answer (its record is left as
// it is).
inline constexpr const char* kLicenceAbsente = "ERR";
// The longest ranking the base keeps.
constexpr std::size_t kLongueurClassement = 9;

struct EtatReponse {
    int erreur = kPasDeReponse;
    int nombre = 0;
    long expiration = 0;
};

// Reads the attributes of an answer into the state. A missing "expire"
// keeps the expiry and count as they were; an expiry already past becomes
// two days from now.
void AnalyserReponse(std::string_view reponse, EtatReponse& etat);
// The ranking of one licence in an answer read into that state: empty, a
// ranking, or kLicenceAbsente.
std::string ClassementLicence(std::string_view reponse, const EtatReponse& etat,
                              std::string_view licence);

class CServiceClassements : public CClientHttp {
public:
    CServiceClassements(std::string adresse, OptionsHttp options);

    // Posts "LICENCE=" and the list; returns the answer's error value.
    int InterrogerService(std::string_view liste);
    std::string GetClassementLicence(std::string_view licence) const;

    const std::string& GetAdresse() const { return m_Adresse; }
    int GetErreur() const { return m_Etat.erreur; }
    int GetNombre() const { return m_Etat.nombre; }
    long GetExpiration() const { return m_Etat.expiration; }

private:
    std::string m_Adresse;
    EtatReponse m_Etat;
    std::string m_Reponse;
};

} // namespace vtr::rankweb
