// The forward XML scanner over small files written by the test.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/tempdir.h"
#include "web/common/lecteurxml.h"

namespace {

// Checks a reader that only moves forward through a file, and the decoding of entities.
// ChercherElement goes to the next tag of a name and returns 1 or 0, the attribute getters then
// answer for that tag, and the LireElement calls search and return the text in one go. Each search
// starts where the last one ended, so the order of calls in a test follows the order of the file.
class LecteurXml : public ::testing::Test {
protected:
    // The counter gives each file its own name, f1.xml, f2.xml, so readers in one test do not
    // share a file. The unnamed stream is closed at the end of its statement, before the path is
    // handed to a reader.
    std::string Fichier(const std::string& contenu) {
        const std::string chemin = dossier_.filePath("f" + std::to_string(++n_) + ".xml");
        std::ofstream(chemin, std::ios::binary) << contenu;
        return chemin;
    }
    vtr::TempDir dossier_{"vtrxml"};
    int n_ = 0;
};

TEST_F(LecteurXml, ValiditeParLeProlog) {
    // Blank lines before the prologue are accepted, and its attributes can be read before any
    // search.
    CLecteurXml avecProlog(Fichier("\r\n<?xml version=\"1.0\"?>\r\n<a>1</a>\r\n").c_str());
    EXPECT_TRUE(avecProlog.IsValide());
    EXPECT_STREQ(avecProlog.GetAttribut("version"), "1.0");
    CLecteurXml sansProlog(Fichier("<a>1</a>\r\n").c_str());
    EXPECT_FALSE(sansProlog.IsValide());
    CLecteurXml absent((dossier_.path() + "/absent.xml").c_str());
    EXPECT_FALSE(absent.IsValide());
    EXPECT_EQ(absent.ChercherElement("a"), 0);
    EXPECT_STREQ(absent.GetTexte(), "");
}

TEST_F(LecteurXml, ElementsDansLOrdreDuFichier) {
    // The item tags are never closed: the reader has to work without balanced tags.
    CLecteurXml x(Fichier("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                          "<channel>\r\n"
                          "<item a=\"1\" b=\"2\"><title>A &amp; B</title>\r\n"
                          "<item a=\"3\">\r\n<n></n><z>0</z><nb>-42x</nb>\r\n"
                          "<t>x<b>y</b></t>\r\n"
                          "</channel>\r\n")
                      .c_str());
    ASSERT_TRUE(x.IsValide());
    ASSERT_EQ(x.ChercherElement("item"), 1);
    EXPECT_STREQ(x.GetAttribut("b"), "2");
    EXPECT_STREQ(x.LireElement("title"), "A & B");
    ASSERT_EQ(x.ChercherElement("item"), 1);
    EXPECT_STREQ(x.GetAttribut("a"), "3");
    EXPECT_STREQ(x.GetAttribut("b"), "");
    EXPECT_EQ(x.GetAttributLong("b"), CLecteurXml::kAbsent);
    // An empty element counts as absent, which keeps it apart from a real 0 in the next check.
    EXPECT_EQ(x.LireElementLong("n"), CLecteurXml::kAbsent);
    EXPECT_EQ(x.LireElementLong("z"), 0);
    EXPECT_EQ(x.LireElementEntier("nb"), -42);
    // Nested tags are taken into the outer element's text.
    EXPECT_STREQ(x.LireElement("t"), "x<b>y");
    // A failed search stays where it was and forgets the last attributes,
    // so a loop over items ends.
    EXPECT_EQ(x.ChercherElement("item"), 0);
    EXPECT_STREQ(x.GetAttribut("a"), "");
    EXPECT_EQ(x.ChercherElement("/channel"), 1);
}

TEST_F(LecteurXml, AttributsEntreGuillemetsDoublesSeulement) {
    // Looking for s passes over '1' and takes the next double-quoted value, the one of d.
    CLecteurXml x(Fichier("<?xml?>\r\n<e xver=\"9\" s='1' d=\"2\">\r\n").c_str());
    ASSERT_EQ(x.ChercherElement("e"), 1);
    EXPECT_STREQ(x.GetAttribut("ver"), "9"); // a plain substring of the name
    EXPECT_STREQ(x.GetAttribut("s"), "2");   // quotes ' are not quotes
}

// Decoding is done once, so "&amp;lt;" stops at "&lt;". An unknown name or a zero code leaves a
// bare '&'. Codes become Windows-1252 bytes: 8364, the euro, gives 0x80, and 12354, which has no
// place there, gives '?'.
TEST(DecoderEntites, CasDuDecodage) {
    struct Cas {
        const char* entree;
        const char* attendu;
    } cas[] = {
        {"a&lt;b&gt;c&quot;d&apos;e&amp;f", "a<b>c\"d'e&f"},
        {"&amp;lt;", "&lt;"},
        {"x & y", "x & y"},
        {"&nbsp;z", "&z"},
        {"&#65;&#x42;", "AB"},
        {"&#8364;", "\x80"},
        {"&#12354;", "?"},
        {"&#0;", "&"},
        {"fin &", "fin &"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DecoderEntitesXml(std::string(c.entree)), c.attendu) << c.entree;
}

TEST_F(LecteurXml, LongueursCoupees) {
    const std::string longue(600, 'v');
    CLecteurXml x(
        Fichier("<?xml?>\r\n<e a=\"" + longue + "\">" + longue + "</e>\r\n<f>ok</f>\r\n").c_str());
    ASSERT_EQ(x.ChercherElement("e"), 1);
    EXPECT_LE(std::string(x.GetAttribut("a")).size(), 254u);
    EXPECT_EQ(std::string(x.GetTexte()).size(), 254u);
    // The cut text must not cost the reader its place: the next element is still found.
    EXPECT_STREQ(x.LireElement("f"), "ok");
}

} // namespace
