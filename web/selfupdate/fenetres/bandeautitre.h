#pragma once
// The white banner at the top of the updater's dialog: an icon, a bold
// title on one line and a word-wrapped subtitle below it.
#include <QIcon>
#include <QString>
#include <QWidget>

class CBandeauTitre : public QWidget {
public:
    explicit CBandeauTitre(QWidget* parent = nullptr);

    void SetTitre(const QString& titre);
    void SetSousTitre(const QString& sousTitre);
    void SetIcone(const QIcon& icone);
    const QString& GetTitre() const { return m_Titre; }
    const QString& GetSousTitre() const { return m_SousTitre; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largeur) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect RectSousTitre(int largeur) const;

    QString m_Titre;
    QString m_SousTitre;
    int m_DecalageTexte = 50;
    int m_MargeIcone = 5;
    QIcon m_Icone;
};
