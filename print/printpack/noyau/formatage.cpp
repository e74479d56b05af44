/*
 * Turns host records into the texts and numbers the sheets print: rankings, names, match formats,
 * event codes and amounts. The ranking table starts with a built-in scale, which Charger may
 * replace with the host's own, and the position of a name in it drives the weights, the series and
 * the index of a pair. Names and rankings travel in one line split by an underscore, which
 * FormaterNomClassement writes and SeparerNomClassement takes apart. Amounts are held as whole
 * cents, and the fee table is stored as numbers that each end in a semicolon.
 */
#include "print/printpack/noyau/formatage.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "print/common/recordshote.h"
#include "print/printpack/noyau/contexte.h"
#include "print/printpack/noyau/format.h"

namespace vtr::printpack {

using vtr::extension::LireJoueur;
using vtr::extension::Texte;

namespace {

// The order matters: GetPoidsClassement computes with the position, and the series limits in the
// constructor are positions too. "NC" is 0, "30" is 7, "15" is 13 and "-30" is 23.
constexpr const char* kEchelleFft[] = {"NC",   "40",   "30/5", "30/4", "30/3", "30/2", "30/1",
                                       "30",   "15/5", "15/4", "15/3", "15/2", "15/1", "15",
                                       "5/6",  "4/6",  "3/6",  "2/6",  "1/6",  "0",    "-2/6",
                                       "-4/6", "-15",  "-30",  "P",    "1S"};

// Keeps at most nine characters, so the last byte stays zero and the slot can be read as a C
// string.
void CopierNom(std::array<char, 10>& slot, std::string_view nom) {
    slot.fill(0);
    const std::size_t n = nom.size() < 9 ? nom.size() : 9;
    std::memcpy(slot.data(), nom.data(), n);
}

// Releases the held object on every way out of a scope. It must not be copied, as both copies
// would release the same object.
template <class T> struct Tenu {
    T* p = nullptr;
    ~Tenu() {
        if (p) p->Release();
    }
};

} // namespace

// Clears the whole slot before copying. Charger compares whole arrays, so leftover bytes after the
// name would make equal series look different.
template <std::size_t N> void CopierCourt(std::array<char, N>& slot, std::string_view nom) {
    slot.fill(0);
    const std::size_t n = nom.size() < N - 1 ? nom.size() : N - 1;
    std::memcpy(slot.data(), nom.data(), n);
}

CNomsClassements::CNomsClassements() {
    std::size_t i = 0;
    for (const char* n : kEchelleFft)
        CopierNom(noms_[i++], n);
    static constexpr const char* kSeries[5] = {"4\xE8me s\xE9rie", "3\xE8me s\xE9rie",
                                               "2nd s\xE9rie", "1\xE8re s\xE9rie", "Promotion"};
    for (std::size_t k = 0; k < 5; ++k)
        CopierCourt(series_[k], kSeries[k]);
    // Series are numbered from 1, and 0 means none. Positions 0 to 5, "NC" to "30/2", form the
    // first group, "30/1" to "15/2" the second and "15/1" to "-15" the third; "1S" at 25 has no
    // series.
    for (std::size_t k = 0; k < 100; ++k)
        serieDe_[k] = k <= 5 ? 1 : k <= 11 ? 2 : k <= 22 ? 3 : k == 23 ? 4 : k == 24 ? 5 : 0;
}

std::string_view CNomsClassements::NomSerie(int serie) const {
    if (serie < 1 || serie > 5) return {};
    return std::string_view(series_[static_cast<std::size_t>(serie - 1)].data());
}

int CNomsClassements::Serie(int index) const {
    return index >= 0 && index < 100 ? serieDe_[static_cast<std::size_t>(index)] : 0;
}

// Replaces the built-in tables with the host's. Each failure returns before the members are
// touched, so the built-in scale stays in force. The values are gathered in local arrays and
// copied at the end for the same reason.
void CNomsClassements::Charger(const Contexte& c) {
    // The size the host declares must reach past the HoteGetTypes pointer before that pointer may
    // be read, as an older host has a shorter table.
    if (!c.hote || c.hote->taille < offsetof(FonctionsHote, HoteGetTypes) + 8 ||
        !c.hote->HoteGetTypes)
        return;
    Tenu<IObjectFactory> f;
    if (!c.hote->HoteGetTypes(c.doc, &f.p) || !f.p) return;
    // Declared after the factory, so it is released before it.
    Tenu<IClassement> cl;
    void* objet = nullptr;
    if (f.p->CreerObjet(TYPE_CLASSEMENT, &objet) != VTR_S_OK || !objet) return;
    cl.p = static_cast<IClassement*>(objet);
    IEnumType* e = VtrEnumOf(objet);
    std::array<std::array<char, 10>, 100> noms{};
    std::array<std::array<char, 12>, 5> series{};
    std::array<std::uint8_t, 100> serieDe{};
    std::size_t n = 0, nbSeries = 0;
    // Premier places the walk before the first value (some types answer
    // it, others only the first Suivant).
    void* premier = e->Premier();
    // When Premier returns a value the walk starts with it, otherwise with the first Suivant. It
    // stops at the table's 100 slots.
    for (void* v = premier ? premier : e->Suivant(); v && n < noms.size(); v = e->Suivant()) {
        auto* valeur = static_cast<IClassement*>(v);
        const char* t = valeur->GetTexte();
        // A value without text still takes a slot, which keeps positions in step with the host's
        // list.
        CopierNom(noms[n], t ? std::string_view(t) : std::string_view());
        const char* sr = valeur->GetSerie();
        std::array<char, 12> nomSerie{};
        CopierCourt(nomSerie, sr ? std::string_view(sr) : std::string_view());
        if (nomSerie[0]) {
            std::size_t k = 0;
            // Series are numbered in order of first appearance. A sixth distinct one finds no
            // room, and its rankings keep series 0.
            while (k < nbSeries && series[k] != nomSerie)
                ++k;
            if (k == nbSeries && nbSeries < series.size()) series[nbSeries++] = nomSerie;
            if (k < nbSeries) serieDe[n] = static_cast<std::uint8_t>(k + 1);
        }
        ++n;
    }
    if (n > 0) noms_ = noms;
    // Names may be replaced while the built-in series stay, when the host is older or gives no
    // series. The series then still go by position.
    if (n > 0 && nbSeries > 0 && c.AuMoins(kHote0906)) {
        series_ = series;
        serieDe_ = serieDe;
    }
}

int CNomsClassements::Index(std::string_view nom) const {
    if (nom.empty()) return -1;
    // Empty slots are skipped, and the first match wins if a name occurs twice.
    for (std::size_t i = 0; i < noms_.size(); ++i)
        if (noms_[i][0] && nom == std::string_view(noms_[i].data())) return static_cast<int>(i);
    return -1;
}

std::string_view CNomsClassements::Nom(int index) const {
    if (index < 0 || index >= static_cast<int>(noms_.size())) return {};
    return std::string_view(noms_[static_cast<std::size_t>(index)].data());
}

std::string ClassementDe(const Contexte& c, const DllJoueur& j) {
    return std::string(c.AuMoins(kHote0907) ? Texte(j.classementSimpleLong)
                                            : Texte(j.classementSimple));
}

std::string LicenceDe(const Contexte& c, const DllJoueur& j) {
    return std::string(c.AuMoins(kHote0907) ? Texte(j.licenceLongue) : Texte(j.licence));
}

// The weight falls as the ranking rises: "NC" gives 18, "15" gives 18 - 13 = 5, and anything past
// position 24 is held at -6. The value 255 means no weight, for an unknown ranking or a tournament
// that is not of the FFT type.
int GetPoidsClassement(const Contexte& c, const CNomsClassements& noms, const DllJoueur& j) {
    if (!c.IsFFT()) return 255;
    const int i = noms.Index(ClassementDe(c, j));
    if (i < 0) return 255;
    const int p = 18 - i;
    return p < -6 ? -6 : p;
}

namespace {

// The members of a team the host gives, at most five.
int Equipiers(const Contexte& c, const DllJoueur& j, DllJoueur (&membres)[5]) {
    int n = j.nbEquipiers;
    if (n < 0) n = 0;
    if (n > 5) n = 5;
    int lus = 0;
    for (int k = 0; k < n; ++k)
        if (LireJoueur(c.doc, c.hote, j.equipiers[k], membres[lus])) ++lus;
    return lus;
}

// Byte 0xAD is the soft hyphen of Latin-1. A negative ranking in the line is changed as well, so
// "-15" taken back out of it no longer equals the table's name.
std::string Adoucir(std::string s) {
    for (char& ch : s)
        if (ch == '-') ch = static_cast<char>(0xAD);
    return s;
}

} // namespace

// For a pair the two weights are turned back into one position. "15" and "15/2" weigh 5 and 7,
// which gives 36 - 12 = 24. Teams of any other size have no index.
int GetIndexClassement(const Contexte& c, const CNomsClassements& noms, const DllJoueur& j) {
    if (j.equipe != 1) return noms.Index(ClassementDe(c, j));
    DllJoueur m[5];
    if (j.nbEquipiers != 2 || Equipiers(c, j, m) != 2) return -1;
    const int p1 = GetPoidsClassement(c, noms, m[0]);
    const int p2 = GetPoidsClassement(c, noms, m[1]);
    // An unranked member has no weight: the pair has no index either
    // (36 - 255 - ... would fall outside the table).
    if (p1 == 255 || p2 == 255) return -1;
    const int i = 36 - (p1 + p2);
    return i >= 0 && i < 100 ? i : -1;
}

// Builds "name _ ranking", with the summed weights in place of the ranking for a team. A team of
// one gets an empty ranking, and one with no two readable members or more than two uses the team's
// own name.
std::string FormaterNomClassement(const Contexte& c, const CNomsClassements& noms,
                                  const DllJoueur& j, bool avecClassement) {
    std::string out;
    int somme = 0;
    if (j.equipe != 1) {
        out = Format("%s %s _ %s", std::string(Texte(j.nom)), std::string(Texte(j.prenom)),
                     ClassementDe(c, j));
    } else {
        DllJoueur m[5];
        const int n = Equipiers(c, j, m);
        for (int k = 0; k < n; ++k)
            somme += GetPoidsClassement(c, noms, m[k]);
        if (n == 1)
            out = Format("%s %s _ ", std::string(Texte(m[0].nom)), std::string(Texte(m[0].prenom)));
        else if (n == 2)
            out = Format("%s / %s _ %d", std::string(Texte(m[0].nom)),
                         std::string(Texte(m[1].nom)), somme);
        else
            out = Format("%s _ %d", std::string(Texte(j.nom)), somme);
    }
    // One unranked member adds 255, so with a partner of weight 5 the sum is 260 and the
    // meaningless number is cut off. The last underscore is searched because a name could contain
    // one.
    if (!avecClassement || somme > 255) {
        const std::size_t u = out.rfind('_');
        if (u != std::string::npos) out.resize(u);
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
    }
    return Adoucir(out);
}

// Splits at the last underscore and trims the blanks around it: "A B _ 15/2" gives "A B" and
// "15/2". A line without one is all name, and the ranking is emptied so no earlier value remains.
void SeparerNomClassement(const std::string& ligne, std::string& nom, std::string& classement) {
    const std::size_t u = ligne.rfind('_');
    if (u == std::string::npos) {
        nom = ligne;
        classement.clear();
        return;
    }
    nom = ligne.substr(0, u);
    while (!nom.empty() && nom.back() == ' ')
        nom.pop_back();
    classement = ligne.substr(u + 1);
    while (!classement.empty() && classement.front() == ' ')
        classement.erase(0, 1);
}

std::string GetNomFormat(const Contexte& c, int index) {
    // Some literals are broken after \xE9 because a hex escape takes in every hex digit that
    // follows, and the "c" of the next syllable is one.
    static constexpr const char* kNoms[] = {
        "A - traditionnel (3 sets \xE0 6 jeux)",
        "B - traditionnel (3 sets \xE0 6 jeux) - point d\xE9"
        "cisif",
        "C - 3 sets \xE0 4 jeux - jeu d\xE9"
        "cisif \xE0 4/4",
        "D - 3 sets \xE0 4 jeux - jeu d\xE9"
        "cisif \xE0 4/4 - point d\xE9"
        "cisif",
        "E - 3 sets \xE0 3 jeux - point d\xE9"
        "cisif \xE0 2/2",
        "F - 3 sets \xE0 3 jeux - point d\xE9"
        "cisif \xE0 2/2 - point d\xE9"
        "cisif",
        "G - 3 jeux d\xE9"
        "cisifs"};
    // The key is passed on as a single byte, so 256 would wrap round to 0 and name the wrong
    // format.
    if (index < 0 || index > 255) return {};
    if (!c.AuMoins(kHote0906)) return index < 7 ? kNoms[index] : "";
    if (!c.hote || c.hote->taille < offsetof(FonctionsHote, HoteGetTypes) + 8 ||
        !c.hote->HoteGetTypes)
        return {};
    Tenu<IObjectFactory> f;
    if (!c.hote->HoteGetTypes(c.doc, &f.p) || !f.p) return {};
    void* objet = nullptr;
    if (f.p->CreerObjet(TYPE_FORMAT_MATCH, &objet) != VTR_S_OK || !objet) return {};
    Tenu<IFormatMatch> fm;
    fm.p = static_cast<IFormatMatch*>(objet);
    fm.p->SetCle(static_cast<std::uint8_t>(index));
    const char* nom = fm.p->GetNom();
    // The name is copied into the result before fm releases the object it came from.
    return nom ? std::string(nom) : std::string();
}

// Newer hosts outside FFT print sex and category. Otherwise the code is built from the event name:
// "+35 ans" for 'H' gives "M+35", and "M+35c" for a consolation event. A capital S or a plus sign
// selects the adult letters.
std::string FormaterCodeEpreuve(const Contexte& c, const DllEpreuve& e) {
    std::string out;
    if (c.AuMoins(kHote0906) && c.Type() != "FFT") {
        out = Format("%c %s ", e.sexe ? e.sexe : ' ', std::string(Texte(e.categorie)));
    } else {
        const std::string_view nom = Texte(e.nom);
        const bool seniorOuPlus =
            nom.find('S') != std::string_view::npos || nom.find('+') != std::string_view::npos;
        if (e.equipe == 1) out += 'D';
        if (e.sexe == 'H')
            out += seniorOuPlus ? 'M' : 'G';
        else if (e.sexe == 'F')
            out += seniorOuPlus ? 'D' : 'F';
        else if (e.sexe == 'M')
            out += "Mx";
        const std::size_t ans = nom.find(" ans");
        // Takes the three characters before " ans". The test on the position keeps the unsigned
        // subtraction from wrapping.
        if (ans != std::string_view::npos && ans >= 3) out += std::string(nom.substr(ans - 3, 3));
    }
    if (e.consolante) out += 'c';
    return out;
}

std::int32_t EnCentimes(float montant) {
    if (!std::isfinite(montant)) return 0;
    const double v = static_cast<double>(montant) * 100.0;
    if (v >= 2147483647.0) return 0x7FFFFFFF;
    if (v <= -2147483647.0) return -0x7FFFFFFF;
    const double entier = std::trunc(v);
    const double fraction = v - entier;
    std::int32_t c = static_cast<std::int32_t>(entier);
    if (fraction > 0.5) ++c;
    if (fraction < -0.5) --c;
    return c;
}

std::string FormaterMontant(std::int32_t centimes, bool euro) {
    const bool negatif = centimes < 0;
    // Widened before the sign is changed, since the smallest 32-bit value has no positive
    // counterpart. The sign is printed apart because -5 / 100 is 0 and would lose it: -5 gives
    // "-0.05".
    const std::int64_t a = negatif ? -static_cast<std::int64_t>(centimes) : centimes;
    return Format("%s%lld.%02lld%c", std::string(negatif ? "-" : ""),
                  static_cast<long long>(a / 100), static_cast<long long>(a % 100),
                  euro ? '\x80' : ' ');
}

// Accepts typed forms: "12E50" and "12,50" both give 1250, and a letter O counts as zero.
// Replacing the E also stops from_chars from reading it as an exponent.
std::int32_t LireMontant(std::string_view texte) {
    std::string t;
    for (char ch : texte) {
        if (ch == ',' || ch == 'E' || ch == '\x80')
            t += '.';
        else if (ch == 'O')
            t += '0';
        else
            t += ch;
    }
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    // from_chars does not accept a leading plus sign.
    if (i < t.size() && t[i] == '+') ++i;
    double v = 0;
    const auto r = std::from_chars(t.data() + i, t.data() + t.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v)) return 0;
    return EnCentimes(static_cast<float>(v));
}

bool TableEngagements::Definie() const {
    for (std::int32_t m : montants)
        if (m != 0) return true;
    return false;
}

// Each category has four consecutive amounts, so category 1 with 3 entries reads slot 1 * 4 + 3 -
// 1 = 6. Outside these ranges the amount is 0.
std::int32_t TableEngagements::Montant(int categorie, int entrees) const {
    if (categorie < 0 || categorie > 2 || entrees < 1 || entrees > 4) return 0;
    return montants[static_cast<std::size_t>(categorie * 4 + entrees - 1)];
}

// Each number needs its closing semicolon; text after the last one is ignored. A field that can't
// be read keeps its default but still uses its slot, so in "10;x;30;" the 30 lands in slot 2.
TableEngagements LireEntiers(std::string_view texte) {
    TableEngagements t;
    std::size_t pos = 0;
    for (std::size_t k = 0; k < t.montants.size(); ++k) {
        const std::size_t fin = texte.find(';', pos);
        if (fin == std::string_view::npos) break;
        std::string_view v = texte.substr(pos, fin - pos);
        while (!v.empty() && v.front() == ' ')
            v.remove_prefix(1);
        std::int64_t n = 0;
        const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
        if (r.ec == std::errc() && n >= INT32_MIN && n <= INT32_MAX)
            t.montants[k] = static_cast<std::int32_t>(n);
        pos = fin + 1;
    }
    return t;
}

// Ends every number with a semicolon, the last included, because LireEntiers would drop it
// otherwise.
std::string EcrireEntiers(const TableEngagements& t) {
    std::string out;
    for (std::int32_t m : t.montants)
        out += std::to_string(m) + ";";
    return out;
}

} // namespace vtr::printpack
