// The host functions on a real tournament of the test ranking type: the
// round trip of players through a filter library, the records they fill
// and read, and the refusals of what a plug-in may hand wrongly.

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/archive.h"
#include "model/boite.h"
#include "model/documentactif.h"
#include "model/docvantrel.h"
#include "model/echangeselection.h"
#include "model/tableau.h"
#include "model/valeurstype.h"
#include "platform/clock.h"
#include "shell/documentmodele.h"
#include "shell/fenetrehote.h"
#include "shell/hote.h"
#include "shell/interfacemodelehote.h"
#include "shell/versiondll.h"
#include "tests/host/dossier.h"

namespace {

using namespace vtr;

// Answers the host from two members a test can change: the settings path and the open tournaments.
// An index outside the list gives null.
struct Interface : CInterfaceModeleHote {
    Interface(CHote& h, std::string ini) : CInterfaceModeleHote(h), m_Ini(std::move(ini)) {}
    std::string GetCheminParametres() const override { return m_Ini; }
    int GetNbDocuments() const override { return static_cast<int>(m_Ouverts.size()); }
    CDocVantrel* GetDocument(int n) const override {
        return n >= 0 && n < GetNbDocuments() ? m_Ouverts[static_cast<std::size_t>(n)] : nullptr;
    }
    std::string m_Ini;
    // Plain pointers that own nothing: a test that lists a tournament of its own has to empty this
    // before that tournament is destroyed.
    std::vector<CDocVantrel*> m_Ouverts;
};

// Answers the window calls from fields the test sets and keeps what the host last asked to show,
// so both directions can be checked without a real window.
struct Fenetre : IFenetreHote {
    VtrFenetre* GetFenetre() override { return nullptr; }
    bool AjouterMenu(int, const std::string*, std::uint16_t) override { return true; }
    bool GetSelection(VtrDocument, ValeursSelection& s) override {
        // False with s untouched plays a main window that is not the main frame.
        if (!cadre) return false;
        s = selection;
        return true;
    }
    void SetSelection(VtrDocument jeton, const SelectionLue& s, std::uint16_t taille) override {
        montree = s;
        jetonMontre = jeton;
        tailleMontree = taille;
    }
    std::optional<int> GetLigneListe(VtrDocument, int joueur) override {
        if (!liste) return std::nullopt;
        return joueur == 1 ? 0 : joueur + 1;
    }
    bool cadre = true;
    bool liste = false;
    ValeursSelection selection;
    // Empty until the host first calls SetSelection, which tells "not called" from "called with
    // default values".
    std::optional<SelectionLue> montree;
    VtrDocument jetonMontre = 0;
    std::uint16_t tailleMontree = 0;
};

// Reads in binary so that the comparison sees the exact bytes. A file that cannot be opened gives
// an empty text, which then fails against the expected one.
std::string lire(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> textes(const CDocVantrel& d) {
    std::vector<std::string> t;
    for (int i = 0; i < d.GetMessages().GetNbLignes(); ++i)
        t.push_back(d.GetMessages().GetLigne(i)->m_Texte);
    return t;
}

// The record starts zeroed and strncpy stops one byte short of each field, so a terminator remains
// even for a text that is too long. Fields not named here, such as epreuves and equipe, stay zero.
DllJoueur joueurRec(const char* nom, const char* prenom, const char* licence, char sexe) {
    DllJoueur j{};
    j.taille = kTailleDllJoueur;
    std::strncpy(j.nom, nom, sizeof j.nom - 1);
    std::strncpy(j.prenom, prenom, sizeof j.prenom - 1);
    std::strncpy(j.licence, licence, sizeof j.licence - 1);
    j.sexe = sexe;
    return j;
}

// Each test gets its own folder, host, window and tournament. The calls under test go through the
// function table t with the token jeton, the way a plug-in makes them, and the results are then
// read directly in doc.
class Document : public ::testing::Test {
protected:
    void SetUp() override {
        d.copierFichier(VTR_TYPETEST_SO, "VtrTypesTest.so");
        d.copier("vtrfiltre.so");
        d.copier("vtrresultats.so");
        // The libraries must already be in the folder, and the tournament is built afterwards: it
        // takes its ranking type, TEST, from what the scan found.
        ASSERT_TRUE(hote.ChercherExtensions());
        hote.SetFenetre(&fenetre);
        doc = std::make_unique<CDocVantrel>();
        ASSERT_NE(doc->GetTypes(), nullptr);
        ASSERT_EQ(doc->GetNomType(), "TEST");
        modele = std::make_unique<CDocumentModele>(*doc, hote);
        jeton = modele->GetJeton();
        t = hote.Appels().GetModeleTable();
        // Some tests lower this version to act as an older plug-in, so it is set again before each
        // one.
        SetVersionDll(0x00090908);
    }
    void TearDown() override {
        // The model was built on a reference to the tournament and therefore goes first.
        modele.reset();
        doc.reset();
    }

    // Adds through the host function and commits.
    void ajouter(std::initializer_list<DllJoueur> joueurs) {
        // A failed ASSERT leaves this helper, not the test that called it, which is why the
        // callers check the number of players again.
        for (const DllJoueur& j : joueurs)
            ASSERT_EQ(t.HoteAjouterJoueur(jeton, &j), 1) << j.nom;
        ASSERT_EQ(t.HoteValiderCopie(jeton, 1, "Ajout"), 1);
    }
    // Appends an event and returns its index. EXPECT is used because ASSERT cannot leave a
    // function that returns a value.
    int ajouterEpreuve(std::uint32_t flags) {
        CEpreuve e(doc->GetTypes(), 7);
        e.m_Flags = flags;
        EXPECT_TRUE(doc->AjouterEpreuve(doc->GetNbEpreuves(), e));
        return doc->GetNbEpreuves() - 1;
    }

    // The order of these members matters: the folder exists before the host that is given its
    // path, the host before the interface built on it, and destruction runs the other way round.
    hote::Dossier d;
    CHote hote{d.chemin(), hote::programme()};
    Interface interface { hote, d.chemin("vantrel.ini") };
    CInterfaceModeleFixee installe{interface};
    Fenetre fenetre;
    std::unique_ptr<CDocVantrel> doc;
    std::unique_ptr<CDocumentModele> modele;
    VtrDocument jeton = 0;
    FonctionsHote t{};
};

TEST_F(Document, PlayersRoundTripThroughTheFilter) {
    const std::string entree = d.chemin("entree.flt");
    {
        // The inner block closes the stream, which writes the buffered text out before the filter
        // opens the file.
        std::ofstream f(entree, std::ios::binary);
        f << "DUPONT;Jean;1234567;H\nMARTIN;Anne;;F\nDURAND;Luc;abc;H\n";
    }
    EXPECT_TRUE(hote.Appels().Importer(*modele, entree));
    ASSERT_EQ(doc->GetNbJoueurs(), 3);
    // The import committed by itself: no working copy is left behind.
    EXPECT_EQ(doc->m_Copie, nullptr);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetJoueur(0)->m_Nom.GetTexte(), "DUPONT");
    EXPECT_EQ(GetTexteType(doc->GetJoueur(0)->m_Licence), "1234567");
    EXPECT_EQ(doc->GetJoueur(1)->GetSexe(), JOUEUR_FEMME);
    // The licence the type refused is dropped, with the type's own text.
    EXPECT_TRUE(IsVideType(doc->GetJoueur(2)->m_Licence));
    const std::vector<std::string> lignes = textes(*doc);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0], "Licence invalide (format correct: 12345678) (DURAND Luc)");
    // The reference stored with the line decodes to 2, the index of DURAND, the third player read.
    EXPECT_EQ(ReferenceMessage::Decoder(doc->GetMessages().GetLigne(0)->m_Reference.GetJoueur(),
                                        ReferenceMessage::JOUEUR_AUCUN),
              2);

    const std::string sortie = d.chemin("sortie.flt");
    // Exporters are numbered from 1 in scan order: vtrfiltre.so is 1 and vtrresultats.so is 2, the
    // number another test uses.
    EXPECT_EQ(hote.Appels().Exporter(*modele, 1, sortie), 1);
    // The file comes back as it was read except for DURAND's licence, refused on the way in and
    // therefore empty.
    EXPECT_EQ(lire(sortie), "DUPONT;Jean;1234567;H\nMARTIN;Anne;;F\nDURAND;Luc;;H\n");

    // Read back, every player merges into the one already there.
    EXPECT_TRUE(hote.Appels().Importer(*modele, sortie));
    EXPECT_EQ(doc->GetNbJoueurs(), 3);
}

TEST_F(Document, PlayerRecordFromTheTournament) {
    const int hommes = ajouterEpreuve(0);
    ajouterEpreuve(EPREUVE_FEMMES);
    DllJoueur a = joueurRec("DUPONT", "Jean", "1234567", 'H');
    // Bit i stands for event i, so 0x3 asks for events 0 and 1. The second is refused without
    // refusing the player, and the record read back below holds 0x1.
    a.epreuves = 0x3; // the women's event refuses him
    std::strcpy(a.classementSimple, "B1");
    std::strcpy(a.club, "TC Essai");
    a.especes = 12.5f;
    ajouter({a, joueurRec("MARTIN", "Anne", "", 'F'), joueurRec("DURAND", "Luc", "7654321", 'H')});
    ASSERT_EQ(doc->GetNbJoueurs(), 3);
    EXPECT_TRUE(doc->GetJoueur(0)->IsInscrit(hommes));
    EXPECT_FALSE(doc->GetJoueur(0)->IsInscrit(hommes + 1));

    DllJoueur r{};
    // The size word must be filled in before the call: the host takes from it how much of the
    // record it may write.
    r.taille = kTailleDllJoueur;
    ASSERT_EQ(t.HoteGetJoueur(jeton, 0, &r), 1);
    // The unary plus hands the macro a temporary copy, so no reference is bound to a field inside
    // the record, and a char is compared as a number.
    EXPECT_EQ(+r.index, 0);
    EXPECT_STREQ(r.nom, "DUPONT");
    EXPECT_STREQ(r.licence, "1234567");
    EXPECT_STREQ(r.classementSimple, "B1");
    EXPECT_STREQ(r.classementSimpleLong, "B1");
    EXPECT_STREQ(r.club, "TC Essai");
    EXPECT_EQ(+r.sexe, 'H');
    EXPECT_EQ(+r.epreuves, 0x1u);
    // The record handed in left paiement at zero and gave only an amount in especes; it reads back
    // as 'E'.
    EXPECT_EQ(+r.paiement, 'E');
    EXPECT_FLOAT_EQ(+r.especes, 12.5f);
    EXPECT_EQ(+r.ligneListe, -1) << "no player list shown: listed";
    EXPECT_EQ(+r.taille, kTailleDllJoueur);

    // The list line follows the player list when the left pane holds it.
    fenetre.liste = true;
    ASSERT_EQ(t.HoteGetJoueur(jeton, 1, &r), 1);
    EXPECT_EQ(+r.ligneListe, 0);
    EXPECT_EQ(+r.sexe, 'F');
    ASSERT_EQ(t.HoteGetJoueur(jeton, 2, &r), 1);
    EXPECT_EQ(+r.ligneListe, 3);

    // A probe, and the indices out of range, 16 bits counted.
    EXPECT_EQ(t.HoteGetJoueur(jeton, 2, nullptr), 1);
    // A null record only asks whether the player exists. Indices are cut to 16 bits: 0x10003
    // becomes 3, one past the last player, while 0x10002 below becomes 2 and is found.
    for (const std::int32_t i : {3, -1, 0x7FFF, 0x10003})
        EXPECT_EQ(t.HoteGetJoueur(jeton, i, nullptr), 0) << i;
    EXPECT_EQ(t.HoteGetJoueur(jeton, 0x10002, nullptr), 1);
}

TEST_F(Document, TeamsTheirMembersAndSex) {
    // Committed before the team is added, because the team names its members by their index in the
    // tournament.
    ajouter({joueurRec("DUPONT", "Jean", "1", 'H'), joueurRec("MARTIN", "Anne", "2", 'F')});
    DllJoueur equipe = joueurRec("TC ESSAI", "", "", 'M');
    equipe.equipe = 1;
    equipe.nbEquipiers = 2;
    // Members are given in reverse, 1 then 0, so the checks below also prove that their order is
    // kept.
    equipe.equipiers[0] = 1;
    equipe.equipiers[1] = 0;
    ajouter({equipe});
    ASSERT_EQ(doc->GetNbJoueurs(), 3);
    const CJoueur& e = *doc->GetJoueur(2);
    ASSERT_TRUE(e.IsEquipe());
    EXPECT_EQ(e.GetNbEquipiers(), 2);
    EXPECT_EQ(e.GetEquipier(0), 1);
    EXPECT_EQ(e.GetEquipier(1), 0);

    DllJoueur r{};
    r.taille = kTailleDllJoueur;
    ASSERT_EQ(t.HoteGetJoueur(jeton, 2, &r), 1);
    EXPECT_EQ(+r.sexe, 'M');
    EXPECT_EQ(+r.equipe, 1);
    EXPECT_EQ(+r.nbEquipiers, 2);
    EXPECT_EQ(+r.equipiers[0], 1);
    EXPECT_STREQ(r.licence, "");
    // Old plug-ins count individuals only: they never see the team.
    SetVersionDll(0x00090805);
    DllJoueur ancien{};
    ancien.taille = kTailleMinDllJoueur;
    // Player 1 comes before the team and keeps his number for an old plug-in; index 2, the team,
    // is past the end for it.
    EXPECT_EQ(t.HoteGetJoueur(jeton, 1, &ancien), 1);
    EXPECT_EQ(+ancien.index, 1);
    EXPECT_EQ(t.HoteGetJoueur(jeton, 2, &ancien), 0);

    // A member the tournament does not have, or named twice.
    SetVersionDll(0x00090908);
    DllJoueur mauvaise = equipe;
    std::strcpy(mauvaise.nom, "AUTRE");
    // The tournament has players 0 to 2, so 9 is nobody. Below, the same slot repeats member 1,
    // already named in the first slot.
    mauvaise.equipiers[1] = 9;
    EXPECT_EQ(t.HoteAjouterJoueur(jeton, &mauvaise), 0);
    mauvaise.equipiers[1] = 1;
    EXPECT_EQ(t.HoteAjouterJoueur(jeton, &mauvaise), 0);
    // Six members: the count is refused before any member is read.
    mauvaise.nbEquipiers = 6;
    EXPECT_EQ(t.HoteAjouterJoueur(jeton, &mauvaise), 0);
}

TEST_F(Document, RecordsAPluginHandsWrongly) {
    ajouter({joueurRec("DUPONT", "Jean", "1", 'H')});
    // Size words below the first version: refused, record untouched.
    DllJoueur j{};
    // A recognisable pattern fills the record so that memcmp reveals even one byte written by a
    // call that should refuse.
    std::memset(&j, 0x5A, sizeof j);
    j.taille = kTailleMinDllJoueur - 1;
    const DllJoueur avant = j;
    EXPECT_EQ(t.HoteGetJoueur(jeton, 0, &j), 0);
    EXPECT_EQ(std::memcmp(&j, &avant, sizeof j), 0);
    EXPECT_EQ(t.HoteAjouterJoueur(jeton, &j), 0);
    EXPECT_EQ(t.HoteAjouterJoueur(jeton, nullptr), 0);
    DllTournoi tr{};
    // One below the smallest size accepted. The record began zeroed, so a name still empty
    // afterwards shows that nothing was written.
    tr.taille = 473;
    EXPECT_EQ(t.HoteGetTournoi(jeton, &tr), 0);
    EXPECT_EQ(+tr.nom[0], 0);
    EXPECT_EQ(t.HoteGetTournoi(jeton, nullptr), 0);
    DllSelection s{};
    // 16 is the smallest selection accepted elsewhere in these tests; 15 is just under it and 0 is
    // a size word left unset.
    for (const std::uint16_t taille : {0, 15}) {
        s.taille = taille;
        EXPECT_EQ(t.HoteGetSelection(jeton, &s), 0);
        EXPECT_EQ(t.HoteAfficherMessage(jeton, "x", &s), 0);
        EXPECT_EQ(t.HoteSetSelection(jeton, &s), 0);
    }

    // A size word beyond the record: the bytes past its full size are the
    // plug-in's and stay as they were.
    std::vector<unsigned char> grand(kTailleDllJoueur + 100, 0x5A);
    // Far larger than the buffer, which has 100 guard bytes after the full record. The host must
    // limit itself to the size it knows, not to the one it is told.
    const std::uint16_t tailleGrande = 0xFFFF;
    // Copied byte by byte because the buffer is raw memory with no record constructed in it.
    std::memcpy(grand.data() + offsetof(DllJoueur, taille), &tailleGrande, 2);
    ASSERT_EQ(t.HoteGetJoueur(jeton, 0, reinterpret_cast<DllJoueur*>(grand.data())), 1);
    // Seven bytes: the six letters and the terminator.
    EXPECT_EQ(std::memcmp(grand.data() + offsetof(DllJoueur, nom), "DUPONT", 7), 0);
    for (std::size_t i = kTailleDllJoueur; i < grand.size(); ++i)
        ASSERT_EQ(grand[i], 0x5A) << i;

    // Texts without terminator are cut to their field.
    DllJoueur long_ = joueurRec("", "", "", 'H');
    // Fills the fields to their last byte, terminator included. Reading on would run into the next
    // field; 19 letters are kept.
    std::memset(long_.nom, 'A', sizeof long_.nom);
    std::memset(long_.prenom, 'B', sizeof long_.prenom);
    ASSERT_EQ(t.HoteAjouterJoueur(jeton, &long_), 1);
    // Not committed, so the player is looked up in the working copy. There he has index 0,
    // although DUPONT holds 0 in the tournament.
    const CJoueur& lu = *doc->m_Copie->GetJoueur(0);
    EXPECT_EQ(lu.m_Nom.GetTexte(), std::string(19, 'A'));
    EXPECT_EQ(lu.m_Prenom.GetTexte(), std::string(19, 'B'));
    std::vector<char> ligne(kTailleLigneMessage + 100, 'C');
    DllSelection ref{};
    ref.taille = 16;
    ref.joueur = ref.epreuve = ref.tableau = ref.boite = -1;
    EXPECT_EQ(t.HoteAfficherMessage(jeton, ligne.data(), &ref), 1);
    const CLignesMessages& lignes = doc->m_Copie->GetMessages();
    // Cut so that HoteGetLigneMessage hands it back whole.
    EXPECT_EQ(lignes.GetLigne(lignes.GetNbLignes() - 1)->m_Texte.size(), kTailleLigneMessage - 1);
}

TEST_F(Document, StaleAndForgedTokensAreRefused) {
    ajouter({joueurRec("DUPONT", "Jean", "1", 'H')});
    DllJoueur r{};
    r.taille = kTailleDllJoueur;
    DllTournoi tr{};
    tr.taille = sizeof tr;
    IObjectFactory* types = nullptr;
    char nom[kTailleNomCourt];
    // Zero, the next number, one bit changed in the upper half, and every bit inverted: a token
    // must match entirely, near misses included.
    for (const VtrDocument forge : {VtrDocument{0}, jeton + 1, jeton ^ 0x10000u, ~jeton}) {
        EXPECT_EQ(t.HoteGetJoueur(forge, 0, &r), 0);
        EXPECT_EQ(t.HoteGetTournoi(forge, &tr), 0);
        EXPECT_EQ(t.HoteGetTypes(forge, &types), 0);
        EXPECT_EQ(t.HoteGetCourt(forge, 0, nom), 0);
        EXPECT_EQ(t.HoteAfficherMessage(forge, "x", nullptr), 0);
        EXPECT_EQ(t.HoteValiderCopie(forge, 1, "x"), 0);
    }
    // A refused call leaves the caller's pointer as it was.
    EXPECT_EQ(types, nullptr);
    // The tournament closed: its token reaches nothing, also once another
    // tournament took its place.
    modele.reset();
    doc.reset();
    EXPECT_EQ(t.HoteGetJoueur(jeton, 0, &r), 0);
    CDocVantrel autre;
    // The new tournament gets a token of its own, so the old one cannot reach it by accident; the
    // old one fails below even as a mere probe.
    const VtrDocument nouveau = interface.GetJetonDocument(autre);
    EXPECT_NE(nouveau, jeton);
    EXPECT_EQ(t.HoteGetJoueur(jeton, 0, nullptr), 0);
    EXPECT_EQ(t.HoteGetTournoi(nouveau, &tr), 1);
}

TEST_F(Document, TournamentCourtsAndRankingType) {
    doc->m_Infos.m_Nom = "Open d'essai";
    doc->m_Infos.m_Debut.SetTexte("02/07/2024");
    doc->m_NbCourts = 2;
    doc->m_Courts[0].m_Nom = "Central";
    // Longer than the field a plug-in provides, to force the cut checked below.
    doc->m_Courts[1].m_Nom = std::string(300, 'N');
    DllTournoi tr{};
    tr.taille = sizeof tr;
    ASSERT_EQ(t.HoteGetTournoi(jeton, &tr), 1);
    EXPECT_STREQ(tr.nom, "Open d'essai");
    EXPECT_STREQ(tr.debut, "02/07/2024");
    // strnlen stops at the end of the field, so the comparison does not rely on a terminator being
    // there.
    EXPECT_EQ(std::string(tr.type, ::strnlen(tr.type, sizeof tr.type)), "TEST");
    EXPECT_EQ(static_cast<std::uint16_t>(tr.identifiant), doc->GetIdentifiant());

    char nom[kTailleNomCourt];
    EXPECT_EQ(t.HoteGetCourt(jeton, 0, nom), 1);
    EXPECT_STREQ(nom, "Central");
    EXPECT_EQ(t.HoteGetCourt(jeton, 1, nom), 1);
    EXPECT_EQ(std::strlen(nom), kTailleNomCourt - 1) << "cut to the documented bound";
    EXPECT_EQ(t.HoteGetCourt(jeton, 1, nullptr), 1);
    EXPECT_EQ(t.HoteGetCourt(jeton, 2, nom), 0);
    EXPECT_EQ(t.HoteGetCourt(jeton, -1, nom), 0);

    IObjectFactory* types = nullptr;
    // Unlike the court name above, where null is a valid question, a null destination is refused
    // here.
    EXPECT_EQ(t.HoteGetTypes(jeton, nullptr), 0);
    ASSERT_EQ(t.HoteGetTypes(jeton, &types), 1);
    EXPECT_EQ(types, doc->GetTypes());
    // The pointer came with a reference that the caller must give back. At least one remains,
    // since the tournament still uses the type.
    EXPECT_GE(types->Release(), 1u);
}

TEST_F(Document, EventsDrawsAndBoxes) {
    // Event 0 is for teams and event 1 for individuals; within event 1, draw 0 is a group and draw
    // 1 a knock-out. The order is chosen so that the numbering of an old plug-in differs from the
    // real one.
    CEpreuve e(doc->GetTypes(), 11);
    e.m_Flags = EPREUVE_FEMMES | EPREUVE_EQUIPE;
    ASSERT_TRUE(doc->AjouterEpreuve(0, e));
    CEpreuve s(doc->GetTypes(), 12);
    s.m_Flags = EPREUVE_FEMMES;
    ASSERT_TRUE(doc->AjouterEpreuve(1, s));
    CEpreuve& simple = *doc->GetEpreuve(1);
    CTableau poule(doc->GetTypes(), 21);
    // Type first, then dimensions, then boxes, because the number of boxes is computed from the
    // other two.
    ASSERT_TRUE(poule.SetType(POULE_SIMPLE));
    ASSERT_TRUE(poule.SetDimensions(3, 1));
    ASSERT_TRUE(
        poule.AllouerBoites(CTableau::CalculerNbBoites(POULE_SIMPLE, 3, 1), simple.m_FormatMatch));
    ASSERT_TRUE(simple.AjouterTableau(0, poule));
    CTableau ko(doc->GetTypes(), 22);
    ASSERT_TRUE(ko.SetDimensions(2, 1));
    const int nb = CTableau::CalculerNbBoites(TABLEAU_NORMAL, 2, 1);
    ASSERT_TRUE(ko.AllouerBoites(nb, simple.m_FormatMatch));
    ASSERT_TRUE(simple.AjouterTableau(1, ko));

    // Makes event 1 and its draw 1 the current ones, which the courante and courant fields below
    // must reflect.
    fenetre.selection.vues = VUE_TABLEAU;
    fenetre.selection.epreuve = 1;
    fenetre.selection.tableau = 1;
    DllEpreuve ep{};
    ep.taille = sizeof ep;
    ASSERT_EQ(t.HoteGetEpreuve(jeton, 1, &ep), 1);
    EXPECT_EQ(+ep.sexe, 'F');
    EXPECT_EQ(+ep.equipe, 0);
    EXPECT_EQ(+ep.courante, 1);
    EXPECT_EQ(+ep.identifiant, 12);
    ASSERT_EQ(t.HoteGetEpreuve(jeton, 0, &ep), 1);
    EXPECT_EQ(+ep.equipe, 1);
    EXPECT_EQ(+ep.courante, 0);
    EXPECT_EQ(t.HoteGetEpreuve(jeton, 2, &ep), 0);
    EXPECT_EQ(t.HoteGetEpreuve(jeton, 1, nullptr), 1);

    DllTableau tb{};
    tb.taille = sizeof tb;
    ASSERT_EQ(t.HoteGetTableau(jeton, 1, 1, &tb), 1);
    EXPECT_EQ(+tb.type, TABLEAU_NORMAL);
    EXPECT_EQ(+tb.colonnes, 2);
    EXPECT_EQ(+tb.courant, 1);
    EXPECT_EQ(+tb.identifiant, 22);
    ASSERT_EQ(t.HoteGetTableau(jeton, 1, 0, &tb), 1);
    EXPECT_EQ(+tb.type, POULE_SIMPLE);
    EXPECT_EQ(+tb.courant, 0);
    EXPECT_EQ(t.HoteGetTableau(jeton, 1, 2, &tb), 0);
    EXPECT_EQ(t.HoteGetTableau(jeton, 5, 0, &tb), 0);

    // An old plug-in counts individual events and knock-out draws only.
    SetVersionDll(0x00090805);
    DllTableau ancien{};
    ancien.taille = 46;
    // For the old version the team event and the group drop out of the count: its event 0, draw 0
    // is really event 1, draw 1. Nothing is left for a second draw or a second event.
    ASSERT_EQ(t.HoteGetTableau(jeton, 0, 0, &ancien), 1);
    EXPECT_EQ(+ancien.type, TABLEAU_NORMAL);
    EXPECT_EQ(t.HoteGetTableau(jeton, 0, 1, &ancien), 0);
    EXPECT_EQ(t.HoteGetEpreuve(jeton, 1, nullptr), 0);

    SetVersionDll(0x00090908);
    CTableau& tableau = *simple.GetTableau(1);
    // The last box is an entry where no player has been placed, hence joueur -1 and inutilisee 1;
    // index nb is already outside.
    CBoite& feuille = *tableau.GetBoite(nb - 1);
    feuille.m_Note = "note";
    DllBoite b{};
    b.taille = sizeof b;
    ASSERT_EQ(t.HoteGetBoite(jeton, 1, 1, nb - 1, &b), 1);
    EXPECT_EQ(+b.joueur, -1);
    EXPECT_EQ(+b.inutilisee, 1) << "an empty entry";
    EXPECT_STREQ(b.note, "note");
    EXPECT_EQ(t.HoteGetBoite(jeton, 1, 1, nb, &b), 0);
    EXPECT_EQ(t.HoteGetBoite(jeton, 1, 1, -1, &b), 0);
    EXPECT_EQ(t.HoteGetBoite(jeton, 1, 1, 0, nullptr), tableau.IsBoiteValide(0) ? 1 : 0);
}

TEST_F(Document, MessagesWindowThroughPlugins) {
    ajouter({joueurRec("DUPONT", "Jean", "1", 'H')});
    // Removes whatever adding the player may have written, so that the line counts start from
    // zero.
    doc->FermerMessages();
    EXPECT_EQ(t.HoteAfficherMessage(jeton, "Titre", nullptr), 1);
    EXPECT_EQ(doc->GetMessages().GetNbLignes(), 0) << "a title only";
    EXPECT_EQ(doc->GetMessages().GetTitre(), "Titre");

    DllSelection ref{};
    ref.taille = 16;
    // A reference to player 0 makes the host append his name to the line. The value -1 marks the
    // parts that refer to nothing.
    ref.joueur = 0;
    ref.epreuve = ref.tableau = ref.boite = -1;
    EXPECT_EQ(t.HoteAfficherMessage(jeton, "A revoir", &ref), 1);
    ASSERT_EQ(textes(*doc), (std::vector<std::string>{"A revoir (DUPONT Jean)"}));

    char texte[kTailleLigneMessage];
    DllSelection lu{};
    lu.taille = 20;
    fenetre.selection = ValeursSelection{};
    fenetre.selection.vues = VUE_JOUEURS | VUE_EPREUVES;
    // The selection names event 3 while the line refers to no event. The -1 read back shows that
    // the line wins; the panes in vues do come from the selection.
    fenetre.selection.joueur = 0;
    fenetre.selection.epreuve = 3;
    ASSERT_EQ(t.HoteGetLigneMessage(jeton, texte, 0, &lu), 1);
    EXPECT_STREQ(texte, "A revoir (DUPONT Jean)");
    EXPECT_EQ(+lu.vues, VUE_JOUEURS | VUE_EPREUVES);
    EXPECT_EQ(+lu.joueur, 0);
    EXPECT_EQ(+lu.epreuve, -1) << "the line's reference, not the selection";
    EXPECT_EQ(+lu.tableau, -1);
    EXPECT_EQ(+lu.boite, -1);
    EXPECT_EQ(+lu.lignes, 1);
    EXPECT_EQ(t.HoteGetLigneMessage(jeton, texte, 1, nullptr), 0);
    EXPECT_EQ(t.HoteGetLigneMessage(jeton, texte, -1, nullptr), 0);

    // The selection, when the main window is not the main frame.
    fenetre.cadre = false;
    DllSelection s{};
    // With 16 bytes the record ends before the court. Further down, 20 lets the court and the time
    // count as well.
    s.taille = 16;
    ASSERT_EQ(t.HoteGetSelection(jeton, &s), 1);
    EXPECT_EQ(+s.vues, VUE_AUTRE_FENETRE);
    EXPECT_EQ(+s.joueur, -1);
    EXPECT_EQ(+s.lignes, 1);
    EXPECT_EQ(+s.court, 0) << "beyond the size word";

    // Handed back, the selection goes to the panes as it was read.
    s.taille = 20;
    s.court = 2;
    s.heure = 9;
    s.minute = 30;
    ASSERT_EQ(t.HoteSetSelection(jeton, &s), 1);
    ASSERT_TRUE(fenetre.montree);
    EXPECT_EQ(fenetre.jetonMontre, jeton);
    EXPECT_EQ(fenetre.tailleMontree, 20);
    EXPECT_EQ(fenetre.montree->court, 2);
    // Without a window there is nowhere to show a selection, so the same call now fails.
    hote.SetFenetre(nullptr);
    EXPECT_EQ(t.HoteSetSelection(jeton, &s), 0);

    // Closing the window drops its lines.
    EXPECT_EQ(t.HoteAfficherMessage(jeton, nullptr, nullptr), 1);
    EXPECT_EQ(t.HoteGetLigneMessage(jeton, texte, 0, nullptr), 0);
}

// The test type's categories: under 18 is code 1, 18 to 34 code 2.
TEST_F(Document, AnAddedPlayersCategoryCountsAtItsTournamentsStartAndSurvivesReopening) {
    doc->m_Infos.m_Debut = CDate(1, 6, 2012);
    // Another tournament shown meanwhile changes nothing.
    CDocVantrel autre;
    // At this date the player would be 40, outside both categories named above, so using the
    // active tournament instead of his own would show.
    autre.m_Infos.m_Debut = CDate(1, 6, 2040);
    CDocumentActifFixe actif(&autre);
    DllJoueur j = joueurRec("JEUNE", "Paul", "", 'H');
    std::strncpy(j.naissance, "01/01/2000", sizeof j.naissance - 1);
    ajouter({j});
    ASSERT_EQ(doc->GetNbJoueurs(), 1);
    ASSERT_FALSE(doc->GetJoueur(0)->m_Categorie.IsNul());
    // Born on 1 January 2000, he is 12 on 1 June 2012: under 18, code 1.
    EXPECT_EQ(doc->GetJoueur(0)->m_Categorie->GetCode(), 1);

    CArchiveMemoire ecrit;
    doc->Serialize(ecrit);
    CDocVantrel relu;
    // The same Serialize works both ways: an empty archive is written to, while one built on
    // existing bytes is read from.
    CArchiveMemoire lecture(ecrit.Octets());
    relu.Serialize(lecture);
    ASSERT_EQ(relu.GetNbJoueurs(), 1);
    EXPECT_EQ(relu.GetJoueur(0)->m_Categorie->GetCode(), 1);

    // Without a start date, today's age: 26 on 1 January 2026, noon UTC.
    vtr::FixedClock horloge(1767268800);
    // Installed before the player is added, because that is when his age is worked out.
    vtr::ScopedClock installee(horloge);
    doc->m_Infos.m_Debut = CDate();
    DllJoueur k = joueurRec("AINE", "Marc", "", 'H');
    std::strncpy(k.naissance, "01/01/2000", sizeof k.naissance - 1);
    ajouter({k});
    ASSERT_EQ(doc->GetNbJoueurs(), 2);
    EXPECT_EQ(doc->GetJoueur(1)->m_Categorie->GetCode(), 2);
}

TEST_F(Document, WorkingCopyCommittedOrDiscarded) {
    // With no working copy there is nothing to commit, and the call says so with 0.
    EXPECT_EQ(t.HoteValiderCopie(jeton, 1, "rien"), 0);
    DllJoueur j = joueurRec("DUPONT", "Jean", "1", 'H');
    ASSERT_EQ(t.HoteAjouterJoueur(jeton, &j), 1);
    // Lines written while a copy exists go to the copy.
    EXPECT_EQ(t.HoteAfficherMessage(jeton, "Titre de copie", nullptr), 1);
    EXPECT_EQ(doc->m_Copie->GetMessages().GetTitre(), "Titre de copie");
    // 0 in the second argument discards the copy. The title is not needed then and may be null.
    EXPECT_EQ(t.HoteValiderCopie(jeton, 0, nullptr), 1);
    EXPECT_EQ(doc->m_Copie, nullptr);
    EXPECT_EQ(doc->GetNbJoueurs(), 0);
    ASSERT_EQ(t.HoteAjouterJoueur(jeton, &j), 1);
    EXPECT_EQ(t.HoteValiderCopie(jeton, 1, "Ajout"), 1);
    EXPECT_EQ(doc->GetNbJoueurs(), 1);
}

// A knock-out draw of two entries whose final is planned.
void planifier(CDocVantrel& doc, const char* court, const char* date, const char* heure) {
    doc.m_Infos.m_Debut.SetTexte("01/07/2024");
    doc.m_Infos.m_Fin.SetTexte("03/07/2024");
    // Follows the two dates it depends on. 1 to 3 July gives days 0 to 2, so a match on 2 July is
    // on day 1.
    doc.CalculerNbJours();
    ASSERT_GE(doc.AjouterCourt(0, court), 0);
    for (const char* nom : {"UN", "DEUX"}) {
        CJoueur j(doc.GetTypes(), false);
        j.m_Nom = nom;
        ASSERT_GE(doc.AjouterJoueur(doc.GetNbJoueurs(), j, &doc, false), 0);
    }
    CEpreuve e(doc.GetTypes(), 5);
    ASSERT_TRUE(doc.AjouterEpreuve(doc.GetNbEpreuves(), e));
    CEpreuve& ep = *doc.GetEpreuve(doc.GetNbEpreuves() - 1);
    CTableau ko(doc.GetTypes(), 6);
    ASSERT_TRUE(ko.SetDimensions(2, 1));
    ASSERT_TRUE(
        ko.AllouerBoites(CTableau::CalculerNbBoites(TABLEAU_NORMAL, 2, 1), ep.m_FormatMatch));
    ASSERT_TRUE(ep.AjouterTableau(0, ko));
    CTableau& t = *ep.GetTableau(0);
    // Puts the two players in the entries that feed box 0, the final, whose own winner stays open.
    t.GetBoite(t.GetBoiteJoueur1(0))->m_Joueur = 0;
    t.GetBoite(t.GetBoiteJoueur2(0))->m_Joueur = 1;
    CBoite& finale = *t.GetBoite(0);
    finale.m_Date.SetTexte(date);
    finale.m_Heure.SetTexte(heure);
    finale.m_Court = 0;
    // The box was written directly, so the planning has to be told; otherwise slot queries could
    // answer from an earlier state.
    doc.InvaliderPlanning();
}

TEST_F(Document, PlannedMatchesOfADayAndOfLinkedTournaments) {
    // An ASSERT inside the helper leaves only the helper; this wrapper ends the test as well when
    // the preparation fails.
    ASSERT_NO_FATAL_FAILURE(planifier(*doc, "Central", "02/07/2024", "10h30"));
    CDocVantrel autre;
    ASSERT_NO_FATAL_FAILURE(planifier(autre, "Central", "02/07/2024", "14h"));
    interface.m_Ouverts = {doc.get(), &autre};

    DllCreneau c{};
    c.taille = kTailleDllCreneau;
    // The arguments after the token are day, court and slot within that court. A null record asks
    // whether the slot exists.
    EXPECT_EQ(t.HoteGetCreneau(jeton, 1, 0, 0, nullptr), 1);
    ASSERT_EQ(t.HoteGetCreneau(jeton, 1, 0, 0, &c), 1);
    EXPECT_EQ(+c.epreuve, 0);
    EXPECT_EQ(+c.boite, 0);
    EXPECT_EQ(+c.joueur1, 0);
    EXPECT_EQ(+c.joueur2, 1);
    EXPECT_EQ(+c.document, jeton);
    EXPECT_STREQ(c.boiteMatch.court, "Central");
    EXPECT_STREQ(c.boiteMatch.heure, "10h30");
    // The box record nested in the slot carries its own size word, 16 bytes less than the whole.
    EXPECT_EQ(+c.boiteMatch.taille, kTailleDllCreneau - 16);

    // The linked tournament's match, on the court of the same name.
    ASSERT_EQ(t.HoteGetCreneau(jeton, 1, 0, 1, &c), 1);
    EXPECT_EQ(+c.document, interface.GetJetonDocument(autre));
    EXPECT_STREQ(c.boiteMatch.heure, "14h");
    DllCreneau court{};
    court.taille = kTailleMinDllCreneau;
    // The slot exists, but a short record cannot say that it belongs to the other tournament, and
    // its indices would then be taken for this one's. Slot 0, this tournament's own, is still
    // served.
    EXPECT_EQ(t.HoteGetCreneau(jeton, 1, 0, 1, &court), 0) << "no room to name its owner";
    EXPECT_EQ(t.HoteGetCreneau(jeton, 1, 0, 0, &court), 1);
    court.taille = kTailleMinDllCreneau - 1;
    EXPECT_EQ(t.HoteGetCreneau(jeton, 1, 0, 0, &court), 0);

    // Out of range: courts from -1, days, slots.
    EXPECT_EQ(t.HoteGetCreneau(jeton, 1, 0, 2, &c), 0);
    // Day 0 exists but has no match, while day 3 is past the last one; the answer is the same.
    EXPECT_EQ(t.HoteGetCreneau(jeton, 0, 0, 0, &c), 0);
    EXPECT_EQ(t.HoteGetCreneau(jeton, 3, 0, 0, &c), 0);
    EXPECT_EQ(t.HoteGetCreneau(jeton, -1, 0, 0, &c), 0);
    EXPECT_EQ(t.HoteGetCreneau(jeton, 1, 1, 0, &c), 0);
    EXPECT_EQ(t.HoteGetCreneau(jeton, 1, -2, 0, &c), 0);
    EXPECT_EQ(t.HoteGetCreneau(jeton, 1, -1, 0, &c), 0) << "no match without court";

    // A match without court is in the row after the last court.
    doc->GetEpreuve(0)->GetTableau(0)->GetBoite(0)->m_Court = -1;
    // The court was changed directly in the box, so the planning is invalidated again. The slot
    // refused just before at court -1 is now found.
    doc->InvaliderPlanning();
    ASSERT_EQ(t.HoteGetCreneau(jeton, 1, -1, 0, &c), 1);
    EXPECT_STREQ(c.boiteMatch.court, "");
    // autre is local to this test and dies before the interface does, so the list must not keep
    // pointing at it.
    interface.m_Ouverts.clear();
}

// Event 0: draw 0 sends qualifiers 1 (player 0) and 2 (nobody yet) on to
// draw 1, which takes 1, and to draw 2, which continues draw 1 and takes 2;
// draw 3, a group, has a place for an outgoing qualifier not given yet.
void qualifies(CDocVantrel& doc) {
    for (const char* nom : {"UN", "DEUX", "TROIS", "QUATRE"}) {
        CJoueur j(doc.GetTypes(), false);
        j.m_Nom = nom;
        ASSERT_GE(doc.AjouterJoueur(doc.GetNbJoueurs(), j, &doc, false), 0);
    }
    ASSERT_TRUE(doc.AjouterEpreuve(0, CEpreuve(doc.GetTypes(), 5)));
    CEpreuve& e = *doc.GetEpreuve(0);
    // Builds a draw and appends it to event e. Its ASSERTs leave just the lambda, so a failure
    // shows up in the callers that check for fatal failures.
    const auto tableau = [&](std::uint8_t type, int colonnes, int sortants) {
        CTableau t(doc.GetTypes(), 6);
        ASSERT_TRUE(t.SetType(type));
        ASSERT_TRUE(t.SetDimensions(colonnes, sortants));
        ASSERT_TRUE(
            t.AllouerBoites(CTableau::CalculerNbBoites(type, colonnes, sortants), e.m_FormatMatch));
        ASSERT_TRUE(e.AjouterTableau(e.GetNbTableaux(), t));
    };
    tableau(TABLEAU_NORMAL, 2, 2);
    tableau(TABLEAU_NORMAL, 2, 1);
    tableau(TABLEAU_NORMAL, 2, 1);
    tableau(POULE_SIMPLE, 3, 1);
    e.GetTableau(2)->m_Suite = true;
    CTableau& envoi = *e.GetTableau(0);
    // Boxes 3 to 6 are the entries of this draw and receive players 0 to 3. Boxes 1 and 2 are the
    // matches that send someone on.
    for (int b = 3; b < 7; ++b)
        ASSERT_EQ(envoi.SetJoueur(b, b - 3), 1);
    ASSERT_EQ(envoi.SetQualifieSortant(1, 1), 1);
    ASSERT_EQ(envoi.SetQualifieSortant(2, 2), 1);
    ASSERT_EQ(e.GetTableau(1)->SetQualifieEntrant(1, 1, -1), 1);
    ASSERT_EQ(e.GetTableau(2)->SetQualifieEntrant(2, 2, -1), 1);
    // The winner is entered last, when the link between the draws exists, so that player 0 travels
    // on to draw 1 by himself. The next line checks this; box 2 has no winner, so qualifier 2
    // stays open.
    ASSERT_EQ(envoi.SetJoueur(1, 0), 1);
    ASSERT_EQ(e.GetTableau(1)->GetBoite(1)->m_Joueur, 0);
}

TEST_F(Document, QualifiersFoundInADrawAndTheRestOfItsGroup) {
    ASSERT_NO_FATAL_FAILURE(qualifies(*doc));
    struct Cas {
        bool entrant;
        std::int32_t tableau, n;
        std::int32_t resultat;
        std::int16_t joueur;
    };
    // A result of 1 with player -1 means that the place exists and nobody has earned it yet. A
    // result of 0 leaves the 99 put there beforehand. 0x10001 is cut to 16 bits and answers like
    // 1.
    const Cas cas[] = {
        {false, 0, 1, 1, 0},  {false, 0, 2, 1, -1},
        {false, 0, 3, 0, 99}, {true, 1, 1, 1, 0},
        {true, 1, 2, 1, -1}, // found in draw 2, of the group
        {true, 2, 1, 0, 99},  {true, 0, 1, 0, 99},
        {false, 3, 1, 0, 99}, // a group's place nobody has yet
        {false, 2, 1, 0, 99}, // a draw that continues another sends nothing
        {false, 0, 0, 0, 99}, {false, 0, 33, 0, 99},
        {true, 1, -1, 0, 99}, {false, 0, 0x10001, 1, 0},
        {false, 4, 1, 0, 99},
    };
    for (const Cas& c : cas) {
        std::int16_t joueur = 99;
        // Both functions have the same signature, so one table of cases serves the two directions.
        const auto f = c.entrant ? t.HoteGetQualifieEntrant : t.HoteGetQualifieSortant;
        EXPECT_EQ(f(jeton, 0, c.tableau, c.n, &joueur), c.resultat)
            << c.entrant << " " << c.tableau << " " << c.n;
        EXPECT_EQ(joueur, c.joueur) << c.entrant << " " << c.tableau << " " << c.n;
    }
    EXPECT_EQ(t.HoteGetQualifieEntrant(jeton, 0, 1, 1, nullptr), 1);
    EXPECT_EQ(t.HoteGetQualifieSortant(jeton, 1, 0, 1, nullptr), 0);
    EXPECT_EQ(t.HoteGetQualifieSortant(jeton + 1, 0, 0, 1, nullptr), 0);

    // The same through a plug-in's own table.
    const std::string sortie = d.chemin("qualifies.res");
    ASSERT_EQ(hote.Appels().Exporter(*modele, 2, sortie), 1);
    // S lines are outgoing and E lines incoming, followed by draw, number and player. Qualifier 2
    // appears under draws 1 and 2 because they form one group.
    EXPECT_EQ(lire(sortie), "S;0;1;0\nS;0;2;-1\nE;1;1;0\nE;1;2;-1\nE;2;2;-1\n");
}

// The score, date, time and court are cut to their fields; a test adds format, marks and note
// itself when it needs them.
DllBoite boiteRec(std::int16_t joueur, const char* score, const char* date, const char* heure,
                  const char* court) {
    DllBoite b{};
    b.taille = kTailleDllBoite;
    b.joueur = joueur;
    std::strncpy(b.score, score, sizeof b.score - 1);
    std::strncpy(b.dateLongue, date, sizeof b.dateLongue - 1);
    std::strncpy(b.heure, heure, sizeof b.heure - 1);
    std::strncpy(b.court, court, sizeof b.court - 1);
    b.recoit = b.notifie1 = b.notifie2 = -1; // out of range: left as they are
    return b;
}

TEST_F(Document, ABoxChangedInTheWorkingCopyReachesTheTournamentOnCommit) {
    ASSERT_NO_FATAL_FAILURE(planifier(*doc, "Central", "02/07/2024", "10h30"));
    CTableau& t0 = *doc->GetTableau(0, 0);
    // Probes and refusals make no working copy.
    EXPECT_EQ(t.HoteSetBoite(jeton, 0, 0, 0, nullptr), 1);
    // The court is written in capitals on purpose: it must still be recognised as "Central", court
    // 0.
    DllBoite b = boiteRec(0, "6/4 6/2", "03/07/2024", "14h", "CENTRAL");
    // A box that is not the match, a box further on, a draw and an event the tournament does not
    // have. Along with the short record and the wrong token below, none of them may start a
    // working copy.
    for (const auto& [e, tb, bx] : {std::tuple{0, 0, 1}, {0, 0, 3}, {0, 1, 0}, {1, 0, 0}})
        EXPECT_EQ(t.HoteSetBoite(jeton, e, tb, bx, &b), 0) << e << tb << bx;
    DllBoite court = b;
    court.taille = kTailleMinDllBoite - 1;
    EXPECT_EQ(t.HoteSetBoite(jeton, 0, 0, 0, &court), 0);
    EXPECT_EQ(t.HoteSetBoite(jeton + 1, 0, 0, 0, &b), 0);
    EXPECT_EQ(doc->m_Copie, nullptr);

    b.format = 'D';
    b.recoit = 1;
    // The two marks cross over: notifie2 ends up in GetPrevenu(0) and notifie1 in GetPrevenu(1).
    // Different values, 1 and 2, make a mix-up visible.
    b.notifie2 = 1;
    b.notifie1 = 2;
    std::strcpy(b.note, "Remis au lendemain");
    // Cut to 16 bits, 0x10000 is event 0.
    ASSERT_EQ(t.HoteSetBoite(jeton, 0x10000, 0, 0, &b), 1);
    ASSERT_NE(doc->m_Copie, nullptr);
    EXPECT_EQ(doc->m_Copie->m_Genre, COPIE_DOCUMENT);
    EXPECT_EQ(t0.GetBoite(0)->m_Joueur, -1) << "the tournament waits for the commit";
    ASSERT_EQ(t.HoteValiderCopie(jeton, 1, "R\xE9sultats"), 1);
    EXPECT_EQ(doc->m_Copie, nullptr);

    // Fetched again after the commit instead of going on with t0.
    const CTableau& apres = *doc->GetTableau(0, 0);
    const CBoite& finale = *apres.GetBoite(0);
    EXPECT_EQ(finale.m_Joueur, 0);
    EXPECT_EQ(TexteType(finale.m_Score->GetSets()), "6/4 6/2");
    EXPECT_EQ(finale.m_Date, CDate(3, 7, 2024));
    EXPECT_EQ(finale.m_Heure.GetTexte(), "14h");
    EXPECT_EQ(finale.m_Court, 0);
    EXPECT_EQ(finale.GetFormat()->GetCle(), 1);
    EXPECT_EQ(finale.GetRecoit(1), 1);
    EXPECT_EQ(finale.GetPrevenu(0), 1);
    EXPECT_EQ(finale.GetPrevenu(1), 2);
    EXPECT_EQ(finale.m_Note, "Remis au lendemain");
    EXPECT_TRUE(apres.m_Verrouille) << "a result locks the draw";
    EXPECT_EQ(doc->GetNbJoueurs(), 2);
    EXPECT_TRUE(doc->IsModified());

    DllBoite lu{};
    lu.taille = sizeof lu;
    ASSERT_EQ(t.HoteGetBoite(jeton, 0, 0, 0, &lu), 1);
    EXPECT_STREQ(lu.score, "6/4 6/2");
    EXPECT_STREQ(lu.dateLongue, "03/07/2024");
    EXPECT_STREQ(lu.court, "Central");
    EXPECT_EQ(+lu.format, 'D');
    EXPECT_EQ(+lu.notifie1, 2);
    EXPECT_EQ(+lu.inutilisee, 0);

    // Someone who does not play this match: the planning and the marks
    // change, the winner and the score stay; texts that do not parse and
    // unknown courts leave their fields.
    DllBoite autre = boiteRec(-1, "7/5", "xx", "9h15", "Annexe");
    autre.joueur = -1;
    autre.recoit = 0;
    ASSERT_EQ(t.HoteSetBoite(jeton, 0, 0, 0, &autre), 1);
    ASSERT_EQ(t.HoteValiderCopie(jeton, 1, "x"), 1);
    const CBoite& encore = *doc->GetTableau(0, 0)->GetBoite(0);
    EXPECT_EQ(encore.m_Joueur, 0);
    EXPECT_EQ(TexteType(encore.m_Score->GetSets()), "6/4 6/2");
    EXPECT_EQ(encore.m_Date, CDate(3, 7, 2024));
    // The hour is padded to two places, hence the leading space. "xx" is no date and "Annexe" no
    // known court, so day and court stay as they were.
    EXPECT_EQ(encore.m_Heure.GetTexte(), " 9h15");
    EXPECT_EQ(encore.m_Court, 0);
    EXPECT_EQ(encore.GetRecoit(1), 0);

    // A first-version record: the fields after its size word are not read.
    DllBoite ancien = boiteRec(1, "WO", "01/07/2024", "", "");
    // A size of 76 ends before dateLongue and format: the 1 July given here and the 'T' must not
    // arrive, while the winner and the score do.
    ancien.taille = 76;
    ancien.format = 'T';
    ASSERT_EQ(t.HoteSetBoite(jeton, 0, 0, 0, &ancien), 1);
    ASSERT_EQ(t.HoteValiderCopie(jeton, 1, "x"), 1);
    const CBoite& wo = *doc->GetTableau(0, 0)->GetBoite(0);
    EXPECT_EQ(wo.m_Joueur, 1);
    EXPECT_TRUE(wo.m_Score->IsWO());
    EXPECT_EQ(wo.m_Date, CDate(3, 7, 2024));
    EXPECT_EQ(wo.GetFormat()->GetCle(), 1);
}

TEST_F(Document, ABoxChangeTheDrawRefusesChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(planifier(*doc, "Central", "02/07/2024", "10h30"));
    // The final's winner goes on to a locked draw as qualifier 1.
    CEpreuve& e = *doc->GetEpreuve(0);
    // The second draw starts as a copy of the first, players included.
    ASSERT_TRUE(e.AjouterTableau(1, *e.GetTableau(0)));
    CTableau& premier = *e.GetTableau(0);
    CTableau& suivant = *e.GetTableau(1);
    ASSERT_EQ(premier.SetQualifieSortant(0, 1), 1);
    ASSERT_EQ(suivant.SetQualifieEntrant(1, 1, -1), 1);
    // The winner is entered after the link is made and before the lock, so player 0 reaches the
    // next draw; once that draw is locked, another winner can no longer replace him there.
    ASSERT_EQ(premier.SetJoueur(0, 0), 1);
    ASSERT_EQ(suivant.GetBoite(1)->m_Joueur, 0);
    suivant.m_Verrouille = true;

    DllBoite b = boiteRec(1, "6/0", "01/07/2024", "9h", "");
    EXPECT_EQ(t.HoteSetBoite(jeton, 0, 0, 0, &b), 0);
    // Unlike a bad index or a short record, a refusal by the draw comes when the working copy has
    // already been made, and the copy stays.
    ASSERT_NE(doc->m_Copie, nullptr);
    const CBoite& copie = *doc->m_Copie->GetTableau(0, 0)->GetBoite(0);
    EXPECT_EQ(copie.m_Joueur, 0);
    EXPECT_TRUE(copie.m_Date.IsVide()) << "nothing of a refused record";
    EXPECT_EQ(doc->m_Copie->GetTableau(0, 1)->GetBoite(1)->m_Joueur, 0);
    // The same winner again is no change of player: the planning goes in.
    b.joueur = 0;
    EXPECT_EQ(t.HoteSetBoite(jeton, 0, 0, 0, &b), 1);
    // Still the box looked up earlier: the second call went on with the same working copy.
    EXPECT_EQ(copie.m_Date, CDate(1, 7, 2024));
    EXPECT_EQ(t.HoteValiderCopie(jeton, 0, nullptr), 1);
    // Discarding leaves the tournament as it was before the calls, when its final no longer had
    // the date given by planifier.
    EXPECT_TRUE(doc->GetTableau(0, 0)->GetBoite(0)->m_Date.IsVide());
}

TEST_F(Document, ResultsReadBackThroughAFilter) {
    ASSERT_NO_FATAL_FAILURE(planifier(*doc, "Central", "02/07/2024", "10h30"));
    const std::string entree = d.chemin("resultats.res");
    {
        std::ofstream f(entree, std::ios::binary);
        // The fields are event, draw, box, player, score, date, time and court. The second line
        // aims at box 2, an entry and not a match, to provoke a refusal in the middle of the file.
        f << "0;0;0;1;6/3;02/07/2024;11h;central\n0;0;2;1;;;;\n";
    }
    // One refused line does not fail the import: the final is taken and the refusal becomes a
    // message.
    EXPECT_TRUE(hote.Appels().Importer(*modele, entree));
    EXPECT_EQ(doc->m_Copie, nullptr);
    const CBoite& finale = *doc->GetTableau(0, 0)->GetBoite(0);
    EXPECT_EQ(finale.m_Joueur, 1);
    EXPECT_EQ(TexteType(finale.m_Score->GetSets()), "6/3");
    EXPECT_EQ(finale.m_Heure.GetTexte(), "11h");
    // The line the plug-in wrote in the working copy came over with it.
    ASSERT_EQ(textes(*doc), std::vector<std::string>{"Boite refusee"});
    const ReferenceMessage& r = doc->GetMessages().GetLigne(0)->m_Reference;
    EXPECT_EQ(r.GetEpreuve(), 0);
    EXPECT_EQ(r.GetBoite(), 2);
    // The position holds the low three bits of the tournament's index.
    EXPECT_EQ(r.GetPosition(), doc->GetIndexDocument() & 7);
}

TEST_F(Document, ATournamentFileBringsItsPlayers) {
    ajouterEpreuve(0);
    ajouter({joueurRec("DUPONT", "Jean", "1234567", 'H')});
    {
        CDocVantrel autre;
        ASSERT_TRUE(autre.AjouterEpreuve(0, CEpreuve(autre.GetTypes(), 3)));
        // MARTIN comes first in this file but will be second in the tournament, so the indices
        // differ. DUPONT has the name and licence of the player already there and must merge with
        // him.
        for (const auto& [nom, licence] : {std::pair{"MARTIN", "7654321"}, {"DUPONT", "1234567"}}) {
            CJoueur j(autre.GetTypes(), false);
            j.m_Nom = nom;
            j.m_Licence->SetTexte(licence, 0);
            j.m_Club = "TC Autre";
            const int k = autre.AjouterJoueur(autre.GetNbJoueurs(), j, &autre, false);
            ASSERT_GE(k, 0);
            // Uses the index returned by AjouterJoueur, not the position in the loop.
            autre.InscrireJoueur(k, 0, true);
        }
        std::string erreur;
        ASSERT_TRUE(autre.OnSaveDocument(d.chemin("autre.vtr"), &erreur)) << erreur;
    }
    doc->FermerMessages();
    EXPECT_TRUE(hote.Appels().Importer(*modele, d.chemin("autre.vtr")));
    EXPECT_EQ(doc->m_Copie, nullptr);
    ASSERT_EQ(doc->GetNbJoueurs(), 2);
    // The player already there is completed, the other one added, each
    // registered by event index.
    EXPECT_EQ(doc->GetJoueur(0)->m_Club.Get(), "TC Autre");
    EXPECT_EQ(doc->GetJoueur(1)->m_Nom.Get(), "MARTIN");
    EXPECT_TRUE(doc->GetJoueur(1)->IsInscrit(0));
    EXPECT_TRUE(doc->GetEpreuve(0) && doc->GetNbEpreuves() == 1) << "no event comes with them";

    // A file that is not a tournament adds nothing and says nothing; a
    // missing one is named.
    d.ecrire("abime.vtr", "pas un tournoi");
    // The failed import must also leave no working copy and no player behind.
    EXPECT_FALSE(hote.Appels().Importer(*modele, d.chemin("abime.vtr")));
    EXPECT_EQ(doc->m_Copie, nullptr);
    EXPECT_EQ(doc->GetNbJoueurs(), 2);
    doc->FermerMessages();
    EXPECT_FALSE(hote.Appels().Importer(*modele, d.chemin("absent.vtr")));
    ASSERT_EQ(textes(*doc).size(), 1u);
    EXPECT_NE(textes(*doc)[0].find("absent.vtr"), std::string::npos);
}

} // namespace
