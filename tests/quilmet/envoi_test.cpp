// The planning file sent to the companion program: valid against the
// schema of its tree, the day's matches in time order with their boxes,
// sides and next boxes, their players by surname; a disk that fills up
// under it leaves nothing under the file's name.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "model/docvantrel.h"
#include "model/joueur.h"
#include "model/tableau.h"
#include "print/common/recordshote.h"
#include "tests/common/commandes.h"
#include "tests/quilmet/fixture.h"
#include "tools/toolbox/quilmettextes.h"

namespace {

using namespace quilmettest;
using namespace vtr::quilmet;
using publication::T;

// Adds the schema check to the Echange fixture, which supplies the tournament, the sending and the
// answers to questions.
class Envoi : public Echange {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once, so the base fixture prepares nothing when the tool
        // is missing. The base call has to be made here, because this override replaces it.
        if (!essai::Disponible("xmllint")) GTEST_SKIP() << "xmllint missing";
        Echange::SetUp();
    }
    std::string Lint(const std::string& f) {
        const essai::Resultat r = essai::Executer(
            {"xmllint", "--noout", "--relaxng",
             std::string(VTR_SOURCE_DIR_BUILD) + "/tests/quilmet/planning.rng", f});
        // An empty string means valid. The added space keeps the result from being empty when
        // xmllint fails without printing anything.
        return r.code == 0 ? std::string() : r.erreurs + " ";
    }
};

TEST_F(Envoi, TheDayGoesOutValidInTimeOrderWithBoxesSidesAndNextBoxes) {
    const std::string f = p.Sortie("VTR.pqm");
    ASSERT_EQ(Envoyer(kCibleFichier, f), kEnvoye);
    EXPECT_EQ(Lint(f), "");
    // The default proposed: the current folder, the prefix and the date.
    EXPECT_EQ(std::filesystem::path(defautPropose).filename().string(), "VTR Mardi 02_06_2026.pqm");

    // Read as raw bytes, since an XML reader would hide the line ends, the encoding and the way
    // the apostrophe is escaped.
    const std::string raw = publication::Lire(f);
    EXPECT_TRUE(raw.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<planning"));
    EXPECT_NE(raw.find("<nom>Open d&apos;\xE9t\xE9</nom>"), std::string::npos) << raw.substr(0, 400);

    // string() gives an empty string for a missing node as well as for an empty one, so an
    // expected "" does not prove that the element exists.
    const auto X = [&](const std::string& e) { return Xpath(f, "string(" + e + ")"); };
    EXPECT_EQ(X("/planning/@src"), "Vantrel");
    EXPECT_EQ(X("/planning/@date"), "Mardi 02/06/2026");
    EXPECT_EQ(X("/planning/@iJour"), "1");
    EXPECT_EQ(X("/planning/@version"), "1.12.0.0");
    EXPECT_EQ(X("/planning/tournoi/@id"), std::to_string(p.Doc().GetIdentifiant()));
    EXPECT_EQ(X("/planning/tournoi/@type"), "TEST");
    EXPECT_EQ(X("/planning/courts/court[2]"), "Court 2");
    EXPECT_EQ(X("/planning/matches/@nb"), "5");
    EXPECT_EQ(X("/planning/matches/@debut"), "600");
    EXPECT_EQ(X("/planning/matches/@duree"), "90");
    EXPECT_EQ(X("/planning/matches/@fin"), "1350");

    // Earliest first; of the two at 10:00 the one met last (Court 2).
    struct Attendu {
        // All are strings, because that is what the XPath queries return.
        const char *boite, *heure, *court, *premier, *second, *prochain;
    };
    // The next box is (box - 1) / 2 in whole numbers: 3 and 4 lead to 1, 5 and 6 to 2, and 1 to
    // the final, 0. Box 6 has no court, and box 1 still has -1 for both sides.
    const Attendu attendus[] = {{"4", "10:00", "Court 2", "3", "2", "1"},
                                {"3", "10:00", "Central", "1", "0", "1"},
                                {"5", "11:30", "Central", "5", "4", "2"},
                                {"6", "13:00", "", "7", "6", "2"},
                                {"1", "16:00", "Central", "-1", "-1", "0"}};
    for (int i = 0; i < 5; ++i) {
        const Attendu& a = attendus[i];
        // XPath counts positions from 1, the table from 0.
        const std::string m = "/planning/matches/match[" + std::to_string(i + 1) + "]";
        SCOPED_TRACE(m);
        EXPECT_EQ(X(m + "/boite/@id"), a.boite);
        EXPECT_EQ(X(m + "/boite/heure"), a.heure);
        EXPECT_EQ(X(m + "/boite/date"), "Ma 02/06");
        EXPECT_EQ(X(m + "/boite/court"), a.court);
        EXPECT_EQ(X(m + "/iJoueur[1]/id"), a.premier);
        EXPECT_EQ(X(m + "/iJoueur[2]/id"), a.second);
        EXPECT_EQ(X(m + "/prochain/iBoite"), a.prochain);
        EXPECT_EQ(X(m + "/prochain/idTableau"), "0");
        EXPECT_EQ(X(m + "/idEpr"), std::to_string(p.Doc().GetEpreuve(0)->m_Identifiant));
    }
    // Entries on the quarter-finals, sides not yet known on the semi-final;
    // the decided match keeps its winner and score; the final goes nowhere.
    EXPECT_EQ(X("/planning/matches/match[1]/iJoueur[1]/@etat"), "entrant");
    EXPECT_EQ(X("/planning/matches/match[5]/iJoueur[1]/@etat"), "normal");
    // The fourth match is box 6, won by its first side, player 7. Undecided matches carry -1 in
    // the same element.
    EXPECT_EQ(X("/planning/matches/match[4]/boite/vainqueur"), "7");
    EXPECT_EQ(X("/planning/matches/match[1]/boite/vainqueur"), "-1");
    EXPECT_EQ(X("/planning/matches/match[5]/prochain/date"), "");
    // The first match is box 4, which leads to box 1, and that one is played at 16:00 in the table
    // above.
    EXPECT_EQ(X("/planning/matches/match[1]/prochain/heure"), "16:00");

    // The eight players once each, by surname.
    EXPECT_EQ(X("/planning/joueurs/@nb"), "8");
    EXPECT_EQ(X("count(/planning/joueurs/joueur)"), "8");
    EXPECT_EQ(X("/planning/joueurs/joueur[1]/nom"), "ARNAUD");
    EXPECT_EQ(X("/planning/joueurs/joueur[8]/nom"), "HUBERT");
    EXPECT_EQ(X("/planning/joueurs/joueur[1]/licence"), "1000");
    EXPECT_EQ(X("/planning/joueurs/joueur[1]/@type"), "simple");

    const auto l = Lignes();
    // Stops the test here if there are fewer than two lines, since size() - 2 would then wrap
    // round to a huge index.
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[l.size() - 2], "Planning du Mardi 02/06/2026");
    EXPECT_EQ(l.back(), TexteQuilmet(kEnvoye));
}

TEST_F(Envoi, ThisTournamentsMatchesOnlyTheReplacedFileAfterAYesTheSameCourtTwice) {
    const std::string f = p.Sortie("existe.pqm");
    p.Ecrire("sortie/existe.pqm", "ancien");
    // The answer the fixture gives when asked about replacing the file. It must be set before each
    // sending.
    reponse = false;
    EXPECT_EQ(Envoyer(kCibleFichier, f), 0);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("existe d\xE9j\xE0"), std::string::npos);
    // After a refusal the sending returns 0 and the old content is untouched.
    EXPECT_EQ(publication::Lire(f), "ancien");
    reponse = true;
    EXPECT_EQ(Envoyer(kCibleFichier, f), kEnvoye);
    EXPECT_EQ(Lint(f), "");

    // Two courts of one name (letter case aside) stop the transfer.
    p.Doc().RenommerCourt(1, "CENTRAL");
    // The first court is "Central", so the two names differ only by case. The message quotes the
    // first one, and no file is created.
    const std::string g = p.Sortie("double.pqm");
    EXPECT_EQ(Envoyer(kCibleFichier, g), 0);
    EXPECT_FALSE(std::filesystem::exists(g));
    EXPECT_EQ(Lignes().back(), "---> ERREUR deux courts portent le m\xEAme nom (Central)");
}

TEST_F(Envoi, ARemovableDriveGetsItsFoldersThisMachineItsOwnFolder) {
    const std::string disque = p.Sortie("cle");
    // Only the root of the drive is made here; the sending itself has to create Quilmet/Planning
    // below it.
    std::filesystem::create_directories(disque);
    const std::string f = disque + "/Quilmet/Planning/VTR-QLM.pqm";
    EXPECT_EQ(Envoyer(kCibleDisque, f), kEnvoye);
    EXPECT_EQ(Lint(f), "");
    // A drive that is not writable: its folders cannot be made.
    EXPECT_EQ(Envoyer(kCibleDisque, "/proc/nulle/Quilmet/Planning/VTR-QLM.pqm"),
              kAccesImpossible);
    EXPECT_EQ(Lignes().back(), TexteQuilmet(kAccesImpossible));
}

TEST_F(Envoi, ADiskThatFillsLeavesNothingUnderTheNameAndTheOldFileStays) {
    // Enough players for a file larger than the limit.
    for (int i = 0; i < 200; ++i)
        publication::AjouterJoueur(p.Doc(), "JOUEUR" + std::to_string(i), "P");
    CDocVantrel& d = p.Doc();
    CTableau& t = *d.GetTableau(0, 0);
    (void)t;
    const std::string f = p.Sortie("plein.pqm");
    // Puts an older file under the same name, which must survive the failed sending with its
    // content.
    p.Ecrire("sortie/plein.pqm", "ancien");
    // The limit goes into a child process, because it would otherwise hamper every later write of
    // the test program.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Turns the fatal signal for passing the size limit into an ordinary write error that the
        // sending can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{2048, 2048};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        const int r = Envoyer(kCibleFichier, f);
        const bool dit = Lignes().back() == TexteQuilmet(kDisquePlein);
        // The three conditions are joined into the exit code, as a failed check in the child would
        // not reach the parent's report.
        std::_Exit(r == kDisquePlein && dit && publication::Lire(f) == "ancien" ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
    EXPECT_EQ(publication::Lire(f), "ancien");
    // No temporary left beside it.
    int fichiers = 0;
    // Counts the names that start like the target; 1 means that only the old file is there.
    for (const auto& e : std::filesystem::directory_iterator(p.Sortie()))
        fichiers += e.path().filename().string().starts_with("plein") ? 1 : 0;
    EXPECT_EQ(fichiers, 1);
}

TEST_F(Envoi, AGroupsSidesAreEntriesAndATeamBringsItsMembers) {
    CDocVantrel& d = p.Doc();
    CJoueur equipe(d.GetTypes(), true);
    equipe.m_Nom = "EQUIPE A";
    equipe.m_Flags = JOUEUR_EQUIPE;
    equipe.AjouterEquipier(0, 2, true);
    equipe.AjouterEquipier(1, 3, true);
    // Keeps the index of the new team, which serves both as an entrant of the group and as the id
    // expected in the file.
    const int e = d.AjouterJoueur(d.GetNbJoueurs(), equipe, nullptr, false, false);
    const int ep = publication::AjouterEpreuve(d);
    publication::AjouterPoule(d, ep, POULE_SIMPLE, {e, 4, 5});
    CTableau& t = *d.GetTableau(ep, 0);
    int planifies = 0;
    // Goes through the first nine boxes and plans only those that are matches. The counter puts
    // them at 17:00, 18:00 and 19:00, after the five matches the day already has.
    for (int b = 0; b < 9; ++b) {
        if (!t.IsMatch(b)) continue;
        t.GetBoite(b)->m_Date = CDate(2, 6, 2026);
        t.GetBoite(b)->m_Heure.Set(static_cast<std::uint8_t>(17 + planifies++), 0);
        t.GetBoite(b)->m_Court = 1;
    }
    // Makes sure that the group's three matches were all found before the totals below rely on
    // them.
    ASSERT_EQ(planifies, 3);
    // The boxes were changed directly, behind the document's back, so it is told before the
    // sending reads the day's planning.
    d.InvaliderPlanning();

    const std::string f = p.Sortie("poule.pqm");
    ASSERT_EQ(Envoyer(kCibleFichier, f), kEnvoye);
    EXPECT_EQ(Lint(f), "");
    const auto X = [&](const std::string& x) { return Xpath(f, "string(" + x + ")"); };
    // The five matches of the fixture and the three of the group.
    EXPECT_EQ(X("/planning/matches/@nb"), "8");
    // Three matches with two sides each make six, all entrants, as nobody in a group comes from an
    // earlier match.
    EXPECT_EQ(X("count(/planning/matches/match[@iEpreuve='1']/iJoueur[@etat='entrant'])"), "6");
    // A group match leads to no other, which is written as -1.
    EXPECT_EQ(X("count(/planning/matches/match[@iEpreuve='1'][prochain/iBoite='-1'])"), "3");
    const std::string eq = "/planning/joueurs/joueur[@type='equipe']";
    EXPECT_EQ(X("count(" + eq + ")"), "1");
    EXPECT_EQ(X(eq + "/@id"), std::to_string(e));
    EXPECT_EQ(X(eq + "/equipiers/@nEquipier"), "2");
    EXPECT_EQ(X(eq + "/equipiers/iEquipier[1]"), "2");
    // Every player of the day once, the team's members among them.
    EXPECT_EQ(X("count(/planning/joueurs/joueur)"), "9");
    EXPECT_EQ(X("/planning/joueurs/@nb"), "9");
}

TEST(LibelleEpreuve, FederationLettersAndAgesElseSexAndCategory) {
    struct Cas {
        const char* nom;
        char sexe;
        bool equipe, consolante, fft;
        const char* categorie;
        const char* attendu;
    };
    // With `fft` set, the letter and the age come from the name: "Garcons 13/14 ans" gives "G/14",
    // and a consolation event adds "c", as in "F 11c". Without it the label is the sex and the
    // category, each followed by a space, so an empty category leaves two spaces after the letter.
    const Cas cas[] = {
        {"Simple Messieurs", 'H', false, false, true, "", "M"},
        {"Garcons 13/14 ans", 'H', false, false, true, "", "G/14"},
        {"Dames +35", 'F', false, false, true, "", "D"},
        {"Filles 11 ans", 'F', false, true, true, "", "F 11c"},
        {"Double mixte", 'M', true, false, true, "", "DMx"},
        {"Simple", 'H', false, false, false, "Senior", "H Senior "},
        {"Simple", 'F', false, false, false, "", "F  "},
    };
    for (const Cas& c : cas) {
        DllEpreuve e{};
        vtr::extension::Copier(e.nom, c.nom);
        e.sexe = c.sexe;
        e.equipe = c.equipe;
        e.consolante = c.consolante;
        // Copies no terminating zero. The record was zeroed when declared, so the text ends
        // properly as long as it is shorter than the field.
        std::memcpy(e.categorie, c.categorie, std::strlen(c.categorie));
        EXPECT_EQ(LibelleEpreuvePlanning(e, c.fft), c.attendu) << c.nom;
    }
}

} // namespace
