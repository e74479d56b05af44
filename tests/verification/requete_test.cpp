// What the checks send and open: encoded values, normalised names, the
// service's page, the one redirect allowed, and the page kept for the
// browser.
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/tempdir.h"
#include "tools/toolbox/verificationrequete.h"

using namespace vtr::toolbox;

TEST(RequeteVerification, ValuesAreFormEncoded) {
    const std::pair<std::string, std::string> cas[] = {
        {"1234567X", "1234567X"},
        {"a b", "a+b"},
        {"*-._", "*-._"},
        {"&=?#%+", "%26%3D%3F%23%25%2B"},
        {"D'ARTAGNAN/X", "D%27ARTAGNAN%2FX"},
        {"\xE9\xFF\x80", "%E9%FF%80"},
        {std::string("a\0b\r\n", 5), "a%00b%0D%0A"},
        {"", ""},
    };
    for (const auto& [valeur, code] : cas)
        EXPECT_EQ(EncoderFormulaire(valeur), code) << valeur;

    EXPECT_EQ(RequeteLicence("1234567X", 'H', "xml"), "LICENCE=1234567X&SEXE=H&TYPE=xml");
    EXPECT_EQ(RequeteLicence("12&TYPE=x", 'F', "html"), "LICENCE=12%26TYPE%3Dx&SEXE=F&TYPE=html");
    EXPECT_EQ(RequeteNom("LE GALL & CO", "Anne=Marie", 'F'),
              "NOM=LE+GALL+%26+CO&PRENOM=Anne%3DMarie&SEXE=F&TYPE=html");
    EXPECT_EQ(RequeteLicence("1", '&', "xml"), "LICENCE=1&SEXE=%26&TYPE=xml");
    EXPECT_EQ(RequeteLicence("1", '\0', "xml"), "LICENCE=1&SEXE=&TYPE=xml");
    EXPECT_EQ(RequeteLicence("1 2", 'H', {}), "LICENCE=1+2&SEXE=H");
}

TEST(RequeteVerification, NamesAsTheServiceTakesThem) {
    const std::pair<std::string, std::string> prenoms[] = {
        {"\xC9milie", ""}, // accented capital E first: nothing left
        {"R\xE9mi", "R"},  // accented e second: the first letter only
        {"Jean-Pierre", "Jean-Pierre"},
        {"Ana\xEFs", "Ana"},
        {"", ""},
    };
    for (const auto& [prenom, envoye] : prenoms)
        EXPECT_EQ(NormaliserPrenom(prenom), envoye);
    const std::pair<std::string, std::string> noms[] = {
        {"M\xDCLLER", "M\xDCLLER"}, // u umlaut is kept
        {"LEF\xC8VRE", "LEFEVRE"},  // E grave made plain
        {"\xC0\xC7\xC8\xC9\xCA\xCB", "ACEEEE"},
        {"\xE0\xE7\xE8\xE9\xEA\xEB\xF9", "aceeeeu"},
        {"\xD9\xFC\xEE\xF4", "\xD9\xFC\xEE\xF4"}, // not in the list
    };
    for (const auto& [nom, envoye] : noms)
        EXPECT_EQ(NormaliserNomFamille(nom), envoye);
}

TEST(RequeteVerification, TheServicePageStaysOnHttpsAndItsPath) {
    const char* chemin = "/ws/12/controle";
    struct Cas {
        const char* base;
        const char* type;
        const char* page;
    } cas[] = {
        {"https://verif.example", "FFT", "https://verif.example/ws/12/controle/FFT.php"},
        {"https://verif.example/", "FFT", "https://verif.example/ws/12/controle/FFT.php"},
        {"https://verif.example:8443", "Swiss",
         "https://verif.example:8443/ws/12/controle/Swiss.php"},
        {"https://verif.example", "../../x?y#",
         "https://verif.example/ws/12/controle/%2E%2E%2F%2E%2E%2Fx%3Fy%23.php"},
        {"https://verif.example", "", ""},
        {"http://verif.example", "FFT", ""},
        {"file:///etc", "FFT", ""},
        {"javascript:alert(1)", "FFT", ""},
        {"https://moi@verif.example", "FFT", ""},
        {"https://verif.example/a b", "FFT", ""},
        {"", "FFT", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PageService(c.base, chemin, c.type), c.page) << c.base;
    EXPECT_EQ(PageService("https://verif.example", "autre/", "FFT"),
              "https://verif.example/autre/FFT.php");
}

TEST(RequeteVerification, OnlyARedirectToTheServicesOwnHostIsFollowed) {
    const std::string service = "https://localhost:8443/ws/12/controle/FFT.php";
    struct Cas {
        std::string reponse;
        Renvoi renvoi;
        const char* adresse;
    } cas[] = {
        {"<html><body>fiche</body></html>", Renvoi::Aucun, ""},
        {"location: https://localhost:8443/x", Renvoi::Aucun, ""},
        {"", Renvoi::Aucun, ""},
        {"Location: https://localhost:8443/fiche?id=12", Renvoi::Autorise,
         "https://localhost:8443/fiche?id=12"},
        {"Location:https://LOCALHOST:8443/fiche\r\n<html>", Renvoi::Autorise,
         "https://LOCALHOST:8443/fiche"},
        {"Location: file:///etc/passwd", Renvoi::Refuse, ""},
        {"Location: javascript:alert(1)", Renvoi::Refuse, ""},
        {"Location: https://ailleurs.example/fiche", Renvoi::Refuse, ""},
        {"Location: https://localhost.ailleurs.example:8443/", Renvoi::Refuse, ""},
        {"Location: https://localhost:8443@ailleurs.example/", Renvoi::Refuse, ""},
        {"Location: http://localhost:8443/fiche", Renvoi::Refuse, ""},
        {"Location: https://localhost:9443/fiche", Renvoi::Refuse, ""},
        {"Location: https://localhost/fiche", Renvoi::Refuse, ""},
        {"Location: //localhost:8443/fiche", Renvoi::Refuse, ""},
        {"Location: /fiche", Renvoi::Refuse, ""},
        {"Location: https://localhost:8443/a b", Renvoi::Refuse, ""},
        {"Location: https://localhost:8443/\x01", Renvoi::Refuse, ""},
        {"Location: ", Renvoi::Refuse, ""},
    };
    for (const Cas& c : cas) {
        std::string adresse = "avant";
        EXPECT_EQ(LireRenvoi(c.reponse, service, adresse), c.renvoi) << c.reponse;
        EXPECT_EQ(adresse, c.adresse) << c.reponse;
    }
    // The default port written out or left implicit is the same port.
    std::string adresse;
    EXPECT_EQ(
        LireRenvoi("Location: https://verif.example:443/f", "https://verif.example/s.php", adresse),
        Renvoi::Autorise);
    EXPECT_EQ(
        LireRenvoi("Location: https://verif.example/f", "http://verif.example/s.php", adresse),
        Renvoi::Refuse);
}

TEST(RequeteVerification, ThePageIsKeptInThePrivateFolder) {
    vtr::TempDir dossier("vtrverif");
    ASSERT_TRUE(dossier.ok());
    struct stat st {};
    ASSERT_EQ(::stat(dossier.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    std::string chemin;
    ASSERT_TRUE(EnregistrerPage(dossier, "FFT.html", std::string("<p>un\0deux</p>", 14), chemin));
    EXPECT_EQ(chemin, dossier.path() + "/FFT.html");
    ASSERT_TRUE(EnregistrerPage(dossier, "FFT.html", "<p>seconde</p>", chemin));
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream lu;
    lu << f.rdbuf();
    EXPECT_EQ(lu.str(), "<p>seconde</p>");
    ASSERT_EQ(::stat(chemin.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0u);

    for (const char* nom : {"", "..", "../FFT.html", "a/b.html"}) {
        EXPECT_FALSE(EnregistrerPage(dossier, nom, "x", chemin)) << nom;
        EXPECT_EQ(chemin, "");
    }
    vtr::TempDir parti("vtrverif");
    parti.remove();
    EXPECT_FALSE(EnregistrerPage(parti, "FFT.html", "x", chemin));
}
