#pragma once
// Texts between the base's Windows-1252 and the widgets.

#include <QString>
#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace vtr::playerbase {

inline QString Q1252(std::string_view texte) {
    return QString::fromStdString(vtr::cp1252ToUtf8(texte));
}
// Characters outside the code page become '?'.
inline std::string S1252(const QString& texte) {
    return vtr::utf8ToCp1252(texte.toStdString());
}

} // namespace vtr::playerbase
