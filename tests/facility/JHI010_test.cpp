#include "framework/session/Session.h"
#include "database/procedures/facility/SeasonPassClaims.h"
#include "devices/CardClient.h"
#include "devices/Ksnet.h"
#include "facility/JHI010.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Modal.h"
#include "framework/ScreenRegistry.h"
#include "framework/StatusPanels.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "tests/devices/CardFolder.h"
#include "tests/devices/VanPeer.h"
#include "tests/support/OtherWorkstation.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// Season 2026, confirmed in November: 1001 a private person paying cash and by deposit (and by
// card, which is no cash part); 1002 with an identity number of 8 characters; 1003 wanting a tax
// invoice; 1004 a business whose receipt kind is "3"; 1005 already issued; 1010 without a
// person kind, its number 9 characters long; 1006 a purchase whose chain was cancelled (1007);
// 1008 of another season and 1009 confirmed before the period.
class SeasonPassReceipts : public DbTest {
protected:
    void SetUpDb() override {
        Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(10, 15, 30)));
        m_programDir = programDir;
        programDir = folder.path();
        userId = u"A0001"_s;
        localIP = u"10.1.2.3"_s;
        KsnetInternetSwitch = false;
        exec(u"INSERT INTO KG210MS (SEASON_YEAR, ACCEPT_NO, ORG_ACCEPT_NO, APPLICANT_NAME, TAX_PHONE, SALE_AMT, "
             "ACCEPT_DATE, CONFIRM_DATE, TAX_GUBUN, TAX_COM_GUBUN, PAY_CODE, IPGUM_TOT, SALE_YN) VALUES "
             "('2026', '1001', '1001', '김민수', '010-1234-5678', 500000, '20261101', '20261105', '1', '1', '110', 300000, 'Y'), "
             "('2026', '1001', '1001', '김민수', '010-1234-5678', 500000, '20261102', '20261105', '1', '1', '115', 200000, 'Y'), "
             "('2026', '1001', '1001', '김민수', '010-1234-5678', 500000, '20261102', '20261105', '1', '1', '120', 100000, 'Y'), "
             "('2026', '1002', '1002', '이영희', '12345678', 400000, '20261103', '20261106', '1', '2', '110', 400000, 'Y'), "
             "('2026', '1003', '1003', '박철수', '123-45-67890', 300000, '20261104', '20261107', '2', '2', '115', 300000, 'Y'), "
             "('2026', '1004', '1004', '최지우', '010-9876-5432', 200000, '20261105', '20261108', '3', '2', '110', 200000, 'Y'), "
             "('2026', '1005', '1005', '정우성', '010-5555-6666', 100000, '20261106', '20261109', '1', NULL, '110', 100000, 'Y'), "
             "('2026', '1010', '1010', '한가인', '010-222-333', 150000, '20261107', '20261110', '1', NULL, '110', 150000, 'Y'), "
             "('2026', '1006', '1006', '오세훈', '010-7777-8888', 300000, '20261108', '20261111', '1', '1', '110', 300000, 'Y'), "
             "('2026', '1007', '1006', '오세훈', '010-7777-8888', 300000, '20261120', '20261120', '1', '1', '110', -300000, 'N'), "
             "('2025', '1008', '1008', '윤아', '010-1111-2222', 300000, '20261101', '20261101', '1', '1', '110', 300000, 'Y'), "
             "('2026', '1009', '1009', '서준', '010-3333-4444', 300000, '20261001', '20261031', '1', '1', '110', 300000, 'Y')"_s);
        exec(u"INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, SALE_YN, AGREE_YN, AGREE_NO, "
             "AGREE_DATE, AGREE_AMT, INDIVIDUAL_YN, CARD_NO) VALUES "
             "('20261110', '5057', '02', '1005', 1, 'Y', 'Y', 'A0001005', '20261110', 100000, 'N', '01055556666')"_s);
    }
    void TearDown() override {
        screen.reset();
        programDir = m_programDir;
        Clock::setFixed({});
        DbTest::TearDown();
    }

    // The screen searched for November 2026 and the conditions the case sets.
    void search(const std::function<void(TfrmJHI010&)>& conditions = {}) {
        screen.reset(static_cast<TfrmJHI010*>(ScreenRegistry::create(u"TfrmJHI010"_s)));
        screen->ensureCreated();
        screen->med_from_sale_date->setText(u"2026-11-01"_s);
        screen->med_to_sale_date->setText(u"2026-12-03"_s);
        if (conditions) conditions(*screen);
        ASSERT_TRUE(guard([&] { screen->bbtSearchClick(screen->bbtSearch); }));
    }

    QStringList listed() const {
        QStringList rows;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) rows.append(screen->rgrGrid->cellText(r, u"ACCEPT_NO"_s));
        return rows;
    }

    int rowOf(const QString& acceptNo) const { return int(listed().indexOf(acceptNo)); }

    // The stored receipts of a bill as "date seq Y/N agreeYn amount individual card number".
    QStringList stored(const QString& bill) {
        SqlQuery q;
        q.setSql(u"SELECT SALE_DATE, PAY_SEQ, SALE_YN, AGREE_YN, AGREE_AMT, INDIVIDUAL_YN, CARD_NO, AGREE_NO, U_EMP_NO, "
                 "U_IP FROM IA035MS WHERE UPJANG_CODE = '5057' AND POS_NO = '02' AND BILL_NO = :B ORDER BY PAY_SEQ"_s);
        q.setParam(u"B"_s, bill);
        q.open();
        QStringList rows;
        for (int r = 0; r < q.recordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < q.fieldCount(); ++c) cells.append(q.cellText(r, c));
            rows.append(cells.join(u' '));
        }
        return rows;
    }

    void batch() { guard([&] { screen->btnPayCashReapprovalClick(screen->btnPayCashReapproval); }); }

    CardFolder folder;
    ScriptedMessages messages;
    std::unique_ptr<TfrmJHI010> screen;

private:
    QString m_programDir;
};

// The identity number of a KSNET CAT request.
QString identityOf(const QByteArray& request) { return QString::fromLatin1(request.mid(154, 37).trimmed()); }

}  // namespace

TEST_P(SeasonPassReceipts, ListsApplicationsWithACashPartByTheConditions) {
    // A POS bill of another outlet numbered like application 1005, under the same payment
    // sequence and with a higher approval number: the list shows the desk's own approval.
    exec(u"INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, SALE_YN, AGREE_YN, AGREE_NO, "
         "AGREE_DATE, AGREE_AMT, INDIVIDUAL_YN, CARD_NO) VALUES "
         "('20261110', '3001', '01', '1005', 1, 'Y', 'Y', 'Z9999999', '20261110', 25000, 'N', '01099998888')"_s);
    search();
    EXPECT_EQ(screen->medYear->text(), u"2026"_s);  // 90 days before 3 December
    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    EXPECT_TRUE(screen->medYear->isEnabled());
    EXPECT_FALSE(screen->edt_AcceptNo->isEnabled());
    EXPECT_FALSE(screen->edt_GuestName->isEnabled());
    search();
    EXPECT_EQ(listed(), (QStringList{u"1001"_s, u"1002"_s, u"1003"_s, u"1004"_s, u"1005"_s, u"1010"_s}));
    const DataGrid* g = screen->rgrGrid;
    const int r = rowOf(u"1001"_s);
    EXPECT_EQ(g->cellText(r, u"GUEST_NAME"_s), u"김민수"_s);
    EXPECT_EQ(g->shownText(r, g->columnIndex(u"AMT"_s)), u"500,000"_s);
    EXPECT_EQ(g->cellText(r, u"TEL_NO"_s), u"010-1234-5678"_s);
    EXPECT_EQ(g->cellText(r, u"CONFIRM_DATE"_s), u"20261102"_s);  // the latest acceptance date
    EXPECT_EQ(g->cellText(r, u"TAX_PHONE"_s), u"01012345678"_s);
    EXPECT_EQ(g->cellText(r, u"CASH_AMT"_s).toLongLong(), 500000);  // card payments are no cash part
    EXPECT_EQ(g->cellText(r, u"NOCASH_AMT"_s).toLongLong(), 0);
    EXPECT_EQ(g->cellText(r, u"AGREE_NO"_s), u"N"_s);
    const int issued = rowOf(u"1005"_s);
    EXPECT_EQ(g->cellText(issued, u"AGREE_NO"_s), u"Y"_s);
    EXPECT_EQ(g->cellText(issued, u"AGREE_NO2"_s), u"A0001005"_s);

    const struct {
        const char* what;
        std::function<void(TfrmJHI010&)> conditions;
        QStringList rows;
    } cases[] = {
        {"issued ones", [](TfrmJHI010& s) { s.cmbIssueYn->setCurrentIndex(1); }, {u"1005"_s}},
        {"tax invoices", [](TfrmJHI010& s) { s.cmdIssueGubun->setCurrentIndex(2); }, {u"1003"_s}},
        {"cash receipts leave kind 3 out", [](TfrmJHI010& s) { s.cmdIssueGubun->setCurrentIndex(1); },
         {u"1001"_s, u"1002"_s, u"1005"_s, u"1010"_s}},
        {"private persons", [](TfrmJHI010& s) { s.cmbCompanyGubun->setCurrentIndex(1); }, {u"1001"_s}},
        {"cancelled purchases", [](TfrmJHI010& s) { s.chk_BuyCancel->setChecked(true); }, {u"1006"_s}},
        {"another season", [](TfrmJHI010& s) { s.btnMinusClick(s.btnMinus); }, {u"1008"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        search(c.conditions);
        EXPECT_EQ(listed(), c.rows);
    }
    EXPECT_EQ(screen->medYear->text(), u"2025"_s);
    screen->btnPlusClick(screen->btnPlus);
    EXPECT_EQ(screen->medYear->text(), u"2026"_s);
}

// An impossible date is refused; the season is the year field as it stands, so a short year
// finds no season and says only what the base says of an empty result.
TEST_P(SeasonPassReceipts, BadConditions) {
    screen.reset(static_cast<TfrmJHI010*>(ScreenRegistry::create(u"TfrmJHI010"_s)));
    screen->ensureCreated();
    screen->med_from_sale_date->setText(u"2026-02-30"_s);
    EXPECT_FALSE(guard([&] { screen->bbtSearchClick(screen->bbtSearch); }));
    EXPECT_EQ(messages.infos(), QStringList{u"[2026-02-30] 은유효하지 않은 날짜타입입니다."_s});
    screen->med_from_sale_date->setText(u"2026-11-01"_s);
    screen->medYear->setText(u"26"_s);
    EXPECT_TRUE(guard([&] { screen->bbtSearchClick(screen->bbtSearch); }));
    EXPECT_EQ(messages.infos().size(), 1);
    EXPECT_TRUE(messages.errors().isEmpty());
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    screen->btnPlusClick(screen->btnPlus);
    EXPECT_EQ(screen->medYear->text(), u"0027"_s);
}

// Only rows without a receipt, with an identity number of more than 8 characters (1002 has 8,
// 1010 has 9) and not wanting a tax invoice are sent; a refusal is shown and the batch goes on;
// a second run on the same list sends only what is still missing.
TEST_P(SeasonPassReceipts, BatchIssuesTheMissingReceipts) {
    bool refuseFirst = true;
    VanPeer reader(kKscatPort, 1, VanPeer::Telegram, [&](const QByteArray& request) {
        VanReplies::Approval reply;
        reply.approvalNo = u"K"_s + identityOf(request).right(8);
        if (refuseFirst && identityOf(request) == u"01012345678") {
            reply.approved = false;
            reply.code = u"8037"_s;
            reply.message = u"발급불가"_s;
            reply.message2 = u"번호확인"_s;
        }
        return VanReplies::kscat(reply);
    });
    ASSERT_TRUE(reader.isListening());
    search();

    messages.answer({false});
    batch();
    EXPECT_TRUE(reader.requests().isEmpty());

    messages.answer({true});
    batch();
    QStringList sent;
    for (const QByteArray& r : reader.requests()) sent.append(identityOf(r) + u' ' + QString::fromLatin1(r.mid(192, 2)));
    // 1004 (kind 3) goes as a private person's receipt, 1010 (no person kind) as a business's.
    EXPECT_EQ(sent, (QStringList{u"01012345678 00"_s, u"01098765432 00"_s, u"010222333 01"_s}));
    const QByteArray second = reader.requests().value(1);
    EXPECT_EQ(second.mid(194, 12), "000000200000");
    EXPECT_EQ(second.mid(218, 12), "000000018181");  // VAT: 200000 - 200000 / 1.1, cut to whole won
    EXPECT_EQ(messages.errors(), QStringList{u"현금영수증 승인 에러 :\r발급불가\r번호확인(8037)"_s});
    EXPECT_TRUE(stored(u"1001"_s).isEmpty());
    EXPECT_EQ(stored(u"1004"_s), QStringList{u"20261203 1 Y Y 200000 Y 01098765432 K98765432 A0001 10.1.2.3"_s});
    // The stored row says "Y" as individual whatever usage the VAN was given.
    EXPECT_EQ(stored(u"1010"_s), QStringList{u"20261203 1 Y Y 150000 Y 010222333 K10222333 A0001 10.1.2.3"_s});
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
    EXPECT_FALSE(screen->panGauge->isVisible());

    refuseFirst = false;
    messages.answer({true});
    batch();
    EXPECT_EQ(reader.requests().size(), 4);
    EXPECT_EQ(identityOf(reader.requests().back()), u"01012345678"_s);
    EXPECT_EQ(stored(u"1001"_s), QStringList{u"20261203 1 Y Y 500000 Y 01012345678 K12345678 A0001 10.1.2.3"_s});
    EXPECT_EQ(stored(u"1004"_s).size(), 1);
    EXPECT_EQ(messages.errors().size(), 1);
}

// Acceptance numbers recur from season to season: the receipt of last season's application 1001
// neither shows this season's as issued nor keeps its receipt from being issued and stored.
TEST_P(SeasonPassReceipts, AnEarlierSeasonsReceiptDoesNotBlockThisSeasons) {
    exec(u"INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, SALE_YN, AGREE_YN, AGREE_NO, "
         "AGREE_DATE, AGREE_AMT, INDIVIDUAL_YN, CARD_NO) VALUES "
         "('20251110', '5057', '02', '1001', 1, 'Y', 'Y', 'K25000001', '20251110', 250000, 'Y', '01012345678')"_s);
    VanPeer reader(kKscatPort, 1, VanPeer::Telegram, [&](const QByteArray& request) {
        VanReplies::Approval reply;
        reply.approvalNo = u"K"_s + identityOf(request).right(8);
        return VanReplies::kscat(reply);
    });
    ASSERT_TRUE(reader.isListening());
    search();
    ASSERT_GE(rowOf(u"1001"_s), 0);
    EXPECT_EQ(screen->rgrGrid->cellText(rowOf(u"1001"_s), u"AGREE_NO"_s), u"N"_s);
    messages.answer({true});
    batch();
    EXPECT_EQ(messages.log(), QStringList{u"ask: 현금영수증 일괄발급을 시작하시겠습니까?"_s});
    ASSERT_FALSE(reader.requests().isEmpty());
    EXPECT_EQ(identityOf(reader.requests().front()), u"01012345678"_s);
    EXPECT_EQ(stored(u"1001"_s), (QStringList{u"20251110 1 Y Y 250000 Y 01012345678 K25000001  "_s,
                                              u"20261203 2 Y Y 500000 Y 01012345678 K12345678 A0001 10.1.2.3"_s}));
}

// When the approval cannot be stored, the save is undone, the batch stops, the user is told which
// receipt the VAN did approve, and the bill stays claimed as in doubt.
TEST_P(SeasonPassReceipts, AnApprovalThatCannotBeStoredIsReported) {
    VanPeer reader(kKscatPort, 1, VanPeer::Telegram, [](const QByteArray&) {
        VanReplies::Approval reply;
        reply.approvalNo = u"K00000777"_s;
        return VanReplies::kscat(reply);
    });
    const ProcedureDef original = *ProcedureRegistry::find(u"PR_JHI010_01"_s);
    ProcedureDef failing = original;
    failing.body = [](ProcContext& p) { p.raise(u"저장 공간이 부족합니다."_s); };
    ProcedureRegistry::add(failing);
    search();
    messages.answer({true});
    batch();
    ProcedureRegistry::add(original);

    EXPECT_EQ(reader.requests().size(), 1);
    ASSERT_GE(messages.errors().size(), 2);
    EXPECT_EQ(messages.errors()[0], kSaveFailed + u"저장 공간이 부족합니다."_s);
    EXPECT_EQ(messages.errors()[1], u"VAN사에서 현금영수증 승인이 처리되었으나 저장하지 못했습니다.\r접수번호 : 1001\r"
                                    "승인번호 : K00000777\r승인일자 : 20261203\r금액 : 500000\r이 내역을 확인하여 처리하십시오."_s);
    EXPECT_TRUE(stored(u"1001"_s).isEmpty());
    EXPECT_FALSE(db().inTransaction());
    // No run sends the receipt again until it has been checked.
    EXPECT_EQ(queryRows(u"SELECT BILL_NO, STATE, MESSAGE FROM JH010TA"_s), QStringList{u"1001|D|승인번호 K00000777 저장 실패"_s});
}

// A cancel goes through the relay, as a private person's receipt when the applicant has no person
// kind; it is stored as a negative row with its own sequence and "Y" as individual; neither the
// cancelled approval nor the cancel row can be cancelled again.
TEST_P(SeasonPassReceipts, CancelFromThePanel) {
    int answer = 0;
    VanPeer relay(kRelayPort, 10, VanPeer::Line, [&](const QByteArray&) {
        VanReplies::Approval reply;
        reply.approved = ++answer > 1;
        reply.message = reply.approved ? u"취소완료"_s : u"원거래없음"_s;
        reply.approvalNo = u"C00001005"_s;
        return VanReplies::ksnet(reply);
    });
    search();
    screen->rgrGrid->setCurrentRow(rowOf(u"1005"_s));
    screen->rgrGridDblClick();
    ASSERT_TRUE(screen->panCash->isVisibleTo(screen.get()));
    ASSERT_EQ(screen->rgrGridCash->rowCount(), 1);

    messages.answer({true, true});
    const auto cancel = [&] { guard([&] { screen->bbt_AgreeCancelClick(screen->bbt_AgreeCancel); }); };
    cancel();  // refused by the VAN
    EXPECT_EQ(messages.errors(),
              QStringList{u"현금영수증 승인 에러 :\r[전용선] 원거래없음\r인터넷망으로 승인하려면 다시 시도 하십시오.(7001)"_s});
    cancel();
    ASSERT_EQ(relay.requests().size(), 2);
    const QByteArray line = relay.requests().back();
    EXPECT_TRUE(line.startsWith("Y120261203-5057-02-1005-3|0219\x02JI"));
    const QByteArray request = line.mid(line.indexOf('|') + 1);
    EXPECT_EQ(request.mid(34, 11), "01055556666");
    EXPECT_EQ(request.mid(72, 2), "10");  // a cancel, of a private person's receipt
    EXPECT_EQ(request.mid(128, 18), "A0001005    261110");
    EXPECT_EQ(stored(u"1005"_s), (QStringList{u"20261110 1 Y Y 100000 N 01055556666 A0001005  "_s,
                                              u"20261203 2 N N -100000 Y 01055556666 C00001005 A0001 10.1.2.3"_s}));

    // The panel shows the cancel on top; neither row can be cancelled now.
    ASSERT_EQ(screen->rgrGridCash->rowCount(), 2);
    EXPECT_EQ(screen->rgrGridCash->cellText(0, u"SALE_YN"_s), u"N"_s);
    for (int row : {1, 0}) {
        screen->rgrGridCash->setCurrentRow(row);
        cancel();
    }
    EXPECT_EQ(relay.requests().size(), 2);
    EXPECT_EQ(messages.infos().size(), 2);
    EXPECT_EQ(messages.infos().front(), u"이미 취소된 승인이거나 취소 내역입니다.\r취소할 현금영수증 승인 내역을 선택하십시오."_s);

    guard([&] { screen->bbt_CashCloseClick(screen->bbt_CashClose); });
    EXPECT_FALSE(screen->panCash->isVisibleTo(screen.get()));
    EXPECT_TRUE(screen->rgrGridCash->isEmpty());
}

TEST_P(SeasonPassReceipts, SaveProcedureChecksWhatItStores) {
    const auto call = [](std::initializer_list<std::pair<const char*, QString>> changes) {
        StoredProc proc;
        proc.setProcName(u"PR_JHI010_01"_s);
        NamedValues values{{u"ASALE_DATE"_s, u"20261203"_s}, {u"AUPJANG_CODE"_s, u"5057"_s}, {u"APOS_NO"_s, u"02"_s},
                           {u"ABILL_NO"_s, u"2001"_s},       {u"APAY_SEQ"_s, u"1"_s},         {u"ASALE_YN"_s, u"Y"_s},
                           {u"AAGREE_AMT"_s, u"5000"_s},     {u"AAGREE_YN"_s, u"Y"_s},       {u"AINDIVIDUAL_YN"_s, u"Y"_s},
                           {u"ACARD_NO"_s, u"01012345678"_s}, {u"AAGREE_NO"_s, u"K1"_s},     {u"AAGREE_DATE"_s, u"20261203"_s}};
        for (const auto& [name, value] : changes) values.insert(QLatin1String(name), value);
        for (auto it = values.cbegin(); it != values.cend(); ++it) proc.setParam(it.key(), it.value());
        proc.execProc();
    };
    const struct {
        const char* what;
        std::initializer_list<std::pair<const char*, QString>> changes;
        QString message;
    } refused[] = {
        {"a cancel with a positive amount", {{"ASALE_YN", u"N"_s}}, u"[승인금액] 이 승인여부와 맞지 않습니다. (N, 5000)"_s},
        {"an amount that is no number", {{"AAGREE_AMT", u"5,000"_s}}, u"[승인금액] 이 승인여부와 맞지 않습니다. (Y, 5,000)"_s},
        {"no approval number", {{"AAGREE_NO", QString()}}, u"[승인번호] 는 필수 입력 항목입니다."_s},
        {"no date", {{"ASALE_DATE", u"20261332"_s}}, u"[승인일자] 가 올바른 날짜가 아닙니다. (20261332)"_s},
        {"an unknown kind", {{"ASALE_YN", u"X"_s}}, u"[승인여부] 는 Y 또는 N 이어야 합니다. (X)"_s},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        try {
            call(r.changes);
            ADD_FAILURE() << "stored";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), r.message);
        }
    }
    call({});
    call({{"ASALE_YN", u"N"_s}, {"AAGREE_AMT", u"-5000"_s}, {"AAGREE_YN", u"N"_s}});
    call({{"ASALE_DATE", u"20261204"_s}});
    EXPECT_EQ(stored(u"2001"_s), (QStringList{u"20261203 1 Y Y 5000 Y 01012345678 K1  "_s,
                                              u"20261203 2 N N -5000 Y 01012345678 K1  "_s,
                                              u"20261204 3 Y Y 5000 Y 01012345678 K1  "_s}));
}

// A bill holds one standing approval: a second approval is refused while the first stands. Two workstations storing an approval of one bill at once take turns,
// and the second is refused.
TEST_P(SeasonPassReceipts, ABillHoldsOneStandingApproval) {
    const auto approve = [](const QString& agreeNo, Database* on = nullptr) {
        StoredProc proc(on);
        proc.setProcName(u"PR_JHI010_01"_s);
        const NamedValues values{{u"ASALE_DATE"_s, u"20261203"_s}, {u"AUPJANG_CODE"_s, u"5057"_s}, {u"APOS_NO"_s, u"02"_s},
                                 {u"ABILL_NO"_s, u"1001"_s},       {u"APAY_SEQ"_s, u"1"_s},         {u"ASALE_YN"_s, u"Y"_s},
                                 {u"AAGREE_AMT"_s, u"500000"_s},   {u"AAGREE_YN"_s, u"Y"_s},       {u"AINDIVIDUAL_YN"_s, u"Y"_s},
                                 {u"ACARD_NO"_s, u"01012345678"_s}, {u"AAGREE_NO"_s, agreeNo},     {u"AAGREE_DATE"_s, u"20261203"_s}};
        for (auto it = values.cbegin(); it != values.cend(); ++it) proc.setParam(it.key(), it.value());
        proc.execProc();
    };
    const QString refusal = u"접수번호 1001 에는 이미 발행된 현금영수증(승인번호 K1)이 있습니다. 다시 발행할 수 없습니다."_s;
    approve(u"K1"_s);
    try {
        approve(u"K2"_s);
        ADD_FAILURE() << "a second approval was stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), refusal);
    }
    EXPECT_EQ(stored(u"1001"_s).size(), 1);

    if (GetParam() != DbDriver::PostgreSQL) return;
    exec(u"DELETE FROM IA035MS WHERE BILL_NO = '1001'"_s);
    db().startTransaction();
    approve(u"K1"_s);
    OtherWorkstation other(m_testDb->settings(), [&](Database& workstation) { approve(u"K2"_s, &workstation); });
    EXPECT_TRUE(other.stillRunningAfter(500)) << "the second approval did not wait for the first";
    db().commit();
    EXPECT_EQ(other.finish(), refusal);
    EXPECT_EQ(stored(u"1001"_s).size(), 1);
}

// A bill is claimed before its receipt is sent: a batch on a second workstation does not send a
// bill the first holds, and says so. The claim ends with the stored approval.
TEST_P(SeasonPassReceipts, TwoWorkstationsNeverSendOneReceiptTwice) {
    VanPeer reader(kKscatPort, 1, VanPeer::Telegram, [](const QByteArray& request) {
        VanReplies::Approval reply;
        reply.approvalNo = u"K"_s + identityOf(request).right(8);
        return VanReplies::kscat(reply);
    });
    search();
    // The other workstation is sending 1001's receipt right now.
    const auto claim = [](Database* on) {
        StoredProc proc(on);
        proc.setProcName(u"PR_JHI010_02"_s);
        proc.setParam(u"AGUBUN"_s, u"S"_s);
        proc.setParam(u"AUPJANG_CODE"_s, u"5057"_s);
        proc.setParam(u"APOS_NO"_s, u"02"_s);
        proc.setParam(u"ABILL_NO"_s, u"1001"_s);
        proc.execProc();
    };
    if (GetParam() == DbDriver::PostgreSQL) {
        OtherWorkstation other(m_testDb->settings(), [&](Database& on) { claim(&on); });
        EXPECT_EQ(other.finish(), QString());
    } else {
        claim(nullptr);
    }
    messages.answer({true});
    batch();
    QStringList sent;
    for (const QByteArray& r : reader.requests()) sent.append(identityOf(r));
    EXPECT_EQ(sent, (QStringList{u"01098765432"_s, u"010222333"_s}));
    EXPECT_TRUE(stored(u"1001"_s).isEmpty());
    EXPECT_EQ(messages.infos(), QStringList{u"다음 현금영수증은 발행하지 않았습니다.\r"
                                            "접수번호 1001 의 현금영수증은 다른 작업에서 발행 중입니다."_s});
    EXPECT_EQ(queryRows(u"SELECT BILL_NO, STATE FROM JH010TA"_s), QStringList{u"1001|S"_s}) << "the other run's claim stays";
    EXPECT_FALSE(db().inTransaction());

    // Two claims at once: the second waits for the first and is refused.
    if (GetParam() != DbDriver::PostgreSQL) return;
    exec(u"DELETE FROM JH010TA"_s);
    db().startTransaction();
    claim(nullptr);
    OtherWorkstation other(m_testDb->settings(), [&](Database& on) { claim(&on); });
    EXPECT_TRUE(other.stillRunningAfter(500)) << "the second claim did not wait for the first";
    db().commit();
    EXPECT_EQ(other.finish(), u"접수번호 1001 의 현금영수증은 다른 작업에서 발행 중입니다."_s);
}

// The card reader takes a request and gives no answer: the bill stays claimed as in doubt and
// the user is told; the next run does not send it again, until the user, having checked it with
// the VAN, gives the claim up from the list.
TEST_P(SeasonPassReceipts, AReceiptWithoutAnAnswerIsNotSentAgain) {
    bool answer = false;
    VanPeer reader(kKscatPort, 1, VanPeer::Telegram, [&](const QByteArray& request) {
        VanReplies::Approval reply;
        reply.approvalNo = u"K"_s + identityOf(request).right(8);
        return identityOf(request) == u"01012345678"_s && !answer ? QByteArray() : VanReplies::kscat(reply);
    });
    search();
    messages.answer({true});
    batch();
    EXPECT_EQ(reader.requests().size(), 3);
    EXPECT_TRUE(stored(u"1001"_s).isEmpty());
    ASSERT_EQ(messages.errors().size(), 2);
    EXPECT_TRUE(messages.errors()[0].startsWith(u"현금영수증 승인 에러 :\r"_s));
    EXPECT_EQ(messages.errors()[1], u"접수번호 1001 의 현금영수증은 카드단말기의 승인 응답을 받지 못해 승인 여부를 알 수 "
                                    "없습니다.\rVAN사에 승인 여부를 확인할 때까지 다시 발행하지 않습니다."_s);
    EXPECT_EQ(queryRows(u"SELECT BILL_NO, STATE, REPLY_CODE FROM JH010TA"_s), QStringList{u"1001|D|0"_s});

    answer = true;
    messages.clear();
    messages.answer({true});
    batch();
    EXPECT_EQ(reader.requests().size(), 3) << "sent again";
    EXPECT_EQ(messages.infos(), QStringList{u"다음 현금영수증은 발행하지 않았습니다.\r접수번호 1001 의 현금영수증은 "
                                            "승인 여부를 확인해야 합니다. (카드단말기 승인 응답 없음)"_s});

    // Checked with the VAN: nothing was issued, so the claim is given up and the receipt sent.
    messages.clear();
    screen->rgrGrid->setCurrentRow(rowOf(u"1001"_s));
    messages.answer({false});
    screen->rgrGridDblClick();
    EXPECT_EQ(messages.questions(), QStringList{u"접수번호 1001 의 현금영수증은 승인 여부를 확인해야 합니다. (카드단말기 "
                                                "승인 응답 없음)\rVAN사에 승인되지 않은 것을 확인하였으면 [예]를 눌러 다시 "
                                                "발행할 수 있게 하십시오."_s});
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JH010TA"_s), QStringList{u"1"_s});
    guard([&] { screen->bbt_CashCloseClick(screen->bbt_CashClose); });
    messages.answer({true});
    screen->rgrGridDblClick();
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JH010TA"_s), QStringList{u"0"_s});
    guard([&] { screen->bbt_CashCloseClick(screen->bbt_CashClose); });
    messages.answer({true});
    batch();
    EXPECT_EQ(reader.requests().size(), 4);
    EXPECT_EQ(stored(u"1001"_s).size(), 1);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JH010TA"_s), QStringList{u"0"_s});
}

namespace {

// Another workstation, as the claim procedure sees it: its employee and address.
struct Workstation {
    QString employee, address;
};

// A claim step ("S", "D" or "R") of bill 1001 by a workstation on the given connection; the
// refusal, or empty text.
QString claimStep(Database& on, const Workstation& who, const QString& gubun, const QString& seenClaim = {}) {
    try {
        StoredProc proc(&on);
        proc.setProcName(u"PR_JHI010_02"_s);
        proc.setParam(u"AGUBUN"_s, gubun);
        proc.setParam(u"AUPJANG_CODE"_s, u"5057"_s);
        proc.setParam(u"APOS_NO"_s, u"02"_s);
        proc.setParam(u"ABILL_NO"_s, u"1001"_s);
        proc.setParam(u"AU_EMP_NO"_s, who.employee);
        proc.setParam(u"AU_IP"_s, who.address);
        proc.setParam(u"ACLAIM_DATE"_s, seenClaim);
        proc.execProc();
    } catch (const DbError& e) {
        return e.message();
    }
    return {};
}

// The claim of bill 1001 as a user sees it.
QString seenClaim() { return queryRows(u"SELECT "_s + claimStampSql(Database::require().driver()) + u" FROM JH010TA"_s).value(0); }

// Messages of a user who answers Yes, while something changes meanwhile; the errors shown.
struct ChangingSink final : MessageSink {
    std::function<void()> meanwhile;
    QStringList errors;
    void info(const QString&) override {}
    void error(const QString& text) override { errors.append(text); }
    bool askYesNo(const QString&) override {
        meanwhile();
        return true;
    }
};

}  // namespace

// The five steps of two workstations racing for one receipt: A claims bill 1001 and sends it;
// B, looking at the bill meanwhile, is not offered to give the claim up and cannot; C's batch
// leaves the bill to A; A's approval is stored. The VAN gets the bill once, from A.
TEST_P(SeasonPassReceipts, AReceiptBeingSentIsNeverGivenUpByAnotherWorkstation) {
    VanPeer reader(kKscatPort, 1, VanPeer::Telegram, [](const QByteArray& request) {
        VanReplies::Approval reply;
        reply.approvalNo = u"K"_s + identityOf(request).right(8);
        return VanReplies::kscat(reply);
    });
    // A works on a connection of its own (on SQLite in memory the one connection there is).
    std::unique_ptr<Database> own;
    Database* a = &db();
    if (GetParam() == DbDriver::PostgreSQL) {
        own = std::make_unique<Database>();
        own->setSettings(m_testDb->settings());
        own->open();
        a = own.get();
    }
    const Workstation stationA{u"A0009"_s, u"10.9.9.9"_s};
    int sentToVan = 0;

    // 1. A claims the bill, then sends it.
    EXPECT_EQ(claimStep(*a, stationA, u"S"_s), QString());
    ++sentToVan;

    // 2. B opens the bill's receipts: told that another run sends it, never asked to give it up;
    //    a release in its name is refused.
    search();
    screen->rgrGrid->setCurrentRow(rowOf(u"1001"_s));
    screen->rgrGridDblClick();
    EXPECT_EQ(messages.log(), QStringList{u"info: 접수번호 1001 의 현금영수증은 다른 작업에서 발행 중입니다."_s});
    guard([&] { screen->bbt_CashCloseClick(screen->bbt_CashClose); });
    const QString seen = seenClaim();
    EXPECT_EQ(claimStep(db(), {userId, localIP}, u"R"_s, seen), u"접수번호 1001 의 현금영수증은 다른 작업에서 발행 중입니다."_s);
    EXPECT_EQ(claimStep(db(), {userId, localIP}, u"R"_s), u"접수번호 1001 의 현금영수증은 다른 작업에서 발행 중입니다."_s);

    // 3 and 4. C's batch sends the other receipts and leaves 1001 to A.
    messages.clear();
    messages.answer({true});
    batch();
    QStringList sent;
    for (const QByteArray& r : reader.requests()) sent.append(identityOf(r));
    sentToVan += int(sent.count(u"01012345678"_s));
    EXPECT_EQ(sent, (QStringList{u"01098765432"_s, u"010222333"_s}));
    EXPECT_EQ(messages.infos(), QStringList{u"다음 현금영수증은 발행하지 않았습니다.\r"
                                            "접수번호 1001 의 현금영수증은 다른 작업에서 발행 중입니다."_s});

    // 5. A's approval is stored and ends its claim.
    StoredProc approval(a);
    approval.setProcName(u"PR_JHI010_01"_s);
    for (const auto& [name, value] : {std::pair{u"ASALE_DATE"_s, u"20261203"_s}, {u"AUPJANG_CODE"_s, u"5057"_s},
                                      {u"APOS_NO"_s, u"02"_s}, {u"ABILL_NO"_s, u"1001"_s}, {u"APAY_SEQ"_s, u"1"_s},
                                      {u"ASALE_YN"_s, u"Y"_s}, {u"AAGREE_AMT"_s, u"500000"_s}, {u"AAGREE_YN"_s, u"Y"_s},
                                      {u"AINDIVIDUAL_YN"_s, u"Y"_s}, {u"ACARD_NO"_s, u"01012345678"_s},
                                      {u"AAGREE_NO"_s, u"APPROVAL-A"_s}, {u"AAGREE_DATE"_s, u"20261203"_s}})
        approval.setParam(name, value);
    EXPECT_NO_THROW(approval.execProc());
    EXPECT_EQ(sentToVan, 1);
    EXPECT_EQ(stored(u"1001"_s).size(), 1);
    EXPECT_TRUE(queryRows(u"SELECT * FROM JH010TA"_s).isEmpty());
}

// Giving a claim up after checking it with the VAN: a claim whose run never finished (sent ten
// minutes ago) is offered like one in doubt; a claim that changed while the user was asked
// (given up and claimed again by another run) is kept, and the user is told.
TEST_P(SeasonPassReceipts, OnlyTheClaimTheUserCheckedIsGivenUp) {
    const Workstation other{u"B0002"_s, u"10.9.9.8"_s};
    Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(10, 5, 0)));
    EXPECT_EQ(claimStep(db(), other, u"S"_s), QString());
    Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(10, 15, 30)));
    search();
    screen->rgrGrid->setCurrentRow(rowOf(u"1001"_s));
    messages.answer({true});
    screen->rgrGridDblClick();
    EXPECT_EQ(messages.questions(), QStringList{u"접수번호 1001 의 현금영수증은 발행 중으로 등록되어 있습니다.\rVAN사에 "
                                                "승인되지 않은 것을 확인하였으면 [예]를 눌러 다시 발행할 수 있게 하십시오."_s});
    EXPECT_TRUE(queryRows(u"SELECT * FROM JH010TA"_s).isEmpty());
    guard([&] { screen->bbt_CashCloseClick(screen->bbt_CashClose); });

    // In doubt when the user looks; while he is asked, another user gives it up and a third run
    // claims the bill again.
    EXPECT_EQ(claimStep(db(), other, u"D"_s), QString());
    ChangingSink sink;
    sink.meanwhile = [&] {
        const QString seen = seenClaim();
        EXPECT_EQ(claimStep(db(), {u"C0003"_s, u"10.9.9.7"_s}, u"R"_s, seen), QString());
        Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(10, 15, 31)));
        EXPECT_EQ(claimStep(db(), other, u"S"_s), QString());
    };
    MessageSink* previous = setMessageSink(&sink);
    screen->rgrGridDblClick();
    setMessageSink(previous);
    EXPECT_EQ(sink.errors, QStringList{kSaveFailed + u"접수번호 1001 의 현금영수증 발행 상태가 그 사이에 바뀌었습니다. "
                                                     "다시 확인하십시오."_s});
    EXPECT_EQ(queryRows(u"SELECT STATE, U_EMP_NO FROM JH010TA"_s), QStringList{u"S|B0002"_s}) << "the new claim stays";
}

// A release names the claim as the user saw it, to the millisecond. While B is asked about A's
// claim in doubt, A's run gives its claim up and E claims the bill again within the same second,
// and gets no answer either: B's release is of a claim that no longer stands, and E's claim in
// doubt stays until someone who saw it gives it up. A and E work on connections of their own.
TEST_P(SeasonPassReceipts, AStaleReleaseKeepsANewClaimOfTheSameSecond) {
    std::vector<std::unique_ptr<Database>> own;
    const auto connection = [&]() -> Database& {
        if (GetParam() != DbDriver::PostgreSQL) return db();  // SQLite in memory: the one connection there is
        own.push_back(std::make_unique<Database>());
        own.back()->setSettings(m_testDb->settings());
        own.back()->open();
        return *own.back();
    };
    Database& a = connection();
    Database& e = connection();
    const Workstation stationA{u"A0009"_s, u"10.9.9.9"_s};
    const Workstation stationE{u"E0005"_s, u"10.9.9.5"_s};
    const auto at = [](int ms) { Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(10, 15, 30, ms))); };

    at(100);
    EXPECT_EQ(claimStep(a, stationA, u"S"_s), QString());
    at(150);
    EXPECT_EQ(claimStep(a, stationA, u"D"_s), QString());
    search();
    screen->rgrGrid->setCurrentRow(rowOf(u"1001"_s));

    ChangingSink sink;
    sink.meanwhile = [&] {
        at(300);
        EXPECT_EQ(claimStep(a, stationA, u"R"_s), QString());
        at(500);
        EXPECT_EQ(claimStep(e, stationE, u"S"_s), QString());
        at(600);
        EXPECT_EQ(claimStep(e, stationE, u"D"_s), QString());
        at(700);
    };
    MessageSink* previous = setMessageSink(&sink);
    screen->rgrGridDblClick();
    setMessageSink(previous);
    EXPECT_EQ(sink.errors, QStringList{kSaveFailed + u"접수번호 1001 의 현금영수증 발행 상태가 그 사이에 바뀌었습니다. "
                                                     "다시 확인하십시오."_s});
    EXPECT_EQ(queryRows(u"SELECT STATE, U_EMP_NO FROM JH010TA"_s), QStringList{u"D|E0005"_s}) << "E's claim in doubt stays";
}

TEST_P(SeasonPassReceipts, ExcelWritesTheListAndOffersToOpenIt) {
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(u"receipts.xls"_s);
    QString offered;
    Modal::setFileHook([&](const QString&, const QString& defaultName) {
        offered = defaultName;
        return file;
    });
    QStringList opened;
    WorkbookExport::setOpenHook([&](const QString& path) {
        opened.append(path);
        return true;
    });
    search();
    messages.answer({true});
    screen->bbtExcel->click();
    Modal::setFileHook({});
    WorkbookExport::setOpenHook({});
    EXPECT_EQ(offered, u"JHI010"_s);
    EXPECT_EQ(messages.questions(), QStringList{u"저장한 Excel 파일을 불러올까요?"_s});
    EXPECT_EQ(opened, QStringList{file});
    EXPECT_TRUE(QFile(file).size() > 0);
}

KAVO_DB_TEST_SUITE(SeasonPassReceipts);
