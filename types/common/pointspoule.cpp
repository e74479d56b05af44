/*
 * Adds up the match results of one group entrant in an EtatPoule and turns the totals into column
 * texts, a sort key and four stored bytes. PointsPoule holds the state and calls through the
 * ReglesPoule table it was created with, so tennis and team standings differ only in the functions
 * listed in that table. AjouterMatch pulls the values from the score; texts, key and storage then
 * work from the totals alone.
 */
#include "types/common/pointspoule.h"

#include <new>

#include "types/common/archive.h"

namespace vtrtypes {
namespace {

// One buffer serves all standings objects: a column text lasts until GetTexteColonne is next
// called on any of them.
Tampon<16> tamponTexte;

template <class T> T ajoute(T total, std::int32_t n) {
    // The sum is formed as an int and then narrowed to the field, so points and sets have only the
    // range -128 to 127.
    return static_cast<T>(total + n);
}

void ajouterTennis(EtatPoule& e, IScore* s, IFormatMatch* f, bool v) {
    e.points = ajoute(e.points, s->GetPoints(v, f, 0));
    e.sets = ajoute(e.sets, s->GetDifferenceSets(v, f, 0));
    e.jeux = ajoute(e.jeux, s->GetDifferenceJeux(v, f, 0));
}

// Leaves sets at 0, which the team texts, key and stored bytes do not use.
void ajouterEquipes(EtatPoule& e, IScore* s, IFormatMatch* f, bool v) {
    e.points = ajoute(e.points, s->GetPoints(v, f, 0));
    e.jeux = ajoute(e.jeux, s->GetDifferenceJeux(v, f, 0));
}

// Half the doubled set difference with one decimal, "1.5", "-2.0": the
// point whatever the locale.
void demiSets(std::int32_t d, Tampon<16>& t) {
    const std::int32_t m = d < 0 ? -d : d;
    // The sign is written apart from the number, because -1 / 2 is 0 and would lose it: -1 gives
    // "-0.5", -3 gives "-1.5".
    if (d < 0) t.ajouter('-');
    t.ajouterEntier(m / 2);
    t.ajouter(m % 2 ? ".5" : ".0");
}

void texteTennis(const EtatPoule& e, std::int16_t c, Tampon<16>& t) {
    if (c == 0)
        t.ajouterEntier(e.points);
    else if (c == 1)
        demiSets(e.sets, t);
    else
        t.ajouterEntier(e.jeux);
}

void texteEquipes(const EtatPoule& e, std::int16_t c, Tampon<16>& t) {
    t.ajouterEntier(c == 0 ? e.points : e.jeux);
}

// Points rank first, then sets, then games: each weight exceeds the whole span of the fields below
// it. With 4 points, 3 half sets and 5 games the sum is 1027 * 65536 + 5 = 67305477, and the
// constant then shifts it to -2071756795. The shift is the same for all keys, so it does not
// affect their order.
std::int32_t cleTennis(const EtatPoule& e) {
    // Worked in 64 bits and brought back to 32 as the stored key always was;
    // for the points a group can give it never wraps.
    const std::int64_t k =
        (static_cast<std::int64_t>(e.points) * 256 + e.sets) * 65536 + e.jeux - 0x7F7F8000;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(k));
}

std::int32_t cleEquipes(const EtatPoule& e) {
    // 65536 is wider than the span of a 16-bit difference, so jeux only separates equal points.
    return e.points * 65536 + e.jeux;
}

void ecrireTennis(const EtatPoule& e, std::uint8_t b[4]) {
    b[0] = static_cast<std::uint8_t>(e.points);
    b[1] = static_cast<std::uint8_t>(e.sets);
    b[2] = static_cast<std::uint8_t>(e.jeux);
    b[3] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(e.jeux) >> 8);
}

void lireTennis(EtatPoule& e, const std::uint8_t b[4]) {
    // The casts restore the sign: a stored byte of 0xFD reads back as -3.
    e.points = static_cast<std::int8_t>(b[0]);
    e.sets = static_cast<std::int8_t>(b[1]);
    e.jeux = static_cast<std::int16_t>(b[2] | b[3] << 8);
}

void ecrireEquipes(const EtatPoule& e, std::uint8_t b[4]) {
    b[0] = static_cast<std::uint8_t>(e.points);
    b[1] = static_cast<std::uint8_t>(e.jeux);
    b[2] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(e.jeux) >> 8);
    // Fills the fourth byte, as Serialize writes four whatever the rules.
    b[3] = 0;
}

void lireEquipes(EtatPoule& e, const std::uint8_t b[4]) {
    e.points = static_cast<std::int8_t>(b[0]);
    e.sets = 0;
    e.jeux = static_cast<std::int16_t>(b[1] | b[2] << 8);
}

} // namespace

const ReglesPoule kPouleTennis{3, ajouterTennis, texteTennis, cleTennis, ecrireTennis, lireTennis};
const ReglesPoule kPouleEquipes{2,          ajouterEquipes, texteEquipes,
                                cleEquipes, ecrireEquipes,  lireEquipes};

void* PointsPoule::creer(const ReglesPoule& regles, const char* const* titres) {
    auto* p = new (std::nothrow) PointsPoule(regles, titres);
    return p ? p->Principal() : nullptr;
}

VTR_BOOL PointsPoule::AjouterMatch(std::int16_t sign, IScore* score, IFormatMatch* format) {
    // Any sign above zero counts the match as won, zero or below as lost. A null score adds
    // nothing, yet the call still returns 1.
    if (score) regles_.ajouter(etat_, score, format, sign > 0);
    return 1;
}

IPointsPoule* PointsPoule::Copier(IPointsPoule* other) {
    // The cast requires other to be a PointsPoule. Totals alone are copied; rules and titles stay
    // those of this object.
    etat_ = other ? static_cast<PointsPoule*>(other)->etat_ : EtatPoule{};
    return this;
}

IPointsPoule* PointsPoule::Effacer() {
    etat_ = EtatPoule{};
    return this;
}

void PointsPoule::Serialize(IArchive* archive) {
    if (!archive) return;
    std::uint8_t b[4];
    if (enregistre(archive)) {
        regles_.ecrire(etat_, b);
        archive->Write(b, 4);
        return;
    }
    lireExact(archive, b, 4);
    regles_.lire(etat_, b);
}

const char* PointsPoule::GetTitreColonne(std::int16_t column) {
    return column >= 0 && column < regles_.nombreColonnes ? titres_[column] : nullptr;
}

const char* PointsPoule::GetTexteColonne(std::int16_t column) {
    if (column < 0 || column >= regles_.nombreColonnes) return nullptr;
    tamponTexte.vider();
    regles_.texteColonne(etat_, column, tamponTexte);
    return tamponTexte.c_str();
}

std::int32_t PointsPoule::GetCleTri() {
    return regles_.cleTri(etat_);
}

VTR_BOOL PointsPoule::IsVide() {
    // Needs all three totals at zero: a lone lost tennis walkover has 0 points but -3 half sets,
    // so it is not empty.
    return etat_.points == 0 && etat_.sets == 0 && etat_.jeux == 0;
}

} // namespace vtrtypes
