/*
 * Two forms over one DllJoueur record. Q1252 turns the record's bytes into widget text when a form
 * is built, and S1252 turns the text back when it is read. DlgNote leaves the record untouched and
 * hands its result out through Note(). DlgJoueur keeps a reference to the caller's record and
 * writes to it in accept(), so the record must outlive the dialog and Cancel leaves it unchanged.
 * Both forms take their OK, Cancel and Help buttons from the same local helper.
 */
#include "playerbase/extension/dlgjoueur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "playerbase/extension/dialogues.h"
#include "playerbase/extension/dlgoutils.h"
#include "print/common/recordshote.h"

namespace vtr::playerbase {

using vtr::extension::Copier;
using vtr::extension::Texte;

namespace {

// 97 bytes of text and the 3 of the marker make 100, the longest string Note() can return.
constexpr std::size_t kLongueurNote = 100 - 3; // the field less "<!>"

// N is deduced from the record's array, so a char[31] gives a limit of 30 characters and leaves a
// byte for the terminator. Windows-1252 uses one byte per character, which is why a limit in
// characters also works as a limit in bytes. A caller passes longueur when the limit must not
// follow the array, as for the licence. The parent owns the widget.
template <std::size_t N> QLineEdit* Champ(QWidget* parent, const char* nom, const char (&valeur)[N],
                                          int longueur = N - 1) {
    auto* e = new QLineEdit(Q1252(Texte(valeur)), parent);
    e->setObjectName(QString::fromLatin1(nom));
    e->setMaxLength(longueur);
    return e;
}

// Counterpart of Champ for the way back. The array is passed by reference so that its size N stays
// part of the type on the way to Copier. Blanks at both ends are dropped, so a field holding just
// spaces is stored as empty.
template <std::size_t N> void Relire(char (&champ)[N], const QLineEdit* e) {
    Copier(champ, S1252(e->text().trimmed()));
}

QString NomComplet(const DllJoueur& j) {
    return Q1252(std::string(Texte(j.nom)) + " " + std::string(Texte(j.prenom)));
}

// The Help button and F1 open the same topic, aide. The connection to accepted names
// QDialog::accept, but that slot is virtual, so OK in the player form runs DlgJoueur::accept() and
// the record is written before the dialog closes.
QDialogButtonBox* Boutons(QDialog* d, int aide) {
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                       QDialogButtonBox::Help,
                                   d);
    b->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("IDOK"));
    b->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("IDCANCEL"));
    b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Annuler"));
    b->button(QDialogButtonBox::Help)->setText(QStringLiteral("&Aide"));
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    QObject::connect(b, &QDialogButtonBox::helpRequested, d, [aide] { AfficherAide(aide); });
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), d), &QShortcut::activated, d,
                     [aide] { AfficherAide(aide); });
    return b;
}

} // namespace

DlgNote::DlgNote(const DllJoueur& joueur, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("132"));
    setWindowTitle(QString::fromUtf8("Insérer une note sur ..."));
    auto* l = new QVBoxLayout(this);
    auto* qui = new QLabel(NomComplet(joueur), this);
    qui->setObjectName(QStringLiteral("joueur"));
    QFont gras = qui->font();
    gras.setBold(true);
    qui->setFont(gras);
    l->addWidget(qui);
    std::string_view note = Texte(joueur.commentaire);
    // A comment without the marker counts as no note: "<!>absent" fills the field with "absent",
    // while "<MAJ>..." or a comment shorter than three characters leaves it empty.
    note = note.substr(0, 3) == "<!>" ? note.substr(3) : std::string_view();
    texte_ = new QLineEdit(Q1252(note), this);
    texte_->setObjectName(QStringLiteral("note"));
    texte_->setMaxLength(static_cast<int>(kLongueurNote));
    texte_->setMinimumWidth(420);
    l->addWidget(texte_);
    l->addWidget(Boutons(this, 106));
}

// Trimming comes before the test for empty, so a field of blanks gives an empty string and not a
// bare marker. The cut to kLongueurNote applies to the converted bytes, and "abc" comes out as
// "<!>abc".
std::string DlgNote::Note() const {
    const std::string t = S1252(texte_->text().trimmed());
    return t.empty() ? std::string() : "<!>" + t.substr(0, kLongueurNote);
}

// Fills the controls from the record, then lays them out. nouveauHote decides which set of licence
// and ranking fields feeds the form, the long or the short one, and accept() follows the same flag
// when it writes.
DlgJoueur::DlgJoueur(DllJoueur& j, const std::vector<std::string>& classements,
                     const std::vector<std::string>& clubs, bool nouveauHote, QWidget* parent)
    : QDialog(parent), joueur_(j), nouveau_(nouveauHote) {
    setObjectName(QStringLiteral("101"));
    setWindowTitle(QString::fromUtf8(j.sexe == 'F' ? "Modification d'une joueuse de la base"
                                                   : "Modification d'un joueur de la base"));
    nom_ = Champ(this, "nom", j.nom);
    prenom_ = Champ(this, "prenom", j.prenom);
    adresse1_ = Champ(this, "adresse1", j.adresse1);
    adresse2_ = Champ(this, "adresse2", j.adresse2);
    codePostal_ = Champ(this, "codepostal", j.codePostal);
    ville_ = Champ(this, "ville", j.ville);
    naissance_ = Champ(this, "naissance", j.naissance);
    // The limits are given here as 20 and 10 rather than taken from the arrays.
    licence_ = nouveau_ ? Champ(this, "licence", j.licenceLongue, 20) : Champ(this, "licence", j.licence, 10);
    email_ = Champ(this, "email", j.email);
    nation_ = Champ(this, "nation", j.nationalite);
    telephone1_ = Champ(this, "telephone1", j.telephone1);
    telephone2_ = Champ(this, "telephone2", j.telephone2);

    // Builds a ranking list with a blank entry at index 0, so that a player can have no ranking. A
    // value missing from classements is appended and selected, otherwise opening the form and
    // pressing OK would lose it: with 20 rankings at indexes 1 to 20, an unknown value lands at
    // 21. An empty value selects the blank entry.
    auto liste = [&](const char* nom, std::string_view valeur) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nom));
        c->addItem(QString());
        for (const std::string& n : classements) c->addItem(Q1252(n));
        int i = c->findText(Q1252(valeur));
        if (i < 0 && !valeur.empty()) {
            c->addItem(Q1252(valeur));
            i = c->count() - 1;
        }
        c->setCurrentIndex(i < 0 ? 0 : i);
        return c;
    };
    simple_ = liste("simple", nouveau_ ? Texte(j.classementSimpleLong) : Texte(j.classementSimple));
    double_ = liste("double", nouveau_ ? Texte(j.classementDoubleLong) : Texte(j.classementDouble));
    // activated is emitted for a choice made by the user, not for setCurrentIndex, so the double
    // ranking loaded from the record survives the construction. After that the double follows a
    // choice in the single, and can still be changed on its own.
    connect(simple_, &QComboBox::activated, this,
            [this](int i) { double_->setCurrentIndex(double_->findText(simple_->itemText(i))); });
    club_ = new QComboBox(this);
    club_->setObjectName(QStringLiteral("club"));
    club_->setEditable(true);
    for (const std::string& c : clubs) club_->addItem(Q1252(c));
    // Set after the items are added, because the first item added to an empty combo box becomes
    // current and puts its text in the edit field.
    club_->setEditText(Q1252(Texte(j.club)));
    club_->lineEdit()->setMaxLength(static_cast<int>(sizeof j.club - 1));
    club_->setMinimumContentsLength(24);
    etranger_ = new QCheckBox(QStringLiteral("Etranger"), this);
    etranger_->setObjectName(QStringLiteral("etranger"));
    etranger_->setChecked(j.etranger != 0);
    assimile_ = new QCheckBox(QString::fromUtf8("Assimilé"), this);
    assimile_->setObjectName(QStringLiteral("assimile"));
    assimile_->setChecked(j.assimile != 0);

    auto* vider = new QPushButton(QStringLiteral("-X-"), this);
    vider->setObjectName(QStringLiteral("vider"));
    vider->setToolTip(QStringLiteral("Effacer l'adresse"));
    vider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Empties the widgets and not the record, so Cancel still brings the old address back.
    connect(vider, &QPushButton::clicked, this, [this] {
        for (QLineEdit* e : {adresse1_, adresse2_, codePostal_, ville_}) e->clear();
    });

    auto* g = new QGridLayout;
    int r = 0;
    // The buddy receives the focus when the user types the label's Alt shortcut, the letter after
    // "&".
    auto etiquette = [this](const char* texte, QWidget* pour) {
        auto* l = new QLabel(QString::fromUtf8(texte), this);
        l->setBuddy(pour);
        return l;
    };
    // Adds one grid row, with a label and control in columns 0 and 1 and an optional second pair
    // in columns 2 and 3. The order of the calls is the order of the rows. An empty texte2 still
    // places a label, whereas a null one places nothing.
    auto ligne = [&](const char* texte, QWidget* a, const char* texte2 = nullptr,
                     QWidget* b = nullptr) {
        g->addWidget(etiquette(texte, a), r, 0);
        g->addWidget(a, r, 1);
        if (texte2) g->addWidget(etiquette(texte2, b), r, 2);
        if (b) g->addWidget(b, r, 3);
        ++r;
    };
    ligne("&Nom", nom_, "&Prénom", prenom_);
    ligne("&Adresse", adresse1_, "", vider);
    ligne("", adresse2_);
    ligne("&Code postal", codePostal_, "&Ville", ville_);
    ligne("Né(e) &en", naissance_, "&Licence", licence_);
    ligne("Classement &simple", simple_, "Classement &double", double_);
    ligne("Cl&ub", club_, "Na&tionalité", nation_);
    ligne("Téléphone &1", telephone1_, "Téléphone &2", telephone2_);
    ligne("E-&mail", email_);
    auto* cases = new QHBoxLayout;
    cases->addWidget(etranger_);
    cases->addWidget(assimile_);
    cases->addStretch();
    g->addLayout(cases, r++, 1, 1, 3);
    const int chiffre = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    g->setColumnMinimumWidth(1, 42 * chiffre);
    g->setColumnMinimumWidth(3, 42 * chiffre);

    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    const std::string_view commentaire = Texte(j.commentaire);
    // The comment field holds a note or an update mark, told apart by the prefix. "<MAJ> 12/03"
    // shows "12/03" after the leading blanks are skipped, and the bare mark adds no line to the
    // form.
    if (commentaire.substr(0, 5) == "<MAJ>" && commentaire.size() > 5) {
        std::string_view quand = commentaire.substr(5);
        while (!quand.empty() && quand.front() == ' ') quand.remove_prefix(1);
        auto* maj = new QLabel(QStringLiteral("Mise à jour le ") + Q1252(quand), this);
        maj->setObjectName(QStringLiteral("majle"));
        l->addWidget(maj);
    }
    l->addWidget(Boutons(this, 108));
}

// Writes the controls into the caller's record first and closes last, so the record is complete
// when the caller sees the accepted result. Fields without an edit control here, such as
// commentaire and sexe, keep their values.
void DlgJoueur::accept() {
    DllJoueur& j = joueur_;
    Relire(j.nom, nom_);
    Relire(j.prenom, prenom_);
    Relire(j.adresse1, adresse1_);
    Relire(j.adresse2, adresse2_);
    Relire(j.codePostal, codePostal_);
    Relire(j.ville, ville_);
    Relire(j.naissance, naissance_);
    Relire(j.email, email_);
    Relire(j.nationalite, nation_);
    Relire(j.telephone1, telephone1_);
    Relire(j.telephone2, telephone2_);
    const std::string licence = S1252(licence_->text().trimmed());
    const std::string simple = S1252(simple_->currentText());
    const std::string dbl = S1252(double_->currentText());
    // The short fields are filled for both kinds of host. With nouveau_ the same three texts also
    // go into the long fields, which keeps the two sets in step.
    Copier(j.licence, licence);
    Copier(j.classementSimple, simple);
    Copier(j.classementDouble, dbl);
    if (nouveau_) {
        Copier(j.licenceLongue, licence);
        Copier(j.classementSimpleLong, simple);
        Copier(j.classementDoubleLong, dbl);
    }
    Copier(j.club, S1252(club_->currentText().trimmed()));
    j.etranger = etranger_->isChecked() ? 1 : 0;
    j.assimile = assimile_->isChecked() ? 1 : 0;
    QDialog::accept();
}

} // namespace vtr::playerbase
