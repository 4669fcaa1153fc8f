/*
 * Keeps one process-wide table from class name to factory and instance setter, which all functions
 * here reach through entries(). Registration fills it, create and setInstance look names up in it,
 * and saved and restore copy it out and back as a whole.
 */
#include "framework/ScreenRegistry.h"
#include <QHash>

namespace {
// Built on first use: registrations run during static initialisation of other files.
ScreenRegistry::Table& entries() {
    static ScreenRegistry::Table table;
    return table;
}
}  // namespace

bool ScreenRegistry::add(const QString& className, Factory factory, InstanceSetter setInstance) {
    entries().insert(className, Entry{std::move(factory), std::move(setInstance)});
    return true;
}

void ScreenRegistry::remove(const QString& className) { entries().remove(className); }

bool ScreenRegistry::contains(const QString& className) { return entries().contains(className); }

QWidget* ScreenRegistry::create(const QString& className) {
    const auto it = entries().constFind(className);
    // A name may be registered with an empty factory; calling an empty std::function throws, so it
    // gives nullptr as an unknown name does.
    if (it == entries().constEnd() || !it->factory) return nullptr;
    return it->factory();
}

void ScreenRegistry::setInstance(const QString& className, QWidget* instance) {
    const auto it = entries().constFind(className);
    if (it != entries().constEnd() && it->setInstance) it->setInstance(instance);
}

ScreenRegistry::Table ScreenRegistry::saved() { return entries(); }

void ScreenRegistry::restore(const Table& table) { entries() = table; }
