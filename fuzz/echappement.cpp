// The escapers of the web and XML exports, checked by round trip: the
// output, decoded as its reader would (XML parser, HTML parser, JavaScript
// string literal), gives back the text, less what the format cannot carry;
// and it never holds a character that would end the text or start markup.
// The first byte chooses the escaper.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "filters/common/ecrivainxml.h"
#include "filters/common/texteweb.h"
#include "platform/codepage.h"

namespace {

[[noreturn]] void echec() {
    std::abort();
}

// Entities and numeric references of a markup text; raw bytes through
// their code page (1252 for HTML, ISO-8859-1 as the XML files declare).
std::u32string decoderMarkup(std::string_view s, bool html) {
    std::u32string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '<' || c == '>' || c == '"' || c == '\'' || c == '\r') echec();
        if (!html && c < 0x20) echec();
        if (c != '&') {
            r += html ? vtr::cp1252ToUnicode(c) : static_cast<char32_t>(c);
            continue;
        }
        const std::size_t fin = s.find(';', i);
        if (fin == std::string_view::npos) echec();
        const std::string_view nom = s.substr(i + 1, fin - i - 1);
        if (nom == "amp")
            r += U'&';
        else if (nom == "lt")
            r += U'<';
        else if (nom == "gt")
            r += U'>';
        else if (nom == "quot")
            r += U'"';
        else if (nom == "apos" && !html)
            r += U'\'';
        else if (!nom.empty() && nom[0] == '#') {
            char32_t v = 0;
            if (nom.size() < 2 || nom.size() > 8) echec();
            for (const char d : nom.substr(1)) {
                if (d < '0' || d > '9') echec();
                v = v * 10 + static_cast<char32_t>(d - '0');
            }
            r += v;
        } else
            echec();
        i = fin;
    }
    return r;
}

std::u32string decoderJs(std::string_view s) {
    std::u32string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\r' || c == '\n' || c == '<' || c < 0x20) echec();
        if (c != '\\') {
            r += vtr::cp1252ToUnicode(c);
            continue;
        }
        if (++i >= s.size()) echec();
        switch (s[i]) {
        case '\\':
            r += U'\\';
            break;
        case '"':
            r += U'"';
            break;
        case 'n':
            r += U'\n';
            break;
        case 'x': {
            if (i + 2 >= s.size()) echec();
            const std::string h(s.substr(i + 1, 2));
            r += static_cast<char32_t>(std::strtoul(h.c_str(), nullptr, 16));
            i += 2;
            break;
        }
        default:
            echec();
        }
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view texte(reinterpret_cast<const char*>(data + 1), size - 1);
    std::u32string attendu;
    switch (data[0] % 3) {
    case 0: {
        for (const char c : texte) {
            const auto u = static_cast<unsigned char>(c);
            if (u >= 0x20 || u == '\t' || u == '\n' || u == '\r')
                attendu += vtr::cp1252ToUnicode(u);
        }
        if (decoderMarkup(EchapperTexteXml(texte), false) != attendu) echec();
        break;
    }
    case 1: {
        for (const char c : texte) {
            const auto u = static_cast<unsigned char>(c);
            if ((u >= 0x20 && u != 0x7F) || u == '\t' || u == '\n' || u == '\r')
                attendu += vtr::cp1252ToUnicode(u);
        }
        if (decoderMarkup(EchapperHtml(texte), true) != attendu) echec();
        break;
    }
    default: {
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const auto u = static_cast<unsigned char>(texte[i]);
            if (u == '\r') {
                if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
                attendu += U'\n';
            } else {
                attendu += vtr::cp1252ToUnicode(u);
            }
        }
        if (decoderJs(EchapperJs(texte)) != attendu) echec();
    }
    }
    return 0;
}
