// vtrselfupdate: compares the update service's manifest with the product's
// files and, when the referee agrees, installs the signed installer.
#include <QApplication>
#include <QStyle>

#include "web/selfupdate/fenetres/applicationmajauto.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vtrselfupdate"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(app.style()->standardIcon(QStyle::SP_BrowserReload));
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return CApplicationMajAuto().InitInstance(arguments);
}
