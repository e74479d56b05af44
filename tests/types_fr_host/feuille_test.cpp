// The federation's results sheets of the French tennis type, printed
// through the host's call into the plug-in and read back from the pages:
// the page count, the orientations, the lines with the numbers of those
// who beat each player, walkovers, defaulted winners, continuation lines,
// the bonus line, the foot strip, and the missing-data lines.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/echangeselection.h"
#include "model/valeurstype.h"
#include "shell/fenetrehote.h"
#include "tests/types_fr_host/impressionfft.h"
#include "tests/types_fr_host/lecturesuite.h"

namespace {

using fft::Impression;
using fft::Tournoi;

constexpr int kMarge = 50;

// The tournament's data the cover page needs.
void Renseigner(Tournoi& t) {
    InfosTournoi& i = t.doc().m_Infos;
    i.m_Nom = "Open de Printemps";
    i.m_Homologation = "1234567890ABCDEF";
    i.m_Ligue = "Bretagne";
    i.m_Club = "TC Rennes";
    i.m_AdresseClub1 = "12 rue du Stade";
    i.m_AdresseClub2 = "35000 Rennes";
    i.m_JugeArbitre = "Martin Paul";
    i.m_AdresseJugeArbitre1 = "3 place Hoche";
    i.m_AdresseJugeArbitre2 = "35000 Rennes";
}

int Epreuve(Tournoi& t, std::uint32_t flags = 0) {
    const int e = t.epreuve(flags);
    t.doc().GetEpreuve(e)->m_Debut = CDate(4, 5, 2024);
    t.doc().GetEpreuve(e)->m_Fin = CDate(19, 5, 2024);
    return e;
}

std::vector<int> Joueurs(Tournoi& t, int n, char sexe = 'H',
                         const std::string& classement = "15/1") {
    std::vector<int> j;
    for (int k = 0; k < n; ++k)
        j.push_back(t.joueur("NOM" + std::to_string(k), classement, sexe, "P" + std::to_string(k)));
    return j;
}

void Placer(CTableau& d, int boite, int joueur) {
    d.GetBoite(boite)->m_Joueur = static_cast<std::int16_t>(joueur);
}

// A result in box k: its winner, the score and its flags.
void Gagner(Tournoi& t, CTableau& d, int boite, int joueur, bool wo = false, bool vd = false) {
    Placer(d, boite, joueur);
    d.GetBoite(boite)->m_Score = CScore(t.types(), wo ? "" : "6/4 6/4", wo, false, vd);
}

std::vector<fft::Ligne> Lignes(const Tournoi& t) {
    return t.lignes();
}

fft::SuiteLue Suite(const Impression& i, std::size_t page) {
    EXPECT_LT(page, i.imprimees.size());
    return fft::LireSuite(*i.imprimees.at(page).surface, kMarge);
}

std::vector<int> Vainqueurs(const fft::RangLu& r) {
    std::vector<int> v;
    for (int n : r.vainqueurs)
        if (n >= 0) v.push_back(n);
    return v;
}

TEST(FeuilleFft, FortyPlayersAtTwentyLinesPerPageGiveThreePages) {
    Tournoi t;
    Renseigner(t);
    const int e = Epreuve(t);
    CTableau& d = t.tableau(e, TABLEAU_NORMAL, 7);
    const std::vector<int> j = Joueurs(t, 40);
    for (int k = 0; k < 40; ++k)
        Placer(d, 63 + k, j[static_cast<std::size_t>(k)]);
    // A printable side of 185 mm: (185 - 43) / 7 = 20 lines.
    const Impression i = fft::Imprimer(t, fft::Papier(1950, 2970, kMarge));
    EXPECT_EQ(i.resultat, 1);
    ASSERT_EQ(i.pages, 3);
    ASSERT_EQ(i.imprimees.size(), 3u);
    EXPECT_EQ(i.imprimees[0].orientation, 1);
    EXPECT_EQ(i.imprimees[1].orientation, 2);
    EXPECT_EQ(i.imprimees[2].orientation, 2);
    const fft::SuiteLue p1 = Suite(i, 1), p2 = Suite(i, 2);
    ASSERT_EQ(p1.rangs.size(), 20u);
    ASSERT_EQ(p2.rangs.size(), 20u);
    // Lines in entry order: the box numbering counts from the last box.
    EXPECT_EQ(p1.rangs[0].numero, 1);
    EXPECT_EQ(p1.rangs[0].nom, "NOM39");
    EXPECT_EQ(p1.rangs[0].prenom, "P39");
    EXPECT_EQ(p1.rangs[0].classement, "151");
    EXPECT_EQ(p2.rangs[19].numero, 40);
    EXPECT_EQ(p2.rangs[19].nom, "NOM0");
}

TEST(FeuilleFft, APreviewDrawsThePageScaledAtItsOffset) {
    Tournoi t;
    const int e = Epreuve(t);
    CTableau& d = t.tableau(e, TABLEAU_NORMAL, 3);
    Placer(d, 3, t.joueur("SEUL", "15"));
    const Impression papier = fft::ImprimerPhases(t, fft::A4(0));
    const fft::Apercu moitie{1, 2, 300, 40};
    const Impression apercu = fft::ImprimerPhases(t, fft::A4(0), &moitie);
    ASSERT_EQ(papier.imprimees.size(), 2u);
    ASSERT_EQ(apercu.imprimees.size(), 2u);
    for (std::size_t p = 0; p < 2; ++p) {
        const auto& a = papier.imprimees[p].surface->operations();
        const auto& b = apercu.imprimees[p].surface->operations();
        ASSERT_EQ(a.size(), b.size());
        std::size_t lignes = 0;
        for (std::size_t k = 0; k < a.size(); ++k) {
            if (a[k].dessin.genre != vtr::GenreDessin::Ligne) continue;
            ++lignes;
            for (std::size_t n = 0; n < 2; ++n) {
                EXPECT_NEAR(b[k].dessin.pointsP[n].x, 300 + a[k].dessin.pointsP[n].x / 2.0, 1);
                EXPECT_NEAR(b[k].dessin.pointsP[n].y, 40 + a[k].dessin.pointsP[n].y / 2.0, 1);
            }
        }
        EXPECT_GT(lignes, 5u);
    }
}

TEST(FeuilleFft, StrokeFiguresAreRightAlignedCellsSixMillimetresApart) {
    Tournoi t;
    const int e = Epreuve(t);
    CTableau& d = t.tableau(e, TABLEAU_NORMAL, 7);
    const std::vector<int> j = Joueurs(t, 64);
    for (int k = 0; k < 64; ++k)
        Placer(d, 63 + k, j[static_cast<std::size_t>(k)]);
    const Impression i = fft::Imprimer(t, fft::A4(kMarge));
    ASSERT_GE(i.imprimees.size(), 2u);
    const fft::SuiteLue p = Suite(i, 1);
    // Every figure of the page reads back, and each is drawn in a cell 4 mm
    // high; the figures of one number stand 6 mm apart, ending at the same
    // right edge whatever their count.
    for (std::size_t r = 0; r < p.rangs.size(); ++r)
        EXPECT_EQ(p.rangs[r].numero, static_cast<int>(r) + 1);
    std::vector<int> droites;
    for (const auto& c : p.cellules) {
        EXPECT_EQ(c.bas - c.haut, 40);
        EXPECT_EQ(c.droite - c.gauche, 30);
        EXPECT_GE(c.chiffre, 0);
        droites.push_back(c.droite);
    }
    const int droite = 295 - 20 - kMarge; // the number column ends at 29.5 mm
    EXPECT_NE(std::find(droites.begin(), droites.end(), droite), droites.end());
    EXPECT_NE(std::find(droites.begin(), droites.end(), droite - 60), droites.end());
    for (int x : droites)
        EXPECT_TRUE(x == droite || x == droite - 60) << x;
}

TEST(FeuilleFft, LosersNameTheirWinnersAndADefaultedWinnerSwapsThem) {
    Tournoi t;
    const int e = Epreuve(t);
    // Boxes 3 to 6 are the entries: A-B for box 1, C-D for box 2.
    CTableau& d = t.tableau(e, TABLEAU_NORMAL, 3);
    const std::vector<int> j = Joueurs(t, 4);
    const int A = j[0], B = j[1], C = j[2], D = j[3];
    Placer(d, 3, A);
    Placer(d, 4, B);
    Placer(d, 5, C);
    Placer(d, 6, D);
    Gagner(t, d, 1, A);
    Gagner(t, d, 2, C, false, true); // C won, then defaulted: D is requalified
    d.GetBoite(2)->SetFormat(CFormatMatch(t.types(), 2));
    Gagner(t, d, 0, A);
    d.GetBoite(0)->SetFormat(CFormatMatch(t.types(), 4));
    const Impression i = fft::Imprimer(t, fft::A4(kMarge));
    ASSERT_EQ(i.pages, 2);
    const fft::SuiteLue p = Suite(i, 1);
    ASSERT_EQ(p.rangs.size(), 4u);
    // Numbers from the last box: D 1, C 2, B 3, A 4.
    EXPECT_EQ(p.rangs[0].nom, "NOM3");
    // D, requalified in C's place, then "beaten" by A, by walkover.
    EXPECT_EQ(Vainqueurs(p.rangs[0]), std::vector<int>{4});
    EXPECT_TRUE(p.rangs[0].wo[0]);
    // C names D, whom he defaulted against, then A who beat him on court.
    EXPECT_EQ(Vainqueurs(p.rangs[1]), (std::vector<int>{1, 4}));
    EXPECT_FALSE(p.rangs[1].wo[0]);
    EXPECT_EQ(p.rangs[1].format, "E");
    EXPECT_EQ(Vainqueurs(p.rangs[2]), std::vector<int>{4});
    EXPECT_EQ(Vainqueurs(p.rangs[3]), std::vector<int>{});
    // The defaulted match's format went to the requalified winner's line.
    EXPECT_EQ(p.rangs[0].format, "C");
    // C stood again after his default: the strip lists him.
    EXPECT_EQ(p.battus, std::vector<int>{2});
}

TEST(FeuilleFft, AFifthDefeatGoesToAContinuationLineAndLaterEntriesFollow) {
    Tournoi t;
    const int e = Epreuve(t);
    CTableau& g = t.poule(e, 6);
    const std::vector<int> j = Joueurs(t, 6);
    for (int k = 0; k < 6; ++k)
        Placer(g, 36 + k, j[static_cast<std::size_t>(k)]);
    // Player 5 loses all his matches (column 5); player 4 beats player 3.
    for (int r = 0; r < 5; ++r)
        Gagner(t, g, r * 6 + 5, j[static_cast<std::size_t>(r)], r == 2);
    Gagner(t, g, 3 * 6 + 4, j[4]);
    const Impression i = fft::Imprimer(t, fft::A4(kMarge));
    ASSERT_EQ(i.pages, 2);
    const fft::SuiteLue p = Suite(i, 1);
    ASSERT_EQ(p.rangs.size(), 7u);
    // Player boxes are numbered from the last: player 5 is 1, player 0 is 6.
    EXPECT_EQ(p.rangs[0].numero, 1);
    EXPECT_EQ(Vainqueurs(p.rangs[0]), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_TRUE(p.rangs[0].wo[2]);
    EXPECT_EQ(p.rangs[1].numero, 1);
    EXPECT_EQ(p.rangs[1].nom, "NOM5");
    EXPECT_EQ(Vainqueurs(p.rangs[1]), std::vector<int>{6});
    for (int r = 2; r < 7; ++r)
        EXPECT_EQ(p.rangs[static_cast<std::size_t>(r)].numero, r);
    // Player 3 (number 3) was beaten by player 4 (number 2), though both
    // lines moved down when the continuation line came in.
    EXPECT_EQ(p.rangs[3].nom, "NOM3");
    EXPECT_EQ(Vainqueurs(p.rangs[3]), std::vector<int>{2});
}

// A final draw of 32 entry boxes whose first n hold players; the first
// player wins the final against the last one.
void Finale(Tournoi& t, int e, const std::vector<int>& j) {
    CTableau& d = t.tableau(e, TABLEAU_FINAL, 6);
    const int n = static_cast<int>(j.size());
    for (int k = 0; k < n; ++k)
        Placer(d, 31 + k, j[static_cast<std::size_t>(k)]);
    Gagner(t, d, 1, j.front());
    Gagner(t, d, 2, j.back());
    Gagner(t, d, 0, j.front());
}

TEST(FeuilleFft, ABonusLineForLargeFinalDraws) {
    struct Cas {
        std::uint32_t flags;
        char sexe;
        int joueurs;
        const char* meilleur;
        const char* bonus; // empty: no bonus line
        const char* licence;
    };
    const Cas cas[] = {
        {0, 'H', 24, "N45", "BONUS P", "5550000H"},
        {0, 'H', 24, "N12", "BONUS 1S", "5550001J"},
        {0, 'H', 24, "-15", "BONUS -15", "5550003L"},
        {0, 'H', 23, "N45", "", ""},
        {EPREUVE_FEMMES, 'F', 12, "N30", "BONUS P", "5550000H"},
        {EPREUVE_FEMMES, 'F', 12, "N20", "BONUS 1S", "5550001J"},
        {EPREUVE_FEMMES, 'F', 11, "N20", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.joueurs) + " " + c.meilleur);
        Tournoi t;
        const int e = Epreuve(t, c.flags);
        std::vector<int> j = Joueurs(t, c.joueurs, c.sexe, "30/1");
        // The best ranking: neither the final's winner nor a foreign one
        // counts.
        t.doc().GetJoueur(j[0])->m_Classement->SetTexte("N1", c.sexe == 'F');
        t.doc().GetJoueur(j[3])->m_Classement->SetTexte(c.meilleur, c.sexe == 'F');
        Finale(t, e, j);
        const Impression i = fft::Imprimer(t, fft::A4(kMarge));
        const fft::SuiteLue p = Suite(i, i.imprimees.size() - 1);
        ASSERT_FALSE(p.rangs.empty());
        const fft::RangLu& dernier = p.rangs.back();
        if (!*c.bonus) {
            EXPECT_EQ(dernier.nom.rfind("BONUS", 0), std::string::npos);
            continue;
        }
        EXPECT_EQ(dernier.nom, c.bonus);
        EXPECT_EQ(dernier.numero, c.joueurs + 1);
        EXPECT_EQ(dernier.licence, c.licence);
        // Its winner is the final's: the line numbered last by the boxes.
        EXPECT_EQ(Vainqueurs(dernier), std::vector<int>{c.joueurs});
    }
}

TEST(FeuilleFft, AWinnerWhoPlayedNoneOfTheMatchAndASecondBonusAreReported) {
    Tournoi t;
    Renseigner(t);
    const int e = Epreuve(t);
    std::vector<int> j = Joueurs(t, 24);
    Finale(t, e, j);
    // A second final draw of the same players: its bonus would be a second.
    Finale(t, e, j);
    CTableau& d = t.tableau(e, TABLEAU_NORMAL, 3);
    Placer(d, 3, j[0]);
    Placer(d, 4, j[1]);
    Gagner(t, d, 1, j[2]);
    const Impression i = fft::Imprimer(t, fft::A4(kMarge));
    EXPECT_GT(i.pages, 1);
    EXPECT_EQ(Lignes(t), (std::vector<fft::Ligne>{
                             {"Bonus en double (deux tableaux finals)", -1, e, 1, -1},
                             {"Le vainqueur n'est pas un des deux adversaires", -1, e, 2, 1}}));
}

TEST(FeuilleFft, ALoserWhoStandsAgainInALaterDrawIsInTheFootStrip) {
    Tournoi t;
    const int e = Epreuve(t);
    const std::vector<int> j = Joueurs(t, 6);
    // Qualifying: four entries, two outgoing places.
    CTableau& q = t.tableau(e, TABLEAU_NORMAL, 2, 2);
    Placer(q, 3, j[0]);
    Placer(q, 4, j[1]);
    Placer(q, 5, j[2]);
    Placer(q, 6, j[3]);
    Gagner(t, q, 1, j[0]);
    Gagner(t, q, 2, j[2]);
    // The next draw takes player 1, beaten in qualifying, as a lucky loser.
    CTableau& f = t.tableau(e, TABLEAU_NORMAL, 3);
    Placer(f, 3, j[1]);
    Placer(f, 4, j[4]);
    Placer(f, 5, j[5]);
    Gagner(t, f, 1, j[4]);
    const Impression i = fft::Imprimer(t, fft::A4(kMarge));
    const fft::SuiteLue p = Suite(i, 1);
    // One line each: the lucky loser keeps his line, with his two defeats.
    ASSERT_EQ(p.rangs.size(), 6u);
    int numero = -1;
    for (const fft::RangLu& r : p.rangs)
        if (r.nom == "NOM1") {
            numero = r.numero;
            EXPECT_EQ(Vainqueurs(r).size(), 2u);
        }
    EXPECT_EQ(p.battus, std::vector<int>{numero});
}

TEST(FeuilleFft, MissingTournamentDataIsListedAndTheSheetStillPrints) {
    Tournoi t;
    const int e = Epreuve(t);
    t.doc().GetEpreuve(e)->m_Fin = CDate();
    t.tableau(e, TABLEAU_NORMAL, 2);
    t.doc().m_Infos.m_Homologation = "123456789012345"; // 15 characters
    const Impression i = fft::Imprimer(t, fft::A4(kMarge));
    EXPECT_EQ(i.pages, 1);
    ASSERT_EQ(i.imprimees.size(), 1u);
    EXPECT_EQ(t.doc().GetMessages().GetTitre(), "Message d'erreurs - Messieurs");
    const std::vector<fft::Ligne> attendu = {
        {"Nom de Ligue manquant", -1, e, -1, -1},
        {"Num\xE9ro d'homologation invalide", -1, e, -1, -1},
        {"Nom du Club manquant", -1, e, -1, -1},
        {"Nom du Juge-arbitre manquant", -1, e, -1, -1},
        {"Date de fin de l'\xE9preuve manquante", -1, e, -1, -1},
    };
    EXPECT_EQ(Lignes(t), attendu);
    // With everything given, nothing is listed.
    Renseigner(t);
    t.doc().GetEpreuve(e)->m_Fin = CDate(19, 5, 2024);
    fft::Imprimer(t, fft::A4(kMarge));
    EXPECT_EQ(Lignes(t), std::vector<fft::Ligne>{});
}

TEST(FeuilleFft, OnlyFrenchIndividualTournamentsGetASheet) {
    for (const char* type : {"Swiss", "FFTeq"}) {
        SCOPED_TRACE(type);
        Tournoi t(type);
        const int e = t.epreuve();
        t.tableau(e, TABLEAU_NORMAL, 2);
        const Impression i = fft::Imprimer(t, fft::A4(kMarge));
        EXPECT_EQ(i.resultat, 0);
        EXPECT_EQ(i.pages, 0);
    }
    // Team events and the blank form give no page either.
    Tournoi t;
    t.tableau(t.epreuve(EPREUVE_EQUIPE), TABLEAU_NORMAL, 2);
    EXPECT_EQ(fft::Imprimer(t, fft::A4(kMarge)).pages, 0);
    const int e = t.epreuve();
    t.tableau(e, TABLEAU_NORMAL, 2);
    EXPECT_EQ(fft::Imprimer(t, fft::A4(kMarge)).pages, 1);
    EXPECT_EQ(fft::Imprimer(t, fft::A4(kMarge), IMP_MODE_VIERGE).pages, 0);
}

// The "X" texts of a recorded cover page, in tenths of a millimetre from
// the sheet's corner.
std::vector<std::pair<int, int>> Croix(const Impression& i) {
    std::vector<std::pair<int, int>> x;
    for (const vtr::OperationSurface& o : i.imprimees.at(0).surface->operations())
        if (o.dessin.genre == vtr::GenreDessin::Texte && o.dessin.texte == "X")
            x.push_back({o.dessin.pointsP[0].x + kMarge, o.dessin.pointsP[0].y + kMarge});
    return x;
}

TEST(FeuilleFft, TheCoverMarksGroupsConsolationAndTheCategorysColumn) {
    struct Cas {
        std::uint32_t flags;
        bool consolante, poule;
        int code; // the category's code in the settings beside the library
        std::vector<std::pair<int, int>> croix;
    };
    // Mini, Benjamins, Minimes and Cadets have columns 0 to 3; Juniors is
    // marked but not counted, Seniors has none, V\xE9t\xE9rans 1 comes next.
    const Cas cas[] = {
        {0, false, false, 20, {}},
        {0, false, false, 14, {{324, 1210}}},
        {EPREUVE_FEMMES, false, false, 14, {{324, 1275}}},
        {0, false, false, 40, {{458, 1210}}},
        {0, false, false, 50, {{525, 1210}}}, // cut to 8 in the record
        {0, false, false, 18, {{458, 1210}}},
        {0, true, true, 10, {{675, 586}, {1467, 586}, {190, 1210}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        Tournoi t;
        const int e = Epreuve(t, c.flags);
        CEpreuve& ep = *t.doc().GetEpreuve(e);
        ep.m_Consolation = c.consolante;
        ep.m_Categorie->SetCode(static_cast<std::int16_t>(c.code), c.flags ? 1 : 0);
        ASSERT_FALSE(ep.m_Categorie->IsVide());
        if (c.poule)
            t.poule(e, 3);
        else
            t.tableau(e, TABLEAU_NORMAL, 2);
        EXPECT_EQ(Croix(fft::Imprimer(t, fft::A4(kMarge))), c.croix);
    }
}

// The main window as the host sees it: the right pane shows one event.
struct Fenetre : vtr::IFenetreHote {
    VtrFenetre* GetFenetre() override { return nullptr; }
    bool AjouterMenu(int, const std::string*, std::uint16_t) override { return true; }
    bool GetSelection(VtrDocument, vtr::ValeursSelection& s) override {
        s.vues = vues;
        s.epreuve = static_cast<std::int16_t>(epreuve);
        return true;
    }
    std::optional<int> GetLigneListe(VtrDocument, int) override { return std::nullopt; }
    void SetSelection(VtrDocument, const vtr::SelectionLue&, std::uint16_t) override {}
    std::uint16_t vues = VUE_EPREUVES;
    int epreuve = -1;
};

TEST(FeuilleFft, TheSelectionPrintsTheEventShownOnly) {
    Tournoi t;
    Fenetre fenetre;
    t.hote().SetFenetre(&fenetre);
    const int petite = Epreuve(t), grande = Epreuve(t, EPREUVE_FEMMES);
    const int equipes = t.epreuve(EPREUVE_EQUIPE);
    CTableau& a = t.tableau(petite, TABLEAU_NORMAL, 3);
    CTableau& b = t.tableau(grande, TABLEAU_NORMAL, 7);
    const std::vector<int> j = Joueurs(t, 30, 'F');
    Placer(a, 3, j[0]);
    for (int k = 0; k < 30; ++k)
        Placer(b, 63 + k, j[static_cast<std::size_t>(k)]);
    fenetre.epreuve = grande;
    const Impression i = fft::Imprimer(t, fft::A4(kMarge), IMP_MODE_SELECTION);
    ASSERT_EQ(i.pages, 3);
    EXPECT_EQ(Suite(i, 1).rangs.at(0).nom, "NOM29");
    // A team event or a pane without an event gives no page.
    fenetre.epreuve = equipes;
    EXPECT_EQ(fft::Imprimer(t, fft::A4(kMarge), IMP_MODE_SELECTION).pages, 0);
    fenetre.vues = VUE_JOUEURS;
    fenetre.epreuve = petite;
    EXPECT_EQ(fft::Imprimer(t, fft::A4(kMarge), IMP_MODE_SELECTION).pages, 0);
    // Every individual event in turn.
    EXPECT_EQ(fft::Imprimer(t, fft::A4(kMarge)).pages, 2 + 3);
    t.hote().SetFenetre(nullptr);
}

TEST(FeuilleFft, TheHostListsTheSheetAmongThePrintEntries) {
    Tournoi t;
    std::vector<std::string> declarations;
    for (const auto& p : t.hote().Listes().GetPrints())
        if (p.bibliotheque == "VtrTypesFr32.so") declarations.push_back(p.declaration);
    EXPECT_EQ(declarations, std::vector<std::string>{"Etats de r\xE9sultats (FFT)|3"});
}

} // namespace
