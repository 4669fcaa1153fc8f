#include "discounts/CouponFields.h"
#include "discounts/JII071.h"
#include "discounts/JII072.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "tests/discounts/CouponFixture.h"
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

void typeInto(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
}
}  // namespace

class CouponHandOut : public CouponTest {
protected:
    void SetUpDb() override {
        CouponTest::SetUpDb();
        exec(u"INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES ('D100', '식음팀')"_s);
        exec(u"INSERT INTO QA010MS (EMP_NO, EMP_K_NAME, EMP_AFF_DEPT_CODE) VALUES ('E001', '김관리', 'D100'), "
             "('20010002', '최수령', 'D100')"_s);
    }
};

// Hand-outs of a master: the end follows the start and the quantity and stays within the
// master's coupons; overlapping hand-outs are refused.
class JII071 : public CouponHandOut {};

TEST_P(JII071, HandOutsStayWithinTheMastersCoupons) {
    const std::unique_ptr<TfrmJII071> screen(createForm<TfrmJII071>());
    screen->rgrGridMenu->setRowChangeDelay(0);
    screen->edt_pkg_master_no->setText(u"7000000011"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(screen->edt_master_name->text(), u"골프 패키지 쿠폰"_s);

    screen->bbtNewOut->click();
    EXPECT_EQ(CouponFields::dateOf(screen->med_out_date), u"20260302"_s);
    EXPECT_EQ(CouponFields::dateOf(screen->med_use_from), u"20260301"_s) << "the master's validity";

    struct Case {
        const char* qty;
        const char* start;
        const char* end;
        bool refused;
    };
    // The master has 100 sets: the quantity alone, not the end serial, is compared with them.
    for (const Case& c : {Case{"20", "1", "20", false}, Case{"0", "5", "4", false}, Case{"100", "1", "100", false},
                          Case{"20", "90", "109", false}, Case{"101", "1", "0", true}}) {
        SCOPED_TRACE(c.qty + std::string(" from ") + c.start);
        messages.clear();
        screen->edt_start_no->clear();
        typeInto(screen->edt_out_qty, QString::fromLatin1(c.qty));
        typeInto(screen->edt_start_no, QString::fromLatin1(c.start));
        EXPECT_EQ(screen->edt_end_no->text(), QString::fromLatin1(c.end));
        EXPECT_EQ(!messages.errors().isEmpty(), c.refused);
    }
    EXPECT_EQ(messages.errors().value(0), u"등록된 쿠폰번호 수량보다 많습니다. 확인 바랍니다."_s);

    // Only a change of the start moves the end; a later change of the quantity leaves it.
    typeInto(screen->edt_out_qty, u"20"_s);
    typeInto(screen->edt_start_no, u"1"_s);
    typeInto(screen->edt_out_qty, u"10"_s);
    EXPECT_EQ(screen->edt_end_no->text(), u"20"_s);
    typeInto(screen->edt_out_qty, u"20"_s);
    screen->edt_accept_emp->setText(u"20010002"_s);
    screen->edt_manage_emp->setText(u"E001"_s);
    EXPECT_EQ(screen->lbl_manage_dept->text(), u"식음팀"_s);
    messages.clear();
    screen->bbtSaveOut->click();
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(rows(u"SELECT OUT_DATE, START_NUMBER, END_NUMBER, OUT_QTY, FROM_DATE, TO_DATE, ACCEPT_EMP_NO, "
                   "MANAGE_EMP_NO FROM JI040MS"_s),
              QStringList{u"20260302|1|20|20|20260301|20260831|20010002|E001"_s});
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"ACCEPT_NAME"_s, u"DEPT_NAME"_s, u"MANAGE_NAME"_s}),
              QStringList{u"최수령|식음팀|김관리"_s});

    // Serials 11-30 overlap the hand-out of 1-20.
    typeInto(screen->edt_start_no, u"11"_s);
    messages.clear();
    screen->bbtSaveOut->click();
    EXPECT_TRUE(messages.errors().value(0).startsWith(kSaveFailed)) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI040MS"_s), QStringList{u"1"_s});

    // A letter typed into the receiver field empties the receiver's name.
    screen->lbl_accept_emp->setText(u"최수령"_s);
    QTest::keyClick(screen->edt_accept_emp, Qt::Key_A);
    EXPECT_EQ(screen->lbl_accept_emp->text(), QString());
}

KAVO_DB_TEST_SUITE(JII071);

// Uses recorded by the managing employee inside his valid hand-outs.
class JII072 : public CouponHandOut {
protected:
    void SetUpDb() override {
        CouponHandOut::SetUpDb();
        // Validity ends by the database's date, whatever the workstation's clock says.
        const QDate today = QDate::currentDate();
        exec(u"INSERT INTO JI040MS (PKG_MASTER_NO, OUT_DATE, START_NUMBER, END_NUMBER, OUT_QTY, FROM_DATE, TO_DATE, "
             "ACCEPT_EMP_NO, MANAGE_EMP_NO) VALUES "
             "('7000000011', '20260210', 1, 20, 20, '20260301', ':TODAY', '20010002', 'E001'), "
             "('7000000011', '20260210', 21, 30, 10, '20260301', ':YESTERDAY', '20010002', 'E001'), "
             "('7000000011', '20260210', 31, 40, 10, '20260301', '20991231', '20010002', '20010002')"_s
                 .replace(u":TODAY"_s, today.toString(u"yyyyMMdd"_s))
                 .replace(u":YESTERDAY"_s, today.addDays(-1).toString(u"yyyyMMdd"_s)));
        exec(u"INSERT INTO JI050MS (PKG_MASTER_NO, OUT_DATE, START_NUMBER, END_NUMBER, OUT_QTY, OUT_COMMENT) VALUES "
             "('7000000011', '20260301', 5, 9, 5, '거래처 접대'), ('7000000011', '20260301', 15, 25, 11, '잘못된 범위')"_s);
    }
};

TEST_P(JII072, UsesAreRecordedInsideAHandOut) {
    const std::unique_ptr<TfrmJII072> screen(createForm<TfrmJII072>());
    screen->rgrGridMenu->setRowChangeDelay(0);
    EXPECT_EQ(screen->edt_manage_emp->text(), u"E001"_s);
    EXPECT_EQ(screen->lbl_manage_emp->text(), u"김관리"_s);
    screen->bbtSearch->click();
    // The hand-out that ended yesterday is gone; the one ending today stays.
    EXPECT_EQ(gridRows(screen->rgrGridMenu, {u"START_NUMBER"_s, u"END_NUMBER"_s}), QStringList{u"1|20"_s});
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"START_NUMBER"_s, u"END_NUMBER"_s}), QStringList{u"5|9"_s})
        << "a use of 15-25 lies in no hand-out";

    screen->bbtNewUse->click();
    typeInto(screen->edt_use_qty, u"3"_s);
    typeInto(screen->edt_use_start, u"10"_s);
    EXPECT_EQ(screen->edt_use_end->text(), u"12"_s);
    screen->edt_use_comment->setText(u"VIP 객실"_s);
    screen->bbtSaveUse->click();
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"START_NUMBER"_s, u"END_NUMBER"_s, u"OUT_COMMENT"_s}),
              (QStringList{u"5|9|거래처 접대"_s, u"10|12|VIP 객실"_s}));

    // A range over a recorded use is refused by the procedure; nothing is written.
    typeInto(screen->edt_use_start, u"8"_s);
    messages.clear();
    screen->bbtSaveUse->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"이미 사용 등록된 쿠폰번호가 있습니다. 확인 바랍니다. (시작번호 5)"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI050MS"_s), QStringList{u"3"_s});
    // The screen does not check the hand-out's range: a use of 26-28 is recorded, and does not
    // show under the hand-out of 1-20.
    typeInto(screen->edt_use_start, u"26"_s);
    EXPECT_EQ(screen->edt_use_end->text(), u"28"_s);
    messages.clear();
    screen->bbtSaveUse->click();
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(rows(u"SELECT START_NUMBER, END_NUMBER FROM JI050MS WHERE START_NUMBER = 26"_s), QStringList{u"26|28"_s});
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"START_NUMBER"_s}), (QStringList{u"5"_s, u"10"_s}));

    // Another manager's hand-outs.
    screen->bbtCancel->click();
    screen->edt_manage_emp->setText(u"20010002"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(gridRows(screen->rgrGridMenu, {u"START_NUMBER"_s}), QStringList{u"31"_s});
}

KAVO_DB_TEST_SUITE(JII072);
