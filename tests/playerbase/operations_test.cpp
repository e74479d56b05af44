// Adding a tournament's players to the base: filling, merging with the old
// records, the order and numbering of the result, and failures that must
// leave the base as it was.
#include "filters/dbase/moteurdbf.h"
#include "playerbase/common/operationsbase.h"
#include "platform/tempdir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

using namespace vtr::dbase;
using namespace vtr::playerbase;

namespace {

// Copies at most N - 1 bytes into the zeroed array, so a longer text is cut and the last byte
// stays zero. The length comes from the view, which need not end with a zero.
template <std::size_t N> void poser(char (&d)[N], std::string_view t) {
    std::memset(d, 0, N);
    std::memcpy(d, t.data(), std::min(t.size(), N - 1));
}

// Starts from a zeroed struct, so nbEquipiers is 0 and the entry is a single player. Both licence
// members get the same text.
DllJoueur Tournoi(const char* nom, const char* licence, const char* ville = "") {
    DllJoueur j{};
    j.taille = kTailleDllJoueur;
    j.sexe = 'H';
    poser(j.nom, nom);
    poser(j.prenom, "Jean");
    poser(j.licence, licence);
    poser(j.licenceLongue, licence);
    poser(j.ville, ville);
    return j;
}

struct Enregistrement {
    std::string id, nom, licence, ville, comment, club;
    bool supprime = false;
};

std::string champ(const CTableDbf& t, int c) {
    std::string s = t.GetChamp(c);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

std::vector<Enregistrement> Lire(const std::string& base) {
    std::vector<Enregistrement> r;
    CMoteurDbf m;
    CTableDbf t(m);
    EXPECT_EQ(t.Ouvrir(base), 0);
    // Records marked as deleted are kept in the list together with their flag, so a test can check
    // that a merge has left none behind.
    for (int e = t.LirePremier(); e == 0; e = t.LireSuivant())
        r.push_back({champ(t, CHAMP_ID), champ(t, CHAMP_NOM), champ(t, CHAMP_LICENCE),
                     champ(t, CHAMP_VILLE), champ(t, CHAMP_COMMENT), champ(t, CHAMP_CLUB),
                     t.IsSupprime() != 0});
    t.Fermer();
    return r;
}

class Ajout : public ::testing::Test {
protected:
    // An old base of records (nom, licence, ville, comment, club).
    void Ancienne(std::vector<std::array<const char*, 5>> lignes, int supprime = -1) {
        // supprime is a record number counted from 1, and the default of -1 deletes nothing. The
        // record has to be read first, because SupprimerEnregistrement acts on the current one.
        CMoteurDbf m;
        CTableDbf t(m);
        ASSERT_EQ(t.Creer(base, kChampsBase, true), 0);
        std::uint32_t n = 1;
        for (const auto& l : lignes) {
            DllJoueur j = Tournoi(l[0], l[1], l[2]);
            poser(j.commentaire, l[3]);
            poser(j.club, l[4]);
            ASSERT_EQ(AjouterJoueurBase(t, j, n++, {}), 0);
        }
        if (supprime > 0) {
            ASSERT_EQ(t.LireEnregistrement(static_cast<std::uint32_t>(supprime)), 0);
            ASSERT_EQ(t.SupprimerEnregistrement(), 0);
        }
        ASSERT_EQ(t.Fermer(), 0);
    }
    SourceJoueurs Source() {
        // Returning false past the last player is how the list ends for the caller. The lambda
        // reads joueurs at the time of the call, so a test may fill the vector later, but the
        // fixture has to outlive the function.
        return [this](int i, DllJoueur& j) {
            if (i < 0 || i >= static_cast<int>(joueurs.size())) return false;
            j = joueurs[static_cast<std::size_t>(i)];
            return true;
        };
    }
    // The working file lies in a folder of its own, so whatever a test counts beside the base was
    // put there by the operation itself.
    int Fusionner() { return MettreAJourBase(base, travail.filePath("tmpVTR00.DBF"), Source(), p); }

    vtr::TempDir dossier{"ajoutbase"};
    vtr::TempDir travail{"ajouttravail"};
    std::string base = dossier.filePath("BD_FFT.DBF");
    std::vector<DllJoueur> joueurs;
    ParametresAjout p;
    std::vector<int> manquants;
};

} // namespace

TEST_F(Ajout, MergeCompletesKnownPlayersPutsThemFirstAndNumbersWithoutGaps) {
    Ancienne({{"ANCIEN", "1111111A", "LYON", "", "TC Lyon"},
              {"SUPPRIME", "2222222B", "", "", ""},
              {"DUPONT", "0123456R", "NANTES", "<!>Gaucher", "TC Nantes"},
              {"DERNIER", "3333333C", "", "<MAJ> 01/01/2020", ""}},
             2);
    joueurs = {Tournoi("DUPONT", "0123456R"), Tournoi("EQUIPE", ""), Tournoi("NOUVEAU", "1234567V", "BREST")};
    // A nonzero nbEquipiers makes this entry a team. It has no licence, yet it is neither added to
    // the base nor reported as lacking one.
    joueurs[1].nbEquipiers = 2;
    p.dateFin = "14/07/2027";
    p.avertirLicence = true;
    p.licenceManquante = [this](int i) { manquants.push_back(i); };
    ASSERT_EQ(Fusionner(), 0);
    const auto r = Lire(base);
    // DUPONT and NOUVEAU from the tournament, then ANCIEN and DERNIER from the old base. The team
    // and the deleted record are missing, and DUPONT, found by licence, appears once.
    ASSERT_EQ(r.size(), 4u);
    // Tournament players first, in their order, completed by the base.
    EXPECT_EQ(r[0].nom, "DUPONT");
    // The tournament entry has no town and no club, so both come from the old record with the
    // licence 0123456R.
    EXPECT_EQ(r[0].ville, "NANTES");
    EXPECT_EQ(r[0].club, "TC Nantes");
    EXPECT_EQ(r[0].comment, "<!>Gaucher") << "a note survives";
    EXPECT_EQ(r[1].nom, "NOUVEAU");
    // A new player gets the mark with the end date. DUPONT is dated by the same merge, but the
    // note already in the base takes precedence.
    EXPECT_EQ(r[1].comment, "<MAJ> 14/07/2027");
    // Then the old players the tournament did not hold, deleted ones gone.
    EXPECT_EQ(r[2].nom, "ANCIEN");
    EXPECT_EQ(r[3].nom, "DERNIER");
    EXPECT_EQ(r[3].comment, "<MAJ> 01/01/2020") << "old players keep theirs";
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].id, std::to_string(i + 1));
        EXPECT_FALSE(r[i].supprime);
    }
    EXPECT_TRUE(manquants.empty()) << "teams are not reported";
    // The backup holds the base as it was.
    std::filesystem::copy_file(NomSauvegarde(base), travail.filePath("BAK.DBF"));
    // Lire() also lists deleted records, so the 4 includes SUPPRIME: the backup is the old base
    // before any clearing up.
    EXPECT_EQ(Lire(travail.filePath("BAK.DBF")).size(), 4u);
}

TEST_F(Ajout, MajMarkReplacedWhenDatedKeptOtherwise) {
    struct Cas {
        const char* date;
        const char* ancien;
        const char* attendu;
    } cas[] = {
        {"14/07/2027", "<MAJ> 01/01/2020", "<MAJ> 14/07/2027"},
        {"", "<MAJ> 01/01/2020", "<MAJ> 01/01/2020"},
        {"", "<!>Note", "<!>Note"},
        {"14/07/2027", "autre texte", "<MAJ> 14/07/2027"},
        {"", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.date) + " / " + c.ancien);
        // The base is written anew in each round, so the result of the previous merge cannot
        // influence the next case.
        Ancienne({{"DUPONT", "0123456R", "", c.ancien, ""}});
        joueurs = {Tournoi("DUPONT", "0123456R")};
        // This text appears in none of the expected values: the comment comes from the old record
        // or from the end date, not from the tournament's player.
        poser(joueurs[0].commentaire, "texte du tournoi");
        p.dateFin = c.date;
        ASSERT_EQ(Fusionner(), 0);
        const auto r = Lire(base);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].comment, c.attendu);
    }
}

TEST_F(Ajout, PlayersWithoutLicenceAreReportedAndTheOldBaseKept) {
    Ancienne({{"ANCIEN", "1111111A", "", "", ""}});
    joueurs = {Tournoi("SANS", ""), Tournoi("AUSSI", "")};
    p.avertirLicence = true;
    p.licenceManquante = [this](int i) { manquants.push_back(i); };
    ASSERT_EQ(Fusionner(), 0);
    // The callback receives positions in the source, counted from 0. Such players are reported and
    // left out, yet the merge itself still returns 0.
    EXPECT_EQ(manquants, (std::vector<int>{0, 1}));
    const auto r = Lire(base);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].nom, "ANCIEN");

    // Filling a new base from the same players leaves it empty.
    manquants.clear();
    // p still holds the callback set above, so filling reports both players again. Having nobody
    // to add is no error, and the table ends with 0 records.
    CMoteurDbf m;
    CTableDbf t(m);
    ASSERT_EQ(t.Creer(dossier.filePath("NEUVE.DBF"), kChampsBase, true), 0);
    EXPECT_EQ(RemplirBase(t, Source(), p), 0);
    EXPECT_EQ(t.GetNbEnregistrements(), 0u);
    t.Fermer();
    EXPECT_EQ(manquants.size(), 2u);
}

TEST_F(Ajout, BaseFullPastTheLastNumberFailsAndKeepsTheBase) {
    // 9,999 records fill the N(4,0) numbers; one more player cannot be
    // numbered and the base stays as it was.
    {
        CMoteurDbf m;
        CTableDbf t(m);
        ASSERT_EQ(t.Creer(base, kChampsBase, true), 0);
        for (std::uint32_t n = 1; n <= kIdMax; ++n) {
            // The licences run from 1000001 upwards and are all different, and none equals
            // 1234567V, so the new player matches no old record and really needs one number more.
            DllJoueur j = Tournoi("ANCIEN", std::to_string(1000000 + n).c_str());
            ASSERT_EQ(AjouterJoueurBase(t, j, n, {}), 0);
        }
        ASSERT_EQ(t.Fermer(), 0);
    }
    const auto avant = std::filesystem::file_size(base);
    joueurs = {Tournoi("NOUVEAU", "1234567V")};
    // The new player would take number 1 and push the last old record to 10000, which does not fit
    // the field.
    EXPECT_EQ(Fusionner(), BASE_PLEINE);
    EXPECT_EQ(std::filesystem::file_size(base), avant);
    // Nothing is left beside it.
    int fichiers = 0;
    for (auto& e : std::filesystem::directory_iterator(dossier.path())) {
        (void)e;
        ++fichiers;
    }
    EXPECT_EQ(fichiers, 2) << "base and backup only";
}

TEST_F(Ajout, CopyOverReplacesWholeAndRefusesAMissingSource) {
    // Each temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before it is copied.
    std::ofstream(dossier.filePath("a")) << "nouveau contenu";
    std::ofstream(dossier.filePath("b")) << "ancien";
    std::string erreur;
    ASSERT_TRUE(CopierFichier(dossier.filePath("a"), dossier.filePath("b"), &erreur)) << erreur;
    std::ifstream in(dossier.filePath("b"));
    std::string lu((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(lu, "nouveau contenu");
    // A missing source has to be noticed before the target is touched: b still holds the text of
    // the first copy, and erreur says why the call failed.
    EXPECT_FALSE(CopierFichier(dossier.filePath("absent"), dossier.filePath("b"), &erreur));
    EXPECT_FALSE(erreur.empty());
    std::ifstream in2(dossier.filePath("b"));
    std::string lu2((std::istreambuf_iterator<char>(in2)), {});
    EXPECT_EQ(lu2, "nouveau contenu");
}
