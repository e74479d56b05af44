#pragma once
// The field box: the record layout drawn over a sample of the file, each
// column under the name of its kind. A click selects a column, a drag in
// the fixed-width layout a range of characters, a drag of a column's right
// edge in the header its width. Its operations keep the numbers of the
// messages the dialog sends it (1024 to 1040).

#include <QAbstractScrollArea>

#include <functional>
#include <string>
#include <vector>

#include "filters/tab/colonnestab.h"

namespace vtr::filtretab {

class CFieldBox : public QAbstractScrollArea {
public:
    enum Message {
        FB_GETSEL = 1024,
        FB_SETSEL,
        FB_GETCOUNT,
        FB_SETTYPE,
        FB_GETTYPE,
        FB_ADDFIELD,
        FB_INSERTFIELD,
        FB_DELETEFIELD,
        FB_RESETCONTENT,
        FB_SETWIDTH,
        FB_GETWIDTH,
        FB_SETSCROLL,
        FB_GETRANGE,
        FB_SETRANGE,
        FB_SETSEPARATOR,
        FB_GETSEPARATOR,
        FB_ENSUREVISIBLE,
    };

    explicit CFieldBox(QWidget* parent = nullptr);

    // Every change of selection (the command notification of code 1).
    std::function<void()> selectionChangee;

    // One entry for every message: a and b are its two arguments.
    int Envoyer(int message, int a = 0, int b = 0);

    int GetSelection() const { return selection_; }
    void SetSelection(int colonne);
    int GetNbColonnes() const { return static_cast<int>(colonnes_.size()); }
    void SetGenre(int colonne, int genre);
    int GetGenre(int colonne) const;
    void AjouterColonne(int largeur, int genre);
    // At that position (255: at the end); -1 when the box is full.
    int InsererColonne(int position, int largeur, int genre);
    void SupprimerColonne(int colonne);
    void SupprimerTout();
    void SetLargeur(int colonne, int largeur);
    int GetLargeur(int colonne) const;
    void AjusterDefilement(int largeurTotale);
    // start + end x 65536, -1 without a range or outside the fixed layout.
    int GetPlage() const;
    void SetPlage(int debut, int fin);
    void SetSeparateur(char separateur);
    char GetSeparateur() const { return separateur_; }
    void MontrerColonne(int colonne);

    // The sample (Windows-1252), at most 255 characters.
    void SetEchantillon(const std::string& texte);
    const std::vector<Colonne>& Colonnes() const { return colonnes_; }
    void SetColonnes(const std::vector<Colonne>& colonnes);

    // Where things are drawn (tests and the mouse).
    int LargeurCaractere() const;
    int HauteurEntete() const;
    int DebutColonne(int colonne) const; // in characters

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    QSize sizeHint() const override;

private:
    int CaractereEn(int x) const;
    int ColonneEn(int caractere) const;
    int BordEn(int x) const;
    int LargeurTotale() const;
    void Notifier();

    std::vector<Colonne> colonnes_;
    std::vector<std::string> lignes_;
    int selection_ = -1;
    int plageDebut_ = -1, plageFin_ = -1;
    char separateur_ = 0;
    int redimensionnee_ = -1;
    int ancreGlisse_ = -1;
    bool glisse_ = false;
};

} // namespace vtr::filtretab
