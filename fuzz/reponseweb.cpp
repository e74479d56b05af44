// The player check service's answer over any bytes: read into a record,
// then completed and compared as the command does, and the redirect check.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "tools/toolbox/verificationreponse.h"
#include "tools/toolbox/verificationrequete.h"

namespace {

// N comes from the array's type, so the search stays inside the field even when no zero is there.
// A field of 9 holds at most 8 characters and its zero.
template <std::size_t N> bool Termine(const char (&champ)[N]) {
    return std::memchr(champ, 0, N) != nullptr;
}

// The size member is checked too, since a reader that overwrote it would spoil the record.
bool Sain(const DllJoueur& j) {
    return Termine(j.licence) && Termine(j.nom) && Termine(j.prenom) && Termine(j.naissance) &&
           Termine(j.classementSimple) && Termine(j.classementDouble) && Termine(j.club) &&
           Termine(j.licenceLongue) && Termine(j.classementSimpleLong) &&
           Termine(j.classementDoubleLong) && j.taille == kTailleDllJoueur;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reponse(reinterpret_cast<const char*>(data), size);
    DllJoueur service;
    const bool lu = vtr::toolbox::LireReponseWeb(reponse, service);
    // Checked before lu is looked at: a refused answer must also leave a sound record.
    if (!Sain(service)) std::abort();
    if (lu) {
        DllJoueur joueur{};
        joueur.taille = kTailleDllJoueur;
        // The player starts with the service's licences and nothing else, so completing has empty
        // fields to fill.
        std::memcpy(joueur.licenceLongue, service.licenceLongue, sizeof joueur.licenceLongue);
        std::memcpy(joueur.licence, service.licence, sizeof joueur.licence);
        // The parity of the input size sets the flag, the same for completing and comparing, so
        // both settings get tried.
        vtr::toolbox::CompleterJoueur(joueur, service, size % 2 == 0);
        if (!Sain(joueur)) std::abort();
        if (vtr::toolbox::ComparerJoueur(joueur, service, size % 2 == 0).empty()) std::abort();
    }
    std::string adresse;
    const vtr::toolbox::Renvoi r =
        vtr::toolbox::LireRenvoi(reponse, "https://localhost:8443/ws/12/controle/FFT.php", adresse);
    // rfind from position 0 can match only at the start, so this tests the prefix. Any other
    // outcome must leave the address empty.
    if (r == vtr::toolbox::Renvoi::Autorise && adresse.rfind("https://", 0) != 0) std::abort();
    if (r != vtr::toolbox::Renvoi::Autorise && !adresse.empty()) std::abort();
    return 0;
}
