#include "shell/impression.h"

#include <algorithm>
#include <string_view>

#include "model/docvantrel.h"
#include "model/epreuve.h"
#include "model/fichierini.h"
#include "model/tableau.h"
#include "model/unites.h"
#include "platform/sharedlibrary.h"
#include "shell/appelsextensions.h"
#include "shell/documenthote.h"
#include "shell/extensions.h"
#include "shell/textesimpression.h"

namespace vtr {

namespace {

int px(const VtrMetriques& m, int dixiemes) {
    return ConvertirEnPixelsX(&m, dixiemes);
}
int py(const VtrMetriques& m, int dixiemes) {
    return ConvertirEnPixelsY(&m, dixiemes);
}

// a / b rounded up, for a > 0 and b > 0.
int plafond(std::int64_t a, std::int64_t b) {
    if (a <= 0) return 0;
    if (b <= 0) b = 1;
    return static_cast<int>(std::min<std::int64_t>((a + b - 1) / b, 0x7FFFFFFF));
}

std::string_view titreDeclaration(std::string_view t) {
    return t.substr(0, std::min(t.find('>'), t.size()));
}

} // namespace

// ---- Selection ----

void CSelectionImpression::ConstruireEntrees(const CListesExtensions& listes) {
    m_Entrees.clear();
    const struct {
        std::uint32_t texte;
        int drapeau;
    } integrees[NB_ENTREES_INTEGREES] = {{TXT_ENTREE_JOUEURS, DRAPEAU_LISTE_JOUEURS},
                                         {TXT_ENTREE_TABLEAU, DRAPEAU_EPREUVE},
                                         {TXT_ENTREE_PLANNING, DRAPEAU_JOUR},
                                         {TXT_ENTREE_MESSAGES, DRAPEAU_MESSAGES}};
    for (int i = 0; i < NB_ENTREES_INTEGREES; ++i) {
        EntreeImpression e;
        e.titre = TexteImpression(integrees[i].texte);
        e.drapeau = integrees[i].drapeau;
        e.requete.taille = kTailleDllImpression;
        e.requete.entree = static_cast<std::uint8_t>(i);
        m_Entrees.push_back(std::move(e));
    }
    for (const EntreePrint& p : listes.GetPrints()) {
        std::string_view d = p.declaration;
        int position = 0;
        while (!d.empty() && static_cast<int>(m_Entrees.size()) < NB_ENTREES_IMPRESSION_MAX) {
            const std::size_t barre = d.find('|');
            const std::string_view titre = d.substr(0, barre);
            std::string_view drapeau;
            if (barre == std::string_view::npos) {
                d = {};
            } else {
                d.remove_prefix(barre + 1);
                const std::size_t fin = d.find('|');
                drapeau = d.substr(0, fin);
                d = fin == std::string_view::npos ? std::string_view{} : d.substr(fin + 1);
            }
            EntreeImpression e;
            e.titre = std::string(titreDeclaration(titre));
            e.bibliotheque = p.bibliotheque;
            e.drapeau = drapeau.size() == 1 && drapeau[0] >= '0' && drapeau[0] <= '9'
                            ? drapeau[0] - '0'
                            : DRAPEAU_TOUJOURS;
            e.requete.taille = kTailleDllImpression;
            e.requete.entree = static_cast<std::uint8_t>(position++);
            e.requete.reserveHote = static_cast<std::uint8_t>(e.drapeau);
            if (!e.titre.empty()) m_Entrees.push_back(std::move(e));
        }
        if (static_cast<int>(m_Entrees.size()) >= NB_ENTREES_IMPRESSION_MAX) break;
    }
    m_Choisies.assign(m_Entrees.size(), false);
}

bool CSelectionImpression::IsActive(int entree) const {
    if (entree < 0 || entree >= static_cast<int>(m_Entrees.size())) return false;
    const DllSelection& s = m_Cadre.selection;
    const bool selection = m_Mode == IMP_MODE_SELECTION;
    switch (m_Entrees[entree].drapeau) {
    case DRAPEAU_LISTE_JOUEURS:
        return !selection || (s.vues & VUE_JOUEURS);
    case DRAPEAU_JOUR:
        return !selection || (s.vues & VUE_PLANNING);
    case DRAPEAU_EPREUVE:
        return !selection || ((s.vues & (VUE_EPREUVES | VUE_TABLEAU)) && s.epreuve >= 0);
    case DRAPEAU_TABLEAU:
        return !selection || ((s.vues & VUE_TABLEAU) && s.tableau >= 0);
    case DRAPEAU_BOITE:
        return (s.vues & VUE_TABLEAU) && s.boite >= 0;
    case DRAPEAU_MESSAGES:
        return s.lignes > 0;
    default:
        return true;
    }
}

void CSelectionImpression::Choisir(int entree, bool oui) {
    if (entree < 0 || entree >= static_cast<int>(m_Choisies.size())) return;
    m_Choisies[entree] = oui && IsActive(entree);
}

bool CSelectionImpression::IsChoisie(int entree) const {
    return entree >= 0 && entree < static_cast<int>(m_Choisies.size()) && m_Choisies[entree];
}

void CSelectionImpression::RetirerInactives() {
    for (std::size_t i = 0; i < m_Choisies.size(); ++i)
        if (m_Choisies[i] && !IsActive(static_cast<int>(i))) m_Choisies[i] = false;
}

bool CSelectionImpression::AucuneChoisie() const {
    return std::none_of(m_Choisies.begin(), m_Choisies.end(), [](bool b) { return b; });
}

// ---- Measures ----

MesuresJoueurs MesurerJoueurs(const VtrMetriques& m, const ColonnesListe& c) {
    MesuresJoueurs r;
    r.lignesParPage = std::max(1, (m.hauteur - py(m, 280)) / std::max(1, py(m, 50)));
    const int limite = m.largeur - px(m, 40);
    int courante = px(m, 100);
    r.bandes.emplace_back();
    for (std::size_t i = 0; i < c.colonnes.size(); ++i) {
        const int col = c.colonnes[i];
        if (col < 0 || col >= NB_COLONNES_LISTE) continue;
        const int w = px(m, c.largeurs[col]);
        if (courante + w > limite && !r.bandes.back().empty()) {
            r.bandes.emplace_back();
            courante = 0;
        }
        r.bandes.back().push_back(static_cast<int>(i));
        courante += w;
    }
    return r;
}

MesuresPlanning MesurerPlanning(const VtrMetriques& m, const CStylePlanning& s) {
    MesuresPlanning r;
    const int minutes = std::max(1, s.m_Fin + s.m_Duree - s.m_Debut);
    r.hauteurGrille = std::max(1, minutes * s.m_SizCreneau.cy / 60);
    r.hauteurBande = r.hauteurGrille + std::max(0, s.m_SizLegende.cy);
    const int utile = m.hauteur - 2 * s.m_SizMarge.cy - s.m_SizLegende.cy - py(m, 120);
    r.bandesParPage = std::max(1, utile / r.hauteurBande);
    const int large = m.largeur - 2 * s.m_SizMarge.cx - s.m_SizLegende.cx;
    r.courtsParBande = std::max(1, large / std::max(1, s.m_SizCreneau.cx));
    return r;
}

int MesuresPlanning::PagesParJour(int courts) const {
    return std::max(1, plafond(courts, std::int64_t(bandesParPage) * courtsParBande));
}

int LignesMessagesParPage(const VtrMetriques& m) {
    return std::max(1, (m.hauteur - py(m, 134)) / std::max(1, py(m, 50)));
}

// ---- The job ----

CImpression::CImpression(CDocVantrel& document, IDocumentHote* hote, CAppelsExtensions* appels)
    : m_Document(document), m_Hote(hote), m_Appels(appels) {}

CImpression::~CImpression() {
    if (m_Selection) Terminer(false);
}

void CImpression::LireStyles(CFichierIni& ini, const VtrMetriques* metriques) {
    m_Logo.Charger(ini, "ImprimeImp", metriques);
    m_StyleTableau.Charger(ini, "ImprimeTab", metriques);
    m_StylePlanning.Charger(ini, "ImprimePln", metriques);
    m_Colonnes.Charger(ini);
}

EntreeImpression* CImpression::Entree(int genre) {
    if (!m_Selection || genre < 0 || genre >= static_cast<int>(m_Selection->GetEntrees().size()))
        return nullptr;
    return &m_Selection->GetEntrees()[genre];
}

bool CImpression::Ajouter(const PageImpression& p, const char* genre) {
    if (static_cast<int>(m_Pages.size()) < NB_PAGES_IMPRESSION_MAX) {
        m_Pages.push_back(p);
        return true;
    }
    ++m_Omises;
    if (m_GenresOmis.find(genre) == std::string::npos) {
        if (!m_GenresOmis.empty()) m_GenresOmis += ", ";
        m_GenresOmis += genre;
    }
    return false;
}

namespace {

// Adds n pages made from p, numbered from 0; what the table has no room
// for is counted without being made.
template <class Ajout> void ajouterPages(int n, PageImpression p, Ajout ajouter) {
    for (int k = 0; k < n; ++k) {
        p.page = static_cast<std::int16_t>(std::min(k, 0x7FFF));
        ajouter(p);
    }
}

} // namespace

int CImpression::Preparer(CSelectionImpression& selection, const VtrMetriques& imprimante,
                          int orientationDefaut, VtrSurface* attributs) {
    if (m_Selection && m_Selection != &selection) Terminer(false);
    m_Selection = &selection;
    m_Pages.clear();
    m_Omises = 0;
    m_GenresOmis.clear();
    m_MessagesImprimes = false;
    m_Imprimante = imprimante;
    m_OrientationDefaut = orientationDefaut == 2 ? 2 : 1;

    if (selection.IsChoisie(PAGE_JOUEURS)) CompterJoueurs(imprimante);
    if (selection.IsChoisie(PAGE_PLANNING)) CompterPlanning(imprimante);
    if (selection.IsChoisie(PAGE_MESSAGES)) CompterMessages(imprimante);
    if (selection.IsChoisie(PAGE_TABLEAU)) CompterTableaux(imprimante, m_OrientationDefaut);
    CompterExtensions(attributs);
    return GetNbPages();
}

void CImpression::CompterJoueurs(const VtrMetriques& m) {
    const CSelectionImpression& sel = *m_Selection;
    const bool liste = (sel.m_Cadre.selection.vues & VUE_JOUEURS) != 0;
    if (liste && sel.m_Cadre.colonnes) m_Colonnes = *sel.m_Cadre.colonnes;
    const MesuresJoueurs mj = MesurerJoueurs(m, m_Colonnes);
    const int bandes = static_cast<int>(mj.bandes.size());
    PageImpression p;
    p.genre = PAGE_JOUEURS;
    int parBande = 0;
    if (sel.m_Mode == IMP_MODE_TOUT) {
        p.selection = -1;
        parBande = m_Document.GetNbJoueurs() / mj.lignesParPage + 1;
    } else if (sel.m_Mode == IMP_MODE_SELECTION) {
        if (!liste) return;
        m_Lignes = sel.m_Cadre.lignesListe;
        p.selection = 0;
        parBande = static_cast<int>(m_Lignes.size()) / mj.lignesParPage + 1;
    } else {
        p.selection = 1;
        parBande = 1;
    }
    ajouterPages(parBande * bandes, p, [&](const PageImpression& q) { Ajouter(q, "joueurs"); });
}

void CImpression::CompterPlanning(const VtrMetriques& m) {
    const CSelectionImpression& sel = *m_Selection;
    m_Document.ConstruirePlanning();
    const MesuresPlanning mp = MesurerPlanning(m, m_StylePlanning);
    const int courts = m_Document.m_NbCourts;
    const int pages = mp.PagesParJour(courts);
    PageImpression p;
    p.genre = PAGE_PLANNING;
    const auto ajout = [&](const PageImpression& q) { Ajouter(q, "planning"); };
    if (sel.m_Mode == IMP_MODE_TOUT) {
        const int jours = m_Document.m_NbJours; // counted by the rebuild
        for (int j = 0; j < jours; ++j) {
            bool planifie = false;
            for (int c = 0; c < courts && !planifie; ++c)
                planifie = !m_Document.GetCreneaux(c, j).empty();
            if (!planifie) continue;
            p.epreuve = static_cast<std::int16_t>(j);
            ajouterPages(pages, p, ajout);
        }
    } else if (sel.m_Mode == IMP_MODE_SELECTION) {
        if (!(sel.m_Cadre.selection.vues & VUE_PLANNING)) return;
        p.epreuve = m_Document.m_NbJours > 0 ? sel.m_Cadre.selection.jour : -1;
        ajouterPages(pages, p, ajout);
    } else {
        p.epreuve = -1;
        ajouterPages(pages, p, ajout);
    }
}

void CImpression::CompterMessages(const VtrMetriques& m) {
    const CLignesMessages& lignes = m_Document.GetMessages();
    if (lignes.GetNbLignes() == 0) return;
    const int n = LignesMessagesParPage(m);
    PageImpression p;
    p.genre = PAGE_MESSAGES;
    ajouterPages(plafond(lignes.GetNbLignes(), n), p,
                 [&](const PageImpression& q) { Ajouter(q, "messages"); });
    m_MessagesImprimes = true;
}

void CImpression::CompterTableaux(const VtrMetriques& m, int orientationDefaut) {
    const CSelectionImpression& sel = *m_Selection;
    const CStyleTableau& st = m_StyleTableau;
    const int petit = std::min(m.largeur, m.hauteur), grand = std::max(m.largeur, m.hauteur);
    const int titre = py(m, 80);
    const auto ajout = [&](const PageImpression& q) { Ajouter(q, "tableaux"); };
    const auto page = [&](bool portrait) {
        VtrMetriques r = m;
        r.largeur = portrait ? petit : grand;
        r.hauteur = portrait ? grand : petit;
        return r;
    };
    // Margins that leave no room on the page: a line instead of pages.
    const auto sansPlace = [&](int w, int h) {
        if (w > 0 && h > 0) return false;
        if (m_Hote) m_Hote->AjouterLigne(TexteImpression(TXT_MARGES_PAGE));
        return true;
    };

    if (sel.m_Mode == IMP_MODE_VIERGE) {
        const VtrMetriques r = page(orientationDefaut != 2);
        const int w = r.largeur - 2 * st.m_SizMarge.cx, h = r.hauteur - 2 * st.m_SizMarge.cy - titre;
        if (sansPlace(w, h)) return;
        const int hauteur = 32 * (st.m_SizBoite.cy + st.m_SizInter.cy) + 2 * st.m_SizMarge.cy -
                            st.m_SizInter.cy;
        const int largeur = 6 * (st.m_SizBoite.cx + st.m_SizInter.cx) + 2 * st.m_SizEtiquette.cx -
                            st.m_SizInter.cx;
        PageImpression p;
        p.genre = PAGE_TABLEAU;
        p.orientation = static_cast<std::int16_t>(orientationDefaut);
        ajouterPages(plafond(hauteur, h) * plafond(largeur, w), p, ajout);
        return;
    }

    int premiere = 0, derniere = m_Document.GetNbEpreuves() - 1;
    int seulTableau = -1;
    if (sel.m_Mode == IMP_MODE_SELECTION) {
        const DllSelection& s = sel.m_Cadre.selection;
        if (!(s.vues & (VUE_EPREUVES | VUE_TABLEAU)) || s.epreuve < 0) return;
        premiere = derniere = s.epreuve;
        if ((s.vues & VUE_TABLEAU) && s.tableau >= 0) seulTableau = s.tableau;
    }
    for (int e = premiere; e <= derniere; ++e) {
        CEpreuve* epreuve = m_Document.GetEpreuve(e);
        if (!epreuve) continue;
        epreuve->NumeroterEntrees();
        for (int t = 0; t < epreuve->GetNbTableaux(); ++t) {
            if (seulTableau >= 0 && t != seulTableau) continue;
            CTableau* tableau = epreuve->GetTableau(t);
            if (!tableau) continue;
            const int o = tableau->m_Orientation;
            const bool portrait = o == 1 || (o == 0 && orientationDefaut != 2);
            const VtrMetriques r = page(portrait);
            const int w = r.largeur - 2 * st.m_SizMarge.cx;
            const int h = r.hauteur - 2 * st.m_SizMarge.cy - titre;
            if (sansPlace(w, h)) return;
            if (!tableau->GetDisposition()) m_Disposes.emplace_back(e, t);
            const VtrTaille d = tableau->CalculerDisposition(&r, &st, w, h);
            // The layout is in tenths of a millimetre; the page in device units.
            const int lw = ConvertirEnPixelsX(&r, d.cx), lh = ConvertirEnPixelsY(&r, d.cy);
            PageImpression p;
            p.genre = PAGE_TABLEAU;
            p.orientation = static_cast<std::int16_t>(portrait ? 1 : 2);
            p.epreuve = static_cast<std::int16_t>(e);
            p.premierTableau = p.dernierTableau = static_cast<std::int16_t>(t);
            ajouterPages(std::max(1, plafond(lh, h)) * std::max(1, plafond(lw, w)), p, ajout);
        }
    }
}

void CImpression::CompterExtensions(VtrSurface* attributs) {
    auto& entrees = m_Selection->GetEntrees();
    for (int i = NB_ENTREES_INTEGREES; i < static_cast<int>(entrees.size()); ++i) {
        if (!m_Selection->IsChoisie(i)) continue;
        EntreeImpression& e = entrees[i];
        if (!m_Appels || !m_Hote) continue;
        if (!e.handle) e.handle = m_Appels->ChargerPrint(*m_Hote, e.bibliotheque);
        if (!e.handle) continue;
        DllImpression& r = e.requete;
        const std::uint8_t entree = r.entree;
        r = DllImpression{};
        r.taille = kTailleDllImpression;
        r.entree = entree;
        r.phase = IMP_COMPTER;
        r.mode = static_cast<std::uint8_t>(m_Selection->m_Mode);
        r.sortie = r.attributs = attributs;
        r.echelleNum = r.echelleDen = 1;
        std::int32_t resultat = m_Appels->AppelerPrint(*m_Hote, e.handle, nullptr, &r);
        if (resultat == 0) r.page = 0;
        r.sortie = r.attributs = nullptr;
        if (r.page < 0) {
            m_Hote->AjouterLigne(Remplacer(TexteImpression(TXT_PAGES_INVALIDES), e.titre,
                                           std::to_string(r.page)));
            r.page = 0;
        }
        if (r.orientation < 0 || r.orientation > 2) r.orientation = 0;
        PageImpression p;
        p.genre = i;
        p.orientation = r.orientation;
        p.print = e.handle->function<PFN_Print>(kPrintName);
        ajouterPages(r.page, p, [&](const PageImpression& q) { Ajouter(q, "extensions"); });
    }
}

void CImpression::Commencer(VtrSurface* sortie, VtrSurface* attributs, bool apercu) {
    m_Apercu = apercu;
    if (!m_Selection) return;
    auto& entrees = m_Selection->GetEntrees();
    for (int i = NB_ENTREES_INTEGREES; i < static_cast<int>(entrees.size()); ++i) {
        EntreeImpression& e = entrees[i];
        if (!m_Selection->IsChoisie(i) || !e.handle || !m_Appels || !m_Hote) continue;
        DllImpression& r = e.requete;
        r.phase = IMP_DEBUT;
        r.sortie = sortie;
        r.attributs = attributs;
        // The preview replays recorded pages scaled: plug-ins draw at 1:1.
        r.echelleNum = r.echelleDen = 1;
        r.decalageX = r.decalageY = 0;
        m_Appels->AppelerPrint(*m_Hote, e.handle, nullptr, &r);
    }
}

int CImpression::PreparerPage(int i, VtrSurface* sortie, VtrSurface* attributs) {
    if (i < 0 || i >= GetNbPages()) return m_OrientationDefaut;
    const PageImpression& p = m_Pages[i];
    if (p.genre >= NB_ENTREES_INTEGREES) {
        EntreeImpression* e = Entree(p.genre);
        if (e && e->handle && m_Appels && m_Hote) {
            DllImpression& r = e->requete;
            r.phase = IMP_FORMAT;
            r.page = p.page;
            r.sortie = sortie;
            r.attributs = attributs;
            if (m_Appels->AppelerPrint(*m_Hote, e->handle, nullptr, &r) != 0 &&
                (r.orientation == 1 || r.orientation == 2))
                return r.orientation;
        }
        return m_OrientationDefaut;
    }
    return p.orientation == 1 || p.orientation == 2 ? p.orientation : m_OrientationDefaut;
}

bool CImpression::ImprimerPage(int i, VtrSurface* sortie, VtrSurface* attributs) {
    if (i < 0 || i >= GetNbPages() || !sortie) return false;
    const PageImpression& p = m_Pages[i];
    const Surface s(sortie);
    switch (p.genre) {
    case PAGE_JOUEURS:
        return ImprimerPageJoueurs(p, s);
    case PAGE_TABLEAU:
        return ImprimerPageTableau(p, s);
    case PAGE_PLANNING:
        return ImprimerPagePlanning(p, s);
    case PAGE_MESSAGES:
        return ImprimerPageMessages(p, s);
    default:
        break;
    }
    EntreeImpression* e = Entree(p.genre);
    if (!e || !e->handle || !m_Appels || !m_Hote) return false;
    DllImpression& r = e->requete;
    r.phase = m_Apercu ? IMP_APERCU : IMP_IMPRIMER;
    r.page = p.page;
    r.sortie = sortie;
    r.attributs = attributs;
    return m_Appels->AppelerPrint(*m_Hote, e->handle, nullptr, &r) != 0;
}

void CImpression::Terminer(bool garderSelection) {
    m_StyleTableau.LibererObjets();
    m_StylePlanning.LibererObjets();
    // Every layout the count made, pages left out by the limit included.
    for (const auto& [e, t] : m_Disposes)
        if (CTableau* tableau = m_Document.GetTableau(e, t)) tableau->LibererDisposition();
    m_Disposes.clear();
    if (m_Selection) {
        auto& entrees = m_Selection->GetEntrees();
        for (int i = NB_ENTREES_INTEGREES; i < static_cast<int>(entrees.size()); ++i) {
            EntreeImpression& e = entrees[i];
            if (!e.handle || !m_Appels || !m_Hote) continue;
            // A library loaded only for its options or help gets no end.
            if (m_Selection->IsChoisie(i)) {
                e.requete.phase = IMP_FIN;
                e.requete.sortie = e.requete.attributs = nullptr;
                m_Appels->AppelerPrint(*m_Hote, e.handle, nullptr, &e.requete);
            }
            m_Hote->AbandonnerModeleAffichage();
            m_Appels->LibererPrint(e.handle);
            e.handle = nullptr;
            e.requete.travail = nullptr;
        }
    }
    m_Pages.clear();
    if (!garderSelection) m_Selection = nullptr;
}

} // namespace vtr
