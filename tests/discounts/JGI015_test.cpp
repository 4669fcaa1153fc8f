#include "discounts/JGI015.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "tests/discounts/DiscountFixture.h"
#include "tests/support/WorksheetCells.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <memory>

namespace {

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

void type(DataGrid* grid, int row, const QString& field, const QString& value) {
    const int column = grid->columnIndex(field);
    grid->setCurrentCell(row, column);
    grid->model()->setData(grid->model()->indexOf(row, column), value, Qt::EditRole);
}

// Passes every box on to the scripted messages, noting for each information box whether the
// program's connection held a transaction while it was up.
class BoxWatch final : public MessageSink {
public:
    explicit BoxWatch(const Database& db) : m_db(db), m_next(setMessageSink(this)) {}
    ~BoxWatch() override { setMessageSink(m_next); }
    void info(const QString& text) override {
        boxes.append(text + (m_db.inTransaction() ? u" (in a transaction)"_s : QString()));
        m_next->info(text);
    }
    void error(const QString& text) override { m_next->error(text); }
    void errorWithDetail(const QString& text, const QString& detail) override { m_next->errorWithDetail(text, detail); }
    bool askYesNo(const QString& text) override { return m_next->askYesNo(text); }
    void plain(const QString& text) override { m_next->plain(text); }

    QStringList boxes;

private:
    const Database& m_db;
    MessageSink* m_next;
};

}  // namespace

// Two valid employees, one whose number has run out and one whose number runs to the
// workstation's date (2026-03-02) but has run out by the database's; a travel agency number; base
// limits of the employee and general guest types; one personal limit and one member alert in
// JC030MS.
class JGI015 : public DiscountTest {
protected:
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, GUEST_TYPE, USE_DATE_FROM, USE_DATE_TO) VALUES "
             "('1000100100', '김직원', '100', '20200101', '20991231'), ('1000200100', '이직원', '100', '20200101', '20991231'), "
             "('1000300100', '박퇴직', '100', '20200101', '20251231'), ('1000500100', '최만료', '100', '20200101', '20260302'), "
             "('2300000001', '여행사', '000', '20200101', '20991231')"_s);
        exec(u"INSERT INTO JC030BA (GUEST_TYPE, UPJANG_CODE, DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY, YEARLY_USE_QTY, TICKET_CNT) "
             "VALUES ('100', '3001', 50, 1, 2, 12, 0), ('100', '5001', 100, -1, 1, 30, 2), ('000', '3001', 10, 1, 1, 5, 0)"_s);
        exec(u"INSERT INTO JC030MS (MEMBER_NO, UPJANG_CODE, DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY, YEARLY_USE_QTY, TICKET_CNT) "
             "VALUES ('1000100100', '3001', 20, 1, 1, 5, 0), ('1000300100', '3001', 20, 1, 1, 5, 0)"_s);
        exec(u"INSERT INTO JC030MS (MEMBER_NO, SEQ, REMARKS, SALE_YN) VALUES ('1000100100', 1, '알림', 'Y')"_s);
        screen.reset(createForm<TfrmJGI015>());
        screen->rgrEmpList->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        DiscountTest::TearDown();
    }
    void search(const QString& kind, const QString& guest = {}, const QString& number = {}) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_NumGubun->setText(kind);
        screen->edt_guest_type->setText(guest);
        screen->edt_search_emp_no->setText(number);
        screen->bbtSearch->click();
        settle();
    }
    static QStringList column(const DataGrid* grid, int c) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) out.append(grid->cellText(r, c));
        return out;
    }
    QStringList personal() {
        return rows(u"SELECT MEMBER_NO, UPJANG_CODE, DC_RATE, YEARLY_USE_QTY, U_EMP_NO FROM JC030MS "
                    "WHERE UPJANG_CODE IS NOT NULL ORDER BY 1, 2"_s);
    }

    std::unique_ptr<TfrmJGI015> screen;
};

// The valid holders of the class, judged by the database's date; the base rows of the typed guest
// type, or else of the first holder's; the personal limits of the current holder.
TEST_P(JGI015, SearchShowsHoldersBaseRowsAndPersonalLimits) {
    EXPECT_EQ(screen->edt_NumGubun->text(), u"10"_s);
    EXPECT_EQ(screen->lbl_NumGubun->text(), u"직원"_s);
    search(u"10"_s);
    EXPECT_EQ(column(screen->rgrEmpList, 0), (QStringList{u"1000100100"_s, u"1000200100"_s}));
    EXPECT_EQ(column(screen->rgrGrid, 0), (QStringList{u"3001"_s, u"5001"_s}));
    EXPECT_EQ(column(screen->rgrLimitMember, 3), QStringList{u"노르벤 레스토랑"_s});
    for (const DataGrid* grid : {screen->rgrGrid, screen->rgrLimitMember})
        for (int c = 0; c < grid->columnCount() && grid->column(c).fieldName != u"RowID"; ++c)
            EXPECT_EQ(grid->column(c).readOnly, grid->column(c).fieldName != u"YEARLY_USE_QTY") << c;

    screen->rgrEmpList->setCurrentRow(1);
    settle();
    EXPECT_TRUE(screen->rgrLimitMember->isEmpty());
    EXPECT_EQ(screen->rgrGrid->rowCount(), 2) << "another holder does not change the base rows";

    search({});  // every valid number of the register
    EXPECT_EQ(column(screen->rgrEmpList, 0), (QStringList{u"1000100100"_s, u"1000200100"_s, u"2300000001"_s}));
    search({}, u"000"_s);
    EXPECT_EQ(column(screen->rgrGrid, 0), QStringList{u"3001"_s});
    EXPECT_EQ(column(screen->rgrEmpList, 0), QStringList{u"2300000001"_s});

    // The name beside a typed number follows the same date.
    screen->bbtCancel->click();
    screen->edt_search_emp_no->setText(u"1000200100"_s);
    EXPECT_EQ(screen->lbl_search_emp_name->text(), u"이직원"_s);
    screen->edt_search_emp_no->setText(u"1000500100"_s);
    EXPECT_EQ(screen->lbl_search_emp_name->text(), QString());
}

// The bulk registration gives every listed holder the base rows of the holder's own guest type,
// in place of the personal limits it had; alerts and other holders stay as they are.
TEST_P(JGI015, BulkRegistrationReplacesThePersonalLimitsOfTheList) {
    search(u"10"_s);
    messages.answer({true});
    screen->bbt_LimitRegTotal->click();
    EXPECT_EQ(messages.log(),
              (QStringList{u"ask:  조회된 직원리스트의 사용한도를 일괄 등록합니다.\r기 등록된 사용한도는 삭제합니다. 등록 하시겠습니까?   "_s,
                           u"info: 사용한도를 일괄등록하였습니다."_s}));
    EXPECT_EQ(personal(), (QStringList{u"1000100100|3001|50|12|E001"_s, u"1000100100|5001|100|30|E001"_s,
                                       u"1000200100|3001|50|12|E001"_s, u"1000200100|5001|100|30|E001"_s,
                                       u"1000300100|3001|20|5|"_s}));
    EXPECT_EQ(rows(u"SELECT REMARKS FROM JC030MS WHERE SEQ IS NOT NULL"_s), QStringList{u"알림"_s});
    EXPECT_EQ(screen->rgrLimitMember->rowCount(), 2) << "the personal rows are read again";
}

// The boxes that report a bulk registration and a change of personal limits come after the
// commit: no transaction, and so no lock on the rows just written, is held while they wait.
TEST_P(JGI015, TheBoxAfterARegistrationWaitsOutsideTheTransaction) {
    search(u"10"_s);
    BoxWatch watch(db());
    messages.answer({true});
    screen->bbt_LimitRegTotal->click();
    type(screen->rgrLimitMember, 0, u"YEARLY_USE_QTY"_s, u"7"_s);
    messages.answer({true});
    screen->bbt_LimitMemUpdate->click();
    EXPECT_EQ(watch.boxes, (QStringList{u"사용한도를 일괄등록하였습니다."_s, u"사용한도를 수정하였습니다."_s}));
    EXPECT_EQ(personal().first(), u"1000100100|3001|50|7|E001"_s);
}

// Each button saves its grid's rows in one transaction; a bad value rolls all of them back.
TEST_P(JGI015, LimitsAreSavedPerGridAllOrNothing) {
    search(u"10"_s);
    type(screen->rgrGrid, 0, u"YEARLY_USE_QTY"_s, u"24"_s);
    messages.answer({true});
    screen->bbt_LimtBasicUpdate->click();
    EXPECT_EQ(rows(u"SELECT UPJANG_CODE, YEARLY_USE_QTY, U_EMP_NO FROM JC030BA WHERE GUEST_TYPE = '100' ORDER BY 1"_s),
              (QStringList{u"3001|24|E001"_s, u"5001|30|E001"_s}));

    screen->bbtCancel->click();
    exec(u"INSERT INTO JC030MS (MEMBER_NO, UPJANG_CODE, DC_RATE, YEARLY_USE_QTY) VALUES ('1000100100', '5001', 100, 9)"_s);
    search(u"10"_s);
    type(screen->rgrLimitMember, 0, u"YEARLY_USE_QTY"_s, u"7"_s);
    type(screen->rgrLimitMember, 1, u"YEARLY_USE_QTY"_s, u"열"_s);
    messages.clear();
    messages.answer({true});
    screen->bbt_LimitMemUpdate->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"[년] 는 정수로 입력하십시오: 열"_s);
    EXPECT_EQ(personal().first(), u"1000100100|3001|20|5|"_s) << "the first row is rolled back";

    type(screen->rgrLimitMember, 1, u"YEARLY_USE_QTY"_s, u"10"_s);
    messages.clear();
    messages.answer({true});
    screen->bbt_LimitMemUpdate->click();
    EXPECT_EQ(messages.infos(), QStringList{u"사용한도를 수정하였습니다."_s});
    EXPECT_EQ(personal().mid(0, 2), (QStringList{u"1000100100|3001|20|7|E001"_s, u"1000100100|5001|100|10|E001"_s}));
}

// Limits typed and not saved are dropped without a question when another holder is chosen, and
// by cancel in either grid.
TEST_P(JGI015, UnsavedLimitsAreDroppedWithoutAQuestion) {
    search(u"10"_s);
    const QString holder = screen->rgrLimitMember->cellText(0, u"MEMBER_NO"_s);
    type(screen->rgrLimitMember, 0, u"YEARLY_USE_QTY"_s, u"8"_s);
    screen->rgrEmpList->setCurrentRow(1);
    settle();
    EXPECT_TRUE(messages.questions().isEmpty());
    EXPECT_TRUE(screen->rgrLimitMember->isEmpty());
    screen->rgrEmpList->setCurrentRow(0);
    settle();
    EXPECT_EQ(screen->rgrLimitMember->cellText(0, u"MEMBER_NO"_s), holder);
    EXPECT_NE(screen->rgrLimitMember->cellText(0, u"YEARLY_USE_QTY"_s), u"8"_s) << "the edit is gone";

    for (DataGrid* grid : {screen->rgrLimitMember, screen->rgrGrid}) {
        search(u"10"_s);
        type(grid, 0, u"YEARLY_USE_QTY"_s, u"8"_s);
        screen->bbtCancel->click();
        EXPECT_TRUE(messages.questions().isEmpty()) << grid->objectName().toStdString();
        EXPECT_TRUE(screen->bbtSearch->isEnabled()) << "back in search mode";
        EXPECT_TRUE(screen->rgrLimitMember->isEmpty());
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JC030MS WHERE YEARLY_USE_QTY = 8"_s), QStringList{u"0"_s});
}

// The worksheet holds every column of the base rows, the hidden guest type under its own title,
// with the limits as numbers.
TEST_P(JGI015, ExcelWritesTheLimitsAsNumbers) {
    search(u"10"_s);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"limits.xls"_s);
    Modal::setFileHook([&](const QString&, const QString&) { return path; });
    const auto restore = qScopeGuard([] { Modal::setFileHook({}); });
    messages.answer({false});
    screen->bbtExcel->click();

    const QStringList cells = worksheetCellTexts(path);
    const QStringList titles{u"2,0=영업장코드"_s, u"2,1=영업장명"_s, u"2,2=우대구분"_s, u"2,3=우대구분명"_s, u"2,4=할인율"_s,
                             u"2,5=일회"_s, u"2,6=일"_s, u"2,7=년"_s, u"2,8=권종"_s};
    for (const QString& title : titles) EXPECT_TRUE(cells.contains(title)) << title.toStdString();
    // the outlet code stays a code; the limits are numbers
    for (const QString& cell : {u"3,0=3001"_s, u"3,1=노르벤 레스토랑"_s, u"3,2=100"_s, u"3,3=임직원"_s, u"3,4=#50"_s,
                                u"3,5=#1"_s, u"3,6=#2"_s, u"3,7=#12"_s, u"3,8=#0"_s})
        EXPECT_TRUE(cells.contains(cell)) << cell.toStdString() << "\n" << cells.join(u' ').toStdString();
}

KAVO_DB_TEST_SUITE(JGI015);
