// What the host takes from records a plug-in hands: only what the size
// word and the plug-in's version carry, never a byte past the size word
// (each record below is allocated to exactly what its size word claims).

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/echangeboite.h"
#include "model/echangejoueur.h"
#include "model/echangeselection.h"
#include "octets.h"

namespace {

using namespace recordstest;

constexpr std::uint32_t V0985 = 0x00090805, V0986 = 0x00090806, V0990 = 0x00090900,
                        V0996 = 0x00090906, V0997 = 0x00090907, V0998 = 0x00090908;

// A record of a plug-in: exactly the bytes its size word claims (the size
// word itself always there), from a full record.
template <class R> class RecordPlugin {
public:
    // The block is as long as the size word claims, but never shorter than the end of the size
    // word itself: with the word at 380 and a claim of 290, it is 382 bytes. Both the claim and
    // the record bound the copy, so a claim larger than R leaves zeros at the end (make_unique
    // clears the array). The size word is written after the copy, which would otherwise overwrite
    // it with the one from complet.
    RecordPlugin(const R& complet, std::size_t offsetTaille, std::uint16_t taille)
        : longueur_(std::max<std::size_t>(taille, offsetTaille + 2)),
          octets_(std::make_unique<std::uint8_t[]>(longueur_)) {
        std::memcpy(octets_.get(), &complet, std::min(longueur_, sizeof(R)));
        PoserTaille(octets_.get(), offsetTaille, taille);
    }
    // The pointer lives only as long as this object. The tests often pass a temporary and look at
    // the result afterwards, so what the readers return has to own its texts.
    const R* get() const { return reinterpret_cast<const R*>(octets_.get()); }

private:
    // Must stay declared before octets_: members are initialised in declaration order, and the
    // allocation reads this length.
    std::size_t longueur_;
    std::unique_ptr<std::uint8_t[]> octets_;
};

// Gives the optional fields non-default values, so a field the reader skips can be told from one
// it took. The size word is left at zero here because RecordPlugin writes it. Fields not named
// stay zero, which makes this an individual without members.
DllJoueur JoueurComplet() {
    DllJoueur j{};
    std::strcpy(j.licence, "1234567A");
    std::strcpy(j.nom, "DUPONT");
    std::strcpy(j.prenom, "Jean");
    std::memset(j.ville, 'v', sizeof j.ville); // unterminated: cut at the field
    std::strcpy(j.naissance, "03/04/1990");
    j.solde = 0.29f;
    std::strcpy(j.classementSimple, "15/4");
    std::strcpy(j.classementDouble, "30");
    j.sexe = 'F';
    std::strcpy(j.club, "TC Ville");
    std::strcpy(j.email, "j@d.fr");
    j.epreuves = 5;
    std::strcpy(j.commentaire, "remarque");
    std::strcpy(j.nationalite, "FRA");
    j.etranger = 1;
    j.assimile = 1;
    std::strcpy(j.licenceLongue, "1234567A-LONG");
    std::strcpy(j.classementSimpleLong, "15/4 L");
    std::strcpy(j.classementDoubleLong, "30 L");
    j.especes = 12.5f;
    j.cheque = 0.07f;
    return j;
}

TEST(LireJoueur, WhatEachSizeAndVersionCarries) {
    struct Cas {
        std::uint16_t taille;
        std::uint32_t version;
        const char* licence;
        const char* simple;
        const char* doubl;
        bool club;
        bool groupe; // event bits and comment
        bool nationalite;
        bool montants;
    };
    // The rows sit on both sides of the limits, and a field needs both its size and its version.
    // The club is missing at 290 bytes for 0998 (too short) and at 380 bytes for 0985 (too old),
    // but present at 380 for 0986. The long rankings depend on size alone: at 555 bytes even 0985
    // gets the simple one, and at 565 the double one too. Both amounts wait for 574, so 573
    // carries neither.
    const Cas cas[] = {
        {290, V0998, "1234567A", "15/4", "30", false, false, false, false},
        {380, V0985, "1234567A", "15/4", "30", false, false, false, false},
        {380, V0986, "1234567A", "15/4", "30", true, false, false, false},
        {397, V0998, "1234567A", "15/4", "30", true, false, false, false},
        {398, V0986, "1234567A", "15/4", "30", true, false, false, false},
        {500, V0990, "1234567A", "15/4", "30", true, true, false, false},
        {525, V0996, "1234567A", "15/4", "30", true, true, true, false},
        {545, V0996, "1234567A", "15/4", "30", true, true, true, false},
        {545, V0997, "1234567A-LONG", "15/4", "30", true, true, true, false},
        {555, V0985, "1234567A", "15/4 L", "30", false, false, false, false},
        {565, V0985, "1234567A", "15/4 L", "30 L", false, false, false, false},
        {573, V0998, "1234567A-LONG", "15/4 L", "30 L", true, true, true, false},
        {574, V0997, "1234567A-LONG", "15/4 L", "30 L", true, true, true, false},
        {574, V0998, "1234567A-LONG", "15/4 L", "30 L", true, true, true, true},
    };
    const DllJoueur complet = JoueurComplet();
    for (const Cas& c : cas) {
        const RecordPlugin<DllJoueur> rec(complet, 380, c.taille);
        const auto j = vtr::LireJoueur(rec.get(), c.version);
        // Stops the test on a refused record, since the checks below dereference the result.
        ASSERT_TRUE(j) << c.taille;
        SCOPED_TRACE(testing::Message()
                     << "size " << c.taille << " version " << std::hex << c.version);
        EXPECT_EQ(j->licence, c.licence);
        EXPECT_EQ(j->nom, "DUPONT");
        EXPECT_EQ(j->ville, std::string(40, 'v'));
        EXPECT_EQ(j->naissance, "03/04/1990");
        EXPECT_EQ(j->soldeCentimes, 29); // rounded, not truncated to 28
        EXPECT_EQ(j->classementSimple, c.simple);
        EXPECT_EQ(j->classementDouble, c.doubl);
        EXPECT_EQ(j->sexe, 'F');
        EXPECT_FALSE(j->equipe);
        EXPECT_EQ(j->club, c.club ? "TC Ville" : "");
        EXPECT_EQ(j->email, c.club ? "j@d.fr" : "");
        EXPECT_EQ(j->epreuves, c.groupe ? 5u : 0u);
        EXPECT_EQ(j->commentaire, c.groupe ? "remarque" : "");
        EXPECT_EQ(j->nationalite, c.nationalite ? "FRA" : "");
        // Shares the nationality column: the rows that carry one carry the other.
        EXPECT_EQ(j->etranger, c.nationalite);
        EXPECT_EQ(j->especesCentimes, c.montants ? 1250 : 0);
        EXPECT_EQ(j->chequeCentimes, c.montants ? 7 : 0);
    }
}

TEST(LireJoueur, TeamsAndTheirMembers) {
    DllJoueur complet = JoueurComplet();
    // 'M' alone makes a team, even at the minimum size and for the oldest version used here.
    complet.sexe = 'M';
    EXPECT_TRUE(vtr::LireJoueur(RecordPlugin(complet, 380, 290).get(), V0985)->equipe);

    // 'H' does not make a team by itself; the member count or the team flag has to say so, and
    // those are read for 0990 but not for 0986.
    complet.sexe = 'H';
    complet.nbEquipiers = 2;
    complet.equipiers[0] = 4;
    complet.equipiers[1] = 9;
    complet.equipiers[2] = 11; // beyond the count: not a member
    auto j = vtr::LireJoueur(RecordPlugin(complet, 380, 574).get(), V0990);
    ASSERT_TRUE(j);
    EXPECT_TRUE(j->equipe);
    EXPECT_EQ(j->sexe, 'H');
    EXPECT_EQ(j->equipiers, (std::vector<std::int16_t>{4, 9}));
    // An old plug-in's bytes there mean nothing.
    EXPECT_FALSE(vtr::LireJoueur(RecordPlugin(complet, 380, 574).get(), V0986)->equipe);

    // With no members, the flag decides alone. It takes the two bytes 500 and 501, so a claim of
    // 502 covers it, while 501 covers only its low byte and it is ignored.
    complet.nbEquipiers = 0;
    complet.equipe = 1;
    EXPECT_TRUE(vtr::LireJoueur(RecordPlugin(complet, 380, 502).get(), V0990)->equipe);
    EXPECT_FALSE(vtr::LireJoueur(RecordPlugin(complet, 380, 501).get(), V0990)->equipe);
    EXPECT_TRUE(vtr::LireJoueur(RecordPlugin(complet, 380, 501).get(), V0990)->equipiers.empty());
}

TEST(LireJoueur, Refusals) {
    DllJoueur complet = JoueurComplet();
    EXPECT_FALSE(vtr::LireJoueur(nullptr, V0998));
    // One byte below the minimum of 290.
    EXPECT_FALSE(vtr::LireJoueur(RecordPlugin(complet, 380, 289).get(), V0998));
    EXPECT_FALSE(vtr::LireJoueur(RecordPlugin(complet, 380, 0).get(), V0998));

    // A count outside 0 to 5 refuses the whole record instead of being clamped. The record is
    // copied anew on each pass, so the changed count reaches the reader.
    for (std::int16_t nombre : {-1, 6, 0x7FFF}) {
        complet.nbEquipiers = nombre;
        EXPECT_FALSE(vtr::LireJoueur(RecordPlugin(complet, 380, 574).get(), V0990)) << nombre;
    }
    complet.nbEquipiers = 5;
    EXPECT_TRUE(vtr::LireJoueur(RecordPlugin(complet, 380, 574).get(), V0990));

    complet = JoueurComplet();
    // The balance is read even at the minimum size, so a value that is not a number refuses the
    // smallest record too.
    complet.solde = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(vtr::LireJoueur(RecordPlugin(complet, 380, 290).get(), V0985));
    complet = JoueurComplet();
    // An unusable amount refuses the record only where size and version let it be read: 0998 reads
    // the cheque at 574 bytes, 0997 does not.
    complet.cheque = 1e30f;
    EXPECT_FALSE(vtr::LireJoueur(RecordPlugin(complet, 380, 574).get(), V0998));
    EXPECT_TRUE(vtr::LireJoueur(RecordPlugin(complet, 380, 574).get(), V0997)); // not read
}

DllBoite BoiteComplete() {
    DllBoite b{};
    b.joueur = 3;
    std::strcpy(b.score, "6/4 6/3");
    // The short date field holds nine characters and a terminator, so a ten-character date loses
    // its last digit there; the whole date is in dateLongue.
    std::strcpy(b.date, "12/05/202");
    std::strcpy(b.heure, "14h30");
    std::strcpy(b.court, "Central");
    std::strcpy(b.dateLongue, "12/05/2024");
    b.format = 'C';
    b.recoit = 1;
    b.notifie2 = 2;
    b.notifie1 = 0;
    std::memset(b.note, 'n', 100); // 100 characters, no terminator before 201
    return b;
}

TEST(LireBoite, WhatEachSizeCarries) {
    // 40 is the smallest size accepted, 99 and 100 surround the long date, format and flags, 200
    // and 201 the note, and 300 goes past the full record.
    for (std::uint16_t taille : {40, 99, 100, 200, 201, 202, 300}) {
        SCOPED_TRACE(taille);
        const auto b = vtr::LireBoite(RecordPlugin(BoiteComplete(), 76, taille).get());
        ASSERT_TRUE(b);
        EXPECT_EQ(b->joueur, 3);
        EXPECT_EQ(b->score, "6/4 6/3");
        EXPECT_EQ(b->heure, "14h30"); // before the size word: always there
        EXPECT_EQ(b->court, "Central");
        // Below 100 bytes the date comes back empty: the cut short date is not used in its place.
        EXPECT_EQ(b->date, taille >= 100 ? "12/05/2024" : "");
        EXPECT_EQ(b->format, taille >= 100 ? 'C' : 0);
        EXPECT_EQ(b->recoitJoueur1, taille >= 100 ? std::optional<bool>(true) : std::nullopt);
        EXPECT_EQ(b->notifie2, taille >= 100 ? std::optional<std::uint8_t>(2) : std::nullopt);
        // Zero is a real value here, so it must come back as a present 0 and not as an absent one.
        EXPECT_EQ(b->notifie1, taille >= 100 ? std::optional<std::uint8_t>(0) : std::nullopt);
        EXPECT_EQ(b->note, taille >= 201 ? std::string(100, 'n') : "");
    }
    EXPECT_FALSE(vtr::LireBoite(RecordPlugin(BoiteComplete(), 76, 39).get()));
    EXPECT_FALSE(vtr::LireBoite(nullptr));
}

TEST(LireBoite, OnlyKnownFlagValuesAreTaken) {
    DllBoite b = BoiteComplete();
    // Values out of range make the flag absent but leave the record accepted, unlike a wrong
    // member count in a player record.
    b.recoit = 2;
    b.notifie2 = 3;
    b.notifie1 = -1;
    const auto lue = vtr::LireBoite(RecordPlugin(b, 76, 202).get());
    ASSERT_TRUE(lue);
    EXPECT_FALSE(lue->recoitJoueur1);
    EXPECT_FALSE(lue->notifie2);
    EXPECT_FALSE(lue->notifie1);
    b.recoit = 0;
    // An absent value would not compare equal to false, so this also proves that the 0 was taken.
    EXPECT_EQ(vtr::LireBoite(RecordPlugin(b, 76, 202).get())->recoitJoueur1, false);
}

// Only the address of this function matters: the menu test compares the pointer and does not call
// it.
std::int32_t VTR_CALL Commande(VtrDocument, VtrFenetre*, std::int32_t, FonctionsHote*) {
    return 1;
}

TEST(LireMenu, TextsAndTheHelpTextOnlyWhenCovered) {
    DllMenu complet{};
    complet.position = MENU_OUTIL;
    complet.texte = "&Engagements ...";
    complet.commande = &Commande;
    complet.valeur = 5;
    // The literal is split because a hex escape takes every hex digit that follows, and the f of
    // "finir" is one.
    complet.aide = "D\xE9"
                   "finir le montant";
    // The size word is at offset 0 here. 40 is the smallest size accepted; the help text pointer
    // needs 48, so 47 must leave it unread.
    for (std::uint16_t taille : {39, 40, 47, 48}) {
        SCOPED_TRACE(taille);
        const auto m = vtr::LireMenu(RecordPlugin(complet, 0, taille).get());
        ASSERT_EQ(m.has_value(), taille >= 40);
        if (!m) continue;
        EXPECT_EQ(m->position, MENU_OUTIL);
        EXPECT_EQ(m->texte, "&Engagements ...");
        EXPECT_EQ(m->commande, &Commande);
        EXPECT_EQ(m->active, nullptr);
        EXPECT_EQ(m->valeur, 5);
        EXPECT_EQ(m->aide, taille >= 48 ? "D\xE9"
                                          "finir le montant"
                                        : "");
    }
    // A record without text or command is still accepted: the missing text stays absent, while the
    // missing help becomes an empty string. It is passed directly, so its size word is set by
    // hand.
    DllMenu separateur{};
    separateur.taille = sizeof separateur;
    separateur.position = MENU_OUTIL;
    const auto m = vtr::LireMenu(&separateur);
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->texte);
    EXPECT_EQ(m->aide, "");
    EXPECT_FALSE(vtr::LireMenu(nullptr));
}

} // namespace
