#pragma once
// A person at the updater's windows: watches for the dialog that shows
// and acts on it while the program's own loop runs; and the web pages the
// program asked the desktop to open, kept instead of opened.
#include <QDesktopServices>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

namespace essai {

class Pages : public QObject {
    Q_OBJECT
public:
    Pages() { QDesktopServices::setUrlHandler("https", this, "ouvrir"); }
    ~Pages() override { QDesktopServices::unsetUrlHandler("https"); }
    std::vector<std::string> urls;

public slots:
    void ouvrir(const QUrl& url) { urls.push_back(url.toString().toStdString()); }
};

// Calls the step every 50 ms until it returns true.
class Personne : public QObject {
public:
    explicit Personne(std::function<bool()> etape) : m_Etape(std::move(etape)) {
        connect(&m_Minuterie, &QTimer::timeout, this, [this] {
            if (m_Etape()) m_Minuterie.stop();
        });
        m_Minuterie.start(50);
    }

private:
    std::function<bool()> m_Etape;
    QTimer m_Minuterie;
};

} // namespace essai
