// The XML scanner over any bytes: searches, attributes and texts the way the
// update manifest is read, and entity decoding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/tempdir.h"
#include "web/common/lecteurxml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vtr::TempDir dossier("vtrfuzzxml");
    static const std::string chemin = dossier.filePath("entree.xml");
    {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CLecteurXml x(chemin.c_str());
    if (x.IsValide()) {
        x.ChercherElement("channel");
        // Every search moves forward or fails, so this ends.
        for (int i = 0; i < 100000 && x.ChercherElement("item"); ++i) {
            const std::string nom = x.GetAttribut("name");
            if (nom.size() > CLecteurXml::kTailleTexte) std::abort();
            x.GetAttributLong("size");
            x.LireElement("title");
            x.LireElementLong("version");
            x.LireElementFlottant("f");
        }
    }
    std::string texte(reinterpret_cast<const char*>(data), size);
    const std::size_t avant = std::strlen(texte.c_str());
    if (std::strlen(DecoderEntitesXml(texte.data())) > avant) std::abort();
    return 0;
}
