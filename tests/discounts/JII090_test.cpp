#include "discounts/JII090.h"
#include "framework/grid/DataGrid.h"
#include "tests/discounts/CouponFixture.h"
#include "tests/support/OtherWorkstation.h"
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

namespace {
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;
const QStringList kHeadings{u"패키지명"_s, u"할인율"_s, u"우대구분"_s, u"시즌코드"_s, u"객실형"_s, u"인원"_s,
                            u"패키지금액"_s, u"FROM DATE"_s, u"TO   DATE"_s, u"객실"_s, u"노르벤식사"_s, u"곤도라"_s,
                            u"사우나"_s, u"리프트"_s, u"기타"_s};
}  // namespace

class JII090 : public CouponTest {
protected:
    void SetUpDb() override {
        CouponTest::SetUpDb();
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, SEX_CODE) VALUES ('5200000002', '봄 객실 패키지', '01')"_s);
        screen.reset(createForm<TfrmJII090>());
        screen->rgrGrid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        CouponTest::TearDown();
    }
    void search(const QString& master) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_pkg_master_no->setText(master);
        screen->bbtSearch->click();
        settle();
    }
    std::unique_ptr<TfrmJII090> screen;
};

// A master without packages switches to import mode; F2 before a file was loaded registers
// nothing and still reports the import done; a worksheet's rows (its first row too) become
// packages whose shares are their lines, all in one transaction.
TEST_P(JII090, ImportsAWorksheetIntoTheMastersPackages) {
    search(u"5200000002"_s);
    ASSERT_TRUE(screen->isImportMode());
    EXPECT_TRUE(screen->rgrGrid->isEmpty());

    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 등록이 완료되었습니다."_s}) << "nothing loaded, nothing registered";
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI010MS WHERE PKG_MASTER_NO = '5200000002'"_s), QStringList{u"0"_s});
    EXPECT_TRUE(screen->isImportMode());

    // A first row of headings is loaded like the others.
    answerFile(workbook({kHeadings}));
    screen->bbtExcelLoad->click();
    ASSERT_EQ(screen->rgrGridExcel->rowCount(), 1) << "the first row is data";
    EXPECT_EQ(screen->rgrGridExcel->cellText(0, 1), u"패키지명"_s);

    answerFile(workbook({{u"봄 스탠다드"_s, u"0"_s, u"612"_s, u"01"_s, u"S"_s, u"2"_s, u"200000"_s, u"2027-03-01"_s,
                          u"2027-05-31"_s, u"150000"_s, u"30000"_s, {}, u"20000"_s, {}, {}},
                         {u"봄 디럭스"_s, u"10"_s, u"612"_s, u"01"_s, u"D"_s, u"2"_s, u"260,000"_s, u"20270301"_s,
                          u"20270531"_s, u"200000"_s, {}, u"60000"_s, {}, {}, {}}}));
    screen->bbtExcelLoad->click();
    ASSERT_EQ(screen->rgrGridExcel->rowCount(), 2);
    EXPECT_EQ(screen->lbl_excel_count->text(), u"packages.xlsx을 읽어들였습니다 2 Line"_s);
    EXPECT_EQ(screen->prgExcel->value(), 2);

    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 등록이 완료되었습니다."_s});
    EXPECT_FALSE(screen->isImportMode()) << "the search after the import finds its packages";
    EXPECT_EQ(rows(u"SELECT PAKAGE_NO, PAKAGE_NAME, COUPON_GUBUN, USE_DATE_FROM, SALE_AMT FROM JI010MS "
                   "WHERE PKG_MASTER_NO = '5200000002' ORDER BY 1"_s),
              (QStringList{u"200003|봄 스탠다드|01|20270301|200000"_s, u"200004|봄 디럭스|01|20270301|260000"_s}));
    EXPECT_EQ(rows(u"SELECT PAKAGE_NO, PAKAGE_SEQ, UPJANG_CODE, MENU_ITEM1, PAKAGE_QTY, PAKAGE_AMT FROM JI010DT "
                   "WHERE PAKAGE_NO IN ('200003', '200004') ORDER BY 1, 2"_s),
              (QStringList{u"200003|1|1002|S|1|150000"_s, u"200003|2|3001|1|1|30000"_s, u"200003|3|4001|1|1|20000"_s,
                           u"200004|1|1002|D|1|200000"_s, u"200004|2|5002|1|1|60000"_s}));
}

// A row the procedure refuses undoes the whole import and names the reason.
TEST_P(JII090, AFailedImportLeavesNothingBehind) {
    search(u"5200000002"_s);
    answerFile(workbook({{u"봄 스탠다드"_s, u"0"_s, u"612"_s, u"01"_s, u"S"_s, u"2"_s, u"200000"_s},
                         {u"봄 디럭스"_s, u"10"_s, u"612"_s, u"01"_s, u"D"_s, u"2"_s, u"200000"_s, u"2027-13-01"_s}}));
    screen->bbtExcelLoad->click();
    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"[FROM DATE] 는 올바른 날짜가 아닙니다: 2027-13-01"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI010MS WHERE PKG_MASTER_NO = '5200000002'"_s), QStringList{u"0"_s});
    EXPECT_EQ(screen->rgrGridExcel->rowCount(), 2) << "the rows stay to be corrected";

    // The tables keep whole won: an amount with a fraction is refused by name, not rounded.
    answerFile(workbook({{u"봄 디럭스"_s, u"10"_s, u"612"_s, u"01"_s, u"D"_s, u"2"_s, u"260000.75"_s}}));
    screen->bbtExcelLoad->click();
    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"[패키지금액] 는 소수점 없이 입력하십시오: 260000.75"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI010MS WHERE PKG_MASTER_NO = '5200000002'"_s), QStringList{u"0"_s});

    // An old-format file is refused by the reader with its own message, and the rows of the file
    // before go, so that they cannot be registered in its place.
    const QString old = m_files.filePath(u"old.xls"_s);
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(504, '\0'));
    file.close();
    answerFile(old);
    messages.clear();
    screen->bbtExcelLoad->click();
    ASSERT_EQ(messages.errors().size(), 1);
    EXPECT_EQ(screen->rgrGridExcel->rowCount(), 0);
    EXPECT_EQ(screen->lbl_excel_count->text(), QString());
}

// Lines are added under the next free sequence and changed under their own.
TEST_P(JII090, LinesAreSavedFromThePanel) {
    search(u"5200000001"_s);
    ASSERT_FALSE(screen->isImportMode());
    EXPECT_EQ(gridRows(screen->rgrGridMenu, {u"PAKAGE_SEQ"_s, u"UPJANG_NAME"_s, u"PAKAGE_AMT"_s}),
              (QStringList{u"1|가족호텔|180000"_s, u"2|노르벤 레스토랑|40000"_s, u"4|사우나|30000"_s}));

    // Three lines shown propose sequence 4, which is taken: the line goes after the highest.
    screen->bbtAddLine->click();
    EXPECT_EQ(screen->edt_detail_room_type->text(), u"1"_s);
    screen->edt_detail_upjang_code->setText(u"5002"_s);
    screen->edt_detail_room_type->clear();
    screen->edt_detail_nights->clear();
    screen->edt_detail_qty->setText(u"2"_s);
    screen->edt_detail_amt->setText(u"24000"_s);
    screen->bbtDetailSave->click();
    EXPECT_TRUE(screen->panDetailPkg->isHidden());
    EXPECT_EQ(rows(u"SELECT PAKAGE_SEQ, UPJANG_CODE, MENU_ITEM1, MENU_ITEM2, PAKAGE_QTY, PAKAGE_AMT FROM JI010DT "
                   "WHERE PAKAGE_NO = '200001' AND PAKAGE_SEQ > 4"_s),
              QStringList{u"5|5002|1|1|2|24000"_s});

    // A room line opened by double-click keeps its room type and nights.
    screen->rgrGridMenu->setCurrentRow(0);
    screen->rgrGridMenuDblClick();
    EXPECT_EQ(screen->edt_detail_room_type->text(), u"S"_s);
    screen->edt_detail_nights->setText(u"2"_s);
    screen->edt_detail_amt->setText(u"360000"_s);
    screen->bbtDetailSave->click();
    EXPECT_EQ(rows(u"SELECT MENU_ITEM1, MENU_ITEM2, PAKAGE_AMT FROM JI010DT WHERE PAKAGE_NO = '200001' AND PAKAGE_SEQ = 1"_s),
              QStringList{u"S|2|360000"_s});

    // A quantity of 0 would make the unit price a division by zero: refused, the panel stays.
    screen->bbtAddLine->click();
    screen->edt_detail_upjang_code->setText(u"3001"_s);
    screen->edt_detail_qty->setText(u"0"_s);
    messages.clear();
    screen->bbtDetailSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"[수량] 은 1 이상이어야 합니다."_s);
    EXPECT_FALSE(screen->panDetailPkg->isHidden());

    screen->edt_detail_upjang_code->clear();
    messages.clear();
    screen->bbt_detail_menu_code->click();
    EXPECT_EQ(messages.log(), QStringList{u"error: 영업장코드를 먼저 입력하세요."_s});
}

// The room type of a room line takes the suite's room-type codes, which are letters; the other
// number fields of the panel keep to digits.
TEST_P(JII090, TheRoomTypeTakesTheLettersOfRoomTypeCodes) {
    search(u"5200000001"_s);
    screen->bbtAddLine->click();
    screen->edt_detail_upjang_code->setText(u"1002"_s);
    screen->edt_detail_menu_code->setText(u"R01"_s);
    for (QLineEdit* edit : {screen->edt_detail_room_type, screen->edt_detail_nights, screen->edt_detail_qty}) edit->clear();
    QTest::keyClicks(screen->edt_detail_room_type, "D");
    QTest::keyClicks(screen->edt_detail_nights, "2n");
    QTest::keyClicks(screen->edt_detail_qty, "q1");
    EXPECT_EQ(screen->edt_detail_room_type->text(), u"D"_s);
    EXPECT_EQ(screen->edt_detail_nights->text(), u"2"_s);
    EXPECT_EQ(screen->edt_detail_qty->text(), u"1"_s);
    screen->edt_detail_amt->setText(u"200000"_s);
    screen->bbtDetailSave->click();
    EXPECT_EQ(rows(u"SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, PAKAGE_QTY FROM JI010DT "
                   "WHERE PAKAGE_NO = '200001' AND PAKAGE_SEQ = 5"_s),
              QStringList{u"1002|R01|D|2|1"_s});
}

// Rows deleted from the list are removed by F2 after the question; a sold package stays.
TEST_P(JII090, DeletedPackagesAreRemovedUnlessSold) {
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, ACCEPT_MEMBER_NO) VALUES "
         "('20261205', '3006', '80', '0001', 1, 'Y', '200001')"_s);
    search(u"5200000001"_s);
    messages.answer({true, true});
    screen->rgrGrid->deleteRow(1);
    screen->bbtSave->click();
    EXPECT_EQ(messages.questions(), QStringList{u"저장 하시겠습니까?"_s});
    EXPECT_EQ(rows(u"SELECT PAKAGE_NO FROM JI010MS ORDER BY 1"_s), QStringList{u"200001"_s});
    EXPECT_EQ(listedCodes(screen.get()), QStringList{u"200001"_s}) << "searched again";

    messages.clear();
    messages.answer({true});
    screen->rgrGrid->deleteRow(0);
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"판매된 패키지는 삭제할 수 없습니다: 200001"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI010DT WHERE PAKAGE_NO = '200001'"_s), QStringList{u"3"_s});
}

// Two workstations importing at once never draw the same package number.
TEST_P(JII090, ConcurrentImportsDrawDistinctNumbers) {
    if (GetParam() != DbDriver::PostgreSQL) GTEST_SKIP() << "two connections to one server";
    const NamedValues row{{u"APKG_MASTER_NO"_s, u"5200000002"_s}, {u"APKG_NAME"_s, u"봄 패키지"_s},
                          {u"ASALE_AMT"_s, u"100000"_s}, {u"AU_EMP_NO"_s, u"E001"_s}};
    db().startTransaction();
    EXPECT_EQ(call(u"PR_JII090_03"_s, row), QString());
    QString second = u"-"_s;
    OtherWorkstation other(m_testDb->settings(),
                           [&](Database& workstation) { second = call(u"PR_JII090_03"_s, row, &workstation); });
    QTest::qWait(300);
    db().commit();
    EXPECT_EQ(other.finish(), QString());
    EXPECT_EQ(second, QString());
    EXPECT_EQ(rows(u"SELECT PAKAGE_NO FROM JI010MS WHERE PKG_MASTER_NO = '5200000002' ORDER BY 1"_s),
              (QStringList{u"200003"_s, u"200004"_s}));
}

KAVO_DB_TEST_SUITE(JII090);
