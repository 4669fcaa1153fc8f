#pragma once
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "tests/discounts/DiscountFixture.h"
#include <QPushButton>

// The member groups' sale lines of March 2026 (and one of April) beside lines that belong to no
// group or fail a group's rule:
//
// - owners 00000001 (hotel 1, phase 01, individual) and 00000002 (hotel 2, phase 02, corporate,
//   master member); 00000003 has no family hotel; card holders 0000000101 and 0000000201;
// - master members: F&B lines on the master card at 3001 and the golf outlet 2001, and free
//   gondola rides (5002) of owner 00000002;
// - partner pre-sale lines (accepted numbers "7717…");
// - the residents' preferential numbers 9100000001 (rooms number 1001) and 9100000002 (1002),
//   marked for the calendar, and 9000000009, which is not.
class GroupUsageTest : public DiscountTest {
protected:
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('2001', '골프 클럽하우스', '20', 'Y'), ('5002', '곤도라', '50', 'Y')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('A0003', ' ', '가족호텔'), ('A0003', '1', '가족호텔A'), "
             "('A0003', '2', '가족호텔B'), ('A0002', ' ', '차수'), ('A0002', '01', '1차'), ('A0002', '02', '2차'), "
             "('A0005', ' ', '구분'), ('A0005', '1', '개인'), ('A0005', '2', '법인')"_s);
        exec(u"INSERT INTO AA010MS (MEMBER_NO, HOTEL_CODE, SALEINLOT_CNT, BUYING_CODE, EXCLUSIVE_CODE) VALUES "
             "('00000001', '1', '01', '1', NULL), ('00000002', '2', '02', '2', 'M'), ('00000003', NULL, '01', '1', NULL)"_s);
        exec(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME) VALUES ('0000000101', '홍길동'), ('0000000201', '김철수'), "
             "('0000000301', '이영희')"_s);
        exec(u"INSERT INTO BA010MS (MEMBER_NO, MEMBER_NAME) VALUES ('00000002', '김마스터')"_s);
        exec(u"INSERT INTO BA020MS (MEMBER_NO, MEMBER_NAME) VALUES ('M000000001', '마스터가족'), ('P000000001', '가론고객')"_s);
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, BIRTH_DAY, CALENDAR_CODE, USE_DATE_TO, HOME_ADDRESS1, "
             "HOME_ADDRESS2, MEMBER_REMARK) VALUES "
             "('9100000001', '다휘입주민', '1001', 'Y', '20271231', NULL, NULL, NULL), "
             "('9100000002', '다휘관리소', '1002', 'Y', '20271231', NULL, NULL, NULL), "
             "('9000000009', '경로우대', NULL, NULL, '20271231', NULL, NULL, NULL), "
             "('R000000001', '박입주', NULL, NULL, NULL, '다휘아파트', '101동 1001호', '입주민'), "
             "('1001000101', '최객실', NULL, NULL, NULL, '다휘아파트', NULL, '객실')"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
             "MENU_NAME) VALUES ('3001', '30000001', '1', '1', '1', '1', '1', '스테이크'), "
             "('3001', '30000001', '2', '1', '1', '1', '1', '스테이크(주말)')"_s);
        // SALE_DATE, outlet, bill, YN, menu, guest type, unit, qty, amount, DC rate, member, accepted, additional, room type
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, GUEST_TYPE, "
             "UNIT_AMT, SALE_QTY, SALE_AMT, DC_RATE, MEMBER_NO, ACCEPT_MEMBER_NO, MEMBER_ADD_NO, MENU_ITEM3, REMARKS, "
             "U_EMP_NO) VALUES "
             // owners
             "('20260301', '3001', '01', '0001', 1, 'Y', '30000001', '002', 6172500, 2, 12345000, 0, '00000001', '0000000101', NULL, NULL, NULL, 'E001'), "
             "('20260302', '5001', '01', '0002', 1, 'Y', '50000001', '000', 50000, 1, 50000, 0, '00000002', '0000000201', NULL, NULL, NULL, 'E001'), "
             "('20260302', '5001', '01', '0003', 1, 'N', '50000001', '000', 50000, -1, -50000, 0, '00000002', '0000000201', NULL, NULL, NULL, 'E001'), "
             "('20260302', '3002', '01', '0004', 1, 'Y', '30000001', '002', 10000, 1, 10000, 0, '00000001', '0000000101', NULL, NULL, NULL, 'E001'), "
             "('20260302', '3001', '01', '0005', 1, 'Y', '30000001', '002', 10000, 1, 10000, 0, '00000001', '0000009999', NULL, NULL, NULL, 'E001'), "
             "('20260302', '3001', '01', '0006', 1, 'Y', '30000001', '002', 10000, 1, 10000, 0, '00000003', '0000000301', NULL, NULL, NULL, 'E001'), "
             "('20260302', '3001', '01', '0007', 1, 'Y', '30000001', '002', 10000, 1, 10000, 0, '0000000101', '0000000101', NULL, NULL, NULL, 'E001'), "
             "('20260401', '3001', '01', '0008', 1, 'Y', '30000001', '002', 10000, 1, 10000, 0, '00000001', '0000000101', NULL, NULL, NULL, 'E001'), "
             // master members: F&B and golf on the master card, gondola rides
             "('20260302', '3001', '02', '0101', 1, 'Y', '30000001', '000', 30000, 1, 0, 100, NULL, '9190000082', 'M000000001', NULL, '마스터', 'E001'), "
             "('20260303', '2001', '01', '0102', 1, 'Y', '20000001', '000', 20000, 2, 0, 100, NULL, '9190000082', 'M000000002', NULL, NULL, 'B002'), "
             "('20260302', '5001', '02', '0103', 1, 'Y', '50000001', '000', 50000, 1, 0, 100, NULL, '9190000082', 'M000000001', NULL, NULL, 'E001'), "
             "('20260302', '5002', '01', '0201', 1, 'Y', '50020001', '000', 15000, 1, 0, 100, NULL, '0000000201', NULL, NULL, NULL, 'E001'), "
             "('20260302', '5002', '01', '0202', 1, 'Y', '50020001', '000', 15000, 1, 7500, 50, NULL, '0000000201', NULL, NULL, NULL, 'E001'), "
             "('20260302', '5002', '01', '0203', 1, 'Y', '50020001', '000', 15000, 1, 0, 100, NULL, '0000000101', NULL, NULL, NULL, 'E001'), "
             // partner pre-sale
             "('20260304', '3001', '03', '0301', 1, 'Y', '30000001', '000', 30000, 1, 30000, 0, NULL, '7717000001', 'P000000001', NULL, '선판매', 'E001'), "
             "('20260304', '3001', '03', '0302', 1, 'Y', '30000001', '000', 30000, 1, 30000, 0, NULL, '7718000001', 'P000000001', NULL, NULL, 'E001'), "
             // residents: the facility number, rooms numbers at the hotel
             "('20260305', '3001', '04', '0401', 1, 'Y', '30000001', '201', 30000, 1, 21000, 30, '9100000001', NULL, 'R000000001', NULL, NULL, 'E001'), "
             "('20260305', '1001', '01', '0402', 1, 'Y', '10000001', '201', 150000, 1, 120000, 20, '1001000101', NULL, NULL, 'STD', NULL, 'E001'), "
             "('20260305', '1001', '01', '0403', 1, 'Y', '10000001', '000', 150000, 1, 150000, 0, '2002000101', NULL, NULL, 'DLX', NULL, 'E001'), "
             "('20260305', '1001', '01', '0404', 1, 'Y', '10000001', '000', 150000, 1, 150000, 0, NULL, NULL, NULL, 'DLX', NULL, 'E001')"_s);
    }

    // Sets the period "yyyy-mm-dd" of a usage list.
    template <class Screen>
    static void setPeriod(Screen* screen, const QString& from, const QString& to) {
        screen->med_from_sale_date->setText(from);
        screen->med_to_sale_date->setText(to);
    }

    // The listed values of the fields, one "a|b|c" text per row.
    static QStringList listed(const DataGrid* grid, const QStringList& fields) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (const QString& field : fields) cells.append(grid->shownText(r, grid->columnIndex(field)));
            out.append(cells.join(u'|'));
        }
        return out;
    }
};
