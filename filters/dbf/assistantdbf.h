#pragma once
// The import wizard (dialog 101): three pages of eight choices over the
// table's fields, then the criteria, with a preview of the first records.

#include <QDialog>

#include <array>
#include <vector>

#include "filters/dbase/tabledbf.h"
#include "filters/dbf/contextedbf.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vtr::filtredbf {

class CAssistantDbf : public QDialog {
public:
    CAssistantDbf(ContexteDbf& c, const dbase::CTableDbf& table, const std::string& nomFichier,
                  const std::string& genre, QWidget* parent);

    // Confirmed: the settings of the context hold the choices.
    bool Executer();

private:
    void AfficherPage(int page);
    void SauverPage();
    void MettreAJourBoutons();
    void BasculerApercu();
    void RemplirApercu();
    void ChoisirColonneApercu(int colonne);
    void Importer();
    bool Verifier();

    ContexteDbf& c_;
    const dbase::CTableDbf& table_;
    int page_ = 0;
    int premierChamp_ = 0;
    int dernierCombo_ = 0;
    QLabel* etape_ = nullptr;
    std::array<QLabel*, 8> libelles_{};
    std::array<QComboBox*, 8> combos_{};
    QLineEdit* club_ = nullptr;
    QCheckBox* dos_ = nullptr;
    QPushButton* precedent_ = nullptr;
    QPushButton* suivant_ = nullptr;
    QPushButton* importer_ = nullptr;
    QPushButton* apercu_ = nullptr;
    QWidget* zoneApercu_ = nullptr;
    std::array<QPushButton*, 5> entetes_{};
    std::array<std::array<QLabel*, 5>, 3> cellules_{};
};

// The progress window of a long import (dialog 107).
class CProgressionDbf : public QDialog {
public:
    CProgressionDbf(const std::string& genre, QWidget* parent);
    void Avancer(std::uint32_t fait, std::uint32_t total);
    void Terminer();

private:
    QLabel* texte_ = nullptr;
    QWidget* barre_ = nullptr;
};

} // namespace vtr::filtredbf
