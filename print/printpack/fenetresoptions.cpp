/*
 * Builds the four option dialogs of the print pack and links their controls to the settings. Each
 * constructor reads the stored values; accept() writes them back, while Cancel writes nothing. Two
 * of the dialogs keep their choices as bits of one integer, which the controls' handlers update as
 * the user clicks, so accept() only has to store it. The previews are plain widgets painted
 * through an event filter on the dialog. The context is held by reference and must outlive the
 * dialog.
 */
#include "print/printpack/fenetresoptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/codepage.h"
#include "print/common/outilsextension.h"
#include "print/printpack/dialogues.h"
#include "print/printpack/noyau/engagements.h"
#include "print/printpack/noyau/logo.h"
#include "print/printpack/noyau/textes.h"
#include "shell/surfaceqt.h"

namespace vtr::printpack {

namespace {

// The pack's texts are Windows-1252 and Qt's are Unicode; Q converts for display and De converts
// back for storage.
QString Q(std::string_view t1252) { return QString::fromStdString(vtr::cp1252ToUtf8(t1252)); }
std::string De(const QString& s) { return vtr::utf8ToCp1252(s.toStdString()); }

// Returns the widget with its own type, so that creating and naming it fit in one expression.
template <class W> W* Nomme(W* w, int id) {
    w->setObjectName(QString::number(id));
    return w;
}

QDialogButtonBox* Boutons(QDialog* d) {
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    b->button(QDialogButtonBox::Ok)->setObjectName("IDOK");
    b->button(QDialogButtonBox::Cancel)->setObjectName("IDCANCEL");
    // accept() is virtual, so this connection reaches the version in the derived dialog, the one
    // that writes the settings.
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

} // namespace

// ---- 106

DlgOptionsTournoi::DlgOptionsTournoi(const Contexte& c, QWidget* parent)
    : QDialog(parent), c_(c) {
    setWindowTitle(QString::fromUtf8("Options tournoi et épreuves"));
    logo_ = c.LireEntier("Logo", 1);
    fichier_ = CheminLogo(c);
    auto* g = new QGridLayout(this);
    affiche_ = Nomme(new QCheckBox(QString::fromUtf8("Le logo est affiché"), this), 1001);
    affiche_->setChecked(logo_ == 1);
    // Connected after the initial setChecked, so opening the dialog does not run the handler.
    connect(affiche_, &QCheckBox::toggled, this, [this](bool v) { logo_ = v ? 1 : 0; });
    chemin_ = Nomme(new QLabel(this), 1008);
    auto* parcourir = Nomme(new QPushButton(QString::fromUtf8("Parcourir..."), this), 1006);
    connect(parcourir, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(
            this, QString::fromUtf8("Logo du club"), QString(),
            QString::fromUtf8("Fichier logo (*.bmp *.wmf *.emf *.BMP *.WMF *.EMF)"));
        // A cancelled chooser returns an empty name, and the current logo is kept.
        if (!f.isEmpty()) ChoisirFichier(f.toStdString());
    });
    taille_ = Nomme(new QLineEdit(QString::number(TailleLogo(c)), this), 1028);
    // The validator still lets an unfinished entry stand, such as an empty field or "3", so
    // accept() applies the limits again.
    taille_->setValidator(new QIntValidator(5, 100, taille_));
    apercu_ = Nomme(new QWidget(this), 1005);
    apercu_->setMinimumSize(160, 160);
    // Lets the dialog paint the preview in eventFilter without a widget class of its own.
    apercu_->installEventFilter(this);
    g->addWidget(affiche_, 0, 0, 1, 2);
    g->addWidget(chemin_, 1, 0);
    g->addWidget(parcourir, 1, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Taille du logo (mm)"), this), 2, 0);
    g->addWidget(taille_, 2, 1);
    g->addWidget(apercu_, 3, 0, 1, 2);
    g->addWidget(Boutons(this), 4, 0, 1, 2);
    Chemin();
}

void DlgOptionsTournoi::Chemin() {
    // Only the label is shortened; fichier_ keeps the full path, which is the one saved.
    chemin_->setText(Q(vtr::extension::RaccourcirChemin(fichier_, 30)));
}

void DlgOptionsTournoi::ChoisirFichier(const std::string& fichier) {
    fichier_ = fichier;
    logo_ = 1;
    // The preview may have disabled the box after a logo that failed to draw, so a new file has to
    // enable it again.
    affiche_->setEnabled(true);
    affiche_->setChecked(true);
    Chemin();
    apercu_->update();
}

bool DlgOptionsTournoi::eventFilter(QObject* o, QEvent* e) {
    if (o == apercu_ && e->type() == QEvent::Paint) {
        QPainter p(apercu_);
        p.fillRect(apercu_->rect(), Qt::white);
        vtr::SurfaceQt s(p);
        const VtrRect r{0, 0, apercu_->width(), apercu_->height()};
        // An empty path is not a failure: the preview stays white and the box stays usable.
        if (!fichier_.empty() && !DessinerLogoDans(s.surface(), r, fichier_, true)) {
            // A logo that does not draw is switched off.
            affiche_->setChecked(false);
            affiche_->setEnabled(false);
            // OK would now store Logo as 0, though the path itself is kept and still saved.
            logo_ = 0;
            Chemin();
        }
        // The paint event ends here, so the widget does not handle it a second time.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void DlgOptionsTournoi::accept() {
    c_.EcrireEntier("Logo", logo_);
    c_.EcrireTexte("LogoFile", fichier_);
    // Text that is not a number reads as 0, so an empty field is saved as 5, and 250 as 100.
    int t = taille_->text().toInt();
    if (t < 5) t = 5;
    if (t > 100) t = 100;
    c_.EcrireEntier("DimLogo", t);
    QDialog::accept();
}

void DlgOptionsTournoi::reject() {
    // Nothing is written; only the member goes back to the stored value.
    logo_ = c_.LireEntier("Logo", 1);
    QDialog::reject();
}

// ---- 107

DlgOptionsPointage::DlgOptionsPointage(const Contexte& c, QWidget* parent)
    : QDialog(parent), c_(c), valeur_(c.LireEntier("InfoPointage", 7) & 0xFFFF) {
    // In valeur_, bits 0 to 9 are the details in the order of kNoms, and bits 11 to 15 the options
    // further down. The default 7 selects the first three details. Bit 10 has no control here and
    // is saved as it was read, unless the default button clears it.
    setWindowTitle(QString::fromUtf8("Options feuilles de pointage"));
    static const char* kNoms[10] = {"Solde",     "Licence",     "Classement simple",
                                    "Classement double", "Date de naissance", "Club",
                                    "Téléphone 1", "Téléphone 2", "E-mail",
                                    "Nombre d'inscriptions"};
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    for (int i = 0; i < 10; ++i) {
        details_[static_cast<std::size_t>(i)] =
            Nomme(new QCheckBox(QString::fromUtf8(kNoms[i]), this), 1010 + i);
        g->addWidget(details_[static_cast<std::size_t>(i)], i / 2, i % 2);
        // Afficher must follow each change, since one tick can enable or disable all the other
        // detail boxes.
        connect(details_[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i](bool b) {
            valeur_ = b ? (valeur_ | (1 << i)) : (valeur_ & ~(1 << i));
            Afficher();
        });
    }
    v->addLayout(g);
    exemple_ = Nomme(new QLabel(this), 1020);
    v->addWidget(exemple_);
    auto* defaut = Nomme(new QPushButton(QString::fromUtf8("&Défaut"), this), 1009);
    connect(defaut, &QPushButton::clicked, this, [this] {
        // This resets the options as well as the details: their bits become 0, which leaves the
        // highlighting box ticked because its bit is inverted.
        valeur_ = 7;
        Afficher();
    });
    v->addWidget(defaut);
    // Makes a box tied to one bit. With inverse, a ticked box clears the bit: highlighting is on
    // while 0x4000 is 0.
    auto option = [&](int id, const char* texte, int bit, bool inverse) {
        auto* b = Nomme(new QCheckBox(QString::fromUtf8(texte), this), id);
        connect(b, &QCheckBox::toggled, this, [this, bit, inverse](bool on) {
            const bool pose = inverse ? !on : on;
            valeur_ = pose ? (valeur_ | bit) : (valeur_ & ~bit);
        });
        v->addWidget(b);
        return b;
    };
    infos_ = option(1029, "Impression informations", 0x8000, false);
    surlignage_ = option(1033, "Surlignage", 0x4000, true);
    note_ = option(1036, "Impression de la note", 0x2000, false);
    paysage_ = option(1038, "Toujours en mode paysage", 0x1000, false);
    voisins_ = option(1039, "Ne pas imprimer les infos des\nmatches d'avant et d'après", 0x0800,
                      false);
    v->addWidget(Boutons(this));
    // Must come last: Afficher uses every control, and the option pointers have no value until the
    // lines above set them.
    Afficher();
}

// Brings the boxes and the sample line in step with valeur_, which is the only reference; the
// boxes are never read back.
void DlgOptionsPointage::Afficher() {
    static const char* kExemples[10] = {"12.5",     "1234567A", "15/2", "30/1", "01/02/1990",
                                        "TC Ville", "0102030405", "0607080910", "a@b.fr", "2"};
    // Counted in a first pass, because whether any box is enabled depends on the total.
    int coches = 0;
    for (int i = 0; i < 10; ++i)
        if (valeur_ & (1 << i)) ++coches;
    QString exemple;
    int montres = 0;
    for (int i = 0; i < 10; ++i) {
        QCheckBox* b = details_[static_cast<std::size_t>(i)];
        const bool on = valeur_ & (1 << i);
        // Without the blocker, setChecked would emit toggled, and its handler would call Afficher
        // again from inside this loop.
        const QSignalBlocker bloque(b);
        b->setChecked(on);
        // Four details at most: once four are ticked the others are greyed, while the ticked ones
        // stay enabled so that one can be removed.
        b->setEnabled(on || coches < 4);
        // A stored value may hold more than four bits; the sample then shows only the first four.
        // The default 7 gives "12.5", "1234567A" and "15/2".
        if (on && montres < 4) {
            exemple += QString::fromUtf8(kExemples[i]) + "  ";
            ++montres;
        }
    }
    exemple_->setText(exemple);
    const std::pair<QCheckBox*, bool> autres[] = {{infos_, (valeur_ & 0x8000) != 0},
                                                  {surlignage_, (valeur_ & 0x4000) == 0},
                                                  {note_, (valeur_ & 0x2000) != 0},
                                                  {paysage_, (valeur_ & 0x1000) != 0},
                                                  {voisins_, (valeur_ & 0x0800) != 0}};
    for (auto [b, on] : autres)
        if (b) {
            const QSignalBlocker bloque(b);
            b->setChecked(on);
        }
}

void DlgOptionsPointage::accept() {
    // Stored as a signed 16-bit number: 0x8007 is written as -32761, and the 0xFFFF mask in the
    // constructor turns it back into 0x8007.
    c_.EcrireEntier("InfoPointage", static_cast<std::int16_t>(valeur_));
    QDialog::accept();
}

// ---- 108

DlgOptionsConvocation::DlgOptionsConvocation(const Contexte& c, QWidget* parent)
    : QDialog(parent), c_(c), valeur_(c.LireEntier("InfoConvoc", 25) & 0xFFFF) {
    // In valeur_, bits 0 and 1 are the text size, 0x04 the separating line, 0x08 the coloured
    // background and 0x10 the limit in days. The default 25 is 16 + 8 + 1: days limited,
    // background coloured, middle size.
    setWindowTitle(QString::fromUtf8("Options feuilles de convocation"));
    auto* v = new QVBoxLayout(this);
    trame_ = Nomme(new QCheckBox(QString::fromUtf8("Trame colorée"), this), 1021);
    separation_ = Nomme(new QCheckBox(QString::fromUtf8("Ligne de séparation"), this), 1022);
    taille_ = Nomme(new QComboBox(this), 1023);
    // The order matters: the position in the list is the size stored in the low two bits.
    for (int id : {28, 29, 30})
        taille_->addItem(Q(Texte(id)));
    fenetre_ = Nomme(new QCheckBox(QString::fromUtf8("A partir de demain et pour"), this), 1030);
    jours_ = Nomme(new QLineEdit(QString::number(c.LireEntier("NbJour", 5)), this), 1028);
    jours_->setValidator(new QIntValidator(1, 365, jours_));
    joursTexte_ = Nomme(new QLabel(QString::fromUtf8("jour(s)"), this), 1046);
    apercu_ = Nomme(new QWidget(this), 1024);
    apercu_->setMinimumSize(360, 90);
    apercu_->installEventFilter(this);
    // The controls are set before their signals are connected, so loading cannot alter valeur_.
    trame_->setChecked(valeur_ & 0x08);
    separation_->setChecked(valeur_ & 0x04);
    // Two bits can hold 3 but the list has three entries, so 3 shows the last one; valeur_ itself
    // changes only when the user picks another.
    taille_->setCurrentIndex((valeur_ & 3) > 2 ? 2 : valeur_ & 3);
    fenetre_->setChecked(valeur_ & 0x10);
    connect(trame_, &QCheckBox::toggled, this, [this](bool on) {
        valeur_ = on ? valeur_ | 0x08 : valeur_ & ~0x08;
        apercu_->update();
    });
    connect(separation_, &QCheckBox::toggled, this, [this](bool on) {
        valeur_ = on ? valeur_ | 0x04 : valeur_ & ~0x04;
        apercu_->update();
    });
    connect(taille_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Replaces the two size bits and leaves the rest: 25 with entry 2 chosen becomes 26.
        valeur_ = (valeur_ & ~3) | (i & 3);
        apercu_->update();
    });
    connect(fenetre_, &QCheckBox::toggled, this, [this](bool on) {
        valeur_ = on ? valeur_ | 0x10 : valeur_ & ~0x10;
        Activer();
    });
    v->addWidget(trame_);
    v->addWidget(separation_);
    v->addWidget(taille_);
    auto* h = new QHBoxLayout;
    h->addWidget(fenetre_);
    h->addWidget(jours_);
    h->addWidget(joursTexte_);
    v->addLayout(h);
    v->addWidget(apercu_);
    v->addWidget(Boutons(this));
    Activer();
}

void DlgOptionsConvocation::Activer() {
    // No control here changes 0x8000; it comes from the stored value and is saved again with it.
    // While it is clear, as in the default 25, the whole row about days is greyed.
    const bool joueurs = valeur_ & 0x8000;
    fenetre_->setEnabled(joueurs);
    // The number of days also needs its own box ticked, hence the call to Activer from that box's
    // handler.
    jours_->setEnabled(joueurs && (valeur_ & 0x10));
    joursTexte_->setEnabled(joueurs && (valeur_ & 0x10));
}

// Paints a sample of three lines from valeur_, using the same bits that accept() stores.
bool DlgOptionsConvocation::eventFilter(QObject* o, QEvent* e) {
    if (o == apercu_ && e->type() == QEvent::Paint) {
        QPainter p(apercu_);
        const QRect r = apercu_->rect();
        p.fillRect(r, Qt::white);
        const int tiers = r.height() / 3;
        if (valeur_ & 0x08) {
            p.fillRect(QRect(0, 0, r.width(), tiers), QColor(0xFF, 0xFF, 0xC0));
            // The last band takes what the division leaves over: a height of 100 gives bands of
            // 33, 33 and 34. The middle one stays white.
            p.fillRect(QRect(0, 2 * tiers, r.width(), r.height() - 2 * tiers),
                       QColor(0xFF, 0xFF, 0xC0));
        }
        QFont f(QStringLiteral("Liberation Sans"));
        // Sizes 0, 1 and 2 give 8, 10 and 12 points; 3 is treated as 2, as in the list.
        f.setPointSize(((valeur_ & 3) > 2 ? 2 : valeur_ & 3) * 2 + 8);
        p.setFont(f);
        for (int i = 0; i < 3; ++i)
            p.drawText(QRect(4, i * tiers, r.width() - 8, tiers), Qt::AlignVCenter,
                       Q(Texte(31 + i)));
        if (valeur_ & 0x04) {
            p.setPen(Qt::gray);
            p.drawLine(0, tiers, r.width(), tiers);
            p.drawLine(0, 2 * tiers, r.width(), 2 * tiers);
        }
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void DlgOptionsConvocation::accept() {
    // Same signed 16-bit form as InfoPointage, undone by the mask in the constructor.
    c_.EcrireEntier("InfoConvoc", static_cast<std::int16_t>(valeur_));
    // The number of days is saved even when its field is greyed; an empty field gives 1.
    int n = jours_->text().toInt();
    if (n < 1) n = 1;
    if (n > 365) n = 365;
    c_.EcrireEntier("NbJour", n);
    QDialog::accept();
}

// ---- 121

DlgEngagements::DlgEngagements(const Contexte& c, QWidget* parent) : QDialog(parent), c_(c) {
    setWindowTitle(QString::fromUtf8("Feuille de bilan financier - Montant des engagements"));
    const TableEngagements t = LireTable(c);
    auto* g = new QGridLayout(this);
    static const char* kCategories[3] = {"Jeunes", "Adultes", "Equipes"};
    for (int k = 0; k < 4; ++k)
        g->addWidget(new QLabel(QString::fromUtf8("%1 inscription(s)").arg(k + 1), this), 0, k + 1);
    for (int cat = 0; cat < 3; ++cat) {
        g->addWidget(new QLabel(QString::fromUtf8(kCategories[cat]), this), cat + 1, 0);
        for (int k = 0; k < 4; ++k) {
            // Row by row, four amounts per category: adults with three entries is 1 * 4 + 2 = 6,
            // under object name 1056. The table, montants_ and the names all share this index.
            const std::size_t i = static_cast<std::size_t>(cat * 4 + k);
            const std::int32_t m = t.montants[i];
            // An amount of zero is shown as an empty field.
            auto* e = Nomme(new QLineEdit(m ? Q(FormaterMontant(m, false)).trimmed() : QString(), this),
                            1050 + static_cast<int>(i));
            e->setMaxLength(16);
            // With an older host the youth amounts can be seen but not edited; accept() still
            // reads these fields and writes them back with the others.
            if (cat == 0 && c.ancienHote) e->setEnabled(false);
            montants_[i] = e;
            g->addWidget(e, cat + 1, k + 1);
        }
    }
    consolantes_ = Nomme(new QCheckBox(QString::fromUtf8("Prendre en compte les consolantes"), this),
                         1064);
    consolantes_->setChecked(ConsolantesComptees(c));
    g->addWidget(consolantes_, 4, 0, 1, 3);
    auto* logo = Nomme(new QPushButton(QString::fromUtf8("&Logo ..."), this), 1062);
    // The logo dialog saves on its own OK, so cancelling this dialog afterwards does not undo a
    // logo change.
    connect(logo, &QPushButton::clicked, this, [this] {
        DlgOptionsTournoi d(c_, this);
        d.exec();
    });
    g->addWidget(logo, 4, 3, 1, 2);
    g->addWidget(Boutons(this), 5, 0, 1, 5);
}

void DlgEngagements::accept() {
    TableEngagements t;
    // The table is rebuilt from all twelve fields and written as a whole, so what the fields show
    // replaces every stored amount.
    for (std::size_t i = 0; i < montants_.size(); ++i)
        t.montants[i] = LireMontant(De(montants_[i]->text()));
    EcrireTable(c_, t);
    c_.EcrireEntier("Consolante", consolantes_->isChecked() ? 1 : 0);
    QDialog::accept();
}

} // namespace vtr::printpack
