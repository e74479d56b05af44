/*
 * Turns the session manager's request, SIGTERM and SIGHUP into one callback. The signal handler
 * writes a byte to a pipe, and a socket notifier reads it in the event loop, where m_SurFin may do
 * ordinary work.
 */
#include "web/rankweb/fenetres/findesession.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>

namespace vtr::rankweb {
namespace {

// The handler may only write to a pipe; the notifier reads it on the
// user-interface thread.
int g_Tube[2] = {-1, -1};
struct sigaction g_AvantTerm {}, g_AvantHup {};

void SurSignal(int) {
    // The interrupted code may be about to read errno.
    const int erreur = errno;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_Tube[1], &c, 1);
    errno = erreur;
}

} // namespace

CFinDeSession::CFinDeSession(std::function<void()> surFin, QObject* parent)
    : QObject(parent), m_SurFin(std::move(surFin)) {
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { m_SurFin(); },
            Qt::DirectConnection);
    // The pipe is global, so while one object watches the signals another does not. Non-blocking
    // ends keep the handler from stalling on a full pipe and let the read loop below stop on an
    // empty one.
    if (g_Tube[0] >= 0 || ::pipe2(g_Tube, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction a {};
    a.sa_handler = SurSignal;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &a, &g_AvantTerm);
    ::sigaction(SIGHUP, &a, &g_AvantHup);
    m_Notification = new QSocketNotifier(g_Tube[0], QSocketNotifier::Read, this);
    connect(m_Notification, &QSocketNotifier::activated, this, [this] {
        char c[16];
        while (::read(g_Tube[0], c, sizeof c) > 0) {
        }
        m_SurFin();
    });
}

CFinDeSession::~CFinDeSession() {
    if (!m_Notification) return;
    ::sigaction(SIGTERM, &g_AvantTerm, nullptr);
    ::sigaction(SIGHUP, &g_AvantHup, nullptr);
    // Deleted before its descriptor is closed.
    delete m_Notification;
    ::close(g_Tube[0]);
    ::close(g_Tube[1]);
    g_Tube[0] = g_Tube[1] = -1;
}

} // namespace vtr::rankweb
