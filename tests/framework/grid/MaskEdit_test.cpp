#include "framework/grid/MaskEdit.h"
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The masked text keeps every place of the mask; a zero typed into it stays a zero whatever the
// mask's blank character is.
TEST(MaskEdit, MaskedTextKeepsEveryPlaceAndEveryDigit) {
    const struct {
        const char* mask;
        const char* text;
        const char* masked;
        bool blank;
    } cases[] = {
        {"999\\.999\\.999\\.999;1; ", "", "   .   .   .   ", true},
        {"999\\.999\\.999\\.999;1; ", "10.0.200.1", "10 .0  .200.1  ", false},
        {"999\\.999\\.999\\.999;1;_", "10.0.200.1", "10 .0  .200.1  ", false},
        {"yyyy-mm-dd", "2026-03-02", "2026-03-02", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        MaskEdit edit(QString::fromUtf8(c.mask));
        edit.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(edit.maskedText(), QString::fromUtf8(c.masked));
        EXPECT_EQ(edit.isBlank(), c.blank);
    }
}
