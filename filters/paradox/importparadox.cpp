/*
 * Turns the bytes of two kinds of Paradox player table into DllJoueur records, handed one at a
 * time to a callback. Both importers check the header first, then let ParcourirBlocs cut the
 * records out of the blocks. One finds its columns by name, with the widths LireChamps has read;
 * the other takes them at fixed offsets. The walk stops at the header's record count, when the
 * callback refuses a player, or at the end of the file.
 */
#include "filters/paradox/importparadox.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "print/common/recordshote.h"

namespace vtr::paradox {

namespace {

using vtr::extension::Copier;

// True when the name equals one of the list, ignoring case.
bool Parmi(std::string_view nom, std::initializer_list<std::string_view> noms) {
    for (auto n : noms)
        if (vtr::equalsNoCase1252(nom, n)) return true;
    return false;
}

// Fills the player's fields that the column names.
void RemplirWTennis(DllJoueur& j, const Champ& c, std::span<const std::uint8_t> v) {
    // The length is the size of the destination, final zero included: the conversion returns at
    // most one character less.
    auto texte = [&](std::size_t longueur) { return ConvertirChampParadox(c.type, v, longueur); };
    const std::string_view nom = c.nom;
    if (Parmi(nom, {"Genre", "Sexe"})) {
        // Only a leading 'F' gives 'F'; an empty value or any other letter gives 'H'.
        j.sexe = !v.empty() && v[0] == 'F' ? 'F' : 'H';
    } else if (Parmi(nom, {"Nom", "NomJou"})) {
        Copier(j.nom, texte(sizeof j.nom));
    } else if (Parmi(nom, {"Prenom"})) {
        Copier(j.prenom, texte(sizeof j.prenom));
    } else if (nom.find("Licence") != std::string_view::npos ||
               nom.find("licence") != std::string_view::npos) {
        // This branch takes any column whose name contains the word, so "NumLicence" matches too.
        // A null value returns early and leaves what an earlier column may have set.
        if (IsChampNul(c.type, v)) return;
        std::string l = texte(256);
        // Closes the gap before a trailing key: "1234567 A" becomes "1234567A". A text of eight
        // characters or fewer is left as it is.
        if (l.size() > 8 && l[7] == ' ') l.erase(7, 1);
        Copier(j.licence, l);
        Copier(j.licenceLongue, l);
    } else if (Parmi(nom, {"AnneeNaissance", "AnNaiss", "Date_naissance"})) {
        if (IsChampNul(c.type, v)) return;
        Copier(j.naissance, texte(sizeof j.naissance));
    } else if (Parmi(nom, {"Nationalite", "Pays", "Nation"})) {
        Copier(j.nationalite, texte(sizeof j.nationalite));
    } else if (Parmi(nom, {"Club", "NomClub"})) {
        Copier(j.club, texte(sizeof j.club));
    } else if (Parmi(nom, {"Class_Simple", "Classement"})) {
        // Converted twice because the two fields have different destinations, each cut to its own
        // size.
        Copier(j.classementSimple, texte(sizeof j.classementSimple));
        Copier(j.classementSimpleLong, texte(sizeof j.classementSimpleLong));
    } else if (Parmi(nom, {"Class_Double", "ClassementDbl"})) {
        Copier(j.classementDouble, texte(sizeof j.classementDouble));
        Copier(j.classementDoubleLong, texte(sizeof j.classementDoubleLong));
    } else if (Parmi(nom, {"Adresse", "Adresse1", "Adr1Jou"})) {
        Copier(j.adresse1, texte(sizeof j.adresse1));
    } else if (Parmi(nom, {"CodePostal", "Code_postal", "CPJou"})) {
        Copier(j.codePostal, texte(sizeof j.codePostal));
    } else if (Parmi(nom, {"Ville", "VilleJou"})) {
        Copier(j.ville, texte(sizeof j.ville));
    } else if (Parmi(nom, {"TelephDomicile", "Telephone_domicile", "TelDJou"})) {
        Copier(j.telephone1, texte(sizeof j.telephone1));
    } else if (Parmi(nom, {"TelephBureau", "Telephone_prof", "TelTJou"})) {
        Copier(j.telephone2, texte(sizeof j.telephone2));
    } else if (Parmi(nom, {"Adresse2", "Adr2Jou"})) {
        Copier(j.adresse2, texte(sizeof j.adresse2));
    } else if (Parmi(nom, {"Mail", "E_mail", "EmailJou", "AdresseMail"})) {
        Copier(j.email, texte(sizeof j.email));
    } else if (Parmi(nom, {"CommJou"})) {
        Copier(j.commentaire, texte(sizeof j.commentaire));
    }
}

} // namespace

// Imports a table whose columns are known by name. Records are laid out as the fields in header
// order, without gaps, so a running position is enough to find each value.
Lecture ImporterWTennis(std::span<const std::uint8_t> fichier, const AjouterJoueur& ajouter) {
    constexpr std::size_t kEntete = 2048;
    // Too few bytes for the header is a reading error; a header with other values is a format
    // error.
    if (fichier.size() < kEntete) return Lecture::lecture;
    Entete e;
    // The result needs no test: 2048 bytes are more than the fixed part asks for.
    LireEnteteFixe(fichier, e);
    // Blocks are 1 to 4 KB, and a record must fit in one beside its 6-byte header: with 1 KB
    // blocks, 1018 bytes is the largest record accepted.
    if (e.tailleEntete != kEntete || e.typeFichier != 0 || e.tailleBlocKo < 1 ||
        e.tailleBlocKo > 4 || e.tailleEnregistrement == 0 ||
        e.tailleEnregistrement + 6u > e.tailleBlocKo * 1024u)
        return Lecture::format;
    // Success also means that the field widths add up to no more than the record, which keeps the
    // subspans cut below inside it.
    if (!LireChamps(fichier.first(kEntete), e)) return Lecture::format;
    // An empty table is a success that adds no player.
    if (e.nbEnregistrements < 1) return Lecture::ok;
    // Counts the records that aren't all zero, including those without a name, to compare with the
    // header's count.
    std::uint32_t lus = 0;
    ParcourirBlocs(
        fichier, kEntete, e.tailleBlocKo * 1024u, e.tailleEnregistrement,
        [&](std::span<const std::uint8_t> enr) {
            // A slot never written holds no record.
            if (std::all_of(enr.begin(), enr.end(), [](std::uint8_t o) { return o == 0; }))
                return true;
            DllJoueur j{};
            std::size_t pos = 0;
            for (const Champ& c : e.champs) {
                RemplirWTennis(j, c, enr.subspan(pos, c.longueur));
                pos += c.longueur;
            }
            // Set after the fields have been filled and before the host sees the record.
            j.taille = kTailleDllJoueur;
            ++lus;
            // A record without a name is counted but not handed over.
            if (j.nom[0] != '\0' && !ajouter(j)) return false;
            return lus < e.nbEnregistrements;
        });
    // Reaching the file's end before the header's count is not an error.
    return Lecture::ok;
}

// Imports a table with one known record layout, so the field descriptions are never read; the
// record size alone identifies it.
Lecture ImporterLet(std::span<const std::uint8_t> fichier, bool v990, bool v996,
                    const AjouterJoueur& ajouter) {
    if (fichier.size() < 6) return Lecture::lecture;
    // The size is little-endian: 917 is 395h, so the file must begin with the bytes 95h 03h.
    if ((fichier[0] | (fichier[1] << 8)) != kTailleEnregistrementLet) return Lecture::format;
    Entete e;
    // A file of 6 to 87 bytes with the right record size ends here, as a reading error.
    if (!LireEnteteFixe(fichier, e)) return Lecture::lecture;
    // The header size is where the walk starts, so it can't be less than the fixed part.
    if (e.tailleBlocKo < 1 || e.tailleBlocKo > 32 || e.tailleEntete < kTailleEnteteFixe)
        return Lecture::format;
    std::uint32_t restants = e.nbEnregistrements;
    // This return is needed as well as quick: the counter is unsigned, and lowering it from zero
    // would wrap.
    if (restants == 0) return Lecture::ok;
    ParcourirBlocs(fichier, e.tailleEntete, e.tailleBlocKo * 1024u, kTailleEnregistrementLet,
                   [&](std::span<const std::uint8_t> r) {
                       // Four leading zero bytes mark an unused slot, which is skipped without
                       // lowering the count.
                       if (r[0] == 0 && r[1] == 0 && r[2] == 0 && r[3] == 0) return true;
                       // Fields are read up to the record's end, never past it.
                       auto texte = [&](std::size_t debut, std::size_t longueur) {
                           if (debut >= r.size()) return std::string();
                           // Clipping matters for the last field: 6 bytes asked for at offset 912
                           // become 5, since the record ends at 917. A zero byte ends the text
                           // sooner.
                           std::size_t fin = std::min(r.size(), debut + longueur);
                           std::size_t n = debut;
                           while (n < fin && r[n] != 0)
                               ++n;
                           return vtr::cp850ToCp1252(std::string_view(
                               reinterpret_cast<const char*>(r.data() + debut), n - debut));
                       };
                       DllJoueur j{};
                       j.marque = 0xFFFF;
                       Copier(j.licence, texte(4, 8));
                       Copier(j.nom, texte(12, 40));
                       Copier(j.prenom, texte(42, 40));
                       Copier(j.club, texte(82, 40));
                       // The default is the reverse of the other importer's: only 'M' gives 'H',
                       // anything else 'F'.
                       j.sexe = r[122] == 'M' ? 'H' : 'F';
                       Copier(j.classementSimple, texte(123, 6));
                       // The year is big-endian with its sign bit flipped: 87h BCh is 87BCh, and
                       // the exclusive or gives 07BCh, or 1980. Two zero bytes mean no value and
                       // leave the field empty.
                       if (r[138] != 0 || r[139] != 0) {
                           const auto annee =
                               static_cast<std::int16_t>(((r[138] << 8) | r[139]) ^ 0x8000);
                           Copier(j.naissance, std::to_string(annee));
                       }
                       Copier(j.adresse1, texte(141, 40));
                       Copier(j.adresse2, texte(181, 40));
                       Copier(j.codePostal, texte(221, 5));
                       Copier(j.ville, texte(226, 40));
                       Copier(j.telephone1, texte(256, 20));
                       Copier(j.telephone2, texte(271, 20));
                       if (v990) {
                           Copier(j.email, texte(316, 50));
                           Copier(j.commentaire, texte(882, 100));
                       }
                       if (v996) Copier(j.nationalite, texte(366, 3));
                       Copier(j.classementDouble, texte(912, 6));
                       j.taille = kTailleDllJoueur;
                       if (!ajouter(j)) return false;
                       // The last announced record brings the count to zero, which ends the walk.
                       return --restants > 0;
                   });
    return Lecture::ok;
}

} // namespace vtr::paradox
