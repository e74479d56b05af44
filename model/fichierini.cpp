/*
 * Turns typed settings into the text stored under the keys of one ini section, and back. A packed
 * read fetches the text with valeurPackee, splits it with Champs, parses each field with lireHexa,
 * checks its range, and only then converts measures to surface units. A packed write runs the
 * other way: it converts first, checks pens and fonts against the same ranges, then joins the
 * fields with semicolons. Section and surface are shared by the calls that follow, so they must be
 * selected before the reads and writes that depend on them.
 */
#include "model/fichierini.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "model/unites.h"
#include "platform/muldiv.h"

namespace {

// A typographic point is 1/72 inch, so font heights scale by dpiY / 72.
constexpr int kPointsParPouce = 72;

// Absent means no digit was found and HorsLimites a value beyond 32 bits; Champs reads the first
// as 0 and the second as the default.
enum class Champ { Absent, Lu, HorsLimites };

bool blanc(char c) {
    return c == ' ' || c == '\t';
}

std::string_view rogner(std::string_view s) {
    while (!s.empty() && blanc(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blanc(s.back()))
        s.remove_suffix(1);
    return s;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A 32-bit hexadecimal field, as the C library's "%X" reads one: leading
// blanks, an optional sign and "0x", the digits up to the first other
// character. A negative value wraps to its two's complement. More than
// eight significant digits cannot be a 32-bit value.
Champ lireHexa(std::string_view s, std::uint32_t& valeur) {
    s = rogner(s);
    bool negatif = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negatif = s.front() == '-';
        s.remove_prefix(1);
    }
    // The prefix goes only when a hexadecimal digit follows it. A bare "0x" keeps its 0, which is
    // then read as the value 0 instead of as an absent field.
    if (s.size() >= 3 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X') && hexDigit(s[2]) >= 0)
        s.remove_prefix(2);
    std::uint64_t v = 0;
    std::size_t i = 0;
    for (; i < s.size() && hexDigit(s[i]) >= 0; ++i) {
        v = (v << 4) | static_cast<unsigned>(hexDigit(s[i]));
        // Tested after every digit, so v never grows enough to overflow 64 bits, and leading zeros
        // cost nothing: "0000000001" still reads as 1. The output is left untouched on this path
        // and on the Absent one.
        if (v > 0xFFFFFFFFu) return Champ::HorsLimites;
    }
    if (i == 0) return Champ::Absent;
    // "-5" becomes FFFFFFFB, the same bits that hexa(int) writes for -5, so both spellings read
    // alike.
    valeur = static_cast<std::uint32_t>(negatif ? (0u - static_cast<std::uint32_t>(v)) : v);
    return Champ::Lu;
}

// Pads with leading zeros up to chiffresMin but never shortens: 255 with a minimum of 6 gives
// "0000FF", while a value of eight digits keeps them all.
std::string hexa(std::uint32_t v, int chiffresMin = 1) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
    std::string s(buf, r.ptr);
    std::transform(s.begin(), s.end(), s.begin(), [](char c) {
        return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    if (static_cast<int>(s.size()) < chiffresMin) s.insert(0, chiffresMin - s.size(), '0');
    return s;
}

std::string hexa(int v) {
    return hexa(static_cast<std::uint32_t>(v));
}

std::string decimal(unsigned v) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The fields of a packed value; a field missing from it reads as 0, one
// out of range as the default given.
class Champs {
public:
    // The fields are views into the caller's text, which must outlive this object and stay
    // unmodified. Empty fields are kept so that positions hold: "1;;3" gives three fields, the
    // middle one empty.
    explicit Champs(std::string_view valeur) {
        std::size_t debut = 0;
        for (;;) {
            const std::size_t fin = valeur.find(';', debut);
            champs_.push_back(valeur.substr(debut, fin == valeur.npos ? valeur.npos : fin - debut));
            if (fin == valeur.npos) break;
            debut = fin + 1;
        }
    }
    int entier(std::size_t i, int defaut, int min, int max) const {
        std::uint32_t v = 0;
        // The implied 0 passes the same range test as a written value, so a range that excludes 0
        // gives the default here too.
        if (i >= champs_.size()) return 0 >= min && 0 <= max ? 0 : defaut;
        switch (lireHexa(champs_[i], v)) {
        case Champ::HorsLimites:
            return defaut;
        case Champ::Absent:
            v = 0;
            break;
        case Champ::Lu:
            break;
        }
        // The cast brings back the sign: FFFFFFF4 becomes -12, which a font size accepts but a
        // field with a minimum of 0 replaces by its default.
        const int s = static_cast<int>(v);
        return s >= min && s <= max ? s : defaut;
    }
    std::uint32_t mot(std::size_t i, std::uint32_t defaut) const {
        std::uint32_t v = 0;
        if (i >= champs_.size()) return 0;
        switch (lireHexa(champs_[i], v)) {
        case Champ::HorsLimites:
            return defaut;
        case Champ::Absent:
            return 0;
        case Champ::Lu:
            return v;
        }
        return 0;
    }

private:
    std::vector<std::string_view> champs_;
};

// Zero is refused although it lies between the limits, because a missing size field reads as 0 and
// must fall back to the caller's size.
bool pointsValides(int points) {
    return points != 0 && points >= -CFichierIni::kPointsMax && points <= CFichierIni::kPointsMax;
}

bool octet(int v) {
    return v >= 0 && v <= 255;
}

// The result has the opposite sign to the points, the Windows convention for a character height as
// opposed to a cell height. 10 points at 96 dpi give 13.33, stored as -13.
int hauteurDePoints(const VtrMetriques* m, int points) {
    if (m && m->dpiY > 0) return -vtr::MulDiv(points, m->dpiY, kPointsParPouce);
    return -points;
}

// Rounded, not truncated, so that a font read and written again with the
// same surface keeps its size.
int pointsDeHauteur(const VtrMetriques* m, int hauteur) {
    // Continuing that case, -13 at 96 dpi gives 9.75 and rounds back to 10 points; truncation
    // would lose a point.
    if (m && m->dpiY > 0) return -vtr::MulDiv(hauteur, kPointsParPouce, m->dpiY);
    return -hauteur;
}

} // namespace

CFichierIni::CFichierIni(std::string chemin, std::string_view section,
                         const VtrMetriques* metriques)
    : m_Fichier(std::move(chemin)), m_Section(section), m_Metriques(metriques) {}

void CFichierIni::SetSection(std::string_view section, const VtrMetriques* metriques) {
    m_Section = std::string(section);
    m_Metriques = metriques;
}

// A value made only of blanks counts as empty. The text is handed out untrimmed, since lireHexa
// trims each field itself.
bool CFichierIni::valeurPackee(std::string_view cle, std::string& valeur) const {
    valeur = m_Fichier.getString(m_Section, cle);
    return !rogner(valeur).empty();
}

bool CFichierIni::ecrire(std::string_view cle, std::string_view valeur) {
    return m_Fichier.setString(m_Section, cle, valeur);
}

bool CFichierIni::effacer(std::string_view cle) {
    return m_Fichier.deleteKey(m_Section, cle);
}

bool CFichierIni::LireChaine(std::string_view cle, char* tampon, std::size_t taille,
                             std::string_view defaut) const {
    if (!tampon || taille == 0) return false;
    const std::string valeur = m_Fichier.getString(m_Section, cle, defaut);
    // One byte is held back for the terminator, so a buffer of 8 takes at most 7 characters.
    const std::size_t n = std::min(valeur.size(), taille - 1);
    std::memcpy(tampon, valeur.data(), n);
    tampon[n] = '\0';
    return n > 0;
}

std::string CFichierIni::GetChaine(std::string_view cle, std::string_view defaut) const {
    std::string valeur = m_Fichier.getString(m_Section, cle);
    if (valeur.empty()) return std::string(defaut);
    if (valeur.size() > kChaineMax) valeur.resize(kChaineMax);
    return valeur;
}

int CFichierIni::LireEntier(std::string_view cle, int defaut) const {
    return m_Fichier.getInt(m_Section, cle, defaut);
}

bool CFichierIni::LireEntierCourt(std::string_view cle, std::int16_t& valeur,
                                  std::int16_t defaut) const {
    // Written as the unsigned 16-bit form; the signed form is read too.
    const int v = m_Fichier.getInt(m_Section, cle, defaut);
    // Passing through the unsigned type folds both spellings onto the same bits: 65535 and -1 both
    // give -1. A value such as 70000 fits neither form and gives the default.
    valeur = v >= -32768 && v <= 65535 ? static_cast<std::int16_t>(static_cast<std::uint16_t>(v))
                                       : defaut;
    return true;
}

bool CFichierIni::LireOctet(std::string_view cle, std::uint8_t& valeur, std::uint8_t defaut) const {
    const int v = m_Fichier.getInt(m_Section, cle, defaut);
    // Checked before the cast, so 300 gives the default and does not wrap to 44.
    valeur = octet(v) ? static_cast<std::uint8_t>(v) : defaut;
    return true;
}

bool CFichierIni::LireHexa(std::string_view cle, std::uint32_t& valeur,
                           std::uint32_t defaut) const {
    std::string texte;
    std::uint32_t v = 0;
    // Text without any digit gives the default here, whereas the same text inside a packed value
    // counts as 0.
    valeur = valeurPackee(cle, texte) && lireHexa(texte, v) == Champ::Lu ? v : defaut;
    return true;
}

bool CFichierIni::LireStylo(std::string_view cle, CStylo& stylo, int style, int largeur,
                            std::uint32_t couleur) const {
    std::string texte;
    if (valeurPackee(cle, texte)) {
        const Champs c(texte);
        stylo.style = c.entier(0, style, STYLO_PLEIN, STYLO_ALTERNE);
        largeur = c.entier(1, largeur, 0, kLargeurStyloMax);
        stylo.couleur = c.mot(2, couleur);
    } else {
        stylo.style = style;
        stylo.couleur = couleur;
    }
    // By now largeur holds either the stored width or the caller's default. Both are in tenths of
    // a millimetre, so the default must be passed in that unit as well.
    stylo.largeur = ConvertirEnPixelsX(m_Metriques, largeur);
    return true;
}

bool CFichierIni::LirePolice(std::string_view cle, CPolice& police, int points, int graisse,
                             int famille, std::string_view nom) const {
    std::string texte;
    police = CPolice{};
    if (valeurPackee(cle, texte)) {
        const Champs c(texte);
        const int p = c.entier(0, points, -kPointsMax, kPointsMax);
        points = pointsValides(p) ? p : points;
        police.graisse = c.entier(1, graisse, 0, kGraisseMax);
        police.italique = c.entier(2, 0, 0, 255);
        police.jeu = c.entier(3, 0, 0, 255);
        police.famille = c.entier(4, famille, 0, 255);
        // The face is all that follows the fifth separator, ';' included.
        std::size_t pos = 0;
        // Moves past five separators on the raw text, because Champs would split a face name
        // containing ';'. "C;190;0;0;22;A;B" yields the name "A;B". With fewer separators pos ends
        // as npos and the name keeps its CPolice{} value.
        for (int n = 0; n < 5 && pos != std::string::npos; ++n) {
            pos = texte.find(';', pos);
            if (pos != std::string::npos) ++pos;
        }
        if (pos != std::string::npos) police.nom = texte.substr(pos, CPolice::kNomMax);
    } else {
        police.graisse = graisse;
        police.famille = famille;
        police.nom = std::string(nom.substr(0, CPolice::kNomMax));
    }
    police.hauteur = hauteurDePoints(m_Metriques, points);
    return true;
}

bool CFichierIni::LirePaire(std::string_view cle, int& x, int& y, int defautX, int defautY) const {
    std::string texte;
    if (valeurPackee(cle, texte)) {
        // Once a value exists, a missing second field is 0 and not defautY: "64" gives 100 and 0
        // before conversion.
        const Champs c(texte);
        defautX = c.entier(0, defautX, -kMesureMax, kMesureMax);
        defautY = c.entier(1, defautY, -kMesureMax, kMesureMax);
    }
    x = ConvertirEnPixelsX(m_Metriques, defautX);
    y = ConvertirEnPixelsY(m_Metriques, defautY);
    return true;
}

// An empty text is still stored as an empty value; only a null pointer removes the key.
bool CFichierIni::EcrireChaine(std::string_view cle, const char* texte) {
    return texte ? ecrire(cle, texte) : effacer(cle);
}

bool CFichierIni::EcrireChaine(std::string_view cle, std::string_view texte) {
    return ecrire(cle, texte);
}

bool CFichierIni::EcrireEntierCourt(std::string_view cle, std::int16_t valeur) {
    return ecrire(cle, decimal(static_cast<std::uint16_t>(valeur)));
}

bool CFichierIni::EcrireOctet(std::string_view cle, std::uint8_t valeur) {
    return ecrire(cle, decimal(valeur));
}

bool CFichierIni::EcrireHexa(std::string_view cle, std::uint32_t valeur) {
    return ecrire(cle, hexa(valeur, 2));
}

bool CFichierIni::EcrireCouleur(std::string_view cle, std::uint32_t couleur) {
    return ecrire(cle, hexa(couleur, 6));
}

bool CFichierIni::EcrireStylo(std::string_view cle, const CStylo& stylo) {
    const int largeur = ConvertirEnDixiemesX(m_Metriques, stylo.largeur);
    // The width is tested in tenths, after conversion, against the limits LireStylo applies, so a
    // pen accepted here is not replaced by defaults when read back.
    if (stylo.style < STYLO_PLEIN || stylo.style > STYLO_ALTERNE || largeur < 0 ||
        largeur > kLargeurStyloMax) {
        effacer(cle);
        return false;
    }
    return ecrire(cle, hexa(stylo.style) + ";" + hexa(largeur) + ";" + hexa(stylo.couleur, 6));
}

bool CFichierIni::EcrirePolice(std::string_view cle, const CPolice& police) {
    const int points = pointsDeHauteur(m_Metriques, police.hauteur);
    // The size is tested after rounding to points: a height of 1 at 300 dpi rounds to 0 points and
    // is refused.
    if (!pointsValides(points) || police.graisse < 0 || police.graisse > kGraisseMax ||
        !octet(police.italique) || !octet(police.jeu) || !octet(police.famille)) {
        effacer(cle);
        return false;
    }
    // The face name must stay last, since it is the one field that may itself contain a separator.
    return ecrire(cle, hexa(points) + ";" + hexa(police.graisse) + ";" + hexa(police.italique) +
                           ";" + hexa(police.jeu) + ";" + hexa(police.famille) + ";" +
                           police.nom.substr(0, CPolice::kNomMax));
}

bool CFichierIni::EcrirePaire(std::string_view cle, int x, int y) {
    // Negative measures are stored as two's complement, -100 as FFFFFF9C, which LirePaire turns
    // back into -100.
    return ecrire(cle, hexa(ConvertirEnDixiemesX(m_Metriques, x)) + ";" +
                           hexa(ConvertirEnDixiemesY(m_Metriques, y)));
}
