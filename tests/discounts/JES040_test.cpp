/*
 * Seeds a rate table, drives the rate list form through its edits and buttons, and compares the
 * grid and the exported workbook with the seeded rows. SetUpDb inserts the rows before it creates
 * the form, and both tests go through search to fill the grid. The export test learns the path of
 * the written file from an open hook, which TearDown clears.
 */
#include "discounts/JES040.h"
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookReader.h"
#include "tests/discounts/DiscountFixture.h"
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

class JES040 : public DiscountTest {
protected:
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        // The three rows overlap so that each filter picks its own subset: guest type 000 matches
        // 3001 at 10 and 1001 at 30, while holiday 2 matches 3001 at 20 and 1001 at 30.
        exec(u"INSERT INTO JC010MS (UPJANG_CODE, GUEST_TYPE, MENU_ITEM1, MENU_ITEM2, DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY, "
             "YEARLY_USE_QTY) VALUES ('3001', '000', '1', '1', 10, -1, -1, -1), ('3001', '002', '2', '2', 20, 1, 2, 3), "
             "('1001', '000', '1', '2', 30, -1, 1, 9)"_s);
        screen.reset(createForm<TfrmJES040>());
    }
    void TearDown() override {
        // The export test's hook captures a local variable by reference, so it must not outlive
        // that test, even one that stopped at a failed assertion.
        WorkbookExport::setOpenHook({});
        screen.reset();
        DiscountTest::TearDown();
    }
    // Sets all four filters on every call, so no code of an earlier case lingers. Returns one text
    // per grid row in grid order, such as "1001 30".
    QStringList search(const QString& guest, const QString& outlet, const QString& season, const QString& holiday) {
        screen->edt_guest_type->setText(guest);
        screen->edt_upjang_code->setText(outlet);
        screen->edt_menu_item1->setText(season);
        screen->edt_menu_item2->setText(holiday);
        screen->bbtSearch->click();
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            out.append(screen->rgrGrid->cellText(r, u"UPJANG_CODE"_s) + u' ' + screen->rgrGrid->cellText(r, u"DC_RATE"_s));
        return out;
    }

    std::unique_ptr<TfrmJES040> screen;
};

// Every outlet's rates, filtered by any of the four codes (empty = all).
TEST_P(JES040, RatesOfEveryOutletFilteredByTheFourCodes) {
    const struct {
        const char* guest;
        const char* outlet;
        const char* season;
        const char* holiday;
        QStringList rows;
    } cases[] = {
        {"", "", "", "", {u"1001 30"_s, u"3001 10"_s, u"3001 20"_s}},
        {"000", "", "", "", {u"1001 30"_s, u"3001 10"_s}},
        {"", "3001", "2", "", {u"3001 20"_s}},
        {"", "", "", "2", {u"1001 30"_s, u"3001 20"_s}},
        {"", "5001", "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.join(u',').toStdString());
        // Messages accumulate, and the count below must cover this case's search alone.
        messages.clear();
        EXPECT_EQ(search(QLatin1String(c.guest), QLatin1String(c.outlet), QLatin1String(c.season), QLatin1String(c.holiday)),
                  c.rows);
        EXPECT_EQ(screen->bbtExcel->isEnabled(), !c.rows.isEmpty());
        EXPECT_EQ(messages.infos().size(), c.rows.isEmpty() ? 1 : 0);
    }
}

// The workbook has the grid's titles (the hidden outlet code too) and its texts.
TEST_P(JES040, ExcelWritesTheListAsShown) {
    search({}, u"3001"_s, {}, {});
    QString opened;
    WorkbookExport::setOpenHook([&](const QString& path) {
        opened = path;
        return true;
    });
    screen->bbtExcel->click();
    // Without a path there is no workbook to read, so the test stops here.
    ASSERT_FALSE(opened.isEmpty());
    {
        WorkbookReader book(opened);
        const SheetValues& sheet = book.sheet(1);
        // Comparing the whole used range also catches a surplus row or column. Codes come out as
        // names, but a quantity of -1 stays "-1".
        EXPECT_EQ(sheet.texts(sheet.usedRange()),
                  (QList<QStringList>{
                      {u"영업장코드"_s, u"영 업 장"_s, u"우대구분"_s, u"시즌구분"_s, u"휴일구분"_s, u"할인율"_s, u"일회 횟수"_s,
                       u"일 횟수"_s, u"년 횟수"_s},
                      {u"3001"_s, u"노르벤 레스토랑"_s, u"일반"_s, u"정상시즌"_s, u"주중"_s, u"10"_s, u"-1"_s, u"-1"_s, u"-1"_s},
                      {u"3001"_s, u"노르벤 레스토랑"_s, u"회원"_s, u"프리시즌"_s, u"주말"_s, u"20"_s, u"1"_s, u"2"_s, u"3"_s}}));
    }
    QFile::remove(opened);
}

KAVO_DB_TEST_SUITE(JES040);
