#pragma once
#include "framework/Form.h"
#include "framework/ScreenRegistry.h"
#include <QString>
#include <memory>

// For fixtures of screen tests, taken in as a second base: a screen by its class name, made and
// shown as the main window shows a program.
struct ScreenOpening {
    template <class T = Form>
    static std::unique_ptr<T> open(const QString& className) {
        auto* form = static_cast<Form*>(ScreenRegistry::create(className));
        form->ensureCreated();
        form->show();
        return std::unique_ptr<T>(static_cast<T*>(form));
    }
};
