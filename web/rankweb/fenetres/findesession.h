#pragma once
// The end of the user's session as the updater sees it: the session
// manager's request, or SIGTERM / SIGHUP (how a Linux session ends its
// programs). Either stops the update after the current batch; the batches
// written stay written. The signals are watched for the object's life.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vtr::rankweb {

class CFinDeSession : public QObject {
    Q_OBJECT
public:
    explicit CFinDeSession(std::function<void()> surFin, QObject* parent = nullptr);
    ~CFinDeSession() override;

private:
    std::function<void()> m_SurFin;
    QSocketNotifier* m_Notification = nullptr;
};

} // namespace vtr::rankweb
