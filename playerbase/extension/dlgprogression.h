#pragma once
// The progress window of long copies and updates ("Copie en cours").

#include <QDialog>

class QLabel;
class QProgressBar;

namespace vtr::playerbase {

class DlgProgression : public QDialog {
public:
    DlgProgression(const QString& titre, const QString& texte, QWidget* parent);
    // Moves the bar and lets the window repaint now and then.
    void Avancer(long fait, long total);

private:
    QLabel* texte_;
    QProgressBar* barre_;
    qint64 dernier_ = 0;
};

} // namespace vtr::playerbase
