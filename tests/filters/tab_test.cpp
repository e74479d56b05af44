// The text filter through the host: its parameters dialog and field box
// driven as the referee does, the delimited export read by Python's csv
// module, the round trip of every field, and the lines import keeps.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

#include "filters/tab/colonnestab.h"
#include "filters/tab/fieldbox.h"
#include "platform/codepage.h"
#include "platform/inifile.h"
#include "tests/dbase/pairs.h"
#include "tests/filters/environnement.h"

using namespace filtres;
using namespace vtrtest;
using namespace vtr::filtretab;

namespace {

// Stops at the first NUL, or takes the whole field when it is full and has none, so nothing past
// its n bytes is read.
std::string Texte(const char* champ, std::size_t n) {
    return std::string(champ, strnlen(champ, n));
}
// The size comes from sizeof on the member, so this works only for members that are char arrays; a
// pointer member would give the size of the pointer.
#define TEXTE(j, champ) Texte((j).champ, sizeof((j).champ))

// Each test writes its column layout with Disposer, queues what to do in the dialog, and only then
// calls the import or export, because the dialog opens inside that call.
class FiltreTab : public ::testing::Test {
protected:
    Environnement env{{"VtrFilterTab32.so"}};
    vtr::TempDir dossier{"filtretab"};

    void Disposer(const Disposition& d) {
        ASSERT_TRUE(EcrireReglages(env.chemin("vantrel.ini"), d));
    }
    // The dialog accepted as it comes.
    void Accepter() {
        env.pilote.Ajouter([](QWidget* w) { Cliquer(w, "ok"); });
    }
};

// k picks the values that differ between players: k = 0 gives 'H', etranger 0 and assimile 1,
// while k = 1 gives 'F', 1 and 0. The two flags always differ, so swapping them in a round trip
// would show. strcpy checks no bounds, so each text must fit its field with its terminator.
DllJoueur Complet(const char* nom, int k) {
    DllJoueur j = Joueur(nom, "Pr\xe9nom", k % 2 ? 'F' : 'H');
    // This address holds both the quote and the ';' used as separator below, which a delimited
    // file can carry only if the field is quoted and its inner quotes are doubled.
    std::strcpy(j.adresse1, "1 rue \"du\" Parc; b\xe2t A");
    std::strcpy(j.adresse2, "2e \xe9tage");
    std::strcpy(j.codePostal, "75012");
    std::strcpy(j.ville, "Paris");
    std::strcpy(j.telephone1, "0102030405");
    std::strcpy(j.telephone2, "0607080910");
    std::strcpy(j.naissance, "25/06/1987");
    std::strcpy(j.classementSimple, "15/2");
    std::strcpy(j.classementDouble, "30");
    std::strcpy(j.club, "TC Essai");
    std::strcpy(j.email, "a@b.fr");
    std::strcpy(j.commentaire, "un commentaire");
    std::strcpy(j.nationalite, "FRA");
    j.etranger = static_cast<std::uint8_t>(k % 2);
    j.assimile = static_cast<std::uint8_t>(1 - k % 2);
    j.solde = 12.5f;
    return j;
}

TEST_F(FiltreTab, QuotedDelimitedExportReadsTheSameInPythonCsv) {
    Disposition d;
    d.type = DELIMITE;
    d.separateur = ';';
    d.guillemet = '"';
    d.colonnes = {{ID, 4}, {NOM, 20}, {ADRESSE1, 30}, {SOLDE, 6}, {SEXE, 1}, {CLUB, 20}};
    Disposer(d);
    env.ajouter({Complet("Dupr\xe9", 0), Complet("Martin", 1)});
    Accepter();
    const std::string sortie = dossier.filePath("joueurs");
    ASSERT_EQ(env.exporter(sortie), 1);
    const std::string brut = readFile(sortie + ".txt");
    // Compares the header with its line end included. If the file had no '\n', npos + 1 would wrap
    // to 0 and the empty substring would fail the comparison.
    EXPECT_EQ(brut.substr(0, brut.find('\n') + 1),
              "\"Id\";\"Nom\";\"Adresse 1\";\"Solde\";\"Sexe\";\"Club\"\r\n");
    // The number and the sex stand without quotes, 12.5 is written as 12.50, and each quote inside
    // the address is doubled.
    EXPECT_NE(
        brut.find("0;\"Dupr\xe9\";\"1 rue \"\"du\"\" Parc; b\xe2t A\";12.50;H;\"TC Essai\"\r\n"),
        std::string::npos)
        << brut;
    int statut = 0;
    // The quote argument is wrapped in single quotes so that the shell hands a bare '"' to the
    // script.
    auto rangs = lignes(sortieCommande(std::string(VTR_DEBIAN_PYTHON) + " " + VTR_LIRE_CSV + " '" +
                                           sortie + ".txt' ';' '\"'",
                                       &statut));
    ASSERT_EQ(statut, 0);
    ASSERT_EQ(rangs.size(), 3u);
    // The script's output is converted to Windows-1252 to match the bytes used here. The literals
    // are split after some \x1f because a following A, C, D, F or digit would be taken as part of
    // the hex escape.
    EXPECT_EQ(vtr::utf8ToCp1252(rangs[0]), "Id\x1fNom\x1f"
                                           "Adresse 1\x1fSolde\x1fSexe\x1f"
                                           "Club");
    EXPECT_EQ(vtr::utf8ToCp1252(rangs[1]), "0\x1f"
                                           "Dupr\xe9\x1f"
                                           "1 rue \"du\" Parc; b\xe2t A\x1f"
                                           "12.50\x1fH\x1fTC Essai");
    EXPECT_EQ(vtr::utf8ToCp1252(rangs[2]), "1\x1fMartin\x1f"
                                           "1 rue \"du\" Parc; b\xe2t A\x1f"
                                           "12.50\x1f"
                                           "F\x1fTC Essai");
}

struct Genre {
    const char* nom;
    int type;
};

class AllerRetour : public FiltreTab, public ::testing::WithParamInterface<Genre> {};

// Exports from one host, imports the file into another with the same layout, then compares the
// records field by field.
TEST_P(AllerRetour, ExportThenImportGivesBackEveryField) {
    Disposition d;
    d.type = GetParam().type;
    d.separateur = '|';
    // The delimited case quotes with an apostrophe, so the double quotes in the address travel as
    // ordinary characters.
    d.guillemet = d.type == DELIMITE ? '\'' : 0;
    // Going over the whole range brings a newly added kind into the layout by itself, but its
    // comparison must be added below by hand. The width of 40 leaves room for the longest sample
    // text, the 22 characters of adresse1.
    for (int g = ID + 1; g < NB_GENRES; ++g)
        d.colonnes.push_back({g, 40});
    // An unused column in fourth place: the import has to step over it without shifting the fields
    // that follow.
    d.colonnes.insert(d.colonnes.begin() + 3, {AUCUN, 3});
    Disposer(d);
    env.ajouter({Complet("Dupr\xe9", 0), Complet("Martin", 1)});
    Accepter();
    const std::string fichier = dossier.filePath("joueurs.txt");
    ASSERT_EQ(env.exporter(fichier), 1);

    // A second host starts without the players of the first, so what is compared can only come
    // from the file. It has its own vantrel.ini, hence the layout written again.
    Environnement autre{{"VtrFilterTab32.so"}};
    ASSERT_TRUE(EcrireReglages(autre.chemin("vantrel.ini"), d));
    autre.pilote.Ajouter([](QWidget* w) { Cliquer(w, "ok"); });
    ASSERT_TRUE(autre.importer(fichier));
    auto avant = env.joueurs();
    auto apres = autre.joueurs();
    ASSERT_EQ(apres.size(), 2u) << "our own header line names no player";
    for (std::size_t i = 0; i < 2; ++i) {
        const DllJoueur &a = avant[i], &b = apres[i];
        EXPECT_EQ(TEXTE(b, nom), TEXTE(a, nom));
        EXPECT_EQ(TEXTE(b, prenom), TEXTE(a, prenom));
        EXPECT_EQ(TEXTE(b, adresse1), TEXTE(a, adresse1));
        EXPECT_EQ(TEXTE(b, adresse2), TEXTE(a, adresse2));
        EXPECT_EQ(TEXTE(b, codePostal), TEXTE(a, codePostal));
        EXPECT_EQ(TEXTE(b, ville), TEXTE(a, ville));
        EXPECT_EQ(TEXTE(b, telephone1), TEXTE(a, telephone1));
        EXPECT_EQ(TEXTE(b, telephone2), TEXTE(a, telephone2));
        EXPECT_EQ(TEXTE(b, naissance), TEXTE(a, naissance));
        EXPECT_EQ(TEXTE(b, classementSimple), TEXTE(a, classementSimple));
        EXPECT_EQ(TEXTE(b, classementDouble), TEXTE(a, classementDouble));
        EXPECT_EQ(TEXTE(b, club), TEXTE(a, club));
        EXPECT_EQ(TEXTE(b, email), TEXTE(a, email));
        EXPECT_EQ(TEXTE(b, commentaire), TEXTE(a, commentaire));
        EXPECT_EQ(TEXTE(b, nationalite), TEXTE(a, nationalite));
        // The unary plus promotes these narrow types to int, so that a failure prints a number and
        // not a raw character.
        EXPECT_EQ(+b.sexe, +a.sexe);
        EXPECT_EQ(+b.etranger, +a.etranger);
        EXPECT_EQ(+b.assimile, +a.assimile);
        EXPECT_FLOAT_EQ(b.solde, a.solde);
    }
}

// The lambda makes nom the end of the test's name, as in ".../fixe"; GoogleTest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Genres, AllerRetour,
                         ::testing::Values(Genre{"fixe", LONGUEUR_FIXE},
                                           Genre{"tabulations", TABULATIONS},
                                           Genre{"delimite", DELIMITE}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(FiltreTab, LinesTheImportKeeps) {
    Disposition d;
    d.type = DELIMITE;
    d.separateur = ';';
    d.guillemet = '"';
    d.colonnes = {{NOM, 20}, {PRENOM, 20}, {COMMENTAIRE, 20}, {ETRANGER, 1}};
    Disposer(d);
    const std::string longue(600, 'x');
    // Each case gives a label, the bytes of the file and the surnames expected in order. The NUL
    // case passes its length of 25, because building a string from the bare literal would stop at
    // the NUL. An unclosed quote makes the separator part of the surname, giving "MARTIN;Anne".
    struct Cas {
        const char* quoi;
        std::string contenu;
        std::vector<std::string> noms;
    } cas[] = {
        {"last line without an end", "DUPONT;Jean\r\nMARTIN;Anne", {"DUPONT", "MARTIN"}},
        {"line of 600 characters",
         "DUPONT;Jean;" + longue + "\nMARTIN;Anne\n",
         {"DUPONT", "MARTIN"}},
        {"UTF-8", "DUPR\xc3\x89;L\xc3\xa9on\nMARTIN;Zo\xc3\xab\n", {"DUPR\xc9", "MARTIN"}},
        {"NUL bytes", std::string("DU\0PONT;Jean\nMARTIN;Anne\n", 25), {"DUPONT", "MARTIN"}},
        {"unclosed quote", "DUPONT;Jean\n\"MARTIN;Anne\n", {"DUPONT", "MARTIN;Anne"}},
        {"lines without surname", "\r\n\r\n;Jean\nDUPONT\n", {"DUPONT"}},
        {"nine bytes", "DUPONT;J\n", {}},
    };
    for (auto& c : cas) {
        // A new host for each case, so that players from the previous one do not add up.
        Environnement e{{"VtrFilterTab32.so"}};
        ASSERT_TRUE(EcrireReglages(e.chemin("vantrel.ini"), d));
        // The nine-byte file is expected to open no dialog. A click queued for it would stay
        // unused and make the Fini check fail.
        if (c.contenu.size() > 9) e.pilote.Ajouter([](QWidget* w) { Cliquer(w, "ok"); });
        const std::string f = dossier.filePath("entree.txt");
        writeFile(f, c.contenu);
        // The result is not checked here since the last case imports nobody; the list of surnames
        // decides.
        e.importer(f);
        EXPECT_TRUE(e.pilote.Fini()) << c.quoi;
        std::vector<std::string> noms;
        for (auto& j : e.joueurs())
            noms.push_back(TEXTE(j, nom));
        EXPECT_EQ(noms, c.noms) << c.quoi;
        if (std::string(c.quoi) == "line of 600 characters") {
            // Of the 600 characters the comment keeps the first 99, and MARTIN on the next line is
            // still read as a separate player.
            EXPECT_EQ(TEXTE(e.joueurs()[0], commentaire), std::string(99, 'x'));
        }
    }
}

TEST_F(FiltreTab, FieldBoxEditsTheFixedLayoutOverTheSample) {
    Disposition d;
    // The columns cover characters 0 to 9, 10 to 19 and 20 to 27, which is how the sample lines
    // below are padded.
    d.colonnes = {{NOM, 10}, {PRENOM, 10}, {LICENCE, 8}};
    Disposer(d);
    const std::string f = dossier.filePath("fixe.txt");
    writeFile(f, "DUPONT    Jean      1234567V\r\nMARTIN    Anne      7654321B\r\n");
    Disposition confirmee;
    // Runs while importer is waiting on the dialog, so the locals captured by reference are still
    // alive. A failed ASSERT leaves only this lambda, not the test.
    env.pilote.Ajouter([&](QWidget* w) {
        auto* boite = Enfant<CFieldBox>(w, "champs");
        ASSERT_NE(boite, nullptr);
        EXPECT_TRUE(Enfant<QRadioButton>(w, "longueurFixe")->isChecked());
        EXPECT_FALSE(Enfant<QLineEdit>(w, "delimiteur")->isEnabled());
        // Positions are multiples of the box's own character width, so the test does not depend on
        // the font. The height is five pixels below the header, among the sample lines.
        const int cw = boite->LargeurCaractere(), y = boite->HauteurEntete() + 5;
        QWidget* vue = boite->viewport();
        // A click on the first name's column selects it and shows its kind.
        QTest::mouseClick(vue, Qt::LeftButton, {}, QPoint(12 * cw + 2, y));
        EXPECT_EQ(boite->GetSelection(), 1);
        EXPECT_EQ(Enfant<QComboBox>(w, "genres")->currentIndex(), PRENOM);
        EXPECT_FALSE(Enfant<QPushButton>(w, "nouveau")->isEnabled());
        // Deleting it leaves an unused column: the licence stays at 20.
        Cliquer(w, "supprime");
        EXPECT_EQ(boite->GetGenre(1), AUCUN);
        // The unused column keeps its width of 10, so the start is still 10 + 10 = 20.
        EXPECT_EQ(boite->DebutColonne(2), 20);
        QTest::keyClick(boite, Qt::Key_End);
        EXPECT_EQ(boite->GetSelection(), 2);
        QTest::keyClick(boite, Qt::Key_Home);
        EXPECT_EQ(boite->GetSelection(), 0);
        // Characters 10 to 13 dragged over become a column of the club.
        QTest::mousePress(vue, Qt::LeftButton, {}, QPoint(10 * cw + 2, y));
        // The move is built by hand to state that the left button is held: a move event names no
        // button of its own but lists the pressed ones.
        QMouseEvent glisse(QEvent::MouseMove, QPointF(13 * cw + 2, y),
                           vue->mapToGlobal(QPointF(13 * cw + 2, y)), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(vue, &glisse);
        QTest::mouseRelease(vue, Qt::LeftButton, {}, QPoint(13 * cw + 2, y));
        // The range packs its start in the low 16 bits and its end, one past the last character,
        // above them: characters 10 to 13 give 10 and 14.
        EXPECT_EQ(boite->GetPlage(), 10 + 14 * 65536);
        Choisir(Enfant<QComboBox>(w, "genres"), CLUB);
        Cliquer(w, "modifie");
        // The new column takes 4 of the unused 10 characters and leaves 6, so the licence still
        // starts at 10 + 4 + 6 = 20.
        EXPECT_EQ(boite->Colonnes(),
                  (std::vector<Colonne>{{NOM, 10}, {CLUB, 4}, {AUCUN, 6}, {LICENCE, 8}}));
        // Dragging the licence's right edge in the header widens it.
        QTest::mousePress(vue, Qt::LeftButton, {}, QPoint(28 * cw, 3));
        QMouseEvent bord(QEvent::MouseMove, QPointF(30 * cw, 3),
                         vue->mapToGlobal(QPointF(30 * cw, 3)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vue, &bord);
        QTest::mouseRelease(vue, Qt::LeftButton, {}, QPoint(30 * cw, 3));
        // The edge was at 10 + 4 + 6 + 8 = 28; moving it two characters right turns the width of 8
        // into 10.
        EXPECT_EQ(boite->GetLargeur(3), 10);
        // Taken before the click on "ok", while the dialog is still on screen.
        w->grab().save(QString::fromStdString(dossier.filePath("dialogue.png")));
        Cliquer(w, "ok");
    });
    EXPECT_TRUE(env.importer(f));
    auto j = env.joueurs();
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(TEXTE(j[0], nom), "DUPONT");
    // Characters 10 to 13 now belong to the club, so the first name of the sample lands there.
    EXPECT_EQ(TEXTE(j[0], club), "Jean");
    EXPECT_EQ(TEXTE(j[0], licence), "1234567V");
    // The confirmed layout is kept in the settings.
    vtr::IniFile ini(env.chemin("vantrel.ini"));
    EXPECT_EQ(ini.getString("vtrfiltertab", "Champ0"), "Nom;10");
    // The unused column counts in the numbering: it is number 2, which makes the licence number 3.
    EXPECT_EQ(ini.getString("vtrfiltertab", "Champ3"), "Licence;10");
    // Only when VTR_CAPTURES names a directory is the picture copied out of the temporary folder.
    if (const char* garder = std::getenv("VTR_CAPTURES")) {
        std::string cmd = "cp '" + dossier.filePath("dialogue.png") + "' '" + garder + "/'";
        sortieCommande(cmd);
    }
}

TEST_F(FiltreTab, NewColumnsInTheSeparatedLayouts) {
    Disposition d;
    d.type = TABULATIONS;
    d.colonnes = {{NOM, 10}};
    Disposer(d);
    const std::string f = dossier.filePath("tab.txt");
    writeFile(f, "DUPONT\tJean\tParis\r\n");
    env.pilote.Ajouter([&](QWidget* w) {
        auto* boite = Enfant<CFieldBox>(w, "champs");
        EXPECT_EQ(boite->GetSeparateur(), '\t');
        // Starts from the first column. Each new column ends up last and selected, so after two
        // additions the selection is 2.
        QTest::keyClick(boite, Qt::Key_Home);
        Choisir(Enfant<QComboBox>(w, "genres"), PRENOM);
        Cliquer(w, "nouveau");
        Choisir(Enfant<QComboBox>(w, "genres"), VILLE);
        Cliquer(w, "nouveau");
        EXPECT_EQ(boite->Colonnes(), (std::vector<Colonne>{{NOM, 10}, {PRENOM, 10}, {VILLE, 10}}));
        EXPECT_EQ(boite->GetSelection(), 2);
        // On the round button itself, as the wide widget holds blank space.
        auto* delimite = Enfant<QRadioButton>(w, "delimite");
        QTest::mouseClick(delimite, Qt::LeftButton, {}, QPoint(8, delimite->height() / 2));
        EXPECT_TRUE(Enfant<QLineEdit>(w, "delimiteur")->isEnabled());
        EXPECT_FALSE(Enfant<QLineEdit>(w, "guillemet")->isEnabled());
        EXPECT_EQ(boite->GetSeparateur(), ';');
        // Back to tabs before accepting: the sample line holds no ';', so it could not be split
        // into its three fields with the separator just shown.
        QTest::mouseClick(Enfant<QRadioButton>(w, "tabulations"), Qt::LeftButton, {},
                          QPoint(8, 10));
        Cliquer(w, "ok");
    });
    EXPECT_TRUE(env.importer(f));
    auto j = env.joueurs();
    ASSERT_EQ(j.size(), 1u);
    // The columns added in the dialog already apply to the import that opened it.
    EXPECT_EQ(TEXTE(j[0], prenom), "Jean");
    EXPECT_EQ(TEXTE(j[0], ville), "Paris");
}

TEST_F(FiltreTab, CancelledDialogAndUnopenableFile) {
    env.pilote.Ajouter([](QWidget* w) { Cliquer(w, "annuler"); });
    EXPECT_EQ(env.exporter(dossier.filePath("x.txt")), 0);
    // This handler deals with the message box and keeps its text in boites, where the checks below
    // find it.
    env.pilote.Ajouter(env.pilote.Boite());
    env.importer(dossier.filePath("absent.txt"));
    ASSERT_EQ(env.pilote.boites.size(), 1u);
    // Only the fixed opening of 29 characters is compared; the rest of the message is left free.
    EXPECT_EQ(env.pilote.boites[0].substr(0, 29), "Erreur d'ouverture du fichier");
}

} // namespace
