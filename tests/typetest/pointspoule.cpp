// Round-robin standings: matches won and lost and points. Stored in four
// bytes: won, lost, then the points on two bytes.

#include <charconv>

#include "tests/typetest/interne.h"

namespace typetest {
namespace {

// GetTexteColonne lists its values in this same order; change both together.
constexpr const char* kTitres[] = {"Pts", "G", "P"};
constexpr std::int16_t kColonnes = 3;

class CPointsPoule final : public VtrObjetCompte<CPointsPoule, IPointsPoule> {
public:
    // Counts one match. A positive sign is a win, while zero or a negative sign is a loss. With a
    // score, the score decides the points from the result and the format; without one, a win
    // brings 2 points and a loss 1.
    VTR_BOOL VTR_CALL AjouterMatch(std::int16_t sign, IScore* score,
                                   IFormatMatch* format) noexcept override {
        Appel("IPointsPoule::AjouterMatch");
        const bool gagne = sign > 0;
        std::int32_t points = gagne ? 2 : 1;
        if (score) points = score->GetPoints(gagne, format, 0);
        // GetPoints is an operation of another object and may record its own name, so this one is
        // recorded again for DernierAppel.
        Appel("IPointsPoule::AjouterMatch");
        if (gagne) {
            // Each counter stops at 255, where one more would wrap it to 0. The points of the
            // match are still added.
            if (gagnes_ < 255) ++gagnes_;
        } else if (perdus_ < 255) {
            ++perdus_;
        }
        points_ = static_cast<std::uint16_t>(points_ + points);
        return 1;
    }
    IPointsPoule* VTR_CALL Copier(IPointsPoule* other) noexcept override {
        Appel("IPointsPoule::Copier");
        if (other) {
            const CPointsPoule* o = Autre<CPointsPoule>(other);
            gagnes_ = o->gagnes_;
            perdus_ = o->perdus_;
            points_ = o->points_;
        }
        return this;
    }
    IPointsPoule* VTR_CALL Effacer() noexcept override {
        Appel("IPointsPoule::Effacer");
        gagnes_ = perdus_ = 0;
        points_ = 0;
        return this;
    }
    void VTR_CALL Serialize(IArchive* archive) noexcept override {
        Appel("IPointsPoule::Serialize");
        if (!archive) return;
        // Points go low byte first: 300 is 0x012C and is stored as 2C 01.
        unsigned char b[4] = {gagnes_, perdus_, static_cast<unsigned char>(points_),
                              static_cast<unsigned char>(points_ >> 8)};
        // Loading needs no range check, since any byte is a possible count. A short read resets
        // all three fields together, so no partial standing remains.
        if (Stocke(archive)) {
            Ecrire(archive, b, 4);
        } else if (Lire(archive, b, 4)) {
            gagnes_ = b[0];
            perdus_ = b[1];
            points_ = static_cast<std::uint16_t>(b[2] | b[3] << 8);
        } else {
            gagnes_ = perdus_ = 0;
            points_ = 0;
        }
    }
    const char* VTR_CALL GetTitreColonne(std::int16_t column) noexcept override {
        Appel("IPointsPoule::GetTitreColonne");
        // A column out of range gives null, which lets a caller find the end of the columns.
        if (column < 0 || column >= kColonnes) return nullptr;
        return Texte(kTitres[column]);
    }
    const char* VTR_CALL GetTexteColonne(std::int16_t column) noexcept override {
        Appel("IPointsPoule::GetTexteColonne");
        if (column < 0 || column >= kColonnes) return nullptr;
        const unsigned valeurs[] = {points_, gagnes_, perdus_};
        // The largest value, 65535, takes five digits.
        char b[8];
        const auto r = std::to_chars(b, b + sizeof b, valeurs[column]);
        return Texte(std::string_view(b, static_cast<std::size_t>(r.ptr - b)));
    }
    // Packs the ranking into one number: points in the upper 16 bits, wins minus losses below, so
    // the difference only separates equal points. Adding 0x8000 keeps a negative difference
    // positive and in order. With 5 points, 2 won and 1 lost, the key is 0x00058001; with 1 won
    // and 2 lost, it is 0x00057FFF.
    std::int32_t VTR_CALL GetCleTri() noexcept override {
        Appel("IPointsPoule::GetCleTri");
        return static_cast<std::int32_t>(std::uint32_t{points_} << 16 |
                                         ((gagnes_ - perdus_ + 0x8000) & 0xFFFF));
    }
    // Looks at the matches only; the points play no part.
    VTR_BOOL VTR_CALL IsVide() noexcept override {
        Appel("IPointsPoule::IsVide");
        return gagnes_ == 0 && perdus_ == 0;
    }

private:
    std::uint8_t gagnes_ = 0;
    std::uint8_t perdus_ = 0;
    // Two bytes, as in the stored form.
    std::uint16_t points_ = 0;
};

} // namespace

VTR_RESULT CreerPointsPoule(void** out) noexcept {
    return VtrCreerObjet<CPointsPoule>(out);
}

} // namespace typetest
