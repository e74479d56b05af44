// The library bound by the real host: its menu items in order, the mail
// item and the link it hands to the desktop services.
#include <QDesktopServices>
#include <QUrl>

#include "model/joueur.h"
#include "platform/inifile.h"
#include "platform/sharedlibrary.h"
#include "plugin-sdk/pointsentree.h"
#include "tests/toolbox/hote.h"

using namespace toolboxtest;

namespace {

// QDesktopServices calls its handler as a slot looked up by name, so the receiver has to be a
// QObject with meta-object data. That is why this class carries Q_OBJECT in a .cpp file, and why
// the file ends by including its own .moc.
class Capteur : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> urls;
public slots:
    // The name is repeated as a string where the handler is registered; renaming it here alone
    // still compiles, but links would no longer arrive.
    void Ouvrir(const QUrl& u) { urls.push_back(u); }
};

} // namespace

TEST_F(Toolbox, FourteenItemsInOrderOnARecentHost) {
    Charger();
    // Empty texts are the separators. Accented letters are single Latin-1 bytes written as hex
    // escapes. Such an escape swallows every hex digit after it, so a letter from a to f straight
    // after one would need a split literal.
    const std::vector<std::pair<int, std::string>> attendu = {
        {MENU_TABLEAU, ""},
        {MENU_OUTIL, ""},
        {MENU_OUTIL, "V\xE9rification web par &licence"},
        {MENU_OUTIL, "V\xE9rification web par &nom"},
        {MENU_OUTIL, "Compl\xE9ter && v\xE9ri&fier sur le web"},
        {MENU_OUTIL, "Envoyer un ma&il ..."},
        {MENU_OUTIL, "&Rechercher les mises \xE0 jour  ..."},
        {MENU_TABLEAU, "Etat d'avancement ..."},
        {MENU_PLANNING, ""},
        {MENU_PLANNING, "&Arrangement des matches"},
        {MENU_PLANNING, ""},
        {MENU_PLANNING, "&Envoyer pour Quilmet ..."},
        {MENU_PLANNING, "Mettre \xE0 jour ..."},
        {MENU_AIDE, "Extension Outils"},
    };
    // Stops the test on a count mismatch, because the loop indexes both lists by the same
    // position.
    ASSERT_EQ(fenetre.textes.size(), attendu.size());
    for (std::size_t i = 0; i < attendu.size(); ++i) {
        EXPECT_EQ(fenetre.positions[i], attendu[i].first) << i;
        EXPECT_EQ(fenetre.textes[i], attendu[i].second) << i;
    }
    // Every item carries its status help.
    for (const vtr::ElementMenu& e : hote->Menus().GetElements())
        if (!e.texte.empty()) {
            EXPECT_FALSE(e.aide.empty()) << e.texte;
        }
    // The settings section is the library's name; the version is recorded.
    const vtr::IniFile ini(Ini());
    EXPECT_EQ(ini.getString("VtrToolbox32", "version"), "1.12.0.0");
    EXPECT_FALSE(ini.getString("VtrToolbox32", "url").empty());
}

TEST_F(Toolbox, MailOnlyToAPlausibleAddressAndPercentEncoded) {
    Charger();
    struct Cas {
        const char* adresse;
        bool actif;
    };
    const Cas cas[] = {
        {"jean.dupont@club.fr", true},
        {"jean@tennis.info", true},
        {"jean@a.b.fr", true}, // three labels, four characters after the first dot
        {"jean@tennis-club.org", true},
        {"jean@tennisfr", false},     // no dot after the at sign
        {"jean.dupont.fr", false},    // no at sign
        {"jean@club.f", false},       // one character after the dot
        {"jean@club.paris", false},   // five
        {"jean@mail.club.fr", false}, // "club.fr": seven
        {"", false},
    };
    for (const Cas& c : cas) {
        // Players are appended in the order of the cases, and the loop below uses the case index
        // as the player index. This holds only while the document starts without players.
        CJoueur j(doc->GetTypes(), false);
        j.m_Nom = "Martin";
        j.m_Email = c.adresse;
        doc->AjouterJoueur(doc->GetNbJoueurs(), j, nullptr, false);
    }
    fenetre.selection.vues = VUE_JOUEURS;
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        fenetre.selection.joueur = static_cast<std::int16_t>(i);
        EXPECT_EQ(Actif("Envoyer un ma&il ..."), cas[i].actif) << cas[i].adresse;
    }
    // Not from another view, nor without a player.
    fenetre.selection.joueur = 0;
    // Player 0 has an accepted address, so the view alone disables the item here; next the view is
    // right again and only the player is lacking.
    fenetre.selection.vues = VUE_PLANNING;
    EXPECT_FALSE(Actif("Envoyer un ma&il ..."));
    fenetre.selection.vues = VUE_JOUEURS;
    fenetre.selection.joueur = -1;
    EXPECT_FALSE(Actif("Envoyer un ma&il ..."));

    // An address that would add a header or a second recipient stays one
    // address.
    CJoueur j(doc->GetTypes(), false);
    j.m_Nom = "Piege";
    // Holds each delimiter that could end the address part of a mailto link: "?" must come out as
    // %3F, "&" as %26 and "#" as %23. The Latin-1 byte E9 must become the UTF-8 pair %C3%A9.
    j.m_Email = "a b?cc=x@y.fr&body=\xE9t\xE9#";
    doc->AjouterJoueur(doc->GetNbJoueurs(), j, nullptr, false);
    Capteur capteur;
    QDesktopServices::setUrlHandler("mailto", &capteur, "Ouvrir");
    fenetre.selection.joueur = static_cast<std::int16_t>(doc->GetNbJoueurs() - 1);
    EXPECT_TRUE(Appeler("Envoyer un ma&il ..."));
    fenetre.selection.joueur = 0;
    EXPECT_TRUE(Appeler("Envoyer un ma&il ..."));
    // Unregistered before the assertion below, which leaves the test on failure; the handler must
    // not outlive the local receiver.
    QDesktopServices::unsetUrlHandler("mailto");
    ASSERT_EQ(capteur.urls.size(), 2u);
    EXPECT_EQ(capteur.urls[0].toString(QUrl::FullyEncoded).toStdString(),
              "mailto:a%20b%3Fcc%3Dx@y.fr%26body%3D%C3%A9t%C3%A9%23");
    EXPECT_EQ(capteur.urls[0].query(), QString());
    EXPECT_EQ(capteur.urls[1].toString(QUrl::FullyEncoded).toStdString(),
              "mailto:jean.dupont@club.fr");
}

namespace {

// Global because the host callback is a plain function pointer with no context argument; it is
// cleared before each case.
std::vector<std::pair<int, std::string>> g_Menus;

std::int32_t VTR_CALL Enregistrer(const DllMenu* m) {
    // A null text is stored as an empty string, since building a std::string from a null pointer
    // is undefined.
    g_Menus.emplace_back(m->position, m->texte ? m->texte : "");
    return 1;
}

} // namespace

// Older hosts get the two checks, the progress and their separators only.
TEST_F(Toolbox, OlderHostsGetFiveItems) {
    // Written before the library is initialised, so that no self-updater is started by this test.
    vtr::IniFile(Ini()).setString("VtrToolbox32", "autoMaj", "0");
    vtr::SharedLibrary bibliotheque(dossier.filePath("VtrToolbox32.so"));
    const auto init = bibliotheque.function<PFN_InitDll>(kInitDllName);
    ASSERT_NE(init, nullptr);
    struct Cas {
        std::uint16_t taille;
        std::uint32_t version;
        std::size_t items;
    };
    // The first two cases sit on either side of the version limit: 0x00090908 gives five items,
    // 0x00090909 all fourteen. The third has a newer version but a table size of only 24, and gets
    // no items.
    for (const Cas c : {Cas{kTailleFonctionsHote, 0x00090908, 5},
                        Cas{kTailleFonctionsHote, 0x00090909, 14}, Cas{24, 0x00090910, 0}}) {
        // Zeroed first, so every host function except the menu one is null during the call.
        FonctionsHote t{};
        t.taille = c.taille;
        t.version = c.version;
        t.HoteAjouterMenu = Enregistrer;
        g_Menus.clear();
        // The result is 1 in all three cases, even when no item is added, so only the recorded
        // count tells them apart.
        EXPECT_EQ(init(0, nullptr, &t), 1);
        EXPECT_EQ(g_Menus.size(), c.items) << std::hex << c.version;
        if (c.items == 5) {
            EXPECT_EQ(g_Menus[2].second, "V\xE9rification web par &licence");
            EXPECT_EQ(g_Menus[4],
                      (std::pair<int, std::string>{MENU_TABLEAU, "Etat d'avancement ..."}));
        }
    }
}

#include "menus_test.moc"
