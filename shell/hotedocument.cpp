// The records of the tournament, its events, draws, boxes and courts.

#include <cstring>

#include "model/boite.h"
#include "model/docvantrel.h"
#include "model/echangeboite.h"
#include "model/echangerecords.h"
#include "model/echangeselection.h"
#include "model/echangetournoi.h"
#include "model/lecturetableau.h"
#include "model/tableau.h"
#include "model/valeurstype.h"
#include "shell/fenetrehote.h"
#include "shell/fonctionshoteimpl.h"
#include "shell/hote.h"
#include "shell/versiondll.h"

namespace vtr {
namespace {

// What the main frame's right pane shows of that tournament, if anything.
bool PanneauDroit(VtrDocument jeton, int& epreuve, int& tableau) {
    // Fails without a host, without a window, when the window refuses the token, or when the view
    // flags show neither events nor a draw. The two outputs are then left as they were, so callers
    // must test the result before they compare them.
    CHote* hote = CHote::Courant();
    IFenetreHote* fenetre = hote ? hote->GetFenetre() : nullptr;
    ValeursSelection s;
    if (!fenetre || !fenetre->GetSelection(jeton, s)) return false;
    if ((s.vues & (VUE_EPREUVES | VUE_TABLEAU)) == 0) return false;
    epreuve = s.epreuve;
    tableau = s.tableau;
    return true;
}

char LettreSexe(std::uint32_t flags) {
    switch (flags & EPREUVE_SEXE) {
    case EPREUVE_MIXTE:
        return 'M';
    case EPREUVE_FEMMES:
        return 'F';
    default:
        return 'H';
    }
}

// Works on a wrapper that may hold no object. No object, no name and an empty name all give 0, the
// last because its first character is the terminator.
template <class W> char PremiereLettre(const W& valeur) {
    if (valeur.IsNul()) return 0;
    const char* nom = valeur->GetNom();
    return nom ? nom[0] : 0;
}

// Libraries whose version word IndicesAnciens accepts count events differently, so their number is
// converted by way of the team test; the others' number passes through as it is. The result can
// still be out of range, which is why callers test what GetEpreuve returns for null.
int IndexEpreuve(const CDocVantrel& d, int epreuve, std::uint32_t version) {
    if (!IndicesAnciens(version)) return epreuve;
    return ConvertirIndexAncien(epreuve, d.GetNbEpreuves(),
                                [&](int i) { return d.GetEpreuve(i)->IsEquipe(); });
}

int IndexTableau(const CEpreuve& e, int tableau, std::uint32_t version) {
    if (!IndicesAnciens(version)) return tableau;
    return ConvertirIndexAncien(tableau, e.GetNbTableaux(),
                                [&](int i) { return e.GetTableau(i)->IsPoule(); });
}

std::string TexteScore(const CScore& score) {
    if (score.IsNul()) return {};
    if (score->IsWO()) return "WO";
    std::string texte(TexteType(score->GetSets()));
    if (score->IsAbandon()) texte += " AB";
    if (score->IsVainqueurDefaillant()) texte += " VD";
    return texte;
}

// A box as plug-ins see it, courts named by its own tournament.
ValeursBoite Valeurs(const CDocVantrel& d, const CTableau& t, int ib) {
    // The box is used without a null test: callers must have checked that ib names an existing box
    // of this draw.
    const CBoite* b = t.GetBoite(ib);
    ValeursBoite v;
    v.joueur = b->m_Joueur;
    v.ordre = b->m_NumeroEntree;
    v.qualifieEntrant = b->GetQualifieEntrant();
    v.qualifieSortant = b->GetQualifieSortant();
    v.tete = b->GetTeteSerie();
    v.match = t.IsMatch(ib);
    // Score, planning, format and notification flags have a meaning for a match only; for other
    // boxes these fields keep their initial values.
    if (v.match) {
        v.score = TexteScore(b->m_Score);
        v.date = b->m_Date.GetTexte();
        v.heure = b->m_Heure.GetTexte();
        // The index m_NbCourts itself is excluded, because that record collects the matches
        // without court and is not a court to name.
        if (b->m_Court >= 0 && b->m_Court < d.m_NbCourts)
            v.court = d.m_Courts[static_cast<std::size_t>(b->m_Court)].m_Nom;
        v.format = PremiereLettre(b->m_Format);
        v.recoit = (b->m_Flags & BOITE_RECOIT) != 0 ? 1 : 0;
        // The numbers cross over on purpose: player 1 stands in the first box and player 0 in the
        // second. Appliquer uses the same pairing in the other direction.
        v.notifie2 = static_cast<std::int16_t>(b->GetPrevenu(0));
        v.notifie1 = static_cast<std::int16_t>(b->GetPrevenu(1));
    }
    v.inutilisee = t.IsBoiteInutilisee(ib);
    v.note = b->m_Note;
    return v;
}

} // namespace

std::int32_t VTR_CALL HoteGetTournoi(VtrDocument jeton, DllTournoi* rec) {
    const CDocVantrel* d = DocumentDuJeton(jeton);
    // A null record is a failure here, whereas the event, draw, box and slot functions take it as
    // a question about existence.
    if (!d || !rec) return 0;
    const InfosTournoi& i = d->m_Infos;
    ValeursTournoi v;
    v.nom = i.m_Nom.GetTexte();
    v.homologation = i.m_Homologation.GetTexte();
    v.debut = i.m_Debut.GetTexte();
    v.fin = i.m_Fin.GetTexte();
    v.club = i.m_Club.GetTexte();
    v.adresseClub1 = i.m_AdresseClub1.GetTexte();
    v.adresseClub2 = i.m_AdresseClub2.GetTexte();
    v.ligue = i.m_Ligue.GetTexte();
    v.jugeArbitre = i.m_JugeArbitre.GetTexte();
    v.adresseJugeArbitre1 = i.m_AdresseJugeArbitre1.GetTexte();
    v.adresseJugeArbitre2 = i.m_AdresseJugeArbitre2.GetTexte();
    v.type = d->GetNomType();
    v.identifiant = static_cast<std::int16_t>(d->GetIdentifiant());
    return RemplirTournoi(rec, v, GetVersionDllCourante()) ? 1 : 0;
}

std::int32_t VTR_CALL HoteGetEpreuve(VtrDocument jeton, std::int32_t epreuve, DllEpreuve* rec) {
    CDocVantrel* d = DocumentDuJeton(jeton);
    if (!d) return 0;
    const std::uint32_t version = GetVersionDllCourante();
    const int index = IndexEpreuve(*d, VtrArgument16(epreuve), version);
    CEpreuve* e = d->GetEpreuve(index);
    if (!e) return 0;
    // With a null record the plug-in only asks whether the event exists, and gets its answer
    // before any renumbering takes place.
    if (!rec) return 1;
    // The boxes' order numbers must be current before the plug-in reads them.
    e->NumeroterEntrees();
    ValeursEpreuve v;
    v.nom = e->GetNom();
    v.sexe = LettreSexe(e->m_Flags);
    v.equipe = e->IsEquipe();
    v.classementMax = std::string(GetTexteType(e->m_ClassementMax));
    v.consolante = static_cast<std::int16_t>(e->m_Consolation);
    v.debut = e->m_Debut.GetTexte();
    v.fin = e->m_Fin.GetTexte();
    int montree = -1, tableau = -1;
    // The pane's event is compared with the converted index, not with the number the plug-in sent.
    // If an old library's 0 converts to 2, the event is current when the pane shows 2.
    v.courante = PanneauDroit(jeton, montree, tableau) && montree == index;
    v.format = PremiereLettre(e->m_FormatMatch);
    if (!e->m_Categorie.IsNul()) v.categorie = std::string(TexteType(e->m_Categorie->GetNom()));
    v.classementMaxLong = v.classementMax;
    v.identifiant = static_cast<std::int16_t>(e->m_Identifiant);
    return RemplirEpreuve(rec, v, version) ? 1 : 0;
}

std::int32_t VTR_CALL HoteGetTableau(VtrDocument jeton, std::int32_t epreuve, std::int32_t tableau,
                                     DllTableau* rec) {
    const CDocVantrel* d = DocumentDuJeton(jeton);
    if (!d) return 0;
    const std::uint32_t version = GetVersionDllCourante();
    const int ie = IndexEpreuve(*d, VtrArgument16(epreuve), version);
    const CEpreuve* e = d->GetEpreuve(ie);
    if (!e) return 0;
    const int it = IndexTableau(*e, VtrArgument16(tableau), version);
    const CTableau* t = e->GetTableau(it);
    if (!t) return 0;
    if (!rec) return 1;
    ValeursTableau v;
    v.titre = GetTitre(*t);
    v.type = t->GetType();
    v.colonnes = static_cast<std::int16_t>(t->GetNbColonnes());
    v.sortants = static_cast<std::int16_t>(t->GetNbSortants());
    // Counts the steps back along m_Precedent for as long as the draw reached is itself a
    // continuation. For the third draw of a chain whose first has m_Suite unset, the loop adds 2;
    // a draw that continues nothing adds none.
    for (const CTableau* p = t; p->m_Suite && p->m_Precedent; p = p->m_Precedent)
        ++v.position;
    int montree = -1, montre = -1;
    // Both numbers must match: draw 1 of another event is not the current draw when the pane shows
    // draw 1 of this one.
    v.courant = PanneauDroit(jeton, montree, montre) && montree == ie && montre == it;
    v.classementMin = std::string(GetTexteType(t->m_ClassementMin));
    v.classementMax = std::string(GetTexteType(t->m_ClassementMax));
    v.orientation = t->m_Orientation;
    v.verrouille = t->m_Verrouille;
    v.classementMinLong = v.classementMin;
    v.classementMaxLong = v.classementMax;
    v.identifiant = static_cast<std::int16_t>(t->m_Identifiant);
    return RemplirTableau(rec, v, version) ? 1 : 0;
}

std::int32_t VTR_CALL HoteGetBoite(VtrDocument jeton, std::int32_t epreuve, std::int32_t tableau,
                                   std::int32_t boite, DllBoite* rec) {
    const CDocVantrel* d = DocumentDuJeton(jeton);
    if (!d) return 0;
    const std::uint32_t version = GetVersionDllCourante();
    // The event has to be found first, since converting the draw number needs that event's own
    // draws. The box number is used as sent, for old libraries too.
    const CEpreuve* e = d->GetEpreuve(IndexEpreuve(*d, VtrArgument16(epreuve), version));
    const CTableau* t =
        e ? e->GetTableau(IndexTableau(*e, VtrArgument16(tableau), version)) : nullptr;
    const int ib = VtrArgument16(boite);
    if (!t || !t->IsBoiteValide(ib)) return 0;
    const CBoite* b = t->GetBoite(ib);
    if (!b) return 0;
    if (!rec) return 1;
    return RemplirBoite(rec, Valeurs(*d, *t, ib), version) ? 1 : 0;
}

std::int32_t VTR_CALL HoteGetCourt(VtrDocument jeton, std::int32_t court, char* nom) {
    const CDocVantrel* d = DocumentDuJeton(jeton);
    const int c = VtrArgument16(court);
    if (!d || c < 0 || c >= d->m_NbCourts || c >= CDocVantrel::NB_COURTS_MAX) return 0;
    // The record here is a bare character buffer with no size word to check, so the plug-in must
    // provide room for kTailleNomCourt characters. A null pointer only asks whether the court
    // exists.
    if (nom) CopierTexteBorne(nom, kTailleNomCourt, d->m_Courts[static_cast<std::size_t>(c)].m_Nom);
    return 1;
}

std::int32_t VTR_CALL HoteGetCreneau(VtrDocument jeton, std::int32_t jour, std::int32_t court,
                                     std::int32_t creneau, DllCreneau* rec) {
    CDocVantrel* d = DocumentDuJeton(jeton);
    const int c = VtrArgument16(court);
    // Court -1 is accepted on purpose: it asks for the matches that have no court.
    if (!d || c < -1 || c >= d->m_NbCourts) return 0;
    // The planning must be built before the day and slot numbers are checked, because the limits
    // they are checked against describe the built planning.
    d->ConstruirePlanning();
    const int j = VtrArgument16(jour);
    if (j < 0 || j >= d->m_NbJours || j >= NB_JOURS_MAX) return 0;
    // The record after the last court holds the matches without court.
    const CCourt& ligne = d->m_Courts[static_cast<std::size_t>(c == -1 ? d->m_NbCourts : c)];
    const CreneauxJour& jourCourt = ligne.m_Planning[static_cast<std::size_t>(j)];
    const int s = VtrArgument16(creneau);
    if (s < 0 || s >= jourCourt.m_Nb || s >= CreneauxJour::NB_CRENEAUX_MAX) return 0;
    if (!rec) return 1;
    // The size word is read here, ahead of RemplirCreneau, because it decides which matches may be
    // reported. A record between the minimum and the full size works for this tournament's own
    // matches only.
    const std::uint16_t taille = LireTailleRecord(rec, 0);
    if (taille < kTailleMinDllCreneau) return 0;
    const Creneau& match = jourCourt.m_Creneaux[static_cast<std::size_t>(s)];
    const CDocVantrel* proprietaire = match.m_Document;
    // A record without room for the owner cannot name a linked tournament.
    if (!proprietaire || (proprietaire != d && taille < kTailleDllCreneau)) return 0;
    const CTableau* t = match.GetTableau();
    if (!t || !t->GetBoite(match.m_Boite)) return 0;
    // The opponents are read from the two boxes that feed the match, not from the match box, whose
    // player is the winner. A feeding box that does not exist gives -1.
    const CBoite* b1 = t->GetBoite(t->GetBoiteJoueur1(match.m_Boite));
    const CBoite* b2 = t->GetBoite(t->GetBoiteJoueur2(match.m_Boite));
    ValeursCreneau v;
    v.epreuve = match.m_Epreuve;
    v.tableau = match.m_Tableau;
    v.boite = match.m_Boite;
    v.joueur1 = b1 ? b1->m_Joueur : -1;
    v.joueur2 = b2 ? b2->m_Joueur : -1;
    v.boiteMatch = Valeurs(*proprietaire, *t, match.m_Boite);
    v.autreDocument = proprietaire != d;
    // A match of a linked tournament gets a token of its own, which the plug-in can pass back to
    // the host functions; otherwise the caller's token is returned. Courant cannot be null here,
    // as the token was resolved through it above.
    v.document =
        v.autreDocument
            ? CHote::Courant()->Jetons().Enregistrer(const_cast<CDocVantrel*>(proprietaire))
            : jeton;
    return RemplirCreneau(rec, v, GetVersionDllCourante()) ? 1 : 0;
}

} // namespace vtr
