/*
 * Tests what draws do with the players of a whole tournament: listing those registered and
 * admitted, generating a knock-out draw, and dealing players into groups. ListerInscrits supplies
 * the list of entries, Generer builds and fills a draw of the size needed, and CreerPoules spreads
 * a ranked list over as many groups as it takes. Problems are reported as numbered messages, which
 * the tests read with Ids or Lignes. Reading them also empties them, so each check sees only what
 * came after the previous one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "model/generation.h"
#include "model/lecturetableau.h"
#include "platform/random.h"
#include "tests/model/tableauxtest.h"

namespace {

using tableauxtest::Creer;

// A tournament with one event; players are appended, registered in the
// events named by a mask.
class TableauDocument : public ::testing::Test, protected tableauxtest::Fixture {
protected:
    CFormatMatch format{&types, 0};

    // Both events start alike and without draws. The second one gives players registered under
    // mask 2 somewhere to belong.
    void SetUp() override {
        CEpreuve e(&types, 3);
        e.m_Flags = 0;
        ASSERT_TRUE(doc.AjouterEpreuve(0, e));
        ASSERT_TRUE(doc.AjouterEpreuve(1, e));
    }
    CEpreuve& Epreuve(int e = 0) { return *doc.GetEpreuve(e); }
    // Appends a player and answers his index. Bit e of inscriptions registers him in event e, so 1
    // is the first event, 2 the second and 0 none.
    int Joueur(const char* classement, std::uint32_t inscriptions = 1, const char* club = "") {
        CJoueur j(&types, false);
        const int n = doc.GetNbJoueurs();
        j.m_Nom = "J" + std::to_string(n);
        j.m_Classement->SetTexte(classement, 0);
        j.m_Club = club;
        const int i = doc.AjouterJoueur(n, j, nullptr, false);
        EXPECT_EQ(i, n);
        doc.GetJoueur(i)->m_Inscriptions = inscriptions;
        return i;
    }
    // Adds a draw to the first event and answers it.
    CTableau& Tableau(std::uint8_t type, int colonnes, int sortants, int e = 0) {
        // The draw made by Creer dies at the end of the statement, so the one to work on is
        // fetched back from the event. Tests keep such references while adding further draws,
        // which relies on the event not moving its draws.
        CEpreuve& ep = Epreuve(e);
        EXPECT_TRUE(
            ep.AjouterTableau(ep.GetNbTableaux(), *Creer(&types, type, colonnes, sortants)));
        return *ep.GetTableau(ep.GetNbTableaux() - 1);
    }
    // Counts the boxes each player occupies, starting at the first usable one. A count of 1 means
    // that he was placed exactly once.
    std::map<int, int> Places(const CTableau& t) {
        std::map<int, int> places;
        for (int i = t.GetPremiereBoiteUtile(); i < t.GetNbBoites(); ++i)
            if (t.GetBoite(i)->m_Joueur != -1) ++places[t.GetBoite(i)->m_Joueur];
        return places;
    }
};

TEST_F(TableauDocument, RegisteredPlayersWithinTheLimits) {
    const int quinze = Joueur("15");
    const int trente = Joueur("30");
    Joueur("4/6");               // better than the maximum
    Joueur("40");                // worse than the minimum
    const int sans = Joueur(""); // unranked: admitted
    Joueur("30", 2);             // another event
    Joueur("15", 0);             // no event
    CTableau& t = Tableau(TABLEAU_NORMAL, 0, 1);
    t.m_ClassementMax = Classement("15");
    t.m_ClassementMin = Classement("30");

    std::vector<std::int16_t> liste;
    int nb = -1;
    ASSERT_EQ(t.ListerInscrits(doc, 0, &liste, nb), 1);
    EXPECT_EQ(nb, 3);
    EXPECT_EQ(liste, (std::vector<std::int16_t>{static_cast<std::int16_t>(quinze),
                                                static_cast<std::int16_t>(trente),
                                                static_cast<std::int16_t>(sans)}));
    // Event -1 accepts a registration in any event, which adds the player of mask 2 but not the
    // one of mask 0. A null list asks for the count alone.
    ASSERT_EQ(t.ListerInscrits(doc, -1, nullptr, nb), 1);
    EXPECT_EQ(nb, 4);
    EXPECT_EQ(t.ListerInscrits(doc, 1, &liste, nb), 1);
    EXPECT_EQ(nb, 1);
    // The only player of event 1 is ranked 30 and is now below the minimum. An empty result
    // answers 0 and clears what the list held from the call before.
    t.m_ClassementMin = Classement("15");
    EXPECT_EQ(t.ListerInscrits(doc, 1, &liste, nb), 0);
    EXPECT_EQ(nb, 0);
    EXPECT_TRUE(liste.empty());
    // Only events 0 and 1 exist, and -1 is the only negative number with a meaning.
    EXPECT_EQ(t.ListerInscrits(doc, 2, &liste, nb), 0);
    EXPECT_EQ(t.ListerInscrits(doc, -2, &liste, nb), 0);
    EXPECT_TRUE(Ids().empty());
}

TEST_F(TableauDocument, MoreQualifiersThanPlayersAreAnnouncedAndStillDrawn) {
    // Three places to come from the groups before the main draw.
    CTableau& poule = Tableau(POULE_SIMPLE, 4, 3);
    CTableau& t = Tableau(TABLEAU_NORMAL, 0, 1);
    (void)poule;
    Joueur("15");
    Joueur("30");
    std::vector<std::int16_t> liste;
    int nb = 0;
    // The 2 registered players and the 3 places expected from the group make 5. Counting without a
    // list does not raise the message, while the same call with a list does.
    ASSERT_EQ(t.ListerInscrits(doc, 0, nullptr, nb), 1);
    EXPECT_EQ(nb, 5);
    EXPECT_TRUE(Ids().empty());
    ASSERT_EQ(t.ListerInscrits(doc, 0, &liste, nb), 1);
    const auto lignes = tableauxtest::Lignes(doc);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].id, 2079u);
    EXPECT_EQ(lignes[0].epreuve, 0);
    EXPECT_EQ(std::count(liste.begin(), liste.end(), ENTREE_QUALIFIE_NON_NUMEROTE), 3);

    ASSERT_EQ(t.Generer(doc, 0, format), 1);
    // Only the message of this generation is left, as Lignes has already taken the earlier one.
    EXPECT_EQ(Ids(), std::vector<std::uint32_t>{2079});
    int qualifies = 0;
    for (int i = 0; i < t.GetNbBoites(); ++i)
        if (t.GetBoite(i)->GetQualifieEntrant() == -1) ++qualifies;
    EXPECT_EQ(qualifies, 3);
    EXPECT_EQ(Places(t), (std::map<int, int>{{0, 1}, {1, 1}}));
}

TEST_F(TableauDocument, GenerationRefusalsChangeNothing) {
    CTableau& q = Tableau(TABLEAU_NORMAL, 1, 1);
    CTableau& t = Tableau(TABLEAU_NORMAL, 2, 1);
    CTableau& f = Tableau(TABLEAU_FINAL, 2, 1);
    t.SetJoueur(1, Joueur("15", 2)); // registered in the other event
    t.m_Entrees[0] = 1;
    // Checks that a refused call left t as it was: boxes, player, neighbours and m_Entrees. It is
    // called again after the refusals below.
    const auto avant = [&] {
        EXPECT_EQ(t.GetNbBoites(), 3);
        EXPECT_EQ(t.GetBoite(1)->m_Joueur, 0);
        EXPECT_EQ(t.m_Precedent, &q);
        EXPECT_EQ(t.m_Suivant, &f);
        EXPECT_EQ(t.m_Entrees[0], 1);
    };
    // Nobody registered in the event.
    EXPECT_EQ(t.Generer(doc, 0, format), 0);
    auto lignes = tableauxtest::Lignes(doc);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].id, 2140u);
    EXPECT_EQ(lignes[0].epreuve, 0);
    EXPECT_EQ(lignes[0].tableau, 1);
    avant();

    // More players than a draw of nine levels holds.
    for (int j = 0; j < 257; ++j)
        Joueur("30");
    EXPECT_EQ(t.Generer(doc, 0, format), 0);
    EXPECT_EQ(Ids(), std::vector<std::uint32_t>{2141});
    avant();

    // A round-robin group, or a draw without outgoing place.
    CTableau& g = Tableau(POULE_SIMPLE, 4, 1);
    EXPECT_EQ(g.Generer(doc, 0, format), 0);
    CTableau& z = Tableau(TABLEAU_NORMAL, 0, 0);
    EXPECT_EQ(z.Generer(doc, 0, format), 0);
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{2142, 2142}));
    // An event that does not exist is refused without any message.
    EXPECT_EQ(t.Generer(doc, 5, format), 0);
    EXPECT_TRUE(Ids().empty());
    avant();

    // Places for players the tournament does not have.
    std::vector<std::int16_t> liste{0, 9999};
    EXPECT_EQ(t.PlacerJoueurs(doc, liste), 0);
    avant();
}

TEST_F(TableauDocument, AGeneratedDrawHoldsEveryAdmittedPlayer) {
    for (const char* c :
         {"15", "15/1", "30", "30", "30/1", "NC", "NC", "40", "15/2", "30/2", "5/6"})
        Joueur(c);
    CTableau& t = Tableau(TABLEAU_NORMAL, 0, 1);
    ASSERT_EQ(t.Generer(doc, 0, format), 1);
    EXPECT_TRUE(Ids().empty());
    // Eleven players do not fit in 8 boxes, so the last level needs 16. That is level 4, which
    // makes five columns.
    EXPECT_EQ(t.GetNbColonnes(), 5);
    const std::map<int, int> places = Places(t);
    EXPECT_EQ(places.size(), 11u);
    // Five of the 16 places stay free, and still nobody may be written into two boxes.
    for (const auto& [j, n] : places)
        EXPECT_EQ(n, 1) << j;
    // The best player is seed 1.
    CTableau* trouve = nullptr;
    const int s = t.ChercherTeteSerie(1, &trouve);
    ASSERT_GE(s, 0);
    // "5/6" was added last, at index 10, so the seed follows the ranking and not the order of
    // registration.
    EXPECT_EQ(t.GetBoite(s)->m_Joueur, 10);
    EXPECT_EQ(t.Verifier(doc, 0, 0), 1);
    EXPECT_TRUE(Ids().empty());

    std::string noms;
    // The first flag adds the event's name and the second the draw's title. The text is appended
    // to noms, hence the clear before the next call.
    t.AjouterNoms(noms, 0x200000 | 0x400000, doc);
    EXPECT_EQ(noms, Epreuve().GetNom() + " " + GetTitre(t));
    noms.clear();
    t.AjouterNoms(noms, 0x400000, doc);
    EXPECT_EQ(noms, GetTitre(t));
}

TEST_F(TableauDocument, GroupsOfThreeToTwentyTwoPlayers) {
    const char* echelle[] = {"0", "15", "15/1", "30", "30/1", "40", "NC", ""};
    // Fixed seeds make a failure repeatable, and the trace below names the seed and group size
    // that led to it.
    for (int graine : {3, 31, 313}) {
        vtr::random().seed(static_cast<std::uint32_t>(graine));
        for (int n = 3; n <= 22; ++n) {
            SCOPED_TRACE(testing::Message() << "seed " << graine << ", groups of " << n);
            // Removes the players and groups of the previous round along with the events, so the
            // event has to be added again.
            doc.DeleteContents();
            CEpreuve e(&types, 3);
            ASSERT_TRUE(doc.AjouterEpreuve(0, e));
            // From n to 3n players, which makes one to three groups.
            const int joueurs = n + vtr::random().below(2 * n + 1);
            for (int j = 0; j < joueurs; ++j)
                Joueur(echelle[vtr::random().below(static_cast<int>(std::size(echelle)))]);
            auto modele = Creer(&types, POULE_SIMPLE, n, 2);
            std::vector<std::int16_t> liste;
            int nb = 0;
            ASSERT_EQ(modele->ListerInscrits(doc, 0, &liste, nb), 1);
            ASSERT_EQ(nb, joueurs);
            // The comparison at the end of the loop requires the list to be ordered best first
            // after this call. CreerPoules deals the players in that order.
            MelangerJoueurs(doc, liste);
            modele->ViderBoites();
            const int g = Epreuve().CreerPoules(doc, 0, liste, *modele);
            // Rounded up: 10 players in groups of 4 give (10 + 3) / 4 = 3 groups.
            ASSERT_EQ(g, (joueurs + n - 1) / n);
            std::map<int, int> places;
            for (int i = 0; i < g; ++i) {
                const CTableau& p = *Epreuve().GetTableau(i);
                EXPECT_EQ(p.m_Suite, i > 0);
                for (int r = 0; r < n; ++r) {
                    // Dealing starts at the bottom row and goes once across the groups for each
                    // row. With 10 players in 3 groups of 4, group 1 receives entries 1, 4 and 7
                    // in rows 3, 2 and 1. Its row 0 would take entry 10, which does not exist, and
                    // stays empty.
                    const int k = n - 1 - r; // the k-th entry dealt to the group
                    const std::size_t e = static_cast<std::size_t>(i + k * g);
                    const int joueur = p.GetBoite(n * n + r)->m_Joueur;
                    if (e < liste.size()) {
                        EXPECT_EQ(joueur, liste[e]);
                        ++places[joueur];
                    } else {
                        EXPECT_EQ(joueur, -1) << "an empty first row";
                    }
                    // Lower rows hold players no better than higher ones.
                    if (r > 0 && joueur != -1) {
                        // A result of zero or less means that the first player ranks at least as
                        // well as the second. The row above may be empty, so the second argument
                        // can be -1 and must not come out as the better one.
                        EXPECT_LE(ComparerClassements(static_cast<std::int16_t>(joueur),
                                                      p.GetBoite(n * n + r - 1)->m_Joueur,
                                                      ClassementsDocument(doc)),
                                  0);
                    }
                }
                // The bottom row holds the first entry dealt to the group, and that player is
                // seeded with the group's number counted from 1.
                EXPECT_EQ(p.GetBoite(n * n + n - 1)->GetTeteSerie(), i + 1);
            }
            // Together with the counts below, this shows that nobody was left out or dealt twice.
            EXPECT_EQ(static_cast<int>(places.size()), joueurs);
            for (const auto& [j, c] : places)
                EXPECT_EQ(c, 1);
            // The list came out best first.
            for (std::size_t k = 1; k < liste.size(); ++k)
                EXPECT_LE(ComparerClassements(liste[k - 1], liste[k], ClassementsDocument(doc)), 0);
            // Stops at the first bad combination, since the remaining ones of the 60 would mostly
            // repeat the same failure.
            if (HasFailure()) return;
        }
    }
}

} // namespace
