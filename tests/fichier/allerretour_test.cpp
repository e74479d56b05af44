// A tournament built through the model's operations, saved and read back.
#include <gtest/gtest.h>

#include "model/lecturetableau.h"
#include "model/tableau.h"
#include "model/valeurstype.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "tests/fichier/hote.h"
#include "tests/fichier/outils.h"

namespace {

// Gives the fields values unlike a new player's, so that one dropped by the writer or the reader
// shows up in the comparison.
CJoueur Individu(IObjectFactory* types, const char* nom, const char* licence, const char* rang,
                 std::uint8_t sexe) {
    CJoueur j(types, false);
    j.m_Flags = sexe;
    j.m_Nom = nom;
    // The accented letter is the single byte E9, outside ASCII: texts must come back byte for
    // byte.
    j.m_Prenom = "Pr\xE9nom";
    j.m_Licence->SetTexte(licence, 0);
    j.m_Classement->SetTexte(rang, sexe);
    j.m_ClassementDouble->SetTexte("C", sexe);
    j.m_Club = "Club";
    j.m_Email = "x@y.fr";
    j.m_Naissance = CDate(3, 4, 1995);
    // A negative amount, to see that the sign survives the file.
    j.m_Solde.SetCentimes(-1999);
    j.m_Especes.SetCentimes(500);
    j.m_Statut = STATUT_ETRANGER;
    j.m_Nationalite = "BEL";
    // Longer than a one-byte length can count.
    j.m_Commentaire = std::string(300, 'c');
    // Only the second day is restricted; the days around it keep their initial mask, and the
    // comparison covers all three.
    j.m_Disponibilites[1] = 0x00FF00FF;
    return j;
}

// Three days, two courts, five players and a team, an event with a
// knock-out draw and a group.
void Construire(CDocVantrel& doc) {
    IObjectFactory* types = doc.GetTypes();
    doc.SetIdentifiant(0x2345);
    doc.m_Infos.m_Debut = CDate(7, 9, 2024);
    doc.m_Infos.m_Fin = CDate(9, 9, 2024);
    doc.m_Infos.m_Nom = "Tournoi d'automne";
    doc.m_Infos.m_JugeArbitre = "J. Arbitre";
    doc.m_NbCourts = 2;
    doc.m_Courts[0].m_Nom = "Central";
    doc.m_Courts[1].m_Nom = "Annexe";
    doc.m_Courts[1].m_Disponibilites[2] = 0x3FF;

    const char* noms[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
    const char* rangs[] = {"A1", "A2", "B1", "B2", "NC"};
    for (int i = 0; i < 5; ++i) {
        const std::string licence = std::to_string(1000 + i);
        // Each player goes in at the current count, so the index returned must be i. The boxes,
        // the team and the registrations below all rely on these indices.
        ASSERT_EQ(doc.AjouterJoueur(i, Individu(types, noms[i], licence.c_str(), rangs[i], 0), &doc,
                                    false),
                  i);
    }
    // Added after the five players, because its members are given as indices of players already in
    // the document.
    CJoueur equipe(types, true);
    equipe.m_Nom = "Les deux";
    equipe.AjouterEquipier(0, 0, true);
    equipe.AjouterEquipier(1, 1, true);
    ASSERT_EQ(doc.AjouterJoueur(5, equipe, &doc, false), 5);

    CEpreuve epreuve(types, 0x1111);
    epreuve.m_Flags = 0;
    epreuve.m_Consolation = 1;
    epreuve.m_Debut = CDate(7, 9, 2024);
    epreuve.m_FormatMatch->SetCle(2);
    epreuve.m_Couleur = 0x0000FF;
    ASSERT_TRUE(doc.AjouterEpreuve(0, epreuve));
    // The document holds its own copy of the event, so everything from here on is done to that
    // copy and no longer to the local object.
    CEpreuve& e = *doc.GetEpreuve(0);
    e.m_ClassementMax->SetTexte("A2", 0);
    for (int i = 0; i < 5; ++i)
        doc.InscrireJoueur(i, 0, true);

    CTableau ko(types, 0x2222);
    ko.SetType(TABLEAU_NORMAL);
    // Three columns give 4 + 2 + 1 = 7 boxes: box 0 is the final, 1 and 2 the semi-finals, 3 to 6
    // the entries.
    ko.SetDimensions(3, 1);
    ko.AllouerBoites(CTableau::CalculerNbBoites(TABLEAU_NORMAL, 3, 1), e.m_FormatMatch);
    ko.SetTitre("Tableau final de l'\xE9t\xE9");
    ko.m_ClassementMin->SetTexte("B2", 0);
    ko.m_Verrouille = true;
    ko.m_Orientation = 1;
    ASSERT_TRUE(e.AjouterTableau(0, ko));
    CTableau& t = *e.GetTableau(0);
    // Players 0 to 3 take the entry boxes 3 to 6.
    for (int i = 3; i < 7; ++i)
        t.GetBoite(i)->m_Joueur = static_cast<std::int16_t>(i - 3);
    t.GetBoite(3)->SetTeteSerie(1);
    t.GetBoite(6)->SetTeteSerie(2);
    // The semi-final between boxes 3 and 4, won by player 0. It carries a value in nearly every
    // field a box has, where box 2 below is only scheduled, with no winner or score.
    CBoite& demi = *t.GetBoite(1);
    demi.m_Joueur = 0;
    demi.m_Score->SetTexte("6/3 6/4", 0, 0, 0);
    demi.m_Date = CDate(8, 9, 2024);
    demi.m_Heure.Set(14, 30);
    demi.m_Court = 1;
    demi.m_Note = "report\xE9";
    demi.SetPrevenu(0, PREVENU_OUI);
    t.GetBoite(2)->m_Date = CDate(8, 9, 2024);
    t.GetBoite(2)->m_Court = 0;

    CTableau poule(types, 0x3333);
    poule.SetType(POULE_SIMPLE);
    poule.SetDimensions(3, 1);
    poule.AllouerBoites(CTableau::CalculerNbBoites(POULE_SIMPLE, 3, 1), e.m_FormatMatch);
    // Hides the diagonal and what lies under it, boxes 0, 3, 4, 6, 7 and 8. Boxes 1, 2 and 5
    // remain, one for each of the three matches.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c <= r; ++c)
            poule.GetBoite(r * 3 + c)->m_Flags |= BOITE_CACHEE;
    // Marks the group as the continuation of the draw before it, which is what links the two
    // draws.
    poule.m_Suite = true;
    ASSERT_TRUE(e.AjouterTableau(1, poule));
    CTableau& p = *e.GetTableau(1);
    // The player boxes follow the nine of the grid: players 2, 3 and 4 in boxes 9, 10 and 11.
    for (int k = 0; k < 3; ++k)
        p.GetBoite(9 + k)->m_Joueur = static_cast<std::int16_t>(2 + k);
    // Row 0 against column 1, that is player 2 against player 3, won by player 2.
    p.GetBoite(1)->m_Joueur = 2;
    p.GetBoite(1)->m_Score->SetTexte("7/5", 0, 0, 0);
    // Box 0 is on the diagonal, so it is no match: it names the player who leaves the group in
    // first place.
    p.GetBoite(0)->SetQualifieSortant(1);
    p.GetBoite(0)->m_Joueur = 2;
    // Comes last, when the boxes of both draws are filled; the numbers it gives are saved and
    // compared too.
    e.NumeroterEntrees();
}

// Compares two draws box by box. The counts are asserted first, since the loop uses one index for
// both.
void ComparerBoites(const CTableau& a, const CTableau& b) {
    ASSERT_EQ(a.GetNbBoites(), b.GetNbBoites());
    for (int i = 0; i < a.GetNbBoites(); ++i) {
        const CBoite& x = *a.GetBoite(i);
        const CBoite& y = *b.GetBoite(i);
        EXPECT_EQ(x.m_Joueur, y.m_Joueur) << i;
        EXPECT_EQ(Texte(x.m_Score->GetTexte()), Texte(y.m_Score->GetTexte())) << i;
        EXPECT_EQ(x.m_Flags, y.m_Flags) << i;
        EXPECT_EQ(x.m_NumeroEntree, y.m_NumeroEntree) << i;
        EXPECT_EQ(x.m_Heure, y.m_Heure) << i;
        EXPECT_EQ(x.m_Court, y.m_Court) << i;
        EXPECT_EQ(x.m_Note, y.m_Note) << i;
        EXPECT_EQ(x.GetFormat()->GetCle(), y.GetFormat()->GetCle()) << i;
        // In a group, dates are compared on the grid alone, boxes 0 to 8 for three players. The
        // player boxes after it carry places, which a reading works out again.
        if (!a.IsPoule() || i < a.GetNbColonnes() * a.GetNbColonnes()) {
            EXPECT_EQ(x.m_Date, y.m_Date) << i;
        }
    }
}

} // namespace

TEST(AllerRetour, SavingThenReadingKeepsTheTournament) {
    CHoteFichier hote;
    CDocVantrel doc;
    Construire(doc);
    // A failed ASSERT in Construire leaves only that function, so the test has to stop by itself
    // rather than go on with half a tournament.
    if (HasFatalFailure()) return;
    const auto octets = EcrireDocument(doc);
    CDocVantrel lu;
    LireDans(lu, octets);

    EXPECT_EQ(lu.GetIdentifiant(), 0x2345);
    EXPECT_EQ(lu.m_Infos.m_Nom, doc.m_Infos.m_Nom);
    EXPECT_EQ(lu.m_Infos.m_JugeArbitre, doc.m_Infos.m_JugeArbitre);
    EXPECT_EQ(lu.m_Infos.m_Fin, doc.m_Infos.m_Fin);
    ASSERT_EQ(lu.GetNbJoueurs(), doc.GetNbJoueurs());
    for (int i = 0; i < doc.GetNbJoueurs(); ++i) {
        const CJoueur& a = *doc.GetJoueur(i);
        const CJoueur& b = *lu.GetJoueur(i);
        EXPECT_EQ(a.m_Flags, b.m_Flags) << i;
        EXPECT_EQ(a.m_Nom, b.m_Nom) << i;
        EXPECT_EQ(a.m_Prenom, b.m_Prenom) << i;
        EXPECT_EQ(Texte(a.m_Licence->GetTexte()), Texte(b.m_Licence->GetTexte())) << i;
        // Rankings are compared by value, since each document has its own ranking objects.
        EXPECT_EQ(a.m_Classement->GetValeur(), b.m_Classement->GetValeur()) << i;
        EXPECT_EQ(a.m_ClassementDouble->GetValeur(), b.m_ClassementDouble->GetValeur()) << i;
        EXPECT_EQ(a.m_Solde, b.m_Solde) << i;
        EXPECT_EQ(a.m_Especes, b.m_Especes) << i;
        EXPECT_EQ(a.m_Statut, b.m_Statut) << i;
        EXPECT_EQ(a.m_Nationalite, b.m_Nationalite) << i;
        EXPECT_EQ(a.m_Commentaire, b.m_Commentaire) << i;
        EXPECT_EQ(a.m_Inscriptions, b.m_Inscriptions) << i;
        EXPECT_EQ(a.m_DateModif, b.m_DateModif) << i;
        for (int d = 0; d < 3; ++d)
            EXPECT_EQ(a.m_Disponibilites[d], b.m_Disponibilites[d]) << i;
        EXPECT_EQ(a.GetNbEquipiers(), b.GetNbEquipiers()) << i;
    }
    EXPECT_EQ(lu.GetJoueur(0)->m_Categorie->GetCode(), 2) << "29 at the tournament's start";
    // Members are stored as player indices, so they are right only if the players come back in the
    // same order.
    EXPECT_EQ(lu.GetJoueur(5)->GetEquipier(1), 1);
    EXPECT_EQ(lu.GetJoueur(5)->m_ClassementEquipe->GetValeur(),
              doc.GetJoueur(5)->m_ClassementEquipe->GetValeur());

    ASSERT_EQ(lu.GetNbEpreuves(), 1);
    const CEpreuve& a = *doc.GetEpreuve(0);
    const CEpreuve& b = *lu.GetEpreuve(0);
    EXPECT_EQ(b.m_Identifiant, 0x1111);
    EXPECT_EQ(b.GetNom(), a.GetNom());
    EXPECT_EQ(b.m_ClassementMax->GetValeur(), a.m_ClassementMax->GetValeur());
    EXPECT_EQ(b.m_FormatMatch->GetCle(), 2);
    EXPECT_EQ(b.m_Couleur, a.m_Couleur);
    ASSERT_EQ(b.GetNbTableaux(), 2);
    for (int t = 0; t < 2; ++t) {
        const CTableau& x = *a.GetTableau(t);
        const CTableau& y = *b.GetTableau(t);
        EXPECT_EQ(y.m_Identifiant, x.m_Identifiant) << t;
        EXPECT_EQ(GetTitre(y), GetTitre(x)) << t;
        EXPECT_EQ(y.GetType(), x.GetType()) << t;
        EXPECT_EQ(y.m_Verrouille, x.m_Verrouille) << t;
        EXPECT_EQ(y.m_Suite, x.m_Suite) << t;
        EXPECT_EQ(y.m_Orientation, x.m_Orientation) << t;
        EXPECT_EQ(y.m_ClassementMin->GetValeur(), x.m_ClassementMin->GetValeur()) << t;
        ComparerBoites(x, y);
    }
    // A pointer cannot come from the file. The link has to be made again while reading, and must
    // lead to the draw of the event just read, not to the one in the source document.
    EXPECT_EQ(b.GetTableau(0)->m_Suivant, b.GetTableau(1));

    ASSERT_EQ(lu.m_NbCourts, 2);
    EXPECT_EQ(lu.m_Courts[1].m_Nom, "Annexe");
    EXPECT_EQ(lu.m_Courts[1].m_Disponibilites[2], 0x3FFu);
    // This court was given no availability, so all bits are set: no restriction is the starting
    // state.
    EXPECT_EQ(lu.m_Courts[0].m_Disponibilites[0], 0xFFFFFFFFu);

    // Also covers what the comparisons above leave out: a field that was lost or altered would
    // change the second file.
    EXPECT_EQ(EcrireDocument(lu), octets) << "saved again, the same bytes";
}

TEST(AllerRetour, GroupPlacesAreStoredAsZeroAndLeftInMemory) {
    CHoteFichier hote;
    CDocVantrel doc;
    Construire(doc);
    if (HasFatalFailure()) return;
    CTableau& poule = *doc.GetEpreuve(0)->GetTableau(1);
    // Boxes 9 and 10 are the first two player boxes of the group of three.
    poule.GetBoite(9)->SetRangPoule(1);
    poule.GetBoite(10)->SetRangPoule(3);
    const auto avec = EcrireDocument(doc);
    EXPECT_EQ(poule.GetBoite(10)->GetRangPoule(), 3) << "writing leaves the places";
    // With the places cleared, the document must give the same bytes as with them, which proves
    // that they never reach the file.
    poule.GetBoite(9)->SetRangPoule(0);
    poule.GetBoite(10)->SetRangPoule(0);
    EXPECT_EQ(EcrireDocument(doc), avec) << "the file holds no places";
}

TEST(AllerRetour, AStringOf255CharactersTakesTheLongForm) {
    CHoteFichier hote;
    CDocVantrel doc;
    Construire(doc);
    if (HasFatalFailure()) return;
    CBoite& boite = *doc.GetEpreuve(0)->GetTableau(0)->GetBoite(1);
    boite.m_Note = std::string(255, 'n');
    const auto octets = EcrireDocument(doc);
    // The length 3 is given because the text contains a zero byte, at which a plain conversion
    // would stop. The marker FF comes first, then 255 on two bytes, low byte first: FF 00.
    const std::string attendu = std::string("\xFF\xFF\x00", 3) + std::string(255, 'n');
    const std::string tout(octets.begin(), octets.end());
    EXPECT_NE(tout.find(attendu), std::string::npos);
    CDocVantrel lu;
    LireDans(lu, octets);
    EXPECT_EQ(lu.GetEpreuve(0)->GetTableau(0)->GetBoite(1)->m_Note, boite.m_Note);
}

TEST(AllerRetour, AGroupReadFromTheFileIsRankedAgain) {
    CHoteFichier hote;
    CDocVantrel doc;
    Construire(doc);
    if (HasFatalFailure()) return;
    const auto lu = LireDocument(EcrireDocument(doc));
    const CTableau& poule = *lu->GetEpreuve(0)->GetTableau(1);
    // Player 2 won the group's one played match.
    EXPECT_EQ(poule.GetBoite(9)->GetRangPoule(), 1);
    // Player 4, in box 11, has played nothing and still gets a place: zero would mean that the
    // group was not ranked.
    for (int k = 0; k < 3; ++k) EXPECT_GT(poule.GetBoite(9 + k)->GetRangPoule(), 0) << k;
}

namespace {

// Reduces a file to one number that can be written in a test. Each byte is mixed in before the
// multiplication, so the order of the bytes counts; the product wraps at 64 bits, as unsigned
// arithmetic does.
std::uint64_t Fnv(const std::vector<std::uint8_t>& octets) {
    std::uint64_t h = 1469598103934665603ull;
    for (const std::uint8_t c : octets)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

} // namespace

// The bytes of a tournament are those the program has always written, and
// a reading gives them back unchanged.
TEST(AllerRetour, TheFileOfATournamentKeepsItsBytes) {
    CHoteFichier hote;
    // Clock and random numbers are fixed before the document is created, because dates of change
    // and drawn values would otherwise differ from run to run and change the bytes. The clock is
    // declared before its installer, so it is still there when the installer is destroyed.
    vtr::FixedClock horloge(1767268800); // 1 January 2026, noon UTC
    vtr::ScopedClock installee(horloge);
    vtr::random().seed(7);
    CDocVantrel doc;
    Construire(doc);
    const auto octets = EcrireDocument(doc);
    // Checked before the hash because it says more when it fails: another size means something was
    // added or lost, the same size with another hash means a value changed.
    EXPECT_EQ(octets.size(), 2741u);
    EXPECT_EQ(Fnv(octets), 9238414298206800859ull);
    EXPECT_EQ(EcrireDocument(*LireDocument(octets)), octets);
    // Read over bytes that are not copied, the same.
    CDocVantrel relu;
    // The archive reads straight from this vector, which therefore has to stay alive and unchanged
    // until the reading is over.
    CArchiveMemoire vue{std::span<const std::uint8_t>(octets)};
    relu.Serialize(vue);
    // Nothing may be left over: a reader that stops early could still produce a document that
    // looks right.
    EXPECT_EQ(vue.Restant(), 0u);
    EXPECT_EQ(EcrireDocument(relu), octets);
}
