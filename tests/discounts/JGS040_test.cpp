#include "discounts/JGS040.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookReader.h"
#include "tests/discounts/GroupUsageFixture.h"
#include <QComboBox>
#include <QFile>
#include <memory>

namespace {

const QStringList kFields{u"SALE_DATE"_s, u"CARD_MEMBER_NO"_s, u"MEMBER_NAME"_s, u"HOTEL_NAME"_s, u"SALEINLOT_NAME"_s,
                          u"UPJANG_INFO"_s, u"BUYING_NAME"_s, u"GUEST_NAME"_s, u"SALE_QTY"_s, u"SALE_AMT"_s};

const QString kBigLine = u"20260301|0000000101|홍길동|가족호텔A|1차|노르벤 레스토랑(3001)|개인|회원|2|12,345,000"_s;
const QString kLiftLine = u"20260302|0000000201|김철수|가족호텔B|2차|리프트(5001)|법인|일반|1|50,000"_s;
const QString kLiftVoid = u"20260302|0000000201|김철수|가족호텔B|2차|리프트(5001)|법인|일반|-1|-50,000"_s;

}  // namespace

class JGS040 : public GroupUsageTest {
protected:
    void SetUpDb() override {
        GroupUsageTest::SetUpDb();
        screen.reset(createForm<TfrmJGS040>());
        setPeriod(screen.get(), u"2026-03-01"_s, u"2026-03-31"_s);
    }
    void TearDown() override {
        WorkbookExport::setOpenHook({});
        screen.reset();
        GroupUsageTest::TearDown();
    }
    // Chooses the item of the code in each combo (empty: "[선택안함]") and searches.
    QStringList search(const QStringList& codes) {
        QComboBox* combos[] = {screen->cmb_searchitem1, screen->cmb_searchitem2, screen->cmb_searchitem3,
                               screen->cmb_searchitem4, screen->cmb_searchitem5};
        for (int i = 0; i < 5; ++i) {
            const QString code = codes.value(i);
            combos[i]->setCurrentIndex(code.isEmpty() ? 0 : combos[i]->findData(code));
            EXPECT_GE(combos[i]->currentIndex(), 0) << code.toStdString();
        }
        screen->bbtSearch->click();
        return listed(screen->rgrGrid, kFields);
    }
    QStringList footers() const {
        const DataGrid* grid = screen->rgrGrid;
        return {grid->footerText(0, 0), grid->footerText(0, grid->columnIndex(u"SALE_QTY"_s)),
                grid->footerText(0, grid->columnIndex(u"SALE_AMT"_s))};
    }

    std::unique_ptr<TfrmJGS040> screen;
};

// The conditions offer the named codes, every outlet in use (whatever the user's outlet types)
// and the guest types meant for discounts, each after "[선택안함]".
TEST_P(JGS040, CombosOfferTheirCodes) {
    auto items = [](const QComboBox* combo) {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i) out.append(combo->itemText(i));
        return out;
    };
    EXPECT_EQ(items(screen->cmb_searchitem1), (QStringList{u"[선택안함]"_s, u"1 - 가족호텔A"_s, u"2 - 가족호텔B"_s}));
    EXPECT_EQ(items(screen->cmb_searchitem3),
              (QStringList{u"[선택안함]"_s, u"1001 - 호텔 프런트"_s, u"2001 - 골프 클럽하우스"_s, u"3001 - 노르벤 레스토랑"_s,
                           u"5001 - 리프트"_s, u"5002 - 곤도라"_s}));
    EXPECT_EQ(items(screen->cmb_searchitem5),
              (QStringList{u"[선택안함]"_s, u"000 - 일반"_s, u"002 - 회원"_s, u"100 - 임직원"_s, u"201 - 비회원우대"_s}));
}

// Only owner lines of the period with a card holder, an outlet in use and named owner codes are
// listed; each condition narrows them, the footers total what is listed.
TEST_P(JGS040, OwnerLinesByConditionWithTotals) {
    const struct {
        QStringList codes;  // hotel, sale phase, outlet, buyer, guest type
        QStringList rows;
        QStringList footers;  // count, quantity, amount
    } cases[] = {
        {{}, {kBigLine, kLiftLine, kLiftVoid}, {u"3"_s, u"2"_s, u"12,345,000"_s}},
        {{u"2"_s}, {kLiftLine, kLiftVoid}, {u"2"_s, QString(), QString()}},  // nets to 0: empty cells
        {{{}, u"01"_s}, {kBigLine}, {u"1"_s, u"2"_s, u"12,345,000"_s}},
        {{{}, {}, u"5001"_s}, {kLiftLine, kLiftVoid}, {u"2"_s, QString(), QString()}},
        {{{}, {}, {}, u"1"_s}, {kBigLine}, {u"1"_s, u"2"_s, u"12,345,000"_s}},
        {{{}, {}, {}, {}, u"002"_s}, {kBigLine}, {u"1"_s, u"2"_s, u"12,345,000"_s}},
        {{u"2"_s, {}, u"3001"_s}, {}, {u"0"_s, u"0"_s, u"0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codes.join(u',').toStdString());
        messages.clear();
        EXPECT_EQ(search(c.codes), c.rows);
        EXPECT_EQ(footers(), c.footers);
        EXPECT_EQ(screen->bbtExcel->isEnabled(), !c.rows.isEmpty());
        EXPECT_EQ(messages.infos(),
                  c.rows.isEmpty() ? QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s} : QStringList{});
    }
}

// The search binds the period as typed, a date that is no calendar date too: the lines from
// "20260230" on are listed, without a date message.
TEST_P(JGS040, ThePeriodIsBoundAsTyped) {
    setPeriod(screen.get(), u"2026-02-30"_s, u"2026-03-01"_s);
    messages.clear();
    screen->bbtSearch->click();
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 1);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"SALE_DATE"_s), u"20260301"_s);
}

// The workbook: the titles, then the rows as listed (amounts as numbers), the member number in
// double quotes.
TEST_P(JGS040, ExcelWritesTheListWithQuotedMemberNumbers) {
    search({{}, {}, u"5001"_s});
    QString opened;
    WorkbookExport::setOpenHook([&](const QString& path) {
        opened = path;
        return true;
    });
    screen->bbtExcel->click();
    ASSERT_FALSE(opened.isEmpty());
    {
        WorkbookReader book(opened);
        const SheetValues& sheet = book.sheet(1);
        EXPECT_EQ(sheet.texts(sheet.usedRange()),
                  (QList<QStringList>{{u"판매일자"_s, u"회원번호"_s, u"회 원 명"_s, u"가족호텔구분"_s, u"차 수"_s, u"영 업 장"_s,
                                       u"개인/법인 구분"_s, u"우대구분"_s, u"횟 수"_s, u"판매금액"_s},
                                      {u"20260302"_s, u"\"0000000201\""_s, u"김철수"_s, u"가족호텔B"_s, u"2차"_s,
                                       u"리프트(5001)"_s, u"법인"_s, u"일반"_s, u"1"_s, u"50000"_s},
                                      {u"20260302"_s, u"\"0000000201\""_s, u"김철수"_s, u"가족호텔B"_s, u"2차"_s,
                                       u"리프트(5001)"_s, u"법인"_s, u"일반"_s, u"-1"_s, u"-50000"_s}}));
    }
    QFile::remove(opened);
}

KAVO_DB_TEST_SUITE(JGS040);
