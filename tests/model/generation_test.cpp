/*
 * Generates knockout draws and checks them box by box. The fixture turns ranking names into
 * players numbered from 0, and its Generer sizes a draw, shares out the matches, shuffles the
 * entry list by ranking and places it, in that order. VerifierTirage then works out from the boxes
 * what the result must look like. The last two tests compare a hash of the whole draw with stored
 * values. Shuffles draw from the shared generator vtr::random(), so a test that expects an exact
 * random result seeds it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "model/arithmetique.h"
#include "model/generation.h"
#include "platform/random.h"
#include "tests/model/tableauxtest.h"
#include "tests/model/typesfactices.h"

namespace {

using tableauxtest::Creer;
using tableauxtest::Lier;

class Generation : public ::testing::Test, protected tableauxtest::Fixture {
protected:
    CFormatMatch format{&types, 0};
    // The rankings of players 0, 1, ...
    std::vector<CClassement> classements;

    // The top and bottom setting outlives the test object, so it is switched off again for the
    // next test, even when an assertion ended this one early.
    ~Generation() override { SetTdsHautBas(false); }

    void Joueurs(std::initializer_list<const char*> noms) {
        for (const char* nom : noms)
            classements.push_back(Classement(nom));
    }
    // The returned function reads classements at the moment of the call, so it also sees rankings
    // added later. A negative entry, which stands for a qualifier place, and a number past the end
    // give null, which the comparison treats as unset.
    ClassementJoueur Rangs() {
        return [this](int j) -> IClassement* {
            return j >= 0 && j < static_cast<int>(classements.size())
                       ? classements[static_cast<std::size_t>(j)].GetObjet()
                       : nullptr;
        };
    }
    std::vector<std::int16_t> Liste(int qualifies = 0) {
        std::vector<std::int16_t> liste;
        for (std::size_t j = 0; j < classements.size(); ++j)
            liste.push_back(static_cast<std::int16_t>(j));
        liste.insert(liste.end(), static_cast<std::size_t>(qualifies),
                     ENTREE_QUALIFIE_NON_NUMEROTE);
        return liste;
    }
    // The generation command's steps without the tournament.
    bool Generer(CTableau& t, std::vector<std::int16_t> liste) {
        const int nb = static_cast<int>(liste.size());
        if (!t.AjusterColonnes(nb, format)) return false;
        // Each match removes one entry, so nb entries for b outgoing places need nb - b matches:
        // six players for one place make 5. The difference is negative when there are fewer
        // players than places.
        t.RepartirEntrees(nb - t.GetNbSortants(), 0);
        MelangerJoueurs(liste, Rangs());
        return t.PlacerEntrees(liste) == 1;
    }
    // The place of a box in the filling order, where the best player gets the lowest slot.
    // Position below is the other numbering: the number that a seed standing on the box must
    // carry.
    int Slot(const CTableau& t, int i) {
        return IsTdsHautBas() ? GetOrdrePlacementHautBas(i, t.GetNbSortants())
                              : GetOrdrePlacement(i, t.GetNbSortants());
    }
    int Position(const CTableau& t, int i) {
        return IsTdsHautBas() ? GetRangNiveauHautBas(i, t.GetNbSortants())
                              : GetRangNiveau(i, t.GetNbSortants());
    }
    int Joueur(const CTableau& t, int i) { return t.GetBoite(i)->m_Joueur; }

    // Everything a generated draw must show.
    void VerifierTirage(CTableau& t, const std::vector<std::int16_t>& liste, bool tetes = true) {
        // Boxes form a binary tree with the final at 0; box i is fed by 2i + 1 and 2i + 2, and
        // levels are counted from the final. Level L holds the outgoing boxes, and dernier is the
        // level farthest from the final.
        const int b = t.GetNbSortants();
        const int L = t.GetNiveauSortants();
        const int dernier = t.GetDernierNiveau();
        // Places and seeding positions of every box, once.
        std::vector<int> slots(static_cast<std::size_t>(t.GetNbBoites()), -1);
        std::vector<int> positions(slots.size(), -1);
        for (int i = t.GetPremiereBoiteNiveau(L); i < t.GetNbBoites(); ++i) {
            slots[static_cast<std::size_t>(i)] = Slot(t, i);
            positions[static_cast<std::size_t>(i)] = Position(t, i);
        }
        const auto slot = [&](int i) { return slots[static_cast<std::size_t>(i)]; };
        const auto position = [&](int i) { return positions[static_cast<std::size_t>(i)]; };
        std::map<int, int> vus;
        int qualifies = 0;
        std::vector<std::pair<int, int>> ordre; // slot, player
        std::set<int> tetesVues;
        for (int i = t.GetPremiereBoiteUtile(); i < t.GetNbBoites(); ++i) {
            const CBoite& boite = *t.GetBoite(i);
            if (boite.GetGenre() == BOITE_QUALIFIE_ENTRANT) {
                ++qualifies;
                ASSERT_EQ(boite.m_Joueur, -1);
                ASSERT_GT(GetNiveau(i), L) << "a qualifier place is never a direct qualifier";
                continue;
            }
            if (boite.m_Joueur != -1) {
                ++vus[boite.m_Joueur];
                ASSERT_TRUE(t.IsEntree(i)) << "box " << i;
                ordre.push_back({slot(i), boite.m_Joueur});
            }
            if (const int ts = boite.GetTeteSerie()) {
                ASSERT_NE(boite.m_Joueur, -1);
                EXPECT_EQ(ts, position(i)) << "seed at its position, box " << i;
                EXPECT_LE(ts, BOITE_NUMERO_MAX);
                EXPECT_TRUE(tetesVues.insert(ts).second) << "seed " << ts << " twice";
            }
        }
        // Every entrant exactly once.
        int joueurs = 0;
        // vus[e] adds a zero for a player who is missing. After the loop the map is therefore
        // larger than the player count only if a box holds somebody who is not in the list.
        for (std::int16_t e : liste) {
            if (e < 0) continue;
            ++joueurs;
            EXPECT_EQ(vus[e], 1) << "player " << e;
        }
        EXPECT_EQ(static_cast<int>(vus.size()), joueurs);
        EXPECT_EQ(qualifies, static_cast<int>(liste.size()) - joueurs);

        // Better players at better seeding places.
        std::sort(ordre.begin(), ordre.end());
        // Comparing neighbours is enough, because the order is transitive. Equal rankings may
        // stand either way round, hence at most zero and not below it.
        for (std::size_t k = 1; k < ordre.size(); ++k)
            ASSERT_LE(ComparerClassements(static_cast<std::int16_t>(ordre[k - 1].second),
                                          static_cast<std::int16_t>(ordre[k].second), Rangs()),
                      0)
                << "slots " << ordre[k - 1].first << " and " << ordre[k].first;

        // Seeds: every player below the outgoing boxes on a seeding position
        // within the seed count.
        int s = b == 1 ? 1 << ((dernier - L) / 2) : b;
        // With one outgoing box the seed count doubles every two levels: a final at level 0 and a
        // last level 3 give 1 << (3 / 2) = 2 seeds. With several outgoing boxes there is one seed
        // for each, up to BOITE_NUMERO_MAX.
        s = std::min(s, BOITE_NUMERO_MAX);
        std::set<int> attendues;
        // Without tetes the expected set stays empty, so a single seed fails the comparison.
        // Direct qualifiers on level L are left out, as they carry no seed number.
        if (tetes)
            for (int i = t.GetPremiereBoiteUtile(); i < t.GetNbBoites(); ++i)
                if (Joueur(t, i) != -1 && GetNiveau(i) > L && position(i) <= s)
                    attendues.insert(position(i));
        EXPECT_EQ(tetesVues, attendues);

        // The shape reads back from the boxes, byes on the best positions of
        // each level: no entry box of a level below a match box ranks after
        // one that a match decides.
        const auto forme = t.m_Entrees;
        // RecalculerEntrees overwrites m_Entrees with what it counts in the boxes, so the planned
        // shape is kept in forme first.
        ASSERT_EQ(t.RecalculerEntrees(), 1);
        EXPECT_EQ(t.m_Entrees, forme);
        std::vector<char> match(slots.size(), 0);
        // Going from the last box back, the two feeding boxes 2i + 1 and 2i + 2 are settled before
        // box i asks for them. A box is decided by a match as soon as either of them holds a
        // player, a qualifier place or the winner of another match. Boxes of the last level have
        // no feeding boxes.
        for (int i = t.GetNbBoites() - 1; i >= t.GetPremiereBoiteNiveau(L); --i) {
            const int j = 2 * i + 2;
            const auto occupee = [&](int k) {
                return Joueur(t, k) != -1 || t.GetBoite(k)->GetGenre() == BOITE_QUALIFIE_ENTRANT ||
                       match[static_cast<std::size_t>(k)];
            };
            match[static_cast<std::size_t>(i)] =
                j < t.GetNbBoites() && (occupee(j) || occupee(j - 1));
        }
        for (int k = L + 1; k <= dernier; ++k) {
            int pireEntree = 0, meilleurMatch = 1 << 20;
            for (int i = t.GetPremiereBoiteNiveau(k); i <= t.GetDerniereBoiteNiveau(k); ++i) {
                // A box whose parent is not decided by a match is outside the draw, for instance
                // below a player with a bye.
                if (!match[static_cast<std::size_t>((i - 1) / 2)]) continue;
                const bool entree =
                    Joueur(t, i) != -1 || t.GetBoite(i)->GetGenre() == BOITE_QUALIFIE_ENTRANT;
                if (entree) pireEntree = std::max(pireEntree, slot(i));
                if (match[static_cast<std::size_t>(i)])
                    meilleurMatch = std::min(meilleurMatch, slot(i));
            }
            EXPECT_LT(pireEntree, meilleurMatch) << "level " << k;
        }
    }
};

TEST_F(Generation, RankingsOrderSetRankingsFirstAndQualifierPlacesLast) {
    Joueurs({"30", "15", "", "NC", "15"});
    const ClassementJoueur c = Rangs();
    EXPECT_LT(ComparerClassements(1, 0, c), 0);
    EXPECT_GT(ComparerClassements(0, 1, c), 0);
    EXPECT_EQ(ComparerClassements(1, 4, c), 0);
    EXPECT_LT(ComparerClassements(3, 2, c), 0);  // unset after NC
    EXPECT_EQ(ComparerClassements(2, -3, c), 0); // qualifier places count as unset
    EXPECT_EQ(ComparerClassements(-1, ENTREE_QUALIFIE_NON_NUMEROTE, c), 0);
    EXPECT_LT(ComparerClassements(3, -1, c), 0);

    // A ranking type whose unset value is the smallest still puts it last.
    CTypesFactices factices;
    // Only bon receives a value. The comparison must look at whether a ranking is set before it
    // compares values, or the unset one would win here.
    CClassement bon(&factices), vide(&factices);
    bon->SetValeur(5, 0);
    const ClassementJoueur f = [&](int j) { return j == 0 ? bon.GetObjet() : vide.GetObjet(); };
    EXPECT_LT(ComparerClassements(0, 1, f), 0);
}

TEST_F(Generation, ShufflingKeepsRankingsAndDrawsEveryOrderOfATie) {
    Joueurs({"NC", "15", "30", "15", "30", "15", "", "0"});
    std::set<std::vector<std::int16_t>> ordres;
    vtr::random().seed(99);
    for (int n = 0; n < 200; ++n) {
        std::vector<std::int16_t> liste = Liste(1);
        MelangerJoueurs(liste, Rangs());
        // By ranking the list must read 7, then 1, 3 and 5 (15), then 2 and 4 (30), then 0 (NC).
        // Player 6 without ranking and the qualifier place tie for the last two places. Only the
        // order inside each group is left to chance.
        ASSERT_EQ(liste[0], 7);
        ASSERT_EQ(std::set<std::int16_t>(liste.begin() + 1, liste.begin() + 4),
                  (std::set<std::int16_t>{1, 3, 5}));
        ASSERT_EQ(std::set<std::int16_t>(liste.begin() + 4, liste.begin() + 6),
                  (std::set<std::int16_t>{2, 4}));
        ASSERT_EQ(liste[6], 0);
        ASSERT_EQ(std::set<std::int16_t>(liste.begin() + 7, liste.end()),
                  (std::set<std::int16_t>{6, ENTREE_QUALIFIE_NON_NUMEROTE}));
        ordres.insert(std::vector<std::int16_t>(liste.begin() + 1, liste.begin() + 4));
    }
    EXPECT_EQ(ordres.size(), 6u);
}

TEST_F(Generation, SixPlayersForOneOutgoingPlace) {
    // The Part's own example, with distinct rankings: nothing is left to
    // the lot.
    Joueurs({"30", "15/1", "NC", "15", "30/1", "40"});
    auto t = Creer(&types, TABLEAU_NORMAL, 0, 1);
    ASSERT_TRUE(Generer(*t, Liste()));
    EXPECT_EQ(t->GetNbColonnes(), 4);
    // m_Entrees[k] is the number of boxes of level k that a match decides: 1 + 2 + 2 = 5 matches
    // for six players. The two matches on level 2 need four boxes of level 3, which leaves two of
    // the four level 2 boxes for byes.
    EXPECT_EQ((std::vector<int>(t->m_Entrees.begin(), t->m_Entrees.begin() + 4)),
              (std::vector<int>{1, 2, 2, 0}));
    // Byes on level 2 for the two best, seeds 1 and 2.
    EXPECT_EQ(Joueur(*t, 3), 3);
    EXPECT_EQ(t->GetBoite(3)->GetTeteSerie(), 1);
    EXPECT_EQ(Joueur(*t, 6), 1);
    EXPECT_EQ(t->GetBoite(6)->GetTeteSerie(), 2);
    // The four others on level 3, best against worst.
    EXPECT_EQ(Joueur(*t, 9), 4);
    EXPECT_EQ(Joueur(*t, 10), 5);
    EXPECT_EQ(Joueur(*t, 11), 2);
    EXPECT_EQ(Joueur(*t, 12), 0);
    for (int i : {0, 1, 2, 4, 5, 7, 8, 13, 14})
        EXPECT_EQ(Joueur(*t, i), -1) << i;
    EXPECT_EQ(t->GetBoite(0)->GetQualifieSortant(), 1);
    VerifierTirage(*t, Liste());

    // With "TdsHautBas" seed 1 goes to the bottom, seed 2 to the top.
    SetTdsHautBas(true);
    // The setting is global and Slot and Position follow it, so the first draw had to be verified
    // before it was switched on.
    auto h = Creer(&types, TABLEAU_NORMAL, 0, 1);
    ASSERT_TRUE(Generer(*h, Liste()));
    EXPECT_EQ(Joueur(*h, 6), 3);
    EXPECT_EQ(h->GetBoite(6)->GetTeteSerie(), 1);
    EXPECT_EQ(Joueur(*h, 3), 1);
    EXPECT_EQ(h->GetBoite(3)->GetTeteSerie(), 2);
    VerifierTirage(*h, Liste());
}

TEST_F(Generation, TiesComeOutInAnotherOrderEachTimeAndAFixedSeedRepeatsIt) {
    Joueurs({"15", "15", "15", "15", "30", "30", "30", "30"});
    const auto tirage = [&] {
        auto t = Creer(&types, TABLEAU_NORMAL, 0, 1);
        EXPECT_TRUE(Generer(*t, Liste()));
        std::vector<int> joueurs;
        for (int i = 7; i <= 14; ++i)
            joueurs.push_back(Joueur(*t, i));
        return joueurs;
    };
    vtr::random().seed(2024);
    const std::vector<int> premier = tirage();
    // The pairs are 2-4, 0-6, 7-3 and 5-1: each match sets one of the players 0 to 3, ranked 15,
    // against one ranked 30. The exact order depends on how many numbers the shuffle takes from
    // the generator and in which order.
    EXPECT_EQ(premier, (std::vector<int>{2, 4, 0, 6, 7, 3, 5, 1}));
    std::set<std::vector<int>> tirages{premier};
    for (int n = 0; n < 10; ++n)
        tirages.insert(tirage());
    EXPECT_GT(tirages.size(), 5u);
    vtr::random().seed(2024);
    EXPECT_EQ(tirage(), premier);
}

TEST_F(Generation, EveryShapeFromTwoTo256Entries) {
    const char* echelle[] = {"0", "4/6", "15", "15/1", "15/4", "30", "30/2", "40", "NC", ""};
    for (int graine : {1, 4096}) {
        vtr::random().seed(static_cast<std::uint32_t>(graine));
        for (int b : {1, 2, 3, 4, 5, 6, 7, 8, 11, 16, 32}) {
            const int capacite = GetNbBoites(NB_NIVEAUX_MAX - 1, b);
            // Every count for one and two outgoing places; for more, every
            // count around the outgoing count and each level's size.
            std::set<int> nombres;
            for (int nb = 2; nb <= 256; ++nb)
                if (b <= 2 || nb <= 3 * b || nb % 7 == 0) nombres.insert(nb);
            for (int k = 0; k < NB_NIVEAUX_MAX; ++k)
                for (int d : {-1, 0, 1})
                    if (const int nb = GetNbBoites(k, b) + d; nb >= 2 && nb <= 256)
                        nombres.insert(nb);
            for (int nb : nombres) {
                SCOPED_TRACE(testing::Message() << "seed " << graine << ", " << b << " outgoing, "
                                                << nb << " entries");
                classements.clear();
                // When nb + b is a multiple of 4, up to three entries, and at most a third, are
                // qualifier places: 6 entries for 2 places give min(3, 2) = 2.
                const int qualifies = (nb + b) % 4 == 0 ? std::min(3, nb / 3) : 0;
                for (int j = 0; j < nb - qualifies; ++j)
                    classements.push_back(Classement(
                        echelle[vtr::random().below(static_cast<int>(std::size(echelle)))]));
                auto t = Creer(&types, TABLEAU_NORMAL, 0, b);
                if (nb > capacite) {
                    ASSERT_FALSE(Generer(*t, Liste(qualifies)));
                    EXPECT_EQ(t->GetNbBoites(), 0);
                    continue;
                }
                // Players who qualify without a match: qualifier places
                // cannot be among them.
                const int directs = nb <= b ? nb : std::max(0, 2 * b - nb);
                // Only nb - directs entries play a match. One qualifier among 3 entries for 5
                // places finds no such match, so the placing must fail.
                if (qualifies > nb - directs) {
                    ASSERT_FALSE(Generer(*t, Liste(qualifies)));
                    continue;
                }
                ASSERT_TRUE(Generer(*t, Liste(qualifies)));
                VerifierTirage(*t, Liste(qualifies));
                // A fatal assertion inside VerifierTirage leaves only that function, so the test
                // has to stop itself.
                if (HasFatalFailure()) return;
            }
        }
    }
}

TEST_F(Generation, DrawsLimitedToUnrankedPlayersHaveNoSeeds) {
    Joueurs({"NC", "NC", "NC", "NC", "NC"});
    auto t = Creer(&types, TABLEAU_NORMAL, 0, 1);
    t->m_ClassementMin = Classement("NC");
    t->m_ClassementMax = Classement("NC");
    ASSERT_TRUE(Generer(*t, Liste()));
    for (int i = 0; i < t->GetNbBoites(); ++i)
        EXPECT_EQ(t->GetBoite(i)->GetTeteSerie(), 0);
    VerifierTirage(*t, Liste(), false);
}

TEST_F(Generation, FewerPlayersThanTwiceTheOutgoingPlacesAreAllPlaced) {
    // Six players for four places: the two best qualify at once, the four
    // others play for the two other places.
    Joueurs({"30", "15/1", "NC", "15", "30/1", "40"});
    auto t = Creer(&types, TABLEAU_NORMAL, 0, 4);
    ASSERT_TRUE(Generer(*t, Liste()));
    EXPECT_EQ(t->GetNbColonnes(), 2);
    EXPECT_EQ(t->m_Entrees[2], 2);
    int directs = 0;
    for (int i = 3; i <= 6; ++i) {
        EXPECT_NE(t->GetBoite(i)->GetQualifieSortant(), 0);
        if (Joueur(*t, i) != -1) {
            ++directs;
            EXPECT_TRUE(Joueur(*t, i) == 3 || Joueur(*t, i) == 1);
        }
    }
    EXPECT_EQ(directs, 2);
    VerifierTirage(*t, Liste());

    // Three players for four places: each of them qualifies.
    classements.resize(3);
    // Players 0, 1 and 2 are left. RepartirEntrees now receives 3 - 4 = -1, and the draw is the
    // outgoing level alone, boxes 3 to 6 of 7.
    auto u = Creer(&types, TABLEAU_NORMAL, 0, 4);
    ASSERT_TRUE(Generer(*u, Liste()));
    EXPECT_EQ(u->GetNbColonnes(), 1);
    EXPECT_EQ(u->GetNbBoites(), 7);
    VerifierTirage(*u, Liste());
}

TEST_F(Generation, QualifierPlacesDoNotMeetWhenAPlayerCanTakeTheirPlace) {
    Joueurs({"15", "30", "30/1", "30/2", "30/3", "40"});
    for (int graine = 1; graine <= 20; ++graine) {
        vtr::random().seed(static_cast<std::uint32_t>(graine));
        auto t = Creer(&types, TABLEAU_NORMAL, 0, 1);
        ASSERT_TRUE(Generer(*t, Liste(2)));
        VerifierTirage(*t, Liste(2));
        // Boxes i and i + 1 with i odd feed the same match. Eight entries make four first matches,
        // so the two qualifier places can be kept apart.
        for (int i = 7; i <= 14; i += 2)
            EXPECT_FALSE(t->GetBoite(i)->GetGenre() == BOITE_QUALIFIE_ENTRANT &&
                         t->GetBoite(i + 1)->GetGenre() == BOITE_QUALIFIE_ENTRANT);
    }
}

TEST_F(Generation, OutgoingNumbersFollowTheGroupsFreeNumbers) {
    Joueurs({"15", "30", "30/1", "30/2", "30/3", "40", "NC", "NC"});
    auto a = Creer(&types, TABLEAU_NORMAL, 0, 2);
    auto b = Creer(&types, TABLEAU_NORMAL, 0, 3);
    b->m_Suite = true;
    Lier({a.get(), b.get()});
    // Numbers are given from the highest box down: a takes 1 and 2 in boxes 2 and 1, and b, which
    // continues the group through m_Suite, goes on with 3, 4 and 5.
    ASSERT_TRUE(Generer(*a, Liste()));
    EXPECT_EQ(a->GetBoite(2)->GetQualifieSortant(), 1);
    EXPECT_EQ(a->GetBoite(1)->GetQualifieSortant(), 2);
    ASSERT_TRUE(Generer(*b, Liste()));
    EXPECT_EQ(b->GetBoite(6)->GetQualifieSortant(), 3);
    EXPECT_EQ(b->GetBoite(5)->GetQualifieSortant(), 4);
    EXPECT_EQ(b->GetBoite(4)->GetQualifieSortant(), 5);
    // Seeds run across the group too.
    std::set<int> tetes;
    for (CTableau* t : {a.get(), b.get()})
        for (int i = 0; i < t->GetNbBoites(); ++i)
            if (const int ts = t->GetBoite(i)->GetTeteSerie()) {
                EXPECT_TRUE(tetes.insert(ts).second) << ts;
            }

    // Numbers already given after a free one are skipped too.
    a->GetBoite(1)->SetQualifieSortant(3);
    // Now a holds 1 and 3. Generating b again frees its own old numbers, so its boxes get 2, then
    // skip 3 and go on with 4 and 5.
    ASSERT_TRUE(Generer(*b, Liste()));
    EXPECT_EQ(b->GetBoite(6)->GetQualifieSortant(), 2);
    EXPECT_EQ(b->GetBoite(5)->GetQualifieSortant(), 4);
    EXPECT_EQ(b->GetBoite(4)->GetQualifieSortant(), 5);

    // A final draw has no outgoing mark.
    auto f = Creer(&types, TABLEAU_FINAL, 0, 1);
    ASSERT_TRUE(Generer(*f, Liste()));
    EXPECT_EQ(f->GetBoite(0)->GetQualifieSortant(), 0);
}

TEST_F(Generation, TheDrawGrowsButNeverShrinks) {
    Joueurs({"15", "30", "40"});
    auto t = Creer(&types, TABLEAU_NORMAL, 5, 1);
    ASSERT_TRUE(Generer(*t, Liste()));
    EXPECT_EQ(t->GetNbColonnes(), 5);
    VerifierTirage(*t, Liste());

    // Five columns hold 16 entries, so 17 need a sixth. The refused count 257 returns 0 and must
    // leave the six columns as they are.
    EXPECT_EQ(t->AjusterColonnes(17, format), 1);
    EXPECT_EQ(t->GetNbColonnes(), 6);
    EXPECT_EQ(t->AjusterColonnes(257, format), 0);
    EXPECT_EQ(t->GetNbColonnes(), 6);
    EXPECT_EQ(t->AjusterColonnes(0, format), 0);

    auto sans = Creer(&types, TABLEAU_NORMAL, 0, 0);
    EXPECT_EQ(sans->AjusterColonnes(4, format), 0);
    auto g = Creer(&types, POULE_SIMPLE, 4, 1);
    EXPECT_EQ(g->AjusterColonnes(4, format), 0);
    EXPECT_EQ(g->RepartirEntrees(3, 0), 0);
    EXPECT_EQ(g->RecalculerEntrees(), 0);
    EXPECT_EQ(g->EntreesEnLigne(), 0);
    EXPECT_EQ(g->EntreesEchelonnees(), 0);
    EXPECT_EQ(g->PlacerEntrees(Liste()), 0);
}

TEST_F(Generation, EntriesSpreadOverMoreOrFewerRounds) {
    // Eight players in a draw of five levels: 1, 2, 4 matches.
    Joueurs({"15", "15/1", "15/2", "15/3", "15/4", "15/5", "30", "40"});
    auto t = Creer(&types, TABLEAU_NORMAL, 5, 1);
    ASSERT_TRUE(Generer(*t, Liste()));
    const auto forme = [&] {
        return std::vector<int>(t->m_Entrees.begin(), t->m_Entrees.begin() + 5);
    };
    EXPECT_EQ(forme(), (std::vector<int>{1, 2, 4, 0, 0}));

    std::vector<std::int16_t> liste;
    // One match moves from level 2 to level 3 at each of the two calls that succeed, and the sum
    // stays 7, one match fewer than the players.
    ASSERT_EQ(t->EntreesEchelonnees(), 1);
    EXPECT_EQ(forme(), (std::vector<int>{1, 2, 3, 1, 0}));
    // The counts have changed but the players still stand in their old boxes, so they are listed,
    // shuffled and placed again.
    t->ListerJoueurs(liste);
    ASSERT_EQ(liste.size(), 8u);
    MelangerJoueurs(liste, Rangs());
    ASSERT_EQ(t->PlacerEntrees(liste), 1);
    VerifierTirage(*t, Liste());
    ASSERT_EQ(t->EntreesEchelonnees(), 1);
    EXPECT_EQ(forme(), (std::vector<int>{1, 2, 2, 2, 0}));
    EXPECT_EQ(t->EntreesEchelonnees(), 0);

    // And back to a flat draw, one match at a time.
    auto u = Creer(&types, TABLEAU_NORMAL, 5, 1);
    ASSERT_TRUE(Generer(*u, Liste()));
    u->m_Entrees = {1, 2, 3, 1, 0, 0, 0, 0, 0};
    ASSERT_EQ(u->EntreesEnLigne(), 1);
    EXPECT_EQ(std::vector<int>(u->m_Entrees.begin(), u->m_Entrees.begin() + 5),
              (std::vector<int>{1, 2, 4, 0, 0}));
    EXPECT_EQ(u->EntreesEnLigne(), 0);
}

TEST_F(Generation, ReshufflingAnEditedDrawKeepsItsPlayers) {
    const char* echelle[] = {"15", "15/1", "30", "30/1", "40", "NC"};
    int refus = 0;
    for (int graine = 1; graine <= 60; ++graine) {
        vtr::random().seed(static_cast<std::uint32_t>(graine));
        classements.clear();
        const int nb = 3 + vtr::random().below(60);
        for (int j = 0; j < nb; ++j)
            classements.push_back(Classement(echelle[vtr::random().below(6)]));
        const int b = 1 + vtr::random().below(4);
        auto t = Creer(&types, TABLEAU_NORMAL, 0, b);
        ASSERT_TRUE(Generer(*t, Liste()));
        // The referee takes some players out and moves others.
        for (int n = vtr::random().below(6); n > 0; --n) {
            const int i = t->GetPremiereBoiteUtile() +
                          vtr::random().below(t->GetNbBoites() - t->GetPremiereBoiteUtile());
            if (t->IsEntree(i)) t->EnleverJoueur(i, true);
        }
        for (int n = vtr::random().below(4); n > 0; --n) {
            const int i = t->GetPremiereBoiteUtile() +
                          vtr::random().below(t->GetNbBoites() - t->GetPremiereBoiteUtile());
            const int k = t->GetPremiereBoiteUtile() +
                          vtr::random().below(t->GetNbBoites() - t->GetPremiereBoiteUtile());
            if (t->IsEntree(i) && t->IsEntree(k)) t->DeplacerBoite(k, i, t->GetBoite(k));
        }
        // Shuffled again, spread over more rounds, in fewer rounds.
        for (int commande = 0; commande < 3; ++commande) {
            SCOPED_TRACE(testing::Message() << "seed " << graine << ", command " << commande);
            // The edits changed the boxes behind m_Entrees, so the counts are rebuilt from them
            // before a command changes the shape.
            ASSERT_EQ(t->RecalculerEntrees(), 1);
            // Command 0 only shuffles. The other two return 0 when the shape cannot be spread or
            // flattened further, and then there is nothing to place.
            if (commande == 1 && !t->EntreesEchelonnees()) continue;
            if (commande == 2 && !t->EntreesEnLigne()) continue;
            std::vector<std::int16_t> liste;
            t->ListerJoueurs(liste);
            const std::multiset<std::int16_t> avant(liste.begin(), liste.end());
            MelangerJoueurs(liste, Rangs());
            if (!t->PlacerEntrees(liste)) {
                ++refus;
                continue;
            }
            std::vector<std::int16_t> apres;
            t->ListerJoueurs(apres);
            EXPECT_EQ(std::multiset<std::int16_t>(apres.begin(), apres.end()), avant);
            VerifierTirage(*t, liste);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_EQ(refus, 0);
}

} // namespace

namespace {

// What a generation decides, box by box: player, marks and entry number.
std::string Empreinte(const CTableau& t) {
    // The text starts with the column count and the match counts, as in 4:1,2,2,0, for six
    // players, then gives each box as player/flags/entry number. The stored hashes depend on every
    // character of it.
    std::string s = std::to_string(t.GetNbColonnes()) + ":";
    for (const std::int16_t e : t.m_Entrees)
        s += std::to_string(e) + ",";
    for (int i = 0; i < t.GetNbBoites(); ++i) {
        const CBoite& b = *t.GetBoite(i);
        s += ";" + std::to_string(b.m_Joueur) + "/" + std::to_string(b.m_Flags) + "/" +
             std::to_string(b.m_NumeroEntree);
    }
    return s;
}

std::uint64_t Fnv(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    // unsigned char keeps each byte between 0 and 255 before the exclusive or. The 64-bit product
    // wraps around, which is defined for unsigned integers, so the hash does not depend on the
    // platform.
    for (const unsigned char c : s)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

} // namespace

// A generator seed always gives the same draw: the places, seeds and marks
// of these draws are those the program has always given them.
TEST_F(Generation, AGeneratorSeedAlwaysGivesTheSameDraw) {
    // The generator picks an index in this table, so adding, removing or moving a ranking changes
    // the expected hashes.
    const char* echelle[] = {"0",  "1/6",  "4/6",  "15",   "15/1", "15/2", "15/4",
                             "30", "30/1", "30/3", "30/5", "40",   "NC"};
    struct Cas {
        std::uint32_t graine;
        int entrees, sortants, qualifies;
        bool hautBas;
        std::uint64_t empreinte;
    };
    const Cas cas[] = {
        {1, 128, 32, 0, false, 14252925096615782228ull},
        {2, 128, 32, 0, true, 10362564547433525876ull},
        {3, 100, 32, 4, false, 4129102085380722801ull},
        {4, 40, 1, 3, false, 14672547867875726930ull},
        {5, 40, 1, 0, true, 10491197429298797129ull},
        {6, 200, 8, 6, false, 9455207868837725250ull},
        {7, 61, 5, 2, true, 14620095147692335143ull},
        {8, 256, 1, 0, false, 9743290588445544343ull},
        {9, 33, 16, 0, false, 6113555494104045155ull},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "seed " << c.graine << ", " << c.entrees << " entries, "
                                        << c.sortants << " outgoing");
        SetTdsHautBas(c.hautBas);
        // Seeded before the rankings are drawn, so one seed fixes both the players and the shuffle
        // that follows.
        vtr::random().seed(c.graine);
        classements.clear();
        for (int j = 0; j < c.entrees - c.qualifies; ++j)
            classements.push_back(Classement(
                echelle[vtr::random().below(static_cast<int>(std::size(echelle)))]));
        auto t = Creer(&types, TABLEAU_NORMAL, 0, c.sortants);
        ASSERT_TRUE(Generer(*t, Liste(c.qualifies)));
        const std::string e = Empreinte(*t);
        EXPECT_EQ(Fnv(e), c.empreinte) << e;
    }
}

// The same through the tournament: an event's qualifying draw with ranking
// limits, then its main draw taking the qualifiers.
TEST_F(Generation, AGeneratorSeedAlwaysGivesTheSameDrawsOfAnEvent) {
    const char* echelle[] = {"0",  "1/6",  "4/6",  "15",   "15/1", "15/2", "15/4",
                             "30", "30/1", "30/3", "30/5", "40",   "NC"};
    // One seed serves the whole test: rankings first, then the qualifying draw, then the main
    // draw. A change in the order of these steps changes the hashes.
    vtr::random().seed(2);
    CEpreuve ep(&types, 1);
    ASSERT_TRUE(doc.AjouterEpreuve(0, ep));
    for (int k = 0; k < 180; ++k) {
        CJoueur j(&types, false);
        j.m_Nom = "J" + std::to_string(k);
        j.m_Classement->SetTexte(
            echelle[vtr::random().below(static_cast<int>(std::size(echelle)))], 0);
        ASSERT_EQ(doc.AjouterJoueur(k, j, nullptr, false), k);
        doc.GetJoueur(k)->SetInscription(0, true);
    }
    CEpreuve& e = *doc.GetEpreuve(0);
    for (const int sortants : {32, 1}) {
        CTableau t(&types, static_cast<std::uint16_t>(10 + sortants));
        t.SetType(TABLEAU_NORMAL);
        t.Redimensionner(0, sortants, format, nullptr);
        ASSERT_TRUE(e.AjouterTableau(e.GetNbTableaux(), t));
    }
    CTableau& q = *e.GetTableau(0);
    CTableau& p = *e.GetTableau(1);
    // The limits split the 180 players: rankings from NC up to 30/1 go to the qualifying draw, and
    // those from 30 on to the main draw, which has no upper limit set here.
    q.m_ClassementMin = Classement("NC");
    q.m_ClassementMax = Classement("30/1");
    p.m_ClassementMin = Classement("30");
    ASSERT_EQ(q.Generer(doc, 0, format), 1);
    ASSERT_EQ(p.Generer(doc, 0, format), 1);
    EXPECT_EQ(Fnv(Empreinte(q)), 17440712326458878201ull) << Empreinte(q);
    EXPECT_EQ(Fnv(Empreinte(p)), 4454683294106081729ull) << Empreinte(p);
}
