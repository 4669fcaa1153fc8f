/*
 * Tests the payment listing of TfrmJCS080 against a prepared database: the grid and its footers,
 * the message on a database error, both Excel exports and the print. The fixture stores two
 * prepaid cards and creates the screen; a test then books payments, sets conditions in the
 * screen's fields and clicks search, and reads the grid or clicks an output button only after
 * that. Messages, opened workbooks and shown dialogs gather in the base fixture's messages, opened
 * and dialogs, which the tests compare afterwards. The last test also runs a reference query and
 * expects the screen's rows to equal its rows.
 */
#include "framework/Worksheet.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookReader.h"
#include "sales/JCS080.h"
#include "tests/sales/ListingFixture.h"
#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

class JCS080 : public ListingTest {
protected:
    // The cards are stored before the form is created, and the payments follow in each test. Their
    // REMARKS must repeat a card number exactly, since that is the link to the card's serial
    // number and company.
    void SetUpListing() override {
        insert(u"BB040MS"_s, {{u"SUNBUL_CARDNO"_s, u"1642750000000001"_s}, {u"SEQ_NO"_s, 7}, {u"COMPANY_NAME"_s, u"카보상사"_s}});
        // This number does not begin with "164275", so a payment made with it shows serial number
        // 8 and the company but an empty card number.
        insert(u"BB040MS"_s, {{u"SUNBUL_CARDNO"_s, u"9990000000000002"_s}, {u"SEQ_NO"_s, 8}, {u"COMPANY_NAME"_s, u"다른상사"_s}});
        screen.reset(createForm<TfrmJCS080>());
    }
    // Destroys the form during tear-down instead of leaving it to the fixture's destructor, which
    // runs later.
    void TearDownListing() override { screen.reset(); }

    // Finds the column by its field name, so the checks do not depend on the order of the grid's
    // columns.
    QString cell(int row, const char* field) const {
        return screen->rgrGrid->shownText(row, screen->rgrGrid->columnIndex(QLatin1String(field)));
    }
    QString amountFooter() const { return screen->rgrGrid->footerText(0, screen->rgrGrid->columnIndex(u"SALE_AMT"_s)); }

    std::unique_ptr<TfrmJCS080> screen;
};

// A REMARKS beginning with "164275" is shown as the prepaid card number; the card's serial number
// and company are shown for whatever card number REMARKS holds.
TEST_P(JCS080, ListsPaymentsWithTheirPrepaidCardsAndTheAmountTotal) {
    // Fields not given here take the defaults of payment(), among them the amount 10,000. The
    // total checked below is therefore 1,500,000 + 10,000 - 10,000 + 10,000 = 1,510,000: the "N"
    // line counts with its own sign.
    payment({{u"BILL_NO"_s, u"0001"_s}, {u"REMARKS"_s, u"1642750000000001"_s}, {u"SALE_AMT"_s, qint64(1500000)}});
    payment({{u"BILL_NO"_s, u"0002"_s}, {u"REMARKS"_s, u"9990000000000002"_s}, {u"PAY_CODE"_s, u"120"_s}});
    payment({{u"BILL_NO"_s, u"0003"_s}, {u"SALE_YN"_s, u"N"_s}, {u"SALE_AMT"_s, qint64(-10000)}});
    payment({{u"BILL_NO"_s, u"0004"_s}, {u"UPJANG_CODE"_s, u"2001"_s}});  // an outlet the user may not see: listed

    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 4);
    // The listing is sorted by outlet code before bill number, so bill 0004 of outlet 2001, booked
    // last, is row 0, and bills 0001 to 0003 of outlet 3001 are rows 1 to 3.
    EXPECT_EQ(cell(0, "UPJANG_INFO"), u"클럽하우스(2001)"_s);
    EXPECT_EQ(cell(1, "REMARKS"), u"1642750000000001"_s);
    EXPECT_EQ(cell(1, "CARD_SEQ_NO"), u"7"_s);
    EXPECT_EQ(cell(1, "CARD_COMPANY_NAME"), u"카보상사"_s);
    EXPECT_EQ(cell(1, "PAY_NAME"), u"현금"_s);
    EXPECT_EQ(cell(2, "REMARKS"), QString());
    EXPECT_EQ(cell(2, "CARD_SEQ_NO"), u"8"_s);
    EXPECT_EQ(cell(2, "CARD_COMPANY_NAME"), u"다른상사"_s);
    EXPECT_EQ(cell(2, "PAY_NAME"), u"카드"_s);
    EXPECT_EQ(cell(3, "SALE_YN"), u"N"_s);
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"4"_s);
    EXPECT_EQ(amountFooter(), u"1,510,000"_s);

    // Amounts that cancel out leave the amount footer empty.
    payment({{u"SALE_DATE"_s, u"20260301"_s}, {u"SALE_AMT"_s, qint64(5000)}});
    payment({{u"SALE_DATE"_s, u"20260301"_s}, {u"BILL_NO"_s, u"0002"_s}, {u"SALE_AMT"_s, qint64(-5000)}});
    // Both ends on 1 March leave out the four payments above, which carry the default date, 2
    // March. The line count of 2 shows that the empty amount comes from 5,000 - 5,000 and not from
    // an empty list.
    screen->med_from_sale_date->setText(u"2026-03-01"_s);
    screen->med_to_sale_date->setText(u"2026-03-01"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"2"_s);
    EXPECT_EQ(amountFooter(), QString());
}

// The POS number is compared as typed: "1" is not POS "01".
TEST_P(JCS080, PosNumberIsComparedAsTyped) {
    payment({{u"BILL_NO"_s, u"0001"_s}});
    payment({{u"BILL_NO"_s, u"0002"_s}, {u"POS_NO"_s, u"02"_s}});
    screen->edt_search_pos_no->setText(u"01"_s);
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
    EXPECT_EQ(cell(0, "BILL_NO"), u"0001"_s);
    screen->edt_search_pos_no->setText(u"1"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
    // The whole list is compared, so this also proves that the first search, which found a line,
    // gave no message.
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
}

TEST_P(JCS080, ADatabaseErrorIsReportedAndEndsTheSearch) {
    // The listing takes the card's serial number and company from this table, so without it the
    // query itself fails.
    exec(u"DROP TABLE BB040MS"_s);
    screen->bbtSearch->click();
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_TRUE(messages.errors().first().startsWith(u"조회하지 못했습니다."_s));
    // More text must follow the fixed sentence; its wording is left open.
    EXPECT_GT(messages.errors().first().size(), u"조회하지 못했습니다."_s.size());
    EXPECT_FALSE(screen->bbtExcel->isEnabled());
}

// The worksheet file of a one-line result, then the workbook export, also when the file dialog
// was cancelled.
TEST_P(JCS080, ExcelWritesTheFileThenTheWorkbook) {
    payment({{u"REMARKS"_s, u"1642750000000001"_s}, {u"MEMBER_NO"_s, u"0012345678"_s}, {u"MEMBER_NAME"_s, u"홍길동"_s}});
    screen->bbtSearch->click();
    const QString file = dir.filePath(u"payments.xls"_s);
    QString chosen = file;
    // The hook holds chosen by reference and reads it at each call, so clearing the variable
    // further down turns the next file dialog into a cancelled one.
    Modal::setFileHook([&](const QString&, const QString&) { return chosen; });
    // Answers "no" to the question whether the saved file should be loaded into Excel.
    messages.answer({false});
    screen->bbtExcel->click();

    QByteArray expected;
    {
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        // The expected bytes come from the same WorksheetWriter, so the comparison checks which
        // cells the screen writes, in what order and of what type, not the file format itself.
        WorksheetWriter sheet(buffer);
        sheet.bof();
        sheet.codePage();
        // The heading stands in row 0, row 1 gets no cells, the column titles are in row 2 and the
        // payment is in row 3.
        sheet.label(0, 0, u"POS 입금 감사 현황 조회/출력"_s);
        const QStringList titles{u"판매일자"_s, u"영 업 장"_s, u"POS"_s, u" BILL     No.   "_s, u"PAY SEQ"_s,
                                 u"판매구분"_s, u"결제(입금)구분"_s, u"판매금액"_s, u"우대번호(회원번호)"_s, u"회원성명"_s,
                                 u"골프락카번호"_s, u"호텔영업장코드"_s, u"선불카드번호"_s, u"선불카드일련번호"_s, u"사업장"_s};
        for (int c = 0; c < titles.size(); ++c) sheet.label(2, c, titles[c]);
        int c = 0;
        sheet.label(3, c++, u"20260302"_s);
        sheet.label(3, c++, u"노르벤(3001)"_s);
        sheet.label(3, c++, u"01"_s);
        sheet.number(3, c++, 1);  // right-aligned digits are numbers
        sheet.number(3, c++, 1);
        sheet.label(3, c++, u"Y"_s);
        sheet.label(3, c++, u"현금"_s);
        sheet.number(3, c++, 10000);
        sheet.label(3, c++, u"0012345678"_s);
        sheet.label(3, c++, u"홍길동"_s);
        sheet.number(3, c++, 0);  // empty right-aligned fields are the number 0
        sheet.number(3, c++, 0);
        sheet.label(3, c++, u"1642750000000001"_s);
        // Digits alone do not make a number cell: the serial number stays a label, as do POS "01"
        // and the member number, which would lose their leading zeros as numbers.
        sheet.label(3, c++, u"7"_s);
        sheet.label(3, c++, u"카보상사"_s);
        sheet.eof();
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Compared as hex so that a mismatch prints readably.
    EXPECT_EQ(written.readAll().toHex(), expected.toHex());
    EXPECT_EQ(messages.questions(), QStringList{u"저장한 파일(payments.xls)을 Excel로 불러올까요?"_s});
    ASSERT_EQ(opened.size(), 1);
    // The reader counts from 1, the writer above from 0: column 8 is the amount, titles[7], and
    // row 2 is the first payment.
    EXPECT_EQ(WorkbookReader(opened.first()).sheet(1).text(2, 8), u"10000"_s);

    chosen.clear();
    screen->bbtExcel->click();
    EXPECT_EQ(opened.size(), 2);
}

// The print: the payments sold ("Y") of the visible outlets whose payment code is known.
TEST_P(JCS080, PrintListsTheSoldPaymentsOfKnownCodes) {
    // Only P0001 meets all the conditions. The other three payments each break a single one, so a
    // bill that wrongly appears on the page points to the condition that failed.
    payment({{u"BILL_NO"_s, u"P0001"_s}, {u"SALE_AMT"_s, qint64(25000)}});
    payment({{u"BILL_NO"_s, u"P0002"_s}, {u"SALE_YN"_s, u"N"_s}});
    payment({{u"BILL_NO"_s, u"P0003"_s}, {u"PAY_CODE"_s, u"999"_s}});
    payment({{u"BILL_NO"_s, u"P0004"_s}, {u"UPJANG_CODE"_s, u"2001"_s}});
    screen->bbtSearch->click();

    const QString pdf = dir.filePath(u"jcp080.pdf"_s);
    printDialogsTo(pdf);
    screen->bbtPreview->click();
    EXPECT_EQ(dialogs, QStringList{u"미리보기"_s});
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString page = compact(pages.first());
    EXPECT_TRUE(hasText(page, u"[ POS 입금 감사 현황 ]"_s));
    EXPECT_TRUE(page.contains(u"P0001"_s));
    EXPECT_TRUE(page.contains(u"25,000"_s));
    EXPECT_FALSE(page.contains(u"P0002"_s));
    EXPECT_FALSE(page.contains(u"P0003"_s));
    EXPECT_FALSE(page.contains(u"P0004"_s));
    EXPECT_EQ(printedFooter(pages.first()), baseFooter(u"2026-03-02 10:00:00"_s, 1, 1, u"JCP080"_s));
}

// The listing as it was written when the payment's name was looked up line by line; %1 takes the
// conditions.
const QString kFormerPaymentListing = QStringLiteral(
    "SELECT A.SALE_DATE, A.UPJANG_CODE, B.UPJANG_NAME, COALESCE(B.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO,"
    " A.POS_NO, A.BILL_NO, A.SALE_YN, A.PAY_CODE, (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0016'"
    " AND Z.DETAIL = A.PAY_CODE) AS PAY_NAME, A.PAY_SEQ, A.SALE_AMT, A.MEMBER_NO, A.MEMBER_NAME, A.GOLF_LOCKER_NO,"
    " A.HOTEL_UPJANG_CODE, A.HOTEL_RSV_NO, A.HOTEL_MANAGE_NO, A.HOTEL_SEQ_NO,"
    " CASE WHEN SUBSTR(A.REMARKS, 1, 6) = '164275' THEN A.REMARKS ELSE '' END AS REMARKS,"
    " CAST(C.SEQ_NO AS VARCHAR(10)) AS CARD_SEQ_NO, C.COMPANY_NAME AS CARD_COMPANY_NAME, A.U_EMP_NO, A.U_DATE"
    " FROM IA020MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE LEFT JOIN BB040MS C ON C.SUNBUL_CARDNO = A.REMARKS"
    " WHERE A.SALE_DATE BETWEEN :SALE_DATE_FROM AND :SALE_DATE_TO%1"
    " ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.SALE_YN, A.PAY_SEQ");

// The payment's name comes through a join now: the listing still gives the rows, columns, order and
// values it gave, with a code without its name, a code of another group, prepaid cards known and
// unknown, and an outlet without its row.
TEST_P(JCS080, ListsWhatTheLineByLineLookUpListed) {
    // Each entry holds only what differs from a default payment, one entry for each case the joins
    // could treat differently.
    const QList<NamedValues> payments = {
        {{u"REMARKS"_s, u"1642750000000001"_s}},
        {{u"PAY_CODE"_s, u"999"_s}, {u"REMARKS"_s, u"9990000000000002"_s}, {u"SALE_YN"_s, u"N"_s}},
        {{u"PAY_CODE"_s, u"1"_s}, {u"REMARKS"_s, u"1642759999999999"_s}},  // a code of the tax group only
        {{u"PAY_CODE"_s, u"120"_s}, {u"UPJANG_CODE"_s, u"3002"_s}, {u"MEMBER_NO"_s, u"0012345678"_s}},
        {{u"UPJANG_CODE"_s, u"9999"_s}},
        {{u"SALE_DATE"_s, u"20260303"_s}},
    };
    int bill = 0;
    // Every entry is booked twice under one bill number, as PAY_SEQ 1 and 2, so a join that
    // dropped or doubled lines would change the count. The number is incremented in the first call
    // only and padded to four digits: "0001", "0002" and so on.
    for (const NamedValues& p : payments) {
        payment(with({{u"BILL_NO"_s, u"%1"_s.arg(++bill, 4, 10, QChar(u'0'))}, {u"PAY_SEQ"_s, 1}}, p));
        payment(with({{u"BILL_NO"_s, u"%1"_s.arg(bill, 4, 10, QChar(u'0'))}, {u"PAY_SEQ"_s, 2}}, p));
    }
    // Six entries give 12 lines. Outlet 9999 has no outlet row and 3 March lies outside the
    // period, which takes away two lines each and leaves 8; outlet 3002 alone has 2.
    for (const auto& [outlet, lines] : {std::pair{"", 8}, {"3002", 2}}) {
        screen->edt_search_upjang_code->setText(QLatin1String(outlet));
        screen->bbtSearch->click();
        const QList<QStringList> listed = texts(screen->cdsQuery);
        EXPECT_EQ(listed.size() - 1, lines) << outlet;
        // Row order can be compared as well, because the reference query sorts down to bill number
        // and PAY_SEQ, which tell all the lines booked here apart.
        EXPECT_EQ(listed, formerRows(kFormerPaymentListing, screen->qryQuery)) << outlet;
    }
}

// GoogleTest runs TEST_P bodies only for a suite that is instantiated, so the name here must match
// the fixture class.
KAVO_DB_TEST_SUITE(JCS080);
