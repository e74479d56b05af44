/*
 * Builds a small tournament in the document it is given: the general details, six players, one
 * event, then a qualifying draw for two places and the final draw it feeds. The type's name
 * selects a row of rankings and scores, and each of these is written through the type's own
 * objects and read back for comparison. Steps checked through Exiger stop the build by throwing.
 * Player indexes and box numbers tie the parts together, so players come first, and the winners of
 * the qualifying draw must be the ones placed as qualifiers in the final draw.
 */
#include "types/exemple/tournoiexemple.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "model/docvantrel.h"
#include "model/tableau.h"

namespace {

const CDate kModification(2, 5, 2024);

struct JoueurExemple {
    const char* nom;
    const char* prenom;
    const char* club;
};

// The position in this array is the player's index in the document and in the draws, and also
// selects his ranking in TextesType. Players 0 and 1 go straight to the final draw, 2 to 5 play
// the qualifying matches.
const JoueurExemple kJoueurs[] = {
    {"ARNAUD", "Julien", "TC Les Pins"},  {"BERTIN", "Marc", "AS Rivi\xE8re"},
    {"CHARRON", "Paul", "TC Les Pins"},   {"DUVAL", "Hugo", "ES Montval"},
    {"ESTIER", "Louis", "AS Rivi\xE8re"}, {"FAURE", "Th\xE9o", "ES Montval"},
};
// Also sizes the rankings of each kTextes row. After adding a player, every row needs one more
// ranking, as a missing one would be a null pointer.
constexpr int kNbJoueurs = sizeof kJoueurs / sizeof kJoueurs[0];

// What differs from one type to another: the rankings of the players, best
// first (the first two are the seeds), in the type's own scale, and the
// scores of the three matches played (the two qualifying matches, then the
// first semi-final), in its own notation.
struct TextesType {
    // Names that share one row of texts; a null fills the second place when there is only one, and
    // TextesDe skips it.
    const char* types[2];
    const char* classements[kNbJoueurs];
    const char* scores[3];
};

// The Swiss classes are those of the settings file shipped beside the types;
// table-tennis sets are of 21 points, the format an event starts with.
const TextesType kTextes[] = {
    {{"FFT", "FFTeq"},
     {"15", "15/1", "15/3", "15/4", "15/5", "30"},
     {"6/3 6/2", "7/5 6/4", "6/4 6/4"}},
    {{"Swiss", nullptr},
     {"N4 N150", "R2 4.350", "R3 3.400", "R4 2.750", "R5 2.100", "R6 1.600"},
     {"6/3 6/2", "7/5 6/4", "6/4 6/4"}},
    {{"FFTT", nullptr},
     {"N250", "N640", "25", "40", "55", "70"},
     {"21/15 21/18", "21/17 19/21 21/16", "23/21 21/19"}},
    {{"FRBTT", nullptr},
     {"B2", "B6", "C0", "C4", "D2", "E0"},
     {"21/15 21/18", "21/17 19/21 21/16", "23/21 21/19"}},
    {{"FROTTBF", nullptr},
     {"A12", "B2", "B5", "C3", "D6", "E1"},
     {"21/15 21/18", "21/17 19/21 21/16", "23/21 21/19"}},
    {{"ERT", nullptr},
     {"B4", "B", "C2", "C", "D0", "E6"},
     {"21/15 21/18", "21/17 19/21 21/16", "23/21 21/19"}},
};

// The name must match exactly, case included. The reference returned points into the constant
// table, so it stays valid for the whole run.
const TextesType& TextesDe(std::string_view type) {
    for (const TextesType& t : kTextes)
        for (const char* nom : t.types)
            if (nom && type == nom) return t;
    throw std::runtime_error("sample tournament: no texts for type " + std::string(type));
}

void Exiger(bool ok, const std::string& quoi) {
    if (!ok) throw std::runtime_error("sample tournament: " + quoi);
}

// The box count is computed from the same type, columns and places as the dimensions just set; the
// two must stay in step.
CTableau Tableau(IObjectFactory* types, std::uint16_t identifiant, int colonnes, int sortants,
                 const CFormatMatch& format) {
    CTableau t(types, identifiant);
    Exiger(t.SetType(TABLEAU_NORMAL) && t.SetDimensions(colonnes, sortants), "draw size");
    Exiger(t.AllouerBoites(CTableau::CalculerNbBoites(TABLEAU_NORMAL, colonnes, sortants), format),
           "draw boxes");
    return t;
}

// A text the type does not read would leave an empty value in the sample,
// or one that shows otherwise than written.
bool MemeTexte(const char* lu, const char* voulu) {
    // A null text counts as a mismatch and never reaches strcmp.
    return lu && std::strcmp(lu, voulu) == 0;
}

void Classer(CJoueur& joueur, const char* classement) {
    joueur.m_Classement->SetTexte(classement, 0);
    // Being non-empty is not enough: a ranking read as a neighbouring one would still show another
    // text, which the comparison catches.
    Exiger(!joueur.m_Classement->IsVide() && MemeTexte(joueur.m_Classement->GetTexte(), classement),
           std::string("ranking not read as written: ") + classement);
}

// A match is recorded in the box its winner moves into: that box takes the winner's index and the
// score.
void Gagner(CBoite& boite, std::int16_t joueur, const char* score) {
    boite.m_Joueur = joueur;
    boite.m_Score->SetTexte(score, 0, 0, 0);
    Exiger(!boite.m_Score->IsVide() && boite.m_Score->IsValide() &&
               MemeTexte(boite.m_Score->GetTexte(), score),
           std::string("score not read as written: ") + score);
}

void Planifier(CBoite& boite, const CDate& date, int heure, int minutes) {
    boite.m_Date = date;
    boite.m_Heure.Set(heure, minutes);
    // Court 0 is the only one the document is given, named "Court 1".
    boite.m_Court = 0;
}

} // namespace

void ConstruireTournoiExemple(CDocVantrel& doc, std::string_view type) {
    IObjectFactory* types = doc.GetTypes();
    Exiger(types != nullptr, "no ranking type");
    const TextesType& textes = TextesDe(type);
    doc.SetIdentifiant(54);
    doc.m_Infos.m_Debut = CDate(10, 5, 2024);
    doc.m_Infos.m_Fin = CDate(12, 5, 2024);
    doc.m_Infos.m_Nom = "Tournoi exemple";
    doc.m_Infos.m_Club = "Tennis Club Exemple";
    doc.m_Infos.m_JugeArbitre = "Jean Arbitre";
    doc.m_NbCourts = 1;
    doc.m_Courts[0].m_Nom = "Court 1";

    int index = 0;
    for (const JoueurExemple& j : kJoueurs) {
        CJoueur joueur(types, false);
        joueur.m_Nom = j.nom;
        joueur.m_Prenom = j.prenom;
        joueur.m_Club = j.club;
        Classer(joueur, textes.classements[index]);
        // The draws below refer to players by index, so each must land exactly where it was asked
        // to go.
        Exiger(doc.AjouterJoueur(index, joueur, &doc, false) == index, "player");
        doc.GetJoueur(index)->m_DateModif = kModification;
        ++index;
    }

    CEpreuve simple(types, 1);
    simple.m_Debut = doc.m_Infos.m_Debut;
    simple.m_Fin = doc.m_Infos.m_Fin;
    Exiger(doc.AjouterEpreuve(0, simple), "event");
    // From here on the event is changed through the document's pointer, not through the local
    // simple.
    CEpreuve& epreuve = *doc.GetEpreuve(0);
    epreuve.m_DateModif = kModification;
    for (int j = 0; j < index; ++j)
        doc.InscrireJoueur(j, 0, true);

    // Qualifying: four players for two places.
    CTableau qualif = Tableau(types, 1, 2, 2, epreuve.m_FormatMatch);
    qualif.SetTitre("Qualifications");
    Exiger(epreuve.AjouterTableau(0, qualif), "qualifying draw");
    CTableau& q = *epreuve.GetTableau(0);
    // The boxes feeding box k are 2k+1 and 2k+2. Boxes 3 to 6 take players 2 to 5, so 2 meets 3
    // for box 1, and 4 meets 5 for box 2.
    for (int b = 3; b <= 6; ++b)
        q.GetBoite(b)->m_Joueur = static_cast<std::int16_t>(b - 1);
    q.GetBoite(1)->SetQualifieSortant(1);
    q.GetBoite(2)->SetQualifieSortant(2);
    Gagner(*q.GetBoite(1), 2, textes.scores[0]);
    Planifier(*q.GetBoite(1), CDate(10, 5, 2024), 9, 0);
    Gagner(*q.GetBoite(2), 4, textes.scores[1]);
    Planifier(*q.GetBoite(2), CDate(10, 5, 2024), 10, 30);

    // The final draw: the two seeds and the two qualifiers.
    CTableau final = Tableau(types, 2, 3, 1, epreuve.m_FormatMatch);
    final.SetTitre("Tableau final");
    Exiger(epreuve.AjouterTableau(1, final), "final draw");
    CTableau& t = *epreuve.GetTableau(1);
    // Qualifiers 1 and 2 must be the winners recorded above in qualifying boxes 1 and 2, here
    // players 2 and 4. The seeds, players 0 and 1, stand at the two ends and can only meet in box
    // 0.
    t.GetBoite(3)->m_Joueur = 0;
    t.GetBoite(3)->SetTeteSerie(1);
    t.GetBoite(4)->SetQualifieEntrant(1);
    t.GetBoite(4)->m_Joueur = 2;
    t.GetBoite(5)->SetQualifieEntrant(2);
    t.GetBoite(5)->m_Joueur = 4;
    t.GetBoite(6)->m_Joueur = 1;
    t.GetBoite(6)->SetTeteSerie(2);
    // Player 0 beats player 2 in the first semi-final. Boxes 2 and 0 get a time but no winner, so
    // the sample also holds matches still to be played.
    Gagner(*t.GetBoite(1), 0, textes.scores[2]);
    Planifier(*t.GetBoite(1), CDate(11, 5, 2024), 14, 0);
    Planifier(*t.GetBoite(2), CDate(11, 5, 2024), 15, 30);
    Planifier(*t.GetBoite(0), CDate(12, 5, 2024), 15, 0);
    epreuve.NumeroterEntrees();
    for (int i = 0; i < epreuve.GetNbTableaux(); ++i)
        epreuve.GetTableau(i)->m_DateModif = kModification;
}
