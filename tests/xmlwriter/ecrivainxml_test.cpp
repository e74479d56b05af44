// The XML writer: its layout, escaping, numbers and amounts, what an
// independent parser reads back of every byte, and failures of the disk.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "filters/common/ecrivainxml.h"
#include "filters/common/modulexml.h"
#include "platform/codepage.h"
#include "platform/tempdir.h"
#include "tests/common/commandes.h"

namespace {

std::string lire(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool existe(const std::string& chemin) {
    return ::access(chemin.c_str(), F_OK) == 0;
}

class Ecrivain : public ::testing::Test {
protected:
    vtr::TempDir dossier;
    std::string chemin = dossier.path() + "/sortie.xml";
};

TEST_F(Ecrivain, LayoutOfElementsAttributesAndEmptyElements) {
    {
        CEcrivainXml x(chemin);
        ASSERT_TRUE(x.IsOuvert());
        x.EcrirePrologue();
        x.OuvrirElement("vtr");
        x.AjouterAttribut("version", "1.12.0.0");
        x.OuvrirElement("courts");
        x.AjouterAttributEntier("nb", 0);
        EXPECT_TRUE(x.FermerElement());
        x.EcrireElement("nom", "Open");
        x.FermerTout();
        EXPECT_FALSE(x.FermerElement());
        EXPECT_TRUE(x.Fermer());
        EXPECT_FALSE(x.Fermer()) << "closed already";
    }
    EXPECT_EQ(lire(chemin), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                            "<vtr version=\"1.12.0.0\">\r\n"
                            "  <courts nb=\"0\">\r\n"
                            "  </courts>\r\n"
                            "  <nom>Open</nom>\r\n"
                            "</vtr>\r\n");
}

TEST_F(Ecrivain, SpecialCharactersNumbersAndLetters) {
    {
        CEcrivainXml x(chemin);
        x.OuvrirElement("r");
        // Quotes and markup in an attribute are escaped as in a text.
        x.AjouterAttribut("type", "a\"<b>&'");
        x.AjouterAttributCar("sexe", '\0');
        x.AjouterAttributCar("s", 'H');
        x.EcrireElement("t", "<&\"'>");
        x.AjouterAttribut("trop", "tard"); // not after a start tag: ignored
        x.EcrireElementEntier("e", 40000);
        x.EcrireElementLong("l", 40000);
        x.AjouterAttributEntier("x", 1);
        x.EcrireElementCar("c", '\0');
        x.EcrireElementCar("d", 'F');
        x.Fermer();
    }
    EXPECT_EQ(lire(chemin), "\r\n<r type=\"a&quot;&lt;b&gt;&amp;&apos;\" sexe=\"\" s=\"H\">"
                            "\r\n  <t>&lt;&amp;&quot;&apos;&gt;</t>"
                            "\r\n  <e>-25536</e>\r\n  <l>40000</l>"
                            "\r\n  <c></c>\r\n  <d>F</d>\r\n");
}

TEST(Montants, TextOfAmounts) {
    const struct {
        float montant;
        const char* texte;
    } cas[] = {{12.5f, "12.50"},      {0.005f, "0.00"},        {0.0f, ""},        {-0.0f, ""},
               {1234.56f, "1234.56"}, {-2.5f, "-2.50"},        {-1.23f, "-1.23"}, {-0.5f, "-0.50"},
               {0.29f, "0.29"},       {1e9f, "1000000000.00"}, {0.01f, "0.01"}};
    for (const auto& c : cas)
        EXPECT_EQ(CEcrivainXml::FormaterMontant(c.montant), c.texte) << c.montant;
}

// Every byte but NUL, in a text and in an attribute, as Python's parser
// reads them back: the character that 1252 gives the byte, the control
// bytes XML cannot carry left out. xmllint checks the file too.
TEST_F(Ecrivain, EveryByteReadBackByIndependentParsers) {
    if (!essai::Disponible("python3") || !essai::Disponible("xmllint"))
        GTEST_SKIP() << "python3 or xmllint missing";
    std::string tous;
    for (int b = 1; b < 256; ++b)
        tous += static_cast<char>(b);
    {
        CEcrivainXml x(chemin);
        x.EcrirePrologue();
        x.OuvrirElement("vtr");
        x.AjouterAttribut("a", tous);
        x.EcrireElement("t", tous);
        x.EcrireElement("u", "\r\n\r");
        x.FermerTout();
        ASSERT_TRUE(x.Fermer());
    }
    const essai::Resultat lint = essai::Executer({"xmllint", "--noout", chemin});
    EXPECT_EQ(lint.code, 0) << lint.erreurs;

    const essai::Resultat py =
        essai::Executer({"python3", "-c",
                         "import sys, xml.etree.ElementTree as E\n"
                         "r = E.parse(sys.argv[1]).getroot()\n"
                         "out = [r.get('a'), r.find('t').text, r.find('u').text]\n"
                         "sys.stdout.buffer.write('\\0'.join(out).encode('utf-8'))\n",
                         chemin});
    ASSERT_EQ(py.code, 0) << py.erreurs;
    std::string attendu;
    for (int b = 1; b < 256; ++b)
        if (b >= 0x20 || b == '\t' || b == '\n' || b == '\r') attendu += static_cast<char>(b);
    const std::string utf8 = vtr::cp1252ToUtf8(attendu);
    EXPECT_EQ(py.sortie, utf8 + '\0' + utf8 + '\0' + "\r\n\r");
}

// Bytes 0x80-0x9F stand for 1252's characters, never for the control
// characters ISO-8859-1 puts there.
TEST(Echappement, BytesThatLatin1GivesToControls) {
    EXPECT_EQ(EchapperTexteXml("\x80\x85\x9F\xA0\xE9"), "&#8364;&#8230;&#376;\xA0\xE9");
    EXPECT_EQ(EchapperTexteXml("\x81\x8D"), "&#129;&#141;");
    EXPECT_EQ(EchapperTexteXml("a\x01\x1F"
                               "b\tc"),
              "ab&#9;c");
}

// A file size limit makes the writes fail midway, in a child so that the
// limit stays there: nothing of the new file is left, an older file of the
// same name is kept whole, and the writer says it failed.
TEST_F(Ecrivain, AWriteThatFailsMidwayLeavesNoPartialFile) {
    const std::string ancien = "<?xml version=\"1.0\"?><ancien/>";
    {
        std::ofstream f(dossier.path() + "/garde.xml", std::ios::binary);
        f << ancien;
    }
    for (const std::string& cible : {chemin, dossier.path() + "/garde.xml"}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit lim{8192, 8192};
            ::setrlimit(RLIMIT_FSIZE, &lim);
            CEcrivainXml x(cible);
            x.EcrirePrologue();
            x.OuvrirElement("vtr");
            for (int i = 0; i < 20000; ++i)
                x.EcrireElement("joueur", "DUPONT Jean-Pierre de la Fontaine");
            x.FermerTout();
            const bool echec = x.IsEchec();
            const bool ferme = x.Fermer();
            std::_Exit(!ferme && echec ? 0 : 1);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
        ASSERT_TRUE(WIFEXITED(statut));
        EXPECT_EQ(WEXITSTATUS(statut), 0) << "the failure was reported as success";
    }
    EXPECT_FALSE(existe(chemin));
    EXPECT_EQ(lire(dossier.path() + "/garde.xml"), ancien);
    // No temporary is left behind either.
    const essai::Resultat ls = essai::Executer({"ls", "-A", dossier.path()});
    EXPECT_EQ(ls.sortie, "garde.xml\n");
}

TEST_F(Ecrivain, AFileThatCannotBeCreated) {
    CEcrivainXml x(dossier.path() + "/absent/sortie.xml");
    EXPECT_FALSE(x.IsOuvert());
    x.EcrirePrologue();
    x.OuvrirElement("vtr");
    EXPECT_FALSE(x.FermerElement());
    EXPECT_FALSE(x.Fermer());
}

TEST_F(Ecrivain, ModuleSettingsAndVersion) {
    const std::string ini = dossier.path() + "/vantrel.ini";
    {
        std::ofstream f(ini);
        f << "[VtrFilterXml32]\nA=42\nB=-7x\nC=abc\n";
    }
    SetCheminIniModule(ini);
    EXPECT_EQ(LireIniEntier("vtrfilterxml32", "a", "0"), 42);
    EXPECT_EQ(LireIniEntier("VtrFilterXml32", "B", "0"), -7);
    EXPECT_EQ(LireIniEntier("VtrFilterXml32", "C", "5"), 0);
    EXPECT_EQ(LireIniEntier("VtrFilterXml32", "D", "12"), 12);
    SetCheminIniModule({});
    EXPECT_EQ(GetInfosVersion(reinterpret_cast<const void*>(&lire)), "1.12.0.0");
    EXPECT_EQ(GetInfosVersion(nullptr), "");
}

} // namespace
