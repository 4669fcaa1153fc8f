#include "framework/ScreenRegistry.h"
#include "shell/Startup.h"
#include "tests/support/QtPrinters.h"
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

// A screen registered the way real screens do it.
class TfrmJCS121 : public QWidget {
public:
    TfrmJCS121() { g_created.append(QStringLiteral("TfrmJCS121")); }
};
TfrmJCS121* frmJCS121 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS121, frmJCS121)

TEST(StartupWindows, RegisteredOnesAreCreatedHiddenInListOrderAndFreedWithTheirInstances) {
    // Registered out of order; TfrmJCS121 comes last of the three in the start-up list.
    registerStartupScreen(QStringLiteral("TfrmZZH080"), &frmZZH080);
    registerStartupScreen(QStringLiteral("TfrmJAI012"), &frmJAI012);

    ShellStartup::createStartupWindows();
    EXPECT_EQ(g_created, QStringList({QStringLiteral("TfrmJAI012"), QStringLiteral("TfrmZZH080"), QStringLiteral("TfrmJCS121")}));
    for (QWidget* w : {frmJAI012, frmZZH080, static_cast<QWidget*>(frmJCS121)}) {
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->parent(), nullptr);
    }

    delete frmZZH080;  // a window that frees itself leaves no dangling instance
    EXPECT_EQ(frmZZH080, nullptr);

    ShellStartup::destroyStartupWindows();
    EXPECT_EQ(frmJAI012, nullptr);
    EXPECT_EQ(frmJCS121, nullptr);
    for (const char* name : {"TfrmZZH080", "TfrmJAI012"}) ScreenRegistry::remove(QString::fromLatin1(name));
}
