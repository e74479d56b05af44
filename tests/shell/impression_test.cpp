// The print job on the recording surface: how lists, draws, the planning
// and messages are cut into pages, what each page shows, the phases of a
// print plug-in, and the limit of 100 pages.

#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "model/epreuve.h"
#include "model/tableau.h"
#include "platform/sharedlibrary.h"
#include "plugin-sdk/surfaceenregistree.h"
#include "shell/appelsextensions.h"
#include "shell/hote.h"
#include "shell/bibliotheques.h"
#include "shell/colonnesliste.h"
#include "shell/documenthote.h"
#include "shell/extensions.h"
#include "shell/impression.h"
#include "shell/menusextensions.h"
#include "shell/sortieimpression.h"
#include "tests/common/metafichiers.h"
#include "tests/model/hotemodele.h"

namespace {

using vtr::CImpression;
using vtr::CSelectionImpression;
using vtr::GenreDessin;
using vtr::SurfaceEnregistree;

// A printable page at 254 dpi (one unit is 0.1 mm), W x H.
VtrMetriques page(int W, int H) {
    VtrMetriques m;
    // At this resolution page(2000, 2550) stands for 200 by 255 mm, and the sums in the tests can
    // be done in whole units.
    m.dpiX = m.dpiY = 254;
    m.largeur = W;
    m.hauteur = H;
    m.papier = 1;
    return m;
}

// Collects the text lines in drawing order and drops their positions. Other kinds of drawing are
// ignored.
std::vector<std::string> textes(const SurfaceEnregistree& s) {
    std::vector<std::string> t;
    for (const auto& op : s.operations())
        if (op.dessin.genre == GenreDessin::Texte || op.dessin.genre == GenreDessin::TexteDansRect)
            for (const auto& l : op.dessin.lignes)
                t.push_back(l.texte);
    return t;
}

// Compares whole strings: "1" is not found in "10" or in "Page 1/3". The checks on the number
// column depend on this.
bool contient(const std::vector<std::string>& t, const std::string& x) {
    return std::find(t.begin(), t.end(), x) != t.end();
}

// Keeps the messages a job reports and counts how often it drops the display model. It has no copy
// of a document to offer, so the calls about one answer no.
struct DocumentHote : vtr::IDocumentHote {
    VtrDocument GetJeton() override { return 1; }
    void AjouterLigne(std::string_view t) override { lignes.emplace_back(t); }
    void FermerMessages() override {}
    void SetTitreMessages(std::string_view) override {}
    void AbandonnerModeleAffichage() override { ++abandons; }
    bool ACopie() const override { return false; }
    int GetNbJoueursCopie() const override { return 0; }
    bool ValiderCopie(bool, std::string_view) override { return false; }
    Lecture LireTournoiDansCopie(const std::string&) override { return Lecture::NonOuvert; }
    std::vector<std::string> lignes;
    int abandons = 0;
};

class Impression : public ::testing::Test {
protected:
    CHoteModele hote;
    CDocVantrel doc;
    // Needs the path from hote, so it has to stay declared after it. The job below refers to doc
    // in the same way.
    CFichierIni ini{hote.GetCheminParametres()};
    // Without host document and plug-in calls this job can print the built-in pages only; the
    // plug-in tests build their own.
    CImpression job{doc, nullptr, nullptr};
    CSelectionImpression sel;

    void SetUp() override {
        doc.m_Infos.m_Nom = "Open de Printemps";
        vtr::CListesExtensions listes;
        // With empty plug-in lists only the four built-in entries exist. Plug-in entries are
        // numbered from 4 upwards.
        sel.ConstruireEntrees(listes);
    }

    // Player k + 1 has a balance of k + 1 and 0.50 in cash, and every second one has a cheque of
    // 10. With four players the sums are 10, 2 and 20.
    void joueurs(int n) {
        for (int k = 0; k < n; ++k) {
            CJoueur j(doc.GetTypes(), false);
            j.m_Nom = "Joueur" + std::to_string(k + 1);
            j.m_Prenom = "P";
            j.m_Solde.SetCentimes(100 * (k + 1));
            j.m_Especes.SetCentimes(50);
            j.m_Cheque.SetCentimes(k % 2 ? 1000 : 0);
            ASSERT_GE(doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false), 0);
        }
    }

    // Every page of the job, each recorded at its orientation.
    std::vector<std::unique_ptr<SurfaceEnregistree>> imprimer(const VtrMetriques& m) {
        // Must follow preparer, which decides the pages. Terminer is not called, so a test can
        // still look at the job afterwards or end it itself.
        std::vector<std::unique_ptr<SurfaceEnregistree>> pages;
        job.Commencer(nullptr, nullptr, false);
        for (int i = 0; i < job.GetNbPages(); ++i) {
            VtrMetriques p = m;
            // 2 means landscape: the recording page must be turned before anything is drawn on it.
            if (job.PreparerPage(i, nullptr, nullptr) == 2) std::swap(p.largeur, p.hauteur);
            pages.push_back(std::make_unique<SurfaceEnregistree>(p));
            job.ImprimerPage(i, pages.back()->table(), nullptr);
        }
        return pages;
    }

    // Settings must be written to ini before this call, because the styles are read here and the
    // cutting into pages uses them. Choices stay in sel from one call to the next within a test.
    // Returns the number of pages.
    int preparer(const VtrMetriques& m, int mode, std::initializer_list<int> entrees) {
        sel.m_Mode = mode;
        for (const int e : entrees)
            sel.Choisir(e, true);
        job.LireStyles(ini, &m);
        return job.Preparer(sel, m, 1);
    }
};

TEST_F(Impression, AHundredPlayersAtFortyFiveLinesMakeThreePagesEndingWithTheTotal) {
    joueurs(100);
    // (2550 - 280) / 50 = 45 lines.
    const VtrMetriques m = page(2000, 2550);
    // The total takes a line of its own: 101 lines at 45 a page make 45, 45 and 11.
    ASSERT_EQ(preparer(m, IMP_MODE_TOUT, {vtr::PAGE_JOUEURS}), 3);
    const auto pages = imprimer(m);
    const auto p1 = textes(*pages[0]), p2 = textes(*pages[1]), p3 = textes(*pages[2]);
    EXPECT_TRUE(contient(p1, "Open de Printemps"));
    EXPECT_TRUE(contient(p1, "1") && contient(p1, "45") && !contient(p1, "46"));
    EXPECT_TRUE(contient(p1, "Joueur1 P") && contient(p1, "Joueur45 P"));
    EXPECT_TRUE(contient(p2, "46") && contient(p2, "90") && !contient(p2, "91"));
    EXPECT_TRUE(contient(p3, "91") && contient(p3, "100") && contient(p3, "Total"));
    EXPECT_FALSE(contient(p2, "Total"));
    // The player list's order: the first line of page 3 is player 91.
    const auto i91 = std::find(p3.begin(), p3.end(), "Joueur91 P");
    const auto i100 = std::find(p3.begin(), p3.end(), "Joueur100 P");
    EXPECT_LT(i91, i100);
    // Only the start of the text is compared, since more may follow the page number.
    EXPECT_TRUE(std::any_of(p2.begin(), p2.end(),
                            [](const std::string& t) { return t.rfind("Page 2/3", 0) == 0; }));
}

TEST_F(Impression, TheTotalLineSumsBalanceCashAndCheques) {
    joueurs(4);
    ini.SetSection("Affiche");
    // One character for each of the 21 columns, "1" for shown. The three in a row near the end
    // bring in the money columns whose headings and totals are checked below.
    ini.EcrireChaine("Critere", "010000000000000011100");
    const VtrMetriques m = page(2000, 2550);
    ASSERT_EQ(preparer(m, IMP_MODE_TOUT, {vtr::PAGE_JOUEURS}), 1);
    const auto t = textes(*imprimer(m)[0]);
    // Balance 1 + 2 + 3 + 4, cash 4 x 0.50, cheques 2 x 10.
    const CMontant solde(std::string_view("10")), especes(std::string_view("2")),
        cheque(std::string_view("20"));
    EXPECT_TRUE(contient(t, solde.GetTexte())) << solde.GetTexte();
    EXPECT_TRUE(contient(t, especes.GetTexte()));
    EXPECT_TRUE(contient(t, cheque.GetTexte()));
    // The literal is split because "c" and "e" are hexadecimal digits and would be taken into the
    // escape. "q" is not one, so the other word needs no split.
    EXPECT_TRUE(contient(t, "Solde") && contient(t, "Esp\xE8" "ces") && contient(t, "Ch\xE8que"));
}

TEST_F(Impression, HeadingsAndAmountsStayWholeInTheirColumns) {
    // Balances of 1,000.00 each make a total wider than its column at the
    // list's own size; a cut amount would read as another figure.
    for (int k = 0; k < 12; ++k) {
        CJoueur j(doc.GetTypes(), false);
        j.m_Nom = "Joueur" + std::to_string(k + 1);
        j.m_Solde.SetCentimes(100000);
        j.m_Especes.SetCentimes(99999);
        j.m_Cheque.SetCentimes(88888);
        ASSERT_GE(doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false), 0);
    }
    ini.SetSection("Affiche");
    ini.EcrireChaine("Critere", "010000000000000011100");
    const VtrMetriques m = page(2000, 2550);
    ASSERT_EQ(preparer(m, IMP_MODE_TOUT, {vtr::PAGE_JOUEURS}), 1);
    std::set<std::string> entiers;
    for (int c = 0; c < 21; ++c)
        entiers.insert(vtr::TitreColonne(c));
    // The totals of the twelve players in hundredths: 12 x 100000, 12 x 99999 and 12 x 88888.
    for (const long long centimes : {1200000LL, 1199988LL, 1066656LL}) {
        CMontant total;
        total.SetCentimes(static_cast<std::int32_t>(centimes));
        entiers.insert(total.GetTexte());
    }
    const auto page0 = imprimer(m);
    // Counts the texts found whole. A heading or an amount that was cut would match nothing in the
    // set and be skipped by the loop, so only the minimum at the end reveals it.
    int vus = 0;
    for (const auto& op : page0[0]->operations()) {
        if (op.dessin.genre != GenreDessin::TexteDansRect) continue;
        for (const auto& l : op.dessin.lignes) {
            if (!entiers.count(l.texte)) continue;
            ++vus;
            // The box of the drawn text must lie within the rectangle of its column, so that it is
            // neither clipped nor run into the next one.
            EXPECT_GE(l.boite.gauche, op.dessin.rect.gauche) << l.texte;
            EXPECT_LE(l.boite.droite, op.dessin.rect.droite) << l.texte;
        }
    }
    EXPECT_GE(vus, 6); // three headings and three totals at least
}

TEST_F(Impression, ColumnsWiderThanThePageGoOnWithoutTheNumberColumn) {
    joueurs(10);
    ini.SetSection("Affiche");
    ini.EcrireChaine("Critere", "111111111111111111111");
    const VtrMetriques m = page(2000, 2550);
    // A band is the group of columns that fits across one page. It is measured here from the same
    // settings as the job reads, so the expected count follows the column widths instead of being
    // fixed.
    const int bandes = static_cast<int>(vtr::MesurerJoueurs(m, [&] {
                                            vtr::ColonnesListe c;
                                            c.Charger(ini);
                                            return c;
                                        }()).bandes.size());
    ASSERT_GE(bandes, 3);
    // Ten players and the total fit on one page in height, so the pages equal the bands.
    ASSERT_EQ(preparer(m, IMP_MODE_TOUT, {vtr::PAGE_JOUEURS}), bandes);
    const auto pages = imprimer(m);
    EXPECT_TRUE(contient(textes(*pages[0]), "1"));
    EXPECT_TRUE(contient(textes(*pages[0]), "Nom"));
    // Later bands repeat the page title, but neither the line numbers nor the total.
    for (int b = 1; b < bandes; ++b) {
        const auto t = textes(*pages[b]);
        EXPECT_FALSE(contient(t, "1")) << "band " << b;
        EXPECT_FALSE(contient(t, "Total"));
        EXPECT_TRUE(contient(t, "Open de Printemps"));
    }
    // Every column reaches some page.
    std::set<std::string> titres;
    for (const auto& p : pages)
        for (const auto& t : textes(*p))
            titres.insert(t);
    for (const char* c : {"Sx", "Nom", "Club", "Ville", "Match", "Ch\xE8que", "M\xE9l"})
        EXPECT_TRUE(titres.count(c)) << c;
}

TEST_F(Impression, SelectionModeListsTheRowsOfTheListOnly) {
    joueurs(5);
    // With the planning in front there is no player list to take rows from, so the entry does not
    // stay chosen and no page results.
    sel.m_Cadre.selection.vues = VUE_PLANNING;
    const VtrMetriques m = page(2000, 2550);
    EXPECT_EQ(preparer(m, IMP_MODE_SELECTION, {vtr::PAGE_JOUEURS}), 0);
    EXPECT_FALSE(sel.IsChoisie(vtr::PAGE_JOUEURS));

    sel.m_Cadre.selection.vues = VUE_JOUEURS;
    // Row numbers count from 0: 4 and 2 are Joueur5 and Joueur3.
    sel.m_Cadre.lignesListe = {4, 2};
    ASSERT_EQ(preparer(m, IMP_MODE_SELECTION, {vtr::PAGE_JOUEURS}), 1);
    const auto t = textes(*imprimer(m)[0]);
    EXPECT_TRUE(contient(t, "Joueur5 P") && contient(t, "Joueur3 P"));
    EXPECT_FALSE(contient(t, "Joueur1 P"));
    // The total line is printed for a partial list too.
    EXPECT_TRUE(contient(t, "Total"));
}

TEST_F(Impression, MessagesGoFortyToAPageAndHideNothingElse) {
    for (int k = 0; k < 50; ++k)
        doc.AfficherMessage("Ligne " + std::to_string(k + 1), -1, -1, -1, -1, POSITION_DOCUMENT);
    ASSERT_EQ(doc.GetMessages().GetNbLignes(), 50);
    // (2634 - 134) / 50 = 50 lines; (2134 - 134) / 50 = 40.
    EXPECT_EQ(vtr::LignesMessagesParPage(page(2000, 2634)), 50);
    const VtrMetriques m = page(2000, 2134);
    // Greyed while the window has no lines.
    sel.m_Mode = IMP_MODE_TOUT;
    // The entry depends on the number of lines in the selection frame, not on the messages of the
    // document, so the test has to set it by hand.
    EXPECT_FALSE(sel.IsActive(vtr::PAGE_MESSAGES));
    sel.m_Cadre.selection.lignes = 50;
    // At 40 lines a page the 50 messages make one full page and one of 10.
    ASSERT_EQ(preparer(m, IMP_MODE_TOUT, {vtr::PAGE_MESSAGES}), 2);
    EXPECT_TRUE(job.IsMessagesImprimes());
    const auto pages = imprimer(m);
    const auto p1 = textes(*pages[0]), p2 = textes(*pages[1]);
    EXPECT_TRUE(contient(p1, "Ligne 1") && contient(p1, "Ligne 40") && !contient(p1, "Ligne 41"));
    EXPECT_TRUE(contient(p2, "Ligne 41") && contient(p2, "Ligne 50"));
    // A tiny page still takes one line a page.
    EXPECT_EQ(vtr::LignesMessagesParPage(page(200, 100)), 1);
}

// A 15-court tournament of two days with one match on the second day.
class Planning : public Impression {
protected:
    void SetUp() override {
        Impression::SetUp();
        joueurs(2);
        // The match below is on the second day, which leaves the first one empty.
        doc.m_Infos.m_Debut = CDate(1, 6, 2026);
        doc.m_Infos.m_Fin = CDate(2, 6, 2026);
        for (int c = 0; c < 15; ++c)
            ASSERT_GE(doc.AjouterCourt(c, "Court " + std::to_string(c + 1)), 0);
        CEpreuve e(doc.GetTypes(), 3);
        ASSERT_TRUE(doc.AjouterEpreuve(0, e));
        CTableau t(doc.GetTypes(), 7);
        ASSERT_TRUE(t.SetDimensions(2, 1));
        // Three boxes: 0 is the final, 1 and 2 are the two players who meet in it.
        ASSERT_TRUE(t.AllouerBoites(3, CFormatMatch(doc.GetTypes(), 0)));
        t.GetBoite(1)->m_Joueur = 0;
        t.GetBoite(2)->m_Joueur = 1;
        CBoite* finale = t.GetBoite(0);
        finale->m_Date = CDate(2, 6, 2026);
        finale->m_Heure.Set(10, 0);
        // Courts count from 0, so this is "Court 15", the last one. A planning that loses its last
        // band would lose the match.
        finale->m_Court = 14;
        ASSERT_TRUE(doc.GetEpreuve(0)->AjouterTableau(0, t));
        // Has to come after the dates are set; the planning is cut into pages by day.
        doc.CalculerNbJours();
    }
};

TEST_F(Planning, OnlyDaysWithMatchesPrintAndEveryCourtLandsOnAPage) {
    const VtrMetriques m = page(2000, 2800);
    const int n = preparer(m, IMP_MODE_TOUT, {vtr::PAGE_PLANNING});
    ASSERT_GE(n, 1);
    // For a planning page the field epreuve holds the day, counted from 0.
    for (const auto& p : job.GetPages())
        EXPECT_EQ(p.epreuve, 1); // the first day has no match
    std::set<std::string> vus;
    for (const auto& p : imprimer(m))
        for (const auto& t : textes(*p))
            vus.insert(t);
    // The fourteen courts without a match must appear as well.
    for (int c = 1; c <= 15; ++c)
        EXPECT_TRUE(vus.count("Court " + std::to_string(c))) << "Court " << c;
    EXPECT_TRUE(vus.count("Joueur1 P"));
}

TEST_F(Planning, ATellingMarkStandsAtThePlayersLineEnd) {
    CBoite* finale = doc.GetTableau(0, 0)->GetBoite(0);
    const VtrMetriques m = page(2000, 2800);
    // Prints with a job and a selection of its own each time, so a change to the match is laid out
    // afresh, and returns the number of polylines on the page. Comparing two counts avoids fixing
    // how many the page has anyway.
    const auto encre = [&] {
        CImpression j(doc, nullptr, nullptr);
        CSelectionImpression s;
        vtr::CListesExtensions listes;
        s.ConstruireEntrees(listes);
        s.m_Mode = IMP_MODE_TOUT;
        s.Choisir(vtr::PAGE_PLANNING, true);
        j.LireStyles(ini, &m);
        EXPECT_GE(j.Preparer(s, m, 1), 1);
        // The page of the last court.
        const int dernier = j.GetNbPages() - 1;
        SurfaceEnregistree r(m);
        j.ImprimerPage(dernier, r.table(), nullptr);
        std::size_t icones = 0;
        for (const auto& op : r.operations())
            if (op.dessin.genre == GenreDessin::Polyligne) ++icones;
        return icones;
    };
    const std::size_t sans = encre();
    ASSERT_TRUE(finale->SetPrevenu(1, 1)); // player 1 told
    EXPECT_EQ(encre(), sans + 1);           // its tick
}

TEST_F(Planning, CourtsPerBandAndBandsPerPageNeverReachZero) {
    CStylePlanning st;
    // A slot of size 0 would divide by zero, and margins wider than the page leave a negative
    // width. Both counts must still be 1, or the number of pages could not be computed.
    st.m_SizCreneau = {0, 0};
    st.m_SizMarge = {5000, 5000};
    const vtr::MesuresPlanning mp = vtr::MesurerPlanning(page(2000, 2800), st);
    EXPECT_EQ(mp.courtsParBande, 1);
    EXPECT_EQ(mp.bandesParPage, 1);
    // One court in one band makes one court a page.
    EXPECT_EQ(mp.PagesParJour(15), 15);
    // The count and the drawing share the cut: with two bands of three
    // courts a page, 15 courts take three pages.
    vtr::MesuresPlanning deux;
    deux.bandesParPage = 2;
    deux.courtsParBande = 3;
    // 2 x 3 = 6 courts a page, and 15 / 6 is rounded up.
    EXPECT_EQ(deux.PagesParJour(15), 3);
}

// A draw of 64 entries, laid out wider than one page.
class Tableaux : public Impression {
protected:
    void SetUp() override {
        Impression::SetUp();
        joueurs(8);
        CEpreuve e(doc.GetTypes(), 3);
        ASSERT_TRUE(doc.AjouterEpreuve(0, e));
        CTableau t(doc.GetTypes(), 9);
        ASSERT_TRUE(t.SetDimensions(4, 1));
        // Fifteen boxes hold a draw of four rounds: 0 is the final and 7 to 14 are the first
        // column, which takes the eight players. Boxes 0 to 6 stay without a player.
        ASSERT_TRUE(t.AllouerBoites(15, CFormatMatch(doc.GetTypes(), 0)));
        for (int k = 0; k < 8; ++k)
            t.GetBoite(7 + k)->m_Joueur = static_cast<std::int16_t>(k);
        ASSERT_TRUE(doc.GetEpreuve(0)->AjouterTableau(0, t));
    }
};

TEST_F(Tableaux, ADrawTwiceThePageWidthGivesTwoTitledPages) {
    // A page large enough to measure the draw undivided; the real page is worked out from this
    // size.
    VtrMetriques m = page(4000, 4000);
    job.LireStyles(ini, &m);
    CTableau* t = doc.GetTableau(0, 0);
    const VtrTaille d = t->CalculerDisposition(&m, &job.StyleTableau(), 4000, 4000);
    // Only the size was needed. The job makes its own layout for the page it is given.
    t->LibererDisposition();
    const int marge = job.StyleTableau().m_SizMarge.cx;
    // Half the layout's width (and a little) between the margins, tall
    // enough for its height.
    m = page(d.cx / 2 + 10 + 2 * marge, 4000);
    ASSERT_EQ(preparer(m, IMP_MODE_TOUT, {vtr::PAGE_TABLEAU}), 2);
    const auto pages = imprimer(m);
    for (const auto& p : pages) {
        const auto tx = textes(*p);
        EXPECT_TRUE(contient(tx, "Open de Printemps"));
    }
    // Players of the first round on the left page, the final on the right.
    EXPECT_TRUE(contient(textes(*pages[0]), "Joueur1 P") || contient(textes(*pages[0]), "Joueur1"));
    job.Terminer(false);
    // Ending the job must release the layout it left in the document's draw.
    EXPECT_EQ(doc.GetTableau(0, 0)->GetDisposition(), nullptr);
}

TEST_F(Tableaux, ABlankFormAndMarginsThatLeaveNoRoom) {
    const VtrMetriques m = page(2000, 2800);
    EXPECT_GE(preparer(m, IMP_MODE_VIERGE, {vtr::PAGE_TABLEAU}), 1);
    const auto pages = imprimer(m);
    EXPECT_TRUE(contient(textes(*pages[0]), "Open de Printemps"));
    // More than the title has to be there: the empty boxes are drawn too.
    EXPECT_GT(pages[0]->operations().size(), 20u);

    ini.SetSection("ImprimeTab");
    // 1500 on either side of a page 2000 wide leaves less than nothing. The draw then gives no
    // page, where dividing by that width would give a senseless count.
    ini.EcrirePaire("siz_Marge", 1500, 1500);
    // A new job and selection, so that nothing prepared for the blank form above remains.
    CImpression autre(doc, nullptr, nullptr);
    CSelectionImpression s2;
    vtr::CListesExtensions listes;
    s2.ConstruireEntrees(listes);
    s2.m_Mode = IMP_MODE_TOUT;
    s2.Choisir(vtr::PAGE_TABLEAU, true);
    autre.LireStyles(ini, &m);
    EXPECT_EQ(autre.Preparer(s2, m, 1), 0);
}

TEST_F(Impression, TheLimitOfAHundredPagesIsToldNotSilent) {
    joueurs(1000);
    // 1000 / 4 + 1 lines a page... 251 pages of players at 4 lines.
    const VtrMetriques m = page(2000, 280 + 4 * 50);
    // 1000 players and the total make 1001 lines, at 4 a page 251 pages. The job stops at the
    // limit of 100.
    ASSERT_EQ(preparer(m, IMP_MODE_TOUT, {vtr::PAGE_JOUEURS}), vtr::NB_PAGES_IMPRESSION_MAX);
    // The 151 pages left out are counted, and their kind is named, so that the user can be told.
    EXPECT_EQ(job.GetPagesOmises(), 251 - 100);
    EXPECT_NE(job.GetGenresOmis().find("joueurs"), std::string::npos);
    // The last page says 100 of 100.
    const auto pages = imprimer(m);
    // The footer counts the pages that are printed, not the 251 that were needed.
    const auto t = textes(*pages.back());
    EXPECT_TRUE(std::any_of(t.begin(), t.end(),
                            [](const std::string& x) { return x.rfind("Page 100/100", 0) == 0; }));
}

TEST_F(Impression, LogosByTheirNameAndContent) {
    const VtrMetriques m = page(2000, 2550);
    // Writes the logo file, names it in the settings, prints one blank player page with a new job
    // and returns the kinds of drawing on it. The caller sees from these whether the logo was
    // drawn.
    const auto logo = [&](const std::string& nom, const std::vector<std::uint8_t>& o) {
        const std::string chemin = hote.m_dossier.filePath(nom);
        std::ofstream(chemin, std::ios::binary)
            .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
        ini.SetSection("ImprimeImp");
        ini.EcrireChaine("s_IM_Logo", chemin);
        CImpression j(doc, nullptr, nullptr);
        CSelectionImpression s;
        vtr::CListesExtensions listes;
        s.ConstruireEntrees(listes);
        s.m_Mode = IMP_MODE_VIERGE;
        s.Choisir(vtr::PAGE_JOUEURS, true);
        j.LireStyles(ini, &m);
        // A blank player list takes one page although the document has no players.
        EXPECT_EQ(j.Preparer(s, m, 1), 1);
        SurfaceEnregistree r(m);
        j.Commencer(r.table(), nullptr, false);
        EXPECT_TRUE(j.ImprimerPage(0, r.table(), nullptr));
        std::vector<GenreDessin> g;
        for (const auto& op : r.operations())
            g.push_back(op.dessin.genre);
        return g;
    };
    const auto compte = [](const std::vector<GenreDessin>& g, GenreDessin x) {
        return std::count(g.begin(), g.end(), x);
    };
    // A 2 x 1 bitmap of 24 bits.
    std::vector<std::uint8_t> bmp = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                                     2,   0,   0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 8, 0,
                                     0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0,   0,   0, 0, 0, 0, 0xFF, 0};
    // The same bytes are used for both names: the extension chooses how the file is read, and the
    // content must fit it.
    EXPECT_EQ(compte(logo("club.bmp", bmp), GenreDessin::Image), 1);
    EXPECT_EQ(compte(logo("club.png", bmp), GenreDessin::Image), 0); // another kind of name
    vtrtest::EcritureWmf w(0, 0, 400, 100, 1440);
    w.brosse(0, 0xFF).choisir(0).rectangle(0, 0, 400, 100);
    const auto g = logo("logo.wmf", w.octets());
    // The page itself draws no rectangle, as the damaged file shows below, so this one comes from
    // the logo.
    ASSERT_EQ(compte(g, GenreDessin::Rectangle), 1);
    auto abime = w.octets();
    // Breaks the start of the file. The logo is then left out and the rest of the page is printed
    // as usual.
    abime[0] = 0;
    const auto sans = logo("abime.wmf", abime);
    EXPECT_EQ(compte(sans, GenreDessin::Rectangle), 0);
    EXPECT_GT(sans.size(), 10u); // the page itself
}

TEST_F(Impression, AWmfLogoKeepsItsProportions) {
    vtrtest::EcritureWmf w(0, 0, 400, 100, 1440);
    w.brosse(0, 0xFF).choisir(0).rectangle(0, 0, 400, 100);
    const std::string chemin = hote.m_dossier.filePath("l.wmf");
    const auto o = w.octets();
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    ini.SetSection("ImprimeImp");
    ini.EcrireChaine("s_IM_Logo", chemin);
    // Set to zero, so that the size comes from the rectangle passed to DessinerLogo.
    ini.EcrirePaire("pnt_IM_Logo", 0, 0);
    const VtrMetriques m = page(2000, 2550);
    job.LireStyles(ini, &m);
    SurfaceEnregistree r(m);
    job.DessinerLogo(r.surface(), {20, 20, 1980, 166});
    ASSERT_EQ(r.operations().size(), 1u);
    const VtrRect p = r.operations()[0].dessin.rectP;
    // The rectangle is 166 - 20 = 146 high and much wider than the logo needs, so the height
    // decides. The picture is 400 by 100, which makes the width 4 x 146 = 584, give or take
    // rounding.
    EXPECT_EQ(p.bas - p.haut, 146);
    EXPECT_NEAR(p.droite - p.gauche, 146 * 4, 2);
}

// The print plug-in of the tests, driven through its phases.
class Extension : public Impression {
protected:
    vtr::CBibliotheques bibliotheques;
    vtr::CListesExtensions listes;
    vtr::CMenusExtensions menus;
    // Built on the three objects above, which must therefore be declared before it.
    vtr::CAppelsExtensions appels{bibliotheques, listes, menus, VTR_PRINT_FIXTURES_DIR};
    DocumentHote dh;
    std::string journal = hote.m_dossier.filePath("journal.txt");

    void SetUp() override {
        Impression::SetUp();
        ::setenv("VTR_JOURNAL_PRINT", journal.c_str(), 1);
        // The table must be filled before appels receives it, and both must be done before a job
        // loads the plug-in.
        vtr::InitFonctionsHote(table);
        appels.SetModeleTable(table);
        // The text lists pairs of a title and a flag. The three titles become entries 4, 5 and 6,
        // after the built-in ones.
        listes.AjouterPrint({"Trois|0|N\xE9gatif|0|Enorme|x", "vtrprintessai.so"});
        // The base class has built the entries without plug-ins, so they are built again.
        sel.ConstruireEntrees(listes);
    }
    // The variable belongs to the whole process; left in place, it would still name this test's
    // journal in the tests that follow.
    void TearDown() override { ::unsetenv("VTR_JOURNAL_PRINT"); }

    // Reads the plug-in's journal and deletes it, so the next call returns only the phases that
    // came after this one.
    std::string phases() {
        std::ifstream f(journal);
        std::stringstream s;
        s << f.rdbuf();
        std::remove(journal.c_str());
        return s.str();
    }

    FonctionsHote table{};
};

TEST_F(Extension, ThreePagesGetBeginThenSetUpAndPrintThenOneEnd) {
    CImpression j(doc, &dh, &appels);
    ASSERT_EQ(sel.GetEntrees().size(), 7u);
    EXPECT_EQ(sel.GetEntrees()[6].drapeau, 0); // "x" is no digit
    sel.m_Mode = IMP_MODE_TOUT;
    // The entry "Trois", for which the plug-in announces three pages.
    sel.Choisir(4, true);
    const VtrMetriques m = page(2000, 2800);
    ASSERT_EQ(j.Preparer(sel, m, 1), 3);
    SurfaceEnregistree r(m);
    j.Commencer(r.table(), nullptr, false);
    std::vector<int> orientations;
    for (int i = 0; i < 3; ++i) {
        orientations.push_back(j.PreparerPage(i, r.table(), nullptr));
        EXPECT_TRUE(j.ImprimerPage(i, r.table(), nullptr));
    }
    // The second page is turned by the plug-in itself during its set-up.
    EXPECT_EQ(orientations, (std::vector<int>{1, 2, 1}));
    // The library stays loaded through all the pages and is released by Terminer, not after the
    // last page.
    EXPECT_EQ(bibliotheques.GetNombre(), 1u);
    j.Terminer(false);
    EXPECT_EQ(bibliotheques.GetNombre(), 0u);
    // The first number of a line is the phase. 0 and 6 come once, before the pages; then 5 sets up
    // and 2 prints, in turn, for pages 0, 1 and 2; 4 ends the print once, with the last page.
    EXPECT_EQ(phases(), "0 0 0\n6 3 0\n5 0 0\n2 0 0\n5 1 0\n2 1 0\n5 2 0\n2 2 0\n4 2 0\n");
    EXPECT_TRUE(contient(textes(r), "Feuille 3"));
    EXPECT_EQ(dh.abandons, 1);

    // In preview, phase 3.
    CImpression a(doc, &dh, &appels);
    ASSERT_EQ(a.Preparer(sel, m, 1), 3);
    a.Commencer(r.table(), nullptr, true);
    // Only the first page is shown, so the journal holds no set-up for the others, and the end
    // carries page 0.
    a.PreparerPage(0, r.table(), nullptr);
    a.ImprimerPage(0, r.table(), nullptr);
    a.Terminer(false);
    EXPECT_EQ(phases(), "0 0 0\n6 3 0\n5 0 0\n3 0 0\n4 0 0\n");
}

TEST_F(Extension, ThePageItsSetUpTurnsComesOutLandscape) {
    CImpression j(doc, &dh, &appels);
    sel.m_Mode = IMP_MODE_TOUT;
    sel.Choisir(4, true);
    const std::string chemin = hote.m_dossier.filePath("feuilles.pdf");
    QPdfWriter pdf(QString::fromStdString(chemin));
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // The pages are counted with the metrics of the upright sheet; the turn is applied only when
    // the page is printed.
    ASSERT_EQ(j.Preparer(sel, vtr::MetriquesImpression(pdf, 1), 1), 3);
    ASSERT_TRUE(vtr::ImprimerTravail(j, pdf, nullptr));
    j.Terminer(false);
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdfinfo"),
            {"-f", "1", "-l", "3", QString::fromStdString(chemin)});
    p.waitForFinished(30000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    // A4 is about 595 by 842 points. The pattern accepts 841 and 842, since the height lies just
    // below 842, and the second page must have the two sides exchanged.
    EXPECT_TRUE(info.contains(QRegularExpression("Page +1 size: +595[.0-9]* x 84[12]")));
    EXPECT_TRUE(info.contains(QRegularExpression("Page +2 size: +84[12][.0-9]* x 595"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page +3 size: +595[.0-9]* x 84[12]")));
}

TEST_F(Extension, NegativeOrHugePageCountsAndBadOrientations) {
    CImpression j(doc, &dh, &appels);
    sel.m_Mode = IMP_MODE_TOUT;
    sel.Choisir(5, true);
    const VtrMetriques m = page(2000, 2800);
    // The plug-in answers with a negative number of pages. It counts as none, and one message
    // quotes the number.
    EXPECT_EQ(j.Preparer(sel, m, 1), 0);
    ASSERT_EQ(dh.lignes.size(), 1u);
    EXPECT_NE(dh.lignes[0].find("-4"), std::string::npos);
    j.Terminer(false);

    // The choice would otherwise remain, and the next job would ask for both entries.
    sel.Choisir(5, false);
    sel.Choisir(6, true);
    CImpression k(doc, &dh, &appels);
    // The last argument is the default orientation, here landscape. The plug-in gives its pages no
    // valid one, which is stored as 0 and replaced by this default when the page is prepared.
    EXPECT_EQ(k.Preparer(sel, m, 2), vtr::NB_PAGES_IMPRESSION_MAX);
    EXPECT_EQ(k.GetPagesOmises(), 30000 - 100);
    EXPECT_EQ(k.GetPages()[0].orientation, 0);
    EXPECT_EQ(k.PreparerPage(0, nullptr, nullptr), 2); // the printer's default
    k.Terminer(false);
    // Both jobs have ended, the refused one included, so no library may remain loaded.
    EXPECT_EQ(bibliotheques.GetNombre(), 0u);
}

TEST_F(Extension, FortyTitlesGiveTwentyEightLines) {
    std::string d;
    // Titles with an even number get the flag "3", the others a letter.
    for (int k = 0; k < 40; ++k)
        d += "Titre" + std::to_string(k) + "|" + (k % 2 ? "z" : "3") + "|";
    vtr::CListesExtensions l;
    l.AjouterPrint({d, "vtrprintessai.so"});
    CSelectionImpression s;
    s.ConstruireEntrees(l);
    // Four built-in entries and at most 28 from plug-ins make 32; the remaining twelve titles are
    // dropped.
    ASSERT_EQ(s.GetEntrees().size(), 32u);
    EXPECT_EQ(s.GetEntrees()[31].titre, "Titre27");
    // The request carries the plug-in's own number for the entry, not the place in the list: 31 -
    // 4 = 27.
    EXPECT_EQ(s.GetEntrees()[31].requete.entree, 27);
    // Entry 5 is Titre1, whose letter is read as 0; entry 4 is Titre0 and keeps its 3.
    EXPECT_EQ(s.GetEntrees()[5].drapeau, 0);
    EXPECT_EQ(s.GetEntrees()[4].drapeau, 3);
}

} // namespace
