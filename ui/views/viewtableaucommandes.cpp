// The draw editor's menu commands and their update handlers: generation
// and arrangement, check and lock, previous and next draw, marks with
// their first free numbers, the incoming-qualifier popup, deleting a
// player, the listings of the messages window, the clipboard, undo and
// redo. Each edit is one command of the tournament's history.

#include <QMenu>

#include "model/chaines.h"
#include "model/commandeboite.h"
#include "model/commandetableau.h"
#include "model/docvantrel.h"
#include "model/epreuve.h"
#include "model/interfacemodele.h"
#include "model/joueur.h"
#include "model/lecturetableau.h"
#include "model/tableau.h"
#include "resources/ressources.h"
#include "shell/texteqt.h"
#include "ui/views/mimevantrel.h"
#include "ui/views/viewtableau.h"

namespace vtr::vues {

namespace {

// ID_ENTRANT to ID_ENTRANT_DERNIER is a range, not two commands: the popup's item number is the id
// minus 4000, so 4005 stands for item 5 and 4000 for item 0. ID_NON_PLANIFIES also serves as a
// string id, for the title of its listing.
enum : std::uint32_t {
    ID_SUPPRIMER = 4,
    ID_TETE_SERIE = 3010,
    ID_QUALIFIE_ENTRANT = 3011,
    ID_QUALIFIE_SORTANT = 3012,
    ID_PROPRIETES_NOUVEAU = 3024,
    ID_PROPRIETES = 3032,
    ID_MATCH = 3034,
    ID_MODIFIER_JOUEUR = 3037,
    ID_ZOOM = 3038,
    ID_PRECEDENT = 3044,
    ID_SUIVANT = 3045,
    ID_OPTIONS = 3089,
    ID_VERIFIER = 3092,
    ID_INSCRIRE_PROGRAMMES = 3093,
    ID_EN_LIGNE = 3096,
    ID_ECHELONNER = 3098,
    ID_MELANGER = 3100,
    ID_PLANNING_MATCH = 3110,
    ID_GENERER = 3111,
    ID_NON_PLANIFIES = 3118,
    ID_MATCHES_JOUEUR = 3119,
    ID_VERROUILLER = 3120,
    ID_INSCRITS_CLASSEMENT = 3149,
    ID_PALMARES = 3155,
    ID_DISPONIBILITES = 3162,
    ID_COMMENTAIRES = 3174,
    ID_ENTRANT = 4000,
    ID_ENTRANT_DERNIER = 4032,
    ID_COPIER = 57634,
    ID_COUPER = 57635,
    ID_COLLER = 57637,
    ID_ANNULER = 57643,
    ID_REFAIRE = 57644,
};

// Apart from IDS_TITRE_MESSAGES, which begins the title of the messages window, these strings are
// the labels given to commands when they are built.
enum : std::uint32_t {
    IDS_RESULTAT_MATCH = 5116,
    IDS_TITRE_MESSAGES = 5123,
    IDS_TETE_SERIE_AJOUTEE = 5145,
    IDS_TETE_SERIE_ENLEVEE = 5146,
    IDS_SORTANT_AJOUTE = 5147,
    IDS_SORTANT_ENLEVE = 5148,
    IDS_ENTRANT_AJOUTE = 5149,
    IDS_ENTRANT_ENLEVE = 5150,
    IDS_GENERE = 5151,
    IDS_MELANGE = 5152,
    IDS_ECHELONNE = 5155,
    IDS_EN_LIGNE = 5156,
    IDS_ENLEVE_JOUEUR = 5161,
    IDS_VERROUILLE = 5162,
    IDS_INSCRIT_PROGRAMMES = 5167,
};

// The text of item 4000 in the popup "4=Entrant" of the context menu.
std::string TexteQualifieEntrant() {
    // The popup is recognised by its exact text among the top entries of menu 120, so renaming it
    // in the resource makes this return an empty string, and the first item of the incoming popup
    // then has no text.
    for (const vtr::NoeudMenu& p : vtr::MenuRessource(120))
        if (p.genre == vtr::NoeudMenu::Genre::Popup && p.texte == "4=Entrant")
            for (const vtr::NoeudMenu& e : p.enfants)
                if (e.id == 4000) return e.texte;
    return {};
}

constexpr std::uint32_t CHAMPS_ENTRANT = 0x40000026;
// The draw's index is added to this base to form the hint sent to the views after a result: draw 3
// gives 0x4000003.
constexpr std::uint32_t INDICE_MATCH = 0x4000000;

// Returns a reference to the static pointer, so that SetDialogues can assign through it. It is
// shared by all the views and starts null, which is why each use tests it first.
IDialoguesTableau*& Dialogues() {
    static IDialoguesTableau* dialogues = nullptr;
    return dialogues;
}

// Looks only at which formats are present. The contents are read and checked later, by
// CollerBoite.
bool AJoueurOuBoite(const CDonneesPressePapiers& d) {
    return d.Contient(FORMAT_JOUEUR) || d.Contient(FORMAT_BOITE);
}

} // namespace

// Only the pointer is kept, so the object must outlive its use by the views. Passing null turns
// the dialogs off again: a result is then not recorded and the property commands do nothing.
void CViewTableau::SetDialogues(IDialoguesTableau* dialogues) {
    Dialogues() = dialogues;
}

std::string CViewTableau::Libelle(std::uint32_t id) const {
    return Chaine(id);
}

// Ownership of the command passes to the history. The buttons are refreshed even when the command
// is refused, and false means either a refusal or no document.
bool CViewTableau::Executer(std::unique_ptr<CCommande> commande) {
    if (!m_Document) return false;
    const bool ok = m_Document->GetListeCommandes().Executer(std::move(commande));
    PlanifierMiseAJourBoutons();
    return ok;
}

// Goes back from the displayed draw as long as the current one is marked as a continuation and has
// a predecessor. With A, then B and C both marked m_Suite, displaying C gives A. Null when no draw
// is displayed.
CTableau* CViewTableau::DebutGroupe() const {
    CTableau* t = GetTableauAffiche();
    while (t && t->m_Suite && t->m_Precedent)
        t = t->m_Precedent;
    return t;
}

// Tries the numbers from 1 upwards and keeps the first one whose search finds no box: with seeds
// 1, 2 and 4 placed, the answer is 3. Returns 0, which callers treat as a refusal, when there is
// no draw or every number is taken. The search starts at the head of the group, or at the
// displayed draw if depuisAffiche is set.
int CViewTableau::PremierNumeroLibre(int genre, bool depuisAffiche) const {
    CTableau* debut = depuisAffiche ? GetTableauAffiche() : DebutGroupe();
    if (!debut) return 0;
    for (int n = 1; n <= BOITE_NUMERO_MAX; ++n) {
        int trouve = -1;
        switch (genre) {
        case BOITE_TETE_SERIE:
            trouve = debut->ChercherTeteSerie(n);
            break;
        case BOITE_QUALIFIE_ENTRANT:
            trouve = debut->ChercherQualifieEntrant(n);
            break;
        default:
            trouve = debut->ChercherQualifieSortant(n);
            break;
        }
        if (trouve < 0) return n;
    }
    return 0;
}

// ---- Marks ----

bool CViewTableau::CommandeTeteSerie() {
    // Works as a toggle on the selected box: an existing seed number is removed, otherwise the
    // first free one is added.
    CTableau* t = GetTableauAffiche();
    if (!t || m_Selection < 0) return false;
    const int b = m_Selection;
    const CBoite& boite = *t->GetBoite(b);
    bool ok;
    if (boite.GetTeteSerie() > 0) {
        ok = Executer(std::make_unique<CCommandeBoite>(Libelle(IDS_TETE_SERIE_ENLEVEE),
                                                       CMD_ENLEVER_TETE_SERIE, *m_Document,
                                                       m_Epreuve, m_Tableau, b));
    } else {
        // A seed is refused at the outgoing level or below it, and on a box that already carries a
        // qualifier mark. These tests guard only the addition, so an existing seed can be removed
        // wherever it stands.
        if (Niveau(b) <= t->GetNiveauSortants() || boite.GetGenre() == BOITE_QUALIFIE_ENTRANT ||
            boite.GetQualifieSortant() > 0)
            return false;
        // The number is looked for from the head of the group, so that draws which continue one
        // another share one series of seeds.
        const int n = PremierNumeroLibre(BOITE_TETE_SERIE, false);
        if (n == 0) return false;
        ok = Executer(CCommandeBoite::Marque(Libelle(IDS_TETE_SERIE_AJOUTEE), CMD_AJOUTER_TETE_SERIE,
                                             *m_Document, m_Epreuve, m_Tableau, b, n));
    }
    if (ok) RepeindreBoite(b);
    return ok;
}

// Same toggle as for seeds, but with the opposite limit: the mark is refused at the last level,
// where GetDernierNiveau is reached, instead of at the outgoing level.
bool CViewTableau::CommandeQualifieSortant() {
    CTableau* t = GetTableauAffiche();
    if (!t || m_Selection < 0) return false;
    const int b = m_Selection;
    const CBoite& boite = *t->GetBoite(b);
    bool ok;
    if (boite.GetQualifieSortant() > 0) {
        ok = Executer(std::make_unique<CCommandeBoite>(Libelle(IDS_SORTANT_ENLEVE),
                                                       CMD_ENLEVER_QUALIFIE_SORTANT, *m_Document,
                                                       m_Epreuve, m_Tableau, b));
    } else {
        if (Niveau(b) >= t->GetDernierNiveau()) return false;
        const int n = PremierNumeroLibre(BOITE_QUALIFIE_SORTANT, false);
        if (n == 0) return false;
        ok = Executer(CCommandeBoite::Marque(Libelle(IDS_SORTANT_AJOUTE),
                                             CMD_AJOUTER_QUALIFIE_SORTANT, *m_Document, m_Epreuve,
                                             m_Tableau, b, n));
    }
    if (ok) RepeindreBoite(b);
    return ok;
}

bool CViewTableau::CommandeQualifieEntrant() {
    CTableau* t = GetTableauAffiche();
    if (!t || m_Selection < 0) return false;
    const int b = m_Selection;
    const CBoite& boite = *t->GetBoite(b);
    // Only a numbered mark is removed here. The mark without a number is stored as -1, fails this
    // test and is handled further down, or by item 0 of the popup.
    if (boite.GetQualifieEntrant() > 0) {
        const bool ok = Executer(std::make_unique<CCommandeBoite>(
            Libelle(IDS_ENTRANT_ENLEVE), CMD_ENLEVER_QUALIFIE_ENTRANT, *m_Document, m_Epreuve,
            m_Tableau, b));
        if (ok) update();
        return ok;
    }
    if (Niveau(b) <= t->GetNiveauSortants()) return false;
    CTableau* precedent = t->GetGroupePrecedent();
    // With a previous group, the number must match one of its outgoing qualifiers. An empty box
    // leaves that choice to the user, so the popup opens and true is returned although no command
    // has run yet.
    if (precedent) {
        if (boite.m_Joueur < 0) {
            OuvrirMenuEntrant();
            return true;
        }
        // The number of the previous group's outgoing qualifier who is this player.
        for (int n = 1; n <= BOITE_NUMERO_MAX; ++n) {
            // The search may find the box in another draw of the previous group than the one it
            // starts from. The index s has a meaning only in the draw returned through ou, so the
            // player must be read there.
            CTableau* ou = nullptr;
            const int s = precedent->ChercherQualifieSortant(n, &ou);
            if (s >= 0 && ou && ou->GetBoite(s)->m_Joueur == boite.m_Joueur)
                return Executer(CCommandeBoite::Marque(Libelle(IDS_ENTRANT_AJOUTE),
                                                       CMD_AJOUTER_QUALIFIE_ENTRANT, *m_Document,
                                                       m_Epreuve, m_Tableau, b, n));
        }
        return false;
    }
    // Without a previous group there is nobody to compare a player with, so only an empty box can
    // be marked, with the first number free from the displayed draw onwards.
    if (boite.m_Joueur >= 0) return false;
    const int n = PremierNumeroLibre(BOITE_QUALIFIE_ENTRANT, true);
    if (n == 0) return false;
    const bool ok = Executer(CCommandeBoite::Marque(Libelle(IDS_ENTRANT_AJOUTE),
                                                    CMD_AJOUTER_QUALIFIE_ENTRANT, *m_Document,
                                                    m_Epreuve, m_Tableau, b, n));
    if (ok) update();
    return ok;
}

// Shows the menu without waiting for the choice, which comes back later through OnCommande and
// CommandeMenuEntrant. Does nothing without a previous group or a selected box.
void CViewTableau::OuvrirMenuEntrant() {
    CTableau* t = GetTableauAffiche();
    CTableau* precedent = t ? t->GetGroupePrecedent() : nullptr;
    if (!precedent || m_Selection < 0) return;
    const CBoite& boite = *t->GetBoite(m_Selection);
    // The menu is created once, as a child of the view, which destroys it. It is refilled at each
    // opening, because the qualifiers and the numbers in use may have changed.
    if (!m_MenuEntrant) {
        m_MenuEntrant = new QMenu(this);
        m_MenuEntrant->setObjectName(QStringLiteral("4=Entrant"));
    }
    m_MenuEntrant->clear();
    // popup() returns at once, so the box is remembered here for the moment when an item is
    // triggered.
    m_BoiteMenuEntrant = m_Selection;
    // Each item captures its id by value and sends it through OnCommande, as any other command.
    // The text is converted from code page 1252 before it reaches Qt.
    const auto ajouter = [&](std::uint32_t id, const std::string& texte) {
        QAction* a = m_MenuEntrant->addAction(depuis1252(texte));
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { OnCommande(id); });
        return a;
    };
    // Item 0 stands for an incoming qualifier without a number, stored as -1, and is ticked when
    // the box already has that mark.
    QAction* premier = ajouter(ID_ENTRANT, TexteQualifieEntrant());
    premier->setCheckable(true);
    premier->setChecked(boite.GetQualifieEntrant() == -1);
    CTableau* debut = DebutGroupe();
    for (int i = 1; i <= BOITE_NUMERO_MAX; ++i) {
        CTableau* ou = nullptr;
        const int s = precedent->ChercherQualifieSortant(i, &ou);
        // A number that the previous group does not give to any box gets no item, so the list can
        // have gaps: outgoing qualifiers 1 and 3 give items 4001 and 4003.
        if (s == -1) continue;
        // The ampersand makes the next digit the item's keyboard shortcut in Qt, so number 3 is
        // shown as Q3 and chosen with the key 3.
        std::string texte = "Q&" + std::to_string(i) + " ";
        if (s >= 0 && ou && ou->GetBoite(s)->m_Joueur >= 0)
            if (const CJoueur* j = m_Document->GetJoueur(ou->GetBoite(s)->m_Joueur))
                j->Formater(texte, CHAMPS_ENTRANT, m_Document);
        QAction* a = ajouter(ID_ENTRANT + static_cast<std::uint32_t>(i), texte);
        // A number already placed in this group stays visible, ticked but disabled, so that the
        // same qualifier cannot be brought in twice.
        if (debut && debut->ChercherQualifieEntrant(i) >= 0) {
            a->setCheckable(true);
            a->setChecked(true);
            a->setEnabled(false);
        }
    }
    // The box's rectangle is in unzoomed units. At a zoom of 150, a left edge of 40 becomes 60,
    // and the client origin is then added before the conversion to screen coordinates.
    const VtrRect r = GetRectBoite(m_Selection);
    const QPoint coin(r.gauche * m_Zoom / 100, r.haut * m_Zoom / 100);
    m_MenuEntrant->popup(mapToGlobal(coin + OrigineClient()));
}

// Works on the box for which the popup was opened, not on the current selection, and checks that
// the box still exists in the displayed draw.
bool CViewTableau::CommandeMenuEntrant(int numero) {
    CTableau* t = GetTableauAffiche();
    if (!t || m_BoiteMenuEntrant < 0 || !t->GetBoite(m_BoiteMenuEntrant)) return false;
    const int b = m_BoiteMenuEntrant;
    bool ok;
    // Item 0 is a toggle: chosen on a box already marked -1 it removes the mark, otherwise it sets
    // -1. The other items set their own number, for example 5 for id 4005.
    if (numero == 0 && t->GetBoite(b)->GetQualifieEntrant() == -1)
        ok = Executer(std::make_unique<CCommandeBoite>(Libelle(IDS_ENTRANT_ENLEVE),
                                                       CMD_ENLEVER_QUALIFIE_ENTRANT, *m_Document,
                                                       m_Epreuve, m_Tableau, b));
    else
        ok = Executer(CCommandeBoite::Marque(Libelle(IDS_ENTRANT_AJOUTE),
                                             CMD_AJOUTER_QUALIFIE_ENTRANT, *m_Document, m_Epreuve,
                                             m_Tableau, b, numero == 0 ? -1 : numero));
    if (ok) update();
    return ok;
}

// ---- Boxes ----

bool CViewTableau::Supprimer() {
    // Also the second half of ID_COUPER. The notice must be attached before Executer, since the
    // command is moved into the history and c is empty afterwards.
    CTableau* t = GetTableauAffiche();
    if (!t || m_Selection < 0) return false;
    auto c = std::make_unique<CCommandeBoite>(Libelle(IDS_ENLEVE_JOUEUR), CMD_ENLEVER_JOUEUR,
                                              *m_Document, m_Epreuve, m_Tableau, m_Selection);
    // The notice goes only with an accepted edit.
    c->SignalerDeprogrammation(m_Selection, false);
    return Executer(std::move(c));
}

void CViewTableau::OuvrirMatch(int b, bool proposer) {
    CTableau* t = GetTableauAffiche();
    if (!t || !t->IsMatch(b)) return;
    // The dialog works on this copy, so the box in the draw changes only through the command run
    // by ResultatMatch, and cancelling leaves no trace.
    CBoite travail(*t->GetBoite(b));
    // A winner is proposed only if the match has none yet, and only when both of its players are
    // known. It goes into the copy alone, where the dialog can still change it.
    if (proposer && travail.m_Joueur < 0) {
        const CBoite* b2 = t->GetBoite(t->GetBoiteJoueur2(b));
        const CBoite* b1 = t->GetBoite(t->GetBoiteJoueur1(b));
        const CJoueur* premier = b2 ? m_Document->GetJoueur(b2->m_Joueur) : nullptr;
        const CJoueur* second = b1 ? m_Document->GetJoueur(b1->m_Joueur) : nullptr;
        if (premier && second) {
            const CClassement& c1 = premier->GetClassement();
            const CClassement& c2 = second->GetClassement();
            // The null tests come first because the comparison dereferences both rankings. If
            // either is missing, nothing is compared and the player of GetBoiteJoueur2 is
            // proposed.
            const bool premierMieux = !c1.GetObjet() || !c2.GetObjet() ||
                                      c2->IsSuperieurOuEgal(c1.GetObjet());
            travail.m_Joueur = premierMieux ? b2->m_Joueur : b1->m_Joueur;
        }
    }
    ResultatMatch(b, travail);
}

// The common end of OuvrirMatch and of a drop made with the result tool. The dialog fills travail
// in place, and if it is refused, or no dialogs are installed, no command is created.
bool CViewTableau::ResultatMatch(int b, CBoite& travail) {
    if (!Dialogues() || !Dialogues()->Match(*m_Document, m_Epreuve, m_Tableau, b, travail))
        return false;
    const bool ok = Executer(CCommandeBoite::Copie(Libelle(IDS_RESULTAT_MATCH), CMD_RESULTAT_MATCH,
                                                   *m_Document, m_Epreuve, m_Tableau, b, &travail));
    if (ok) {
        // The views are told which draw changed only after the command is accepted, then the match
        // box is selected, since a drop may have started from another box.
        InterfaceModele().MettreAJourVues(*m_Document, INDICE_MATCH + static_cast<std::uint32_t>(m_Tableau));
        SelectionnerBoite(b, false);
    }
    return ok;
}

// An index outside the event is ignored, so going back from draw 0, which would give -1, leaves
// everything as it is.
void CViewTableau::AllerTableau(int delta) {
    const CEpreuve* epreuve = GetEpreuveAffichee();
    if (!epreuve || !m_Document) return;
    const int cible = m_Tableau + delta;
    if (cible < 0 || cible >= epreuve->GetNbTableaux()) return;
    // Both are box indices of the draw being left. They are cleared before the change so that they
    // are not applied to the next draw.
    m_Focus = m_Selection = -1;
    InterfaceModele().AfficherSelection(*m_Document,
                                        SelectionVue{SELECTION_TABLEAU, m_Epreuve, cible, -1});
}

// ---- Dispatch ----

bool CViewTableau::OnCommande(std::uint32_t id) {
    // True means that the id is known here, not that something was done: a command that lacks a
    // draw or a selection still returns true. False lets EnvoyerCommande pass the id on to the
    // base class. Both t and epreuve may be null at this point.
    CTableau* t = GetTableauAffiche();
    CEpreuve* epreuve = GetEpreuveAffichee();
    // Tools are handled before the document test because choosing one changes only the view.
    if (id >= OUTIL_SELECTION && id <= OUTIL_QUALIFIE_SORTANT) return ChoisirOutil(static_cast<int>(id));
    if (id >= ID_ENTRANT && id <= ID_ENTRANT_DERNIER) {
        CommandeMenuEntrant(static_cast<int>(id - ID_ENTRANT));
        return true;
    }
    if (!m_Document) return false;
    CDocVantrel& doc = *m_Document;
    // Shared by the four commands that rebuild or rearrange the draw. All but generation number
    // the entries first, outside the command. No draw is passed to CCommandeTableau, unlike the
    // lock, which gives it a modified copy.
    const auto tableau = [&](std::uint32_t nom, std::uint16_t code) {
        if (!t) return;
        if (code != CMD_GENERER_TABLEAU) epreuve->NumeroterEntrees();
        Executer(std::make_unique<CCommandeTableau>(Libelle(nom), code, doc, nullptr, m_Epreuve,
                                                    m_Tableau));
    };
    switch (id) {
    case ID_GENERER:
        tableau(IDS_GENERE, CMD_GENERER_TABLEAU);
        return true;
    case ID_ECHELONNER:
        tableau(IDS_ECHELONNE, CMD_ECHELONNER_TABLEAU);
        return true;
    case ID_EN_LIGNE:
        tableau(IDS_EN_LIGNE, CMD_ALIGNER_TABLEAU);
        return true;
    case ID_MELANGER:
        tableau(IDS_MELANGE, CMD_MELANGER_TABLEAU);
        return true;
    case ID_VERIFIER:
        if (!t) return true;
        // The window is closed before the new title is set and the check adds its lines, so that
        // findings of an earlier listing do not stay under this title.
        doc.FermerMessages();
        doc.SetTitreMessages(Chaine(IDS_TITRE_MESSAGES) + epreuve->GetNom() + " " + GetTitre(*t));
        epreuve->VerifierSuite(doc, m_Epreuve, m_Tableau);
        return true;
    case ID_VERROUILLER: {
        if (!t) return true;
        const bool verrouiller = !t->m_Verrouille;
        if (verrouiller) doc.FermerMessages();
        // The flag is changed on a copy and applied by a command, so locking and unlocking can be
        // undone like other edits. The copy belongs to this case and is freed when it ends.
        auto copie = CopierTableau(*t);
        copie->m_Verrouille = verrouiller;
        Executer(std::make_unique<CCommandeTableau>(Libelle(IDS_VERROUILLE), CMD_MODIFIER_TABLEAU,
                                                    doc, copie.get(), m_Epreuve, m_Tableau));
        // The findings do not prevent the lock. Checked once the command
        // ran, since a change of the draw closes a window naming it.
        if (verrouiller) epreuve->VerifierSuite(doc, m_Epreuve, m_Tableau);
        update();
        return true;
    }
    case ID_PRECEDENT:
        AllerTableau(-1);
        return true;
    case ID_SUIVANT:
        AllerTableau(1);
        return true;
    case ID_PLANNING_MATCH:
        // A match is shown in the planning only if it has a date, the same condition that enables
        // the command in OnMiseAJourCommande.
        if (t && t->IsMatch(m_Selection) && t->GetBoite(m_Selection)->m_Date.GetValeur() != 0) {
            InterfaceModele().AfficherSelection(
                doc, SelectionVue{SELECTION_PLANNING, m_Epreuve, m_Tableau, m_Selection});
            InterfaceModele().MettreAJourVues(doc, 0);
        }
        return true;
    case ID_NON_PLANIFIES: {
        if (!t) return true;
        doc.FermerMessages();
        std::string titre = Chaine(ID_NON_PLANIFIES);
        // Only the part before the first line break is kept, so a string "A\nB" gives the title
        // "A", followed by the draw's names.
        if (const auto fin = titre.find('\n'); fin != std::string::npos) titre.resize(fin);
        titre += " ";
        t->AjouterNoms(titre, 0x200000 | 0x400000, doc);
        doc.SetTitreMessages(titre);
        t->ListerMatchesNonPlanifies(doc, m_Epreuve, m_Tableau);
        return true;
    }
    case ID_INSCRIRE_PROGRAMMES:
        Executer(std::make_unique<CCommandeTableau>(Libelle(IDS_INSCRIT_PROGRAMMES),
                                                    CMD_INSCRIRE_JOUEURS_PROGRAMMES, doc, nullptr,
                                                    m_Epreuve, m_Tableau));
        return true;
    case ID_INSCRITS_CLASSEMENT:
        doc.AfficherInscritsParClassement(m_Epreuve);
        return true;
    case ID_COMMENTAIRES:
        doc.AfficherCommentaires(m_Epreuve, m_Tableau);
        return true;
    case ID_PALMARES:
        doc.AfficherPalmares(m_Epreuve);
        return true;
    case ID_MATCHES_JOUEUR:
        if (t && m_Selection >= 0 && t->GetBoite(m_Selection)->m_Joueur >= 0)
            doc.AfficherMatchesJoueur(t->GetBoite(m_Selection)->m_Joueur);
        return true;
    case ID_SUPPRIMER:
        Supprimer();
        return true;
    case ID_TETE_SERIE:
        CommandeTeteSerie();
        return true;
    case ID_QUALIFIE_SORTANT:
        CommandeQualifieSortant();
        return true;
    case ID_QUALIFIE_ENTRANT:
        CommandeQualifieEntrant();
        return true;
    case ID_COPIER:
        Copier();
        return true;
    case ID_COUPER:
        // The player is removed only once the copy has succeeded, so a failed copy does not lose
        // him.
        if (Copier()) Supprimer();
        return true;
    case ID_COLLER:
        // A null pointer makes CollerBoite read the system clipboard, and CopyAction keeps a paste
        // from emptying the box it came from.
        if (m_Selection >= 0) CollerBoite(nullptr, Qt::CopyAction);
        return true;
    case ID_ANNULER:
        // Undo and redo do not go through Executer, so they must ask for the button refresh
        // themselves.
        doc.GetListeCommandes().Annuler();
        PlanifierMiseAJourBoutons();
        return true;
    case ID_REFAIRE:
        doc.GetListeCommandes().Refaire();
        PlanifierMiseAJourBoutons();
        return true;
    case ID_MATCH:
        // The better-ranked player is proposed as winner only while the result tool is active.
        OuvrirMatch(m_Selection, m_Outil == OUTIL_RESULTAT);
        return true;
    case ID_MODIFIER_JOUEUR:
        if (t && m_Selection >= 0 && Dialogues() && t->GetBoite(m_Selection)->m_Joueur >= 0)
            Dialogues()->Joueur(doc, t->GetBoite(m_Selection)->m_Joueur);
        return true;
    case ID_PROPRIETES_NOUVEAU:
    case ID_PROPRIETES:
    case ID_OPTIONS:
    case ID_DISPONIBILITES:
        // The four ids share one entry point, and the id is passed along so that the receiver can
        // tell them apart.
        if (Dialogues()) Dialogues()->Autre(doc, id, m_Epreuve, m_Tableau, m_Selection);
        return true;
    default:
        return false;
    }
}

// Sets the enabled and ticked state of a command, and returns false for ids it does not manage. A
// non-null boite implies a non-null t, which the cases below rely on when they test boite alone.
bool CViewTableau::OnMiseAJourCommande(std::uint32_t id, EtatCommande& etat) {
    const CTableau* t = GetTableauAffiche();
    const CEpreuve* epreuve = GetEpreuveAffichee();
    const bool verrou = t && t->m_Verrouille;
    const CBoite* boite = t && m_Selection >= 0 ? t->GetBoite(m_Selection) : nullptr;
    const bool joueur = boite && boite->m_Joueur >= 0;
    const int n = boite ? Niveau(m_Selection) : -1;
    const int L = t ? t->GetNiveauSortants() : -1, D = t ? t->GetDernierNiveau() : -1;
    const std::uint16_t genre = boite ? boite->GetGenre() : 0;
    if (id >= OUTIL_SELECTION && id <= OUTIL_QUALIFIE_SORTANT) {
        // A final has no outgoing-qualifier tool. A locked draw keeps four tools: selection, zoom,
        // result and seed.
        const auto permis = [&](int o) {
            if (o == OUTIL_QUALIFIE_SORTANT && t && t->GetType() == TABLEAU_FINAL) return false;
            if (verrou)
                return o == OUTIL_SELECTION || o == OUTIL_ZOOM || o == OUTIL_RESULTAT ||
                       o == OUTIL_TETE_SERIE;
            return true;
        };
        // The active tool can become forbidden after a lock or a change of draw. It then falls
        // back to selection here, before the ticks are set: with the permutation tool active,
        // locking the draw ticks selection.
        if (!permis(m_Outil)) m_Outil = OUTIL_SELECTION;
        etat.actif = permis(static_cast<int>(id));
        etat.SetCheck(static_cast<int>(id) == m_Outil);
        return true;
    }
    // The states of the popup's items were set by OuvrirMenuEntrant and must not be recomputed
    // here.
    if (id >= ID_ENTRANT && id <= ID_ENTRANT_DERNIER) return false;
    switch (id) {
    case ID_ZOOM:
        etat.actif = true;
        return true;
    case ID_GENERER: {
        int nb = 0;
        // The list pointer is null because only the count is wanted: generation needs at least one
        // entered player. The cast is there because ListerInscrits is not const.
        etat.actif = t && !verrou && m_Document &&
                     const_cast<CTableau*>(t)->ListerInscrits(*m_Document, m_Epreuve, nullptr, nb) &&
                     nb > 0;
        return true;
    }
    case ID_ECHELONNER:
    case ID_EN_LIGNE:
    case ID_MELANGER:
        etat.actif = t && !verrou;
        return true;
    case ID_VERIFIER:
    case ID_INSCRIRE_PROGRAMMES:
    case ID_COMMENTAIRES:
    case ID_PROPRIETES:
    case ID_OPTIONS:
        etat.actif = true;
        return true;
    case ID_VERROUILLER:
        etat.actif = true;
        etat.SetCheck(verrou);
        return true;
    case ID_PRECEDENT:
        etat.actif = t && m_Tableau > 0;
        return true;
    case ID_SUIVANT:
        // With 5 draws the last index is 4, so the command is disabled from there on.
        etat.actif = IsInitialise() && epreuve && t && m_Tableau < epreuve->GetNbTableaux() - 1;
        return true;
    case ID_PLANNING_MATCH:
        etat.actif = boite && t->IsMatch(m_Selection) && boite->m_Date.GetValeur() != 0;
        return true;
    case ID_INSCRITS_CLASSEMENT:
        etat.actif = epreuve && !epreuve->IsEquipe();
        return true;
    case ID_PALMARES:
        etat.actif = epreuve != nullptr;
        return true;
    case ID_NON_PLANIFIES:
        etat.actif = m_Document && m_Document->m_NbJours != 0;
        return true;
    case ID_PROPRIETES_NOUVEAU:
        etat.actif = epreuve && epreuve->GetNbTableaux() < CEpreuve::NB_TABLEAUX_MAX;
        return true;
    case ID_MATCH:
        etat.actif = boite && t->IsMatch(m_Selection);
        return true;
    case ID_MODIFIER_JOUEUR:
    case ID_MATCHES_JOUEUR:
        etat.actif = joueur;
        return true;
    case ID_DISPONIBILITES:
        etat.actif = joueur && m_Document->m_NbJours != 0;
        return true;
    case ID_SUPPRIMER:
        etat.actif = joueur && !verrou;
        return true;
    case ID_TETE_SERIE:
        // The lock is not part of the condition, in line with the seed tool, which also stays
        // available on a locked draw. Seeds are excluded at the outgoing level L.
        etat.actif = boite && genre != BOITE_QUALIFIE_ENTRANT && genre != BOITE_QUALIFIE_SORTANT &&
                     !boite->IsCachee() && n != L;
        etat.SetCheck(genre == BOITE_TETE_SERIE);
        return true;
    case ID_QUALIFIE_SORTANT:
        etat.actif = boite && t->GetType() != TABLEAU_FINAL && genre != BOITE_QUALIFIE_ENTRANT &&
                     !boite->IsCachee() && n != D && !verrou;
        etat.SetCheck(genre == BOITE_QUALIFIE_SORTANT);
        return true;
    case ID_QUALIFIE_ENTRANT:
        // A box that holds a player can be chosen only if it is already an incoming qualifier,
        // which lets the mark be removed.
        etat.actif = boite && genre != BOITE_QUALIFIE_SORTANT && genre != BOITE_TETE_SERIE &&
                     !boite->IsCachee() && n != L && !(joueur && genre != BOITE_QUALIFIE_ENTRANT) &&
                     !verrou;
        etat.SetCheck(genre == BOITE_QUALIFIE_ENTRANT);
        return true;
    case ID_COPIER:
        // A match can be copied even without a winner, whereas another box needs a player.
        etat.actif = boite && (joueur || t->IsMatch(m_Selection));
        // This handler also writes the selected player's name to the status line, or clears it
        // when there is none. It leaves the line alone while m_GlissementBord is set.
        if (!m_GlissementBord) {
            std::string texte;
            if (joueur)
                if (const CJoueur* j = m_Document->GetJoueur(boite->m_Joueur))
                    j->Formater(texte, CHAMP_NOM | CHAMP_PRENOM | CHAMP_CLASSEMENT, m_Document);
            Statut(depuis1252(texte));
        }
        return true;
    case ID_COUPER:
        etat.actif = joueur && !verrou;
        return true;
    case ID_COLLER:
        // The clipboard is read last, only when a box is selected and the draw is not locked.
        etat.actif = boite && !verrou && AJoueurOuBoite(LirePressePapiersSysteme());
        return true;
    case ID_ANNULER:
        etat.actif = m_Document && m_Document->GetListeCommandes().IsAnnulable();
        return true;
    case ID_REFAIRE:
        etat.actif = m_Document && m_Document->GetListeCommandes().IsRefaisable();
        return true;
    default:
        return false;
    }
}

void CViewTableau::EnvoyerCommande(std::uint32_t id) {
    // Ids that OnCommande does not know go on to the base view.
    if (!OnCommande(id)) CScrollView2::EnvoyerCommande(id);
}

} // namespace vtr::vues
