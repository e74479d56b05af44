/*
 * Works out how many paid entries and which fee category each player has, checks the payments
 * against the fee table, and adds up the figures of the financial summary. Both the check and the
 * summary begin with a bit mask of the events that count, which is laid over each player's own
 * event bits. The entries and the category then pick a cell of the fee table or of the summary's
 * counts. The table is kept as text under the key held in the context, so reading and writing it
 * must stay exact inverses. Amounts are compared and added in cents.
 */
#include "print/printpack/noyau/engagements.h"

#include <bit>
#include <set>

#include "print/common/dateextension.h"
#include "print/common/recordshote.h"
#include "print/printpack/noyau/feuille.h"
#include "print/printpack/noyau/format.h"
#include "print/printpack/noyau/textes.h"

namespace vtr::printpack {

using namespace vtr::extension;
using vtr::extension::Texte;

TableEngagements LireTable(const Contexte& c) {
    return LireEntiers(c.LireTexte(c.cleEngagements));
}

void EcrireTable(const Contexte& c, const TableEngagements& t) {
    c.EcrireTexte(c.cleEngagements, EcrireEntiers(t));
}

// Consolation events count only when the setting is exactly 1; a missing setting leaves them out.
bool ConsolantesComptees(const Contexte& c) { return c.LireEntier("Consolante", 0) == 1; }

std::uint32_t EpreuvesComptees(const Contexte& c) {
    const bool consolantes = ConsolantesComptees(c);
    std::uint32_t bits = 0;
    DllEpreuve e;
    // Ends at the first event that cannot be read. With events 0 and 1 normal and 2 a consolation,
    // the mask is 3, or 7 when consolations count.
    for (int i = 0; i < 31 && LireEpreuve(c.doc, c.hote, i, e); ++i)
        if (!e.consolante || consolantes) bits |= 1u << i;
    return bits;
}

int EntreesComptees(const DllJoueur& j, std::uint32_t comptees) {
    // For example, events 1, 2 and 4 with a mask of 7 leave bits 1 and 2, so two entries.
    const int n = std::popcount(j.epreuves & comptees);
    return n > 4 ? 4 : n;
}

bool IsJeune(const Contexte& c, const DllJoueur& j) {
    if (!c.AuMoins(kHote0906)) return false;
    DateTenue naissance(CreerDateNaissance(j));
    if (naissance->IsVide()) return false;
    // The host's function table may be shorter than the one known here, so its size must reach
    // past the eight bytes of this pointer before the pointer is read.
    if (!c.hote || c.hote->taille < offsetof(FonctionsHote, HoteGetTypes) + 8 ||
        !c.hote->HoteGetTypes)
        return false;
    IObjectFactory* f = nullptr;
    if (!c.hote->HoteGetTypes(c.doc, &f) || !f) return false;
    // Stays false if the category object cannot be created, so such a player counts as an adult,
    // like one without a birth date.
    bool jeune = false;
    void* objet = nullptr;
    if (f->CreerObjet(TYPE_CATEGORIE, &objet) == VTR_S_OK && objet) {
        auto* cat = static_cast<ICategorie*>(objet);
        DateTenue reference(CreerDateTournoi(c.tournoi));
        ICategorie* r = cat->SetDates(naissance.get(), reference.get(), j.sexe == 'H' ? 0 : 1);
        // An upper age of 18 is young, 19 is adult. The category answered by SetDates is used when
        // there is one, otherwise the object itself.
        jeune = (r ? r : cat)->GetAgeMax() < 19;
        cat->Release();
    }
    f->Release();
    return jeune;
}

int CategorieDe(const Contexte& c, const DllJoueur& j) {
    // Teams are sorted out first, so their birth date is never looked at.
    if (j.equipe == 1) return CATEGORIE_EQUIPE;
    return IsJeune(c, j) ? CATEGORIE_JEUNE : CATEGORIE_ADULTE;
}

std::int32_t MontantPaye(const Contexte& c, const DllJoueur& j) {
    // The sum is turned into cents once, which lets the caller compare payment and fee as whole
    // numbers.
    float total = j.solde;
    if (c.AuMoins(kHote0908)) total += j.especes + j.cheque;
    return EnCentimes(total);
}

namespace {

const char* NomCategorie(int categorie, bool pluriel) {
    static constexpr const char* kPluriel[3] = {"jeunes", "adultes", "\xE9quipes"};
    static constexpr const char* kSingulier[3] = {"Jeune", "Adulte", "Equipe"};
    return pluriel ? kPluriel[categorie] : kSingulier[categorie];
}

// Names one player of the players' view; the other positions are -1 so that they point at nothing.
DllSelection ReferenceJoueur(int joueur) {
    DllSelection r{};
    r.taille = kTailleDllSelection;
    r.vues = VUE_JOUEURS;
    r.joueur = static_cast<std::int16_t>(joueur);
    r.jour = r.epreuve = r.tableau = r.boite = -1;
    return r;
}

} // namespace

bool VerifierReglements(const Contexte& c) {
    const TableEngagements table = LireTable(c);
    EnvoyerMessage(c.doc, c.hote, Texte(114), nullptr);
    const DllSelection neutre = ReferenceNeutre();
    if (!table.Definie()) {
        EnvoyerMessage(c.doc, c.hote, Texte(116), &neutre);
        if (Dialogues()) Dialogues()->Engagements(c);
        return false;
    }
    // Two passes over the players: the first looks for fees that are missing from the table, the
    // second compares payments and runs only when none is missing.
    const std::uint32_t comptees = EpreuvesComptees(c);
    // Undefined (category, entries) pairs, each told once.
    std::set<std::pair<int, int>> dites;
    DllJoueur j;
    for (int i = 0; LireJoueur(c.doc, c.hote, i, j); ++i) {
        const int n = EntreesComptees(j, comptees);
        if (n == 0) continue;
        const int cat = CategorieDe(c, j);
        // A fee of 0 counts as not set. The pair is inserted only after that test, and the
        // insertion succeeds once, so ten adults with two entries give one message.
        if (table.Montant(cat, n) == 0 && dites.insert({cat, n}).second)
            EnvoyerMessage(c.doc, c.hote, Format(Texte(115), n, std::string(NomCategorie(cat, true))),
                           &neutre);
    }
    // Without this stop, a missing fee would be taken as 0 due and its payers reported as having
    // paid too much.
    if (!dites.empty()) {
        EnvoyerMessage(c.doc, c.hote, Texte(130), &neutre);
        return false;
    }
    bool ok = true;
    const bool euros = c.IsTypeFF();
    for (int i = 0; LireJoueur(c.doc, c.hote, i, j); ++i) {
        const int n = EntreesComptees(j, comptees);
        if (n == 0) continue;
        const std::int32_t paye = MontantPaye(c, j);
        const std::int32_t du = table.Montant(CategorieDe(c, j), n);
        // With 2500 due, 2000 and 3000 are reported with different endings, while 2500 and 0 are
        // passed over; a player with nothing recorded does not make the check fail.
        if (paye == 0 || paye == du) continue;
        std::string ligne = Format(Texte(118), std::string(NomCategorie(CategorieDe(c, j), false)), n,
                                   std::string(n > 1 ? "s" : "  "), FormaterMontant(paye, false));
        if (euros) ligne += Texte(119);
        ligne += Texte(paye > du ? 120 : 121);
        const DllSelection r = ReferenceJoueur(i);
        EnvoyerMessage(c.doc, c.hote, ligne, &r);
        ok = false;
    }
    if (ok) EnvoyerMessage(c.doc, c.hote, Texte(117), &neutre);
    return ok;
}

BilanEngagements CalculerBilan(const Contexte& c) {
    BilanEngagements b;
    const std::uint32_t comptees = EpreuvesComptees(c);
    const bool recent = c.AuMoins(kHote0908);
    DllJoueur j;
    for (int i = 0; LireJoueur(c.doc, c.hote, i, j); ++i) {
        const int n = EntreesComptees(j, comptees);
        const int total = std::popcount(j.epreuves) > 4 ? 4 : std::popcount(j.epreuves);
        // The category is asked for only when there are entries. The adult value otherwise is a
        // filler, since a player without entries is skipped before it is used.
        const int cat = total || n ? CategorieDe(c, j) : CATEGORIE_ADULTE;
        if (n > 0) ++b.payeurs[static_cast<std::size_t>(cat)][static_cast<std::size_t>(n - 1)];
        if (total == 0) continue;
        b.soldes += EnCentimes(j.solde);
        if (recent) {
            b.cheques += EnCentimes(j.cheque);
            b.especes += EnCentimes(j.especes);
        }
        // Free players are counted by all their entries, payers by the counted ones. A player
        // entered only in an uncounted consolation is thus absent from payeurs, but his money is
        // added and he can appear in gratuits.
        const bool rien = j.solde == 0 && (!recent || (j.cheque == 0 && j.especes == 0));
        if (rien)
            ++b.gratuits[static_cast<std::size_t>(cat)][static_cast<std::size_t>(total - 1)];
    }
    for (std::size_t cat = 0; cat < 3; ++cat)
        for (std::size_t k = 0; k < 4; ++k) {
            b.totalPayeurs[cat] += b.payeurs[cat][k];
            // Three players with two entries each add 6; more than four entries weigh as four.
            b.totalEntrees[cat] += b.payeurs[cat][k] * static_cast<int>(k + 1);
        }
    return b;
}

std::int32_t MenuEngagement(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote) {
    const Contexte c = PreparerContexte(doc, fenetre, hote);
    if (Dialogues()) Dialogues()->Engagements(c);
    return 1;
}

std::int32_t MenuVerifReglement(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote) {
    const Contexte c = PreparerContexte(doc, fenetre, hote);
    VerifierReglements(c);
    return 1;
}

std::int32_t MenuEngagementActif(VtrDocument doc, FonctionsHote* hote) {
    DllSelection s;
    // The command is greyed, by answering 0, when the selection cannot be read or does not include
    // the players' view.
    if (!LireSelection(doc, hote, s)) return 0;
    return (s.vues & VUE_JOUEURS) ? 1 : 0;
}

} // namespace vtr::printpack
