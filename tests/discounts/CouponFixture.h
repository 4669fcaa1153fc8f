/*
 * Extends the discount test database with linked outlets, codes, packages and coupon masters, and
 * gives tests the means to feed a workbook through the file dialog and compare the resulting grid.
 * A typical import test writes its rows with workbook(), hands the path to answerFile(), runs the
 * screen and checks gridRows().
 */
#pragma once
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookWriter.h"
#include "tests/discounts/DiscountFixture.h"
#include <QTemporaryDir>

// The coupon and package world: the package hotel, the restaurants and the package outlet,
// package master 5200000001 with two packages, package coupon master 7000000011 (100 sets,
// management number 9) next to a free coupon master (whose MEMORIAL_DAY is its number kind),
// and the codes the package screens read.
class CouponTest : public DiscountTest {
protected:
    // The base setup has to run first: the UPDATE of outlet 3001 below changes a row that is not
    // inserted here.
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '10'), "
             "('E001', 'KAVO_J', '20'), ('E001', 'KAVO_J', '40')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN, ETC_FLAG) VALUES "
             "('1002', '가족호텔', '10', 'Y', NULL), ('2001', '골프 클럽하우스', '20', 'Y', NULL), "
             "('2002', '골프라운지', '20', 'Y', 'Y'), ('3006', '카페테리아', '30', 'Y', NULL), "
             "('3015', '운솔봉', '30', 'Y', 'Y'), ('3016', '도린한식당', '30', 'Y', 'Y'), "
             "('4001', '사우나', '40', 'Y', NULL), ('5002', '곤돌라', '50', 'Y', NULL)"_s);
        exec(u"UPDATE JA010MS SET ETC_FLAG = 'Y' WHERE UPJANG_CODE = '3001'"_s);
        // The packages below refer to these codes: guest type 612 under Z0006, season 01 under
        // C0012 and room types S and D under DA009.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM6, ITEM7, ITEM12) VALUES "
             "('Z0006', '518', '무료쿠폰', NULL, 'Y', NULL, NULL), ('Z0006', '612', '객실패키지(2인)', NULL, 'Y', NULL, NULL), "
             "('Z0006', '798', '시설패키지', NULL, 'Y', NULL, NULL), ('Z0006', '799', '올인원패키지', NULL, 'Y', NULL, NULL), "
             "('J0020', '01', '객실패키지쿠폰', 'Y', NULL, NULL, NULL), ('C0012', '01', '비수기', 'Y', NULL, NULL, NULL), "
             "('C0012', '03', '성수기', 'Y', NULL, NULL, NULL), ('DA009', 'S', '스탠다드', NULL, NULL, '1', 'Y'), "
             "('DA009', 'D', '디럭스', NULL, NULL, '2', 'Y')"_s);
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, SEX_CODE, USE_DATE_FROM, USE_DATE_TO, MEMBER_GROUP_CODE) VALUES "
             "('5200000001', '겨울 객실 패키지', '01', '20261201', '20270228', '99')"_s);
        exec(u"INSERT INTO JI010MS (PAKAGE_NO, PKG_MASTER_NO, PAKAGE_NAME, DC_CODE, GUEST_TYPE, SEASON_CODE, ROOM_TYPE, "
             "INWON_CNT, USE_DATE_FROM, USE_DATE_TO, SALE_AMT, POS_SALE_YN) VALUES "
             "('200001', '5200000001', '스탠다드 2인', '0', '612', '01', 'S', 2, '20261201', '20270228', 250000, 'Y'), "
             "('200002', '5200000001', '디럭스 2인', '10', '612', '01', 'D', 2, '20261201', '20270228', 320000, 'Y')"_s);
        // The amounts of package 200001 add up to its sale price: 180000 + 40000 + 30000 = 250000.
        // Its sequence numbers skip 3, and package 200002 gets no detail rows.
        exec(u"INSERT INTO JI010DT (PAKAGE_NO, PAKAGE_SEQ, UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, PAKAGE_QTY, "
             "PAKAGE_AMT) VALUES ('200001', 1, '1002', 'R01', 'S', '1', 1, 180000), "
             "('200001', 2, '3001', 'B01', '1', '1', 2, 40000), ('200001', 4, '4001', 'S01', '1', '1', 2, 30000)"_s);
        // POST_NAME of the package coupon holds 1002, the outlet code of the hotel inserted above.
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, MEMORIAL_DAY, USE_DATE_FROM, USE_DATE_TO, BIRTH_DAY, "
             "POST_NAME, MEMORIAL_DAY_CODE) VALUES "
             "('7000000010', '조식 무료권', '71', '20260101', '20261231', '10', NULL, '01'), "
             "('7000000011', '골프 패키지 쿠폰', '9', '20260301', '20260831', '100', '1002', NULL)"_s);
    }

    // A worksheet written for the test; its rows from row 1, every value as text.
    QString workbook(const QList<QStringList>& rows, const QString& name = u"packages.xlsx"_s) {
        const QString path = m_files.filePath(name);
        WorkbookWriter book(path);
        SheetWriter& sheet = book.sheet(1);
        // List indexes start at 0 and sheet cells at 1, so rows[0][0] lands in row 1, column 1.
        // Empty strings are skipped, leaving those cells unwritten.
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].isEmpty()) sheet.setShownText(r + 1, c + 1, rows[r][c]);
        book.save();
        return path;
    }
    // The open-file dialog answers with the path.
    static void answerFile(const QString& path) {
        // The path is captured by value because the hook runs after this call has returned. Both
        // dialog arguments are ignored.
        Modal::setFileHook([path](const QString&, const QString&) { return path; });
    }

    // Every row of a grid, the cells joined by "|".
    static QStringList gridRows(const DataGrid* grid, const QStringList& fields) {
        // Cells follow the order of fields, and a grid without rows gives an empty list. A "|"
        // inside a cell is not escaped.
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (const QString& f : fields) cells.append(grid->cellText(r, f));
            out.append(cells.join(u'|'));
        }
        return out;
    }

    // Deleted with its files when the fixture is destroyed. GoogleTest builds a new fixture for
    // each test, so the default workbook name can be reused across tests; within one test, a
    // second workbook needs its own name to keep the first.
    QTemporaryDir m_files;
};
