/*
 * Looks up a dialog control's text or a program string and converts it from Windows-1252 to a
 * QString.
 */
#include "ui/dialogs/textesimpressionui.h"

#include "resources/ressources.h"
#include "shell/textesimpression.h"
#include "shell/texteqt.h"

namespace vtr {

QString TexteImpressionUi(std::uint32_t dialogue, std::uint32_t controle) {
    return depuis1252(TexteDialogue(dialogue, controle));
}

QString ChaineImpressionUi(std::uint32_t id) {
    return depuis1252(TexteImpression(id));
}

} // namespace vtr
