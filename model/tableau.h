#pragma once
// One draw of an event: a knock-out draw, the event's final draw or a
// round-robin group. The draw owns its boxes and lays them out by index
// arithmetic only (see arithmetique.h for the knock-out tree).
//
// A group of n players keeps cell (row r, column c) in box r*n + c and
// player k in box n*n + k; "level" k of a group means row k, level n the
// row of player boxes.
//
// Consecutive draws of an event form a group of draws when the later ones
// carry m_Suite; qualifier and seed numbers run across such a group.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/arithmetique.h"
#include "model/boite.h"
#include "model/classement.h"
#include "model/disposition.h"
#include "plugin-sdk/surface.h"

class CStyleTableau;
class IDocumentDessin;
class IVueTableau;
struct CIconesTableau;

class CArchiveVtr;
class CDocVantrel;

// Draw types; bit 1 marks every round-robin type.
constexpr std::uint8_t TABLEAU_NORMAL = 0;
constexpr std::uint8_t TABLEAU_FINAL = 1;
constexpr std::uint8_t POULE_SIMPLE = 2;
constexpr std::uint8_t POULE_ALLER_RETOUR = 3;
constexpr std::uint8_t TABLEAU_POULE = 0x02;

// An entrant list's place for an incoming qualifier not yet numbered (-n
// stands for qualifier n).
constexpr std::int16_t ENTREE_QUALIFIE_NON_NUMEROTE = -999;

// Title field: 39 characters and the terminator.
constexpr int TAILLE_TITRE_TABLEAU = 40;
// The outgoing count is stored as a byte.
constexpr int NB_SORTANTS_TABLEAU_MAX = 255;

class CTableau {
    // First, so that the rankings below are made through it.
    IObjectFactory* m_Types;

public:
    using PointsPoule = CObjetType<IPointsPoule, TYPE_POINTS_POULE>;

    // The current ranking type, no boxes, identifier 0.
    CTableau();
    // Null means the current ranking type.
    CTableau(IObjectFactory* types, std::uint16_t identifiant);
    // A deep copy, unlinked from the other draws and without a shape.
    CTableau(const CTableau& o);
    // A deep copy of every field, links and shape included.
    CTableau& operator=(const CTableau& o);
    ~CTableau();

    IObjectFactory* GetTypes() const { return m_Types; }

    // The title typed by the referee (empty for the default title).
    const std::string& GetTitreSaisi() const { return m_Titre; }
    // Cut to what the field holds.
    void SetTitre(std::string_view titre);

    std::uint8_t GetType() const { return m_Type; }
    bool IsPoule() const { return (m_Type & TABLEAU_POULE) != 0; }
    // Passing between knock-out and group deletes every box and sets both
    // counts to 0. An unknown type is refused.
    bool SetType(std::uint8_t type);

    int GetNbBoites() const { return static_cast<int>(m_Boites.size()); }
    // Knock-out: levels from the outgoing one to the entry one. Group: players.
    int GetNbColonnes() const { return m_NbColonnes; }
    int GetNbSortants() const { return m_NbSortants; }
    // Boxes a draw of that type and size needs; -1 beyond the limits (nine
    // levels, 22 players, 255 outgoing qualifiers).
    static int CalculerNbBoites(std::uint8_t type, int colonnes, int sortants);
    // Stores both counts when the draw's type admits them. The boxes are
    // the caller's business (AllouerBoites).
    bool SetDimensions(int colonnes, int sortants);
    // Deletes the boxes beyond nb, or adds empty ones with the format.
    bool AllouerBoites(int nb, const CFormatMatch& format);

    // Null outside the boxes.
    CBoite* GetBoite(int i);
    const CBoite* GetBoite(int i) const;

    // Box layout; -1 for an index or level the draw does not have.
    int GetNiveauSortants() const;
    int GetPremiereBoiteUtile() const;
    bool IsBoiteValide(int i) const;
    int GetDernierNiveau() const;
    int GetPremiereBoiteNiveau(int k) const;
    int GetDerniereBoiteNiveau(int k) const;
    int GetNbBoitesNiveau(int k) const;
    bool IsBoiteJoueur(int i) const;
    // The boxes whose players meet in box i (player 1 and player 0); the
    // answer may lie beyond the draw, meaning that box i is no match.
    int GetBoiteJoueur1(int i) const;
    int GetBoiteJoueur2(int i) const;
    // The box that carries the outgoing mark for box i.
    int GetBoiteSortant(int i) const;

    // The first draw of the group of draws before this one's, or null.
    CTableau* GetGroupePrecedent() const;

    // Every box from the first usable one becomes empty with its own format;
    // a group's boxes keep their hidden bit.
    void ViderBoites();
    void RenouvelerIdentifiant();

    // The draw record of the tournament file, with its boxes.
    void Serialize(CArchiveVtr& ar);

    // Standings of a group's players, one per player, made through the
    // ranking type; false (and none) when the type has no standings.
    bool CreerPointsPoule();
    void LibererPointsPoule() { m_PointsPoule.clear(); }
    // Null when there is none for that player.
    IPointsPoule* GetPointsPoule(int joueur) const;

    // ---- Queries and searches (tableaurecherche.cpp) ----
    bool IsMatch(int i) const;
    bool IsMatchJoue(int i) const;
    bool IsMatchAJouer(int i) const;
    bool IsEntree(int i) const;
    bool IsProgramme(int i) const;
    // A box index, with the draw where it was found (this draw or a later
    // one of its group of draws); -1 when none. ChercherQualifieSortant
    // answers -2 when the place exists in a group but nobody holds it yet.
    int ChercherTeteSerie(int n, CTableau** trouve = nullptr);
    int ChercherQualifieEntrant(int n, CTableau** trouve = nullptr);
    int ChercherQualifieSortant(int n, CTableau** trouve = nullptr);
    int ChercherJoueur(int j) const;
    void DecalerJoueursAjout(int j);
    void DecalerJoueursSuppression(int j);

    // ---- Check and apply pairs (tableauedition.cpp) ----
    // A check answers 1 to accept, 0 to refuse (and reports its refusals
    // in the active document's messages); an apply assumes its check passed.
    int TesterJoueur(int i, int j, bool force);
    int SetJoueur(int i, int j);
    int TesterJoueurScore(int i, const CBoite& boite);
    int SetJoueurScore(int i, const CBoite& boite);
    int TesterProgrammation(int i, const CBoite& boite);
    int SetProgrammation(int i, const CBoite& boite);
    int TesterDeprogrammation(int i);
    int Deprogrammer(int i);
    int SetPrevenus(int i, const CBoite& boite);
    int TesterEnleverJoueur(int i, bool force);
    int EnleverJoueur(int i, bool force);
    int TesterTeteSerie(int i, int n);
    int SetTeteSerie(int i, int n);
    int TesterQualifieEntrant(int i, int n, int joueur);
    int SetQualifieEntrant(int i, int n, int joueur);
    int TesterQualifieSortant(int i, int n);
    int SetQualifieSortant(int i, int n);
    int TesterBoite(int i, const CBoite& boite);
    int SetBoite(int i, const CBoite& boite);
    // Box i's content goes to box k; box i takes the record (an empty box
    // when null).
    int TesterDeplacerBoite(int k, int i, const CBoite* boite);
    int DeplacerBoite(int k, int i, const CBoite* boite);

    // New column and outgoing counts (players for a group). 0, the draw
    // unchanged, for a shape beyond the limits.
    int Redimensionner(int colonnes, int sortants, const CFormatMatch& format,
                       const CTableau* source);

    // ---- Group ranking (classementpoule.cpp) ----
    // 1 when ranks were given or no match is played; 0 for a knock-out draw,
    // without a document, or without standings in the ranking type.
    int ClasserPoule(const CDocVantrel* document);

    // ---- Shape and placement (tableaugeneration.cpp) ----
    int AjusterColonnes(int nb, const CFormatMatch& format);
    int RepartirEntrees(int matches, int niveau);
    int RecalculerEntrees();
    int EntreesEnLigne();
    int EntreesEchelonnees();
    // The entrants already in the draw: players, -n for incoming qualifier
    // n, ENTREE_QUALIFIE_NON_NUMEROTE for an unnumbered one.
    int ListerJoueurs(std::vector<std::int16_t>& liste);
    // Places entrants already in seeding order (best first) on the shape
    // of m_Entrees: outgoing marks, incoming qualifiers, players and seeds.
    // 0, the draw unchanged, for a group or a list the shape cannot take.
    int PlacerEntrees(const std::vector<std::int16_t>& liste);

    // ---- With the tournament (tableaudocument.cpp, tableauverification.cpp) ----
    // The players admitted by the draw's limits among those registered in
    // the event (any event for -1), then a place for each qualifier the
    // previous group sends. 0 when there is none.
    int ListerInscrits(CDocVantrel& document, int epreuve, std::vector<std::int16_t>* liste,
                       int& nb);
    // Orders the list (MelangerJoueurs) and places it; 0, the draw
    // unchanged, for a player the document does not have.
    int PlacerJoueurs(const CDocVantrel& document, std::vector<std::int16_t>& liste);
    // The whole generation of a knock-out draw from the event's
    // registrations; refused with a message, the draw unchanged, when there
    // is nobody to place or the draw cannot hold them.
    int Generer(CDocVantrel& document, int epreuve, const CFormatMatch& format);
    // The event's name (bit 0x200000) and the draw's title (0x400000).
    void AjouterNoms(std::string& texte, std::uint32_t champs, const CDocVantrel& document) const;
    // Every fault of the draw as a message line; 1 when none that fails.
    int Verifier(CDocVantrel& document, int epreuve, int tableau);
    void ListerMatchesNonPlanifies(CDocVantrel& document, int epreuve, int tableau);
    bool IsBoiteInutilisee(int i) const;

    // The painter's layout; freed by every change of the structure.
    const CDisposition* GetDisposition() const { return m_Disposition.get(); }
    void SetDisposition(std::unique_ptr<CDisposition> disposition);
    void LibererDisposition() { m_Disposition.reset(); }

    // The painter (painter/peintretableau.h). The layout in tenths of a millimetre
    // for the surface, built once and kept; without a style it is freed
    // and the answer is 0 x 0.
    VtrTaille CalculerDisposition(const VtrMetriques* metriques, const CStyleTableau* style,
                                  int largeurPage, int hauteurPage);
    // Paints the draw with its position p at p - origin. With a view, on
    // the screen; without, on paper.
    void Dessiner(const vtr::Surface& s, const CStyleTableau& style, int xOrigine, int yOrigine,
                  const IDocumentDessin& document, int epreuve, const IVueTableau* vue) const;
    // The contents of one box in its rectangle.
    void DessinerBoite(const vtr::Surface& s, const CStyleTableau& style,
                       const CIconesTableau& icones, const VtrRect& rect,
                       const IDocumentDessin& document, int boite, const IVueTableau* vue) const;

    // Print orientation: 0 default, 1 forced portrait, 2 forced landscape.
    std::uint8_t m_Orientation = 0;
    // The last replacement of the draw through its event.
    CDate m_DateModif;
    // Ranking limits; unset means no limit.
    CClassement m_ClassementMin;
    CClassement m_ClassementMax;
    // Neighbours in the event, set by the event (not owned).
    CTableau* m_Precedent = nullptr;
    CTableau* m_Suivant = nullptr;
    bool m_Verrouille = false;
    // Continues the previous draw as one group of draws.
    bool m_Suite = false;
    // Per level: the boxes decided by a match of the level below.
    std::array<std::int16_t, NB_NIVEAUX_MAX> m_Entrees{};
    std::uint16_t m_Identifiant = 0;

private:
    // Places the subtree of a knock-out box in the layout being built.
    void DisposerBoite(const VtrMetriques* metriques, int boite, const CStyleTableau& style);
    void DessinerArbre(const vtr::Surface& s, const CStyleTableau& style, int xOrigine,
                       int yOrigine, const IDocumentDessin& document, const IVueTableau* vue,
                       const CIconesTableau& icones) const;
    void DessinerPoule(const vtr::Surface& s, const CStyleTableau& style, int xOrigine,
                       int yOrigine, const IDocumentDessin& document, const IVueTableau* vue,
                       const CIconesTableau& icones) const;

    std::string m_Titre;
    // Held by value: a draw of 511 boxes is one allocation, not 511.
    std::vector<CBoite> m_Boites;
    std::vector<PointsPoule> m_PointsPoule;
    std::unique_ptr<CDisposition> m_Disposition;
    std::uint8_t m_NbColonnes = 0;
    std::uint16_t m_NbSortants = 0;
    std::uint8_t m_Type = TABLEAU_NORMAL;
};

// The last draw of the group of draws that holds the draw.
CTableau* GetDernierTableauGroupe(CTableau* tableau);

// Steps a cursor (start with -1) through the boxes below box a in level
// order, up to the draw's last box; without tous only boxes that hold a
// player. 1 with the next box in the cursor, 0 at the end (or for a box or
// cursor that does not belong to the walk).
int ParcourirSousArbre(int a, int& curseur, const CTableau& tableau, bool tous);
