// The update manifest over any bytes, read as the updater reads it: the
// scanner's searches, attributes and texts through LireManifeste.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/tempdir.h"
#include "web/common/lecteurxml.h"
#include "web/selfupdate/canalmaj.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vtr::TempDir dossier("vtrfuzzmaj");
    static const std::string chemin = dossier.filePath("Vantrel_Mise_A_Jour.xml");
    {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CLecteurXml lecteur(chemin.c_str());
    if (!lecteur.IsValide()) return 0;
    CCanalMaj canal;
    LireManifeste(lecteur, canal);
    // Each item stands on a tag of its own: never more items than bytes.
    if (canal.m_Elements.size() > size) std::abort();
    for (const auto& e : canal.m_Elements)
        if (e.m_Titre.size() > CLecteurXml::kTailleTexte ||
            e.m_Nom.size() > CLecteurXml::kTailleTexte ||
            e.m_Version.size() > CLecteurXml::kTailleTexte ||
            (e.m_Titre.empty() && e.m_Nom.empty() && e.m_Version.empty()))
            std::abort();
    return 0;
}
