/*
 * Stands in for a view of a given kind: it accepts the commands that kind serves and records them,
 * tracks what it is told to show, and paints the kind's name, the tournament and the event as
 * centred text. GenreSert decides both whether a command is taken and whether it has an update
 * handler, so the two answers agree. A new document or selection is stored and followed by
 * update(), and paintEvent then reads the document afresh.
 */
#include "ui/frame/vueprovisoire.h"

#include <QPainter>
#include <algorithm>
#include <iterator>

#include "model/docvantrel.h"
#include "shell/texteqt.h"
#include "ui/frame/routage.h"

namespace vtr {

namespace {

// As the active view, beside what the routing table gives each kind.
// 3205 is left out of the routing table: the list serves it when active.
constexpr std::uint32_t kJoueurs[] = {57634, 57635, 57637, 3037, 4, 3028, 3089, 3205};
constexpr std::uint32_t kPlanning[] = {4,    3034, 3150, 3157, 3176,  57634, 57635,
                                       57637, 3092, 3089};
constexpr std::uint32_t kTournoi[] = {4, 3037, 3032, 3089, 57634, 57635, 57637};
constexpr std::uint32_t kEditeurs[] = {3110, 3032, 3089, 3034, 3037, 3010,  3011,  3012,
                                       4,    57634, 57635, 57637};

template <std::size_t N> bool Dans(const std::uint32_t (&t)[N], std::uint32_t id) {
    return std::find(std::begin(t), std::end(t), id) != std::end(t);
}

} // namespace

bool GenreSert(GenreVue genre, std::uint32_t id) {
    // A routed command is decided by its route's mask alone, without a look at the lists above:
    // with a mask of 24, bits 3 and 4, Tableau and Poule serve it and Joueurs does not, even if
    // kJoueurs names it.
    if (const auto route = RouteCommande(id)) return (route->genres & Bit(genre)) != 0;
    switch (genre) {
    case GenreVue::Joueurs: return Dans(kJoueurs, id);
    case GenreVue::Planning: return Dans(kPlanning, id);
    case GenreVue::Tournoi: return Dans(kTournoi, id);
    case GenreVue::Tableau:
    case GenreVue::Poule: return Dans(kEditeurs, id) || (id >= 4000 && id <= 4032);
    }
    return false;
}

CVueProvisoire::CVueProvisoire(GenreVue genre, const ContexteVue& contexte)
    : QWidget(contexte.parent), m_Genre(genre), m_Document(contexte.document),
      m_Epreuve(contexte.epreuve), m_Tableau(contexte.tableau) {
    m_Planning.jour = contexte.jour;
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    setObjectName(QString::fromLatin1("vue%1").arg(static_cast<int>(genre)));
}

bool CVueProvisoire::OnCommande(std::uint32_t id) {
    if (!GenreSert(m_Genre, id)) return false;
    m_Recues.push_back(id);
    return true;
}

bool CVueProvisoire::OnMiseAJourCommande(std::uint32_t id, EtatCommande& etat) {
    if (!GenreSert(m_Genre, id)) return false;
    // Only actif is set; the check mark, text and visibility keep what the caller put in.
    etat.actif = true;
    return true;
}

void CVueProvisoire::ChangerDocument(CDocVantrel* document) {
    m_Document = document;
    update();
}

void CVueProvisoire::OnUpdate(std::uint32_t) {
    ++m_NbMisesAJour;
    update();
}

void CVueProvisoire::Selectionner(const SelectionVue& s) {
    switch (s.m_Genre) {
    case SELECTION_EPREUVES:
        m_Epreuve = s.m_A;
        m_Tableau = s.m_B;
        // An event selection names no box, so the one shown earlier is dropped.
        m_Boite = -1;
        break;
    case SELECTION_TABLEAU:
        m_Epreuve = s.m_A;
        m_Tableau = s.m_B;
        m_Boite = s.m_C;
        break;
    case SELECTION_PLANNING:
        // Only requests with m_A at -1 change the planning; a negative m_B keeps the day shown,
        // while the court is replaced and the time cleared.
        if (s.m_A == -1) {
            if (s.m_B >= 0) m_Planning.jour = s.m_B;
            m_Planning.court = s.m_C;
            m_Planning.heure = -1;
        }
        break;
    default: break;
    }
    update();
}

int CVueProvisoire::GetNbLignes() const {
    return m_Genre == GenreVue::Joueurs && m_Document ? m_Document->GetNbJoueurs() : -1;
}

void CVueProvisoire::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor(0x80, 0x80, 0x80));
    QString texte = depuis1252(NomGenre(m_Genre));
    if (m_Document && !m_Document->m_Infos.m_Nom.IsVide())
        texte += QLatin1String("\n") + depuis1252(m_Document->m_Infos.m_Nom.Get());
    if (m_Epreuve >= 0 && m_Document)
        if (const CEpreuve* e = m_Document->GetEpreuve(m_Epreuve))
            texte += QLatin1String("\n") + depuis1252(e->GetNom());
    p.drawText(rect(), Qt::AlignCenter, texte);
}

} // namespace vtr
