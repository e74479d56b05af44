/*
 * Shows the export options in a modal dialog and copies the choices back once the user accepts.
 * AfficherOptions builds the widgets from the options, runs the dialog, then reads the widgets
 * into the same structure. Each radio button's position in its group is the stored value, so
 * reordering the texts changes what the saved options mean. Literals and template names are UTF-8,
 * while the dates and the stored template are Windows-1252 and are converted on the way.
 */
#include "filters/js/dialogueoptions.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/codepage.h"

namespace vtr::js {
namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// QString::fromStdString expects UTF-8, so the text is converted first; accents would be lost
// otherwise.
QString D1252(const std::string& t) {
    return QString::fromStdString(cp1252ToUtf8(t));
}

// A group of radio buttons whose position in the group is the choice.
QButtonGroup* Choix(QWidget* parent, QVBoxLayout* layout, const char* nom,
                    std::initializer_list<const char*> textes, int choisi) {
    auto* groupe = new QButtonGroup(parent);
    int n = 0;
    for (const char* t : textes) {
        auto* b = new QRadioButton(U(t), parent);
        // Names such as "champs0" and "champs1" let a button be found by its group and position.
        b->setObjectName(QString::fromLatin1(nom) + QString::number(n));
        groupe->addButton(b, n);
        layout->addWidget(b);
        ++n;
    }
    // A choice outside the group finds no button and leaves them all unchecked, which is later
    // read back as 0.
    if (QAbstractButton* b = groupe->button(choisi)) b->setChecked(true);
    return groupe;
}

} // namespace

// On cancel it returns false and leaves o unchanged. debut and fin serve only for the hint about
// dates; they do not limit what can be typed.
bool AfficherOptions(QWidget* parent, OptionsJs& o, bool verrou,
                     const std::vector<std::string>& modeles, const std::string& debut,
                     const std::string& fin) {
    // The dialog lives on the stack and owns the widgets created below, so they are all deleted
    // when the function returns.
    QDialog d(parent);
    d.setObjectName("dialogue102");
    d.setWindowTitle(U("Exporter un fichier JavaScript pour des pages DHTML"));
    auto* principal = new QVBoxLayout(&d);

    auto* tableaux = new QGroupBox(U("Tableaux"), &d);
    auto* lt = new QVBoxLayout(tableaux);
    QButtonGroup* tab =
        Choix(tableaux, lt, "tableaux",
              {"Tous les t&ableaux", "Seulement les tableaux &verrouillés"}, o.tabVerrou);
    // Without locks the choice is shown but cannot be changed, and 0 is stored on acceptance
    // whatever was checked.
    for (QAbstractButton* b : tab->buttons())
        b->setEnabled(verrou);
    principal->addWidget(tableaux);

    auto* joueurs = new QGroupBox(U("Liste des Joueurs"), &d);
    auto* lj = new QVBoxLayout(joueurs);
    QButtonGroup* sel = Choix(joueurs, lj, "joueurs",
                              {"Tous les &Joueurs", "Seulement les joueurs &inscrits à une épreuve",
                               "Seulement les joueurs &programmés dans un tableau"},
                              o.jouSel);
    lj->addWidget(new QLabel(U("Champs des joueurs à exporter :"), joueurs));
    QButtonGroup* champs = Choix(joueurs, lj, "champs",
                                 {"&Tous les champs (Adresse, Téléphones, etc...)",
                                  "Nom, Prénom, Classement, Club, &Date de nais., Licence",
                                  "&Nom, Prénom, Classement"},
                                 o.jouChamps);
    principal->addWidget(joueurs);

    auto* matches = new QGroupBox(U("Planification des Matches"), &d);
    auto* lm = new QVBoxLayout(matches);
    auto* tous = new QRadioButton(U("Tous les Matches"), matches);
    tous->setObjectName("matches0");
    auto* jusque = new QRadioButton(U("Les matches programmés jusqu'au :"), matches);
    jusque->setObjectName("matches1");
    // Built by hand instead of through Choix because the second button shares its line with the
    // date field; the ids 0 and 1 still match matchSel.
    auto* selMatch = new QButtonGroup(matches);
    selMatch->addButton(tous, 0);
    selMatch->addButton(jusque, 1);
    (o.matchSel ? jusque : tous)->setChecked(true);
    lm->addWidget(tous);
    auto* ligneDate = new QHBoxLayout;
    ligneDate->addWidget(jusque);
    auto* date = new QLineEdit(QString::fromStdString(TexteDateOption(o.matchJour)), matches);
    date->setObjectName("date");
    date->setPlaceholderText(U("JJ/MM/AAAA"));
    date->setMaxLength(10);
    ligneDate->addWidget(date);
    auto* aide = new QPushButton(U("..."), matches);
    aide->setObjectName("aideDate");
    aide->setFixedWidth(aide->fontMetrics().horizontalAdvance("....") + 16);
    ligneDate->addWidget(aide);
    lm->addLayout(ligneDate);
    QObject::connect(aide, &QPushButton::clicked, &d, [&d, debut, fin] {
        QMessageBox::information(
            &d, U("Exportation d'un fichier JavaScript"),
            U("Tapez une date entre le %1 et le %2").arg(D1252(debut), D1252(fin)));
    });
    lm->addWidget(new QLabel(U("Champs des matches programmés à exporter :"), matches));
    QButtonGroup* planning =
        Choix(matches, lm, "planning", {"Jour, Heure et Co&urt", "Jour et &Heure", "J&our"},
              o.matchChamps);
    principal->addWidget(matches);

    auto* ligneModele = new QHBoxLayout;
    auto* etiquette = new QLabel(U("Modèle &HTML:"), &d);
    auto* modele = new QComboBox(&d);
    modele->setObjectName("modele");
    etiquette->setBuddy(modele);
    // This first entry carries no data; position 0 stands for no template when the choice is read
    // back.
    modele->addItem(U("<aucun>"));
    for (const std::string& m : modeles) {
        modele->addItem(QString::fromStdString(m), QString::fromStdString(m));
        // Compared in UTF-8, the form of the list. A stored template that is no longer listed
        // leaves the first entry selected.
        if (!o.modele.empty() && cp1252ToUtf8(o.modele) == m)
            modele->setCurrentIndex(modele->count() - 1);
    }
    ligneModele->addWidget(etiquette);
    ligneModele->addWidget(modele, 1);
    principal->addLayout(ligneModele);

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    boutons->button(QDialogButtonBox::Ok)->setText(U("OK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(U("Annuler"));
    QObject::connect(boutons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    principal->addWidget(boutons);

    if (d.exec() != QDialog::Accepted) return false;
    // checkedId gives -1 when nothing is checked; std::max turns that into the first choice.
    o.tabVerrou = verrou ? std::max(tab->checkedId(), 0) : 0;
    o.jouSel = std::max(sel->checkedId(), 0);
    o.jouChamps = std::max(champs->checkedId(), 0);
    o.matchSel = std::max(selMatch->checkedId(), 0);
    o.matchChamps = std::max(planning->checkedId(), 0);
    // The date is read even when all matches are chosen, so what was typed is kept.
    o.matchJour = LireDateOption(date->text().toStdString());
    // Takes the entry's data, not its position, because the list of templates may differ next
    // time.
    o.modele = modele->currentIndex() > 0
                   ? utf8ToCp1252(modele->currentData().toString().toStdString())
                   : std::string();
    return true;
}

} // namespace vtr::js
