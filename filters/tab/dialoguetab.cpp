/*
 * Builds the dialog that edits a text layout above a sample and gives the result back. The field
 * box holds the columns and the selection, while the radio buttons decide the separator it splits
 * at. The edit buttons change the box and then call MettreAJour, which works out afresh which
 * controls are enabled. GetDisposition finally reads the layout from the widgets, so no separate
 * copy is kept in step.
 */
#include "filters/tab/dialoguetab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "filters/tab/fieldbox.h"
#include "platform/codepage.h"

namespace vtr::filtretab {

namespace {

QString Q(std::string_view t) {
    return QString::fromStdString(vtr::cp1252ToUtf8(t));
}

// The first character in Windows-1252, or 0 for an empty field, which callers take as no
// character.
char Premier(const QLineEdit* e) {
    const std::string t = vtr::utf8ToCp1252(e->text().toStdString());
    return t.empty() ? 0 : t[0];
}

} // namespace

CDialogueTab::CDialogueTab(const Disposition& d, int genresOfferts, const std::string& echantillon,
                           bool export_, QWidget* parent)
    : QDialog(parent) {
    setObjectName("dialogueTab");
    setWindowTitle(export_ ? "Exportation" : "Importation");
    auto* principal = new QVBoxLayout(this);
    auto* groupe = new QGroupBox(QString::fromUtf8("Paramètres d'importation / exportation"), this);
    auto* g = new QGridLayout(groupe);
    const char* textes[3] = {"Longueur fixe", "Délimité par des tabulations", "Délimité par :"};
    const char* noms[3] = {"longueurFixe", "tabulations", "delimite"};
    // The button's index is the TypeFichier value; Type and ChoisirType both rely on that.
    for (int i = 0; i < 3; ++i) {
        types_[i] = new QRadioButton(QString::fromUtf8(textes[i]), groupe);
        types_[i]->setObjectName(noms[i]);
        g->addWidget(types_[i], i, 0);
        connect(types_[i], &QRadioButton::clicked, this, [this, i] { ChoisirType(i); });
    }
    delimiteur_ = new QLineEdit(groupe);
    delimiteur_->setObjectName("delimiteur");
    delimiteur_->setMaxLength(1);
    delimiteur_->setMaximumWidth(40);
    // A layout without a separator shows a semicolon, the same fallback that GetDisposition uses.
    delimiteur_->setText(Q(std::string(1, d.separateur ? d.separateur : ';')));
    g->addWidget(delimiteur_, 2, 1);
    avecGuillemet_ = new QCheckBox(QString::fromUtf8("Séparateur de chaînes :"), groupe);
    avecGuillemet_->setObjectName("avecGuillemet");
    avecGuillemet_->setChecked(d.guillemet != 0);
    g->addWidget(avecGuillemet_, 3, 0);
    guillemet_ = new QLineEdit(groupe);
    guillemet_->setObjectName("guillemet");
    guillemet_->setMaxLength(1);
    guillemet_->setMaximumWidth(40);
    // Without quoting in the layout, a double quote is proposed, ready for when the box is ticked.
    guillemet_->setText(d.guillemet ? Q(std::string(1, d.guillemet)) : QString("\""));
    g->addWidget(guillemet_, 3, 1);
    g->setColumnStretch(2, 1);
    principal->addWidget(groupe);

    principal->addWidget(new QLabel("Enregistrement", this));
    boite_ = new CFieldBox(this);
    boite_->setObjectName("champs");
    boite_->SetColonnes(d.colonnes);
    boite_->SetEchantillon(echantillon);
    principal->addWidget(boite_, 1);

    auto* edition = new QHBoxLayout;
    genres_ = new QComboBox(this);
    genres_->setObjectName("genres");
    // Items are added in Genre order, so a combo index can be used directly as a kind.
    for (int i = 0; i < genresOfferts; ++i)
        genres_->addItem(Q(NomGenre(i)));
    // No kind is chosen at first, which keeps the button for new columns disabled until the user
    // picks one or selects a column.
    genres_->setCurrentIndex(-1);
    edition->addWidget(genres_, 1);
    nouveau_ = new QPushButton("&Nouveau", this);
    nouveau_->setObjectName("nouveau");
    modifie_ = new QPushButton("&Modifie", this);
    modifie_->setObjectName("modifie");
    supprime_ = new QPushButton("&Supprime", this);
    supprime_->setObjectName("supprime");
    for (auto* b : {nouveau_, modifie_, supprime_}) {
        // In a dialog, push buttons are auto-default unless told otherwise; this keeps Enter from
        // triggering a column edit instead of OK.
        b->setAutoDefault(false);
        edition->addWidget(b);
    }
    principal->addLayout(edition);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setObjectName("ok");
    boutons->button(QDialogButtonBox::Cancel)->setText("Annuler");
    boutons->button(QDialogButtonBox::Cancel)->setObjectName("annuler");
    principal->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(nouveau_, &QPushButton::clicked, this, [this] { Nouveau(); });
    connect(modifie_, &QPushButton::clicked, this, [this] { Modifie(); });
    connect(supprime_, &QPushButton::clicked, this, [this] { Supprime(); });
    connect(avecGuillemet_, &QCheckBox::toggled, this, [this] { MettreAJour(); });
    connect(genres_, &QComboBox::currentIndexChanged, this, [this] { MettreAJour(); });
    connect(delimiteur_, &QLineEdit::textChanged, this, [this] {
        // Typing under another type changes nothing in the box; ChoisirType reads the field when
        // this type is chosen.
        if (Type() == DELIMITE) boite_->SetSeparateur(Premier(delimiteur_));
    });
    // Shows the kind of the selected column, or no item when the kind lies beyond those offered to
    // this host. Without a selection the combo keeps its kind, so that it can still be applied to
    // a range. The update is called explicitly because the combo signals only a change of index.
    boite_->selectionChangee = [this] {
        const int s = boite_->GetSelection();
        if (s >= 0)
            genres_->setCurrentIndex(boite_->GetGenre(s) < genres_->count() ? boite_->GetGenre(s)
                                                                            : -1);
        MettreAJour();
    };
    // Comes after every widget and connection exists, since the update touches them all.
    // setChecked doesn't emit clicked, so ChoisirType has to be called by hand; the type must be 0
    // to 2.
    types_[d.type]->setChecked(true);
    ChoisirType(d.type);
    resize(640, 360);
}

int CDialogueTab::Type() const {
    for (int i = 0; i < 3; ++i)
        if (types_[i]->isChecked()) return i;
    return LONGUEUR_FIXE;
}

void CDialogueTab::ChoisirType(int type) {
    boite_->SetSeparateur(type == LONGUEUR_FIXE ? 0
                          : type == TABULATIONS ? '\t'
                                                : Premier(delimiteur_));
    MettreAJour();
}

// Derives each enabled state from the current widgets alone, so it can be called at any time after
// construction.
void CDialogueTab::MettreAJour() {
    const int type = Type();
    delimiteur_->setEnabled(type == DELIMITE);
    avecGuillemet_->setEnabled(type == DELIMITE);
    guillemet_->setEnabled(type == DELIMITE && avecGuillemet_->isChecked());
    const bool genre = genres_->currentIndex() >= 0;
    const bool colonne = boite_->GetSelection() >= 0;
    // In a fixed-width layout, columns come from a marked range instead. The column limit is
    // enforced here.
    nouveau_->setEnabled(genre && type != LONGUEUR_FIXE &&
                         boite_->GetNbColonnes() < static_cast<int>(kColonnesMax));
    // Either a selected column, or a marked range together with a chosen kind in a fixed-width
    // layout.
    modifie_->setEnabled(colonne || (type == LONGUEUR_FIXE && boite_->GetPlage() >= 0 && genre));
    supprime_->setEnabled(colonne);
}

void CDialogueTab::Nouveau() {
    const int s = boite_->GetSelection();
    // The new column goes after the selected one and takes its width; without a selection it goes
    // first, 8 wide.
    const int largeur = s >= 0 ? boite_->GetLargeur(s) : 8;
    const int position = s >= 0 ? s + 1 : 0;
    const int ici = boite_->InsererColonne(position, largeur, genres_->currentIndex());
    if (ici >= 0) boite_->SetSelection(ici);
    MettreAJour();
}

// Lays one column of the given kind over the range from debut up to, but not including, fin,
// cutting the columns it overlaps so that the text after it keeps its position. With A and B each
// 10 wide and the range 5 to 12, the result is A 5, the new column 7, B 8: still 20 in all.
std::vector<Colonne> CDialogueTab::RemplacerPlage(std::vector<Colonne> colonnes, int debut, int fin,
                                                  int genre) {
    std::vector<Colonne> r;
    int x = 0;
    bool insere = false;
    for (const Colonne& c : colonnes) {
        const int d = x, f = x + c.largeur;
        x = f;
        // Columns wholly outside the range are copied unchanged.
        if (f <= debut || d >= fin) {
            if (d >= fin && !insere) {
                r.push_back({genre, fin - debut});
                insere = true;
            }
            r.push_back(c);
            continue;
        }
        // What sticks out to the left keeps its kind, and so does what sticks out to the right
        // below. A column wider than the range on both sides is therefore split in two around the
        // new one.
        if (d < debut) r.push_back({c.genre, debut - d});
        if (!insere) {
            r.push_back({genre, fin - debut});
            insere = true;
        }
        if (f > fin) r.push_back({c.genre, f - fin});
    }
    // The range lies past the last column. Any gap is filled with an AUCUN column: with columns
    // ending at 20 and the range 25 to 30, a filler of 5 comes before the new column of 5.
    if (!insere) {
        if (debut > x) r.push_back({AUCUN, debut - x});
        r.push_back({genre, fin - debut});
    }
    // Splitting can exceed the limit; the columns furthest right are then dropped.
    if (r.size() > kColonnesMax) r.resize(kColonnesMax);
    return r;
}

void CDialogueTab::Modifie() {
    const int s = boite_->GetSelection();
    const int genre = genres_->currentIndex();
    if (s >= 0) {
        // A selected column takes priority over a range, and only its kind changes, not its width.
        if (genre >= 0) boite_->SetGenre(s, genre);
    } else if (const int plage = boite_->GetPlage(); plage >= 0 && genre >= 0) {
        // The range is packed in one number, the start in the low 16 bits and the end above:
        // 786437 is 12 * 65536 + 5, or 5 to 12.
        const int debut = plage % 65536, fin = plage / 65536;
        auto colonnes = RemplacerPlage(boite_->Colonnes(), debut, fin, genre);
        boite_->SetColonnes(colonnes);
        // Finds the new column by adding up widths until the start of the range is reached, since
        // the replacement may have shifted the indexes.
        int x = 0;
        for (int i = 0; i < static_cast<int>(colonnes.size());
             x += colonnes[static_cast<std::size_t>(i)].largeur, ++i)
            if (x == debut) {
                boite_->SetSelection(i);
                break;
            }
    }
    MettreAJour();
}

void CDialogueTab::Supprime() {
    const int s = boite_->GetSelection();
    if (s < 0) return;
    // Removing a column from the middle of a fixed-width layout would shift all that follow, so it
    // becomes an AUCUN column of the same width. The last one can go, as can any column in a
    // separated layout.
    if (Type() == LONGUEUR_FIXE && s + 1 < boite_->GetNbColonnes()) {
        boite_->SetGenre(s, AUCUN);
        boite_->SetSelection(s);
    } else {
        boite_->SupprimerColonne(s);
        // Moves to the previous column; after removing the first this passes -1, the side of zero
        // that the tests here read as no selection.
        boite_->SetSelection(s - 1);
    }
    MettreAJour();
}

Disposition CDialogueTab::GetDisposition() const {
    Disposition d;
    d.type = Type();
    d.separateur = Premier(delimiteur_);
    if (!d.separateur) d.separateur = ';';
    // Quoting is off, stored as 0, both when the box is unticked and when its field is empty.
    d.guillemet = avecGuillemet_->isChecked() ? Premier(guillemet_) : 0;
    d.colonnes = boite_->Colonnes();
    return d;
}

} // namespace vtr::filtretab
