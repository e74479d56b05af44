/*
 * Builds the label options dialog and keeps its totals in step with what is typed. The constructor
 * fills the fields from a copy of the settings, and each text change runs Totaux, which reads the
 * fields through Lire and shows the label count and the paper left at the right and bottom. accept
 * uses the same Lire but stores the values only if they are valid, so Valeurs keeps the earlier
 * settings until then. Lengths are integers in tenths of a millimetre and appear in centimetres.
 */
#include "print/labels/dlgetiquettes.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace vtr::etiquettes {

namespace {

template <class W> W* Nomme(W* w, int id) {
    // The control number becomes the object name, and the widget comes back with its own type so
    // the call can wrap a new.
    w->setObjectName(QString::number(id));
    return w;
}

char Separateur() {
    const QString p = QLocale().decimalPoint();
    // The separator is kept in one char, so a locale whose decimal point is longer or not ASCII
    // falls back to a full stop.
    return p.size() == 1 && p[0].unicode() < 0x80 ? static_cast<char>(p[0].unicode()) : '.';
}

} // namespace

DlgEtiquettes::DlgEtiquettes(const CEtiquettes& e, int largeurPapier, int hauteurPapier,
                             QWidget* parent)
    : QDialog(parent), e_(e), largeurPapier_(largeurPapier), hauteurPapier_(hauteurPapier),
      separateur_(Separateur()) {
    setWindowTitle(QString::fromUtf8("Options d'impression des Etiquettes"));
    setObjectName("1073");
    auto* g = new QGridLayout(this);
    // Totaux writes to labels that are created further down; the flag makes it return at once
    // until they exist.
    remplissage_ = true;
    nX_ = Nomme(new QLineEdit(QString::number(e.nX), this), 1008);
    nY_ = Nomme(new QLineEdit(QString::number(e.nY), this), 1009);
    g->addWidget(new QLabel(QString::fromUtf8("Etiquettes en largeur"), this), 0, 0);
    g->addWidget(nX_, 0, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Etiquettes en hauteur"), this), 1, 0);
    g->addWidget(nY_, 1, 1);
    // The numbers, captions and values here and the pointers in Lire share one order: width,
    // height, left, top, across, down. Changing it in one place would mix up the lengths.
    static const int kIds[6] = {1011, 1004, 1000, 1003, 1002, 1005};
    static const char* kLibelles[6] = {"Largeur (cm)",        "Hauteur (cm)",
                                       "Marge gauche (cm)",   "Marge haut (cm)",
                                       "Ecart horizontal (cm)", "Ecart vertical (cm)"};
    const int valeurs[6] = {e.largeur, e.hauteur, e.margeGauche, e.margeHaut, e.ecartX, e.ecartY};
    for (int i = 0; i < 6; ++i) {
        auto* l = Nomme(new QLineEdit(QString::fromStdString(FormaterCm(valeurs[i], separateur_)),
                                      this),
                        kIds[i]);
        l->setMaxLength(10);
        longueurs_[static_cast<std::size_t>(i)] = l;
        g->addWidget(new QLabel(QString::fromUtf8(kLibelles[i]), this), 2 + i, 0);
        g->addWidget(l, 2 + i, 1);
        connect(l, &QLineEdit::textChanged, this, [this] { Totaux(); });
    }
    connect(nX_, &QLineEdit::textChanged, this, [this] { Totaux(); });
    connect(nY_, &QLineEdit::textChanged, this, [this] { Totaux(); });
    total_ = Nomme(new QLabel(this), 1010);
    droite_ = Nomme(new QLabel(this), 1012);
    bas_ = Nomme(new QLabel(this), 1006);
    portrait_ = Nomme(new QLabel(QString::fromUtf8("Portrait"), this), 1014);
    paysage_ = Nomme(new QLabel(QString::fromUtf8("Paysage"), this), 1015);
    g->addWidget(new QLabel(QString::fromUtf8("Total"), this), 8, 0);
    g->addWidget(total_, 8, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Marge Droite"), this), 9, 0);
    g->addWidget(droite_, 9, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Marge Bas"), this), 10, 0);
    g->addWidget(bas_, 10, 1);
    g->addWidget(portrait_, 11, 0);
    g->addWidget(paysage_, 11, 1);
    // A square sheet shows neither word.
    portrait_->setVisible(hauteurPapier_ > largeurPapier_);
    paysage_->setVisible(largeurPapier_ > hauteurPapier_);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    b->button(QDialogButtonBox::Ok)->setObjectName("IDOK");
    b->button(QDialogButtonBox::Cancel)->setObjectName("IDCANCEL");
    // accept is virtual, so OK reaches the override below with its range check.
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    g->addWidget(b, 12, 0, 1, 2);
    remplissage_ = false;
    Totaux();
}

bool DlgEtiquettes::Lire(CEtiquettes& e) const {
    // The fields are written to e even when the answer is false, and Totaux relies on that. A
    // count that is not a number becomes 0 and clears its flag. An empty length reads as 0,
    // matching FormaterCm, which shows 0 as an empty text.
    bool ok1 = false, ok2 = false;
    e.nX = nX_->text().trimmed().toInt(&ok1);
    e.nY = nY_->text().trimmed().toInt(&ok2);
    int* champs[6] = {&e.largeur, &e.hauteur, &e.margeGauche, &e.margeHaut, &e.ecartX, &e.ecartY};
    for (std::size_t i = 0; i < 6; ++i)
        *champs[i] = LireCm(longueurs_[i]->text().toStdString(), separateur_);
    return ok1 && ok2 && e.Valide();
}

void DlgEtiquettes::Totaux() {
    if (remplissage_) return;
    CEtiquettes e = e_;
    // The result is ignored on purpose: the totals follow the typing even while a value is out of
    // range.
    Lire(e);
    total_->setText(QString::number(static_cast<long long>(e.nX) * e.nY));
    // Gaps lie only between labels, so there is one fewer than labels. On a sheet 2100 wide, 3
    // labels of 600, gaps of 50 and a left margin of 100 take 2000 and leave 100, or 1 cm. Labels
    // too wide for the sheet give a negative remainder. The sums are 64-bit because typed values
    // are not yet bounded.
    const long long droite = static_cast<long long>(largeurPapier_) -
                             (static_cast<long long>(e.nX) * e.largeur +
                              static_cast<long long>(e.nX - 1) * e.ecartX + e.margeGauche);
    const long long bas = static_cast<long long>(hauteurPapier_) -
                          (static_cast<long long>(e.nY) * e.hauteur +
                           static_cast<long long>(e.nY - 1) * e.ecartY + e.margeHaut);
    auto cm = [this](long long v) {
        // FormaterCm takes an int, so the remainder is limited before the cast.
        if (v > 0x7FFFFFFF) v = 0x7FFFFFFF;
        if (v < -0x7FFFFFFF) v = -0x7FFFFFFF;
        return QString::fromStdString(FormaterCm(static_cast<int>(v), separateur_));
    };
    droite_->setText(cm(droite));
    bas_->setText(cm(bas));
}

void DlgEtiquettes::accept() {
    // Reading into a copy keeps half-valid input out of e_.
    CEtiquettes e = e_;
    if (!Lire(e)) return; // out of range: the dialog stays open
    e_ = e;
    QDialog::accept();
}

} // namespace vtr::etiquettes
