/*
 * Holds the look and the hours of the planning, and moves them to and from one section of the
 * store. Charger chooses the section, resets the pens and fonts, then reads each setting, most of
 * them with the constructor's defaults to fall back on. Enregistrer writes the same keys, so a key
 * added to one belongs in the other. Both put the store's earlier section back on return.
 */
#include "painter/styleplanning.h"

#include "painter/couleurssysteme.h"
#include "painter/stylecommun.h"

namespace {

constexpr int kMinutesJour = 24 * 60;

// The field keeps its value for 0 and for what is out of [min, max].
void lireMinutes(const CFichierIni& ini, std::string_view cle, int& champ, int min, int max) {
    // A missing key reads as 0 and so leaves the field alone, which also means that midnight
    // cannot be given as 0.
    const int v = ini.LireEntier(cle, 0);
    if (v != 0 && v >= min && v <= max) champ = v;
}

} // namespace

// Usable without a store: the day runs from 480 (8:00) to 1350 (22:30). Sizes are the plain
// default numbers here, while Charger converts the same numbers to pixels. The defaults are
// repeated in Charger, and both places must change together.
CStylePlanning::CStylePlanning()
    : m_ColJoueur(GetCouleurSysteme(COULEUR_TEXTE_FENETRE)),
      m_ColHighLight(GetCouleurSysteme(COULEUR_SURBRILLANCE)),
      m_ColHighLightText(GetCouleurSysteme(COULEUR_TEXTE_SURBRILLANCE)),
      m_ColFond(GetCouleurSysteme(COULEUR_FENETRE)),
      m_ColTitre(GetCouleurSysteme(COULEUR_TEXTE_FENETRE)),
      m_ColRef(GetCouleurSysteme(COULEUR_TEXTE_FENETRE)),
      m_PenLigne{STYLO_PLEIN, 0, GetCouleurSysteme(COULEUR_TEXTE_FENETRE)},
      m_PenPointille{STYLO_POINTILLE, 0, GetCouleurSysteme(COULEUR_TEXTE_FENETRE)},
      m_FontTitre(style::policeArial(14)), m_FontLegende(style::policeArial(10)),
      m_FontJoueur(style::policeArial(10)), m_FontEpreuve(style::policeArial(8)),
      m_FontRef(style::policeArial(8)), m_SizMarge{20, 20}, m_SizLegende{80, 38}, m_SizCreneau{254,
                                                                                               74},
      m_bfJoueur(0x4200006), m_Debut(8 * 60), m_Fin(22 * 60 + 30), m_Step(15), m_Duree(90) {}

bool CStylePlanning::Charger(CFichierIni& ini, std::string_view section,
                             const VtrMetriques* metriques) {
    const style::SectionChoisie choix(ini, section, metriques);
    // Clears the old pens and fonts first; the reads below fill each of them again.
    LibererObjets();
    const std::uint32_t texte = GetCouleurSysteme(COULEUR_TEXTE_FENETRE);
    style::lireHexa(ini, "col_Joueur", m_ColJoueur, texte);
    style::lireHexa(ini, "col_HighLight", m_ColHighLight, GetCouleurSysteme(COULEUR_SURBRILLANCE));
    style::lireHexa(ini, "col_HighLightText", m_ColHighLightText,
                    GetCouleurSysteme(COULEUR_TEXTE_SURBRILLANCE));
    style::lireHexa(ini, "col_Fond", m_ColFond, GetCouleurSysteme(COULEUR_FENETRE));
    style::lireHexa(ini, "col_Titre", m_ColTitre, texte);
    style::lireHexa(ini, "col_Ref", m_ColRef, texte);
    style::lireStylo(ini, "hpen_Ligne", m_PenLigne, STYLO_PLEIN, 0, texte);
    style::lireStylo(ini, "hpen_Pointille", m_PenPointille, STYLO_POINTILLE, 0, texte);
    style::lirePoliceArial(ini, "hfont_Titre", m_FontTitre, 14);
    style::lirePoliceArial(ini, "hfont_Legende", m_FontLegende, 10);
    style::lirePoliceArial(ini, "hfont_Joueur", m_FontJoueur, 10);
    style::lirePoliceArial(ini, "hfont_Epreuve", m_FontEpreuve, 8);
    style::lirePoliceArial(ini, "hfont_Ref", m_FontRef, 8);
    m_SizMarge = style::lirePaire(ini, "siz_Marge", 20, 20, 0);
    m_SizLegende = style::lirePaire(ini, "siz_Legende", 80, 38, 0);
    // The minimum of 1, where the other two sizes allow 0, keeps a slot from having no width or
    // height.
    m_SizCreneau = style::lirePaire(ini, "siz_Creneau", 254, 74, 1);
    style::lireHexa(ini, "bfJoueur", m_bfJoueur, 0x4200006);
    // Kept so that the two hours can be put back as a pair. Unlike colours or fonts, times have no
    // default here: a missing one keeps what the object held before the call.
    const int debut = m_Debut, fin = m_Fin;
    lireMinutes(ini, "Debut", m_Debut, 1, kMinutesJour - 1);
    lireMinutes(ini, "Fin", m_Fin, 1, kMinutesJour - 1);
    // With 480 and 1350 in place, a stored "Debut" of 1380 and no "Fin" would end the day before
    // it starts, so both old values return. Equal hours are accepted.
    if (m_Fin < m_Debut) {
        m_Debut = debut;
        m_Fin = fin;
    }
    // A step or a duration may last the whole day, 1440 minutes, whereas the hours above stop at
    // 1439.
    lireMinutes(ini, "Step", m_Step, 1, kMinutesJour);
    lireMinutes(ini, "Duree", m_Duree, 1, kMinutesJour);
    return style::lireNom(ini);
}

bool CStylePlanning::Enregistrer(CFichierIni& ini, std::string_view section, const char* nom,
                                 const VtrMetriques* metriques) const {
    const style::SectionChoisie choix(ini, section, metriques);
    // Each &= still runs its write after an earlier failure, so one bad key does not stop the
    // others; the result is true only if all succeeded.
    bool ok = style::ecrireNom(ini, nom);
    ok &= ini.EcrireCouleur("col_Joueur", m_ColJoueur);
    ok &= ini.EcrireCouleur("col_HighLight", m_ColHighLight);
    ok &= ini.EcrireCouleur("col_HighLightText", m_ColHighLightText);
    ok &= ini.EcrireCouleur("col_Fond", m_ColFond);
    ok &= ini.EcrireCouleur("col_Titre", m_ColTitre);
    ok &= ini.EcrireCouleur("col_Ref", m_ColRef);
    ok &= ini.EcrireStylo("hpen_Ligne", m_PenLigne);
    ok &= ini.EcrireStylo("hpen_Pointille", m_PenPointille);
    ok &= ini.EcrirePolice("hfont_Titre", m_FontTitre);
    ok &= ini.EcrirePolice("hfont_Legende", m_FontLegende);
    ok &= ini.EcrirePolice("hfont_Joueur", m_FontJoueur);
    ok &= ini.EcrirePolice("hfont_Epreuve", m_FontEpreuve);
    ok &= ini.EcrirePolice("hfont_Ref", m_FontRef);
    ok &= ini.EcrirePaire("siz_Marge", m_SizMarge.cx, m_SizMarge.cy);
    ok &= ini.EcrirePaire("siz_Legende", m_SizLegende.cx, m_SizLegende.cy);
    ok &= ini.EcrirePaire("siz_Creneau", m_SizCreneau.cx, m_SizCreneau.cy);
    ok &= ini.EcrireHexa("bfJoueur", m_bfJoueur);
    // Minutes of a day fit the short form.
    ok &= ini.EcrireEntierCourt("Debut", static_cast<std::int16_t>(m_Debut));
    ok &= ini.EcrireEntierCourt("Fin", static_cast<std::int16_t>(m_Fin));
    ok &= ini.EcrireEntierCourt("Step", static_cast<std::int16_t>(m_Step));
    ok &= ini.EcrireEntierCourt("Duree", static_cast<std::int16_t>(m_Duree));
    return ok;
}

// Only pens and fonts go back to their empty state; colours, sizes, the player mask and times are
// kept.
void CStylePlanning::LibererObjets() {
    m_PenLigne = CStylo{};
    m_PenPointille = CStylo{};
    m_FontTitre = CPolice{};
    m_FontLegende = CPolice{};
    m_FontJoueur = CPolice{};
    m_FontEpreuve = CPolice{};
    m_FontRef = CPolice{};
}
