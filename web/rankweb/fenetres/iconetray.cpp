// The updater's icon over the shared notification icon and balloons.
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include "web/rankweb/chaines.h"
#include "web/rankweb/fenetres/iconemaj.h"
#include "web/rankweb/fenetres/textes.h"
#include "web/tray/bulleprogression.h"
#include "web/tray/icones.h"
#include "web/tray/infobulle.h"
#include "web/tray/localisateuricone.h"
#include "web/tray/systemtray.h"

namespace vtr::rankweb {
namespace {

constexpr int kIdIcone = 136;

class CIconeTray : public IIconeMaj {
public:
    ~CIconeTray() override { FermerBulle(); }

    bool Creer(QWidget* cible, const QString& infoBulle) override {
        const QList<ElementMenu> menu = {{kCommandeAPropos, TexteChaine(96)},
                                         {kCommandeQuitter, TexteChaine(95)}};
        QObject::connect(&m_Icone, &CSystemTray::commande, [this](int id) {
            if (surCommande) surCommande(id);
        });
        const bool ok =
            m_Icone.Creer(cible, infoBulle, IconeRessource(kIconeInitiale), kIdIcone, true, menu);
        m_Icone.ChargerListeIcones(kIconeAnimation1, kIconeAnimation2);
        m_Localisateur.Lier(&m_Icone, kIdIcone);
        return ok;
    }
    void Afficher(bool visible) override {
        if (visible && m_Icone.EstMasquee()) m_Affichage.start();
        if (visible)
            m_Icone.AfficherIcone();
        else
            m_Icone.MasquerIcone();
    }
    void SetInfoBulle(const QString& texte) override { m_Icone.ChangerInfoBulle(texte); }
    QString InfoBulle() const override { return m_Icone.GetInfoBulle(); }
    void Animer(bool marche) override {
        if (marche)
            m_Icone.Animer(500, 500);
        else
            m_Icone.ArreterAnimation();
    }
    void EtapeAnimation() override { m_Icone.AnimerEtape(); }
    void AfficherBulle(int pourcent) override {
        // A tray places a new icon a moment after it is shown; until then
        // its place is not known and the balloon would point elsewhere.
        const qint64 attente = m_Affichage.isValid() ? kDelaiPlacement - m_Affichage.elapsed() : 0;
        if (attente > 0 && m_Icone.DansZoneNotification()) {
            QTimer::singleShot(attente, &m_Icone, [this, pourcent] { MontrerBulle(pourcent); });
            return;
        }
        MontrerBulle(pourcent);
    }
    void Retirer() override {
        FermerBulle();
        m_Icone.RetirerIcone();
    }

private:
    static constexpr qint64 kDelaiPlacement = 1000;

    void MontrerBulle(int pourcent) {
        // One progress balloon at a time.
        FermerBulle();
        m_Bulle = AfficherBulleProgression(m_Localisateur, pourcent);
    }
    // A balloon pointing at an icon that has gone would mislead.
    void FermerBulle() { delete m_Bulle.data(); }

    CSystemTray m_Icone;
    CLocalisateurIcone m_Localisateur;
    QPointer<CInfoBulle> m_Bulle;
    QElapsedTimer m_Affichage;
};

} // namespace

std::unique_ptr<IIconeMaj> CreerIconeMaj() {
    return std::make_unique<CIconeTray>();
}

} // namespace vtr::rankweb
