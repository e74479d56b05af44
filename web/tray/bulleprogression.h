#pragma once
// The balloon by which the ranking updater tells how far it has gone.

#include "web/tray/infobulle.h"
#include "web/tray/localisateuricone.h"

constexpr int kDelaiPremiereBulle = 30000;
constexpr int kDelaiBulleProgression = 10000;

// pourcentage 0: the first balloon, which says the icon stays while the
// update runs. Returns the balloon shown (it deletes itself), or null.
CInfoBulle* AfficherBulleProgression(CLocalisateurIcone& localisateur, int pourcentage);
