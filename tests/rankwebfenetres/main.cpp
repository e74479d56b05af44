// The windows run offscreen; the lock and the settings stay in private
// folders.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir prive;
    qputenv("XDG_CONFIG_HOME", (prive.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", prive.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
