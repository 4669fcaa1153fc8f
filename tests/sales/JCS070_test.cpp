#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookReader.h"
#include "sales/JCS070.h"
#include "tests/sales/ListingFixture.h"
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QThread>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

class JCS070 : public ListingTest {
protected:
    void SetUpListing() override { screen.reset(createForm<TfrmJCS070>()); }
    void TearDownListing() override { screen.reset(); }

    void search() { screen->bbtSearch->click(); }
    // The bill numbers listed, in order.
    QStringList bills() const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) out.append(screen->rgrGrid->cellText(r, u"BILL_NO"_s));
        return out;
    }
    QString cell(int row, const char* field) const { return screen->rgrGrid->shownText(row, screen->rgrGrid->columnIndex(QLatin1String(field))); }

    std::unique_ptr<TfrmJCS070> screen;
};

// Every status and every outlet, those outside the user's outlet types too.
TEST_P(JCS070, ListsEveryStatusOfEveryOutletWithTheDerivedColumns) {
    menu(u"30010001"_s, u"아메리카노"_s);
    menu(u"30010001"_s, u"카페라떼"_s, {{u"MENU_ITEM5"_s, u"1"_s}});  // the greatest name of the code
    insert(u"BB010MS"_s, {{u"MEMBER_NO"_s, u"0012345678"_s}, {u"MEMBER_NAME"_s, u"홍길동"_s}});
    insert(u"FA010MS"_s, {{u"EVENT_NO"_s, u"4100000001"_s}, {u"MARKET_CODE"_s, u"024"_s}});
    saleLine({{u"BILL_NO"_s, u"0001"_s}, {u"ACCEPT_MEMBER_NO"_s, u"0012345678"_s}, {u"SALE_AMT"_s, qint64(1234567)},
              {u"TAX_CALCU_CODE"_s, u"1"_s}, {u"SERIES_TICKET_CODE"_s, u"AB12345678"_s}});
    saleLine({{u"BILL_NO"_s, u"0002"_s}, {u"SALE_YN"_s, u"N"_s}, {u"MENU_CODE"_s, u"39999999"_s},
              {u"ACCEPT_MEMBER_NO"_s, u"4100000001"_s}});
    saleLine({{u"BILL_NO"_s, u"0003"_s}, {u"UPJANG_CODE"_s, u"2001"_s}});  // an outlet the user may not see
    saleLine({{u"BILL_NO"_s, u"0004"_s}, {u"SALE_DATE"_s, u"20260303"_s}});

    search();
    ASSERT_EQ(bills(), (QStringList{u"0003"_s, u"0001"_s, u"0002"_s}));
    EXPECT_EQ(cell(0, "UPJANG_INFO"), u"클럽하우스(2001)"_s);
    EXPECT_EQ(cell(1, "UPJANG_INFO"), u"노르벤(3001)"_s);
    EXPECT_EQ(cell(1, "MENU_INFO"), u"카페라떼(30010001)"_s);
    EXPECT_EQ(cell(2, "MENU_INFO"), u"(39999999)"_s);
    EXPECT_EQ(cell(1, "SALE_AMT"), u"1,234,567"_s);
    EXPECT_EQ(cell(1, "REMARKS"), u"홍길동"_s);
    EXPECT_EQ(cell(1, "TAX_CALCU_NAME"), u"일반과세"_s);
    EXPECT_EQ(cell(1, "TICKET_KIND_NAME"), u"주간권"_s);
    EXPECT_EQ(cell(1, "SERIES_TICKET_CODE"), u"12345678"_s);
    EXPECT_EQ(cell(1, "CAMP_GUBUN"), QString());
    EXPECT_EQ(cell(2, "CAMP_GUBUN"), u"스키캠프"_s);
    EXPECT_EQ(cell(2, "SALE_YN"), u"N"_s);
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"3"_s);
    EXPECT_TRUE(messages.log().isEmpty());

    // Hidden columns are in the grid and in the column menu, unchecked.
    EXPECT_FALSE(screen->rgrGrid->isColumnVisible(screen->rgrGrid->columnIndex(u"TOUR_AMT"_s)));
    const QList<QAction*> items = screen->popGrid->actions();
    ASSERT_EQ(items.size(), screen->rgrGrid->columnCount());
    EXPECT_EQ(items.at(screen->rgrGrid->columnIndex(u"TOUR_AMT"_s))->text(), u"관광기금"_s);
    EXPECT_FALSE(items.at(screen->rgrGrid->columnIndex(u"TOUR_AMT"_s))->isChecked());
}

// The dates have no empty-means-all rule: an empty bound finds nothing. The output buttons, on
// after the first search that found lines, stay on.
TEST_P(JCS070, AnEmptyDateFindsNothingAndKeepsTheButtons) {
    saleLine({});
    EXPECT_FALSE(screen->bbtExcel->isEnabled());
    EXPECT_FALSE(screen->sbtFirst->isEnabled());
    search();
    EXPECT_TRUE(screen->bbtPrint->isEnabled());

    screen->med_from_sale_date->clear();
    search();
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
    EXPECT_FALSE(screen->cdsQuery.isActive());
    for (QWidget* output : std::initializer_list<QWidget*>{screen->sbtFirst, screen->bbtExcel, screen->bbtPrint, screen->bbtPreview})
        EXPECT_TRUE(output->isEnabled()) << output->objectName().toStdString();
}

// The POS number is compared as typed: "1" is not POS "01".
TEST_P(JCS070, PosNumberIsComparedAsTyped) {
    saleLine({{u"BILL_NO"_s, u"0001"_s}});
    saleLine({{u"BILL_NO"_s, u"0002"_s}, {u"POS_NO"_s, u"02"_s}});
    screen->edt_search_pos_no->setText(u"01"_s);
    search();
    EXPECT_EQ(bills(), QStringList{u"0001"_s});
    screen->edt_search_pos_no->setText(u"1"_s);
    search();
    EXPECT_TRUE(bills().isEmpty());
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
}

// Enter moves through the conditions: a valid or empty date on, a typed outlet looked up (then
// the POS field), the POS field on, the bill number to the search button.
TEST_P(JCS070, EnterMovesThroughTheConditions) {
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->med_from_sale_date->setFocus();
    screen->med_from_sale_date->setText(u"2026-02-30"_s);
    QTest::keyClick(screen->med_from_sale_date, Qt::Key_Return);
    EXPECT_EQ(messages.infos(), QStringList{u"[2026-02-30] 은유효하지 않은 날짜타입입니다."_s});
    EXPECT_EQ(QApplication::focusWidget(), screen->med_from_sale_date);
    screen->med_from_sale_date->clear();
    QTest::keyClick(screen->med_from_sale_date, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->med_to_sale_date);

    screen->edt_search_upjang_code->setFocus();
    QTest::keyClicks(screen->edt_search_upjang_code, u"3001"_s);
    QTest::keyClick(screen->edt_search_upjang_code, Qt::Key_Return);
    EXPECT_EQ(screen->lbl_search_upjang_name->text(), u"노르벤"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_search_pos_no);
    QTest::keyClick(screen->edt_search_pos_no, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_search_bill_no);
    QTest::keyClick(screen->edt_search_bill_no, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->bbtSearch);
}

// The number class: the member number's first two characters at the hotel outlets (1xxx), the
// accepting number's elsewhere; "60" counts as "61".
TEST_P(JCS070, NumberClassComesFromTheMemberOrTheAcceptingNumber) {
    saleLine({{u"BILL_NO"_s, u"H61"_s}, {u"UPJANG_CODE"_s, u"1001"_s}, {u"MEMBER_NO"_s, u"6100000001"_s},
              {u"ACCEPT_MEMBER_NO"_s, u"5100000001"_s}});
    saleLine({{u"BILL_NO"_s, u"H60"_s}, {u"UPJANG_CODE"_s, u"1001"_s}, {u"MEMBER_NO"_s, u"6000000001"_s}});
    saleLine({{u"BILL_NO"_s, u"F61"_s}, {u"MEMBER_NO"_s, u"5100000002"_s}, {u"ACCEPT_MEMBER_NO"_s, u"6100000002"_s}});
    saleLine({{u"BILL_NO"_s, u"F60"_s}, {u"ACCEPT_MEMBER_NO"_s, u"6000000002"_s}});
    saleLine({{u"BILL_NO"_s, u"F51"_s}, {u"MEMBER_NO"_s, u"6100000003"_s}, {u"ACCEPT_MEMBER_NO"_s, u"5100000003"_s}});

    const struct {
        const char* numberClass;
        QStringList bills;
    } cases[] = {
        {"61", {u"F60"_s, u"F61"_s, u"H60"_s, u"H61"_s}},
        {"51", {u"F51"_s}},
        {"60", {}},
        {"", {u"F51"_s, u"F60"_s, u"F61"_s, u"H60"_s, u"H61"_s}},
    };
    for (const auto& c : cases) {
        screen->edt_MemGubun->setText(QLatin1String(c.numberClass));
        search();
        QStringList found = bills();
        found.sort();
        EXPECT_EQ(found, c.bills) << "class " << c.numberClass;
    }
}

// The reservation field is shown for the gondola outlet only; it finds the codes that end with
// the number typed, taken literally. Hidden, it keeps its text and still filters.
TEST_P(JCS070, GondolaReservationFiltersEvenWhenHidden) {
    for (const auto& [bill, code] : {std::pair{"R1", "GN00123"}, {"R2", "GN01234"}, {"R3", "GN0%123"}})
        saleLine({{u"BILL_NO"_s, QLatin1String(bill)}, {u"UPJANG_CODE"_s, u"5002"_s},
                  {u"SERIES_TICKET_CODE"_s, QLatin1String(code)}});

    EXPECT_TRUE(screen->edtGonRsv->isHidden());
    screen->edt_search_upjang_code->setText(u"5002"_s);
    EXPECT_FALSE(screen->edtGonRsv->isHidden());
    EXPECT_FALSE(screen->lblGonRsv->isHidden());
    screen->edtGonRsv->setText(u"123"_s);
    search();
    EXPECT_EQ(bills(), (QStringList{u"R1"_s, u"R3"_s}));
    screen->edtGonRsv->setText(u"%123"_s);
    search();
    EXPECT_EQ(bills(), QStringList{u"R3"_s});

    screen->edt_search_upjang_code->setText(u"500"_s);
    EXPECT_TRUE(screen->edtGonRsv->isHidden());
    EXPECT_EQ(screen->edtGonRsv->text(), u"%123"_s);
    screen->edt_search_upjang_code->clear();
    search();
    EXPECT_EQ(bills(), QStringList{u"R3"_s});
}

// The print holds every sold line of the period and outlet of the visible outlets, whatever POS
// or bill the screen was searched for (the screen lists every outlet and status); a long
// listing runs over several pages.
TEST_P(JCS070, PrintListsTheSoldLinesOfThePeriodAndOutlet) {
    menu(u"30010001"_s, u"아메리카노"_s);
    for (int bill = 1; bill <= 40; ++bill)
        saleLine({{u"BILL_NO"_s, u"B%1"_s.arg(bill, 3, 10, QChar(u'0'))}, {u"POS_NO"_s, bill == 1 ? u"01"_s : u"02"_s}});
    saleLine({{u"BILL_NO"_s, u"VOID1"_s}, {u"SALE_YN"_s, u"N"_s}});
    saleLine({{u"BILL_NO"_s, u"GOLF1"_s}, {u"UPJANG_CODE"_s, u"2001"_s}});
    screen->edt_search_pos_no->setText(u"01"_s);
    search();
    ASSERT_EQ(bills(), (QStringList{u"GOLF1"_s, u"B001"_s, u"VOID1"_s}));

    const QString pdf = dir.filePath(u"jcp070.pdf"_s);
    printDialogsTo(pdf);
    screen->bbtPrint->click();
    EXPECT_EQ(dialogs, QStringList{u"인쇄"_s});
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_GE(pages.size(), 2);
    const QString all = compact(pages.join(QString()));
    EXPECT_TRUE(hasText(compact(pages.first()), u"[ POS 판매 감사 현황 ]"_s));
    EXPECT_TRUE(hasText(compact(pages.first()), u"[ 조회기간 : 2026-03-02 ~ 2026-03-02 ]"_s));
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(printedFooter(pages[i]), baseFooter(u"2026-03-02 10:00:00"_s, i + 1, pages.size(), u"JCP070"_s));
    EXPECT_TRUE(all.contains(u"B001"_s) && all.contains(u"B040"_s));
    EXPECT_TRUE(all.contains(u"아메리카노"_s));
    EXPECT_FALSE(all.contains(u"VOID1"_s));
    EXPECT_FALSE(all.contains(u"GOLF1"_s));

    // F11 comes through its hot-key item: a preview.
    dialogs.clear();
    screen->popHotkey->findChild<QAction*>(u"popHotkeyPrint"_s)->trigger();
    EXPECT_EQ(dialogs, QStringList{u"미리보기"_s});
}

// The print names the tax calculation and the ticket kind of each line, and keeps the lines whose
// codes have no name.
TEST_P(JCS070, PrintKeepsTheLinesWhoseCodesHaveNoName) {
    saleLine({{u"BILL_NO"_s, u"KNOWN1"_s}, {u"TAX_CALCU_CODE"_s, u"1"_s}, {u"MEMBER_GROUP_CODE"_s, u"01"_s},
              {u"GUEST_TYPE"_s, u"110"_s}});
    saleLine({{u"BILL_NO"_s, u"UNKNOWN1"_s}, {u"TAX_CALCU_CODE"_s, u"9"_s}, {u"TICKET_KIND"_s, u"99"_s},
              {u"MEMBER_GROUP_CODE"_s, u"77"_s}, {u"GUEST_TYPE"_s, u"999"_s}});
    saleLine({{u"BILL_NO"_s, u"NOCODE1"_s}, {u"TICKET_KIND"_s, QString()}});
    search();
    const QString pdf = dir.filePath(u"jcp070-names.pdf"_s);
    printDialogsTo(pdf);
    screen->bbtPrint->click();
    const QString all = compact(pdfPageTexts(pdf).join(QString()));
    for (const QString& shown : {u"KNOWN1"_s, u"UNKNOWN1"_s, u"NOCODE1"_s, u"일반과세"_s, u"주간권"_s})
        EXPECT_TRUE(all.contains(shown)) << shown.toStdString();
}

// Yes writes the worksheet file; No opens a workbook of every column, the hidden ones too.
TEST_P(JCS070, ExcelAsksForAFileOrAWorkbook) {
    saleLine({{u"SALE_AMT"_s, qint64(12000)}, {u"TOUR_AMT"_s, qint64(300)}});
    search();
    const QString file = dir.filePath(u"audit.xls"_s);
    Modal::setFileHook([&](const QString&, const QString&) { return file; });

    messages.answer({true, false});
    screen->bbtExcel->click();
    EXPECT_TRUE(QFileInfo::exists(file));
    ASSERT_EQ(messages.questions().size(), 2);
    EXPECT_TRUE(messages.questions().first().startsWith(u"엑셀문서로 저장하시겠습니까?\r화면 출력을 하시겠습니까?\r"_s));
    EXPECT_TRUE(opened.isEmpty());

    messages.answer({false});
    screen->bbtExcel->click();
    ASSERT_EQ(opened.size(), 1);
    WorkbookReader book(opened.first());
    const SheetValues& sheet = book.sheet(1);
    const int columns = screen->rgrGrid->columnCount();
    EXPECT_EQ(sheet.usedRange().lastColumn, columns);
    const QStringList titles = sheet.texts({1, 1, 1, columns}).first();
    EXPECT_EQ(titles.first(), u"판매일자"_s);
    const int tour = screen->rgrGrid->columnIndex(u"TOUR_AMT"_s) + 1;
    EXPECT_EQ(titles.at(tour - 1), u"관광기금"_s);
    EXPECT_EQ(sheet.cell(2, tour).number, 300);
    EXPECT_EQ(sheet.cell(2, screen->rgrGrid->columnIndex(u"SALE_AMT"_s) + 1).number, 12000);
}

// The listing as it was written when every name was looked up line by line; %1 takes the
// conditions.
const QString kFormerSalesListing = QStringLiteral(
    "SELECT A.SALE_DATE, A.UPJANG_CODE, B.UPJANG_NAME, COALESCE(B.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO,"
    " A.POS_NO, A.BILL_NO, A.BILL_SEQ, A.SALE_YN, A.MENU_CODE, COALESCE((SELECT MAX(M.MENU_NAME) FROM JB010MS M"
    " WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE), '') || '(' || COALESCE(A.MENU_CODE, '') || ')'"
    " AS MENU_INFO, A.MENU_ITEM1, A.MENU_ITEM2, A.MENU_ITEM3, A.MENU_ITEM4, A.MENU_ITEM5, A.TAX_YN, A.TAX_CALCU_CODE,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0020' AND Z.DETAIL = A.TAX_CALCU_CODE) AS TAX_CALCU_NAME,"
    " A.UNIT_AMT, A.SALE_QTY, A.DC_RATE, A.DC_AMT, A.SALE_AMT, A.NET_AMT, A.VAT_AMT, A.TIP_AMT, A.EXCISE_AMT, A.EDU_AMT,"
    " A.VILLAGE_AMT, A.SPORTS_AMT, A.TOUR_AMT, A.ASSOC_AMT, A.ETC1_AMT, A.ETC2_AMT, A.KOREAN_QTY, A.FOREIGN_QTY,"
    " A.TICKET_KIND, (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'I0005' AND Z.DETAIL = A.TICKET_KIND)"
    " AS TICKET_KIND_NAME, A.TABLE_NO, A.MEMBER_GROUP_CODE, (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'B0001'"
    " AND Z.DETAIL = A.MEMBER_GROUP_CODE) AS MEMBER_GROUP_NAME, A.GUEST_TYPE, (SELECT Z.DETAIL_NAME FROM ZX010MS Z"
    " WHERE Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE) AS GUEST_TYPE_NAME, A.ACCEPT_MEMBER_NO,"
    " (SELECT C.MEMBER_NAME FROM BB010MS C WHERE C.MEMBER_NO = A.ACCEPT_MEMBER_NO) AS REMARKS, A.MEMBER_NO,"
    " A.MEMBER_ADD_NO, A.KEYIN_YN, A.MODIFY_YN, A.COOK_METHOD, A.SET_MENU_BILL_SEQ, A.SET_MENU_BILL_SEQ1,"
    " A.SET_MENU_BILL_SEQ2, A.SET_MENU_BILL_SEQ3, A.SET_MENU_BILL_SEQ4, A.SET_MENU_BILL_SEQ5,"
    " SUBSTR(A.SERIES_TICKET_CODE, 3, 8) AS SERIES_TICKET_CODE, A.SERIES_TICKET_NAME, A.DC_REMARKS, A.U_EMP_NO,"
    " A.U_DATE, A.U_IP, A.RF_NUMBER, CASE WHEN EXISTS (SELECT 1 FROM FA010MS F WHERE F.EVENT_NO = A.ACCEPT_MEMBER_NO"
    " AND F.MARKET_CODE = '024') THEN '스키캠프' ELSE '' END AS CAMP_GUBUN"
    " FROM IA010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
    " WHERE A.SALE_DATE BETWEEN :SALE_DATE_FROM AND :SALE_DATE_TO%1"
    " ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ");

// The names come through joins now: the listing still gives the rows, columns, order and values it
// gave when each was looked up line by line, with names missing, codes of other groups, menus
// without a price row or with several, members and events unknown, and an outlet without its row.
TEST_P(JCS070, ListsWhatTheLineByLineLookUpsListed) {
    menu(u"30010001"_s, u"아메리카노"_s);
    menu(u"30010001"_s, u"카페라떼"_s, {{u"MENU_ITEM5"_s, u"1"_s}});
    menu(u"30010002"_s, u"녹차"_s, {{u"UPJANG_CODE"_s, u"3002"_s}});  // another outlet's menu
    insert(u"BB010MS"_s, {{u"MEMBER_NO"_s, u"0012345678"_s}, {u"MEMBER_NAME"_s, u"홍길동"_s}});
    insert(u"FA010MS"_s, {{u"EVENT_NO"_s, u"4100000001"_s}, {u"MARKET_CODE"_s, u"024"_s}});
    insert(u"FA010MS"_s, {{u"EVENT_NO"_s, u"4100000002"_s}, {u"MARKET_CODE"_s, u"011"_s}});
    const QVariant null{QMetaType::fromType<QString>()};
    const QList<NamedValues> lines = {
        {{u"ACCEPT_MEMBER_NO"_s, u"0012345678"_s}, {u"TAX_CALCU_CODE"_s, u"1"_s}, {u"MEMBER_GROUP_CODE"_s, u"01"_s},
         {u"GUEST_TYPE"_s, u"110"_s}, {u"SERIES_TICKET_CODE"_s, u"AB12345678"_s}, {u"MEMBER_NO"_s, u"6100000001"_s}},
        {{u"MENU_CODE"_s, u"30010002"_s}, {u"TAX_CALCU_CODE"_s, u"9"_s}, {u"TICKET_KIND"_s, u"1"_s},
         {u"MEMBER_GROUP_CODE"_s, u"77"_s}, {u"GUEST_TYPE"_s, u" "_s}, {u"ACCEPT_MEMBER_NO"_s, u"4100000001"_s}},
        {{u"MENU_CODE"_s, null}, {u"TICKET_KIND"_s, null}, {u"GUEST_TYPE"_s, u"999"_s}, {u"ACCEPT_MEMBER_NO"_s, u"4100000002"_s},
         {u"SALE_YN"_s, u"N"_s}},
        {{u"MENU_CODE"_s, u"39999999"_s}, {u"ACCEPT_MEMBER_NO"_s, u"6100000009"_s}, {u"UPJANG_CODE"_s, u"3002"_s}},
        {{u"MENU_CODE"_s, u"30010002"_s}, {u"UPJANG_CODE"_s, u"3002"_s}, {u"POS_NO"_s, u"02"_s}},
        {{u"UPJANG_CODE"_s, u"1001"_s}, {u"MEMBER_NO"_s, u"6000000001"_s}},
        {{u"UPJANG_CODE"_s, u"9999"_s}},  // an outlet without its row is not listed
        {{u"SALE_DATE"_s, u"20260303"_s}},
    };
    int bill = 0;
    for (const NamedValues& line : lines) {
        saleLine(with({{u"BILL_NO"_s, u"%1"_s.arg(++bill, 4, 10, QChar(u'0'))}, {u"BILL_SEQ"_s, bill}}, line));
        saleLine(with({{u"BILL_NO"_s, u"%1"_s.arg(bill, 4, 10, QChar(u'0'))}, {u"BILL_SEQ"_s, bill + 10}}, line));
    }

    const struct {
        const char* outlet;
        const char* numberClass;
        int lines;
    } searches[] = {{"", "", 12}, {"3002", "", 4}, {"", "61", 4}};
    for (const auto& s : searches) {
        screen->edt_search_upjang_code->setText(QLatin1String(s.outlet));
        screen->edt_MemGubun->setText(QLatin1String(s.numberClass));
        search();
        const QList<QStringList> listed = texts(screen->cdsQuery);
        EXPECT_EQ(listed.size() - 1, s.lines) << s.outlet << " " << s.numberClass;
        EXPECT_EQ(listed, formerRows(kFormerSalesListing, screen->qryQuery)) << s.outlet << " " << s.numberClass;
    }
}

KAVO_DB_TEST_SUITE(JCS070);

// On a database file a long period is read in parts of it at once (on a machine of more than one
// processor): every line of the period once, in the order of the day, the days where two parts
// meet included, with its outlet's name and its menu's.
class JCS070OnFile : public JCS070 {
protected:
    bool onFile() const override { return true; }
};

TEST_P(JCS070OnFile, APeriodReadInPartsListsEveryLineOnceInOrder) {
    menu(u"30010001"_s, u"아메리카노"_s);
    QStringList want;
    const QDate first(2026, 1, 1);
    for (int d = 0; d < 60; ++d) {
        const QString day = first.addDays(d).toString(u"yyyyMMdd");
        for (int b = 1; b <= 2; ++b) {
            want << QStringLiteral("%1").arg(d * 2 + b, 4, 10, QLatin1Char('0'));
            saleLine({{u"SALE_DATE"_s, day}, {u"BILL_NO"_s, want.last()}});
        }
    }
    screen->med_from_sale_date->setText(u"2026-01-01"_s);
    screen->med_to_sale_date->setText(u"2026-03-01"_s);
    search();
    EXPECT_EQ(bills(), want);
    const int parts = qMin(QThread::idealThreadCount(), 4);
    EXPECT_EQ(screen->qryQuery.partsRead(), GetParam() == DbDriver::SQLite && parts >= 2 ? parts : 0);
    EXPECT_EQ(cell(119, "UPJANG_INFO"), u"노르벤(3001)"_s);
    EXPECT_EQ(cell(119, "MENU_INFO"), u"아메리카노(30010001)"_s);
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"120"_s);
    EXPECT_TRUE(messages.log().isEmpty());
}

KAVO_DB_TEST_SUITE(JCS070OnFile);
