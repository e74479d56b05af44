// The clipboard formats: their bytes, the origin that keeps indices to the
// tournament they name, and the refusal of anything else.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "etat.h"
#include "hote.h"
#include "model/pressepapiers.h"
#include "petit.h"

namespace {

// Checks copying a player, a box or a whole tournament and pasting it back. Copier writes the
// formats into a CDonneesPressePapiers and Coller reads them into another object, answering false
// when it refuses them; a null container sends both through the host's clipboard instead. Both
// documents are filled by the same petit::Construire, so when autre refuses what doc accepts, the
// origin makes the difference. The damaged records are built by hand with Poser, mostly beside a
// correct origin, so that the record itself is what gets refused.
class PressePapiers : public ::testing::Test {
protected:
    void SetUp() override {
        petit::Construire(doc);
        petit::Construire(autre);
    }
    // Declared ahead of the documents, so it is constructed before them and destroyed after them.
    CHoteUndo hote;
    CDocVantrel doc;
    CDocVantrel autre;
};

TEST_F(PressePapiers, APlayerIsTwoBytesAndPastesOnlyIntoItsTournament) {
    CDonneesPressePapiers donnees;
    ASSERT_TRUE(PressePapiersJoueur(17).Copier(doc, &donnees, true));
    // The index goes out as sixteen bits, low byte first: 17 gives 17 then 0.
    EXPECT_EQ(*donnees.Trouver(FORMAT_JOUEUR), (std::vector<std::uint8_t>{17, 0}));
    EXPECT_EQ(donnees.Trouver(FORMAT_ORIGINE)->size(), 10u);

    PressePapiersJoueur colle;
    ASSERT_TRUE(colle.Coller(doc, &donnees));
    EXPECT_EQ(colle.m_Joueur, 17);
    PressePapiersJoueur ailleurs;
    EXPECT_FALSE(ailleurs.Coller(autre, &donnees));
    // A refused paste has to leave -1, the value for no player, rather than the index it read.
    EXPECT_EQ(ailleurs.m_Joueur, -1);
}

TEST_F(PressePapiers, APlayerRecordThatNamesNoPlayerOfTheTournamentIsRefused) {
    // Taken from doc itself, so in the cases that carry it the origin matches and the player
    // record alone decides.
    const std::vector<std::uint8_t> origine = OrigineDocument(doc);
    const struct {
        std::vector<std::uint8_t> joueur;
        bool avecOrigine;
    } cas[] = {
        {{18, 0}, true},      // beyond the players
        {{0xFF, 0xFF}, true}, // none
        {{3}, true},          // short
        {{3, 0, 0}, true},    // long
        {{3, 0}, false},      // from nowhere
    };
    // Index 17 pastes in the test above and 18 is refused here, which pins the upper bound from
    // both sides. The bytes FF FF read as -1 in sixteen signed bits. The last record, {3, 0}, is
    // well formed and fails only for want of an origin.
    for (const auto& c : cas) {
        CDonneesPressePapiers donnees;
        donnees.Poser(FORMAT_JOUEUR, c.joueur);
        if (c.avecOrigine) donnees.Poser(FORMAT_ORIGINE, origine);
        PressePapiersJoueur colle;
        EXPECT_FALSE(colle.Coller(doc, &donnees)) << c.joueur.size();
    }
}

TEST_F(PressePapiers, ABoxIsItsPlaceThenItsRecord) {
    const ReferenceBoite place{0, 1, 0};
    PressePapiersBoite copie(place, *place.GetBoite(doc));
    CDonneesPressePapiers donnees;
    ASSERT_TRUE(copie.Copier(doc, &donnees, true));
    const std::vector<std::uint8_t>& octets = *donnees.Trouver(FORMAT_BOITE);
    // Must stop the test when the record is short, since the lines below read the first seven
    // bytes unchecked.
    ASSERT_GT(octets.size(), 7u);
    // Event, draw and box take two bytes each, low byte first, so {0, 1, 0} becomes 0 0, 1 0, 0 0.
    EXPECT_EQ(std::vector<std::uint8_t>(octets.begin(), octets.begin() + 6),
              (std::vector<std::uint8_t>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(octets[6], 4); // the box record's version

    PressePapiersBoite colle(doc);
    ASSERT_TRUE(colle.Coller(doc, &donnees));
    EXPECT_EQ(colle.m_Reference, place);
    EXPECT_EQ(colle.m_Boite.m_Note, "finale");
    EXPECT_EQ(colle.m_Boite.m_Court, place.GetBoite(doc)->m_Court);
    EXPECT_EQ(colle.m_Boite.m_Date.GetValeur(), place.GetBoite(doc)->m_Date.GetValeur());

    PressePapiersBoite ailleurs(autre);
    EXPECT_FALSE(ailleurs.Coller(autre, &donnees));
}

TEST_F(PressePapiers, ABoxRecordThatNamesWhatTheTournamentLacksIsRefused) {
    PressePapiersBoite copie(ReferenceBoite{0, 0, 4}, *doc.GetBoite(0, 0, 4));
    CDonneesPressePapiers juste;
    ASSERT_TRUE(copie.Copier(doc, &juste, true));
    const std::vector<std::uint8_t> bon = *juste.Trouver(FORMAT_BOITE);
    // Works on a fresh copy of the good record each time, so a case differs from it by exactly one
    // byte. The same box, unaltered, is accepted in the next test.
    const auto modifie = [&](std::size_t i, std::uint8_t v) {
        std::vector<std::uint8_t> o = bon;
        o[i] = v;
        return o;
    };
    // One spare zero is enough: the paste has to use up the record exactly, not merely find a
    // valid one at its start.
    std::vector<std::uint8_t> long_ = bon;
    long_.push_back(0);
    // Bytes 0, 2 and 4 are the low halves of event, draw and box; byte 7 follows the version and
    // names a player in this box. The last entry keeps the place and loses the whole box record.
    const std::vector<std::vector<std::uint8_t>> cas = {
        modifie(0, 9),                                         // no such event
        modifie(2, 5),                                         // no such draw
        modifie(4, 200),                                       // no such box
        modifie(7, 99),                                        // no such player
        std::vector<std::uint8_t>(bon.begin(), bon.end() - 3), // cut short
        long_,                                                 // bytes after it
        std::vector<std::uint8_t>(bon.begin(), bon.begin() + 6),
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        CDonneesPressePapiers donnees;
        donnees.Poser(FORMAT_BOITE, cas[i]);
        donnees.Poser(FORMAT_ORIGINE, OrigineDocument(doc));
        PressePapiersBoite colle(doc);
        EXPECT_FALSE(colle.Coller(doc, &donnees)) << i;
        // In the last four cases the place itself is valid, so a paste that stored it before
        // checking the rest would be caught here.
        EXPECT_EQ(colle.m_Reference, ReferenceBoite()) << i;
    }
}

TEST_F(PressePapiers, ACopiedBoxIsGoneOnceTheTournamentIsEmptied) {
    PressePapiersBoite copie(ReferenceBoite{0, 0, 4}, *doc.GetBoite(0, 0, 4));
    ASSERT_TRUE(copie.Copier(doc, nullptr, true));
    PressePapiersBoite colle(doc);
    // Shows that the clipboard held a usable box, so the refusal further down is due to emptying
    // the document.
    ASSERT_TRUE(colle.Coller(doc, nullptr));
    doc.DeleteContents();
    EXPECT_FALSE(colle.Coller(doc, nullptr));
}

TEST_F(PressePapiers, ATournamentGoesThroughTheClipboardWhole) {
    ASSERT_TRUE(doc.CopierDocument(nullptr, true));
    // The null container sent the data to the host's clipboard, under this format name.
    ASSERT_TRUE(hote.m_pressePapiers.count("VTRDOC"));
    CDocVantrel copie(doc.GetTypes(), 0);
    ASSERT_TRUE(copie.CollerDocument(nullptr));
    // Ecart gives an empty string when the two states agree; otherwise the failure prints what it
    // returned.
    EXPECT_EQ(etat::Ecart(etat::Etat(doc), etat::Etat(copie)), "");
}

TEST_F(PressePapiers, DamagedTournamentDataLeaveTheCopyEmpty) {
    CDonneesPressePapiers donnees;
    ASSERT_TRUE(doc.CopierDocument(&donnees, true));
    std::vector<std::uint8_t> octets = *donnees.Trouver(FORMAT_DOCUMENT);
    // The sizes are written as std::size_t because a braced list in a range-for needs one common
    // type with octets.size() / 2.
    for (const std::size_t taille : {std::size_t{0}, std::size_t{5}, octets.size() / 2}) {
        CDonneesPressePapiers abime;
        abime.Poser(FORMAT_DOCUMENT,
                    std::vector<std::uint8_t>(
                        octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(taille)));
        // A new document for each size, so nothing left by an earlier round can blur the counts.
        CDocVantrel copie(doc.GetTypes(), 0);
        EXPECT_FALSE(copie.CollerDocument(&abime)) << taille;
        EXPECT_EQ(copie.GetNbJoueurs(), 0);
        EXPECT_EQ(copie.GetNbEpreuves(), 0);
    }
    CDocVantrel copie(doc.GetTypes(), 0);
    // The tournament was copied into donnees, not to the host, so this paste finds no tournament
    // on the clipboard.
    EXPECT_FALSE(copie.CollerDocument(nullptr));
}

} // namespace
