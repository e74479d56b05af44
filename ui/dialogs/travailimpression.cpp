/*
 * Runs a print or a preview from the choice of contents to the last clean-up. Both commands find a
 * printer, get a CSelectionImpression from the print dialog, let Preparer lay out the pages, then
 * print or record them, and end in Finir. m_Selection belongs to the running job; m_Gardee holds
 * choices handed from a preview to the print that follows it. Plug-in handles loaded in the
 * entries are given back through Liberer, whichever way a job ends.
 */
#include "ui/dialogs/travailimpression.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "model/docvantrel.h"
#include "model/fichierini.h"
#include "platform/sharedlibrary.h"
#include "shell/appelsextensions.h"
#include "shell/extensions.h"
#include "shell/sortieimpression.h"
#include "shell/surfaceqt.h"
#include "shell/texteqt.h"
#include "shell/textesimpression.h"
#include "ui/dialogs/apercuimpression.h"
#include "ui/dialogs/dlgimprimer.h"
#include "ui/dialogs/textesimpressionui.h"

namespace vtr {

CTravailImpression::CTravailImpression(CDocVantrel& document, CFichierIni& ini,
                                       const CListesExtensions& listes, CAppelsExtensions* appels,
                                       IDocumentHote* hote)
    : m_Document(document), m_Ini(ini), m_Listes(listes), m_Appels(appels), m_Hote(hote),
      m_Job(document, hote, appels) {
    // These three hooks are called without a test, so a caller may replace them but must not empty
    // them; enCours, masquerMessages, optionsStyles and aide may stay empty.
    executer = [](QDialog& d) { return d.exec(); };
    message = [](QWidget* parent, const QString& texte, QMessageBox::Icon icone) {
        QMessageBox boite(icone, QStringLiteral("Vantrel"), texte, QMessageBox::Ok, parent);
        boite.exec();
    };
    choisirPdf = [](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, ChaineImpressionUi(TXT_IMPRIMER), QString(),
                                            QStringLiteral("PDF (*.pdf)"));
    };
}

// Finir can still call enCours and masquerMessages from here, so whatever those hooks reach must
// outlive this object.
CTravailImpression::~CTravailImpression() {
    if (m_Selection) Finir(false);
    if (m_Gardee) Liberer(*m_Gardee);
}

// The handle is cleared once released, so a second call on the same selection releases nothing
// twice.
void CTravailImpression::Liberer(CSelectionImpression& selection) {
    for (EntreeImpression& e : selection.GetEntrees())
        if (e.handle && m_Appels) {
            m_Appels->LibererPrint(e.handle);
            e.handle = nullptr;
        }
}

std::unique_ptr<CSelectionImpression> CTravailImpression::Choisir(QWidget* parent,
                                                                  const SelectionCadre& cadre,
                                                                  bool apercu, int orientation) {
    auto selection = std::make_unique<CSelectionImpression>();
    selection->ConstruireEntrees(m_Listes);
    selection->m_Mode = IMP_MODE_SELECTION;
    selection->m_Cadre = cadre;
    selection->m_Apercu = apercu;
    ContexteDlgImprimer contexte;
    contexte.appels = m_Appels;
    contexte.hote = m_Hote;
    contexte.optionsStyles = optionsStyles;
    contexte.aide = aide;
    contexte.orientationImprimante = orientation;
    CDlgImprimer dialogue(*selection, contexte, parent);
    if (executer(dialogue) != QDialog::Accepted) {
        // Options or Aide may have loaded plug-ins before the dialog was cancelled.
        Liberer(*selection);
        return nullptr;
    }
    return selection;
}

bool CTravailImpression::ImprimanteChoisie(QPrinter& imprimante) const {
    // The set-up's page is copied first, so it is applied even when its queue no longer exists and
    // the default printer is tried instead.
    if (reglages) imprimante.setPageLayout(reglages->pageLayout());
    if (reglages && reglages->outputFormat() == QPrinter::NativeFormat &&
        !QPrinterInfo::printerInfo(reglages->printerName()).isNull()) {
        imprimante.setPrinterName(reglages->printerName());
        imprimante.setOutputFormat(QPrinter::NativeFormat);
        return imprimante.isValid();
    }
    return ImprimanteParDefaut(imprimante);
}

bool CTravailImpression::Imprimante(QWidget* parent, QPrinter& imprimante, bool pourApercu) {
    if (ImprimanteChoisie(imprimante)) {
        m_Destination = imprimante.printerName();
        return true;
    }
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    // A preview writes no file, so it needs no path and never fails here; the printer object then
    // serves for its metrics.
    if (pourApercu) {
        m_Destination.clear();
        return true;
    }
    // No queue at all: a PDF file instead.
    QString chemin = choisirPdf(parent);
    if (chemin.isEmpty()) return false;
    // A path without a suffix gets one: "draws" becomes "draws.pdf", while "draws.v2" already has
    // the suffix "v2" and stays as it is.
    if (QFileInfo(chemin).suffix().isEmpty()) chemin += QStringLiteral(".pdf");
    imprimante.setOutputFileName(chemin);
    m_Destination = chemin;
    return true;
}

bool CTravailImpression::Preparer(QWidget* parent, CSelectionImpression& selection,
                                  QPrinter& imprimante) {
    const int orientation =
        imprimante.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    const VtrMetriques m = MetriquesImpression(imprimante, orientation);
    // The styles are read with this printer's metrics, and before the job counts its pages with
    // the same metrics.
    m_Job.LireStyles(m_Ini, &m);
    SurfaceQt attributs(imprimante);
    const int n = m_Job.Preparer(selection, m, orientation, attributs.table());
    imprimante.setPageOrientation(orientation == 2 ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
    if (n == 0) {
        message(parent, ChaineImpressionUi(TXT_AUCUNE_PAGE), QMessageBox::Information);
        return false;
    }
    // The limit cuts the job: the referee is told what was left out.
    if (m_Job.GetPagesOmises() > 0)
        message(parent,
                depuis1252(Remplacer(TexteImpression(TXT_PAGES_OMISES),
                                     std::to_string(NB_PAGES_IMPRESSION_MAX),
                                     std::to_string(m_Job.GetPagesOmises()), m_Job.GetGenresOmis())),
                QMessageBox::Warning);
    return true;
}

// Ends a job on success, failure or cancel. With garder the choices and their loaded plug-ins move
// to m_Gardee for the next Imprimer; otherwise they are released.
void CTravailImpression::Finir(bool garder) {
    // Asked before Terminer, while the job still stands, to know below whether the messages window
    // has to come back.
    const bool messages = m_Job.IsMessagesImprimes();
    m_Job.Terminer(garder);
    if (m_Selection) {
        if (garder) m_Gardee = std::move(m_Selection);
        else Liberer(*m_Selection);
        m_Selection.reset();
    }
    if (messages && masquerMessages && m_Document.GetMessages().GetNbLignes() > 0)
        masquerMessages(false);
    // Cleared before the hook runs, so that a frame calling IsEnCours() from it finds the job
    // over.
    m_EnCours = false;
    if (enCours) enCours(false);
}

bool CTravailImpression::Imprimer(QWidget* parent, const SelectionCadre& cadre) {
    if (m_EnCours) return false;
    QPrinter imprimante(QPrinter::HighResolution);
    const bool defaut = ImprimanteChoisie(imprimante);
    const int orientation =
        imprimante.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    // Choices kept by a preview skip the dialog; they carry the preview's own frame selection, and
    // the cadre passed here is not used.
    if (m_Gardee) {
        m_Selection = std::move(m_Gardee);
    } else {
        m_Selection = Choisir(parent, cadre, false, defaut ? orientation : 1);
        if (!m_Selection) return false;
    }
    // Set after the dialog: a cancelled dialog returns earlier, with nothing for Finir to undo.
    m_EnCours = true;
    if (enCours) enCours(true);
    if (!Imprimante(parent, imprimante, false) || !Preparer(parent, *m_Selection, imprimante)) {
        Finir(false);
        return false;
    }
    if (m_Job.IsMessagesImprimes() && masquerMessages) masquerMessages(true);
    // Copies and page range, on a real queue.
    if (imprimante.outputFormat() == QPrinter::NativeFormat) {
        // The dialog opens on the whole job: with 7 pages, from 1 to 7.
        imprimante.setFromTo(1, m_Job.GetNbPages());
        QPrintDialog dialogue(&imprimante, parent);
        dialogue.setMinMax(1, m_Job.GetNbPages());
        if (executer(dialogue) != QDialog::Accepted) {
            Finir(false);
            return false;
        }
    }
    imprimante.setDocName(depuis1252(m_Document.m_Infos.m_Nom.Get()));
    QString erreur;
    const bool ok = ImprimerTravail(m_Job, imprimante, &erreur);
    if (!ok) {
        const QString ou = imprimante.outputFormat() == QPrinter::PdfFormat
                               ? imprimante.outputFileName()
                               : imprimante.printerName();
        message(parent, ChaineImpressionUi(TXT_ECHEC_IMPRESSION).arg(ou), QMessageBox::Warning);
    }
    Finir(false);
    return ok;
}

bool CTravailImpression::Apercu(QWidget* parent, const SelectionCadre& cadre) {
    if (m_EnCours) return false;
    QPrinter imprimante(QPrinter::HighResolution);
    const bool defaut = ImprimanteChoisie(imprimante);
    Imprimante(parent, imprimante, true);
    const int orientation =
        imprimante.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    // A new preview asks for its contents again, so choices left by an earlier one are released
    // first.
    if (m_Gardee) Liberer(*m_Gardee), m_Gardee.reset();
    m_Selection = Choisir(parent, cadre, true, defaut ? orientation : 1);
    if (!m_Selection) return false;
    m_EnCours = true;
    if (enCours) enCours(true);
    if (!Preparer(parent, *m_Selection, imprimante)) {
        Finir(false);
        return false;
    }
    if (m_Job.IsMessagesImprimes() && masquerMessages) masquerMessages(true);
    CApercuImpression apercu(EnregistrerTravail(m_Job, imprimante), parent);
    executer(apercu);
    const bool imprimer = apercu.IsImprimer();
    // Finir must come before Imprimer: it clears m_EnCours, without which Imprimer would return
    // false at once, and it leaves the choices in m_Gardee, without which the dialog would open
    // again.
    Finir(imprimer);
    if (imprimer) Imprimer(parent, cadre);
    return true;
}

void CTravailImpression::ConfigurerImpression(QWidget* parent) {
    if (!m_Reglages) {
        m_Reglages = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!ImprimanteParDefaut(*m_Reglages)) m_Reglages->setOutputFormat(QPrinter::PdfFormat);
    }
    QPrintDialog dialogue(m_Reglages.get(), parent);
    // The printer object is kept between calls, but jobs see it through reglages only after the
    // dialog has been accepted once.
    if (executer(dialogue) == QDialog::Accepted) reglages = m_Reglages.get();
}

} // namespace vtr
