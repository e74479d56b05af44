#include "types/ch/echellesuisse.h"

#include <algorithm>
#include <cstring>

#include "platform/inifile.h"
#include "types/common/classement16.h"

namespace vtrtypes {
namespace {

constexpr std::uint16_t kNC = EchelleSuisse::kNC;
constexpr std::int32_t kNombreMax = 0x7FFF;

// The class of a ranking value, null for none.
const Classe* classeDe(const TableClasses& t, std::uint16_t v) {
    if (v == EchelleSuisse::kVide) return nullptr;
    if (v == kNC) return t.derniere();
    if (v > t.positions()) return v < kNC ? t.classeValeur(kNC - v) : nullptr;
    return t.classePosition(v);
}

// Whether a value other than unset and NC is one the table holds.
bool tient(const TableClasses& t, std::uint16_t v) {
    if (v >= 1 && v <= t.positions()) return true;
    const std::int32_t c = kNC - v;
    return t.avecValeurs() && c >= t.valeurMin() && c <= t.valeurMax();
}

void ajouterMilliemes(std::int32_t n, TexteClassement& t) {
    t.ajouterEntier(n / 1000);
    t.ajouter('.');
    const std::int32_t m = n % 1000;
    t.ajouter(static_cast<char>('0' + m / 100));
    t.ajouter(static_cast<char>('0' + m / 10 % 10));
    t.ajouter(static_cast<char>('0' + m % 10));
}

void accumuler(std::int32_t& v, char c) {
    v = std::min(v * 10 + (c - '0'), kNombreMax);
}

// A position after its class name: blanks and dots left out, and the "N"
// the position is written with ("N2 N17").
std::int32_t lirePosition(const char* p) {
    std::int32_t v = 0;
    bool debut = true;
    for (; *p; ++p) {
        if (*p == ' ' || *p == '.') continue;
        if (debut && (*p == 'N' || *p == 'n')) {
            debut = false;
            continue;
        }
        if (!estChiffre(*p)) break;
        debut = false;
        accumuler(v, *p);
    }
    return v;
}

// A competition value after its class name, in thousandths: "5.123" and
// "5.1" (a decimal point and up to three decimals), or digits alone, read as
// thousandths ("5123"); blanks left out.
std::int32_t lireValeur(const char* p) {
    std::int32_t entier = 0;
    std::int32_t decimales = 0;
    int nombreDecimales = 0;
    bool point = false;
    for (; *p; ++p) {
        if (*p == ' ') continue;
        if (*p == '.') {
            point = true;
            continue;
        }
        if (!estChiffre(*p)) break;
        if (!point) {
            accumuler(entier, *p);
        } else if (nombreDecimales < 3) {
            decimales = decimales * 10 + (*p - '0');
            ++nombreDecimales;
        }
    }
    if (!point) return entier;
    for (; nombreDecimales < 3; ++nombreDecimales)
        decimales *= 10;
    return std::min(entier * 1000 + decimales, kNombreMax);
}

} // namespace

std::shared_ptr<const void> EchelleSuisse::lireParametres(const vtr::IniFile* ini) {
    if (!ini) return std::make_shared<const EchelleSuisse>(TableClasses(), TableClasses());
    return std::make_shared<const EchelleSuisse>(
        TableClasses::lire(*ini, "VtrTypesCh-Classement-Messieur"),
        TableClasses::lire(*ini, "VtrTypesCh-Classement-Dame"));
}

void* creerClassementSuisse(const ContexteObjets& c) {
    return Classement16::creer(std::static_pointer_cast<const EchelleSuisse>(c.parametres));
}

std::uint16_t EchelleSuisse::lire(const char* texte, std::uint8_t sexe) const {
    if (std::strcmp(texte, "NC") == 0) return kNC;
    const TableClasses& t = table(sexe);
    const Classe* k = t.classeNommee(texte);
    if (!k) return kVide;
    const char* reste = texte + k->nom.size();
    // A number the class cannot hold leaves the ranking unset rather than
    // giving a value of no class, or one the file cannot keep.
    if (k->dePositions()) {
        const std::int32_t p = lirePosition(reste);
        return p >= 1 && p <= t.positions() ? static_cast<std::uint16_t>(p) : kVide;
    }
    const std::int32_t c = lireValeur(reste);
    return t.avecValeurs() && c >= t.valeurMin() && c <= t.valeurMax()
               ? static_cast<std::uint16_t>(kNC - c)
               : kVide;
}

void EchelleSuisse::ecrire(std::uint16_t v, std::uint8_t sexe, TexteClassement& t) const {
    if (v == kNC) {
        t.ajouter("NC");
        return;
    }
    const Classe* k = classeDe(table(sexe), v);
    if (!k) return;
    t.ajouter(k->nom);
    if (!k->dePositions()) {
        t.ajouter(' ');
        ajouterMilliemes(kNC - v, t);
    } else if (k->a != 0) {
        t.ajouter(' ');
        ajouterMilliemes(v, t);
    } else {
        t.ajouter(" N");
        t.ajouterEntier(v);
    }
}

const char* EchelleSuisse::serie(std::uint16_t v, std::uint8_t sexe) const {
    const Classe* k = classeDe(table(sexe), v);
    return k ? k->libelle.c_str() : nullptr;
}

std::uint16_t EchelleSuisse::meilleur(std::uint16_t v, std::uint8_t sexe) const {
    const TableClasses& t = table(sexe);
    const auto positionB = static_cast<std::uint16_t>(t.positions());
    const auto valeurMax = static_cast<std::uint16_t>(kNC - t.valeurMax());
    if (v == kVide) return kNC;
    if (v == kNC) {
        if (t.avecValeurs()) return static_cast<std::uint16_t>(kNC - t.valeurMin());
        return positionB;
    }
    // The positions are tested first, so a walk that reached them ends
    // whatever the competition values are.
    if (v <= positionB) return static_cast<std::uint16_t>(v - 1);
    if (v == valeurMax) return positionB;
    return static_cast<std::uint16_t>(v - 1);
}

std::uint16_t EchelleSuisse::pire(std::uint16_t v, std::uint8_t sexe) const {
    const TableClasses& t = table(sexe);
    if (v == kVide || v == kNC) return kVide;
    if (t.avecValeurs() && v == kNC - t.valeurMin()) return kNC;
    if (v == t.positions()) {
        return t.avecValeurs() ? static_cast<std::uint16_t>(kNC - t.valeurMax()) : kNC;
    }
    return static_cast<std::uint16_t>(v + 1);
}

std::uint16_t EchelleSuisse::moyenne(IClassement* const* membres, std::uint8_t nombre) const {
    // The sex of the last member names the tables of the common scale.
    std::uint8_t sexe = 0;
    for (std::uint8_t i = 0; membres && i < nombre; ++i)
        if (membres[i]) sexe = static_cast<std::uint8_t>(membres[i]->GetSexe() & 1);
    const TableClasses& t = table(sexe);
    // One code a value, best first: positions, competition values, NC.
    const std::int32_t b = t.positions();
    const std::int32_t largeur = t.avecValeurs() ? t.valeurMax() - t.valeurMin() + 1 : 0;
    const std::int32_t codeNC = b + largeur + 1;
    std::int64_t somme = 0;
    std::int32_t comptes = 0;
    for (std::uint8_t i = 0; membres && i < nombre; ++i) {
        if (!membres[i]) continue;
        const auto v = static_cast<std::uint16_t>(membres[i]->GetValeur());
        if (v == kVide) continue;
        std::int32_t code;
        if (v == kNC)
            code = codeNC;
        else if (tient(t, v))
            code = v <= b ? v : b + t.valeurMax() - (kNC - v) + 1;
        else
            continue;
        somme += code;
        ++comptes;
    }
    if (comptes == 0) return kVide;
    const auto code = static_cast<std::int32_t>(somme / comptes);
    if (code >= codeNC) return kNC;
    if (code > b) return static_cast<std::uint16_t>(kNC - (b + t.valeurMax() + 1 - code));
    return static_cast<std::uint16_t>(code);
}

std::uint16_t EchelleSuisse::relu(std::uint16_t v) const {
    // The sex is not stored, and a ranking read back is a man's until its
    // owner says otherwise: a value either table holds is kept.
    if (v == kVide || v == kNC) return v;
    return tient(hommes_, v) || tient(femmes_, v) ? v : kVide;
}

} // namespace vtrtypes
