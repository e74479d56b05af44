/*
 * Shows the modal window on the player base: criteria select records, the list shows the matches,
 * and commands import players into the host's tournament or change the base file. Chercher turns
 * the criteria into text lines; each item keeps its whole line, from which the player's `ID` is
 * read back when a command needs the record. Tables are opened for one operation and not held
 * while a question or an edit dialog waits, so records are looked up again by `ID` afterwards.
 * Commands that can be undone first copy the base to its backup, then change it, then refresh
 * clubs, icon or list as needed. The web update is not run here: the window closes and hands the
 * request back to the caller of AfficherNavigateur.
 */
#include "playerbase/extension/navigateur.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unordered_set>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "playerbase/common/classements.h"
#include "playerbase/common/operationsbase.h"
#include "playerbase/extension/dialogues.h"
#include "playerbase/extension/dlgjoueur.h"
#include "playerbase/extension/dlgmajclassements.h"
#include "playerbase/extension/dlgoutils.h"
#include "playerbase/extension/dlgprogression.h"
#include "playerbase/extension/iconenotification.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"

namespace vtr::playerbase {

using vtr::dbase::CMoteurDbf;
using vtr::dbase::CTableDbf;
using vtr::extension::Texte;

namespace {

constexpr const char* kTitre = "Base Générale des Joueurs";
// Written in Windows-1252 bytes because it goes to the messages window through Erreur. The
// neighbouring texts are UTF-8 and go through U() to Qt; swapping the two routes would garble the
// accents.
constexpr const char* kErreurOuverture =
    "Erreur d'ouverture de la Base G\xe9n\xe9rale des Joueurs";
constexpr const char* kQuestionReinit =
    "Les joueurs actuels de la base vont être supprimés. Voulez-vous réellement "
    "re-initialiser la Base Générale des Joueurs";
constexpr const char* kInfoBulle =
    "Des classements de la base de joueurs\nsont peut être obsolètes";
// The text of a line, kept on its item.
constexpr int kRoleLigne = Qt::UserRole;

// For literals of this source, which are UTF-8. Text from the base or the host is Windows-1252 and
// goes through Q1252 and S1252 instead.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Tab stops of the list in dialog units, as pixels of the list's font.
int Unites(const QFontMetrics& m, int unites) {
    // A horizontal dialog unit is a quarter of the average character width. Multiplying first
    // keeps the precision: with 6-pixel characters, 115 units give 690 / 4 = 172 pixels, where
    // dividing first would give 115.
    return unites * m.averageCharWidth() / 4;
}

// Names come back in the host's order, or an empty vector without a factory or when the object
// can't be made. `libelles` must agree with `id`: the enumerator yields untyped pointers, and the
// flag alone decides which interface they are cast to.
std::vector<std::string> Enumerer(IObjectFactory* types, std::uint16_t id, bool libelles) {
    std::vector<std::string> noms;
    void* objet = nullptr;
    if (!types || types->CreerObjet(id, &objet) != VTR_S_OK || !objet) return noms;
    IEnumType* e = VtrEnumOf(objet);
    e->Premier();
    // The bound of 200 ends the loop even if the host's enumerator never returns null.
    for (void* v = e->Suivant(); v && noms.size() < 200; v = e->Suivant()) {
        const char* t = libelles ? static_cast<ICategorie*>(v)->GetLibelle()
                                 : static_cast<IClassement*>(v)->GetTexte();
        // A null text still takes a place in the vector, because the position of a category in its
        // combo box is what the search receives.
        noms.emplace_back(t ? t : "");
    }
    // CreerObjet handed over a reference; it is given back once the texts are copied, so nothing
    // returned here points into host memory.
    static_cast<IVtrUnknown*>(objet)->Release();
    return noms;
}

// The record whose `ID` is that number: where it was written first, else
// wherever a rebuild or a pack moved it. 0 when none has it.
std::uint32_t TrouverEnregistrement(CTableDbf& table, std::uint32_t id) {
    if (id == 0) return 0;
    // A direct read is tried before the scan, since `ID` 12 is normally in record 12. Once record
    // 5 has been packed away, `ID` 12 sits in record 11, the test fails and the scan finds it. On
    // success the record stays the table's current one, and callers read, change or delete it
    // without positioning again.
    if (id <= table.GetNbEnregistrements() && table.LireEnregistrement(id) == 0 &&
        !table.IsSupprime() && table.GetChampLong(CHAMP_ID) == static_cast<long>(id))
        return id;
    // Ends on the first non-zero code, so the end of the table and a read error both lead to "not
    // found".
    for (int e = table.LirePremier(); e == 0; e = table.LireSuivant())
        if (!table.IsSupprime() && table.GetChampLong(CHAMP_ID) == static_cast<long>(id))
            return table.GetNumeroEnregistrement();
    return 0;
}

// Also 0 when the base can't be opened, so callers can't tell an unreadable base from an empty
// one.
long NbEnregistrements(const std::string& base) {
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    if (table.Ouvrir(base) != 0) return 0;
    return static_cast<long>(table.GetNbEnregistrements());
}

// Zero and one take the singular, as French does, with a space in place of the "s". `suite` brings
// its own leading space: 2 gives "2 joueurs dans la liste sur ".
QString Pluriel(long n, const char* singulier, const char* suite) {
    return QString::number(n) + U(singulier) + (n >= 2 ? QStringLiteral("s") : QStringLiteral(" ")) +
           U(suite);
}

} // namespace

// Runs the window to its end and returns 1 whatever happened in it; the request for a web update
// comes back through `majWebDemandee`, which is reset first so that an old value can't survive.
int AfficherNavigateur(CContexteBase& ctx, bool& majWebDemandee) {
    majWebDemandee = false;
    FonctionsHote* hote = ctx.hote;
    DlgNavigateur d(ctx, Parent(ctx));
    d.exec();
    majWebDemandee = d.IsMajWebDemandee();
    // The module's state as this call bound it, whatever the host's menu
    // tests bound it to meanwhile.
    ctx = d.Contexte();
    // The dialog's context points at the function table held inside the dialog, which dies on
    // return. The host's own pointer must be put back after the assignment, or the module would
    // keep a dangling one.
    ctx.hote = hote;
    return 1;
}

DlgNavigateur::DlgNavigateur(CContexteBase& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), nouveau_(ctx.hote0997) {
    // Copies no more than the smaller of the two tables: an older host's table is shorter than
    // this structure, a newer one's longer. `taille` comes along with the copy and later tells
    // which entries the host really has.
    if (ctx.hote)
        std::memcpy(&hote_, ctx.hote, std::min<std::size_t>(ctx.hote->taille, sizeof hote_));
    ctx_.hote = ctx.hote ? &hote_ : nullptr;
    setObjectName(QStringLiteral("111"));
    setWindowTitle(U(kTitre));
    setSizeGripEnabled(true);
    // The entry is used only if it lies wholly inside the host's table, hence its offset plus the
    // 8 bytes of a pointer. A failed call, or one that gives nothing, leaves `types_` null, and
    // the combo boxes then hold just their fixed entries.
    if (ctx_.hote && hote_.taille >= offsetof(FonctionsHote, HoteGetTypes) + 8 &&
        hote_.HoteGetTypes && (!hote_.HoteGetTypes(ctx_.document, &types_) || !types_))
        types_ = nullptr;

    // Menu 117.
    auto* barre = new QMenuBar(this);
    QMenu* base = barre->addMenu(U("&Base"));
    commande(base, 40016, "&Copier la base vers ...", "Copier la base dans un autre fichier",
             &DlgNavigateur::copierBase);
    commande(base, 40017, "&Récupérer une base ...",
             "Remplacer la base par une autre base", &DlgNavigateur::recupererBase);
    commande(base, 40015, "Récupérer des &Joueurs ... ",
             "Ajouter à la base les joueurs d'une autre base", &DlgNavigateur::recupererJoueurs);
    base->addSeparator();
    annulerBase_ = commande(base, 40042, "&Annuler", "Revenir à la version précédente de la base",
                            &DlgNavigateur::annulerBase);
    base->addSeparator();
    commande(base, 40044, "&Options ...", "Options de la Base Générale des Joueurs",
             &DlgNavigateur::options);
    commande(base, 40046, "&Propriétés ...", "Propriétés de la base", &DlgNavigateur::proprietes);
    base->addSeparator();
    commande(base, 40009, "&Quitter", "Fermer la Base Générale des Joueurs",
             &DlgNavigateur::quitter);
    menuJoueur_ = barre->addMenu(U("&Joueur"));
    commande(menuJoueur_, 40008, "&Chercher", "Lister les joueurs qui répondent aux critères",
             &DlgNavigateur::Chercher);
    menuJoueur_->addSeparator();
    modifier_ = commande(menuJoueur_, 40040, "&Modifier ...", "Modifier le joueur sélectionné",
                         &DlgNavigateur::modifier);
    note_ = commande(menuJoueur_, 40029, "&Note ...", "Insérer une note sur le joueur sélectionné",
                     &DlgNavigateur::note);
    supprimer_ = commande(menuJoueur_, 40018, "&Supprimer", "Supprimer le joueur sélectionné de la base",
                          &DlgNavigateur::supprimer);
    menuJoueur_->addSeparator();
    annulerJoueur_ = commande(menuJoueur_, 40020, "&Annuler", "Annuler la dernière modification",
                              &DlgNavigateur::annulerJoueur);
    // Stays off until a change made in this window has succeeded and permettreAnnulation turns it
    // on. The undo in the base menu follows IsAnnulationPossible instead and can be available from
    // the start.
    annulerJoueur_->setEnabled(false);
    QMenu* classements = barre->addMenu(U("&Classements"));
    commande(classements, 40041, "Mise à jour &Web",
             "Mettre à jour les classements par le site de la fédération",
             &DlgNavigateur::majWeb);
    commande(classements, 40039, "Mise à jour table &DBF ...",
             "Mettre à jour les classements depuis une table DBF", &DlgNavigateur::majDbf);
    classements->addSeparator();
    commande(classements, 40036, "&Effacer", "Effacer le classement de tous les joueurs",
             &DlgNavigateur::effacerClassements);
    purger_ = commande(classements, 40043, "&Purger",
                       "Supprimer les joueurs sans classement après une mise à jour Web",
                       &DlgNavigateur::purger);
    QMenu* aide = barre->addMenu(QStringLiteral("&?"));
    // The help entries are connected directly and not through commande, so they neither test nor
    // set `occupe_`.
    aide->addAction(U("Rubrique d'&aide"), this, [] { AfficherAide(102); });
    aide->addAction(U("Rechercher"), this, [] { AfficherAide(0); });
    aide->addAction(U("&Support sur le Web"), this,
                    [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kSiteExtensions))); });
    aide->addSeparator();
    commande(aide, 40007, "&A propos ...", "Version de l'extension", &DlgNavigateur::aPropos);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [] { AfficherAide(102); });
    // Undo and purge depend on the files on disk, which can change without any event in the list,
    // so the states are worked out again each time one of these menus opens.
    for (QMenu* m : {base, menuJoueur_, classements})
        connect(m, &QMenu::aboutToShow, this, [this] { mettreAJourCommandes(); });

    // Criteria.
    auto critere = [this](const char* nom) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nom));
        c->setMinimumContentsLength(16);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMaxVisibleItems(20);
        // `activated` is emitted for the user's choices and not for changes made by code, so
        // lireClubs can refill and reset the club box without starting a search. `textEdited` has
        // the same property for the two text fields.
        connect(c, &QComboBox::activated, this, [this] { critereChange(false, nullptr); });
        return c;
    };
    sexe_ = critere("sexe");
    classement_ = critere("classement");
    club_ = critere("club");
    categorie_ = critere("categorie");
    nom_ = new QLineEdit(this);
    nom_->setObjectName(QStringLiteral("nom"));
    licence_ = new QLineEdit(this);
    licence_->setObjectName(QStringLiteral("licence"));
    connect(nom_, &QLineEdit::textEdited, this, [this](const QString& t) {
        critereChange(t.trimmed().isEmpty(), "Taper les premières lettres du nom cherché");
    });
    connect(licence_, &QLineEdit::textEdited, this, [this](const QString& t) {
        critereChange(t.trimmed().isEmpty(), "Taper le début des chiffres de la licence cherchée");
    });
    auto* criteres = new QGridLayout;
    auto etiquette = [this](const char* t, QWidget* pour) {
        auto* l = new QLabel(U(t), this);
        l->setBuddy(pour);
        return l;
    };
    criteres->addWidget(etiquette("Se&xe", sexe_), 0, 0);
    criteres->addWidget(sexe_, 0, 1);
    criteres->addWidget(etiquette("C&lassement", classement_), 0, 2);
    criteres->addWidget(classement_, 0, 3);
    criteres->addWidget(etiquette("Cl&ub", club_), 1, 0);
    criteres->addWidget(club_, 1, 1);
    criteres->addWidget(etiquette("Ca&tégorie", categorie_), 1, 2);
    criteres->addWidget(categorie_, 1, 3);
    criteres->addWidget(etiquette("&Nom", nom_), 2, 0);
    criteres->addWidget(nom_, 2, 1);
    criteres->addWidget(etiquette("L&icence", licence_), 2, 2);
    criteres->addWidget(licence_, 2, 3);
    criteres->setColumnStretch(1, 1);
    criteres->setColumnStretch(3, 1);

    auto bouton = [this](int id, const QString& texte, void (DlgNavigateur::*f)()) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QString::number(id));
        // Push buttons in a dialog are auto-default, so Enter would press whichever has the focus.
        // With that off, Enter goes to the one explicit default, the search.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, f);
        return b;
    };
    importerListe_ = bouton(40001, U("Importer\n&Liste"), &DlgNavigateur::importerListe);
    importerSelection_ = bouton(40002, U("Importer\n&Sélection"), &DlgNavigateur::importerSelection);
    chercher_ = bouton(40008, U("&Chercher"), &DlgNavigateur::Chercher);
    chercher_->setDefault(true);
    QPushButton* fermer = bouton(40009, U("&Fermer"), &DlgNavigateur::quitter);
    for (QPushButton* b : {importerListe_, importerSelection_, chercher_, fermer})
        b->setMinimumHeight(b->sizeHint().height() * 5 / 4);
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(chercher_);
    boutons->addWidget(importerListe_);
    boutons->addWidget(importerSelection_);
    boutons->addStretch();
    boutons->addWidget(fermer);

    // The list: one line per record, its columns at the tab stops.
    liste_ = new QTreeWidget(this);
    liste_->setObjectName(QStringLiteral("liste"));
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    liste_->setAlternatingRowColors(true);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setHeaderLabels({U("Nom Prénom"), U("Licence"), U("Clt"), U("Club"), U("Naissance")});
    // The tab stops (115, 160, 195, 280 dialog units) widened to what the
    // fields hold: a licence and a ranking must show whole.
    const QFontMetrics m(liste_->font());
    // Digits measure the minimum because licences and rankings are short codes. With 6-pixel
    // average characters and 7-pixel digits, the name column takes max(172, 210) = 210 pixels, and
    // the club column, 280 - 195 = 85 units, takes max(127, 182) = 182.
    const int chiffre = m.horizontalAdvance(QLatin1Char('0'));
    const int largeurs[] = {std::max(Unites(m, 115), 30 * chiffre), 11 * chiffre, 7 * chiffre,
                            std::max(Unites(m, 85), 26 * chiffre)};
    // Four widths for five columns: the last one, the birth date, stretches over what remains.
    for (int i = 0; i < 4; ++i) liste_->setColumnWidth(i, largeurs[i]);
    liste_->header()->setStretchLastSection(true);
    liste_->setMinimumSize(largeurs[0] + largeurs[1] + largeurs[2] + largeurs[3] + 12 * chiffre,
                           22 * m.height());
    liste_->installEventFilter(this);
    // The player menu, on the line under the cursor.
    liste_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A click on a line makes it current before the menu opens, so the commands act on the line
    // under the cursor. On empty space the former selection stays and the menu applies to it. The
    // point is in viewport coordinates, hence the mapping through the viewport.
    connect(liste_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (QTreeWidgetItem* i = liste_->itemAt(p)) liste_->setCurrentItem(i);
        mettreAJourCommandes();
        menuJoueur_->popup(liste_->viewport()->mapToGlobal(p));
    });
    connect(liste_, &QTreeWidget::itemDoubleClicked, this, [this] { importer(false); });
    connect(liste_, &QTreeWidget::itemSelectionChanged, this, [this] { mettreAJourCommandes(); });

    statut_ = new QLabel(this);
    statut_->setObjectName(QStringLiteral("statut"));
    statut_->setFrameShape(QFrame::StyledPanel);
    statut_->setFrameShadow(QFrame::Sunken);
    statut_->setMinimumHeight(m.height() + 6);

    auto* haut = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    gauche->addLayout(criteres);
    gauche->addWidget(liste_, 1);
    haut->addLayout(gauche, 1);
    haut->addLayout(boutons);
    auto* tout = new QVBoxLayout(this);
    tout->setMenuBar(barre);
    tout->addLayout(haut, 1);
    tout->addWidget(statut_);

    // Start: criteria, clubs, count, icon, list.
    remplirCriteres();
    lireClubs();
    afficherTotal();
    icone_ = new CIconeNotification(
        this, U(kInfoBulle), [this] { aPropos(); }, [this] { majWeb(); });
    montrerIcone();
    if (!ctx_.Option(OPT_SANS_LISTE)) Chercher();
    mettreAJourCommandes();
}

// The type factory is held for the whole life of the window, since category tests and the DBF
// update use it long after the boxes are filled.
DlgNavigateur::~DlgNavigateur() {
    if (types_) types_->Release();
}

// Makes a menu entry whose object name is its number and whose help reaches the status line
// through event(). The handler runs under `occupe_`: a command triggered while another is still in
// its own dialog is dropped, not queued. The dialog must outlive the handler, because the flag and
// the icon are reset after it returns; quitter respects this, as closing does not destroy the
// window.
QAction* DlgNavigateur::commande(QMenu* menu, int id, const char* texte, const char* aide,
                                 void (DlgNavigateur::*f)()) {
    QAction* a = menu->addAction(U(texte));
    a->setObjectName(QString::number(id));
    a->setStatusTip(U(aide));
    connect(a, &QAction::triggered, this, [this, f] {
        if (occupe_) return;
        occupe_ = true;
        if (icone_) icone_->SetOccupe(true);
        (this->*f)();
        occupe_ = false;
        if (icone_) icone_->SetOccupe(false);
    });
    return a;
}

bool DlgNavigateur::event(QEvent* e) {
    // The highlighted menu item's help goes to the status line.
    if (e->type() == QEvent::StatusTip) {
        // Qt sends an empty tip when the pointer leaves an entry. It is swallowed without clearing
        // the line, so the last help text stays until something else writes there.
        const QString t = static_cast<QStatusTipEvent*>(e)->tip();
        if (!t.isEmpty()) statut_->setText(t);
        return true;
    }
    return QDialog::event(e);
}

bool DlgNavigateur::eventFilter(QObject* o, QEvent* e) {
    // Delete and Insert act only while the list has the focus, so they keep their editing role in
    // the text fields. They go through the menu actions and thus under the same `occupe_` guard;
    // when the action is disabled the key passes on to the list.
    if (o == liste_ && e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche == Qt::Key_Delete && supprimer_->isEnabled()) {
            supprimer_->trigger();
            return true;
        }
        if (touche == Qt::Key_Insert && note_->isEnabled()) {
            note_->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Accepting, rejecting and the window's close box all end in done, which makes it the one place
// where the notification icon has to be removed.
void DlgNavigateur::done(int r) {
    if (icone_) icone_->Cacher();
    QDialog::done(r);
}

QString DlgNavigateur::Statut() const { return statut_->text(); }

void DlgNavigateur::statut(const QString& texte) { statut_->setText(texte); }

// The order of the fixed entries is a contract with lireCriteres, which reads positions and not
// texts: sex 1 and 2, ranking 0 and 1, category 0. The rankings are also kept in `classements_`
// for the player dialog.
void DlgNavigateur::remplirCriteres() {
    sexe_->addItems({U(" <tous>"), U("Homme ou Garçon"), U("Femme ou Fille")});
    classements_ = Enumerer(types_, TYPE_CLASSEMENT, false);
    classement_->addItems({U("<tous>"), U("<aucun>")});
    for (const std::string& c : classements_) classement_->addItem(Q1252(c));
    categorie_->addItem(U("<toutes>"));
    for (const std::string& c : Enumerer(types_, TYPE_CATEGORIE, true))
        categorie_->addItem(Q1252(c));
}

// Rebuilds the club box from the base, in record order. Callers that also refresh the list run
// this first, because a search takes its club from this box.
void DlgNavigateur::lireClubs() {
    clubs_.clear();
    std::unordered_set<std::string> vus;
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    if (table.Ouvrir(ctx_.cheminBase) == 0) {
        for (int e = table.LirePremier(); e == 0; e = table.LireSuivant()) {
            // Deleted records stay in a dBASE table until it is packed, so they have to be skipped
            // by hand.
            if (table.IsSupprime()) continue;
            std::string c = table.GetChamp(CHAMP_CLUB);
            while (!c.empty() && c.back() == ' ') c.pop_back();
            // Names are compared in capitals but kept as first met: "TC Lyon" followed by "TC
            // LYON" gives the single entry "TC Lyon". Trailing blanks, the padding of the field,
            // were removed before, so they can't make two clubs of one.
            if (!c.empty() && vus.insert(vtr::toUpper1252(c)).second) clubs_.push_back(c);
        }
    }
    const QString avant = club_->currentText();
    club_->clear();
    club_->addItem(U("<tous>"));
    for (const std::string& c : clubs_) club_->addItem(Q1252(c));
    // The user's choice survives the refill if the club is still there with the same spelling;
    // otherwise, and when "<tous>" was chosen, the box returns to entry 0.
    const int i = club_->findText(avant);
    club_->setCurrentIndex(i > 0 ? i : 0);
}

void DlgNavigateur::afficherTotal() {
    statut(U("La Base Générale des Joueurs contient ") +
           QString::number(NbEnregistrements(ctx_.cheminBase)) + U(" joueurs"));
}

// Uses `icone_` without a null test, so it may run only once the constructor has created the icon.
void DlgNavigateur::montrerIcone() {
    if (CompterJoueursPerimes(ctx_.cheminBase) > 0)
        icone_->Afficher();
    else
        icone_->Cacher();
}

// Entry 0 of a box means no restriction and leaves the field at its default. For the ranking,
// entry 1 asks for players without one, and later entries are passed by their text. An empty box
// has index -1, which is brought up to 0 for the category.
CriteresBase DlgNavigateur::lireCriteres() const {
    CriteresBase c;
    if (sexe_->currentIndex() > 0) c.sexe = sexe_->currentIndex() == 1 ? 'H' : 'F';
    if (classement_->currentIndex() == 1) c.sansClassement = true;
    if (classement_->currentIndex() > 1) c.classement = S1252(classement_->currentText());
    if (club_->currentIndex() > 0) c.club = S1252(club_->currentText());
    c.categorie = std::max(categorie_->currentIndex(), 0);
    c.nom = S1252(nom_->text().trimmed());
    c.licence = S1252(licence_->text().trimmed());
    return c;
}

// Null means no category filter. `types_` needs no test here: without it the box holds only
// "<toutes>", so the index can't exceed 0 and the function has already returned.
std::unique_ptr<CTestCategorie> DlgNavigateur::testCategorie(const CriteresBase& c) const {
    if (c.categorie <= 0) return nullptr;
    return std::make_unique<CTestCategorie>(types_, c.categorie, ctx_.tournoi,
                                            ctx_.typeClassement == "FFT" || !ctx_.hote0996);
}

// Replaces the list with the players that match the criteria. The category test is passed as a
// plain pointer, so its owner stays in this function until the search is over. On failure the list
// remains empty and the commands are updated to suit.
void DlgNavigateur::Chercher() {
    const CriteresBase c = lireCriteres();
    const std::unique_ptr<CTestCategorie> categorie = testCategorie(c);
    liste_->clear();
    const ResultatRecherche r = ChercherJoueurs(ctx_.cheminBase, c, categorie.get(), ctx_.versionHote);
    if (r.code != 0) {
        ctx_.Erreur(kErreurOuverture);
        mettreAJourCommandes();
        return;
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(r.lignes.size()));
    for (const std::string& l : r.lignes) {
        const QString texte = Q1252(l);
        QStringList colonnes = texte.split(QLatin1Char('\t'));
        // A line may hold more tab-separated parts than the five columns shown. The full text is
        // stored on the item because NumeroLigne needs it to find the `ID` again.
        auto* item = new QTreeWidgetItem(colonnes.mid(0, 5));
        item->setData(0, kRoleLigne, texte);
        items.push_back(item);
    }
    liste_->addTopLevelItems(items);
    // When the result was cut short the warning replaces the count. Otherwise the line reads, for
    // two matches among 350, "2 joueurs dans la liste sur 350 au total dans la base".
    if (r.plein)
        statut(U("La liste ne peut contenir tous les joueurs sélectionnés"));
    else
        statut(Pluriel(static_cast<long>(r.lignes.size()), " joueur", " dans la liste sur ") +
               QString::number(r.total) + U(" au total dans la base"));
    mettreAJourCommandes();
}

void DlgNavigateur::viderListe() {
    liste_->clear();
    statut(QString());
    mettreAJourCommandes();
}

// The old list no longer answers the new criteria, so it goes even when automatic search is off.
// The prompt is written last because both viderListe and Chercher write the status line; the combo
// boxes pass no prompt.
void DlgNavigateur::critereChange(bool texteVide, const char* invite) {
    viderListe();
    if (ctx_.Option(OPT_RECHERCHE_AUTO)) Chercher();
    if (texteVide && invite) statut(U(invite));
}

// For use after the base file has changed: the lines may name players who are gone, so they are
// dropped before the search or the total is shown.
void DlgNavigateur::apresChangement() {
    liste_->clear();
    if (ctx_.Option(OPT_RECHERCHE_AUTO))
        Chercher();
    else
        afficherTotal();
    mettreAJourCommandes();
}

void DlgNavigateur::mettreAJourCommandes() {
    // An item can be current without being selected, for instance after the selection was cleared,
    // so both are required, as in numeroCourant.
    const bool ligne = liste_->currentItem() != nullptr && liste_->currentItem()->isSelected();
    const bool lignes = liste_->topLevelItemCount() > 0;
    importerListe_->setEnabled(lignes);
    importerSelection_->setEnabled(ligne);
    supprimer_->setEnabled(ligne);
    modifier_->setEnabled(ligne);
    note_->setEnabled(ligne);
    annulerBase_->setEnabled(IsAnnulationPossible(ctx_));
    // Called with false, PurgerBase serves as a question: its answer decides whether the entry is
    // offered, and nothing is to be removed.
    purger_->setEnabled(PurgerBase(ctx_.cheminBase, false));
}

// Gives the `ID` of the player, not a record number, so it must go through TrouverEnregistrement
// before any read. 0 stands for no selection.
std::uint32_t DlgNavigateur::numeroCourant() const {
    const QTreeWidgetItem* i = liste_->currentItem();
    if (!i || !i->isSelected()) return 0;
    return NumeroLigne(S1252(i->data(0, kRoleLigne).toString()));
}

// There is a single backup, overwritten each time, so undo goes back one change. Callers give up
// when this returns false, as they would otherwise change the base with no way back; the user has
// already been told why.
bool DlgNavigateur::sauvegarder() {
    std::string erreur;
    // The copy keeps the base's write time.
    if (CopierFichier(ctx_.cheminBase, ctx_.cheminSauvegarde, &erreur)) return true;
    QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(erreur.c_str()));
    return false;
}

QString DlgNavigateur::choisirFichier(bool enregistrer) {
    QFileDialog d(this);
    d.setObjectName(QStringLiteral("fichier"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setNameFilter(U("Base Générale des Joueurs (*.dbf *.DBF)"));
    if (enregistrer) {
        // In save mode a name typed without an extension receives "DBF"; in open mode only an
        // existing file can be chosen. Cancelling gives an empty string in both.
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(QStringLiteral("DBF"));
    } else {
        d.setFileMode(QFileDialog::ExistingFile);
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().front();
}

// Copies the chosen file to the working folder and checks the copy, so the user's own file is
// never opened as a table. An empty result means failure, already reported. The path is the same
// each time, so a new choice overwrites the former copy.
std::string DlgNavigateur::preparerBaseExterne(const QString& choisi) {
    const std::string copie = ctx_.CheminCopieTravail();
    std::string erreur;
    if (!CopierFichier(choisi.toLocal8Bit().toStdString(), copie, &erreur)) {
        QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(erreur.c_str()));
        return {};
    }
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    const bool connue = table.Ouvrir(copie) == 0 && IsStructureConnue(table);
    // Closed before returning, because the callers open or convert the same copy by its path.
    table.Fermer();
    if (!connue) {
        ctx_.Erreur(kMessageStructure);
        return {};
    }
    return copie;
}

// Import into the tournament.

void DlgNavigateur::importer(bool liste) {
    // The numbers are gathered from the lines before the table is opened, and players are added in
    // the order of the list. Without a host able to add a player there is nothing to do.
    FonctionsHote* h = ctx_.hote;
    if (!h || !h->HoteAjouterJoueur) return;
    std::vector<std::uint32_t> numeros;
    if (liste) {
        for (int i = 0; i < liste_->topLevelItemCount(); ++i)
            numeros.push_back(
                NumeroLigne(S1252(liste_->topLevelItem(i)->data(0, kRoleLigne).toString())));
    } else if (std::uint32_t n = numeroCourant()) {
        numeros.push_back(n);
    }
    if (numeros.empty()) return;

    CMoteurDbf moteur;
    CTableDbf table(moteur);
    if (table.Ouvrir(ctx_.cheminBase) != 0) {
        ctx_.Erreur(kErreurOuverture);
        return;
    }
    long importes = 0;
    std::string derniereLicence;
    DllJoueur j{};
    for (std::uint32_t id : numeros) {
        // A player removed since the list was filled is passed over. When found, the lookup has
        // left the table on the record that LireJoueurBase reads next.
        if (TrouverEnregistrement(table, id) == 0) continue;
        LireJoueurBase(table, j, ctx_.versionHote);
        j.cheque = 0;
        // This mark belongs to the base and must not arrive in the tournament as a comment. Only
        // the exact text is cleared; a note that merely contains it is passed on.
        if (std::strcmp(j.commentaire, "<MAJ>") == 0) std::memset(j.commentaire, 0, sizeof j.commentaire);
        if (ctx_.Option(OPT_SANS_CLASSEMENTS)) {
            // Both fields of a pair are cleared with the size of the first, so the simple and
            // double fields must keep equal sizes.
            for (char* c : {j.classementSimple, j.classementDouble})
                std::memset(c, 0, sizeof j.classementSimple);
            for (char* c : {j.classementSimpleLong, j.classementDoubleLong})
                std::memset(c, 0, sizeof j.classementSimpleLong);
        }
        // The first refusal by the host ends the import. The players already accepted remain, and
        // are counted and validated below.
        if (h->HoteAjouterJoueur(ctx_.document, &j) == 0) break;
        ++importes;
        derniereLicence = std::string(LicenceJoueur(j, nouveau_));
    }
    table.Fermer();
    if (importes == 0) return;

    if (nouveau_ && h->HoteValiderCopie) {
        // Called once after the loop, so the whole batch is validated together and not player by
        // player.
        h->HoteValiderCopie(ctx_.document, 1, "Importer");
        // The players view shows the last one imported.
        DllJoueur t{};
        // Looks for the last player by licence, as HoteAjouterJoueur's result is used only as
        // success or failure and no index is kept. An empty licence could match the wrong player,
        // so the search is then not made. The structure is cleared and its size set before every
        // call, and a zero return marks the end of the players.
        for (int i = 0; !derniereLicence.empty() && h->HoteGetJoueur; ++i) {
            std::memset(&t, 0, sizeof t);
            t.taille = ctx_.tailleJoueur;
            if (h->HoteGetJoueur(ctx_.document, i, &t) == 0) break;
            if (LicenceJoueur(t, nouveau_) != derniereLicence) continue;
            DllSelection s{};
            s.taille = kTailleDllSelection;
            s.vues = VUE_JOUEURS;
            s.joueur = static_cast<std::int16_t>(i);
            // Only the player is selected: 0 could be a real index, so the other indexes take -1,
            // and 255 is out of range for an hour or a minute.
            s.jour = s.epreuve = s.tableau = s.boite = -1;
            s.heure = s.minute = 255;
            if (h->HoteSetSelection) h->HoteSetSelection(ctx_.document, &s);
            break;
        }
    }
    // One player imported into a host with the newer interface gets no line. Otherwise 3 gives "3
    // joueurs correctement importés dans Vantrel"; for 1, blanks take the place of both plural
    // endings. The accent is a Windows-1252 byte, as the messages window expects.
    if (importes > 1 || !nouveau_) {
        const char* s = importes >= 2 ? "s" : " ";
        ctx_.Information(std::to_string(importes) + " joueur" + s + " correctement import\xe9" +
                         (importes >= 2 ? "s" : " ") + " dans Vantrel");
    }
}

// Changes to the base.

void DlgNavigateur::supprimer() {
    const std::uint32_t id = numeroCourant();
    if (id == 0) return;
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    if (table.Ouvrir(ctx_.cheminBase) != 0) {
        ctx_.Erreur(kErreurOuverture);
        return;
    }
    const std::uint32_t n = TrouverEnregistrement(table, id);
    if (n == 0) return;
    DllJoueur j{};
    LireJoueurBase(table, j, ctx_.versionHote);
    // The table is closed while the question is on screen and during the backup, so the copy is
    // made from a file this window does not hold open.
    table.Fermer();
    const QString question = U("Voulez-vous supprimer ") + Q1252(Texte(j.nom)) + QLatin1Char(' ') +
                             Q1252(Texte(j.prenom)) + QLatin1Char(' ') +
                             Q1252(LicenceJoueur(j, nouveau_));
    if (QMessageBox::question(this, U("Supprimer"), question) != QMessageBox::Yes) return;
    if (!sauvegarder()) return;
    int e = table.Ouvrir(ctx_.cheminBase);
    // Looking the player up again makes the record current, which SupprimerEnregistrement relies
    // on, and the comparison with `n` makes sure it has not moved since the question was asked.
    if (e == 0 && TrouverEnregistrement(table, id) == n) {
        e = table.SupprimerEnregistrement();
        // Deleting only marks the record; the pack removes it and moves the later ones up, so `ID`
        // 6 may end up in record 5. This is why no record number is kept in the list.
        if (e == 0) e = table.Compacter();
    }
    table.Fermer();
    if (e != 0) {
        ctx_.Erreur(kErreurOuverture);
        return;
    }
    delete liste_->currentItem();
    permettreAnnulation("A&nnuler suppression");
    apresChangement();
}

// Shared by note and modifier: finds the selected player, fills `j` and the raw comment, and
// closes the table so that a dialog can stay open without it. Returns the record number, to be
// compared after the dialog, or 0 for no selection, a failed opening or a player who is gone.
std::uint32_t DlgNavigateur::lireCourant(CTableDbf& table, std::uint32_t& id, DllJoueur& j,
                                         std::string& commentaire) {
    id = numeroCourant();
    if (id == 0) return 0;
    if (table.Ouvrir(ctx_.cheminBase) != 0) {
        ctx_.Erreur(kErreurOuverture);
        return 0;
    }
    const std::uint32_t n = TrouverEnregistrement(table, id);
    if (n != 0) {
        LireJoueurBase(table, j, ctx_.versionHote);
        commentaire = table.GetChamp(CHAMP_COMMENT);
        while (!commentaire.empty() && commentaire.back() == ' ') commentaire.pop_back();
    }
    table.Fermer();
    return n;
}

void DlgNavigateur::note() {
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    std::uint32_t id = 0;
    DllJoueur j{};
    std::string commentaire;
    const std::uint32_t n = lireCourant(table, id, j, commentaire);
    if (n == 0) return;
    // The note shows what the field holds, whatever reading the record kept.
    vtr::extension::Copier(j.commentaire, commentaire);
    DlgNote d(j, this);
    if (d.exec() != QDialog::Accepted) return;
    int e = table.Ouvrir(ctx_.cheminBase);
    if (e == 0 && TrouverEnregistrement(table, id) == n) {
        // The lookup has just loaded the record, so changing one field and writing it back at `n`
        // leaves the other fields as they are in the base now, not as they were when the dialog
        // opened.
        e = table.SetChamp(CHAMP_COMMENT, d.Note());
        if (e == 0) e = table.EcrireEnregistrement(n);
    }
    table.Fermer();
    if (e != 0) ctx_.Erreur(kErreurOuverture);
}

void DlgNavigateur::modifier() {
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    std::uint32_t id = 0;
    DllJoueur j{};
    std::string commentaire;
    const std::uint32_t n = lireCourant(table, id, j, commentaire);
    if (n == 0) return;
    // The dialog works on `j`; nothing reaches the base before it is accepted and the backup is
    // made.
    DlgJoueur d(j, classements_, clubs_, nouveau_, this);
    if (d.exec() != QDialog::Accepted) return;
    if (!sauvegarder()) return;
    int e = table.Ouvrir(ctx_.cheminBase);
    if (e == 0 && TrouverEnregistrement(table, id) == n) {
        // The comment is kept as the field holds it (a note or a mark the
        // record reading drops stays in the base).
        vtr::extension::Copier(j.commentaire, commentaire);
        e = EcrireJoueurBase(table, j, ctx_.Mapping());
        if (e == 0) e = table.SetChamp(CHAMP_COMMENT, commentaire);
        if (e == 0) e = table.EcrireEnregistrement(n);
    }
    table.Fermer();
    if (e != 0) {
        ctx_.Erreur(kErreurOuverture);
        return;
    }
    // The line is rewritten where it stands instead of searching again, so the player stays
    // visible even if the change takes him out of the criteria. The stored text must follow the
    // columns, since later commands read the `ID` from it.
    if (QTreeWidgetItem* item = liste_->currentItem()) {
        const QString texte = Q1252(LigneJoueur(j, nouveau_));
        const QStringList colonnes = texte.split(QLatin1Char('\t'));
        for (int c = 0; c < 5 && c < colonnes.size(); ++c) item->setText(c, colonnes[c]);
        item->setData(0, kRoleLigne, texte);
    }
    permettreAnnulation("A&nnuler modification");
    // The edit may have brought in a new club or removed the last player of another.
    lireClubs();
}

// To be called only after a change has succeeded on top of a fresh backup, because the entry it
// enables copies that backup over the base.
void DlgNavigateur::permettreAnnulation(const char* texte) {
    annulerJoueur_->setText(U(texte));
    annulerJoueur_->setEnabled(true);
}

// Puts the backup back over the base. The clubs are read before apresChangement because the search
// it may start depends on the club box; the entry then stays off until the next change.
void DlgNavigateur::annulerJoueur() {
    std::string erreur;
    if (!CopierFichier(ctx_.cheminSauvegarde, ctx_.cheminBase, &erreur)) {
        QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(erreur.c_str()));
        return;
    }
    annulerJoueur_->setEnabled(false);
    lireClubs();
    montrerIcone();
    apresChangement();
}

void DlgNavigateur::annulerBase() {
    if (!IsAnnulationPossible(ctx_)) return;
    // The backup carries the write time of the base it was copied from, so the date shown is that
    // of the version to be restored, not of the moment the copy was made.
    const QString question =
        U("Voulez-vous revenir à la version du ") + Q1252(DateFichier(ctx_.cheminSauvegarde));
    if (QMessageBox::question(this, U("Annulation de la dernière modification"), question) !=
        QMessageBox::Yes)
        return;
    // The entry may still name a particular change, such as a deletion; its neutral text is
    // restored before the common undo runs.
    annulerJoueur_->setText(U("A&nnuler"));
    annulerJoueur();
}

void DlgNavigateur::copierBase() {
    const QString choisi = choisirFichier(true);
    if (choisi.isEmpty()) return;
    std::string erreur;
    if (!CopierFichier(ctx_.cheminBase, choisi.toLocal8Bit().toStdString(), &erreur))
        QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(erreur.c_str()));
}

void DlgNavigateur::recupererBase() {
    const QString choisi = choisirFichier(false);
    if (choisi.isEmpty()) return;
    const std::string copie = preparerBaseExterne(choisi);
    if (copie.empty()) return;
    // The file is copied and checked before this question, so the user is not asked to give up the
    // base for a file that can't be used. With no records there is nothing to lose and no
    // question.
    if (NbEnregistrements(ctx_.cheminBase) > 0 &&
        QMessageBox::question(this, windowTitle(), U(kQuestionReinit)) != QMessageBox::Yes)
        return;
    if (!sauvegarder()) return;
    if (ConvertirBase(ctx_.cheminBase, copie) != 0) {
        ctx_.Erreur(kErreurOuverture);
        return;
    }
    ctx_.Information("La base contient " + std::to_string(NbEnregistrements(ctx_.cheminBase)) +
                     " joueurs et date du " + DateFichier(ctx_.cheminBase));
    permettreAnnulation("A&nnuler");
    lireClubs();
    montrerIcone();
    apresChangement();
}

// Adds the players of another base whose licence is not yet present. Players already known keep
// their own record and are not updated from the other file.
void DlgNavigateur::recupererJoueurs() {
    const QString choisi = choisirFichier(false);
    if (choisi.isEmpty()) return;
    const std::string copie = preparerBaseExterne(choisi);
    if (copie.empty()) return;
    if (!sauvegarder()) return;

    CMoteurDbf moteur;
    CTableDbf base(moteur), source(moteur);
    if (base.Ouvrir(ctx_.cheminBase) != 0 || source.Ouvrir(copie) != 0) {
        ctx_.Erreur(kErreurOuverture);
        return;
    }
    // The licences already there, and the next free number: after the
    // highest `ID`, since deletions leave gaps that a count would fill
    // with numbers still in use.
    std::unordered_set<std::string> licences;
    std::uint32_t numero = 0;
    DllJoueur j{};
    for (int e = base.LirePremier(); e == 0; e = base.LireSuivant()) {
        LireJoueurBase(base, j, ctx_.versionHote);
        licences.insert(std::string(LicenceJoueur(j, nouveau_)));
        // Negative numbers are raised to 0 before the conversion: -1 would become 4294967295, and
        // the next increment would wrap to 0. With a highest `ID` of 57, the first player added
        // receives 58.
        numero = std::max(numero, static_cast<std::uint32_t>(std::max(base.GetChampLong(CHAMP_ID), 0L)));
    }
    DlgProgression progression(U("Copie en cours"), U("Copie des joueurs vers la base"), this);
    const std::uint32_t total = source.GetNbEnregistrements();
    int erreur = 0;
    for (std::uint32_t n = 1; n <= total && erreur == 0; ++n) {
        progression.Avancer(n, total);
        if (source.LireEnregistrement(n) != 0) break; // a truncated table: its sound records
        LireJoueurBase(source, j, ctx_.versionHote);
        // The insertion fails for a licence found in the base or already taken from this source,
        // so the first of several duplicates wins. It also records the new licence for the records
        // that follow.
        if (!licences.insert(std::string(LicenceJoueur(j, nouveau_))).second) continue;
        // The number grows only for players that are really added, so skipped ones leave no gaps.
        // A failed addition ends the loop through its condition.
        erreur = AjouterJoueurBase(base, j, ++numero, ctx_.Mapping());
    }
    progression.close();
    source.Fermer();
    const long nb = static_cast<long>(base.GetNbEnregistrements());
    // The base is closed whatever happened before, and an error in closing counts too, but it does
    // not replace an earlier one, which is nearer to the cause.
    if (int f = base.Fermer(); erreur == 0) erreur = f;
    if (erreur != 0)
        ctx_.Erreur(MessageCreation(erreur));
    // Given even after an error, as some players may have been added before it; undo is offered
    // for the same reason. The count was taken while the table was still open.
    ctx_.Information("La Base G\xe9n\xe9rale des Joueurs contient " + std::to_string(nb) + " joueurs");
    permettreAnnulation("A&nnuler");
    lireClubs();
    montrerIcone();
    apresChangement();
}

// Rankings.

void DlgNavigateur::effacerClassements() {
    if (QMessageBox::question(this, U("Effacer le classement des joueurs de la base"),
                              U("Le classement de tous les joueurs de la base va être supprimé.\n"
                                "Voulez-vous réellement effectuer cette opération")) !=
        QMessageBox::Yes)
        return;
    if (!sauvegarder()) return;
    if (!EffacerClassements(ctx_.cheminBase)) {
        ctx_.Erreur(kErreurOuverture);
        return;
    }
    permettreAnnulation("A&nnuler");
    // Every ranking has expired now.
    icone_->Afficher();
    // Only rankings have changed, so the club box is not read again.
    apresChangement();
}

void DlgNavigateur::purger() {
    // Tested again here, since the state of the menu entry may be older than the base. The same
    // function is then called with true to do the removal.
    if (!PurgerBase(ctx_.cheminBase, false)) return;
    if (QMessageBox::question(this, U("Suppression des joueurs sans classement (après mise à jour Web)"),
                              U("Voulez-vous supprimer de la base, les joueurs non référencés à la "
                                "fédération")) != QMessageBox::Yes)
        return;
    if (!sauvegarder()) return;
    if (!PurgerBase(ctx_.cheminBase, true)) {
        ctx_.Erreur(kErreurOuverture);
        return;
    }
    permettreAnnulation("A&nnuler");
    // Clubs whose last player was purged must leave the box before the list is searched again.
    lireClubs();
    apresChangement();
}

// Updates rankings from an external table chosen in a dialog. The one type control made here
// serves both the dialog and the reader, so it must outlive them.
void DlgNavigateur::majDbf() {
    CControleType controle(types_);
    {
        DlgMajClassements d(ctx_, controle, this);
        if (d.exec() != QDialog::Accepted) return;
    }
    // Read after the dialog is accepted, because the table and its field numbers are passed on
    // through the settings and not returned by the dialog.
    const ReglagesBase& r = ctx_.reglages;
    CLecteurClassementsDbf lecteur(r.fichierDbf, r.champLicence, r.champSimple, r.champDouble,
                                   controle, IsSansBlancs(ctx_));
    if (lecteur.GetEtat() != 0) {
        QMessageBox::warning(this, windowTitle(),
                             U("Le fichier est déjà ouvert ou n'est pas un fichier DBF"));
        return;
    }
    // The estimate combines the size of the external table with a reading speed measured on the
    // base itself, and is shown before the backup and any change.
    const Estimation estime =
        EstimerDuree(lecteur.GetNbEnregistrements(), MesurerLectureBase(ctx_.cheminBase));
    const QString question = U("Voulez-vous réellement mettre à jour les classements\nTemps estimé ") +
                             QString::number(estime.valeur) + QLatin1Char(' ') +
                             QString::fromLatin1(estime.unite) + QStringLiteral("(s)");
    if (QMessageBox::question(this, windowTitle(), question) != QMessageBox::Yes) return;
    if (!sauvegarder()) return;
    long changes = 0;
    {
        // The block ends the progress window before a result is reported. The callback refers to
        // it by reference, which is sound because the update calls it only before returning.
        DlgProgression progression(U("Mise à jour table DBF"), U("Modification des classements..."),
                                   this);
        changes = MettreAJourClassementsDbf(
            ctx_.cheminBase, lecteur,
            [&](std::uint32_t fait, std::uint32_t total) { progression.Avancer(fait, total); });
    }
    // Only a negative count is a failure. Zero means no ranking differed, and is treated as a
    // completed update.
    if (changes < 0) {
        ctx_.Erreur(kErreurOuverture);
        return;
    }
    permettreAnnulation("A&nnuler");
    montrerIcone();
    apresChangement();
}

// Records the request and closes; AfficherNavigateur passes the flag to its caller, who can act on
// it once this window no longer works on the base.
void DlgNavigateur::majWeb() {
    majWeb_ = true;
    quitter();
}

void DlgNavigateur::options() {
    // Settings are written only if the dialog reports a change to keep. The new values also return
    // to the module when AfficherNavigateur takes over this window's context.
    if (ModifierOptions(ctx_, this)) EcrireReglages(ctx_);
}

void DlgNavigateur::proprietes() { AfficherProprietes(ctx_, this); }

void DlgNavigateur::aPropos() { AfficherAPropos(ctx_, this); }

// Leaves through reject and so through done, which removes the icon.
void DlgNavigateur::quitter() { reject(); }

} // namespace vtr::playerbase
