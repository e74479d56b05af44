#pragma once
// Tournament files written by hand, field by field, as the file format
// lays them out: little-endian integers, short strings and object tags.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

template <class Self> class OctetsDe {
public:
    Self& b(std::uint8_t v) {
        m_v.push_back(v);
        return self();
    }
    Self& w(std::uint16_t v) {
        b(static_cast<std::uint8_t>(v));
        return b(static_cast<std::uint8_t>(v >> 8));
    }
    Self& d(std::uint32_t v) {
        w(static_cast<std::uint16_t>(v));
        return w(static_cast<std::uint16_t>(v >> 16));
    }
    // A string of fewer than 255 characters: its length byte, then itself.
    Self& s(std::string_view t) {
        b(static_cast<std::uint8_t>(t.size()));
        return brut(t);
    }
    Self& brut(std::string_view t) {
        m_v.insert(m_v.end(), t.begin(), t.end());
        return self();
    }
    template <class O> Self& brut(const OctetsDe<O>& o) {
        m_v.insert(m_v.end(), o.v().begin(), o.v().end());
        return self();
    }
    // The tag of a class met for the first time, its schema and name.
    Self& nouvelleClasse(std::string_view nom, std::uint16_t schema = 1) {
        w(0xFFFF);
        w(schema);
        w(static_cast<std::uint16_t>(nom.size()));
        return brut(nom);
    }
    // The tag of a class met before, by its index.
    Self& classe(std::uint16_t index) { return w(static_cast<std::uint16_t>(0x8000 | index)); }

    const std::vector<std::uint8_t>& v() const { return m_v; }
    std::size_t size() const { return m_v.size(); }

private:
    Self& self() { return static_cast<Self&>(*this); }
    std::vector<std::uint8_t> m_v;
};

class Octets : public OctetsDe<Octets> {};

// A packed date.
constexpr std::uint32_t Date(int jour, int mois, int annee) {
    return static_cast<std::uint32_t>(jour) | static_cast<std::uint32_t>(mois) << 5 |
           static_cast<std::uint32_t>(annee) << 16;
}
