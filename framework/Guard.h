#pragma once
#include <exception>
#include <functional>

class QString;

// Ends a handler without a word: a hidden or disabled button, a refused check.
struct SilentAbort : std::exception {
    const char* what() const noexcept override { return "silent abort"; }
};

[[noreturn]] inline void silentAbort() { throw SilentAbort(); }

// Every entry from Qt (signal, shortcut, event, timer) runs through here: a silent abort is
// swallowed, any other error is shown in the standard error box. No exception crosses the
// event loop. Returns false when the action ended by an error or a silent abort.
bool guard(const std::function<void()>& action);

// The text an error shows: a database error's message, any other error's own text.
QString errorText(const std::exception& error);
