#include <QApplication>
#include <QString>
#include <gtest/gtest.h>

#include "BoxGuard.h"

namespace {

QtMessageHandler toolkitHandler = nullptr;

// The offscreen platform says this at every map switch; it would bury what matters in the logs.
void dropOffscreenNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    toolkitHandler(type, context, message);
}

}  // namespace

int main(int argc, char *argv[])
{
    // Headless unless told otherwise; ctest's discovery runs this without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkitHandler = qInstallMessageHandler(dropOffscreenNoise);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    test::BoxGuard guard;  // closes and names any box a test leaves unanswered
    testing::TestEventListeners &listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(&guard);
    const int failed = RUN_ALL_TESTS();
    listeners.Release(&guard);
    return failed;
}
