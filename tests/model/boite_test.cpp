/*
 * Checks CBoite, a box holding a player, a score, a match format, a date, a time, a court, packed
 * flags and a note. The fixture supplies two type factories that count their living objects, one
 * of them made the current one, so a test can tell which factory a box drew its score and format
 * from. The tests go from construction, through the bit fields of m_Flags and copying, to the text
 * built from a field mask. Both counters must be back at zero once a test body has ended.
 */
#include <gtest/gtest.h>

#include "model/boite.h"
#include "model/typescourants.h"
#include "tests/model/typesfactices.h"

namespace {

class Boite : public ::testing::Test {
protected:
    CTypesFactices types;
    CTypesFactices autres;
    // Declared after types because it takes its address: members are destroyed in reverse order,
    // so the context goes before the factory it points to.
    CContexteTypes courants{&types, 0};

    // Runs after the locals of the test body are destroyed and before the factories go, so a count
    // other than zero means an object outlived its box.
    void TearDown() override {
        EXPECT_EQ(types.m_vivants, 0);
        EXPECT_EQ(autres.m_vivants, 0);
    }
};

TEST_F(Boite, NewBoxIsEmptyWithObjectsOfTheCurrentOrGivenType) {
    {
        CBoite b;
        EXPECT_EQ(b.GetTypes(), &types);
        EXPECT_EQ(b.m_Joueur, -1);
        EXPECT_EQ(b.m_Court, -1);
        EXPECT_EQ(b.m_NumeroEntree, 0);
        EXPECT_TRUE(b.m_Date.IsVide());
        EXPECT_TRUE(b.m_Heure.IsVide());
        EXPECT_EQ(b.m_Flags, 0);
        EXPECT_TRUE(b.m_Note.empty());
        ASSERT_FALSE(b.m_Score.IsNul());
        ASSERT_FALSE(b.m_Format.IsNul());
        EXPECT_TRUE(b.m_Score->IsVide());
        // Two objects per box: its score and its format.
        EXPECT_EQ(types.m_vivants, 2);

        // A null type falls back to the current factory, as the default constructor does.
        CBoite nulle(nullptr);
        EXPECT_EQ(nulle.GetTypes(), &types);

        CBoite c(&autres);
        EXPECT_EQ(c.GetTypes(), &autres);
        EXPECT_EQ(autres.m_vivants, 2);
    }
    EXPECT_EQ(types.m_vivants, 0);
}

TEST_F(Boite, BoxMadeFromAFormatTakesItsTypeAndKey) {
    CFormatMatch format(&autres, 5);
    // The box follows the format's factory, autres, although types is the current one.
    CBoite b(format);
    EXPECT_EQ(b.GetTypes(), &autres);
    EXPECT_EQ(b.GetFormat().GetTypes(), &autres);
    EXPECT_EQ(b.GetFormat()->GetCle(), 5);
    // The box holds an object of its own, so it does not depend on the life of the format it was
    // made from.
    EXPECT_NE(b.GetFormat().GetObjet(), format.GetObjet());

    CFormatMatch autreFormat(&types, 3);
    // Only the key crosses over: 3 replaces 5, while the box's format stays with autres.
    b.SetFormat(autreFormat);
    EXPECT_EQ(b.GetFormat()->GetCle(), 3);
    EXPECT_EQ(b.GetFormat().GetTypes(), &autres);
}

TEST_F(Boite, MarksAnswerOnlyForTheirKind) {
    struct Cas {
        const char* nom;
        // A pointer to member lets one table drive the three setters, which share a signature.
        bool (CBoite::*poser)(int);
        int numero;
        std::int16_t entrant, sortant, tete;
    };
    const Cas cas[] = {
        {"unnumbered incoming", &CBoite::SetQualifieEntrant, -1, -1, 0, 0},
        {"incoming 3", &CBoite::SetQualifieEntrant, 3, 3, 0, 0},
        {"outgoing 7", &CBoite::SetQualifieSortant, 7, 0, 7, 0},
        {"seed 31", &CBoite::SetTeteSerie, 31, 0, 0, 31},
        {"seed 1", &CBoite::SetTeteSerie, 1, 0, 0, 1},
        {"cleared by 0", &CBoite::SetQualifieSortant, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        CBoite b;
        // Neighbouring bits are set first, to prove that writing a mark leaves them alone.
        b.m_Flags = BOITE_CACHEE | BOITE_RECOIT | BOITE_PREVENU_1;
        ASSERT_TRUE((b.*c.poser)(c.numero)) << c.nom;
        EXPECT_EQ(b.GetQualifieEntrant(), c.entrant) << c.nom;
        EXPECT_EQ(b.GetQualifieSortant(), c.sortant) << c.nom;
        EXPECT_EQ(b.GetTeteSerie(), c.tete) << c.nom;
        // The mask 0xFF01 skips bits 1 to 7, the only ones a mark may change.
        EXPECT_EQ(b.m_Flags & 0xFF01, BOITE_CACHEE | BOITE_RECOIT | BOITE_PREVENU_1) << c.nom;
    }
    CBoite b;
    b.SetQualifieEntrant(-1);
    EXPECT_EQ(static_cast<std::uint16_t>(b.GetQualifieEntrant()), 0xFFFF);
}

TEST_F(Boite, MarkNumbersBeyond31AreRefusedAndLeaveTheFlags) {
    // The number has five bits, starting at bit 3. 32 << 3 is 0x100, which would spill into
    // BOITE_RECOIT, hence the limit of 31. -1 is legal for an incoming qualifier alone, where it
    // means unnumbered.
    for (int n : {32, 33, 255, -2, -1}) {
        CBoite b;
        // Starting from an existing mark shows that a refused call does not clear the old one
        // first.
        b.SetTeteSerie(4);
        const std::uint16_t avant = b.m_Flags;
        EXPECT_FALSE(b.SetTeteSerie(n)) << n;
        EXPECT_FALSE(b.SetQualifieSortant(n)) << n;
        if (n != -1) {
            EXPECT_FALSE(b.SetQualifieEntrant(n)) << n;
        }
        EXPECT_EQ(b.m_Flags, avant) << n;
    }
}

TEST_F(Boite, WhoReceivesAndNotificationStatesUseTheirOwnBits) {
    CBoite b;
    EXPECT_EQ(b.GetRecoit(0), 1); // bit 8 clear: player 0 receives
    EXPECT_EQ(b.GetRecoit(1), 0);
    ASSERT_TRUE(b.SetRecoit(1, true));
    EXPECT_EQ(b.m_Flags, BOITE_RECOIT);
    ASSERT_TRUE(b.SetRecoit(0, true));
    EXPECT_EQ(b.GetRecoit(0), 1);
    EXPECT_EQ(b.GetRecoit(1), 0);
    // A single bit names the receiver, so taking it from player 0 gives it to player 1.
    ASSERT_TRUE(b.SetRecoit(0, false));
    EXPECT_EQ(b.GetRecoit(1), 1);

    b.m_Flags = 0x0200; // player 0 notified
    ASSERT_TRUE(b.SetPrevenu(1, PREVENU_REPONDEUR));
    // Player 0 has bits 9 and 10, player 1 bits 11 and 12: 0x1000 is 2 << 11.
    EXPECT_EQ(b.m_Flags, 0x0200 | 0x1000);
    EXPECT_EQ(b.GetPrevenu(0), PREVENU_OUI);
    EXPECT_EQ(b.GetPrevenu(1), PREVENU_REPONDEUR);
    // 6 is 110 in binary and 6 & 3 is 2. Unmasked, its top bit would land in bit 11 and alter
    // player 1's state.
    ASSERT_TRUE(b.SetPrevenu(0, 6)); // kept to two bits
    EXPECT_EQ(b.GetPrevenu(0), 2);
    EXPECT_EQ(b.GetPrevenu(1), PREVENU_REPONDEUR);
    EXPECT_EQ(b.m_Flags & 0xE000, 0);

    const std::uint16_t avant = b.m_Flags;
    EXPECT_FALSE(b.SetPrevenu(2, 1));
    EXPECT_FALSE(b.SetPrevenu(-1, 1));
    EXPECT_FALSE(b.SetRecoit(2, true));
    EXPECT_EQ(b.m_Flags, avant);
    EXPECT_EQ(b.GetRecoit(2), 0);
    EXPECT_EQ(b.GetPrevenu(5), 0);
}

TEST_F(Boite, AssignmentKeepsTheTargetsTypeAndCopyTakesTheSources) {
    CBoite source(&autres);
    source.m_Joueur = 12;
    source.m_Score->SetTexte("6/4 6/3", 0, 0, 0);
    source.m_NumeroEntree = -3;
    source.m_Date = CDate(3, 4, 2007);
    source.m_Heure.SetValeur(570);
    source.m_Court = 2;
    // The mark is written by hand here: the kind bit, plus number 5 shifted to bit 3.
    source.m_Flags = BOITE_QUALIFIE_SORTANT | (5 << 3);
    source.m_Format->SetCle(4);
    source.m_Note = "note";

    CBoite cible(&types);
    // Values are copied into the score and format the target already has, so its factory does not
    // change.
    cible = source;
    EXPECT_EQ(cible.GetTypes(), &types);
    EXPECT_EQ(cible.m_Score.GetTypes(), &types);
    EXPECT_STREQ(cible.m_Score->GetTexte(), "6/4 6/3");
    EXPECT_NE(cible.m_Score.GetObjet(), source.m_Score.GetObjet());
    EXPECT_EQ(cible.m_Format->GetCle(), 4);
    EXPECT_EQ(cible.m_Note, "note");
    EXPECT_EQ(cible.m_Joueur, 12);
    EXPECT_EQ(cible.m_NumeroEntree, -3);
    EXPECT_EQ(cible.m_Date, source.m_Date);
    EXPECT_EQ(cible.m_Heure.GetValeur(), 570);
    EXPECT_EQ(cible.m_Court, 2);
    EXPECT_EQ(cible.GetQualifieSortant(), 5);

    CBoite copie(source);
    EXPECT_EQ(copie.GetTypes(), &autres);
    EXPECT_EQ(copie.m_Format.GetTypes(), &autres);
    EXPECT_STREQ(copie.m_Score->GetTexte(), "6/4 6/3");
    EXPECT_EQ(copie.m_Note, "note");
    // The score and format of source and of copie; those of cible count in types.
    EXPECT_EQ(autres.m_vivants, 4);

    // Later changes of the source reach neither.
    source.m_Score->SetTexte("", 0, 0, 0);
    EXPECT_STREQ(copie.m_Score->GetTexte(), "6/4 6/3");
    EXPECT_STREQ(cible.m_Score->GetTexte(), "6/4 6/3");
}

TEST_F(Boite, GroupRankLivesInTheLowByteOfTheDate) {
    CBoite b;
    b.SetRangPoule(3);
    EXPECT_EQ(b.GetRangPoule(), 3);
    // The rank occupies the bits of the day, so an unranked box, rank 0, is also one without a
    // date.
    EXPECT_EQ(b.m_Date.GetValeur(), 3u);
    b.SetRangPoule(0);
    EXPECT_TRUE(b.m_Date.IsVide());
}

// Knows courts 0 and 1 only; another index gives nullopt, which must print nothing.
NomCourt Courts() {
    return [](std::int16_t court) -> std::optional<std::string> {
        if (court == 0) return "Central";
        if (court == 1) return "Court 2";
        return std::nullopt;
    };
}

TEST_F(Boite, TextsOfTheBoxFollowTheMask) {
    CBoite b;
    b.m_Score->SetTexte("6/4 6/3", 0, 0, 0);
    b.m_Date = CDate(3, 4, 2007); // a Tuesday
    // 570 is 9 * 60 + 30, so 9h30. The hour is padded to two places, hence the leading blank in
    // the expected texts.
    b.m_Heure.SetValeur(570);
    b.m_Court = 0;
    struct Cas {
        std::uint32_t masque;
        const char* attendu;
    };
    const Cas cas[] = {
        {CHAMP_BOITE_JOUR_SEMAINE | CHAMP_BOITE_JOUR | CHAMP_BOITE_MOIS | CHAMP_BOITE_ANNEE,
         "Mardi 3/4/2007"},
        {CHAMP_BOITE_SCORE | CHAMP_BOITE_JOUR | CHAMP_BOITE_NOM_MOIS | CHAMP_BOITE_ANNEE |
             CHAMP_BOITE_HEURE | CHAMP_BOITE_COURT,
         "6/4 6/3 3 Avril 2007  9h30 Central"},
        {CHAMP_BOITE_JOUR | CHAMP_BOITE_MOIS, "3/4"},
        {CHAMP_BOITE_MOIS | CHAMP_BOITE_ANNEE, "4/2007"},
        {CHAMP_BOITE_JOUR | CHAMP_BOITE_ANNEE, "3 2007"},
        {CHAMP_BOITE_NOM_MOIS, "Avril"},
        {CHAMP_BOITE_HEURE | CHAMP_BOITE_COURT, " 9h30 Central"},
        {0x1000 | 0x200000, ""},
    };
    for (const Cas& c : cas) {
        std::string texte;
        EXPECT_EQ(b.AjouterTexte(texte, c.masque, Courts()), 1);
        EXPECT_EQ(texte, c.attendu) << std::hex << c.masque;
    }
    // The text is appended, and the blank already at the end of the string is not doubled.
    std::string texte = "Simple ";
    b.AjouterTexte(texte, CHAMP_BOITE_SCORE, Courts());
    EXPECT_EQ(texte, "Simple 6/4 6/3");
}

TEST_F(Boite, TextsWithoutDateOrOfAGroupRankShowNoPlanning) {
    // Bits 13 to 20. The bits on either side, 0x1000 and 0x200000, produced no text in the test
    // above.
    const std::uint32_t tout = 0x1FE000;
    CBoite b;
    b.m_Heure.SetValeur(570);
    b.m_Court = 1;
    std::string texte;
    b.AjouterTexte(texte, tout, Courts());
    EXPECT_EQ(texte, "Court 2"); // no date: no day, month, year or time; empty score

    // A player box of a group keeps its rank where the date goes.
    b.SetRangPoule(1);
    texte.clear();
    b.AjouterTexte(texte, tout, Courts());
    EXPECT_EQ(texte, "Court 2");

    // A court the document does not have, no court, no lookup.
    b.m_Court = 5;
    texte.clear();
    b.AjouterTexte(texte, tout, Courts());
    EXPECT_EQ(texte, "");
    b.m_Court = -1;
    // With court -1 the lookup must not be called at all, so calling it is itself the failure.
    b.AjouterTexte(texte, tout, [](std::int16_t) -> std::optional<std::string> {
        ADD_FAILURE() << "no court to look up";
        return std::nullopt;
    });
    b.m_Court = 0;
    // Court 0 is set but no lookup is given: the name is left out.
    b.AjouterTexte(texte, tout, NomCourt());
    EXPECT_EQ(texte, "");
}

} // namespace
