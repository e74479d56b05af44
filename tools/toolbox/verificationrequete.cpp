/*
 * Builds the form bodies and page addresses for the check service, reads the redirect it may
 * answer with, and stores a page on disk. Values pass through EncoderFormulaire before they enter
 * a body, so a "&" or "=" inside a name cannot start another field. Addresses, the service's own
 * as well as a redirect's target, must first get through AdresseHttps, which has libcurl parse
 * them. The functions share no state and report failure by an empty string, Renvoi::Refuse or
 * false.
 */
#include "tools/toolbox/verificationrequete.h"

#include <curl/curl.h>

#include <memory>

#include "platform/atomicfile.h"
#include "platform/codepage.h"
#include "platform/tempdir.h"

namespace vtr::toolbox {
namespace {

// Explicit ranges keep the result independent of the locale, so an accented Windows-1252 letter is
// always escaped.
bool NonReserve(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

// High half first: 0xE9 gives "%E9". The unsigned type keeps both indexes within 0 to 15.
void Pourcent(std::string& sortie, unsigned char c) {
    constexpr char kHexa[] = "0123456789ABCDEF";
    sortie += '%';
    sortie += kHexa[c >> 4];
    sortie += kHexa[c & 15];
}

struct LibererUrl {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using Url = std::unique_ptr<CURLU, LibererUrl>;

// A part of a parsed address, empty when it has none.
std::string Partie(CURLU* u, CURLUPart partie, unsigned int drapeaux = 0) {
    char* t = nullptr;
    std::string resultat;
    // libcurl allocates the text, so it is copied and then released with curl_free, which accepts
    // null. A part that is absent returns an error code and leaves the result empty.
    if (curl_url_get(u, partie, &t, drapeaux) == CURLUE_OK && t) resultat = t;
    curl_free(t);
    return resultat;
}

// An https address with a host and no user name, parsed; null otherwise.
Url AdresseHttps(const std::string& adresse) {
    // Blanks, control characters and bytes from 0x7F up are refused before parsing, so no line
    // break can reach the parser.
    for (const unsigned char c : adresse)
        if (c <= ' ' || c >= 0x7F) return nullptr;
    Url u(curl_url());
    // With no flags libcurl does not guess a scheme: "host/page" fails here.
    if (!u || curl_url_set(u.get(), CURLUPART_URL, adresse.c_str(), 0) != CURLUE_OK) return nullptr;
    if (Partie(u.get(), CURLUPART_SCHEME) != "https" || Partie(u.get(), CURLUPART_HOST).empty() ||
        !Partie(u.get(), CURLUPART_USER).empty() || !Partie(u.get(), CURLUPART_PASSWORD).empty())
        return nullptr;
    return u;
}

} // namespace

std::string EncoderFormulaire(std::string_view valeur) {
    std::string sortie;
    // Three characters a byte is the worst case, so the loop never reallocates.
    sortie.reserve(valeur.size() * 3);
    for (const char c : valeur) {
        const auto o = static_cast<unsigned char>(c);
        if (NonReserve(o))
            sortie += c;
        else if (o == ' ')
            sortie += '+';
        else
            Pourcent(sortie, o);
    }
    return sortie;
}

std::string NormaliserPrenom(std::string_view prenom) {
    std::size_t n = 0;
    // "Ren\xE9e" gives "Ren"; a name that starts with such a byte gives an empty string.
    while (n < prenom.size() && static_cast<unsigned char>(prenom[n]) < 0x80)
        ++n;
    return std::string(prenom.substr(0, n));
}

std::string NormaliserNomFamille(std::string_view nom) {
    std::string sortie(nom);
    for (char& c : sortie) {
        // Plain char may be signed, and 0xC0 would then never match; the cast prevents that. One
        // byte replaces one byte, so the length stays the same.
        switch (static_cast<unsigned char>(c)) {
        case 0xC0:
            c = 'A';
            break;
        case 0xC7:
            c = 'C';
            break;
        case 0xC8:
        case 0xC9:
        case 0xCA:
        case 0xCB:
            c = 'E';
            break;
        case 0xE0:
            c = 'a';
            break;
        case 0xE7:
            c = 'c';
            break;
        case 0xE8:
        case 0xE9:
        case 0xEA:
        case 0xEB:
            c = 'e';
            break;
        case 0xF9:
            c = 'u';
            break;
        default:
            break;
        }
    }
    return sortie;
}

std::string PageService(std::string_view base, std::string_view chemin, std::string_view type) {
    if (type.empty()) return {};
    while (!base.empty() && base.back() == '/')
        base.remove_suffix(1);
    std::string adresse(base);
    if (!chemin.empty() && chemin.front() != '/') adresse += '/';
    adresse += chemin;
    while (!adresse.empty() && adresse.back() == '/')
        adresse.pop_back();
    if (!AdresseHttps(adresse)) return {};
    std::string segment;
    for (const char c : type) {
        const auto o = static_cast<unsigned char>(c);
        // The dot is escaped too, and "/" becomes "%2F". A blank becomes "%20", since "+" means a
        // blank only in form data.
        if (NonReserve(o) && c != '.')
            segment += c;
        else
            Pourcent(segment, o);
    }
    return adresse + "/" + segment + ".php";
}

std::string RequeteLicence(std::string_view licence, char sexe, std::string_view format) {
    // A zero sexe makes a view of length 0, so the field is still sent, as "SEXE=".
    std::string r = "LICENCE=" + EncoderFormulaire(licence) +
                    "&SEXE=" + EncoderFormulaire(std::string_view(&sexe, sexe ? 1 : 0));
    if (!format.empty()) r += "&TYPE=" + EncoderFormulaire(format);
    return r;
}

std::string RequeteNom(std::string_view nom, std::string_view prenom, char sexe) {
    return "NOM=" + EncoderFormulaire(nom) + "&PRENOM=" + EncoderFormulaire(prenom) +
           "&SEXE=" + EncoderFormulaire(std::string_view(&sexe, sexe ? 1 : 0)) + "&TYPE=html";
}

Renvoi LireRenvoi(std::string_view reponse, std::string_view adresseService, std::string& adresse) {
    adresse.clear();
    constexpr std::string_view kEntete = "Location:";
    if (reponse.substr(0, kEntete.size()) != kEntete) return Renvoi::Aucun;
    std::string_view reste = reponse.substr(kEntete.size());
    // Only the first line counts; without a line break the whole rest is taken.
    reste = reste.substr(0, reste.find_first_of("\r\n"));
    while (!reste.empty() && (reste.front() == ' ' || reste.front() == '\t'))
        reste.remove_prefix(1);
    while (!reste.empty() && (reste.back() == ' ' || reste.back() == '\t'))
        reste.remove_suffix(1);

    const Url service = AdresseHttps(std::string(adresseService));
    const Url cible = AdresseHttps(std::string(reste));
    if (!service || !cible) return Renvoi::Refuse;
    // The same host and port as the service: the page is the service's own.
    if (!equalsNoCase1252(Partie(service.get(), CURLUPART_HOST),
                          Partie(cible.get(), CURLUPART_HOST)) ||
        Partie(service.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT) !=
            Partie(cible.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT))
        return Renvoi::Refuse;
    // The address comes from the parsed form, so what is opened is what was compared.
    adresse = Partie(cible.get(), CURLUPART_URL);
    return adresse.empty() ? Renvoi::Refuse : Renvoi::Autorise;
}

bool EnregistrerPage(const TempDir& dossier, std::string_view nom, std::string_view octets,
                     std::string& chemin) {
    // Cleared first and set only after the write succeeds, so a failure never leaves an earlier
    // path behind.
    chemin.clear();
    if (!dossier.ok()) return false;
    const std::string fichier = dossier.filePath(nom);
    if (fichier.empty()) return false;
    if (!replaceFile(fichier, octets, 0600, nullptr, false)) return false;
    chemin = fichier;
    return true;
}

} // namespace vtr::toolbox
