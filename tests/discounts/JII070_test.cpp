/*
 * Drives the package coupon screen against a test database, from a new master through its outlet
 * row, the pool of random numbers and the coupon numbers made from it, to the mobile request and
 * the matrix. A test first prepares rows with SQL, then opens the screen, searches, presses
 * buttons or double-clicks grids, and compares fields, messages and stored rows. BA040MS holds
 * masters and coupon numbers alike, the latter pointing to their master through MAIN_MEMBER_NO.
 * Rows the screen must see at opening, such as a user's rights, have to be written before open().
 */
#include "discounts/CouponFields.h"
#include "discounts/JIH070.h"
#include "discounts/JII070.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/DataGrid.h"
#include "tests/discounts/CouponFixture.h"
#include "tests/support/OtherWorkstation.h"
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <memory>

namespace {
// Prefix of the error a refused save reports, with the reason appended directly after it. The
// separators are carriage returns, not line feeds, and the comparisons are exact.
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;
}

class JII070 : public CouponTest {
protected:
    void SetUpDb() override {
        CouponTest::SetUpDb();
        // Two outlet rows under one master, both with range 1 to 3 and no numbers made yet. They
        // differ in outlet and guest type, which the matrix titles rely on, and their range size
        // of 3 is what the quantity field shows after a search.
        exec(u"INSERT INTO JI030MS (PKG_MASTER_NO, SEQ_NO, MANAGE_NUMBER, UPJANG_CODE, START_NUMBER, END_NUMBER, "
             "FROM_DATE, TO_DATE, GUEST_TYPE, CREATE_YN, USE_QTY) VALUES "
             "('7000000011', 1, '9', '3001', 1, 3, '20260301', '20260831', '518', 'N', 1), "
             "('7000000011', 2, '9', '3016', 1, 3, '20260301', '20260831', '000', 'N', 1)"_s);
    }
    void TearDown() override {
        // The screen goes first, while the base fixture it was created under still stands.
        screen.reset();
        CouponTest::TearDown();
    }
    void open() {
        screen.reset(createForm<TfrmJII070>());
        // Selecting a row loads what depends on it. Without a delay, a test can select a row and
        // act on it in the next statement.
        for (DataGrid* grid : {screen->rgrGridMenu, screen->rgrGrid, screen->rgrGridDetail}) grid->setRowChangeDelay(0);
    }
    void search(const QString& master = {}) {
        // A search starts from the cancelled state, so a second search in one test does not
        // inherit the first one's rows or open panels. An empty master number lists all masters
        // the user may see.
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_pkg_master_no->setText(master);
        screen->bbtSearch->click();
        settle();
    }
    int rowOf(const DataGrid* grid, const QString& field, const QString& value) {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->cellText(r, field) == value) return r;
        return -1;
    }
    std::unique_ptr<TfrmJII070> screen;
};

// A new master and its outlet row are numbered by the procedure; the pool is filled and the
// coupon numbers made from it, once only.
TEST_P(JII070, MasterRowPoolAndNumbers) {
    open();
    search();
    EXPECT_EQ(gridRows(screen->rgrGridMenu, {u"MEMBER_NO"_s}), (QStringList{u"7000000011"_s, u"7000000010"_s}));
    EXPECT_EQ(screen->edt_pkg_qty->text(), u"3"_s) << "the first outlet row's range size, not the stored quantity";

    screen->btn_NewMaster->click();
    EXPECT_EQ(screen->edt_member_no->text(), u"7000000012"_s);
    EXPECT_EQ(screen->edt_manage_no->text(), u"72"_s) << "the management numbers compared as numbers";
    screen->edt_member_name->setText(u"여름 패키지 쿠폰"_s);
    screen->edt_pkg_qty->setText(u"300"_s);
    messages.clear();
    screen->btn_SaveMaster->click();
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    // On a master, MEMORIAL_DAY stores the management number and BIRTH_DAY the quantity. The start
    // date was never entered here, so 20260302 is the screen's own proposal.
    EXPECT_EQ(rows(u"SELECT MEMBER_NAME, MEMORIAL_DAY, BIRTH_DAY, USE_DATE_FROM FROM BA040MS WHERE MEMBER_NO = '7000000012'"_s),
              QStringList{u"여름 패키지 쿠폰|72|300|20260302"_s});
    // The saved master has to be the current row, because the outlet row entered next is stored
    // under it.
    EXPECT_EQ(screen->rgrGridMenu->cellText(screen->rgrGridMenu->currentRow(), u"MEMBER_NO"_s), u"7000000012"_s);

    screen->btn_NewDetail->click();
    EXPECT_EQ(screen->edt_SeqNo->text(), u"1"_s);
    screen->edt_upjang_code->setText(u"3001"_s);
    screen->edt_guest_type->setText(u"518"_s);
    // Setting the first number is what fills the last one: 1 + 300 - 1 = 300. The master's
    // quantity must therefore be in place before this step.
    screen->edt_FromNumber->setText(u"1"_s);
    EXPECT_EQ(screen->edt_ToNumber->text(), u"300"_s) << "first + master quantity - 1";
    screen->btn_SaveDetail->click();
    EXPECT_EQ(rows(u"SELECT SEQ_NO, UPJANG_CODE, START_NUMBER, END_NUMBER, FROM_DATE, CREATE_YN, USE_QTY FROM JI030MS "
                   "WHERE PKG_MASTER_NO = '7000000012'"_s),
              QStringList{u"1|3001|1|300|20260302|N|1"_s});
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);

    messages.clear();
    // Double-clicking an outlet row makes its coupon numbers, but only out of a filled pool. At
    // this point the pool is empty, so the request is refused.
    screen->rgrGridDblClick();
    EXPECT_EQ(messages.log(), QStringList{u"error: 쿠폰마스터별 난수번호가 생성되어 있지 않습니다."_s});

    screen->bbt_RandomCreate->click();
    EXPECT_EQ(rows(u"SELECT COUNT(DISTINCT RANDOM_NO) FROM JI030TM WHERE PKG_MASTER_NO = '7000000012'"_s),
              QStringList{u"300"_s});
    screen->rgrGridDblClick();
    // The third figure reaches 300 only if all numbers begin with 79, since the CASE gives NULL
    // for others and SUM skips it. On a coupon number PASSWORD_NO is the serial, JOB_CODE the
    // sequence of its outlet row and COMPANY_NAME the outlet.
    EXPECT_EQ(rows(u"SELECT COUNT(*), COUNT(DISTINCT PASSWORD_NO), SUM(CASE WHEN MEMBER_NO LIKE '79%' "
                   "THEN 1 END), MIN(COMPANY_NAME), MIN(JOB_CODE), MIN(GUEST_TYPE), MIN(USE_DATE_TO) FROM BA040MS "
                   "WHERE MAIN_MEMBER_NO = '7000000012'"_s),
              QStringList{u"300|300|300|3001|1|518|20260302"_s});
    // Making the numbers uses up the pool, so an empty pool alone does not mean that nothing was
    // made; CREATE_YN tells the two states apart.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI030TM WHERE PKG_MASTER_NO = '7000000012'"_s), QStringList{u"0"_s});
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"CREATE_YN"_s), u"Y"_s);
    EXPECT_EQ(screen->rgrGridDetail->rowCount(), 300);
    // Index 299 is the last of 300 rows. Sorted as text, serial 99 would stand there instead of
    // 300.
    EXPECT_EQ(screen->rgrGridDetail->cellText(299, u"PASSWORD_NO"_s), u"300"_s) << "by serial as a number";

    messages.clear();
    screen->rgrGridDblClick();
    screen->bbt_RandomCreate->click();
    EXPECT_EQ(messages.log(), (QStringList{u"error: 쿠폰번호가 이미 생성되어 있습니다. 확인 바랍니다."_s,
                                           u"error: 이미 난수번호가 생성되어 있습니다."_s}));

    // The quantity of a master whose numbers exist stays; the procedure names why.
    screen->edt_pkg_qty->selectAll();
    // Typed with key events, because for an existing master a quantity that is merely displayed is
    // not saved. The selection made before lets 400 replace the old text instead of being added to
    // it.
    QTest::keyClicks(screen->edt_pkg_qty, u"400"_s);
    messages.clear();
    screen->btn_SaveMaster->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"쿠폰번호가 생성된 마스터의 수량은 바꿀 수 없습니다."_s);
    EXPECT_EQ(rows(u"SELECT BIRTH_DAY FROM BA040MS WHERE MEMBER_NO = '7000000012'"_s), QStringList{u"300"_s});
}

// With no "70" number in the register "신규" proposes neither number; the save draws the first
// of each.
TEST_P(JII070, NewMasterOnAnEmptyRegister) {
    // Removed before the screen opens, so that neither the list nor the proposal finds a master to
    // count on from.
    exec(u"DELETE FROM BA040MS WHERE MEMBER_NO LIKE '70%'"_s);
    open();
    search();
    screen->btn_NewMaster->click();
    EXPECT_EQ(screen->edt_member_no->text(), QString());
    EXPECT_EQ(screen->edt_manage_no->text(), QString());
    screen->edt_member_name->setText(u"첫 패키지 쿠폰"_s);
    screen->edt_pkg_qty->setText(u"10"_s);
    messages.clear();
    screen->btn_SaveMaster->click();
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(rows(u"SELECT MEMBER_NO, MEMORIAL_DAY, BIRTH_DAY FROM BA040MS WHERE MEMBER_NO LIKE '70%'"_s),
              QStringList{u"7000000001|1|10"_s});
}

// Management numbers compare as numbers, "9" below "10": with both stored the next is 11,
// proposed by 신규 and drawn by the save when the field is left empty; a number typed that
// another master has is replaced by the next free one.
TEST_P(JII070, ManagementNumbersCompareAsNumbers) {
    // The other master keeps 9. Compared as text, 9 would be the highest and the next number would
    // be 10, which this row already holds.
    exec(u"UPDATE BA040MS SET MEMORIAL_DAY = '10' WHERE MEMBER_NO = '7000000010'"_s);
    open();
    search();
    // The cases build on one another, so their order matters: the proposal stores 11, the empty
    // field then draws 12, and the typed 9, taken by the other master, becomes 13.
    const struct {
        const char* typed;  // nullptr: the proposal as it stands
        const char* stored;
    } cases[] = {{nullptr, "11"}, {"", "12"}, {"9", "13"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "proposal");
        screen->btn_NewMaster->click();
        if (!c.typed) EXPECT_EQ(screen->edt_manage_no->text(), u"11"_s);
        else screen->edt_manage_no->setText(QString::fromUtf8(c.typed));
        screen->edt_member_name->setText(u"관리번호 시험"_s);
        screen->edt_pkg_qty->setText(u"5"_s);
        messages.clear();
        screen->btn_SaveMaster->click();
        EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    }
    // Member numbers rise with each save, so this order is the order of the cases.
    EXPECT_EQ(rows(u"SELECT MEMORIAL_DAY FROM BA040MS WHERE MEMBER_NAME = '관리번호 시험' ORDER BY MEMBER_NO"_s),
              (QStringList{u"11"_s, u"12"_s, u"13"_s}));
}

// A master renamed after a search keeps its stored quantity, though the field shows the first
// outlet row's range size; with its numbers made the rename goes through too. A quantity the
// clerk types is the one saved.
TEST_P(JII070, ARenameKeepsTheStoredQuantity) {
    for (const char* made : {"N", "Y"}) {
        SCOPED_TRACE(made);
        // Puts name and quantity back for both passes. The stored 100 differs from the displayed
        // 3, so a save that took the field's value would show up as 3.
        exec(u"UPDATE BA040MS SET MEMBER_NAME = '골프 패키지 쿠폰', BIRTH_DAY = 100 WHERE MEMBER_NO = '7000000011'"_s);
        exec(u"UPDATE JI030MS SET CREATE_YN = '"_s + QLatin1String(made) + u"' WHERE PKG_MASTER_NO = '7000000011'"_s);
        open();
        search(u"7000000011"_s);
        ASSERT_EQ(screen->edt_member_no->text(), u"7000000011"_s);
        EXPECT_EQ(screen->edt_pkg_qty->text(), u"3"_s);
        screen->edt_member_name->setText(u"골프 패키지 쿠폰(연장)"_s);
        messages.clear();
        screen->btn_SaveMaster->click();
        EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
        EXPECT_EQ(rows(u"SELECT MEMBER_NAME, BIRTH_DAY FROM BA040MS WHERE MEMBER_NO = '7000000011'"_s),
                  QStringList{u"골프 패키지 쿠폰(연장)|100"_s});
    }

    // The last pass left the numbers marked as made, and in that state a change of quantity is
    // refused.
    exec(u"UPDATE JI030MS SET CREATE_YN = 'N' WHERE PKG_MASTER_NO = '7000000011'"_s);
    search(u"7000000011"_s);
    screen->edt_pkg_qty->selectAll();
    QTest::keyClicks(screen->edt_pkg_qty, u"120"_s);
    screen->btn_SaveMaster->click();
    EXPECT_EQ(rows(u"SELECT BIRTH_DAY FROM BA040MS WHERE MEMBER_NO = '7000000011'"_s), QStringList{u"120"_s});
}

// The mobile panel reads the bracketed added text and a reply number from the coupon number;
// the request is recorded on it.
TEST_P(JII070, MobileRequestIsRecordedOnTheCouponNumber) {
    // Both numbers carry JOB_CODE 2, which places them under the second outlet row. The first has
    // a short code and a plain remark, the second a phone number and a bracketed text, so the
    // panel is tried with and without something to read.
    exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, PASSWORD_NO, JOB_CODE, COMPANY_NAME, "
         "USE_DATE_FROM, USE_DATE_TO, POST_NAME, MEMBER_REMARK) VALUES "
         "('7912345678', '조식권', '7000000011', '1', '2', '3016', '20260301', '20260831', '1002', '비고만'), "
         "('7923456789', '조식권', '7000000011', '2', '2', '3016', '20260301', '20260831', '033-123-4567', "
         "'[생일 축하]객실 1205호')"_s);
    open();
    search(u"7000000011"_s);
    ASSERT_EQ(screen->rgrGrid->cellText(0, u"SEQ_NO"_s), u"2"_s) << "the newest outlet row first";
    ASSERT_EQ(screen->rgrGridDetail->rowCount(), 2);
    const QString preset = screen->edt_RefundPhone->text();

    screen->rgrGridDetail->setCurrentRow(0);
    screen->rgrGridDetailDblClick();
    // isHidden reports the panel's own state, whereas isVisible would also be false whenever a
    // parent window is not shown.
    EXPECT_FALSE(screen->pan_Mobille->isHidden());
    EXPECT_EQ(screen->edt_RefundPhone->text(), preset) << "a 4-character outlet code is no reply number";
    EXPECT_EQ(screen->edt_AddMMS->text(), QString());
    EXPECT_EQ(screen->MemoRemarks->toPlainText(), u"비고만"_s);

    screen->rgrGridDetail->setCurrentRow(1);
    screen->rgrGridDetailDblClick();
    EXPECT_EQ(screen->edt_RefundPhone->text(), u"033-123-4567"_s);
    EXPECT_EQ(screen->edt_AddMMS->text(), u"생일 축하"_s);
    EXPECT_EQ(screen->MemoRemarks->toPlainText(), u"객실 1205호"_s);
    screen->MemoRemarks->setPlainText(u"객실"_s);
    // Setting the text leaves the cursor at the start, so it is moved for the typing to go on
    // after it. The two Korean characters count as two bytes each, which leaves 100 - 4 = 96
    // letters; in UTF-8 they would take six and leave 94.
    screen->MemoRemarks->moveCursor(QTextCursor::End);
    QTest::keyClicks(screen->MemoRemarks, QString(100, u'x'));
    EXPECT_EQ(screen->MemoRemarks->toPlainText(), u"객실"_s + QString(96, u'x')) << "typing stops at 100 bytes";
    screen->MemoRemarks->setPlainText(u"객실 1205호"_s);
    EXPECT_EQ(screen->lblPreviewPeriod->text(), u"사용기간 : 2026-03-01~2026-08-31"_s);
    EXPECT_EQ(screen->lblPreviewNumber->text(), u"7923456789"_s);
    EXPECT_EQ(screen->panPreview->property("season").toInt(), 0) << "March shows the spring picture";

    // Sending needs a mobile number; storing without sending does not.
    messages.clear();
    screen->bbtMmsSend->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"[고객 핸드폰] 는 필수 입력 항목입니다."_s);
    screen->edt_MmsMobileNo->setText(u"010-1111-2222"_s);
    screen->edt_AddMMS->setText(u"환영"_s);
    screen->bbtMmsSend->click();
    EXPECT_TRUE(screen->pan_Mobille->isHidden());
    // The mobile number goes to MEMBER_NAME_ENG and the reply number to POST_NAME. The two text
    // fields are joined again in the form they were read from, with the added text in brackets
    // before the remark.
    EXPECT_EQ(rows(u"SELECT MEMBER_NAME_ENG, POST_NAME, MEMBER_REMARK FROM BA040MS WHERE MEMBER_NO = '7923456789'"_s),
              QStringList{u"010-1111-2222|033-123-4567|[환영]객실 1205호"_s});
    EXPECT_EQ(screen->rgrGridDetail->cellText(1, u"MEMBER_REMARK"_s), u"[환영]객실 1205호"_s) << "reloaded";
}

// F8 closes the mobile panel together with the preview. The numbers it was opened on leave the
// screen, so a panel left open would, after the next search, send what it holds (another guest's
// mobile number and remarks) for whichever number is then current.
TEST_P(JII070, CancelClosesTheMobilePanelWithThePreview) {
    exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, PASSWORD_NO, JOB_CODE, COMPANY_NAME, "
         "USE_DATE_FROM, USE_DATE_TO, MEMBER_REMARK) VALUES "
         "('7912345678', '조식권', '7000000011', '1', '2', '3016', '20260301', '20260831', NULL), "
         "('7923456789', '조식권', '7000000011', '2', '2', '3016', '20260301', '20260831', '객실 1205호')"_s);
    open();
    search(u"7000000011"_s);
    screen->rgrGridDetail->setCurrentRow(1);
    screen->rgrGridDetailDblClick();
    screen->edt_MmsMobileNo->setText(u"010-1111-2222"_s);
    // Makes sure the panel was open, since the checks after the cancel would also pass on one that
    // never opened.
    ASSERT_FALSE(screen->pan_Mobille->isHidden());

    screen->bbtCancel->click();
    EXPECT_TRUE(screen->panPreview->isHidden());
    EXPECT_TRUE(screen->pan_Mobille->isHidden());
    search(u"7000000011"_s);
    EXPECT_TRUE(screen->pan_Mobille->isHidden()) << "it opens again only on a number's double click";
}

// A user of rights level "950" only sees the mobile masters and cannot change masters.
TEST_P(JII070, MobileOnlyUsersSeeTheirMastersAndNoSaves) {
    exec(u"INSERT INTO ZA130MS (EMP_NO, PROJECT_ID, PROJECT_LEVEL) VALUES ('E001', 'KAVO_J', '950')"_s);
    // On a master this column holds the kind that is matched with the user's level, while on a
    // coupon number it holds the guest's mobile number.
    exec(u"UPDATE BA040MS SET MEMBER_NAME_ENG = '950' WHERE MEMBER_NO = '7000000011'"_s);
    open();
    EXPECT_EQ(screen->mmsKind(), u"950"_s);
    search();
    EXPECT_EQ(gridRows(screen->rgrGridMenu, {u"MEMBER_NO"_s}), QStringList{u"7000000011"_s});
    for (QPushButton* button : {screen->btn_NewMaster, screen->btn_SaveMaster, screen->btn_NewDetail,
                                screen->btn_SaveDetail, screen->bbt_RandomCreate})
        EXPECT_TRUE(button->isHidden()) << button->objectName().toStdString();

    // F2 writes nothing on this screen.
    messages.clear();
    QTest::keyClick(screen.get(), Qt::Key_F2);
    EXPECT_TRUE(messages.log().isEmpty());
}

// The matrix: serials down, the outlet rows across, a discount coupon marked in its title.
TEST_P(JII070, MatrixShowsTheNumbersBySerialAndOutlet) {
    // JOB_CODE picks the column and PASSWORD_NO the row. Serial 2 has a number for the first
    // outlet row only, so its second cell must stay empty.
    exec(u"INSERT INTO BA040MS (MEMBER_NO, MAIN_MEMBER_NO, PASSWORD_NO, JOB_CODE, COMPANY_NAME) VALUES "
         "('7911111111', '7000000011', '1', '1', '3001'), ('7922222222', '7000000011', '1', '2', '3016'), "
         "('7933333333', '7000000011', '2', '1', '3001')"_s);
    open();
    search(u"7000000011"_s);
    // The caller owns the returned window, hence the smart pointer.
    const std::unique_ptr<TfrmJIH070> matrix(screen->openMatrix());
    EXPECT_EQ(matrix->windowTitle(), u"골프 패키지 쿠폰"_s);
    ASSERT_EQ(matrix->rgrGrid->rowCount(), 2);
    EXPECT_EQ(gridRows(matrix->rgrGrid, {u"SERIAL"_s, u"SEQ1"_s, u"SEQ2"_s}),
              (QStringList{u"1|7911111111|7922222222"_s, u"2|7933333333|"_s}));
    EXPECT_EQ(matrix->rgrGrid->columnTitle(1), u"노르벤 레스토랑"_s);
    EXPECT_EQ(matrix->rgrGrid->columnTitle(2), u"도린한식당[할인권]"_s);

    // A master without numbers: empty titles, no rows.
    screen->edt_member_no->setText(u"7000000010"_s);
    const std::unique_ptr<TfrmJIH070> empty(screen->openMatrix());
    EXPECT_EQ(empty->rgrGrid->rowCount(), 0);
    EXPECT_EQ(empty->rgrGrid->columnTitle(1), QString());
}

// Two workstations saving a new master at once get two numbers.
TEST_P(JII070, ConcurrentNewMastersDrawDistinctNumbers) {
    if (GetParam() != DbDriver::PostgreSQL) GTEST_SKIP() << "two connections to one server";
    // Neither a member number nor a management number is passed, which leaves both to the
    // procedure.
    const NamedValues master{{u"AGUBUN"_s, u"1"_s},           {u"APKGMASTERNAME"_s, u"가을 쿠폰"_s},
                             {u"AFROMDATE"_s, u"20260901"_s}, {u"ATODATE"_s, u"20261130"_s},
                             {u"APKGQTY"_s, u"50"_s},         {u"AU_EMP_NO"_s, u"E001"_s}};
    // The first master stays uncommitted while the other workstation calls the procedure. If that
    // call did not take the pending one into account, both would draw 7000000012 and 72.
    db().startTransaction();
    EXPECT_EQ(call(u"PR_JII070_01"_s, master), QString());
    // A successful call returns an empty string, so the dash shows whether the second call ran at
    // all.
    QString second = u"-"_s;
    OtherWorkstation other(m_testDb->settings(),
                           [&](Database& workstation) { second = call(u"PR_JII070_01"_s, master, &workstation); });
    // Gives the other workstation time to reach the procedure before the commit. The commit must
    // come before finish(), because the second call may be waiting for this transaction to end.
    QTest::qWait(300);
    db().commit();
    EXPECT_EQ(other.finish(), QString());
    EXPECT_EQ(second, QString());
    EXPECT_EQ(rows(u"SELECT MEMBER_NO, MEMORIAL_DAY FROM BA040MS WHERE MEMBER_NAME = '가을 쿠폰' ORDER BY 1"_s),
              (QStringList{u"7000000012|72"_s, u"7000000013|73"_s}));
}

// Tests written with TEST_P do not run until their suite is instantiated, here with the database
// drivers as the parameter.
KAVO_DB_TEST_SUITE(JII070);
