#pragma once
// Message boxes for a benchmark: errors go to standard error, nothing waits for a click, every
// question is answered No.
#include "framework/Messages.h"
#include <QString>
#include <cstdio>

namespace bench {

class QuietMessages final : public MessageSink {
public:
    void info(const QString&) override {}
    void error(const QString& text) override { std::fprintf(stderr, "  error: %s\n", qPrintable(text)); }
    bool askYesNo(const QString&) override { return false; }
};

}  // namespace bench
