// The draw editor's drags, drops and clipboard. Box and player records
// name things by index in the tournament they come from, so each is read
// only with the private origin record of this very tournament, and every
// index it holds is checked (model/pressepapiers.h); anything else is
// refused with a line in the messages window.

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "model/chaines.h"
#include "model/commandeboite.h"
#include "model/docvantrel.h"
#include "model/epreuve.h"
#include "model/interfacemodele.h"
#include "model/pressepapiers.h"
#include "model/tableau.h"
#include "shell/texteqt.h"
#include "ui/views/mimevantrel.h"
#include "ui/views/viewtableau.h"

namespace vtr::vues {

namespace {

constexpr std::uint32_t IDS_RESULTAT_MATCH = 5116;
constexpr std::uint32_t IDS_COPIE_JOUEUR = 5138;
constexpr std::uint32_t IDS_DEPLACE_JOUEUR = 5157;
constexpr std::uint32_t IDS_DEPLACE_MAJ = 5158;
constexpr std::uint32_t IDS_PERMUTE = 5159;
// Serves both as the status text while a player is dragged and as the label of the commands that
// place a copied player.
constexpr std::uint32_t IDS_PROGRAMME_JOUEUR = 5160;
// Data that is not a box or player of this tournament, or cannot be read.
constexpr std::uint32_t IDS_DONNEES_REFUSEES = 5231;

// Holds the function that runs a drag, so that it can be replaced through SetLanceurGlisser. The
// default, QDrag::exec, returns only when the drag has ended.
CViewTableau::LanceurGlisser& Lanceur() {
    static CViewTableau::LanceurGlisser lanceur = [](QDrag& drag, Qt::DropActions actions) {
        return drag.exec(actions);
    };
    return lanceur;
}

bool AJoueur(const CDonneesPressePapiers& d) {
    return d.Contient(FORMAT_JOUEUR);
}
bool ABoite(const CDonneesPressePapiers& d) {
    return d.Contient(FORMAT_BOITE);
}

} // namespace

void CViewTableau::SetLanceurGlisser(LanceurGlisser lanceur) {
    // An empty function restores the default, so Lanceur always has something to call.
    Lanceur() = lanceur ? std::move(lanceur) : [](QDrag& drag, Qt::DropActions actions) {
        return drag.exec(actions);
    };
}

// The line is tied to the selected box. Without a document there is no messages window to write
// to, and nothing happens.
void CViewTableau::Refuser(std::uint32_t idChaine) {
    if (m_Document)
        m_Document->AfficherMessageId(idChaine, -1, m_Epreuve, m_Tableau, m_Selection,
                                      POSITION_DOCUMENT);
}

bool CViewTableau::DemarrerGlisser(int b, Qt::DropActions actions) {
    const CTableau* t = GetTableauAffiche();
    if (!t || !t->GetBoite(b)) return false;
    const PressePapiersBoite record(ReferenceBoite{m_Epreuve, m_Tableau, static_cast<std::int16_t>(b)},
                                    *t->GetBoite(b));
    CDonneesPressePapiers donnees;
    // A box that cannot be recorded starts no drag, and the QDrag is created only after this test.
    if (!record.Copier(*m_Document, &donnees, true)) return false;
    auto* drag = new QDrag(this);
    // setMimeData takes ownership of the data, hence the release().
    drag->setMimeData(VersMime(donnees).release());
    Lanceur()(*drag, actions);
    drag->deleteLater();
    return true;
}

// Decides the effect and the status text without changing anything. The moves and the drop both
// call it, so what is announced during the drag follows the same rules as what happens on release.
Qt::DropAction CViewTableau::EffetGlisser(const CDonneesPressePapiers& d, int cible,
                                          Qt::KeyboardModifiers mods, QString& statut) const {
    statut.clear();
    const CTableau* t = GetTableauAffiche();
    const CEpreuve* epreuve = GetEpreuveAffichee();
    if (!t || !epreuve || cible < 0) return Qt::IgnoreAction;
    if (ABoite(d)) {
        PressePapiersBoite record(*m_Document);
        // A record that cannot be read is ignored silently here, since this runs at each move, and
        // a box without a player has nothing to drop.
        if (!record.Coller(*m_Document, &d) || record.m_Boite.m_Joueur < 0) return Qt::IgnoreAction;
        const ReferenceBoite& source = record.m_Reference;
        const bool ici = source.m_Epreuve == m_Epreuve && source.m_Tableau == m_Tableau;
        if (m_Outil == OUTIL_RESULTAT) {
            // A result is given by dragging a player onto the match he has just played, box (i -
            // 1) / 2: boxes 5 and 6 both lead to box 2. Box 0 has no following match, hence the
            // test above zero.
            if (ici && source.m_Boite > 0 && cible == (source.m_Boite - 1) / 2) {
                statut = depuis1252(Chaine(IDS_RESULTAT_MATCH));
                return Qt::MoveAction;
            }
            return Qt::IgnoreAction;
        }
        // Shift turns the move into a copy. On a locked draw the selection tool matches no branch,
        // so the drop is ignored.
        if (m_Outil == OUTIL_SELECTION && !t->m_Verrouille) {
            if (mods & Qt::ShiftModifier) {
                statut = depuis1252(Chaine(IDS_COPIE_JOUEUR));
                return Qt::CopyAction;
            }
            statut = depuis1252(Chaine(IDS_DEPLACE_MAJ));
            return Qt::MoveAction;
        }
        if (m_Outil == OUTIL_PERMUTATION) {
            statut = depuis1252(Chaine(IDS_PERMUTE));
            return Qt::MoveAction;
        }
        return Qt::IgnoreAction;
    }
    if (AJoueur(d)) {
        PressePapiersJoueur joueur;
        if (!joueur.Coller(*m_Document, &d)) return Qt::IgnoreAction;
        if (!epreuve->IsCompatible(m_Document->GetJoueur(joueur.m_Joueur)->m_Flags))
            return Qt::IgnoreAction;
        statut = depuis1252(Chaine(IDS_PROGRAMME_JOUEUR));
        return Qt::CopyAction;
    }
    return Qt::IgnoreAction;
}

void CViewTableau::dragEnterEvent(QDragEnterEvent* e) {
    dragMoveEvent(e);
    // Entering is accepted so that moves over other boxes are asked again.
    if (!e->isAccepted()) e->accept();
}

void CViewTableau::dragMoveEvent(QDragMoveEvent* e) {
    const QPoint pos = VersClient(e->position().toPoint());
    const int cible = GetBoiteAuPoint(pos);
    // The selection follows the pointer, and is changed only when another box is reached.
    if (cible >= 0 && cible != m_Selection) SelectionnerBoite(cible, false);
    const CDonneesPressePapiers d = DepuisMime(e->mimeData());
    QString statut;
    const Qt::DropAction effet = EffetGlisser(d, cible, e->modifiers(), statut);
    Statut(statut);
    if (effet == Qt::IgnoreAction) {
        e->ignore();
        return;
    }
    e->setDropAction(effet);
    e->accept();
}

void CViewTableau::dragLeaveEvent(QDragLeaveEvent* e) {
    Statut(QString());
    e->accept();
}

void CViewTableau::dropEvent(QDropEvent* e) {
    Statut(QString());
    const QPoint pos = VersClient(e->position().toPoint());
    const int cible = GetBoiteAuPoint(pos);
    // Must come before CollerBoite, which takes the selected box as its target.
    if (cible >= 0 && cible != m_Selection) SelectionnerBoite(cible, false);
    const CDonneesPressePapiers d = DepuisMime(e->mimeData());
    CTableau* t = GetTableauAffiche();
    if (!t || cible < 0) {
        e->ignore();
        return;
    }
    QString statut;
    const Qt::DropAction effet = EffetGlisser(d, cible, e->modifiers(), statut);
    // The effect is a move only if EffetGlisser has already read this record and found the right
    // match, so the second reading is not tested.
    if (m_Outil == OUTIL_RESULTAT && effet == Qt::MoveAction && ABoite(d)) {
        PressePapiersBoite record(*m_Document);
        record.Coller(*m_Document, &d);
        // The match keeps its own planning, note, format and notices; only
        // the winner comes from the dragged box, with no score yet.
        CBoite travail(*t->GetBoite(cible));
        travail.m_Joueur = record.m_Boite.m_Joueur;
        if (!travail.m_Score.IsNul()) travail.m_Score->Effacer();
        e->setDropAction(Qt::MoveAction);
        // The drop is answered before the dialog opens, so it counts as accepted even if the
        // result is then cancelled.
        e->accept();
        ResultatMatch(cible, travail);
        return;
    }
    // The source box is emptied only if the drop action and the computed effect both say move. Any
    // other combination becomes a copy.
    const bool ok = CollerBoite(&d, e->dropAction() == Qt::MoveAction && effet == Qt::MoveAction
                                        ? Qt::MoveAction
                                        : Qt::CopyAction);
    if (ok) {
        e->setDropAction(effet == Qt::IgnoreAction ? Qt::CopyAction : effet);
        e->accept();
    } else {
        e->ignore();
    }
}

bool CViewTableau::CollerBoite(const CDonneesPressePapiers* donnees, Qt::DropAction effet) {
    CTableau* t = GetTableauAffiche();
    if (!t || !m_Document || m_Selection < 0) return false;
    // With no data given, the system clipboard is read into this local, which keeps it alive for
    // as long as d refers to it.
    const CDonneesPressePapiers systeme = donnees ? CDonneesPressePapiers() : LirePressePapiersSysteme();
    const CDonneesPressePapiers& d = donnees ? *donnees : systeme;
    const int cible = m_Selection;
    if (ABoite(d)) {
        PressePapiersBoite record(*m_Document);
        if (!record.Coller(*m_Document, &d)) {
            Refuser(IDS_DONNEES_REFUSEES);
            return false;
        }
        const ReferenceBoite& source = record.m_Reference;
        if (source.m_Epreuve == m_Epreuve && source.m_Tableau == m_Tableau) {
            // Dropping a box on itself does nothing, but the test does not apply to a clipboard
            // paste, where the box may be restored onto itself. A box without a player is not
            // pasted.
            if ((donnees && source.m_Boite == cible) || record.m_Boite.m_Joueur < 0) return false;
            std::unique_ptr<CCommandeBoite> c;
            if (m_Outil == OUTIL_SELECTION) {
                // A copy writes the recorded box into the target and signals only that one, since
                // the source does not change. A move or a swap touches two boxes and signals both.
                if (effet != Qt::MoveAction || source.m_Boite < 0) {
                    c = CCommandeBoite::Copie(Libelle(IDS_PROGRAMME_JOUEUR), CMD_RESTAURER_BOITE,
                                              *m_Document, m_Epreuve, m_Tableau, cible,
                                              &record.m_Boite);
                    c->SignalerDeprogrammation(cible);
                } else {
                    c = CCommandeBoite::Deplacement(Libelle(IDS_DEPLACE_JOUEUR),
                                                    CMD_DEPLACER_JOUEUR, *m_Document,
                                                    source.m_Boite, m_Epreuve, m_Tableau, cible);
                    c->SignalerDeprogrammation(source.m_Boite);
                    c->SignalerDeprogrammation(cible);
                }
            } else if (m_Outil == OUTIL_PERMUTATION) {
                c = CCommandeBoite::Deplacement(Libelle(IDS_PERMUTE), CMD_PERMUTER_JOUEURS,
                                                *m_Document, source.m_Boite, m_Epreuve,
                                                m_Tableau, cible);
                c->SignalerDeprogrammation(source.m_Boite);
                c->SignalerDeprogrammation(cible);
            } else {
                return false;
            }
            // The selection is set again only after an accepted command.
            if (!Executer(std::move(c))) return false;
            SelectionnerBoite(cible, false);
            return true;
        }
        // A box of another draw: only the player that may come with it.
        if (!AJoueur(d)) return true;
    }
    if (AJoueur(d)) return CollerJoueur(&d, cible);
    Refuser(IDS_DONNEES_REFUSEES);
    return false;
}

bool CViewTableau::CollerJoueur(const CDonneesPressePapiers* d, int cible) {
    PressePapiersJoueur joueur;
    if (!joueur.Coller(*m_Document, d)) {
        Refuser(IDS_DONNEES_REFUSEES);
        return false;
    }
    const CTableau* t = GetTableauAffiche();
    auto c = CCommandeBoite::Joueur(Libelle(IDS_PROGRAMME_JOUEUR), CMD_PROGRAMMER_JOUEUR,
                                    *m_Document, m_Epreuve, m_Tableau, cible, joueur.m_Joueur,
                                    nullptr);
    // The target's notice is attached before the command is moved into the history. The draw is
    // tested just before execution, so without one the command is dropped unused.
    c->SignalerDeprogrammation(cible);
    if (!t || !Executer(std::move(c))) return false;
    SelectionnerBoite(cible, false);
    return true;
}

// The box record and, if there is one, the player record go into the same data, so that another
// draw can take the player alone. The system clipboard is written only when both have succeeded,
// so a failure leaves its contents as they were.
bool CViewTableau::Copier() {
    const CTableau* t = GetTableauAffiche();
    if (!t || m_Selection < 0) return false;
    const CBoite& boite = *t->GetBoite(m_Selection);
    CDonneesPressePapiers donnees;
    const PressePapiersBoite record(ReferenceBoite{m_Epreuve, m_Tableau, m_Selection}, boite);
    if (!record.Copier(*m_Document, &donnees, true)) return false;
    if (boite.m_Joueur >= 0 && !PressePapiersJoueur(boite.m_Joueur).Copier(*m_Document, &donnees, false))
        return false;
    EcrirePressePapiersSysteme(donnees);
    return true;
}

} // namespace vtr::vues
