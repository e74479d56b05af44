#pragma once
// What the updater needs of its notification icon: shown or not, a
// tooltip, an animation, the progress balloon, and the menu's commands.

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace vtr::rankweb {

constexpr int kCommandeAProposMaj = 57664;
constexpr int kCommandeQuitterMaj = 32774;

class IIconeMaj {
public:
    virtual ~IIconeMaj() = default;
    // Created hidden, with its tooltip, first icon and menu; cible receives
    // the commands.
    virtual bool Creer(QWidget* cible, const QString& infoBulle) = 0;
    virtual void Afficher(bool visible) = 0;
    virtual void SetInfoBulle(const QString& texte) = 0;
    virtual QString InfoBulle() const = 0;
    // A new icon every 500 ms, for at most 500 seconds; stopping brings back
    // the icon shown before.
    virtual void Animer(bool marche) = 0;
    virtual void EtapeAnimation() = 0;
    // The progress balloon: 0 for the first one.
    virtual void AfficherBulle(int pourcent) = 0;
    virtual void Retirer() = 0;

    std::function<void(int commande)> surCommande;
};

// The icon of the desktop's tray, or the small window standing in for it.
std::unique_ptr<IIconeMaj> CreerIconeMaj();

} // namespace vtr::rankweb
