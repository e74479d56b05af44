#pragma once
// The desktop-services hook as a test sees it: what the program asked the
// desktop to open (local files and https pages), instead of opening it.

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <vector>

namespace essai {

class Ouvertures : public QObject {
    Q_OBJECT
public:
    Ouvertures() {
        for (const char* schema : {"file", "https", "http", "javascript"})
            QDesktopServices::setUrlHandler(schema, this, "ouvrir");
    }
    ~Ouvertures() override {
        for (const char* schema : {"file", "https", "http", "javascript"})
            QDesktopServices::unsetUrlHandler(schema);
    }
    std::vector<QUrl> urls;

public slots:
    void ouvrir(const QUrl& url) { urls.push_back(url); }
};

} // namespace essai
