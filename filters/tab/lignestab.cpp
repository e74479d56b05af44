/*
 * Turns player records into lines of text and back, following the columns of a Disposition. On
 * export LigneEntete and LigneJoueur build one line each, fetching the values by kind and then
 * padding, quoting or blanking them so that a record stays on one line. On import the bytes go
 * first through PreparerTexte, which settles on Windows-1252, then through DecouperLignes, and
 * LireLigne hands each field to the record. Both directions rest on the same order of columns, and
 * the host's options decide which of the later fields take part.
 */
#include "filters/tab/lignestab.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/codepage.h"
#include "print/common/recordshote.h"

namespace vtr::filtretab {

namespace {

using vtr::extension::Copier;
using vtr::extension::Texte;

// A zero character means no value and gives an empty text instead of a NUL in the line.
std::string Caractere(unsigned char c) {
    return c ? std::string(1, static_cast<char>(c)) : std::string();
}

// "%5.2f" without the C locale.
std::string Montant(float v) {
    // Amounts of a tournament stay far below these bounds.
    if (!std::isfinite(v)) v = 0;
    v = std::clamp(v, -1e9f, 1e9f);
    // Counting in whole cents settles the rounding once, halves going away from zero.
    long long cents = std::llround(static_cast<double>(v) * 100.0);
    const bool negatif = cents < 0;
    // The sign is set aside because -50 / 100 is 0 and would lose it: -0.5 has to come out as
    // -0.50.
    if (negatif) cents = -cents;
    std::string r = std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") +
                    std::to_string(cents % 100);
    if (negatif) r = "-" + r;
    // Pads on the left to five characters: 7 gives " 7.00".
    if (r.size() < 5) r.insert(0, 5 - r.size(), ' ');
    return r;
}

// Accepts a decimal comma and blanks between thousands: "1 234,50" is read as 1234.5. Text that is
// no number gives 0.
float LireMontant(std::string_view s) {
    std::string t;
    for (char c : s)
        if (c != ' ') t += c == ',' ? '.' : c;
    // from_chars doesn't accept a leading plus sign, so it is stepped over.
    std::size_t debut = !t.empty() && t[0] == '+' ? 1 : 0;
    float v = 0;
    std::from_chars(t.data() + debut, t.data() + t.size(), v);
    return std::isfinite(v) ? std::clamp(v, -1e9f, 1e9f) : 0.f;
}

// The text of one field, before any padding or quoting. An unknown kind, or a field the host's
// version doesn't have, gives an empty text, so its column is still written.
std::string Valeur(int genre, const DllJoueur& j, const OptionsHote& o) {
    switch (genre) {
    case ID:
        return std::to_string(j.index);
    case LICENCE:
        return std::string(Texte(j.licence));
    case NOM:
        return std::string(Texte(j.nom));
    case PRENOM:
        return std::string(Texte(j.prenom));
    case ADRESSE1:
        return std::string(Texte(j.adresse1));
    case ADRESSE2:
        return std::string(Texte(j.adresse2));
    case CODE_POSTAL:
        return std::string(Texte(j.codePostal));
    case VILLE:
        return std::string(Texte(j.ville));
    case TELEPHONE1:
        return std::string(Texte(j.telephone1));
    case TELEPHONE2:
        return std::string(Texte(j.telephone2));
    case NAISSANCE:
        return std::string(Texte(j.naissance));
    case SOLDE:
        return Montant(j.solde);
    case CLASSEMENT:
        return std::string(Texte(j.classementSimple));
    case CLT_DOUBLE:
        return std::string(Texte(j.classementDouble));
    case SEXE:
        return Caractere(static_cast<unsigned char>(j.sexe));
    case CLUB:
        return std::string(Texte(j.club));
    case EMAIL:
        return std::string(Texte(j.email));
    case COMMENTAIRE:
        return o.v990 ? std::string(Texte(j.commentaire)) : std::string();
    case NATIONALITE:
        return o.v996 ? std::string(Texte(j.nationalite)) : std::string();
    case ETRANGER:
        return o.v996 ? Caractere(j.etranger) : std::string();
    case ASSIMILE:
        return o.v996 ? Caractere(j.assimile) : std::string();
    default:
        return {};
    }
}

// A value in a separated layout: quoted with its quote characters doubled,
// or with the characters that would end it turned into blanks.
std::string Proteger(std::string v, const Disposition& d, bool quoter) {
    const char sep = d.Separateur();
    if (quoter) {
        // With ; as delimiter and " as quote character, a"b becomes "a""b". The delimiter can stay
        // as it is inside the quotes, but line breaks become blanks since DecouperLignes cuts at
        // them even there.
        std::string r(1, d.guillemet);
        for (char c : v) {
            if (c == '\r' || c == '\n') c = ' ';
            r += c;
            if (c == d.guillemet) r += c;
        }
        return r + d.guillemet;
    }
    for (char& c : v)
        if (c == sep || c == '\r' || c == '\n') c = ' ';
    return v;
}

// The reverse of Valeur: stores one field by its kind. Unknown kinds and fields beyond the host's
// version are ignored, leaving the record as it was.
void Affecter(int genre, std::string_view v, const OptionsHote& o, DllJoueur& j) {
    switch (genre) {
    case ID: {
        int n = 0;
        // Leading blanks are skipped because from_chars stops at them. The min covers a text of
        // blanks alone, where the search finds nothing.
        std::string_view t = v.substr(std::min(v.find_first_not_of(' '), v.size()));
        std::from_chars(t.data(), t.data() + t.size(), n);
        j.index = static_cast<std::int16_t>(n);
        break;
    }
    case LICENCE:
        Copier(j.licence, v);
        break;
    case NOM:
        Copier(j.nom, v);
        break;
    case PRENOM:
        Copier(j.prenom, v);
        break;
    case ADRESSE1:
        Copier(j.adresse1, v);
        break;
    case ADRESSE2:
        Copier(j.adresse2, v);
        break;
    case CODE_POSTAL:
        Copier(j.codePostal, v);
        break;
    case VILLE:
        Copier(j.ville, v);
        break;
    case TELEPHONE1:
        Copier(j.telephone1, v);
        break;
    case TELEPHONE2:
        Copier(j.telephone2, v);
        break;
    case NAISSANCE:
        Copier(j.naissance, v);
        break;
    case SOLDE:
        j.solde = LireMontant(v);
        break;
    case CLASSEMENT:
        Copier(j.classementSimple, v);
        break;
    case CLT_DOUBLE:
        Copier(j.classementDouble, v);
        break;
    case SEXE:
        j.sexe = v.empty() || v[0] == ' ' ? 0 : v[0];
        break;
    case CLUB:
        Copier(j.club, v);
        break;
    case EMAIL:
        Copier(j.email, v);
        break;
    case COMMENTAIRE:
        if (o.v990) Copier(j.commentaire, v);
        break;
    case NATIONALITE:
        if (o.v996) Copier(j.nationalite, v);
        break;
    case ETRANGER:
        if (o.v996) j.etranger = v.empty() ? 0 : static_cast<std::uint8_t>(v[0]);
        break;
    case ASSIMILE:
        if (o.v996) j.assimile = v.empty() ? 0 : static_cast<std::uint8_t>(v[0]);
        break;
    default:
        break;
    }
}

// Tells whether the bytes have the form of UTF-8. The second result counts only when the first is
// true: it separates plain ASCII, which needs no conversion, from text that does.
bool EstUtf8(std::string_view s, bool& autreQueAscii) {
    autreQueAscii = false;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the number of bytes to follow: 0xC3 one, 0xE2 two,
        // 0xF0 three. A continuation byte in first place gives -1.
        int suite = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (suite < 0 || (suite == 1 && c < 0xC2)) return false;
        if (suite > 0) autreQueAscii = true;
        // A sequence cut off by the end of the text is refused before its bytes are read.
        if (suite > 0 && i + static_cast<std::size_t>(suite) >= s.size()) return false;
        for (int k = 1; k <= suite; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += 1 + suite;
    }
    return true;
}

} // namespace

std::string LigneEntete(const Disposition& d) {
    std::string r;
    const char sep = d.Separateur();
    for (std::size_t i = 0; i < d.colonnes.size(); ++i) {
        if (i) r += sep;
        std::string nom = NomGenre(d.colonnes[i].genre);
        // Quoted under the same condition as the text fields, so that the import can recognise the
        // line by comparing it whole.
        r += d.type == DELIMITE && d.guillemet ? Proteger(nom, d, true) : nom;
    }
    return r;
}

std::string LigneJoueur(const Disposition& d, const DllJoueur& j, const OptionsHote& o) {
    std::string r;
    for (std::size_t i = 0; i < d.colonnes.size(); ++i) {
        const Colonne& c = d.colonnes[i];
        std::string v = Valeur(c.genre, j, o);
        if (d.type == LONGUEUR_FIXE) {
            for (char& ch : v)
                if (ch == '\r' || ch == '\n') ch = ' ';
            // Cuts or pads to the exact width, on which all the columns after it depend: at 5,
            // DUPONT becomes DUPON and LEE gets two blanks.
            v.resize(static_cast<std::size_t>(c.largeur), ' ');
            r += v;
            continue;
        }
        if (i) r += d.Separateur();
        // The index, the balance and the sex are written without quotes; Proteger still blanks a
        // delimiter found in them.
        const bool quoter = d.type == DELIMITE && d.guillemet && c.genre != ID &&
                            c.genre != SOLDE && c.genre != SEXE;
        r += Proteger(std::move(v), d, quoter);
    }
    return r;
}

// A byte order mark forces the conversion from UTF-8; without one the text must be valid UTF-8 and
// hold more than ASCII. An é stored as C3 A9 is converted, while a final E9 alone is not valid
// UTF-8 and the text stays as Windows-1252.
std::string PreparerTexte(std::string octets) {
    std::string_view v = octets;
    bool marque = v.substr(0, 3) == "\xEF\xBB\xBF";
    if (marque) v.remove_prefix(3);
    bool autre = false;
    std::string r =
        (marque || (EstUtf8(v, autre) && autre)) ? vtr::utf8ToCp1252(v) : std::string(v);
    std::erase(r, '\0');
    return r;
}

std::vector<std::string_view> DecouperLignes(std::string_view texte) {
    std::vector<std::string_view> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = texte.size();
        // The empty stretch inside a CR LF pair is dropped, and blank lines with it: "a\r\n\r\nb"
        // gives two lines.
        if (fin > debut) lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return lignes;
}

// Stops after the third carriage return or at 255 characters, whichever comes first. Text with
// line feeds alone is limited by the length only.
std::string Echantillon(std::string_view texte) {
    std::string_view e = texte.substr(0, 256);
    std::size_t pos = 0;
    for (int n = 0; n < 3 && pos != std::string_view::npos; ++n) {
        pos = e.find('\r', pos);
        if (pos != std::string_view::npos) ++pos;
    }
    if (pos != std::string_view::npos) e = e.substr(0, pos);
    return std::string(e.substr(0, 255));
}

void LireLigne(const Disposition& d, std::string_view ligne, const OptionsHote& o, DllJoueur& j) {
    std::size_t pos = 0;
    const char sep = d.Separateur();
    for (const Colonne& c : d.colonnes) {
        // A line shorter than the layout leaves the remaining fields of the record untouched, so
        // the caller passes in a cleared one.
        if (pos >= ligne.size()) break;
        std::string valeur;
        if (d.type == LONGUEUR_FIXE) {
            std::string_view v = ligne.substr(pos, static_cast<std::size_t>(c.largeur));
            pos += v.size();
            // Only the blanks at the end are padding; those in front belong to the value. A field
            // of blanks alone becomes empty.
            const std::size_t fin = v.find_last_not_of(' ');
            valeur = v.substr(0, fin == std::string_view::npos ? 0 : fin + 1);
        } else if (d.type == DELIMITE && d.guillemet && ligne[pos] == d.guillemet) {
            // Up to the closing quote (a doubled one stands for itself),
            // then the rest up to the delimiter is passed over.
            ++pos;
            while (pos < ligne.size()) {
                if (ligne[pos] == d.guillemet) {
                    if (pos + 1 < ligne.size() && ligne[pos + 1] == d.guillemet) {
                        valeur += d.guillemet;
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                valeur += ligne[pos++];
            }
            // For "a""b";12 the value is a"b and the search starts on the delimiter at 6, so the
            // next field begins at 7.
            std::size_t fin = ligne.find(sep, pos);
            pos = fin == std::string_view::npos ? ligne.size() : fin + 1;
        } else {
            std::size_t fin = ligne.find(sep, pos);
            if (fin == std::string_view::npos) fin = ligne.size();
            valeur = ligne.substr(pos, fin - pos);
            // Without a further delimiter this goes past the end of the line, which the test at
            // the top of the loop catches.
            pos = fin + 1;
        }
        Affecter(c.genre, valeur, o, j);
    }
}

} // namespace vtr::filtretab
