// The program as processes: a second start hands its tournament to the
// first through the per-user socket and ends; "close" ends the first; a
// killed instance's socket does not stop the next start.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/ui/programme.h"
#include "ui/app/instance.h"

using vtrtest::Installation;

namespace {

// Runs the real program as child processes over a private folder. The children get XDG_RUNTIME_DIR
// through m_Env and the test process sets the same value for itself, so ContacterInstance here and
// the programs there meet at one socket.
class Programme : public ::testing::Test {
protected:
    void SetUp() override {
        // The program beside its ranking type, as installed.
        std::error_code ec;
        // A hard link saves the copy but cannot cross file systems, so any error falls back to
        // copying.
        std::filesystem::create_hard_link(VTR_PROGRAMME, m_Installation.Chemin("Vantrel"), ec);
        if (ec) m_Installation.Copier(VTR_PROGRAMME, "Vantrel");
        m_Runtime = m_Installation.Chemin("run");
        std::filesystem::create_directories(m_Runtime);
        ::chmod(m_Runtime.c_str(), 0700);
        m_Data = m_Installation.Chemin("data");
        m_Env = QProcessEnvironment::systemEnvironment();
        m_Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(m_Runtime));
        m_Env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(m_Data));
        m_AvantRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_Runtime));
    }
    void TearDown() override {
        // Leftover processes are ended while the folder they run from still exists; m_Installation
        // removes it in its destructor, after TearDown.
        for (auto& p : m_Processus)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        qputenv("XDG_RUNTIME_DIR", m_AvantRuntime);
    }
    QProcess& Lancer(const QStringList& arguments) {
        // Held by pointer so that a reference returned earlier stays valid when the vector grows
        // for a later process.
        m_Processus.push_back(std::make_unique<QProcess>());
        QProcess& p = *m_Processus.back();
        p.setProcessEnvironment(m_Env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QString::fromStdString(m_Installation.Chemin("Vantrel")), arguments);
        EXPECT_TRUE(p.waitForStarted(10000));
        return p;
    }
    // The first instance answers on its socket.
    bool Repond(QProcess& p) {
        // The pauses alone add up to 600 times 50 ms, 30 seconds; a process that ends early stops
        // the wait.
        for (int i = 0; i < 600 && p.state() == QProcess::Running; ++i) {
            if (vtr::ContacterInstance(QStringLiteral("activate"), 200)) return true;
            QTest::qWait(50);
        }
        return false;
    }

    Installation m_Installation;
    std::string m_Runtime, m_Data;
    QProcessEnvironment m_Env;
    QByteArray m_AvantRuntime;
    std::vector<std::unique_ptr<QProcess>> m_Processus;
};

TEST_F(Programme, ASecondStartHandsItsFileToTheFirstAndEnds) {
    std::filesystem::create_directories(m_Installation.Chemin("mes tournois"));
    const std::string t =
        vtrtest::EcrireTournoi(m_Installation, "mes tournois/open d'hiver.vtr", "Hiver", 0, 0, {});
    // The host and application of this process were needed just to write the file and are released
    // before the program starts.
    m_Installation.Arreter();
    QProcess& premier = Lancer({});
    ASSERT_TRUE(Repond(premier));
    EXPECT_EQ(vtr::CheminInstance().toStdString(), m_Runtime + "/VTRMainWndClass");
    // The desktop's files of the first start.
    EXPECT_TRUE(std::filesystem::exists(m_Data + "/applications/vantrel.desktop"));
    EXPECT_TRUE(std::filesystem::exists(m_Data + "/mime/packages/vantrel.xml"));

    // The quotes are part of the argument itself, since QProcess passes it on untouched; the path
    // holds spaces in both folder and file name.
    QProcess& second = Lancer({QString::fromStdString("\"" + t + "\"")});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // The second must end without taking the first down.
    EXPECT_EQ(premier.state(), QProcess::Running);

    // The self-updater's request ends it; the file it opened is the
    // first of its recent files.
    EXPECT_TRUE(vtr::ContacterInstance(QStringLiteral("close")));
    ASSERT_TRUE(premier.waitForFinished(30000));
    EXPECT_EQ(premier.exitCode(), 0);
    // Checked after the first process has ended. It was launched without a file, so the path can
    // only have reached it from the second start.
    EXPECT_EQ(m_Installation.LireParametre("Recent File List", "File1"), t);
    EXPECT_FALSE(vtr::ContacterInstance(QStringLiteral("activate"), 200));
}

TEST_F(Programme, AKilledInstancesSocketDoesNotBlockTheNextStart) {
    QProcess& tue = Lancer({});
    ASSERT_TRUE(Repond(tue));
    // A killed process gets no chance to clean up: the socket file stays on disk, yet nothing
    // answers on it.
    tue.kill();
    ASSERT_TRUE(tue.waitForFinished(10000));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(m_Runtime + "/VTRMainWndClass")));
    EXPECT_FALSE(vtr::ContacterInstance(QStringLiteral("activate"), 200));
    QProcess& suivant = Lancer({});
    // To answer here, the new start has to take over the name of the leftover socket.
    ASSERT_TRUE(Repond(suivant));
    // Another start reaches it and ends.
    QProcess& autre = Lancer({});
    ASSERT_TRUE(autre.waitForFinished(30000));
    EXPECT_EQ(autre.exitCode(), 0);
    EXPECT_TRUE(vtr::ContacterInstance(QStringLiteral("close")));
    ASSERT_TRUE(suivant.waitForFinished(30000));
}

} // namespace
