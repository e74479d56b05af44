// The tournament XML export through the host: a file that xmllint finds
// valid against the schema of its tree, whose every value Python reads back
// as the host's records hold it; amounts; and the disk failing under it.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "model/tableau.h"
#include "print/common/recordshote.h"
#include "shell/versiondll.h"
#include "tests/common/commandes.h"
#include "tests/publication/lecteurs.h"
#include "tests/publication/publication.h"

namespace {

using namespace publication;
using vtr::extension::Texte;

// Makes an owning copy, so that a view into a record's character array can be passed on and
// compared as a plain string.
std::string S(std::string_view v) {
    return std::string(v);
}

// Holds one CPublication for each test. Remplir is called only by the test that needs the full
// tournament, so the others start from the bare document and add just what they check.
class Xml : public ::testing::Test {
protected:
    // A skip raised in SetUp keeps the test body from running, so a machine without these tools
    // reports skipped tests and not failed ones.
    void SetUp() override {
        if (!essai::Disponible("python3") || !essai::Disponible("xmllint"))
            GTEST_SKIP() << "python3 or xmllint missing";
    }

    // A tournament with texts that need escaping, a team, a knock-out draw
    // with a played and a planned match and a group.
    void Remplir() {
        // The tests compare positions and box numbers, so the order of the additions below is part
        // of what they expect: changing it shifts player ids, draw positions and sides.
        CDocVantrel& d = p.Doc();
        // This is a copy. The document sees the new fields only through EchangerInfos, so they
        // must all be set before that call.
        InfosTournoi infos = d.m_Infos;
        infos.m_Nom = T("Open <d'\"été\"> & Cie");
        infos.m_Debut = CDate(1, 6, 2024);
        infos.m_Fin = CDate(3, 6, 2024);
        infos.m_Club = "TC Essai";
        // The two address lines come out as one value joined by a space, "1 rue du Stade BP 12".
        infos.m_AdresseClub1 = "1 rue du Stade";
        infos.m_AdresseClub2 = "BP 12";
        infos.m_JugeArbitre = "Arbitre";
        d.EchangerInfos(infos);
        d.AjouterCourt(0, "Central");
        d.AjouterCourt(1, T("Court <2> & «annexe»"));
        // Gives the six individuals the indices 0 to 5, which the teams and draws below use to
        // name them.
        for (int i = 0; i < 6; ++i)
            AjouterJoueur(d, "JOUEUR" + std::to_string(i), "P" + std::to_string(i), i == 5);
        CJoueur& j0 = *d.GetJoueur(0);
        j0.m_Email = "jean.\"x\"@exemple.fr";
        // Mixes markup characters, quotes, accents and a line break in one value, since each could
        // be lost or altered on the way through the file.
        j0.m_Commentaire = T("Comment <aime> & \"répond\"\r\nligne 2");
        // Amounts are held in hundredths: 1250 stands for 12.50.
        j0.m_Solde.SetCentimes(1250);
        j0.m_Especes.SetCentimes(1000);
        j0.m_Naissance = CDate(12, 5, 1987);
        d.GetJoueur(1)->m_Solde.SetCentimes(-250);
        CJoueur equipe(d.GetTypes(), true);
        equipe.m_Nom = "EQUIPE A";
        equipe.m_Flags = JOUEUR_EQUIPE;
        // The first argument is the place in the team and the second the player's index, so the
        // team holds players 2 and 3, in that order.
        equipe.AjouterEquipier(0, 2, true);
        equipe.AjouterEquipier(1, 3, true);
        // Added at the end, at index 6, so the indices of the six individuals do not move.
        d.AjouterJoueur(d.GetNbJoueurs(), equipe, nullptr, false, false);

        const int e = AjouterEpreuve(d);
        // Four entrants take three columns and give three matches: box 0 is the final, boxes 1 and
        // 2 are the semi-finals that lead to it.
        const int ko = AjouterElimination(d, e, 3, 1, {0, 1, 2, 3});
        CTableau& t = *d.GetTableau(e, ko);
        CBoite& joue = *t.GetBoite(2);
        // Player 2 wins box 2. The export must show this twice, as the winner of that match and as
        // the first side of the final.
        joue.m_Joueur = 2;
        joue.m_Score->SetTexte("6/4 6/3", 0, 0, 0);
        joue.m_Date = CDate(2, 6, 2024);
        joue.m_Heure.Set(9, 0);
        joue.m_Court = 1;
        CBoite& prevu = *t.GetBoite(1);
        // Box 1 gets a date, a time and a court but no player or score, so it is a match still to
        // be played and must have no winner in the file.
        prevu.m_Date = CDate(2, 6, 2024);
        prevu.m_Heure.Set(14, 30);
        prevu.m_Court = 0;
        prevu.m_Note = T("Note <à> voir");
        AjouterPoule(d, e, POULE_SIMPLE, {2, 3, 4});
        // An event without draws, to check that its list of draws is written with a count of 0.
        AjouterEpreuve(d, EPREUVE_FEMMES);
    }

    CPublication p;
};

TEST_F(Xml, ValidAgainstTheSchemaAndReadBackAsTheHostHoldsIt) {
    Remplir();
    const std::string f = p.Sortie("tournoi.xml");
    ASSERT_EQ(p.Exporter(kFiltreXml, f), 1);
    // xmllint ends with 0 only when the file both parses and fits the schema. Its error output
    // becomes the message of the failed check.
    const essai::Resultat lint =
        essai::Executer({"xmllint", "--noout", "--relaxng",
                         std::string(VTR_SOURCE_DIR_BUILD) + "/tests/publication/vtr.rng", f});
    EXPECT_EQ(lint.code, 0) << lint.erreurs;
    // The keys are element paths with positions counted from 0 and "@" before an attribute. at()
    // throws on a missing key and so fails the test; count() is used where an attribute must be
    // absent.
    const auto x = LireXmlPython(f);
    ASSERT_FALSE(x.empty());

    vtr::SetVersionDll(0x00090909);
    FonctionsHote h = p.Table();
    const VtrDocument doc = p.Jeton();
    DllTournoi tr{};
    // Each record is handed to the host zeroed and with its own size filled in first, here as for
    // the players and boxes below.
    tr.taille = kTailleDllTournoi;
    ASSERT_EQ(h.HoteGetTournoi(doc, &tr), 1);
    EXPECT_EQ(x.at("/vtr@version"), "1.12.0.0");
    EXPECT_EQ(x.at("/vtr/tournoi[0]@type"), "TEST");
    EXPECT_EQ(x.at("/vtr/tournoi[0]@ref"), std::to_string(p.Doc().GetIdentifiant()));
    EXPECT_EQ(x.at("/vtr/tournoi[0]/nom[0]"), Attendu(S(Texte(tr.nom))));
    EXPECT_EQ(x.at("/vtr/tournoi[0]/nom[0]"), "Open <d'\"été\"> & Cie");
    EXPECT_EQ(x.at("/vtr/tournoi[0]/dateDebut[0]"), "01/06/2024");
    EXPECT_EQ(x.at("/vtr/tournoi[0]/clubAdr[0]"), "1 rue du Stade BP 12");
    // No address was given here, yet the element has to exist: a missing one would make at()
    // throw, so this checks for an empty element.
    EXPECT_EQ(x.at("/vtr/tournoi[0]/uaAdr[0]"), "");
    EXPECT_EQ(x.at("/vtr/courts[0]@nb"), "2");
    // The court list carries the full name of 20 characters, unlike the match further down.
    EXPECT_EQ(x.at("/vtr/courts[0]/court[1]"), "Court <2> & «annexe»");

    // Every player and team, in that order, as the host's records hold
    // them.
    int individus = 0, equipes = 0;
    DllJoueur j{};
    // The comma expression clears the record and sets its size again before each call, so that
    // nothing of the previous player remains. The loop ends when the host returns 0 for an index
    // past the last player.
    for (int i = 0; (j = DllJoueur{}, j.taille = kTailleDllJoueur, h.HoteGetJoueur(doc, i, &j));
         ++i) {
        if (j.equipe) {
            // Teams and individuals are numbered apart in the file, each from 0, while the id
            // stays the host's index. The team at index 6 is thus equipe[0] with id 6.
            const std::string b = "/vtr/joueurs[0]/equipe[" + std::to_string(equipes++) + "]";
            EXPECT_EQ(x.at(b + "@id"), std::to_string(i));
            EXPECT_EQ(x.at(b + "/nom[0]"), Attendu(S(Texte(j.nom))));
            EXPECT_EQ(x.at(b + "/equipiers[0]@nb"), std::to_string(j.nbEquipiers));
            for (int m = 0; m < j.nbEquipiers; ++m)
                EXPECT_EQ(x.at(b + "/equipiers[0]/equipier[" + std::to_string(m) + "]"),
                          std::to_string(j.equipiers[m]));
            continue;
        }
        const std::string b = "/vtr/joueurs[0]/joueur[" + std::to_string(individus++) + "]";
        EXPECT_EQ(x.at(b + "@id"), std::to_string(i));
        // Builds a string from the character itself; std::to_string would give its numeric code.
        EXPECT_EQ(x.at(b + "@sexe"), std::string(1, j.sexe));
        // Only the first entry names std::pair; the bare braces after it take their type, a C
        // string and a std::string, from that one.
        for (const auto& [element, valeur] : {std::pair{"licence", S(Texte(j.licenceLongue))},
                                              {"nom", S(Texte(j.nom))},
                                              {"prenom", S(Texte(j.prenom))},
                                              {"email", S(Texte(j.email))},
                                              {"commentaire", S(Texte(j.commentaire))},
                                              {"dateNais", S(Texte(j.naissance))},
                                              {"club", S(Texte(j.club))},
                                              {"cltSimple", S(Texte(j.classementSimpleLong))}})
            EXPECT_EQ(x.at(b + "/" + element + "[0]"), Attendu(valeur)) << b << " " << element;
        EXPECT_EQ(x.at(b + "/inscription[0]"), std::to_string(j.epreuves));
    }
    // Without these two counts a loop that stopped early, even at index 0, would pass unnoticed.
    EXPECT_EQ(individus, 6);
    EXPECT_EQ(equipes, 1);
    EXPECT_EQ(x.at("/vtr/joueurs[0]@nb"), "7");
    // The line break in the comment is expected back as four visible characters, a backslash and
    // r, then a backslash and n, and not as a real line break.
    EXPECT_EQ(x.at("/vtr/joueurs[0]/joueur[0]/commentaire[0]"),
              "Comment <aime> & \"répond\"\\r\\nligne 2");
    EXPECT_EQ(x.at("/vtr/joueurs[0]/joueur[0]/email[0]"), "jean.\"x\"@exemple.fr");
    EXPECT_EQ(x.at("/vtr/joueurs[0]/joueur[0]/dateNais[0]"), "12/05/1987");

    // The draws and their matches, highest box first.
    EXPECT_EQ(x.at("/vtr/epreuves[0]@nb"), "2");
    const std::string ep = "/vtr/epreuves[0]/epreuve[0]";
    EXPECT_EQ(x.at(ep + "@type"), "simple");
    EXPECT_EQ(x.at(ep + "/tableaux[0]@nb"), "2");
    const std::string ko = ep + "/tableaux[0]/tableau[0]";
    EXPECT_EQ(x.at(ko + "@type"), "Normal");
    EXPECT_EQ(x.at(ko + "@nbCol"), "3");
    EXPECT_EQ(x.at(ko + "/matches[0]@nb"), "3");
    // Matches run from the highest box down, so match[0] is box 2, match[1] is box 1 and match[2]
    // is the final, box 0.
    const std::string m0 = ko + "/matches[0]/match[0]";
    EXPECT_EQ(x.at(m0 + "@id"), "2");
    EXPECT_EQ(x.at(m0 + "@idJoueurH"), "3");
    EXPECT_EQ(x.at(m0 + "@idJoueurB"), "2");
    EXPECT_EQ(x.at(m0 + "@vainqueur"), "2");
    // Reads event 0, draw 0, box 2 from the host, the same match as match[0], to compare the file
    // with the record and not only with literals.
    DllBoite b{};
    b.taille = kTailleDllBoite;
    ASSERT_EQ(h.HoteGetBoite(doc, 0, 0, 2, &b), 1);
    EXPECT_EQ(x.at(m0 + "/score[0]"), Attendu(S(Texte(b.score))));
    EXPECT_EQ(x.at(m0 + "/date[0]"), "02/06/2024");
    EXPECT_EQ(x.at(m0 + "/heure[0]"), "09:00");
    // The box record holds 19 characters of the court's name.
    EXPECT_EQ(x.at(m0 + "/court[0]"), Attendu(S(Texte(b.court))));
    // The name has 20 characters, and the 19 that the record keeps end just before the closing
    // quotation mark.
    EXPECT_EQ(x.at(m0 + "/court[0]"), "Court <2> & «annexe");
    const std::string m1 = ko + "/matches[0]/match[1]";
    EXPECT_EQ(x.at(m1 + "@id"), "1");
    // A match without a winner has no such attribute at all, which is different from an empty one.
    EXPECT_EQ(x.count(m1 + "@vainqueur"), 0u);
    EXPECT_EQ(x.at(m1 + "/heure[0]"), "14:30");
    EXPECT_EQ(x.at(m1 + "/note[0]"), "Note <à> voir");
    // The final knows one side only.
    const std::string finale = ko + "/matches[0]/match[2]";
    EXPECT_EQ(x.at(finale + "@id"), "0");
    // Box 2 was won by player 2, who fills the first side. Box 1 is undecided, so the second side
    // has no attribute.
    EXPECT_EQ(x.at(finale + "@idJoueurH"), "2");
    EXPECT_EQ(x.count(finale + "@idJoueurB"), 0u);
    EXPECT_EQ(x.count(finale + "@vainqueur"), 0u);
    // A group of three: the cells above the diagonal, sides from the
    // player boxes.
    const std::string poule = ep + "/tableaux[0]/tableau[1]";
    EXPECT_EQ(x.at(poule + "@type"), "Poule");
    // Three players meeting each other once make 3 * 2 / 2 = 3 matches.
    EXPECT_EQ(x.at(poule + "/matches[0]@nb"), "3");
    // The highest match box of the group is 5, which opposes the last two players listed, 4 and 3.
    EXPECT_EQ(x.at(poule + "/matches[0]/match[0]@id"), "5");
    EXPECT_EQ(x.at(poule + "/matches[0]/match[0]@idJoueurH"), "4");
    EXPECT_EQ(x.at(poule + "/matches[0]/match[0]@idJoueurB"), "3");
    EXPECT_EQ(x.at("/vtr/epreuves[0]/epreuve[1]@sexe"), "F");
    EXPECT_EQ(x.at("/vtr/epreuves[0]/epreuve[1]/tableaux[0]@nb"), "0");
}

TEST_F(Xml, AmountsAndAnEmptyCourtList) {
    CDocVantrel& d = p.Doc();
    // The amounts become players 0 to 3 in this order, which the paths below rely on. They cover a
    // positive, a zero, a negative and a smaller than one unit value.
    for (const int centimes : {1250, 0, -250, 1}) {
        const int j = AjouterJoueur(d, "J" + std::to_string(centimes), "P");
        d.GetJoueur(j)->m_Solde.SetCentimes(centimes);
    }
    const std::string f = p.Sortie("montants.xml");
    ASSERT_EQ(p.Exporter(kFiltreXml, f), 1);
    const auto x = LireXmlPython(f);
    ASSERT_FALSE(x.empty());
    EXPECT_EQ(x.at("/vtr/joueurs[0]/joueur[0]/solde[0]"), "12.50");
    // Zero is written as an empty element and not as "0.00".
    EXPECT_EQ(x.at("/vtr/joueurs[0]/joueur[1]/solde[0]"), "");
    EXPECT_EQ(x.at("/vtr/joueurs[0]/joueur[2]/solde[0]"), "-2.50");
    // A single hundredth keeps its leading zeros: 1 gives "0.01".
    EXPECT_EQ(x.at("/vtr/joueurs[0]/joueur[3]/solde[0]"), "0.01");
    EXPECT_EQ(x.at("/vtr/joueurs[0]/joueur[0]/cheque[0]"), "");
    EXPECT_EQ(x.at("/vtr/joueurs[0]/joueur[0]/typeSolde[0]"), "");
    const std::string brut = Lire(f);
    // Searched in the raw bytes, because the values read back by Python would not show the
    // carriage returns or that an empty list still gets separate opening and closing lines.
    EXPECT_NE(brut.find("\r\n  <courts nb=\"0\">\r\n  </courts>\r\n"), std::string::npos);
    EXPECT_EQ(p.Lignes(), (std::vector<std::string>{T("Messages d'information - Export XML"),
                                                    T("Exportation XML réussie")}));
}

TEST_F(Xml, NoMessageWhenTheHostOpensTheFile) {
    // The setting has to be in the file before the export runs. With it on, a successful export
    // shows no message.
    p.Ecrire("vantrel.ini", "[Settings]\nViewExport=1\n");
    ASSERT_EQ(p.Exporter(kFiltreXml, p.Sortie("a.xml")), 1);
    EXPECT_TRUE(p.Lignes().empty());
}

TEST_F(Xml, AFileThatCannotBeCreated) {
    p.Ecrire("vantrel.ini", "[Settings]\nViewExport=1\n");
    // The folder "absent" was not created, so opening the file fails. The error is shown even
    // though ViewExport is on, and the result is 0.
    EXPECT_EQ(p.Exporter(kFiltreXml, p.Sortie("absent/tournoi.xml")), 0);
    EXPECT_EQ(p.Lignes(), (std::vector<std::string>{T("Message d'erreur - Export XML"),
                                                    T("Accès au disque impossible")}));
}

// The file size limit makes the disk fail midway; it is set in a child so
// that it stays there. Nothing of the file is left, the referee is told,
// and the host is told that nothing was written.
TEST_F(Xml, ADiskThatFillsUpMidway) {
    // Enough players to take the file past the limit set below; the last check of the test
    // confirms it.
    for (int i = 0; i < 400; ++i)
        AjouterJoueur(p.Doc(), "JOUEUR" + std::to_string(i), "Prenom");
    p.Ecrire("vantrel.ini", "[Settings]\nViewExport=1\n");
    const std::string f = p.Sortie("plein.xml");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // By default this signal kills the process that writes past the limit. Once ignored, the
        // write returns an error instead, which is what the export has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft and the hard limit are both 16384 bytes.
        rlimit lim{16384, 16384};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        const int r = p.Exporter(kFiltreXml, f);
        const bool dit = p.Lignes() == std::vector<std::string>{T("Message d'erreur - Export XML"),
                                                                T("Disque plein")};
        // Leaves with the verdict as exit code, without running destructors or the rest of the
        // test program in the child. The code is 0 only if the export returned 0, the message was
        // the expected one and the file is gone.
        std::_Exit(r == 0 && dit && ::access(f.c_str(), F_OK) != 0 ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
    // Tells a child that ended by itself from one killed by a signal, for which the exit code
    // would mean nothing.
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
    EXPECT_NE(::access(f.c_str(), F_OK), 0);
    // Without the limit the same export succeeds.
    EXPECT_EQ(p.Exporter(kFiltreXml, f), 1);
    // Shows that the limit really lay inside the file, so the child failed midway through the
    // writing.
    EXPECT_GT(Lire(f).size(), 16384u);
}

} // namespace
