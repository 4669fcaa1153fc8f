#pragma once
#include <QHash>
#include <QString>
#include <functional>

class QWidget;

// Screen classes by name. A screen's .cpp registers its class with a factory, and a screen that
// has a global instance (frmJAI030) also registers the setter of that variable, so the shell can
// create the screen for a tab or as one of the long-lived windows of start-up.
namespace ScreenRegistry {
using Factory = std::function<QWidget*()>;
using InstanceSetter = std::function<void(QWidget*)>;

// Registers a class; a second registration under the same name replaces the first. Always true
// (so it can initialise a static flag).
bool add(const QString& className, Factory factory, InstanceSetter setInstance = nullptr);
void remove(const QString& className);
bool contains(const QString& className);

// A new instance of the class without an owner, or nullptr when the class is not registered.
// An error raised by the screen's constructor travels on.
QWidget* create(const QString& className);

// Sets the class's global instance variable; nothing when it has none.
void setInstance(const QString& className, QWidget* instance);

// Every registration as it stands, to be put back later in place of whatever was registered or
// removed meanwhile (a test that stands in for screens leaves the table as it found it).
struct Entry {
    Factory factory;
    InstanceSetter setInstance;
};
using Table = QHash<QString, Entry>;
Table saved();
void restore(const Table& table);
}  // namespace ScreenRegistry

// In a screen's .cpp, at namespace scope: KAVO_REGISTER_SCREEN(TfrmJAI030)
#define KAVO_REGISTER_SCREEN(Class)                                                              \
    namespace {                                                                                  \
    [[maybe_unused]] const bool kavoScreenRegistered_##Class = ScreenRegistry::add(              \
        QStringLiteral(#Class), []() -> QWidget* { return new Class; });                         \
    }

// The same for a screen with a global instance: KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS121, frmJCS121)
#define KAVO_REGISTER_SCREEN_INSTANCE(Class, instance)                                           \
    namespace {                                                                                  \
    [[maybe_unused]] const bool kavoScreenRegistered_##Class = ScreenRegistry::add(              \
        QStringLiteral(#Class), []() -> QWidget* { return new Class; },                          \
        [](QWidget* w) { instance = static_cast<Class*>(w); });                                  \
    }
