#pragma once
// One instance per user: the first start listens on a local socket named
// after the main window class, "VTRMainWndClass", in the user's runtime
// folder; a later start hands it its request and ends. Requests are one
// line each: "activate", "open PATH" (an absolute path), "close" (the
// self-updater's); the answer is "ok" or "refused". A socket left by a
// killed instance is taken over.

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace vtr {

inline constexpr const char* kNomInstance = "VTRMainWndClass";

// The socket's path: $XDG_RUNTIME_DIR/VTRMainWndClass, else a per-user
// name in the temporary folder.
QString CheminInstance();

// Hands a request to the running instance; true when it answered "ok".
// False when none runs, or it refused (*vivante tells them apart: a live
// instance answered; this start then ends anyway).
bool ContacterInstance(const QString& requete, int attenteMs = 3000, bool* vivante = nullptr);

class CInstanceUnique : public QObject {
public:
    using Traiter = std::function<bool(const QString& requete)>;
    explicit CInstanceUnique(Traiter traiter, QObject* parent = nullptr);
    ~CInstanceUnique() override;

    // Listens, after taking over a dead instance's socket. False when
    // another live instance holds it.
    bool Ecouter();

private:
    void Accepter();

    Traiter m_Traiter;
    QLocalServer* m_Serveur;
};

} // namespace vtr
