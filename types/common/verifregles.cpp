#include "types/common/verifregles.h"

#include <algorithm>
#include <array>
#include <new>
#include <string_view>
#include <vector>

#include "print/common/recordshote.h"
#include "types/common/arbre.h"
#include "types/common/classementfft.h"
#include "types/common/messagesfft.h"
#include "types/common/textesregles.h"

namespace vtrtypes {
namespace {

using vtr::extension::Texte;

constexpr int kEpreuvesMax = 32;
constexpr int kTableauxMax = 64;

// The single ranking of a player record: its long form when the host gave
// one.
std::string_view classementSimple(const DllJoueur& j) {
    const std::string_view longue = Texte(j.classementSimpleLong);
    return longue.empty() ? Texte(j.classementSimple) : longue;
}

// The match day of a box: the whole date text, else the nine characters
// every host gives (whose year is cut, so that two dates ten years apart
// would look alike).
std::string_view jour(const DllBoite& b) {
    const std::string_view longue = Texte(b.dateLongue);
    return longue.empty() ? Texte(b.date) : longue;
}

// One draw's check, its faults as lines.
class VerificationTableau {
public:
    VerificationTableau(VtrDocument doc, FonctionsHote* hote, const EchelleFft& echelle, int e,
                        int t, const DllEpreuve& epreuve, const DllTableau& tableau)
        : doc_(doc), hote_(hote), echelle_(echelle), e_(e), t_(t), epreuve_(epreuve),
          tableau_(tableau) {}

    // True when a fault was reported.
    bool verifier() {
        if (tableau_.type == arbre::kTableauFinal && epreuve_.consolante)
            signaler(kTexteFinalConsolante, -1, -1);
        if (arbre::estPoule(tableau_.type))
            verifierPoule();
        else
            verifierEliminatoire();
        return signale_;
    }

private:
    void signaler(std::string_view texte, int joueur, int boite) {
        message(doc_, hote_, texte, joueur, e_, t_, boite);
        signale_ = true;
    }

    // Boxes from `derniere` down to `premiere` while the host gives them;
    // the answer is the lowest box read, one past `derniere` when none was.
    int lire(int derniere, int premiere) {
        boites_.assign(static_cast<std::size_t>(derniere + 1), DllBoite{});
        int k = derniere;
        for (; k >= premiere; --k)
            if (!vtr::extension::LireBoite(doc_, hote_, e_, t_, k,
                                           boites_[static_cast<std::size_t>(k)]))
                break;
        return k + 1;
    }
    const DllBoite& boite(int k) const { return boites_[static_cast<std::size_t>(k)]; }

    void verifierPoule() {
        const int n = std::min<int>(tableau_.colonnes, arbre::kJoueursPouleMax);
        const int derniere = arbre::derniereBoitePoule(n);
        if (derniere < 0) return;
        const int lues = lire(derniere, 0);
        int qualifies = 0;
        for (int k = derniere; k >= lues; --k) {
            if (boite(k).qualifieEntrant != 0) ++qualifies;
            if (k >= n * n) continue;
            // Both players of the cell: each has his matches in his row and
            // in his column.
            for (const int p : {k / n, k % n})
                if (memeJour(k, p, n, lues)) {
                    const int b = n * n + p;
                    signaler(kTexteMemeJour, b >= lues ? boite(b).joueur : -1, b);
                }
        }
        if (qualifies > 1) signaler(kTexteQualifiesPoule, -1, -1);
    }

    // A dated match cell.
    bool datee(int k, int n) const {
        const int r = k / n, c = k % n;
        return arbre::celluleJouee(tableau_.type, r, c) && !boite(k).inutilisee &&
               !jour(boite(k)).empty();
    }

    // Whether player p plays, in a cell after k, on the day of cell k.
    bool memeJour(int k, int p, int n, int lues) const {
        if (k < lues || !datee(k, n)) return false;
        const std::string_view j = jour(boite(k));
        for (int x = 0; x < n; ++x)
            for (const int autre : {p * n + x, x * n + p})
                if (autre > k && datee(autre, n) && jour(boite(autre)) == j) return true;
        return false;
    }

    void verifierEliminatoire() {
        const int sortants = tableau_.sortants;
        const int derniere = arbre::derniereBoite(tableau_.colonnes, sortants);
        const int premier = vtr::extension::GetPremierSortant(sortants);
        if (derniere < 0 || premier < 0) return;
        boites_.assign(static_cast<std::size_t>(derniere + 1), DllBoite{});
        // The level at which each ranking first entered, from the deepest.
        std::array<int, 80> niveaux;
        niveaux.fill(-1);
        int tetes = 0;
        bool lue = true;
        for (int k = derniere; k >= premier && lue; --k) {
            DllBoite& b = boites_[static_cast<std::size_t>(k)];
            if (!vtr::extension::LireBoite(doc_, hote_, e_, t_, k, b)) break;
            if (b.tete != 0) ++tetes;
            const int g = 2 * k + 1, d = 2 * k + 2;
            if (d <= derniere && boite(g).qualifieEntrant != 0 && boite(d).qualifieEntrant != 0)
                signaler(kTexteQualifiesSeRencontrent, boite(d).joueur, d);
            if (b.joueur < 0 || b.ordre <= 0) continue;
            const int position = positionClassement(b.joueur, lue);
            if (position <= 0) continue;
            int& niveau = niveaux[static_cast<std::size_t>(position)];
            const int ici = vtr::extension::GetNiveau(k);
            if (niveau < 0)
                niveau = ici;
            else if (niveau - ici > 1 || ici - niveau > 1)
                signaler(kTexteProgression, b.joueur, k);
        }
        if (tableau_.type == arbre::kTableauFinal && tetes == 0)
            signaler(kTexteTeteManquante, -1, derniere);
    }

    // The scale position of a player's ranking, 0 when unset; lue false
    // when the player cannot be read.
    int positionClassement(int j, bool& lue) {
        DllJoueur r;
        if (!vtr::extension::LireJoueur(doc_, hote_, j, r)) {
            lue = false;
            return 0;
        }
        const std::int16_t v = valeurFft(echelle_, classementSimple(r));
        return v == EchelleFft::kVide ? 0 : echelle_.position(v);
    }

    const VtrDocument doc_;
    FonctionsHote* const hote_;
    const EchelleFft& echelle_;
    const int e_;
    const int t_;
    const DllEpreuve& epreuve_;
    const DllTableau& tableau_;
    std::vector<DllBoite> boites_;
    bool signale_ = false;
};

} // namespace

void* VerifReglesFft::creer(const EchelleFft& echelle) {
    auto* v = new (std::nothrow) VerifReglesFft(echelle);
    return v ? v->Principal() : nullptr;
}

std::int32_t VerifReglesFft::VerifierJoueur(VtrDocument document, FonctionsHote* host,
                                            std::int16_t player) {
    DllJoueur j;
    if (!vtr::extension::LireJoueur(document, host, player, j)) return -1;
    const bool femme = j.sexe == 'F';
    const std::int16_t v = valeurFft(echelle_, classementSimple(j));
    if (!femme || v == EchelleFft::kVide || serieFft(echelle_, v, SEXE_FEMME)) return 0;
    message(document, host, kTexteClassementFemme, player, -1, -1, -1);
    return -1;
}

std::int32_t VerifReglesFft::VerifierTableau(VtrDocument document, FonctionsHote* host,
                                             std::int16_t event, std::int16_t draw) {
    // One event as a whole is left to the host, which checks its draws one
    // by one.
    if (event >= 0 && draw < 0) return 0;
    bool signale = false;
    try {
        const int premiere = event < 0 ? 0 : event;
        const int derniere = event < 0 ? kEpreuvesMax - 1 : event;
        for (int e = premiere; e <= derniere; ++e) {
            DllEpreuve epreuve;
            if (!vtr::extension::LireEpreuve(document, host, e, epreuve)) break;
            const int debut = event < 0 ? 0 : draw;
            const int fin = event < 0 ? kTableauxMax - 1 : draw;
            for (int t = debut; t <= fin; ++t) {
                DllTableau tableau;
                if (!vtr::extension::LireTableau(document, host, e, t, tableau)) break;
                if (VerificationTableau(document, host, echelle_, e, t, epreuve, tableau)
                        .verifier())
                    signale = true;
            }
        }
    } catch (...) {
        // Out of memory: what was reported stays reported.
    }
    return signale ? -1 : 0;
}

std::int32_t VerifReglesFft::VerifierPlanning(VtrDocument, FonctionsHote*, std::int16_t) {
    return 0;
}

} // namespace vtrtypes
