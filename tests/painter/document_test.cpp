// The painter reading a real tournament: players' texts, courts, the
// planning days and the tournament's option for group standings.

#include <gtest/gtest.h>

#include "painter/documentdessin.h"
#include "tests/model/hotemodele.h"
#include "tests/painter/scene.h"

namespace {

using peintretest::Metriques;
using peintretest::StylePour;
using peintretest::Textes;
using vtr::SurfaceEnregistree;

// Checks that the painter gets player names, court names and the group standings option from a
// tournament document. SetUp fills it with four players, indexes 0 to 3, and one court. The tests
// put those indexes into a draw's boxes, paint through a CDocumentDessin onto a recording surface
// and look the expected texts up there.
class Document : public ::testing::Test {
protected:
    // Declared before doc, so the host is built first and still exists when doc is destroyed.
    CHoteModele hote;
    CDocVantrel doc;

    void SetUp() override {
        // The first name is split after \xE9 because a following a would be read as another
        // hexadecimal digit of the escape.
        const char* noms[][2] = {{"Dupont", "Jean"},
                                 {"Martin", "L\xE9"
                                            "a"},
                                 {"Petit", "Paul"},
                                 {"Roux", "Anne"}};
        for (const auto& [nom, prenom] : noms) {
            CJoueur j(doc.GetTypes(), false);
            j.m_Nom = nom;
            j.m_Prenom = prenom;
            ASSERT_GE(doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false), 0);
        }
        doc.m_NbCourts = 1;
        doc.m_Courts[0].m_Nom = "Central";
    }
};

TEST_F(Document, PlayersAndCourtsComeFromTheTournament) {
    CTableau t(doc.GetTypes(), 1);
    ASSERT_TRUE(t.SetDimensions(3, 1));
    ASSERT_TRUE(t.AllouerBoites(7, CFormatMatch(doc.GetTypes(), 0)));
    for (int k = 0; k < 4; ++k)
        t.GetBoite(3 + k)->m_Joueur = static_cast<std::int16_t>(k);
    // Court 0 is Central; its name is drawn because CHAMP_BOITE_COURT is added to the style below.
    t.GetBoite(2)->m_Court = 0;
    const VtrMetriques m = Metriques(254, 254);
    CStyleTableau style = StylePour(m);
    style.m_bfScore |= CHAMP_BOITE_COURT;
    const CDocumentDessin lecture(doc);
    SurfaceEnregistree s(m);
    t.Dessiner(s.surface(), style, 0, 0, lecture, 0, nullptr);
    // "bfJoueur" 10: surname and initial.
    for (const char* texte : {"Dupont J", "Martin L", "Petit P", "Roux A", "Central"})
        EXPECT_EQ(Textes(s, texte).size(), 1u) << texte;
    EXPECT_EQ(lecture.GetNbJours(), 0);
    // One court is declared, so index 1 is out of range and gives no name.
    EXPECT_FALSE(lecture.GetNomCourt(1).has_value());
}

TEST_F(Document, GroupStandingsFollowTheTournamentsOption) {
    CTableau t(doc.GetTypes(), 1);
    ASSERT_TRUE(t.SetType(POULE_SIMPLE));
    ASSERT_TRUE(t.SetDimensions(3, 1));
    ASSERT_TRUE(t.AllouerBoites(12, CFormatMatch(doc.GetTypes(), 0)));
    for (int k = 0; k < 3; ++k) {
        t.GetBoite(9 + k)->m_Joueur = static_cast<std::int16_t>(k);
        t.GetBoite(9 + k)->SetRangPoule(static_cast<std::uint8_t>(k + 1));
    }
    const VtrMetriques m = Metriques(300, 150);
    const CStyleTableau style = StylePour(m);
    const CDocumentDessin lecture(doc);
    SurfaceEnregistree avec(m);
    t.Dessiner(avec.surface(), style, 0, 0, lecture, 0, nullptr);
    EXPECT_EQ(Textes(avec, "Classement:").size(), 1u);
    // Changed after lecture was made, without building another: the reader must look at the
    // document when painting, not keep a copy of the option.
    doc.m_Infos.m_AfficherRangsPoule = 0;
    SurfaceEnregistree sans(m);
    t.Dessiner(sans.surface(), style, 0, 0, lecture, 0, nullptr);
    EXPECT_TRUE(Textes(sans, "Classement:").empty());
}

} // namespace
