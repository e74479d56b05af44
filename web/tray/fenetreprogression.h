#pragma once
// The window that stands in for the notification icon when there is no
// tray: the icon, the tooltip's text and one button per menu command.

#include <QList>
#include <QWidget>

#include "web/tray/systemtray.h"

class QLabel;
class QPushButton;

class CFenetreProgression : public QWidget {
    Q_OBJECT
public:
    explicit CFenetreProgression(const QList<ElementMenu>& commandes, QWidget* parent = nullptr);

    void SetIcone(const QIcon& icone);
    void SetTexte(const QString& texte);
    QString Texte() const;
    QPushButton* Bouton(int commande) const;
    // Bottom right of the available desktop, where the tray would be.
    void Placer();
    // Where a balloon about the program should point: the icon's top.
    QPoint PointAncre() const;

signals:
    void commande(int id);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* m_icone;
    QLabel* m_texte;
    QList<QPair<int, QPushButton*>> m_boutons;
    int m_commandeFermer = 0;
};
