#pragma once
// The program's clipboard formats as MIME data: "VTRDOC", "VTRJOUEUR",
// "VTRBOITE" and the private origin record travel as
// application/x-vantrel-<format in lower case>, in drags and on the
// system clipboard alike.

#include <QString>
#include <memory>

#include "model/pressepapiers.h"

class QMimeData;

namespace vtr::vues {

QString TypeMime(std::string_view format);
// Only the program's formats are taken; anything else is left out.
CDonneesPressePapiers DepuisMime(const QMimeData* mime);
std::unique_ptr<QMimeData> VersMime(const CDonneesPressePapiers& donnees);

// The system clipboard: what it holds of the program's formats, and
// replacing its content.
CDonneesPressePapiers LirePressePapiersSysteme();
void EcrirePressePapiersSysteme(const CDonneesPressePapiers& donnees);

} // namespace vtr::vues
