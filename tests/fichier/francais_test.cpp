// Values that depend on the French tennis type: old rankings and
// categories, and the match format G whose key does not fit three bits.
#include <gtest/gtest.h>

#include "model/archivevtr.h"
#include "model/valeurstype.h"
#include "tests/fichier/fichiermain.h"
#include "tests/fichier/hote.h"
#include "tests/fichier/outils.h"

namespace {

constexpr std::uint8_t CLE_FORMAT_G = 32;

class Francais : public ::testing::Test {
protected:
    Francais() : m_types(CPluginTypes::Fr().Fabrique(ParametresTypes())) {
        m_hote.Servir("FFT", 2, m_types);
    }
    ~Francais() override { m_types->Release(); }

    std::vector<std::uint8_t> Ecrire(CBoite& boite) {
        CArchiveMemoire memoire;
        CArchiveVtr ar(memoire, nullptr);
        boite.Serialize(ar);
        return memoire.Octets();
    }
    CBoite Lire(const std::vector<std::uint8_t>& octets) {
        CBoite boite(m_types);
        CArchiveMemoire memoire(octets);
        CArchiveVtr ar(memoire, nullptr);
        boite.Serialize(ar);
        EXPECT_EQ(memoire.Restant(), 0u);
        return boite;
    }

    CHoteFichier m_hote;
    IObjectFactory* m_types;
};

} // namespace

TEST_F(Francais, OldEventsTakeTheirCategoryAndRankingFromTheType) {
    // A file of version 8 names no type: French tennis, type version 1.
    FichierMain f;
    f.b(8).w(0).w(2);
    // Event 4: category byte 2 (code 20), best ranking byte 2 (1140 - 120).
    f.epreuve().b(4).b(0).b(2).b(0).b(2).b(0).d(0).d(0).d(0).w(1);
    f.tableau().b(6).s("").b(0).b(0).b(0).d(0).w(0).b(0).b(0).b(3).b(0);
    f.b(1);
    // Event 0: category byte 3, the third category of the type.
    f.epreuve().b(0).s("Simple").b(0).b(3).b(0).b(0).d(0).d(0).d(0).w(0);
    f.s("").s("").d(0).d(0).b(0).s("").s("").s("").s("").s("").s("").s("").w(0).b(1);

    const auto doc = LireDocument(f.v());
    ASSERT_EQ(doc->GetTypes(), m_types);
    const CEpreuve& e4 = *doc->GetEpreuve(0);
    EXPECT_EQ(e4.m_Categorie->GetCode(), 20);
    EXPECT_EQ(e4.m_ClassementMax->GetValeur(), 1020);
    const CTableau& t = *e4.GetTableau(0);
    EXPECT_EQ(t.m_ClassementMin->GetValeur(), 960);
    EXPECT_TRUE(t.m_ClassementMax->IsVide()) << "byte 0 is the unset ranking";
    EXPECT_EQ(doc->GetEpreuve(1)->m_Categorie->GetCode(), 14);
}

TEST_F(Francais, FormatGSurvivesInABoxOfItsOwnVersion) {
    CBoite g(m_types);
    g.GetFormat()->SetCle(CLE_FORMAT_G);
    ASSERT_EQ(g.GetFormat()->GetCle(), CLE_FORMAT_G);
    const auto octets = Ecrire(g);
    EXPECT_EQ(octets.front(), 5);
    EXPECT_EQ(octets.back(), CLE_FORMAT_G);
    EXPECT_EQ(Lire(octets).GetFormat()->GetCle(), CLE_FORMAT_G);

    // Keys of three bits keep version 4, as older programs read it.
    CBoite f(m_types);
    f.GetFormat()->SetCle(5);
    f.m_Flags = 0x1FFF;
    const auto court = Ecrire(f);
    EXPECT_EQ(court.front(), 4);
    EXPECT_EQ(court.size(), 1u + 2 + 6 + 2 + 4 + 2 + 2 + 2 + 1);
    const CBoite lue = Lire(court);
    EXPECT_EQ(lue.GetFormat()->GetCle(), 5);
    EXPECT_EQ(lue.m_Flags, 0x1FFF);
}

TEST_F(Francais, AVersion4BoxKeepsOnlyThreeBitsOfItsKey) {
    // Key 32 stored in three bits is 0; 5 survives.
    for (const auto& [bits, cle] : {std::pair{0, 0}, std::pair{5, 5}}) {
        Octets o;
        o.b(4).w(0xFFFF).b(0).b(0).b(0).b(0).b(0).b(0);
        o.w(static_cast<std::uint16_t>(bits << 13)).d(0).w(0).w(0).w(0xFFFF).s("");
        EXPECT_EQ(Lire(o.v()).GetFormat()->GetCle(), cle) << bits;
    }
}

TEST_F(Francais, ADocumentWithFormatGReadsBackWhole) {
    CDocVantrel doc(m_types, 7);
    ASSERT_EQ(doc.GetNomType(), "FFT");
    CEpreuve epreuve(m_types, 1);
    epreuve.m_FormatMatch->SetCle(CLE_FORMAT_G);
    ASSERT_TRUE(doc.AjouterEpreuve(0, epreuve));
    CTableau t(m_types, 2);
    t.SetDimensions(2, 1);
    t.AllouerBoites(3, doc.GetEpreuve(0)->m_FormatMatch);
    t.GetBoite(1)->GetFormat()->SetCle(1);
    ASSERT_TRUE(doc.GetEpreuve(0)->AjouterTableau(0, t));
    const auto octets = EcrireDocument(doc);
    EXPECT_EQ(octets[4], 'F') << "the type is named";

    CDocVantrel lu(m_types, 0);
    LireDans(lu, octets);
    const CTableau& l = *lu.GetEpreuve(0)->GetTableau(0);
    EXPECT_EQ(lu.GetEpreuve(0)->m_FormatMatch->GetCle(), CLE_FORMAT_G);
    EXPECT_EQ(l.GetBoite(0)->GetFormat()->GetCle(), CLE_FORMAT_G);
    EXPECT_EQ(l.GetBoite(1)->GetFormat()->GetCle(), 1);
    EXPECT_EQ(EcrireDocument(lu), octets);
}
