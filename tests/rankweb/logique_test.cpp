// The updater's rules that need no service: check letters, expiry dates,
// the reading of answers, the COMMENT mark, the command line and settings.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/clock.h"
#include "platform/inifile.h"
#include "platform/tempdir.h"
#include "tests/platform/testfiles.h"
#include "web/rankweb/licence.h"
#include "web/rankweb/majclassements.h"
#include "web/rankweb/reglages.h"
#include "web/rankweb/serviceclassements.h"

namespace {

using namespace vtr::rankweb;
using namespace std::string_literals;

// Gives the clock value of a local calendar time. std::tm counts years from 1900 and months from
// 0, so June 2026 is stored as 126 and 5.
std::int64_t Local(int annee, int mois, int jour, int heure, int minute = 0) {
    std::tm t{};
    t.tm_year = annee - 1900;
    t.tm_mon = mois - 1;
    t.tm_mday = jour;
    t.tm_hour = heure;
    t.tm_min = minute;
    // With -1 mktime finds out whether summer time applies. A 0 would read June as winter time
    // and, where clocks change, push 23:59 into the next day.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// The letters run in a cycle of 23 that leaves out I, O and Q: 8 gives H, 9 gives J, 14 gives P
// and 15 gives R. After Z at 23 the cycle restarts, so 24 is A again; 1000009 leaves 15 when
// divided by 23, hence R.
TEST(LicenceMaj, LettreDesSeptPremiersChiffres) {
    struct Cas {
        long numero;
        char lettre;
    } cas[] = {{1, 'A'}, {8, 'H'}, {9, 'J'}, {14, 'P'}, {15, 'R'}, {23, 'Z'}, {24, 'A'}, {1000009, 'R'}};
    for (const auto& c : cas)
        EXPECT_EQ(LettreLicence(c.numero), c.lettre) << c.numero;

    // Anything after the eighth character is ignored, blanks or not. The letter itself must be the
    // right capital: 0000009j is refused, and so is a licence that stops after its seven digits.
    struct Verif {
        const char* licence;
        bool valide;
    } verifs[] = {
        {"0000009J", true},   {"0000009J   ", true}, {"0000009K", false}, {"0000014P", true},
        {"0000015R", true},   {"0000023Z", true},   {"0000009j", false}, {"0000009", false},
        {"", false},          {"ABCDEFGZ", false},  {"0000001A", true},  {"0000001AXY", true},
    };
    for (const auto& v : verifs)
        EXPECT_EQ(VerifierLettreLicence(v.licence), v.valide) << v.licence;
    // Letters in the number end it, as the usual conversion does: "12AB567"
    // reads 12, whose letter is M.
    EXPECT_TRUE(VerifierLettreLicence("12AB567M"));
}

TEST(LicenceMaj, ExpireLeJourMemeDeSonEcheance) {
    // IsClassementPerime and DateDansDeuxJours take today from this clock. Later calls of set
    // still act through portee, so horloge is declared first and outlives it.
    vtr::FixedClock horloge(Local(2026, 6, 15, 10, 30));
    vtr::ScopedClock portee(horloge);
    // Dates are whole numbers reading day, month, year, so a leading zero is lost: 10127 is 1
    // January 2027. They cannot be compared as plain numbers: 311225 is larger than 160626, yet it
    // is the earlier day. Zero counts as expired too.
    struct Cas {
        long n;
        int perime;
    } cas[] = {{0, 1}, {10099, 1}, {150626, 1}, {140626, 1}, {160626, 0}, {10127, 0}, {311225, 1}};
    for (const auto& c : cas)
        EXPECT_EQ(IsClassementPerime(c.n), c.perime) << c.n;
    // Just after midnight the day itself has expired; just before, not yet.
    horloge.set(Local(2026, 6, 15, 23, 59) + 59);
    EXPECT_EQ(IsClassementPerime(160626), 0);
    horloge.set(Local(2026, 6, 16, 0, 0) + 1);
    EXPECT_EQ(IsClassementPerime(160626), 1);
    horloge.set(Local(2026, 12, 30, 12));
    EXPECT_EQ(DateDansDeuxJours(), 10127);
}

// A malformed answer is refused whole with error 4: a bad date leaves nombre at 7 even though
// nb='2' is readable. An error sent by the service, such as 2, is kept as it stands. A past or
// impossible date is no refusal; it becomes two days after the fixed 15 June, 170626.
TEST(ReponseService, LesAttributsSontLusOuLaReponseRefusee) {
    vtr::FixedClock horloge(Local(2026, 6, 15, 12));
    vtr::ScopedClock portee(horloge);
    struct Cas {
        const char* nom;
        // The case with zero bytes needs the s suffix: built from a plain literal, the string
        // would stop at its first byte and be empty.
        std::string reponse;
        int erreur, nombre;
        long expiration;
    } cas[] = {
        {"servie", "<joueurs err='0' expire='311230' nb='2'></joueurs>", 0, 2, 311230},
        {"surcharge", "<joueurs err='2'></joueurs>", 2, 7, 10101},
        {"date passee", "<joueurs err='0' expire='010120' nb='1'></joueurs>", 0, 1, 170626},
        {"date impossible", "<joueurs err='0' expire='993499' nb='1'></joueurs>", 0, 1, 170626},
        {"sans fin", "<joueurs err='0' expire='311230' nb='2'>", 4, 7, 10101},
        {"vide", "", 4, 7, 10101},
        {"lettres pour l'erreur", "<joueurs err='x' expire='311230' nb='2'></joueurs>", 4, 7, 10101},
        {"lettres pour la date", "<joueurs err='0' expire='31l230' nb='2'></joueurs>", 4, 7, 10101},
        {"lettres pour le nombre", "<joueurs err='0' expire='311230' nb='2x'></joueurs>", 4, 7, 10101},
        {"nombre negatif", "<joueurs err='0' expire='311230' nb='-3'></joueurs>", 4, 7, 10101},
        {"nombre immense", "<joueurs err='0' expire='311230' nb='99999999999999999999'></joueurs>",
         4, 7, 10101},
        {"quote manquante", "<joueurs err='0</joueurs>", 4, 7, 10101},
        {"sans element", "<autre err='0' expire='311230' nb='2'></joueurs>", 4, 7, 10101},
        {"octets nuls", "\0<joueurs err='0' expire='311230'\0 nb='3'></joueurs>"s, 0, 3,
         311230},
        {"apres la fin", "<joueurs err='0'></joueurs> expire='311230' nb='3'", 0, 7, 10101},
    };
    for (const auto& c : cas) {
        EtatReponse etat;
        // No answer in the table carries 7 or 10101, so finding them afterwards shows the field
        // was left alone, as when expire and nb stand only after the closing tag.
        etat.nombre = 7;
        etat.expiration = 10101;
        AnalyserReponse(c.reponse, etat);
        EXPECT_EQ(etat.erreur, c.erreur) << c.nom;
        EXPECT_EQ(etat.nombre, c.nombre) << c.nom;
        EXPECT_EQ(etat.expiration, c.expiration) << c.nom;
    }
}

TEST(ReponseService, ClassementDUneLicence) {
    // The announced nb='4' does not bound the search: 1000006G, the sixth licence, is still found.
    // The control byte's text is split in two literals because \x01 directly followed by 5 would
    // be read as a single longer escape.
    const std::string r = "<joueurs err='0' expire='311230' nb='4'>"
                          "<lic>1000001B</lic><clt>15/4</clt>"
                          "<lic>1000002C</lic><clt> 30 </clt>"
                          "<lic>1000003D</lic>"
                          "<lic>1000004E</lic><clt>15/4-TROPLONG</clt>"
                          "<lic>1000005F</lic><clt>1\x01" "5</clt>"
                          "<lic>1000006G</lic><clt></clt>"
                          "</joueurs><lic>1000007H</lic><clt>NC</clt>";
    EtatReponse etat;
    AnalyserReponse(r, etat);
    ASSERT_EQ(etat.erreur, 0);
    // Two kinds of nothing are kept apart. An empty result means the service knows the licence but
    // gives no ranking; ERR means no usable ranking was found, so the record has to stay as it is.
    struct Cas {
        const char* licence;
        const char* classement;
    } cas[] = {
        {"1000001B", "15/4"},    {"1000001B  ", "15/4"}, {"1000002C", "30"},
        {"1000003D", ""},        // known, no ranking: not the next licence's
        {"1000004E", "ERR"},     // too long for the base
        {"1000005F", "ERR"},     // a control byte
        {"1000006G", ""},        {"1000007H", "ERR"}, // after the end
        {"1000009K", "ERR"},     {"", "ERR"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ClassementLicence(r, etat, c.licence), c.classement) << c.licence;
    // An answer that knows no licence, or an error, leaves every record as
    // it is instead of blanking the batch.
    for (const char* autre : {"<joueurs err='0' expire='311230' nb='0'><lic>1000001B</lic><clt>5/6</clt></joueurs>",
                              "<joueurs err='3' expire='311230' nb='1'><lic>1000001B</lic><clt>5/6</clt></joueurs>"}) {
        EtatReponse e;
        AnalyserReponse(autre, e);
        EXPECT_EQ(ClassementLicence(autre, e, "1000001B"), "ERR") << autre;
    }
}

TEST(Commentaire, LaMarqueSAjouteOuSeRetireSansToucherAuxNotes) {
    const std::string m = kMarqueLicenceErronee;
    // With vide true the mark goes in front, followed by a blank, and is not repeated when already
    // there. With vide false it is removed together with the blank beside it, whether it stands
    // first or last.
    struct Cas {
        std::string avant;
        bool vide;
        std::string apres;
    } cas[] = {
        {"", true, m},
        {"gaucher", true, m + " gaucher"},
        {m + " gaucher", true, m + " gaucher"},
        {m, false, ""},
        {m + " gaucher", false, "gaucher"},
        {"arbitre " + m, false, "arbitre"},
        {"gaucher", false, "gaucher"},
        {std::string(90, 'n'), true, std::string(90, 'n')}, // no room: the notes stay whole
    };
    for (const auto& c : cas)
        EXPECT_EQ(CommentaireApres(c.avant, c.vide, 100), c.apres) << c.avant;
}

TEST(LancementRankWeb, LigneDeCommandeTypeEtReglages) {
    // Of the values tried, only -v 0 means an automatic start; 1, 7 or no value count as a user's
    // request. The words after -b are joined with blanks, which restores a path split at one, so
    // -b must come last: placed before -v 0 it gives no base.
    struct Cas {
        std::vector<std::string> args;
        bool demande;
        std::string base;
    } cas[] = {
        {{"-v", "0", "-b", "/data/BD_FFT.DBF"}, false, "/data/BD_FFT.DBF"},
        {{"-v", "1", "-b", "/data/bd_fft.dbf"}, true, "/data/bd_fft.dbf"},
        {{"-v", "7", "-b", "/data/notes.txt"}, true, ""},
        {{"-b", "/d/BD_TT.DBF"}, true, "/d/BD_TT.DBF"},
        {{"-v", "0", "-b", "/mes", "bases/BD_FFT.DBF"}, false, "/mes bases/BD_FFT.DBF"},
        {{"-b", "/d/BD_TT.DBF", "-v", "0"}, false, ""},
        {{}, true, ""},
        {{"-v"}, true, ""},
    };
    for (const auto& c : cas) {
        const LigneCommande l = LireLigneCommande(c.args);
        EXPECT_EQ(l.demandeUtilisateur, c.demande);
        EXPECT_EQ(l.base, c.base);
    }
    EXPECT_EQ(FichierReglages("/data/BD_FFT.DBF"), "/data/vantrel.ini");
    EXPECT_EQ(TypeClassement("/data/BD_FFT.DBF"), "FFT");
    EXPECT_EQ(TypeClassement("/data/BD_ABCDEFGHIJ.DBF"), "ABCDEFG");
    EXPECT_EQ(TypeClassement("BD.DBF"), "");

    vtr::TempDir dossier("vtrrank");
    const std::string ini = dossier.filePath("vantrel.ini");
    Reglages r = LireReglages(ini);
    EXPECT_EQ(AdresseService(r, "FFT"), "https://www.vantrel.fr/ws/12/vtrrankweb/FFT.php");
    vtr::IniFile(ini).setString(kSectionService, "url", "https://localhost:8443/");
    r = LireReglages(ini);
    // A base's name cannot change the address beyond its own page.
    EXPECT_EQ(AdresseService(r, "F?x#/.."), "https://localhost:8443/ws/12/vtrrankweb/F%3Fx%23%2F...php");

    // Bit 0x40 of the shared options: read with 64 by default, written from
    // the stored value or 71, nothing else changed.
    EXPECT_TRUE(IsMajAuto(ini));
    // Nothing is stored under Options yet, so the write starts from 71, which is 64 + 7; clearing
    // bit 0x40 leaves 7.
    ASSERT_TRUE(SetMajAuto(ini, false));
    EXPECT_EQ(vtr::IniFile(ini).getString(kSectionBase, "Options"), "7");
    EXPECT_FALSE(IsMajAuto(ini));
    vtr::IniFile(ini).setString(kSectionBase, "Options", "16");
    ASSERT_TRUE(SetMajAuto(ini, true));
    EXPECT_EQ(vtr::IniFile(ini).getString(kSectionBase, "Options"), "80");
}

TEST(MessageFinal, SelonLeStatutEtLeLancement) {
    // Success is announced on both kinds of start, while an overloaded service (2) is reported
    // only to someone who asked. Status -1 is silent even then. Statuses without a text of their
    // own, such as 57, get the general message and no icon.
    struct Cas {
        int statut;
        bool demande;
        bool montre;
        const char* debut;
        IconeMessage icone;
    } cas[] = {
        {0, true, true, "Les classements de la base de joueurs ont correctement", IconeMessage::information},
        {0, false, true, "Les classements de la base de joueurs ont correctement", IconeMessage::information},
        {2, true, true, "Site de la f", IconeMessage::erreur},
        {2, false, false, "", IconeMessage::aucune},
        {3, true, true, "Le site de la f", IconeMessage::erreur},
        {4, true, true, "Service Web non disponible", IconeMessage::erreur},
        {100, true, true, "Impossible d'ouvrir", IconeMessage::erreur},
        {-3, true, true, "Tous les classements", IconeMessage::avertissement},
        {-2, true, true, "Mise \xe0 jour annul", IconeMessage::avertissement},
        {-1, true, false, "", IconeMessage::aucune},
        {-4, true, true, "Les classements n'ont pas", IconeMessage::aucune},
        {57, true, true, "Les classements n'ont pas", IconeMessage::aucune},
    };
    for (const auto& c : cas) {
        std::string texte;
        IconeMessage icone = IconeMessage::aucune;
        EXPECT_EQ(MessageFinal(c.statut, c.demande, texte, icone), c.montre) << c.statut;
        if (c.montre) {
            EXPECT_EQ(texte.rfind(c.debut, 0), 0u) << c.statut << " " << texte;
            EXPECT_EQ(icone, c.icone) << c.statut;
        }
    }
}

} // namespace
