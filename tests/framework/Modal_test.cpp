/*
 * Checks what Modal::execAndFree reports and frees, with a hook in place of the modal loop setting
 * the outcome of each case.
 */
#include "framework/Modal.h"
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// The hook refers to a case local to the test, so it must be cleared however the test ends.
struct ExecHookReset {
    ~ExecHookReset() { Modal::setExecHook({}); }
};

}  // namespace

// The window's result is read only when it ended with OK and is still there; it is freed either way.
TEST(ModalExchange, ReadsAWindowOnlyAfterOkAndFreesIt) {
    struct Case {
        const char* what;
        int result;
        bool goneDuringExchange;
        bool chosen;
    };
    const Case cases[] = {
        {"ended with OK", QDialog::Accepted, false, true},
        {"closed", QDialog::Rejected, false, false},
        {"deleted before it ended", QDialog::Accepted, true, false},
    };
    const ExecHookReset reset;
    for (const Case& c : cases) {
        Modal::setExecHook([&c](QDialog* dialog) {
            // The result stays Accepted, so the vanished window alone must make this no choice.
            if (c.goneDuringExchange) delete dialog;
            return c.result;
        });
        QPointer<QDialog> window = new QDialog;
        bool read = false;
        const bool chosen = Modal::execAndFree(window, [&] { read = !window.isNull(); });
        EXPECT_EQ(chosen, c.chosen) << c.what;
        EXPECT_EQ(read, c.chosen) << c.what;
        EXPECT_TRUE(window.isNull()) << c.what << ": freed";
    }
}
