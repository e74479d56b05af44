/*
 * Reads the service's answer into a separate player record, completes the tournament's player from
 * it and words the first difference that remains. The caller runs these steps in that order, so a
 * blank that was just filled is not reported as an error. Both later steps first require equal
 * licences: an unknown licence leaves the service's record empty, and a player who has a licence
 * is then reported as not referenced. The flag "longue" chooses whether the long or the short
 * licence and ranking fields are compared.
 */
#include "tools/toolbox/verificationreponse.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "web/common/lecteurxml.h"

namespace vtr::toolbox {
namespace {

// Elements of a known player's answer, by position.
constexpr int kNbElements = 11;
// Positions count start tags after the error code, whatever the tags are called. Positions 5, 7
// and 8 are read to keep the count but are not used.
enum : int {
    kSexe = 0,
    kNom = 1,
    kPrenom = 2,
    kLicence = 3,
    kClassement = 4,
    kNaissance = 6,
    kClub = 9,
    kNationalite = 10,
};

// Widths of the record's text fields, in characters.
constexpr std::size_t kCarLicence = 9;
constexpr std::size_t kCarLicenceLongue = 19;
constexpr std::size_t kCarNom = 19;
constexpr std::size_t kCarPrenom = 19;
constexpr std::size_t kCarNaissance = 11;
constexpr std::size_t kCarClassement = 5;
constexpr std::size_t kCarClassementLong = 9;
constexpr std::size_t kCarClub = 39;

// A field filled to its last byte has no final zero; the search stops at N and the whole field is
// returned.
template <std::size_t N> std::string_view Lire(const char (&champ)[N]) {
    const void* zero = std::memchr(champ, 0, N);
    return {champ, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - champ) : N};
}

// Keeps the smallest of the wanted width, the text's length and N - 1, so a final zero always
// remains. The text must not point into the field itself, which is cleared before the copy.
template <std::size_t N> void Ecrire(char (&champ)[N], std::string_view texte, std::size_t n) {
    static_assert(N > 1);
    n = std::min({n, texte.size(), N - 1});
    std::memset(champ, 0, N);
    std::memcpy(champ, texte.data(), n);
}

std::string_view Licence(const DllJoueur& j, bool longue) {
    return longue ? Lire(j.licenceLongue) : Lire(j.licence);
}

std::string_view Classement(const DllJoueur& j, bool longue) {
    return longue ? Lire(j.classementSimpleLong) : Lire(j.classementSimple);
}

std::string_view SansBlancs(std::string_view t) {
    constexpr const char* kBlancs = " \t\r\n";
    const std::size_t d = t.find_first_not_of(kBlancs);
    if (d == std::string_view::npos) return {};
    return t.substr(d, t.find_last_not_of(kBlancs) - d + 1);
}

// The text of the next element from pos, which moves past its start tag;
// false when no further element starts. Closing tags, comments and
// declarations are passed over.
bool ElementSuivant(std::string_view r, std::size_t& pos, std::string& texte) {
    for (;;) {
        const std::size_t lt = r.find('<', pos);
        if (lt == std::string_view::npos || lt + 1 >= r.size()) return false;
        const std::size_t gt = r.find('>', lt + 1);
        if (gt == std::string_view::npos) return false;
        pos = gt + 1;
        const char c = r[lt + 1];
        if (c == '/' || c == '!' || c == '?') continue;
        // An empty element such as "<club/>" still takes its position; skipping it would shift all
        // the following ones.
        if (r[gt - 1] == '/') {
            texte.clear(); // an empty element
            return true;
        }
        // The text ends at the next tag or at the end of the answer. Since pos stays just after
        // the start tag, a nested element is found by the next call and counts as a position of
        // its own. Entities are decoded last, so that an encoded "<" is not taken for a tag.
        const std::size_t fin = std::min(r.find('<', pos), r.size());
        texte = DecoderEntitesXml(std::string(SansBlancs(r.substr(pos, fin - pos))));
        return true;
    }
}

// Replaces one placeholder, "%s" or else "%c", both two characters long: "--->%c" with "F" gives
// "--->F". A text without a placeholder comes back unchanged.
std::string Formater(std::uint32_t numero, std::string_view valeur) {
    std::string t = ChaineVerification(numero);
    std::size_t p = t.find("%s");
    if (p == std::string::npos) p = t.find("%c");
    if (p != std::string::npos) t.replace(p, 2, valeur);
    return t;
}

// Windows-1252.
#define CHAINE(id, texte)                                                                          \
    { VTR_RT_STRING, id, texte, sizeof(texte) - 1 }

// The stored size leaves out the final zero, and ChaineVerification relies on it to build its
// string.
constexpr VtrRessource kChaines[] = {
    CHAINE(kChaineMiseAJourJoueurs, "Mise \xE0 jour joueurs"),
    CHAINE(kChaineSexeErrone, "Sexe du joueur erron\xE9 --->%c   "),
    CHAINE(kChaineClassementErrone, "Classement erron\xE9 --->%s   "),
    CHAINE(kChaineNaissanceErronee, "Date de naissance erron\xE9"
                                    "e --->%s   "),
    CHAINE(kChaineNonReference, "Joueur non r\xE9"
                                "f\xE9"
                                "renc\xE9 \xE0 la f\xE9"
                                "d\xE9ration sous ce no --->%s   "),
    CHAINE(kChaineCorrect, "OK informations correctes"),
    CHAINE(kChaineServiceAbsent, "Service Web non disponible ...."),
    CHAINE(kChaineNomErrone, "Nom mal orthographi\xE9 --->%s"),
    CHAINE(kChaineRenvoiRefuse, "Page non affich\xE9"
                                "e, adresse refus\xE9"
                                "e --->%s"),
};

#undef CHAINE

} // namespace

const VtrRessource* ChainesVerification(std::uint32_t& nombre) {
    nombre = static_cast<std::uint32_t>(std::size(kChaines));
    return kChaines;
}

std::string ChaineVerification(std::uint32_t numero) {
    std::uint32_t taille = 0;
    const void* d = VtrChercherRessource(kChaines, static_cast<std::uint32_t>(std::size(kChaines)),
                                         VTR_RT_STRING, numero, &taille);
    return d ? std::string(static_cast<const char*>(d), taille) : std::string();
}

// "12/05/1987" and "1987" both give 1987. An empty or unreadable date gives 0, so two such dates
// compare as equal.
int AnneeNaissance(std::string_view date) {
    const std::size_t barre = date.rfind('/');
    if (barre != std::string_view::npos) date.remove_prefix(barre + 1);
    date = SansBlancs(date);
    int annee = 0;
    const auto r = std::from_chars(date.data(), date.data() + date.size(), annee);
    return r.ec == std::errc() ? annee : 0;
}

// True means that the answer was understood, which includes a licence unknown to the service: the
// record then stays empty with index -1.
bool LireReponseWeb(std::string_view r, DllJoueur& s) {
    std::memset(&s, 0, sizeof s);
    s.taille = kTailleDllJoueur;
    s.index = -1;
    const std::size_t joueur = r.find("<joueur");
    if (joueur == std::string_view::npos) return false;
    const std::size_t err = r.find("err='", joueur);
    if (err == std::string_view::npos) return false;
    // Skips the five characters of "err='" to reach the code's first digit.
    std::size_t pos = err + 5;
    long code = 0;
    const auto lu = std::from_chars(r.data() + pos, r.data() + r.size(), code);
    if (lu.ec != std::errc()) return false;
    // A licence the service does not know: nothing to read.
    if (code != 0) return true;
    // Still inside the "joueur" start tag, so the next "<" found is that of its first child.
    pos = static_cast<std::size_t>(lu.ptr - r.data());

    std::array<std::string, kNbElements> t;
    // The texts are gathered first, so the record receives player data only when all eleven
    // elements were found.
    for (std::string& texte : t)
        if (!ElementSuivant(r, pos, texte)) {
            std::memset(&s, 0, sizeof s);
            s.taille = kTailleDllJoueur;
            s.index = -1;
            return false;
        }
    s.sexe = t[kSexe].empty() ? '\0' : t[kSexe][0];
    Ecrire(s.nom, t[kNom], kCarNom);
    Ecrire(s.prenom, t[kPrenom], kCarPrenom);
    Ecrire(s.licence, t[kLicence], kCarLicence);
    Ecrire(s.licenceLongue, t[kLicence], kCarLicenceLongue);
    Ecrire(s.classementSimple, t[kClassement], kCarClassement);
    Ecrire(s.classementSimpleLong, t[kClassement], kCarClassementLong);
    Ecrire(s.naissance, t[kNaissance], kCarNaissance);
    Ecrire(s.club, t[kClub], kCarClub);
    // An empty nationality leaves the mark at 0.
    s.etranger = !t[kNationalite].empty() && t[kNationalite][0] != 'N' ? 1 : 0;
    return true;
}

// Fills blanks and keeps what the tournament already holds, except for the foreigner mark. The
// result tells the caller whether there is anything to save.
bool CompleterJoueur(DllJoueur& j, const DllJoueur& s, bool longue) {
    if (Licence(j, longue) != Licence(s, longue)) return false;
    bool change = false;
    const auto remplir = [&](auto& champ, std::string_view valeur, std::size_t n) {
        if (!Lire(champ).empty() || valeur.empty()) return;
        Ecrire(champ, valeur, n);
        change = true;
    };
    remplir(j.prenom, Lire(s.prenom), kCarPrenom);
    const std::string classement(Classement(s, longue));
    // The blank is looked for in the field this host uses, but both widths are written so that
    // they agree.
    if (Classement(j, longue).empty() && !classement.empty()) {
        Ecrire(j.classementSimple, classement, kCarClassement);
        Ecrire(j.classementSimpleLong, classement, kCarClassementLong);
        change = true;
    }
    const std::string_view double_ =
        longue ? Lire(j.classementDoubleLong) : Lire(j.classementDouble);
    // The answer gives one ranking, which also serves for doubles: with both rankings blank and
    // "15/2" received, both become "15/2".
    if (double_.empty() && !classement.empty()) {
        Ecrire(j.classementDouble, classement, kCarClassement);
        Ecrire(j.classementDoubleLong, classement, kCarClassementLong);
        change = true;
    }
    remplir(j.naissance, Lire(s.naissance), kCarNaissance);
    remplir(j.club, Lire(s.club), kCarClub);
    // This mark has no blank state, so the service's value replaces it whenever they differ.
    if (j.etranger != s.etranger) {
        j.etranger = s.etranger;
        change = true;
    }
    return change;
}

// Stops at the first difference, so a player with several errors gets one message at a time.
std::string ComparerJoueur(const DllJoueur& j, const DllJoueur& s, bool longue) {
    if (Licence(j, longue) != Licence(s, longue))
        return Formater(kChaineNonReference, Licence(j, longue));
    // A sex the service left out is shown as an empty value, not as a zero byte in the message.
    if (j.sexe != s.sexe)
        return Formater(kChaineSexeErrone, std::string_view(&s.sexe, s.sexe ? 1 : 0));
    if (Lire(j.nom) != Lire(s.nom)) return Formater(kChaineNomErrone, Lire(s.nom));
    if (Classement(j, longue) != Classement(s, longue))
        return Formater(kChaineClassementErrone, Classement(s, longue));
    // The year alone counts: "01/01/1980" and "15/06/1980" pass as equal.
    if (AnneeNaissance(Lire(j.naissance)) != AnneeNaissance(Lire(s.naissance)))
        return Formater(kChaineNaissanceErronee, Lire(s.naissance));
    return ChaineVerification(kChaineCorrect);
}

} // namespace vtr::toolbox
