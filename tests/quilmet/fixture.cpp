/*
 * Builds a small tournament in a publication document and points an exchange context at it, so
 * tests can send and receive plannings without a dialog. SetUp fills the document before it hands
 * its handle and the host table to contexte. Envoyer and Recevoir leave the dialog's answer in
 * members, which the choisirCible callback reads during the call. Boite, Joueur and Etat read back
 * through the extension's own readers, not the model.
 */
#include "tests/quilmet/fixture.h"

#include "model/docvantrel.h"
#include "model/tableau.h"
#include "print/common/recordshote.h"
#include "shell/versiondll.h"
#include "tests/common/commandes.h"

namespace quilmettest {

using namespace publication;

void Echange::SetUp() {
    vtr::SetVersionDll(0x00090909);
    p.Hote().SetFenetre(&fenetre);
    CDocVantrel& d = p.Doc();
    InfosTournoi infos = d.m_Infos;
    infos.m_Nom = T("Open d'été");
    infos.m_Club = "TC Essai";
    infos.m_Debut = CDate(1, 6, 2026);
    // From 1 to 3 June, day index 1 is 2 June: the day of the planned matches and the one Fenetre
    // shows by default.
    infos.m_Fin = CDate(3, 6, 2026);
    d.EchangerInfos(infos);
    d.SetIdentifiant(4242);
    d.AjouterCourt(0, "Central");
    d.AjouterCourt(1, "Court 2");
    const char* noms[] = {"ARNAUD", "BERNARD", "CHARPENTIER", "DUFOUR",
                          "ETIENNE", "FABRE", "GARNIER", "HUBERT"};
    for (int i = 0; i < 8; ++i) {
        const int j = AjouterJoueur(d, noms[i], "Jean");
        // Licences run from 1000 to 1007 in player order; the reception tests compare against
        // these values.
        d.GetJoueur(j)->m_Licence->SetTexte(std::to_string(1000 + i).c_str(), 0);
    }
    const int e = AjouterEpreuve(d);
    AjouterElimination(d, e, 4, 1, {0, 1, 2, 3, 4, 5, 6, 7});
    CTableau& t = *d.GetTableau(e, 0);
    struct Plan {
        int boite, heure, minute, court;
    };
    // Boxes 3 to 6 are the first round and box 1 a semi-final, planned before its players are
    // known. Box 6 has a time but court -1, neither of the two courts added above.
    for (const Plan& m : {Plan{3, 10, 0, 0}, Plan{4, 10, 0, 1}, Plan{5, 11, 30, 0},
                          Plan{6, 13, 0, -1}, Plan{1, 16, 0, 0}}) {
        CBoite& b = *t.GetBoite(m.boite);
        b.m_Date = CDate(2, 6, 2026);
        b.m_Heure.Set(static_cast<std::uint8_t>(m.heure), static_cast<std::uint8_t>(m.minute));
        b.m_Court = static_cast<std::int16_t>(m.court);
    }
    // Decided already: HUBERT beat GARNIER.
    t.GetBoite(6)->m_Joueur = 7;
    t.GetBoite(6)->m_Score->SetTexte("6/1 6/1", 0, 0, 0);
    d.CalculerNbJours();

    table = p.Table();
    contexte.doc = p.Jeton();
    // The context keeps a pointer to the member, so a test that changes table.version afterwards
    // is seen by the next call.
    contexte.hote = &table;
    contexte.capacites = vtr::quilmet::LireCapacites(&table);
    contexte.version = "1.12.0.0";
    contexte.ini = p.Ini();
    contexte.section = "VtrToolbox32";
    // The answer is read when the question comes, so a test may change reponse between two calls.
    contexte.demander = [this](const std::string& q, const std::string&) {
        questions.push_back(q);
        return reponse;
    };
    contexte.choisirCible = [this](vtr::quilmet::Sens, const std::string& defaut,
                                   std::string& chemin) {
        defautPropose = defaut;
        chemin = cheminEnvoi;
        return cibleEnvoi;
    };
}

void Echange::TearDown() {
    // fenetre is declared after p and so destroyed first; the host must let go of it before that.
    p.Hote().SetFenetre(nullptr);
}

int Echange::Envoyer(int cible, const std::string& chemin) {
    cibleEnvoi = cible;
    cheminEnvoi = chemin;
    return vtr::quilmet::EnvoyerPlanning(contexte);
}

int Echange::Recevoir(const std::string& chemin) {
    cibleEnvoi = vtr::quilmet::kCibleFichier;
    cheminEnvoi = chemin;
    return vtr::quilmet::RecevoirPlanning(contexte);
}

std::string Echange::Compagnon(const std::string& contenu, const std::string& nom) {
    const std::string f = p.Sortie(nom);
    p.Ecrire("sortie/" + nom, contenu);
    return f;
}

DllBoite Echange::Boite(int epreuve, int tableau, int boite) {
    // Zeroed first, so that fields the reader leaves alone compare equal in Etat.
    DllBoite b{};
    vtr::extension::LireBoite(contexte.doc, &table, epreuve, tableau, boite, b);
    return b;
}

DllJoueur Echange::Joueur(int index) {
    DllJoueur j{};
    vtr::extension::LireJoueur(contexte.doc, &table, index, j);
    return j;
}

int Echange::Etapes() {
    return p.Doc().GetListeCommandes().GetNbCommandes();
}

std::string Echange::Etat() {
    // Reading an event numbers its entries; do it first, as any reader does.
    DllEpreuve e{};
    vtr::extension::LireEpreuve(contexte.doc, &table, 0, e);
    std::string s;
    // A draw of eight has 8 + 4 + 2 + 1 = 15 boxes.
    for (int b = 0; b < 15; ++b) {
        const DllBoite r = Boite(0, 0, b);
        s.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    for (int j = 0; j < p.Doc().GetNbJoueurs(); ++j) {
        const DllJoueur r = Joueur(j);
        s.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return s;
}

std::string Xpath(const std::string& fichier, const std::string& expression) {
    const essai::Resultat r = essai::Executer({"xmllint", "--xpath", expression, fichier});
    std::string s = r.sortie;
    while (!s.empty() && s.back() == '\n')
        s.pop_back();
    return s;
}

} // namespace quilmettest
