/*
 * Counts planning days with both ends included, so a tournament ending on its start date has 1.
 */
#include "model/fichiertournoi.h"

#include "model/joueur.h"

int NbJoursPlanning(const InfosTournoi& infos) {
    if (!infos.m_Debut.IsComplete()) return 0;
    const CDate fin = infos.m_Fin.IsComplete() ? infos.m_Fin : infos.m_Debut;
    const int d = fin.GetEcart(infos.m_Debut) + 1;
    return d >= 1 && d <= NB_JOURS_MAX ? d : 0;
}
