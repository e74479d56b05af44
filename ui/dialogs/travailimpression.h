#pragma once
// The print, preview and print set-up commands of one tournament: the
// print dialog (unless the preview's Print button asked for the same job),
// the default printer or, with no queue at all, a PDF file, the job's
// pages, the preview, and what the referee is told. While a job runs the
// frame changes no pane and the messages window is hidden.

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>

#include "shell/impression.h"

class CDocVantrel;
class CFichierIni;
class QPrinter;

namespace vtr {

class CListesExtensions;

class CTravailImpression {
public:
    CTravailImpression(CDocVantrel& document, CFichierIni& ini, const CListesExtensions& listes,
                       CAppelsExtensions* appels, IDocumentHote* hote);
    ~CTravailImpression();

    // The commands; false when nothing was printed or shown.
    bool Imprimer(QWidget* parent, const SelectionCadre& cadre);
    bool Apercu(QWidget* parent, const SelectionCadre& cadre);
    // The printer's own set-up dialog: the printer and page chosen serve
    // the jobs that follow.
    void ConfigurerImpression(QWidget* parent);

    // A job is being prepared, printed or previewed.
    bool IsEnCours() const { return m_EnCours; }
    // The preview's Print button left the choices for the next print.
    bool ASelectionGardee() const { return m_Gardee != nullptr; }
    CImpression& Job() { return m_Job; }

    // Hooks, with the program's behaviour by default.
    // Shows a dialog and answers its result (exec()).
    std::function<int(QDialog& dialogue)> executer;
    // A message to the referee.
    std::function<void(QWidget* parent, const QString& texte, QMessageBox::Icon icone)> message;
    // With no printer queue: the PDF file to write, empty to give up.
    std::function<QString(QWidget* parent)> choisirPdf;
    // Before the job (true) and after it (false).
    std::function<void(bool enCours)> enCours;
    // The messages window hidden (true) and shown again (false).
    std::function<void(bool masquer)> masquerMessages;
    std::function<bool(QWidget* parent)> optionsStyles;
    std::function<void(QWidget* parent)> aide;
    // The printer and page of the print set-up, when the referee made one:
    // its queue stands for the default one while it exists.
    QPrinter* reglages = nullptr;
    // The printer found for the last job: its name, or the PDF file.
    QString GetDestination() const { return m_Destination; }

private:
    std::unique_ptr<CSelectionImpression> Choisir(QWidget* parent, const SelectionCadre& cadre,
                                                  bool apercu, int orientation);
    // The set-up's printer or the default one, with the set-up's page.
    bool ImprimanteChoisie(QPrinter& imprimante) const;
    // The default printer, else a PDF file; false when there is neither.
    bool Imprimante(QWidget* parent, QPrinter& imprimante, bool pourApercu);
    // Counts the pages; false (and told) when there is none.
    bool Preparer(QWidget* parent, CSelectionImpression& selection, QPrinter& imprimante);
    void Finir(bool garder);
    void Liberer(CSelectionImpression& selection);

    CDocVantrel& m_Document;
    CFichierIni& m_Ini;
    const CListesExtensions& m_Listes;
    CAppelsExtensions* m_Appels;
    IDocumentHote* m_Hote;
    CImpression m_Job;
    std::unique_ptr<CSelectionImpression> m_Selection;
    std::unique_ptr<CSelectionImpression> m_Gardee;
    QString m_Destination;
    std::unique_ptr<QPrinter> m_Reglages;
    bool m_EnCours = false;
};

} // namespace vtr
