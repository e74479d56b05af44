/*
 * Counts how far a tournament has gone and turns the counts into table lines for the progress
 * dialog. _Avancement binds the host first, because CalculerAvancement takes the tournament's own
 * dates from the shared module state that LierHote refills. CalculerAvancement then reads events,
 * players and draws and puts one line per event behind a first line of totals. The dialog passes a
 * line to AfficherTendance, which weighs the share of matches played against the share of days
 * elapsed.
 */
#include "tools/toolbox/avancement.h"

#include <algorithm>
#include <cmath>

#include "print/common/numerotation.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"
#include "tools/toolbox/dlgavancement.h"
#include "tools/toolbox/module.h"

namespace vtr::toolbox {

namespace {

using vtr::extension::Texte;

constexpr int kJoueursMax = 8191;
constexpr int kTableauxMax = 63;

std::int16_t Borne16(long long v) {
    return static_cast<std::int16_t>(std::clamp<long long>(v, -32768, 32767));
}

// Stops at the first record the host refuses. The ceiling of 32 also keeps the shift by event
// number in CompterInscrits within its 32-bit mask.
int CompterEpreuves(VtrDocument doc, FonctionsHote* hote) {
    int n = 0;
    DllEpreuve e{};
    while (n < 32 && vtr::extension::LireEpreuve(doc, hote, n, e))
        ++n;
    return n;
}

// Players entered in each event, one pass over the players.
std::vector<int> CompterInscrits(VtrDocument doc, FonctionsHote* hote, int epreuves) {
    std::vector<int> n(static_cast<std::size_t>(epreuves), 0);
    DllJoueur j{};
    for (int i = 0; i < kJoueursMax && vtr::extension::LireJoueur(doc, hote, i, j); ++i)
        for (int e = 0; e < epreuves; ++e)
            if (j.epreuves & (1u << e)) ++n[static_cast<std::size_t>(e)];
    return n;
}

struct Compte {
    int matches = 0;
    int joues = 0;
};

Compte CompterMatches(VtrDocument doc, FonctionsHote* hote, int e) {
    Compte c;
    DllTableau t{};
    for (int d = 0; d < kTableauxMax && vtr::extension::LireTableau(doc, hote, e, d, t); ++d) {
        DllBoite b{};
        // These draws are read as a square of n by n boxes, so 4 columns give boxes 15 down to 0.
        // Only boxes with no order, in use and without an outgoing qualifier count as matches.
        if (t.type > 1) {
            const int n = std::clamp<int>(t.colonnes, 0, 22);
            for (int k = n * n - 1; k >= 0 && vtr::extension::LireBoite(doc, hote, e, d, k, b);
                 --k) {
                if (b.ordre != 0 || b.inutilisee || b.qualifieSortant != 0) continue;
                ++c.matches;
                // A match is played once its box holds a player; -1 means none yet.
                if (b.joueur != -1) ++c.joues;
            }
            continue;
        }
        const int premier = vtr::extension::GetPremierSortant(t.sortants);
        for (int k = vtr::extension::GetDerniereBoite(t.colonnes, t.sortants); k >= premier; --k) {
            if (!vtr::extension::IsBoiteMatch(doc, hote, e, d, k)) continue;
            ++c.matches;
            if (vtr::extension::LireBoite(doc, hote, e, d, k, b) && b.joueur != -1) ++c.joues;
        }
    }
    return c;
}

// Both dates are measured from today, so today cancels out of the length. Start three days ago and
// end in six days: s = 4, f = -6, hence 10 days planned and 4 elapsed. The clamp keeps elapsed
// days at 0 before the start and at the full length after the end.
void Jours(LigneAvancement& l, std::string_view debut, std::string_view fin) {
    const int s = JoursDepuis(debut) + 1;
    const int f = JoursDepuis(fin);
    l.jours = Borne16(static_cast<long long>(s) - f);
    l.joursEcoules = Borne16(std::clamp<long long>(s, 0, std::max<long long>(l.jours, 0)));
}

double Fraction(int part, int tout) {
    return tout == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(tout);
}

} // namespace

int JoursDepuis(std::string_view date) {
    if (date.empty()) return 0;
    vtr::extension::DateCivile d, a;
    if (!vtr::extension::LireDate(date, d)) return 0;
    if (!vtr::extension::LireDate(vtr::extension::GetDateDuJour(), a)) return 0;
    const long long n = vtr::extension::JoursDepuisEpoque(a.jour, a.mois, a.annee) -
                        vtr::extension::JoursDepuisEpoque(d.jour, d.mois, d.annee);
    // The bound lets the result fit an int and leaves room for the sums in Jours.
    return static_cast<int>(std::clamp<long long>(n, -1000000, 1000000));
}

std::vector<LigneAvancement> CalculerAvancement(VtrDocument doc, FonctionsHote* hote) {
    std::vector<LigneAvancement> lignes(1);
    lignes.front().nom = ChargerChaine(59);
    const int epreuves = CompterEpreuves(doc, hote);
    const std::vector<int> inscrits = CompterInscrits(doc, hote, epreuves);
    long long joues = 0, matches = 0, entres = 0;
    for (int e = 0; e < epreuves; ++e) {
        DllEpreuve rec{};
        vtr::extension::LireEpreuve(doc, hote, e, rec);
        LigneAvancement l;
        l.nom = std::string(Texte(rec.nom)).substr(0, 39);
        const Compte c = CompterMatches(doc, hote, e);
        const int n = inscrits[static_cast<std::size_t>(e)];
        l.inscrits = Borne16(n);
        l.joues = Borne16(c.joues);
        // A knockout of n players takes n - 1 matches, so 16 entrants count as 15 matches even
        // before a draw exists. With no entrant the counted value, at least 0, wins over -1.
        l.matches = Borne16(std::max(c.matches, n - 1));
        Jours(l, Texte(rec.debut), Texte(rec.fin));
        joues += l.joues;
        matches += l.matches;
        entres += l.inscrits;
        lignes.push_back(std::move(l));
    }
    // Taken only after the loop, since push_back may move the lines and would leave an earlier
    // reference dangling.
    LigneAvancement& tout = lignes.front();
    tout.joues = Borne16(joues);
    tout.matches = Borne16(matches);
    tout.inscrits = Borne16(entres);
    const DllTournoi& t = Etat().tournoi;
    Jours(tout, Texte(t.debut), Texte(t.fin));
    return lignes;
}

Tendance AfficherTendance(const LigneAvancement& l) {
    const double f = Fraction(l.joues, l.matches);
    const double g = Fraction(l.joursEcoules, l.jours);
    // Tested first, because two full shares would otherwise pass for Normal. Elsewhere a gap of
    // 0.03 is tolerated: 30 matches of 60 against 4 days of 10 gives 0.5 - 0.4, which is Avance.
    if (f == 1.0 && g == 1.0) return Tendance::Termine;
    if (f - g > 0.03) return Tendance::Avance;
    if (std::fabs(g - f) <= 0.03) return Tendance::Normal;
    return Tendance::Retard;
}

} // namespace vtr::toolbox

using namespace vtr::toolbox;

VTR_EXPORT std::int32_t VTR_CALL _MenuAvancementEnabled(VtrDocument, VtrFenetre*, std::int32_t,
                                                        FonctionsHote*) {
    return 1;
}

VTR_EXPORT std::int32_t VTR_CALL _Avancement(VtrDocument doc, VtrFenetre* fenetre, std::int32_t,
                                             FonctionsHote* hote) {
    LierHote(doc, hote);
    const std::vector<LigneAvancement> lignes = CalculerAvancement(doc, hote);
    DllSelection s{};
    int choisie = 0;
    if (vtr::extension::LireSelection(doc, hote, s) && (s.vues & (VUE_EPREUVES | VUE_TABLEAU)) &&
        s.epreuve >= 0 && s.epreuve + 1 < static_cast<int>(lignes.size()))
        choisie = s.epreuve + 1;
    AfficherAvancement(reinterpret_cast<QWidget*>(fenetre), lignes, choisie);
    return 1;
}
