/*
 * Converts text one character at a time between Windows-1252 bytes and Qt strings, through the
 * shared code page table.
 */
#include "shell/texteqt.h"

#include <QList>

#include "platform/codepage.h"

namespace vtr {

QString depuis1252(std::string_view texte) {
    QString out;
    out.reserve(static_cast<qsizetype>(texte.size()));
    for (char c : texte)
        out.append(QChar(static_cast<char16_t>(cp1252ToUnicode(static_cast<unsigned char>(c)))));
    return out;
}

std::string vers1252(const QString& texte) {
    std::string out;
    out.reserve(static_cast<std::size_t>(texte.size()));
    // toUcs4 joins surrogate pairs, so a character beyond 0xFFFF gives one '?' and not two.
    for (char32_t u : texte.toUcs4()) {
        const int c = unicodeToCp1252(u);
        out += c < 0 ? '?' : static_cast<char>(c);
    }
    return out;
}

} // namespace vtr
