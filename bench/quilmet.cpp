// A day of 200 matches on 15 courts with their 400 players sent to the
// companion program and its file taken back (winners, scores, summons and
// players), through the host functions of a real host.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "model/commande.h"
#include "model/docvantrel.h"
#include "model/echangeselection.h"
#include "model/listecommandes.h"
#include "model/tableau.h"
#include "shell/fenetrehote.h"
#include "tests/publication/publication.h"
#include "tools/toolbox/quilmetechange.h"
#include "tools/toolbox/quilmettextes.h"

namespace {

using namespace publication;
using namespace vtr::quilmet;

// Prepares one day of planned matches, then times sending it to a file and taking back an answer.
// Fenetre stands in for the program's window: it reports the planning view on day 0 as the
// selection and does nothing else of note. The constructor of Journee fills the document, sends it
// once and turns the file sent into the companion's answer; Jour keeps that object for both
// benchmarks. The context asks for its file through a callback that reads chemin, so each
// benchmark sets chemin before its loop.
struct Fenetre : vtr::IFenetreHote {
    VtrFenetre* GetFenetre() override { return nullptr; }
    bool AjouterMenu(int, const std::string*, std::uint16_t) override { return true; }
    bool GetSelection(VtrDocument, vtr::ValeursSelection& s) override {
        s = vtr::ValeursSelection{};
        s.vues = VUE_PLANNING;
        s.jour = 0;
        return true;
    }
    std::optional<int> GetLigneListe(VtrDocument, int) override { return std::nullopt; }
    void SetSelection(VtrDocument, const vtr::SelectionLue&, std::uint16_t) override {}
};

// Not to be copied or moved once built: the context points to the table member, the callback
// captures this, and the host holds the address of fenetre.
struct Journee {
    CPublication p;
    Fenetre fenetre;
    FonctionsHote table{};
    ContexteQuilmet c;
    std::string envoi, retour, chemin;

    Journee() {
        p.Hote().SetFenetre(&fenetre);
        CDocVantrel& d = p.Doc();
        d.SetIdentifiant(77);
        InfosTournoi infos = d.m_Infos;
        infos.m_Nom = "Open";
        infos.m_Debut = CDate(1, 6, 2026);
        infos.m_Fin = CDate(2, 6, 2026);
        d.EchangerInfos(infos);
        for (int c = 0; c < 15; ++c)
            d.AjouterCourt(c, "Court " + std::to_string(c + 1));
        // Two draws of 256 entries, 200 players each: 100 first-round
        // matches of each with both sides known.
        int m = 0;
        for (int e = 0; e < 2; ++e) {
            std::vector<int> entrees;
            for (int k = 0; k < 200; ++k)
                entrees.push_back(AjouterJoueur(d, "JOUEUR" + std::to_string(e * 200 + k), "P"));
            AjouterElimination(d, AjouterEpreuve(d), 9, 1, entrees);
            CTableau& t = *d.GetTableau(e, 0);
            // Box b is fed by 2b + 1 and 2b + 2, so boxes 127 to 226 draw on 255 to 454, which are
            // 200 entry boxes. The counter m is not reset between the events, so the second draw
            // carries on from match 100.
            for (int b = 127; b < 227; ++b, ++m) {
                CBoite& x = *t.GetBoite(b);
                x.m_Date = CDate(1, 6, 2026);
                // Fifteen matches share an hour, one per court, so no court is used twice at the
                // same time. Match 0 is at 8 on court 0; match 199 is at 21 on court 4.
                x.m_Heure.Set(static_cast<std::uint8_t>(8 + m / 15), 0);
                x.m_Court = static_cast<std::int16_t>(m % 15);
            }
        }
        // Called after the tournament dates and the match dates are in place.
        d.CalculerNbJours();
        table = p.Table();
        c.doc = p.Jeton();
        c.hote = &table;
        c.capacites = LireCapacites(&table);
        c.version = "1.12.0.0";
        // The path is read when the callback runs, not when it is set, so changing chemin is
        // enough to go from the file sent to the answer.
        c.choisirCible = [this](Sens, const std::string&, std::string& ch) {
            ch = chemin;
            return kCibleFichier;
        };
        // Every question is answered yes, so nothing waits for a user.
        c.demander = [](const std::string&, const std::string&) { return true; };
        envoi = p.Sortie("VTR.pqm");
        retour = p.Sortie("QLM.pqm");
        chemin = envoi;
        // This first sending produces the text from which the answer is made.
        EnvoyerPlanning(c);
        // The companion's answer: the first side won every match, the
        // players were told.
        std::ifstream in(envoi, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        std::string t = s.str();
        // The numbers given to replace are the lengths of the texts searched for, 13 here, and
        // must follow any change to them. The text must also be present: a failed find returns
        // npos, and replace then throws.
        t.replace(t.find("src=\"Vantrel\""), 13, "src=\"Quilmet\"");
        // One turn per match. The first player's id becomes the winner, then the score and the
        // first side's notice are filled in, each search starting from the previous hit, so the
        // tags must come in that order.
        for (std::size_t i = 0; (i = t.find("<iJoueur etat=", i)) != std::string::npos;) {
            const std::size_t id = t.find("<id>", i) + 4;
            const std::string joueur = t.substr(id, t.find("</id>", id) - id);
            const std::size_t v = t.find("<vainqueur>-1</vainqueur>", i);
            t.replace(v, 25, "<vainqueur>" + joueur + "</vainqueur>");
            const std::size_t sc = t.find("<score></score>", v);
            t.replace(sc, 15, "<score>6/4 6/4</score>");
            const std::size_t pr = t.find("<bPrevenu1>0</bPrevenu1>", sc);
            t.replace(pr, 24, "<bPrevenu1>1</bPrevenu1>");
            // Jumping to the end of the match steps over its second player, who would otherwise be
            // taken for the start of another match.
            i = t.find("</match>", pr);
        }
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before it is read.
        std::ofstream(retour, std::ios::binary) << t;
    }
};

Journee& Jour() {
    static std::unique_ptr<Journee> j;
    if (!j) j = std::make_unique<Journee>();
    return *j;
}

void BM_EnvoyerJournee(benchmark::State& state) {
    Journee& j = Jour();
    j.chemin = j.envoi;
    for (auto _ : state)
        if (EnvoyerPlanning(j.c) != kEnvoye) state.SkipWithError("not sent");
    state.counters["matches"] = 200;
    // Read after the loop: the size of the last file sent.
    state.counters["octets"] = static_cast<double>(std::filesystem::file_size(j.envoi));
}
BENCHMARK(BM_EnvoyerJournee)->Unit(benchmark::kMillisecond);

void BM_RecevoirJournee(benchmark::State& state) {
    Journee& j = Jour();
    j.chemin = j.retour;
    CListeCommandes& liste = j.p.Doc().GetListeCommandes();
    for (auto _ : state) {
        if (RecevoirPlanning(j.c) != kRecuOk) state.SkipWithError("not received");
        state.PauseTiming();
        // Receiving changes the document through undoable commands. Undoing them all, emptying the
        // list and closing the messages, outside the timed part, lets each iteration start from
        // the planning as it was sent.
        while (liste.IsAnnulable())
            liste.Annuler();
        liste.Vider();
        j.p.Doc().FermerMessages();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecevoirJournee)->Unit(benchmark::kMillisecond);

} // namespace
