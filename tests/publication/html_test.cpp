// The static HTML export through the host: every link of an export
// resolves, Chromium builds the draws as the referee sees them, texts of
// the records reach the page as text whatever their bytes, and the files
// are named after the chosen path.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "model/tableau.h"
#include "platform/codepage.h"
#include "tests/common/commandes.h"
#include "tests/document/tournoi.h"
#include "tests/publication/publication.h"

namespace {

using namespace publication;
namespace fs = std::filesystem;

// Python's HTML parser over every page of a folder: each link to a page
// of the export (file and anchor) must exist. Prints the links that do
// not resolve, one a line, then the count of links checked.
const char* kVerifierLiens = R"(
import sys, os, urllib.parse
from html.parser import HTMLParser
class P(HTMLParser):
    def __init__(s):
        super().__init__(); s.noms = set(); s.liens = []
    def handle_starttag(s, tag, attrs):
        a = dict(attrs)
        for k in ('name', 'id'):
            if k in a: s.noms.add(a[k])
        if tag == 'a' and 'href' in a: s.liens.append(a['href'])
        if tag == 'link' and 'href' in a: s.liens.append(a['href'])
d = sys.argv[1]
pages = {}
for f in os.listdir(d):
    if f.endswith('.htm'):
        p = P(); p.feed(open(os.path.join(d, f), encoding='cp1252', errors='strict').read()); pages[f] = p
n = 0
for f, p in sorted(pages.items()):
    for h in p.liens:
        if h.startswith('mailto:'): continue
        n += 1
        u = urllib.parse.urlsplit(h)
        if u.scheme or u.netloc: print(f, 'outside', h); continue
        cible = urllib.parse.unquote(u.path, encoding='utf-8', errors='strict') or f
        if not os.path.exists(os.path.join(d, cible)): print(f, 'no file', h); continue
        if u.fragment and cible.endswith('.htm') and u.fragment not in pages[cible].noms:
            print(f, 'no anchor', h)
print(n)
)";

// The text of the cells of the first table of a page after Chromium
// parsed it: one row a line, cells separated by tabs, each cell's text with
// backslash, tab, CR and LF escaped; then "#" and the rowspans.
const char* kCellules = R"(
import sys
from html.parser import HTMLParser
class P(HTMLParser):
    def __init__(s):
        super().__init__(); s.lignes = []; s.cell = None; s.spans = []; s.niveau = 0; s.fini = False
    def handle_starttag(s, tag, attrs):
        if s.fini: return
        a = dict(attrs)
        if tag == 'table': s.niveau += 1
        if tag == 'tr': s.lignes.append([]); s.spans.append([])
        if tag in ('td', 'th'): s.cell = ''; s.spans[-1].append(a.get('rowspan', '1'))
        if tag == 'br' and s.cell is not None: s.cell += '|'
    def handle_endtag(s, tag):
        if s.fini: return
        if tag in ('td', 'th') and s.cell is not None: s.lignes[-1].append(s.cell); s.cell = None
        if tag == 'table':
            s.niveau -= 1
            if s.niveau == 0 and s.lignes: s.fini = True
    def handle_data(s, d):
        if s.cell is not None and not s.fini: s.cell += d
p = P()
p.feed(sys.stdin.read())
e = lambda c: c.replace('\\', '\\\\').replace('\t', '\\t').replace('\r', '\\r').replace('\n', '\\n')
for l in p.lignes: print('\t'.join(e(c) for c in l))
print('#' + ' '.join(','.join(s) for s in p.spans))
)";

std::vector<std::string> Decouper(const std::string& s, char c) {
    std::vector<std::string> v;
    std::size_t d = 0;
    for (;;) {
        const std::size_t f = s.find(c, d);
        v.push_back(s.substr(d, f == std::string::npos ? f : f - d));
        if (f == std::string::npos) break;
        d = f + 1;
    }
    return v;
}

// The rows of cells of a page's first table, through Chromium.
std::vector<std::vector<std::string>> Cellules(const std::string& page,
                                               std::string* spans = nullptr) {
    const std::string dom = essai::DomChromium(page);
    EXPECT_FALSE(dom.empty()) << page;
    const essai::Resultat r = essai::Executer({"python3", "-c", kCellules}, dom);
    EXPECT_EQ(r.code, 0) << r.erreurs;
    std::vector<std::vector<std::string>> lignes;
    for (const std::string& l : Decouper(r.sortie, '\n')) {
        if (l.empty()) continue;
        if (l[0] == '#') {
            if (spans) *spans = l.substr(1);
            continue;
        }
        lignes.push_back(Decouper(l, '\t'));
    }
    return lignes;
}

class Html : public ::testing::Test {
protected:
    void SetUp() override {
        if (!essai::Disponible("python3")) GTEST_SKIP() << "python3 missing";
    }
    bool chromium() const { return essai::Disponible("chromium"); }
    CPublication p;
};

TEST_F(Html, EveryLinkOfALargeExportResolves) {
    vtr::random().seed(5);
    tournoi::Construire(p.Doc());
    // A name that needs encoding in links: blank, quote, "#", accents.
    const std::string chemin = p.Sortie("Open d'Été #1.htm");
    ASSERT_EQ(p.Exporter(kFiltreHtml, chemin), 1);
    EXPECT_TRUE(p.Lignes().empty());
    EXPECT_TRUE(fs::exists(p.Sortie("tableau.css")));
    const essai::Resultat r = essai::Executer({"python3", "-c", kVerifierLiens, p.Sortie()});
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const auto lignes = Decouper(r.sortie, '\n');
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_EQ(lignes.size(), 2u) << r.sortie.substr(0, 3000);
    EXPECT_GT(std::stoi(lignes[lignes.size() - 2]), 10000);
}

TEST_F(Html, FilesAreNamedAfterTheChosenPath) {
    for (int i = 0; i < 25; ++i)
        AjouterJoueur(p.Doc(), "J" + std::to_string(i), "P");
    const int e = AjouterEpreuve(p.Doc());
    AjouterElimination(p.Doc(), e, 2, 1, {0, 1});
    fs::create_directories(p.Sortie("web.2007"));
    ASSERT_EQ(p.Exporter(kFiltreHtml, p.Sortie("web.2007/Open 2007.htm")), 1);
    std::set<std::string> noms;
    for (const auto& f : fs::directory_iterator(p.Sortie("web.2007")))
        noms.insert(f.path().filename().string());
    EXPECT_EQ(noms, (std::set<std::string>{"Open 2007.htm", "Open 2007e0t0.htm", "Open 2007s.htm",
                                           "Open 2007j.htm", "Open 2007m.htm", "Open 2007g.htm",
                                           "Open 2007c.htm", "Open 2007j0.htm", "Open 2007j1.htm",
                                           "Open 2007j2.htm", "tableau.css"}));
    // Player 23 is in the third record file under anchor j3; the file says
    // which players it holds.
    const std::string j2 = Lire(p.Sortie("web.2007/Open 2007j2.htm"));
    EXPECT_NE(j2.find("<title> - Joueurs 21 \xE0 30</title>"), std::string::npos);
    EXPECT_NE(j2.find("<h3><a name='j3'>J23 P</a>"), std::string::npos);
    EXPECT_NE(Lire(p.Sortie("web.2007/Open 2007s.htm")).find("href='Open%202007j2.htm#j3'>J23 P<"),
              std::string::npos);
}

TEST_F(Html, AStyleSheetThatIsThereStays) {
    p.Sortie();
    p.Ecrire("sortie/tableau.css", "/* mine */");
    ASSERT_EQ(p.Exporter(kFiltreHtml, p.Sortie("t.htm")), 1);
    EXPECT_EQ(Lire(p.Sortie("tableau.css")), "/* mine */");
    EXPECT_TRUE(p.Lignes().empty());
    // A page that cannot be written is reported and the export fails.
    EXPECT_EQ(p.Exporter(kFiltreHtml, p.Sortie("absent/t.htm")), 0);
    const auto l = p.Lignes();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], "Exportation d'un fichier HTML");
    EXPECT_EQ(l[1], "Erreur d'ouverture du fichier " + p.Sortie("absent/t.htm"));
}

TEST_F(Html, AKnockOutDrawOfFourAndAGroupAsChromiumBuildsThem) {
    if (!chromium()) GTEST_SKIP() << "chromium missing";
    CDocVantrel& d = p.Doc();
    for (int i = 0; i < 4; ++i)
        AjouterJoueur(d, "JOUEUR" + std::to_string(i), "Pierre");
    const int e = AjouterEpreuve(d);
    const int ko = AjouterElimination(d, e, 3, 1, {0, 1, 2, 3});
    CBoite& b2 = *d.GetTableau(e, ko)->GetBoite(2);
    b2.m_Joueur = 2;
    b2.m_Score->SetTexte("6/4 6/3", 0, 0, 0);
    AjouterPoule(d, e, POULE_SIMPLE, {0, 1, 2});
    ASSERT_EQ(p.Exporter(kFiltreHtml, p.Sortie("t.htm")), 1);

    std::string spans;
    const auto lignes = Cellules(p.Sortie("te0t0.htm"), &spans);
    ASSERT_EQ(lignes.size(), 8u);
    ASSERT_EQ(lignes[0].size(), 3u);
    // The entries 6, 5, 4, 3 from the top (numbered in that order), each
    // above its result; boxes 2 and 1 over two rows each, the final over
    // four.
    EXPECT_EQ(lignes[0][0], "1 JOUEUR3 Pierre ");
    EXPECT_EQ(lignes[2][0], "2 JOUEUR2 Pierre ");
    EXPECT_EQ(lignes[6][0], "4 JOUEUR0 Pierre ");
    EXPECT_EQ(lignes[0][1], "JOUEUR2 P");
    EXPECT_EQ(spans, "1,2,4 1 1,2 1 1,2,4 1 1,2 1");
    EXPECT_NE(lignes[2][1].find("6/4 6/3"), std::string::npos) << "the result under box 2";

    const auto poule = Cellules(p.Sortie("te0t1.htm"));
    ASSERT_EQ(poule.size(), 4u);
    // Header and three rows of a name and three cells: X on the diagonal
    // and below it, the matches above.
    EXPECT_EQ(poule[0], (std::vector<std::string>{"", "JOUEUR2 P", "JOUEUR1 P", "JOUEUR0 P"}));
    for (int r = 1; r <= 3; ++r) {
        ASSERT_EQ(poule[static_cast<std::size_t>(r)].size(), 4u);
        for (int c = 1; c <= 3; ++c) {
            const bool x = c <= r;
            EXPECT_EQ(poule[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == "X", x)
                << r << "," << c;
        }
    }
}

// Markup in the records stays text: a name that holds a tag, an e-mail
// that closes the link's attribute.
TEST_F(Html, MarkupInTheRecordsReachesThePageAsText) {
    if (!chromium()) GTEST_SKIP() << "chromium missing";
    CDocVantrel& d = p.Doc();
    const int j = AjouterJoueur(d, "<b id=x>O'N&amp;", "\"Jo\"");
    d.GetJoueur(j)->m_Email = "a'\"><script>x()</script>@b.fr";
    d.GetJoueur(j)->m_Club = "<i>&lt;Club</i>";
    ASSERT_EQ(p.Exporter(kFiltreHtml, p.Sortie("t.htm")), 1);
    const std::string dom = essai::DomChromium(p.Sortie("tj.htm"));
    ASSERT_FALSE(dom.empty());
    EXPECT_EQ(dom.find("<b id"), std::string::npos);
    EXPECT_EQ(dom.find("<script>"), std::string::npos);
    EXPECT_EQ(dom.find("<i>"), std::string::npos);
    const auto l = Cellules(p.Sortie("tj.htm"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1][2], "<b id=x>O'N&amp; \"");
    EXPECT_EQ(l[1][4], "<i>&lt;Club</i>");
    EXPECT_EQ(l[1][5], "a'\"><script>x()</script>@b.fr");
}

// Every byte a club may hold comes back from the page as the character
// 1252 gives it; control characters HTML cannot show are left out.
TEST_F(Html, EveryByteOfARecordThroughChromium) {
    if (!chromium()) GTEST_SKIP() << "chromium missing";
    CDocVantrel& d = p.Doc();
    std::vector<std::string> clubs;
    for (int b = 1; b < 256;) {
        std::string c = "A";
        for (; b < 256 && c.size() < 37; ++b)
            c += static_cast<char>(b);
        c += "Z";
        clubs.push_back(c);
        const int j = AjouterJoueur(d, "J" + std::to_string(clubs.size() + 10), "P");
        d.GetJoueur(j)->m_Club = c;
    }
    ASSERT_EQ(p.Exporter(kFiltreHtml, p.Sortie("t.htm")), 1);
    const auto l = Cellules(p.Sortie("tj.htm"));
    ASSERT_EQ(l.size(), clubs.size() + 1);
    for (std::size_t k = 0; k < clubs.size(); ++k) {
        std::string attendu;
        for (const char c : clubs[k]) {
            const auto u = static_cast<unsigned char>(c);
            if ((u >= 0x20 && u != 0x7F) || u == '\t' || u == '\n' || u == '\r') attendu += c;
        }
        std::string echappe;
        for (const char c : vtr::cp1252ToUtf8(attendu)) {
            if (c == '\\')
                echappe += "\\\\";
            else if (c == '\t')
                echappe += "\\t";
            else if (c == '\r')
                echappe += "\\r";
            else if (c == '\n')
                echappe += "\\n";
            else
                echappe += c;
        }
        EXPECT_EQ(l[k + 1][4], echappe) << k;
    }
}

} // namespace
