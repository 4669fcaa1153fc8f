/*
 * Checks the read-only matrix of base discount rates, where a line is an outlet and a column is a
 * guest type. Rates are seeded one per row and the screen turns them into columns named RATE_ plus
 * the guest type, which the helper flattens back into one text per outlet. The tests cover which
 * rows count as base rates, the two search conditions, and the titles and widths of the columns.
 */
#include "discounts/JEI011.h"
#include "framework/grid/DataGrid.h"
#include "tests/discounts/DiscountFixture.h"
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

// The base rates as a matrix: outlets with a base row, one column per guest type of the list.
class JEI011 : public DiscountTest {
protected:
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        // A base rate has season 1 and holiday 1. The 007 row has season 2, so its rate of 70 must
        // stay out of the matrix, and 3002 has no row with 1 and 1.
        exec(u"INSERT INTO JC010MS (UPJANG_CODE, GUEST_TYPE, MENU_ITEM1, MENU_ITEM2, DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY, "
             "YEARLY_USE_QTY) VALUES ('3001', '000', '1', '1', 10, -1, -1, -1), ('3001', '002', '1', '1', 20, -1, -1, -1), "
             "('3001', '007', '2', '1', 70, -1, -1, -1), ('3001', '100', '1', '1', 30, -1, -1, -1), "
             "('5001', '035', '1', '1', 35, -1, -1, -1), ('3002', '000', '2', '2', 5, -1, -1, -1)"_s);
        // The long name has to be stored before the form is built, because the title test reads it
        // without a search.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0006', '007', '기본 장애인 우대')"_s);
        screen.reset(createForm<TfrmJEI011>());
    }
    void TearDown() override {
        screen.reset();
        DiscountTest::TearDown();
    }
    // Each line as "outlet name:000,002,007,...,035" rates.
    QStringList matrix(const QString& type, const QString& outlet) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->cmb_upjang_type->setCurrentText(type);
        screen->edt_upjang_code->setText(outlet);
        screen->bbtSearch->click();
        QStringList out;
        const DataGrid* g = screen->rgrGrid;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList rates;
            // A guest type without a base rate gives an empty text, so positions stay aligned with
            // the list of guest types.
            for (const QString& guest : TfrmJEI011::guestTypes()) rates.append(g->cellText(r, u"RATE_"_s + guest));
            out.append(g->cellText(r, u"UPJANG_NAME"_s) + u':' + rates.join(u','));
        }
        return out;
    }

    std::unique_ptr<TfrmJEI011> screen;
};

TEST_P(JEI011, EachOutletWithABaseRowShowsItsRatePerGuestType) {
    // 000 gives 10 and 002 gives 20, while the third place, 007, stays empty. For the lift, 035 is
    // the last column.
    const QString restaurant = u"노르벤 레스토랑:10,20,,,,,,,,,,,,"_s;
    const QString lift = u"리프트:,,,,,,,,,,,,,35"_s;
    EXPECT_EQ(matrix({}, {}), (QStringList{restaurant, lift})) << "3002 has no base row; 100 is not a column";
    // The type condition is a leading digit: 3 finds the restaurant of type 30, and 2 finds
    // nothing because no seeded outlet has such a type.
    EXPECT_EQ(matrix(u"3"_s, {}), QStringList{restaurant});
    EXPECT_EQ(matrix({}, u"5001"_s), QStringList{lift});
    EXPECT_EQ(matrix(u"2"_s, {}), QStringList{});
    EXPECT_EQ(screen->rgrGrid->columnTitle(screen->rgrGrid->columnIndex(u"RATE_000"_s)), u"일반"_s);
    EXPECT_FALSE(screen->rgrGrid->isColumnVisible(0));
    EXPECT_TRUE(screen->bbtAdd->isHidden());
    EXPECT_TRUE(screen->rgrGrid->isReadOnly()) << "the matrix has no save";
}

// A guest type's name is its column's title, shown whole however long.
TEST_P(JEI011, RateColumnsShowTheirTitlesWhole) {
    screen->show();
    const DataGrid* g = screen->rgrGrid;
    const int column = g->columnIndex(u"RATE_007"_s);
    ASSERT_EQ(g->columnTitle(column), u"기본 장애인 우대"_s);
    const QHeaderView* header = g->view()->horizontalHeader();
    // Measured in the header's own font, so the check holds whatever font the platform supplies;
    // strictly greater leaves some room around the text.
    EXPECT_GT(g->column(column).width, header->fontMetrics().horizontalAdvance(u"기본 장애인 우대"_s));
    EXPECT_EQ(g->column(g->columnIndex(u"RATE_002"_s)).width, 48) << "a short title keeps the column's width";
}

KAVO_DB_TEST_SUITE(JEI011);
