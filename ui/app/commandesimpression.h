#pragma once
// The print, preview and print set-up commands of the main program: the
// current tournament's job from what the frame's panes show, on the printer
// and page the set-up chose (the default printer before it).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/impression.h"

class CDocVantrel;
class QPrinter;
class QWidget;

namespace vtr {

class CFrameTennis;
class CHote;
struct EtatCommande;

// What the frame's panes show, read as a plug-in reads it, with the rows
// of the player list.
SelectionCadre LireSelectionCadre(const CFrameTennis& frame, const CDocVantrel& document,
                                  std::vector<int> lignesListe);

class CCommandesImpression {
public:
    CCommandesImpression(CHote& hote, std::string cheminParametres);
    ~CCommandesImpression();

    // False when the command is not a print command.
    bool Executer(std::uint32_t id, CFrameTennis* frame, CDocVantrel* document,
                  std::vector<int> lignesListe);
    bool MettreAJour(std::uint32_t id, CDocVantrel* document, EtatCommande& etat) const;
    bool IsEnCours() const { return m_EnCours; }
    // The printer and page the set-up chose, null before it.
    QPrinter* GetReglages() const { return m_Reglages.get(); }

private:
    void Configurer(QWidget* parent);

    CHote& m_Hote;
    std::unique_ptr<QPrinter> m_Reglages;
    std::string m_CheminParametres;
    bool m_EnCours = false;
};

} // namespace vtr
