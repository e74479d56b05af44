// Licence: one to eight digits, stored as a 32-bit number (0 = none).

#include <charconv>

#include "tests/typetest/interne.h"

namespace typetest {
namespace {

// Keeps only the number, so leading zeros are lost: "00001234" reads back as "1234", and
// "00000000" is the same as no licence.
class CLicence final : public VtrObjetCompte<CLicence, ILicence> {
public:
    ILicence* VTR_CALL SetTexte(const char* text, std::int32_t) noexcept override {
        Appel("ILicence::SetTexte");
        // Cleared first, so that a refused text leaves no licence rather than the former one.
        numero_ = 0;
        if (!text) return this;
        const std::string_view t(text);
        std::uint32_t n = 0;
        // The number must use up the whole text: "123a" stops early and is refused. The limit of 8
        // counts characters, so "000000012" is refused although its value is small.
        const auto [fin, err] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (err == std::errc{} && fin == t.data() + t.size() && !t.empty() && t.size() <= 8 &&
            t.front() != '+')
            numero_ = n;
        return this;
    }
    ILicence* VTR_CALL Copier(ILicence* other) noexcept override {
        Appel("ILicence::Copier");
        if (other) numero_ = Autre<CLicence>(other)->numero_;
        return this;
    }
    ILicence* VTR_CALL Effacer() noexcept override {
        Appel("ILicence::Effacer");
        numero_ = 0;
        return this;
    }
    void VTR_CALL Serialize(IArchive* archive) noexcept override {
        Appel("ILicence::Serialize");
        if (!archive) return;
        unsigned char b[4];
        if (Stocke(archive)) {
            // Lowest byte first, whatever the machine's own order: 12345678 is 0x00BC614E and is
            // stored as 4E 61 BC 00.
            for (int i = 0; i < 4; ++i)
                b[i] = static_cast<unsigned char>(numero_ >> (8 * i));
            Ecrire(archive, b, 4);
        } else if (Lire(archive, b, 4)) {
            // The top byte is widened to unsigned before its shift, because a byte of 128 or more
            // shifted by 24 does not fit in a signed int.
            numero_ = b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
            // Four bytes can hold more than eight digits; such a number is dropped to keep the
            // limit that SetTexte sets.
            if (numero_ > 99999999) numero_ = 0;
        } else {
            numero_ = 0;
        }
    }
    const char* VTR_CALL GetTexte() noexcept override {
        Appel("ILicence::GetTexte");
        if (!numero_) return Texte("");
        // A 32-bit number has at most 10 digits. to_chars writes no final zero, so the length is
        // passed on explicitly.
        char b[12];
        const auto r = std::to_chars(b, b + sizeof b, numero_);
        return Texte(std::string_view(b, static_cast<std::size_t>(r.ptr - b)));
    }
    VTR_BOOL VTR_CALL IsEgal(ILicence* other) noexcept override {
        Appel("ILicence::IsEgal");
        return other && Autre<CLicence>(other)->numero_ == numero_;
    }
    std::int32_t VTR_CALL Comparer(ILicence* other) noexcept override {
        Appel("ILicence::Comparer");
        // A null other comes before any licence, even an empty one.
        if (!other) return 1;
        // Subtracting in 64 bits keeps the sign: 5 against 7 gives -2 where unsigned arithmetic
        // would wrap. Both numbers are below 100 million, so the result fits in 32 bits.
        const std::int64_t d = std::int64_t{numero_} - Autre<CLicence>(other)->numero_;
        return static_cast<std::int32_t>(d);
    }
    VTR_BOOL VTR_CALL IsVide() noexcept override {
        Appel("ILicence::IsVide");
        return numero_ == 0;
    }

private:
    // Stays within 0 to 99999999.
    std::uint32_t numero_ = 0;
};

} // namespace

VTR_RESULT CreerLicence(void** out) noexcept {
    return VtrCreerObjet<CLicence>(out);
}

} // namespace typetest
