#include "types/exemple/tournoiexemple.h"

#include <stdexcept>

#include "model/docvantrel.h"
#include "model/tableau.h"

namespace {

const CDate kModification(2, 5, 2024);

struct JoueurExemple {
    const char* nom;
    const char* prenom;
    const char* classement;
    const char* club;
};

const JoueurExemple kJoueurs[] = {
    {"ARNAUD", "Julien", "15", "TC Les Pins"},    {"BERTIN", "Marc", "15/1", "AS Rivi\xE8re"},
    {"CHARRON", "Paul", "15/3", "TC Les Pins"},   {"DUVAL", "Hugo", "15/4", "ES Montval"},
    {"ESTIER", "Louis", "15/5", "AS Rivi\xE8re"}, {"FAURE", "Th\xE9o", "30", "ES Montval"},
};

void Exiger(bool ok, const char* quoi) {
    if (!ok) throw std::runtime_error(std::string("sample tournament: ") + quoi);
}

CTableau Tableau(IObjectFactory* types, std::uint16_t identifiant, int colonnes, int sortants,
                 const CFormatMatch& format) {
    CTableau t(types, identifiant);
    Exiger(t.SetType(TABLEAU_NORMAL) && t.SetDimensions(colonnes, sortants), "draw size");
    Exiger(t.AllouerBoites(CTableau::CalculerNbBoites(TABLEAU_NORMAL, colonnes, sortants), format),
           "draw boxes");
    return t;
}

void Gagner(CBoite& boite, std::int16_t joueur, const char* score) {
    boite.m_Joueur = joueur;
    boite.m_Score->SetTexte(score, 0, 0, 0);
}

void Planifier(CBoite& boite, const CDate& date, int heure, int minutes) {
    boite.m_Date = date;
    boite.m_Heure.Set(heure, minutes);
    boite.m_Court = 0;
}

} // namespace

void ConstruireTournoiExemple(CDocVantrel& doc) {
    IObjectFactory* types = doc.GetTypes();
    Exiger(types != nullptr, "no ranking type");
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
        joueur.m_Classement->SetTexte(j.classement, 0);
        Exiger(doc.AjouterJoueur(index, joueur, &doc, false) == index, "player");
        doc.GetJoueur(index)->m_DateModif = kModification;
        ++index;
    }

    CEpreuve simple(types, 1);
    simple.m_Debut = doc.m_Infos.m_Debut;
    simple.m_Fin = doc.m_Infos.m_Fin;
    Exiger(doc.AjouterEpreuve(0, simple), "event");
    CEpreuve& epreuve = *doc.GetEpreuve(0);
    epreuve.m_DateModif = kModification;
    for (int j = 0; j < index; ++j)
        doc.InscrireJoueur(j, 0, true);

    // Qualifying: four players for two places.
    CTableau qualif = Tableau(types, 1, 2, 2, epreuve.m_FormatMatch);
    qualif.SetTitre("Qualifications");
    Exiger(epreuve.AjouterTableau(0, qualif), "qualifying draw");
    CTableau& q = *epreuve.GetTableau(0);
    for (int b = 3; b <= 6; ++b)
        q.GetBoite(b)->m_Joueur = static_cast<std::int16_t>(b - 1);
    q.GetBoite(1)->SetQualifieSortant(1);
    q.GetBoite(2)->SetQualifieSortant(2);
    Gagner(*q.GetBoite(1), 2, "6/3 6/2");
    Planifier(*q.GetBoite(1), CDate(10, 5, 2024), 9, 0);
    Gagner(*q.GetBoite(2), 4, "7/5 6/4");
    Planifier(*q.GetBoite(2), CDate(10, 5, 2024), 10, 30);

    // The final draw: the two seeds and the two qualifiers.
    CTableau final = Tableau(types, 2, 3, 1, epreuve.m_FormatMatch);
    final.SetTitre("Tableau final");
    Exiger(epreuve.AjouterTableau(1, final), "final draw");
    CTableau& t = *epreuve.GetTableau(1);
    t.GetBoite(3)->m_Joueur = 0;
    t.GetBoite(3)->SetTeteSerie(1);
    t.GetBoite(4)->SetQualifieEntrant(1);
    t.GetBoite(4)->m_Joueur = 2;
    t.GetBoite(5)->SetQualifieEntrant(2);
    t.GetBoite(5)->m_Joueur = 4;
    t.GetBoite(6)->m_Joueur = 1;
    t.GetBoite(6)->SetTeteSerie(2);
    Gagner(*t.GetBoite(1), 0, "6/4 6/4");
    Planifier(*t.GetBoite(1), CDate(11, 5, 2024), 14, 0);
    Planifier(*t.GetBoite(2), CDate(11, 5, 2024), 15, 30);
    Planifier(*t.GetBoite(0), CDate(12, 5, 2024), 15, 0);
    epreuve.NumeroterEntrees();
    for (int i = 0; i < epreuve.GetNbTableaux(); ++i)
        epreuve.GetTableau(i)->m_DateModif = kModification;
}
