// The sample tournament of the French plug-ins: what each carries is what
// the writer makes again from the plug-in's own types, and it reads back as
// a tournament with a second draw for the options dialog to paint.
#include <gtest/gtest.h>

#include "tests/fichier/hote.h"
#include "tests/fichier/outils.h"
#include "types/exemple/tournoiexemple.h"

namespace {

struct Plugin {
    CPluginFr& (*plugin)();
    const char* type;
    std::uint8_t version;
};

const Plugin kPlugins[] = {{&CPluginFr::Fr, "FFT", 2}, {&CPluginFr::FrEquipes, "FFTeq", 1}};

} // namespace

TEST(Exemple, EachFrenchPluginCarriesTheSampleItsTypesMake) {
    for (const Plugin& p : kPlugins) {
        CHoteFichier hote;
        IObjectFactory* types = p.plugin().Fabrique(ParametresTypes());
        hote.Servir(p.type, p.version, types);
        ASSERT_EQ(types->SetVersion(p.version), VTR_S_OK);

        const std::string_view porte = p.plugin().Exemple();
        ASSERT_FALSE(porte.empty()) << p.type;
        CDocVantrel refait(types, 0);
        ConstruireTournoiExemple(refait);
        const auto octets = EcrireDocument(refait);
        EXPECT_EQ(std::string(octets.begin(), octets.end()), std::string(porte)) << p.type;

        // The current document version, naming its type: a version 7 file
        // would name none and be read as the individual type.
        EXPECT_EQ(static_cast<std::uint8_t>(porte[0]), 13) << p.type;
        CDocVantrel lu(types, 0);
        LireDans(lu, std::vector<std::uint8_t>(porte.begin(), porte.end()));
        EXPECT_EQ(lu.GetNomType(), p.type);
        EXPECT_GE(lu.GetNbJoueurs(), 4) << p.type;
        ASSERT_EQ(lu.GetNbEpreuves(), 1) << p.type;
        ASSERT_EQ(lu.GetEpreuve(0)->GetNbTableaux(), 2) << p.type;
        EXPECT_EQ(lu.GetEpreuve(0)->GetTableau(1)->GetBoite(4)->GetQualifieEntrant(), 1) << p.type;
        EXPECT_EQ(lu.m_NbCourts, 1) << p.type;
        EXPECT_EQ(lu.GetEpreuve(0)->GetTableau(1)->GetBoite(1)->m_Court, 0) << p.type;
        types->Release();
    }
}
