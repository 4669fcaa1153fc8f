#include "framework/ScreenRegistry.h"
#include "shell/Startup.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/QtPrinters.h"
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
QStringList g_created;
QWidget* frmJAI012 = nullptr;
QWidget* frmZZH080 = nullptr;

void registerStartupScreen(const QString& className, QWidget** instance) {
    ScreenRegistry::add(
        className,
        [className] {
            g_created.append(className);
            return new QWidget;
        },
        [instance](QWidget* w) { *instance = w; });
}
}  // namespace

// A window made at start-up, found by its name: the real screens register themselves with their
// instance (frmJCS121, the hidden ticket-type lists, is one).
static QWidget* topLevelWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

TEST(StartupWindows, RegisteredOnesAreCreatedHiddenInListOrderAndFreedWithTheirInstances) {
    const TestScreens registry;  // the real screens' registrations come back at the end
    // Registered out of order; TfrmJAI012 comes first in the start-up list.
    registerStartupScreen(QStringLiteral("TfrmZZH080"), &frmZZH080);
    registerStartupScreen(QStringLiteral("TfrmJAI012"), &frmJAI012);

    ShellStartup::createStartupWindows();
    EXPECT_EQ(g_created, QStringList({QStringLiteral("TfrmJAI012"), QStringLiteral("TfrmZZH080")}));
    const QPointer<QWidget> jcs121 = topLevelWindow(QStringLiteral("frmJCS121"));
    for (QWidget* w : {frmJAI012, frmZZH080, jcs121.data()}) {
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->parent(), nullptr);
    }

    delete frmZZH080;  // a window that frees itself leaves no dangling instance
    EXPECT_EQ(frmZZH080, nullptr);

    ShellStartup::destroyStartupWindows();
    EXPECT_EQ(frmJAI012, nullptr);
    EXPECT_TRUE(jcs121.isNull());
}
