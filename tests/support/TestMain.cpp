#include "tests/support/FreshProcess.h"
#include "tests/support/PostgresSkips.h"
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every file a test leaves in the temporary folder (exports, sockets) goes into a folder of
    // this process, removed at the end.
    QTemporaryDir temporary;
    if (temporary.isValid()) qputenv("TMPDIR", temporary.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavo_J"));
    testing::InitGoogleTest(&argc, argv);
    // Each test finds the process as it was before the first one, as when it runs on its own.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
    // A run without a PostgreSQL server says so once, after the last case.
    testing::UnitTest::GetInstance()->listeners().Append(new PostgresSkips);
    return RUN_ALL_TESTS();
}
