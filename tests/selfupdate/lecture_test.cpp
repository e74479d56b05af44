// The manifest as the updater reads it and the command line as the tools
// extension writes it.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "platform/tempdir.h"
#include "web/common/lecteurxml.h"
#include "web/selfupdate/canalmaj.h"
#include "web/selfupdate/miseajour.h"

namespace {

// Goes through a real file because the reader is given a path. The folder is declared before the
// reader, so the reader is destroyed first and the folder goes last. When the reader is not valid,
// the channel comes back as default-constructed, and the caller compares those defaults.
CCanalMaj Lire(const std::string& texte) {
    vtr::TempDir d("vtrmanifeste");
    const std::string chemin = d.filePath("m.xml");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the reader opens the same path.
    std::ofstream(chemin, std::ios::binary) << texte;
    CLecteurXml x(chemin.c_str());
    CCanalMaj c;
    if (x.IsValide()) LireManifeste(x, c);
    return c;
}

const std::string kEntete = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";
// Opens the channel without closing it and gives no size. Cases append their own size and items,
// and most of them leave the channel open on purpose.
const std::string kCanal = "<channel><vtr:version>2</vtr:version><vtr:url>u</vtr:url>";

TEST(Manifeste, ReadsTheInstallerAndItsItemsInOrder) {
    // The first item stands on one line and the second is spread over several, so the result must
    // not depend on where the line breaks fall between tags.
    const CCanalMaj c =
        Lire(kEntete + "<rss><channel>\r\n<vtr:version>2.1</vtr:version>\r\n"
                       "<vtr:url>https://h/i</vtr:url><vtr:size>1234</vtr:size>\r\n"
                       "<vtr:signature>c2ln</vtr:signature>\r\n"
                       "<item><title>A &amp; B</title>\r\n"
                       "<vtr:name ver=\"1.12.0.0\">VtrFilterXml32.so</vtr:name></item>\r\n"
                       "<item>\r\n<title>Programme</title>\r\n"
                       "<vtr:name ver=\"1.0.0.0\">Vantrel</vtr:name>\r\n</item>\r\n"
                       "</channel></rss>\r\n");
    EXPECT_EQ(c.m_Version, "2.1");
    EXPECT_EQ(c.m_Url, "https://h/i");
    EXPECT_EQ(c.m_Taille, 1234);
    EXPECT_EQ(c.m_Signature, "c2ln");
    ASSERT_EQ(c.m_Elements.size(), 2u);
    // The entity in the title is decoded, not copied as written.
    EXPECT_EQ(c.m_Elements[0].m_Titre, "A & B");
    EXPECT_EQ(c.m_Elements[0].m_Nom, "VtrFilterXml32.so");
    EXPECT_EQ(c.m_Elements[0].m_Version, "1.12.0.0");
    EXPECT_EQ(c.m_Elements[1].m_Nom, "Vantrel");
    // Reading alone leaves an item marked as current. The comparison with the installed files is
    // what sets it to 0, and that does not happen here.
    EXPECT_EQ(c.m_Elements[1].m_Courant, 1);
}

// The last two fields are the expected results for the text: the number of items read and the
// value of m_Taille.
struct CasManifeste {
    const char* nom;
    std::string texte;
    std::size_t elements;
    long taille;
};

class ManifestesHostiles : public ::testing::TestWithParam<CasManifeste> {};

TEST_P(ManifestesHostiles, EndWithWhatCanBeRead) {
    const CCanalMaj c = Lire(GetParam().texte);
    EXPECT_EQ(c.m_Elements.size(), GetParam().elements);
    EXPECT_EQ(c.m_Taille, GetParam().taille);
    // The bound holds for any input: the case with a title of 5000 letters and a name of 600 must
    // still give an item, with both cut to at most 254 bytes.
    for (const auto& e : c.m_Elements) {
        EXPECT_LE(e.m_Titre.size(), 254u);
        EXPECT_LE(e.m_Nom.size(), 254u);
    }
}

// Item i has the title "t" + i and the name "f" + i. Passing an empty second argument leaves the
// items unclosed, so the start of the next item has to end the previous one.
std::string Items(int n, const std::string& apres = "</item>") {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "<item><title>t" + std::to_string(i) + "</title><vtr:name ver=\"1\">f" +
             std::to_string(i) + "</vtr:name>" + apres + "\r\n";
    return s;
}

// A size that is absent reads as 32767, so the cases without a size expect that number. A size too
// large for a long stops at the largest long instead of wrapping. The names become test names, so
// they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cas, ManifestesHostiles,
    ::testing::Values(
        CasManifeste{"sans_canal", kEntete + "<item><title>x</title></item>", 0, 32767},
        CasManifeste{"sans_taille", kEntete + kCanal + Items(1), 1, 32767},
        // After the last item stray text stands before the closing tags; the
        // list still ends there, whatever the previous tag's attributes.
        CasManifeste{"texte_apres",
                     kEntete + kCanal + "<vtr:size>7</vtr:size>" + Items(2) +
                         "texte perdu <b>gras</b></channel>",
                     2, 7},
        CasManifeste{"sans_fin", kEntete + kCanal + "<vtr:size>7</vtr:size>" + Items(3, ""), 3, 7},
        CasManifeste{"tres_nombreux", kEntete + kCanal + "<vtr:size>1</vtr:size>" + Items(20000),
                     20000, 1},
        CasManifeste{"ligne_unique",
                     kEntete + kCanal + "<vtr:size>5</vtr:size>" +
                         [] {
                             // Items ends each item with a carriage return and a line feed;
                             // removing both puts the 50 items on a single line after the header.
                             std::string s = Items(50);
                             std::erase(s, '\n');
                             std::erase(s, '\r');
                             return s;
                         }(),
                     50, 5},
        CasManifeste{"titre_trop_long",
                     kEntete + kCanal + "<vtr:size>5</vtr:size><item><title>" +
                         std::string(5000, 'T') + "</title><vtr:name ver=\"1\">" +
                         std::string(600, 'n') + "</vtr:name></item>",
                     1, 5},
        CasManifeste{"taille_enorme",
                     kEntete + kCanal + "<vtr:size>99999999999999999999</vtr:size>" + Items(1), 1,
                     std::numeric_limits<long>::max()},
        CasManifeste{"ni_fin_ni_balise", kEntete + "<channel><vtr:version>v", 0, 32767}),
    [](const auto& i) { return std::string(i.param.nom); });

// The expected demande and dossier have a meaning only where valide is true.
struct CasLigne {
    std::vector<std::string> arguments;
    bool valide, demande;
    std::string dossier;
};

// The flag must come first and the folder second, each with its value; the same pairs the other
// way round are refused. In these rows a value starting with 0 gives a false demande, so "05" does
// too, while "x" gives true. A folder without a final slash gets one.
TEST(LigneCommande, TakesTheFlagAndTheFolderAfterIt) {
    const CasLigne cas[] = {
        {{"-v", "1", "-d", "/opt/vantrel/"}, true, true, "/opt/vantrel/"},
        {{"-v", "0", "-d", "/opt/vantrel"}, true, false, "/opt/vantrel/"},
        {{"-v", "05", "-d", "/a b/"}, true, false, "/a b/"},
        {{"-v", "x", "-d", "/a/"}, true, true, "/a/"},
        {{"-v", "1"}, false, true, ""},
        {{"-d", "/a/", "-v", "1"}, false, true, ""},
        {{"-v", "1", "-d"}, false, true, ""},
        {{}, false, true, ""},
    };
    for (const auto& c : cas) {
        const LigneCommandeMaj l = LireLigneCommande(c.arguments);
        EXPECT_EQ(l.valide, c.valide) << ::testing::PrintToString(c.arguments);
        // A refused line promises nothing about its other fields, so they are not compared.
        if (!c.valide) continue;
        EXPECT_EQ(l.demande, c.demande) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(l.dossier, c.dossier);
    }
}

} // namespace
