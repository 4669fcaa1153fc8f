#pragma once
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "tests/framework/LookupFixture.h"
#include <QTest>
#include <memory>

// Packages of the package outlet 5097 for the package composition screens. E001 sees types 30,
// 40 and 50. The ski package P001 is on a POS menu button and has two components in season 01;
// the spa package P002 is on a button and has none; P003 has a component but no button, so it
// is no package. The day pass is sold at two prices; the cutlet's code is also a menu of the
// sauna under another name.
template <class Screen>
class PackageTest : public DbTest {
protected:
    void SetUpDb() override {
        resetLookupState();
        userId = QStringLiteral("E001");
        localIP = QStringLiteral("10.1.2.3");
        Clock::setFixed(QDateTime(QDate(2026, 11, 6), QTime(11, 0)));
        exec(QStringLiteral("INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30'), "
                            "('E001', 'KAVO_J', '40'), ('E001', 'KAVO_J', '50')"));
        exec(QStringLiteral("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN, MIS_ETC_SUM_CODE) VALUES "
                            "('5097', '패키지', '50', 'Y', 'Y'), ('5001', '리프트 매표소', '50', 'Y', NULL), "
                            "('3101', '푸드코트', '30', 'Y', NULL), ('4001', '사우나', '40', 'Y', NULL)"));
        exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM6) VALUES "
                            "('Z0015', ' ', '패키지시즌', NULL, NULL, NULL), ('Z0015', '01', '비수기', 'Y', '1', 'Y'), "
                            "('Z0015', '02', '성수기', 'Y', '2', 'Y'), ('Z0014', ' ', '스키시즌', NULL, NULL, NULL), "
                            "('Z0014', '1', '정상시즌', NULL, NULL, 'Y')"));
        exec(QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                            "MENU_ITEM5, MENU_NAME, USE_YN) VALUES "
                            "('5097', 'P001', '1', '1', '1', '1', '1', '스키 패키지', 'Y'), "
                            "('5097', 'P002', '1', '1', '1', '1', '1', '스파 패키지', 'Y'), "
                            "('5097', 'P003', '1', '1', '1', '1', '1', '미배치 패키지', 'Y'), "
                            "('5001', '50000001', '1', '1', '1', '1', '1', '주간권', 'Y'), "
                            "('5001', '50000001', '2', '1', '1', '1', '1', '주간권', 'Y'), "
                            "('3101', '31000003', '1', '1', '1', '1', '1', '돈까스', 'Y'), "
                            "('4001', '31000003', '1', '1', '1', '1', '1', '찜질복', 'Y'), "
                            "('4001', '40000001', '1', '1', '1', '1', '1', '사우나 대인', 'Y')"));
        exec(QStringLiteral("INSERT INTO JB030MS (UPJANG_CODE, MENU_GROUP_NO, MENU_GROUP_NAME, DISPLAY_SEQ) VALUES "
                            "('5097', 1, '패키지', 1), ('5097', 2, '기획', 2)"));
        exec(QStringLiteral("INSERT INTO JB030DT (UPJANG_CODE, MENU_GROUP_NO, MENU_NO, MENU_CODE, DISPLAY_SEQ) VALUES "
                            "('5097', 1, 1, 'P001', 1), ('5097', 1, 2, 'P002', 2)"));
        exec(QStringLiteral("INSERT INTO JB040MS (PKG_SEASON, PKG_UPJANG_CODE, PKG_MENU_CODE, SEQ, UPJANG_CODE, MENU_CODE, "
                            "UNIT_AMT, PKG_GUBUN) VALUES ('01', '5097', 'P001', 1, '5001', '50000001', 90000, 'SKI'), "
                            "('01', '5097', 'P001', 2, '3101', '31000003', 25000, 'SKI'), "
                            "('02', '5097', 'P001', 1, '5001', '50000001', 100000, NULL), "
                            "('01', '5097', 'P003', 1, '4001', '40000001', 30000, NULL)"));
        screen.reset(createForm<Screen>());
        for (DataGrid* grid : screen->template findChildren<DataGrid*>()) grid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        resetLookupState();
        DbTest::TearDown();
    }

    static void settle() { QTest::qWait(5); }
    static QStringList listed(const DataGrid* grid, const char* field) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) out.append(grid->cellText(r, QLatin1String(field)));
        return out;
    }
    // The user types a value into a cell of the screen's grid; the row is posted.
    void type(int row, const QString& field, const QVariant& value) {
        DataGrid* grid = screen->rgrGrid;
        const int column = grid->columnIndex(field);
        grid->setCurrentCell(row, column);
        grid->model()->setData(grid->model()->indexOf(row, column), value, Qt::EditRole);
        grid->post();
    }
    // The stored components as "season package seq outlet menu amount", in key order.
    QStringList components() {
        SqlQuery q;
        q.setSql(QStringLiteral("SELECT PKG_SEASON, PKG_MENU_CODE, SEQ, UPJANG_CODE, MENU_CODE, UNIT_AMT, PKG_GUBUN "
                                "FROM JB040MS ORDER BY PKG_SEASON, PKG_MENU_CODE, SEQ"));
        q.open();
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < q.fieldCount(); ++c) cells.append(q.cellText(r, c));
            out.append(cells.join(u' ').trimmed());
        }
        return out;
    }

    ScriptedMessages messages;
    std::unique_ptr<Screen> screen;
};
