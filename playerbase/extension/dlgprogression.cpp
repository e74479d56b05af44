/*
 * Shows a modal progress window during work that holds the GUI thread; the work calls Avancer() so
 * that the window gets painted.
 */
#include "playerbase/extension/dlgprogression.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vtr::playerbase {

DlgProgression::DlgProgression(const QString& titre, const QString& texte, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("107"));
    setWindowTitle(titre);
    auto* l = new QVBoxLayout(this);
    texte_ = new QLabel(texte, this);
    barre_ = new QProgressBar(this);
    barre_->setMinimumWidth(320);
    l->addWidget(texte_);
    l->addWidget(barre_);
    setModal(true);
    show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void DlgProgression::Avancer(long fait, long total) {
    // A total of 0 becomes 1, because a range of 0 to 0 would show Qt's busy indicator.
    barre_->setMaximum(static_cast<int>(total > 0 ? total : 1));
    barre_->setValue(static_cast<int>(fait < total ? fait : total));
    const qint64 t = QDateTime::currentMSecsSinceEpoch();
    // Events are handled at most once per 50 ms to keep the work fast. User input is left out, so
    // a click cannot re-enter the caller.
    if (t - dernier_ >= 50) {
        dernier_ = t;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace vtr::playerbase
