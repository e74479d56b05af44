/*
 * Asks where a planning file goes or comes from and turns the answer into a path. The constructor
 * builds the controls, connects them and then restores the last choice from the settings; from
 * there Appliquer and MettreAJourOk keep the enabled fields and the OK button in step with the
 * checked radio button. Valider composes the path, saves the choice and closes the dialog with the
 * target's identifier as its result code. Executer hands that code and the path to the caller. An
 * empty settings path means nothing is read or saved.
 */
#include "tools/toolbox/quilmetcible.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/codepage.h"
#include "platform/inifile.h"
#include "tools/toolbox/quilmettextes.h"

namespace vtr::quilmet {

namespace {

QString Q(std::string_view texte1252) {
    return QString::fromStdString(vtr::cp1252ToUtf8(texte1252));
}

// The picture of the dialog: a court seen from above beside a planning
// sheet, drawn at the size asked.
QPixmap Illustration(int largeur, int hauteur) {
    QPixmap p(largeur, hauteur);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // At 150 by 120 the court spans x from 4 to 86.5 and the sheet below starts at x = 93, so the
    // two do not overlap.
    const QRectF court(4, 6, largeur * 0.55, hauteur - 12);
    g.setBrush(QColor(0x2E, 0x7D, 0x32));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(court, 4, 4);
    g.setPen(QPen(Qt::white, 1.6));
    g.setBrush(Qt::NoBrush);
    const QRectF lignes = court.adjusted(7, 7, -7, -7);
    g.drawRect(lignes);
    g.drawLine(QPointF(lignes.left(), lignes.center().y()),
               QPointF(lignes.right(), lignes.center().y()));
    g.drawLine(QPointF(lignes.center().x(), lignes.top() + lignes.height() * 0.22),
               QPointF(lignes.center().x(), lignes.bottom() - lignes.height() * 0.22));
    g.drawLine(QPointF(lignes.left(), lignes.top() + lignes.height() * 0.22),
               QPointF(lignes.right(), lignes.top() + lignes.height() * 0.22));
    g.drawLine(QPointF(lignes.left(), lignes.bottom() - lignes.height() * 0.22),
               QPointF(lignes.right(), lignes.bottom() - lignes.height() * 0.22));
    const QRectF feuille(largeur * 0.62, 14, largeur * 0.34, hauteur * 0.62);
    g.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    g.setBrush(Qt::white);
    g.drawRect(feuille);
    g.setPen(QPen(QColor(0x1E, 0x5A, 0xA8), 1.4));
    // Dividing by 7.5 leaves a margin under the sixth line: with a sheet 74.4 high the step is
    // 9.92, and the last line falls at 73.52 while the sheet ends at 88.4.
    for (int i = 1; i <= 6; ++i) {
        const double y = feuille.top() + i * feuille.height() / 7.5;
        g.drawLine(QPointF(feuille.left() + 5, y), QPointF(feuille.right() - 5, y));
    }
    return p;
}

} // namespace

CDlgCible::CDlgCible(Sens sens, const std::string& fichierDefaut, std::vector<Disque> disques,
                     std::string ini, std::string section, QWidget* parent)
    : QDialog(parent), m_Sens(sens), m_Defaut(fichierDefaut), m_ListeDisques(std::move(disques)),
      m_Ini(std::move(ini)), m_Section(std::move(section)) {
    setWindowTitle(Q(TexteQuilmet(sens == Sens::Envoi ? 64 : 66)));

    auto* image = new QLabel(this);
    image->setObjectName("image");
    image->setPixmap(Illustration(150, 120));
    image->setScaledContents(true);
    image->setFixedSize(150, 120);

    m_Radio[0] = new QRadioButton(QString::fromUtf8("Un disque amovible"), this);
    m_Radio[1] = new QRadioButton(QString::fromUtf8("Un fichier PQM"), this);
    m_Radio[2] = new QRadioButton(QString::fromUtf8("Ma propre machine"), this);
    m_Radio[0]->setObjectName("1021");
    m_Radio[1]->setObjectName("1022");
    m_Radio[2]->setObjectName("1025");

    m_Disques = new QComboBox(this);
    m_Disques->setObjectName("1060");
    m_Disques->setMinimumContentsLength(28);
    // The label is what the user reads; the mount point travels as item data, which Valider takes
    // back.
    for (const Disque& d : m_ListeDisques)
        m_Disques->addItem(QString::fromStdString(d.nom), QString::fromStdString(d.chemin));
    // The placeholder shows because an empty list has no current item, and that same missing item
    // keeps OK disabled for this target.
    if (m_ListeDisques.empty())
        m_Disques->setPlaceholderText(QString::fromUtf8("(aucun disque amovible)"));

    m_Chemin = new QLineEdit(this);
    m_Chemin->setObjectName("1023");
    m_Chemin->setMinimumWidth(380);
    m_Parcourir = new QPushButton(QStringLiteral("---"), this);
    m_Parcourir->setObjectName("1024");
    // Without this the button would become the default one when it has the focus, and Enter would
    // open the file chooser instead of accepting.
    m_Parcourir->setAutoDefault(false);
    m_Parcourir->setFixedWidth(m_Parcourir->fontMetrics().horizontalAdvance("-----") + 24);

    auto* grille = new QGridLayout;
    grille->setColumnMinimumWidth(0, 18);
    grille->addWidget(m_Radio[0], 0, 0, 1, 3);
    grille->addWidget(m_Disques, 1, 1, 1, 2);
    grille->addWidget(m_Radio[1], 2, 0, 1, 3);
    grille->addWidget(m_Chemin, 3, 1);
    grille->addWidget(m_Parcourir, 3, 2);
    grille->addWidget(m_Radio[2], 4, 0, 1, 3);
    grille->setColumnStretch(1, 1);

    auto* haut = new QHBoxLayout;
    haut->addWidget(image, 0, Qt::AlignTop);
    haut->addSpacing(12);
    haut->addLayout(grille, 1);

    auto* boutons = new QDialogButtonBox(this);
    m_Ok = boutons->addButton(QString::fromUtf8("&OK"), QDialogButtonBox::AcceptRole);
    m_Ok->setObjectName("ok");
    m_Ok->setDefault(true);
    QPushButton* annuler =
        boutons->addButton(QString::fromUtf8("&Annuler"), QDialogButtonBox::RejectRole);
    annuler->setObjectName("annuler");
    connect(m_Ok, &QPushButton::clicked, this, [this] { Valider(); });
    connect(annuler, &QPushButton::clicked, this, [this] { done(kAnnuler); });

    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addSpacing(8);
    tout->addWidget(boutons);

    // Same order as m_Radio. A change of target fires toggled twice, once for the button going off
    // and once for the one coming on; only the latter is acted on.
    const int ids[3] = {kCibleDisque, kCibleFichier, kCibleMachine};
    for (int i = 0; i < 3; ++i)
        connect(m_Radio[i], &QRadioButton::toggled, this, [this, id = ids[i]](bool coche) {
            if (coche) Appliquer(id);
        });
    connect(m_Parcourir, &QPushButton::clicked, this, [this] { ChoisirFichier(); });
    connect(m_Chemin, &QLineEdit::textChanged, this, [this] { MettreAJourOk(); });
    connect(m_Disques, &QComboBox::currentIndexChanged, this, [this] { MettreAJourOk(); });

    // The chooser sits in a public member, so a caller can put another in its place. An empty
    // result means refused, and ChoisirFichier then leaves the path as it was.
    choisirFichier = [this](const std::string& chemin) {
        QFileDialog d(this, windowTitle());
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setNameFilter(QString::fromUtf8("Planning (*.pqm)"));
        d.setDefaultSuffix(QStringLiteral("pqm"));
        // Open mode serves sending as well: AnyFile lets a name that does not exist yet be typed,
        // and the question about replacing an existing file is left to EnvoyerPlanning.
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(m_Sens == Sens::Reception ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        const std::filesystem::path actuel(chemin);
        if (!actuel.parent_path().empty())
            d.setDirectory(QString::fromStdString(actuel.parent_path()));
        if (!actuel.filename().empty()) d.selectFile(QString::fromStdString(actuel.filename()));
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::string();
        return d.selectedFiles().first().toStdString();
    };

    vtr::IniFile reglages(m_Ini);
    if (!m_ListeDisques.empty()) {
        const int n = static_cast<int>(m_ListeDisques.size());
        int disque = m_Ini.empty() ? 0 : reglages.getInt(m_Section, "pqmDsk", 0);
        // The saved index may come from a time when more drives were present: a saved 3 with two
        // drives now gives 1, the last one.
        if (disque < 0 || disque >= n) disque = n - 1;
        m_Disques->setCurrentIndex(disque);
    }
    // The default path goes in first; Appliquer below clears it again unless the file target is
    // the one restored.
    m_Chemin->setText(QString::fromStdString(m_Defaut));
    int bouton = m_Ini.empty() ? kCibleDisque : reglages.getInt(m_Section, "pqmRdo", kCibleDisque);
    // An unknown identifier in the settings falls back to the drive target, so one button is
    // checked whatever the file holds.
    if (bouton != kCibleFichier && bouton != kCibleMachine) bouton = kCibleDisque;
    QRadioButton* coche = Bouton(bouton);
    coche->setChecked(true);
    // setChecked has already come here through toggled; calling again gives the same state and
    // does not depend on the signal.
    Appliquer(bouton);
}

// An identifier that is neither the file nor the machine gives the drive button, never null.
QRadioButton* CDlgCible::Bouton(int id) const {
    return id == kCibleFichier ? m_Radio[1] : id == kCibleMachine ? m_Radio[2] : m_Radio[0];
}

// Used by the drive and machine targets, where the user does not name the file; the text depends
// on the direction alone.
std::string CDlgCible::NomFichier() const {
    return std::string(TexteQuilmet(m_Sens == Sens::Envoi ? 20 : 21));
}

// Enables the fields of one target only. The path is shown just for the file target: leaving it
// clears the field, so a path typed there is lost and coming back brings the default again.
void CDlgCible::Appliquer(int bouton) {
    m_Disques->setEnabled(bouton == kCibleDisque);
    m_Chemin->setEnabled(bouton == kCibleFichier);
    m_Parcourir->setEnabled(bouton == kCibleFichier);
    if (bouton == kCibleFichier) {
        if (m_Chemin->text().isEmpty()) m_Chemin->setText(QString::fromStdString(m_Defaut));
    } else {
        m_Chemin->clear();
    }
    MettreAJourOk();
}

// The drive target needs a current item and the file target a path that is not blank; the machine
// target needs nothing, so possible stays true.
void CDlgCible::MettreAJourOk() {
    bool possible = true;
    if (m_Radio[0]->isChecked()) possible = m_Disques->currentIndex() >= 0;
    if (m_Radio[1]->isChecked()) possible = !m_Chemin->text().trimmed().isEmpty();
    m_Ok->setEnabled(possible);
}

void CDlgCible::ChoisirFichier() {
    // Checking the button first enables the path field and fills it with the default when empty,
    // so the chooser opens on a useful path.
    m_Radio[1]->setChecked(true);
    const std::string choisi = choisirFichier(m_Chemin->text().toStdString());
    if (!choisi.empty()) m_Chemin->setText(QString::fromStdString(choisi));
}

// Composes the path for the checked target. A return without done() leaves the dialog open, so the
// target is saved only when a path was obtained.
void CDlgCible::Valider() {
    vtr::IniFile reglages(m_Ini);
    int bouton = kCibleDisque;
    if (m_Radio[1]->isChecked()) bouton = kCibleFichier;
    if (m_Radio[2]->isChecked()) bouton = kCibleMachine;
    switch (bouton) {
    case kCibleDisque: {
        const int i = m_Disques->currentIndex();
        if (i < 0) return;
        std::string disque = m_Disques->itemData(i).toString().toStdString();
        // Trailing slashes go before the join: "/media/CLE/" becomes "/media/CLE", followed by one
        // slash, the folder text and the file name.
        while (disque.size() > 1 && disque.back() == '/')
            disque.pop_back();
        m_Resultat = disque + "/" + std::string(TexteQuilmet(29)) + "/" + NomFichier();
        // The position in the list is kept, not the mount point, so it may designate another drive
        // when the list has changed by the next time.
        if (!m_Ini.empty()) reglages.setString(m_Section, "pqmDsk", std::to_string(i));
        break;
    }
    case kCibleFichier: {
        m_Resultat = m_Chemin->text().trimmed().toStdString();
        if (m_Resultat.empty()) return;
        const std::string dossier = std::filesystem::path(m_Resultat).parent_path().string();
        // Only the folder is remembered; GetFichierPlanning starts its next suggestion from it. A
        // bare file name has no parent and leaves the saved folder alone.
        if (!m_Ini.empty() && !dossier.empty()) reglages.setString(m_Section, "pqmDir", dossier);
        break;
    }
    default:
        // GetDossierTemp makes the folder and ends its result with a slash, so the name can be
        // appended directly.
        m_Resultat = GetDossierTemp() + NomFichier();
        break;
    }
    if (!m_Ini.empty()) reglages.setString(m_Section, "pqmRdo", std::to_string(bouton));
    done(bouton);
}

// F1 is consumed even when no help callback is set; other keys keep the usual dialog behaviour,
// such as Escape to close.
void CDlgCible::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        if (aide) aide(kAideContexte);
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Escape or closing the window ends exec() with a code that is no target and gives kAnnuler;
// chemin is then left untouched.
int CDlgCible::Executer(std::string& chemin) {
    const int r = exec();
    if (r != kCibleDisque && r != kCibleFichier && r != kCibleMachine) return kAnnuler;
    chemin = m_Resultat;
    return r;
}

// The drives are listed once, before the dialog opens; one plugged in while it is shown does not
// appear.
int ChoisirCible(Sens sens, const std::string& defaut, std::string& chemin, const std::string& ini,
                 const std::string& section, QWidget* parent, std::function<void(int)> aide) {
    CDlgCible d(sens, defaut, ListerDisquesAmovibles(), ini, section, parent);
    d.aide = std::move(aide);
    return d.Executer(chemin);
}

} // namespace vtr::quilmet
