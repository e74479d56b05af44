/*
 * Builds and runs the modal progress dialog. The constructor copies the table lines, creates the
 * widgets once and then calls Afficher, which a choice in the list calls again to refill the same
 * labels, pies and pictures. The pies repaint themselves from the two numbers they were last
 * given. Widgets carry numeric object names, and the order of the figure labels must match the
 * order of the values in Afficher.
 */
#include "tools/toolbox/dlgavancement.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/codepage.h"
#include "print/common/outilsextension.h"

namespace vtr::toolbox {

namespace {

const QColor kMagenta(255, 0, 255);
const QColor kBleu(0, 0, 255);
const QColor kOmbre(64, 0, 64);

// For Windows-1252 text, such as the table's names and the literals with single-byte accents. The
// signs and words in Image are UTF-8 already and must not pass through here.
QString Q(std::string_view texte1252) {
    return QString::fromStdString(vtr::cp1252ToUtf8(texte1252));
}

// A square of a pie's colour beside a figure.
QLabel* Legende(const QColor& c, int id) {
    auto* l = new QLabel;
    l->setObjectName(QString::number(id));
    l->setFixedSize(14, 14);
    // A label does not paint its own background by default; without this the palette colour would
    // not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
    l->setFrameShape(QFrame::Box);
    return l;
}

// The four pictures: a disc of the state's colour with its sign and word.
QPixmap Image(Tendance t) {
    struct Dessin {
        QColor couleur;
        const char* signe;
        const char* mot;
    };
    // Indexed by the value of Tendance, so the rows must keep the order of that enumeration:
    // Retard, Normal, Avance, Termine.
    static const Dessin kDessins[] = {
        {QColor(204, 51, 0), "\xE2\x96\xBC", "En retard"},
        {QColor(0, 140, 60), "=", "Dans les temps"},
        {QColor(0, 90, 200), "\xE2\x96\xB2", "En avance"},
        {QColor(0, 140, 60), "\xE2\x9C\x94", "Termin\xC3\xA9"},
    };
    const Dessin& d = kDessins[static_cast<int>(t)];
    QPixmap pm(120, 90);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(d.couleur);
    // The disc is centred in the 120-wide picture: 35 + 25 = 60. The word goes below it, from
    // height 56.
    p.drawEllipse(QRect(35, 2, 50, 50));
    QFont f = p.font();
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(35, 2, 50, 50), Qt::AlignCenter, QString::fromUtf8(d.signe));
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(d.couleur);
    p.drawText(QRect(0, 56, 120, 30), Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(d.mot));
    return pm;
}

} // namespace

CCamembert::CCamembert(QWidget* parent) : QWidget(parent) {
    setMinimumSize(120, 100);
}

void CCamembert::SetValeurs(int part, int tout) {
    part_ = part;
    tout_ = tout;
    update();
}

void CCamembert::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Ten pixels are kept free at the bottom for the shadow, which is the same disc moved down by
    // 10. In a control of 150 by 130 the diameter is min(150, 120, 260) - 2 = 118 and the shadow
    // still ends inside.
    QRect r = rect().adjusted(0, 0, 0, -10);
    // Round, centred in the control, no larger than a glance takes in.
    const int d = std::min({r.width(), r.height(), 260}) - 2;
    r = QRect(r.x() + (r.width() - d) / 2, r.y() + (r.height() - d) / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(kOmbre);
    p.drawEllipse(r.translated(0, 10));
    p.setBrush(kMagenta);
    p.drawEllipse(r);
    // An empty whole gives 0 instead of a division by zero, and a part above the whole is held to
    // a full pie.
    const double f = tout_ > 0 ? static_cast<double>(std::min(part_, tout_)) / tout_ : 0.0;
    // Angles are in sixteenths of a degree, counted anticlockwise from three o'clock. The blue
    // part therefore starts at nine o'clock and grows downwards: a quarter spans 0.25 * 360 * 16 =
    // 1440 units, the lower left of the disc.
    if (f > 0) {
        p.setBrush(kBleu);
        if (f >= 1.0)
            p.drawEllipse(r);
        else
            p.drawPie(r, 180 * 16, static_cast<int>(f * 360 * 16));
    }
    QFont police = font();
    police.setBold(true);
    police.setPixelSize(std::max(12, d / 7));
    p.setFont(police);
    p.setPen(Qt::white);
    // Rounded down, so 199 of 200 shows 99% and 100% appears only when the part reaches the whole.
    const int pourcent = static_cast<int>(f * 100);
    p.drawText(QRect(r.x(), r.y(), r.width(), r.height() / 2), Qt::AlignCenter,
               QStringLiteral("%1%").arg(pourcent));
}

CDlgAvancement::CDlgAvancement(const std::vector<LigneAvancement>& lignes, int choisie,
                               QWidget* parent)
    : QDialog(parent), lignes_(lignes) {
    setWindowTitle(Q("Etat d'avancement du tournoi"));
    auto* haut = new QVBoxLayout(this);
    liste_ = new QComboBox;
    liste_->setObjectName("1001");
    for (const LigneAvancement& l : lignes_)
        liste_->addItem(Q(l.nom));
    haut->addWidget(liste_);

    struct Bloc {
        const char* titre;
        int ids[3];
        const char* textes[3];
        int camembert;
    };
    // Each block lists planned, done, remaining. Afficher fills chiffres_ in this order, matches
    // at 0 to 2 and days at 3 to 5.
    const Bloc blocs[2] = {
        {"Matches",
         {1004, 1002, 1003},
         {"Total matches pr\xE9vus", "Matches effectu\xE9s", "Matches restants"},
         1024},
        {"Jours",
         {1011, 1006, 1005},
         {"Nb de jours pr\xE9vus", "Nb de jours effectu\xE9s", "Nb de jours restants"},
         1025},
    };
    const int legendes[2][2] = {{1007, 1008}, {1009, 1010}};
    auto* milieu = new QHBoxLayout;
    for (int b = 0; b < 2; ++b) {
        auto* groupe = new QGroupBox(Q(blocs[b].titre));
        auto* g = new QGridLayout(groupe);
        for (int i = 0; i < 3; ++i) {
            auto* texte = new QLabel(Q(blocs[b].textes[i]));
            auto* valeur = new QLabel;
            valeur->setObjectName(QString::number(blocs[b].ids[i]));
            valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            valeur->setMinimumWidth(40);
            QFont f = valeur->font();
            f.setBold(true);
            valeur->setFont(f);
            chiffres_[b * 3 + i] = valeur;
            g->addWidget(texte, i + 1, 0);
            g->addWidget(valeur, i + 1, 1);
            // The planned total has no colour of its own. The done figure gets the pie's blue and
            // the remaining one its magenta.
            if (i > 0)
                g->addWidget(Legende(i == 1 ? kBleu : kMagenta, legendes[b][i - 1]), i + 1, 2);
        }
        camemberts_[b] = new CCamembert;
        camemberts_[b]->setObjectName(QString::number(blocs[b].camembert));
        // The figures stand together, level with the pie's middle.
        g->addWidget(camemberts_[b], 0, 3, 5, 1);
        // Empty rows 0 and 4 share the spare height, which keeps the three figures in the middle
        // while the pie spans all five rows.
        g->setRowStretch(0, 1);
        g->setRowStretch(4, 1);
        g->setColumnStretch(3, 1);
        milieu->addWidget(groupe);
    }
    haut->addLayout(milieu);

    auto* bas = new QHBoxLayout;
    // All four pictures are created hidden; Afficher shows the one that fits the line.
    for (int t = 0; t < 4; ++t) {
        tendances_[t] = new QLabel;
        tendances_[t]->setObjectName(QString::number(1018 + t));
        tendances_[t]->setPixmap(Image(static_cast<Tendance>(t)));
        tendances_[t]->hide();
        bas->addWidget(tendances_[t]);
    }
    bas->addStretch(1);
    auto* fermer = new QPushButton(Q("&Fermer"));
    fermer->setDefault(true);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    bas->addWidget(fermer, 0, Qt::AlignBottom);
    haut->addLayout(bas);

    // The activated signal comes only from a user's choice, not from setCurrentIndex, so the first
    // line has to be shown by an explicit call.
    connect(liste_, &QComboBox::activated, this, [this](int i) { Afficher(i); });
    // Needs at least one line, or the clamp's upper bound would fall below its lower one.
    // CalculerAvancement always supplies the totals line.
    liste_->setCurrentIndex(std::clamp(choisie, 0, static_cast<int>(lignes_.size()) - 1));
    Afficher(liste_->currentIndex());
}

void CDlgAvancement::Afficher(int ligne) {
    if (ligne < 0 || ligne >= static_cast<int>(lignes_.size())) return;
    const LigneAvancement& l = lignes_[static_cast<std::size_t>(ligne)];
    // Remaining is planned less done, worked out in int: 60 matches with 45 played leave 15.
    const int valeurs[6] = {l.matches, l.joues,        l.matches - l.joues,
                            l.jours,   l.joursEcoules, l.jours - l.joursEcoules};
    for (int i = 0; i < 6; ++i)
        chiffres_[i]->setText(QString::number(valeurs[i]));
    camemberts_[0]->SetValeurs(l.joues, l.matches);
    camemberts_[1]->SetValeurs(l.joursEcoules, l.jours);
    const Tendance t = AfficherTendance(l);
    for (int i = 0; i < 4; ++i)
        tendances_[i]->setVisible(i == static_cast<int>(t));
}

void CDlgAvancement::keyPressEvent(QKeyEvent* e) {
    // F1 ends here even when the help page does not exist. Other keys go on to QDialog, which
    // handles Escape and Enter.
    if (e->key() == Qt::Key_F1) {
        const std::string page = vtr::extension::PageAide(106);
        if (vtr::extension::IsFichierExistant(page))
            QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(page.c_str())));
        return;
    }
    QDialog::keyPressEvent(e);
}

void AfficherAvancement(QWidget* parent, const std::vector<LigneAvancement>& lignes, int choisie) {
    CDlgAvancement d(lignes, choisie, parent);
    // Blocks until the dialog is closed, so it can live on the stack.
    d.exec();
}

} // namespace vtr::toolbox
