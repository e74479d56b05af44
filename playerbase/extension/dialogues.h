#pragma once
// The small dialogs of the extension: adding the tournament's players
// (110, with its menu), options (128), properties (118), about (100).
// Each is parented to the host's window behind ctx.fenetre.

#include <QDialog>
#include <string>

#include "playerbase/extension/module.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace vtr::playerbase {

// The extensions web site: named in the about box, opened by "&Support sur le Web".
inline constexpr const char* kSiteExtensions = "https://www.vantrel.fr/extensions";

// The host's window as the parent of the extension's dialogs.
QWidget* Parent(const CContexteBase& ctx);

// What the properties and dialog 110 show of a base.
struct FaitsBase {
    std::string nomFichier; // without folder
    std::string version;    // "FFT v3.0"
    long nbJoueurs = 0;
    std::string date;       // "%02d/%02d/%d  %02d:%02d", local
};
// False when the base cannot be opened.
bool LireFaitsBase(const CContexteBase& ctx, const std::string& chemin, FaitsBase& faits);
// A file's last write time, local, as the dialogs show it.
std::string DateFichier(const std::string& chemin);
// The backup and the base differ in write time (the undo is available).
bool IsAnnulationPossible(const CContexteBase& ctx);

// Options (128): seven check boxes for the bits 0x01 to 0x40; Cancel
// leaves ctx.reglages.options as it was.
class DlgOptions : public QDialog {
public:
    DlgOptions(CContexteBase& ctx, QWidget* parent);
    void accept() override;

private:
    CContexteBase& ctx_;
    QCheckBox* cases_[7];
};

// Properties (118).
class DlgProprietes : public QDialog {
public:
    DlgProprietes(const CContexteBase& ctx, QWidget* parent);
};

// About (100).
class DlgAPropos : public QDialog {
public:
    DlgAPropos(const CContexteBase& ctx, QWidget* parent);
};

// Adding the tournament's players (110).
class DlgAjouterBase : public QDialog {
public:
    enum Choix { ANNULER = 0, METTRE_A_JOUR = 1, REINITIALISER = 2 };
    DlgAjouterBase(CContexteBase& ctx, QWidget* parent);
    Choix GetChoix() const { return choix_; }
    void accept() override;

private:
    void afficherFaits();
    void annulerModifications();

    CContexteBase& ctx_;
    QRadioButton* majBase_;
    QRadioButton* reinitialiser_;
    QLabel* faits_;
    Choix choix_ = ANNULER;
};

// Help page of a context number (102 the browser, 101 dialog 110...).
void AfficherAide(int contexte);
// Runs the dialogs modally; the entry points and the browser call these.
DlgAjouterBase::Choix DemanderAjout(CContexteBase& ctx);
bool ModifierOptions(CContexteBase& ctx, QWidget* parent);
void AfficherProprietes(const CContexteBase& ctx, QWidget* parent);
void AfficherAPropos(const CContexteBase& ctx, QWidget* parent);

} // namespace vtr::playerbase
