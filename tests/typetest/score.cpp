// Score: at most two sets "a/b" from the winner's side, with the walkover,
// retirement and defaulted-winner marks. Stored in six bytes: the marks,
// the number of sets, then two pairs of games.

#include <charconv>
#include <cstring>
#include <string_view>

#include "tests/typetest/interne.h"

namespace typetest {
namespace {

// Keeps a match score as small numbers and builds each text from them on request. SetTexte parses
// the typed text through lireSets, and Serialize reads or writes the same fields as six bytes;
// both empty the object first when they fill it, so a refused input leaves no trace of the old
// score. The queries only read the fields, and the text getters share one formatter. The three
// marks are separate bits, so they combine: a retirement with a defaulted winner is 2 | 4 = 6.
constexpr std::uint8_t kWO = 1, kAbandon = 2, kDefaillant = 4;

class CScore final : public VtrObjetCompte<CScore, IScore> {
public:
    VTR_BOOL VTR_CALL SetTexte(const char* text, VTR_BOOL walkover, VTR_BOOL retired,
                               VTR_BOOL winnerDefaulted) noexcept override {
        Appel("IScore::SetTexte");
        vider();
        // A walkover short-circuits the test, so its text is not read at all. Otherwise a null
        // pointer must be caught before it becomes a string_view, and null or unreadable text
        // leaves the score empty: the retirement and defaulted-winner marks are dropped too, and
        // the call still returns 1.
        if (!walkover && !(text && lireSets(text))) return 1;
        marques_ = static_cast<std::uint8_t>((walkover ? kWO : 0) | (retired ? kAbandon : 0) |
                                             (winnerDefaulted ? kDefaillant : 0));
        if (walkover) sets_ = 0;
        return 1;
    }
    IScore* VTR_CALL Copier(IScore* other) noexcept override {
        Appel("IScore::Copier");
        if (other) {
            // A null source leaves this score as it was.
            const CScore* o = Autre<CScore>(other);
            marques_ = o->marques_;
            sets_ = o->sets_;
            for (int i = 0; i < 4; ++i)
                jeux_[i] = o->jeux_[i];
        }
        return this;
    }
    IScore* VTR_CALL Effacer() noexcept override {
        Appel("IScore::Effacer");
        vider();
        return this;
    }
    void VTR_CALL Serialize(IArchive* archive) noexcept override {
        Appel("IScore::Serialize");
        if (!archive) return;
        // The order here is the stored format, and the reading branch below depends on it. All six
        // bytes are written even with fewer than two sets.
        unsigned char b[6] = {marques_, sets_, jeux_[0], jeux_[1], jeux_[2], jeux_[3]};
        if (Stocke(archive)) {
            Ecrire(archive, b, 6);
            return;
        }
        vider();
        // 7 is all three marks together. The limit of 2 protects the array: a count of 3 would
        // send the loops on to jeux_[4] and jeux_[5].
        if (!Lire(archive, b, 6) || b[0] > 7 || b[1] > 2) return;
        marques_ = b[0];
        sets_ = b[1];
        // Only the counted pairs are taken; the others stay zero from vider.
        for (int i = 0; i < 2 * sets_; ++i)
            jeux_[i] = b[2 + i];
    }
    const char* VTR_CALL GetTexte() noexcept override {
        Appel("IScore::GetTexte");
        // A walkover hides everything else, the sets and the other marks included.
        if (marques_ & kWO) return Texte("W.O.");
        char t[32];
        std::size_t n = sets(t);
        if (marques_ & kAbandon) {
            // Four characters without their terminating zero, as the length travels in the
            // string_view: "6/4 3/6" has 7, so the text ends at 11.
            std::memcpy(t + n, " ab.", 4);
            n += 4;
        }
        return Texte(std::string_view(t, n));
    }
    const char* VTR_CALL GetSets() noexcept override {
        Appel("IScore::GetSets");
        char t[32];
        return Texte(std::string_view(t, sets(t)));
    }
    VTR_BOOL VTR_CALL IsVide() noexcept override {
        Appel("IScore::IsVide");
        // A walkover has no sets but is not empty, since its mark is set.
        return marques_ == 0 && sets_ == 0;
    }
    VTR_BOOL VTR_CALL IsValide() noexcept override {
        Appel("IScore::IsValide");
        if (marques_ & kWO) return 1;
        if (sets_ == 0) return 0;
        for (int i = 0; i < sets_; ++i)
            if (jeux_[2 * i] == jeux_[2 * i + 1]) return 0;
        return 1;
    }
    VTR_BOOL VTR_CALL IsWO() noexcept override {
        Appel("IScore::IsWO");
        return (marques_ & kWO) != 0;
    }
    VTR_BOOL VTR_CALL IsAbandon() noexcept override {
        Appel("IScore::IsAbandon");
        return (marques_ & kAbandon) != 0;
    }
    VTR_BOOL VTR_CALL IsVainqueurDefaillant() noexcept override {
        Appel("IScore::IsVainqueurDefaillant");
        return (marques_ & kDefaillant) != 0;
    }
    std::int32_t VTR_CALL GetDernierSet() noexcept override {
        Appel("IScore::GetDernierSet");
        // Counted from 0, so two sets give 1 and a score without sets gives -1.
        return sets_ - 1;
    }
    std::int32_t VTR_CALL GetDifferenceSets(VTR_BOOL winner, IFormatMatch*,
                                            VTR_BOOL) noexcept override {
        Appel("IScore::GetDifferenceSets");
        int d = 0;
        for (int i = 0; i < sets_; ++i)
            d += jeux_[2 * i] > jeux_[2 * i + 1] ? 1 : -1;
        // The sum is made from the winner's side and negated for the loser. "6/4 6/3" gives 2 for
        // the winner and -2 for the loser.
        return winner ? d : -d;
    }
    std::int32_t VTR_CALL GetDifferenceJeux(VTR_BOOL winner, IFormatMatch*,
                                            VTR_BOOL) noexcept override {
        Appel("IScore::GetDifferenceJeux");
        int d = 0;
        for (int i = 0; i < sets_; ++i)
            d += jeux_[2 * i] - jeux_[2 * i + 1];
        // "6/4 3/6" gives 2 - 3 = -1 for the winner, who can have won fewer games, and 1 for the
        // loser.
        return winner ? d : -d;
    }
    std::int32_t VTR_CALL GetPoints(VTR_BOOL winner, IFormatMatch*, VTR_BOOL) noexcept override {
        Appel("IScore::GetPoints");
        if (winner) return 2;
        // The loser gets a point for having played, so none after a walkover; the other two marks
        // change nothing.
        return (marques_ & kWO) ? 0 : 1;
    }

private:
    void vider() {
        marques_ = sets_ = 0;
        for (auto& j : jeux_)
            j = 0;
    }

    // Consumes t from the front. Each refusal breaks out with text still left, and that remainder
    // is what marks the failure after the loop.
    bool lireSets(std::string_view t) {
        std::uint8_t n = 0;
        while (!t.empty()) {
            // from_chars does not skip blanks, so they are removed here. They may stand before,
            // between or after the sets but not inside one: "6 /4" is refused.
            if (t.front() == ' ') {
                t.remove_prefix(1);
                continue;
            }
            unsigned a = 0, b = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), a);
            // The end is tested before *r.ptr is read, as "6" alone stops exactly there.
            if (r.ec != std::errc{} || r.ptr == t.data() + t.size() || *r.ptr != '/') break;
            const char* debut = r.ptr + 1;
            r = std::from_chars(debut, t.data() + t.size(), b);
            // A third set is refused here, before it could be written past jeux_[3].
            if (r.ec != std::errc{} || a > 99 || b > 99 || n == 2) break;
            jeux_[2 * n] = static_cast<std::uint8_t>(a);
            jeux_[2 * n + 1] = static_cast<std::uint8_t>(b);
            ++n;
            t.remove_prefix(static_cast<std::size_t>(r.ptr - t.data()));
        }
        // Pairs already stored must go too: "6/4 x" has written 6 and 4 before it fails. Text of
        // blanks only ends with n at 0 and is refused as well.
        if (!t.empty() || n == 0) {
            vider();
            return false;
        }
        sets_ = n;
        return true;
    }

    // "a/b c/d" into t (at most 11 bytes), no terminating zero.
    std::size_t sets(char* t) const {
        char* p = t;
        for (int i = 0; i < sets_; ++i) {
            if (i) *p++ = ' ';
            p = std::to_chars(p, p + 2, jeux_[2 * i]).ptr;
            *p++ = '/';
            p = std::to_chars(p, p + 2, jeux_[2 * i + 1]).ptr;
        }
        return static_cast<std::size_t>(p - t);
    }

    std::uint8_t marques_ = 0;
    std::uint8_t sets_ = 0;
    // Set i has the winner's games at 2 * i and the loser's at 2 * i + 1.
    std::uint8_t jeux_[4] = {};
};

} // namespace

VTR_RESULT CreerScore(void** out) noexcept {
    return VtrCreerObjet<CScore>(out);
}

} // namespace typetest
