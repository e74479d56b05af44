/*
 * Escapes record texts for three places of a web page: HTML, JavaScript strings and links. The two
 * Ecrire functions append to the caller's string, so several texts can share one buffer, and the
 * Echapper forms wrap them with a fresh string. Bytes from 0x80 up pass unchanged through these,
 * while EncoderUrl percent-encodes them.
 */
#include "filters/common/texteweb.h"

namespace {

// Two digits for each byte, high half first: '<' gives \x3C. The fixed width keeps a hex digit
// that follows in the text out of the escape.
void ajouterHex(std::string& sortie, unsigned char c) {
    static constexpr char hex[] = "0123456789ABCDEF";
    sortie += "\\x";
    sortie += hex[c >> 4];
    sortie += hex[c & 15];
}

} // namespace

void EcrireTexteHtml(std::string& sortie, std::string_view texte) {
    for (const char c : texte) {
        switch (c) {
        case '&':
            sortie += "&amp;";
            break;
        case '<':
            sortie += "&lt;";
            break;
        case '>':
            sortie += "&gt;";
            break;
        case '"':
            sortie += "&quot;";
            break;
        case '\'':
            sortie += "&#39;";
            break;
        case '\r':
            sortie += "&#13;";
            break;
        case '\t':
        case '\n':
            sortie += c;
            break;
        default:
            // Without the cast, 0xE9 would be negative where char is signed and would be dropped
            // as a control byte.
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) sortie += c;
        }
    }
}

std::string EchapperHtml(std::string_view texte) {
    std::string s;
    s.reserve(texte.size());
    EcrireTexteHtml(s, texte);
    return s;
}

void EcrireTexteJs(std::string& sortie, std::string_view texte) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        switch (c) {
        case '\\':
            sortie += "\\\\";
            break;
        case '"':
            sortie += "\\\"";
            break;
        case '\r':
            // Skips the line feed of a pair, so that it does not give a second \n.
            if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
            sortie += "\\n";
            break;
        case '\n':
            sortie += "\\n";
            break;
        case '<':
            ajouterHex(sortie, '<');
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                ajouterHex(sortie, static_cast<unsigned char>(c));
            else
                sortie += c;
        }
    }
}

std::string EchapperJs(std::string_view texte) {
    std::string s;
    s.reserve(texte.size());
    EcrireTexteJs(s, texte);
    return s;
}

std::string EncoderUrl(std::string_view texte, bool arobase) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string s;
    for (const char c : texte) {
        // The shifts below need the unsigned value, since a negative char would index outside hex;
        // 0xE9 gives %E9.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            u == '-' || u == '.' || u == '_' || u == '~' || (arobase && u == '@')) {
            s += c;
        } else {
            s += '%';
            s += hex[u >> 4];
            s += hex[u & 15];
        }
    }
    return s;
}
