#include "facility/JXI130.h"
#include "facility/JXI140.h"
#include "facility/JXS110.h"
#include "framework/StatusPanels.h"
#include "framework/grid/MaskEdit.h"
#include "tests/facility/GateFixture.h"
#include "tests/support/ImageBytes.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

QByteArray jpegPicture() { return imageBytes(8, 8, Qt::red, "JPG"); }

}  // namespace

// The lift 5001's POS 01 sells for itself and for the gondola office 5004 on its POS 01; user
// A0001 sees the sports outlets.
class GateLookups : public GateTest {
protected:
    void SetUpRows() override {
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('A0001', 'KAVO_J', '50')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('5001', '리프트', '50'), "
             "('5004', '곤돌라', '50')"_s);
        exec(u"INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO) VALUES ('5001', '01', '5001', '01'), "
             "('5001', '01', '5004', '01')"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
             "MENU_NAME) VALUES ('5001', 'L1', '1', '1', '1', '1', '1', '리프트 주간권'), "
             "('5001', 'L1', '2', '1', '1', '1', '1', '리프트 주간권(성수기)')"_s);
    }
    // A sale line: outlet, POS, bill, sequence, quantity, written at, RF number.
    void sale(const char* outlet, const char* pos, const char* bill, int seq, int qty, const char* at, const char* rf,
              const char* accept = nullptr) {
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, SALE_QTY, SALE_AMT, "
             "U_DATE, RF_NUMBER, ACCEPT_MEMBER_NO) VALUES ('20270109', '%1', '%2', '%3', %4, '%10', 'L1', %5, %6, "
             "'2027-01-09 %7:00', %8, %9)"_s.arg(QLatin1String(outlet), QLatin1String(pos), QLatin1String(bill))
                 .arg(seq)
                 .arg(qty)
                 .arg(qty * 50000)
                 .arg(QLatin1String(at), rf ? u"'"_s + QLatin1String(rf) + u"'"_s : u"NULL"_s,
                      accept ? u"'"_s + QLatin1String(accept) + u"'"_s : u"NULL"_s, qty < 0 ? u"N"_s : u"Y"_s));
    }
};

// The bill fields are padded ("1", "23", "4" search "01", "0023", "0004"); an empty sequence
// lists the whole bill, under every outlet and POS the map has the POS sell for; an RF number of
// five characters is ignored, one of ten searches by itself. The passes of the current line's
// RF number from the sale day on follow, each with the number the lift sold it against that day.
TEST_P(GateLookups, TicketTraceFindsBillLinesAndLaterPasses) {
    sale("5001", "01", "0023", 1, 1, "09:10", "E004000001", "7100000001");
    sale("5001", "01", "0023", 2, 1, "09:10", "E004000002");
    sale("5001", "01", "0023", 4, 1, "09:10", "E004000004");
    sale("5004", "01", "0023", 1, 2, "09:10", "E004000005");
    sale("5001", "02", "0023", 1, 1, "09:10", "E004000006");
    exec(u"INSERT INTO LMS.gatelog2 (IDX, SERIALNO, CARDTYPE, GUBUN, PASSTIME, REASON) VALUES "
         "(1, 'E004000001', 'T', '주간권', '2027-01-08 17:00:00', NULL), "
         "(2, 'E004000001', 'T', '주간권', '2027-01-10 09:30:00', NULL), "
         "(3, 'E004000001', 'T', '주간권', '2027-01-09 09:30:00', NULL), "
         "(4, 'E004000002', 'T', '주간권', '2027-01-09 09:40:00', '중복')"_s);

    auto screen = open<TfrmJXS110>("TfrmJXS110");
    EXPECT_EQ(screen->edt_search_upjang_code->text(), u"5001"_s);
    EXPECT_EQ(screen->edt_search_pos_no->text(), u"01"_s);
    screen->med_sale_date->setText(u"2027-01-09"_s);
    screen->edt_search_pos_no->setText(u"1"_s);
    screen->edt_BillNo->setText(u"23"_s);
    screen->edt_BillSeq->setText(u"4"_s);
    screen->edt_RfNumber->setText(u"E0040"_s);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(QStringList({screen->edt_search_pos_no->text(), screen->edt_BillNo->text(), screen->edt_BillSeq->text()}),
              (QStringList{u"01"_s, u"0023"_s, u"0004"_s}));
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"RF_NUMBER"_s, u"UPJANG_NAME"_s, u"BILL_SEQ"_s, u"MENU_NAME"_s, u"SALE_AMT"_s}),
              QStringList{u"E004000004|리프트|4|리프트 주간권(성수기)|50000"_s});

    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    screen->edt_BillSeq->clear();
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"UPJANG_CODE"_s, u"POS_NO"_s, u"BILL_SEQ"_s}),
              (QStringList{u"5001|01|1"_s, u"5001|01|2"_s, u"5001|01|4"_s, u"5004|01|1"_s}));
    EXPECT_EQ(gridRows(screen->rgrGridGate, {u"IDX"_s, u"ACCEPT_MEMBER_NO"_s, u"PASSTIME"_s}),
              (QStringList{u"3|7100000001|2027-01-09 09:30:00"_s, u"2||2027-01-10 09:30:00"_s}));

    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    EXPECT_EQ(screen->rgrGridGate->rowCount(), 0);
    screen->edt_RfNumber->setText(u"E004000006"_s);
    screen->edt_BillNo->clear();
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"UPJANG_CODE"_s, u"POS_NO"_s}), QStringList{u"5001|02"_s});
    EXPECT_EQ(screen->edt_BillNo->text(), u"0000"_s);

    // A line of an outlet without a master row is listed without a name.
    exec(u"DELETE FROM JA010MS WHERE UPJANG_CODE = '5004'"_s);
    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    screen->edt_RfNumber->setText(u"E004000005"_s);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"UPJANG_CODE"_s, u"UPJANG_NAME"_s}), QStringList{u"5004|"_s});
}

// The heaviest users of a period: days first, then uses; "제외" drops hidden holders and the
// next move up; the season filters drop lesson passes and passes of 150,000 won or less, or
// free ones; "당일이용" keeps the cards seen today out of the finished list, ranks kept.
TEST_P(GateLookups, RankingAppliesItsFiltersBeforeOrAfterTheTopList) {
    const struct {
        const char* rf;
        const char* kind;
        int days;
        int uses;
        int amount;
    } cards[] = {{"S000000001", "일반", 3, 9, 300000}, {"S000000002", "일반", 3, 12, 400000},
                 {"S000000003", "강습권", 2, 2, 200000}, {"S000000004", "무료", 1, 5, 0},
                 {"S000000005", "일반", 1, 1, 150000}};
    for (const auto& c : cards) {
        for (int d = 1; d <= c.days; ++d)
            exec(u"INSERT INTO RFGATE.GATEUSE (USE_DATE, RF_NUMBER, GUBUN, TICKET_KIND, USE_TOTAL) VALUES "
                 "('2027010%1', '%2', '시즌권', '%3', %4)"_s.arg(d).arg(QLatin1String(c.rf), QString::fromUtf8(c.kind)).arg(d == 1 ? c.uses - c.days + 1 : 1));
        exec(u"INSERT INTO KG220MS (RF_NUMBER, MEMBER_NO, APPLICANT_NAME, SEASON_TICKET_AMT) VALUES ('%1', 'M%3', '회원%1', %2)"_s
                 .arg(QLatin1String(c.rf))
                 .arg(c.amount)
                 .arg(QLatin1String(c.rf).mid(1)));
    }
    exec(u"INSERT INTO RFGATE.GATEUSE (USE_DATE, RF_NUMBER, GUBUN, TICKET_KIND, USE_TOTAL) VALUES "
         "('20270112', 'S000000001', '시즌권', '일반', 50)"_s);  // after the period
    exec(u"INSERT INTO RFGATE.BLACKLIST (RF_NUMBER, BLACK_YN, SEARCH_YN, GATE_USE_YN) VALUES ('S000000002', 'Y', 'N', 'N')"_s);
    exec(u"INSERT INTO MSSQLKAVO.gatelog (\"idx\", \"SerialNo\", \"PassTime\", \"Reason\") VALUES "
         "(1, 'S000000002', '2027-01-09 08:00:00', '블랙'), (2, 'S000000003', '2027-01-09 09:00:00', NULL), "
         "(3, 'S000000001', '2027-01-08 09:00:00', NULL)"_s);

    auto screen = open<TfrmJXI130>("TfrmJXI130");
    screen->edt_FromUseDate->setText(u"2027-01-01"_s);
    const QStringList fields = {u"RANK_NO"_s, u"RF_NUMBER"_s, u"DAY_CNT"_s, u"USE_CNT"_s, u"BLACK_YN"_s};
    auto ranked = [&](auto setUp) {
        guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
        setUp();
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
        return gridRows(screen->rgrGrid, fields);
    };
    EXPECT_EQ(ranked([] {}), (QStringList{u"1|S000000002|3|12|Y"_s, u"2|S000000001|3|9|N"_s, u"3|S000000003|2|2|N"_s,
                                          u"4|S000000004|1|5|N"_s, u"5|S000000005|1|1|N"_s}));
    EXPECT_EQ(ranked([&] { screen->rbtBlackSub->setChecked(true); }).first(), u"1|S000000001|3|9|N"_s);
    EXPECT_EQ(ranked([&] {
                  screen->rbtBlackAdd->setChecked(true);
                  screen->chkSeason->setChecked(true);
              }),
              (QStringList{u"1|S000000002|3|12|Y"_s, u"2|S000000001|3|9|N"_s}));
    EXPECT_EQ(ranked([&] {
                  screen->chkSeason->setChecked(false);
                  screen->chkFree->setChecked(true);
              }).size(),
              4);
    EXPECT_EQ(ranked([&] {
                  screen->chkFree->setChecked(false);
                  screen->rbtBlackSub->setChecked(true);
                  screen->chkNowUse->setChecked(true);
              }),
              QStringList{u"3|S000000003|2|2|N"_s});
    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    EXPECT_FALSE(screen->chkNowUse->isChecked()) << "cancel unticks it";
}

// Lift-ticket holders by member number, without an RF number; the holder panel, the photo and
// the day-by-day use follow the current row; a registration stores the chosen flags by member
// number, after the warning when the holder is not blacklisted.
TEST_P(GateLookups, LiftRankingShowsTheHolderAndRegistersTheBlacklist) {
    exec(u"INSERT INTO RFGATE.GATEUSE (USE_DATE, MEMBER_NO, GUBUN, TICKET_KIND, USE_TOTAL) VALUES "
         "('20270108', '0012345601', '리프트', '주간권', 4), ('20270109', '0012345601', '리프트', '주간권', 2)"_s);
    exec(u"INSERT INTO ZX020MS (CALN_DATE, YOIL_CODE) VALUES ('20270108', '6'), ('20270109', '7')"_s);
    exec(u"INSERT INTO BA020MS (MEMBER_NO, MEMBER_NAME, MOBILE_TEL, HOME_POST, HOME_ADDRESS1) VALUES "
         "('0012345601', '김리프트', '010-1234-5678', '123456', '강원도')"_s);
    SqlQuery photo;
    photo.setSql(u"INSERT INTO BX010MS (MEMBER_NO, MEMBER_PHOTO) VALUES ('0012345601', :P)"_s);
    photo.setParam(u"P"_s, jpegPicture());
    photo.execSql();

    auto screen = open<TfrmJXI130>("TfrmJXI130");
    screen->edt_FromUseDate->setText(u"2027-01-01"_s);
    screen->rbtLift->setChecked(true);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"RANK_NO"_s, u"RF_NUMBER"_s, u"MEMBER_NO"_s, u"DAY_CNT"_s, u"USE_CNT"_s}),
              QStringList{u"1| |0012345601|2|6"_s});
    EXPECT_EQ(screen->edt_MemberName->text(), u"김리프트"_s);
    EXPECT_EQ(screen->edt_Mobile->text(), u"010-1234-5678"_s);
    EXPECT_FALSE(screen->img_Family->isHidden());
    EXPECT_TRUE(screen->memNoPhoto->isHidden());
    EXPECT_EQ(gridRows(screen->rgrGridDetail, {u"USE_DATE"_s, u"YOIL"_s, u"USE_TOTAL"_s}),
              (QStringList{u"20270108|금|4"_s, u"20270109|토|2"_s}));

    screen->cmbBlack->setCurrentText(u"N"_s);
    screen->edt_Remarks->setText(u"관찰"_s);
    messages.answer({true});
    guard([&] { screen->bbtBlackRegClick(screen->bbtBlackReg); });
    EXPECT_EQ(messages.log(), (QStringList{u"info: 블랙리스트 여부가 Y가 아닙니다.\r블랙리스트로 관리가 이루어지지 않습니다."_s,
                                           u"ask: 블랙리스트로 등록하시겠습니까?"_s}));
    EXPECT_EQ(queryRows(u"SELECT COALESCE(RF_NUMBER, '-'), MEMBER_NO, BLACK_YN, SEARCH_YN, GATE_USE_YN, REMARKS, U_EMP_NO "
                         "FROM RFGATE.BLACKLIST"_s),
              QStringList{u"-|0012345601|N|Y|Y|관찰|A0001"_s});
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);

    // Registering again changes the one row.
    screen->cmbBlack->setCurrentText(u"Y"_s);
    messages.answer({true});
    guard([&] { screen->bbtBlackRegClick(screen->bbtBlackReg); });
    EXPECT_EQ(queryRows(u"SELECT BLACK_YN FROM RFGATE.BLACKLIST"_s), QStringList{u"Y"_s});

    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    EXPECT_TRUE(screen->edt_MemberName->text().isEmpty());
    EXPECT_TRUE(screen->img_Family->isHidden());
    EXPECT_FALSE(screen->memNoPhoto->isHidden());
}

// Lift lines without an RF number, sold over 7 minutes ago, not on POS 65 - 69 and not fully
// returned, beside the day's rejections of unknown 10-character cards (not at a "p" gate, not
// already on a line). A double click writes the rejection's number onto the line and both lists
// lose them.
TEST_P(GateLookups, UnregisteredCardIsWrittenOntoItsSaleLine) {
    sale("5001", "01", "0001", 1, 1, "10:00", nullptr);
    sale("5001", "01", "0002", 1, 1, "10:55", nullptr);
    sale("5001", "65", "0003", 1, 1, "10:00", nullptr);
    sale("5001", "01", "0004", 1, 1, "09:00", nullptr);
    sale("5001", "01", "0004", 1, -1, "09:30", nullptr);
    sale("5001", "01", "0005", 1, 1, "09:00", "E000000005");
    sale("5001", "01", "0006", 2, 2, "09:00", nullptr);
    exec(u"INSERT INTO MSSQLKAVO.gatelog (\"idx\", \"SerialNo\", \"GateID\", \"PassTime\", \"Reason\") VALUES "
         "(1, 'E000000001', 'G1', '2027-01-09 09:00:00', '미등록'), (2, 'E000000002', 'p01', '2027-01-09 09:00:00', '미등록'), "
         "(3, 'E00000003', 'G1', '2027-01-09 09:00:00', '미등록'), (4, 'E000000005', 'G1', '2027-01-09 09:00:00', '미등록'), "
         "(5, 'E000000006', 'G1', '2027-01-08 09:00:00', '미등록'), (6, 'E000000007', 'G1', '2027-01-09 09:00:00', '중복'), "
         "(7, 'E000000009', 'G2', '2027-01-09 10:30:00', '미등록')"_s);

    auto screen = open<TfrmJXI140>("TfrmJXI140");
    screen->med_sale_date->setText(u"2027-01-09"_s);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"BILL_NO"_s, u"BILL_SEQ"_s, u"SALE_QTY"_s, u"SALE_AMT"_s}),
              (QStringList{u"0001|1|1|50000"_s, u"0006|2|2|100000"_s}));
    EXPECT_EQ(gridRows(screen->rgrGridGate, {u"IDX"_s, u"SERIALNO"_s, u"GATEID"_s}),
              (QStringList{u"7|E000000009|G2"_s, u"1|E000000001|G1"_s}));

    screen->rgrGrid->setCurrentRow(0);
    screen->rgrGridGate->setCurrentRow(0);
    messages.answer({true});
    guard([&] { screen->rgrGridGateDblClick(); });
    EXPECT_EQ(messages.questions(), QStringList{u"미등록 RF카드를 판매 테이블에 등록하시겠습니까?"_s});
    EXPECT_EQ(queryRows(u"SELECT RF_NUMBER FROM IA010MS WHERE BILL_NO = '0001'"_s), QStringList{u"E000000009"_s});
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"BILL_NO"_s}), QStringList{u"0006"_s});
    EXPECT_EQ(gridRows(screen->rgrGridGate, {u"SERIALNO"_s}), QStringList{u"E000000001"_s});
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);

    // The same number once more is refused by the procedure and nothing changes.
    screen->rgrGridGate->appendRow({u"7"_s, u"E000000009"_s});
    screen->rgrGridGate->setCurrentRow(1);
    messages.clear();
    messages.answer({true});
    guard([&] { screen->rgrGridGateDblClick(); });
    EXPECT_EQ(messages.errors().size(), 2);
    EXPECT_TRUE(messages.errors().first().endsWith(u"RF NUMBER [E000000009] 는 이미 같은 날 다른 판매 라인에 등록되어 있습니다."_s));
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM IA010MS WHERE RF_NUMBER = 'E000000009'"_s), QStringList{u"1"_s});

    // The lines of an outlet without a master row are listed too.
    exec(u"DELETE FROM JA010MS WHERE UPJANG_CODE = '5001'"_s);
    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"BILL_NO"_s, u"UPJANG_NAME"_s}), QStringList{u"0006|"_s});
}

// Without a listed sale line a rejection has nowhere to go; the lists are searched again.
TEST_P(GateLookups, RejectionWithoutSaleLinesIsRefused) {
    exec(u"INSERT INTO MSSQLKAVO.gatelog (\"idx\", \"SerialNo\", \"GateID\", \"PassTime\", \"Reason\") VALUES "
         "(1, 'E000000001', 'G1', '2027-01-09 09:00:00', '미등록')"_s);
    auto screen = open<TfrmJXI140>("TfrmJXI140");
    screen->med_sale_date->setText(u"2027-01-09"_s);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    guard([&] { screen->rgrGridGateDblClick(); });
    EXPECT_EQ(messages.log(), QStringList{u"error: RF NUMBER를 등록할 BILL이 존재하지 않습니다."_s});
    EXPECT_EQ(screen->rgrGridGate->rowCount(), 1);
}

KAVO_DB_TEST_SUITE(GateLookups);
