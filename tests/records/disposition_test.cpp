// The packed records against the byte tables: every field written through
// the structure lands at its offset, and the fields cover the record
// exactly once.

#include <gtest/gtest.h>

#include <cstring>

#include "octets.h"
#include "plugin-sdk/records.h"

namespace {

using namespace recordstest;

// Checks the binary layout of the plugin records by comparing their raw bytes with offsets written
// out by hand. A test clears a record, gives its fields recognisable values and then builds an
// Image, which copies the bytes and keeps one counter per byte. The expectations compare a range
// and raise its counters, and the final coverage check wants each counter at exactly one. Together
// they catch a moved field, a field of the wrong width, an overlap and bytes that no field
// accounts for.
class Image {
public:
    // The copy is taken here, so the fields must be set before the Image is built; later changes
    // to the record are not seen.
    template <class R> explicit Image(const R& r) : octets_(sizeof r), vus_(sizeof r, 0) {
        std::memcpy(octets_.data(), &r, sizeof r);
    }

    void Attendre(std::size_t offset, const Octets& attendu) {
        // A failed ASSERT leaves only this method, not the calling test. The range then stays
        // unclaimed, and ToutCouvert reports it too.
        ASSERT_LE(offset + attendu.size(), octets_.size()) << "offset " << offset;
        for (std::size_t i = 0; i < attendu.size(); ++i) {
            EXPECT_EQ(octets_[offset + i], attendu[i]) << "byte " << offset + i;
            // Counted even when the value differs, so a wrong byte is not reported a second time
            // as a gap.
            ++vus_[offset + i];
        }
    }
    void Remplissage(std::size_t offset, std::size_t taille, char c) {
        // The parentheses matter: they build taille copies of the character, where braces would
        // build a list of two bytes.
        Attendre(offset, Octets(taille, static_cast<std::uint8_t>(c)));
    }
    void ToutCouvert() const {
        // A count of 0 is a gap in the expected layout, or a record longer than expected; 2 or
        // more means that ranges overlap.
        for (std::size_t i = 0; i < vus_.size(); ++i)
            EXPECT_EQ(vus_[i], 1) << "byte " << i << " claimed " << vus_[i] << " times";
    }

private:
    Octets octets_;
    std::vector<int> vus_;
};

// Fills the whole array, with no terminator, so that its exact width shows. The member must be a
// real array, because sizeof a pointer would give the wrong length.
#define TEXTE(rec, membre, c) std::memset(rec.membre, c, sizeof rec.membre)

TEST(Disposition, DllJoueur) {
    DllJoueur j;
    // Gives the bytes a known start, so a field left out below reads as zero instead of chance
    // contents.
    std::memset(&j, 0, sizeof j);
    // Two different bytes, so a swapped byte order shows; 0x0101 would hide it.
    j.index = 0x0102;
    TEXTE(j, licence, 'a');
    TEXTE(j, nom, 'b');
    TEXTE(j, prenom, 'c');
    TEXTE(j, adresse1, 'd');
    TEXTE(j, adresse2, 'e');
    TEXTE(j, codePostal, 'f');
    TEXTE(j, ville, 'g');
    TEXTE(j, telephone1, 'h');
    TEXTE(j, telephone2, 'i');
    TEXTE(j, naissance, 'j');
    j.solde = 12.5f;
    TEXTE(j, classementSimple, 'k');
    TEXTE(j, classementDouble, 'l');
    j.sexe = 'F';
    // Reserved bytes get a letter of their own as well, which pins their position like that of any
    // other field.
    j.reserve287 = 'z';
    j.marque = 0xFFFF;
    TEXTE(j, club, 'm');
    TEXTE(j, email, 'n');
    j.taille = 574;
    j.epreuves = 0x80402010;
    j.nbEquipiers = 3;
    // Each element has its own value, 0x0710 to 0x0714, so a wrong stride or order shows.
    for (int i = 0; i < 5; ++i)
        j.equipiers[i] = static_cast<std::int16_t>(0x0710 + i);
    j.ligneListe = -2;
    TEXTE(j, commentaire, 'o');
    j.equipe = 1;
    j.paiement = 'E';
    TEXTE(j, nationalite, 'p');
    j.etranger = 1;
    j.assimile = 2;
    TEXTE(j, licenceLongue, 'q');
    TEXTE(j, classementSimpleLong, 'r');
    TEXTE(j, classementDoubleLong, 's');
    j.reserve565 = 'y';
    j.especes = -3.25f;
    j.cheque = 1e6f;

    Image im(j);
    im.Attendre(0, I16(0x0102));
    im.Remplissage(2, 10, 'a');
    im.Remplissage(12, 40, 'b');
    im.Remplissage(52, 40, 'c');
    im.Remplissage(92, 40, 'd');
    im.Remplissage(132, 40, 'e');
    im.Remplissage(172, 6, 'f');
    im.Remplissage(178, 40, 'g');
    im.Remplissage(218, 20, 'h');
    im.Remplissage(238, 20, 'i');
    im.Remplissage(258, 12, 'j');
    im.Attendre(270, {0x00, 0x00, 0x48, 0x41}); // 12.5f, IEEE single, little-endian
    im.Remplissage(274, 6, 'k');
    im.Remplissage(280, 6, 'l');
    im.Attendre(286, {'F'});
    im.Attendre(287, {'z'});
    im.Attendre(288, {0xFF, 0xFF});
    im.Remplissage(290, 40, 'm');
    im.Remplissage(330, 50, 'n');
    im.Attendre(380, I16(574));
    // The low byte comes first: 0x80402010 is stored as 10 20 40 80.
    im.Attendre(382, {0x10, 0x20, 0x40, 0x80});
    im.Attendre(386, I16(3));
    // Five two-byte elements run from 388 to 397, so ligneListe starts at 398.
    for (int i = 0; i < 5; ++i)
        im.Attendre(388 + 2 * i, I16(0x0710 + i));
    // -2 is 0xFFFE in 16 bits, stored as FE FF.
    im.Attendre(398, {0xFE, 0xFF});
    im.Remplissage(400, 100, 'o');
    im.Attendre(500, I16(1));
    im.Attendre(502, {'E'});
    im.Remplissage(503, 20, 'p');
    im.Attendre(523, {1});
    im.Attendre(524, {2});
    im.Remplissage(525, 20, 'q');
    im.Remplissage(545, 10, 'r');
    im.Remplissage(555, 10, 's');
    im.Attendre(565, {'y'});
    // 3.25 is 1.625 times 2, which with the sign bit gives 0xC0500000, read here from its low byte
    // up.
    im.Attendre(566, {0x00, 0x00, 0x50, 0xC0}); // -3.25f
    im.Attendre(570, {0x00, 0x24, 0x74, 0x49}); // 1e6f
    // The last float ends at 570 + 4 = 574, the value put in the size word. A longer structure
    // would leave bytes with a count of 0.
    im.ToutCouvert();
}

TEST(Disposition, DllTournoi) {
    DllTournoi t;
    std::memset(&t, 0, sizeof t);
    TEXTE(t, nom, 'a');
    TEXTE(t, homologation, 'b');
    TEXTE(t, debut, 'c');
    TEXTE(t, fin, 'd');
    TEXTE(t, club, 'e');
    TEXTE(t, reserve124, 'f');
    TEXTE(t, adresseClub1, 'g');
    TEXTE(t, adresseClub2, 'h');
    TEXTE(t, ligue, 'i');
    TEXTE(t, jugeArbitre, 'j');
    TEXTE(t, adresseJugeArbitre1, 'k');
    TEXTE(t, adresseJugeArbitre2, 'l');
    // The size word sits at offset 474, near the end, and not at the start as in the planned-match
    // and selection records.
    t.taille = 486;
    TEXTE(t, type, 'm');
    t.identifiant = 0x1357;

    Image im(t);
    im.Remplissage(0, 40, 'a');
    im.Remplissage(40, 20, 'b');
    im.Remplissage(60, 12, 'c');
    im.Remplissage(72, 12, 'd');
    im.Remplissage(84, 40, 'e');
    im.Remplissage(124, 10, 'f');
    im.Remplissage(134, 60, 'g');
    im.Remplissage(194, 60, 'h');
    im.Remplissage(254, 40, 'i');
    im.Remplissage(294, 60, 'j');
    im.Remplissage(354, 60, 'k');
    im.Remplissage(414, 60, 'l');
    im.Attendre(474, I16(486));
    im.Remplissage(476, 8, 'm');
    // The identifier follows the eight bytes of type and closes the record at 484 + 2 = 486.
    im.Attendre(484, I16(0x1357));
    im.ToutCouvert();
}

TEST(Disposition, DllEpreuve) {
    DllEpreuve e;
    std::memset(&e, 0, sizeof e);
    TEXTE(e, nom, 'a');
    e.sexe = 'M';
    e.reserve41 = 'z';
    e.equipe = 1;
    TEXTE(e, classementMax, 'b');
    // Stored as 01 02, so this two-byte value cannot be mistaken for equipe, which is 01 00.
    e.consolante = 0x0201;
    TEXTE(e, debut, 'c');
    TEXTE(e, fin, 'd');
    e.taille = 102;
    e.courante = 1;
    e.format = 'G';
    TEXTE(e, categorie, 'e');
    TEXTE(e, classementMaxLong, 'f');
    e.reserve99 = 'y';
    e.identifiant = 0x2468;

    Image im(e);
    im.Remplissage(0, 40, 'a');
    im.Attendre(40, {'M'});
    im.Attendre(41, {'z'});
    im.Attendre(42, I16(1));
    im.Remplissage(44, 6, 'b');
    im.Attendre(50, I16(0x0201));
    im.Remplissage(52, 12, 'c');
    im.Remplissage(64, 12, 'd');
    im.Attendre(76, I16(102));
    im.Attendre(78, I16(1));
    im.Attendre(80, {'G'});
    im.Remplissage(81, 8, 'e');
    im.Remplissage(89, 10, 'f');
    // The one-byte format at 80 puts the texts after it on odd offsets: 81 + 8 is 89, and 89 + 10
    // is 99. The reserved byte there brings identifiant to the even offset 100.
    im.Attendre(99, {'y'});
    im.Attendre(100, I16(0x2468));
    im.ToutCouvert();
}

TEST(Disposition, DllTableau) {
    DllTableau t;
    std::memset(&t, 0, sizeof t);
    TEXTE(t, titre, 'a');
    t.type = 3;
    t.colonnes = 0x0304;
    t.sortants = 5;
    t.taille = 90;
    t.position = 6;
    t.courant = 1;
    TEXTE(t, classementMin, 'b');
    // The short and the long texts get different letters, so a mix-up between fields of equal
    // width still shows.
    TEXTE(t, classementMax, 'c');
    t.orientation = 2;
    t.verrouille = 1;
    TEXTE(t, classementMinLong, 'd');
    TEXTE(t, classementMaxLong, 'e');
    t.reserve87 = 'y';
    t.identifiant = 0x1122;

    Image im(t);
    im.Remplissage(0, 40, 'a');
    im.Attendre(40, I16(3));
    im.Attendre(42, I16(0x0304));
    im.Attendre(44, I16(5));
    im.Attendre(46, I16(90));
    im.Attendre(48, I16(6));
    im.Attendre(50, I16(1));
    im.Remplissage(52, 6, 'b');
    im.Remplissage(58, 6, 'c');
    im.Attendre(64, I16(2));
    // A single byte, unlike the two-byte orientation before it. The long texts therefore start at
    // 67 and end at 86, with no padding between them.
    im.Attendre(66, {1});
    im.Remplissage(67, 10, 'd');
    im.Remplissage(77, 10, 'e');
    im.Attendre(87, {'y'});
    im.Attendre(88, I16(0x1122));
    im.ToutCouvert();
}

TEST(Disposition, DllBoite) {
    DllBoite b;
    std::memset(&b, 0, sizeof b);
    b.joueur = -1;
    b.ordre = 0x0203;
    // -2 and not -1, so that it differs from joueur at offset 0.
    b.qualifieEntrant = -2;
    b.qualifieSortant = 4;
    b.tete = 5;
    TEXTE(b, score, 'a');
    TEXTE(b, date, 'b');
    TEXTE(b, heure, 'c');
    TEXTE(b, court, 'd');
    b.taille = 202;
    TEXTE(b, dateLongue, 'e');
    b.format = 'F';
    b.reserve91 = 'z';
    b.reserve92 = 0x0708;
    b.recoit = 1;
    b.notifie2 = 2;
    b.notifie1 = 0x0102;
    b.inutilisee = 1;
    TEXTE(b, note, 'f');

    Image im(b);
    im.Attendre(0, {0xFF, 0xFF});
    im.Attendre(2, I16(0x0203));
    im.Attendre(4, {0xFE, 0xFF});
    im.Attendre(6, I16(4));
    im.Attendre(8, I16(5));
    im.Remplissage(10, 30, 'a');
    im.Remplissage(40, 10, 'b');
    im.Remplissage(50, 6, 'c');
    im.Remplissage(56, 20, 'd');
    // The planned-match tests set the inner size word at this same offset, 76.
    im.Attendre(76, I16(202));
    im.Remplissage(78, 12, 'e');
    im.Attendre(90, {'F'});
    im.Attendre(91, {'z'});
    im.Attendre(92, I16(0x0708));
    im.Attendre(94, I16(1));
    im.Attendre(96, I16(2));
    im.Attendre(98, I16(0x0102));
    // One byte only, so the note starts at the odd offset 101 and its 101 bytes end the record at
    // 202.
    im.Attendre(100, {1});
    // The note: 100 characters, then its terminator as the record's last byte.
    im.Remplissage(101, 101, 'f');
    im.ToutCouvert();
}

TEST(Disposition, DllCreneauKeepsTheBoxAndTheDocumentToken) {
    DllCreneau c;
    std::memset(&c, 0, sizeof c);
    c.taille = 218;
    c.epreuve = 1;
    c.tableau = 2;
    c.boite = 0x0103;
    c.joueur2 = 4;
    c.joueur1 = -1;
    // The fill must come before the inner size word is set, or it would overwrite it.
    std::memset(&c.boiteMatch, 'b', sizeof c.boiteMatch);
    c.boiteMatch.taille = 202;
    c.document = 0x89ABCDEF;

    Image im(c);
    im.Attendre(0, I16(218));
    im.Attendre(2, I16(1));
    im.Attendre(4, I16(2));
    im.Attendre(6, I16(0x0103));
    im.Attendre(8, I16(4));
    im.Attendre(10, {0xFF, 0xFF});
    // The box starts at 12, so its size word falls at 12 + 76 = 88. The 124 bytes after that word
    // bring the box to its end at 214.
    im.Remplissage(12, 76, 'b');
    im.Attendre(88, I16(202)); // the inner size word
    im.Remplissage(90, 124, 'b');
    // The token fills 214 to 217 with no padding before it, which makes the record 218 bytes long.
    im.Attendre(214, I32(0x89ABCDEF));
    im.ToutCouvert();
}

TEST(Disposition, DllSelection) {
    DllSelection s;
    std::memset(&s, 0, sizeof s);
    s.taille = 20;
    s.vues = VUE_PLANNING | VUE_TABLEAU;
    s.joueur = 0x0102;
    // A negative day is stored as FF FF, the same bytes the filling code uses for a field without
    // a value.
    s.jour = -1;
    s.epreuve = 3;
    s.tableau = 4;
    s.boite = 0x0506;
    s.lignes = 7;
    s.court = 8;
    s.heure = 14;
    s.minute = 255;

    Image im(s);
    im.Attendre(0, I16(20));
    // The two views combined give 10, the value the selection tests expect at this offset.
    im.Attendre(2, I16(10));
    im.Attendre(4, I16(0x0102));
    im.Attendre(6, {0xFF, 0xFF});
    im.Attendre(8, I16(3));
    im.Attendre(10, I16(4));
    im.Attendre(12, I16(0x0506));
    im.Attendre(14, I16(7));
    im.Attendre(16, I16(8));
    // The hour and the minute take one byte each, so they share the last two bytes of the 20-byte
    // record.
    im.Attendre(18, {14});
    im.Attendre(19, {255});
    im.ToutCouvert();
}

} // namespace
