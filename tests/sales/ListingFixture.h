#pragma once
// A small ledger for the line-listing tests: the user E001 sees the outlet types 10, 30 and 50
// of this module (type 20 only in another project), five outlets of those types and one golf
// outlet he may not see, the code names the listings show, and rows added per test.
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/data/SqlQuery.h"
#include "framework/workbook/WorkbookExport.h"
#include "tests/framework/print/PrintTestUtil.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestDb.h"
#include <QDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

class ListingTest : public DbTest, public TableRows {
protected:
    void SetUpDb() override {
        exec(QStringLiteral("INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('E001', '김감사', 'Y'), "
                            "('S001', '박판매', 'Y')"));
        exec(QStringLiteral("INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '10'), "
                            "('E001', 'KAVO_J', '30'), ('E001', 'KAVO_J', '50'), ('E001', 'KAVO_X', '20')"));
        exec(QStringLiteral(
            "INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_ENG_NAME, UPJANG_TYPE, USE_YN) VALUES "
            "('1001', '호텔 프런트', 'Hotel Front', '10', 'Y'), ('3001', '노르벤', 'Norben', '30', 'Y'), "
            "('3002', '선수촌', 'SEONSU', '30', 'Y'), ('3003', '뷔페', NULL, '30', 'Y'), "
            "('5002', '렌탈샵', 'Rental Shop', '50', 'Y'), ('2001', '클럽하우스', 'Clubhouse', '20', 'Y')"));
        exec(QStringLiteral(
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0020', '1', '일반과세'), "
            "('I0005', '01', '주간권'), ('B0001', '01', '정회원'), ('Z0006', '100', '일반'), ('Z0006', '110', '회원'), "
            "('Z0006', ' ', '우대구분'), ('Z0016', '110', '현금'), ('Z0016', '120', '카드'), "
            "('J0006', '1', '대인'), ('A0001', '61', '우대')"));
        userId = QStringLiteral("E001");
        userName = QStringLiteral("김감사");
        Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        WorkbookExport::setOpenHook([this](const QString& path) {
            opened.append(path);
            return true;
        });
        SetUpListing();
    }
    virtual void SetUpListing() {}
    void TearDown() override {
        Modal::setExecHook({});
        Modal::setFileHook({});
        WorkbookExport::setOpenHook({});
        TearDownListing();
        Clock::setFixed({});
        DbTest::TearDown();
    }
    virtual void TearDownListing() {}

    // A sales line, sold, of outlet 3001 POS 01 on 2026-03-02 unless given.
    void saleLine(const NamedValues& given) {
        insert(QStringLiteral("IA010MS"),
               with({{QStringLiteral("SALE_DATE"), QStringLiteral("20260302")}, {QStringLiteral("UPJANG_CODE"), QStringLiteral("3001")},
                     {QStringLiteral("POS_NO"), QStringLiteral("01")}, {QStringLiteral("BILL_NO"), QStringLiteral("0001")},
                     {QStringLiteral("BILL_SEQ"), 1}, {QStringLiteral("SALE_YN"), QStringLiteral("Y")},
                     {QStringLiteral("MENU_CODE"), QStringLiteral("30010001")}, {QStringLiteral("MENU_ITEM1"), QStringLiteral("0")},
                     {QStringLiteral("MENU_ITEM2"), QStringLiteral("0")}, {QStringLiteral("MENU_ITEM3"), QStringLiteral("0")},
                     {QStringLiteral("MENU_ITEM4"), QStringLiteral("0")}, {QStringLiteral("TICKET_KIND"), QStringLiteral("01")},
                     {QStringLiteral("SALE_QTY"), 1}, {QStringLiteral("SALE_AMT"), qint64(10000)},
                     {QStringLiteral("U_EMP_NO"), QStringLiteral("S001")}},
                    given));
    }
    // A payment line in cash of outlet 3001 POS 01 on 2026-03-02 unless given.
    void payment(const NamedValues& given) {
        insert(QStringLiteral("IA020MS"),
               with({{QStringLiteral("SALE_DATE"), QStringLiteral("20260302")}, {QStringLiteral("UPJANG_CODE"), QStringLiteral("3001")},
                     {QStringLiteral("POS_NO"), QStringLiteral("01")}, {QStringLiteral("BILL_NO"), QStringLiteral("0001")},
                     {QStringLiteral("SALE_YN"), QStringLiteral("Y")}, {QStringLiteral("PAY_CODE"), QStringLiteral("110")},
                     {QStringLiteral("PAY_SEQ"), 1}, {QStringLiteral("SALE_AMT"), qint64(10000)}},
                    given));
    }
    // A menu price row of outlet 3001 (dimensions "0") unless given.
    void menu(const QString& code, const QString& name, const NamedValues& given = {}) {
        insert(QStringLiteral("JB010MS"),
               with({{QStringLiteral("UPJANG_CODE"), QStringLiteral("3001")}, {QStringLiteral("MENU_CODE"), code},
                     {QStringLiteral("MENU_ITEM1"), QStringLiteral("0")}, {QStringLiteral("MENU_ITEM2"), QStringLiteral("0")},
                     {QStringLiteral("MENU_ITEM3"), QStringLiteral("0")}, {QStringLiteral("MENU_ITEM4"), QStringLiteral("0")},
                     {QStringLiteral("MENU_ITEM5"), QStringLiteral("0")}, {QStringLiteral("MENU_NAME"), name}},
                    given));
    }

    // The field names, then every record of the set, each value as its text ("<null>" for NULL).
    static QList<QStringList> texts(const RecordSet& set) {
        QList<QStringList> rows{set.fieldNames()};
        for (int r = 0; r < set.recordCount(); ++r) {
            QStringList row;
            for (int c = 0; c < set.fieldCount(); ++c)
                row << (set.cell(r, c).isNull() ? QStringLiteral("<null>") : set.cellText(r, c));
            rows << row;
        }
        return rows;
    }
    // What a listing statement of earlier gives with the conditions and values the screen's last
    // search used: the conditions are the screen statement's text between the period and the order.
    static QList<QStringList> formerRows(const QString& former, const SqlQuery& screenQuery) {
        const QString period = QStringLiteral(":SALE_DATE_TO");
        const QString& present = screenQuery.sql();
        const qsizetype from = present.indexOf(period) + period.size();
        const QString conditions = present.mid(from, present.lastIndexOf(QStringLiteral(" ORDER BY ")) - from);
        SqlQuery query;
        query.setSql(former.arg(conditions));
        for (const QString& name : screenQuery.paramNames()) query.setParam(name, screenQuery.param(name));
        query.open();
        return texts(query);
    }

    // Print dialogs print to this PDF file; a preview prints what it shows there too.
    void printDialogsTo(const QString& pdf) {
        Modal::setExecHook([this, pdf](QDialog* dialog) {
            dialogs.append(dialog->windowTitle());
            if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
                print->printer()->setOutputFormat(QPrinter::PdfFormat);
                print->printer()->setOutputFileName(pdf);
                return int(QDialog::Accepted);
            }
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog)) {
                preview->printer()->setOutputFormat(QPrinter::PdfFormat);
                preview->printer()->setOutputFileName(pdf);
                preview->findChild<QPrintPreviewWidget*>()->print();
            }
            return int(QDialog::Rejected);
        });
    }

    ScriptedMessages messages;
    QTemporaryDir dir;
    QStringList opened;   // workbooks handed to the spreadsheet program
    QStringList dialogs;  // print and preview dialogs, by title
};
