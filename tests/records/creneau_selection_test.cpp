// The planned-match record (a box record inside, the owner document after
// it) and the selection record (0xFF where the views say nothing).

#include <gtest/gtest.h>

#include "model/echangeboite.h"
#include "model/echangeselection.h"
#include "octets.h"

namespace {

using namespace recordstest;

// Checks how the planned-match and selection records are filled and read back, byte by byte, for
// many values of their size word. The buffers start out filled with a known pattern, a copy is
// edited into the expected result, and the two are compared whole, so a stray write shows as well
// as a missing one. Creneau() and Selection() supply the fixed values behind the expected bytes.
// The size word has to be in the buffer before the call, since it decides what is accepted and how
// far the filling goes.
vtr::ValeursCreneau Creneau(bool autreDocument) {
    vtr::ValeursCreneau v;
    v.epreuve = 1;
    v.tableau = 2;
    v.boite = 3;
    v.joueur2 = 8;
    v.joueur1 = 7;
    v.boiteMatch.joueur = 7;
    v.boiteMatch.match = true;
    v.boiteMatch.score = "6/4 6/3";
    v.boiteMatch.date = "12/05/2024";
    v.boiteMatch.note = "note";
    v.document = 0x01020304;
    v.autreDocument = autreDocument;
    return v;
}

TEST(Creneau, SizesAndVersions) {
    for (std::uint32_t version : {0x00090805u, 0x00090900u})
        for (std::size_t taille : {0, 213, 214, 215, 217, 218, 219, 240}) {
            // Sixteen spare bytes follow the claimed size to reveal writes past it. At least two
            // bytes are kept for the size word, so size 0 gives an 18-byte buffer.
            Octets rec(std::max<std::size_t>(taille, 2) + 16, kMotif);
            PoserTaille(rec.data(), 0, static_cast<std::uint16_t>(taille));
            const Octets avant = rec;
            const bool ok = vtr::RemplirCreneau(reinterpret_cast<DllCreneau*>(rec.data()),
                                                Creneau(false), version);
            // 214 is the 12-byte head plus the 202-byte box; the owner document is optional here.
            ASSERT_EQ(ok, taille >= 214) << taille;
            if (!ok) {
                EXPECT_TRUE(MemesOctets(rec, avant)) << taille;
                continue;
            }
            // The inner box as a box record of the outer size minus 16.
            Octets boite(avant.begin() + 12, avant.begin() + 12 + 202);
            // The box has its own size word at offset 76: an outer 214 gives 198, and 218 gives
            // the full 202.
            PoserTaille(boite.data(), 76, static_cast<std::uint16_t>(taille - 16));
            // The expected box comes from RemplirBoite itself, so this test proves that both
            // functions agree, not that the box layout is right.
            ASSERT_TRUE(vtr::RemplirBoite(reinterpret_cast<DllBoite*>(boite.data()),
                                          Creneau(false).boiteMatch, version));
            Octets attendu = avant;
            // The two leading zeros only hold the place of the size word and are skipped by the
            // copy. joueur2 (8) comes before joueur1 (7).
            const Octets tete = {0, 0, 1, 0, 2, 0, 3, 0, 8, 0, 7, 0};
            std::copy(tete.begin() + 2, tete.end(), attendu.begin() + 2);
            std::copy(boite.begin(), boite.end(), attendu.begin() + 12);
            // The document takes bytes 214 to 217 and is written whole or not at all: at size 217
            // the three bytes there keep the pattern.
            if (taille >= 218) {
                const Octets doc = I32(0x01020304);
                std::copy(doc.begin(), doc.end(), attendu.begin() + 214);
            }
            EXPECT_TRUE(MemesOctets(rec, attendu)) << "size " << taille;
        }
}

TEST(Creneau, AMatchOfALinkedTournamentNeedsRoomForItsOwner) {
    // With autreDocument set, sizes 214 and 217 are refused and leave the buffer untouched, though
    // 214 is enough for a match of the same document.
    for (std::uint16_t taille : {214, 217, 218}) {
        Octets rec(taille, kMotif);
        PoserTaille(rec.data(), 0, taille);
        const Octets avant = rec;
        const bool ok = vtr::RemplirCreneau(reinterpret_cast<DllCreneau*>(rec.data()),
                                            Creneau(true), 0x00090910);
        EXPECT_EQ(ok, taille >= 218) << taille;
        if (!ok) {
            EXPECT_TRUE(MemesOctets(rec, avant));
        }
    }
}

// joueur is left unset on purpose: the expected bytes hold 0xFFFF for it.
vtr::ValeursSelection Selection() {
    vtr::ValeursSelection v;
    v.vues = VUE_PLANNING | VUE_TABLEAU;
    v.jour = 2;
    v.epreuve = 1;
    v.tableau = 0;
    v.boite = 6;
    v.lignes = 3;
    v.court = 4;
    v.heure = 9;
    v.minute = 30;
    return v;
}

TEST(Selection, FilledAsFarAsTheSizeWordAndTheRecordReach) {
    for (std::size_t taille = 0; taille <= 40; ++taille) {
        Octets rec(std::max<std::size_t>(taille, 2) + 16, kMotif);
        PoserTaille(rec.data(), 0, static_cast<std::uint16_t>(taille));
        Octets attendu = rec;
        const bool ok =
            vtr::RemplirSelection(reinterpret_cast<DllSelection*>(rec.data()), Selection());
        ASSERT_EQ(ok, taille >= 16) << taille;
        if (ok) {
            // These bytes start at record offset 2, so index 14 is court at offset 16 and index 16
            // is heure at offset 18.
            const Octets champs = {10, 0, 0xFF, 0xFF, 2, 0, 1, 0, 0, 0, 6, 0, 3, 0, 4, 0, 9, 30};
            // A field that fits only in part stays 0xFF: at size 17, byte 16 is 0xFF because court
            // needs two bytes. From offset 20 on, the pattern must survive.
            std::fill(attendu.begin() + 2, attendu.begin() + std::min<std::size_t>(taille, 20),
                      0xFF);
            std::copy_n(champs.begin(), 14, attendu.begin() + 2);
            if (taille >= 18) std::copy_n(champs.begin() + 14, 2, attendu.begin() + 16);
            if (taille >= 20) std::copy_n(champs.begin() + 16, 2, attendu.begin() + 18);
        }
        EXPECT_TRUE(MemesOctets(rec, attendu)) << "size " << taille;
    }
}

TEST(Selection, AnEmptySelectionOf16) {
    // Starting from zeros proves that the 0xFF bytes checked below were really written.
    Octets rec(16, 0);
    PoserTaille(rec.data(), 0, 16);
    vtr::ValeursSelection v;
    v.lignes = 5;
    ASSERT_TRUE(vtr::RemplirSelection(reinterpret_cast<DllSelection*>(rec.data()), v));
    EXPECT_EQ(rec[2], 0);
    EXPECT_EQ(rec[3], 0);
    // Offsets 4 to 13 hold the five words from joueur to boite, all without a value here.
    for (std::size_t i = 4; i < 14; ++i)
        EXPECT_EQ(rec[i], 0xFF) << i;
    EXPECT_EQ(rec[14], 5);
    EXPECT_EQ(rec[15], 0);
}

TEST(Selection, ReadBackWhatWasFilled) {
    DllSelection s{};
    // The filler reads this word, so it must be set first; a zero size would be refused.
    s.taille = sizeof s;
    ASSERT_TRUE(vtr::RemplirSelection(&s, Selection()));
    const auto lue = vtr::LireSelection(&s);
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->vues, VUE_PLANNING | VUE_TABLEAU);
    EXPECT_EQ(lue->joueur, -1);
    EXPECT_EQ(lue->jour, 2);
    EXPECT_EQ(lue->epreuve, 1);
    EXPECT_EQ(lue->tableau, 0);
    EXPECT_EQ(lue->boite, 6);
    EXPECT_EQ(lue->court, 4);
    EXPECT_EQ(lue->heure, 9);
    EXPECT_EQ(lue->minute, 30);
}

TEST(Selection, ReadingStopsAtTheSizeWord) {
    for (std::uint16_t taille : {0, 15, 16, 17, 18, 19, 20}) {
        // Exactly the bytes the size word claims (at least the size word itself).
        auto rec = std::make_unique<std::uint8_t[]>(std::max<std::uint16_t>(taille, 2));
        // The block has no spare bytes, so a memory checker can catch a read beyond the claimed
        // size.
        std::fill_n(rec.get(), std::max<std::uint16_t>(taille, 2), 0x11);
        PoserTaille(rec.get(), 0, taille);
        const auto lue = vtr::LireSelection(reinterpret_cast<DllSelection*>(rec.get()));
        ASSERT_EQ(lue.has_value(), taille >= 16) << taille;
        if (!lue) continue;
        EXPECT_EQ(lue->boite, 0x1111);
        // Sizes 16 and 17 give no court, and 18 and 19 give court without the time: a half-present
        // field counts as absent.
        EXPECT_EQ(lue->court.has_value(), taille >= 18);
        EXPECT_EQ(lue->heure.has_value(), taille >= 20);
        EXPECT_EQ(lue->minute.has_value(), taille >= 20);
    }
    EXPECT_FALSE(vtr::LireSelection(nullptr));
}

} // namespace
