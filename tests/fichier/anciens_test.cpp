// Files of every document version, made by hand from the format's tables,
// read into the tournament they describe.
#include <gtest/gtest.h>

#include <bit>

#include "model/fichiertournoi.h"
#include "model/tableau.h"
#include "model/valeurstype.h"
#include "tests/fichier/fichiermain.h"
#include "tests/fichier/hote.h"
#include "tests/fichier/outils.h"

namespace {

// All 32 bits set: the mask of a day without restriction, and what the reader leaves where a file
// holds no mask or its mask is dropped.
constexpr std::uint32_t TOUJOURS = 0xFFFFFFFFu;

// Gives the bits of the number, not its value, because old files store amounts as 32-bit floating
// point.
std::uint32_t Flottant(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

class FichiersAnciens : public ::testing::Test {
protected:
    FichiersAnciens() {
        // Files before the type was named are of "FFT"; here the test type
        // stands for it.
        m_hote.Servir("FFT", 1, m_hote.Types("TEST"));
    }
    CHoteFichier m_hote;
};

// Gives -1 when there is no object at all, so that this case cannot pass for a real value of 0.
int Valeur(const CClassement& c) {
    return c.IsNul() ? -1 : c->GetValeur();
}
int Code(const CCategorie& c) {
    return c.IsNul() ? -1 : c->GetCode();
}

} // namespace

// Goes through the file in its own order: players, events with their draws and boxes, then general
// information and courts. The last check writes the document again and expects the same bytes.
TEST_F(FichiersAnciens, Version13ReadsEveryField) {
    const FichierMain f = FichierV13();
    const auto doc = LireDocument(f.v());

    EXPECT_EQ(doc->GetIdentifiant(), 0x1234);
    EXPECT_EQ(doc->GetNomType(), "TEST");
    EXPECT_EQ(doc->m_Infos.m_Debut.GetValeur(), Date(1, 6, 2024));
    EXPECT_EQ(doc->m_Infos.m_Fin.GetValeur(), Date(3, 6, 2024));
    ASSERT_EQ(doc->GetNbJoueurs(), 3);

    const CJoueur& anne = *doc->GetJoueur(0);
    EXPECT_EQ(anne.m_Flags, 1);
    EXPECT_EQ(Texte(anne.m_Licence->GetTexte()), "12345678");
    EXPECT_EQ(anne.m_Nom.Get(), "Durand");
    EXPECT_EQ(anne.m_Prenom.Get(), "Anne");
    EXPECT_EQ(anne.m_Adresse2.Get(), "Bat. B");
    EXPECT_EQ(anne.m_Ville.Get(), "Paris");
    EXPECT_EQ(anne.m_Telephone2.Get(), "0607080910");
    EXPECT_EQ(anne.m_Email.Get(), "anne@exemple.fr");
    EXPECT_EQ(anne.m_Naissance.GetValeur(), Date(2, 5, 1990));
    EXPECT_EQ(anne.m_Solde.GetCentimes(), 1250);
    EXPECT_EQ(anne.m_Especes.GetCentimes(), 1000);
    EXPECT_EQ(anne.m_Cheque.GetCentimes(), 250);
    EXPECT_EQ(Valeur(anne.m_Classement), 3);
    EXPECT_EQ(Valeur(anne.m_ClassementDouble), 2);
    EXPECT_EQ(anne.m_Statut, 1u);
    EXPECT_EQ(anne.m_Nationalite, "FRA");
    EXPECT_EQ(anne.m_Club.Get(), "TC Paris");
    // One bit for each event: bit 0 is the registration in event 0.
    EXPECT_EQ(anne.m_Inscriptions, 1u);
    EXPECT_EQ(anne.m_Disponibilites[0], TOUJOURS);
    EXPECT_EQ(anne.m_Disponibilites[1], 3u);
    EXPECT_EQ(anne.m_Disponibilites[2], 0u);
    // The tournament lasts three days, 1 to 3 June, so index 3 lies past the end and keeps the
    // unrestricted mask.
    EXPECT_EQ(anne.m_Disponibilites[3], TOUJOURS);
    EXPECT_EQ(anne.m_Commentaire, "gauch\xE8re");
    EXPECT_EQ(anne.m_DateModif.GetValeur(), Date(20, 5, 2024));
    // 34 at the start of the tournament: the test type's seniors.
    EXPECT_EQ(Code(anne.m_Categorie), 2);

    const CJoueur& luc = *doc->GetJoueur(1);
    EXPECT_EQ(luc.m_Solde.GetCentimes(), -500);
    EXPECT_EQ(luc.m_Disponibilites[2], 3u);
    EXPECT_EQ(Code(luc.m_Categorie), 0) << "no birth date, no category";

    const CJoueur& equipe = *doc->GetJoueur(2);
    ASSERT_TRUE(equipe.IsEquipe());
    EXPECT_EQ(equipe.m_Nom.Get(), "Equipe 1");
    EXPECT_EQ(equipe.GetNbEquipiers(), 2);
    // Members are player indices, here Anne and Luc, the two records before the team.
    EXPECT_EQ(equipe.GetEquipier(0), 0);
    EXPECT_EQ(equipe.GetEquipier(1), 1);
    EXPECT_EQ(equipe.m_Cheque.GetCentimes(), 300);
    // The average of Anne's double (2) and Luc's single (5), rounded up.
    EXPECT_EQ(Valeur(equipe.m_ClassementEquipe), 4);

    ASSERT_EQ(doc->GetNbEpreuves(), 1);
    const CEpreuve& epreuve = *doc->GetEpreuve(0);
    EXPECT_EQ(epreuve.m_Identifiant, 0x0BCD);
    EXPECT_EQ(Code(epreuve.m_Categorie), 2);
    EXPECT_EQ(Valeur(epreuve.m_ClassementMax), 2);
    EXPECT_EQ(epreuve.m_Fin.GetValeur(), Date(2, 6, 2024));
    EXPECT_EQ(epreuve.m_DateModif.GetValeur(), Date(21, 5, 2024));
    EXPECT_EQ(epreuve.m_FormatMatch->GetCle(), 1);
    EXPECT_EQ(epreuve.m_Couleur, 0x00FF00u);
    ASSERT_EQ(epreuve.GetNbTableaux(), 2);

    const CTableau& ko = *epreuve.GetTableau(0);
    EXPECT_EQ(ko.m_Identifiant, 0x0777);
    EXPECT_EQ(ko.GetTitreSaisi(), "Tableau A");
    EXPECT_EQ(ko.GetNbColonnes(), 2);
    EXPECT_EQ(ko.GetNbSortants(), 1);
    EXPECT_TRUE(ko.m_Verrouille);
    EXPECT_EQ(ko.m_Orientation, 2);
    EXPECT_TRUE(IsVideType(ko.m_ClassementMin));
    EXPECT_EQ(Valeur(ko.m_ClassementMax), 4);
    // The link to the next draw is rebuilt by the reading. It is compared by address, as
    // m_Precedent is further down, to be sure that both ends belong to this event.
    EXPECT_EQ(ko.m_Suivant, epreuve.GetTableau(1));
    const CBoite& finale = *ko.GetBoite(0);
    EXPECT_EQ(finale.m_Joueur, 0);
    EXPECT_EQ(Texte(finale.m_Score->GetTexte()), "6/4");
    EXPECT_EQ(finale.m_Flags, 0x0100);
    EXPECT_EQ(finale.GetFormat()->GetCle(), 1);
    EXPECT_EQ(finale.m_Date.GetValeur(), Date(2, 6, 2024));
    EXPECT_EQ(finale.m_Heure.GetValeur(), 600);
    EXPECT_EQ(finale.m_Court, 0);
    EXPECT_EQ(finale.m_Note, "finale");
    EXPECT_EQ(ko.GetBoite(1)->GetTeteSerie(), 2);
    EXPECT_EQ(ko.GetBoite(1)->m_NumeroEntree, 2);
    EXPECT_EQ(ko.GetBoite(2)->GetTeteSerie(), 1);

    const CTableau& poule = *epreuve.GetTableau(1);
    EXPECT_EQ(poule.GetType(), POULE_SIMPLE);
    EXPECT_TRUE(poule.m_Suite);
    EXPECT_EQ(poule.m_Precedent, &ko);
    EXPECT_EQ(poule.GetBoite(0)->GetQualifieSortant(), 1);
    EXPECT_EQ(poule.GetBoite(0)->m_Joueur, 0) << "the qualified player's diagonal names it";
    EXPECT_EQ(poule.GetBoite(1)->m_Court, 1);
    EXPECT_EQ(poule.GetBoite(5)->m_Joueur, 1);

    EXPECT_EQ(doc->m_Infos.m_Nom.Get(), "Open d'\xE9t\xE9");
    EXPECT_EQ(doc->m_Infos.m_Homologation.Get(), "0123456789012345");
    EXPECT_EQ(doc->m_Infos.m_AdresseClub1.Get(), "1 av. X");
    EXPECT_EQ(doc->m_Infos.m_Ligue.Get(), "Ile-de-France");
    EXPECT_EQ(doc->m_Infos.m_AdresseJugeArbitre1.Get(), "2 rue Y");
    ASSERT_EQ(doc->m_NbCourts, 2);
    EXPECT_EQ(doc->m_Courts[1].m_Nom, "Court 2");
    EXPECT_EQ(doc->m_Genre, COPIE_DOCUMENT);
    // Day after day, court after court.
    EXPECT_EQ(doc->m_Courts[0].m_Disponibilites[0], 0xFFFFu);
    EXPECT_EQ(doc->m_Courts[1].m_Disponibilites[0], 0xFFu);
    // Given the order day by day, these two are the fifth and sixth masks of the file: third day,
    // first court, then second court.
    EXPECT_EQ(doc->m_Courts[0].m_Disponibilites[2], 3u);
    EXPECT_EQ(doc->m_Courts[1].m_Disponibilites[2], 4u);
    EXPECT_EQ(doc->m_Courts[0].m_Disponibilites[3], TOUJOURS);

    // Our writer gives back the very bytes of the format's tables.
    EXPECT_EQ(EcrireDocument(*doc), f.v());
}

TEST_F(FichiersAnciens, Version12) {
    // Players 7, event 7, draw 8, boxes 2.
    FichierMain f;
    // In this version the start and end dates stand at the head of the file, ahead of the players.
    // In the version 9 file they come only with the general information.
    f.b(12).s("TEST").b(1).d(Date(10, 7, 2023)).d(Date(11, 7, 2023));
    f.w(1).joueur().b(7).b(0).licence(42).s("Petit").s("Jean");
    f.s("a1").s("a2").s("69000").s("Lyon").s("t1").s("t2").s("jean@x.fr");
    // Only the year of birth is known, which is enough for an age: 2023 - 1980 = 43. The balance
    // 775 is already in cents, unlike the floating point amounts of older player records.
    f.d(Date(0, 0, 1980)).d(775).classement(4).classement(0).s("Club").d(0x3).w(0xFFFF);
    // Two masks for the two days of the tournament. The registrations on the line before have
    // sixteen bits set although the file holds one event, so only bit 0 may remain.
    f.w(2).d(5).d(6).s("com").d(Date(1, 7, 2023));
    f.w(1).epreuve().b(7).b(0x02).categorie(3).b(0).b(3).b(1);
    f.d(Date(10, 7, 2023)).d(Date(11, 7, 2023)).d(0).w(1);
    // One column of two outgoing places: boxes 0 to 2, 1 and 2 used.
    f.tableau().b(8).s("Qualif").b(1).b(2).b(0).d(0).w(3);
    // Three boxes of the same shape: the final names nobody, the two others name player 0.
    for (int i = 0; i < 3; ++i)
        f.boite()
            .b(2)
            .w(i == 0 ? 0xFFFF : 0)
            .scoreVide()
            .w(0)
            .d(Date(10, 7, 2023))
            .w(540)
            .w(0)
            .w(5);
    f.b(0).b(1).classement(1).classement(6).b(1).b(0);
    f.b(2).d(0x123456);
    f.s("Nom").s("Hom").b(0).s("Club").s("a1").s("a2").s("Ligue").s("JA").s("r1").s("r2");
    // One court and two days, so two masks.
    f.w(1).s("A").b(1).d(0x0F).d(0xF0);

    const auto doc = LireDocument(f.v());
    ASSERT_EQ(doc->GetNbJoueurs(), 1);
    const CJoueur& j = *doc->GetJoueur(0);
    EXPECT_EQ(Texte(j.m_Licence->GetTexte()), "42");
    EXPECT_EQ(j.m_Email.Get(), "jean@x.fr");
    EXPECT_EQ(j.m_Naissance.GetAnnee(), 1980);
    EXPECT_EQ(j.m_Solde.GetCentimes(), 775);
    EXPECT_EQ(j.m_Especes.GetCentimes(), 0);
    EXPECT_EQ(j.m_Statut, 0u);
    EXPECT_TRUE(j.m_Nationalite.empty());
    EXPECT_EQ(j.m_Inscriptions, 0x1u) << "registrations in events the file lacks go";
    EXPECT_EQ(j.m_Disponibilites[1], 6u);
    // The file has masks for two days only; the third keeps the unrestricted one.
    EXPECT_EQ(j.m_Disponibilites[2], TOUJOURS);
    EXPECT_EQ(j.m_Commentaire, "com");
    EXPECT_EQ(Code(j.m_Categorie), 3) << "43 at the tournament";

    const CEpreuve& e = *doc->GetEpreuve(0);
    EXPECT_EQ(e.m_Flags, 0x02u);
    EXPECT_EQ(Code(e.m_Categorie), 3);
    EXPECT_EQ(e.m_Consolation, 1u);
    EXPECT_EQ(e.m_FormatMatch->GetCle(), 2);
    EXPECT_EQ(e.m_Couleur, 0x123456u);
    const CTableau& t = *e.GetTableau(0);
    EXPECT_EQ(t.GetTitreSaisi(), "Qualif");
    EXPECT_EQ(t.GetNbSortants(), 2);
    EXPECT_FALSE(t.m_Verrouille);
    EXPECT_EQ(t.m_Orientation, 1);
    EXPECT_EQ(Valeur(t.m_ClassementMin), 1);
    EXPECT_EQ(Valeur(t.m_ClassementMax), 6);
    EXPECT_TRUE(t.m_Suite);
    // The boxes give court numbers, but the result must be -1, no court, rather than one of the
    // numbers read.
    EXPECT_EQ(t.GetBoite(1)->m_Court, -1) << "courts of version 2 boxes are not kept";
    EXPECT_EQ(t.GetBoite(1)->m_Heure.GetValeur(), 540);
    EXPECT_TRUE(t.GetBoite(1)->m_Note.empty());

    EXPECT_EQ(doc->m_Infos.m_AdresseJugeArbitre2.Get(), "r2");
    ASSERT_EQ(doc->m_NbCourts, 1);
    EXPECT_EQ(doc->m_Courts[0].m_Disponibilites[0], 0x0Fu);
    EXPECT_EQ(doc->m_Courts[0].m_Disponibilites[1], 0xF0u);
}

TEST_F(FichiersAnciens, Version9) {
    // Player 3, event 4, draw 6, boxes 1.
    FichierMain f;
    f.b(9).s("TEST").b(1);
    f.w(1).joueur().b(3).licence(7).s("Roux").s("Paul");
    // The nearest 32-bit number to 0.29 lies slightly below it, so cutting the cents off instead
    // of rounding could give 28.
    f.s("").s("").s("").s("").s("").s("").d(Date(5, 5, 2000)).d(Flottant(0.29f));
    // Flags 4 come after the rankings: the record is an individual's.
    f.classement(2).classement(0).b(4).s("Club").d(0).w(0xFFFF).w(1).d(9).s("c").d(0);
    // The flag 0x08 belongs to old event records and must come out as today's team flag.
    f.w(1).epreuve().b(4).b(0x08).b(0).b(0).b(5).b(0).d(0).d(0).d(0).w(1);
    // A group of two in a version 6 draw; its outgoing count becomes 1.
    f.tableau().b(6).s("Poule").b(2).b(3).b(2).d(0).w(6);
    // Boxes 0 to 3 are the grid of the group of two, 4 and 5 its players. Flag 1 goes to boxes 0,
    // 2 and 3, the diagonal and what is under it, leaving box 1 as the one match.
    for (int i = 0; i < 6; ++i)
        f.boite().b(1).w(i >= 4 ? 0 : 0xFFFF).scoreVide().w(i < 4 && i != 1 ? 1 : 0).d(0).w(0).w(0);
    f.b(1).b(0).b(0).b(2);
    f.b(1);
    // The dates come after the players here, so a player's category, which depends on the age at
    // the start, can be settled only once this part has been read.
    f.s("Nom").s("Hom").d(Date(4, 4, 2021)).d(Date(4, 4, 2021)).b(0);
    f.s("Club").s("a1").s("a2").s("Ligue").s("JA").s("r1").s("r2");
    // The mask 0x0F must not survive: a value other than the unrestricted one makes it visible if
    // it did.
    f.w(1).s("A").b(1).d(0x0F);

    const auto doc = LireDocument(f.v());
    const CJoueur& j = *doc->GetJoueur(0);
    EXPECT_EQ(j.m_Flags, 4);
    EXPECT_EQ(Texte(j.m_Licence->GetTexte()), "7");
    EXPECT_EQ(j.m_Prenom.Get(), "Paul");
    EXPECT_EQ(j.m_Solde.GetCentimes(), 29) << "old amounts are rounded to the cent";
    EXPECT_TRUE(j.m_Email.IsVide());
    EXPECT_EQ(j.m_Disponibilites[0], 9u);
    // Born on 5 May 2000 and playing on 4 April 2021: the birthday has not come yet, so the age is
    // 20, not 21.
    EXPECT_EQ(Code(j.m_Categorie), 2) << "20 years old the day the tournament starts";

    const CEpreuve& e = *doc->GetEpreuve(0);
    EXPECT_EQ(e.m_Flags, EPREUVE_EQUIPE) << "the old team bit";
    EXPECT_TRUE(IsVideType(e.m_Categorie));
    EXPECT_EQ(e.m_FormatMatch->GetCle(), 1);
    // An event record of this version ends without a colour, so the default one has to be filled
    // in.
    EXPECT_EQ(e.m_Couleur, COULEUR_EPREUVE_DEFAUT);
    const CTableau& t = *e.GetTableau(0);
    EXPECT_EQ(t.GetType(), POULE_SIMPLE);
    EXPECT_EQ(t.GetNbSortants(), 1);
    EXPECT_TRUE(t.m_Verrouille);
    EXPECT_FALSE(t.m_Suite);
    EXPECT_EQ(t.GetBoite(0)->m_Flags, 1);
    EXPECT_EQ(t.GetBoite(4)->m_Joueur, 0);
    EXPECT_EQ(t.GetBoite(4)->m_Court, -1);

    EXPECT_EQ(doc->m_Infos.m_Debut.GetValeur(), Date(4, 4, 2021));
    EXPECT_EQ(doc->m_Courts[0].m_Disponibilites[0], TOUJOURS) << "masks before version 11 go";
}

TEST_F(FichiersAnciens, Version8) {
    // Player 1, event 0, draw 2, boxes 1; no type name: "FFT" version 1.
    FichierMain f;
    f.b(8);
    f.w(1).joueur().b(1).licence(1).s("Vieux").s("Jo");
    f.s("").s("").s("").s("").s("").s("").d(Date(1, 1, 1950)).d(Flottant(12.5f));
    // A player record this old has no availability masks, so the days must come out unrestricted.
    // The amount is in floating point: 12.5 becomes 1250 cents.
    f.classement(6).classement(0).b(0).b(7).s("Club").d(1).d(Date(1, 1, 2000));
    f.w(1).epreuve().b(0).s("Simple Messieurs").b(0).b(2).b(0).b(0).d(0).d(0).d(0).w(1);
    // Type 2 before version 6 is a knock-out draw.
    f.tableau().b(2).s("Vieux").b(2).b(1).b(2).d(0).w(3);
    // All three boxes, the final included, name player 0, the only one in the file.
    for (int i = 0; i < 3; ++i)
        f.boite().b(1).w(0).scoreVide().w(0).d(0).w(0).w(0);
    f.b(0).b(0).b(0);
    f.s("Tournoi").s("Hom").d(Date(1, 3, 2024)).d(Date(3, 3, 2024)).b(0);
    f.s("Club").s("a1").s("a2").s("Ligue").s("JA").s("r1").s("r2");
    // Three planning days and two courts: six masks, none kept.
    f.w(2).s("1").s("2").b(1);
    // The value is unlike the unrestricted mask, so a mask kept by mistake would show in the loop
    // at the end of the test.
    for (int i = 0; i < 6; ++i)
        f.d(0x55);

    const auto doc = LireDocument(f.v());
    // Neither the name nor the version is in the file. Both are supplied by the reader, and the
    // fixture's host has to serve a type under that name.
    EXPECT_EQ(doc->GetNomType(), "FFT");
    EXPECT_EQ(doc->GetVersionType(), 1);
    const CJoueur& j = *doc->GetJoueur(0);
    EXPECT_EQ(j.m_Nom.Get(), "Vieux");
    EXPECT_EQ(j.m_Solde.GetCentimes(), 1250);
    EXPECT_EQ(Valeur(j.m_Classement), 6);
    EXPECT_TRUE(IsVideType(j.m_Categorie)) << "version 1 categories are not read";
    EXPECT_EQ(j.m_Inscriptions, 1u);
    EXPECT_EQ(j.m_Disponibilites[0], TOUJOURS);
    EXPECT_EQ(j.m_DateModif.GetValeur(), Date(1, 1, 2000));

    const CEpreuve& e = *doc->GetEpreuve(0);
    EXPECT_EQ(Code(e.m_Categorie), 2) << "the second category of the type";
    EXPECT_TRUE(IsVideType(e.m_ClassementMax));
    EXPECT_EQ(e.m_FormatMatch->GetCle(), 0);
    const CTableau& t = *e.GetTableau(0);
    EXPECT_EQ(t.GetType(), TABLEAU_NORMAL);
    EXPECT_EQ(t.GetTitreSaisi(), "Vieux");
    EXPECT_FALSE(t.m_Verrouille);
    EXPECT_EQ(t.GetNbBoites(), 3);

    ASSERT_EQ(doc->m_NbCourts, 2);
    // Each court is checked on each of the three days, one check for each mask in the file.
    for (int d = 0; d < 3; ++d)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(doc->m_Courts[c].m_Disponibilites[d], TOUJOURS);
}

TEST_F(FichiersAnciens, Version5) {
    // Player 7, event 4, draw 6, boxes 2; the general information of then.
    FichierMain f;
    f.b(5);
    // Each kind of record carries its own version: a version 7 player, with an e-mail and a
    // balance in whole cents, is read the same way inside a version 5 document as in the version
    // 12 one.
    f.w(1).joueur().b(7).b(1).licence(5).s("Blanc").s("Eve");
    f.s("").s("").s("").s("").s("").s("").s("").d(0).d(100);
    f.classement(1, 1).classement(0).s("").d(0).w(0xFFFF).w(0).s("").d(0);
    f.w(1).epreuve().b(4).b(1).b(0).b(0).b(0).b(0).d(0).d(0).d(0).w(1);
    f.tableau().b(6).s("").b(1).b(1).b(0).d(0).w(1);
    f.boite().b(2).w(0).score(7, 5).w(0).d(0).w(0).w(0).w(3);
    f.b(1).b(0).b(0).b(0);
    f.b(0);
    // The 9 between name and approval number, and the 77 at the end of the next line, have no
    // counterpart in the checks below. They must be consumed all the same, or the fields and
    // courts after them would be read from the wrong place.
    f.s("Tournoi").b(9).s("Hom").d(Date(1, 8, 2005)).d(Date(2, 8, 2005));
    // This old form has one address line for the club and one for the referee, so the second club
    // line must stay empty.
    f.s("Club").s("a1").s("Ligue").s("JA").s("r1").d(77);
    // The courts come with names but no masks, so the one read here must be available without
    // restriction.
    f.w(1).s("Terre").b(1);

    const auto doc = LireDocument(f.v());
    EXPECT_EQ(Valeur(doc->GetJoueur(0)->m_Classement), 1);
    EXPECT_EQ(doc->GetEpreuve(0)->m_Flags, 1u);
    const CBoite& b = *doc->GetEpreuve(0)->GetTableau(0)->GetBoite(0);
    EXPECT_EQ(Texte(b.m_Score->GetTexte()), "7/5");
    EXPECT_EQ(b.m_Court, -1);
    EXPECT_EQ(doc->m_Infos.m_Nom.Get(), "Tournoi");
    EXPECT_EQ(doc->m_Infos.m_Homologation.Get(), "Hom");
    EXPECT_EQ(doc->m_Infos.m_Fin.GetValeur(), Date(2, 8, 2005));
    EXPECT_EQ(doc->m_Infos.m_AdresseClub1.Get(), "a1");
    EXPECT_TRUE(doc->m_Infos.m_AdresseClub2.IsVide());
    EXPECT_EQ(doc->m_Infos.m_Ligue.Get(), "Ligue");
    EXPECT_EQ(doc->m_Infos.m_AdresseJugeArbitre1.Get(), "r1");
    ASSERT_EQ(doc->m_NbCourts, 1);
    EXPECT_EQ(doc->m_Courts[0].m_Nom, "Terre");
    EXPECT_EQ(doc->m_Courts[0].m_Disponibilites[0], TOUJOURS);
}

// These files stop after the events, with no general information and no courts. The end of the
// data there is normal and must not count as a failure.
TEST_F(FichiersAnciens, Versions0And1EndWithTheEvents) {
    for (std::uint8_t version : {0, 1}) {
        FichierMain f;
        f.b(version);
        f.w(1).joueur().b(1).licence(9).s("Nom").s("");
        // -3.5 is exact in floating point, so this checks the sign of an old amount: it must give
        // -350 cents.
        f.s("").s("").s("").s("").s("").s("").d(0).d(Flottant(-3.5f));
        f.classement(0).classement(0).b(1).b(0).s("").d(0).d(0);
        f.w(1).epreuve().b(0).s("").b(1).b(0).b(0).b(1).d(0).d(0).d(0).w(0);

        // The document is filled beforehand, because a reading must replace its whole content: the
        // name and the court set here are absent from the file and have to be gone afterwards.
        CDocVantrel doc;
        doc.m_Infos.m_Nom = "avant";
        doc.m_NbCourts = 1;
        LireDans(doc, f.v());
        // The version is turned into an int for the failure message; as an 8-bit value it would be
        // printed as a character.
        EXPECT_EQ(doc.GetJoueur(0)->m_Flags, 1) << int{version};
        EXPECT_EQ(doc.GetJoueur(0)->m_Solde.GetCentimes(), -350) << int{version};
        EXPECT_EQ(doc.GetEpreuve(0)->m_Consolation, 1u) << int{version};
        EXPECT_EQ(doc.GetEpreuve(0)->GetNbTableaux(), 0) << int{version};
        EXPECT_TRUE(doc.m_Infos.m_Nom.IsVide()) << int{version};
        EXPECT_EQ(doc.m_NbCourts, 0) << int{version};
        EXPECT_EQ(doc.m_Genre, COPIE_DOCUMENT) << int{version};
    }
}
