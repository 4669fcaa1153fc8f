/*
 * Prepares menus and common codes for tests of the POS layout screens, and lets those tests read
 * the outcome and act as the user. The two insert functions only return SQL text; the test has to
 * execute it before a screen reads the tables. storedRows reads the database through a query of
 * its own, while gridColumn and gridRowOf read what a grid displays, so a test can compare the
 * two. typeIntoGrid and chooseRow work a grid and a look-up window.
 */
#pragma once
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Modal.h"
#include "framework/ZZH000.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "tests/framework/LookupFixture.h"
#include "tests/support/ProcedureSpy.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QDialog>
#include <QPushButton>

// One price row of JB010MS for a fixture: the price splits into VAT (1/11) and the net amount,
// less an excise part when one is given.
struct FixtureMenu {
    // Tests can fill this struct by position, so a new field belongs at the end, with a default.
    const char* outlet;
    const char* code;
    const char* name;
    qint64 price;
    // The dimensions are part of a price row's key: a second price of the same menu needs another
    // item1 or item2.
    const char* item1 = "1";
    const char* item2 = "1";
    const char* use = "Y";
    // Null is stored as SQL NULL, not as an empty text.
    const char* type2 = nullptr;
    const char* ticketType = "00";
    const char* daeso = "Z";
    qint64 excise = 0;
};

// The quotes come with the value, so the placeholder it fills must stand unquoted.
inline QString sqlText(const char* value) {
    return value ? QStringLiteral("'%1'").arg(QString::fromUtf8(value)) : QStringLiteral("NULL");
}

inline QString insertMenus(std::initializer_list<FixtureMenu> menus) {
    QStringList rows;
    for (const FixtureMenu& m : menus) {
        // Whole-won division; net takes the remainder, so the parts always add up to the price.
        // 12000 gives VAT 1090 and net 10910; with an excise of 500, net is 10410.
        const qint64 vat = m.price / 11;
        // Each arg call fills the lowest numbers still open, so the calls must keep this order:
        // five texts, four amounts, then %10 to %13.
        rows.append(QStringLiteral("('%1', '%2', '%3', '%4', '1', '1', '1', '20000101', '99991231', '%5', '%5', '01', 'Y', '1', "
                                   "%6, %7, %8, %9, 0, '11', %10, '00', '%11', 'Y', '00', 'N', 'Y', '%12', '05', 'A1', 'M001', "
                                   "'%13')")
                        .arg(QLatin1String(m.outlet), QLatin1String(m.code), QLatin1String(m.item1), QLatin1String(m.item2),
                             QString::fromUtf8(m.name))
                        .arg(m.price)
                        .arg(m.price - vat - m.excise)
                        .arg(vat)
                        .arg(m.excise)
                        .arg(sqlText(m.type2), QLatin1String(m.daeso), QLatin1String(m.ticketType), QLatin1String(m.use)));
    }
    // The columns must match the order of the values above, and the list needs at least one menu
    // to form a valid statement.
    return QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                          "MENU_ITEM5, DATE_FROM, DATE_TO, MENU_NAME, MENU_SHORT_NAME, MENU_GUBUN_CODE, TAX_YN, "
                          "TAX_CALCU_CODE, UNIT_AMT, NET_AMT, VAT_AMT, EXCISE_AMT, TIP_AMT, TYPE_CODE_1, TYPE_CODE_2, "
                          "TICKET_KIND, DAESO_CODE, DC_YN, DC_CALCU_CODE, OPEN_CODE_YN, KITCHEN_PRT_YN, TICKET_TYPE, "
                          "COOK_METHOD, SET_MENU1, JAJAE_CODE, USE_YN) VALUES ") +
           rows.join(QStringLiteral(", "));
}

// The common codes the POS layout screens read.
inline QString insertLayoutCodes() {
    // A blank DETAIL row carries the name of the code group itself.
    return QStringLiteral(
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM6, ITEM7) VALUES "
        "('I0004', ' ', '티켓양식', NULL, NULL), ('I0004', '00', '미발행', NULL, NULL), ('I0004', '01', '리프트권', NULL, NULL), "
        "('I0004', '02', '렌탈권', NULL, NULL), ('J0006', ' ', '대소구분', NULL, NULL), ('J0006', '1', '대인', NULL, NULL), "
        "('J0006', '2', '소인', NULL, NULL), ('J0006', 'Z', '구분없음', NULL, NULL), ('J0001', '01', '식사', 'Y', 'Y'), "
        "('Z0020', '1', '일반과세', NULL, NULL), ('I0006', '00', '해당없음', NULL, NULL), ('I0006', '21', '10원 반올림', NULL, NULL), "
        "('I0005', '00', '해당없음', NULL, NULL), ('Z0014', ' ', '스키시즌', NULL, NULL), ('Z0014', '1', '정상시즌', NULL, NULL), "
        "('Z0014', '2', '프리시즌', NULL, NULL), ('Z0014', '3', '엔드시즌', NULL, NULL), ('Z0010', ' ', '휴일구분', NULL, NULL), "
        "('Z0010', '1', '주중', NULL, NULL), ('Z0010', '2', '주말', NULL, NULL)");
}

// The rows a statement returns, each as its columns joined by blanks (NULL as empty).
inline QStringList storedRows(const QString& sql) {
    // Rows come in the statement's order, so a comparison of several rows needs an ORDER BY.
    // Nothing is trimmed: 01, NULL, 5 reads as 01, two blanks, 5.
    SqlQuery q;
    q.setSql(sql);
    q.open();
    QStringList rows;
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < q.fieldCount(); ++c) cells.append(q.cellText(r, c));
        rows.append(cells.join(u' '));
    }
    return rows;
}

// The first column of every row of a grid.
inline QStringList gridColumn(const DataGrid* grid, const QString& field) {
    QStringList cells;
    for (int r = 0; r < grid->rowCount(); ++r) cells.append(grid->cellText(r, field));
    return cells;
}

// The user types a value into a cell of a grid.
inline void typeIntoGrid(DataGrid* grid, int row, const QString& field, const QVariant& value) {
    const int column = grid->columnIndex(field);
    // The edited row is made current first. The edit is not posted here; that is left to the
    // caller.
    grid->setCurrentCell(row, column);
    grid->model()->setData(grid->model()->indexOf(row, column), value, Qt::EditRole);
}

// Row of a grid whose field holds the value; -1 when none does.
inline int gridRowOf(const DataGrid* grid, const QString& field, const QString& value) {
    // With duplicates, the first row from the top wins.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->cellText(r, field) == value) return r;
    return -1;
}

// Chooses the row of a look-up window's grid and confirms it.
inline std::function<void(QDialog*)> chooseRow(int row) {
    // The row is captured by value because the handler runs after chooseRow has returned. The
    // dialog must be a TfrmZZH000, as the cast does not check it.
    return [row](QDialog* dialog) {
        auto* window = static_cast<TfrmZZH000*>(dialog);
        window->findChild<DataGrid*>(QStringLiteral("rgrGrid"))->setCurrentRow(row);
        guard([&] { window->bbtOKClick(window->bbtOK); });
    };
}
