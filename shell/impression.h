#pragma once
// The print job of a tournament: what the referee chose in the print
// dialog, cut into one sequence of at most 100 pages (player lists, draws,
// planning days, the messages window's lines and the pages of the print
// plug-ins), then drawn page by page on a printer, a PDF or a preview's
// recording. Print plug-ins are driven through their Print entry phase by
// phase. Everything is measured on the surfaces' metrics, so the job runs
// the same on the recording surface of the tests.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "painter/stylelogo.h"
#include "painter/styleplanning.h"
#include "painter/styletableau.h"
#include "plugin-sdk/fonctionshote.h"
#include "plugin-sdk/pointsentree.h"
#include "plugin-sdk/recordsselection.h"
#include "shell/colonnesliste.h"

class CDocVantrel;
class CFichierIni;

namespace vtr {

class CAppelsExtensions;
class CListesExtensions;
class IDocumentHote;
class SharedLibrary;

constexpr int PAGE_JOUEURS = 0;
constexpr int PAGE_TABLEAU = 1;
constexpr int PAGE_PLANNING = 2;
constexpr int PAGE_MESSAGES = 3;
// From 4: the entry of a print plug-in in the dialog's list.
constexpr int NB_ENTREES_INTEGREES = 4;
constexpr int NB_ENTREES_IMPRESSION_MAX = 32;
constexpr int NB_PAGES_IMPRESSION_MAX = 100;

// Enable flags of a "Print" title.
constexpr int DRAPEAU_TOUJOURS = 0;
constexpr int DRAPEAU_LISTE_JOUEURS = 1;
constexpr int DRAPEAU_JOUR = 2;
constexpr int DRAPEAU_EPREUVE = 3;
constexpr int DRAPEAU_TABLEAU = 4;
constexpr int DRAPEAU_BOITE = 5;
constexpr int DRAPEAU_MESSAGES = 6;

struct PageImpression {
    std::int16_t orientation = 0; // 0 default, 1 portrait, 2 landscape
    int genre = PAGE_JOUEURS;     // PAGE_*, or the entry's index from 4
    std::int16_t epreuve = -1;    // draws; the day for planning pages; -1 blank
    std::int16_t premierTableau = -1, dernierTableau = -1;
    std::int16_t page = 0;      // within its kind and event or day
    std::int16_t selection = -1; // players: -1 all, 0 those listed, 1 blank form
    PFN_Print print = nullptr;
};

// One line of the print dialog.
struct EntreeImpression {
    std::string titre;
    std::string bibliotheque; // a plug-in's file name, empty for the four built in
    SharedLibrary* handle = nullptr;
    int drapeau = DRAPEAU_TOUJOURS;
    DllImpression requete{};
};

// What the main frame shows, read as a plug-in reads it, with the rows of
// the player list when it is the left pane.
struct SelectionCadre {
    DllSelection selection{kTailleDllSelection, 0, -1, -1, -1, -1, -1, 0, -1, 255, 255};
    std::vector<int> lignesListe;     // players in the list's order
    const ColonnesListe* colonnes = nullptr; // the list's own columns
};

// The choices of one job: the print dialog fills them and the job keeps
// them from its preparation to its end.
class CSelectionImpression {
public:
    // The four built-in lines, then every title of the print libraries in
    // their order, at most 32 lines; a flag that is no digit counts as 0.
    void ConstruireEntrees(const CListesExtensions& listes);
    const std::vector<EntreeImpression>& GetEntrees() const { return m_Entrees; }
    std::vector<EntreeImpression>& GetEntrees() { return m_Entrees; }

    // Whether a line may be chosen in the current mode with the frame's
    // selection.
    bool IsActive(int entree) const;
    // Chooses a line; a line that is not active is not chosen.
    void Choisir(int entree, bool oui);
    bool IsChoisie(int entree) const;
    // Drops the chosen lines that are not active (OK of the dialog).
    void RetirerInactives();
    bool AucuneChoisie() const;

    int m_Mode = IMP_MODE_SELECTION;
    SelectionCadre m_Cadre;
    bool m_Apercu = false;

private:
    std::vector<EntreeImpression> m_Entrees;
    std::vector<bool> m_Choisies;
};

class CImpression {
public:
    // The job's messages and plug-ins go through hote and appels (none in
    // tests of the built-in pages).
    CImpression(CDocVantrel& document, IDocumentHote* hote, CAppelsExtensions* appels);
    ~CImpression();

    // Styles from "ImprimeImp", "ImprimeTab", "ImprimePln" for the surface.
    void LireStyles(CFichierIni& ini, const VtrMetriques* metriques);
    CStyleLogo& Logo() { return m_Logo; }
    CStyleTableau& StyleTableau() { return m_StyleTableau; }
    CStylePlanning& StylePlanning() { return m_StylePlanning; }
    ColonnesListe& Colonnes() { return m_Colonnes; }

    // Cuts what the selection chose into pages for a printer of these
    // metrics (its default orientation: 1 portrait, 2 landscape). The
    // selection is kept until Terminer. The page count; 0 when nothing is
    // to print. Pages past the limit are counted in GetPagesOmises.
    int Preparer(CSelectionImpression& selection, const VtrMetriques& imprimante,
                 int orientationDefaut, VtrSurface* attributs = nullptr);
    const std::vector<PageImpression>& GetPages() const { return m_Pages; }
    int GetNbPages() const { return static_cast<int>(m_Pages.size()); }
    // What the limit of 100 left out, and which kinds it was ("" if none).
    int GetPagesOmises() const { return m_Omises; }
    const std::string& GetGenresOmis() const { return m_GenresOmis; }
    bool IsMessagesImprimes() const { return m_MessagesImprimes; }

    // Beginning of printing or preview: every plug-in of the job gets its
    // output surfaces.
    void Commencer(VtrSurface* sortie, VtrSurface* attributs, bool apercu);
    // The orientation of page i (1 portrait, 2 landscape): a plug-in page
    // asks its plug-in, a built-in page has its own or the default.
    int PreparerPage(int i, VtrSurface* sortie, VtrSurface* attributs);
    // Draws page i on the surface, whose metrics are the page's.
    bool ImprimerPage(int i, VtrSurface* sortie, VtrSurface* attributs);
    // End: plug-ins end and are freed, layouts freed. The selection goes,
    // unless the preview's Print button ended the job (garderSelection).
    void Terminer(bool garderSelection);

    CSelectionImpression* GetSelection() { return m_Selection; }

    // The logo of the logo style in r (tenths converted already).
    void DessinerLogo(const Surface& s, const VtrRect& r) const;

private:
    void CompterJoueurs(const VtrMetriques& m);
    void CompterPlanning(const VtrMetriques& m);
    void CompterMessages(const VtrMetriques& m);
    void CompterTableaux(const VtrMetriques& m, int orientationDefaut);
    void CompterExtensions(VtrSurface* attributs);
    // False once the table is full (the rest counted as left out).
    bool Ajouter(const PageImpression& p, const char* genre);

    bool ImprimerPageJoueurs(const PageImpression& p, const Surface& s);
    bool ImprimerPageTableau(const PageImpression& p, const Surface& s);
    bool ImprimerPagePlanning(const PageImpression& p, const Surface& s);
    bool ImprimerPageMessages(const PageImpression& p, const Surface& s);
    void DessinerReference(const Surface& s, const VtrRect& bande, int numero) const;

    EntreeImpression* Entree(int genre);

    CDocVantrel& m_Document;
    IDocumentHote* m_Hote;
    CAppelsExtensions* m_Appels;
    CSelectionImpression* m_Selection = nullptr;
    std::vector<PageImpression> m_Pages;
    int m_Omises = 0;
    std::string m_GenresOmis;
    bool m_MessagesImprimes = false;
    bool m_Apercu = false;
    int m_OrientationDefaut = 1;
    VtrMetriques m_Imprimante{};
    ColonnesListe m_Colonnes;
    std::vector<int> m_Lignes; // players of the list (selection 0)
    // Draws the count laid out (event, draw), their layouts freed at the end.
    std::vector<std::pair<int, int>> m_Disposes;
    CStyleLogo m_Logo;
    CStyleTableau m_StyleTableau;
    CStylePlanning m_StylePlanning;
};

// Measures shared by the page count and the drawing, device units.
struct MesuresJoueurs {
    int lignesParPage = 1;
    // Each band of columns: positions in the shown columns.
    std::vector<std::vector<int>> bandes;
};
MesuresJoueurs MesurerJoueurs(const VtrMetriques& m, const ColonnesListe& c);

struct MesuresPlanning {
    int hauteurGrille = 1;  // G
    int hauteurBande = 1;   // B
    int bandesParPage = 1;  // N, at least 1
    int courtsParBande = 1; // C, at least 1
    int PagesParJour(int courts) const;
};
MesuresPlanning MesurerPlanning(const VtrMetriques& m, const CStylePlanning& style);

int LignesMessagesParPage(const VtrMetriques& m);

} // namespace vtr
