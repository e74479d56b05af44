/*
 * Maintains the rankings held in the player base: judging whether they have expired, erasing them,
 * purging players and refreshing them from an external dBASE file. CLecteurClassementsDbf walks
 * that file and hands out the rows whose licence and ranking pass the caller's checks;
 * MettreAJourClassementsDbf looks up each licence in the base and rewrites the row found. The
 * changing operations accept only the current 22-field layout, so older bases must first go
 * through OuvrirBase. MesurerLectureBase and EstimerDuree together predict how long an update will
 * take.
 */
#include "playerbase/common/classements.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "platform/clock.h"

namespace vtr::playerbase {

using vtr::dbase::CMoteurDbf;
using vtr::dbase::CTableDbf;

namespace {

std::string_view sansBlancs(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// Opens the table when it is a base of the current layout.
bool OuvrirBaseActuelle(CTableDbf& table, const std::string& base) {
    // Version 30 is required because the callers use TIMESTAMP, which exists only there. On
    // refusal the table is closed again, so a false result leaves nothing open.
    if (table.Ouvrir(base) != 0) return false;
    if (!IsStructureConnue(table) || GetVersionStructure(table) != 30) {
        table.Fermer();
        return false;
    }
    return true;
}

// Walks every record of the base with its table open for writing; false
// when it cannot be opened or is not a base.
template <class F> bool Parcourir(const std::string& base, F&& f) {
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    if (!OuvrirBaseActuelle(table, base)) return false;
    bool ok = true;
    // An empty base has nothing to walk; its first read is no failure.
    if (table.GetNbEnregistrements() > 0)
        for (int e = table.LirePremier(); e != vtr::dbase::DBF_FIN; e = table.LireSuivant()) {
            // A read error or a false answer from f ends the walk. Rows already written stay
            // changed, so a false result does not mean an untouched base.
            if (e != 0 || !f(table)) {
                ok = false;
                break;
            }
        }
    if (table.Fermer() != 0) ok = false;
    return ok;
}

} // namespace

// The whole trimmed text must be a number: "311226" is read, while "31/12/26", blank text and an
// overflow all give 0, which counts as no date.
long LireTimestamp(std::string_view texte) {
    texte = sansBlancs(texte);
    long v = 0;
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (r.ec != std::errc() || r.ptr != texte.data() + texte.size()) return 0;
    return v;
}

bool IsClassementPerime(long valeur, std::int64_t maintenant) {
    // 10100, 1 January 2000, is the smallest real date in this packing. Everything below it,
    // including 0 for a missing date and negative values, counts as expired.
    if (valeur <= 10099) return true;
    // 311226 splits into day 31, month 12 and year 2026. The ranking expires as that day begins,
    // not when it ends.
    const int jour = static_cast<int>(valeur / 10000);
    const int mois = static_cast<int>((valeur / 100) % 100);
    const int annee = 2000 + static_cast<int>(valeur % 100);
    // 00:00 local of that day; mktime also brings an out-of-range day or
    // month to a real date, as the C library always did.
    std::tm t{};
    t.tm_year = annee - 1900;
    t.tm_mon = mois - 1;
    t.tm_mday = jour;
    // -1 lets the C library work out whether summer time applies on that day; a fixed value could
    // shift midnight by an hour.
    t.tm_isdst = -1;
    const std::time_t limite = std::mktime(&t);
    if (limite == static_cast<std::time_t>(-1)) return true;
    return maintenant > static_cast<std::int64_t>(limite);
}

bool IsClassementPerime(long valeur) { return IsClassementPerime(valeur, vtr::now()); }

long CompterJoueursPerimes(const std::string& base) {
    long n = 0;
    // The time is taken once, so every row is judged against the same instant even if the count
    // runs across midnight.
    const std::int64_t maintenant = vtr::now();
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    if (table.Ouvrir(base) != 0) return 0;
    if (IsStructureConnue(table) && GetVersionStructure(table) == 30)
        for (int e = table.LirePremier(); e == 0; e = table.LireSuivant())
            if (IsClassementPerime(LireTimestamp(table.GetChamp(CHAMP_TIMESTAMP)), maintenant))
                ++n;
    table.Fermer();
    return n;
}

// Blanking TIMESTAMP matters beyond tidiness: it reads back as 0, so the player counts as expired
// but IsAPurger does not pick the row for deletion. A comment is erased only when it contains the
// wrong-licence text.
bool EffacerClassements(const std::string& base) {
    return Parcourir(base, [](CTableDbf& t) {
        t.SetChamp(CHAMP_CLT_SIMPLE, "");
        t.SetChamp(CHAMP_CLT_DOUBLE, "");
        if (t.GetChamp(CHAMP_COMMENT).find(kLicenceErronee) != std::string::npos)
            t.SetChamp(CHAMP_COMMENT, "");
        t.SetChamp(CHAMP_TIMESTAMP, "");
        return t.EcrireEnregistrement(t.GetNumeroEnregistrement()) == 0;
    });
}

namespace {

// Picks live rows that have an expiry date but no singles ranking. A row without a date is kept,
// whatever its ranking.
bool IsAPurger(const CTableDbf& t) {
    return !t.IsSupprime() && sansBlancs(t.GetChamp(CHAMP_CLT_SIMPLE)).empty() &&
           LireTimestamp(t.GetChamp(CHAMP_TIMESTAMP)) != 0;
}

} // namespace

// With faire false this only asks whether a row would be purged, and stops at the first. With
// faire true it deletes them and packs the table, and returns false also when there was nothing to
// purge.
bool PurgerBase(const std::string& base, bool faire) {
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    if (!OuvrirBaseActuelle(table, base)) return false;
    bool trouve = false;
    int e = table.LirePremier();
    for (; e == 0; e = table.LireSuivant()) {
        if (!IsAPurger(table)) continue;
        trouve = true;
        if (!faire) break;
        if (table.SupprimerEnregistrement() != 0) {
            // Marks the walk as failed, which keeps Compacter from running after an incomplete
            // deletion.
            e = -1;
            break;
        }
    }
    // 0 is accepted because the early stop of a mere question leaves e at 0.
    bool ok = e == 0 || e == vtr::dbase::DBF_FIN;
    // The engine packs into a new file beside the table, then renames it.
    if (faire && trouve && ok) ok = table.Compacter() == 0;
    if (table.Fermer() != 0) ok = false;
    return faire ? ok && trouve : trouve;
}

// The external reader.

CLecteurClassementsDbf::CLecteurClassementsDbf(const std::string& fichier, int champLicence,
                                               int champSimple, int champDouble,
                                               IControleClassements& controle, bool sansBlancs)
    : table_(moteur_), champLicence_(champLicence), champSimple_(champSimple),
      champDouble_(champDouble), controle_(controle), sansBlancs_(sansBlancs) {
    etat_ = table_.Ouvrir(fichier);
    if (etat_ != 0) return;
    const int n = table_.GetNbChamps();
    // A column number outside the table blocks reading rows but leaves the table open, so that
    // GetNomsChamps and GetNbEnregistrements still answer and other columns can be chosen.
    for (int c : {champLicence, champSimple, champDouble})
        if (c < 0 || c >= n) etat_ = vtr::dbase::DBF_NUMERO_CHAMP;
}

CLecteurClassementsDbf::~CLecteurClassementsDbf() { table_.Fermer(); }

std::uint32_t CLecteurClassementsDbf::GetNbEnregistrements() const {
    return etat_ == 0 || etat_ == vtr::dbase::DBF_NUMERO_CHAMP ? table_.GetNbEnregistrements()
                                                               : 0;
}

std::vector<std::string> CLecteurClassementsDbf::GetNomsChamps() const {
    std::vector<std::string> noms;
    for (int i = 0; i < table_.GetNbChamps(); ++i) {
        const char* nom = table_.GetNomChamp(i);
        // An unreadable name becomes an empty entry, which keeps each position in the list equal
        // to its column number.
        noms.emplace_back(nom ? nom : "");
    }
    return noms;
}

std::string CLecteurClassementsDbf::lire(int champ, std::size_t longueur) const {
    std::string t(sansBlancs(table_.GetChamp(champ)));
    // The cut comes before inner blanks are removed, so those blanks count towards the length:
    // with a limit of 10, "1234 567890" becomes "1234 56789", then "123456789".
    if (t.size() > longueur) t.resize(longueur);
    if (sansBlancs_) std::erase(t, ' ');
    return t;
}

bool CLecteurClassementsDbf::Suivant() {
    // Cleared before anything else, so the values of the previous row are gone once this returns
    // false.
    licence_.clear();
    simple_.clear();
    double_.clear();
    if (etat_ != 0 || fin_) return false;
    for (;;) {
        const int e = premier_ ? table_.LirePremier() : table_.LireSuivant();
        premier_ = false;
        // The end of the table and a read error are treated alike: both finish the walk, and fin_
        // holds it there until a control restarts it.
        if (e != 0) break;
        if (table_.IsSupprime()) continue;
        std::string licence = lire(champLicence_, 20);
        std::string simple = lire(champSimple_, 10);
        // Rows failing either check are skipped silently. The doubles ranking is taken as it
        // stands, without a check.
        if (!controle_.IsClassement(simple) || !controle_.IsLicence(licence)) continue;
        licence_ = std::move(licence);
        simple_ = std::move(simple);
        double_ = lire(champDouble_, 10);
        return true;
    }
    fin_ = true;
    return false;
}

// Judges a column by its first non-empty value alone, and returns false when there is none. It
// moves the table's position, so calling it in the middle of a walk makes that walk begin again.
bool CLecteurClassementsDbf::controler(int champ, std::size_t longueur, bool licence) {
    if (etat_ != 0) return false;
    bool ok = false;
    for (int e = table_.LirePremier(); e == 0; e = table_.LireSuivant()) {
        const std::string t = lire(champ, longueur);
        if (t.empty()) continue;
        ok = licence ? controle_.IsLicence(t) : controle_.IsClassement(t);
        break;
    }
    // The next Suivant starts over from the first record.
    premier_ = true;
    fin_ = false;
    return ok;
}

// The lengths 20 and 10 used here and in Suivant are the widths of LICENCE and the two ranking
// fields in the base.
bool CLecteurClassementsDbf::ControlerLicence() { return controler(champLicence_, 20, true); }
bool CLecteurClassementsDbf::ControlerSimple() { return controler(champSimple_, 10, false); }
bool CLecteurClassementsDbf::ControlerDouble() { return controler(champDouble_, 10, false); }

// Returns the number of rows rewritten, or -1 when the base cannot be opened or has another
// layout. The reader must be at its start, since rows it has already handed out are not seen
// again.
long MettreAJourClassementsDbf(
    const std::string& base, CLecteurClassementsDbf& lecteur,
    const std::function<void(std::uint32_t, std::uint32_t)>& progression) {
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    if (table.Ouvrir(base) != 0) return -1;
    if (!IsStructureConnue(table) || GetVersionStructure(table) != 30) {
        table.Fermer();
        return -1;
    }
    const std::uint32_t total = lecteur.GetNbEnregistrements();
    std::uint32_t fait = 0;
    long changes = 0;
    while (lecteur.Suivant()) {
        // Rows the reader rejects are not counted, so the first number may end below the total.
        if (progression) progression(++fait, total);
        // The base is scanned from its first row for every external row, up to the first matching
        // licence; a second player with the same licence is not updated. This nested walk is what
        // EstimerDuree multiplies out.
        for (int e = table.LirePremier(); e == 0; e = table.LireSuivant()) {
            if (sansBlancs(table.GetChamp(CHAMP_LICENCE)) != lecteur.GetLicence()) continue;
            table.SetChamp(CHAMP_CLT_SIMPLE, lecteur.GetSimple());
            table.SetChamp(CHAMP_CLT_DOUBLE, lecteur.GetDouble());
            table.SetChamp(CHAMP_TIMESTAMP, "");
            if (table.EcrireEnregistrement(table.GetNumeroEnregistrement()) == 0) ++changes;
            break;
        }
    }
    table.Fermer();
    return changes;
}

// Repeats full passes, opening and closing included, until 200 ms have gone by, then averages: 8
// passes in 208 ms give 26 ms. The loop runs at least once, so the division is never by zero.
double MesurerLectureBase(const std::string& base) {
    using horloge = std::chrono::steady_clock;
    const auto debut = horloge::now();
    long passes = 0;
    double ecoule = 0;
    do {
        CMoteurDbf moteur;
        CTableDbf table(moteur);
        if (table.Ouvrir(base) == 0) {
            for (int e = table.LirePremier(); e == 0; e = table.LireSuivant())
                (void)table.GetChamp(0);
            table.Fermer();
        }
        ++passes;
        ecoule = std::chrono::duration<double, std::milli>(horloge::now() - debut).count();
    } while (ecoule < 200.0);
    return ecoule / static_cast<double>(passes);
}

// 5000 rows at 2.5 ms make 12.5 s, shown as 13 "seconde"; the added one avoids announcing 0. From
// 60 s on, whole minutes are given, rounded down, so 90 s is 1 "minute".
Estimation EstimerDuree(std::uint32_t nbExternes, double msParLecture) {
    const double ms = static_cast<double>(nbExternes) * msParLecture;
    const long s = static_cast<long>(ms / 1000.0);
    if (s < 60) return {s + 1, "seconde"};
    return {static_cast<long>(ms / 60000.0), "minute"};
}

} // namespace vtr::playerbase
