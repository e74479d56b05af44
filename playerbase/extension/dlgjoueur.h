#pragma once
// The two dialogs on one base player: the note (132) and the edit (101).

#include <QDialog>
#include <string>
#include <vector>

#include "plugin-sdk/recordsjoueur.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vtr::playerbase {

// The note: the comment's text after "<!>". Note() gives what to store:
// "<!>" and the text, or empty.
class DlgNote : public QDialog {
public:
    DlgNote(const DllJoueur& joueur, QWidget* parent);
    std::string Note() const;

private:
    QLineEdit* texte_;
};

// The player edit. accept() writes the controls back into the record.
class DlgJoueur : public QDialog {
public:
    DlgJoueur(DllJoueur& joueur, const std::vector<std::string>& classements,
              const std::vector<std::string>& clubs, bool nouveauHote, QWidget* parent);
    void accept() override;

private:
    DllJoueur& joueur_;
    bool nouveau_;
    QLineEdit *nom_, *prenom_, *adresse1_, *adresse2_, *codePostal_, *ville_, *naissance_,
        *licence_, *email_, *nation_, *telephone1_, *telephone2_;
    QComboBox *simple_, *double_, *club_;
    QCheckBox *etranger_, *assimile_;
};

} // namespace vtr::playerbase
