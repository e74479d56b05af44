/*
 * Exercises CTableau without a tournament around it: box counts and numbering, walks through a
 * subtree, links between draws, copying, emptying and group standings. A knock-out draw numbers
 * its boxes as a binary tree from box 0, while a group of n players stores n rows of n cells
 * followed by a row of n players. The fixture supplies two counting factories, and their m_vivants
 * counters show which factory an object came from and whether it was released. Most tests build
 * their draw through Creer, which sets type, dimensions and boxes in the order they depend on each
 * other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/tableau.h"
#include "model/typescourants.h"
#include "platform/random.h"
#include "tests/model/typesfactices.h"

namespace {

// The member courants makes types the current factory, so draws and formats built without an
// explicit one use it. It is declared after the factories and is therefore destroyed before them.
class Tableau : public ::testing::Test {
protected:
    CTypesFactices types;
    CTypesFactices autres;
    CContexteTypes courants{&types, 0};

    // Runs once the locals of the test body are gone, so a count other than zero means that an
    // object outlived its draw.
    void TearDown() override {
        EXPECT_EQ(types.m_vivants, 0);
        EXPECT_EQ(autres.m_vivants, 0);
    }

    // A draw of the given shape with empty boxes of format key 1.
    std::unique_ptr<CTableau> Creer(std::uint8_t type, int colonnes, int sortants,
                                    IObjectFactory* t = nullptr) {
        // The identifier 7 is arbitrary but is checked again by the copy test. The type must be
        // set before the dimensions, because a change between knock-out and group resets them to
        // zero.
        auto tableau = std::make_unique<CTableau>(t, 7);
        EXPECT_TRUE(tableau->SetType(type));
        EXPECT_TRUE(tableau->SetDimensions(colonnes, sortants));
        // Built from the draw's own factory, so that a draw made with autres does not mix in
        // objects from types.
        CFormatMatch format(tableau->GetTypes(), 1);
        EXPECT_TRUE(
            tableau->AllouerBoites(CTableau::CalculerNbBoites(type, colonnes, sortants), format));
        return tableau;
    }
};

TEST_F(Tableau, NewDrawIsEmpty) {
    CTableau t;
    EXPECT_EQ(t.GetTypes(), &types);
    EXPECT_EQ(t.m_Identifiant, 0);
    EXPECT_EQ(t.GetNbBoites(), 0);
    EXPECT_EQ(t.GetType(), TABLEAU_NORMAL);
    EXPECT_FALSE(t.m_ClassementMin.IsNul());
    EXPECT_TRUE(t.m_ClassementMin->IsVide());
    // An empty draw already owns two counted objects, its minimum and maximum rankings.
    EXPECT_EQ(types.m_vivants, 2);

    CTableau u(&autres, 1234);
    EXPECT_EQ(u.GetTypes(), &autres);
    EXPECT_EQ(u.m_Identifiant, 1234);
}

TEST_F(Tableau, BoxCountsRespectTheLimits) {
    struct Cas {
        std::uint8_t type;
        int colonnes, sortants, boites;
    };
    // A knock-out draw has 2^L - 1 boxes, where L is the outgoing level plus the columns: 3
    // outgoing boxes sit on level 2, and with 2 columns that makes 2^4 - 1 = 15. A group of n has
    // n * n + n boxes, so 22 players give 506 and 23 would give 552, past the limit of 511. Zero
    // columns or zero outgoing boxes give a valid count of 0, while -1 means refused.
    const Cas cas[] = {
        {TABLEAU_NORMAL, 2, 3, 15},
        {TABLEAU_NORMAL, 9, 1, 511},
        {TABLEAU_NORMAL, 10, 1, -1},
        {TABLEAU_NORMAL, 8, 2, 511},
        {TABLEAU_NORMAL, 9, 2, -1},
        {TABLEAU_NORMAL, 1, 255, 511},
        {TABLEAU_NORMAL, 1, 256, -1},
        {TABLEAU_NORMAL, 7, 3, 511},
        {TABLEAU_NORMAL, 8, 3, -1},
        {TABLEAU_NORMAL, 200, 200, -1},
        {TABLEAU_NORMAL, 0, 5, 0},
        {TABLEAU_NORMAL, 3, 0, 0},
        {TABLEAU_FINAL, 4, 1, 15},
        {TABLEAU_NORMAL, -1, 1, -1},
        {TABLEAU_NORMAL, 1, -1, -1},
        {POULE_SIMPLE, 4, 2, 20},
        {POULE_ALLER_RETOUR, 22, 2, 506},
        {POULE_SIMPLE, 23, 1, -1},
        {POULE_SIMPLE, 0, 0, 0},
        {POULE_SIMPLE, 4, 23, -1},
        {4, 2, 1, -1},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(CTableau::CalculerNbBoites(c.type, c.colonnes, c.sortants), c.boites)
            << int(c.type) << " " << c.colonnes << " " << c.sortants;
        CTableau t;
        // An unknown type such as 4 is refused here too, and there are no dimensions left to try
        // on it.
        if (!t.SetType(c.type)) continue;
        // Valid dimensions go in first, so that a refused call can be seen to leave them as they
        // were.
        ASSERT_TRUE(t.SetDimensions(1, 1));
        EXPECT_EQ(t.SetDimensions(c.colonnes, c.sortants), c.boites >= 0);
        if (c.boites < 0) {
            EXPECT_EQ(t.GetNbColonnes(), 1);
            EXPECT_EQ(t.GetNbSortants(), 1);
        }
    }
    CTableau t;
    CFormatMatch format;
    EXPECT_FALSE(t.AllouerBoites(512, format));
    EXPECT_FALSE(t.AllouerBoites(-1, format));
    EXPECT_TRUE(t.AllouerBoites(511, format));
    EXPECT_EQ(t.GetNbBoites(), 511);
    EXPECT_TRUE(t.AllouerBoites(3, format));
    EXPECT_EQ(t.GetNbBoites(), 3);
    // The arithmetic is 2 rankings, 1 for the local format, and 2 for each of the 3 boxes, its
    // format and its score. The other 508 boxes must have been released.
    EXPECT_EQ(types.m_vivants, 2 + 1 + 3 * 2); // draw, format, boxes
}

TEST_F(Tableau, OutgoingBoxesAndFirstUsableBox) {
    struct Cas {
        int sortants, niveau, utile, premierSortant;
    };
    // Level k starts at box 2^k - 1, and the outgoing boxes are the last ones of their level. With
    // 5 outgoing, level 3 spans boxes 7 to 14 and the outgoing ones are 10 to 14. Validity starts
    // at the beginning of the level, so box 7 is valid without being an outgoing box.
    for (const Cas& c : {Cas{1, 0, 0, 0}, Cas{2, 1, 1, 1}, Cas{3, 2, 3, 4}, Cas{5, 3, 7, 10}}) {
        auto t = Creer(TABLEAU_NORMAL, 2, c.sortants);
        EXPECT_EQ(t->GetNiveauSortants(), c.niveau) << c.sortants;
        EXPECT_EQ(t->GetPremiereBoiteUtile(), c.utile) << c.sortants;
        EXPECT_EQ(t->GetPremiereBoiteNiveau(c.niveau), c.premierSortant) << c.sortants;
        EXPECT_EQ(t->GetNbBoitesNiveau(c.niveau), c.sortants);
        EXPECT_FALSE(t->IsBoiteValide(c.utile - 1));
        EXPECT_TRUE(t->IsBoiteValide(c.utile));
    }
    // Three outgoing over two columns: 15 boxes, 3 + 6 of them used.
    auto t = Creer(TABLEAU_NORMAL, 2, 3);
    EXPECT_EQ(t->GetNbBoites(), 15);
    EXPECT_EQ(t->GetDernierNiveau(), 3);
    EXPECT_EQ(t->GetNbBoitesNiveau(2) + t->GetNbBoitesNiveau(3), 9);
    // Level 3 spans boxes 7 to 14, but 3 outgoing boxes need only 6 players there, which leaves 9
    // to 14.
    EXPECT_EQ(t->GetPremiereBoiteNiveau(3), 9);
    EXPECT_EQ(t->GetDerniereBoiteNiveau(3), 14);
    EXPECT_TRUE(t->IsBoiteValide(14));
    EXPECT_FALSE(t->IsBoiteValide(15));
    // The players of match b come from boxes 2b + 1 and 2b + 2, here 9 and 10.
    EXPECT_EQ(t->GetBoiteJoueur1(4), 9);
    EXPECT_EQ(t->GetBoiteJoueur2(4), 10);
    EXPECT_EQ(t->GetBoiteSortant(5), 5);
    // IsBoiteJoueur answers for the player row of a group, so even the last level of a knock-out
    // draw gives false.
    EXPECT_FALSE(t->IsBoiteJoueur(14));
    EXPECT_EQ(t->GetBoiteJoueur1(15), -1);
    EXPECT_EQ(t->GetBoiteJoueur1(-1), -1);
}

TEST_F(Tableau, GroupCells) {
    // With 4 players, cell (r, c) is box 4r + c and player k is box 16 + k. A level is a row here:
    // 0 to 3 are the cells, and GetDernierNiveau stops at 3 although level 4 can still be asked
    // for as the player row.
    auto t = Creer(POULE_SIMPLE, 4, 1);
    ASSERT_EQ(t->GetNbBoites(), 20);
    EXPECT_EQ(t->GetNiveauSortants(), 0);
    EXPECT_EQ(t->GetPremiereBoiteUtile(), 0);
    EXPECT_EQ(t->GetDernierNiveau(), 3);
    // Cell (1, 1) is the diagonal: both players are player 1.
    EXPECT_EQ(t->GetBoiteJoueur1(5), 17);
    EXPECT_EQ(t->GetBoiteJoueur2(5), 17);
    // Cell (1, 3): row player 1, column player 3.
    EXPECT_EQ(t->GetBoiteJoueur1(7), 17);
    EXPECT_EQ(t->GetBoiteJoueur2(7), 19);
    // Box 6 is cell (1, 2). A player's outgoing mark belongs on the diagonal of his column, here 2
    // * 4 + 2 = 10.
    EXPECT_EQ(t->GetBoiteSortant(6), 10); // the diagonal of column 2
    EXPECT_EQ(t->GetBoiteSortant(15), 15);
    EXPECT_FALSE(t->IsBoiteJoueur(15));
    EXPECT_TRUE(t->IsBoiteJoueur(16));
    EXPECT_TRUE(t->IsBoiteJoueur(19));
    EXPECT_FALSE(t->IsBoiteJoueur(20));
    EXPECT_EQ(t->GetPremiereBoiteNiveau(1), 4);
    EXPECT_EQ(t->GetDerniereBoiteNiveau(1), 7);
    EXPECT_EQ(t->GetPremiereBoiteNiveau(4), 16); // the player row
    EXPECT_EQ(t->GetDerniereBoiteNiveau(4), 19);
    EXPECT_EQ(t->GetNbBoitesNiveau(2), 4);
    EXPECT_EQ(t->GetPremiereBoiteNiveau(5), -1);
    EXPECT_EQ(t->GetNbBoitesNiveau(-1), -1);
}

TEST_F(Tableau, QueriesOnDrawsWithoutBoxesOrCountsRefuse) {
    CTableau vide;
    EXPECT_EQ(vide.GetNiveauSortants(), 0);
    EXPECT_FALSE(vide.IsBoiteValide(0));
    EXPECT_EQ(vide.GetBoite(0), nullptr);
    EXPECT_EQ(vide.GetBoiteJoueur1(0), -1);
    EXPECT_EQ(vide.GetDernierNiveau(), -1);
    EXPECT_EQ(vide.GetPremiereBoiteNiveau(0), -1);
    // A cursor of -1 starts a walk, and a result of 0 ends it.
    int curseur = -1;
    EXPECT_EQ(ParcourirSousArbre(0, curseur, vide, true), 0);

    // Boxes but no player count: no division by zero.
    CTableau poule;
    // SetType alone leaves the number of players at zero, and AllouerBoites does not set it
    // either. Looking up a row or column would have to divide by that number.
    poule.SetType(POULE_SIMPLE);
    CFormatMatch format;
    poule.AllouerBoites(6, format);
    EXPECT_EQ(poule.GetBoiteJoueur1(3), -1);
    EXPECT_EQ(poule.GetBoiteJoueur2(3), -1);
    EXPECT_EQ(poule.GetBoiteSortant(3), -1);
    // GetBoite checks the index against the number of boxes only, so it still works without a
    // player count.
    EXPECT_NE(poule.GetBoite(5), nullptr);
    EXPECT_EQ(poule.GetBoite(6), nullptr);
    EXPECT_EQ(poule.GetBoite(-1), nullptr);
}

TEST_F(Tableau, ChangingBetweenKnockOutAndGroupDeletesTheBoxes) {
    auto t = Creer(TABLEAU_NORMAL, 3, 1);
    t->SetDisposition(std::make_unique<CDisposition>());
    // Both types are knock-out, so the boxes and the layout survive. The next call crosses over to
    // a group, where the numbering of the boxes means something else, and everything tied to the
    // old shape goes.
    ASSERT_TRUE(t->SetType(TABLEAU_FINAL));
    EXPECT_EQ(t->GetNbBoites(), 7);
    EXPECT_NE(t->GetDisposition(), nullptr);
    ASSERT_TRUE(t->SetType(POULE_ALLER_RETOUR));
    EXPECT_TRUE(t->IsPoule());
    EXPECT_EQ(t->GetNbBoites(), 0);
    EXPECT_EQ(t->GetNbColonnes(), 0);
    EXPECT_EQ(t->GetNbSortants(), 0);
    EXPECT_EQ(t->GetDisposition(), nullptr);
    // A refused type leaves the current one in place.
    EXPECT_FALSE(t->SetType(4));
    EXPECT_EQ(t->GetType(), POULE_ALLER_RETOUR);
}

TEST_F(Tableau, StructuralChangesFreeTheLayout) {
    auto t = Creer(TABLEAU_NORMAL, 2, 1);
    CFormatMatch format;
    t->SetDisposition(std::make_unique<CDisposition>());
    t->SetDimensions(3, 1);
    EXPECT_EQ(t->GetDisposition(), nullptr);
    // The layout has to be set again because SetDimensions has just freed it. Without this the
    // check after AllouerBoites would pass whatever that call did.
    t->SetDisposition(std::make_unique<CDisposition>());
    t->AllouerBoites(7, format);
    EXPECT_EQ(t->GetDisposition(), nullptr);
}

TEST_F(Tableau, WalkingASubtreeGoesLevelByLevel) {
    auto t = Creer(TABLEAU_NORMAL, 4, 1);
    ASSERT_EQ(t->GetNbBoites(), 15);
    // Collects the boxes visited below box a. The cursor is both input and output: each call moves
    // it to the next box, so it must not be changed between calls.
    auto parcours = [&](int a, bool tous) {
        std::vector<int> v;
        int curseur = -1;
        while (ParcourirSousArbre(a, curseur, *t, tous))
            v.push_back(curseur);
        return v;
    };
    // Box 1 itself is not part of its walk. Its children 3 and 4 come first, then their children 7
    // to 10.
    EXPECT_EQ(parcours(1, true), (std::vector<int>{3, 4, 7, 8, 9, 10}));
    EXPECT_EQ(parcours(0, true).size(), 14u);
    EXPECT_TRUE(parcours(7, true).empty());
    // Boxes start with player -1, and with tous false the walk skips those. It must still go on
    // past empty box 3 to reach box 9.
    t->GetBoite(4)->m_Joueur = 2;
    t->GetBoite(9)->m_Joueur = 5;
    t->GetBoite(11)->m_Joueur = 6; // outside box 1's subtree
    EXPECT_EQ(parcours(1, false), (std::vector<int>{4, 9}));
    // A box or cursor outside the walk ends it.
    int curseur = 11;
    EXPECT_EQ(ParcourirSousArbre(1, curseur, *t, true), 0);
    curseur = 1;
    EXPECT_EQ(ParcourirSousArbre(1, curseur, *t, true), 0);
    // Back to a valid start, so that the box number alone is at fault in the last two calls.
    curseur = -1;
    EXPECT_EQ(ParcourirSousArbre(15, curseur, *t, true), 0);
    EXPECT_EQ(ParcourirSousArbre(-1, curseur, *t, true), 0);
}

TEST_F(Tableau, GroupsOfDrawsFollowTheSuiteFlags) {
    // Groups of draws: a b | c d e | f, where b, d and e continue.
    CTableau a, b, c, d, e, f;
    CTableau* ordre[] = {&a, &b, &c, &d, &e, &f};
    // The draws are locals linked by hand. The two ends keep null pointers, which stop the
    // searches in both directions.
    for (int k = 0; k < 6; ++k) {
        ordre[k]->m_Precedent = k > 0 ? ordre[k - 1] : nullptr;
        ordre[k]->m_Suivant = k < 5 ? ordre[k + 1] : nullptr;
    }
    b.m_Suite = d.m_Suite = e.m_Suite = true;
    // GetGroupePrecedent answers the first draw of the group before, from whichever member it is
    // asked. For d it passes over c, the head of its own group, then over b, and stops at a. The
    // first group has none before it.
    EXPECT_EQ(a.GetGroupePrecedent(), nullptr);
    EXPECT_EQ(b.GetGroupePrecedent(), nullptr);
    EXPECT_EQ(c.GetGroupePrecedent(), &a);
    EXPECT_EQ(d.GetGroupePrecedent(), &a);
    EXPECT_EQ(e.GetGroupePrecedent(), &a);
    EXPECT_EQ(f.GetGroupePrecedent(), &c);
    EXPECT_EQ(GetDernierTableauGroupe(&a), &b);
    EXPECT_EQ(GetDernierTableauGroupe(&b), &b);
    EXPECT_EQ(GetDernierTableauGroupe(&c), &e);
    EXPECT_EQ(GetDernierTableauGroupe(&d), &e);
    EXPECT_EQ(GetDernierTableauGroupe(&f), &f);
    EXPECT_EQ(GetDernierTableauGroupe(nullptr), nullptr);
}

// Gives the draw recognisable content for the copy tests, with box i holding player i so that a
// box copied to the wrong place shows up.
void Remplir(CTableau& t) {
    t.SetTitre("Simple messieurs");
    t.m_Orientation = 2;
    t.m_DateModif = CDate(1, 6, 2008);
    t.m_ClassementMin->SetValeur(40, 0);
    t.m_ClassementMax->SetValeur(10, 0);
    t.m_Verrouille = true;
    t.m_Suite = true;
    t.m_Entrees[2] = 3;
    for (int i = 0; i < t.GetNbBoites(); ++i) {
        t.GetBoite(i)->m_Joueur = static_cast<std::int16_t>(i);
        t.GetBoite(i)->m_Score->SetTexte("6/0", 0, 0, 0);
    }
}

TEST_F(Tableau, CopyIsDeepAndUnlinked) {
    CTableau voisin;
    auto t = Creer(POULE_SIMPLE, 3, 1, &autres);
    Remplir(*t);
    t->m_Precedent = &voisin;
    t->m_Suivant = &voisin;
    ASSERT_TRUE(t->CreerPointsPoule());
    t->GetPointsPoule(1)->AjouterMatch(1, nullptr, nullptr);
    t->SetDisposition(std::make_unique<CDisposition>());
    // The neighbour uses the other factory, so this counts just the objects of the source draw.
    const int vivants = autres.m_vivants;
    {
        CTableau copie(*t);
        // Exactly twice as many: the copy takes its objects from the source's factory, not from
        // the current one, and shares none of them.
        EXPECT_EQ(autres.m_vivants, 2 * vivants);
        EXPECT_EQ(copie.GetTypes(), &autres);
        EXPECT_EQ(copie.GetTitreSaisi(), "Simple messieurs");
        EXPECT_EQ(copie.m_Orientation, 2);
        EXPECT_EQ(copie.m_DateModif, t->m_DateModif);
        EXPECT_EQ(copie.m_ClassementMin->GetValeur(), 40);
        EXPECT_EQ(copie.m_ClassementMax->GetValeur(), 10);
        EXPECT_TRUE(copie.m_Verrouille);
        EXPECT_TRUE(copie.m_Suite);
        EXPECT_EQ(copie.m_Identifiant, 7);
        EXPECT_EQ(copie.GetType(), POULE_SIMPLE);
        EXPECT_EQ(copie.GetNbColonnes(), 3);
        EXPECT_EQ(copie.GetNbSortants(), 1);
        // A copy belongs to no chain of draws yet, so its links and its m_Entrees values are
        // cleared, and the layout is not carried over. The identifier, in contrast, is kept.
        EXPECT_EQ(copie.m_Precedent, nullptr);
        EXPECT_EQ(copie.m_Suivant, nullptr);
        EXPECT_EQ(copie.m_Entrees[2], 0);
        EXPECT_EQ(copie.GetDisposition(), nullptr);
        ASSERT_EQ(copie.GetNbBoites(), 12);
        for (int i = 0; i < 12; ++i) {
            EXPECT_NE(copie.GetBoite(i), t->GetBoite(i));
            EXPECT_EQ(copie.GetBoite(i)->m_Joueur, i);
            EXPECT_STREQ(copie.GetBoite(i)->m_Score->GetTexte(), "6/0");
        }
        ASSERT_NE(copie.GetPointsPoule(1), nullptr);
        EXPECT_NE(copie.GetPointsPoule(1), t->GetPointsPoule(1));
        // The sort key of 1 comes from the match added to the source's standing above, so the
        // contents were copied along with the object.
        EXPECT_EQ(copie.GetPointsPoule(1)->GetCleTri(), 1);
        // The copy is its own.
        t->GetBoite(3)->m_Score->SetTexte("", 0, 0, 0);
        EXPECT_STREQ(copie.GetBoite(3)->m_Score->GetTexte(), "6/0");
    }
    // Destroying the copy releases its own objects and leaves the source's alone.
    EXPECT_EQ(autres.m_vivants, vivants);
}

TEST_F(Tableau, AssignmentCopiesEverythingAndReleasesTheOldContent) {
    CTableau voisin;
    auto source = Creer(TABLEAU_NORMAL, 3, 2, &autres);
    Remplir(*source);
    source->m_Precedent = &voisin;
    // The target differs from the source in type, shape and factory and owns a layout, so the
    // assignment has to replace all of these.
    auto cible = Creer(POULE_SIMPLE, 4, 1);
    cible->SetDisposition(std::make_unique<CDisposition>());
    const int vivantsAutres = autres.m_vivants;

    *cible = *source;
    EXPECT_EQ(types.m_vivants, 2); // the neighbour's rankings: the old content is gone
    EXPECT_EQ(autres.m_vivants, 2 * vivantsAutres);
    EXPECT_EQ(cible->GetTypes(), &autres);
    EXPECT_EQ(cible->m_ClassementMin.GetTypes(), &autres);
    EXPECT_EQ(cible->m_ClassementMin->GetValeur(), 40);
    // Unlike the copy constructor, assignment takes over the links and m_Entrees. Code that
    // assigns a draw inside a chain must allow for this.
    EXPECT_EQ(cible->m_Precedent, &voisin);
    EXPECT_EQ(cible->m_Entrees[2], 3);
    EXPECT_EQ(cible->GetType(), TABLEAU_NORMAL);
    EXPECT_EQ(cible->GetNbColonnes(), 3);
    EXPECT_EQ(cible->GetNbSortants(), 2);
    EXPECT_EQ(cible->GetDisposition(), nullptr);
    ASSERT_EQ(cible->GetNbBoites(), source->GetNbBoites());
    EXPECT_NE(cible->GetBoite(5), source->GetBoite(5));
    EXPECT_EQ(cible->GetBoite(5)->m_Joueur, 5);

    *cible = *cible;
    EXPECT_EQ(cible->GetBoite(5)->m_Joueur, 5);
}

TEST_F(Tableau, EmptyingBoxesKeepsFormatsAndGroupHiddenBits) {
    auto t = Creer(TABLEAU_NORMAL, 2, 3);
    for (int i = 0; i < t->GetNbBoites(); ++i) {
        CBoite& b = *t->GetBoite(i);
        b.m_Joueur = 4;
        b.m_Court = 1;
        b.m_Note = "x";
        b.m_Flags = BOITE_CACHEE | BOITE_TETE_SERIE | (2 << 3);
        // Keys that vary from box to box would reveal a format that was reset or moved.
        b.m_Format->SetCle(static_cast<std::uint8_t>(i % 5));
    }
    t->ViderBoites();
    for (int i = 0; i < t->GetNbBoites(); ++i) {
        const CBoite& b = *t->GetBoite(i);
        EXPECT_EQ(b.m_Format->GetCle(), i % 5);
        // With 3 outgoing boxes, numbers 0 to 2 lie above the outgoing level and ViderBoites does
        // not visit them.
        if (i < t->GetPremiereBoiteUtile()) {
            EXPECT_EQ(b.m_Joueur, 4) << i; // never used, left alone
        } else {
            EXPECT_EQ(b.m_Joueur, -1) << i;
            EXPECT_EQ(b.m_Court, -1) << i;
            EXPECT_TRUE(b.m_Note.empty()) << i;
            // In a knock-out draw even BOITE_CACHEE is cleared. In the group below it stays,
            // because there it marks cells that the grid does not use.
            EXPECT_EQ(b.m_Flags, 0) << i;
        }
    }

    auto poule = Creer(POULE_SIMPLE, 3, 1);
    poule->GetBoite(3)->m_Flags = BOITE_CACHEE | BOITE_QUALIFIE_SORTANT | (1 << 3);
    poule->GetBoite(4)->m_Flags = BOITE_QUALIFIE_SORTANT | (2 << 3);
    // Box 9 is the first of the player row, after the 3 * 3 cells, and its rank is reset as well.
    poule->GetBoite(9)->SetRangPoule(2);
    poule->ViderBoites();
    EXPECT_EQ(poule->GetBoite(3)->m_Flags, BOITE_CACHEE);
    EXPECT_EQ(poule->GetBoite(4)->m_Flags, 0);
    EXPECT_EQ(poule->GetBoite(9)->GetRangPoule(), 0);
}

TEST_F(Tableau, NewIdentifierComesFromTheProcessGenerator) {
    CTableau t;
    vtr::random().seed(1);
    t.RenouvelerIdentifiant();
    // 41 and 18467 are the first two numbers of the Microsoft C runtime's rand() after a seed of
    // 1. They also show that each renewal draws exactly one number.
    EXPECT_EQ(t.m_Identifiant, 41);
    t.RenouvelerIdentifiant();
    EXPECT_EQ(t.m_Identifiant, 18467);
}

TEST_F(Tableau, StandingsExistOnlyForGroupPlayers) {
    auto t = Creer(TABLEAU_NORMAL, 2, 1);
    EXPECT_FALSE(t->CreerPointsPoule());
    auto poule = Creer(POULE_ALLER_RETOUR, 3, 1);
    ASSERT_TRUE(poule->CreerPointsPoule());
    // There is one standing per player, numbered from 0, so 2 is the last valid index of a group
    // of three.
    EXPECT_NE(poule->GetPointsPoule(2), nullptr);
    EXPECT_EQ(poule->GetPointsPoule(3), nullptr);
    EXPECT_EQ(poule->GetPointsPoule(-1), nullptr);
    poule->LibererPointsPoule();
    EXPECT_EQ(poule->GetPointsPoule(0), nullptr);
}

TEST_F(Tableau, TitleIsCutToItsField) {
    CTableau t;
    t.SetTitre(std::string(60, 'a'));
    EXPECT_EQ(t.GetTitreSaisi().size(), 39u);
    // The explicit length keeps the zero byte inside the view, since a plain literal would already
    // end there. SetTitre must stop at that byte by itself.
    t.SetTitre(std::string_view("ab\0cd", 5));
    EXPECT_EQ(t.GetTitreSaisi(), "ab");
    t.SetTitre("");
    EXPECT_TRUE(t.GetTitreSaisi().empty());
}

} // namespace
