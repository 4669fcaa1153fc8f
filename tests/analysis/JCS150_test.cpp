#include "analysis/JCS150.h"
#include "framework/workbook/WorkbookReader.h"
#include "sales/SalesDetailArgs.h"
#include "tests/analysis/SalesAnalysisFixture.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

class JCS150 : public SalesAnalysisTest {
protected:
    // Bill 0001 of 3001 paid in cash twice and by card; bill 0002 on account (a code not offered
    // as a condition) and with a code missing from the code table; a cancelled refund at 5001; a
    // payment of a golf outlet (listed whatever the user's outlet types) and one of the day before.
    void SetUpAnalysis() override {
        payment({});
        payment({{u"SALE_AMT"_s, qint64(5000)}});
        payment({{u"PAY_CODE"_s, u"120"_s}, {u"SALE_AMT"_s, qint64(20000)}});
        payment({{u"BILL_NO"_s, u"0002"_s}, {u"PAY_CODE"_s, u"170"_s}, {u"SALE_AMT"_s, qint64(3000)}});
        payment({{u"BILL_NO"_s, u"0002"_s}, {u"PAY_CODE"_s, u"999"_s}, {u"SALE_AMT"_s, qint64(1000)}});
        payment({{u"UPJANG_CODE"_s, u"5001"_s}, {u"POS_NO"_s, u"02"_s}, {u"BILL_NO"_s, u"0003"_s}, {u"SALE_YN"_s, u"N"_s},
                 {u"SALE_AMT"_s, qint64(-2000)}});
        payment({{u"UPJANG_CODE"_s, u"2001"_s}, {u"SALE_AMT"_s, qint64(7000)}});
        payment({{u"SALE_DATE"_s, u"20260301"_s}, {u"SALE_AMT"_s, qint64(4444)}});
        screen.reset(createForm<TfrmJCS150>());
    }
    void TearDownAnalysis() override { screen.reset(); }

    void search(const QString& pos = {}, const QString& bill = {}, int payCode = 0, const QString& outlet = {}) {
        screen->edt_search_upjang_code->setText(outlet);
        screen->edt_search_pos_no->setText(pos);
        screen->edt_search_bill_no->setText(bill);
        screen->cmb_paygubun->setCurrentIndex(payCode);
        screen->bbtSearch->click();
    }

    std::unique_ptr<TfrmJCS150> screen;
};

TEST_P(JCS150, PaymentsPerBillAndCode) {
    EXPECT_EQ(footersOf(screen->rgr_Grid), u"0|||||0"_s);
    EXPECT_FALSE(screen->bbtExcel->isEnabled());
    EXPECT_EQ(screen->cmb_paygubun->count(), 3);
    EXPECT_EQ(screen->cmb_paygubun->itemText(2), u"120 - 신용카드"_s);
    const QStringList all{u"20260302|2001 - 클럽하우스|01|0001|현금|7,000"_s, u"20260302|3001 - 노르벤|01|0001|현금|15,000"_s, u"20260302|3001 - 노르벤|01|0001|신용카드|20,000"_s,
                          u"20260302|3001 - 노르벤|01|0002|외상|3,000"_s, u"20260302|5001 - 리프트|02|0003|현금|-2,000"_s};
    const struct {
        const char* pos;
        const char* bill;
        int payCode;
        const char* outlet;
        QStringList rows;
    } cases[] = {
        {"", "", 0, "", all},
        {"01", "", 2, "", {all[2]}},
        {"1", "", 0, "", {}},  // compared as typed
        {"", "0002", 0, "", {all[3]}},
        {"", "", 1, "5001", {all[4]}},
        {"", "", 0, "2001", {all[0]}},
        {"", "", 0, "9999", {}},
        {"0'", "", 0, "", {}},  // a quote is a character like any other
        {"", "'--", 0, "", {}},
    };
    for (const auto& c : cases) {
        messages.clear();
        search(QLatin1String(c.pos), QLatin1String(c.bill), c.payCode, QLatin1String(c.outlet));
        EXPECT_EQ(rowsOf(screen->rgr_Grid), c.rows) << c.pos << "/" << c.bill << "/" << c.outlet;
        EXPECT_EQ(screen->bbtExcel->isEnabled(), !c.rows.isEmpty());
        EXPECT_EQ(messages.infos(), c.rows.isEmpty() ? QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s}
                                                     : QStringList());
    }
    search();
    EXPECT_EQ(footersOf(screen->rgr_Grid), u"5|||||43,000"_s);
    search(u"1"_s);
    EXPECT_EQ(footersOf(screen->rgr_Grid), u"0|||||0"_s);
}

// The dates bound the payments as typed: from 30 February the 1st of March is in the period, and
// no date message stops the search.
TEST_P(JCS150, ADateTheCalendarLacksBoundsThePaymentsAsTyped) {
    screen->med_from_sale_date->setText(u"2026-02-30"_s);
    screen->med_to_sale_date->setText(u"2026-03-01"_s);
    search();
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u" / "_s).toStdString();
    EXPECT_EQ(rowsOf(screen->rgr_Grid), QStringList{u"20260301|3001 - 노르벤|01|0001|현금|4,444"_s});
}

// A double-click hands the row's bill to the sales detail window; beside the rows it does nothing.
TEST_P(JCS150, DoubleClickShowsTheBill) {
    QStringList shown;
    Modal::setExecHook([&](QDialog* dialog) {
        shown.append(QLatin1String(dialog->metaObject()->className()));
        return int(QDialog::Rejected);
    });
    screen->rgr_GridDblClick(0);
    EXPECT_TRUE(shown.isEmpty());
    search();
    salesDetailPayArgs.fill(u"stale"_s);
    screen->rgr_GridDblClick(4);
    EXPECT_EQ(shown, QStringList{u"TfrmJZH010"_s});
    EXPECT_EQ(salesDetailMode, u"60"_s);
    EXPECT_EQ(QStringList(salesDetailPayArgs.begin(), salesDetailPayArgs.end()),
              (QStringList{u"20260302"_s, u"5001"_s, u"02"_s, u"0003"_s, QString(), QString()}));
}

TEST_P(JCS150, ExcelWritesTheList) {
    search();
    screen->bbtExcel->click();
    ASSERT_EQ(opened.size(), 1);
    const WorkbookReader book(opened.first());
    const SheetValues& sheet = book.sheet(1);
    EXPECT_EQ(sheet.usedRange().rowCount(), 6);
    EXPECT_EQ(sheet.texts({1, 1, 3, 6}), (QList<QStringList>{{u"판매일자"_s, u"영 업 장"_s, u"POS"_s, u"BILL"_s, u"결제구분"_s, u"판매금액"_s},
                                                          {u"20260302"_s, u"2001 - 클럽하우스"_s, u"01"_s, u"0001"_s, u"현금"_s, u"7000"_s},
                                                          {u"20260302"_s, u"3001 - 노르벤"_s, u"01"_s, u"0001"_s, u"현금"_s, u"15000"_s}}));
}

KAVO_DB_TEST_SUITE(JCS150);
