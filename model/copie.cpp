// Working copies: the tournament as "VTRDOC", the merge of a copy into a
// tournament, and its commit as one undoable step.
#include "model/copie.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "model/archive.h"
#include "model/chaineformat.h"
#include "model/commandedocument.h"
#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "model/pressepapiers.h"
#include "platform/codepage.h"

namespace {

constexpr std::uint32_t IDS_TYPE_INCOMPATIBLE = 2123;
constexpr std::size_t LONGUEUR_TITRE_MAX = 255;
constexpr std::size_t LONGUEUR_LIBELLE_MAX = 255;
// Bounds the lines taken from a copy: of 620 lines the first 500 come over, and the rest go when
// the source is destroyed.
constexpr int NB_LIGNES_DEPLACEES_MAX = 500;

// An archive built without bytes is written to, one built from bytes is read. Writing can throw
// CArchiveException or std::bad_alloc, which the callers catch.
std::vector<std::uint8_t> Ecrire(CDocVantrel& document) {
    CArchiveMemoire memoire;
    document.Serialize(memoire);
    return memoire.Octets();
}

// The copy's lines come over with their players translated, naming nothing
// else, as lines of this tournament.
void DeplacerLignes(CDocVantrel& document, CDocVantrel& copie, const std::vector<int>& table) {
    CLignesMessages& source = copie.GetMessages();
    if (!source.Existe()) return;
    CLignesMessages& lignes = document.GetMessages();
    // The tournament's present lines are dropped first, so that the window shows this merge alone.
    lignes.Detruire();
    lignes.SetTitre(std::string_view(source.GetTitre()).substr(0, LONGUEUR_TITRE_MAX));
    const int position = document.GetIndexDocument();
    const int nb = std::min(source.GetNbLignes(), NB_LIGNES_DEPLACEES_MAX);
    for (int i = 0; i < nb; ++i) {
        const LigneMessage& ligne = *source.GetLigne(i);
        const int j = ReferenceMessage::Decoder(ligne.m_Reference.GetJoueur(),
                                                ReferenceMessage::JOUEUR_AUCUN);
        // The table gives each player's index in the tournament. With a table of {5, -1, 6}, a
        // line naming player 2 now names 6; one naming player 1, who did not go in, or player 7,
        // who is outside the table, names nobody.
        const int traduit =
            j >= 0 && j < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(j)] : -1;
        ReferenceMessage reference;
        reference.Set(traduit, -1, -1, -1, position);
        lignes.AjouterMessage(reference, 0, ligne.m_Texte, {});
    }
    // The lines now belong to the tournament, so the copy gives its own up, and the display is
    // told about both documents.
    source.Detruire();
    InterfaceModele().MessagesModifies(copie);
    InterfaceModele().MessagesModifies(document);
}

// A whole-tournament copy names the same places as the tournament: its lines
// (a plug-in's refusals, say) come over as they are, as lines of this one.
void ReprendreLignes(CDocVantrel& document, CDocVantrel& copie) {
    CLignesMessages& source = copie.GetMessages();
    // An empty source is left alone too, so that the tournament's title is not replaced for
    // nothing.
    if (!source.Existe() || source.IsVide()) return;
    CLignesMessages& lignes = document.GetMessages();
    lignes.SetTitre(std::string_view(source.GetTitre()).substr(0, LONGUEUR_TITRE_MAX));
    const int position = document.GetIndexDocument();
    const int nb = std::min(source.GetNbLignes(), NB_LIGNES_DEPLACEES_MAX);
    for (int i = 0; i < nb; ++i) {
        const LigneMessage& ligne = *source.GetLigne(i);
        ReferenceMessage reference = ligne.m_Reference;
        // The indices of players, events, draws and boxes stay valid here; the position alone
        // still pointed at the copy.
        reference.SetPosition(position);
        lignes.AjouterMessage(reference, 0, ligne.m_Texte, {});
    }
    source.Detruire();
    InterfaceModele().MessagesModifies(copie);
}

// The copy's players, individuals first so that every team finds its
// members in the table. -1 in the table for a player that did not go in.
bool FusionnerJoueurs(CDocVantrel& document, const CDocVantrel& copie, std::vector<int>& table,
                      ResultatFusion& resultat) {
    const int nb = copie.GetNbJoueurs();
    // One entry per player of the copy, all -1 until the player is in, so that the table can be
    // read at any point of the merge.
    table.assign(static_cast<std::size_t>(nb), -1);
    std::vector<int> ordre;
    ordre.reserve(static_cast<std::size_t>(nb));
    // Two passes, each in the copy's order: with teams at 0 and 2 and individuals at 1 and 3, the
    // order is 1, 3, 0, 2.
    for (const bool equipes : {false, true})
        for (int j = 0; j < nb; ++j)
            if (copie.GetJoueur(j)->IsEquipe() == equipes) ordre.push_back(j);
    for (const int j : ordre) {
        const CJoueur& original = *copie.GetJoueur(j);
        // The changes go to this duplicate; the original still serves below for its registrations.
        CJoueur joueur(original);
        if (joueur.IsEquipe()) {
            for (int i = 0; i < joueur.GetNbEquipiers(); ++i) {
                std::int16_t& membre = joueur.m_Equipiers[static_cast<std::size_t>(i)];
                // Members are indices into the copy, so they are translated before the team goes
                // in. Individuals went first, so their entries are already final; an index outside
                // the copy becomes -1.
                membre = static_cast<std::int16_t>(
                    membre >= 0 && membre < nb ? table[static_cast<std::size_t>(membre)] : -1);
            }
        }
        const int avant = document.GetNbJoueurs();
        const int k = document.AjouterJoueur(avant, joueur, &document, true);
        // Players already added stay in after a refusal; m_Change tells the caller that the
        // tournament is no longer as it was.
        if (k < 0) return false;
        resultat.m_Change = true;
        table[static_cast<std::size_t>(j)] = k;
        // The list may not grow although an index comes back. Registrations are reset just for a
        // player who was really inserted, so that one already in the tournament keeps his own.
        if (document.GetNbJoueurs() > avant) document.InscrireJoueur(k, -1, false);
        // In a copy of players the event numbers are the tournament's own and are used unchanged.
        // For an event or a draw, FusionnerTableaux registers the players in the destination event
        // instead.
        if (copie.m_Genre == COPIE_JOUEURS)
            for (int e = 0; e < document.GetNbEpreuves(); ++e)
                if (original.IsInscrit(e)) document.InscrireJoueur(k, e, true);
    }
    return true;
}

// Kinds 2 and 3: the courts, the event or the draw, its registrations and
// its boxes.
bool FusionnerTableaux(CDocVantrel& document, const CDocVantrel& copie, int e, int d,
                       const std::vector<int>& table, ResultatFusion& resultat) {
    // The event to merge is read from index 0 of the copy, whatever its number will be in the
    // tournament.
    const CEpreuve* source = copie.GetEpreuve(0);
    if (!source) return false;
    // Translates court numbers as table does player numbers. The max keeps a negative count from
    // becoming a huge size.
    std::vector<int> courts(static_cast<std::size_t>(std::max<int>(copie.m_NbCourts, 0)), -1);
    for (int c = 0; c < static_cast<int>(courts.size()); ++c) {
        const std::string& nom = copie.m_Courts[static_cast<std::size_t>(c)].m_Nom;
        int trouve = -1;
        // Courts are matched by exact name, and a missing one is added at the end. With courts A
        // and B here, and B and C in the copy, the result is {1, 2}.
        for (int k = 0; k < document.m_NbCourts && trouve < 0; ++k)
            if (document.m_Courts[static_cast<std::size_t>(k)].m_Nom == nom) trouve = k;
        if (trouve < 0) {
            trouve = document.AjouterCourt(document.m_NbCourts, nom);
            if (trouve < 0) return false;
            resultat.m_Change = true;
        }
        courts[static_cast<std::size_t>(c)] = trouve;
    }

    int destination = e;
    int position = d;
    if (copie.m_Genre == COPIE_EPREUVE || e == -1) {
        // An event copy is inserted at e, or after the last event when e is -1. A draw copy given
        // no event takes this path too, and brings its event with it.
        destination = e == -1 ? document.GetNbEpreuves() : e;
        if (!document.AjouterEpreuve(destination, *source)) return false;
        resultat.m_Change = true;
        position = 0;
    }
    // Looked up after the insertion, since the event may have just been created and destination
    // can differ from e.
    CEpreuve* epreuve = document.GetEpreuve(destination);
    if (!epreuve) return false;
    // A position of -1 means after the last draw: an event with three draws receives the new one
    // at index 3.
    if (position == -1) position = epreuve->GetNbTableaux();

    for (int j = 0; j < copie.GetNbJoueurs(); ++j) {
        // A copy without players leaves the table empty, but this loop then makes no turn. Players
        // who did not go in have -1 and are passed over.
        const int k = table[static_cast<std::size_t>(j)];
        if (k >= 0 && copie.GetJoueur(j)->IsInscrit(0)) {
            document.InscrireJoueur(k, destination, true);
            resultat.m_Change = true;
        }
    }

    // A draw copy gives one draw at most, and none when its event has none.
    const int nbTableaux = copie.m_Genre == COPIE_TABLEAUX ? std::min(1, source->GetNbTableaux())
                                                           : source->GetNbTableaux();
    // Despite its name, this is the document's index among the messages, not a number of lines.
    const int lignes = document.GetIndexDocument();
    for (int t = 0; t < nbTableaux; ++t, ++position) {
        if (!epreuve->AjouterTableau(position, *source->GetTableau(t))) return false;
        resultat.m_Change = true;
        // Done after each insertion, so that lines naming the draw that was at this position, or a
        // later one, follow it to its new index.
        document.GetMessages().RenumeroterTableaux(destination, position, true, lignes);
        // This is the tournament's own draw, so the translation below leaves the copy's boxes as
        // they were.
        CTableau& tableau = *epreuve->GetTableau(position);
        // Every index the copy's boxes hold names the copy's players and
        // courts: each is translated, and one the copy does not have goes.
        for (int b = tableau.GetNbBoites() - 1; b >= 0; --b) {
            CBoite& boite = *tableau.GetBoite(b);
            const int j = boite.m_Joueur;
            boite.m_Joueur = static_cast<std::int16_t>(j >= 0 && j < static_cast<int>(table.size())
                                                           ? table[static_cast<std::size_t>(j)]
                                                           : -1);
            // The court is translated just for boxes that are not plain player boxes; in the
            // others m_Court is left as it stands.
            if (!tableau.IsBoiteJoueur(b)) {
                const int c = boite.m_Court;
                boite.m_Court =
                    static_cast<std::int16_t>(c >= 0 && c < static_cast<int>(courts.size())
                                                  ? courts[static_cast<std::size_t>(c)]
                                                  : -1);
            }
        }
        // No earlier draw feeds the first one: its incoming qualifiers go,
        // and the boxes they hid are shown again.
        if (position == 0)
            for (int b = tableau.GetPremiereBoiteUtile(); b >= 0 && b < tableau.GetNbBoites(); ++b)
                if (tableau.GetBoite(b)->GetGenre() == BOITE_QUALIFIE_ENTRANT)
                    tableau.SetQualifieEntrant(b, 0, -1);
    }
    InterfaceModele().MessagesModifies(document);
    return true;
}

} // namespace

// Refuses a copy of another type, replaces the tournament by a whole copy, or else adds the
// players, then the lines, then the draws. That order matters: lines and draws are both translated
// through the table that the players fill.
ResultatFusion FusionnerCopie(CDocVantrel& document, CDocVantrel& copie, int e, int d) {
    ResultatFusion resultat;
    if (!vtr::equalsNoCase1252(copie.GetNomType(), document.GetNomType())) {
        document.AfficherMessage(
            ChargerChaineFormat2(IDS_TYPE_INCOMPATIBLE, copie.GetNomType(), document.GetNomType()),
            -1, -1, -1, -1, POSITION_DOCUMENT);
        return resultat;
    }
    // The tournament's own working copy stays alive through the merge,
    // whatever the merge does to the tournament.
    std::unique_ptr<CDocVantrel> garde;
    // The copy is then freed on return, whether or not the merge succeeded, so the caller must not
    // use its reference afterwards. A copy held elsewhere stays with its holder.
    if (&copie == document.m_Copie.get()) garde = std::move(document.m_Copie);

    if (copie.m_Genre == COPIE_DOCUMENT) {
        try {
            CArchiveMemoire image(Ecrire(copie));
            // The reading fills a fresh document that takes the
            // tournament's place only once it is whole.
            document.Serialize(image);
        } catch (const CArchiveException&) {
            // Both results are still false here, as the tournament was not replaced.
            return resultat;
        } catch (const std::bad_alloc&) {
            return resultat;
        }
        // The old lines name places in the tournament just replaced, so they go before the copy's
        // lines arrive.
        document.GetMessages().SupprimerDocument(document.GetIndexDocument());
        ReprendreLignes(document, copie);
        InterfaceModele().MessagesModifies(document);
        resultat.m_Fait = resultat.m_Change = true;
        return resultat;
    }

    std::vector<int> table;
    const bool joueurs = copie.GetNbJoueurs() > 0;
    if (joueurs) {
        if (!FusionnerJoueurs(document, copie, table, resultat)) {
            // Needed even on a refusal, because some players may have gone in before it.
            document.InvaliderPlanning();
            return resultat;
        }
        // Waits for the complete table; earlier, lines naming players still to come would lose
        // them.
        DeplacerLignes(document, copie, table);
    }
    bool tableaux = true;
    // A draw index without an event names no place, so the draws are then skipped, and tableaux
    // stays true because nothing was refused.
    if ((copie.m_Genre == COPIE_EPREUVE || copie.m_Genre == COPIE_TABLEAUX) &&
        !(e == -1 && d != -1))
        tableaux = FusionnerTableaux(document, copie, e, d, table, resultat);
    document.InvaliderPlanning();
    // Once the players are in, a refused draw does not undo them or turn the result to false.
    resultat.m_Fait = joueurs || tableaux;
    return resultat;
}

// ---- The document's side ----

bool CDocVantrel::FusionnerCopie(CDocVantrel& copie, int epreuve, int tableau) {
    return ::FusionnerCopie(*this, copie, epreuve, tableau).m_Fait;
}

// Returns false without a working copy. Giving the copy up just frees it and counts as success.
bool CDocVantrel::ValiderCopie(bool valider, std::string_view libelle) {
    if (!m_Copie) return false;
    if (!valider) {
        m_Copie.reset();
        return true;
    }
    // The command becomes the owner, so m_Copie is already null when the merge runs, and the copy
    // lives on in the command.
    auto commande =
        std::make_unique<CCommandeDocument>(libelle.substr(0, LONGUEUR_LIBELLE_MAX),
                                            CMD_VALIDER_COPIE, *this, -1, -1, std::move(m_Copie));
    const bool resultat = m_Commandes.Executer(std::move(commande));
    // Both refreshes run whatever the result, since a merge can stop after some players went in.
    InterfaceModele().RafraichirListeJoueurs(*this);
    InterfaceModele().MettreAJourVues(*this, INDICE_JOUEURS_MODIFIES);
    return resultat;
}

bool CDocVantrel::CopierDocument(CDonneesPressePapiers* source, bool vider) {
    std::vector<std::uint8_t> octets;
    try {
        // The whole image is built before the clipboard is touched, so a failed write leaves its
        // content alone.
        octets = Ecrire(*this);
    } catch (const CArchiveException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return EcrireFormat(source, FORMAT_DOCUMENT, std::move(octets), vider);
}

bool CDocVantrel::CollerDocument(const CDonneesPressePapiers* donnees) {
    std::optional<std::vector<std::uint8_t>> octets = LireFormat(donnees, FORMAT_DOCUMENT);
    if (!octets) return false;
    try {
        CArchiveMemoire image(std::move(*octets));
        // This archive holds bytes, so the same Serialize reads here where Ecrire makes it write.
        Serialize(image);
    } catch (const CArchiveException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}
