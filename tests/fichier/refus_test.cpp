// Damaged and foreign files: each is refused with an archive error, and the
// tournament it was read into stays as it was.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "tests/fichier/fichiermain.h"
#include "tests/fichier/hote.h"
#include "tests/fichier/outils.h"

namespace {

class Refus : public ::testing::Test {
protected:
    Refus() {
        LireDans(m_doc, FichierV13().v());
        m_avant = EcrireDocument(m_doc);
        LireDans(m_autre, FichierV13().v());
    }

    // Refused with that cause, and nothing of the tournament changed.
    void Refuse(const std::vector<std::uint8_t>& octets, CArchiveException::Cause cause,
                const std::string& nom) {
        try {
            LireDans(m_doc, octets);
            ADD_FAILURE() << nom << ": accepted";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, cause) << nom << ": " << e.what();
        }
        EXPECT_EQ(EcrireDocument(m_doc), m_avant) << nom;
    }
    // Read or refused, never anything else.
    void Essaye(const std::vector<std::uint8_t>& octets) {
        try {
            CDocVantrel doc;
            LireDans(doc, octets);
            return;
        } catch (const CArchiveException&) {
        }
        try {
            LireDans(m_doc, octets);
        } catch (const CArchiveException&) {
            EXPECT_EQ(EcrireDocument(m_doc), m_avant);
            return;
        }
        LireDans(m_doc, FichierV13().v());
    }

    CHoteFichier m_hote;
    CDocVantrel m_doc;
    CDocVantrel m_autre;
    std::vector<std::uint8_t> m_avant;
};

FichierMain Entete() {
    FichierMain f;
    f.b(13).w(1).s("TEST").b(1).d(0).d(0);
    return f;
}

FichierMain& Joueur(FichierMain& f) {
    f.joueur().b(10).b(0).licence(1).s("Nom").s("");
    f.s("").s("").s("").s("").s("").s("").s("").d(0).d(0).b(0).d(0).d(0);
    return f.classement(0).classement(0).b(0).s("").s("").d(0).w(0xFFFF).w(0).s("").d(0);
}

FichierMain& Epreuve(FichierMain& f, std::uint16_t tableaux) {
    return f.epreuve().b(9).w(1).b(0).categorie(0).b(0).classement(0).b(0).d(0).d(0).d(0).w(
        tableaux);
}

FichierMain& Fin(FichierMain& f, std::uint16_t courts) {
    f.s("").s("").b(0).s("").s("").s("").s("").s("").s("").s("").w(courts);
    for (int c = 0; c < courts; ++c)
        f.s("C");
    return f.b(1);
}

} // namespace

TEST_F(Refus, ATruncatedFileIsRefusedAtEveryLength) {
    const auto entier = FichierV13().v();
    for (std::size_t n = 0; n < entier.size(); ++n)
        Refuse(std::vector<std::uint8_t>(entier.begin(), entier.begin() + static_cast<long>(n)),
               CArchiveException::endOfFile, "cut at " + std::to_string(n));
}

TEST_F(Refus, CountsAboveTheirLimits) {
    FichierMain joueurs = Entete();
    joueurs.w(8192);
    Refuse(joueurs.v(), CArchiveException::badIndex, "players");

    FichierMain epreuves = Entete();
    epreuves.w(0).w(32);
    Refuse(epreuves.v(), CArchiveException::badIndex, "events");

    FichierMain tableaux = Entete();
    Epreuve(tableaux.w(0).w(1), 64);
    Refuse(tableaux.v(), CArchiveException::badIndex, "draws");

    for (const auto& [colonnes, sortants, boites] :
         {std::tuple{9, 1, 512}, std::tuple{2, 1, 4}, std::tuple{9, 2, 0}}) {
        FichierMain f = Entete();
        Epreuve(f.w(0).w(1), 1).tableau().b(10).w(1).s("");
        f.b(static_cast<std::uint8_t>(colonnes)).b(static_cast<std::uint8_t>(sortants)).b(0);
        f.d(0).w(static_cast<std::uint16_t>(boites));
        Refuse(f.v(), CArchiveException::badIndex, "boxes " + std::to_string(boites));
    }

    FichierMain courts = Entete();
    Fin(courts.w(0).w(0), 16);
    Refuse(courts.v(), CArchiveException::badIndex, "courts");

    FichierMain equipiers = Entete();
    equipiers.w(1).joueur().b(10).b(4).b(6);
    Refuse(equipiers.v(), CArchiveException::badIndex, "members");

    FichierMain jours = Entete();
    jours.w(1).joueur().b(10).b(0).licence(1).s("Nom").s("");
    jours.s("").s("").s("").s("").s("").s("").s("").d(0).d(0).b(0).d(0).d(0);
    jours.classement(0).classement(0).b(0).s("").s("").d(0).w(0xFFFF).w(43);
    Refuse(jours.v(), CArchiveException::badIndex, "days");
}

TEST_F(Refus, ForeignRecords) {
    FichierMain classe = Entete();
    classe.w(1).nouvelleClasse("CFoo");
    Refuse(classe.v(), CArchiveException::badClass, "unknown class");

    FichierMain autreClasse = Entete();
    autreClasse.w(1).nouvelleClasse("CEpreuve");
    Refuse(autreClasse.v(), CArchiveException::badClass, "event where a player belongs");

    FichierMain chaine = Entete();
    chaine.w(1).joueur().b(10).b(0).licence(1).b(0xFF).w(0xFFFF).d(0xFFFFFFFE).brut("abc");
    Refuse(chaine.v(), CArchiveException::endOfFile, "a string of 4 GB");

    for (const auto& [tag, nom] : {std::pair{5, "an object not yet read"},
                                   std::pair{2, "an object already read"}, std::pair{0, "none"}}) {
        FichierMain f = Entete();
        Joueur(f.w(2)).w(static_cast<std::uint16_t>(tag));
        Refuse(f.v(), CArchiveException::badIndex, nom);
    }

    FichierMain version = Entete();
    version.w(1).joueur().b(11);
    Refuse(version.v(), CArchiveException::badSchema, "player version 11");
    Octets document;
    document.b(14);
    Refuse(document.v(), CArchiveException::badSchema, "document version 14");

    FichierMain type = Entete();
    Epreuve(type.w(0).w(1), 1).tableau().b(10).w(1).s("").b(0).b(0).b(4);
    Refuse(type.v(), CArchiveException::badIndex, "draw type 4");

    FichierMain categorie;
    categorie.b(9).s("TEST").b(1).w(0).w(1).epreuve().b(3).b(0).b(13);
    Refuse(categorie.v(), CArchiveException::badIndex, "old category 13");

    FichierMain genre = Entete();
    Fin(genre.w(0).w(0), 0);
    std::vector<std::uint8_t> octets = genre.v();
    octets.back() = 4;
    Refuse(octets, CArchiveException::badIndex, "document kind 4");
}

TEST_F(Refus, ABoxNamesOnlyAPlayerOfTheFile) {
    for (const std::uint16_t joueur : {1, 0xFFFE}) {
        FichierMain f = Entete();
        Joueur(f.w(1));
        Epreuve(f.w(1), 1).tableau().b(10).w(1).s("").b(1).b(1).b(0).d(0).w(1);
        f.boite().b(4).w(joueur).scoreVide().w(0).d(0).w(0).w(0).w(0xFFFF).s("");
        f.b(0).b(0).classement(0).classement(0).b(0).b(0).b(0).d(0);
        Fin(f, 0);
        Refuse(f.v(), CArchiveException::badIndex, "player " + std::to_string(joueur));
    }
}

TEST_F(Refus, AnUnknownTypeIsNamedInTheTournamentsMessages) {
    FichierMain f;
    f.b(13).w(1).s("ZZZ").b(1);
    const int lignes = m_doc.GetMessages().GetNbLignes();
    Refuse(f.v(), CArchiveException::badIndex, "type");
    ASSERT_EQ(m_doc.GetMessages().GetNbLignes(), lignes + 1);
    EXPECT_EQ(m_doc.GetMessages().GetLigne(lignes)->m_Texte,
              "Dll de gestion du type ZZZ introuvable");
}

TEST_F(Refus, RandomBytesNeverHarm) {
    vtr::Random aleatoire(12345);
    for (int essai = 0; essai < 300; ++essai) {
        std::vector<std::uint8_t> octets(static_cast<std::size_t>(aleatoire.below(400)));
        for (auto& o : octets)
            o = static_cast<std::uint8_t>(aleatoire.below(256));
        if (!octets.empty() && essai % 2) octets[0] = 13;
        Essaye(octets);
    }
    const auto modele = FichierV13().v();
    for (int essai = 0; essai < 600; ++essai) {
        std::vector<std::uint8_t> octets = modele;
        for (int k = 1 + aleatoire.below(4); k > 0; --k)
            octets[static_cast<std::size_t>(aleatoire.below(static_cast<int>(octets.size())))] =
                static_cast<std::uint8_t>(aleatoire.below(256));
        Essaye(octets);
    }
    EXPECT_EQ(EcrireDocument(m_autre), EcrireDocument(*LireDocument(modele)))
        << "another tournament never changes";
}
