#pragma once
// A small ledger for the sales analyses: the user E001 sees the outlet types 30 and 50 of this
// module (type 20 only in another project). Outlets 3001 and 3002 belong to department 0034,
// 3006 to 0035, 5001 and 5002 to 0050; 2001 is a golf outlet he may not see; 3009 has a
// department without a department row. The code names, two members and a week of calendar days
// (2026-03-01 a Sunday) are there; sales and payment lines are added per test. Today is
// 2026-03-02.
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Form.h"
#include "framework/Modal.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookExport.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestDb.h"
#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>

class SalesAnalysisTest : public DbTest, public TableRows {
protected:
    void SetUpDb() override {
        exec(QStringLiteral("INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30'), "
                            "('E001', 'KAVO_J', '50'), ('E001', 'KAVO_X', '20')"));
        exec(QStringLiteral(
            "INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, DEPT_CODE4, USE_YN) VALUES "
            "('3001', '노르벤', '30', '0034', 'Y'), ('3002', '라운지', '30', '0034', 'Y'), "
            "('3006', '카페테리아', '30', '0035', 'Y'), ('3009', '옛 식당', '30', '0099', 'N'), "
            "('5001', '리프트', '50', '0050', 'Y'), ('5002', '렌탈', '50', '0050', 'Y'), "
            "('2001', '클럽하우스', '20', '0051', 'Y')"));
        exec(QStringLiteral("INSERT INTO QA150MS (DEPT_CODE, DEPT_NAME) VALUES ('0034', '노르벤 FB'), ('0035', '직영 FB'), "
                            "('0050', '스키운영팀'), ('0051', '골프운영팀')"));
        exec(QStringLiteral("INSERT INTO QA160MS (DEPT_CODE, DEPT_TYPE) VALUES ('0034', '4'), ('0035', '4'), ('0050', '2'), "
                            "('0051', '4'), ('0099', '4')"));
        exec(QStringLiteral(
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM8) VALUES "
            "('I0005', ' ', '권종구분', NULL), ('I0005', '01', '주간권', NULL), ('I0005', '02', '야간권', NULL), "
            "('Z0006', ' ', '우대구분', NULL), ('Z0006', '100', '일반', NULL), ('Z0006', '110', '회원', NULL), "
            "('Z0016', ' ', '결재구분', NULL), ('Z0016', '110', '현금', 'Y'), ('Z0016', '120', '신용카드', 'Y'), "
            "('Z0016', '170', '외상', 'N'), ('Z0010', '1', '주중', NULL), ('Z0010', '2', '주말', NULL), "
            "('Z0011', '1', '일요일', NULL), ('Z0011', '2', '월요일', NULL), ('Z0011', '3', '화요일', NULL)"));
        exec(QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO) VALUES "
                            "('0012345678', '홍길동', '0012345678'), ('0087654321', '김철수', '0087654321')"));
        exec(QStringLiteral("INSERT INTO ZX020MS (CALN_DATE, YOIL_CODE, SKI_MENU_ITEM2) VALUES "
                            "('20260301', '1', '2'), ('20260302', '2', '1'), ('20260303', '3', '1')"));
        userId = QStringLiteral("E001");
        userName = QStringLiteral("김분석");
        Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        WorkbookExport::setOpenHook([this](const QString& path) {
            opened.append(path);
            return true;
        });
        SetUpAnalysis();
    }
    virtual void SetUpAnalysis() {}
    void TearDown() override {
        TearDownAnalysis();
        Modal::setExecHook({});
        Modal::setFileHook({});
        WorkbookExport::setOpenHook({});
        Clock::setFixed({});
        DbTest::TearDown();
    }
    virtual void TearDownAnalysis() {}

    // A sales line of outlet 5001 POS 01 on 2026-03-02, bill 0001, menu M1 with price dimensions
    // "1", unless given; the bill line number counts on by itself.
    void saleLine(const NamedValues& given) {
        insert(QStringLiteral("IA010MS"),
               with({{QStringLiteral("SALE_DATE"), QStringLiteral("20260302")}, {QStringLiteral("UPJANG_CODE"), QStringLiteral("5001")},
                     {QStringLiteral("POS_NO"), QStringLiteral("01")}, {QStringLiteral("BILL_NO"), QStringLiteral("0001")},
                     {QStringLiteral("BILL_SEQ"), ++m_lineSeq}, {QStringLiteral("SALE_YN"), QStringLiteral("Y")},
                     {QStringLiteral("MENU_CODE"), QStringLiteral("M1")}, {QStringLiteral("MENU_ITEM1"), QStringLiteral("1")},
                     {QStringLiteral("MENU_ITEM2"), QStringLiteral("1")}, {QStringLiteral("MENU_ITEM3"), QStringLiteral("1")},
                     {QStringLiteral("MENU_ITEM4"), QStringLiteral("1")}, {QStringLiteral("MENU_ITEM5"), QStringLiteral("1")},
                     {QStringLiteral("SALE_QTY"), 1}, {QStringLiteral("SALE_AMT"), qint64(10000)},
                     {QStringLiteral("NET_AMT"), qint64(9091)}, {QStringLiteral("VAT_AMT"), qint64(909)}},
                    given));
    }
    // A payment line in cash of outlet 3001 POS 01 on 2026-03-02, bill 0001, unless given.
    void payment(const NamedValues& given) {
        insert(QStringLiteral("IA020MS"),
               with({{QStringLiteral("SALE_DATE"), QStringLiteral("20260302")}, {QStringLiteral("UPJANG_CODE"), QStringLiteral("3001")},
                     {QStringLiteral("POS_NO"), QStringLiteral("01")}, {QStringLiteral("BILL_NO"), QStringLiteral("0001")},
                     {QStringLiteral("SALE_YN"), QStringLiteral("Y")}, {QStringLiteral("PAY_CODE"), QStringLiteral("110")},
                     {QStringLiteral("PAY_SEQ"), ++m_paySeq}, {QStringLiteral("SALE_AMT"), qint64(10000)}},
                    given));
    }
    // A menu row of outlet 5001 with price dimensions "1" unless given.
    static void menu(const QString& code, const QString& name, const NamedValues& given = {}) {
        insert(QStringLiteral("JB010MS"),
               with({{QStringLiteral("UPJANG_CODE"), QStringLiteral("5001")}, {QStringLiteral("MENU_CODE"), code},
                     {QStringLiteral("MENU_ITEM1"), QStringLiteral("1")}, {QStringLiteral("MENU_ITEM2"), QStringLiteral("1")},
                     {QStringLiteral("MENU_ITEM3"), QStringLiteral("1")}, {QStringLiteral("MENU_ITEM4"), QStringLiteral("1")},
                     {QStringLiteral("MENU_ITEM5"), QStringLiteral("1")}, {QStringLiteral("MENU_NAME"), name}},
                    given));
    }

    // Every shown text of a grid, row by row, cells joined by "|".
    static QStringList rowsOf(const DataGrid* grid) {
        QStringList rows;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c) cells.append(grid->shownText(r, c));
            rows.append(cells.join(u'|'));
        }
        return rows;
    }
    static QString titlesOf(const DataGrid* grid) {
        QStringList titles;
        for (int c = 0; c < grid->columnCount(); ++c) titles.append(grid->columnTitle(c));
        return titles.join(u'|');
    }
    static QString footersOf(const DataGrid* grid) {
        QStringList footers;
        for (int c = 0; c < grid->columnCount(); ++c) footers.append(grid->footerText(0, c));
        return footers.join(u'|');
    }

    ScriptedMessages messages;
    QTemporaryDir dir;
    QStringList opened;  // workbooks handed to the spreadsheet program

private:
    int m_lineSeq = 0;
    int m_paySeq = 0;
};
