/*
 * Exercises the date and time text helpers with a pinned "today", then the reference-counted date
 * object made from tournament and player records. DecouperDate fills in parts that are not given
 * and LireDate refuses such texts, so the two are tested apart. Tests that depend on today install
 * a FixedClock through a ScopedClock declared after it, so the scope ends before the clock it
 * points to is destroyed. The object tests follow one reference from creation to its last Release.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"
#include "print/common/dateextension.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"

using namespace vtr::extension;

namespace {
// 27 December 2026, 12:00 UTC.
constexpr std::int64_t kAujourdhui = 1798372800;
} // namespace

TEST(TextesDates, DecouperDateSplitsItsParts) {
    vtr::FixedClock horloge(kAujourdhui);
    vtr::ScopedClock portee(horloge);
    struct Cas {
        const char* texte;
        int parts, jour, mois, annee;
    };
    const Cas cas[] = {
        {"5/2007", 2, 1, 5, 2007},    {"07", 1, 1, 1, 2007},
        {"", 0, 1, 1, 1900},          {"   ", 0, 1, 1, 1900},
        {"14/07/1989", 3, 14, 7, 1989}, {"3/4/05", 3, 3, 4, 2005},
        // Two-digit years follow today: this year's and next years' are
        // 2000s, not 1900s.
        {"26", 1, 1, 1, 2026},        {"1/2/30", 3, 1, 2, 2030},
        {"1/2/60", 3, 1, 2, 1960},    {"99", 1, 1, 1, 1999},
    };
    for (const Cas& c : cas) {
        // The three start at 0, which no row expects, so a part missing from the text must be
        // written by DecouperDate itself: "5/2007" has to set the day to 1.
        int j = 0, m = 0, a = 0;
        EXPECT_EQ(DecouperDate(c.texte, j, m, a), c.parts) << c.texte;
        EXPECT_EQ(j, c.jour) << c.texte;
        EXPECT_EQ(m, c.mois) << c.texte;
        EXPECT_EQ(a, c.annee) << c.texte;
    }
}

TEST(TextesDates, DaysAndTimesAsText) {
    // Day first, this is Monday 5 March; read month first it would be Thursday 3 May, so the
    // weekday also proves the order.
    std::string t = "05/03/2007";
    FormaterJourCourt(t);
    EXPECT_EQ(t, "Lu 05/03");
    t = "";
    FormaterJourCourt(t);
    EXPECT_EQ(t, "");
    t = "mardi";
    FormaterJourCourt(t);
    EXPECT_EQ(t, "mardi");
    EXPECT_EQ(FormaterJourLong("05/03/2007"), "Lundi 05/03/2007");
    EXPECT_EQ(FormaterJourLong("31/12/2006"), "Dimanche 31/12/2006");
    EXPECT_EQ(FormaterJourLong("sans date"), "sans date");
    // The C library's normalisation: 31 February is 3 March.
    DateCivile d;
    ASSERT_TRUE(LireDate("31/02/2007", d));
    EXPECT_EQ(d.jour, 3);
    EXPECT_EQ(d.mois, 3);
    EXPECT_FALSE(LireDate("05-03-2007", d));
    EXPECT_FALSE(LireDate("2007", d));

    // "9h" needs both a padded hour and added minutes, " 8h05" loses its blank, and a text without
    // a time comes back unchanged.
    const std::pair<const char*, const char*> heures[] = {
        {"14h30", "14:30"}, {"9h", "09:00"}, {"14:30", "14:30"}, {" 8h05", "08:05"},
        {"midi", "midi"},   {"", ""}};
    for (auto [avant, apres] : heures) {
        std::string h = avant;
        FormaterHeure(h);
        EXPECT_EQ(h, apres) << avant;
    }
}

TEST(TextesDates, TodayComesFromTheProgramClock) {
    vtr::FixedClock horloge(kAujourdhui);
    vtr::ScopedClock portee(horloge);
    EXPECT_EQ(GetDateDuJour(), "27/12/2026");
}

TEST(DateExtension, CountsItsReferencesAndReadsTexts) {
    vtr::FixedClock horloge(kAujourdhui);
    vtr::ScopedClock portee(horloge);
    DllTournoi t{};
    CDateExtension* d = CreerDateTournoi(t);
    // No start date: today.
    EXPECT_FALSE(d->IsVide());
    EXPECT_EQ(d->GetAnnee(), 2026);
    EXPECT_EQ(d->GetMois(), 12);
    EXPECT_EQ(d->GetJour(), 27);
    // Creation already gave the caller one reference, hence 2 here and 0 at the last Release,
    // after which d must not be used.
    EXPECT_EQ(d->AddRef(), 2u);
    EXPECT_EQ(d->Release(), 1u);
    // A non-null start value shows that a refused QueryInterface writes null itself.
    void* autre = reinterpret_cast<void*>(1);
    EXPECT_EQ(d->QueryInterface(nullptr, &autre), VTR_E_NOINTERFACE);
    EXPECT_EQ(autre, nullptr);
    d->SetTexte("16/09/1973");
    EXPECT_EQ(std::string(d->GetTexte()), "Sun Sep 16 00:00:00 1973\n");
    EXPECT_EQ(std::string(d->GetTexte()).size(), 25u); // 26 with its terminator
    d->Effacer();
    EXPECT_TRUE(d->IsVide());
    EXPECT_EQ(d->Release(), 0u);

    DllJoueur j{};
    Copier(j.naissance, "");
    // Unlike a tournament without a start date, a player without a birth date gives an empty date
    // and not today.
    DateTenue vide(CreerDateNaissance(j));
    EXPECT_TRUE(vide->IsVide());
    Copier(j.naissance, "02/10/2012");
    DateTenue nee(CreerDateNaissance(j));
    EXPECT_EQ(nee->GetAnnee(), 2012);
    EXPECT_EQ(nee->GetMois(), 10);
    Copier(t.debut, "03/07/2027");
    DateTenue debut(CreerDateTournoi(t));
    EXPECT_EQ(debut->GetAnnee(), 2027);
    EXPECT_EQ(debut->GetJour(), 3);
}
