#pragma once
// The ranking classes of one sex, read from a section of "vtrParam.ini":
// each key is a class name, its value "a;b;label". A position class (b > 0)
// holds the ranking positions up to b, a value class (b = 0) the competition
// values, in thousandths, from a up; the label is the class's series.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {
class IniFile;
}

namespace vtrtypes {

struct Classe {
    std::string nom;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::string libelle;

    bool dePositions() const { return b > 0; }
};

class TableClasses {
public:
    // No class: what a missing file or section gives.
    TableClasses() = default;

    static TableClasses lire(const vtr::IniFile& ini, std::string_view section);

    // The class of NC: the last one.
    const Classe* derniere() const { return classes_.empty() ? nullptr : &classes_.back(); }

    // B: the largest position held.
    std::int32_t positions() const { return positions_; }
    // The range of the competition values held, over the value classes
    // (empty when there is none: minimum above maximum).
    std::int32_t valeurMin() const { return valeurMin_; }
    std::int32_t valeurMax() const { return valeurMax_; }
    bool avecValeurs() const { return valeurMax_ >= valeurMin_; }

    // The first position class whose b is at least p, null for none.
    const Classe* classePosition(std::int32_t p) const;
    // The first value class whose a is at most v, null for none.
    const Classe* classeValeur(std::int32_t v) const;
    // The first class whose name begins the text, null for none.
    const Classe* classeNommee(const char* texte) const;

private:
    std::vector<Classe> classes_;
    std::int32_t positions_ = 0;
    std::int32_t valeurMin_ = 32000;
    std::int32_t valeurMax_ = 0;
};

} // namespace vtrtypes
