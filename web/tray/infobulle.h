#pragma once
// A balloon tip: a frameless popup with an icon, a bold title, a wrapped
// text, an optional close button and a tail pointing at a screen point (or
// at a point of an anchor window, followed when that window moves). Drawn
// by ourselves so that it looks the same on every desktop.

#include <QBasicTimer>
#include <QFont>
#include <QIcon>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "web/tray/geometriebulle.h"

class QPropertyAnimation;

class CInfoBulle : public QWidget {
    Q_OBJECT
public:
    enum Option : unsigned {
        kFermerRelacheGauche = 0x0001,
        kFermerRelacheMilieu = 0x0002,
        kFermerRelacheDroit = 0x0004,
        kFermerAppuiGauche = 0x0008,
        kFermerAppuiMilieu = 0x0010,
        kFermerAppuiDroit = 0x0020,
        kFermerMouvement = 0x0040,
        kFermerTouche = 0x0080,
        kDiffererFermeture = 0x0100,
        kSupprimerALaFermeture = 0x0200,
        kBoutonFermer = 0x0400,
        kDoubleBordure = 0x0800,
        kPremierPlan = 0x1000,
        kSansOmbre = 0x2000,
        kSansFonduOuverture = 0x4000,
        kSansFonduFermeture = 0x8000,
    };
    static constexpr int kDureeFondu = 200;
    static constexpr int kTailleBoutonFermer = 16;

    explicit CInfoBulle(QWidget* parent = nullptr);
    ~CInfoBulle() override;

    // Shows a balloon that deletes itself when it closes. icone empty: the
    // program's balloon icon at 16 x 16. fenetreAncre: ancre is in its
    // coordinates (else on the screen). delai: milliseconds, 0 for none.
    // Returns the balloon (owned by itself), or null when it cannot show.
    static CInfoBulle* Afficher(const QString& titre, const QString& texte, QPoint ancre,
                                const QIcon& icone = {}, unsigned options = 0,
                                QWidget* fenetreAncre = nullptr, const QUrl& adresse = {},
                                int delai = 0);
    bool Creer(const QString& titre, const QString& texte, QPoint ancre, const QIcon& icone,
               unsigned options, QWidget* fenetreAncre, const QUrl& adresse, int delai);

    // Closes as the options say (a delayed balloon starts its timeout instead).
    void Fermer();

    unsigned GetOptions() const { return m_options; }
    int GetDelai() const { return m_delai; }
    bool DelaiEnCours() const { return m_minuterieDelai.isActive(); }
    const GeometrieBulle& Geometrie() const { return m_geometrie; }
    QRect RectBoutonFermer() const;  // in window coordinates, empty without one
    QRect RectTitre() const;
    QRect RectTexte() const;
    QString Titre() const { return m_titre; }
    QString Texte() const { return m_texte; }

    // How an address is opened (tests capture it); null restores the desktop's.
    using OuvrirAdresse = std::function<bool(const QUrl&)>;
    static void SetOuvrirAdresse(OuvrirAdresse ouvrir);
    // Movement allowed before a balloon with kFermerMouvement closes.
    static int ToleranceMouvement();

signals:
    void fermee();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    void timerEvent(QTimerEvent*) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    enum class EtatBouton { Normal, Survole, Enfonce };
    void Positionner();
    void DemarrerDelai();
    void Detruire();
    bool FermerSurEvenement(QEvent* evenement);
    QPoint AncreEcran() const;

    unsigned m_options = 0;
    int m_delai = 0;
    QBasicTimer m_minuterieDelai;
    QBasicTimer m_minuterieSouris;
    QString m_titre;
    QString m_texte;
    QUrl m_adresse;
    QPointer<QWidget> m_fenetreAncre;
    QPoint m_ancre;
    QIcon m_icone;
    QSize m_tailleIcone;
    QFont m_policeTitre;
    QFont m_policeTexte;
    QColor m_fond;
    QColor m_encre;
    QRect m_ecran;
    GeometrieBulle m_geometrie;
    QSize m_tailleTexte;
    QSize m_tailleEntete;
    QPoint m_sourisOuverture;
    EtatBouton m_etatBouton = EtatBouton::Normal;
    bool m_appuiDansBouton = false;
    bool m_appuiDansClient = false;
    bool m_capture = false;
    bool m_filtreInstalle = false;
    bool m_fermeture = false;
    QPropertyAnimation* m_fondu = nullptr;
};
