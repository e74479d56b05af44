// An external ranking table of any bytes: its columns are checked, its
// usable records read, and a small base updated from it; the base's own
// ranking operations run over the same bytes taken as a base.

#include <cstdint>
#include <cstdio>
#include <string>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "platform/tempdir.h"
#include "playerbase/common/basejoueurs.h"
#include "playerbase/common/classements.h"

using namespace vtr::dbase;
using namespace vtr::playerbase;

namespace {

// Licences of digits and one letter, rankings of a short list.
struct Controle : IControleClassements {
    bool IsLicence(const std::string& t) override {
        if (t.size() < 2) return false;
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i] < '0' || t[i] > '9') return false;
        return t.back() >= 'A' && t.back() <= 'Z';
    }
    bool IsClassement(const std::string& t) override {
        return t == "NC" || t == "30" || t == "15/1" || t == "1S" || t == "N12";
    }
};

void Ecrire(const std::string& chemin, const std::uint8_t* data, std::size_t size) {
    if (std::FILE* f = std::fopen(chemin.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vtr::TempDir dossier("fuzzclassements");
    static const std::string externe = dossier.filePath("EXTERNE.DBF");
    static const std::string base = dossier.filePath("BD_FFT.DBF");
    Ecrire(externe, data, size);
    {
        CMoteurDbf moteur;
        CTableDbf t(moteur);
        if (t.Creer(base, kChampsBase, true) != 0) return 0;
        for (const char* licence : {"1234567V", "0123456R", "1234567V"}) {
            t.ViderEnregistrement();
            t.SetChamp(CHAMP_LICENCE, licence);
            t.SetChamp(CHAMP_TIMESTAMP, "311299");
            t.AjouterEnregistrement();
        }
        t.Fermer();
    }
    Controle controle;
    const int lic = size > 0 ? data[0] % 4 : 0;
    for (bool sansBlancs : {false, true}) {
        CLecteurClassementsDbf lecteur(externe, lic, 1, 2, controle, sansBlancs);
        (void)lecteur.GetNomsChamps();
        (void)lecteur.ControlerLicence();
        (void)lecteur.ControlerSimple();
        (void)lecteur.ControlerDouble();
        MettreAJourClassementsDbf(base, lecteur);
    }
    // The same bytes as a base.
    (void)CompterJoueursPerimes(externe);
    (void)PurgerBase(externe, false);
    (void)EffacerClassements(externe);
    (void)PurgerBase(externe, true);
    return 0;
}
