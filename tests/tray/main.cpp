// Widgets need an application; offscreen unless a test runs this program
// again on an X server of its own.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The offscreen platform says at every balloon that it cannot shape,
    // raise or grab: true, and not what the tests look at.
    static const QtMessageHandler suivant = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
        if (!msg.startsWith(QStringLiteral("This plugin does not support"))) suivant(type, ctx, msg);
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
