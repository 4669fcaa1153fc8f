#pragma once
#include <gtest/gtest.h>

// Puts the process back as a fresh one finds it after every test, so that a test program run as
// one process behaves as its cases run one by one: the screen registry, the session values, the
// look-up hand-over values, the clock, the message sink, the dialog, file, workbook and device
// hooks, the main window and the application's quit-on-last-window setting, the temporary folder,
// and the screens closed during the test (freed). A fixture still restores what it changes; this
// catches what one forgets.
class FreshProcess : public testing::EmptyTestEventListener {
public:
    FreshProcess();  // takes the state the process started with
    void OnTestEnd(const testing::TestInfo& info) override;
};
