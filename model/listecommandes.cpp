/*
 * Holds done and undone commands in one vector, divided by m_Courante: the entries up to that
 * index are done, and those after it can be redone. Executer, Annuler and Refaire share one path:
 * they refuse to start while a command is running, run the command under a flag and a wait cursor,
 * and only then move the index or change the vector. The menu texts are derived from the two
 * commands on either side of that division, so a change to the history has to end in
 * MettreAJourMenus.
 */
#include "model/listecommandes.h"

#include <algorithm>

#include "model/commande.h"

namespace {

// The wait cursor for the life of the object, when a window is attached.
class CAttente {
public:
    // The pointer is copied, so FinAttente reaches the window that got DebutAttente even if
    // AttacherMenus changes m_Fenetre while the command runs. That window must outlive the
    // command.
    explicit CAttente(IFenetreCommandes* fenetre) : m_Fenetre(fenetre) {
        if (m_Fenetre) m_Fenetre->DebutAttente();
    }
    ~CAttente() {
        if (m_Fenetre) m_Fenetre->FinAttente();
    }
    CAttente(const CAttente&) = delete;
    CAttente& operator=(const CAttente&) = delete;

private:
    IFenetreCommandes* m_Fenetre;
};

// Raises a flag for one scope and lowers it on the way out, also when the command throws; a flag
// left up would make the history refuse every later request. It writes false instead of the former
// value, so callers test the flag first.
class CGarde {
public:
    explicit CGarde(bool& drapeau) : m_Drapeau(drapeau) { m_Drapeau = true; }
    ~CGarde() { m_Drapeau = false; }
    CGarde(const CGarde&) = delete;
    CGarde& operator=(const CGarde&) = delete;

private:
    bool& m_Drapeau;
};

} // namespace

CListeCommandes::CListeCommandes() = default;

CListeCommandes::~CListeCommandes() {
    m_Commandes.clear();
}

void CListeCommandes::Supprimer(std::size_t debut) {
    // Newest first, as they were made.
    while (m_Commandes.size() > debut)
        m_Commandes.pop_back();
}

bool CListeCommandes::Executer(std::unique_ptr<CCommande> commande) {
    if (!commande || m_EnCours) return false;
    bool resultat;
    {
        // Destruction runs in reverse order: the wait cursor ends while the flag is still up, so a
        // request made from FinAttente is refused too.
        CGarde garde(m_EnCours);
        CAttente attente(m_Fenetre);
        resultat = commande->Executer();
    }
    if (!resultat) return false;
    // The undone commands go first, so that a full history never loses a
    // command that is still done to keep one that was undone.
    Supprimer(static_cast<std::size_t>(m_Courante + 1));
    // Room is made before the push: with a depth of 10 and 10 commands done, the oldest goes and
    // the new one lands at index 9. Several may have to go when SetNbMax lowered the depth during
    // a command, because Vider then kept the history.
    while (!m_Commandes.empty() && static_cast<int>(m_Commandes.size()) >= m_NbMax)
        m_Commandes.erase(m_Commandes.begin());
    m_Commandes.push_back(std::move(commande));
    m_Courante = static_cast<int>(m_Commandes.size()) - 1;
    MettreAJourMenus();
    return true;
}

bool CListeCommandes::Annuler() {
    if (!IsAnnulable() || m_EnCours) return false;
    bool resultat;
    {
        CGarde garde(m_EnCours);
        CAttente attente(m_Fenetre);
        resultat = m_Commandes[static_cast<std::size_t>(m_Courante)]->Annuler();
    }
    // After a failed undo the index stays, so the same command is still the last one done and can
    // be tried again.
    if (!resultat) return false;
    --m_Courante;
    MettreAJourMenus();
    return true;
}

bool CListeCommandes::Refaire() {
    if (!IsRefaisable() || m_EnCours) return false;
    const std::size_t suivante = static_cast<std::size_t>(m_Courante + 1);
    bool resultat;
    {
        CGarde garde(m_EnCours);
        CAttente attente(m_Fenetre);
        resultat = m_Commandes[suivante]->Refaire();
    }
    if (resultat) {
        ++m_Courante;
    } else {
        // The index has not moved, so cutting from m_Courante + 1 leaves the last command done at
        // the end of the vector.
        Supprimer(suivante);
    }
    MettreAJourMenus();
    return resultat;
}

bool CListeCommandes::IsAnnulable() const {
    return m_Courante >= 0 && m_Commandes[static_cast<std::size_t>(m_Courante)]->IsAnnulable();
}

bool CListeCommandes::IsRefaisable() const {
    return m_Courante + 1 < static_cast<int>(m_Commandes.size());
}

// While a command runs Vider does nothing, and only the menus are rewritten.
void CListeCommandes::Reinitialiser() {
    Vider();
    MettreAJourMenus();
}

void CListeCommandes::Vider() {
    // A command that is running is never deleted under itself.
    if (m_EnCours) return;
    Supprimer(0);
    m_Courante = -1;
}

void CListeCommandes::SetNbMax(int nb) {
    // A request for 3 becomes 4 and one for 500 becomes 100. The comparison below uses the clamped
    // value, so asking for the depth already in force keeps the history.
    nb = std::clamp(nb, NB_MAX_MIN, NB_MAX_MAX);
    if (nb == m_NbMax) return;
    m_NbMax = nb;
    Reinitialiser();
}

const CCommande* CListeCommandes::GetCourante() const {
    return m_Courante >= 0 ? m_Commandes[static_cast<std::size_t>(m_Courante)].get() : nullptr;
}

const CCommande* CListeCommandes::GetSuivante() const {
    return IsRefaisable() ? m_Commandes[static_cast<std::size_t>(m_Courante + 1)].get() : nullptr;
}

std::string CListeCommandes::Remplir(const std::string& format, std::string_view texte) {
    std::string resultat = format;
    // The name goes in verbatim and is not scanned again, so a "%s" inside it stays as text.
    if (const auto p = resultat.find("%s"); p != std::string::npos) resultat.replace(p, 2, texte);
    return resultat;
}

void CListeCommandes::AttacherMenus(IFenetreCommandes* fenetre, std::uint32_t idAnnuler,
                                    std::uint32_t idRefaire) {
    m_Fenetre = fenetre;
    m_IdAnnuler = idAnnuler;
    m_IdRefaire = idRefaire;
    if (!m_Fenetre) return;
    const auto format = [&](std::uint32_t id) {
        std::string texte = m_Fenetre->GetTexteMenu(id).substr(0, LONGUEUR_FORMAT_MAX);
        // A menu text without a placeholder gets one at its end: "Undo" becomes "Undo %s".
        if (texte.find("%s") == std::string::npos) texte += " %s";
        return texte;
    };
    m_FormatAnnuler = format(m_IdAnnuler);
    m_FormatRefaire = format(m_IdRefaire);
    ModifierMenu(m_IdAnnuler, Remplir(m_FormatAnnuler, ""), IsAnnulable());
    ModifierMenu(m_IdRefaire, Remplir(m_FormatRefaire, ""), IsRefaisable());
}

void CListeCommandes::MettreAJourMenus() {
    if (!m_Fenetre) return;
    if (const CCommande* courante = GetCourante())
        ModifierMenu(m_IdAnnuler, Remplir(m_FormatAnnuler, courante->GetNom()),
                     courante->IsAnnulable());
    else
        ModifierMenu(m_IdAnnuler, Remplir(m_FormatAnnuler, ""), false);
    if (const CCommande* suivante = GetSuivante())
        ModifierMenu(m_IdRefaire, Remplir(m_FormatRefaire, suivante->GetNom()), true);
    else
        ModifierMenu(m_IdRefaire, Remplir(m_FormatRefaire, ""), false);
}

void CListeCommandes::ModifierMenu(std::uint32_t id, std::string_view texte, bool actif) {
    if (m_Fenetre) m_Fenetre->SetMenu(id, texte, actif);
}
