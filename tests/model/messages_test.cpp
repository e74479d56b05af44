/*
 * Checks the pieces behind the message window: bounded text fields, packed references, placeholder
 * filling, text comparison and the list of lines that uses them. A line joins a text to a
 * reference made of player, event, draw, box and tournament position. When one of those lists
 * changes, the line list has to be told, so that lines about a removed item go and higher indices
 * follow. Such calls must be made in the order of the changes, since each works on the indices
 * left by the one before.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/chaineformat.h"
#include "model/chaines.h"
#include "model/champtexte.h"
#include "model/comparertextes.h"
#include "model/lignesmessages.h"
#include "model/referencemessage.h"

namespace {

TEST(ChampTexte, CutsToOneLessThanItsSizeAndAtANul) {
    CChampTexte<6> code;
    code = "1234567";
    EXPECT_EQ(code.Get(), "12345");
    // The length is given because the text contains a NUL, at which the field must stop. The
    // literal is split in two since "\045" would be read as one octal escape.
    code = std::string_view("12\0"
                            "45",
                            5);
    EXPECT_EQ(code.Get(), "12");
    code = "";
    EXPECT_TRUE(code.IsVide());
    CChampTexte<20> nom("Fran\xE7ois");
    EXPECT_EQ(nom.Longueur(), 8u);
}

TEST(ReferenceMessage, PacksItsFieldsAndKeepsTheHighBitsOfTheEventByte) {
    ReferenceMessage r(0, 0xE0);
    // -1 fills a field with ones, which means "none". In the word, the low 13 bits are the player,
    // the next 3 the position (0 here), and the top 16 the draw and box. The event takes the low 5
    // bits of the byte, so the 0xE0 given to the constructor survives and the byte reads 0xFF.
    r.Set(-1, -1, -1, -1, 0);
    EXPECT_EQ(r.GetMot(), 0xFFFF1FFFu);
    EXPECT_EQ(r.GetOctet(), 0xFF);

    ReferenceMessage s(0, 0x00);
    s.Set(8190, 30, 126, 510, 3);
    EXPECT_EQ(s.GetJoueur(), 8190);
    EXPECT_EQ(s.GetEpreuve(), 30);
    EXPECT_EQ(s.GetTableau(), 126);
    EXPECT_EQ(s.GetBoite(), 510);
    EXPECT_EQ(s.GetPosition(), 3);
    EXPECT_EQ(s.GetOctet(), 30);
    // Indices too wide for their fields are masked, never spilled into the
    // neighbouring field.
    s.Set(0x2000 + 5, 33, 0x80 + 2, 0x200 + 7, 9);
    EXPECT_EQ(s.GetJoueur(), 5);
    EXPECT_EQ(s.GetEpreuve(), 1);
    EXPECT_EQ(s.GetTableau(), 2);
    EXPECT_EQ(s.GetBoite(), 7);
    EXPECT_EQ(s.GetPosition(), 1);
}

TEST(ChaineFormat, FillsOnlyThePlaceholdersTheHelperServes) {
    struct Cas {
        const char* texte;
        int nb;
        const char* attendu;
    };
    // nb is the number of placeholders served. A "%2" beyond it loses its percent sign and stays
    // as a plain 2, as does any other character after "%"; "%%" gives one percent sign and a "%"
    // at the end vanishes.
    const Cas cas[] = {
        {"Dll de gestion du type %1 introuvable", 1, "Dll de gestion du type X introuvable"},
        {"a %2 b", 1, "a 2 b"},
        {"a %2 b %1", 2, "a Y b X"},
        {"%3%2%1", 3, "ZYX"},
        {"100%% s\xFBr", 1, "100% s\xFBr"},
        {"fin %", 1, "fin "},
        {"%x", 3, "x"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(RemplacerParametres(c.texte, c.nb, "X", "Y", "Z"), c.attendu) << c.texte;
    // A null argument (empty here) puts nothing, the blanks stay.
    EXPECT_EQ(RemplacerParametres("type %1 introuvable", 1, ""), "type  introuvable");
    EXPECT_EQ(ChargerChaineFormat1(2120, "FFT"), "Dll de gestion du type FFT introuvable");
    EXPECT_EQ(ChargerChaineFormat1(2120, ""), "Dll de gestion du type  introuvable");
}

TEST(ChaineFormat, ResultsAreCutToTheMessageBuffer) {
    const std::string long_(400, 'x');
    // The limit applies to the finished text, after the long argument has been put in, and not
    // just to the format.
    EXPECT_EQ(RemplacerParametres("%1 fin", 1, long_).size(), LONGUEUR_MESSAGE_MAX);
    EXPECT_EQ(ChargerChaineFormat1(1, "x"), "");
}

TEST(ComparerTextes, BlanksComeLastAndCaseIsIgnored) {
    struct Cas {
        const char* a;
        const char* b;
        int attendu;
    };
    // A blank first text gives 1 whatever the second is, so two blank texts do not compare as
    // equal. A leading blank still counts when the text has other characters: " TC" comes before
    // "TC".
    const Cas cas[] = {
        {"", "", 1},        {"   ", "Club", 1},          {"Club", "", -1},
        {"Club", "  ", -1}, {"TC Paris", "tc paris", 0}, {"\xC9vry", "\xE9VRY", 0},
        {" TC", "TC", -1},  {"Alpha", "beta", -1},       {"gamma", "Beta", 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ComparerTextes(c.a, c.b), c.attendu) << c.a << "|" << c.b;
}

ReferenceMessage Ref(int joueur, int epreuve, int tableau, int boite, int position) {
    ReferenceMessage r;
    r.Set(joueur, epreuve, tableau, boite, position);
    return r;
}

TEST(LignesMessages, KeepsTheFirstFiftyLines) {
    CLignesMessages lignes;
    EXPECT_FALSE(lignes.Existe());
    EXPECT_TRUE(lignes.IsVide());
    // The 51st line is refused with false and the earlier ones stay; nothing is pushed out to make
    // room.
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(lignes.AjouterMessage(Ref(-1, -1, -1, -1, 0), 0, std::to_string(i), ""), i < 50);
    EXPECT_EQ(lignes.GetNbLignes(), 50);
    EXPECT_EQ(lignes.GetLigne(49)->m_Texte, "49");
    EXPECT_EQ(lignes.GetLigne(50), nullptr);
    EXPECT_EQ(lignes.GetLigne(-1), nullptr);
    lignes.Detruire();
    EXPECT_FALSE(lignes.Existe());
    EXPECT_EQ(lignes.GetNbLignes(), 0);
}

TEST(LignesMessages, TextOfALineFromAStringOrTwoTexts) {
    CLignesMessages lignes;
    const ReferenceMessage r = Ref(-1, -1, -1, -1, 0);
    // A non-zero number takes its text from the string table, with the first text filling %1. When
    // both texts are empty the string is kept as it stands, placeholder included. With number 0
    // the first text is the message itself and the second follows in parentheses if there is one.
    lignes.AjouterMessage(r, 2120, "", "");
    lignes.AjouterMessage(r, 2120, "FFT", "");
    lignes.AjouterMessage(r, 0, "Licence manquante", "DUPONT Jean");
    lignes.AjouterMessage(r, 0, "Seul", "");
    EXPECT_EQ(lignes.GetLigne(0)->m_Texte, Chaine(2120));
    EXPECT_EQ(lignes.GetLigne(1)->m_Texte, "Dll de gestion du type FFT introuvable");
    EXPECT_EQ(lignes.GetLigne(2)->m_Texte, "Licence manquante (DUPONT Jean)");
    EXPECT_EQ(lignes.GetLigne(3)->m_Texte, "Seul");
}

TEST(LignesMessages, TitleDefaultsToTheMessagesCaption) {
    CLignesMessages lignes;
    EXPECT_EQ(lignes.GetTitre(), "Messages d'erreurs - ");
    lignes.SetTitre("Palmar\xE8s");
    EXPECT_EQ(lignes.GetTitre(), "Palmar\xE8s");
    lignes.SetTitre("");
    EXPECT_EQ(lignes.GetTitre(), "Messages d'erreurs - ");
}

TEST(LignesMessages, PlayerReferencesFollowInsertionsAndDeletions) {
    CLignesMessages lignes;
    lignes.AjouterMessage(Ref(5, -1, -1, -1, 0), 0, "cinq", "");
    lignes.AjouterMessage(Ref(6, -1, -1, -1, 0), 0, "six", "");
    lignes.AjouterMessage(Ref(-1, 2, -1, -1, 0), 0, "sans joueur", "");
    lignes.AjouterMessage(Ref(6, -1, -1, -1, 1), 0, "autre tournoi", "");

    // Deleting player 5 of tournament 0 drops the line about 5 and turns 6 into 5. The line of
    // tournament 1 also says 6 but must not move.
    lignes.RenumeroterJoueurs(5, false, 0);
    ASSERT_EQ(lignes.GetNbLignes(), 3);
    EXPECT_EQ(lignes.GetLigne(0)->m_Texte, "six");
    EXPECT_EQ(lignes.GetLigne(0)->m_Reference.GetJoueur(), 5);
    // "None" is no index to move, and other tournaments' players are theirs.
    EXPECT_EQ(lignes.GetLigne(1)->m_Reference.GetJoueur(), ReferenceMessage::JOUEUR_AUCUN);
    EXPECT_EQ(lignes.GetLigne(2)->m_Reference.GetJoueur(), 6);

    // An insertion at 5 moves the player now at 5 back to 6, and no line is added or lost.
    lignes.RenumeroterJoueurs(5, true, 0);
    EXPECT_EQ(lignes.GetLigne(0)->m_Reference.GetJoueur(), 6);
    EXPECT_EQ(lignes.GetLigne(1)->m_Reference.GetJoueur(), ReferenceMessage::JOUEUR_AUCUN);
    EXPECT_EQ(lignes.GetLigne(2)->m_Reference.GetJoueur(), 6);
}

TEST(LignesMessages, EventAndDrawReferencesFollowTheirLists) {
    CLignesMessages lignes;
    lignes.AjouterMessage(Ref(-1, 1, 0, -1, 0), 0, "e1 t0", "");
    lignes.AjouterMessage(Ref(-1, 1, 2, 5, 0), 0, "e1 t2", "");
    lignes.AjouterMessage(Ref(-1, 2, 2, -1, 0), 0, "e2 t2", "");
    lignes.AjouterMessage(Ref(-1, 1, -1, -1, 0), 0, "e1", "");

    EXPECT_TRUE(lignes.ContientTableau(1, 2, 0));
    EXPECT_FALSE(lignes.ContientTableau(1, 1, 0));
    EXPECT_FALSE(lignes.ContientTableau(1, 2, 1));

    // Draw numbers belong to an event: deleting draw 0 of event 1 drops "e1 t0" and moves "e1 t2"
    // to 1, while draw 2 of event 2 stays. A line about the event alone keeps "none" as its draw.
    lignes.RenumeroterTableaux(1, 0, false, 0);
    ASSERT_EQ(lignes.GetNbLignes(), 3);
    EXPECT_EQ(lignes.GetLigne(0)->m_Texte, "e1 t2");
    EXPECT_EQ(lignes.GetLigne(0)->m_Reference.GetTableau(), 1);
    EXPECT_EQ(lignes.GetLigne(1)->m_Reference.GetTableau(), 2);
    EXPECT_EQ(lignes.GetLigne(2)->m_Reference.GetTableau(), ReferenceMessage::TABLEAU_AUCUN);
    lignes.RenumeroterTableaux(1, 0, true, 0);
    EXPECT_EQ(lignes.GetLigne(0)->m_Reference.GetTableau(), 2);

    // Deleting event 1 takes both its remaining lines, with or without a draw, and event 2 becomes
    // 1. The insertion at 0 then moves it back to 2.
    lignes.RenumeroterEpreuves(1, false, 0);
    ASSERT_EQ(lignes.GetNbLignes(), 1);
    EXPECT_EQ(lignes.GetLigne(0)->m_Texte, "e2 t2");
    EXPECT_EQ(lignes.GetLigne(0)->m_Reference.GetEpreuve(), 1);
    lignes.RenumeroterEpreuves(0, true, 0);
    EXPECT_EQ(lignes.GetLigne(0)->m_Reference.GetEpreuve(), 2);
}

TEST(LignesMessages, ClosingATournamentDropsItsLinesAndMovesTheLaterOnesDown) {
    CLignesMessages lignes;
    lignes.AjouterMessage(Ref(3, -1, -1, -1, 1), 0, "joueur du 1", "");
    lignes.AjouterMessage(Ref(-1, -1, -1, -1, 1), 0, "titre du 1", "");
    lignes.AjouterMessage(Ref(4, 0, -1, -1, 2), 0, "joueur du 2", "");
    lignes.AjouterMessage(Ref(4, 0, -1, -1, 0), 0, "joueur du 0", "");

    // The line with a player goes, but "titre du 1", which refers to no player, event, draw or
    // box, stays. Tournament 2 takes position 1 and tournament 0 is unaffected.
    lignes.DocumentFerme(1);
    ASSERT_EQ(lignes.GetNbLignes(), 3);
    EXPECT_EQ(lignes.GetLigne(0)->m_Texte, "titre du 1");
    EXPECT_EQ(lignes.GetLigne(1)->m_Reference.GetPosition(), 1);
    EXPECT_EQ(lignes.GetLigne(2)->m_Reference.GetPosition(), 0);

    // Emptying a tournament keeps the positions of the others.
    lignes.SupprimerDocument(0);
    ASSERT_EQ(lignes.GetNbLignes(), 2);
    EXPECT_EQ(lignes.GetLigne(1)->m_Reference.GetPosition(), 1);
    // Position 1 now means the former tournament 2, so its line goes. The title line still
    // remains, which keeps the window in existence.
    lignes.SupprimerDocument(1);
    ASSERT_EQ(lignes.GetNbLignes(), 1);
    EXPECT_TRUE(lignes.Existe());
    lignes.AjouterMessage(Ref(1, -1, -1, -1, 1), 0, "x", "");
    lignes.SupprimerDocument(1);
    lignes.SupprimerDocument(7);
    EXPECT_EQ(lignes.GetNbLignes(), 1);

    // The window goes with its last line.
    CLignesMessages seule;
    seule.AjouterMessage(Ref(2, -1, -1, -1, 3), 0, "x", "");
    seule.DocumentFerme(3);
    EXPECT_FALSE(seule.Existe());
}

} // namespace
