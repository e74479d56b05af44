/*
 * Shows a filter's texts to the user, either as lines in the host's messages window or in a Qt
 * message box. HoteAvecMessages makes that choice from the host's function table, and both the
 * free function and the report class go through it. The class captures the selection once, when
 * built, and passes it along with each later report.
 */
#include "filters/common/boitemessage.h"

#include <QApplication>
#include <QMessageBox>

#include <cstddef>
#include <cstring>

#include "platform/codepage.h"

namespace vtr::filtres {

// The cast is unchecked: the host's handle must really be a QWidget pointer.
QWidget* WidgetHote(VtrFenetre* fenetre) {
    return reinterpret_cast<QWidget*>(fenetre);
}

void AfficherBoiteMessage(VtrFenetre* fenetre, const std::string& texte, const std::string& titre) {
    // Without an application there is no one to show it to.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QMessageBox::information(WidgetHote(fenetre), QString::fromStdString(cp1252ToUtf8(titre)),
                             QString::fromStdString(cp1252ToUtf8(texte)));
}

bool HoteAvecMessages(const FonctionsHote* hote) {
    // The table must hold the entry before it is read.
    return hote && hote->taille >= offsetof(FonctionsHote, HoteAfficherMessage) + sizeof(void*) &&
           hote->version >= 0x00090905 && hote->HoteAfficherMessage;
}

void AfficherMessageFiltre(VtrDocument doc, FonctionsHote* hote, VtrFenetre* fenetre,
                           const DllSelection* ref, const std::string& titre,
                           const std::string& texte) {
    if (!HoteAvecMessages(hote)) {
        AfficherBoiteMessage(fenetre, texte, titre);
        return;
    }
    DllSelection aucune{};
    if (!ref) {
        // The fill must come before the size and view count, which it would otherwise overwrite.
        // The struct is declared outside this block because ref still points to it in the calls
        // below.
        std::memset(&aucune, 0xFF, sizeof aucune);
        aucune.taille = kTailleDllSelection;
        aucune.vues = 1;
        ref = &aucune;
    }
    hote->HoteAfficherMessage(doc, titre.c_str(), ref);
    hote->HoteAfficherMessage(doc, texte.c_str(), ref);
}

CRapportFiltre::CRapportFiltre(VtrDocument doc, FonctionsHote* hote, VtrFenetre* fenetre,
                               std::string titre)
    : m_Doc(doc), m_Hote(hote), m_Fenetre(fenetre), m_Titre(std::move(titre)) {
    if (!HoteAvecMessages(hote)) return;
    hote->HoteAfficherMessage(doc, nullptr, nullptr);
    if (hote->HoteGetSelection) {
        m_Ref.taille = kTailleDllSelection;
        // If the host has no such function or it returns 0, the flag stays false and Signaler
        // passes a null reference.
        m_AvecRef = hote->HoteGetSelection(doc, &m_Ref) != 0;
    }
}

void CRapportFiltre::Signaler(const std::string& texte) {
    AfficherMessageFiltre(m_Doc, m_Hote, m_Fenetre, m_AvecRef ? &m_Ref : nullptr, m_Titre, texte);
}

} // namespace vtr::filtres
