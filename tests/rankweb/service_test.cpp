// The update run by the worker against the local HTTPS ranking service, on
// bases written by the dBASE engine and read back by python3-dbf.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "platform/inifile.h"
#include "platform/tempdir.h"
#include "tests/dbase/pairs.h"
#include "tests/rankweb/basetest.h"
#include "tests/rankweb/lecture.h"
#include "tests/web/serveurs.h"
#include "web/common/clienthttp.h"
#include "web/rankweb/chaines.h"
#include "web/rankweb/majclassements.h"
#include "web/rankweb/reglages.h"

namespace {

using namespace vtr::rankweb;
using essai::Joueur;

class InterfaceEssai : public IInterfaceMaj {
public:
    bool Confirmer(bool demande) override {
        confirmations.push_back(demande);
        return reponse;
    }
    void AfficherIcone(bool visible) override { icone.push_back(visible); }
    void IconeSuivante() override { ++animations; }
    void DemarrerProgression() override { progression = true; }
    void ArreterProgression() override { progression = false; }
    void SetInfoBulle(const std::string& texte) override {
        bulles.push_back(texte);
        if (apresBulle) apresBulle();
    }
    void AfficherProgression(int pourcent) override { pourcents.push_back(pourcent); }

    bool reponse = true;
    std::vector<bool> confirmations, icone;
    int animations = 0;
    bool progression = false;
    std::vector<std::string> bulles;
    std::vector<int> pourcents;
    std::function<void()> apresBulle;
};

std::string Lire(const std::string& chemin) {
    return essai::LireFichier(chemin);
}

bool Existe(const std::string& chemin) {
    struct stat st {};
    return ::stat(chemin.c_str(), &st) == 0;
}

using essai::Champs;
using essai::LireParPython;

class MajClassements : public ::testing::Test {
protected:
    static void SetUpTestSuite() { serveurs_ = new Serveurs(VTR_SERVEUR_HTTPS); }
    static void TearDownTestSuite() {
        delete serveurs_;
        serveurs_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(serveurs_->bon, 0) << "the local HTTPS servers did not start"; }

    // A base BD_<type>.DBF in a new folder, its settings pointing at the
    // local service answering in the given way.
    std::string Base(const std::string& type, const std::vector<Joueur>& joueurs,
                     const std::string& mode = "ok") {
        return essai::BaseDeService(dossier_, *serveurs_, type, joueurs, mode);
    }

    int Executer(const std::string& base, bool demande = true) {
        DonneesMaj d;
        PreparerMaj(d, base, demande);
        d.http.secondesLenteur = 3;
        d.interface = &ui_;
        if (arreter_) ui_.apresBulle = [&d] { d.arret = true; };
        if (!OuvrirCurseurs(d)) return d.statut;
        if (apresOuverture_) apresOuverture_();
        MettreAJourClassements(d);
        EXPECT_TRUE(d.arret);
        EXPECT_FALSE(ui_.progression);
        FermerCurseurs(d);
        return d.statut;
    }

    std::vector<std::string> Journal(const std::string& type) {
        return essai::JournalService(*serveurs_, type);
    }
    static std::vector<int> Tailles(const std::vector<std::string>& journal) {
        return essai::Tailles(journal);
    }

    static Serveurs* serveurs_;
    vtr::TempDir dossier_{"vtrrank"};
    InterfaceEssai ui_;
    bool arreter_ = false;
    std::function<void()> apresOuverture_;
};
Serveurs* MajClassements::serveurs_ = nullptr;

TEST_F(MajClassements, CentVingtPerimesPartentParLotsDeCinquante) {
    std::vector<Joueur> joueurs = essai::Perimes(120);
    // Rankings still valid are neither sent nor touched.
    for (int i = 0; i < 4; ++i)
        joueurs.insert(joueurs.begin() + 30 * i, Joueur{essai::Licence(500 + i), 311299, "note", "15/1"});
    const std::string base = Base("LOTS", joueurs);
    const std::string avant = Lire(base);

    EXPECT_EQ(Executer(base), 0);
    EXPECT_EQ(ui_.confirmations, std::vector<bool>{true});
    EXPECT_EQ(ui_.bulles, (std::vector<std::string>{"Mise \xe0 jour des classements (50/120)",
                                                    "Mise \xe0 jour des classements (100/120)",
                                                    "Mise \xe0 jour des classements (120/120)"}));
    EXPECT_EQ(ui_.pourcents, std::vector<int>{0});
    const auto journal = Journal("LOTS");
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[0], "LICENCE=0000001A"); // the probe
    EXPECT_EQ(Tailles(journal), (std::vector<int>{1, 50, 50, 20}));
    EXPECT_EQ(journal[1].substr(0, 26), "LICENCE=" + essai::Licence(1) + ";" + essai::Licence(2) + ";");

    // The backup is the base as it was before the first batch.
    EXPECT_EQ(Lire(dossier_.filePath("BD_LOTS.BAK")), avant);
    const auto lus = LireParPython(base);
    ASSERT_EQ(lus.size(), 124u);
    for (const Joueur& j : joueurs) {
        const Champs& c = lus.at(j.licence);
        if (j.timestamp == 0) {
            EXPECT_EQ(c.at("CLT_SIMPLE"), essai::ClassementServeur(j.licence)) << j.licence;
            EXPECT_EQ(c.at("CLT_DOUBLE"), essai::ClassementServeur(j.licence)) << j.licence;
            EXPECT_EQ(c.at("TIMESTAMP"), "311230");
            EXPECT_EQ(c.at("COMMENT"), "");
        } else {
            EXPECT_EQ(c.at("CLT_SIMPLE"), "15/1");
            EXPECT_EQ(c.at("TIMESTAMP"), "311299");
            EXPECT_EQ(c.at("COMMENT"), "note");
        }
    }
}

TEST_F(MajClassements, LettreFausseLicenceInconnueEtDatePassee) {
    const std::string m = kMarqueLicenceErronee;
    std::vector<Joueur> joueurs = {
        {essai::Licence(1), 0, "gaucher", "30"},
        {essai::Licence(2, true), 0, "club ferme", "30/1"},   // wrong letter
        {"9000001" + std::string(1, LettreLicence(9000001)), 0, "", "15"}, // unknown to the service
        {essai::Licence(3), 0, m + " voir papiers", "NC"},    // now found
        {essai::Licence(4, true), 0, m, "NC"},                // still wrong
    };
    const std::string base = Base("MELANGE", joueurs, "passe");
    EXPECT_EQ(Executer(base, false), 0);
    // On an automatic start the icon shows before the probe.
    ASSERT_FALSE(ui_.icone.empty());
    EXPECT_TRUE(ui_.icone.front());
    EXPECT_EQ(ui_.confirmations, std::vector<bool>{false});
    // Licences with a wrong letter are never sent.
    EXPECT_EQ(Journal("MELANGE"), (std::vector<std::string>{
                                      "LICENCE=0000001A",
                                      "LICENCE=" + joueurs[0].licence + ";" + joueurs[2].licence + ";" +
                                          joueurs[3].licence}));
    const std::string deuxJours = std::to_string(DateDansDeuxJours());
    const auto lus = LireParPython(base);
    const Champs& a = lus.at(joueurs[0].licence);
    EXPECT_EQ(a.at("CLT_SIMPLE"), essai::ClassementServeur(joueurs[0].licence));
    EXPECT_EQ(a.at("COMMENT"), "gaucher");
    // A past expiry gives two days from now.
    EXPECT_EQ(std::stol(a.at("TIMESTAMP")), std::stol(deuxJours));
    const Champs& b = lus.at(joueurs[1].licence);
    EXPECT_EQ(b.at("CLT_SIMPLE"), "");
    EXPECT_EQ(b.at("CLT_DOUBLE"), "");
    EXPECT_EQ(b.at("COMMENT"), m + " club ferme");
    EXPECT_EQ(std::stol(b.at("TIMESTAMP")), std::stol(deuxJours));
    const Champs& c = lus.at(joueurs[2].licence);
    EXPECT_EQ(c.at("CLT_SIMPLE"), "15");
    EXPECT_EQ(c.at("TIMESTAMP"), "0");
    const Champs& d = lus.at(joueurs[3].licence);
    EXPECT_EQ(d.at("CLT_SIMPLE"), essai::ClassementServeur(joueurs[3].licence));
    EXPECT_EQ(d.at("COMMENT"), "voir papiers");
    const Champs& e = lus.at(joueurs[4].licence);
    EXPECT_EQ(e.at("CLT_SIMPLE"), "");
    EXPECT_EQ(e.at("COMMENT"), m);
}

// Hostile or failing answers: each ends with a stated status, nothing is
// written from them, batches already written and the backup stay.
TEST_F(MajClassements, ReponsesHostilesOuEnPanne) {
    struct Cas {
        const char* mode;
        int statut;
        bool sauvegarde;  // the probe passed, so the backup was made
        int lotsEcrits;   // batches of 50 written before the failure
        int requetes;     // bodies the service got
        bool premierLaisse = false; // each answer's first ranking holds a zero byte
    } cas[] = {
        {"surcharge", 2, false, 0, 1}, {"travaux", 3, false, 0, 1},  {"sansfin", 4, false, 0, 1},
        {"lettres", 4, false, 0, 1},   {"negatif", 4, false, 0, 1},  {"infini", 4, true, 0, 6},
        {"coupure", 4, true, 0, 6},    {"echec", 4, true, 1, 7},     {"zero", 0, true, 0, 3},
        {"long", 0, true, 0, 3},
        // Zero bytes do not end the answer: all but the ranking holding one
        // are written.
        {"nul", 0, true, 2, 3, true},
    };
    int n = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mode);
        const std::string type = "HOST" + std::to_string(n++);
        std::vector<Joueur> joueurs = essai::Perimes(60);
        joueurs[0].commentaire = "gaucher";
        const std::string base = Base(type, joueurs, c.mode);
        const std::string avant = Lire(base);
        ui_ = InterfaceEssai();
        EXPECT_EQ(Executer(base), c.statut);
        EXPECT_EQ(Existe(dossier_.filePath("BD_" + type + ".BAK")), c.sauvegarde);
        if (c.sauvegarde) {
            EXPECT_EQ(Lire(dossier_.filePath("BD_" + type + ".BAK")), avant);
        }
        EXPECT_EQ(static_cast<int>(Journal(type).size()), c.requetes);
        const auto lus = LireParPython(base);
        ASSERT_EQ(lus.size(), 60u);
        for (int i = 0; i < 60; ++i) {
            const Champs& ch = lus.at(joueurs[i].licence);
            const bool ecrit = i < 50 * c.lotsEcrits && !(i % 50 == 0 && c.premierLaisse);
            EXPECT_EQ(ch.at("CLT_SIMPLE"), ecrit ? essai::ClassementServeur(joueurs[i].licence) : "NC") << i;
            EXPECT_EQ(ch.at("TIMESTAMP"), ecrit ? "311230" : "0") << i;
            EXPECT_EQ(ch.at("COMMENT"), i == 0 ? "gaucher" : "") << i;
        }
    }
}

TEST_F(MajClassements, NonArretEtRienAFaire) {
    // "Non": nothing written, no backup, the icon hidden.
    std::string base = Base("REFUS", essai::Perimes(10));
    std::string avant = Lire(base);
    ui_.reponse = false;
    EXPECT_EQ(Executer(base), STATUT_REFUSE);
    EXPECT_EQ(Lire(base), avant);
    EXPECT_FALSE(Existe(dossier_.filePath("BD_REFUS.BAK")));
    ASSERT_FALSE(ui_.icone.empty());
    EXPECT_FALSE(ui_.icone.back());

    // Stopped after the first batch: that batch is written, no other sent.
    ui_ = InterfaceEssai();
    arreter_ = true;
    base = Base("ARRET", essai::Perimes(120));
    EXPECT_EQ(Executer(base), STATUT_ANNULE);
    EXPECT_EQ(Tailles(Journal("ARRET")), (std::vector<int>{1, 50}));
    auto lus = LireParPython(base);
    EXPECT_EQ(lus.at(essai::Licence(50)).at("TIMESTAMP"), "311230");
    EXPECT_EQ(lus.at(essai::Licence(51)).at("TIMESTAMP"), "0");
    arreter_ = false;

    // Nothing expired: nothing asked of the service.
    ui_ = InterfaceEssai();
    std::vector<Joueur> frais = essai::Perimes(3);
    for (auto& j : frais)
        j.timestamp = 311299;
    base = Base("FRAIS", frais);
    EXPECT_EQ(Executer(base), STATUT_A_JOUR);
    EXPECT_TRUE(Journal("FRAIS").empty());
    EXPECT_TRUE(ui_.confirmations.empty());

    // An older layout is left alone; a table of another kind is refused.
    for (const auto& [type, champs, statut] :
         {std::tuple{std::string("VIEUX"), 17, int(STATUT_A_JOUR)},
          std::tuple{std::string("AUTRE"), 22, int(STATUT_NON_OUVERTE)}}) {
        std::vector<vtr::dbase::ChampDbf> liste;
        for (int i = 0; i < champs; ++i)
            liste.push_back({{}, 'C', 10, 0});
        for (int i = 0; i < champs; ++i) {
            const std::string nom = "F" + std::to_string(i);
            std::memcpy(liste[i].nom, nom.c_str(), nom.size() + 1);
        }
        liste.push_back({{}, 0, 0, 0});
        const std::string chemin = dossier_.filePath("BD_" + type + ".DBF");
        {
            vtr::dbase::CMoteurDbf m;
            vtr::dbase::CTableDbf t(m);
            ASSERT_EQ(t.Creer(chemin, liste.data(), true), 0);
            t.ViderEnregistrement();
            ASSERT_EQ(t.AjouterEnregistrement(), 0);
            t.Fermer();
        }
        ui_ = InterfaceEssai();
        avant = Lire(chemin);
        EXPECT_EQ(Executer(chemin), statut) << type;
        EXPECT_EQ(Lire(chemin), avant) << type;
        EXPECT_TRUE(Journal(type).empty()) << type;
    }
    // No such base.
    EXPECT_EQ(Executer(dossier_.filePath("BD_ABSENT.DBF")), STATUT_NON_OUVERTE);
}

TEST_F(MajClassements, UneBaseIllisibleEnCoursNeRepeteRien) {
    const std::string base = Base("TRONQUE", essai::Perimes(120));
    // The file loses its last 50 records once the cursors are open: the
    // header still counts 120.
    apresOuverture_ = [&] {
        const std::string octets = Lire(base);
        const auto u = [&](int i) { return static_cast<unsigned char>(octets[i]); };
        const off_t entete = u(8) | u(9) << 8, enregistrement = u(10) | u(11) << 8;
        ASSERT_EQ(::truncate(base.c_str(), entete + 70 * enregistrement), 0);
    };
    EXPECT_EQ(Executer(base), STATUT_ECHEC_LOCAL);
    const auto tailles = Tailles(Journal("TRONQUE"));
    EXPECT_EQ(tailles, (std::vector<int>{1, 50, 20}));
    // The first batch is written, the second too; the records the file
    // lost are not invented.
    EXPECT_EQ(Lire(base).size(), Lire(dossier_.filePath("BD_TRONQUE.BAK")).size());
}

} // namespace
