/*
 * Checks the compiled resource tables and their readers: strings, menus, accelerators and dialog
 * texts, first in French, then with another language put in front. Langue serves its texts from
 * one static map; LangueInstallee hooks it in for a single test and empties the map afterwards, so
 * the French checks of the other tests meet no override. Hand-written byte strings are also fed to
 * the readers to see damaged forms refused. The last test works one step earlier: it runs the
 * Python script that turns the text files into C++ and reads its first error line.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "model/chaines.h"
#include "resources/ressources.h"

namespace fs = std::filesystem;

namespace {

using vtr::NoeudMenu;

// A language library's lookup with a few texts of its own.
std::map<std::pair<std::string, std::uint32_t>, std::string>& TextesLangue() {
    static std::map<std::pair<std::string, std::uint32_t>, std::string> t;
    return t;
}
// The pointer returned leads into the map's own string, so it holds only until that entry is
// changed or the map cleared. An unknown pair gives null and a size of 0.
const void* VTR_CALL Langue(const char* type, std::uint32_t id, std::uint32_t* taille) {
    const auto it = TextesLangue().find({type, id});
    if (it == TextesLangue().end()) {
        *taille = 0;
        return nullptr;
    }
    *taille = static_cast<std::uint32_t>(it->second.size());
    return it->second.data();
}
struct LangueInstallee {
    LangueInstallee() { vtr::SetLangueRessources(&Langue); }
    // The lookup is unhooked before the map is cleared, so it is no longer installed when its
    // texts go.
    ~LangueInstallee() {
        vtr::SetLangueRessources(nullptr);
        TextesLangue().clear();
    }
};

// Walks the whole tree and adds to the set without emptying it, so an id put there beforehand
// stays. Popups give no id, only their children.
void Commandes(const std::vector<NoeudMenu>& menu, std::set<std::uint32_t>& ids) {
    for (const NoeudMenu& e : menu) {
        if (e.genre == NoeudMenu::Genre::Commande) ids.insert(e.id);
        Commandes(e.enfants, ids);
    }
}

TEST(Ressources, TheModelsStringsComeFromTheCompiledFrenchTable) {
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows:
    // the c and e of "cembre" would join it.
    EXPECT_EQ(Chaine(5109), "D\xE9" "cembre");
    EXPECT_EQ(Chaine(5036), " (\xE0 jouer) "); // quoted blanks kept
    EXPECT_EQ(Chaine(5204), "R\xE9" "cup\xE9rer le fichier %1 ?");
    EXPECT_EQ(Chaine(2), std::string("Vantrel\nTournoi1\nDocument Vantrel\nFichier Vantrel "
                                     "(*.vtr)\n.vtr\nVantrel.Document\nVantrel"));
    EXPECT_EQ(vtr::ChaineRessource(57600), "Cr\xE9" "er un nouveau tournoi\nNouveau");
    EXPECT_EQ(vtr::ChaineRessource(1), "");
    const auto table = vtr::RessourcesFrancaises();
    for (std::size_t i = 1; i < table.size(); ++i) {
        // Strictly ascending by type, then id. Two entries with the same type and id give c == 0
        // with equal ids and fail, so duplicates are caught as well as disorder.
        const int c = std::strcmp(table[i - 1].type, table[i].type);
        EXPECT_TRUE(c < 0 || (c == 0 && table[i - 1].id < table[i].id)) << table[i].id;
    }
}

TEST(Ressources, MenusAreTreesFoundByIdAndPopupsByName) {
    const std::vector<NoeudMenu> principal = vtr::MenuRessource(2);
    ASSERT_EQ(principal.size(), 8u);
    const char* const titres[] = {"&Fichier", "&Edition", "&Ins\xE9rer", "&Tableau",
                                  "&Outil",   "&Planning", "&Affiche",  "Ai&de"};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(principal[i].texte, titres[i]);
        EXPECT_EQ(principal[i].genre, NoeudMenu::Genre::Popup);
    }
    EXPECT_EQ(principal[0].enfants[0].id, 57600u);
    EXPECT_EQ(principal[0].enfants[0].texte, "&Nouveau Tournoi\tCtrl+N");
    const NoeudMenu* tri = vtr::ChercherPopup(principal, "&Tri");
    ASSERT_NE(tri, nullptr);
    EXPECT_EQ(tri->enfants.size(), 17u);
    EXPECT_EQ(tri->enfants.back().id, 3139u);

    const std::vector<NoeudMenu> contexte = vtr::MenuRessource(120);
    for (const char* nom : {"0=Joueur", "1=Epreuve", "2=Tableau", "3=TableauEdit", "4=Entrant",
                            "5=Planning", "6=Jour", "7=Pr\xE9venu"})
        EXPECT_NE(vtr::ChercherPopup(contexte, nom), nullptr) << nom;
    EXPECT_TRUE(vtr::MenuRessource(999).empty());

    // Every accelerator's command is an item of the main menu, but for the
    // help of the active window.
    std::set<std::uint32_t> ids{57670};
    Commandes(principal, ids);
    for (const vtr::Accelerateur& a : vtr::AccelerateursRessource(2))
        EXPECT_TRUE(ids.count(a.commande)) << a.touche;
}

TEST(Ressources, TheChosenLanguageComesFirstThenFrenchThenNothing) {
    const LangueInstallee langue;
    TextesLangue()[{"STRING", 57600}] = "Create a new tournament\nNew";
    // The length is given because the text holds zeros. Control 0 and its "About" take 10 bytes,
    // then A3 04 00 00, low byte first, is 0x04A3 = 1187, and "Vantrel!" with its end makes 23.
    TextesLangue()[{"DIALOG", 100}] = std::string("\0\0\0\0About\0\xA3\x04\0\0Vantrel!\0", 23);
    // A damaged menu of the language: French stands in.
    TextesLangue()[{"MENU", 2}] = std::string("\x02\x05\x01", 3);
    EXPECT_EQ(vtr::ChaineRessource(57600), "Create a new tournament\nNew");
    EXPECT_EQ(vtr::ChaineRessource(57601), "Ouvrir un tournoi existant\nOuvrir");
    EXPECT_EQ(vtr::TexteDialogue(100, 0), "About");
    EXPECT_EQ(vtr::TexteDialogue(100, 1187), "Vantrel!");
    EXPECT_EQ(vtr::TexteDialogue(100, 1), "OK"); // the language lacks it
    // Neither the language nor the French dialog has this control, which gives an empty text.
    EXPECT_EQ(vtr::TexteDialogue(100, 4242), "");
    EXPECT_EQ(vtr::MenuRessource(2).size(), 8u);
}

TEST(Ressources, DamagedCompiledFormsAreRefused) {
    using vtr::LireMenu;
    // A menu entry is a kind byte, a depth byte, a four-byte id and a text ended by a zero. These
    // 9 bytes stop after "abc", before that zero.
    EXPECT_FALSE(LireMenu(std::string("\x02\x00\x01\x00\x00\x00" "abc", 9))); // no end
    EXPECT_FALSE(LireMenu(std::string("\x07\x00\x01\x00\x00\x00\0", 7)));    // kind
    // An item at depth 1 needs a popup at depth 0 before it, and here it comes first.
    EXPECT_FALSE(LireMenu(std::string("\x02\x01\x01\x00\x00\x00\0", 7)));    // depth
    EXPECT_FALSE(LireMenu(std::string("\x02\x00\x01", 3)));                  // cut word
    // Two entries of 8 bytes: popup "P" at depth 0 with id 0, then item "I" at depth 1 with id 5,
    // which must become the child of "P".
    const auto m = LireMenu(std::string("\x01\x00\0\0\0\0P\0\x02\x01\x05\0\0\0I\0", 16));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->size(), 1u);
    EXPECT_EQ((*m)[0].enfants.at(0).id, 5u);
    EXPECT_FALSE(vtr::LireAccelerateurs(std::string("\x01\x00\x00\x00" "F1", 6)));
    EXPECT_FALSE(vtr::LireDialogue(std::string("\x01\x00", 2)));
}

// The build's compiler of the texts, run on a folder of one damaged file.
struct Compilation {
    int code = 0;
    std::string erreur;
};
// Gives the raw status of std::system, of which only zero or not is used, and the first line of
// the error output. The process id in the folder's name keeps parallel runs apart.
Compilation Compiler(const std::string& fichier, const std::string& contenu) {
    const char* source = std::getenv("VTR_SOURCE_DIR");
    const fs::path dossier = fs::temp_directory_path() /
                             ("vtr_res_" + std::to_string(::getpid()) + "_" + fichier);
    fs::create_directories(dossier);
    // The temporary stream closes at the end of this statement, so the script finds the whole text
    // on disk.
    std::ofstream(dossier / fichier) << contenu;
    const fs::path log = dossier / "log";
    const std::string commande = "python3 '" + std::string(source ? source : "..") +
                                 "/cmake/vtr_resources.py' '" + dossier.string() + "' '" +
                                 (dossier / "out.cpp").string() + "' kT 2>'" + log.string() + "'";
    Compilation c;
    c.code = std::system(commande.c_str());
    std::ifstream in(log);
    std::getline(in, c.erreur);
    fs::remove_all(dossier);
    return c;
}

TEST(Ressources, ADamagedEntryStopsTheBuildWithItsLine) {
    struct Cas {
        const char* fichier;
        const char* contenu;
        const char* attendu;
    } cas[] = {
        {"chaines.txt", "# texts\n10 un\n10 deux\n", "chaines.txt:3: string 10 comes twice"},
        {"chaines.txt", "10 un\nabc\n", "chaines.txt:2: expected a number"},
        {"chaines.txt", "10 \xE2\x82\xAC ok\n11 \xE4\xB8\xAD\n", "chaines.txt:2: character"},
        {"chaines.txt", "10 a\\q\n", "chaines.txt:1: unknown escape"},
        {"chaines.txt", "70000 a\n", "chaines.txt:1: 70000 is out of range"},
        {"menus.txt", "menu 2\npopup &F\n\t\titem 1 x\nend\n", "menus.txt:3: too deep"},
        {"menus.txt", "menu 2\nitem x y\nend\n", "menus.txt:2: expected 'item ID TEXT'"},
        {"menus.txt", "menu 2\npopup &F\n", "menus.txt:1: menu 2 has no 'end'"},
        {"accelerateurs.txt", "accel 2\nCtrl+Foo 1\nend\n", "accelerateurs.txt:2: unknown key"},
        {"dialogues.txt", "dialog 100 A\n0 x\nend\n", "dialogues.txt:2: control 0"},
    };
    for (const Cas& c : cas) {
        const Compilation r = Compiler(c.fichier, c.contenu);
        EXPECT_NE(r.code, 0) << c.contenu;
        // The expected text is only searched for, so the message may have a path before it or go
        // on after it.
        EXPECT_NE(r.erreur.find(c.attendu), std::string::npos) << r.erreur;
    }
    // A sound file must pass, or the refusals above could come from a script that fails on
    // everything.
    EXPECT_EQ(Compiler("chaines.txt", "10 un\n11 \"  deux \"\n").code, 0);
}

} // namespace
