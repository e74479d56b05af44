// Entry 5: player by player, every planned match each is called to.
#include <algorithm>
#include <chrono>

#include "platform/clock.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"
#include "print/printpack/noyau/convocations.h"
#include "print/printpack/noyau/feuilles.h"
#include "print/printpack/noyau/feuilletournoi.h"
#include "print/printpack/noyau/format.h"
#include "print/printpack/noyau/planning.h"
#include "print/printpack/noyau/textes.h"

namespace vtr::printpack {

using namespace vtr::extension;
using vtr::extension::Texte;

namespace {

// Bits of the InfoConvoc setting. Its default of 25 is 0x19, which turns on the shading and the
// day window but not the separating rules.
constexpr int kSeparation = 0x04;
constexpr int kTrame = 0x08;
constexpr int kFenetreJours = 0x10;

// The mask undoes the sign that LireEntier gives to bit 15: a stored 0x8019 is read as -32743 and
// becomes 32793 again.
int OptionsConvoc(const Contexte& c) { return c.LireEntier("InfoConvoc", 25) & 0xFFFF; }

int NbJours(const Contexte& c) {
    const int n = c.LireEntier("NbJour", 5);
    return n < 1 ? 1 : n > 365 ? 365 : n;
}

// Seconds since the epoch of a date text at 00:00 local time; -1 without
// a date.
std::int64_t Instant(std::string_view date) {
    DateCivile d;
    if (date.empty() || !LireDate(date, d)) return -1;
    std::tm tm{};
    tm.tm_mday = d.jour;
    tm.tm_mon = d.mois - 1;
    tm.tm_year = d.annee - 1900;
    // Lets mktime decide whether summer time applies on that date, so the result is local midnight
    // all year round.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

} // namespace

int FenetreConvocations::Jours() const { return dernier - premier + 1; }

// Chooses the days to list. With the day window on, they start on the day after today and run for
// nbJours; otherwise they go from day 0 to the last planned day.
FenetreConvocations CalculerFenetre(const Contexte& c, int courts) {
    FenetreConvocations f;
    f.options = OptionsConvoc(c);
    f.nbJours = NbJours(c);
    if (f.options & kFenetreJours) {
        const std::int64_t debut = Instant(Texte(c.tournoi.debut));
        const std::int64_t maintenant = vtr::now();
        std::int64_t aujourdhui = -1;
        if (debut >= 0) {
            const std::int64_t ecart = maintenant - debut;
            // ceil(ecart / 86400) - 1, for ecart of any sign.
            const std::int64_t q = ecart >= 0 ? (ecart + 86399) / 86400 : -((-ecart) / 86400);
            aujourdhui = q - 1;
        }
        std::int64_t premier = aujourdhui + 1;
        if (premier < 0) premier = 0;
        if (premier > 364) premier = 364;
        f.premier = static_cast<int>(premier);
        f.dernier = f.premier + f.nbJours - 1;
        f.futurSeulement = true;
    } else {
        f.premier = 0;
        f.dernier = DernierJourPlanifie(c, courts);
    }
    return f;
}

// Gathers the matches of the window day by day, then takes them out of the list in its own order.
// Compter and Dessiner both go through here, so the page count and the pages rest on the same
// selection.
std::vector<CConvocation> EntreesConvocations(const Contexte& c, const FenetreConvocations& f,
                                              int courts, int mode) {
    CListeConvocations liste(c);
    const std::int64_t maintenant = vtr::now();
    for (int jour = f.premier; jour <= f.dernier; ++jour)
        for (const DllCreneau& m : MatchesDuJour(c, jour, courts)) {
            if (f.futurSeulement) {
                const std::int64_t d = Instant(Texte(m.boiteMatch.dateLongue));
                // A match stays listed until the last second of its day. One whose date cannot be
                // read gives -1 and is kept.
                if (d >= 0 && maintenant > d + 86399) continue;
            }
            liste.Ajouter(m);
        }
    std::vector<CConvocation> out;
    CConvocation e;
    while (liste.ExtrairePremier(e))
        if (mode != IMP_MODE_SELECTION || e.ligneListe > 0) out.push_back(e);
    return out;
}

int FeuilleConvocJoueurs::Points(const Contexte& c) const { return TaillePoliceConvoc(c); }

void FeuilleConvocJoueurs::Options(Contexte& c) {
    // Bit 15 is saved before the dialog opens, so it is set even if no dialog is available.
    c.EcrireEntier("InfoConvoc", OptionsConvoc(c) | 0x8000);
    if (Dialogues()) Dialogues()->OptionsConvocation(c);
}

int FeuilleConvocJoueurs::Compter(Contexte& c, CCadrePage& cadre, TravailImpression& t, int mode) {
    const int options = OptionsConvoc(c);
    // Stored as a signed number here and as a positive one in Options; LireEntier brings both back
    // to the same 16 bits. This is done before the blank mode returns.
    c.EcrireEntier("InfoConvoc", static_cast<std::int16_t>(options | 0x8000));
    if (mode == IMP_MODE_VIERGE) return 0;
    const int courts = CompterCourts(c.doc, c.hote);
    const FenetreConvocations f = CalculerFenetre(c, courts);
    const int n = static_cast<int>(EntreesConvocations(c, f, courts, mode).size());
    // Eight lines go to the heading. At least one entry per page is kept, which also protects the
    // division below.
    const int parPage = cadre.LignesParPage() - 8 < 1 ? 1 : cadre.LignesParPage() - 8;
    // Rounded up: 100 entries at 55 a page make 2 pages, and no entries make none.
    int pages = (n + parPage - 1) / parPage;
    if (pages > kPagesMax) {
        AfficherInformation(c, Format(printpack::Texte(43), kPagesMax), kTitreConvocation);
        pages = kPagesMax;
    }
    for (int p = 0; p < pages; ++p)
        t.pages.push_back({0, static_cast<std::int16_t>(p * parPage)});
    if (!c.tournoi.debut[0] || !c.tournoi.fin[0]) {
        AfficherInformation(c, printpack::Texte(87), kTitreConvocation);
    } else if (options & kFenetreJours) {
        const std::int64_t fin = Instant(Texte(c.tournoi.fin));
        // The tournament counts as over only once its last day has ended. The notice is sent only
        // with the day window on, and only if both dates are present.
        if (fin >= 0 && vtr::now() > fin + 86399)
            AfficherInformation(c, printpack::Texte(65), printpack::Texte(90), kTitreConvocation);
    }
    return pages;
}

void FeuilleConvocJoueurs::Fin(Contexte& c) {
    // The counterpart of the notice in Compter: this one is for a list that covers all planned
    // days, past ones included.
    if (!(OptionsConvoc(c) & kFenetreJours))
        AfficherInformation(c, printpack::Texte(89), printpack::Texte(90), kTitreConvocation);
}

void FeuilleConvocJoueurs::Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t,
                                    int page, int mode) {
    const int courts = CompterCourts(c.doc, c.hote);
    const FenetreConvocations f = CalculerFenetre(c, courts);
    // Nothing is kept from Compter: the window and the list are built again for each page. The
    // three calls must stay the same as there, or the pages would no longer match the count.
    const std::vector<CConvocation> entrees = EntreesConvocations(c, f, courts, mode);
    DessinerConvocations(c, cadre, t, page, mode, f, entrees);
}

void DessinerConvocations(Contexte& c, CCadrePage& cadre, const TravailImpression& t, int page,
                          int mode, const FenetreConvocations& f,
                          const std::vector<CConvocation>& entrees) {
    const int taille = TaillePoliceConvoc(c);
    const int parPage = t.lignesParPage - 8 < 1 ? 1 : t.lignesParPage - 8;
    cadre.SetFenetre(0, t.lignesParPage);
    static constexpr int kLargeurs[6] = {630, 80, 200, 150, 180, 640};
    // The strings are in a single-byte Latin code page. The letter after an \xE9 must not be a
    // hexadecimal digit, or the escape would take it in.
    static constexpr const char* kTitres[6] = {"Nom", "C", "Date", "Heure", "Cat.",
                                               "T\xE9l\xE9phones"};
    const double ratio = static_cast<double>(cadre.LargeurTexte()) / cadre.HauteurTexte();
    std::int32_t x[7] = {};
    std::int32_t somme = 0;
    for (int i = 0; i < 6; ++i) {
        x[i] = cadre.Px(somme);
        // The widths are meant for a portrait page and add up to 1880 tenths. A text area wider
        // than high stretches them by its ratio: at 1.5 the name column goes from 630 to 945.
        somme += static_cast<std::int32_t>(kLargeurs[i] * (ratio > 1 ? ratio : 1.0));
    }
    // The last column ends at the text area's edge whatever the sum, so the phone numbers get all
    // the room left.
    x[6] = cadre.LargeurTexte();

    cadre.Police(18, true);
    cadre.CouleurTexte(kNoir);
    cadre.DessinerTexte(x[0], 0, printpack::Texte(64));
    cadre.Police(10);
    cadre.DessinerTexte(x[5], 0, Texte(c.tournoi.nom));
    cadre.DessinerTexte(x[5], 2, Texte(c.tournoi.club));
    cadre.DessinerBande(4, kRougeFonce, 3);
    cadre.CouleurTexte(kBlanc);
    cadre.Police(12, true);
    cadre.DessinerTexte(x[0], 4, printpack::Texte(mode == IMP_MODE_TOUT ? 63 : 62));
    cadre.DessinerTexte(x[2], 4, (f.options & kFenetreJours)
                                     ? Format(printpack::Texte(66), f.nbJours)
                                     : std::string(printpack::Texte(67)));
    cadre.Police(taille);
    for (int i = 0; i < 6; ++i)
        cadre.DessinerTexte(x[i], 6, kTitres[i]);

    int compteur = 0;
    int precedent = -1;
    const int debut = page * parPage;
    // Starts from the first entry of the list, not of the page, so that the player count and the
    // previous player are right when the page begins. The shading then goes on without a jump.
    for (int i = 0; i < static_cast<int>(entrees.size()) && i < debut + parPage; ++i) {
        const CConvocation& e = entrees[static_cast<std::size_t>(i)];
        const bool nouveau = e.joueur != precedent;
        if (nouveau) ++compteur;
        precedent = e.joueur;
        if (i < debut) continue;
        const int ligne = 8 + (i - debut);
        // Every other player is shaded, over all his rows. The band is filled first, as it would
        // cover the rule and the text.
        if ((f.options & kTrame) && (compteur % 2)) cadre.DessinerBande(ligne, kJauneClair, 1);
        if (nouveau && (f.options & kSeparation)) cadre.DessinerTrait(ligne, kGris);
        cadre.Police(taille);
        cadre.CouleurTexte(kNoir);
        // Name and phones appear on a player's first row only, and again at the top of a page that
        // continues him.
        if (nouveau || i == debut) {
            std::string nom = e.nom;
            cadre.AjusterTexte(nom, x[1] - x[0]);
            cadre.DessinerTexte(x[0], ligne, nom);
            std::string tel = e.telephones;
            cadre.AjusterTexte(tel, x[6] - x[5]);
            cadre.DessinerTexte(x[5], ligne, tel);
        }
        cadre.DessinerTexte(x[1], ligne, MarqueConvocation(e.etat));
        // Worked on as copies, because the shortening calls change their argument and the entries
        // are read-only.
        std::string jour = e.date;
        FormaterJourCourt(jour);
        cadre.DessinerTexte(x[2], ligne, jour);
        cadre.DessinerTexte(x[3], ligne, e.heure);
        std::string code = e.code;
        cadre.AjusterTexte(code, x[5] - x[4]);
        cadre.DessinerTexte(x[4], ligne, code);
    }
    cadre.Police(10);
    cadre.CouleurTexte(kGris);
    cadre.DessinerPied(printpack::Texte(51), Format("%d / %d", page + 1, t.nbPages),
                       GetDateDuJour());
}

} // namespace vtr::printpack
