/*
 * Exercises CJoueur both as a single player and as a team, the second constructor argument
 * choosing which. A team stores its members as indices into the document's player list, so showing
 * a nameless team or checking its members needs a CDocVantrel. Licences and rankings come from the
 * type object owned by the host, which is why the host is declared before the players and
 * destroyed after them. Verifier returns a verdict and also leaves message lines on the document,
 * which the tests read back and clear between cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "hotemodele.h"
#include "model/joueur.h"

namespace {

CJoueur Individu(IObjectFactory* types, const char* nom, const char* prenom,
                 std::uint8_t flags = 0) {
    CJoueur j(types, false);
    j.m_Nom = nom;
    j.m_Prenom = prenom;
    j.m_Flags = flags;
    return j;
}

std::string Texte(const CJoueur& j, std::uint32_t champs, const CDocVantrel* doc = nullptr) {
    std::string t;
    j.Formater(t, champs, doc);
    return t;
}

TEST(Joueur, RegistrationBitsFollowInsertedAndDeletedEvents) {
    CJoueur j(nullptr, false);
    struct Cas {
        std::uint32_t avant;
        bool insertion;
        int e;
        std::uint32_t apres;
    };
    // Bit e stands for event e. Inserting at e moves the bits from e upwards by one and leaves bit
    // e clear; deleting drops bit e and moves the higher ones down. Deleting 1 from 0xB (1011)
    // keeps bit 0 and brings bits 2 and 3 down, giving 0x5 (101). Inserting at 31 pushes the old
    // bit 31 out. Indices 40 and -2 change nothing.
    const Cas cas[] = {
        {0x5, true, 0, 0xA},
        {0xB, false, 1, 0x5},
        {0x80000000u, false, 31, 0},
        {0x40000001u, true, 30, 0x80000001u},
        {0xFFFFFFFFu, true, 31, 0x7FFFFFFFu},
        {0x6, true, 40, 0x6},
        {0x6, false, -2, 0x6},
    };
    for (const Cas& c : cas) {
        j.m_Inscriptions = c.avant;
        if (c.insertion)
            j.InsererEpreuve(c.e);
        else
            j.SupprimerEpreuve(c.e);
        EXPECT_EQ(j.m_Inscriptions, c.apres) << std::hex << c.avant << " " << c.e;
    }
    j.m_Inscriptions = 0;
    j.SetInscription(3, true);
    j.SetInscription(31, true);
    // Neither 32 nor -5 names a bit, so registering them has no effect and bits 3 and 31 remain.
    j.SetInscription(32, true);
    j.SetInscription(-5, true);
    EXPECT_EQ(j.m_Inscriptions, 0x80000008u);
    EXPECT_TRUE(j.IsInscrit(3));
    EXPECT_FALSE(j.IsInscrit(32));
    // With false, -1 clears the whole mask rather than being ignored like the indices above.
    j.SetInscription(-1, false);
    EXPECT_EQ(j.m_Inscriptions, 0u);
}

TEST(Joueur, MembersOfATeam) {
    CHoteModele hote;
    CJoueur equipe(&hote.m_types, true);
    EXPECT_EQ(equipe.m_Flags, JOUEUR_EQUIPE);
    // The list must stay free of duplicates and gaps. Adding 11 at 0 pushes 10 to position 1;
    // adding 10 again is refused, and so is position 3 while there are two members. Position 2,
    // just after the last member, is accepted. A refusal returns -1, a success the position used.
    EXPECT_EQ(equipe.AjouterEquipier(0, 10, true), 0);
    EXPECT_EQ(equipe.AjouterEquipier(0, 11, true), 0);
    EXPECT_EQ(equipe.AjouterEquipier(0, 10, true), -1);
    EXPECT_EQ(equipe.AjouterEquipier(3, 12, true), -1);
    EXPECT_EQ(equipe.AjouterEquipier(2, 12, true), 2);
    EXPECT_EQ(equipe.AjouterEquipier(1, 13, false), 1);
    EXPECT_EQ(equipe.AjouterEquipier(4, 14, false), 4);
    EXPECT_TRUE(hote.Boites().empty());
    // A sixth member: message 2059, members unchanged.
    EXPECT_EQ(equipe.AjouterEquipier(0, 15, false), -1);
    EXPECT_EQ(hote.Boites(), std::vector<std::uint32_t>{2059});
    const std::array<std::int16_t, 5> attendu{11, 13, 10, 12, 14};
    EXPECT_EQ(equipe.m_Equipiers, attendu);

    // Removing position 1 drops member 13, closes the gap and puts -1 in the freed last place.
    // Positions 5 and -1 lie outside the array and are ignored.
    equipe.SupprimerEquipier(1);
    equipe.SupprimerEquipier(5);
    equipe.SupprimerEquipier(-1);
    const std::array<std::int16_t, 5> apres{11, 10, 12, 14, -1};
    EXPECT_EQ(equipe.m_Equipiers, apres);
    EXPECT_EQ(equipe.GetNbEquipiers(), 4);
    EXPECT_EQ(equipe.GetEquipier(4), -1);
    EXPECT_EQ(equipe.ChercherEquipier(12), 2);
}

TEST(Joueur, AssignmentKeepsWhatTheKindOfPlayerHas) {
    CHoteModele hote;
    CJoueur individu = Individu(&hote.m_types, "DUPONT", "Jean");
    individu.m_Licence->SetTexte("123", 0);
    // A team ranking has no meaning for an individual: it can be set here, but the copy leaves it
    // empty.
    individu.m_ClassementEquipe->SetValeur(40, 0);
    CJoueur copie(individu);
    EXPECT_EQ(copie.m_Prenom.Get(), "Jean");
    EXPECT_STREQ(copie.m_Licence->GetTexte(), "123");
    EXPECT_TRUE(copie.m_ClassementEquipe->IsVide());

    CJoueur equipe(&hote.m_types, true);
    equipe.m_Nom = "TC";
    equipe.AjouterEquipier(0, 1, false);
    equipe.m_ClassementEquipe->SetValeur(30, 0);
    CJoueur cible = individu;
    // The target changes kind: it takes the team's flag, members and team ranking, and must lose
    // the first name and licence it held as an individual.
    cible = equipe;
    EXPECT_TRUE(cible.IsEquipe());
    EXPECT_EQ(cible.GetNbEquipiers(), 1);
    EXPECT_TRUE(cible.m_Prenom.IsVide());
    EXPECT_TRUE(cible.m_Licence->IsVide());
    EXPECT_EQ(cible.m_ClassementEquipe->GetValeur(), 30);
    // The addresses are compared to show which ranking is chosen: the team ranking serves while
    // m_Classement is empty, and m_Classement takes over once it has a value.
    EXPECT_EQ(&cible.GetClassement(), &cible.m_ClassementEquipe);
    cible.m_Classement->SetValeur(50, 0);
    EXPECT_EQ(&cible.GetClassement(), &cible.m_Classement);
}

TEST(Joueur, ObjectsAreReleasedWithThePlayer) {
    CHoteModele hote;
    {
        CJoueur a(&hote.m_types, false);
        CJoueur b(a);
        CJoueur c(&hote.m_types, true);
        c = b;
        EXPECT_GT(hote.m_types.m_vivants, 0);
    }
    EXPECT_EQ(hote.m_types.m_vivants, 0);
}

TEST(Joueur, FormatsTheAskedFieldsInTheirOrder) {
    CHoteModele hote;
    CJoueur j = Individu(&hote.m_types, "MARTIN", "Paul");
    j.m_Classement->SetValeur(20, 0);
    j.m_Licence->SetTexte("0712345A", 0);
    j.m_Club = "TC Lyon";
    j.m_Naissance = CDate(3, 4, 1990);
    j.m_Telephone1 = "0102";
    j.m_Telephone2 = "0607";
    j.m_Statut = STATUT_ASSIMILE | STATUT_ETRANGER;
    struct Cas {
        std::uint32_t champs;
        const char* attendu;
    };
    // The fields are bits, so their order in the text is fixed by Formater and not by the caller:
    // CLUB | NOM still puts the name first. The doubles ranking is empty at this point, so asking
    // for it shows the singles one, 15/1. The " - " appears between two telephone numbers but not
    // before a single one. With no nationality recorded, the foreign status shows as "E".
    const Cas cas[] = {
        {CHAMP_NOM | CHAMP_PRENOM, "MARTIN Paul"},
        {CHAMP_NOM | CHAMP_INITIALE, "MARTIN P"},
        {CHAMP_CLUB | CHAMP_NOM, "MARTIN TC Lyon"},
        {CHAMP_SERIE | CHAMP_CLASSEMENT, "S2 15/1"},
        {CHAMP_CLASSEMENT | CHAMP_ASSIMILE, "Ass 15/1"},
        {CHAMP_CLASSEMENT_DOUBLE, "15/1"},
        {CHAMP_LICENCE | CHAMP_ANNEE, "0712345A 1990"},
        {CHAMP_NAISSANCE, "03/04/1990"},
        {CHAMP_TELEPHONE1 | CHAMP_TELEPHONE2, "0102 - 0607"},
        {CHAMP_TELEPHONE2, "0607"},
        {CHAMP_NATIONALITE, "E"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Texte(j, c.champs), c.attendu) << std::hex << c.champs;
    // Once set, the doubles ranking 10 shows as "15" when asked for alone; asked for together with
    // the singles ranking, the text is the singles one.
    j.m_ClassementDouble->SetValeur(10, 0);
    EXPECT_EQ(Texte(j, CHAMP_CLASSEMENT_DOUBLE), "15");
    EXPECT_EQ(Texte(j, CHAMP_CLASSEMENT_DOUBLE | CHAMP_CLASSEMENT), "15/1");
    j.m_Nationalite = "BEL";
    EXPECT_EQ(Texte(j, CHAMP_NATIONALITE), "BEL");
    // With neither the foreign status nor a nationality, the field adds nothing, not even a
    // separating blank.
    j.m_Statut = 0;
    j.m_Nationalite.clear();
    EXPECT_EQ(Texte(j, CHAMP_NATIONALITE | CHAMP_NOM), "MARTIN");
    // The text is appended to what the buffer holds.
    std::string t = "Matches de ";
    j.Formater(t, CHAMP_NOM, nullptr);
    EXPECT_EQ(t, "Matches de MARTIN");
}

TEST(Joueur, ANamelessTeamShowsItsMembers) {
    CHoteModele hote;
    CDocVantrel doc;
    doc.AjouterJoueur(0, Individu(&hote.m_types, "DURAND", "Luc"), nullptr, false);
    doc.AjouterJoueur(1, Individu(&hote.m_types, "PETIT", "Marc"), nullptr, false);
    CJoueur equipe(&hote.m_types, true);
    EXPECT_EQ(Texte(equipe, CHAMP_NOM, &doc), "<\xE9quipe sans joueur>");
    equipe.AjouterEquipier(0, 0, true);
    equipe.AjouterEquipier(1, 1, true);
    // Members are shown as name and initial, although the full first name was asked for. A team
    // with a name of its own shows just that name, as the last check of this test expects.
    EXPECT_EQ(Texte(equipe, CHAMP_NOM | CHAMP_PRENOM, &doc), "DURAND L / PETIT M");
    // A team listing itself (a damaged file) does not loop.
    ASSERT_EQ(doc.AjouterJoueur(2, equipe, nullptr, false), 2);
    // The index is written directly into the stored team. The member that is the team itself gives
    // an empty text, but the separator after it remains.
    doc.GetJoueur(2)->m_Equipiers[0] = 2;
    EXPECT_EQ(Texte(*doc.GetJoueur(2), CHAMP_NOM, &doc), " / PETIT M");
    equipe.m_Nom = "Les As";
    EXPECT_EQ(Texte(equipe, CHAMP_NOM | CHAMP_PRENOM, &doc), "Les As");
}

TEST(Joueur, TeamsAreCheckedForTheSexOfTheirMembers) {
    CHoteModele hote;
    CDocVantrel doc;
    doc.AjouterJoueur(0, Individu(&hote.m_types, "H1", ""), nullptr, false);
    doc.AjouterJoueur(1, Individu(&hote.m_types, "H2", ""), nullptr, false);
    doc.AjouterJoueur(2, Individu(&hote.m_types, "F1", "", JOUEUR_FEMME), nullptr, false);
    struct Cas {
        std::uint8_t flags;
        std::int16_t a;
        std::int16_t b;
        bool passe;
        bool message;
    };
    // The verdict and the message are separate results. Two men in a mixed team pass but still
    // leave message 2090, while a man and a woman in a team not marked mixed leave the message and
    // fail.
    const Cas cas[] = {
        {JOUEUR_EQUIPE, 0, 1, true, false},
        {JOUEUR_EQUIPE, 0, 2, false, true},
        {JOUEUR_EQUIPE | JOUEUR_FEMME, 0, 2, false, true},
        {JOUEUR_EQUIPE | JOUEUR_MIXTE, 0, 1, true, true},
        {JOUEUR_EQUIPE | JOUEUR_MIXTE, 0, 2, true, false},
        // Members outside the players count for nothing.
        {JOUEUR_EQUIPE, 0, 900, true, false},
    };
    for (const Cas& c : cas) {
        CJoueur equipe(&hote.m_types, true);
        equipe.m_Flags = c.flags;
        equipe.m_Nom = "E";
        equipe.AjouterEquipier(0, c.a, false);
        equipe.AjouterEquipier(1, c.b, false);
        // Lines from the previous case would otherwise be counted in this one.
        doc.FermerMessages();
        EXPECT_EQ(equipe.Verifier(VERIFIER_SANS_REGLES, doc, -1), c.passe) << int(c.flags);
        EXPECT_EQ(TextesLignes(doc).size(), c.message ? 1u : 0u) << int(c.flags);
        if (c.message) {
            EXPECT_EQ(TextesLignes(doc)[0], Chaine(2090));
        }
    }
}

TEST(Joueur, APlayerToAddNeedsANameAndAUniqueLicence) {
    CHoteModele hote;
    CDocVantrel doc;
    CJoueur j = Individu(&hote.m_types, "", "");
    EXPECT_FALSE(j.Verifier(VERIFIER_AJOUT | VERIFIER_SANS_REGLES, doc, -1));
    EXPECT_EQ(TextesLignes(doc), std::vector<std::string>{Chaine(2021)});
    doc.FermerMessages();
    CJoueur equipe(&hote.m_types, true);
    EXPECT_FALSE(equipe.Verifier(VERIFIER_AJOUT | VERIFIER_SANS_REGLES, doc, -1));
    EXPECT_EQ(TextesLignes(doc), std::vector<std::string>{Chaine(2091)});
    doc.FermerMessages();

    CJoueur a = Individu(&hote.m_types, "A", "");
    a.m_Licence->SetTexte("L1", 0);
    ASSERT_EQ(doc.AjouterJoueur(0, a, nullptr, false), 0);
    CJoueur b = Individu(&hote.m_types, "B", "");
    b.m_Licence->SetTexte("L1", 0);
    // The licence is compared with those of the players already in the document; b itself has not
    // been added. The message names A, the holder of L1, and its reference carries A's index 0,
    // not a place for b.
    EXPECT_FALSE(b.Verifier(VERIFIER_AJOUT | VERIFIER_SANS_REGLES, doc, -1));
    ASSERT_EQ(doc.GetMessages().GetNbLignes(), 1);
    EXPECT_EQ(doc.GetMessages().GetLigne(0)->m_Texte, "Licence en double (L1) (A)");
    EXPECT_EQ(doc.GetMessages().GetLigne(0)->m_Reference.GetJoueur(), 0);
}

TEST(Joueur, TheRulesCheckRunsOnlyWithAHostTableAndAType) {
    CHoteModele hote;
    CDocVantrel doc;
    CJoueur j = Individu(&hote.m_types, "A", "");
    // Four calls, one check: the first has neither the host table nor a type that checks rules,
    // the second still lacks the table, the third has both, and the fourth is held back by
    // VERIFIER_SANS_REGLES. Hence the count of 0, then 1.
    j.Verifier(VERIFIER_AJOUT, doc, -1);
    hote.m_types.m_verifRegles = true;
    j.Verifier(VERIFIER_AJOUT, doc, -1);
    EXPECT_EQ(hote.m_types.m_verificationsJoueur, 0);
    hote.m_avecTable = true;
    j.Verifier(VERIFIER_AJOUT, doc, -1);
    j.Verifier(VERIFIER_AJOUT | VERIFIER_SANS_REGLES, doc, -1);
    EXPECT_EQ(hote.m_types.m_verificationsJoueur, 1);
}

} // namespace
