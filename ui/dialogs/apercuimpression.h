#pragma once
// The print preview: the job's pages recorded at the printer's metrics and
// replayed scaled to the window, one at a time. Its Print button ends the
// preview asking for the same job on the printer.

#include <QDialog>
#include <memory>
#include <vector>

#include "plugin-sdk/surfaceenregistree.h"

class QLabel;
class QPushButton;

namespace vtr {

class CApercuImpression : public QDialog {
public:
    explicit CApercuImpression(std::vector<std::unique_ptr<SurfaceEnregistree>> pages,
                               QWidget* parent = nullptr);
    ~CApercuImpression() override;

    // Ended by the Print button.
    bool IsImprimer() const { return m_Imprimer; }
    int GetPage() const { return m_Page; }
    void AllerA(int page);
    QWidget* Feuille() const { return m_Feuille; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::vector<std::unique_ptr<SurfaceEnregistree>> m_Pages;
    int m_Page = 0;
    bool m_Imprimer = false;
    QWidget* m_Feuille;
    QLabel* m_Numero;
    QPushButton* m_Precedente;
    QPushButton* m_Suivante;
};

} // namespace vtr
