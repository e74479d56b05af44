/*
 * Runs the main window: two panes in a splitter, the left for players or planning, the right for
 * the events or a draw editor. A command goes to the view its route names, or to the frame, the
 * active view and the application in turn; its state is asked along the same path. Requests to
 * show something pass through AfficherSelection, which changes a pane's view when its kind does
 * not fit. DevenirCourant switches the tournament for the views, the undo menus and the title. The
 * layout is read from the settings file in Creer and written back by closeEvent.
 */
#include "ui/frame/frametennis.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QWhatsThis>
#include <charconv>

#include "model/chaineformat.h"
#include "model/chaines.h"
#include "model/commandecourt.h"
#include "model/commandedocument.h"
#include "model/commandeboite.h"
#include "model/docvantrel.h"
#include "model/documentactif.h"
#include "model/interfacemodele.h"
#include "model/montant.h"
#include "model/tableau.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "shell/texteqt.h"
#include "ui/frame/commandes.h"
#include "ui/frame/routage.h"

namespace vtr {
namespace {

OuvrirUrl& Ouvreur() {
    // A function-local static is ready at its first use, and SetOuvrirUrl, OuvrirPage and WinHelp
    // share this one opener.
    static OuvrirUrl o = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return o;
}

constexpr const char* kZooms[] = {"25%", "33%", "50%", "66%", "75%",
                                  "100%", "150%", "200%", "300%", "400%"};
// The command that shows a kind of view: its help context and its check.
std::uint32_t CommandeDuGenre(GenreVue g) {
    switch (g) {
    case GenreVue::Joueurs: return cmd::ListeJoueurs;
    case GenreVue::Planning: return cmd::Planning;
    case GenreVue::Tournoi: return cmd::PanneauEpreuves;
    case GenreVue::Tableau:
    case GenreVue::Poule: return cmd::EditeurTableau;
    }
    return 0;
}

bool EstEditeur(const IVue* v) {
    return v && (v->GetGenre() == GenreVue::Tableau || v->GetGenre() == GenreVue::Poule);
}

// The numbers of "P,%d,%d" after the first two characters.
std::vector<int> Nombres(std::string_view texte) {
    // Reads numbers separated by commas and stops at the first thing that is not one. "12,-1"
    // gives 12 and -1; "1, 2" gives only 1, because from_chars does not skip the space. Callers
    // therefore check how many came back.
    std::vector<int> v;
    while (!texte.empty()) {
        int n = 0;
        const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
        if (ec != std::errc()) break;
        v.push_back(n);
        texte.remove_prefix(static_cast<std::size_t>(fin - texte.data()));
        if (texte.empty() || texte.front() != ',') break;
        texte.remove_prefix(1);
    }
    return v;
}

QString Echapper(QString texte) {
    // Menus take a single ampersand as the mark of a shortcut letter: "A & B" must be given as "A
    // && B" to show as written.
    return texte.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

void SetOuvrirUrl(OuvrirUrl ouvrir) {
    // An empty function puts the desktop's own opener back, so the stored one can be called
    // without a test.
    Ouvreur() = ouvrir ? std::move(ouvrir)
                       : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

bool OuvrirPage(const QUrl& url) {
    return Ouvreur()(url);
}

// Reads the leading digits and ignores the rest, so "150%" is read as 150. Text that does not
// begin with a digit gives 100, and the result is held between kZoomMin and kZoomMax.
int LireZoom(const QString& texte) {
    int n = 0;
    bool chiffre = false;
    for (QChar c : texte) {
        if (!c.isDigit()) break;
        chiffre = true;
        // Capped at every digit, so a very long number cannot overflow: the largest value before
        // the cap is 100000 * 10 + 9.
        n = std::min(n * 10 + c.digitValue(), 100000);
    }
    if (!chiffre) return 100;
    return std::clamp(n, CFrameTennis::kZoomMin, CFrameTennis::kZoomMax);
}

// Reads "Z" as maximised, or x, y, width and height: "10,20,800,600". Width and height must lie
// between 1 and 100000; x and y may be negative, as on a screen left of the primary one.
std::optional<Placement> LirePlacement(const std::string& texte) {
    if (texte == "Z") return Placement{true};
    const std::vector<int> n = Nombres(texte);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0 || n[2] > 100000 || n[3] > 100000)
        return std::nullopt;
    return Placement{false, n[0], n[1], n[2], n[3]};
}

CFrameTennis::CFrameTennis(IApplicationFrame& application, const CFabriqueVues& fabrique)
    : m_Application(application), m_Fabrique(fabrique) {
    // The window class other programs look for.
    setObjectName(QStringLiteral("VTRMainWndClass"));
    // A very coarse timer keeps to whole seconds, which is enough for an interval counted in
    // minutes.
    m_Autosauvegarde.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_Autosauvegarde, &QTimer::timeout, this, [this] { Autosauvegarder(); });
}

CFrameTennis::~CFrameTennis() {
    m_Autosauvegarde.stop();
    // The views go first, while the command registry and the frame's other members still exist.
    for (auto& v : m_Vues) v.reset();
}

// The order matters: menus, recent files and bars need the registry, and DevenirCourant needs the
// panes so that it can hand them the document. False when a view could not be made.
bool CFrameTennis::Creer(CDocVantrel* document) {
    GetSeparateurDecimal();
    m_Document = document;
    m_Registre = std::make_unique<CRegistreCommandes>(this, *this);
    m_Registre->ConstruireMenus(menuBar(), 2);
    m_Registre->SetApresMiseAJour([this] { MettreAJourStatut(); });
    AjouterFichiersRecents();
    CreerBarres();

    IniFile ini(m_Application.GetCheminParametres());
    if (document) {
        CListeCommandes& historique = document->GetListeCommandes();
        historique.SetNbMax(ini.getInt("Settings", "Undo", CListeCommandes::NB_MAX_DEFAUT));
        historique.AttacherMenus(this);
    }
    if (!CreerPanneaux(document)) return false;
    Placer();
    SetMinuterieSauvegarde(ini.getInt("Settings", "Recover", 2));
    DevenirCourant(document);
    MettreAJourMenuDocuments();
    // Remembers the pane that last had the focus. Focus going to a menu or a bar matches neither
    // pane, so commands given there still reach the pane used before.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* maintenant) {
        for (int i = 0; i < 2; ++i)
            if (m_Vues[i] && maintenant && m_Vues[i]->GetWidget()->isAncestorOf(maintenant))
                m_PanneauActif = i;
        // isAncestorOf does not count the widget itself, so a view whose own widget takes the
        // focus is matched here.
        for (int i = 0; i < 2; ++i)
            if (m_Vues[i] && maintenant == m_Vues[i]->GetWidget()) m_PanneauActif = i;
    });
    m_Registre->MettreAJourTout();
    return true;
}

void CFrameTennis::CreerBarres() {
    auto* barre = addToolBar(depuis1252(Bulle(59392)));
    // EtatFrame and CommandeFrame find the bar by this name and use the result without a test, so
    // the name must stay the same in the three places.
    barre->setObjectName(QStringLiteral("barre"));
    barre->setMovable(false);
    barre->setToolButtonStyle(Qt::ToolButtonIconOnly);
    barre->setIconSize(QSize(24, 24));
    m_Zoom = new QComboBox(barre);
    m_Zoom->setObjectName(QStringLiteral("zoom"));
    for (const char* z : kZooms) m_Zoom->addItem(QString::fromLatin1(z));
    // Index 5 is "100%", the sixth entry of kZooms.
    m_Zoom->setCurrentIndex(5);
    m_Zoom->setMaxVisibleItems(10);
    m_Zoom->setMinimumWidth(70);
    m_Zoom->setToolTip(depuis1252(Bulle(cmd::Zoom)));
    m_Zoom->setStatusTip(depuis1252(Invite(cmd::Zoom)));
    // activated comes from the user's choice alone, so setting the index in code does not rewrite
    // the saved zoom.
    connect(m_Zoom, &QComboBox::activated, this, [this] { ChoisirZoom(); });
    m_Registre->ConstruireBarre(barre, 2, cmd::Zoom, m_Zoom);

    m_Statut = new QLabel(this);
    m_Statut->setObjectName(QStringLiteral("statut3035"));
    m_Statut->setFixedWidth(kLargeurStatut);
    statusBar()->addPermanentWidget(m_Statut);
    statusBar()->showMessage(depuis1252(Chaine(57345)));
}

// The menu brings one recent-file item; the other three are added hidden. Each goes in before the
// item that followed the first one, which keeps them in order; with nothing after it they are
// appended.
void CFrameTennis::AjouterFichiersRecents() {
    QAction* premier = m_Registre->Action(cmd::FichierRecent1);
    QMenu* fichier = m_Registre->MenuPrincipal(0);
    if (!premier || !fichier) return;
    const QList<QAction*> items = fichier->actions();
    const qsizetype i = items.indexOf(premier);
    QAction* apres = i >= 0 && i + 1 < items.size() ? items[i + 1] : nullptr;
    for (std::uint32_t n = 1; n < cmd::NbFichiersRecents; ++n) {
        QAction* a = m_Registre->Ajouter(cmd::FichierRecent1 + n, QString());
        a->setStatusTip(premier->statusTip());
        a->setVisible(false);
        fichier->insertAction(apres, a);
    }
}

bool CFrameTennis::CreerPanneaux(CDocVantrel* document) {
    IniFile ini(m_Application.GetCheminParametres());
    const std::string statut = ini.getString("Window", "Status");
    if (!statut.empty()) {
        std::uint32_t v = 0;
        // The value is hexadecimal without a prefix: "1F" gives 31. Text that cannot be read
        // leaves m_Champs as it was.
        const auto [p, ec] = std::from_chars(statut.data(), statut.data() + statut.size(), v, 16);
        if (ec == std::errc()) m_Champs = v;
    }
    m_Separateur = new QSplitter(Qt::Horizontal, this);
    m_Separateur->setObjectName(QStringLiteral("panes"));
    m_Separateur->setChildrenCollapsible(false);
    setCentralWidget(m_Separateur);

    const std::string gauche = ini.getString("Window", "ViewGauche", "J");
    GenreVue genreGauche = GenreVue::Joueurs;
    int jour = -1;
    // Anything that does not begin with J opens the planning: "P,2" asks for day 2, and a missing
    // number for day 0.
    if (gauche.empty() || gauche[0] != 'J') {
        genreGauche = GenreVue::Planning;
        const std::vector<int> n = Nombres(gauche.size() > 2 ? gauche.substr(2) : "");
        jour = n.empty() ? 0 : n[0];
        // A day the tournament does not have shows its first day.
        const int nbJours = document ? document->CalculerNbJours() : 0;
        if (jour < 0 || jour >= std::max(nbJours, 1)) jour = 0;
    }
    // Kept even when the player list is shown, so that the planning later opens on a valid day.
    m_JourPlanning = std::max(jour, 0);
    int epreuve = -1, tableau = -1;
    const std::string droite = ini.getString("Window", "ViewDroite", "P,-1,-1");
    if (droite.size() > 2) {
        const std::vector<int> n = Nombres(droite.substr(2));
        // Both numbers are needed. A known event with an unknown draw keeps the event and leaves
        // the draw at -1.
        if (n.size() == 2 && document) {
            // Indices of another tournament, or of a damaged file, name nothing.
            if (document->GetEpreuve(n[0])) {
                epreuve = n[0];
                if (document->GetTableau(epreuve, n[1])) tableau = n[1];
            }
        }
    }
    if (!Remplacer(0, genreGauche, -1, -1, jour)) return false;
    // A draw editor saved as "T," is reopened as the events view, placed on the same event and
    // draw. The left pane comes first because widgets enter the splitter by position.
    if (!Remplacer(1, GenreVue::Tournoi, epreuve, tableau, -1)) return false;

    // Widths used when the file has none in range; "300,200" sets the pane's width to 300.
    int l0 = 275, h0 = 200, l1 = 245, h1 = 200;
    const std::string vj = ini.getString("Window", "ViewJoueur");
    if (vj.size() > 2) {
        const std::vector<int> n = Nombres(vj);
        if (n.size() == 2 && n[0] > 0 && n[0] < 100000) l0 = n[0];
    }
    const std::string vt = ini.getString("Window", "ViewTournoi");
    if (vt.size() > 2) {
        const std::vector<int> n = Nombres(vt);
        if (n.size() == 2 && n[0] > 0 && n[0] < 100000) l1 = n[0];
    }
    (void)h0;
    (void)h1;
    m_Separateur->setSizes({l0, l1});
    // The right pane takes the width gained or lost when the window is resized.
    m_Separateur->setStretchFactor(1, 1);
    // Remplacer makes the pane it fills the active one, which would leave the right pane active
    // here.
    m_PanneauActif = 0;
    return true;
}

void CFrameTennis::Placer() {
    IniFile ini(m_Application.GetCheminParametres());
    const auto p = LirePlacement(ini.getString("Window", "MainFrame"));
    QScreen* ecran = QApplication::primaryScreen();
    // Stands for the screen when Qt reports none, so the sizes below stay usable.
    const QRect zone = ecran ? ecran->availableGeometry() : QRect(0, 0, 1280, 800);
    if (!p) {
        // The first start takes most of the screen.
        resize(std::max(std::min(1024, zone.width()), zone.width() * 9 / 10),
               std::max(std::min(720, zone.height()), zone.height() * 9 / 10));
        move(zone.topLeft());
        return;
    }
    if (p->maximise) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    QRect r(p->x, p->y, p->largeur, p->hauteur);
    bool visible = false;
    for (QScreen* s : QApplication::screens())
        if (s->availableGeometry().intersects(r)) visible = true;
    if (!visible) {
        // A rectangle off every screen comes back onto the primary one.
        r.setSize(r.size().boundedTo(zone.size()));
        r.moveTopLeft(zone.topLeft());
    }
    resize(r.size());
    move(r.topLeft());
}

IVue* CFrameTennis::GetVue(int panneau) const {
    return panneau == 0 || panneau == 1 ? m_Vues[panneau].get() : nullptr;
}

IVue* CFrameTennis::GetVueActive() const {
    return GetVue(m_PanneauActif);
}

// Puts a new view in a pane and makes that pane active. The view is made before anything is
// touched, so when its maker fails the pane keeps the old view and the answer is false.
bool CFrameTennis::Remplacer(int panneau, GenreVue genre, int epreuve, int tableau, int jour) {
    ContexteVue c;
    c.frame = this;
    c.document = m_Document;
    c.parent = nullptr; // the splitter takes it
    c.epreuve = epreuve;
    c.tableau = tableau;
    c.jour = jour;
    std::unique_ptr<IVue> vue = m_Fabrique.Creer(genre, c);
    if (!vue) return false;
    QWidget* w = vue->GetWidget();
    // Read before the exchange and set again after it, so that changing a view does not move the
    // splitter.
    const QList<int> tailles = m_Separateur->sizes();
    if (m_Vues[panneau]) {
        if (m_Vues[panneau]->GetGenre() == GenreVue::Planning)
            m_JourPlanning = std::max(m_Vues[panneau]->GetSelectionPlanning().jour, 0);
        // The new widget takes the old one's place before the old view is destroyed. Destroyed
        // first, the old widget would leave the splitter and shift the positions that stand for
        // the panes.
        m_Separateur->replaceWidget(panneau, w);
        m_Vues[panneau].reset();
        m_Separateur->setSizes(tailles);
    } else {
        m_Separateur->insertWidget(panneau, w);
    }
    m_Vues[panneau] = std::move(vue);
    w->show();
    // Runs once the view is stored, so that a view asking the frame for this pane already finds
    // itself.
    m_Vues[panneau]->OnInitialUpdate();
    m_PanneauActif = panneau;
    if (isVisible()) w->setFocus();
    if (m_Registre) m_Registre->DemanderMiseAJour();
    return true;
}

void CFrameTennis::AfficherSelection(const SelectionVue& demande) {
    // A view may ask for a selection while it is being given one; m_EnSelection stops that from
    // looping. Requests made then, or while a job is printing, are dropped and not kept for later.
    if (m_EnSelection || m_ImpressionEnCours || !m_Document) return;
    m_EnSelection = true;
    SelectionVue s = demande;
    switch (s.m_Genre) {
    case SELECTION_JOUEURS:
    case SELECTION_PLANNING: {
        const GenreVue voulu =
            s.m_Genre == SELECTION_JOUEURS ? GenreVue::Joueurs : GenreVue::Planning;
        bool ok = true;
        if (!m_Vues[0] || m_Vues[0]->GetGenre() != voulu)
            ok = Remplacer(0, voulu, -1, -1, voulu == GenreVue::Planning ? m_JourPlanning : -1);
        if (ok) {
            // The planning is first moved to the day of the match, then given the match itself. A
            // match two days after the tournament's start is day 2, counted from 0; a date before
            // the start or past the last day moves nothing.
            if (s.m_Genre == SELECTION_PLANNING && s.m_A != -1) {
                // The day of the match's date, when it is a planning day.
                const CTableau* t = m_Document->GetTableau(s.m_A, s.m_B);
                const CBoite* b = m_Document->GetBoite(s.m_A, s.m_B, s.m_C);
                if (t && b && t->IsMatch(s.m_C) && !m_Document->m_Infos.m_Debut.IsVide() &&
                    !b->m_Date.IsVide()) {
                    const int jour = b->m_Date.GetEcart(m_Document->m_Infos.m_Debut);
                    if (jour >= 0 && jour < m_Document->CalculerNbJours())
                        m_Vues[0]->Selectionner({SELECTION_PLANNING, -1, jour, -1});
                }
            }
            m_Vues[0]->Selectionner(s);
            m_Vues[0]->GetWidget()->update();
        }
        break;
    }
    case SELECTION_EPREUVES:
    case SELECTION_TABLEAU: {
        const CTableau* t = m_Document->GetTableau(s.m_A, s.m_B);
        // A draw that does not exist falls back to the events view; this also keeps the null
        // pointer away from the IsPoule call below.
        if (s.m_Genre == SELECTION_TABLEAU && !t) s.m_Genre = SELECTION_EPREUVES;
        GenreVue voulu = GenreVue::Tournoi;
        if (s.m_Genre == SELECTION_TABLEAU) voulu = t->IsPoule() ? GenreVue::Poule : GenreVue::Tableau;
        bool ok = true;
        // Read before Remplacer, which may destroy the view that knows them.
        const int avantE = m_Vues[1] ? m_Vues[1]->GetEpreuve() : -1;
        const int avantT = m_Vues[1] ? m_Vues[1]->GetTableau() : -1;
        const bool nouveau = !m_Vues[1] || m_Vues[1]->GetGenre() != voulu;
        if (nouveau) ok = Remplacer(1, voulu, s.m_A, s.m_B, -1);
        if (ok) {
            // The players are marked again only when the draw on show changes; choosing another
            // box in the same draw does not need it.
            if (voulu != GenreVue::Tournoi && (nouveau || avantE != s.m_A || avantT != s.m_B))
                m_Document->MarquerJoueurs(s.m_A, s.m_B);
            m_Vues[1]->Selectionner(s);
            // The left pane is refreshed after MarquerJoueurs, so that it can show the new marks.
            if (voulu != GenreVue::Tournoi && m_Vues[0]) m_Vues[0]->OnUpdate(0);
        }
        break;
    }
    default: break;
    }
    // The cases above leave by break and not by return: with this flag left set, later requests
    // would be ignored.
    m_EnSelection = false;
    if (m_Registre) m_Registre->DemanderMiseAJour();
}

int CFrameTennis::GetEpreuveCourante() const {
    return m_Vues[1] ? m_Vues[1]->GetEpreuve() : -1;
}

int CFrameTennis::GetTableauCourant() const {
    return m_Vues[1] ? m_Vues[1]->GetTableau() : -1;
}

// Starts the panes afresh, except the view given; null restarts both.
void CFrameTennis::ReinitialiserPanes(IVue* sauf) {
    for (auto& v : m_Vues)
        if (v && v.get() != sauf) v->OnInitialUpdate();
}

void CFrameTennis::MettreAJourVues(CDocVantrel* document, std::uint32_t indice) {
    if (document != m_Document) return;
    for (auto& v : m_Vues)
        if (v) v->OnUpdate(indice);
    if (m_Registre) m_Registre->DemanderMiseAJour();
}

// ---- Commands ----

IVue* CFrameTennis::CibleRoutee(std::uint32_t id) const {
    // Finds the view that takes a routed command: its kind must be in the route's mask. When
    // either pane may serve, the active one is tried first, then the other, 1 - m_PanneauActif.
    // Null for a command without a route or with no fitting view.
    const auto route = RouteCommande(id);
    if (!route) return nullptr;
    auto sert = [&](int p) -> IVue* {
        IVue* v = GetVue(p);
        return v && (route->genres & Bit(v->GetGenre())) ? v : nullptr;
    };
    switch (route->panneau) {
    case Panneau::Gauche: return sert(0);
    case Panneau::Droite: return sert(1);
    case Panneau::LesDeux:
        if (IVue* v = sert(m_PanneauActif)) return v;
        return sert(1 - m_PanneauActif);
    }
    return nullptr;
}

// A routed command ends here whether or not a view takes it; the others go on to the frame, the
// active view and the application, in that order.
void CFrameTennis::ExecuterCommande(std::uint32_t id) {
    if (RouteCommande(id)) {
        if (id == cmd::Zoom) {
            ChoisirZoom();
        } else if (IVue* v = CibleRoutee(id)) {
            EtatCommande e;
            // The state is asked again because a command can come from elsewhere than an item
            // greyed beforehand. A view that gives no state still gets the command.
            if (v->OnMiseAJourCommande(id, e) && !e.actif) return;
            // From the player list this becomes the frame's own command, which goes through the
            // undo history.
            if (id == cmd::SupprimerJoueurs && v->GetGenre() == GenreVue::Joueurs) {
                CommandeFrame(id);
                return;
            }
            v->OnCommande(id);
        }
        return;
    }
    EtatCommande e;
    // EtatFrame answers true for commands the frame runs itself. A false answer passes the command
    // on, even when it has filled in a state.
    if (EtatFrame(id, e)) {
        if (e.actif) CommandeFrame(id);
        return;
    }
    if (IVue* v = GetVueActive(); v && v->OnCommande(id)) return;
    m_Application.ExecuterCommande(id);
}

// Must follow the same order as ExecuterCommande, so that an item's state comes from whoever would
// run it.
bool CFrameTennis::MettreAJourCommande(std::uint32_t id, EtatCommande& etat) {
    if (RouteCommande(id)) {
        if (id == cmd::Zoom) {
            etat.actif = EstEditeur(GetVue(1));
            return true;
        }
        IVue* v = CibleRoutee(id);
        return v && v->OnMiseAJourCommande(id, etat);
    }
    if (EtatFrame(id, etat)) return true;
    if (IVue* v = GetVueActive(); v && v->OnMiseAJourCommande(id, etat)) return true;
    return m_Application.MettreAJourCommande(id, etat);
}

// The frame's own commands: their state; false for another command.
bool CFrameTennis::EtatFrame(std::uint32_t id, EtatCommande& e) {
    // A case that returns false after setting actif, such as Options or FichierFermer, leaves the
    // command to the view or the application, which may still change the state.
    IVue* droite = GetVue(1);
    IVue* gauche = GetVue(0);
    switch (id) {
    case cmd::PanneauEpreuves:
        e.SetCheck(droite && droite->GetGenre() == GenreVue::Tournoi);
        return true;
    case cmd::EditeurTableau:
        e.SetCheck(EstEditeur(droite));
        // Enabled in an editor, and also in another view when both an event and a draw are chosen
        // there, since those are what it would open.
        e.actif = EstEditeur(droite) ||
                  (droite && droite->GetEpreuve() >= 0 && droite->GetTableau() >= 0);
        return true;
    case cmd::ListeJoueurs:
        e.SetCheck(gauche && gauche->GetGenre() == GenreVue::Joueurs);
        return true;
    case cmd::Planning:
        e.SetCheck(gauche && gauche->GetGenre() == GenreVue::Planning);
        return true;
    case cmd::Options: e.actif = GetVueActive() != nullptr; return false; // the views' dialog
    case cmd::NonPrevenu:
    case cmd::Prevenu:
    case cmd::Repondeur: {
        const int etat = id == cmd::NonPrevenu ? 0 : id == cmd::Prevenu ? 1 : 2;
        // With m_EtatPrevenu at -1 there is no state to change, and the three items are greyed.
        e.actif = m_EtatPrevenu != -1;
        e.SetCheck(m_EtatPrevenu == etat);
        return true;
    }
    case cmd::FichierFermer:
        e.actif = m_Application.Modele().GetNbDocuments() >= 2;
        return false; // the application closes it
    case cmd::BarreOutils:
        e.SetCheck(!findChild<QToolBar*>(QStringLiteral("barre"))->isHidden());
        return true;
    case cmd::BarreEtat:
        e.SetCheck(!statusBar()->isHidden());
        return true;
    case cmd::AideIndex:
    case cmd::AideUtilisation:
    case cmd::AideContexte:
    case cmd::Aide:
    case cmd::AideDefaut: return true;
    case cmd::PaneauStatut: MettreAJourStatut(); return true;
    default: break;
    }
    if (id >= cmd::PremierDocument && id < cmd::PremierDocument + cmd::NbDocumentsMenu) {
        const CDocVantrel* d =
            m_Application.Modele().GetDocument(static_cast<int>(id - cmd::PremierDocument));
        e.actif = d != nullptr;
        e.SetCheck(d && d == m_Document);
        return true;
    }
    if (id >= cmd::PremierType && id <= cmd::DernierType) {
        // With three types, 4550 to 4552 are enabled.
        e.actif = static_cast<int>(id - cmd::PremierType) < m_NbTypes;
        return false; // checked by CocherType; the application starts the tournament
    }
    return false;
}

void CFrameTennis::CommandeFrame(std::uint32_t id) {
    IVue* droite = GetVue(1);
    switch (id) {
    case cmd::PanneauEpreuves:
        // Goes back from the editor to the events view, on the same event and draw; in the events
        // view there is nothing to do.
        if (EstEditeur(droite))
            AfficherSelection({SELECTION_EPREUVES, droite->GetEpreuve(), droite->GetTableau(), -1});
        return;
    case cmd::EditeurTableau:
        if (droite && droite->GetGenre() == GenreVue::Tournoi && droite->GetEpreuve() >= 0 &&
            droite->GetTableau() >= 0)
            AfficherSelection({SELECTION_TABLEAU, droite->GetEpreuve(), droite->GetTableau(), -1});
        return;
    case cmd::ListeJoueurs: AfficherSelection({SELECTION_JOUEURS, -1, -1, -1}); return;
    case cmd::Planning:
        // From an editor the current box goes along, so the planning can open on the day of its
        // match.
        if (EstEditeur(droite))
            AfficherSelection(
                {SELECTION_PLANNING, droite->GetEpreuve(), droite->GetTableau(), droite->GetBoite()});
        else
            AfficherSelection({SELECTION_PLANNING, -1, -1, -1});
        return;
    case cmd::NonPrevenu: m_EtatPrevenu = 0; return;
    case cmd::Prevenu: m_EtatPrevenu = 1; return;
    case cmd::Repondeur: m_EtatPrevenu = 2; return;
    case cmd::BarreOutils: {
        auto* barre = findChild<QToolBar*>(QStringLiteral("barre"));
        barre->setHidden(!barre->isHidden());
        return;
    }
    case cmd::BarreEtat: statusBar()->setHidden(!statusBar()->isHidden()); return;
    case cmd::AideIndex:
    case cmd::AideUtilisation:
    case cmd::AideDefaut: WinHelp(0); return;
    case cmd::AideContexte: QWhatsThis::enterWhatsThisMode(); return;
    case cmd::Aide:
        // WinHelp keeps the low 16 bits, so the added 0x10000 drops out: from the player list the
        // page asked for is 3046.
        if (IVue* v = GetVueActive()) WinHelp(0x10000 + CommandeDuGenre(v->GetGenre()));
        return;
    case cmd::SupprimerJoueurs: {
        if (!m_Document) return;
        auto c = std::make_unique<CCommandeDocument>(Chaine(cmd::SupprimerJoueurs),
                                                     CMD_SUPPRIMER_JOUEURS_LISTES, *m_Document,
                                                     -1, -1);
        // Run through the history so that it can be undone; the list is shown again only if the
        // command was carried out.
        if (m_Document->GetListeCommandes().Executer(std::move(c)) && GetVue(0))
            GetVue(0)->Selectionner({SELECTION_JOUEURS, -1, -1, -1});
        return;
    }
    default: break;
    }
    if (id >= cmd::PremierDocument && id < cmd::PremierDocument + cmd::NbDocumentsMenu) {
        CDocVantrel* d =
            m_Application.Modele().GetDocument(static_cast<int>(id - cmd::PremierDocument));
        if (d && d != m_Document) OnDocumentCourant(0, d);
    }
}

void CFrameTennis::ChoisirZoom() {
    IVue* v = GetVue(1);
    // The zoom belongs to the draw editors; with another view on the right, nothing is applied or
    // saved.
    if (!EstEditeur(v)) return;
    const QString texte = m_Zoom->currentText();
    v->SetZoom(LireZoom(texte));
    // Saved as the text of the list, "150%" for example, and not as the number applied.
    IniFile(m_Application.GetCheminParametres()).setString("Settings", "Zoom", vers1252(texte));
}

void CFrameTennis::MettreAJourStatut() {
    // Shows the rows listed and the number of players beside the player list, and the number of
    // days and of players beside the planning.
    if (!m_Statut || !m_Document) return;
    const std::string joueurs = std::to_string(m_Document->GetNbJoueurs());
    std::string texte;
    IVue* gauche = GetVue(0);
    if (gauche && gauche->GetGenre() == GenreVue::Joueurs)
        texte = ChargerChaineFormat2(5174, std::to_string(std::max(gauche->GetNbLignes(), 0)),
                                     joueurs);
    else
        texte = ChargerChaineFormat2(5175, std::to_string(std::max<int>(m_Document->m_NbJours, 0)),
                                     joueurs);
    const QString t = depuis1252(texte);
    // This runs after each update of the registry, so an unchanged text is not set again.
    if (m_Statut->text() != t) m_Statut->setText(t);
}

// ---- Menus of types and documents ----

void CFrameTennis::ConstruireMenuTypes(const std::vector<std::string>& noms,
                                       const std::string& courant) {
    QMenu* fichier = m_Registre->MenuPrincipal(0);
    QAction* nouveau = m_Registre->Action(cmd::FichierNouveau);
    // A second call does nothing, since the submenu exists already.
    if (!fichier || !nouveau || m_MenuTypes) return;
    // The text after the tab is the shortcut, which a submenu title must not show. The submenu
    // goes in before the old item is removed, which gives it the same place.
    m_MenuTypes = new QMenu(nouveau->text().section(QLatin1Char('\t'), 0, 0), fichier);
    m_MenuTypes->setObjectName(QStringLiteral("menuTypes"));
    fichier->insertMenu(nouveau, m_MenuTypes);
    fichier->removeAction(nouveau); // its key still makes a tournament of the current type
    m_NbTypes = static_cast<int>(std::min<std::size_t>(noms.size(), 10));
    int coche = -1;
    for (int n = 0; n < m_NbTypes; ++n) {
        QAction* a = m_Registre->Ajouter(cmd::PremierType + static_cast<std::uint32_t>(n),
                                         Echapper(depuis1252(noms[static_cast<std::size_t>(n)])));
        a->setStatusTip(depuis1252(Invite(cmd::FichierNouveau)));
        a->setCheckable(true);
        m_MenuTypes->addAction(a);
        // The first type with the current name is checked; with none, -1 unchecks them all.
        if (coche < 0 && noms[static_cast<std::size_t>(n)] == courant) coche = n;
    }
    CocherType(coche);
    connect(m_MenuTypes, &QMenu::aboutToShow, this,
            [this] { m_Registre->MettreAJourMenu(m_MenuTypes); });
}

void CFrameTennis::CocherType(int n) {
    for (int i = 0; i < m_NbTypes; ++i)
        if (QAction* a = m_Registre->Action(cmd::PremierType + static_cast<std::uint32_t>(i)))
            a->setChecked(i == n);
}

void CFrameTennis::MettreAJourMenuDocuments() {
    if (!m_Registre) return;
    // The popup before the last one: "&Affiche".
    const int nbMenus = static_cast<int>(menuBar()->actions().size());
    QMenu* affiche = m_Registre->MenuPrincipal(nbMenus - 2);
    if (!affiche) return;
    CPseudoMDIDocTemplate& modele = m_Application.Modele();
    const int nb = std::min(modele.GetNbDocuments(), kNbDocumentsMax);
    for (int n = 0; n < static_cast<int>(cmd::NbDocumentsMenu); ++n) {
        const std::uint32_t id = cmd::PremierDocument + static_cast<std::uint32_t>(n);
        // Places beyond the open documents lose their item; with two documents open, 3952 and 3953
        // are taken out.
        if (n >= nb) {
            m_Registre->Retirer(id);
            continue;
        }
        const CDocVantrel* d = modele.GetDocument(n);
        QString nom = depuis1252(d->m_Infos.m_Nom.Get());
        if (nom.isEmpty()) nom = depuis1252(modele.GetTitre(d));
        // Asked before Ajouter, which makes the action exist. An item already in the menu is not
        // added again and keeps its place.
        const bool nouveau = m_Registre->Action(id) == nullptr;
        QAction* a =
            m_Registre->Ajouter(id, QStringLiteral("&%1 %2").arg(n + 1).arg(Echapper(nom)));
        a->setCheckable(true);
        a->setChecked(d == m_Document);
        if (nouveau || !affiche->actions().contains(a)) affiche->addAction(a);
    }
}

// ---- Tournaments ----

void CFrameTennis::DevenirCourant(CDocVantrel* document) {
    // The former document is touched only if the template still lists it; one that was closed must
    // not be reached through the old pointer.
    if (m_Document && m_Document != document &&
        m_Application.Modele().GetPosition(m_Document) >= 0)
        m_Document->GetListeCommandes().AttacherMenus(nullptr);
    m_Document = document;
    SetDocumentActif(document);
    for (auto& v : m_Vues)
        if (v) v->ChangerDocument(document);
    if (document) {
        document->GetListeCommandes().AttacherMenus(this);
        setWindowTitle(depuis1252(m_Application.Modele().GetTitre(document)) +
                       QStringLiteral(" - ") + depuis1252(Chaine(57344)));
    }
    MettreAJourStatut();
    if (m_Registre) m_Registre->DemanderMiseAJour();
}

// Keeps the documents linked to the one just opened, closing their messages, and closes the others
// when the application allows it. gardes remembers those that stay, so nobody is asked twice about
// the same document.
void CFrameTennis::AppliquerLiaison(CDocVantrel* ouvert) {
    CPseudoMDIDocTemplate& modele = m_Application.Modele();
    bool encore = true;
    std::vector<CDocVantrel*> gardes;
    while (encore) {
        encore = false;
        for (int i = 0; i < modele.GetNbDocuments(); ++i) {
            CDocVantrel* d = modele.GetDocument(i);
            if (d == ouvert || std::find(gardes.begin(), gardes.end(), d) != gardes.end())
                continue;
            if (SontLies(*d, *ouvert)) {
                d->FermerMessages();
                gardes.push_back(d);
                continue;
            }
            if (m_Application.PeutFermer(d)) {
                // Cleared before the document is destroyed, so that DevenirCourant does not look
                // for its undo history.
                if (d == m_Document) m_Document = nullptr;
                std::unique_ptr<CDocVantrel> ferme = modele.RetirerDocument(d);
                ferme->OnCloseDocument();
                // Removing a document shifts the positions after it, so the walk starts again; it
                // ends when a whole pass closes nothing.
                encore = true; // from the head of the list again
                break;
            }
            gardes.push_back(d); // cancelled: it stays
        }
    }
}

void CFrameTennis::OnDocumentCourant(std::uint32_t genre, CDocVantrel* document) {
    if (!document) return;
    DebutAttente();
    document->InvaliderPlanning();
    CDocVantrel* precedent = m_Document;
    if (genre == DOCUMENT_OUVERT) {
        AppliquerLiaison(document);
        CPseudoMDIDocTemplate& modele = m_Application.Modele();
        if (modele.GetNbDocuments() > kNbDocumentsMax) {
            // Message references and the documents menu serve four.
            FinAttente();
            InterfaceModele().AfficherBoite(5206, {});
            DebutAttente();
            modele.RetirerDocument(document)->OnCloseDocument();
            // AppliquerLiaison may have closed the former document, so its address is looked up
            // before it is used again; otherwise the first in the list takes over.
            document = modele.GetPosition(precedent) >= 0 ? precedent : modele.GetDocument(0);
        }
    }
    if (document) {
        IniFile ini(m_Application.GetCheminParametres());
        if (document != precedent && genre == DOCUMENT_OUVERT)
            document->GetListeCommandes().SetNbMax(
                ini.getInt("Settings", "Undo", CListeCommandes::NB_MAX_DEFAUT));
        DevenirCourant(document);
    }
    MettreAJourMenuDocuments();
    FinAttente();
}

// ---- Autosave, help, layout, closing ----

void CFrameTennis::SetMinuterieSauvegarde(int minutes) {
    m_Autosauvegarde.stop();
    if (minutes <= 0) return;
    m_Autosauvegarde.start(std::min(minutes, 24 * 60) * 60000);
}

void CFrameTennis::Autosauvegarder() {
    CPseudoMDIDocTemplate& modele = m_Application.Modele();
    bool attente = false;
    for (int i = 0; i < modele.GetNbDocuments(); ++i) {
        CDocVantrel* d = modele.GetDocument(i);
        // A document without a recovery path or without changes is passed over, and the wait
        // cursor appears only when there is something to write.
        if (d->GetCheminRecuperation().empty() || !d->IsModified()) continue;
        if (!attente) DebutAttente();
        attente = true;
        // Written beside and renamed: a failure leaves no half copy.
        d->EnregistrerRecuperation();
    }
    if (attente) FinAttente();
}

void CFrameTennis::WinHelp(std::uint32_t contexte) {
    DebutAttente();
    if (QWhatsThis::inWhatsThisMode()) QWhatsThis::leaveWhatsThisMode();
    // Page 0 is the index: context 0 opens index.html, another one the file named after its
    // number.
    const std::uint32_t numero = contexte & 0xFFFF;
    const QString page = QString::fromStdString(dataDir()) + QStringLiteral("/help/") +
                         (numero ? QString::number(numero) : QStringLiteral("index")) +
                         QStringLiteral(".html");
    const bool ok = QFile::exists(page) && Ouvreur()(QUrl::fromLocalFile(page));
    FinAttente();
    // Shown after FinAttente, so the box does not open under the wait cursor; a missing page and a
    // failed opening give the same message.
    if (!ok) InterfaceModele().AfficherBoite(61703, {});
}

void CFrameTennis::SauverDisposition() {
    m_Autosauvegarde.stop();
    IniFile ini(m_Application.GetCheminParametres());
    const bool minimise = isMinimized();
    // A minimised window leaves the saved layout alone, while the undo limit below is written all
    // the same.
    if (!minimise) {
        if (isMaximized()) {
            ini.setString("Window", "MainFrame", "Z");
        } else {
            const QRect r = geometry();
            ini.setString("Window", "MainFrame",
                          std::to_string(r.x()) + "," + std::to_string(r.y()) + "," +
                              std::to_string(r.width()) + "," + std::to_string(r.height()));
        }
        IVue* g = GetVue(0);
        IVue* d = GetVue(1);
        if (g)
            ini.setString("Window", "ViewGauche",
                          g->GetGenre() == GenreVue::Planning
                              ? "P," + std::to_string(std::max(g->GetSelectionPlanning().jour, 0))
                              : std::string("J"));
        if (d)
            ini.setString("Window", "ViewDroite",
                          std::string(d->GetGenre() == GenreVue::Tournoi ? "P," : "T,") +
                              std::to_string(d->GetEpreuve()) + "," +
                              std::to_string(d->GetTableau()));
        const QList<int> tailles = m_Separateur ? m_Separateur->sizes() : QList<int>();
        const int h = m_Separateur ? m_Separateur->height() : 200;
        if (tailles.size() == 2) {
            ini.setString("Window", "ViewJoueur",
                          std::to_string(tailles[0]) + "," + std::to_string(h));
            ini.setString("Window", "ViewTournoi",
                          std::to_string(tailles[1]) + "," + std::to_string(h));
        }
    }
    if (m_Document)
        ini.setString("Settings", "Undo",
                      std::to_string(m_Document->GetListeCommandes().GetNbMax()));
}

void CFrameTennis::changeEvent(QEvent* evenement) {
    // The decimal separator is asked for again before the views are refreshed, so that they redraw
    // with the new one.
    if (evenement->type() == QEvent::LocaleChange) {
        GetSeparateurDecimal();
        MettreAJourVues(m_Document, 0);
    }
    QMainWindow::changeEvent(evenement);
}

void CFrameTennis::closeEvent(QCloseEvent* evenement) {
    CPseudoMDIDocTemplate& modele = m_Application.Modele();
    // The other documents are asked first and the current one last. A refusal brings the document
    // concerned to the front and cancels the closing; the layout is saved only once every document
    // has agreed.
    for (int i = 0; i < modele.GetNbDocuments(); ++i) {
        CDocVantrel* d = modele.GetDocument(i);
        if (d == m_Document) continue;
        if (!m_Application.PeutFermer(d)) {
            OnDocumentCourant(0, d);
            evenement->ignore();
            return;
        }
    }
    if (m_Document && !m_Application.PeutFermer(m_Document)) {
        evenement->ignore();
        return;
    }
    SauverDisposition();
    m_Ferme = true;
    evenement->accept();
}

// ---- Undo items and the wait cursor ----

std::string CFrameTennis::GetTexteMenu(std::uint32_t id) const {
    return m_Registre ? m_Registre->GetTexteMenu(id) : std::string();
}

// The undo history changes its menu items through this; without a registry or an action of that
// number nothing happens.
void CFrameTennis::SetMenu(std::uint32_t id, std::string_view texte, bool actif) {
    if (!m_Registre) return;
    if (QAction* a = m_Registre->Action(id)) {
        a->setText(depuis1252(texte));
        a->setEnabled(actif);
    }
}

void CFrameTennis::DebutAttente() {
    // Waits can be nested: the first one sets the cursor, and the last FinAttente restores it.
    if (m_Attente++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CFrameTennis::FinAttente() {
    // A call without a matching DebutAttente is ignored, so the count cannot go below zero.
    if (m_Attente > 0 && --m_Attente == 0) QApplication::restoreOverrideCursor();
}

} // namespace vtr
