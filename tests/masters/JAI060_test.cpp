/*
 * Drives the screen of payment methods per outlet through its fields and buttons, then compares
 * the list, the messages and the JA030MS rows with what is expected. The tests search or start a
 * new record, fill the fields and save, and the table is read back as joined text. The order
 * number is shown with two digits (05) but stored as a plain 5, so list and table are compared
 * with different texts.
 */
#include "masters/JAI060.h"
#include "tests/masters/PosRecordFixture.h"

using namespace Qt::StringLiterals;

class JAI060 : public PosRecordTest<TfrmJAI060> {};

TEST_P(JAI060, ListShowsThePaymentNamesOfVisibleOutletsButHotelAndGolf) {
    search();
    EXPECT_EQ(listed({u"UPJANG_CODE"_s, u"PAY_CODE"_s, u"PAY_NAME"_s, u"DISPLAY_SEQ"_s}),
              (QStringList{u"3001 110 현금 05"_s, u"5001 110 현금 01"_s}));
}

// A payment code chosen for an outlet whose highest order is 5 proposes 06.
TEST_P(JAI060, NewPaymentMethodTakesTheNextOrder) {
    startNew();
    // The outlet must be entered first: the next order is worked out from its records, here 5 + 1,
    // shown as 06.
    type(screen->edt_upjang_code, u"3001"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_pay_code);
    type(screen->edt_pay_code, u"120"_s);
    EXPECT_EQ(screen->lbl_pay_name->text(), u"신용카드"_s);
    EXPECT_EQ(screen->edt_display_seq->text(), u"06"_s);
    save();
    EXPECT_EQ(rows(u"SELECT PAY_CODE, DISPLAY_SEQ FROM JA030MS WHERE UPJANG_CODE = '3001' ORDER BY DISPLAY_SEQ"_s),
              (QStringList{u"110 5"_s, u"120 6"_s}));

    // A method the outlet has already, entered anew, is saved over its record: it takes the new order.
    search();
    messages.clear();
    screen->bbtAdd->click();
    screen->edt_upjang_code->setText(u"3001"_s);
    screen->edt_pay_code->setText(u"110"_s);
    screen->edt_display_seq->setText(u"7"_s);
    save();
    EXPECT_TRUE(messages.errors().isEmpty());
    EXPECT_EQ(rows(u"SELECT PAY_CODE, DISPLAY_SEQ FROM JA030MS WHERE UPJANG_CODE = '3001' ORDER BY DISPLAY_SEQ"_s),
              (QStringList{u"120 6"_s, u"110 7"_s}));
}

TEST_P(JAI060, RequiredFieldsAreNamedInOrder) {
    search();
    screen->bbtAdd->click();
    // The order field stays empty throughout, so the first two rows lack two values and show which
    // one is named first; in the third row it alone is missing.
    const struct {
        const char* outlet;
        const char* pay;
        QString message;
    } cases[] = {
        {"", "110", u"[영업장 코드] 는 필수 입력 항목입니다."_s},
        {"3001", "", u"[결제구분] 는 필수 입력 항목입니다."_s},
        {"3001", "110", u"[표시순서] 는 필수 입력 항목입니다."_s},
    };
    for (const auto& c : cases) {
        messages.clear();
        screen->edt_upjang_code->setText(QString::fromUtf8(c.outlet));
        screen->edt_pay_code->setText(QString::fromUtf8(c.pay));
        screen->bbtSave->click();
        EXPECT_EQ(messages.log(), QStringList{u"info: "_s + c.message});
    }
}

KAVO_DB_TEST_SUITE(JAI060);
