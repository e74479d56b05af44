#include "ui/dialogs/textesimpressionui.h"

#include "shell/textesimpression.h"
#include "shell/texteqt.h"

namespace vtr {

namespace {

struct Texte {
    std::uint32_t dialogue, controle;
    const char* texte; // UTF-8
};

constexpr Texte kTextes[] = {
    {DLG_IMPRIMER, 0, "Imprimer"},
    {DLG_IMPRIMER, IDC_MODE_TOUT, "To&ut"},
    {DLG_IMPRIMER, IDC_MODE_SELECTION, "&Sélection"},
    {DLG_IMPRIMER, IDC_MODE_VIERGE, "&Vierge"},
    {DLG_IMPRIMER, IDC_OK, "OK"},
    {DLG_IMPRIMER, IDC_ANNULER, "Annuler"},
    {DLG_IMPRIMER, IDC_AIDE, "&Aide"},
    {DLG_IMPRIMER, IDC_OPTIONS, "&Options..."},
    {0, ID_APERCU_IMPRIMER, "&Imprimer..."},
    {0, ID_APERCU_SUIVANTE, "Page &suivante"},
    {0, ID_APERCU_PRECEDENTE, "Page &précédente"},
    {0, ID_APERCU_FERMER, "&Fermer"},
};

} // namespace

QString TexteImpressionUi(std::uint32_t dialogue, std::uint32_t controle) {
    for (const Texte& t : kTextes)
        if (t.dialogue == dialogue && t.controle == controle) return QString::fromUtf8(t.texte);
    return {};
}

QString ChaineImpressionUi(std::uint32_t id) {
    return depuis1252(TexteImpression(id));
}

} // namespace vtr
