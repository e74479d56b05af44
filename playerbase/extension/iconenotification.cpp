/*
 * Wraps a tray icon whose menu calls back into the owner through two functions. While occupe_ is
 * set, the menu entries and the double click do nothing, so a second command cannot start during
 * the first. visible_ records the last call to Afficher() or Cacher(), not what the desktop really
 * shows.
 */
#include "playerbase/extension/iconenotification.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QWidget>

namespace vtr::playerbase {

// The menu has no parent and setContextMenu() does not take ownership, hence the unique_ptr. The
// icon is a child of this object.
CIconeNotification::CIconeNotification(QWidget* proprietaire, const QString& infoBulle,
                                       std::function<void()> aPropos,
                                       std::function<void()> mettreAJour)
    : QObject(proprietaire), menu_(std::make_unique<QMenu>()),
      icone_(new QSystemTrayIcon(this)), aPropos_(std::move(aPropos)),
      mettreAJour_(std::move(mettreAJour)) {
    setObjectName(QStringLiteral("137"));
    QAction* apropos = menu_->addAction(QStringLiteral("&A propos ..."), this, [this] {
        if (!occupe_ && aPropos_) aPropos_();
    });
    apropos->setObjectName(QStringLiteral("40007"));
    menu_->setDefaultAction(apropos);
    QAction* maj = menu_->addAction(QString::fromUtf8("&Mettre à jour"), this, [this] {
        if (!occupe_ && mettreAJour_) mettreAJour_();
    });
    maj->setObjectName(QStringLiteral("40045"));
    const QStyle* style = proprietaire ? proprietaire->style() : QApplication::style();
    icone_->setIcon(style->standardIcon(QStyle::SP_MessageBoxWarning));
    // The tray keeps 64 characters of a tip at most.
    icone_->setToolTip(infoBulle.left(63));
    icone_->setContextMenu(menu_.get());
    connect(icone_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason raison) {
                if (raison == QSystemTrayIcon::DoubleClick) ActionParDefaut();
            });
}

// Hidden first, because menu_ is destroyed with the members, before QObject deletes the child icon
// that uses it.
CIconeNotification::~CIconeNotification() { icone_->hide(); }

void CIconeNotification::Afficher() {
    visible_ = true;
    icone_->show();
}

void CIconeNotification::Cacher() {
    visible_ = false;
    icone_->hide();
}

// Triggers the menu's default action, so a double click takes the same path as the menu entry.
void CIconeNotification::ActionParDefaut() {
    if (QAction* a = menu_->defaultAction(); a && !occupe_) a->trigger();
}

} // namespace vtr::playerbase
