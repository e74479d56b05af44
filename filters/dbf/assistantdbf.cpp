/*
 * Walks the user through three pages that map dBASE fields to player data and set import filters,
 * then shows a bar while records are imported. The choices live in c_.reglages.pages as combo
 * indices: AfficherPage fills the eight shared combos from them and SauverPage copies them back,
 * so a page must be saved before another is shown. Importer stores the club and DOS settings, and
 * the dialog is accepted if Verifier finds the choices consistent. A preview reads the first
 * records through the table's own buffer and lets a click on a column header fill the combo that
 * last had focus.
 */
#include "filters/dbf/assistantdbf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "filters/dbf/importdbf.h"
#include "platform/codepage.h"

namespace vtr::filtredbf {

namespace {

// Turns Windows-1252 text, as the table delivers it, into a QString by way of UTF-8.
QString Q(std::string_view texte1252) {
    return QString::fromStdString(vtr::cp1252ToUtf8(texte1252));
}

// One text per page, indexed by page_. These literals are UTF-8, so they go through fromUtf8 and
// not through Q.
const char* const instructions[3] = {
    "Pour chaque information joueur, sélectionner le champ de la table correspondant",
    "Encore d'autres champs à sélectionner",
    "Choisir maintenant les critères d'importation et cocher la case si la table contient des "
    "caractères DOS",
};
// Row labels by page and combo. An empty label hides that row, so page index 1 uses six rows and
// page index 2 uses five.
const char* const libellesPages[3][8] = {
    {"Sexe", "Nom", "Prénom", "Adresse", "Code Postal", "Ville", "Téléphone 1", "Téléphone 2"},
    {"Année", "Licence", "Clt simple", "Clt double", "Club", "Email", "", ""},
    {"Clt simple de", "jusqu'à", "Département", "Filtre Club", "Catégorie", "", "", ""},
};

// Type letters are accepted in either case. A field of another type is listed as "------" and
// cannot be picked from the preview.
bool TypeLisible(char t) {
    return std::string_view("CDFLMNcdflmn").find(t) != std::string_view::npos && t;
}

// The bar of the progress window, in the active caption's colour.
class BarreProgression : public QWidget {
public:
    using QWidget::QWidget;
    // Expects 0 to 1. update() merely schedules a repaint, so the new width appears once events
    // are processed.
    void SetFraction(double f) {
        fraction_ = f;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        // The filled width is truncated to whole pixels: 300 wide at 0.5 gives 150.
        p.fillRect(QRect(0, 0, static_cast<int>(width() * fraction_), height()),
                   palette().color(QPalette::Active, QPalette::Highlight));
        p.setPen(palette().color(QPalette::Mid));
        // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is
        // shrunk by one to keep the frame inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    double fraction_ = 0;
};

} // namespace

CAssistantDbf::CAssistantDbf(ContexteDbf& c, const dbase::CTableDbf& table,
                             const std::string& nomFichier, const std::string& genre,
                             QWidget* parent)
    : QDialog(parent), c_(c), table_(table) {
    setObjectName("assistantDbf");
    setWindowTitle(Q(c.legende + " " + genre));
    auto* principal = new QVBoxLayout(this);
    auto* haut =
        new QLabel(QString::fromUtf8("Cet assistant vous aide à importer dans VANTREL la table  ") +
                       Q(nomFichier),
                   this);
    haut->setWordWrap(true);
    principal->addWidget(haut);
    etape_ = new QLabel(this);
    etape_->setObjectName("etape");
    etape_->setWordWrap(true);
    principal->addWidget(etape_);

    auto* corps = new QHBoxLayout;
    auto* grille = new QGridLayout;
    for (int k = 0; k < 8; ++k) {
        libelles_[k] = new QLabel(this);
        combos_[k] = new QComboBox(this);
        combos_[k]->setObjectName(QString("combo%1").arg(k));
        combos_[k]->setMinimumContentsLength(14);
        grille->addWidget(libelles_[k], k, 0);
        grille->addWidget(combos_[k], k, 1);
    }
    // Shares grid cell (3, 1) with combos_[3]. AfficherPage shows the club edit on the last page
    // and the combo on the first two, where its label is not empty.
    club_ = new QLineEdit(this);
    club_->setObjectName("club");
    club_->setMaxLength(39);
    grille->addWidget(club_, 3, 1);
    // textEdited reports typing but not setText, so the handler does not call itself. setText
    // moves the cursor to the end, hence the saved position.
    connect(club_, &QLineEdit::textEdited, this, [this](const QString& t) {
        int pos = club_->cursorPosition();
        club_->setText(t.toUpper());
        club_->setCursorPosition(pos);
    });
    dos_ = new QCheckBox("Caract. DOS", this);
    dos_->setObjectName("dos");
    // Set before the toggled signal is connected, because RemplirApercu uses zoneApercu_, which is
    // created further down.
    dos_->setChecked(c.reglages.dos);
    grille->addWidget(dos_, 8, 1);
    connect(dos_, &QCheckBox::toggled, this, [this] { RemplirApercu(); });
    corps->addLayout(grille);

    // The preview: five fields of the first three records.
    zoneApercu_ = new QWidget(this);
    zoneApercu_->setObjectName("apercuZone");
    auto* g = new QGridLayout(zoneApercu_);
    auto* gauche = new QPushButton("<", zoneApercu_);
    gauche->setObjectName("gauche");
    auto* droite = new QPushButton(">", zoneApercu_);
    droite->setObjectName("droite");
    // Without focus of their own, the preview buttons leave it on the combo, so dernierCombo_
    // still names the one to fill.
    gauche->setFocusPolicy(Qt::NoFocus);
    droite->setFocusPolicy(Qt::NoFocus);
    for (int col = 0; col < 5; ++col) {
        entetes_[col] = new QPushButton(QString(QChar('A' + col)), zoneApercu_);
        entetes_[col]->setObjectName(QString("entete%1").arg(col));
        entetes_[col]->setFocusPolicy(Qt::NoFocus);
        g->addWidget(entetes_[col], 0, col);
        connect(entetes_[col], &QPushButton::clicked, this,
                [this, col] { ChoisirColonneApercu(col); });
        for (int r = 0; r < 3; ++r) {
            cellules_[r][col] = new QLabel(zoneApercu_);
            cellules_[r][col]->setObjectName(QString("cellule%1%2").arg(r).arg(col));
            cellules_[r][col]->setFrameShape(QFrame::StyledPanel);
            cellules_[r][col]->setMinimumWidth(80);
            g->addWidget(cellules_[r][col], r + 1, col);
        }
    }
    g->addWidget(gauche, 4, 0);
    g->addWidget(droite, 4, 4);
    connect(gauche, &QPushButton::clicked, this, [this] {
        premierChamp_ = std::max(0, premierChamp_ - 5);
        RemplirApercu();
    });
    connect(droite, &QPushButton::clicked, this, [this] {
        // Moves by five but stops where the last five fields are shown: with 12 fields the starts
        // are 0, 5, 7. With fewer than five fields the outer max keeps the start at 0.
        premierChamp_ = std::max(0, std::min(premierChamp_ + 5, table_.GetNbChamps() - 5));
        RemplirApercu();
    });
    zoneApercu_->hide();
    corps->addWidget(zoneApercu_);
    principal->addLayout(corps);

    auto* boutons = new QHBoxLayout;
    apercu_ = new QPushButton(QString::fromUtf8("&Aperçu ..."), this);
    apercu_->setObjectName("apercu");
    precedent_ = new QPushButton(QString::fromUtf8("<< &Précéd"), this);
    precedent_->setObjectName("precedent");
    suivant_ = new QPushButton("&Suivant >>", this);
    suivant_->setObjectName("suivant");
    importer_ = new QPushButton("&Importer", this);
    importer_->setObjectName("importer");
    auto* annuler = new QPushButton("A&nnuler", this);
    annuler->setObjectName("annuler");
    for (auto* b : {apercu_, precedent_, suivant_, importer_, annuler}) {
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }
    principal->addLayout(boutons);
    connect(apercu_, &QPushButton::clicked, this, [this] { BasculerApercu(); });
    // Saving comes first, since AfficherPage changes page_ and clears the combos.
    connect(precedent_, &QPushButton::clicked, this, [this] {
        SauverPage();
        AfficherPage(page_ - 1);
    });
    connect(suivant_, &QPushButton::clicked, this, [this] {
        SauverPage();
        AfficherPage(page_ + 1);
    });
    connect(importer_, &QPushButton::clicked, this, [this] { Importer(); });
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    // activated comes from a user's choice, not from setCurrentIndex, so filling a page does not
    // trigger this.
    connect(combos_[0], &QComboBox::activated, this, [this](int index) {
        if (page_ != 2) return;
        combos_[1]->setVisible(index != 0);
        libelles_[1]->setVisible(index != 0);
        // The minimum list has "<tous>" in front and the maximum list has not, so index - 1 is the
        // same ranking. Choosing a minimum thus resets the maximum to it.
        if (index > 0) combos_[1]->setCurrentIndex(index - 1);
    });
    // Remembers the last combo focused. Focus moving to another kind of widget leaves the value
    // alone.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* maintenant) {
        for (int k = 0; k < 8; ++k)
            if (maintenant == combos_[k]) dernierCombo_ = k;
    });
    AfficherPage(0);
    move(100, 100);
}

bool CAssistantDbf::Executer() {
    return exec() == QDialog::Accepted;
}

// Rebuilds the shared widgets for a page, clamped to 0..2, from the stored choices. What the
// combos held before is lost unless SauverPage ran.
void CAssistantDbf::AfficherPage(int page) {
    page_ = std::clamp(page, 0, 2);
    etape_->setText(QString("Etape %1/3 ").arg(page_ + 1) + QString::fromUtf8(instructions[page_]));
    const int nbChamps = table_.GetNbChamps();
    const int* choix = c_.reglages.pages[page_];
    for (int k = 0; k < 8; ++k) {
        QComboBox* cb = combos_[k];
        cb->clear();
        libelles_[k]->setText(QString::fromUtf8(libellesPages[page_][k]));
        bool visible = libellesPages[page_][k][0] != '\0';
        if (page_ < 2) {
            cb->addItem("<vide>");
            // Unreadable fields get an item too, so that index f + 1 stands for field f, and 0 for
            // none.
            for (int f = 0; f < nbChamps; ++f)
                cb->addItem(TypeLisible(table_.GetTypeChamp(f)) ? Q(table_.GetNomChamp(f))
                                                                : QString("------"));
            // A stored choice may lie beyond this table's fields; it then falls back to "<vide>".
            cb->setCurrentIndex(choix[k] > nbChamps ? 0 : choix[k]);
        } else if (k == 0) {
            cb->addItem("<tous>");
            for (auto& n : c_.classements)
                cb->addItem(Q(n));
        } else if (k == 1) {
            for (auto& n : c_.classements)
                cb->addItem(Q(n));
        } else if (k == 2) {
            cb->addItem("<tous>");
            if (!c_.v996 || IsTypeFF(c_))
                for (int d = 1; d <= 98; ++d)
                    cb->addItem(QString("%1").arg(d, 2, 10, QChar('0')));
        } else if (k == 4) {
            for (auto& n : c_.categories)
                cb->addItem(Q(n));
        }
        if (page_ == 2 && k != 3) cb->setCurrentIndex(choix[k] < cb->count() ? choix[k] : 0);
        if (page_ == 2 && k == 3) visible = false;
        // combos_[0] was filled and set earlier in this loop, so its index already tells whether a
        // minimum is chosen.
        if (page_ == 2 && k == 1) visible = combos_[0]->currentIndex() != 0;
        cb->setVisible(visible);
        libelles_[k]->setVisible(libellesPages[page_][k][0] != '\0' &&
                                 (page_ != 2 || k != 1 || visible));
    }
    club_->setVisible(page_ == 2);
    club_->setText(Q(c_.reglages.club));
    dos_->setVisible(page_ == 2);
    MettreAJourBoutons();
    // isVisibleTo also works from the constructor, when the dialog itself is not yet on screen and
    // isVisible would be false.
    for (int k = 0; k < 8; ++k)
        if (combos_[k]->isVisibleTo(this)) {
            combos_[k]->setFocus();
            dernierCombo_ = k;
            break;
        }
}

// Copies the combos of the current page into the settings, with 0 for hidden ones. The club text
// and the DOS box are not stored here but in Importer.
void CAssistantDbf::SauverPage() {
    for (int k = 0; k < 8; ++k)
        c_.reglages.pages[page_][k] =
            combos_[k]->isVisibleTo(this) ? combos_[k]->currentIndex() : 0;
    // The maximum keeps its index even while its combo is hidden by "<tous>"; the -1 of an empty
    // list becomes 0.
    if (page_ == 2)
        c_.reglages.pages[2][CLT_A] =
            combos_[1]->currentIndex() < 0 ? 0 : combos_[1]->currentIndex();
    if (page_ == 2) c_.reglages.pages[2][FILTRE_CLUB] = 0;
}

void CAssistantDbf::MettreAJourBoutons() {
    precedent_->setEnabled(page_ > 0);
    suivant_->setEnabled(page_ < 2);
    importer_->setEnabled(page_ == 2);
}

void CAssistantDbf::BasculerApercu() {
    bool montrer = !zoneApercu_->isVisible();
    zoneApercu_->setVisible(montrer);
    apercu_->setText(montrer ? QString::fromUtf8("... &Aperçu") : QString::fromUtf8("&Aperçu ..."));
    // Filled after being shown, because RemplirApercu returns at once while the zone is hidden.
    if (montrer) RemplirApercu();
    adjustSize();
}

void CAssistantDbf::RemplirApercu() {
    if (!zoneApercu_->isVisible()) return;
    // Reading a record changes the table's buffer and current record, although the dialog holds
    // the table as const. After a refill the table no longer stands where it did.
    auto& table = const_cast<dbase::CTableDbf&>(table_);
    for (int col = 0; col < 5; ++col) {
        const int champ = premierChamp_ + col;
        QString tete;
        if (champ < table.GetNbChamps())
            tete = TypeLisible(table.GetTypeChamp(champ))
                       ? Q(std::string(table.GetNomChamp(champ)).substr(0, 6))
                       : QString("------");
        entetes_[col]->setText(tete);
        for (int r = 0; r < 3; ++r) {
            QString v;
            // A cell stays blank when the field does not exist or the record cannot be read, so a
            // table of two records shows an empty third row. GetValeurColonne is given the column
            // counted from 1.
            if (champ < table.GetNbChamps() && table.LireEnregistrement(r + 1) == 0)
                v = Q(GetValeurColonne(table, dos_->isChecked(), champ + 1, 256));
            cellules_[r][col]->setText(v);
        }
    }
}

// Assigns the clicked column to the last focused combo, then moves to the next visible one, so
// successive clicks fill successive rows. The last page has no field choices and ignores clicks.
void CAssistantDbf::ChoisirColonneApercu(int colonne) {
    if (page_ == 2) return;
    const int champ = premierChamp_ + colonne;
    if (champ >= table_.GetNbChamps() || entetes_[colonne]->text() == "------") return;
    // With premierChamp_ 5 and column 2 the field is 7, and its item is 8 because "<vide>" comes
    // first.
    combos_[dernierCombo_]->setCurrentIndex(champ + 1);
    for (int k = dernierCombo_ + 1; k < 8; ++k)
        if (combos_[k]->isVisibleTo(this)) {
            combos_[k]->setFocus();
            dernierCombo_ = k;
            break;
        }
}

// Checks the stored settings, not the widgets, so Importer must save first. It runs with the last
// page displayed, which is why the focus goes to that page's controls.
bool CAssistantDbf::Verifier() {
    const auto& p = c_.reglages.pages;
    auto avertir = [this](const char* texte, QWidget* controle) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(texte));
        if (controle) controle->setFocus();
        return false;
    };
    // The minimum index counts "<tous>", the maximum does not. Minimum 4 is ranking 3, so maximum
    // 3 passes and 2 is refused.
    if (p[2][CLT_DE] != 0 && p[2][CLT_A] < p[2][CLT_DE] - 1)
        return avertir("Le classement maximum doit être supérieur au classement minimum",
                       combos_[1]);
    // From here on, a filter needs the field it tests: ranking, postcode, year or club must have
    // been mapped on the earlier pages.
    if (p[2][CLT_DE] != 0 && p[1][CLT_SIMPLE] == 0)
        return avertir("Le champ \"Clt simple\" n'a pas été sectionné (page 2/3)", combos_[0]);
    if (p[2][DEPARTEMENT] != 0 && p[0][CODE_POSTAL] == 0)
        return avertir("Le champ \"Code Postal\" n'a pas été sectionné (page 1/3)", combos_[2]);
    if (p[2][CATEGORIE] != 0 && p[1][ANNEE] == 0)
        return avertir("Le champ \"Année\" n'a pas été sectionné (page 2/3)", combos_[4]);
    if (!c_.reglages.club.empty() && p[1][CLUB] == 0)
        return avertir("Le champ \"Club\" n'a pas été sectionné (page 2/3)", club_);
    bool vide = true;
    for (int page = 0; page < 2; ++page)
        for (int k = 0; k < 8; ++k)
            vide = vide && p[page][k] == 0;
    if (vide) return avertir("Pages 1/3 et 2/3, tous les champs sont vides", combos_[0]);
    return true;
}

// The settings are written before the check, so a refused import leaves the dialog open with them
// already stored.
void CAssistantDbf::Importer() {
    SauverPage();
    c_.reglages.club = vtr::utf8ToCp1252(club_->text().toUpper().toStdString());
    c_.reglages.dos = dos_->isChecked();
    if (Verifier()) accept();
}

CProgressionDbf::CProgressionDbf(const std::string& genre, QWidget* parent) : QDialog(parent) {
    setObjectName("progressionDbf");
    setWindowTitle(QString("Importer un fichier ") + Q(genre));
    auto* l = new QVBoxLayout(this);
    texte_ = new QLabel("Importation en cours ...", this);
    texte_->setObjectName("texte");
    l->addWidget(texte_);
    auto* barre = new BarreProgression(this);
    barre->setMinimumSize(300, 18);
    barre_ = barre;
    l->addWidget(barre_);
}

// An empty total shows a full bar. Events are handled on multiples of 64 and at the end: for 200
// records at 0, 64, 128, 192 and 200 if each count is reported.
void CProgressionDbf::Avancer(std::uint32_t fait, std::uint32_t total) {
    static_cast<BarreProgression*>(barre_)->SetFraction(total ? static_cast<double>(fait) / total
                                                              : 1.0);
    // User input is held back, so a click or key cannot start another action in the middle of the
    // import.
    if (fait % 64 == 0 || fait == total)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CProgressionDbf::Terminer() {
    texte_->setText("PATIENTEZ !!!");
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    close();
}

} // namespace vtr::filtredbf
