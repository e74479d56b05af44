#pragma once
// Windows-1252 text, as the model and the plug-ins hold it, to and from
// Qt's strings, through our own table (Latin-1 is wrong at 0x80-0x9F).

#include <QString>
#include <string>
#include <string_view>

namespace vtr {

QString depuis1252(std::string_view texte);
// Characters that 1252 cannot hold become '?'.
std::string vers1252(const QString& texte);

} // namespace vtr
