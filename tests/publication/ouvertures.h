#pragma once
// The desktop-services hook as a test sees it: the local files the
// program asked the desktop to open, instead of opening them.

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

namespace essai {

class Ouvertures : public QObject {
    Q_OBJECT
public:
    Ouvertures() { QDesktopServices::setUrlHandler("file", this, "ouvrir"); }
    ~Ouvertures() override { QDesktopServices::unsetUrlHandler("file"); }
    std::vector<std::string> urls;

public slots:
    void ouvrir(const QUrl& url) { urls.push_back(url.toLocalFile().toStdString()); }
};

} // namespace essai
