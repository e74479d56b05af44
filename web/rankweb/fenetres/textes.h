#pragma once
// The edge between the program's Windows-1252 texts and Qt, and how it
// opens web addresses (tests capture it).

#include <QString>
#include <QUrl>
#include <functional>
#include <string>

namespace vtr::rankweb {

QString Texte(const std::string& cp1252);
// The numbered string as a QString.
QString TexteChaine(int numero);

using OuvrirAdresseFn = std::function<bool(const QUrl&)>;
// Null gives back the desktop's own opener.
void SetOuvrirAdresse(OuvrirAdresseFn ouvrir);
bool OuvrirAdresse(const QUrl& adresse);

} // namespace vtr::rankweb
