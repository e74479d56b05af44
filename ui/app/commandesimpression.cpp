/*
 * Runs the print, preview and set-up commands for one tournament. Executer takes a snapshot of the
 * panes with LireSelectionCadre, then gives it to a CTravailImpression that lives for that one
 * call. The printer made by Configurer and the m_EnCours flag outlast the call: the first carries
 * the chosen settings to later jobs, the second keeps another job from starting.
 */
#include "ui/app/commandesimpression.h"

#include <QPrintDialog>
#include <QPrinter>

#include "model/docvantrel.h"
#include "model/fichierini.h"
#include "shell/documentmodele.h"
#include "shell/hote.h"
#include "shell/sortieimpression.h"
#include "ui/dialogs/travailimpression.h"
#include "ui/frame/commandes.h"
#include "ui/frame/frametennis.h"

namespace vtr {

SelectionCadre LireSelectionCadre(const CFrameTennis& frame, const CDocVantrel& document,
                                  std::vector<int> lignesListe) {
    SelectionCadre c;
    DllSelection& s = c.selection;
    if (const IVue* g = frame.GetVue(0)) {
        if (g->GetGenre() == GenreVue::Joueurs) {
            s.vues |= VUE_JOUEURS;
            s.joueur = static_cast<std::int16_t>(g->GetJoueurCourant());
            c.lignesListe = std::move(lignesListe);
        } else if (g->GetGenre() == GenreVue::Planning) {
            s.vues |= VUE_PLANNING;
            const SelectionPlanning p = g->GetSelectionPlanning();
            // With days in the planning, no chosen day counts as the first: -1 becomes 0. Without
            // days the result is -1.
            s.jour = static_cast<std::int16_t>(document.m_NbJours > 0 ? std::max(0, p.jour) : -1);
            s.court = static_cast<std::int16_t>(p.court);
        }
    }
    if (const IVue* d = frame.GetVue(1)) {
        if (d->GetGenre() == GenreVue::Tournoi) {
            s.vues |= VUE_EPREUVES;
            s.epreuve = static_cast<std::int16_t>(d->GetEpreuve());
        } else if (d->GetGenre() == GenreVue::Tableau || d->GetGenre() == GenreVue::Poule) {
            s.vues |= VUE_TABLEAU;
            s.epreuve = static_cast<std::int16_t>(d->GetEpreuve());
            s.tableau = static_cast<std::int16_t>(d->GetTableau());
            s.boite = static_cast<std::int16_t>(d->GetBoite());
        }
    }
    s.lignes = static_cast<std::int16_t>(document.GetMessages().GetNbLignes());
    return c;
}

CCommandesImpression::CCommandesImpression(CHote& hote, std::string cheminParametres)
    : m_Hote(hote), m_CheminParametres(std::move(cheminParametres)) {}

CCommandesImpression::~CCommandesImpression() = default;

void CCommandesImpression::Configurer(QWidget* parent) {
    // Made at the first set-up and kept, so the next dialog opens on the earlier choices. Without
    // a default printer it writes PDF.
    if (!m_Reglages) {
        m_Reglages = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!ImprimanteParDefaut(*m_Reglages)) m_Reglages->setOutputFormat(QPrinter::PdfFormat);
    }
    QPrintDialog dialogue(m_Reglages.get(), parent);
    dialogue.exec();
}

bool CCommandesImpression::Executer(std::uint32_t id, CFrameTennis* frame, CDocVantrel* document,
                                    std::vector<int> lignesListe) {
    if (id == cmd::ConfigurationImpression) {
        Configurer(frame);
        return true;
    }
    if (id != cmd::Imprimer && id != cmd::Apercu) return false;
    // True all the same: the command is known here, but there is nothing to print or a job is
    // running.
    if (!frame || !document || m_EnCours) return true;
    CDocumentModele hote(*document, m_Hote);
    CFichierIni ini(m_CheminParametres);
    // The job is declared last, so it is destroyed before the adapter and the settings it was
    // given.
    CTravailImpression travail(*document, ini, m_Hote.Listes(), &m_Hote.Appels(), &hote);
    // The same flag stops Executer and greys the commands in MettreAJour; the frame is told too.
    travail.enCours = [this, frame](bool e) {
        m_EnCours = e;
        frame->SetImpressionEnCours(e);
    };
    travail.reglages = m_Reglages.get();
    // The dialog's own help page.
    travail.aide = [frame](QWidget*) { frame->WinHelp(0x20000 + 222); };
    // Read before the job starts, so it works from what the panes showed at the command.
    const SelectionCadre cadre = LireSelectionCadre(*frame, *document, std::move(lignesListe));
    if (id == cmd::Imprimer) travail.Imprimer(frame, cadre);
    else travail.Apercu(frame, cadre);
    return true;
}

bool CCommandesImpression::MettreAJour(std::uint32_t id, CDocVantrel* document,
                                       EtatCommande& etat) const {
    if (id == cmd::ConfigurationImpression) {
        etat.actif = !m_EnCours;
        return true;
    }
    if (id != cmd::Imprimer && id != cmd::Apercu) return false;
    etat.actif = document != nullptr && !m_EnCours;
    return true;
}

} // namespace vtr
