/*
 * Drives the sales-by-menu-type form against a database seeded with small type trees, menus and
 * sale lines, and compares what its lists, grid, footer and workbook show. The fixture inserts the
 * rows before it creates the form. The tests then act as a user would: pick department or outlet
 * mode, pick an entry, narrow by type, search, and read the grid back as joined text. Each of
 * those picks refills the lists after it, so the tests set them in that order. The choice between
 * bucket totals and a single type path is also checked on its own, without a form or seeded data.
 */
#include "analysis/JCS130.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookReader.h"
#include "tests/analysis/SalesAnalysisFixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QStringList itemsOf(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->itemText(i));
    return items;
}

}  // namespace

class JCS130 : public SalesAnalysisTest {
protected:
    // The type trees of 3001 and 3002 (department 0034), 3006 (0035) and 3009 (no department
    // row), a menu of each path and a line of each menu; a line of 3001 is voided, one has no
    // menu row and one a menu without types.
    void SetUpAnalysis() override {
        // The code length gives the level: two digits for a large type, four for a middle one, six
        // for a small one, each starting with its parent's code. Code 01 has different names in
        // 3001 and 3002 while 03 has the same name in both, which lets the tests tell listing by
        // code and name from listing by code alone.
        const struct {
            const char* outlet;
            const char* code;
            const char* name;
        } types[] = {{"3001", "01", "기타"},     {"3001", "02", "FOOD"},    {"3001", "0201", "한식"}, {"3001", "020101", "찌개"},
                     {"3001", "0202", "양식"},   {"3001", "03", "BEVERAGE"}, {"3002", "01", "주류"},  {"3002", "03", "BEVERAGE"},
                     {"3006", "11", "식사"},     {"3006", "12", "음료"},     {"3006", "1201", "커피"}, {"3009", "11", "식사"}};
        // Codes are plain ASCII, but the names hold Hangul and must be decoded as UTF-8; Latin-1
        // would garble them.
        for (const auto& t : types)
            insert(u"JB020MS"_s, {{u"UPJANG_CODE"_s, QLatin1String(t.outlet)}, {u"TYPE_CODE"_s, QLatin1String(t.code)},
                                  {u"TYPE_NAME"_s, QString::fromUtf8(t.name)}});
        // Entries that stop at the net amount take the default "Y"; A2 alone overrides it. The
        // amounts are chosen so that a wrongly included or dropped line changes a total: 5555 of
        // 3009, for instance, must appear in no expected row.
        const struct {
            const char* outlet;
            const char* menu;
            const char* type1;
            const char* type2;
            const char* type3;
            int qty;
            qint64 net;
            const char* saleYn = "Y";
        } lines[] = {
            {"3001", "A1", "02", "0201", "020101", 1, 9000}, {"3001", "A2", "02", "0202", "", 2, 18000, "N"},
            {"3001", "A3", "03", "", "", 1, 4000},           {"3001", "A4", "01", "", "", 1, 1000},
            {"3001", "A5", "", "", "", 1, 500},              {"3002", "B1", "01", "", "", 1, 2000},
            {"3002", "B2", "03", "", "", 1, 3000},           {"3006", "C1", "11", "", "", 1, 7000},
            {"3006", "C2", "12", "1201", "", 3, 6000},       {"3009", "D1", "11", "", "", 1, 5555},
        };
        // Each entry yields a menu row and a sale line sharing outlet and menu code, so the line
        // can find its types through the menu. VAT is a tenth of the net amount in integer
        // arithmetic, so 9000 gives 900.
        for (const auto& l : lines) {
            const QString outlet = QLatin1String(l.outlet);
            menu(QLatin1String(l.menu), QLatin1String(l.menu),
                 {{u"UPJANG_CODE"_s, outlet}, {u"TYPE_CODE_1"_s, QLatin1String(l.type1)},
                  {u"TYPE_CODE_2"_s, QLatin1String(l.type2)}, {u"TYPE_CODE_3"_s, QLatin1String(l.type3)}});
            saleLine({{u"UPJANG_CODE"_s, outlet}, {u"MENU_CODE"_s, QLatin1String(l.menu)}, {u"SALE_QTY"_s, l.qty},
                      {u"NET_AMT"_s, l.net}, {u"VAT_AMT"_s, l.net / 10}, {u"SALE_YN"_s, QLatin1String(l.saleYn)}});
        }
        // ZZ gets no menu row. Its quantity of 9 and amount of 99999 would stand out in the 3001
        // totals if the line were counted.
        saleLine({{u"UPJANG_CODE"_s, u"3001"_s}, {u"MENU_CODE"_s, u"ZZ"_s}, {u"SALE_QTY"_s, 9}, {u"NET_AMT"_s, qint64(99999)}});
        screen.reset(createForm<TfrmJCS130>());
    }
    // Without this the form would live on until the fixture object itself is destroyed.
    void TearDownAnalysis() override { screen.reset(); }

    // The label, the three type names, the quantity and the net amount of each row.
    QStringList heads() const {
        // Fields 0 to 5 of the joined row are kept, which leaves the tax and remaining amount
        // columns out of the comparison.
        QStringList rows;
        for (const QString& row : rowsOf(screen->rgr_Grid)) rows.append(row.section(u'|', 0, 5));
        return rows;
    }
    QStringList captions() const {
        QStringList out;
        // The state is appended to the caption: "+" for enabled, "-" for disabled, then "v" if
        // ticked. An enabled, ticked box reads "01 - 기타+v", an unused one "유 형 4-".
        for (const QCheckBox* box : screen->chk_gubun)
            out.append(box->text() + (box->isEnabled() ? u"+"_s : u"-"_s) + (box->isChecked() ? u"v"_s : QString()));
        return out;
    }

    std::unique_ptr<TfrmJCS130> screen;
};

TEST(JCS130QueryChoice, AllLargeTypesTotalPerBucket) {
    using Q = TfrmJCS130::TypeQuery;
    EXPECT_EQ(TfrmJCS130::ChooseTypeQuery(true, u"0034"_s), Q::ThreeBuckets);
    EXPECT_EQ(TfrmJCS130::ChooseTypeQuery(true, u"0035"_s), Q::EightBuckets);
    // An empty department code falls to the eight buckets too; only 0034 gets three here.
    EXPECT_EQ(TfrmJCS130::ChooseTypeQuery(true, QString()), Q::EightBuckets);
    // Once a single large type is chosen, the department no longer matters, not even 0034.
    EXPECT_EQ(TfrmJCS130::ChooseTypeQuery(false, u"0034"_s), Q::TypePath);
}

// The department list holds the accounting departments with outlets the user sees; the type
// lists cascade by code prefix; the boxes take the large types while all of them are chosen.
TEST_P(JCS130, ModeAndTypeListsCascade) {
    for (const QComboBox* list : {screen->cmb_choiceinfo, screen->cmb_FGubun, screen->cmb_MGubun, screen->cmb_TGubun}) {
        EXPECT_EQ(itemsOf(list), QStringList{u"[선택]"_s});
        EXPECT_FALSE(list->isEnabled());
    }
    // With no mode chosen yet, the search answers with a message and leaves a zero footer.
    screen->bbtSearch->click();
    EXPECT_EQ(messages.infos(), QStringList{u"부서별/영업장별 구분 조건을 선택하십시오!"_s});
    EXPECT_EQ(footersOf(screen->rgr_Grid).section(u'|', 0, 5), u"0||||0|0"_s);

    screen->rdb_deptinfo->click();
    EXPECT_EQ(screen->lbl_04->text(), u"부   서"_s);
    // Every accounting department with an outlet, whatever the user's outlet types.
    EXPECT_EQ(itemsOf(screen->cmb_choiceinfo), (QStringList{u"0034 - 노르벤 FB"_s, u"0035 - 직영 FB"_s, u"0051 - 골프운영팀"_s}));
    // The first department, 0034, is selected without a pick, so its types are already listed. 01
    // appears twice because its names differ between 3001 and 3002; 03 is in both outlets under
    // one name and appears once.
    EXPECT_EQ(itemsOf(screen->cmb_FGubun),
              (QStringList{u"[선택안함]"_s, u"01 - 기타"_s, u"01 - 주류"_s, u"02 - FOOD"_s, u"03 - BEVERAGE"_s}));
    EXPECT_EQ(itemsOf(screen->cmb_MGubun), QStringList{u"[없음]"_s});
    EXPECT_FALSE(screen->cmb_MGubun->isEnabled());
    EXPECT_EQ(itemsOf(screen->cmb_TGubun), QStringList{u"[없음]"_s});
    EXPECT_EQ(captions(), (QStringList{u"01 - 기타+v"_s, u"01 - 주류+v"_s, u"02 - FOOD+v"_s, u"유 형 4-"_s, u"유 형 5-"_s,
                                       u"유 형 6-"_s, u"유 형 7-"_s, u"유 형 8-"_s}));

    screen->cmb_choiceinfo->setCurrentIndex(1);
    EXPECT_EQ(itemsOf(screen->cmb_FGubun), (QStringList{u"[선택안함]"_s, u"11 - 식사"_s, u"12 - 음료"_s}));
    EXPECT_EQ(captions().mid(0, 3), (QStringList{u"11 - 식사+v"_s, u"12 - 음료+v"_s, u"유 형 3-"_s}));
    // Index 0 is the "no choice" entry, so 2 means type 12. Its one child, 1201, fills the middle
    // list, while the small list waits for a middle choice and the boxes fall back to their blank
    // captions.
    screen->cmb_FGubun->setCurrentIndex(2);
    EXPECT_EQ(itemsOf(screen->cmb_MGubun), (QStringList{u"[선택안함]"_s, u"1201 - 커피"_s}));
    EXPECT_TRUE(screen->cmb_MGubun->isEnabled());
    EXPECT_EQ(itemsOf(screen->cmb_TGubun), QStringList{u"[없음]"_s});
    EXPECT_EQ(captions().mid(0, 2), (QStringList{u"유 형 1-"_s, u"유 형 2-"_s}));

    screen->bbtSearch->click();
    EXPECT_EQ(screen->rgr_Grid->rowCount(), 1);
    // Switching the mode must also drop the rows found under the old one.
    screen->rdb_upjanginfo->click();
    EXPECT_TRUE(screen->rgr_Grid->isEmpty());
    EXPECT_EQ(screen->lbl_04->text(), u"영 업 장"_s);
    EXPECT_EQ(itemsOf(screen->cmb_choiceinfo), (QStringList{u"2001 - 클럽하우스"_s, u"3001 - 노르벤"_s, u"3002 - 라운지"_s,
                                                            u"3006 - 카페테리아"_s, u"5001 - 리프트"_s, u"5002 - 렌탈"_s}));
    screen->cmb_choiceinfo->setCurrentIndex(1);
    EXPECT_EQ(itemsOf(screen->cmb_FGubun), (QStringList{u"[선택안함]"_s, u"01 - 기타"_s, u"02 - FOOD"_s, u"03 - BEVERAGE"_s}));
    screen->cmb_FGubun->setCurrentIndex(2);
    EXPECT_EQ(itemsOf(screen->cmb_MGubun), (QStringList{u"[선택안함]"_s, u"0201 - 한식"_s, u"0202 - 양식"_s}));
    screen->cmb_MGubun->setCurrentIndex(1);
    EXPECT_EQ(itemsOf(screen->cmb_TGubun), (QStringList{u"[선택안함]"_s, u"020101 - 찌개"_s}));
}

// Buckets of the hotel F&B department: all other large types under the smallest of their names,
// then '02', then '03'; a menu without a large type is in none. Any other department: one row per
// large type ticked. A path totals one row with the smallest name of each level. Voided lines
// count; lines without a menu row do not.
TEST_P(JCS130, BucketsAndTypePaths) {
    // The numbers are list positions. Choice 1 is 0035 in department mode but 3001 in outlet mode,
    // where 2001 comes first; 0 for large or middle means no type chosen. In the first case 기타
    // sums A4 and B1, 1000 + 2000 = 3,000. The path 02 of 3001 shows 양식 beside 찌개 although they
    // come from different lines, A2 and A1, since each level takes its smallest name separately.
    const struct {
        bool departments;
        int choice;
        int large;
        int middle;
        QStringList rows;
    } cases[] = {
        {true, 0, 0, 0,
         {u"0034 - 노르벤 FB|기타|[구분없음]|[구분없음]|2|3,000"_s, u"0034 - 노르벤 FB|FOOD|[구분없음]|[구분없음]|3|27,000"_s,
          u"0034 - 노르벤 FB|BEVERAGE|[구분없음]|[구분없음]|2|7,000"_s}},
        {true, 0, 2, 0, {u"0034 - 노르벤 FB|기타|[구분없음]|[구분없음]|2|3,000"_s}},
        {true, 1, 0, 0, {u"0035 - 직영 FB|식사|[구분없음]|[구분없음]|1|7,000"_s, u"0035 - 직영 FB|음료|[구분없음]|[구분없음]|3|6,000"_s}},
        {false, 1, 0, 0,
         {u"3001 - 노르벤|기타|[구분없음]|[구분없음]|1|1,000"_s, u"3001 - 노르벤|FOOD|[구분없음]|[구분없음]|3|27,000"_s,
          u"3001 - 노르벤|BEVERAGE|[구분없음]|[구분없음]|1|4,000"_s}},
        {false, 1, 2, 0, {u"3001 - 노르벤|FOOD|양식|찌개|3|27,000"_s}},
        {false, 1, 2, 1, {u"3001 - 노르벤|FOOD|한식|찌개|1|9,000"_s}},
        {false, 1, 3, 0, {u"3001 - 노르벤|BEVERAGE|[구분없음]|[구분없음]|1|4,000"_s}},
    };
    for (const auto& c : cases) {
        (c.departments ? screen->rdb_deptinfo : screen->rdb_upjanginfo)->click();
        screen->cmb_choiceinfo->setCurrentIndex(c.choice);
        screen->cmb_FGubun->setCurrentIndex(c.large);
        screen->cmb_MGubun->setCurrentIndex(c.middle);
        screen->bbtSearch->click();
        EXPECT_EQ(heads(), c.rows) << c.departments << c.choice << c.large << c.middle;
        EXPECT_TRUE(screen->bbtExcel->isEnabled());
    }
    EXPECT_TRUE(messages.log().isEmpty());

    // A large type left out of the eight buckets gives no row.
    screen->rdb_deptinfo->click();
    screen->cmb_choiceinfo->setCurrentIndex(1);
    // The box is unticked after the department is picked, because picking refills the boxes and
    // ticks them again. Box 1 holds 12 - 음료, so only 식사 remains.
    screen->chk_gubun[1]->setChecked(false);
    screen->bbtSearch->click();
    EXPECT_EQ(heads(), QStringList{u"0035 - 직영 FB|식사|[구분없음]|[구분없음]|1|7,000"_s});
    EXPECT_EQ(footersOf(screen->rgr_Grid), u"1||||1|7,000|0|700|0|0|0|0|0|0|0|0"_s);

    // A date the calendar lacks bounds the lines as typed, without a date message.
    screen->med_from_sale_date->setText(u"2026-02-30"_s);
    screen->med_to_sale_date->setText(u"2026-03-02"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(heads(), QStringList{u"0035 - 직영 FB|식사|[구분없음]|[구분없음]|1|7,000"_s});
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u" / "_s).toStdString();

    // A start after the end matches no line, so the search reports that nothing was found, zeroes
    // the footer and disables the export.
    screen->med_from_sale_date->setText(u"2026-03-03"_s);
    screen->med_to_sale_date->setText(u"2026-03-01"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_EQ(footersOf(screen->rgr_Grid), u"0||||0|0|0|0|0|0|0|0|0|0|0|0"_s);
    EXPECT_FALSE(screen->bbtExcel->isEnabled());
}

// The tax columns show only with "세부항목보기"; the workbook has all sixteen either way.
TEST_P(JCS130, TaxColumnsAndExcel) {
    screen->rdb_deptinfo->click();
    screen->bbtSearch->click();
    // The column is looked up by field name, so the check does not depend on its position.
    const int excise = screen->rgr_Grid->columnIndex(u"EXCISE_AMT"_s);
    EXPECT_FALSE(screen->rgr_Grid->isColumnVisible(excise));
    screen->chk_Detail->click();
    EXPECT_TRUE(screen->rgr_Grid->isColumnVisible(excise));
    screen->chk_Detail->click();
    EXPECT_FALSE(screen->rgr_Grid->isColumnVisible(excise));

    screen->bbtExcel->click();
    // The test must stop here if no workbook was opened, since the next line reads the first
    // entry.
    ASSERT_EQ(opened.size(), 1);
    const WorkbookReader book(opened.first());
    const SheetValues& sheet = book.sheet(1);
    // The tax columns are hidden again at this point, so sixteen columns show that the export
    // ignores visibility. The four rows are the captions and the three buckets of 0034, with no
    // footer row.
    EXPECT_EQ(sheet.usedRange().columnCount(), 16);
    EXPECT_EQ(sheet.usedRange().rowCount(), 4);
    EXPECT_EQ(sheet.text(1, 9), u"특소세"_s);
    // Row 3 is the second bucket, FOOD. Amounts arrive without thousands separators, and the VAT
    // is 900 from A1 plus 1800 from A2.
    EXPECT_EQ(sheet.texts({3, 1, 3, 8}), (QList<QStringList>{{u"0034 - 노르벤 FB"_s, u"FOOD"_s, u"[구분없음]"_s, u"[구분없음]"_s,
                                                              u"3"_s, u"27000"_s, u"0"_s, u"2700"_s}}));
}

// The TEST_P bodies need their suite instantiated to run; the plain TEST of the query choice does
// not.
KAVO_DB_TEST_SUITE(JCS130);
