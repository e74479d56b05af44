#pragma once
// Dialog 103: what the program is, from its own version block, with the
// extensions web site's address.

#include <QDialog>
#include <string>

class QLabel;

namespace vtr::rankweb {

class CDlgAProposUtilitaire : public QDialog {
    Q_OBJECT
public:
    enum Controle {
        kSite = 1005,
        kAvertissement = 1015,
        kVersion = 1093,
        kMentions = 1094,
        kCommentaires = 1095,
    };

    // nomProgramme: for the caption; site and aide: addresses.
    CDlgAProposUtilitaire(const QString& nomProgramme, const QString& site, const QString& aide,
                          QWidget* parent = nullptr);

    QLabel* Controle(int id) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QString m_Site;
    QString m_Aide;
    QLabel* m_LabelSite;
};

// A value of the running program's version block ("ProductVersion",
// "Comments", "LegalCopyright"), Windows-1252; empty when absent.
std::string GetValeurVersion(const std::string& cle);

} // namespace vtr::rankweb
