// The JavaScript export through the host, with its options dialog as the
// referee answers it: the data file as node runs it, a shipped template
// as Chromium shows it, the copy of templates that are outside folders,
// and the page opened through the desktop-services hook.

#include <dlfcn.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

#include "filters/js/donneesjs.h"
#include "model/tableau.h"
#include "platform/codepage.h"
#include "platform/inifile.h"
#include "plugin-sdk/pointsentree.h"
#include "tests/common/commandes.h"
#include "tests/publication/ouvertures.h"
#include "tests/publication/publication.h"

namespace {

using namespace publication;
namespace fs = std::filesystem;

// One QApplication serves the whole process, made at the first call. QApplication keeps references
// to argc and argv, so both are static like it. The platform has to be chosen before the
// constructor runs; a value already in the environment wins, which lets a developer watch the
// dialogs on a real screen.
QApplication& Application() {
    static int argc = 1;
    static char nom[] = "test_publication";
    static char* argv[] = {nom, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// What the referee does in dialog 102 when it shows; null to cancel.
using Reponse = std::function<void(QDialog&)>;

// Must be called before the export: the export blocks in the modal dialog, and the timer then
// ticks inside that dialog's own event loop until dialog 102 is the active one. An empty reponse
// leaves the dialog as it opened; accepter alone decides between OK and Cancel. The response is
// copied into the lambda because Repondre returns long before the dialog shows, but what it
// captures by reference must outlive the export.
void Repondre(Reponse reponse, bool accepter = true) {
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, reponse, accepter] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->objectName() != "dialogue102") return;
        // Stopped before the response runs, so that one call answers one dialog. The deletion is
        // deferred because this code is running inside the timer's own signal, and the lambda dies
        // with the connection.
        t->stop();
        t->deleteLater();
        if (reponse) reponse(*d);
        // To look at the dialog.
        if (const QByteArray f = qgetenv("VTR_CAPTURE_DIALOGUE"); !f.isEmpty()) d->grab().save(f);
        if (accepter)
            d->accept();
        else
            d->reject();
    });
    t->start();
}

// Clicks as a user would, so the handlers of the dialog run too. ASSERT_NE leaves only this
// function: with a wrong name the test is marked as failed, but the dialog is still answered.
void Cocher(QDialog& d, const char* nom) {
    auto* b = d.findChild<QAbstractButton*>(nom);
    ASSERT_NE(b, nullptr) << nom;
    b->click();
}

// node: the data file decoded from 1252 and run; InitTournoi()'s answer
// then goes through the script, which prints "key=value" lines.
std::map<std::string, std::string> Node(const std::string& fichier, const std::string& script) {
    // The data file only declares InitTournoi, so its text is wrapped in a Function that returns
    // it. JSON.stringify escapes line feeds inside values, which keeps each answer on one output
    // line.
    const std::string tout =
        "const fs = require('fs');\n"
        // Windows-1252 by a table: node's own decoder reads it as Latin-1.
        "const haut = [0x20AC,0x81,0x201A,0x192,0x201E,0x2026,0x2020,0x2021,0x2C6,0x2030,0x160,"
        "0x2039,0x152,0x8D,0x17D,0x8F,0x90,0x2018,0x2019,0x201C,0x201D,0x2022,0x2013,0x2014,0x2DC,"
        "0x2122,0x161,0x203A,0x153,0x9D,0x17E,0x178];\n"
        "const texte = Array.from(fs.readFileSync(process.argv[1]), b => String.fromCodePoint("
        "b >= 0x80 && b < 0xA0 ? haut[b - 0x80] : b)).join('');\n"
        "const InitTournoi = new Function(texte + '\\nreturn InitTournoi;')();\n"
        "const vtr = InitTournoi();\n"
        "const out = (k, v) => process.stdout.write(k + '=' + JSON.stringify(v) + '\\n');\n" +
        script;
    // With -e there is no script path, so the file after "--" is process.argv[1]. If node fails,
    // the map lacks keys and the at() calls of the tests throw, which gtest reports as a failure.
    const essai::Resultat r = essai::Executer({"node", "-e", tout, "--", fichier});
    EXPECT_EQ(r.code, 0) << r.erreurs;
    std::map<std::string, std::string> m;
    std::size_t d = 0;
    while (d < r.sortie.size()) {
        // On a last line without a line feed, f is npos and substr takes the rest. The cut is at
        // the first '=', so a value may hold others: "e=1" gives m["e"] = "1".
        const std::size_t f = r.sortie.find('\n', d);
        const std::string l = r.sortie.substr(d, f - d);
        if (const auto eq = l.find('='); eq != std::string::npos)
            m[l.substr(0, eq)] = l.substr(eq + 1);
        if (f == std::string::npos) break;
        d = f + 1;
    }
    return m;
}

class Js : public ::testing::Test {
protected:
    void SetUp() override {
        Application();
        // Skipping in SetUp keeps the test body from running at all.
        if (!essai::Disponible("node")) GTEST_SKIP() << "node missing";
    }

    // Players with quotes and line breaks, a planned knock-out draw and a
    // draw left out, a group, planning days.
    void Remplir(bool finTournoi = true) {
        // The tests count on the order of creation: players 0 to 4, of whom HORS is in no draw,
        // then draws 0 (knock-out, locked), 1 (knock-out, not locked) and 2 (group, locked), all
        // in event 0.
        CDocVantrel& d = p.Doc();
        InfosTournoi infos = d.m_Infos;
        // Quotes, a CR LF pair and a closing script tag in one name: each could end the JavaScript
        // string or the page's script too early if it were written as it stands.
        infos.m_Nom = T("Open \"d'été\"\r\n</script>");
        infos.m_Debut = CDate(1, 6, 2024);
        if (finTournoi) infos.m_Fin = CDate(4, 6, 2024);
        d.EchangerInfos(infos);
        d.AjouterCourt(0, "Central");
        // Longer than the box record's 19 characters.
        d.AjouterCourt(1, "Court annexe du parc municipal");
        AjouterJoueur(d, "O\"BRIEN\\", "Sean");
        AjouterJoueur(d, "MARTIN", "Anne", true);
        AjouterJoueur(d, "DURAND", "Luc");
        AjouterJoueur(d, "PETIT", "Paul");
        AjouterJoueur(d, "HORS", "Tableau");
        d.GetJoueur(0)->m_Commentaire = "ligne 1\nligne 2";
        d.GetJoueur(0)->m_Naissance = CDate(12, 5, 1987);
        // Only the year is known. The export is expected to fill in the first of January, so node
        // reads [1987,0,1].
        d.GetJoueur(1)->m_Naissance = CDate(0, 0, 1987);
        d.GetJoueur(0)->m_Adresse1 = "1 rue Haute";
        d.GetJoueur(0)->m_Solde.SetCentimes(-250);
        const int e = AjouterEpreuve(d);
        // Three columns and one qualifier make seven boxes: 0 is the final, 1 and 2 the matches
        // before it, and 3 to 6 take players 0 to 3 in that order.
        const int ko = AjouterElimination(d, e, 3, 1, {0, 1, 2, 3});
        CTableau& t = *d.GetTableau(e, ko);
        t.m_Verrouille = true;
        CBoite& b2 = *t.GetBoite(2);
        b2.m_Joueur = 2;
        b2.m_Score->SetTexte("6/4 6/3", 0, 0, 0);
        b2.m_Date = CDate(2, 6, 2024);
        // Box 2 is planned at 16:00 and box 1 at 9:30 on the same day, so the day's list has to
        // give box 1 first. Only box 2 has a winner and a score.
        b2.m_Heure.Set(16, 0);
        b2.m_Court = 1;
        CBoite& b1 = *t.GetBoite(1);
        b1.m_Date = CDate(2, 6, 2024);
        b1.m_Heure.Set(9, 30);
        b1.m_Court = 0;
        AjouterElimination(d, e, 2, 1, {0, 1}); // not locked
        AjouterPoule(d, e, POULE_SIMPLE, {0, 1, 2});
        // The group is fetched by its index 2, the third draw added. Locking it puts it in the
        // file beside draw 0 when only locked draws are asked for.
        d.GetTableau(e, 2)->m_Verrouille = true;
        d.InvaliderPlanning();
    }

    // Arms the answer, then starts the export, which returns once the dialog is closed. The path
    // returned is the one asked for; the filter may write to another, as "sans" becomes "sans.js".
    std::string Exporter(const std::string& nom, Reponse reponse = {}) {
        Repondre(std::move(reponse));
        const std::string f = p.Sortie(nom);
        EXPECT_EQ(p.Exporter(kFiltreJs, f), 0) << "the host opens nothing itself";
        return f;
    }

    // gtest builds a new fixture for each test, so no settings, messages or exported files pass
    // from one test to the next.
    CPublication p;
};

TEST_F(Js, NodeRunsTheDataFileAtTheHostsNumbers) {
    Remplir();
    const std::string f = Exporter("tournoi.js", [](QDialog& d) {
        Cocher(d, "tableaux1"); // locked draws only
        Cocher(d, "champs0");   // every field
    });
    // "t in T" tells an empty slot from a filled one, which reading the element would not. The
    // boite and tableau calls check that a planned match leads back to the very same objects,
    // since === compares identity.
    const auto v = Node(f, R"(
out('nom', vtr.Nom);
out('e', vtr.E.length);
out('t', [0, 1, 2].map(t => t in vtr.E[0].T));
const ko = vtr.E[0].T[0];
out('boites', Object.keys(ko.B).map(Number));
out('b2', [ko.B[2].Jou, ko.B[2].Sco, ko.B[2].Cou, ko.B[2].Dat.getHours()]);
out('j0', [vtr.J[0].Nom, vtr.J[0].Cmt, vtr.J[0].Sol, vtr.J[0].Ad1]);
const n = vtr.J[0].Dat;
out('naissance', [n.getFullYear(), n.getMonth(), n.getDate()]);
const a = vtr.J[1].Dat;
out('annee', [a.getFullYear(), a.getMonth(), a.getDate()]);
out('courts', vtr.C);
out('jours', Object.keys(vtr.D).map(Number));
const m = vtr.D[1].M;
out('matches', m.map(x => [x.e, x.t, x.b]));
out('boite', m.map(x => x.boite(vtr) === vtr.E[x.e].T[x.t].B[x.b] && x.tableau(vtr) === ko));
const poule = vtr.E[0].T[2];
out('poule', Object.keys(poule.B).map(Number));
out('gen', vtr.Gen instanceof Date);
)");
    // The CR LF of the name comes back as a single line feed, and the quotes and the closing tag
    // are intact.
    EXPECT_EQ(v.at("nom"), "\"Open \\\"d'été\\\"\\n</script>\"");
    EXPECT_EQ(v.at("e"), "1");
    EXPECT_EQ(v.at("t"), "[true,false,true]") << "the draw that is not locked is an empty slot";
    // Boxes 3-6 hold the entries, 1 and 2 the matches; the final has
    // nothing yet but a side.
    EXPECT_EQ(v.at("boites"), "[0,1,2,3,4,5,6]");
    EXPECT_EQ(v.at("b2"), "[2,\"6/4 6/3\",1,16]");
    EXPECT_EQ(v.at("j0"), "[\"O\\\"BRIEN\\\\\",\"ligne 1\\nligne 2\",\"-2.50\",\"1 rue Haute\"]");
    // JavaScript counts months from 0, so 12 May 1987 reads as month 4.
    EXPECT_EQ(v.at("naissance"), "[1987,4,12]");
    EXPECT_EQ(v.at("annee"), "[1987,0,1]");
    EXPECT_EQ(v.at("courts"), "[\"Central\",\"Court annexe du parc municipal\"]");
    // Days are numbered from the start of the tournament: it begins on 1 June, both matches are on
    // 2 June, hence the single key 1.
    EXPECT_EQ(v.at("jours"), "[1]");
    EXPECT_EQ(v.at("matches"), "[[0,0,1],[0,0,2]]") << "in the order of their times";
    EXPECT_EQ(v.at("boite"), "[true,true]");
    // A group of three: the cells above the diagonal and the player boxes.
    EXPECT_EQ(v.at("poule"), "[1,2,5,9,10,11]");
    EXPECT_EQ(v.at("gen"), "true");
    const auto lignes = p.Lignes();
    // Stops here when the count is wrong, because the next line reads the second message.
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[1], T("Exportation terminée: 5 joueurs, 1 épreuves, 2 jours."));
}

TEST_F(Js, NoEndDateGivesNoDaysAndPersonalFieldsStayOutByDefault) {
    Remplir(false);
    const std::string f = Exporter("sans");
    EXPECT_TRUE(fs::exists(p.Sortie("sans.js")));
    // The literal text is searched as well as the array length, so the empty list of days is
    // pinned down as the file writes it.
    EXPECT_NE(Lire(p.Sortie("sans.js")).find("\n,D:[]//jours\n"), std::string::npos);
    const auto v = Node(p.Sortie("sans.js"), R"(
out('d', vtr.D.length);
out('champs', Object.keys(vtr.J[0]).sort());
out('t', Object.keys(vtr.E[0].T).length);
)");
    EXPECT_EQ(v.at("d"), "0");
    EXPECT_EQ(v.at("champs"), "[\"Nom\",\"Pre\",\"Sex\"]");
    // With the default options the draw that is not locked is exported too, so all three slots are
    // filled.
    EXPECT_EQ(v.at("t"), "3");
    // The defaults are saved even though nothing was clicked, but a day or a template that was not
    // chosen leaves no key behind.
    const vtr::IniFile ini(p.Ini());
    EXPECT_EQ(ini.getString("VtrFilterJs", "JouChamps"), "2");
    EXPECT_FALSE(ini.hasKey("VtrFilterJs", "MatchJour"));
    EXPECT_FALSE(ini.hasKey("VtrFilterJs", "Modele"));
}

TEST_F(Js, OptionsAreKeptAndCancelWritesNothing) {
    Remplir();
    // The digit at the end of a button's name is the value saved for its group: joueurs2 gives
    // JouSel=2 and planning2 gives MatchChamps=2. The day picked is 1 June while the matches are
    // on 2 June, so no planning reaches the file.
    Exporter("a.js", [](QDialog& d) {
        Cocher(d, "joueurs2");
        Cocher(d, "matches1");
        d.findChild<QLineEdit*>("date")->setText("01/06/2024");
        Cocher(d, "planning2");
    });
    const vtr::IniFile ini(p.Ini());
    EXPECT_EQ(ini.getString("VtrFilterJs", "JouSel"), "2");
    EXPECT_EQ(ini.getString("VtrFilterJs", "MatchSel"), "1");
    EXPECT_EQ(ini.getString("VtrFilterJs", "MatchJour"), "01/06/2024");
    EXPECT_EQ(ini.getString("VtrFilterJs", "MatchChamps"), "2");
    const auto v = Node(p.Sortie("a.js"), R"(
out('j', vtr.J.map(j => j.Nom));
out('dat', vtr.E[0].T[0].B[1].Dat === undefined);
out('d', Object.keys(vtr.D).length);
)");
    // Player 4 is in no draw; nothing is planned on the first day.
    EXPECT_EQ(v.at("j"), "[\"O\\\"BRIEN\\\\\",\"MARTIN\",\"DURAND\",\"PETIT\"]");
    EXPECT_EQ(v.at("dat"), "true");
    EXPECT_EQ(v.at("d"), "0");

    // The dialog shows the kept choices; Cancel ends the export.
    bool vu = false;
    // A cancelled export also answers 0, so only the absence of b.js shows that nothing was
    // written. The flag vu proves that the dialog came up; without it the two checks inside could
    // be passed over unnoticed.
    Repondre(
        [&](QDialog& d) {
            vu = true;
            EXPECT_TRUE(d.findChild<QAbstractButton*>("joueurs2")->isChecked());
            EXPECT_EQ(d.findChild<QLineEdit*>("date")->text(), "01/06/2024");
        },
        false);
    EXPECT_EQ(p.Exporter(kFiltreJs, p.Sortie("b.js")), 0);
    EXPECT_TRUE(vu);
    EXPECT_FALSE(fs::exists(p.Sortie("b.js")));
}

// With entered players only, a team brings its members along, which then
// have their numbers in the file.
TEST_F(Js, EnteredPlayersBringTheirTeamMembers) {
    CDocVantrel& d = p.Doc();
    const int simple = AjouterEpreuve(d);
    const int equipes = AjouterEpreuve(d, EPREUVE_EQUIPE);
    for (const char* nom : {"A", "B", "C", "D"})
        AjouterJoueur(d, nom, "P");
    CJoueur equipe(d.GetTypes(), true);
    // The team has no name of its own, and the export is expected to build one from its members:
    // "B P / C P".
    equipe.m_Nom = "";
    equipe.m_Flags = JOUEUR_EQUIPE;
    equipe.AjouterEquipier(0, 1, true);
    equipe.AjouterEquipier(1, 2, true);
    // The team is player 4 in the document. D is neither entered nor a member and drops out, so
    // the team becomes number 3 in the file, where its members B and C keep 1 and 2.
    const int e = d.AjouterJoueur(d.GetNbJoueurs(), equipe, nullptr, false, false);
    ASSERT_TRUE(d.InscrireJoueur(0, simple, true));
    ASSERT_TRUE(d.InscrireJoueur(e, equipes, true));
    Exporter("equipes.js", [](QDialog& dlg) { Cocher(dlg, "joueurs1"); });
    const auto v = Node(p.Sortie("equipes.js"), R"(
out('noms', vtr.J.map(j => j.Nom));
out('equ', vtr.J[3].Equ);
out('ins', vtr.J.map(j => j.Ins || 0));
)");
    EXPECT_EQ(v.at("noms"), "[\"A\",\"B\",\"C\",\"B P / C P\"]");
    EXPECT_EQ(v.at("equ"), "[1,2]");
    // B and C are in the file without being entered themselves, so they have no Ins, which the
    // script turns into 0. A has 1 for the first event and the team 2 for the second.
    EXPECT_EQ(v.at("ins"), "[1,0,0,2]");
}

// Every byte a comment may hold, as node reads it back: the character
// 1252 gives it, line ends as line feeds.
TEST_F(Js, EveryByteThroughNode) {
    CDocVantrel& d = p.Doc();
    std::vector<std::string> textes;
    // Zero is left out. Each comment takes up to 96 bytes between an A and a Z, so bytes 1 to 255
    // need three players: 1-96, 97-192 and 193-255. The letters at the ends keep blanks and
    // control characters away from the edges, where trimming could hide their loss.
    for (int b = 1; b < 256;) {
        std::string t = "A";
        for (; b < 256 && t.size() < 97; ++b)
            t += static_cast<char>(b);
        t += "Z";
        textes.push_back(t);
        const int j = AjouterJoueur(d, "J" + std::to_string(textes.size()), "P");
        d.GetJoueur(j)->m_Commentaire = t;
    }
    Exporter("octets.js", [](QDialog& dlg) { Cocher(dlg, "champs0"); });
    const auto v = Node(
        p.Sortie("octets.js"),
        "vtr.J.forEach((j, i) => out('c' + i, Array.from(j.Cmt).map(c => c.codePointAt(0))));");
    for (std::size_t k = 0; k < textes.size(); ++k) {
        std::string attendu = "[";
        const std::string& t = textes[k];
        for (std::size_t i = 0; i < t.size(); ++i) {
            // The cast to unsigned char comes first because a plain char may be signed, and bytes
            // from 0x80 up would then turn negative.
            char32_t c = vtr::cp1252ToUnicode(static_cast<unsigned char>(t[i]));
            if (t[i] == '\r') {
                // A CR LF pair would count as one line end. In these texts 13 is followed by 14,
                // so it stands alone and is expected as 10, just like byte 10 itself.
                if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
                c = '\n';
            }
            if (attendu.size() > 1) attendu += ',';
            attendu += std::to_string(static_cast<unsigned>(c));
        }
        attendu += ']';
        EXPECT_EQ(v.at("c" + std::to_string(k)), attendu) << k;
    }
}

TEST_F(Js, AShippedTemplateInChromiumAndTheShellHook) {
    if (!essai::Disponible("chromium")) GTEST_SKIP() << "chromium missing";
    Remplir();
    p.Ecrire("vantrel.ini", "[Settings]\nViewExport=0\n");
    // Registers the handler for file URLs before the first export and removes it at the end of the
    // test, so no real browser is started in between.
    essai::Ouvertures ouvertures;
    const auto choisir = [](QDialog& d) {
        auto* m = d.findChild<QComboBox*>("modele");
        ASSERT_NE(m, nullptr);
        // findText gives -1 for a missing template, and the check that follows also refuses the
        // first entry, so a template must really have been picked.
        m->setCurrentIndex(m->findText("Standard"));
        ASSERT_GT(m->currentIndex(), 0);
    };
    Exporter("Open 2024.js", choisir);
    const std::string page = p.Sortie("index.htm");
    ASSERT_TRUE(fs::exists(page));
    EXPECT_EQ(ouvertures.urls, std::vector<std::string>{}) << "the settings ask for no page";
    // Ecrire replaces the whole file and with it the options the first export saved, so the
    // template has to be named again here. The export below then runs with the dialog untouched.
    p.Ecrire("vantrel.ini", "[Settings]\nViewExport=1\n[VtrFilterJs]\nModele=Standard\n");
    Exporter("Open 2024.js");
    // The page refers to the data file by URL, so the space in its name must be written as %20.
    EXPECT_NE(Lire(page).find("src=\"Open%202024.js\""), std::string::npos);
    EXPECT_EQ(ouvertures.urls, std::vector<std::string>{page});

    const std::string dom = essai::DomChromium(page);
    ASSERT_FALSE(dom.empty());
    // Chromium writes the page back from its DOM, where a "<" inside text becomes "&lt;". Finding
    // it in that form shows that the name stayed text and did not become a tag.
    EXPECT_NE(dom.find("<h1 id=\"nom\">Open \"d'été\"\n&lt;/script&gt;</h1>"), std::string::npos)
        << dom.substr(0, 2000);
    // The knock-out draw filled from the data file: the entries and the
    // result of box 2.
    EXPECT_NE(dom.find("O\"BRIEN\\ Sean"), std::string::npos);
    EXPECT_NE(dom.find("<span class=\"score\">6/4 6/3</span>"), std::string::npos);
    EXPECT_NE(dom.find("<li>9h30 "), std::string::npos) << dom;

    // A second export keeps the pages the first one copied.
    fs::resize_file(page, fs::file_size(page));
    // The copied page gets a mark at its end; a second copy over it would wipe the mark out.
    p.Ecrire("sortie/index.htm", Lire(page) + "<!-- gardee -->");
    Exporter("Open 2024.js", choisir);
    EXPECT_NE(Lire(page).find("<!-- gardee -->"), std::string::npos);
    const auto lignes = p.Lignes();
    EXPECT_NE(std::find(lignes.begin(), lignes.end(),
                        T("Fichier du modèle non copié: index.htm (déjà présent)")),
              lignes.end());
    // Two exports ran with ViewExport=1, so the page was opened twice, even when it was kept
    // rather than copied.
    EXPECT_EQ(ouvertures.urls.size(), 2u);
}

// Templates are outside folders: the copy follows no link, replaces
// nothing, skips what is not a plain file and says what it skipped.
TEST_F(Js, TemplatesThatTryTheirLuck) {
    // The folder holds two files to be copied and six entries to be refused, each for its own
    // reason, as the list at the end of the test spells out.
    const std::string m = p.Chemin("modeles/Piege");
    fs::create_directories(m + "/sous");
    fs::create_directories(p.Chemin("modeles/.cache"));
    // The tag stands twice so that the test can tell a single replacement from a general one: only
    // the first tournoi.js becomes t.js.
    p.Ecrire("modeles/Piege/deux.htm",
             "<script src='tournoi.js'></script><script src='tournoi.js'>");
    p.Ecrire("modeles/Piege/aucun.HTM", "<p>rien</p>");
    p.Ecrire("modeles/Piege/.cache", "x");
    p.Ecrire("modeles/Piege/garde.css", "neuf");
    p.Sortie();
    // Sortie() just above has created the folder; Ecrire would not make it.
    p.Ecrire("sortie/garde.css", "ancien");
    fs::create_symlink("/etc/passwd", m + "/lien.htm");
    // A link to a folder, here to the output folder itself, has to be refused like a link to a
    // file.
    fs::create_symlink(p.Chemin("sortie"), m + "/dehors");
    { std::ofstream g(m + "/gros.bin"); }
    // 17 MiB, more than the copy accepts. Resizing gives the file its length without writing the
    // content.
    fs::resize_file(m + "/gros.bin", 17u << 20);
    bool listes = false;
    Exporter("t.js", [&](QDialog& d) {
        auto* c = d.findChild<QComboBox*>("modele");
        listes = c->findText(".cache") < 0;
        c->setCurrentIndex(c->findText("Piege"));
    });
    EXPECT_TRUE(listes) << "a folder whose name begins with a dot is no template";
    EXPECT_EQ(Lire(p.Sortie("deux.htm")), "<script src='t.js'></script><script src='tournoi.js'>");
    EXPECT_EQ(Lire(p.Sortie("aucun.HTM")), "<p>rien</p>");
    EXPECT_EQ(Lire(p.Sortie("garde.css")), "ancien");
    EXPECT_FALSE(fs::exists(p.Sortie("lien.htm")));
    EXPECT_FALSE(fs::exists(p.Sortie("gros.bin")));
    EXPECT_FALSE(fs::exists(p.Sortie(".cache")));
    EXPECT_FALSE(fs::exists(p.Sortie("sous")));
    std::vector<std::string> ignores;
    for (const std::string& l : p.Lignes())
        if (l.rfind(T("Fichier du modèle"), 0) == 0) ignores.push_back(l.substr(l.find(':') + 2));
    // What remains of each message after the colon and the space is compared, so both the reasons
    // and the order by name are checked.
    EXPECT_EQ(ignores, (std::vector<std::string>{".cache (nom en point)", "dehors (lien)",
                                                 T("garde.css (déjà présent)"),
                                                 "gros.bin (lien, trop grand ou pas un fichier)",
                                                 "lien.htm (lien)", "sous (pas un fichier)"}));
}

// A host whose table is too short for the entries an export calls is told
// in a box that it is too old, and nothing is written.
TEST_F(Js, AHostTableTooShortForTheExport) {
    for (const char* filtre : {kFiltreHtml, kFiltreJs, kFiltreXml}) {
        // The library is loaded directly and its export function called by hand, since the host
        // would pass its own full table.
        void* b = ::dlopen(p.Chemin(filtre).c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(b, nullptr) << ::dlerror();
        const auto exporter = reinterpret_cast<PFN_ExportJoueurs>(::dlsym(b, kExportJoueursName));
        ASSERT_NE(exporter, nullptr);
        FonctionsHote table = p.Table();
        // The table is a copy, so shortening it leaves the host's own alone. The filter has to
        // compare taille with the entries it needs before it calls one of them.
        table.taille = 40;
        QString texte;
        auto* t = new QTimer;
        t->setInterval(5);
        // Repondre waits for dialog 102 only, so the message box needs a timer of its own. It also
        // keeps the text, which is gone once the box closes.
        QObject::connect(t, &QTimer::timeout, [t, &texte] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m) return;
            texte = m->text();
            t->stop();
            t->deleteLater();
            m->accept();
        });
        t->start();
        const std::string f = p.Sortie(std::string("court.") + filtre);
        EXPECT_EQ(exporter(p.Jeton(), nullptr, f.c_str(), &table), 0) << filtre;
        // This compares pointers, not characters. It works because the loop copies the very
        // pointers held by the inline constants.
        EXPECT_TRUE(texte.startsWith(filtre == kFiltreXml
                                         ? "Cette version de Vantrel est trop ancienne"
                                         : "Version Vantrel trop ancienne"))
            << filtre << ": " << texte.toStdString();
        // Asking for the path created the folder, so it exists and must still be empty.
        EXPECT_TRUE(fs::is_empty(p.Sortie())) << filtre;
        ::dlclose(b);
    }
}

TEST(DatesJs, TextsThatAreNoDateGiveNone) {
    using vtr::js::DateJs;
    // The order is day, month, year, and the month goes down by one for JavaScript. Missing parts
    // count as 1, and a two-digit year such as 24 becomes 2024.
    EXPECT_EQ(DateJs("12/05/1987"), "new Date(1987,4,12)");
    EXPECT_EQ(DateJs("1987"), "new Date(1987,0,1)");
    EXPECT_EQ(DateJs("5/1987"), "new Date(1987,4,1)");
    EXPECT_EQ(DateJs("2/6/24", "14h30"), "new Date(2024,5,2,14,30)");
    EXPECT_EQ(DateJs("02/06/2024", " 9h"), "new Date(2024,5,2,9)");
    EXPECT_EQ(DateJs("02/06/2024", "14:05"), "new Date(2024,5,2,14,5)");
    // A text that is no date gives an empty string even with a valid time beside it: the time is
    // never used alone.
    for (const char* rien : {"", "abc", "31/13/2024", "1/2/3/4", "12-05-1987", "/", "0/0/0"})
        EXPECT_EQ(DateJs(rien, "10h"), "") << rien;
    // Two decimals always, and no zero before the point when the amount is below one.
    EXPECT_EQ(vtr::js::SoldeJs(0.5f), ".50");
    EXPECT_EQ(vtr::js::SoldeJs(-0.5f), "-.50");
    EXPECT_EQ(vtr::js::SoldeJs(12.5f), "12.50");
    EXPECT_EQ(vtr::js::SoldeJs(1234.56f), "1234.56");
}

} // namespace
