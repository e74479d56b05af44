/*
 * Turns the draws of one event into a flat list of lines in which each defeat is stored as the
 * index of the winner's line. construire resets the sheet, reads the event, reports missing
 * tournament data and then runs Construction, which walks the draws in order, each from its
 * highest box number down, so that players have their lines before a result is recorded. Because
 * lines refer to one another by index, a line put in the middle has to go through inserer.
 */
#include "types/fr/feuille.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string_view>

#include "print/common/numerotation.h"
#include "print/common/recordshote.h"
#include "types/common/arbre.h"
#include "types/common/classementfft.h"
#include "types/common/licence.h"
#include "types/common/licencefft.h"
#include "types/common/messagesfft.h"
#include "types/fr/textesfeuille.h"

namespace vtrtypes::feuille {
namespace {

using vtr::extension::Texte;

constexpr int kTableauxMax = 64;
constexpr std::size_t kLongueurHomologation = 16;

bool contient(std::string_view texte, std::string_view mot) {
    return texte.find(mot) != std::string_view::npos;
}

// The walk over an event's draws.
class Construction {
public:
    Construction(VtrDocument doc, FonctionsHote* hote, Feuille& f)
        : doc_(doc), hote_(hote), f_(f), e_(f.epreuve) {}

    void tableaux() {
        bool precedentPoule = false;
        for (int t = 0; t < kTableauxMax; ++t) {
            DllTableau rec;
            if (!vtr::extension::LireTableau(doc_, hote_, e_, t, rec)) break;
            const bool poule = arbre::estPoule(rec.type);
            if (t == 0) f_.premierPoule = poule;
            // A separator goes before each group and before the draw after one, but never before
            // draw 0. Two knock-out draws in a row get none.
            if (t > 0 && (poule || precedentPoule)) {
                Ligne s;
                s.numero = -1;
                s.joueur = kJoueurSeparateur;
                s.tableau = t;
                f_.lignes.push_back(s);
            }
            // ligneDe reads these members, so they are set before the draw is walked.
            t_ = t;
            precedentPoule_ = precedentPoule;
            soeur_ = -1;
            if (poule)
                parcourirPoule(rec);
            else
                parcourirEliminatoire(rec);
            precedentPoule = poule;
        }
    }

private:
    std::vector<Ligne>& lignes() { return f_.lignes; }

    // Searches from the end, so a player with several lines is found on the last of them.
    int derniereLigne(int joueur) const {
        for (int i = static_cast<int>(f_.lignes.size()) - 1; i >= 0; --i)
            if (f_.lignes[static_cast<std::size_t>(i)].joueur == joueur) return i;
        return -1;
    }

    int nouvelleLigne(int numero, int joueur, bool suite) {
        Ligne l;
        l.numero = numero;
        l.joueur = joueur;
        l.suite = suite;
        l.tableau = t_;
        lignes().push_back(l);
        return static_cast<int>(lignes().size()) - 1;
    }

    // A line put at q: every index naming q or a later line moves on.
    void inserer(int q, const Ligne& l) {
        // Empty links are -1 and q is at least 1, so they stay as they are. With q = 4, index 3 is
        // kept and 7 becomes 8.
        const auto decaler = [q](int& i) {
            if (i >= q) ++i;
        };
        for (Ligne& x : lignes()) {
            for (Entree& en : x.entrees)
                decaler(en.ligne);
            decaler(x.lien);
        }
        decaler(soeur_);
        for (int* i : suivis_)
            decaler(*i);
        lignes().insert(lignes().begin() + q, l);
    }

    // Keeps a caller's line index right while lines are inserted.
    class Suivi {
    public:
        // The destructor pops the last entry, so these objects must die in the reverse order of
        // their making, as locals do. A copy would pop a second time.
        Suivi(Construction& c, int& i) : c_(c) { c_.suivis_.push_back(&i); }
        ~Suivi() { c_.suivis_.pop_back(); }
        Suivi(const Suivi&) = delete;
        Suivi& operator=(const Suivi&) = delete;

    private:
        Construction& c_;
    };

    // L gets a defeat by W, on its first line with room: the lines that
    // continue L, or a new one inserted after them, so that no defeat is
    // lost. The answer is the line that took it.
    int ajouterEntree(int L, int W, bool wo, bool poule) {
        // W must move if a line is inserted before it. L needs no tracking, as new lines go in
        // after it.
        const Suivi suivi(*this, W);
        int cible = L;
        while (lignes()[static_cast<std::size_t>(cible)].nbEntrees() >= kEntrees) {
            const std::size_t suivante = static_cast<std::size_t>(cible) + 1;
            // Taken afresh in each turn, because inserer may move the whole list in memory.
            const Ligne& l = lignes()[static_cast<std::size_t>(L)];
            if (suivante < lignes().size() && lignes()[suivante].suite &&
                lignes()[suivante].joueur == l.joueur && lignes()[suivante].numero == l.numero) {
                cible = static_cast<int>(suivante);
                continue;
            }
            Ligne suite;
            suite.numero = l.numero;
            suite.joueur = l.joueur;
            suite.suite = true;
            suite.tableau = l.tableau;
            inserer(cible + 1, suite);
            ++cible;
        }
        Ligne& c = lignes()[static_cast<std::size_t>(cible)];
        c.entrees[static_cast<std::size_t>(c.nbEntrees())] = {W, wo, poule};
        return cible;
    }

    bool entreeHorsPoule(int ligne) const {
        for (const Entree& en : f_.lignes[static_cast<std::size_t>(ligne)].entrees)
            if (en.ligne >= 0 && !en.poule) return true;
        return false;
    }

    // The line a box with that player and entry number uses; -1 for none.
    int ligneDe(int joueur, int numero, bool boiteMatch) {
        if (joueur < 0) return -1;
        const int trouvee = derniereLigne(joueur);
        if (trouvee < 0) return nouvelleLigne(std::abs(numero), joueur, false);
        Ligne& l = lignes()[static_cast<std::size_t>(trouvee)];
        // A known player in a box without a positive entry number is marked as reappearing, unless
        // he already has a knock-out defeat and a match of this draw feeds the box.
        if (numero <= 0 && !(entreeHorsPoule(trouvee) && boiteMatch)) l.reapparition = true;
        // After a group, the next draws start a line of their own.
        if (l.tableau < t_ && precedentPoule_)
            return nouvelleLigne(numero >= 1 ? numero : l.numero, joueur, true);
        return trouvee;
    }

    // ---- Knock-out draws ----

    void parcourirEliminatoire(const DllTableau& rec) {
        const int derniere = arbre::derniereBoite(rec.colonnes, rec.sortants);
        const int premier = vtr::extension::GetPremierSortant(rec.sortants);
        if (derniere < 0 || premier < 0) return;
        boites_.assign(static_cast<std::size_t>(derniere) + 1, DllBoite{});
        lues_.assign(static_cast<std::size_t>(derniere) + 1, false);
        // Going down, the even box of a pair comes first (6, then 5) and leaves its line in
        // soeur_; the odd box then records the match, whose winner stands in box 2. An empty box
        // clears soeur_, so a player without an opponent gets no match.
        for (int k = derniere; k >= premier; --k) {
            DllBoite& b = boites_[static_cast<std::size_t>(k)];
            if (!vtr::extension::LireBoite(doc_, hote_, e_, t_, k, b)) break;
            lues_[static_cast<std::size_t>(k)] = true;
            const int ligne = ligneDe(b.joueur, b.ordre, boiteMatch(k, derniere));
            if (ligne < 0) {
                soeur_ = -1;
                continue;
            }
            if (k % 2 == 0) {
                soeur_ = ligne;
                continue;
            }
            if (soeur_ >= 0) match(rec, k, ligne);
            soeur_ = -1;
        }
        // The winner of a draw that sends nobody on stands again elsewhere.
        if (rec.type != arbre::kTableauFinal && rec.sortants == 1 && rec.colonnes > 2 &&
            !lues_.empty() && lues_[0]) {
            const DllBoite& b = boites_[0];
            if (b.joueur >= 0 && b.qualifieSortant == 0) {
                const int l = derniereLigne(b.joueur);
                if (l >= 0) lignes()[static_cast<std::size_t>(l)].reapparition = true;
            }
        }
    }

    // The feeders, boxes 7 and 8 for k = 3, must both be read, at least one must hold a player and
    // neither may have qualifieSortant set. The walk goes down, so they have been visited before
    // k.
    bool boiteMatch(int k, int derniere) const {
        const int g = 2 * k + 1, d = 2 * k + 2;
        if (d > derniere || !lues_[static_cast<std::size_t>(g)] ||
            !lues_[static_cast<std::size_t>(d)])
            return false;
        const DllBoite& bg = boites_[static_cast<std::size_t>(g)];
        const DllBoite& bd = boites_[static_cast<std::size_t>(d)];
        return (bg.joueur >= 0 || bd.joueur >= 0) && bg.qualifieSortant == 0 &&
               bd.qualifieSortant == 0;
    }

    // The match of box k (odd) and its sibling, decided in their parent.
    void match(const DllTableau& rec, int k, int ligne) {
        // Both are tracked, because ajouterEntree may insert a line before either.
        int lignes2[2] = {ligne, soeur_};
        const Suivi suivi0(*this, lignes2[0]), suivi1(*this, lignes2[1]);
        for (int i = 0; i < 2; ++i) {
            Ligne& l = lignes()[static_cast<std::size_t>(lignes2[i])];
            // A line flagged by an earlier VD is in a match again: the flag and link go, and the
            // line it linked to takes a walkover defeat by the present opponent. This comes before
            // the parent is read, so it also happens when the match has no result yet.
            if (!l.requalifie) continue;
            const int lien = l.lien;
            l.requalifie = false;
            l.lien = -1;
            l.reapparition = true;
            if (lien >= 0 && lien < static_cast<int>(lignes().size()))
                ajouterEntree(lien, lignes2[1 - i], true, false);
        }
        const int parent = (k - 1) / 2;
        DllBoite p;
        // The parent has a lower number, so the walk has not yet read it into boites_.
        if (!vtr::extension::LireBoite(doc_, hote_, e_, t_, parent, p) || p.joueur < 0) return;
        const int joueurA = lignes()[static_cast<std::size_t>(lignes2[0])].joueur;
        const int joueurB = lignes()[static_cast<std::size_t>(lignes2[1])].joueur;
        if (p.joueur != joueurA && p.joueur != joueurB) {
            message(doc_, hote_, kTexteVainqueurAbsent, -1, e_, t_, parent);
            return;
        }
        int W = p.joueur == joueurA ? lignes2[0] : lignes2[1];
        int L = W == lignes2[0] ? lignes2[1] : lignes2[0];
        const Suivi suiviW(*this, W);
        const std::string_view score = Texte(p.score);
        const bool vd = contient(score, "VD");
        // With VD the defeat goes to the player named in the parent box, with his opponent as the
        // one who beat him. suiviW follows the variable W, not its value, so tracking still holds
        // after the swap.
        if (vd) std::swap(W, L);
        const int cible = ajouterEntree(L, W, contient(score, "WO"), false);
        if (vd) {
            Ligne& l = lignes()[static_cast<std::size_t>(cible)];
            l.requalifie = true;
            // Set only now, since ajouterEntree may have moved W. The format goes to the
            // opponent's line in this case.
            l.lien = W;
            lignes()[static_cast<std::size_t>(W)].format = p.format;
        } else {
            lignes()[static_cast<std::size_t>(cible)].format = p.format;
        }
        if (rec.type == arbre::kTableauFinal && parent == 0) bonus(W);
    }

    // ---- Groups ----

    void parcourirPoule(const DllTableau& rec) {
        const int n = rec.colonnes;
        const int derniere = arbre::derniereBoitePoule(n);
        if (derniere < 0) return;
        boites_.assign(static_cast<std::size_t>(derniere) + 1, DllBoite{});
        lues_.assign(static_cast<std::size_t>(derniere) + 1, false);
        // The first n * n boxes are the cells, row by row, then come the players. With n = 4, box
        // 6 is row 1, column 2, and its players are in boxes 17 and 18. Counting down meets the
        // players first, so their lines exist before a cell looks for them.
        const int cases = n * n;
        for (int k = derniere; k >= 0; --k) {
            const int r = k / n, c = k % n;
            if (k < cases && !arbre::celluleJouee(rec.type, r, c)) continue;
            const int boiteJoueur = k < cases ? cases + c : k;
            if (!lue(boiteJoueur)) break;
            const DllBoite& colonne = boites_[static_cast<std::size_t>(boiteJoueur)];
            const int ligne =
                ligneDe(colonne.joueur, colonne.ordre, k < cases && matchPoule(cases, r, c));
            if (ligne < 0 || k >= cases) continue;
            if (!lue(k) || !lue(cases + r)) break;
            const DllBoite& cellule = boites_[static_cast<std::size_t>(k)];
            const int joueurLigne = boites_[static_cast<std::size_t>(cases + r)].joueur;
            const int ligneLigne = joueurLigne >= 0 ? derniereLigne(joueurLigne) : -1;
            if (cellule.joueur < 0 || ligneLigne < 0) continue;
            int W = -1, L = -1;
            // The cell names the winner; if he is neither of its two players, it is passed over
            // without a message.
            if (cellule.joueur == colonne.joueur) {
                W = ligne;
                L = ligneLigne;
            } else if (cellule.joueur == joueurLigne) {
                W = ligneLigne;
                L = ligne;
            } else {
                continue;
            }
            const int cible = ajouterEntree(L, W, contient(Texte(cellule.score), "WO"), true);
            lignes()[static_cast<std::size_t>(cible)].format = cellule.format;
        }
    }

    // Reads a box once and keeps it in boites_. A failed read is not remembered, so the next call
    // tries again.
    bool lue(int k) {
        const std::size_t i = static_cast<std::size_t>(k);
        if (!lues_[i]) lues_[i] = vtr::extension::LireBoite(doc_, hote_, e_, t_, k, boites_[i]);
        return lues_[i];
    }

    // The two player boxes of a cell stand for the boxes feeding it.
    bool matchPoule(int cases, int r, int c) {
        if (!lue(cases + r) || !lue(cases + c)) return false;
        const DllBoite& a = boites_[static_cast<std::size_t>(cases + r)];
        const DllBoite& b = boites_[static_cast<std::size_t>(cases + c)];
        return (a.joueur >= 0 || b.joueur >= 0) && a.qualifieSortant == 0 && b.qualifieSortant == 0;
    }

    // ---- Bonus ----

    void bonus(int W) {
        f_.vainqueur = lignes()[static_cast<std::size_t>(W)].joueur;
        int joueurs = 0;
        for (const Ligne& l : lignes())
            if (l.estJoueur()) ++joueurs;
        const char sexe = f_.rec.sexe;
        // At least 24 men or 12 women are needed; continuation lines are not counted.
        const bool admis = !f_.rec.equipe && !f_.rec.consolante &&
                           ((sexe == 'H' && joueurs > 23) || (sexe == 'F' && joueurs >= 12));
        if (!admis) return;
        if (!f_.bonus.empty()) {
            message(doc_, hote_, kTexteBonusDouble, -1, e_, t_, -1);
            return;
        }
        // The lowest value is kept, which works only while kVide lies above every real ranking.
        // The winner's line and lines whose first defeat is a walkover are left out.
        std::int16_t meilleur = EchelleFft::kVide;
        for (std::size_t i = 0; i < lignes().size(); ++i) {
            const Ligne& l = lignes()[i];
            if (static_cast<int>(i) == W || l.joueur < 0) continue;
            if (l.entrees[0].ligne >= 0 && l.entrees[0].wo) continue;
            const std::int16_t v = classement(l.joueur);
            if (v != EchelleFft::kVide && v < meilleur) meilleur = v;
        }
        if (meilleur == EchelleFft::kVide) return;
        Ligne b;
        // With 24 players the bonus line gets number 25. It is added at the end, so no index has
        // to move.
        b.numero = joueurs + 1;
        b.joueur = kJoueurBonus;
        b.entrees[0].ligne = W;
        b.format = f_.rec.format;
        b.tableau = t_;
        lignes().push_back(b);
        f_.valeurBonus = meilleur;
        f_.bonus = bande(meilleur, sexe == 'F');
    }

    // A player's single ranking; unset for a foreign ranking ("E...") or a
    // player that cannot be read.
    std::int16_t classement(int joueur) {
        DllJoueur j;
        if (!vtr::extension::LireJoueur(doc_, hote_, joueur, j)) return EchelleFft::kVide;
        std::string_view texte = Texte(j.classementSimpleLong);
        if (texte.empty()) texte = Texte(j.classementSimple);
        if (!texte.empty() && (texte[0] == 'E' || texte[0] == 'e')) return EchelleFft::kVide;
        return valeurFft(kEchelleFft, texte);
    }

    const VtrDocument doc_;
    FonctionsHote* const hote_;
    Feuille& f_;
    const int e_;
    int t_ = 0;
    bool precedentPoule_ = false;
    int soeur_ = -1;
    std::vector<int*> suivis_;
    std::vector<DllBoite> boites_;
    std::vector<bool> lues_;
};

void signalerManques(VtrDocument doc, FonctionsHote* hote, const DllTournoi& t, const Feuille& f) {
    // The title is sent first, so what is missing here and what the walk reports later follow it.
    // Nothing reported here stops the sheet.
    fermerMessages(doc, hote);
    const std::string titre = std::string(kTitreErreurs) + std::string(Texte(f.rec.nom));
    vtr::extension::EnvoyerMessage(doc, hote, titre, nullptr);
    const auto manque = [&](bool vide, const char* texte) {
        if (vide) message(doc, hote, texte, -1, f.epreuve, -1, -1);
    };
    manque(Texte(t.ligue).empty(), kTexteLigueManquante);
    manque(Texte(t.homologation).size() != kLongueurHomologation, kTexteHomologation);
    manque(Texte(t.club).empty(), kTexteClubManquant);
    manque(Texte(t.jugeArbitre).empty(), kTexteJugeManquant);
    manque(Texte(f.rec.fin).empty(), kTexteFinManquante);
}

} // namespace

// Counts up to the first empty slot. Slots are filled from the front without gaps, so the result
// is also the index ajouterEntree writes next.
int Ligne::nbEntrees() const {
    int n = 0;
    while (n < kEntrees && entrees[static_cast<std::size_t>(n)].ligne >= 0)
        ++n;
    return n;
}

bool construire(VtrDocument doc, FonctionsHote* hote, const DllTournoi& tournoi, int e,
                Feuille& f) {
    // Construction copies the event number from f and bonus reads f.rec, so both are filled in
    // before the walk.
    f = Feuille{};
    f.epreuve = e;
    if (!vtr::extension::LireEpreuve(doc, hote, e, f.rec) || f.rec.equipe) return false;
    signalerManques(doc, hote, tournoi, f);
    try {
        Construction(doc, hote, f).tableaux();
    } catch (const std::bad_alloc&) {
        // The lines are given back first, to leave memory for sending the message.
        f.lignes.clear();
        f.lignes.shrink_to_fit();
        message(doc, hote, kTextePlusDeMemoire, -1, e, -1, -1);
        return false;
    }
    return true;
}

std::vector<int> lignesBattus(const Feuille& f) {
    std::vector<int> r;
    for (std::size_t i = 0; i < f.lignes.size(); ++i) {
        const Ligne& l = f.lignes[i];
        // A reappearing player is listed only if that same line holds a defeat; a requalifie line
        // is listed in any case.
        if ((l.reapparition && l.nbEntrees() > 0) || l.requalifie) r.push_back(static_cast<int>(i));
    }
    return r;
}

std::string bande(std::int16_t v, bool femme) {
    // For women the P range also starts at kN1, so 1S has to be tested first. For men -1560 gives
    // P, while -360 gets its own name. A value outside both ranges and off the scale gives an
    // empty string.
    if (v >= EchelleFft::kN1 && v <= (femme ? -2220 : -1620)) return "1S";
    if (femme ? (v >= EchelleFft::kN1 && v <= -420) : (v >= -1560 && v <= -420)) return "P";
    if (!kEchelleFft.dansEchelle(v)) return {};
    return kEchelleFft.noms[kEchelleFft.position(v)];
}

std::string licenceBonus(std::int16_t v, bool femme) {
    const std::string b = bande(v, femme);
    // P and 1S have fixed numbers; other rankings count in steps of 60 from 5550006, so 120 gives
    // 5550008.
    const std::uint32_t code = b == "P"    ? 5550000u
                               : b == "1S" ? 5550001u
                                           : static_cast<std::uint32_t>(5550006 + v / 60);
    TexteLicence t;
    kFormeLicenceFft.ecrire(code, t);
    return t.c_str();
}

} // namespace vtrtypes::feuille
