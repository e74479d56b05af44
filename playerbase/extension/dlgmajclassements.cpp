/*
 * Lets the user pick a DBF table and the three columns that hold the licence and the two rankings.
 * Choosing a file runs chargerFichier(), which fills the lists with the table's column names, and
 * then controler(), which reads the selections into reglages_, tests them against the table and
 * sets the state of OK. Choosing a column runs controler() alone. accept() carries the result to
 * the shared context and saves it.
 */
#include "playerbase/extension/dlgmajclassements.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "playerbase/extension/dialogues.h"
#include "playerbase/extension/dlgoutils.h"
#include "print/common/outilsextension.h"

namespace vtr::playerbase {

// True for the FFT type whatever the host, and for the other types when hote0996 is not set.
// controler() passes the result to the reader it tests the columns with.
bool IsSansBlancs(const CContexteBase& ctx) {
    return ctx.typeClassement == "FFT" || !ctx.hote0996;
}

DlgMajClassements::DlgMajClassements(CContexteBase& ctx, IControleClassements& controle,
                                     QWidget* parent)
    : QDialog(parent), ctx_(ctx), controle_(controle), reglages_(ctx.reglages) {
    setObjectName(QStringLiteral("136"));
    setWindowTitle(QString::fromUtf8("Mise à jour des classements"));
    fichier_ = new QLabel(this);
    fichier_->setObjectName(QStringLiteral("fichier"));
    fichier_->setFrameShape(QFrame::StyledPanel);
    fichier_->setMinimumWidth(260);
    parcourir_ = new QPushButton(QStringLiteral("---"), this);
    parcourir_->setObjectName(QStringLiteral("parcourir"));
    // The three lists share one handler, so a choice in one of them checks the three columns
    // again. activated does not fire when code clears, fills or selects, so chargerFichier() can
    // rebuild the lists without a check on half-filled ones.
    auto liste = [this](const char* nom) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nom));
        c->setMinimumContentsLength(14);
        connect(c, &QComboBox::activated, this, [this] { controler(); });
        return c;
    };
    simple_ = liste("simple");
    licence_ = liste("licence");
    double_ = liste("double");
    raison_ = new QLabel(this);
    raison_->setObjectName(QStringLiteral("raison"));
    QPalette p = raison_->palette();
    p.setColor(QPalette::WindowText, QColor(0xa0, 0, 0));
    raison_->setPalette(p);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Fichier"), this), 0, 0);
    g->addWidget(fichier_, 0, 1);
    g->addWidget(parcourir_, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Licence"), this), 1, 0);
    g->addWidget(licence_, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Clt Simple"), this), 2, 0);
    g->addWidget(simple_, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Clt Double"), this), 3, 0);
    g->addWidget(double_, 3, 1, 1, 2);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                       QDialogButtonBox::Help,
                                   this);
    ok_ = b->button(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("IDOK"));
    b->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("IDCANCEL"));
    b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Annuler"));
    b->button(QDialogButtonBox::Help)->setText(QStringLiteral("&Aide"));
    // The slot is virtual, so this reaches DlgMajClassements::accept().
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(b, &QDialogButtonBox::helpRequested, this, [] { AfficherAide(109); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [] { AfficherAide(109); });
    connect(parcourir_, &QPushButton::clicked, this, [this] { choisirFichier(); });

    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(raison_);
    l->addWidget(b);
    // These two come last and in this order: controler() reads the lists that chargerFichier()
    // fills, and it uses raison_ and ok_, which must exist by then.
    chargerFichier();
    controler();
}

void DlgMajClassements::choisirFichier() {
    const QString choisi = QFileDialog::getOpenFileName(
        this, QString(), QString(), QStringLiteral("Fichiers DBF (*.dbf *.DBF)"));
    // An empty name means the file selector was cancelled, and the current table and columns stay.
    if (choisi.isEmpty()) return;
    reglages_.fichierDbf = choisi.toLocal8Bit().toStdString();
    // Column numbers of the previous table say nothing about the new one. -1 stands for no choice,
    // so the user has to pick the three columns again before OK is enabled.
    reglages_.champLicence = reglages_.champSimple = reglages_.champDouble = -1;
    chargerFichier();
    controler();
}

// Shows the path and offers the table's columns. The lists are cleared before the early returns,
// so without a usable table they stay empty and their current index is -1.
void DlgMajClassements::chargerFichier() {
    fichier_->setText(QString::fromLocal8Bit(
        vtr::extension::RaccourcirChemin(reglages_.fichierDbf, 29).c_str()));
    fichier_->setToolTip(QString::fromLocal8Bit(reglages_.fichierDbf.c_str()));
    for (QComboBox* c : {simple_, licence_, double_}) c->clear();
    if (reglages_.fichierDbf.empty()) return;
    // Opened with columns 0, 0 and 0 because just the names are needed here. The DBF_NUMERO_CHAMP
    // state is let through for the same reason, since the choice of columns is tested later in
    // controler().
    CLecteurClassementsDbf lecteur(reglages_.fichierDbf, 0, 0, 0, controle_, false);
    if (lecteur.GetEtat() != 0 && lecteur.GetEtat() != vtr::dbase::DBF_NUMERO_CHAMP) {
        QMessageBox::warning(this, windowTitle(),
                             QString::fromUtf8("Le fichier est déjà ouvert ou n'est pas un "
                                               "fichier DBF"));
        // Emptying the path in the working copy makes the following controler() ask for a file.
        // The path in ctx_ is untouched, so Cancel keeps the saved one.
        reglages_.fichierDbf.clear();
        fichier_->clear();
        return;
    }
    const std::vector<std::string> noms = lecteur.GetNomsChamps();
    for (QComboBox* c : {simple_, licence_, double_})
        for (const std::string& n : noms) c->addItem(Q1252(n));
    // Indexes the table lacks (a setting from another table) select nothing.
    auto choisir = [&](QComboBox* c, int i) { c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1); };
    choisir(simple_, reglages_.champSimple);
    choisir(licence_, reglages_.champLicence);
    choisir(double_, reglages_.champDouble);
}

QString DlgMajClassements::Raison() const { return raison_->text(); }

// Tests the file, then the licence, the single and the double, and stops at the first failure. The
// user thus sees one reason at a time, with the focus on the control to correct.
void DlgMajClassements::controler() {
    reglages_.champSimple = simple_->currentIndex();
    reglages_.champLicence = licence_->currentIndex();
    reglages_.champDouble = double_->currentIndex();
    QString raison;
    QWidget* fautif = nullptr;
    if (reglages_.fichierDbf.empty()) {
        raison = QString::fromUtf8("Un fichier DBF doit être sélectionné");
        fautif = parcourir_;
    } else {
        // The columns are given to the reader's constructor, so a new reader is made for each
        // check. A missing choice is raised from -1 to 0 to give the constructor a valid number.
        // The tests for < 0 below still refuse it: with champSimple at -1 the reader gets column
        // 0, but ControlerSimple() is not called.
        CLecteurClassementsDbf lecteur(reglages_.fichierDbf, std::max(reglages_.champLicence, 0),
                                       std::max(reglages_.champSimple, 0),
                                       std::max(reglages_.champDouble, 0), controle_,
                                       IsSansBlancs(ctx_));
        if (reglages_.champLicence < 0 || !lecteur.ControlerLicence()) {
            raison = QString::fromUtf8("Ce champ ne contient pas de no de licence");
            fautif = licence_;
        } else if (reglages_.champSimple < 0 || !lecteur.ControlerSimple()) {
            raison = QString::fromUtf8("Ce champ ne contient pas de classement");
            fautif = simple_;
        } else if (reglages_.champDouble < 0 || !lecteur.ControlerDouble()) {
            raison = QString::fromUtf8("Ce champ ne contient pas de classement");
            fautif = double_;
        }
    }
    // An empty reason is the sign of success: it clears the message and enables OK together, which
    // Raison() relies on.
    raison_->setText(raison);
    ok_->setEnabled(raison.isEmpty());
    if (fautif) fautif->setFocus();
}

void DlgMajClassements::accept() {
    // accept() can be called without the button, so the result of the last check is tested here
    // too.
    if (!ok_->isEnabled()) return;
    // Copied field by field so that the other settings in ctx_, such as options and archive, keep
    // their present values instead of those copied when the dialog was built. EcrireReglages()
    // reads ctx_, so it has to come after.
    ctx_.reglages.fichierDbf = reglages_.fichierDbf;
    ctx_.reglages.champLicence = reglages_.champLicence;
    ctx_.reglages.champSimple = reglages_.champSimple;
    ctx_.reglages.champDouble = reglages_.champDouble;
    EcrireReglages(ctx_);
    QDialog::accept();
}

} // namespace vtr::playerbase
