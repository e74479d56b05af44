/*
 * Keeps one running instance per user through a local socket. ContacterInstance is the later
 * start's side and CInstanceUnique the first one's; both take the path from CheminInstance, which
 * is how they meet. A connection carries one request line and one answer, then closes.
 */
#include "ui/app/instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace vtr {

QString CheminInstance() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && QDir(QString::fromLocal8Bit(runtime)).exists())
        return QString::fromLocal8Bit(runtime) + QLatin1Char('/') + QLatin1String(kNomInstance);
    // The temporary folder is shared between users, so the user's number keeps the names apart,
    // for instance VTRMainWndClass-1000.
    return QDir::tempPath() + QLatin1Char('/') + QLatin1String(kNomInstance) + QLatin1Char('-') +
           QString::number(::getuid());
}

bool ContacterInstance(const QString& requete, int attenteMs, bool* vivante) {
    if (vivante) *vivante = false;
    QLocalSocket s;
    s.connectToServer(CheminInstance());
    if (!s.waitForConnected(attenteMs)) return false;
    if (vivante) *vivante = true;
    s.write(requete.toUtf8() + '\n');
    if (!s.waitForBytesWritten(attenteMs)) return false;
    QByteArray reponse;
    // The answer may come in pieces. The delay applies to each wait, not to the whole, and silence
    // ends as false with *vivante true.
    while (!reponse.contains('\n')) {
        if (!s.waitForReadyRead(attenteMs)) break;
        reponse += s.readAll();
    }
    return reponse.trimmed() == "ok";
}

CInstanceUnique::CInstanceUnique(Traiter traiter, QObject* parent)
    : QObject(parent), m_Traiter(std::move(traiter)), m_Serveur(new QLocalServer(this)) {
    // Must be set before listen, which creates the socket with these rights.
    m_Serveur->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_Serveur, &QLocalServer::newConnection, this, [this] { Accepter(); });
}

CInstanceUnique::~CInstanceUnique() {
    m_Serveur->close();
}

bool CInstanceUnique::Ecouter() {
    const QString chemin = CheminInstance();
    if (m_Serveur->listen(chemin)) return true;
    // A live instance answers; a dead one's socket refuses the connection.
    QLocalSocket s;
    s.connectToServer(chemin);
    if (s.waitForConnected(500)) return false;
    // The dead instance's file still occupies the path, and listen fails while it is there.
    QLocalServer::removeServer(chemin);
    return m_Serveur->listen(chemin);
}

void CInstanceUnique::Accepter() {
    while (QLocalSocket* s = m_Serveur->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            // One request of at most 64 KiB, ended by a line feed.
            if (!s->canReadLine()) {
                // The line is not complete yet: wait for more, unless too much has piled up.
                if (s->bytesAvailable() > 65536) s->abort();
                return;
            }
            const QString requete = QString::fromUtf8(s->readLine()).trimmed();
            const bool ok = m_Traiter && m_Traiter(requete);
            s->write(ok ? "ok\n" : "refused\n");
            s->flush();
            s->disconnectFromServer();
        });
    }
}

} // namespace vtr
