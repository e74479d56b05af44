// The document's message lines.
#include "model/docvantrel.h"

#include <map>
#include <optional>

#include "model/chaineformat.h"
#include "model/chaines.h"
#include "model/interfacemodele.h"
#include "model/lecturetableau.h"
#include "model/nombres.h"
#include "model/valeurstype.h"

namespace {

// Identifiers in the string table. The texts for registrations, the earlier-round losers and a
// cancelled time are loaded through ChargerChaineFormat1, which inserts an argument; the others
// are used as they are.
constexpr std::uint32_t IDS_COMMENTAIRES = 3174;
constexpr std::uint32_t IDS_MATCHES_DE = 5035;
constexpr std::uint32_t IDS_A_JOUER = 5036;
constexpr std::uint32_t IDS_VICTOIRE = 5037;
constexpr std::uint32_t IDS_DEFAITE = 5038;
constexpr std::uint32_t IDS_INSCRITS_EPREUVE = 5042;
constexpr std::uint32_t IDS_PALMARES = 5043;
constexpr std::uint32_t IDS_VAINQUEUR = 5044;
constexpr std::uint32_t IDS_N_FINALISTE = 5045;
constexpr std::uint32_t IDS_FINALISTE = 5046;
constexpr std::uint32_t IDS_PAS_DE_TABLEAU_FINAL = 5181;
constexpr std::uint32_t IDS_MATCH_DEPROGRAMME = 5182;

} // namespace

// The position comes from the interface and is asked for at each use instead of being stored here.
int CDocVantrel::GetIndexDocument() const {
    return InterfaceModele().GetIndexDocument(*this);
}

void CDocVantrel::NotifierMessages() {
    InterfaceModele().MessagesModifies(*this);
}

// With an empty texte the string is shown as it stands, cut to LONGUEUR_MESSAGE_MAX; otherwise
// texte is inserted into it as the argument. Either way the line goes out through AfficherMessage.
void CDocVantrel::AfficherMessageId(std::uint32_t idChaine, int joueur, int epreuve, int tableau,
                                    int boite, int position, std::string_view texte) {
    std::string message;
    if (texte.empty()) {
        message = Chaine(idChaine);
        if (message.size() > LONGUEUR_MESSAGE_MAX) message.resize(LONGUEUR_MESSAGE_MAX);
    } else {
        message = ChargerChaineFormat1(idChaine, texte);
    }
    AfficherMessage(message, joueur, epreuve, tableau, boite, position);
}

// Adds one line with a reference to what it is about, -1 standing for a part that does not apply.
// POSITION_DOCUMENT is replaced by this document's real position before the reference is stored.
// The player's name is passed as text beside the number, and stays empty when the number names
// nobody. The interface is notified after each line.
void CDocVantrel::AfficherMessage(std::string_view texte, int joueur, int epreuve, int tableau,
                                  int boite, int position) {
    if (position == POSITION_DOCUMENT) position = GetIndexDocument();
    ReferenceMessage reference;
    reference.Set(joueur, epreuve, tableau, boite, position);
    std::string nom;
    if (const CJoueur* j = GetJoueur(joueur)) j->Formater(nom, CHAMP_NOM | CHAMP_PRENOM, this);
    m_Messages.AjouterMessage(reference, 0, texte, nom);
    NotifierMessages();
}

void CDocVantrel::FermerMessages() {
    m_Messages.Detruire();
    NotifierMessages();
}

void CDocVantrel::SetTitreMessages(std::string_view titre) {
    m_Messages.SetTitre(titre);
    NotifierMessages();
}

// Passes on that the document at this position has closed, so that the list can deal with lines
// that refer to it.
void CDocVantrel::DocumentFerme(int position) {
    m_Messages.DocumentFerme(position);
    NotifierMessages();
}

// Counts the event's registered players for each ranking of the scale, then writes one line per
// ranking held and a total. The return value is the total. Team events and unknown events return 0
// before the old messages are closed, so they stay on display.
int CDocVantrel::AfficherInscritsParClassement(int e) {
    const CEpreuve* epreuve = GetEpreuve(e);
    if (!epreuve || epreuve->IsEquipe() || !m_Types) return 0;
    FermerMessages();
    CClassement echelle(m_Types);
    if (echelle.IsNul()) return 0;
    std::map<std::int32_t, int> comptes;
    // Suivant is called before the first read, so each walk of the scale has to begin with
    // Premier. This first walk creates a zero count per value, which lets the counting below
    // recognise the values that belong to the scale.
    echelle.Premier();
    while (echelle.Suivant())
        comptes[echelle->GetValeur()] = 0;
    int inscrits = 0;
    for (int j = GetNbJoueurs() - 1; j >= 0; --j) {
        const CJoueur& joueur = *m_Joueurs[static_cast<std::size_t>(j)];
        if (!joueur.IsInscrit(e)) continue;
        // Counted before the ranking is looked at: a player with no ranking, or with one outside
        // the scale, appears in the total but in no line. With 10 registered of whom 2 are
        // unranked, the lines add up to 8 and the total says 10.
        ++inscrits;
        const CClassement& classement = joueur.GetClassement();
        if (IsVideType(classement)) continue;
        if (auto it = comptes.find(classement->GetValeur()); it != comptes.end()) ++it->second;
    }
    m_Messages.SetTitre(ChargerChaineFormat1(IDS_INSCRITS_EPREUVE, epreuve->GetNom()));
    echelle->SetTexte(nullptr, static_cast<std::uint8_t>(epreuve->m_Flags & 3));
    // A second walk, not a pass over the map, so the lines follow the order of the scale and its
    // object can supply each label. Rankings that nobody holds are skipped.
    echelle.Premier();
    while (echelle.Suivant()) {
        const auto it = comptes.find(echelle->GetValeur());
        if (it == comptes.end() || it->second == 0) continue;
        std::string ligne(TexteType(echelle->GetTexte()));
        ligne += " :\t";
        vtr::AjouterEntier(ligne, it->second);
        AfficherMessage(ligne, -1, e, -1, -1, POSITION_DOCUMENT);
    }
    std::string total = "Total :\t";
    vtr::AjouterEntier(total, inscrits);
    AfficherMessage(total, -1, e, -1, -1, POSITION_DOCUMENT);
    return inscrits;
}

// Gives boxes a way to turn a court number into its name without knowing the document. The
// function holds this, so it must not outlive the document. A number outside the courts in use
// gives no name.
NomCourt CDocVantrel::GetNomCourt() const {
    return [this](std::int16_t court) -> std::optional<std::string> {
        if (court < 0 || court >= m_NbCourts) return std::nullopt;
        return m_Courts[static_cast<std::size_t>(court)].m_Nom;
    };
}

// An unknown player, such as the -1 of an empty box, gives an empty text, so callers can join the
// result to a label untested.
std::string CDocVantrel::TexteJoueur(int joueur, std::uint32_t champs) const {
    std::string texte;
    if (const CJoueur* j = GetJoueur(joueur)) j->Formater(texte, champs, this);
    return texte;
}

// Lists the player's matches in all draws, played or not, and returns whether at least one line
// was written. An unknown player returns false before the current messages are closed.
bool CDocVantrel::AfficherMatchesJoueur(int p) {
    if (!GetJoueur(p)) return false;
    FermerMessages();
    constexpr std::uint32_t champs = CHAMP_NOM | CHAMP_PRENOM | CHAMP_CLASSEMENT | CHAMP_ASSIMILE;
    constexpr std::uint32_t champsBoite = CHAMP_BOITE_SCORE | CHAMP_BOITE_JOUR_SEMAINE |
                                          CHAMP_BOITE_JOUR | CHAMP_BOITE_NOM_MOIS |
                                          CHAMP_BOITE_HEURE | CHAMP_BOITE_COURT;
    m_Messages.SetTitre(Chaine(IDS_MATCHES_DE) + TexteJoueur(p, champs));
    const NomCourt nomCourt = GetNomCourt();
    bool ecrit = false;
    // Writes one match: the opponent, the state, then score, time and court taken from the match
    // box. No player is given in the reference, since the title already names the one concerned,
    // but the line still leads to the match.
    const auto ecrire = [&](int e, int t, const CTableau& tableau, int adversaire,
                            std::uint32_t idEtat, int match) {
        std::string ligne = TexteJoueur(adversaire, champs);
        ligne += Chaine(idEtat);
        if (!ligne.empty()) ligne += ' ';
        tableau.GetBoite(match)->AjouterTexte(ligne, champsBoite, nomCourt);
        AfficherMessage(ligne, -1, e, t, match, POSITION_DOCUMENT);
        ecrit = true;
    };
    for (int e = 0; e < GetNbEpreuves(); ++e) {
        const CEpreuve& epreuve = *m_Epreuves[static_cast<std::size_t>(e)];
        for (int t = 0; t < epreuve.GetNbTableaux(); ++t) {
            const CTableau& tableau = *epreuve.GetTableau(t);
            if (tableau.IsPoule()) {
                const int n = tableau.GetNbColonnes();
                // In a pool of n columns the match boxes are 0 to n * n - 1, so n = 4 goes from 15
                // down to 0. Each one opposes the players of two other boxes, found through
                // GetBoiteJoueur1 and GetBoiteJoueur2, and IsMatch drops the boxes that are no
                // match.
                for (int d = n * n - 1; d >= 0; --d) {
                    const int ligneJoueur = tableau.GetBoite(tableau.GetBoiteJoueur1(d))->m_Joueur;
                    const int colonneJoueur =
                        tableau.GetBoite(tableau.GetBoiteJoueur2(d))->m_Joueur;
                    if ((ligneJoueur != p && colonneJoueur != p) || !tableau.IsMatch(d)) continue;
                    const int adversaire = ligneJoueur == p ? colonneJoueur : ligneJoueur;
                    const int vainqueur = tableau.GetBoite(d)->m_Joueur;
                    // A match with no opponent yet, or with no winner in its box, is still to be
                    // played. Testing this first keeps an empty winner from being reported as a
                    // defeat.
                    const std::uint32_t id = adversaire == -1 || vainqueur == -1 ? IDS_A_JOUER
                                             : vainqueur == p                    ? IDS_VICTOIRE
                                                                                 : IDS_DEFAITE;
                    ecrire(e, t, tableau, adversaire, id, d);
                }
                continue;
            }
            const int premiere = tableau.GetPremiereBoiteUtile();
            // Box numbers fall from the first round towards the final, so going down lists the
            // matches in the order of the rounds. The first usable box is left out because no
            // further match of this draw follows it.
            for (int k = tableau.GetNbBoites() - 1; k > premiere; --k) {
                if (tableau.GetBoite(k)->m_Joueur != p) continue;
                // Boxes 2m+1 and 2m+2 feed match m, and the opponent sits in the other one of the
                // pair. The player in box 5 plays match 2 against box 6, and the player in box 6
                // plays match 2 against box 5.
                const int match = (k - 1) / 2;
                // The player leaves the draw as a qualifier from this box: the next match would
                // lie before the usable boxes.
                if (match < premiere) continue;
                const int adversaire = tableau.GetBoite(k % 2 ? k + 1 : k - 1)->m_Joueur;
                const CBoite& boiteMatch = *tableau.GetBoite(match);
                std::uint32_t id = IDS_A_JOUER;
                if (adversaire != -1 && boiteMatch.m_Joueur != -1) {
                    const bool defaillant =
                        !boiteMatch.m_Score.IsNul() && boiteMatch.m_Score->IsVainqueurDefaillant();
                    // When the score marks the winner as defaulting, the result is turned round.
                    // The player found in the match box then gives true != true, a defeat, and the
                    // opponent gives false != true, a victory.
                    id = (boiteMatch.m_Joueur == p) != defaillant ? IDS_VICTOIRE : IDS_DEFAITE;
                }
                ecrire(e, t, tableau, adversaire, id, match);
            }
        }
    }
    m_Messages.SetTitre({});
    NotifierMessages();
    return ecrit;
}

// Writes the honours of one event, or of all of them when e is -1. For each final draw it gives
// the winner, then the beaten players of the final and of up to two rounds before it.
void CDocVantrel::AfficherPalmares(int e) {
    FermerMessages();
    m_Messages.SetTitre(Chaine(IDS_PALMARES));
    constexpr std::uint32_t champs = CHAMP_NOM | CHAMP_PRENOM | CHAMP_CLASSEMENT | CHAMP_CLUB |
                                     CHAMP_NATIONALITE | CHAMP_ASSIMILE;
    for (int i = 0; i < GetNbEpreuves(); ++i) {
        if (e != -1 && e != i) continue;
        const CEpreuve& epreuve = *m_Epreuves[static_cast<std::size_t>(i)];
        const std::string nom = epreuve.GetNom();
        bool trouve = false;
        for (int t = 0; t < epreuve.GetNbTableaux(); ++t) {
            const CTableau& tableau = *epreuve.GetTableau(t);
            // A final draw is a knockout one with a single qualifier. Pools, draws that qualify
            // several players and draws without boxes have no single winner to announce.
            if (tableau.IsPoule() || tableau.GetNbSortants() != 1 || tableau.GetNbBoites() == 0)
                continue;
            trouve = true;
            AfficherMessage(nom + " - " + GetTitre(tableau), -1, i, -1, -1, POSITION_DOCUMENT);
            if (tableau.IsMatchJoue(0)) {
                const CBoite& finale = *tableau.GetBoite(0);
                std::string ligne = Chaine(IDS_VAINQUEUR) + TexteJoueur(finale.m_Joueur, champs);
                ligne += " (";
                ligne += GetTexteType(finale.m_Score);
                ligne += ")";
                AfficherMessage(ligne, -1, i, t, 0, POSITION_DOCUMENT);
            }
            // Level 0 is the final, 1 the semi-finals and 2 the quarter-finals. Stopping before
            // the last level leaves out its boxes, which are entries into the draw and not
            // matches.
            for (int tour = 0; tour <= 2 && tour < tableau.GetDernierNiveau(); ++tour) {
                std::string titre;
                if (tour == 0) {
                    titre = Chaine(IDS_FINALISTE);
                } else {
                    std::string puissance;
                    // The number put in the title is 2 for level 1 and 4 for level 2.
                    vtr::AjouterEntier(puissance, CalculerPuissance2(tour));
                    titre = ChargerChaineFormat1(IDS_N_FINALISTE, puissance);
                }
                const auto ligne = [&](int boite) {
                    const int joueur = tableau.GetBoite(boite)->m_Joueur;
                    AfficherMessage(titre + TexteJoueur(joueur, champs), -1, i, t, boite,
                                    POSITION_DOCUMENT);
                };
                // Box numbers double with each level: level 1 is boxes 2 and 1, and level 2 is
                // boxes 6 down to 3.
                for (int m = ::GetDerniereBoiteNiveau(tour); m >= ::GetPremiereBoiteNiveau(tour);
                     --m) {
                    const int j1 = tableau.GetBoiteJoueur1(m);
                    const int j2 = tableau.GetBoiteJoueur2(m);
                    if (tableau.IsMatchJoue(m)) {
                        const int vainqueur = tableau.GetBoite(m)->m_Joueur;
                        // The match box holds the winner, so the loser is in whichever of the two
                        // feeding boxes names someone else.
                        ligne(tableau.GetBoite(j1)->m_Joueur != vainqueur ? j1 : j2);
                    } else {
                        // With no result yet, both players already known are listed under the
                        // round's title. The boxes are tested for null as well as for an empty
                        // player.
                        for (const int boite : {j1, j2})
                            if (tableau.GetBoite(boite) && tableau.GetBoite(boite)->m_Joueur != -1)
                                ligne(boite);
                    }
                }
            }
            // An empty line with no reference separates this draw from the next.
            AfficherMessage("", -1, -1, -1, -1, POSITION_DOCUMENT);
        }
        if (!trouve) {
            AfficherMessage(nom + " -", -1, i, -1, -1, POSITION_DOCUMENT);
            AfficherMessage(Chaine(IDS_PAS_DE_TABLEAU_FINAL), -1, i, -1, -1, POSITION_DOCUMENT);
            AfficherMessage("", -1, -1, -1, -1, POSITION_DOCUMENT);
        }
    }
}

// Lists the notes left on boxes, with -1 for e or d meaning no restriction to one event or one
// draw.
void CDocVantrel::AfficherCommentaires(int e, int d) {
    FermerMessages();
    m_Messages.SetTitre(Chaine(IDS_COMMENTAIRES));
    for (int i = 0; i < GetNbEpreuves(); ++i) {
        if (e != -1 && e != i) continue;
        const CEpreuve& epreuve = *m_Epreuves[static_cast<std::size_t>(i)];
        for (int t = 0; t < epreuve.GetNbTableaux(); ++t) {
            if (d != -1 && d != t) continue;
            const CTableau& tableau = *epreuve.GetTableau(t);
            // The heading waits for the first note, so draws without notes leave no trace in the
            // list.
            bool entete = false;
            for (int b = tableau.GetPremiereBoiteUtile(); b < tableau.GetNbBoites(); ++b) {
                const CBoite& boite = *tableau.GetBoite(b);
                if (boite.m_Note.empty()) continue;
                if (!entete) {
                    AfficherMessage(epreuve.GetNom() + " - " + GetTitre(tableau), -1, i, t, -1,
                                    POSITION_DOCUMENT);
                    entete = true;
                }
                // The line carries the box's player as well as its position, so the name appears
                // beside the note.
                AfficherMessage(boite.m_Note, boite.m_Joueur, i, t, b, POSITION_DOCUMENT);
            }
            // The separator is useful only when several draws may follow one another.
            if (entete && d == -1) AfficherMessage("", -1, -1, -1, -1, POSITION_DOCUMENT);
        }
    }
}

namespace {

// Score and court are left out, so the text gives just the day and time that no longer hold.
constexpr std::uint32_t CHAMPS_HORAIRE =
    CHAMP_BOITE_JOUR_SEMAINE | CHAMP_BOITE_JOUR | CHAMP_BOITE_NOM_MOIS | CHAMP_BOITE_HEURE;

// Earlier notes are kept and the new text starts on its own line.
void AjouterNote(CBoite& boite, std::string_view texte) {
    if (!boite.m_Note.empty()) boite.m_Note += "\r\n";
    boite.m_Note += texte;
}

} // namespace

// Reports that a player who had been told of a match time must be told it no longer holds. The
// reference names the player's box, not the match: the match is the one that box feeds. With note
// set, the text and the player's name also go into the match's note.
void CDocVantrel::SignalerDeprogrammation(const ReferenceBoite& reference, bool note) {
    CTableau* tableau = GetTableau(reference.m_Epreuve, reference.m_Tableau);
    const int b = reference.m_Boite;
    if (!tableau || tableau->IsPoule() || !tableau->IsBoiteValide(b)) return;
    // A box at the qualifiers' level or nearer the final has no following match in this draw.
    // Without this test box 0 would be taken as feeding itself, since (0 - 1) / 2 is 0 in C++.
    if (::GetNiveau(b) <= tableau->GetNiveauSortants()) return;
    // Box 5 gives match 2 and, being odd, its player 1; box 6 gives the same match and its player
    // 0.
    CBoite& match = *tableau->GetBoite((b - 1) / 2);
    // Box 2m+2 feeds player 0 of the match, box 2m+1 player 1.
    if (match.GetPrevenu(b % 2 ? 1 : 0) == PREVENU_NON) return;
    std::string horaire;
    // The time is read from the match as it stands, so the call has to come before the old
    // schedule is erased or replaced.
    match.AjouterTexte(horaire, CHAMPS_HORAIRE, GetNomCourt());
    const std::string texte = ChargerChaineFormat1(IDS_MATCH_DEPROGRAMME, horaire);
    const int joueur = tableau->GetBoite(b)->m_Joueur;
    AfficherMessage(texte, joueur, reference.m_Epreuve, reference.m_Tableau, b, POSITION_DOCUMENT);
    if (!note) return;
    AjouterNote(match, texte);
    if (GetJoueur(joueur)) match.m_Note += " " + TexteJoueur(joueur, CHAMP_NOM | CHAMP_INITIALE);
}

// Here the reference names the match itself, and date and heure are the new values, not yet
// stored. Callers must therefore report before they write the change; afterwards both times would
// be equal and nothing would be said. Nothing is reported either when neither player had been
// told.
void CDocVantrel::SignalerChangementHoraire(const ReferenceBoite& reference, const CDate& date,
                                            const CHeure& heure) {
    CTableau* tableau = GetTableau(reference.m_Epreuve, reference.m_Tableau);
    const int m = reference.m_Boite;
    if (!tableau || !tableau->IsMatch(m)) return;
    CBoite& match = *tableau->GetBoite(m);
    if (match.m_Date == date && match.m_Heure == heure) return;
    const bool prevenu0 = match.GetPrevenu(0) != PREVENU_NON;
    const bool prevenu1 = match.GetPrevenu(1) != PREVENU_NON;
    if (!prevenu0 && !prevenu1) return;
    std::string horaire;
    match.AjouterTexte(horaire, CHAMPS_HORAIRE, GetNomCourt());
    const std::string texte = ChargerChaineFormat1(IDS_MATCH_DEPROGRAMME, horaire);
    // The old time is written to the note once, and the names of the players who had been told are
    // then added to that same line.
    AjouterNote(match, texte);
    // Both messages lead to the match box, whereas SignalerDeprogrammation refers to the player's
    // own box.
    const auto signaler = [&](int boiteJoueur) {
        const int joueur = tableau->GetBoite(boiteJoueur)->m_Joueur;
        AfficherMessage(texte, joueur, reference.m_Epreuve, reference.m_Tableau, m,
                        POSITION_DOCUMENT);
        if (GetJoueur(joueur))
            match.m_Note += " " + TexteJoueur(joueur, CHAMP_NOM | CHAMP_INITIALE);
    };
    // The numbering is crossed: player 0 comes from the box given by GetBoiteJoueur2 and player 1
    // from that of GetBoiteJoueur1. Swapping them would name the wrong person when only one had
    // been told.
    if (prevenu0) signaler(tableau->GetBoiteJoueur2(m));
    if (prevenu1) signaler(tableau->GetBoiteJoueur1(m));
}
