/*
 * Builds and runs the modal dialogs of the player base: adding the tournament's players, options,
 * properties and about. They are given the caller's CContexteBase; the options dialog stores its
 * flags there, and the properties and add dialogs take the base's path from it. The add dialog
 * returns a choice for its caller to carry out, and touches the base itself just for the undo,
 * which copies the backup over it. Texts with accents are held in code page 1252 and converted on
 * their way to Qt.
 */
#include "playerbase/extension/dialogues.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>
#include <fstream>
#include <vector>
#include <filesystem>
#include <sys/stat.h>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "platform/codepage.h"
#include "platform/versionnote.h"
#include "playerbase/common/operationsbase.h"
#include "print/common/outilsextension.h"

namespace vtr::playerbase {

namespace {

// Accented literals must pass through here: QString would read their bytes as UTF-8 and spoil the
// accents. Plain ASCII texts can use QStringLiteral directly.
QString Q(std::string_view texte1252) {
    return QString::fromStdString(vtr::cp1252ToUtf8(texte1252));
}

constexpr const char* kTitreAjout = "Ajouter les joueurs du tournoi dans la Base G\xe9n\xe9rale";
constexpr const char* kQuestionReinit =
    "Les joueurs actuels de la base vont \xeatre supprim\xe9s. Voulez-vous r\xe9"
    "ellement re-initialiser la Base G\xe9n\xe9rale des Joueurs";

// The position of a text is its bit: entry i stands for the flag 1 << i when DlgOptions reads and
// writes the options. Changing the order would change the meaning of options already stored.
const char* const kTextesOptions[7] = {
    "Signaler les num\xe9ros de licence absents",
    "Recherche auto apr\xe8s la modification des crit\xe8res",
    "Afficher les messages d'information",
    "Ne pas importer le classement des joueurs",
    "Ne pas lister la base \xe0 l'ouverture",
    "Stocker les adresses des joueurs en minuscule",
    "Toujours faire une v\xe9rification automatique des classements au lancement de Vantrel",
};

// Write time in nanoseconds since 1970, or -1 when the file cannot be examined, which
// IsAnnulationPossible takes as having no backup.
std::int64_t DateEcriture(const std::string& chemin) {
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0) return -1;
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

QString TexteFaits(const FaitsBase& f) {
    return Q("Fichier : " + f.nomFichier + "\nType : " + f.version + "\nNombre de joueurs : " +
             std::to_string(f.nbJoueurs) + "\nDate : " + f.date);
}

// The facts of a base as a framed block, one line each.
QLabel* CadreFaits(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("faits"));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMargin(8);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

// ctx.fenetre must hold the address of a living QWidget, as the cast cannot verify it.
QWidget* Parent(const CContexteBase& ctx) { return reinterpret_cast<QWidget*>(ctx.fenetre); }

std::string DateFichier(const std::string& chemin) {
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0) return {};
    std::tm t{};
    const std::time_t s = st.st_mtime;
    localtime_r(&s, &t);
    char tampon[96];
    // tm_mon counts from 0 and tm_year from 1900, hence the additions: month 0 is shown as 01 and
    // year 100 as 2000.
    std::snprintf(tampon, sizeof tampon, "%02d/%02d/%d  %02d:%02d", t.tm_mday, t.tm_mon + 1,
                  t.tm_year + 1900, t.tm_hour, t.tm_min);
    return tampon;
}

bool LireFaitsBase(const CContexteBase& ctx, const std::string& chemin, FaitsBase& faits) {
    vtr::dbase::CMoteurDbf moteur;
    vtr::dbase::CTableDbf table(moteur);
    // On failure faits is left untouched, so callers that ignore the result show empty texts and 0
    // players.
    if (table.Ouvrir(chemin) != 0) return false;
    faits.nomFichier = std::filesystem::path(chemin).filename().string();
    // The version is held in tenths: 30 is shown as "v3.0".
    const int v = GetVersionStructure(table);
    faits.version = ctx.typeClassement + " v" + std::to_string(v / 10) + "." +
                    std::to_string(v % 10);
    faits.nbJoueurs = static_cast<long>(table.GetNbEnregistrements());
    table.Fermer();
    faits.date = DateFichier(chemin);
    return true;
}

bool IsAnnulationPossible(const CContexteBase& ctx) {
    // Write times alone are coarse (a change within the same clock tick
    // as the backup would not show): the undo is offered when the two
    // files differ.
    if (DateEcriture(ctx.cheminSauvegarde) < 0) return false;
    std::ifstream a(ctx.cheminSauvegarde, std::ios::binary), b(ctx.cheminBase, std::ios::binary);
    // A backup that opens is enough when the base does not, since the undo can then bring the base
    // back. Without a readable backup there is nothing to return to.
    if (!a || !b) return static_cast<bool>(a);
    std::vector<char> ta(65536), tb(65536);
    for (;;) {
        a.read(ta.data(), static_cast<std::streamsize>(ta.size()));
        b.read(tb.data(), static_cast<std::streamsize>(tb.size()));
        const std::streamsize na = a.gcount(), nb = b.gcount();
        // The counts are compared first, so that the byte comparison stays within what both reads
        // returned.
        if (na != nb || !std::equal(ta.begin(), ta.begin() + na, tb.begin())) return true;
        // The counts are equal here, so one short block means the end of both files. Two equal
        // files of exactly 65536 bytes need a second pass, in which both reads return 0 bytes.
        if (na < static_cast<std::streamsize>(ta.size())) return false; // both ended
    }
}

void AfficherAide(int contexte) {
    const std::string page = vtr::extension::PageAide(contexte);
    // When there is no page for this context, the request is dropped without a message.
    if (!vtr::extension::IsFichierExistant(page)) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page)));
}

// Options.

DlgOptions::DlgOptions(CContexteBase& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setWindowTitle(Q("Options de la Base G\xe9n\xe9rale des Joueurs"));
    auto* l = new QVBoxLayout(this);
    for (int i = 0; i < 7; ++i) {
        cases_[i] = new QCheckBox(Q(kTextesOptions[i]), this);
        cases_[i]->setChecked(ctx.Option(1 << i));
        l->addWidget(cases_[i]);
    }
    auto* boutons = new QDialogButtonBox(this);
    boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    boutons->addButton(QStringLiteral("&Annuler"), QDialogButtonBox::RejectRole);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(boutons);
}

void DlgOptions::accept() {
    // Clears the seven bits shown and keeps the higher ones. With options 0x85 and just the first
    // two boxes checked, 0x80 is kept and 0x03 added, giving 0x83.
    int options = ctx_.reglages.options & ~0x7F;
    for (int i = 0; i < 7; ++i)
        if (cases_[i]->isChecked()) options |= 1 << i;
    // This changes the settings in memory; writing them out is left to the caller, as the add
    // dialog's menu does with EcrireReglages once ModifierOptions returns true.
    ctx_.reglages.options = options;
    QDialog::accept();
}

// Properties.

DlgProprietes::DlgProprietes(const CContexteBase& ctx, QWidget* parent) : QDialog(parent) {
    setWindowTitle(Q("Propri\xe9t\xe9s"));
    auto* l = new QVBoxLayout(this);
    FaitsBase f;
    LireFaitsBase(ctx, ctx.cheminBase, f);
    QLabel* texte = CadreFaits(this);
    texte->setText(TexteFaits(f));
    l->addWidget(texte);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    l->addWidget(boutons);
}

// About.

DlgAPropos::DlgAPropos(const CContexteBase&, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("A propos..."));
    auto* l = new QVBoxLayout(this);
    std::string texte;
    const vtr::VersionNoteRead lu = vtr::readVersionNote(vtr::extension::CheminModule());
    // When the version note cannot be read, the box still opens and shows the web site alone.
    if (lu.ok()) {
        auto valeur = [&](const char* cle) {
            // A key the note lacks gives an empty text, so its line stays blank.
            const std::string* v = lu.note.value(cle);
            return v ? *v : std::string();
        };
        const auto& n = lu.note.fileVersion;
        texte = valeur("Comments") + " " + std::to_string(n[0]) + "." + std::to_string(n[1]) +
                "." + std::to_string(n[2]) + "." + std::to_string(n[3]) + "\n" +
                valeur("FileDescription") + "\n" + valeur("LegalCopyright");
    }
    texte += std::string("\n") + kSiteExtensions;
    auto* label = new QLabel(Q(texte), this);
    label->setObjectName(QStringLiteral("texte"));
    label->setMargin(8);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->addWidget(label);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    l->addWidget(boutons);
}

// Adding the tournament's players.

DlgAjouterBase::DlgAjouterBase(CContexteBase& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setWindowTitle(Q(kTitreAjout));
    auto* l = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    QMenu* fichier = menus->addMenu(QStringLiteral("&Base"));
    fichier->addAction(QStringLiteral("&Options ..."), this, [this] {
        if (ModifierOptions(ctx_, this)) EcrireReglages(ctx_);
    });
    QAction* annuler = fichier->addAction(QStringLiteral("&Annuler"), this,
                                          [this] { annulerModifications(); });
    // Evaluated each time the menu opens, because the files may change while the dialog is up.
    // Equal files are read to their end, so the cost grows with the base.
    connect(fichier, &QMenu::aboutToShow, this,
            [this, annuler] { annuler->setEnabled(IsAnnulationPossible(ctx_)); });
    fichier->addSeparator();
    fichier->addAction(QStringLiteral("&Quitter"), this, &QDialog::reject);
    QMenu* aide = menus->addMenu(QStringLiteral("&?"));
    aide->addAction(Q("Rubrique d'&aide"), this, [] { AfficherAide(101); });
    aide->addAction(QStringLiteral("Rechercher"), this, [] { AfficherAide(0); });
    aide->addAction(QStringLiteral("&Support sur le Web"), this,
                    [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kSiteExtensions))); });
    aide->addSeparator();
    aide->addAction(QStringLiteral("&A propos ..."), this,
                    [this] { AfficherAPropos(ctx_, this); });
    l->setMenuBar(menus);

    auto* groupe = new QGroupBox(QStringLiteral("Joueurs du tournoi"), this);
    auto* g = new QVBoxLayout(groupe);
    majBase_ = new QRadioButton(Q("Mettre \xe0 jour la base avec les joueurs du tournoi"), groupe);
    reinitialiser_ =
        new QRadioButton(Q("Re-initialiser la base avec les joueurs du tournoi"), groupe);
    // Updating is the default; replacing the base's players has to be selected and then confirmed
    // in accept.
    majBase_->setChecked(true);
    g->addWidget(majBase_);
    g->addWidget(reinitialiser_);
    l->addWidget(groupe);
    faits_ = CadreFaits(this);
    l->addWidget(faits_);
    auto* boutons = new QDialogButtonBox(this);
    boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(boutons);
    // Needs faits_, so it comes after the label is created.
    afficherFaits();
}

void DlgAjouterBase::afficherFaits() {
    FaitsBase f;
    LireFaitsBase(ctx_, ctx_.cheminBase, f);
    faits_->setText(TexteFaits(f));
}

void DlgAjouterBase::annulerModifications() {
    // CopierFichier keeps the source's write time, so this is when the saved version of the base
    // was last written, not when the backup was made.
    const QString date = Q(DateFichier(ctx_.cheminSauvegarde));
    if (QMessageBox::question(this, windowTitle(),
                              Q("Voulez-vous revenir \xe0 la version du ") + date) !=
        QMessageBox::Yes)
        return;
    // The backup stays in place after the copy. The two files are then identical, so
    // IsAnnulationPossible disables the undo until the base changes again.
    if (!CopierFichier(ctx_.cheminSauvegarde, ctx_.cheminBase, nullptr)) {
        ctx_.Erreur("Erreur d'ouverture de la Base G\xe9n\xe9rale des Joueurs");
        return;
    }
    FaitsBase f;
    LireFaitsBase(ctx_, ctx_.cheminBase, f);
    ctx_.Information("Derni\xe8res modifications annul\xe9"
                     "es. La base contient " +
                     std::to_string(f.nbJoueurs) + " joueurs");
    // The dialog closes as cancelled, so that the caller does not go on to add players to the base
    // just restored.
    choix_ = ANNULER;
    reject();
}

void DlgAjouterBase::accept() {
    if (reinitialiser_->isChecked()) {
        // Answering no returns without closing, so the user can still pick the update or cancel.
        if (QMessageBox::question(this, windowTitle(), Q(kQuestionReinit)) != QMessageBox::Yes)
            return;
        choix_ = REINITIALISER;
    } else {
        choix_ = METTRE_A_JOUR;
    }
    QDialog::accept();
}

DlgAjouterBase::Choix DemanderAjout(CContexteBase& ctx) {
    DlgAjouterBase d(ctx, Parent(ctx));
    // Escape, closing the window, "Quitter" and a completed undo all end here as ANNULER; the
    // stored choice counts just after OK.
    if (d.exec() != QDialog::Accepted) return DlgAjouterBase::ANNULER;
    return d.GetChoix();
}

// True means that ctx.reglages.options was rewritten, possibly with the same value, and that the
// caller may save it.
bool ModifierOptions(CContexteBase& ctx, QWidget* parent) {
    DlgOptions d(ctx, parent);
    return d.exec() == QDialog::Accepted;
}

void AfficherProprietes(const CContexteBase& ctx, QWidget* parent) {
    DlgProprietes d(ctx, parent);
    d.exec();
}

void AfficherAPropos(const CContexteBase& ctx, QWidget* parent) {
    DlgAPropos d(ctx, parent);
    d.exec();
}

} // namespace vtr::playerbase
