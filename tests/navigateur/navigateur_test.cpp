// The browser as the referee uses it: criteria typed and picked, lines
// clicked, players imported into the tournament, deleted and brought back,
// noted, and bases merged into the player base.
#include <QContextMenuEvent>
#include <QLabel>
#include <QMessageBox>
#include <filesystem>

#include "model/commande.h"
#include "model/date.h"
#include "model/listecommandes.h"
#include "model/valeurstype.h"
#include "tests/navigateur/fixture.h"

using namespace vtrtest;

namespace {

// Drives the player browser through its widgets and checks the effects in the rows shown, the
// status line, the tournament document and the player base read back from disk. The nine players
// below are the usual data; their position gives the number a row ends with, so DURAND, third
// here, is number 3. A test writes the base, starts the application, then hands Ouvrir a function
// that works in the open dialog. The base has to be on disk before Demarrer.
std::vector<Fiche> Classes() {
    return {
        {"DUPONT", "Jean", Licence(1000001), "1S", "TC Paris", "1987", 'H'},
        {"MARTIN", "Paul", Licence(1000002), "N1", "TC Lyon", "1990", 'H'},
        {"DURAND", "Marie", Licence(1000003), "N5", "tc paris", "1995", 'F'},
        {"Dubois", "Luc", Licence(1000004), "N9", "AS Nice", "2001", 'H'},
        {"LEROY", "Anne", Licence(1000005), "N12", "", "", 'F'},
        {"MOREAU", "Eric", Licence(1000006), "15/1", "TC Lyon", "1970", 'H'},
        {"SIMON", "Julie", Licence(2000001), "", "TC Lyon", "1999", 'F'},
        {"LAURENT", "Marc", Licence(1000007), "NC", "AS Nice", "1980", 'H'},
        {"NOEL", "Paul", Licence(1000008), "N0", "AS Nice", "1980", 'H'},
    };
}

// Keeps what stands before the first space of a row, which is the surname as long as it has no
// space itself: "DUPONT Jean" gives "DUPONT". A row without a space is kept whole, since find then
// returns npos.
std::vector<std::string> Noms(const std::vector<std::string>& lignes) {
    std::vector<std::string> r;
    for (const std::string& l : lignes) r.push_back(l.substr(0, l.find(' ')));
    return r;
}

// Runs each case in a dialog of its own, so a criterion chosen in one case cannot narrow the list
// of the next. Order is compared as well as content: the players must come in the order of the
// base.
TEST_F(Navigateur, EachCriterionListsThePlayersItNames) {
    EcrireBase(Base(), Classes());
    Demarrer(kAuto);
    struct Cas {
        const char* quoi;
        std::function<void(QWidget&)> faire;
        std::vector<std::string> noms;
    };
    // The data holds near misses for these cases. NOEL is N0 and must stay out of the 1S list, as
    // must MOREAU at 15/1 and LAURENT at NC. SIMON, with an empty ranking, is the one player found
    // under <aucun>, while NC counts as a ranking.
    const std::vector<Cas> cas = {
        {"1S takes the national rankings N1 to N9 and beyond",
         [](QWidget& d) { Choisir(d, "classement", QStringLiteral("1S")); },
         {"DUPONT", "MARTIN", "DURAND", "Dubois", "LEROY"}},
        {"a plain ranking", [](QWidget& d) { Choisir(d, "classement", QStringLiteral("15/1")); },
         {"MOREAU"}},
        {"no ranking", [](QWidget& d) { Choisir(d, "classement", QStringLiteral("<aucun>")); },
         {"SIMON"}},
        {"women", [](QWidget& d) { Choisir(d, "sexe", QStringLiteral("Femme ou Fille")); },
         {"DURAND", "LEROY", "SIMON"}},
        {"a club whatever its case",
         [](QWidget& d) { Choisir(d, "club", QStringLiteral("TC Paris")); },
         {"DUPONT", "DURAND"}},
        {"the surname's beginning, case kept",
         [](QWidget& d) {
             // The spaces around DU must not count, while its capitals must: DUPONT and DURAND
             // match, Dubois does not.
             QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("nom")), QStringLiteral(" DU "));
         },
         {"DUPONT", "DURAND"}},
        {"the licence's beginning",
         [](QWidget& d) {
             QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("licence")),
                              QStringLiteral("2000"));
         },
         {"SIMON"}},
        {"two criteria together",
         [](QWidget& d) {
             // TC Lyon alone would list MARTIN, MOREAU and SIMON; the second choice then removes
             // SIMON, which shows that criteria add up instead of replacing one another.
             Choisir(d, "club", QStringLiteral("TC Lyon"));
             Choisir(d, "sexe", QStringLiteral("Homme ou Gar\u00e7on"));
         },
         {"MARTIN", "MOREAU"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_TRUE(Ouvrir([&](QDialog& d) {
            EXPECT_EQ(Lignes(d).size(), 9u);
            c.faire(d);
            EXPECT_EQ(Noms(Lignes(d)), c.noms);
            const std::size_t n = c.noms.size();
            // The singular keeps a trailing space in place of the s, so one player gives "1 joueur
            // dans la liste" with two spaces, and two give "2 joueurs dans la liste".
            EXPECT_EQ(Statut(d), QString::number(n) + (n >= 2 ? " joueurs" : " joueur ") +
                                     " dans la liste sur 9 au total dans la base");
        }));
    }
}

// Ages are counted against the season, not the calendar year of the start. From 1 October 2026 the
// season is 2027, so 17 and 18 years mean births in 2010 and 2009; counting from 2026 would have
// taken 2009 and 2008. SANS has no birth year and is left out.
TEST_F(Navigateur, ACategoryTakesThePlayersOfItsAgesOnTheTournamentsStart) {
    EcrireBase(Base(), {{"A2008", "x", Licence(1000001), "", "", "2008", 'H'},
                        {"A2009", "x", Licence(1000002), "", "", "2009", 'F'},
                        {"A2010", "x", Licence(1000003), "", "", "2010", 'H'},
                        {"A2011", "x", Licence(1000004), "", "", "2011", 'H'},
                        {"SANS", "x", Licence(1000005), "", "", "", 'H'}});
    Demarrer(kAuto);
    // After September the season counts one year more.
    Document()->m_Infos.m_Debut = CDate(1, 10, 2026);
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        Choisir(d, "categorie", QStringLiteral("Joueurs de 17 et 18 ans"));
        EXPECT_EQ(Noms(Lignes(d)), (std::vector<std::string>{"A2009", "A2010"}));
    }));
}

TEST_F(Navigateur, ALineNamesThePlayerAndEndsWithItsNumber) {
    EcrireBase(Base(), Classes());
    Demarrer(kAuto);
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        const std::vector<std::string> l = Lignes(d);
        ASSERT_EQ(l.size(), 9u);
        // Fields are separated by tabs: name, licence, ranking, club, birth year, one that is
        // empty here, and the number. Empty fields keep their tab, so LEROY, without club or year,
        // has four tabs between N12 and 5.
        EXPECT_EQ(l[0], "DUPONT Jean\t" + Licence(1000001) + "\t1S\tTC Paris\t1987\t\t1");
        EXPECT_EQ(l[4], "LEROY Anne\t" + Licence(1000005) + "\tN12\t\t\t\t5");
        // The club list holds each club once, in the order met.
        auto* club = d.findChild<QComboBox*>(QStringLiteral("club"));
        QStringList clubs;
        for (int i = 0; i < club->count(); ++i) clubs << club->itemText(i);
        // DURAND's "tc paris" joins the "TC Paris" met first, whose spelling is kept, and LEROY's
        // empty club adds no entry.
        EXPECT_EQ(clubs, (QStringList{"<tous>", "TC Paris", "TC Lyon", "AS Nice"}));
        // Emptying the name box says what to type.
        auto* nom = d.findChild<QLineEdit*>(QStringLiteral("nom"));
        QTest::keyClicks(nom, QStringLiteral("M"));
        EXPECT_EQ(Lignes(d).size(), 2u);
        QTest::keyClick(nom, Qt::Key_Backspace);
        EXPECT_EQ(Statut(d), QString::fromUtf8("Taper les premières lettres du nom cherché"));
    }));
}

TEST_F(Navigateur, WithoutListingAtOpeningTheListIsEmptyAndTheCountShown) {
    EcrireBase(Base(), Classes());
    // Adding 0x10 to the options makes the dialog open with nothing listed; the status line then
    // gives the size of the base instead of the usual count of listed players.
    Demarrer(kAuto | 0x10);
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        EXPECT_TRUE(Lignes(d).empty());
        EXPECT_EQ(Statut(d), QString::fromUtf8("La Base Générale des Joueurs contient 9 joueurs"));
        EXPECT_FALSE(Bouton(d, "40001")->isEnabled());
        EXPECT_FALSE(Bouton(d, "40002")->isEnabled());
        QTest::mouseClick(Bouton(d, "40008"), Qt::LeftButton);
        EXPECT_EQ(Lignes(d).size(), 9u);
    }));
}

TEST_F(Navigateur, ImportingOnePlayerIsOneUndoStepAndShowsHimInThePlayersView) {
    EcrireBase(Base(), Classes());
    Demarrer(kAuto);
    SelectionsVues vues(m_Installation.Hote().GetFenetre());
    // The recording window takes the place of the real one so that selections can be counted. It
    // is a local object, so the host must get m_Reelle back before the test ends, or it would keep
    // a pointer to a destroyed window.
    m_Installation.Hote().SetFenetre(&vues);
    // A player already in the tournament, so that the new one is not the first.
    CJoueur deja(Document()->GetTypes(), false);
    deja.m_Nom.Set("ANCIEN");
    ASSERT_GE(Document()->AjouterJoueur(0, deja, nullptr, false, false), 0);
    const int etapes = Document()->GetListeCommandes().GetNbCommandes();
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        // ASSERT returns from the enclosing lambda alone. A missing row therefore ends the work in
        // the dialog, yet the code after Ouvrir still runs, including the restoring of the window.
        ASSERT_TRUE(CliquerLigne(d, QStringLiteral("DURAND")));
        QTest::mouseClick(Bouton(d, "40002"), Qt::LeftButton);
    }));
    m_Installation.Hote().SetFenetre(vues.m_Reelle);
    ASSERT_EQ(Document()->GetNbJoueurs(), 2);
    const CJoueur* j = Document()->GetJoueur(1);
    EXPECT_EQ(j->m_Nom.GetTexte(), "DURAND");
    EXPECT_EQ(GetTexteType(j->m_Licence), Licence(1000003));
    EXPECT_EQ(Document()->GetListeCommandes().GetNbCommandes(), etapes + 1);
    ASSERT_NE(Document()->GetListeCommandes().GetCourante(), nullptr);
    EXPECT_EQ(Document()->GetListeCommandes().GetCourante()->GetNom(), "Importer");
    ASSERT_EQ(vues.m_Selections.size(), 1u);
    EXPECT_EQ(vues.m_Selections[0].vues, VUE_JOUEURS);
    EXPECT_EQ(vues.m_Selections[0].joueur, 1);
    for (const std::string& m : Messages())
        EXPECT_EQ(m.find("correctement"), std::string::npos) << m;

    // Undone in one step.
    ASSERT_TRUE(Document()->GetListeCommandes().Annuler());
    EXPECT_EQ(Document()->GetNbJoueurs(), 1);
}

TEST_F(Navigateur, ImportingTheListBringsEveryListedPlayerAndSaysHowMany) {
    EcrireBase(Base(), Classes());
    Demarrer(kAuto | 0x08); // without their rankings
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        Choisir(d, "club", QStringLiteral("AS Nice"));
        ASSERT_EQ(Lignes(d).size(), 3u);
        QTest::mouseClick(Bouton(d, "40001"), Qt::LeftButton);
    }));
    ASSERT_EQ(Document()->GetNbJoueurs(), 3);
    // The base gives these three N9, NC and N0, so empty rankings here come from the option and
    // not from the data.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(IsVideType(Document()->GetJoueur(i)->m_Classement)) << i;
    EXPECT_EQ(Document()->GetListeCommandes().GetCourante()->GetNom(), "Importer");
    const std::vector<std::string> m = Messages();
    // Messages hold one byte per accented letter, hence \xe9. The escape ends at the s, which is
    // not a hexadecimal digit.
    EXPECT_NE(std::find(m.begin(), m.end(), "3 joueurs correctement import\xe9s dans Vantrel"),
              m.end());
}

// Follows a deletion and its undo in the file and in the list. The record must return to its old
// place with its old number, 3.
TEST_F(Navigateur, ADeletedPlayerComesBackUnderHisNumber) {
    EcrireBase(Base(), Classes());
    Demarrer(kAuto);
    Repondeur oui({QMessageBox::Yes});
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        QAction* annuler = Commande(d, "40020");
        EXPECT_FALSE(annuler->isEnabled());
        ASSERT_TRUE(CliquerLigne(d, QStringLiteral("DURAND")));
        QTest::keyClick(Liste(d), Qt::Key_Delete);
        // Read while the dialog is still open: the deletion reaches the file at once, not when the
        // dialog closes.
        std::vector<Ligne> b = LireBase(Base());
        ASSERT_EQ(b.size(), 8u);
        for (const Ligne& l : b) EXPECT_NE(l.nom, "DURAND");
        EXPECT_EQ(Noms(Lignes(d)).size(), 8u);
        EXPECT_EQ(annuler->text(), QStringLiteral("A&nnuler suppression"));
        ASSERT_TRUE(annuler->isEnabled());

        // The line after the gap is still found by its number.
        ASSERT_TRUE(CliquerLigne(d, QStringLiteral("Dubois")));
        // Dubois is now the third row but still number 4. Taking the row position as the record
        // number would ask for 3, the deleted DURAND.
        QTest::mouseClick(Bouton(d, "40002"), Qt::LeftButton);
        ASSERT_EQ(Document()->GetNbJoueurs(), 1);
        EXPECT_EQ(Document()->GetJoueur(0)->m_Nom.GetTexte(), "Dubois");

        annuler->trigger();
        EXPECT_FALSE(annuler->isEnabled());
        EXPECT_EQ(Lignes(d).size(), 9u);
    }));
    ASSERT_FALSE(oui.m_Textes.empty());
    EXPECT_EQ(oui.m_Textes[0], QStringLiteral("Voulez-vous supprimer DURAND Marie ") +
                                   QString::fromStdString(Licence(1000003)));
    const std::vector<Ligne> b = LireBase(Base());
    ASSERT_EQ(b.size(), 9u);
    EXPECT_EQ(b[2].nom, "DURAND");
    EXPECT_EQ(b[2].id, 3);
}

// A stored note begins with <!>, which the note dialog hides: "<!>ancienne note" is edited as
// "ancienne note". The mark is put in front on saving, except when the text is empty; then the
// comment becomes empty too, not a bare mark.
TEST_F(Navigateur, ANoteIsStoredMarkedAndAnEmptiedOneLeavesNoComment) {
    std::vector<Fiche> f = Classes();
    f[1].commentaire = "<!>ancienne note";
    EcrireBase(Base(), f);
    Demarrer(kAuto);
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        ASSERT_TRUE(CliquerLigne(d, QStringLiteral("DUPONT")));
        // Pendant runs the first function, which opens a modal window, and lets the second work in
        // the window named 132 meanwhile. The Insert key and the command 40029 lead to the same
        // note dialog.
        Pendant([&] { QTest::keyClick(Liste(d), Qt::Key_Insert); },
                [](QWidget& n) {
                    auto* e = n.findChild<QLineEdit*>(QStringLiteral("note"));
                    EXPECT_TRUE(e->text().isEmpty());
                    Taper(e, QString::fromUtf8("gaucher, très régulier"));
                    QTest::mouseClick(Bouton(n, "IDOK"), Qt::LeftButton);
                },
                "132");
        ASSERT_TRUE(CliquerLigne(d, QStringLiteral("MARTIN")));
        Pendant([&] { Commande(d, "40029")->trigger(); },
                [](QWidget& n) {
                    auto* e = n.findChild<QLineEdit*>(QStringLiteral("note"));
                    EXPECT_EQ(e->text(), QStringLiteral("ancienne note"));
                    e->selectAll();
                    QTest::keyClick(e, Qt::Key_Delete);
                    QTest::mouseClick(Bouton(n, "IDOK"), Qt::LeftButton);
                },
                "132");
    }));
    const std::vector<Ligne> b = LireBase(Base());
    EXPECT_EQ(b[0].commentaire, "<!>gaucher, tr\xe8s r\xe9gulier");
    EXPECT_EQ(b[1].commentaire, "");
}

TEST_F(Navigateur, TheContextMenuIsThePlayerMenuOnTheLineUnderTheCursor) {
    EcrireBase(Base(), Classes());
    Demarrer(kAuto);
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        QTreeWidget* l = Liste(d);
        QTreeWidgetItem* durand = l->topLevelItem(2);
        // visualItemRect is in viewport coordinates, so the event goes to the viewport with the
        // same point, and the global position is derived from it.
        const QPoint p = l->visualItemRect(durand).center();
        QContextMenuEvent clic(QContextMenuEvent::Mouse, p, l->viewport()->mapToGlobal(p));
        QApplication::sendEvent(l->viewport(), &clic);
        EXPECT_TRUE(durand->isSelected());
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* note = Commande(d, "40029");
        // The popup holds the very QAction that Commande finds in the dialog, not a copy, so its
        // enabled state and its triggering are the same in both places.
        ASSERT_TRUE(menu->actions().contains(note));
        EXPECT_TRUE(note->isEnabled());
        Pendant([&] { QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(note).center()); },
                [](QWidget& n) {
                    EXPECT_EQ(n.findChild<QLabel*>(QStringLiteral("joueur"))->text(),
                              QStringLiteral("DURAND Marie"));
                },
                "132");
        // In the menu bar, the highlighted item tells what it does in the
        // status line.
        auto* barre = d.findChild<QMenuBar*>();
        // The popup is the menu of the bar itself: menuAction is its entry there, and making it
        // active opens it. setActiveAction on the menu then stands for moving the highlight,
        // without triggering the command.
        barre->setActiveAction(menu->menuAction());
        ASSERT_TRUE(menu->isVisible());
        menu->setActiveAction(Commande(d, "40018"));
        EXPECT_EQ(Statut(d), QString::fromUtf8("Supprimer le joueur sélectionné de la base"));
        menu->close();
    }));
}

TEST_F(Navigateur, AnEditRewritesTheRecordAndItsLine) {
    EcrireBase(Base(), Classes());
    Demarrer(kAuto);
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        ASSERT_TRUE(CliquerLigne(d, QStringLiteral("DURAND")));
        Pendant([&] { Commande(d, "40040")->trigger(); },
                [](QWidget& e) {
                    EXPECT_EQ(e.windowTitle(),
                              QString::fromUtf8("Modification d'une joueuse de la base"));
                    auto* prenom = e.findChild<QLineEdit*>(QStringLiteral("prenom"));
                    prenom->selectAll();
                    QTest::keyClicks(prenom, QStringLiteral("Marie-Claire"));
                    Choisir(e, "simple", QStringLiteral("N4"));
                    EXPECT_EQ(e.findChild<QComboBox*>(QStringLiteral("double"))->currentText(),
                              QStringLiteral("N4"));
                    QTest::mouseClick(Bouton(e, "IDOK"), Qt::LeftButton);
                },
                "101");
        EXPECT_EQ(Lignes(d)[2], "DURAND Marie-Claire\t" + Licence(1000003) +
                                    "\tN4\ttc paris\t1995\t\t3");
        EXPECT_EQ(Commande(d, "40020")->text(), QStringLiteral("A&nnuler modification"));
    }));
    const std::vector<Ligne> b = LireBase(Base());
    ASSERT_EQ(b.size(), 9u);
    EXPECT_EQ(b[2].simple, "N4");
    EXPECT_EQ(b[2].id, 3);
}

// Three merges in a row. After DURAND's deletion the base has eight; memes.dbf brings him back for
// nine, the same file again adds none, and plus.dbf adds NOUVEAU for ten. Players already there
// are skipped, and new ones go to the end of the file.
TEST_F(Navigateur, RecoveringPlayersAppendsOnlyThoseTheBaseLacks) {
    EcrireBase(Base(), Classes());
    // The same players, and the same with one more.
    const std::string memes = m_Installation.Chemin("memes.dbf");
    const std::string plus = m_Installation.Chemin("plus.dbf");
    EcrireBase(memes, Classes());
    std::vector<Fiche> f = Classes();
    f.push_back({"NOUVEAU", "Yves", Licence(3000001), "30", "", "1960", 'H'});
    EcrireBase(plus, f);
    Demarrer(kAuto);
    Repondeur oui({QMessageBox::Yes});
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        // A deletion first leaves a gap in the numbers.
        ASSERT_TRUE(CliquerLigne(d, QStringLiteral("DURAND")));
        QTest::keyClick(Liste(d), Qt::Key_Delete);
        ASSERT_EQ(LireBase(Base()).size(), 8u);

        Pendant([&] { Commande(d, "40015")->trigger(); },
                [&](QWidget& w) { ChoisirFichier(w, memes); }, "fichier");
        // DURAND is back: his licence was no longer in the base.
        EXPECT_EQ(LireBase(Base()).size(), 9u);
        Pendant([&] { Commande(d, "40015")->trigger(); },
                [&](QWidget& w) { ChoisirFichier(w, memes); }, "fichier");
        EXPECT_EQ(LireBase(Base()).size(), 9u);
        Pendant([&] { Commande(d, "40015")->trigger(); },
                [&](QWidget& w) { ChoisirFichier(w, plus); }, "fichier");
    }));
    const std::vector<Ligne> b = LireBase(Base());
    ASSERT_EQ(b.size(), 10u);
    // Numbered after the highest number: none is given twice.
    EXPECT_EQ(b[8].nom, "DURAND");
    // The highest number left is 9, so DURAND gets 10 and NOUVEAU 11. The old 3 is not used again,
    // and numbering from the count of eight records would have given 9, which is NOEL's.
    EXPECT_EQ(b[8].id, 10);
    EXPECT_EQ(b[9].nom, "NOUVEAU");
    EXPECT_EQ(b[9].id, 11);
    const std::vector<std::string> m = Messages();
    EXPECT_EQ(std::count(m.begin(), m.end(), "La Base G\xe9n\xe9rale des Joueurs contient 9 joueurs"),
              2);
    EXPECT_EQ(m.back(), "La Base G\xe9n\xe9rale des Joueurs contient 10 joueurs");
}

// Two kinds of wrong file are offered to both commands: a true dBase table with a lone NOM column,
// and plain text under a .dbf name. Each of the four attempts must give the structure message and
// leave the nine records alone.
TEST_F(Navigateur, AForeignTableIsRefusedAndTheBaseKept) {
    EcrireBase(Base(), Classes());
    const std::string etranger = m_Installation.Chemin("etranger.dbf");
    {
        vtr::dbase::CMoteurDbf moteur;
        vtr::dbase::CTableDbf t(moteur);
        const vtr::dbase::ChampDbf champs[] = {{"NOM", 'C', 20, 0}, {"", 0, 0, 0}};
        ASSERT_EQ(t.Creer(etranger, champs, true), 0);
        t.Fermer();
    }
    const std::string texte = m_Installation.Chemin("texte.dbf");
    std::FILE* fichier = std::fopen(texte.c_str(), "wb");
    std::fputs("NOM;PRENOM\nDUPONT;Jean\n", fichier);
    std::fclose(fichier);
    Demarrer(kAuto);
    Repondeur oui({QMessageBox::Yes});
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        for (const char* commande : {"40017", "40015"})
            for (const std::string& f : {etranger, texte})
                Pendant([&] { Commande(d, commande)->trigger(); },
                        [&](QWidget& w) { ChoisirFichier(w, f); }, "fichier");
    }));
    EXPECT_EQ(LireBase(Base()).size(), 9u);
    const std::vector<std::string> m = Messages();
    EXPECT_EQ(std::count(m.begin(), m.end(), vtr::playerbase::kMessageStructure), 4);
}

TEST_F(Navigateur, RecoveringABaseReplacesItAfterTheQuestion) {
    EcrireBase(Base(), Classes());
    const std::string autre = m_Installation.Chemin("autre.dbf");
    EcrireBase(autre, {{"SEUL", "Yves", Licence(3000001), "30", "", "1960", 'H'}});
    Demarrer(kAuto);
    Repondeur oui({QMessageBox::Yes});
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        Pendant([&] { Commande(d, "40017")->trigger(); },
                [&](QWidget& w) { ChoisirFichier(w, autre); }, "fichier");
        EXPECT_EQ(Noms(Lignes(d)), std::vector<std::string>{"SEUL"});
    }));
    ASSERT_FALSE(oui.m_Textes.empty());
    EXPECT_TRUE(oui.m_Textes[0].startsWith(QStringLiteral("Les joueurs actuels de la base")));
    EXPECT_EQ(LireBase(Base()).size(), 1u);
    // The base before is the backup.
    const std::string bak = m_Installation.Chemin("bak.dbf");
    // copy_file throws when its source does not exist, so a missing backup fails the test here.
    // The nine records are then read from the copy.
    std::filesystem::copy_file(vtr::playerbase::NomSauvegarde(Base()), bak);
    EXPECT_EQ(LireBase(bak).size(), 9u);
}

TEST_F(Navigateur, CopyingTheBaseWritesTheChosenFile) {
    EcrireBase(Base(), Classes());
    Demarrer(kAuto);
    // The name is given without an extension; the copy must add .DBF, in capitals, which matters
    // where file names are case-sensitive.
    const std::string copie = m_Installation.Chemin("copie");
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        Pendant([&] { Commande(d, "40016")->trigger(); },
                [&](QWidget& w) { ChoisirFichier(w, copie); }, "fichier");
    }));
    EXPECT_EQ(LireBase(copie + ".DBF").size(), 9u);
}

} // namespace
