// The companion program's planning file taken back, over any bytes,
// through the host functions onto a tournament with a planned day: a file
// gives an outcome, leaves no working copy behind, and whatever it
// committed undoes whole.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "model/docvantrel.h"
#include "model/echangeselection.h"
#include "model/epreuve.h"
#include "model/interfacemodele.h"
#include "model/listecommandes.h"
#include "model/tableau.h"
#include "platform/tempdir.h"
#include "shell/documentmodele.h"
#include "shell/fenetrehote.h"
#include "shell/hote.h"
#include "tests/common/hotetypetest.h"
#include "tools/toolbox/quilmetechange.h"
#include "tools/toolbox/quilmettextes.h"

namespace {

// Stands in for the main window: no native window, no list line, and new selections are dropped.
// The selection it reports is the planning view at day 1, which the transfer needs to find the day
// that Remplir plans.
struct Fenetre : vtr::IFenetreHote {
    VtrFenetre* GetFenetre() override { return nullptr; }
    bool AjouterMenu(int, const std::string*, std::uint16_t) override { return true; }
    bool GetSelection(VtrDocument, vtr::ValeursSelection& s) override {
        s = vtr::ValeursSelection{};
        s.vues = VUE_PLANNING;
        s.jour = 1;
        return true;
    }
    std::optional<int> GetLigneListe(VtrDocument, int) override { return std::nullopt; }
    void SetSelection(VtrDocument, const vtr::SelectionLue&, std::uint16_t) override {}
};

// Eight players in a draw of three rounds, five matches planned on the
// second of three days; the identifiers the seed files carry.
void Remplir(CDocVantrel& d) {
    // This number, the 200 and 300 below and the licences 1000 to 1007 must stay in step with the
    // seed files, or the seeds no longer match this tournament.
    d.SetIdentifiant(4242);
    d.m_Infos.m_Nom = "Open";
    d.m_Infos.m_Debut = CDate(1, 6, 2026);
    d.m_Infos.m_Fin = CDate(3, 6, 2026);
    d.AjouterCourt(0, "Central");
    d.AjouterCourt(1, "Court 2");
    for (int i = 0; i < 8; ++i) {
        CJoueur j(d.GetTypes(), false);
        j.m_Nom = std::string("JOUEUR") + static_cast<char>('A' + i);
        j.m_Prenom = "Jean";
        j.m_Licence->SetTexte(std::to_string(1000 + i).c_str(), 0);
        d.AjouterJoueur(d.GetNbJoueurs(), j, nullptr, false, false);
    }
    CEpreuve e(d.GetTypes(), 200);
    d.AjouterEpreuve(0, e);
    // Fetched back from the document, because the draw has to go into the event held there and not
    // into the local e.
    CEpreuve& ep = *d.GetEpreuve(0);
    CTableau t(d.GetTypes(), 300);
    t.SetType(TABLEAU_NORMAL);
    t.SetDimensions(4, 1);
    t.AllouerBoites(CTableau::CalculerNbBoites(TABLEAU_NORMAL, 4, 1), ep.m_FormatMatch);
    // Four columns make 8 + 4 + 2 + 1 = 15 boxes, numbered 0 to 14; the eight entrants take the
    // last ones, 7 to 14.
    for (int k = 0; k < 8; ++k)
        t.GetBoite(7 + k)->m_Joueur = static_cast<std::int16_t>(k);
    // Hour and court follow from the box number: box 4 is set at 12:00 on court 0, box 5 at 13:00
    // on court 1. No two of the five share an hour.
    for (const int b : {1, 3, 4, 5, 6}) {
        CBoite& m = *t.GetBoite(b);
        m.m_Date = CDate(2, 6, 2026);
        m.m_Heure.Set(static_cast<std::uint8_t>(8 + b), 0);
        m.m_Court = static_cast<std::int16_t>(b % 2);
    }
    // Player 7, who enters in box 14, also stands in box 6, so one planned box already has its
    // player.
    t.GetBoite(6)->m_Joueur = 7;
    // The draw is handed over once it is filled, and the days are counted last, when the dates are
    // all in place.
    ep.AjouterTableau(0, t);
    d.CalculerNbJours();
}

[[noreturn]] void Faute(const char* quoi) {
    std::fprintf(stderr, "fuzz_quilmet: %s\n", quoi);
    std::abort();
}

} // namespace

// The host, its window and the folder last for the whole process, while the tournament is built
// anew for each input because a transfer may change it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CHoteTypeTest types;
    static CInterfaceModeleFixee installe(types);
    static vtr::CHote hote;
    static Fenetre fenetre;
    static vtr::TempDir dossier("vtrfuzzqlm");
    static const std::string chemin = dossier.filePath("QLM-VTR.pqm");
    // A static initialiser runs once, so the window is attached on the first call only; the comma
    // gives the value true.
    static const bool lie = (hote.SetFenetre(&fenetre), true);
    (void)lie;
    {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CDocVantrel doc;
    Remplir(doc);
    vtr::CDocumentModele modele(doc, hote);
    // The context keeps a pointer to this local table, so it must live until RecevoirPlanning has
    // returned.
    FonctionsHote table = hote.Appels().GetModeleTable();
    vtr::quilmet::ContexteQuilmet c;
    c.doc = modele.GetJeton();
    c.hote = &table;
    c.capacites = vtr::quilmet::LireCapacites(&table);
    c.version = "1.12.0.0";
    // Answers the choice of a file with the one just written. The path is static, so the lambda
    // uses it without a capture.
    c.choisirCible = [](vtr::quilmet::Sens, const std::string&, std::string& p) {
        p = chemin;
        return vtr::quilmet::kCibleFichier;
    };
    // Says yes to every question, so that no transfer stops at a confirmation.
    c.demander = [](const std::string&, const std::string&) { return true; };

    const int issue = vtr::quilmet::RecevoirPlanning(c);
    // This holds for refusals as well: each code returned must have a text to show.
    if (vtr::quilmet::TexteQuilmet(static_cast<std::uint32_t>(issue)).empty())
        Faute("an outcome without its text");
    if (doc.m_Copie) Faute("a working copy left behind");
    CListeCommandes& liste = doc.GetListeCommandes();
    if (liste.GetNbCommandes() > 2) Faute("more than the two steps of a transfer");
    // Ends because the count was checked above: two steps at most, and each one must undo.
    while (liste.IsAnnulable())
        if (!liste.Annuler()) Faute("a step that does not undo");
    return 0;
}
