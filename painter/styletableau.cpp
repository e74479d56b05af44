/*
 * Holds the look of a draw as plain fields, gives them built-in defaults, and moves them to and
 * from one section of an ini file. The constructor alone yields a complete style. Charger
 * overwrites the whole style from a section, falling back on the same defaults key by key, and
 * Enregistrer writes back the keys that Charger reads. Both open a section selection first and
 * then name only keys, so every read or write must come after that selection and within its
 * lifetime.
 */
#include "painter/styletableau.h"

#include "painter/couleurssysteme.h"
#include "painter/stylecommun.h"

// These values are repeated as fallbacks in Charger, so a default changed here has to be changed
// there too, or a fresh style and one read from an empty section would differ. The desktop colours
// are fetched once, at construction, and a later change of theme does not reach an existing
// object.
CStyleTableau::CStyleTableau()
    : m_ColJoueur(GetCouleurSysteme(COULEUR_TEXTE_FENETRE)), m_ColJoueurEntrant(0xFF0000),
      m_ColInfoEntrant(0xFF0000), m_ColScore(GetCouleurSysteme(COULEUR_TEXTE_FENETRE)),
      m_ColQualifieEntrant(0xFF0080), m_ColQualifieSortant(0xFF0000),
      m_ColHighLight(GetCouleurSysteme(COULEUR_SURBRILLANCE)),
      m_ColHighLightText(GetCouleurSysteme(COULEUR_TEXTE_SURBRILLANCE)), m_ColTeteSerie(0x2020FF),
      m_ColFond(GetCouleurSysteme(COULEUR_FENETRE)),
      m_ColTitre(GetCouleurSysteme(COULEUR_TEXTE_FENETRE)),
      m_ColRef(GetCouleurSysteme(COULEUR_TEXTE_FENETRE)),
      m_PenLigne{STYLO_POINTILLE, 0, GetCouleurSysteme(COULEUR_TEXTE_GRIS)},
      m_PenLigneLock{STYLO_PLEIN, 0, GetCouleurSysteme(COULEUR_TEXTE_FENETRE)},
      m_FontJoueur(style::policeArial(10)), m_FontScore(style::policeArial(8)),
      m_FontOrdre(style::policeArial(8)), m_FontQualifie(style::policeArial(10)),
      m_FontTitre(style::policeArial(14)),
      m_FontRef(style::policeArial(8)), m_SizMarge{42, 11}, m_SizBoite{347, 85},
      m_SizMatch{347, 170}, m_SizInter{11, 0}, m_SizPetit{2, 2}, m_SizEtiquette{60, 8},
      m_bfJoueurEntrant(0x40000027), m_bfInfoEntrant(0x20000080), m_bfJoueur(10),
      m_bfScore(0xC08E000), m_bfOptions(0) {}

// Fields are assigned one after the other straight into the object, so nothing of the previous
// style remains afterwards, whatever the result.
bool CStyleTableau::Charger(CFichierIni& ini, std::string_view section,
                            const VtrMetriques* metriques) {
    // The section and the metrics are passed only here; the reads below give just a key. The
    // object needs its name although nothing uses it: an unnamed temporary would be destroyed at
    // the end of this statement, before the first read.
    const style::SectionChoisie choix(ini, section, metriques);
    LibererObjets();
    // Fetched once and used as the fallback of four colours and of the locked line's pen, so these
    // agree when their keys are missing.
    const std::uint32_t texte = GetCouleurSysteme(COULEUR_TEXTE_FENETRE);
    style::lireHexa(ini, "col_Joueur", m_ColJoueur, texte);
    style::lireHexa(ini, "col_JoueurEntrant", m_ColJoueurEntrant, 0xFF0000);
    style::lireHexa(ini, "col_InfoEntrant", m_ColInfoEntrant, 0xFF0000);
    style::lireHexa(ini, "col_Score", m_ColScore, texte);
    style::lireHexa(ini, "col_QualifieEntrant", m_ColQualifieEntrant, 0xFF0080);
    style::lireHexa(ini, "col_QualifieSortant", m_ColQualifieSortant, 0xFF0000);
    style::lireHexa(ini, "col_HighLight", m_ColHighLight, GetCouleurSysteme(COULEUR_SURBRILLANCE));
    style::lireHexa(ini, "col_HighLightText", m_ColHighLightText,
                    GetCouleurSysteme(COULEUR_TEXTE_SURBRILLANCE));
    style::lireHexa(ini, "col_TeteSerie", m_ColTeteSerie, 0x2020FF);
    style::lireHexa(ini, "col_Fond", m_ColFond, GetCouleurSysteme(COULEUR_FENETRE));
    style::lireHexa(ini, "col_Titre", m_ColTitre, texte);
    style::lireHexa(ini, "col_Ref", m_ColRef, texte);
    style::lireStylo(ini, "hpen_Ligne", m_PenLigne, STYLO_POINTILLE, 0,
                     GetCouleurSysteme(COULEUR_TEXTE_GRIS));
    style::lireStylo(ini, "hpen_LigneLock", m_PenLigneLock, STYLO_PLEIN, 0, texte);
    style::lirePoliceArial(ini, "hfont_Joueur", m_FontJoueur, 10);
    style::lirePoliceArial(ini, "hfont_Score", m_FontScore, 8);
    style::lirePoliceArial(ini, "hfont_Ordre", m_FontOrdre, 8);
    style::lirePoliceArial(ini, "hfont_Qualifie", m_FontQualifie, 10);
    style::lirePoliceArial(ini, "hfont_Titre", m_FontTitre, 14);
    style::lirePoliceArial(ini, "hfont_Ref", m_FontRef, 8);
    // A box needs a size for the views to divide by; gaps and margins are
    // not negative.
    m_SizMarge = style::lirePaire(ini, "siz_Marge", 42, 11, 0);
    m_SizBoite = style::lirePaire(ini, "siz_Boite", 347, 85, 1);
    // Has no key of its own and must follow the reading of siz_Boite, so that it uses the box
    // after its lower bound was applied. The default box of 347 by 85 gives 347 by 170.
    m_SizMatch = {m_SizBoite.cx, 2 * m_SizBoite.cy};
    m_SizInter = style::lirePaire(ini, "siz_Inter", 11, 0, 0);
    m_SizPetit = style::lirePaire(ini, "siz_Petit", 2, 2, 0);
    m_SizEtiquette = style::lirePaire(ini, "siz_Etiquette", 60, 8, 0);
    style::lireHexa(ini, "bfJoueurEntrant", m_bfJoueurEntrant, 0x40000027);
    style::lireHexa(ini, "bfInfoEntrant", m_bfInfoEntrant, 0x20000080);
    style::lireHexa(ini, "bfJoueur", m_bfJoueur, 10);
    style::lireHexa(ini, "bfScore", m_bfScore, 0xC08E000);
    // The options are a single byte, unlike the 32-bit masks above, hence the direct byte read
    // instead of lireHexa.
    ini.LireOctet("bfOptions", m_bfOptions, 0);
    // The result tells only whether the section is named; a section without a name has still been
    // loaded in full.
    return style::lireNom(ini);
}

// The metrics must describe the units the sizes are held in, normally those given to Charger,
// because the fields themselves do not record their unit.
bool CStyleTableau::Enregistrer(CFichierIni& ini, std::string_view section, const char* nom,
                                const VtrMetriques* metriques) const {
    const style::SectionChoisie choix(ini, section, metriques);
    bool ok = style::ecrireNom(ini, nom);
    // The &= operator does not short-circuit, so a failed write does not stop the later ones. A
    // false result can therefore leave a section that is partly updated.
    ok &= ini.EcrireCouleur("col_Joueur", m_ColJoueur);
    ok &= ini.EcrireCouleur("col_JoueurEntrant", m_ColJoueurEntrant);
    ok &= ini.EcrireCouleur("col_InfoEntrant", m_ColInfoEntrant);
    ok &= ini.EcrireCouleur("col_Score", m_ColScore);
    ok &= ini.EcrireCouleur("col_QualifieEntrant", m_ColQualifieEntrant);
    ok &= ini.EcrireCouleur("col_QualifieSortant", m_ColQualifieSortant);
    ok &= ini.EcrireCouleur("col_HighLight", m_ColHighLight);
    ok &= ini.EcrireCouleur("col_HighLightText", m_ColHighLightText);
    ok &= ini.EcrireCouleur("col_TeteSerie", m_ColTeteSerie);
    ok &= ini.EcrireCouleur("col_Fond", m_ColFond);
    ok &= ini.EcrireCouleur("col_Titre", m_ColTitre);
    ok &= ini.EcrireCouleur("col_Ref", m_ColRef);
    ok &= ini.EcrireStylo("hpen_Ligne", m_PenLigne);
    ok &= ini.EcrireStylo("hpen_LigneLock", m_PenLigneLock);
    ok &= ini.EcrirePolice("hfont_Joueur", m_FontJoueur);
    ok &= ini.EcrirePolice("hfont_Score", m_FontScore);
    ok &= ini.EcrirePolice("hfont_Ordre", m_FontOrdre);
    ok &= ini.EcrirePolice("hfont_Qualifie", m_FontQualifie);
    ok &= ini.EcrirePolice("hfont_Titre", m_FontTitre);
    ok &= ini.EcrirePolice("hfont_Ref", m_FontRef);
    ok &= ini.EcrirePaire("siz_Marge", m_SizMarge.cx, m_SizMarge.cy);
    // m_SizMatch is not written, since Charger works it out again from this pair.
    ok &= ini.EcrirePaire("siz_Boite", m_SizBoite.cx, m_SizBoite.cy);
    ok &= ini.EcrirePaire("siz_Inter", m_SizInter.cx, m_SizInter.cy);
    ok &= ini.EcrirePaire("siz_Petit", m_SizPetit.cx, m_SizPetit.cy);
    ok &= ini.EcrirePaire("siz_Etiquette", m_SizEtiquette.cx, m_SizEtiquette.cy);
    ok &= ini.EcrireHexa("bfJoueurEntrant", m_bfJoueurEntrant);
    ok &= ini.EcrireHexa("bfInfoEntrant", m_bfInfoEntrant);
    ok &= ini.EcrireHexa("bfJoueur", m_bfJoueur);
    ok &= ini.EcrireHexa("bfScore", m_bfScore);
    ok &= ini.EcrireOctet("bfOptions", m_bfOptions);
    return ok;
}

// Only pens and fonts are emptied; colours, sizes and masks keep their values. Charger calls this
// before reading new descriptors, and a caller that uses it alone must load or assign them again
// before drawing with the style.
void CStyleTableau::LibererObjets() {
    m_PenLigne = CStylo{};
    m_PenLigneLock = CStylo{};
    m_FontJoueur = CPolice{};
    m_FontScore = CPolice{};
    m_FontOrdre = CPolice{};
    m_FontQualifie = CPolice{};
    m_FontTitre = CPolice{};
    m_FontRef = CPolice{};
}
