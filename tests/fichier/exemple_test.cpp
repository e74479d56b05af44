// The sample tournament of every ranking-type plug-in: what each carries is
// what the writer makes again from the plug-in's own types, and it reads
// back as a tournament with a second draw for the options dialog to paint,
// its rankings and scores written as that type writes them.
#include <gtest/gtest.h>

#include "tests/fichier/hote.h"
#include "tests/fichier/outils.h"
#include "types/exemple/tournoiexemple.h"

namespace {

struct Plugin {
    const char* chemin;
    const char* type;
    std::uint8_t version;
    // Best first: the first two are the seeds of the final draw.
    const char* classements[6];
    // The two qualifying matches, then the first semi-final.
    const char* scores[3];
};

const Plugin kPlugins[] = {
    {VTR_TYPES_FR_SO,
     "FFT",
     2,
     {"15", "15/1", "15/3", "15/4", "15/5", "30"},
     {"6/3 6/2", "7/5 6/4", "6/4 6/4"}},
    {VTR_TYPES_FRTEAM_SO,
     "FFTeq",
     1,
     {"15", "15/1", "15/3", "15/4", "15/5", "30"},
     {"6/3 6/2", "7/5 6/4", "6/4 6/4"}},
    {VTR_TYPES_CH_SO,
     "Swiss",
     1,
     {"N4 N150", "R2 4.350", "R3 3.400", "R4 2.750", "R5 2.100", "R6 1.600"},
     {"6/3 6/2", "7/5 6/4", "6/4 6/4"}},
    {VTR_TYPES_TTFR_SO,
     "FFTT",
     1,
     {"N250", "N640", "25", "40", "55", "70"},
     {"21/15 21/18", "21/17 19/21 21/16", "23/21 21/19"}},
    {VTR_TYPES_TTBE_SO,
     "FRBTT",
     1,
     {"B2", "B6", "C0", "C4", "D2", "E0"},
     {"21/15 21/18", "21/17 19/21 21/16", "23/21 21/19"}},
    {VTR_TYPES_TTWB_SO,
     "FROTTBF",
     1,
     {"A12", "B2", "B5", "C3", "D6", "E1"},
     {"21/15 21/18", "21/17 19/21 21/16", "23/21 21/19"}},
    {VTR_TYPES_TTR_SO,
     "ERT",
     1,
     {"B4", "B", "C2", "C", "D0", "E6"},
     {"21/15 21/18", "21/17 19/21 21/16", "23/21 21/19"}},
};

const char* const kNoms[] = {"ARNAUD", "BERTIN", "CHARRON", "DUVAL", "ESTIER", "FAURE"};

// The plug-in's types served under its name, with the categories of the
// settings file shipped beside them.
class Exemple : public ::testing::TestWithParam<Plugin> {
protected:
    Exemple()
        : m_plugin(CPluginTypes::Charge(GetParam().chemin)),
          m_types(m_plugin.Fabrique(ParametresTypes())) {
        m_hote.Servir(GetParam().type, GetParam().version, m_types);
        EXPECT_EQ(m_types->SetVersion(GetParam().version), VTR_S_OK);
    }
    ~Exemple() override { m_types->Release(); }

    CHoteFichier m_hote;
    CPluginTypes& m_plugin;
    IObjectFactory* m_types;
};

} // namespace

TEST_P(Exemple, CarriesTheSampleItsTypesMake) {
    const std::string_view porte = m_plugin.Exemple();
    ASSERT_FALSE(porte.empty());
    CDocVantrel refait(m_types, 0);
    ConstruireTournoiExemple(refait, GetParam().type);
    const auto octets = EcrireDocument(refait);
    EXPECT_EQ(std::string(octets.begin(), octets.end()), std::string(porte));

    // The current document version, naming its type: a version 7 file
    // would name none and be read as the individual type.
    EXPECT_EQ(static_cast<std::uint8_t>(porte[0]), 13);
}

TEST_P(Exemple, ReadsBackWithItsPlayersRankingsDrawsAndCourt) {
    const Plugin& p = GetParam();
    const std::string_view porte = m_plugin.Exemple();
    CDocVantrel lu(m_types, 0);
    LireDans(lu, std::vector<std::uint8_t>(porte.begin(), porte.end()));
    EXPECT_EQ(lu.GetNomType(), p.type);

    ASSERT_EQ(lu.GetNbJoueurs(), 6);
    for (int i = 0; i < 6; ++i) {
        const CJoueur& j = *lu.GetJoueur(i);
        EXPECT_EQ(j.m_Nom.Get(), kNoms[i]);
        EXPECT_EQ(Texte(j.m_Classement->GetTexte()), p.classements[i]) << kNoms[i];
        EXPECT_TRUE(j.IsInscrit(0)) << kNoms[i];
        // The seeds must be the best ranked, as a referee would place them.
        if (i > 0) {
            EXPECT_LT(lu.GetJoueur(i - 1)->m_Classement->Comparer(j.m_Classement.GetObjet()), 0)
                << kNoms[i - 1] << " before " << kNoms[i];
        }
    }

    ASSERT_EQ(lu.GetNbEpreuves(), 1);
    const CEpreuve& e = *lu.GetEpreuve(0);
    ASSERT_EQ(e.GetNbTableaux(), 2);
    const CTableau& q = *e.GetTableau(0);
    const CTableau& t = *e.GetTableau(1);
    EXPECT_EQ(q.GetTitreSaisi(), "Qualifications");
    EXPECT_EQ(t.GetTitreSaisi(), "Tableau final");
    EXPECT_EQ(t.GetBoite(4)->GetQualifieEntrant(), 1);
    EXPECT_EQ(t.GetBoite(5)->GetQualifieEntrant(), 2);

    struct Match {
        const CBoite* boite;
        std::int16_t vainqueur;
    };
    const Match matchs[] = {{q.GetBoite(1), 2}, {q.GetBoite(2), 4}, {t.GetBoite(1), 0}};
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(matchs[m].boite->m_Joueur, matchs[m].vainqueur) << m;
        EXPECT_EQ(Texte(matchs[m].boite->m_Score->GetTexte()), p.scores[m]) << m;
        EXPECT_TRUE(matchs[m].boite->m_Score->IsValide()) << m;
    }

    EXPECT_EQ(lu.m_NbCourts, 1);
    EXPECT_EQ(lu.m_Courts[0].m_Nom, "Court 1");
    EXPECT_EQ(t.GetBoite(1)->m_Court, 0);
}

INSTANTIATE_TEST_SUITE_P(Plugins, Exemple, ::testing::ValuesIn(kPlugins),
                         [](const ::testing::TestParamInfo<Plugin>& info) {
                             return std::string(info.param.type);
                         });

TEST(ExempleTypes, ATypeWithoutTextsIsRefused) {
    CHoteFichier hote;
    CDocVantrel doc(hote.Types("TEST"), 0);
    EXPECT_THROW(ConstruireTournoiExemple(doc, "TEST"), std::runtime_error);
}
