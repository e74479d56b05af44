/*
 * Runs the program between the tournament model and its one main window: startup and shutdown,
 * opening, saving and closing, menu commands, and the model's requests for boxes, views and
 * clipboard. InitInstance loads the types, language and recent files before a first tournament is
 * opened. New and opened tournaments both pass through OuvrirModele, which creates and reads them,
 * to Annoncer, which hands them to m_Modele. The first one also builds m_Frame, so that pointer is
 * null before it and again after ExitInstance. Commands act on the frame's current tournament and
 * read their settings from m_CheminParametres when needed.
 */
#include "ui/app/application.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <sys/stat.h>

#include "model/arithmetique.h"
#include "model/chaineformat.h"
#include "model/chaines.h"
#include "model/docvantrel.h"
#include "model/documentactif.h"
#include "model/recuperation.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "shell/choixtype.h"
#include "shell/documentmodele.h"
#include "shell/hote.h"
#include "shell/listeextensions.h"
#include "shell/texteqt.h"
#include "ui/app/amovible.h"
#include "ui/app/apropos.h"
#include "ui/app/boites.h"
#include "ui/app/typefichier.h"
#include "model/echangeselection.h"
#include "model/fichierini.h"
#include "ui/dialogs/travailimpression.h"
#include "ui/frame/commandes.h"
#include "ui/views/mimevantrel.h"
#include "ui/views/wndlog.h"

namespace vtr {
namespace {

// The literal is cut in two because "a" is a hexadecimal digit and would otherwise be read as part
// of the \xE7 escape.
constexpr const char* kFrancais = "Fran\xE7" "ais";
constexpr const char* kSectionRecents = "Recent File List";

// "/a/b.vtr" gives "b.vtr"; a name without a slash comes back whole.
std::string NomFichier(const std::string& chemin) {
    const auto n = chemin.find_last_of('/');
    return n == std::string::npos ? chemin : chemin.substr(n + 1);
}

// True for regular files alone, so a folder or an unreadable path counts as absent. Links are
// followed to their target.
bool Existe(const std::string& chemin) {
    struct stat s{};
    return ::stat(chemin.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

using vues::TypeMime;

// The language library's strings for the model's table.
PFN_VtrRessource g_LangueChaines = nullptr;

} // namespace

QStringList FiltresQt(const std::string& paires) {
    QStringList filtres;
    const QStringList p = depuis1252(paires).split(QLatin1Char('|'));
    for (int i = 0; i + 1 < p.size(); i += 2) {
        const QString motif = QString(p[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        QString f = p[i];
        // A name that already ends with its pattern in brackets is kept as it is, so the pattern
        // does not show twice.
        if (!f.endsWith(QLatin1Char('(') + motif + QLatin1Char(')')))
            f += QStringLiteral(" (") + motif + QLatin1Char(')');
        filtres << f;
    }
    return filtres;
}

// A tournament's print job with the host's view of it.
struct CApplication::Impression {
    // Declared before travail, which is given its address: members are built in this order and
    // destroyed in reverse, so the job goes while its host view still exists.
    CDocumentModele hote;
    CTravailImpression travail;
    Impression(CDocVantrel& d, CHote& h, CFichierIni& ini)
        : hote(d, h), travail(d, ini, h.Listes(), &h.Appels(), &hote) {}
};

// Returns the tournament's print job, created on first use and kept in m_Impressions for later
// calls, so that its state lasts from one print or preview to the next.
CTravailImpression& CApplication::Travail(CDocVantrel& d) {
    // Jobs of closed tournaments go.
    for (auto it = m_Impressions.begin(); it != m_Impressions.end();)
        it = m_Modele.GetPosition(it->first) < 0 ? m_Impressions.erase(it) : std::next(it);
    // The lookup adds an empty entry for a new tournament; the test below then fills it.
    std::unique_ptr<Impression>& i = m_Impressions[&d];
    if (!i) {
        // One settings object serves the jobs of all tournaments. They are handed a reference to
        // it, so it has to outlive the entries of m_Impressions.
        if (!m_IniImpression) m_IniImpression = std::make_unique<CFichierIni>(m_CheminParametres);
        i = std::make_unique<Impression>(d, m_Hote, *m_IniImpression);
        i->travail.enCours = [this](bool enCours) {
            if (m_Frame) m_Frame->SetImpressionEnCours(enCours);
        };
        // The messages window stays out of the way while its lines print.
        i->travail.masquerMessages = [&d](bool masquer) {
            if (vues::CWndLog* w = vues::FenetreMessages(d)) w->setVisible(!masquer);
        };
        // The print dialog's own help page.
        i->travail.aide = [this](QWidget*) {
            if (m_Frame) m_Frame->WinHelp(0x20000 + 222);
        };
        // The hook runs once per job, after the callbacks above are set, so it can replace them.
        if (m_PreparerTravail) m_PreparerTravail(i->travail);
    }
    return i->travail;
}

// An empty path selects the standard settings file. From the end of this constructor the model's
// requests reach this object through InterfaceModele.
CApplication::CApplication(CHote& hote, std::string cheminParametres)
    : CInterfaceModeleHote(hote), m_Hote(hote),
      m_CheminParametres(cheminParametres.empty() ? settingsFile() : std::move(cheminParametres)) {
    SetInterfaceModele(this);
}

CApplication::~CApplication() {
    ExitInstance();
    // The model's interface is cleared only if it still points here, so one installed since then
    // stays in place.
    if (&InterfaceModele() == this) SetInterfaceModele(nullptr);
}

// Strips the quotes from a command line: "\"/a b.vtr\" x" gives "/a b.vtr", and what follows the
// closing quote is dropped. Without a closing quote the rest of the line is taken; without an
// opening one, the whole line, blanks included.
std::string CApplication::CheminLigneCommande(const std::string& ligne) {
    if (!ligne.empty() && ligne[0] == '"') {
        const auto fin = ligne.find('"', 1);
        return ligne.substr(1, fin == std::string::npos ? std::string::npos : fin - 1);
    }
    return ligne;
}

// The order matters: the scan fills the lists that give the types and languages, the types must be
// loaded before a document is created, and the recent files must be read before OuvrirDemarrage
// looks at them. False means that the program has no types or no window and cannot go on.
bool CApplication::InitInstance(const std::string& ligneCommande) {
    random().seed(static_cast<std::uint32_t>(std::time(nullptr)));
    m_Hote.ChercherExtensions(nullptr);
    IniFile ini(m_CheminParametres);
    const auto& types = m_Hote.Listes().GetTypes();
    if (types.empty()) {
        AfficherBoite(2121, {});
        return false;
    }
    // The first type found stands in for a missing setting, and the next line does the same for
    // one that is present but empty.
    std::string nom = ini.getString("Settings", "Types", types.front().nom);
    if (nom.empty()) nom = types.front().nom;
    // Clamped because the version is passed on as one byte: a stored 300 becomes 255 rather than
    // wrapping round to 44.
    const int version = std::clamp(ini.getInt("Settings", "TypesVersion", types.front().version), 0, 255);
    if (!m_Hote.Types().ChargerTypesCourants(nom, static_cast<std::uint8_t>(version))) {
        AfficherBoite(2121, {});
        return false;
    }
    ChoisirLangue();
    LireRecents();
    EnregistrerTypeFichier(DataHome(), m_Hote.GetCheminProgramme());
    SetTdsHautBas(ini.getInt("Settings", "TdsHautBas", 0) != 0);
    // A new tournament is made only if nothing was opened. A failed opening has normally made one
    // already, to carry its message.
    if (!OuvrirDemarrage(ligneCommande) && m_Modele.GetNbDocuments() == 0) NouveauDocument();
    // Annoncer drops the frame when it cannot be created, so a null here means that startup
    // failed.
    if (!m_Frame) return false;
    m_Frame->setAcceptDrops(true);
    return true;
}

// Installs the strings of the chosen language's library. Each early return leaves the program's
// own strings in use without a message: the language is unknown, needs no library, or its library
// does not load or lacks the lookup function.
void CApplication::ChoisirLangue() {
    const std::string langue = IniFile(m_CheminParametres).getString("Settings", "Lang", kFrancais);
    const EntreeLangue* e = m_Hote.Listes().ChercherLangue(langue);
    if (!e || e->bibliotheque.empty()) return;
    std::string bib = e->bibliotheque;
    // Lower case for the comparison only; the library is loaded below under its name as listed.
    std::transform(bib.begin(), bib.end(), bib.begin(), ::tolower);
    if (bib == kBibliothequeProgramme) return;
    SharedLibrary* l = m_Hote.Bibliotheques().ChargerDll(m_Hote.GetDossier() + "/" + e->bibliotheque);
    if (!l) return;
    const auto lookup = l->function<PFN_VtrRessource>(kVtrRessourceName);
    if (!lookup) return;
    SetLangueRessources(lookup);
    g_LangueChaines = lookup;
    // The function captures nothing and reads g_LangueChaines at each call. Returning nullopt
    // reports that the library has no string for this number.
    TableChaines().setLanguage([](std::uint32_t id) -> std::optional<std::string_view> {
        std::uint32_t taille = 0;
        const void* d = g_LangueChaines ? g_LangueChaines(VTR_RT_STRING, id, &taille) : nullptr;
        if (!d) return std::nullopt;
        const std::string_view t(static_cast<const char*>(d), taille);
        // The size may count a closing zero: "OK" stored as three bytes is cut to two. Without a
        // zero the whole text is kept.
        return t.substr(0, t.find('\0'));
    });
}

// Shuts down in dependency order. Once m_Frame is null, requests the model makes while its
// tournaments close, such as MettreAJourVues, find no window and do nothing. The extensions and
// types are released after the tournaments.
void CApplication::ExitInstance() {
    if (m_Frame) {
        m_Frame->hide();
        m_Hote.SetFenetre(nullptr);
    }
    // The views and print jobs go before the tournaments they show.
    m_Impressions.clear();
    m_Frame.reset();
    SetDocumentActif(nullptr);
    m_Modele.FermerTout();
    EcrireRecents();
    m_Hote.Listes().ViderExtensions();
    m_Hote.Types().Liberer();
    // The table lets go of the language function before the pointer it reads is cleared. A second
    // run finds the pointer null and skips this block.
    if (g_LangueChaines) {
        TableChaines().clearLanguage();
        SetLangueRessources(nullptr);
        g_LangueChaines = nullptr;
    }
}

// Opens the file named on the command line or else the last one used; false leaves InitInstance to
// make a new tournament. A command line settles the matter: if its file fails, the recent list is
// not tried.
bool CApplication::OuvrirDemarrage(const std::string& ligneCommande) {
    if (!ligneCommande.empty()) {
        OpenDocumentFile(CheminLigneCommande(ligneCommande));
        return m_Modele.GetNbDocuments() > 0;
    }
    IniFile ini(m_CheminParametres);
    if (m_Recents.empty() || m_Recents.front().empty()) return false;
    // The m_Ctrl hook, when set, replaces the real keyboard state. Ctrl held at startup has the
    // same effect as Reload=0: the last file is not reopened.
    const bool ctrl =
        m_Ctrl ? m_Ctrl() : (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
    if (ctrl || ini.getInt("Settings", "Reload", 1) == 0) return false;
    if (EstSurSupportAmovible(m_Recents.front())) return false;
    OpenDocumentFile(m_Recents.front());
    return m_Modele.GetNbDocuments() > 0;
}

// Returns the tournament that now shows the file, or the one that carries the error message when
// it could not be read. The result is null only if no tournament could be created to hold that
// message.
CDocVantrel* CApplication::OpenDocumentFile(const std::string& chemin) {
    // A file already open is shown, not read a second time.
    std::error_code ec;
    for (int n = 0; n < m_Modele.GetNbDocuments(); ++n) {
        CDocVantrel* d = m_Modele.GetDocument(n);
        const std::string& ouvert = m_Modele.GetChemin(d);
        // Compares the files themselves, so a link or another spelling of the path is recognised.
        // With the error code passed in, a missing file counts as different and throws nothing.
        // New tournaments have no path and are passed over.
        if (!ouvert.empty() && std::filesystem::equivalent(ouvert, chemin, ec)) {
            if (m_Frame && m_Frame->GetDocument() != d) m_Frame->OnDocumentCourant(0, d);
            return d;
        }
    }
    const std::string rec = GetCheminRecuperation(chemin);
    // The recovery copy is dealt with before the file is read below. Every answer but Ok refuses
    // it, and a failed acceptance is reported without stopping the opening.
    if (ExisteRecuperation(chemin)) {
        ::chmod(rec.c_str(), 0644);
        const auto r = Boite(m_Frame.get(), 5204, chemin, QMessageBox::Question,
                             QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        if (r == QMessageBox::Ok) {
            if (!AccepterRecuperation(chemin))
                Boite(m_Frame.get(), 5205, chemin, QMessageBox::Warning, QMessageBox::Ok);
        } else {
            RefuserRecuperation(chemin);
        }
    }
    std::string erreur;
    if (Existe(chemin))
        if (CDocVantrel* d = OuvrirModele(chemin, &erreur)) {
            // Undo and redo start afresh after the reading, so the user's first undoable command
            // is one made on the opened tournament.
            d->GetListeCommandes().Reinitialiser();
            return d;
        }
    // The open tournaments stay; the current one (or a new one) says why.
    CDocVantrel* d = m_Frame ? m_Frame->GetDocument() : nullptr;
    if (!d) d = NouveauDocument();
    if (!d) return nullptr;
    d->AfficherMessageId(5082, -1, -1, -1, -1, POSITION_DOCUMENT, chemin);
    if (!erreur.empty()) d->AfficherMessage(erreur, -1, -1, -1, -1, POSITION_DOCUMENT);
    d->GetListeCommandes().Reinitialiser();
    return d;
}

CDocVantrel* CApplication::NouveauDocument() {
    return OuvrirModele({}, nullptr);
}

// An empty path makes a new tournament. Until Annoncer takes it, the document belongs to this
// function, so a failed reading destroys it and the model does not learn of it.
CDocVantrel* CApplication::OuvrirModele(const std::string& chemin, std::string* erreur) {
    auto document = std::make_unique<CDocVantrel>();
    if (!document->GetTypes()) {
        AfficherBoite(61700, {});
        return nullptr;
    }
    if (chemin.empty()) {
        document->OnNewDocument();
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool lu = document->OnOpenDocument(chemin, erreur);
        // Restored before the result is tested, so a failed reading does not leave the wait cursor
        // on.
        QApplication::restoreOverrideCursor();
        if (!lu) return nullptr;
    }
    return Annoncer(std::move(document), chemin);
}

// Hands the document to the model, then shows it. The first one also builds the window, its type
// menu and the extensions' items; later ones go to the existing frame. Returns null when the
// document could not be kept.
CDocVantrel* CApplication::Annoncer(std::unique_ptr<CDocVantrel> document,
                                    const std::string& chemin) {
    CDocVantrel* d = m_Modele.AjouterDocument(std::move(document), chemin);
    if (!m_Frame) {
        m_Frame = std::make_unique<CFrameTennis>(*this, m_Fabrique);
        m_Modele.SetFrame(m_Frame.get());
        if (!m_Frame->Creer(d)) {
            AfficherBoite(61700, {});
            // The frame goes before the document it was created for, and m_Frame is null again, so
            // the next opening tries to build a new one.
            m_Frame.reset();
            m_Modele.RetirerDocument(d);
            return nullptr;
        }
        std::vector<std::string> noms;
        for (const EntreeType* t : EntreesMenuTypes(m_Hote.Listes())) noms.push_back(t->nom);
        m_Frame->ConstruireMenuTypes(
            noms, IniFile(m_CheminParametres).getString("Settings", "Types"));
        // The general extensions add their items now that the menus exist.
        m_Hote.SetFenetre(&m_FenetrePlugins);
        {
            // This host view of the tournament lives just for the extensions' start, hence the
            // inner block.
            CDocumentModele doc(*d, m_Hote);
            m_Hote.Appels().InitialiserExtensions(doc);
        }
        // Their help texts show in the status bar.
        for (const ElementMenu& e : m_Hote.Menus().GetElements())
            if (QAction* a = m_Frame->Registre().Action(e.commande))
                a->setStatusTip(depuis1252(e.aide));
        // What the scan left aside, and why.
        for (const RefusExtension& r : m_Hote.Listes().GetRefus()) {
            d->AfficherMessageId(2020, -1, -1, -1, -1, POSITION_DOCUMENT);
            d->AfficherMessage(r.chemin + " : " + r.raison, -1, -1, -1, -1, POSITION_DOCUMENT);
        }
        m_Frame->show();
        return d;
    }
    m_Frame->OnDocumentCourant(DOCUMENT_OUVERT, d);
    // The position is looked up again after the frame's turn, so the caller does not get a pointer
    // that the model no longer holds.
    return m_Modele.GetPosition(d) >= 0 ? d : nullptr;
}

// Answers a text request: "activate", "open " with a path, or "close". The result tells whether it
// was accepted, not whether the opening or closing succeeded, since those run later from the event
// loop.
bool CApplication::TraiterRequete(const QString& requete) {
    if (!m_Frame) return false;
    if (requete == QLatin1String("activate")) {
        if (m_Frame->isMinimized()) m_Frame->showNormal();
        m_Frame->raise();
        m_Frame->activateWindow();
        return true;
    }
    if (requete.startsWith(QLatin1String("open "))) {
        const QString chemin = requete.mid(5);
        // "open " is five characters long, so "open /a/b.vtr" leaves "/a/b.vtr". A relative path
        // is refused: it would be resolved against this program's own working folder.
        if (!chemin.startsWith(QLatin1Char('/'))) return false;
        m_Frame->raise();
        m_Frame->activateWindow();
        // Answered first: the opening may ask questions.
        QMetaObject::invokeMethod(
            m_Frame.get(), [this, c = chemin.toStdString()] { OpenDocumentFile(c); },
            Qt::QueuedConnection);
        return true;
    }
    if (requete == QLatin1String("close")) {
        // Queued like the opening, so the answer goes out before the window closes. Qt drops the
        // call if the frame is destroyed first.
        QMetaObject::invokeMethod(m_Frame.get(), [this] { m_Frame->close(); },
                                  Qt::QueuedConnection);
        return true;
    }
    return false;
}

// ---- Commands ----

bool CApplication::ExecuterCommande(std::uint32_t id) {
    CDocVantrel* d = m_Frame ? m_Frame->GetDocument() : nullptr;
    switch (id) {
    case cmd::FichierNouveau: NouveauDocument(); return true;
    case cmd::FichierOuvrir: Ouvrir(); return true;
    case cmd::FichierFermer: Fermer(); return true;
    case cmd::FichierEnregistrer: Enregistrer(d, false); return true;
    case cmd::FichierEnregistrerSous: Enregistrer(d, true); return true;
    case cmd::ConfigurationImpression:
        if (d) Travail(*d).ConfigurerImpression(m_Frame.get());
        return true;
    case cmd::Imprimer:
    case cmd::Apercu:
        if (d) {
            // The job prints what the panes show.
            SelectionCadre cadre;
            ValeursSelection v;
            if (m_FenetrePlugins.GetSelection(m_Hote.Jetons().Enregistrer(d), v))
                RemplirSelection(&cadre.selection, v);
            // The messages window's lines enable the "Messages" line.
            cadre.selection.lignes = static_cast<std::int16_t>(d->GetMessages().GetNbLignes());
            cadre.lignesListe = GetJoueursAffiches(*d);
            CTravailImpression& t = Travail(*d);
            if (id == cmd::Imprimer)
                t.Imprimer(m_Frame.get(), cadre);
            else
                t.Apercu(m_Frame.get(), cadre);
        }
        return true;
    case cmd::Importer: Importer(); return true;
    case cmd::Exporter: Exporter(); return true;
    case cmd::Extensions:
        if (d) {
            CDocumentModele doc(*d, m_Hote);
            AfficherExtensions(doc, LignesExtensions(m_Hote.Listes(), m_Hote.GetDossier(),
                                                     m_Hote.GetCheminProgramme()));
        }
        return true;
    case cmd::APropos: {
        CDlgAPropos apropos(m_Hote.GetCheminProgramme(), m_Frame.get());
        apropos.exec();
        return true;
    }
    case cmd::Quitter:
        if (m_Frame) m_Frame->close();
        return true;
    case cmd::Annuler:
        if (d) d->GetListeCommandes().Annuler();
        return true;
    case cmd::Refaire:
        if (d) d->GetListeCommandes().Refaire();
        return true;
    case cmd::Redessiner:
        if (d) {
            d->m_NbJours = 0;
            d->InvaliderPlanning();
            MettreAJourVues(*d, 0);
        }
        return true;
    default: break;
    }
    if (id >= cmd::FichierRecent1 && id < cmd::FichierRecent1 + kNbFichiersRecents) {
        const std::size_t n = id - cmd::FichierRecent1;
        // The menu may offer more slots than the list has files; a slot past the end does nothing.
        // FichierRecent1 + 2 opens m_Recents[2].
        if (n < m_Recents.size()) OpenDocumentFile(m_Recents[n]);
        return true;
    }
    if (id >= cmd::PremierMenuExtension && id <= cmd::DernierMenuExtension) {
        if (!d || !m_Hote.Menus().Get(id)) return false;
        CDocumentModele doc(*d, m_Hote);
        m_Hote.Appels().AppelerMenu(doc, id);
        // The extension may have changed the tournament through its host view, so the views are
        // refreshed whatever it did.
        MettreAJourVues(*d, 0);
        return true;
    }
    if (id >= cmd::PremierType && id <= cmd::DernierType) {
        const int n = static_cast<int>(id - cmd::PremierType);
        if (m_Frame) m_Frame->CocherType(n);
        // The choice is made before the new tournament is created, so that one is created after
        // the change. Tournaments already open are not closed.
        ChoisirType(m_Hote.Listes(), n, m_CheminParametres);
        NouveauDocument();
        return true;
    }
    return false;
}

// Fills in how a menu item looks, for the same numbers that ExecuterCommande handles. The first
// group leaves etat as the caller set it; the others decide whether the item can be used.
bool CApplication::MettreAJourCommande(std::uint32_t id, EtatCommande& etat) {
    CDocVantrel* d = m_Frame ? m_Frame->GetDocument() : nullptr;
    switch (id) {
    case cmd::FichierNouveau:
    case cmd::FichierOuvrir:
    case cmd::FichierEnregistrerSous:
    case cmd::Importer:
    case cmd::Extensions:
    case cmd::APropos:
    case cmd::Quitter:
    case cmd::Redessiner: return true;
    case cmd::FichierEnregistrer:
    case cmd::ConfigurationImpression: etat.actif = d != nullptr; return true;
    case cmd::Imprimer:
    case cmd::Apercu: {
        // Looks the job up with find and not through Travail, so that drawing a menu does not
        // create one. Printing and preview are greyed while this tournament's job is running.
        const auto it = m_Impressions.find(d);
        etat.actif = d && (it == m_Impressions.end() || !it->second->travail.IsEnCours());
        return true;
    }
    // The last tournament cannot be closed, as the frame needs one to show; Fermer makes the same
    // test.
    case cmd::FichierFermer: etat.actif = m_Modele.GetNbDocuments() >= 2; return true;
    case cmd::Exporter:
        // Export needs both an extension that can export and something to write: days, courts,
        // events or players.
        etat.actif = d && !m_Hote.Listes().GetExports().empty() &&
                     (d->m_NbJours > 0 || d->m_NbCourts > 0 || d->GetNbEpreuves() > 0 ||
                      d->GetNbJoueurs() > 0);
        return true;
    case cmd::Annuler: etat.actif = d && d->GetListeCommandes().IsAnnulable(); return true;
    case cmd::Refaire: etat.actif = d && d->GetListeCommandes().IsRefaisable(); return true;
    default: break;
    }
    if (id >= cmd::FichierRecent1 && id < cmd::FichierRecent1 + kNbFichiersRecents) {
        const std::size_t n = id - cmd::FichierRecent1;
        const bool present = n < m_Recents.size();
        etat.actif = present;
        // Unused slots are hidden except the first, which stays as a greyed line with its own menu
        // text when the list is empty. A used slot reads "&1 a.vtr", with its number as the access
        // key.
        etat.visible = present || n == 0;
        if (present)
            etat.texte = "&" + std::to_string(n + 1) + " " + NomFichier(m_Recents[n]);
        else if (n == 0)
            etat.texte = TexteSansTouche(m_Frame ? m_Frame->Registre().GetTexteMenu(id) : "");
        return true;
    }
    if (id >= cmd::PremierMenuExtension && id <= cmd::DernierMenuExtension) {
        if (!d || !m_Hote.Menus().Get(id)) return false;
        CDocumentModele doc(*d, m_Hote);
        etat.actif = m_Hote.Appels().IsMenuActif(doc, id);
        return true;
    }
    if (id >= cmd::PremierType && id <= cmd::DernierType) {
        etat.actif = static_cast<std::size_t>(id - cmd::PremierType) <
                     EntreesMenuTypes(m_Hote.Listes()).size();
        return true;
    }
    return false;
}

// Asks for a file and returns its path, or an empty string on cancel. filtre counts from 0 and
// works both ways: it preselects a file type and comes back as the chosen one, unchanged on
// cancel. The m_ChoisirFichier hook replaces the dialog altogether.
std::string CApplication::Choisir(bool enregistrer, const QStringList& filtres, int& filtre,
                                  const QString& nom) {
    if (m_ChoisirFichier) return m_ChoisirFichier(enregistrer, filtres, filtre, nom);
    QFileDialog dialogue(m_Frame.get());
    dialogue.setNameFilters(filtres);
    if (filtre >= 0 && filtre < filtres.size()) dialogue.selectNameFilter(filtres[filtre]);
    dialogue.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogue.setFileMode(enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!nom.isEmpty()) dialogue.selectFile(nom);
    // The default extension follows the chosen file type.
    auto suffixe = [&dialogue](const QString& f) {
        // From "Page (*.html *.htm)" the steps take "*.html", then "html", then its first three
        // characters, "htm".
        const int a = f.lastIndexOf(QLatin1Char('('));
        QString motif = f.mid(a + 1).section(QLatin1Char(' '), 0, 0);
        motif = motif.section(QLatin1Char('.'), 1);
        motif.remove(QLatin1Char(')'));
        dialogue.setDefaultSuffix(motif.left(3));
    };
    // Called once by hand, because the signal connected below comes only when the user changes the
    // type.
    suffixe(dialogue.selectedNameFilter());
    QObject::connect(&dialogue, &QFileDialog::filterSelected, &dialogue, suffixe);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return {};
    filtre = static_cast<int>(filtres.indexOf(dialogue.selectedNameFilter()));
    return dialogue.selectedFiles().front().toStdString();
}

void CApplication::Ouvrir() {
    int filtre = 0;
    const std::string chemin = Choisir(false, FiltresQt(Chaine(5079)), filtre, {});
    if (!chemin.empty()) OpenDocumentFile(chemin);
}

// The count is tested before PeutFermer, so the user is not asked to save a tournament that would
// stay open anyway.
void CApplication::Fermer() {
    CDocVantrel* d = m_Frame ? m_Frame->GetDocument() : nullptr;
    if (!d || m_Modele.GetNbDocuments() < 2 || !PeutFermer(d)) return;
    m_Modele.FermerDocument(d);
}

// Saves under the known path, or asks for one with "save as" or a tournament that has none. False
// covers a cancelled dialog as well as a failed writing, and PeutFermer relies on that to keep the
// tournament open.
bool CApplication::Enregistrer(CDocVantrel* d, bool sous) {
    if (!d) return false;
    std::string chemin = m_Modele.GetChemin(d);
    if (sous || chemin.empty()) {
        int filtre = 0;
        std::string nom = chemin.empty() ? std::string(d->m_Infos.m_Nom.Get()) : chemin;
        chemin = Choisir(true, FiltresQt(Chaine(5079)), filtre, depuis1252(nom));
        if (chemin.empty()) return false;
        // "/a/open" becomes "/a/open.vtr"; a name that has a suffix keeps it.
        if (QFileInfo(QString::fromStdString(chemin)).suffix().isEmpty()) chemin += ".vtr";
    }
    std::string erreur;
    if (!d->OnSaveDocument(chemin, &erreur)) {
        Boite(m_Frame.get(), 61698, chemin, QMessageBox::Warning, QMessageBox::Ok);
        return false;
    }
    // The path changes only after a successful writing, so after a failure the tournament keeps
    // its former one.
    m_Modele.SetChemin(d, chemin);
    // The frame is told of the tournament it already shows, because the path behind it may have
    // changed.
    if (m_Frame) m_Frame->OnDocumentCourant(0, m_Frame->GetDocument());
    return true;
}

// Tells whether the tournament may go, after offering to save its changes. "Yes" allows it only if
// the saving succeeds; "No" gives the changes up.
bool CApplication::PeutFermer(CDocVantrel* d) {
    if (!d || !d->IsModified()) return true;
    // The tournament in question is brought to the front first, so the user sees what the box asks
    // about.
    if (m_Frame && m_Frame->GetDocument() != d) m_Frame->OnDocumentCourant(0, d);
    const auto r = Boite(m_Frame.get(), 61699, m_Modele.GetTitre(d), QMessageBox::Question,
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                         QMessageBox::Yes);
    if (r == QMessageBox::Cancel) return false;
    if (r == QMessageBox::No) return true;
    return Enregistrer(d, false);
}

void CApplication::Importer() {
    CDocVantrel* d = m_Frame ? m_Frame->GetDocument() : nullptr;
    if (!d) return;
    int filtre = 0;
    const std::string chemin =
        Choisir(false, FiltresQt(m_Hote.Listes().GetFiltreImport()), filtre, {});
    if (chemin.empty()) return;
    CDocumentModele doc(*d, m_Hote);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_Hote.Appels().Importer(doc, chemin);
    QApplication::restoreOverrideCursor();
    // Refreshed whatever the import returned, since it may have added part of its data.
    MettreAJourVues(*d, 0);
}

// Export filters are numbered from 1 in the settings and the lists, but from 0 in Choisir. Filter
// 3 is thus passed as 2 and turned back into 3 after the choice.
void CApplication::Exporter() {
    CDocVantrel* d = m_Frame ? m_Frame->GetDocument() : nullptr;
    if (!d) return;
    IniFile ini(m_CheminParametres);
    int filtre = FiltreExportInitial(m_Hote.Listes(), ini.getInt("Export", "iFilter", 0));
    std::string nom = m_Modele.GetTitre(d);
    // The suggested name stops at the first dot: "open.2.vtr" gives "open".
    nom = nom.substr(0, nom.find('.'));
    int choisi = filtre - 1;
    const QStringList filtres = FiltresQt(m_Hote.Listes().GetFiltreExport());
    std::string chemin = Choisir(true, filtres, choisi, depuis1252(nom));
    if (chemin.empty()) return;
    filtre = choisi + 1;
    // A type not found in the list comes back from the dialog as -1 and gives 0 here, so nothing
    // is exported or stored.
    if (filtre < 1 || !m_Hote.Listes().GetFiltreExport(filtre)) return;
    ini.setString("Export", "iFilter", std::to_string(filtre));
    if (QFileInfo(QString::fromStdString(chemin)).suffix().isEmpty()) {
        // At most three characters of the filter's extension are added: "html" gives ".htm".
        const std::string ext = ExtensionExport(m_Hote.Listes(), filtre).substr(0, 3);
        if (!ext.empty()) chemin += "." + ext;
    }
    CDocumentModele doc(*d, m_Hote);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::int32_t ecrit = m_Hote.Appels().Exporter(doc, filtre, chemin);
    QApplication::restoreOverrideCursor();
    // The result is opened for viewing only if the export reported success, the setting allows it
    // and the file really exists.
    if (ecrit && ini.getInt("Settings", "ViewExport", 1) != 0 && Existe(chemin))
        OuvrirPage(QUrl::fromLocalFile(QString::fromStdString(chemin)));
}

// ---- Recent files ----

void CApplication::LireRecents() {
    m_Recents.clear();
    IniFile ini(m_CheminParametres);
    for (int i = 1; i <= kNbFichiersRecents; ++i) {
        const std::string f = ini.getString(kSectionRecents, "File" + std::to_string(i));
        // Empty entries are skipped and the list closes up: with File1 and File3 filled, File3
        // becomes the second file.
        if (!f.empty()) m_Recents.push_back(f);
    }
}

void CApplication::EcrireRecents() const {
    IniFile ini(m_CheminParametres);
    for (int i = 1; i <= kNbFichiersRecents; ++i) {
        const std::size_t n = static_cast<std::size_t>(i - 1);
        const std::string cle = "File" + std::to_string(i);
        if (n < m_Recents.size())
            ini.setString(kSectionRecents, cle, m_Recents[n]);
        else if (ini.hasKey(kSectionRecents, cle))
            ini.deleteKey(kSectionRecents, cle);
    }
}

// Puts the file at the head of the list and stores the list at once. An earlier mention is removed
// first, so a file reopened moves up instead of appearing twice; the oldest entry falls off when
// the list is full.
void CApplication::AjouterDocumentRecent(const std::string& chemin) {
    std::string absolu = chemin;
    // Made absolute so that the entry still leads to the file when the program next starts in
    // another folder.
    if (!absolu.empty() && absolu[0] != '/')
        absolu = QFileInfo(QString::fromStdString(chemin)).absoluteFilePath().toStdString();
    m_Recents.erase(std::remove(m_Recents.begin(), m_Recents.end(), absolu), m_Recents.end());
    m_Recents.insert(m_Recents.begin(), absolu);
    if (m_Recents.size() > kNbFichiersRecents) m_Recents.resize(kNbFichiersRecents);
    EcrireRecents();
}

// ---- What the model asks ----

void CApplication::AfficherBoite(std::uint32_t idChaine, std::string_view texte) {
    // Before the window exists the parent is null, as when InitInstance finds no types; the box
    // then stands alone.
    Boite(m_Frame.get(), idChaine, texte, QMessageBox::Warning, QMessageBox::Ok);
}

bool CApplication::Demander(std::uint32_t idChaine, std::string_view texte) {
    return Boite(m_Frame.get(), idChaine, texte, QMessageBox::Question,
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void CApplication::MettreAJourVues(CDocVantrel& document, std::uint32_t indice) {
    if (m_Frame) m_Frame->MettreAJourVues(&document, indice);
}

int CApplication::GetIndexDocument(const CDocVantrel& document) const {
    const int n = m_Modele.GetPosition(&document);
    // Positions from kNbDocumentsMax up are reported as -1, like a document without an index,
    // although the model still holds them.
    return n < kNbDocumentsMax ? n : -1;
}

int CApplication::GetNbDocuments() const {
    return m_Modele.GetNbDocuments();
}

CDocVantrel* CApplication::GetDocument(int n) const {
    return m_Modele.GetDocument(n);
}

void CApplication::AfficherSelection(CDocVantrel& document, const SelectionVue& selection) {
    if (!m_Frame) return;
    // The document is made current before the selection is passed on, because the frame applies a
    // selection to what it shows.
    if (m_Frame->GetDocument() != &document) m_Frame->OnDocumentCourant(0, &document);
    m_Frame->AfficherSelection(selection);
}

std::vector<int> CApplication::GetJoueursAffiches(const CDocVantrel& document) const {
    IVue* gauche = m_Frame ? m_Frame->GetVue(0) : nullptr;
    if (!gauche || gauche->GetGenre() != GenreVue::Joueurs || m_Frame->GetDocument() != &document)
        return IInterfaceModele::GetJoueursAffiches(document);
    // The list's own rows once it is built; the stand-in lists everyone.
    return IInterfaceModele::GetJoueursAffiches(document);
}

void CApplication::MessagesModifies(CDocVantrel& document) {
    vues::SynchroniserMessages(document, m_Frame.get());
}

void CApplication::DocumentDetruit(const CDocVantrel& document) {
    // The messages window is destroyed before the base class handles the end of the document it
    // belongs to.
    vues::DetruireFenetreMessages(document);
    CInterfaceModeleHote::DocumentDetruit(document);
}

void CApplication::ViderPressePapiersBoite() {
    const QMimeData* m = QApplication::clipboard()->mimeData();
    // The clipboard is cleared only while it holds this program's box format, so text or data
    // copied from elsewhere stays.
    if (m && m->hasFormat(TypeMime("VTRBOITE"))) QApplication::clipboard()->clear();
}

// Puts a block of bytes on the clipboard under a private format. With vider false the formats
// already there are kept, so several calls can build up one content: the first with true, the next
// with false.
bool CApplication::EcrirePressePapiers(std::string_view format,
                                       std::span<const std::uint8_t> octets, bool vider) {
    QClipboard* c = QApplication::clipboard();
    auto* donnees = new QMimeData;
    if (!vider)
        if (const QMimeData* avant = c->mimeData())
            for (const QString& f : avant->formats()) donnees->setData(f, avant->data(f));
    donnees->setData(TypeMime(format),
                     QByteArray(reinterpret_cast<const char*>(octets.data()),
                                static_cast<qsizetype>(octets.size())));
    // The clipboard takes ownership of the object, which is why it is not deleted here.
    c->setMimeData(donnees);
    return true;
}

// False means that the format is absent and leaves octets untouched; an empty block still counts
// as found and empties octets.
bool CApplication::LirePressePapiers(std::string_view format, std::vector<std::uint8_t>& octets) {
    const QMimeData* m = QApplication::clipboard()->mimeData();
    if (!m || !m->hasFormat(TypeMime(format))) return false;
    const QByteArray b = m->data(TypeMime(format));
    octets.assign(b.begin(), b.end());
    return true;
}

} // namespace vtr
