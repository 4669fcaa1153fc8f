/*
 * Checks the free-coupon forms TfrmJII050, TfrmJII075 and TfrmJIS060 and the procedure
 * PR_JII050_02 on one shared set of rows. Masters and their coupon numbers live in the same table,
 * BA040MS; a number points to its master through MAIN_MEMBER_NO. The tests enter conditions,
 * click, and compare grids, messages and table rows. The JII050 fixture creates its form in
 * SetUpDb, while the JII075 and JIS060 tests create theirs in the test body, the latter after
 * adding sale lines. Where a save asks for confirmation, the answer has to be queued before the
 * click.
 */
#include "discounts/JIH071.h"
#include "discounts/JII050.h"
#include "discounts/JII075.h"
#include "discounts/JIS060.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/MaskEdit.h"
#include "tests/discounts/DiscountFixture.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

// Comes before the database's refusal in the save error of the coupon number inquiry.
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

}  // namespace

// Master 7000000001 (food and beverage kind 71) owns three numbers; 7000000002 owns none.
class FreeCoupons : public DiscountTest {
protected:
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        // 7101 is kind 71 followed by coupon kind 01, the four digits with which the serial
        // numbers below begin.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('A0027', '7101', '식음료 무료쿠폰', 'Y')"_s);
        // MEMORIAL_DAY holds the number kind and BIRTH_DAY the quantity of coupons, whatever the
        // column names suggest: registering master 7000000002 yields five numbers because its
        // BIRTH_DAY is 5.
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, MEMORIAL_DAY, GUEST_TYPE, USE_DATE_FROM, USE_DATE_TO, BIRTH_DAY, "
             "MEMORIAL_DAY_CODE, MEMBER_REMARK) VALUES "
             "('7000000001', '조식 무료권', '71', '000', '20260101', '20261231', '3', '01', '객실 패키지'), "
             "('7000000002', '사우나권', '79', '100', '20260101', '20261231', '5', '01', NULL)"_s);
        // PASSWORD_NO is the serial within the master, stored as text, and COMPANY_NAME the outlet
        // code. The rows go in backwards and include serial 10, so a list in insertion order, or
        // sorted by the serial as text (1, 10, 2), would be noticed.
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMORIAL_DAY, PASSWORD_NO, GUEST_TYPE, "
             "USE_DATE_FROM, USE_DATE_TO, COMPANY_NAME) VALUES "
             "('7101000010', '조식 무료권', '7000000001', '71', '10', '000', '20260101', '20261231', '3001'), "
             "('7101000002', '조식 무료권', '7000000001', '71', '2', '000', '20260101', '20261231', '3001'), "
             "('7101000001', '조식 무료권', '7000000001', '71', '1', '000', '20260101', '20261231', '3001')"_s);
    }

    // Mode 1 registers a master's numbers, mode 2 deletes them. The result is the refusal text,
    // empty on success; more carries values that one mode or kind needs, such as ACOUPON_GUBUN.
    QString numbers(const QString& mode, const QString& master, const NamedValues& more = {}) {
        NamedValues values{{u"AMEMBER_NO"_s, master}, {u"AEDITSTATUS"_s, mode}, {u"AU_EMP_NO"_s, u"E001"_s}};
        values.insert(more);
        return call(u"PR_JII050_02"_s, values);
    }
};

class JII050 : public FreeCoupons {
protected:
    void SetUpDb() override {
        FreeCoupons::SetUpDb();
        screen.reset(createForm<TfrmJII050>());
        // Both grids load details on a row change, so neither may hold the tests up with a delay.
        screen->rgrCoupon->setRowChangeDelay(0);
        screen->rgrGrid->setRowChangeDelay(0);
    }
    void TearDown() override {
        // The form is destroyed before the base fixture takes down what it worked on.
        screen.reset();
        FreeCoupons::TearDown();
    }
    // All three conditions are written each time, blank ones included, so nothing from an earlier
    // search narrows this one.
    void search(const QString& kind = {}, const QString& guest = {}, const QString& name = {}) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_HeadNumGubun->setText(kind);
        screen->edt_Head_guest_type->setText(guest);
        screen->edt_SCouponName->setText(name);
        screen->bbtSearch->click();
        settle();
    }
    // settle() lets the row change load the master's fields and numbers before the caller reads
    // them.
    void chooseMaster(int row) {
        screen->rgrCoupon->setCurrentRow(row);
        settle();
    }
    // Fills five of the six fields a save insists on. The end date is left to the caller.
    void fillMaster() {
        screen->edt_member_name->setText(u"석식 무료권"_s);
        screen->edt_NumGubun->setText(u"71"_s);
        screen->edt_guest_type->setText(u"000"_s);
        screen->edt_birth_day->setText(u"20"_s);
        screen->edt_ticket_kind->setText(u"01"_s);
    }

    std::unique_ptr<TfrmJII050> screen;
};

TEST_P(JII050, SearchListsMastersAndShowsTheFirst) {
    // Kind "7" still lists 7000000002, which owns no numbers, so an incomplete kind is ignored and
    // not matched as a prefix. The full kind 71 leaves just the master that owns such numbers.
    const struct {
        const char* kind;
        const char* guest;
        const char* name;
        QStringList masters;
    } cases[] = {
        {"", "", "", {u"7000000002"_s, u"7000000001"_s}},
        {"71", "", "", {u"7000000001"_s}},    // masters owning numbers of the kind
        {"7", "", "", {u"7000000002"_s, u"7000000001"_s}},
        {"", "", "조", {u"7000000002"_s, u"7000000001"_s}},  // one character does not filter
        {"", "", "조식", {u"7000000001"_s}},
        {"", "100", "", {u"7000000002"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.guest + "/" + c.name);
        // The names are Korean and need the UTF-8 conversion; kinds and guest types are plain
        // ASCII.
        search(QLatin1String(c.kind), QLatin1String(c.guest), QString::fromUtf8(c.name));
        EXPECT_EQ(listedCodes(screen.get(), "rgrCoupon"), c.masters);
    }

    search();
    EXPECT_EQ(screen->edt_member_no->text(), u"7000000002"_s);
    EXPECT_EQ(screen->lbl_NumGubun->text(), u"모바일쿠폰"_s);
    EXPECT_FALSE(screen->edt_CoponGubun->isEnabled()) << "a random number kind has no coupon kind";
    EXPECT_TRUE(screen->edt_NumGubun->isEnabled()) << "a master without numbers stays editable";
    // Row 1 is 7000000001. Its numbers already exist, so kind, validity and quantity are locked.
    chooseMaster(1);
    EXPECT_EQ(screen->med_use_date_to->text(), u"2026-12-31"_s);
    EXPECT_EQ(listedCodes(screen.get()), (QStringList{u"7101000001"_s, u"7101000002"_s, u"7101000010"_s}))
        << "serials in numeric order";
    for (QWidget* locked : {static_cast<QWidget*>(screen->edt_NumGubun), static_cast<QWidget*>(screen->med_use_date_from),
                            static_cast<QWidget*>(screen->edt_birth_day), static_cast<QWidget*>(screen->bbt_CouponGuubn)})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    EXPECT_TRUE(screen->edt_member_name->isEnabled());

    messages.clear();
    screen->bbtCouponSave->click();
    EXPECT_EQ(messages.log(),
              QStringList{u"info: 이미 등록된 쿠폰으로 수정할수 없습니다.\r수정하시려면 쿠폰삭제를 하신후 수정하세요."_s});
}

// The number 쿠폰 신규 shows is a proposal: the procedure draws the master's number when it
// saves, so a number another workstation took meanwhile is not overwritten.
TEST_P(JII050, ANewMasterGetsItsNumberWhenSaved) {
    search();
    screen->bbtCouponNew->click();
    // The proposal is the highest master number in the table plus one.
    EXPECT_EQ(screen->edt_member_no->text(), u"7000000003"_s);
    EXPECT_EQ(screen->med_use_date_to->text(), u"2027-03-02"_s);
    EXPECT_TRUE(screen->rgrCoupon->isEmpty());

    // Each case empties one field; a name made of blanks alone counts as empty too.
    const struct {
        std::function<void()> spoil;
        const char* message;
    } cases[] = {
        {[&] { screen->edt_member_name->setText(u"  "_s); }, "쿠폰명이 입력되지 않았습니다."},
        {[&] { screen->edt_guest_type->clear(); }, "우대구분코드가 입력되지 않았습니다."},
        {[&] { screen->edt_NumGubun->clear(); }, "구분번호가 입력되지 않았습니다."},
        {[&] { screen->med_use_date_to->clear(); }, "유효기간이 입력되지 않았습니다."},
        {[&] { screen->edt_birth_day->clear(); }, "쿠폰수량이 입력되지 않았습니다."},
        {[&] { screen->edt_ticket_kind->clear(); }, "권종코드가 입력되지 않았습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The fields are filled again before each case, so exactly one is missing and exactly one
        // message may appear.
        fillMaster();
        screen->med_use_date_to->setText(u"2027-03-02"_s);
        c.spoil();
        messages.clear();
        screen->bbtCouponSave->click();
        EXPECT_EQ(messages.log(), QStringList{u"info: "_s + QString::fromUtf8(c.message)});
    }

    fillMaster();
    screen->med_use_date_to->setText(u"2027-03-02"_s);
    // Plays the other workstation by taking the proposed 7000000003 directly in the table.
    exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME) VALUES ('7000000003', '다른 자리에서 저장')"_s);
    messages.clear();
    screen->bbtCouponSave->click();
    EXPECT_TRUE(messages.log().isEmpty());
    // The number is 7000000004, so the six refused saves above used up none.
    EXPECT_EQ(listedCodes(screen.get(), "rgrCoupon"), QStringList{u"7000000004"_s});
    EXPECT_EQ(rows(u"SELECT MEMBER_NO, MEMBER_NAME, BIRTH_DAY, USE_DATE_TO, U_EMP_NO FROM BA040MS "
                   "WHERE MEMBER_NO IN ('7000000003', '7000000004') ORDER BY 1"_s),
              (QStringList{u"7000000003|다른 자리에서 저장|||"_s, u"7000000004|석식 무료권|20|20270302|E001"_s}));

    // Saved again it is changed in place.
    screen->edt_member_remark->setText(u"주말 제외"_s);
    screen->bbtCouponSave->click();
    EXPECT_EQ(rows(u"SELECT MEMBER_REMARK FROM BA040MS WHERE MEMBER_NO = '7000000004'"_s), QStringList{u"주말 제외"_s});
    // Two seeded masters, the other workstation's row and the new master make 4; a second insert
    // on saving again would make 5. Coupon numbers start with 71 and are not counted.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM BA040MS WHERE MEMBER_NO LIKE '70%'"_s), QStringList{u"4"_s});
}

// Numbers change in a serial range or one at a time; the single panel, opened on a number, takes
// the remarks of the number moved to and updates the number it shows.
TEST_P(JII050, NumbersAreUpdatedInARangeOrOneByOne) {
    // The kind leaves one master, which the search selects by itself, so its numbers are loaded
    // without a chooseMaster().
    search(u"71"_s);
    screen->bbtCouponInfo->click();
    EXPECT_EQ(screen->edt_bulk_name->text(), u"조식 무료권"_s);
    screen->FromSeq->setText(u"2"_s);
    screen->bbtBulkUpdate->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: To Number가 등록되지 않았습니다."_s});
    // The range 2 to 10 has to be compared as numbers: as text "10" sorts before "2" and nothing
    // would match. Serial 1 lies outside and keeps its name and date.
    screen->ToSeq->setText(u"10"_s);
    screen->edt_bulk_name->setText(u"조식 무료권(주중)"_s);
    screen->med_bulk_date_to->setText(u"2026-06-30"_s);
    screen->bbtBulkUpdate->click();
    EXPECT_TRUE(screen->pnlBulk->isHidden());
    EXPECT_EQ(rows(u"SELECT MEMBER_NO, MEMBER_NAME, USE_DATE_TO FROM BA040MS WHERE MAIN_MEMBER_NO = '7000000001' ORDER BY 1"_s),
              (QStringList{u"7101000001|조식 무료권|20261231"_s, u"7101000002|조식 무료권(주중)|20260630"_s,
                           u"7101000010|조식 무료권(주중)|20260630"_s}));

    screen->rgrGrid->setCurrentRow(0);
    screen->rgrGridDblClick();
    EXPECT_EQ(screen->edt_single_coupon_no->text(), u"7101000001"_s);
    EXPECT_TRUE(screen->edt_single_remark->text().isEmpty());
    screen->rgrGrid->setCurrentRow(1);
    settle();
    EXPECT_EQ(screen->edt_single_coupon_no->text(), u"7101000001"_s);
    // The numbers were seeded without remarks and this text is the master's, so the bulk update
    // wrote it along with the name and date. Number 7101000001 was outside the range, hence its
    // empty remark above.
    EXPECT_EQ(screen->edt_single_remark->text(), u"객실 패키지"_s) << "the remarks of 7101000002 (bulk update)";
    screen->edt_single_remark->setText(u"분실 재발행"_s);
    screen->bbtSingleUpdate->click();
    // Row 1 is current in the grid, yet the remark goes to the number shown in the panel and to no
    // other.
    EXPECT_EQ(rows(u"SELECT MEMBER_NO FROM BA040MS WHERE MEMBER_REMARK = '분실 재발행' ORDER BY 1"_s),
              QStringList{u"7101000001"_s});
    EXPECT_FALSE(screen->pnlSingle->isHidden());
}

// Registering a master's numbers: serials continue after the highest of the kind and coupon
// kind, or random numbers for a random kind; a master is numbered once; numbers a sale used stay.
TEST_P(JII050, ProcedureRegistersAndDeletesAMastersNumbers) {
    // Kind 71 is numbered in sequence; with its seeded kind 79 the master would get random
    // numbers.
    exec(u"UPDATE BA040MS SET MEMORIAL_DAY = '71' WHERE MEMBER_NO = '7000000002'"_s);
    EXPECT_EQ(numbers(u"1"_s, u"7000000002"_s, {{u"ACOUPON_GUBUN"_s, u"01"_s}}), QString());
    // The highest existing number is 7101000010, so five coupons become 7101000011 to 7101000015.
    // PASSWORD_NO starts again at 1, as it counts within the master.
    EXPECT_EQ(rows(u"SELECT MEMBER_NO, PASSWORD_NO, MEMBER_NAME FROM BA040MS WHERE MAIN_MEMBER_NO = '7000000002' "
                   "ORDER BY 1"_s),
              (QStringList{u"7101000011|1|사우나권"_s, u"7101000012|2|사우나권"_s, u"7101000013|3|사우나권"_s,
                           u"7101000014|4|사우나권"_s, u"7101000015|5|사우나권"_s}));
    EXPECT_EQ(numbers(u"1"_s, u"7000000002"_s, {{u"ACOUPON_GUBUN"_s, u"01"_s}}),
              u"이미 쿠폰번호가 등록된 마스타입니다: 7000000002"_s);

    // One sold number out of five is enough to refuse the deletion for the whole master, and the
    // refusal names it.
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, ACCEPT_MEMBER_NO) "
         "VALUES ('20260305', '3001', '01', '0001', 1, 'Y', '7101000013')"_s);
    EXPECT_EQ(numbers(u"2"_s, u"7000000002"_s), u"판매에 사용된 쿠폰번호가 있어 삭제할 수 없습니다: 7101000013"_s);
    exec(u"DELETE FROM IA010MS"_s);
    EXPECT_EQ(numbers(u"2"_s, u"7000000002"_s), QString());
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM BA040MS WHERE MAIN_MEMBER_NO = '7000000002'"_s), QStringList{u"0"_s});

    // The earlier numbers are gone, so the master may be numbered again. The kind is now a random
    // one, and the call below does without a coupon kind.
    exec(u"UPDATE BA040MS SET MEMORIAL_DAY = '79', BIRTH_DAY = '50' WHERE MEMBER_NO = '7000000002'"_s);
    EXPECT_EQ(numbers(u"1"_s, u"7000000002"_s), QString());
    // Random numbers cannot be compared with fixed values, so their properties are checked: 50
    // different ones, none shorter than ten characters, starting with the kind.
    EXPECT_EQ(rows(u"SELECT COUNT(DISTINCT MEMBER_NO), MIN(LENGTH(MEMBER_NO)), MAX(SUBSTR(MEMBER_NO, 1, 2)) FROM BA040MS "
                   "WHERE MAIN_MEMBER_NO = '7000000002'"_s),
              QStringList{u"50|10|79"_s});
}

// Coupon number inquiry: at least one condition; the end date and the remarks of a number are
// saved from the grid.
class JII075 : public FreeCoupons {};

TEST_P(JII075, NumbersAreFoundAndTheirEndDateAndRemarksSaved) {
    // A local form is destroyed when the test body ends, before TearDown runs, so this fixture
    // needs no override.
    std::unique_ptr<TfrmJII075> screen(createForm<TfrmJII075>());
    screen->bbtSearch->click();
    EXPECT_EQ(messages.errors(), QStringList{u"조건을 한가지도 입력하지 않았습니다."_s});
    // The serial is matched whole, and one of the three seeded numbers has serial 2.
    screen->edt_SeqNo->setText(u"2"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(listedCodes(screen.get()), QStringList{u"7101000002"_s});
    screen->bbtCancel->click();
    // Conditions are combined, so a serial left in place would narrow the search by master to one
    // number.
    screen->edt_SeqNo->clear();
    screen->edt_pkg_master_no->setText(u"7000000001"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(listedCodes(screen.get()), (QStringList{u"7101000001"_s, u"7101000002"_s, u"7101000010"_s}));
    // The name is looked up from the outlet code 3001 in COMPANY_NAME.
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"UPJANG_NAME"_s), u"노르벤 레스토랑"_s);

    DataGrid* grid = screen->rgrGrid;
    // Makes the cell current and writes through the model with the edit role, the way a cell
    // editor hands over its value.
    const auto typeCell = [grid](int row, const QString& field, const QString& value) {
        const int column = grid->columnIndex(field);
        grid->setCurrentCell(row, column);
        grid->model()->setData(grid->model()->indexOf(row, column), value, Qt::EditRole);
    };
    typeCell(1, u"USE_DATE_TO"_s, u"20260331"_s);
    typeCell(1, u"MEMBER_REMARK"_s, u"기간 단축"_s);
    // Moves off the edited row before saving.
    grid->setCurrentRow(0);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(rows(u"SELECT USE_DATE_TO, MEMBER_REMARK, U_EMP_NO FROM BA040MS WHERE MEMBER_NO = '7101000002'"_s),
              QStringList{u"20260331|기간 단축|E001"_s});

    // The validity of this number starts on 20260101, so an end date of 20251231 falls one day
    // before it.
    typeCell(0, u"USE_DATE_TO"_s, u"20251231"_s);
    grid->setCurrentRow(1);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    // value(0) gives an empty string when nothing was logged, so a missing error fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"사용기간(To) 가 사용기간(From) 보다 앞설 수 없습니다: 7101000001"_s);
}

// Coupon use: the sale lines of each number within its own validity.
class JIS060 : public FreeCoupons {};

TEST_P(JIS060, UseIsCountedWithinEachNumbersValidity) {
    // The first number is used twice within its validity, quantities 1 and 2; the second is used
    // once, on 20270105, after its end on 20261231.
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, SALE_QTY, ACCEPT_MEMBER_NO) "
         "VALUES ('20260305', '3001', '01', '0007', 1, 'Y', 1, '7101000001'), "
         "('20260410', '3001', '02', '0012', 1, 'Y', 2, '7101000001'), "
         "('20270105', '3001', '01', '0001', 1, 'Y', 1, '7101000002')"_s);
    std::unique_ptr<TfrmJIS060> screen(createForm<TfrmJIS060>());
    // Key events are used because setText() would not show the limit on typing.
    QTest::keyClicks(screen->edt_master_no, u"700000"_s);
    EXPECT_EQ(screen->edt_master_no->text(), u"7000"_s) << "four characters can be typed";
    screen->bbtSearch->click();
    EXPECT_EQ(messages.errors(), QStringList{u"무료쿠폰 마스터번호가 선택되지 않았습니다."_s});

    // The hook returns 0 and the choice is still taken over, so the caller goes by what the window
    // holds and not by its return value.
    Modal::setExecHook([](QDialog* dialog) {
        auto* window = static_cast<TfrmJIH071*>(dialog);
        window->edt_pkg_master_name->setText(u"조식"_s);
        window->bbtSearch->click();
        window->rgrGrid->setCurrentRow(0);
        window->rgrGridDblClick();
        return 0;
    });
    screen->bbt_master_no->click();
    EXPECT_EQ(screen->lbl_master_name->text(), u"조식 무료권"_s);
    screen->bbtSearch->click();
    QStringList shown;
    for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) {
        QStringList cells;
        for (const char* f : {"MEMBER_NO", "SALE_DATE", "UPJANG_NAME", "POS_NO", "BILL_NO", "SALE_QTY"})
            cells.append(screen->rgrGrid->cellText(r, QLatin1String(f)));
        shown.append(cells.join(u'|'));
    }
    // Each number has one row: the two uses of 7101000001 add up to 3 and the later sale supplies
    // date, register and bill. Numbers without a counted use stay in the list with empty cells.
    EXPECT_EQ(shown, (QStringList{u"7101000001|20260410|노르벤 레스토랑|02|0012|3"_s, u"7101000002|||||"_s,
                                  u"7101000010|||||"_s}))
        << "a use after the number's validity is not counted";

    // The number the window handed back can be shortened, not lengthened, by typing.
    const QString picked = screen->edt_master_no->text();
    // Ten characters arrived in a field that accepts four by typing, so the limit does not cut a
    // number set by the form.
    ASSERT_EQ(picked.size(), 10);
    // Cancelling makes the number field editable again; the number is put back afterwards so that
    // the check does not depend on what cancelling leaves in it.
    screen->bbtCancel->click();
    screen->edt_master_no->setText(picked);
    ASSERT_TRUE(screen->edt_master_no->isEnabled());
    screen->edt_master_no->setCursorPosition(10);
    // Backspace leaves nine characters. That is still above four, so the typed "12" must be
    // rejected.
    QTest::keyClick(screen->edt_master_no, Qt::Key_Backspace);
    QTest::keyClicks(screen->edt_master_no, u"12"_s);
    EXPECT_EQ(screen->edt_master_no->text(), picked.left(9));

    // A look-up closed without a choice hands back an empty number and name.
    Modal::setExecHook([](QDialog*) { return 0; });
    screen->bbt_master_no->click();
    EXPECT_TRUE(screen->edt_master_no->text().isEmpty());
    EXPECT_TRUE(screen->lbl_master_name->text().isEmpty());
}

KAVO_DB_TEST_SUITE(JII050);
KAVO_DB_TEST_SUITE(JII075);
KAVO_DB_TEST_SUITE(JIS060);
