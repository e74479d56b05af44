// The ranking service's answer over any bytes: its attributes, then the
// ranking of every licence it names and of a few it does not.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "web/rankweb/serviceclassements.h"

namespace {

void Verifier(const std::string& classement) {
    if (classement == vtr::rankweb::kLicenceAbsente) return;
    if (classement.size() > vtr::rankweb::kLongueurClassement) std::abort();
    for (unsigned char c : classement)
        if (c < 0x20) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reponse(reinterpret_cast<const char*>(data), size);
    vtr::rankweb::EtatReponse etat;
    vtr::rankweb::AnalyserReponse(reponse, etat);
    if (etat.nombre < 0) std::abort();
    for (std::size_t p = reponse.find("<lic>"); p != std::string_view::npos;
         p = reponse.find("<lic>", p + 1)) {
        const std::string_view licence = reponse.substr(p + 5, 8);
        Verifier(vtr::rankweb::ClassementLicence(reponse, etat, licence));
    }
    for (const char* licence : {"", " ", "1000001B", "0000001A"})
        Verifier(vtr::rankweb::ClassementLicence(reponse, etat, licence));
    return 0;
}
