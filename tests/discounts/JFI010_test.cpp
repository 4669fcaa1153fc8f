#include "discounts/JFI010.h"
#include "discounts/JFI015.h"
#include "discounts/JFI020.h"
#include "discounts/JFS030.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookReader.h"
#include "tests/discounts/DiscountFixture.h"
#include "tests/support/DatabaseDiff.h"
#include "tests/support/OtherWorkstation.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

namespace {

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

}  // namespace

// Main members, employees and the issue reasons the tickets name.
class JFI010 : public DiscountTest {
protected:
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        exec(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO) VALUES ('00012345', '홍길동', '00012345')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('J1001', ' ', '발급사유'), ('J1001', '02', 'VIP 접대')"_s);
        screen.reset(createForm<TfrmJFI010>());
        screen->rgrGrid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        DiscountTest::TearDown();
    }
    void search() {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->bbtSearch->click();
        settle();
    }
    // A new ticket of class "201" for the member, saved.
    void saveNew(const QString& remark) {
        screen->bbtAdd->click();
        screen->edt_member_no->setText(u"00012345"_s);
        screen->lbl_guest_name->setText(u"홍길동"_s);
        screen->edt_guest_type->setText(u"201"_s);
        screen->edt_remarks->setText(remark);
        messages.answer({true});
        screen->bbtSave->click();
    }
    QStringList tickets() {
        return rows(u"SELECT DCCOUPON_NO, MEMBER_NO, GUEST_TYPE, COALESCE(DATE_FROM, '-'), COALESCE(REMARKS, '-') "
                    "FROM JD010MS ORDER BY DCCOUPON_NO"_s);
    }
    // A new ticket saved by the procedure as the screen calls it.
    static QString saveCall(Database* on = nullptr) {
        StoredProc proc(on);
        return call(u"PR_JFI010_01"_s,
                    {{u"PGUBUN"_s, u"U"_s}, {u"PGUEST_TYPE"_s, u"201"_s}, {u"PU_EMP_NO"_s, u"E001"_s}}, on, &proc);
    }

    std::unique_ptr<TfrmJFI010> screen;
};

// A new ticket's number is drawn by the save: the first is "51" and serial 1, then the highest
// serial plus one; a shown ticket keeps its number; the register holds every ticket.
TEST_P(JFI010, NewTicketsGetTheNextNumberOfTheFamily) {
    search();
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    messages.clear();
    saveNew(u"첫 우대권"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(tickets(), QStringList{u"5100000001|00012345|201|-|첫 우대권"_s}) << "empty dates stay empty";

    exec(u"INSERT INTO JD010MS (DCCOUPON_NO, GUEST_TYPE) VALUES ('5100000041', '000')"_s);
    search();
    saveNew(u"다음 우대권"_s);
    EXPECT_EQ(tickets().last(), u"5100000042|00012345|201|-|다음 우대권"_s);
    EXPECT_EQ(rows(u"SELECT MEMBER_NO, MEMBER_NAME, GUEST_TYPE FROM BA040MS ORDER BY MEMBER_NO"_s),
              (QStringList{u"5100000001|홍길동|201"_s, u"5100000042|홍길동|201"_s}));

    // The grid's current row (the first) is saved under its own number.
    search();
    EXPECT_EQ(screen->edt_dccoupon_no->text(), u"5100000001"_s);
    screen->med_date_from->setText(u"2026-03-01"_s);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(tickets().first(), u"5100000001|00012345|201|20260301|첫 우대권"_s);
    EXPECT_EQ(tickets().size(), 3);

    exec(u"INSERT INTO BA040MS (MEMBER_NO) VALUES ('5100000077')"_s);
    EXPECT_TRUE(saveCall().isEmpty());
    EXPECT_EQ(tickets().last().left(10), u"5100000078"_s) << "past the register's numbers of the family too";
}

// The class is required before the question; a refused save keeps the fields; delete asks and
// removes the ticket with its register number.
TEST_P(JFI010, SaveAndDeleteMessages) {
    search();
    messages.clear();
    screen->bbtAdd->click();
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: [우대구분] 는 필수 입력 항목입니다."_s});
    EXPECT_TRUE(screen->edt_guest_type->hasFocus() || !screen->isVisible());

    messages.clear();
    screen->edt_guest_type->setText(u"999"_s);
    screen->edt_dc_rate_1->setValue(20);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"[우대구분] '999' 은(는) 등록되지 않은 코드입니다."_s);
    EXPECT_EQ(screen->edt_dc_rate_1->wholeValue(), 20) << "the entries stay as they were";
    EXPECT_TRUE(tickets().isEmpty());

    saveNew(u"삭제할 우대권"_s);
    search();
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s,
                                           u"info: 검색 자료가 없습니다. 검색 조건을 확인하십시오."_s}))
        << "the search after the delete finds nothing";
    EXPECT_TRUE(tickets().isEmpty());
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM BA040MS"_s), QStringList{u"0"_s});
}

// An impossible validity date is refused by the procedure after the question, and a delete
// without a ticket number after the delete question: the failure box, then the error travelling
// on to the application's box; nothing is written.
TEST_P(JFI010, WrongValuesAreRefusedAfterTheQuestion) {
    search();
    screen->bbtAdd->click();
    screen->edt_guest_type->setText(u"201"_s);
    screen->med_date_to->setText(u"2027-02-30"_s);
    DatabaseSnapshot before(db());
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s,
                                           u"error: "_s + kSaveFailed + u"[유효기간(T)] 는 올바른 날짜가 아닙니다: 20270230"_s,
                                           u"error: [유효기간(T)] 는 올바른 날짜가 아닙니다: 20270230"_s}));
    EXPECT_EQ(screen->med_date_to->text(), u"2027-02-30"_s) << "the entry stays as typed";

    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s,
                                           u"error: 자료를 정상적으로 삭제하지 못했습니다.[우대권 번호] 는 필수 입력 항목입니다."_s,
                                           u"error: [우대권 번호] 는 필수 입력 항목입니다."_s}));
    EXPECT_EQ(before.changes().report(), QString());
}

// F7 opens the verification window whatever ticket is shown; it cannot while in search mode or
// after F4 until the next search.
TEST_P(JFI010, TheVerificationWindowOpensFromF7) {
    QStringList opened;
    Modal::setExecHook([&](QDialog* dialog) {
        opened.append(dialog->objectName());
        return 0;
    });
    screen->bbtDcRate->click();
    EXPECT_TRUE(opened.isEmpty()) << "search mode";
    search();
    saveNew(u"우대권"_s);
    screen->bbtDcRate->click();
    EXPECT_EQ(opened, QStringList{u"frmJFI020"_s});
    screen->bbtAdd->click();
    screen->bbtDcRate->click();
    EXPECT_EQ(opened.size(), 1) << "after F4";
}

// Two workstations saving a new ticket at once: the second waits for the first and draws the
// number after it.
TEST_P(JFI010, TwoConcurrentSavesDrawDifferentNumbers) {
    if (GetParam() != DbDriver::PostgreSQL) GTEST_SKIP() << "two connections to one server";
    db().startTransaction();
    EXPECT_TRUE(saveCall().isEmpty());

    QString second = u"not run"_s;
    OtherWorkstation other(m_testDb->settings(), [&](Database& workstation) { second = saveCall(&workstation); });
    EXPECT_TRUE(other.stillRunningAfter(500)) << "the second save did not wait for the first";
    db().commit();
    EXPECT_EQ(other.finish(), QString());
    EXPECT_TRUE(second.isEmpty()) << second.toStdString();
    EXPECT_EQ(rows(u"SELECT DCCOUPON_NO FROM JD010MS ORDER BY 1"_s), (QStringList{u"5100000001"_s, u"5100000002"_s}));
}

// The issue history: tickets by member, the conditions of the selected one at the outlets in use,
// and both lists in the workbook.
class JFS030 : public JFI010 {};

TEST_P(JFS030, HistoryShowsTheConditionsOfTheSelectedTicket) {
    exec(u"INSERT INTO JD010MS (DCCOUPON_NO, MEMBER_NO, GUEST_TYPE, REQ_EMP_NO, DATE_FROM) VALUES "
         "('5100000001', '00012345', '201', 'E001', '20260101'), ('5100000002', '00099999', '000', 'B002', NULL)"_s);
    exec(u"INSERT INTO JD010DT (DCCOUPON_NO, UPJANG_CODE, DC_RATE, CHARGE_TYPE, DAILY_USE_QTY) VALUES "
         "('5100000001', '3001', 30, '201', 2), ('5100000001', '3002', 20, '201', 1), ('5100000001', '5001', 10, '000', 1)"_s);
    std::unique_ptr<TfrmJFS030> history(createForm<TfrmJFS030>());
    history->rgrGrid->setRowChangeDelay(0);
    EXPECT_FALSE(history->bbtExcel->isEnabled());
    history->edt_search_member_no->setText(u"00012345"_s);
    history->bbtSearch->click();
    settle();
    ASSERT_EQ(history->rgrGrid->rowCount(), 1);
    EXPECT_EQ(history->rgrGrid->cellText(0, u"DATE_FROM"_s), u"2026-01-01"_s);
    EXPECT_EQ(history->rgrGrid->cellText(0, u"GUEST_TYPE_NAME"_s), u"비회원우대"_s);
    EXPECT_EQ(listedCodes(history.get(), "rgrFGrid"), (QStringList{u"3001"_s, u"5001"_s})) << "3002 is no longer in use";
    EXPECT_EQ(history->rgrFGrid->footerText(0, 0), u"2"_s);
    EXPECT_TRUE(history->bbtExcel->isEnabled());

    QString written;
    WorkbookExport::setOpenHook([&](const QString& path) {
        written = path;
        return true;
    });
    history->bbtExcel->click();
    WorkbookExport::setOpenHook({});
    WorkbookReader book(written);
    EXPECT_EQ(book.sheet(1).text(1, 1), u"우대권"_s);
    EXPECT_EQ(book.sheet(1).text(2, 1), u"5100000001"_s);
    EXPECT_EQ(book.sheet(2).text(1, 2), u"영업장   명"_s);
    EXPECT_EQ(book.sheet(2).text(3, 1), u"5001"_s);

    history->edt_search_member_no->setText(u"00000000"_s);
    history->bbtSearch->click();
    EXPECT_EQ(messages.infos().last(), u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
    EXPECT_FALSE(history->bbtExcel->isEnabled());
    EXPECT_EQ(history->rgrGrid->footerText(0, 0), u"0"_s);
}

// The issue layout acts only through the input base: its search opens the work area and says
// nothing.
TEST_P(JFS030, TheIssueLayoutSearchesWithoutAWord) {
    std::unique_ptr<TfrmJFI015> layout(createForm<TfrmJFI015>());
    EXPECT_FALSE(layout->edt_ticket_kind->isEnabled());
    layout->bbtSearch->click();
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_TRUE(layout->edt_ticket_kind->isEnabled());
}

KAVO_DB_TEST_SUITE(JFI010);
KAVO_DB_TEST_SUITE(JFS030);
