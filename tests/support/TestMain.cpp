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
    return RUN_ALL_TESTS();
}
