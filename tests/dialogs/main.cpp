// Widgets need an application; offscreen so that the tests run without a
// display. Printing finds no queue unless a test names its own server.
#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("VTR_CUPS_DIR")) qputenv("CUPS_SERVER", "127.0.0.1:9");
    else {
        QFile f(qEnvironmentVariable("VTR_CUPS_DIR") + "/server");
        if (f.open(QIODevice::ReadOnly)) qputenv("CUPS_SERVER", f.readAll().trimmed());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
