// The tournament XML export filter: the entry point the host calls with
// the chosen file, and the library's own texts.

#include "filters/common/modulexml.h"
#include "filters/xml/exportxml.h"
#include "plugin-sdk/pointsentree.h"
#include "plugin-sdk/ressources.h"

namespace {

// Windows-1252.
#define CHAINE(id, texte)                                                                          \
    { VTR_RT_STRING, id, texte, sizeof(texte) - 1 }

// Ids 3 and 17 are captions, the others message texts. A hex escape takes in every hex digit after
// it, so an accented letter followed by a to f or a digit needs the literal split there.
constexpr VtrRessource kChaines[] = {
    CHAINE(3, "Message d'erreur - Export XML"),
    CHAINE(9, "Cette version de Vantrel est trop ancienne. Veuillez vous procurer la derni\xE8re "
              "mise \xE0 jour de Vantrel"),
    CHAINE(17, "Messages d'information - Export XML"),
    CHAINE(23, "Acc\xE8s au disque impossible"),
    CHAINE(25, "Disque plein"),
    CHAINE(27, "Exportation XML r\xE9ussie"),
};

} // namespace

VTR_DEFINE_RESSOURCES(kChaines)

VTR_EXPORT std::int32_t VTR_CALL ExportJoueurs(VtrDocument doc, VtrFenetre* fenetre,
                                               const char* chemin, FonctionsHote* hote) {
    using namespace vtr::xml;
    // Must come before the first ChargerChaine, since the messages below are named by their ids in
    // this table.
    SetChainesModule(kChaines, sizeof kChaines / sizeof kChaines[0]);
    const CapacitesHote c = LierHote(hote);
    // Also false for a null host or a table that is too short, as LierHote then leaves every flag
    // unset.
    if (!c.v0994) {
        AfficherMessageXml(doc, hote, fenetre, c, ChargerChaine(9), 3);
        return 0;
    }
    // Checked before the call below, which would build a std::string from the null pointer.
    if (!chemin) return 0;
    const std::string version = GetInfosVersion(reinterpret_cast<const void*>(&ExportJoueurs));
    // Both failures show their message and return 0; only a completed file reaches the final 1.
    switch (ExporterXml(doc, hote, c, chemin, version)) {
    case ResultatXml::FichierImpossible:
        AfficherMessageXml(doc, hote, fenetre, c, ChargerChaine(23), 3);
        return 0;
    case ResultatXml::DisquePlein:
        AfficherMessageXml(doc, hote, fenetre, c, ChargerChaine(25), 3);
        return 0;
    case ResultatXml::Reussi:
        break;
    }
    // When the host opens the file the referee needs no message.
    if (LireIniEntier("Settings", "ViewExport", "0") == 0)
        AfficherMessageXml(doc, hote, fenetre, c, ChargerChaine(27), 17);
    return 1;
}
