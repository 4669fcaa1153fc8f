// Saving screens of the gondola, gates, lockers, spa and barbecue, each judged by the whole
// difference its save makes to the demo database.
#include "devices/Ksnet.h"
#include "devices/RfidMemoryCard.h"
#include "facility/JJI010.h"
#include "facility/LockerKeys.h"
#include "framework/Guard.h"
#include "tests/devices/CardFolder.h"
#include "tests/devices/VanPeer.h"
#include "tests/scenarios/ScenarioSteps.h"

using namespace Qt::StringLiterals;

class FacilitySaves : public GridScenario {
protected:
    // JJI040: the men's locker searched and made current, with who works on it and why.
    void lockerWork(const QString& locker, const QString& man, const QString& remarks) {
        open(u"JJI040"_s);
        choose(u"cmbSex"_s, 0);
        type(u"edt_locker_no"_s, locker);
        press(u"bbtSearch"_s);
        DataGrid* g = grid();
        g->setCurrentRow(rowOf(g, u"LOCKER_NO"_s, locker));
        QCoreApplication::processEvents();
        type(u"edt_work_man"_s, man);
        type(u"edt_remarks"_s, remarks);
    }
    // JXI210: the weekend days of the period searched.
    void searchDays(const QString& from, const QString& to) {
        open(u"JXI210"_s);
        type(u"med_from_sale_date"_s, from);
        type(u"med_to_sale_date"_s, to);
        press(u"bbtSearch"_s);
    }
    // JXI130: the blacklist registration of a season-pass holder of the first week of January,
    // with one flag chosen and the remarks typed.
    void blacklist(const QString& rfNumber, const QString& flag, const QString& value, const QString& remarks) {
        open(u"JXI130"_s);
        type(u"edt_FromUseDate"_s, u"20270101"_s);
        type(u"edt_ToUseDate"_s, u"20270109"_s);
        press(u"bbtSearch"_s);
        DataGrid* g = grid();
        g->setCurrentRow(rowOf(g, u"RF_NUMBER"_s, rfNumber));
        QCoreApplication::processEvents();
        if (auto* combo = find<QComboBox>(flag)) combo->setCurrentText(value);
        type(u"edt_Remarks"_s, remarks);
        mark();
        messages.answer({true});
        press(u"bbtBlackReg"_s);
    }
    // JXI200 or JXI220: the wait-number block or time slot of the demo day whose field reads the
    // value ticked or unticked, and saved.
    void toggleBlock(const QString& programId, const QString& field, const QString& value) {
        open(programId);
        type(u"med_sale_date"_s, u"20270115"_s);
        press(u"bbtSearch"_s);
        DataGrid* g = grid();
        g->toggleCheck(rowOf(g, field, value), g->columnIndex(u"TIME_CHK"_s));
        g->post();
        mark();
        messages.answer({true});
        press(u"bbtSave"_s);
    }
    // JXI400: the registrations of the use day (every day when empty), of the department typed
    // into the search panel (the user's own when none is).
    void searchRegistrations(const QString& useDate, const QString& department = QString()) {
        open(u"JXI400"_s);
        if (!department.isEmpty()) type(u"edt_DeptCode"_s, department);
        auto* date = find<QLineEdit>(u"edt_UseDate"_s);
        if (useDate.isEmpty() && date) date->clear();
        else type(u"edt_UseDate"_s, useDate);
        press(u"bbtSearch"_s);
    }
    // The visit of a new registration typed into the edit panel: two persons of a contractor.
    void typeVisit() {
        type(u"edtUseCnt2"_s, u"2"_s);
        type(u"edtRemarks2"_s, u"장비 점검"_s);
        type(u"edtVisitName"_s, u"강점검"_s);
        type(u"edtVisitComp"_s, u"설비업체"_s);
        type(u"edtVisitMobile"_s, u"010-1111-2222"_s);
    }
    // That visit as registration 3 of the clerk's department on the demo day, the period today.
    static QString typedVisit() {
        return u"[SEQ_NO=3] SEQ_NO='3', REG_DATE='20270115', REG_EMPNO='A0001', DEPT_CODE='0010', DEPT_NAME='전산팀', USE_INWON='2', USE_REMARKS='장비 점검', USE_SISUL='곤도라', USE_FROMDATE='20270115', USE_TODATE='20270115', VISIT_COMPANY='설비업체', VISIT_NAME='강점검', MOBILE_PHONE='010-1111-2222', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s;
    }
    void pickRegistration(const QString& seqNo) {
        DataGrid* g = grid();
        g->setCurrentRow(rowOf(g, u"SEQ_NO"_s, seqNo));
        QCoreApplication::processEvents();
    }
    // A registration of the demo day without any card.
    void stageRegistrationWithoutCards() {
        stage(u"INSERT INTO JK050MS (SEQ_NO, REG_DATE, REG_EMPNO, DEPT_CODE, DEPT_NAME, USE_INWON, USE_REMARKS, USE_SISUL, "
              "USE_FROMDATE, USE_TODATE, VISIT_COMPANY, VISIT_NAME, MOBILE_PHONE, U_DATE, U_EMP_NO, U_IP) VALUES (3, "
              "'20270115', 'A0001', '0010', '전산팀', 2, '장비 점검', '곤도라', '20270115', '20270115', '설비업체', '강점검', "
              "'010-1111-2222', '2027-01-15 09:00:00', 'A0001', '127.0.0.1')"_s);
    }
    // One report line per reservation slot of the day's stored setting (09:00 to 17:00 in slots of
    // 30 minutes), by key.
    static QMap<QString, QString> daySlots(const QString& day,
                                           const std::function<QString(const QString&, const QString&, const QString&)>& line) {
        QMap<QString, QString> lines;
        for (QTime from(9, 0); from < QTime(17, 0); from = from.addSecs(30 * 60)) {
            const QString start = from.toString(u"hhmm"_s);
            const QString key = u"SALE_DATE="_s + day + u", FROM_TIME="_s + start;
            lines.insert(key, line(key, start, from.addSecs(30 * 60).toString(u"hhmm"_s)));
        }
        return lines;
    }
    // The report of rows given by key, in the report's order (by the key's text).
    static QString rowsByKey(const QMap<QString, QString>& lines) { return QStringList(lines.values()).join(u'\n'); }

    RfidMemoryDesk desk;  // the locker desk's reader, when a test puts it on the desk
};

// JXI250: the set number of persons of one gondola slot changed.
TEST_P(FacilitySaves, JXI250ChangesASlot) {
    open(u"JXI250"_s);
    type(u"med_sale_date"_s, u"20270115"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    change(g, rowOf(g, u"FROM_TIME"_s, u"09:30"_s), u"RSV_SETINWON"_s, 150);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_EQ(saved().report(),
              u"~ JK030DT [SALE_DATE=20270115, FROM_TIME=0930] RSV_SETINWON: '200' -> '150'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JXI260: the end of an online coupon's period moved, in the ticket mall's own table.
TEST_P(FacilitySaves, JXI260MovesACouponsEnd) {
    open(u"JXI260"_s);
    type(u"edt_GuestName"_s, u"홍길동"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    change(g, rowOf(g, u"COUPON_NO"_s, u"TX2612010001"_s), u"DATE_TO"_s, u"20270228"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ TIXMAR.ONLINESALE [COUPON_NO=TX2612010001] DATE_TO: '20270206' -> '20270228'\n"
              u"+ TIXMAR.ONLINE_DETAIL [COUPON_NO=TX2612010001, SALE_DATE=20261207, USE_DATE=20261216, UPJANG_CODE=5002, TICKET_KIND=08, WEEK_GUBUN=1, SALE_AMT=22000, DATE_FROM=20261207, DATE_TO=20270228] COUPON_NO='TX2612010001', SALE_DATE='20261207', USE_DATE='20261216', UPJANG_CODE='5002', TICKET_KIND='08', WEEK_GUBUN='1', SALE_AMT='22000', DATE_FROM='20261207', DATE_TO='20270228'\n"
              u"- TIXMAR.ONLINE_DETAIL [COUPON_NO=TX2612010001, SALE_DATE=20261207, USE_DATE=20261216, UPJANG_CODE=5002, TICKET_KIND=08, WEEK_GUBUN=1, SALE_AMT=22000, DATE_FROM=20261207, DATE_TO=20270206] COUPON_NO='TX2612010001', SALE_DATE='20261207', USE_DATE='20261216', UPJANG_CODE='5002', TICKET_KIND='08', WEEK_GUBUN='1', SALE_AMT='22000', DATE_FROM='20261207', DATE_TO='20270206'"_s);
}

// JMI010: the tables of one barbecue slot changed.
TEST_P(FacilitySaves, JMI010ChangesASlot) {
    open(u"JMI010"_s);
    type(u"med_sale_date"_s, u"20270104"_s);
    type(u"med_sale_date_to"_s, u"20270104"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    change(g, 0, u"REMARKS"_s, u"단체 예약"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ JM010MS [SALE_DATE=20270104, PLACE_GUBUN=I, USE_TIME=1부] REMARKS: NULL -> '단체 예약'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JMI010: slots created for days without them.
TEST_P(FacilitySaves, JMI010CreatesSlots) {
    open(u"JMI010"_s);
    type(u"med_create_date"_s, u"20270315"_s);
    type(u"med_create_date_to"_s, u"20270315"_s);
    choose(u"wcbPlaceCode"_s, 1);
    choose(u"wcbTimeCode"_s, 0);
    type(u"edt_TimeTerm"_s, u"12"_s);
    mark();
    messages.answer({true});
    press(u"bbtCreate"_s);
    EXPECT_EQ(saved().report(),
              u"+ JM010MS [SALE_DATE=20270315, PLACE_GUBUN=O, USE_TIME=1부] SALE_DATE='20270315', YOIL='월', PLACE_GUBUN='O', USE_TIME='1부', TOT_TABLE_CNT='12', RE_TABLE_CNT='12', USE_YN='Y', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JMI010: a slot's place changed to one the day does not offer at that time part yet: the slot
// of that place is made with the row's tables; the row's own slot stays as it is.
TEST_P(FacilitySaves, JMI010MakesTheSlotOfAnotherPlace) {
    stage(u"DELETE FROM JM010MS WHERE SALE_DATE = '20270104' AND PLACE_GUBUN = 'O' AND USE_TIME = '1부'"_s);
    open(u"JMI010"_s);
    type(u"med_sale_date"_s, u"20270104"_s);
    type(u"med_sale_date_to"_s, u"20270104"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    // The place is picked from the cell's list.
    g->setCurrentCell(rowWhere(u"rgrGrid"_s, {{u"PLACE_GUBUN"_s, u"I"_s}, {u"USE_TIME"_s, u"1부"_s}}),
                      g->columnIndex(u"PLACE_GUBUN"_s));
    g->view()->edit(g->view()->currentIndex());
    QCoreApplication::processEvents();
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(list);
    list->setCurrentText(u"O"_s);
    g->post();
    QCoreApplication::processEvents();
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JM010MS [SALE_DATE=20270104, PLACE_GUBUN=O, USE_TIME=1부] SALE_DATE='20270104', YOIL='월', PLACE_GUBUN='O', USE_TIME='1부', TOT_TABLE_CNT='20', RE_TABLE_CNT='18', USE_YN='Y', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JXI200: a waiting block checked as boarding now.
TEST_P(FacilitySaves, JXI200ChecksABlock) {
    toggleBlock(u"JXI200"_s, u"SEQ_NO"_s, u"5"_s);
    EXPECT_EQ(saved().report(),
              u"~ JK040MS [SALE_DATE=20270115, SEQ_NO=5] IN_TIME: NULL -> '1000'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JXI220: a waiting time slot checked as boarding now.
TEST_P(FacilitySaves, JXI220ChecksASlot) {
    toggleBlock(u"JXI220"_s, u"FROM_TIME"_s, u"1030"_s);
    EXPECT_EQ(saved().report(),
              u"~ JK040TA [SALE_DATE=20270115, FROM_TIME=1030, TO_TIME=1100, FROM_NUMBER=400] IN_TIME: NULL -> '1000'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JXI400: the remark of a lent visitor card changed; no user name was typed, so the card keeps
// its user (not the registration's visitor).
TEST_P(FacilitySaves, JXI400ChangesACardsRemark) {
    open(u"JXI400"_s);
    type(u"edt_UseDate"_s, u"20270115"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"SEQ_NO"_s, u"2"_s));
    QCoreApplication::processEvents();
    DataGrid* cards = grid(u"rgrBarCode"_s);
    cards->setCurrentRow(rowOf(cards, u"RF_NUMBER"_s, u"V000000002"_s));
    type(u"edt_BarcodeRemarks"_s, u"공구함 반납"_s);
    mark();
    press(u"btn_RemarkReg"_s);
    EXPECT_EQ(saved().report(),
              u"~ JK050DT [SEQ_NO=2, QTY_SEQ=2] REMARKS: '공구함 지참' -> '공구함 반납'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JXI400: "변경" on a registration without cards: the call goes out and the procedure refuses
// it; nothing is written.
TEST_P(FacilitySaves, JXI400RefusesAChangeWithoutACard) {
    stageRegistrationWithoutCards();
    searchRegistrations(u"20270115"_s);
    pickRegistration(u"3"_s);
    ASSERT_EQ(grid(u"rgrBarCode"_s)->rowCount(), 0);
    type(u"edt_BarcodeRemarks"_s, u"공구함 반납"_s);
    mark();
    press(u"btn_RemarkReg"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"error: 자료를 저장하지 못했습니다.\r\r에러내용:\r선택한 카드가 없습니다."_s,
                                           u"error: 선택한 카드가 없습니다."_s}));
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
}

// JXI400 "저  장": a new registration typed into the panel, under the next number, with the
// search panel's department, employee and day and today's period.
TEST_P(FacilitySaves, JXI400RegistersAVisit) {
    searchRegistrations(u"20270115"_s);
    press(u"bbtAddUse"_s);
    typeVisit();
    mark();
    press(u"bbtSaveUse"_s);
    EXPECT_EQ(messages.log(), QStringList{u"info: 저장이 완료되었습니다"_s});
    EXPECT_EQ(saved().report(), u"+ JK050MS "_s + typedVisit());
}

// JXI400 "저  장" of a registered visit whose telephone the clerk changed: only the telephone
// and the stamps change (the registering employee and department stay).
TEST_P(FacilitySaves, JXI400ChangesARegistration) {
    searchRegistrations(QString(), u"0025"_s);
    pickRegistration(u"1"_s);
    type(u"edtVisitMobile"_s, u"010-3000-5000"_s);
    mark();
    press(u"bbtSaveUse"_s);
    EXPECT_EQ(messages.log(), QStringList{u"info: 저장이 완료되었습니다"_s});
    EXPECT_EQ(saved().report(),
              u"~ JK050MS [SEQ_NO=1] MOBILE_PHONE: '010-3000-4000' -> '010-3000-5000'; U_DATE: * -> *; U_EMP_NO: 'B0002' -> 'A0001'; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JXI400 F2: a registration typed into a new row of the list is saved with the list's values;
// deleted again (it holds no card) and saved with F2, it is gone.
TEST_P(FacilitySaves, JXI400SavesAndDeletesTheListsRows) {
    searchRegistrations(u"20270115"_s);
    press(u"bbtAdd"_s);
    typeVisit();
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_EQ(saved().report(), u"+ JK050MS "_s + typedVisit());

    press(u"bbtCancel"_s);
    press(u"bbtSearch"_s);
    pickRegistration(u"3"_s);
    messages.clear();
    messages.answer({true, true});
    press(u"bbtDelete"_s);
    mark();
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(), u"- JK050MS "_s + typedVisit());
}

// JXI400: a user of the department that manages every department's free use deletes a lent
// card with a double click, after the question.
TEST_P(FacilitySaves, JXI400DeletesACard) {
    stage(u"UPDATE QA010MS SET EMP_AFF_DEPT_CODE = '0025' WHERE EMP_NO = 'A0001'"_s);
    searchRegistrations(u"20270115"_s);
    pickRegistration(u"2"_s);
    DataGrid* cards = grid(u"rgrBarCode"_s);
    cards->setCurrentRow(rowOf(cards, u"RF_NUMBER"_s, u"V000000002"_s));
    QCoreApplication::processEvents();
    mark();
    messages.answer({true});
    emit cards->cellDoubleClicked(cards->currentRow(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.log(), QStringList{u"ask: 이 데이타를 삭제하시겠습니까?"_s});
    EXPECT_EQ(saved().report(),
              u"- JK050DT [SEQ_NO=2, QTY_SEQ=2] SEQ_NO='2', QTY_SEQ='2', REG_DATE='20270114', DEPT_CODE='0010', DEPT_NAME='전산팀', USE_NAME='유기사', RF_NUMBER='V000000002', REMARKS='공구함 지참', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JXI400: a further card lent on a registration with room for it.
TEST_P(FacilitySaves, JXI400LendsACard) {
    open(u"JXI400"_s);
    type(u"edt_UseDate"_s, u"20270115"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"SEQ_NO"_s, u"2"_s));
    QCoreApplication::processEvents();
    mark();
    typeIn(screen(), u"edt_BacodeNum"_s, u"V000000005"_s);
    EXPECT_EQ(saved().report(),
              u"+ JK050DT [SEQ_NO=2, QTY_SEQ=3] SEQ_NO='2', QTY_SEQ='3', REG_DATE='20270114', DEPT_CODE='0010', DEPT_NAME='전산팀', USE_NAME='최방문', RF_NUMBER='V000000005', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JJI010: F2 clears the wristband of the current locker.
TEST_P(FacilitySaves, JJI010ClearsALockersBand) {
    open(u"JJI010"_s);
    type(u"wneLockerNoFrom"_s, u"1"_s);
    type(u"wneLockerNoTo"_s, u"5"_s);
    press(u"bbtSearch"_s);
    grid()->setCurrentRow(1);
    mark();
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ JJ010MS [SEX_CODE=1, LOCKER_NO=2] LOCKER_UID: 'E004010002' -> ' '"_s);
}

// JJI010: a band laid on the desk's reader is bound to the selected locker: only its UID is
// stored.
TEST_P(FacilitySaves, JJI010BindsABandToALocker) {
    desk.cardKey = QLatin1String(LockerWristbandData::kCardKey);
    setRfidReaderFactory(memoryRfidFactory(desk));
    const auto serialReader = qScopeGuard([] { setRfidReaderFactory({}); });
    open(u"JJI010"_s);
    type(u"wneLockerNoFrom"_s, u"41"_s);
    type(u"wneLockerNoTo"_s, u"45"_s);
    press(u"bbtSearch"_s);
    ASSERT_EQ(grid()->currentRow(), 0);
    desk.bandOnReader = u"E004010041"_s;
    mark();
    guard([this] { as<TfrmJJI010>()->tmrRFWaitTimer(); });
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'|').toStdString();
    EXPECT_EQ(saved().report(), u"~ JJ010MS [SEX_CODE=1, LOCKER_NO=41] LOCKER_UID: ' ' -> 'E004010041'"_s);
}

// JJH010 (from JJI010): a range of new lockers created.
TEST_P(FacilitySaves, JJH010CreatesLockers) {
    open(u"JJI010"_s);
    dialogs = [this](QDialog* dialog) {
        if (auto* sex = dialog->findChild<QComboBox*>(u"cboSex"_s)) sex->setCurrentIndex(1);
        typeIn(dialog, u"wneLockerNoFrom"_s, u"901"_s);
        typeIn(dialog, u"wneLockerNoTo"_s, u"903"_s);
        mark();
        pressIn(dialog, u"bbtOK"_s);
        return dialog->result();
    };
    press(u"bbtLockerCreate"_s);
    EXPECT_EQ(saved().report(),
              u"+ JJ010MS [SEX_CODE=2, LOCKER_NO=901] SEX_CODE='2', LOCKER_NO='901', LOCKER_UID=' ', STATUS_CODE='1', I_EMP_NO='A0001', I_DATE=*, I_IP='10.1.2.3', U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'\n"
              u"+ JJ010MS [SEX_CODE=2, LOCKER_NO=902] SEX_CODE='2', LOCKER_NO='902', LOCKER_UID=' ', STATUS_CODE='1', I_EMP_NO='A0001', I_DATE=*, I_IP='10.1.2.3', U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'\n"
              u"+ JJ010MS [SEX_CODE=2, LOCKER_NO=903] SEX_CODE='2', LOCKER_NO='903', LOCKER_UID=' ', STATUS_CODE='1', I_EMP_NO='A0001', I_DATE=*, I_IP='10.1.2.3', U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'"_s);
}

// JMI030: a new barbecue booking of a slot with free tables.
TEST_P(FacilitySaves, JMI030BooksASlot) {
    open(u"JMI030"_s);
    type(u"med_sale_date"_s, u"20270105"_s);
    type(u"med_sale_date_to"_s, u"20270105"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->cellText(r, u"PLACE_GUBUN"_s) == u"I" && g->cellText(r, u"USE_TIME"_s) == u"1부") g->setCurrentRow(r);
    QCoreApplication::processEvents();
    press(u"bbtAdd"_s);
    DataGrid* bookings = grid(u"rgrBooking"_s);
    const int row = bookings->currentRow();
    edit(bookings, row, u"GUEST_NAME"_s, u"장보고"_s);
    edit(bookings, row, u"GUEST_TEL"_s, u"010-5678-9012"_s);
    change(bookings, row, u"SALE_QTY"_s, 2);
    mark();
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ JM010MS [SALE_DATE=20270105, PLACE_GUBUN=I, USE_TIME=1부] RE_TABLE_CNT: '20' -> '18'\n"
              u"+ JM020MS [RSV_NO=2701050002] RSV_NO='2701050002', STATUS_CODE='R', USE_DATE='20270105', PLACE_GUBUN='I', USE_TIME='1부', GUEST_ID='A0001', GUEST_NAME='장보고', GUEST_TEL='010-5678-9012', SALE_QTY='2', UPJANG_CODE='3016', MENU_CODE='30160001', SALE_AMT='0', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JJI040: an entered locker put back to waiting, with who and why.
TEST_P(FacilitySaves, JJI040PutsALockerToWaiting) {
    lockerWork(u"5"_s, u"박지배인"_s, u"퇴실 확인"_s);
    mark();
    messages.answer({true});
    press(u"bbtOutStatus"_s);
    EXPECT_EQ(saved().report(),
              u"- IC010MS [SEX_CODE=1, LOCKER_NO=5, SALE_DATE=20270115, UPJANG_CODE=5073, POS_NO=11, BILL_NO=0002, ENTR_DATE=2027-01-15 10:11:00] SEX_CODE='1', LOCKER_NO='5', SALE_DATE='20270115', UPJANG_CODE='5073', POS_NO='11', BILL_NO='0002', ENTR_DATE='2027-01-15 10:11:00'\n"
              u"+ IC020MS [SALE_DATE=20270115, INOUT_STATUS=OUT, SEX_CODE=1, LOCKER_NO=5, WORK_MAN=박지배인, REMARKS=퇴실 확인, U_EMP_NO=A0001, U_DATE=2027-01-15 10:00:00, U_IP=10.1.2.3] SALE_DATE='20270115', INOUT_STATUS='OUT', SEX_CODE='1', LOCKER_NO='5', WORK_MAN='박지배인', REMARKS='퇴실 확인', U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'"_s);
}

// JJI040: a waiting locker put to entered.
TEST_P(FacilitySaves, JJI040PutsALockerToEntered) {
    lockerWork(u"6"_s, u"최주임"_s, u"입장 누락"_s);
    mark();
    messages.answer({true});
    press(u"bbtInStatus"_s);
    EXPECT_EQ(saved().report(),
              u"+ IC010MS [SEX_CODE=1, LOCKER_NO=6, SALE_DATE=20270115, UPJANG_CODE=NULL, POS_NO=NULL, BILL_NO=NULL, ENTR_DATE=2027-01-15 10:00:00] SEX_CODE='1', LOCKER_NO='6', SALE_DATE='20270115', ENTR_DATE='2027-01-15 10:00:00'\n"
              u"+ IC020MS [SALE_DATE=20270115, INOUT_STATUS=IN, SEX_CODE=1, LOCKER_NO=6, WORK_MAN=최주임, REMARKS=입장 누락, U_EMP_NO=A0001, U_DATE=2027-01-15 10:00:00, U_IP=10.1.2.3] SALE_DATE='20270115', INOUT_STATUS='IN', SEX_CODE='1', LOCKER_NO='6', WORK_MAN='최주임', REMARKS='입장 누락', U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'"_s);
}

// JJI040: a postpaid line of an entered locker deleted.
TEST_P(FacilitySaves, JJI040DeletesAPostpaidLine) {
    open(u"JJI040"_s);
    choose(u"cmbSex"_s, 0);
    type(u"edt_locker_no"_s, u"3"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"LOCKER_NO"_s, u"3"_s));
    QCoreApplication::processEvents();
    DataGrid* lines = grid(u"rgrPostpaid"_s);
    lines->setCurrentRow(rowOf(lines, u"SEQ_NO"_s, u"2"_s));
    type(u"edt_work_man"_s, u"최주임"_s);
    type(u"edt_remarks"_s, u"중복 주문"_s);
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_EQ(saved().report(),
              u"- IC010DT [SEX_CODE=1, LOCKER_NO=3, SEQ_NO=2, SALE_DATE=20270115, SALE_TIME=113000, UPJANG_CODE=5073, POS_NO=11, SALE_YN=Y, MENU_CODE=50730002, SALE_QTY=1] SEX_CODE='1', LOCKER_NO='3', SEQ_NO='2', SALE_DATE='20270115', SALE_TIME='113000', UPJANG_CODE='5073', POS_NO='11', SALE_YN='Y', MENU_CODE='50730002', SALE_QTY='1'\n"
              u"+ IC020MS [SALE_DATE=20270115, INOUT_STATUS=DEL, SEX_CODE=1, LOCKER_NO=3, WORK_MAN=최주임, REMARKS=중복 주문, U_EMP_NO=A0001, U_DATE=2027-01-15 10:00:00, U_IP=10.1.2.3] SALE_DATE='20270115', INOUT_STATUS='DEL', SEX_CODE='1', LOCKER_NO='3', WORK_MAN='최주임', REMARKS='중복 주문', U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'"_s);
}

// JJI040: each correction on an empty list (no women's locker is entered) asks its question, and
// the procedure refuses the call for want of a locker; nothing is written.
TEST_P(FacilitySaves, JJI040RefusesACorrectionWithoutALocker) {
    stage(u"DELETE FROM IC010MS WHERE SEX_CODE = '2'"_s);
    open(u"JJI040"_s);
    choose(u"cmbSex"_s, 1);
    choose(u"cmbInout"_s, 0);
    press(u"bbtSearch"_s);
    ASSERT_EQ(grid()->rowCount(), 0);
    type(u"edt_work_man"_s, u"최주임"_s);
    type(u"edt_remarks"_s, u"점검"_s);
    const struct {
        const char* button;
        const char* question;
    } corrections[] = {{"bbtInStatus", "락카키를 입장상태로 변경하시겠습니까?"},
                       {"bbtOutStatus", "락카키를 대기상태로 변경하시겠습니까?"},
                       {"bbtDelete", "락카후불매출을 삭제하시겠습니까?"}};
    mark();
    for (const auto& c : corrections) {
        messages.clear();
        messages.answer({true});
        press(QLatin1String(c.button));
        EXPECT_EQ(messages.log(), (QStringList{u"ask: "_s + QString::fromUtf8(c.question),
                                               u"error: 자료를 저장하지 못했습니다.\r\r에러내용:\r처리할 락카가 지정되지 않았습니다."_s,
                                               u"error: 처리할 락카가 지정되지 않았습니다."_s}))
            << c.button;
    }
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
}

// JXI130: a season-pass holder of many passes put on the gates' blacklist.
TEST_P(FacilitySaves, JXI130BlacklistsAHolder) {
    blacklist(u"S000000101"_s, u"cmbBlack"_s, u"Y"_s, u"다회 이용 확인"_s);
    EXPECT_EQ(saved().report(),
              u"+ RFGATE.BLACKLIST [RF_NUMBER=S000000101, MEMBER_NO=0080000101, TICKET_KIND=일반, BLACK_YN=Y, SEARCH_YN=Y, GATE_USE_YN=Y, REMARKS=다회 이용 확인, U_EMP_NO=A0001, U_DATE=2027-01-15 10:00:00, U_IP=10.1.2.3] RF_NUMBER='S000000101', MEMBER_NO='0080000101', TICKET_KIND='일반', BLACK_YN='Y', SEARCH_YN='Y', GATE_USE_YN='Y', REMARKS='다회 이용 확인', U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'"_s);
}

// JXI130: a blacklisted holder released: 블랙리스트 여부 set to "N" and the remarks typed, the
// warning and the question answered. The holder's row takes the flag and the remarks; its search
// and gate-use flags, which the clerk cannot see, stay as the row had them.
TEST_P(FacilitySaves, JXI130ChangesABlacklistRow) {
    blacklist(u"S000000102"_s, u"cmbBlack"_s, u"N"_s, u"양도 확인 후 해제"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"info: 블랙리스트 여부가 Y가 아닙니다.\r블랙리스트로 관리가 이루어지지 않습니다."_s,
                                           u"ask: 블랙리스트로 등록하시겠습니까?"_s}));
    EXPECT_EQ(saved().report(),
              u"+ RFGATE.BLACKLIST [RF_NUMBER=S000000102, MEMBER_NO=0080000102, TICKET_KIND=일반, BLACK_YN=N, SEARCH_YN=N, GATE_USE_YN=N, REMARKS=양도 확인 후 해제, U_EMP_NO=A0001, U_DATE=2027-01-15 10:00:00, U_IP=10.1.2.3] RF_NUMBER='S000000102', MEMBER_NO='0080000102', TICKET_KIND='일반', BLACK_YN='N', SEARCH_YN='N', GATE_USE_YN='N', REMARKS='양도 확인 후 해제', U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'\n"
              u"- RFGATE.BLACKLIST [RF_NUMBER=S000000102, MEMBER_NO=0080000102, TICKET_KIND=일반, BLACK_YN=Y, SEARCH_YN=N, GATE_USE_YN=N, REMARKS=양도 의심, U_EMP_NO=A0001, U_DATE=2027-01-14 17:00:00, U_IP=127.0.0.1] RF_NUMBER='S000000102', MEMBER_NO='0080000102', TICKET_KIND='일반', BLACK_YN='Y', SEARCH_YN='N', GATE_USE_YN='N', REMARKS='양도 의심', U_EMP_NO='A0001', U_DATE=*, U_IP='127.0.0.1'"_s);
}

// JXI130: "블랙리스트 등록" on an empty list: the warning and the question, then the procedure
// refuses the call for want of a holder; nothing is written.
TEST_P(FacilitySaves, JXI130RefusesARegistrationWithoutAHolder) {
    open(u"JXI130"_s);
    type(u"edt_FromUseDate"_s, u"20260101"_s);
    type(u"edt_ToUseDate"_s, u"20260102"_s);
    press(u"bbtSearch"_s);
    ASSERT_EQ(grid()->rowCount(), 0);
    if (auto* black = find<QComboBox>(u"cmbBlack"_s)) black->setCurrentText(u"Y"_s);
    mark();
    messages.answer({true});
    press(u"bbtBlackReg"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 블랙리스트로 등록하시겠습니까?"_s,
                                           u"error: 자료를 저장하지 못했습니다.\r\r에러내용:\r회원번호가 없습니다."_s,
                                           u"error: 회원번호가 없습니다."_s}));
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
}

// JMI030: the tables of a booking changed: saved as changed ("U"), the slot's free tables follow.
TEST_P(FacilitySaves, JMI030ChangesABooking) {
    open(u"JMI030"_s);
    type(u"med_sale_date"_s, u"20270106"_s);
    type(u"med_sale_date_to"_s, u"20270106"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->cellText(r, u"PLACE_GUBUN"_s) == u"I" && g->cellText(r, u"USE_TIME"_s) == u"1부") g->setCurrentRow(r);
    QCoreApplication::processEvents();
    DataGrid* bookings = grid(u"rgrBooking"_s);
    change(bookings, rowOf(bookings, u"RSV_NO"_s, u"2612030001"_s), u"SALE_QTY"_s, 6);
    mark();
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ JM010MS [SALE_DATE=20270106, PLACE_GUBUN=I, USE_TIME=1부] RE_TABLE_CNT: '16' -> '14'\n"
              u"~ JM020MS [RSV_NO=2612030001] STATUS_CODE: 'R' -> 'U'; SALE_QTY: '4' -> '6'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JXI200 and JXI220: a day without blocks, opened and answered Yes, gets its blocks (a wait-number
// block of a hundred numbers each, block 0 from 1; the time slots of half an hour from 09:00 to
// 17:00, the wait numbers 100 - 199 for the first), none of them called.
TEST_P(FacilitySaves, JXI200AndJXI220CreateADaysBlocks) {
    open(u"JXI200"_s);
    type(u"med_sale_date"_s, u"20270116"_s);
    mark();
    messages.answer({true});
    press(u"bbtSearch"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    QMap<QString, QString> blocks;
    for (int b = 0; b < 30; ++b) {
        const QString key = u"SALE_DATE=20270116, SEQ_NO=%1"_s.arg(b + 1);
        blocks.insert(key, u"+ JK040MS [%1] SALE_DATE='20270116', SEQ_NO='%2', FROM_NUMBER='%3', TO_NUMBER='%4', CHK_DIGIT='%5', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s
                               .arg(key).arg(b + 1).arg(b == 0 ? 1 : b * 100).arg(b * 100 + 99).arg(b));
    }
    EXPECT_EQ(saved().report(), rowsByKey(blocks));

    open(u"JXI220"_s);
    type(u"med_sale_date"_s, u"20270116"_s);
    mark();
    messages.clear();
    messages.answer({true});
    press(u"bbtSearch"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    QMap<QString, QString> timeSlots;
    for (int i = 0; i < 16; ++i) {
        const QTime from = QTime(9, 0).addSecs(i * 30 * 60);
        const QString key = u"SALE_DATE=20270116, FROM_TIME=%1, TO_TIME=%2, FROM_NUMBER=%3"_s.arg(
            from.toString(u"hhmm"_s), from.addSecs(30 * 60).toString(u"hhmm"_s)).arg((i + 1) * 100);
        timeSlots.insert(key, u"+ JK040TA [%1] SALE_DATE='20270116', FROM_TIME='%2', TO_TIME='%3', FROM_NUMBER='%4', TO_NUMBER='%5', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s
                              .arg(key, from.toString(u"hhmm"_s), from.addSecs(30 * 60).toString(u"hhmm"_s))
                              .arg((i + 1) * 100).arg((i + 1) * 100 + 99));
    }
    EXPECT_EQ(saved().report(), rowsByKey(timeSlots));
}

// JXI200: a called block unticked: it has no boarding time any more.
TEST_P(FacilitySaves, JXI200UnchecksABlock) {
    toggleBlock(u"JXI200"_s, u"SEQ_NO"_s, u"4"_s);
    EXPECT_EQ(saved().report(),
              u"~ JK040MS [SALE_DATE=20270115, SEQ_NO=4] IN_TIME: '1020' -> NULL; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JXI220: the slot called last unticked: it has no boarding time any more.
TEST_P(FacilitySaves, JXI220UnchecksASlot) {
    toggleBlock(u"JXI220"_s, u"FROM_TIME"_s, u"1000"_s);
    EXPECT_EQ(saved().report(),
              u"~ JK040TA [SALE_DATE=20270115, FROM_TIME=1000, TO_TIME=1030, FROM_NUMBER=300] IN_TIME: '1003' -> NULL; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JXS230: a gondola reservation of the demo day opened in the change panel, whose status is left
// at its first entry and whose remarks start empty; remarks left untouched keep the stored ones.
class GondolaChange : public FacilitySaves {
protected:
    void openReservation(const QString& rsvNo) {
        open(u"JXS230"_s);
        type(u"med_from_sale_date"_s, u"20270115"_s);
        type(u"med_to_sale_date"_s, u"20270115"_s);
        press(u"bbtSearch"_s);
        doubleClick(rsvNo);
    }
    // The reservation's row of the list made current and double-clicked: its change panel opens.
    void doubleClick(const QString& rsvNo) {
        DataGrid* g = grid();
        g->setCurrentRow(rowOf(g, u"RSV_NO"_s, rsvNo));
        emit g->cellDoubleClicked(g->currentRow(), 0);
        QCoreApplication::processEvents();
    }
};

// Only the persons changed: the reservation stays booked (changed, "U") with its seats, and its
// slot counts the new persons.
TEST_P(GondolaChange, JXS230ChangesThePersonsOnly) {
    openReservation(u"GR27010901"_s);
    type(u"edt_Inwon"_s, u"5"_s);
    mark();
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"info: 저장 되었습니다."_s});
    EXPECT_EQ(saved().report(),
              u"~ JK010MS [RSV_NO=GR27010901] STATUS_CODE: 'R' -> 'U'; SALE_QTY: '4' -> '5'; U_EMP_NO: NULL -> 'A0001'; U_DATE: NULL -> *; U_IP: NULL -> '10.1.2.3'\n"
              u"~ JK030DT [SALE_DATE=20270115, FROM_TIME=0900] RSV_INWON: '6' -> '7'"_s);

    // Searched again, the list shows it as a reservation of five.
    press(u"bbtSearch"_s);
    const int row = rowOf(grid(), u"RSV_NO"_s, u"GR27010901"_s);
    EXPECT_EQ(grid()->cellText(row, u"STATUS_NAME"_s), u"예약"_s);
    EXPECT_EQ(grid()->cellText(row, u"SALE_QTY"_s), u"5"_s);
}

// Moved to the next slot: kept as booked; the counts of both slots follow.
TEST_P(GondolaChange, JXS230MovesAReservation) {
    openReservation(u"GR27010901"_s);
    type(u"edt_FromTime"_s, u"0930"_s);
    type(u"edt_ToTime"_s, u"1000"_s);
    mark();
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ JK010MS [RSV_NO=GR27010901] STATUS_CODE: 'R' -> 'U'; FROM_TIME: '0900' -> '0930'; TO_TIME: '0930' -> '1000'; U_EMP_NO: NULL -> 'A0001'; U_DATE: NULL -> *; U_IP: NULL -> '10.1.2.3'\n"
              u"~ JK030DT [SALE_DATE=20270115, FROM_TIME=0900] RSV_INWON: '6' -> '2'\n"
              u"~ JK030DT [SALE_DATE=20270115, FROM_TIME=0930] RSV_INWON: '6' -> '10'"_s);
}

// Remarks typed in the panel replace the stored ones.
TEST_P(GondolaChange, JXS230ReplacesTheRemarksTyped) {
    openReservation(u"GR27010901"_s);
    EXPECT_EQ(find<QLineEdit>(u"edt_Remarks"_s)->text(), QString());
    type(u"edt_Remarks"_s, u"휠체어"_s);
    mark();
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ JK010MS [RSV_NO=GR27010901] STATUS_CODE: 'R' -> 'U'; REMARKS: '유모차 동반' -> '휠체어'; U_EMP_NO: NULL -> 'A0001'; U_DATE: NULL -> *; U_IP: NULL -> '10.1.2.3'"_s);
}

// JXI210: the slots of the searched Saturday made from its stored setting ("포케스팅 생성"): its
// time code's use time, 09:00 to 17:00, cut into slots of its 30 minutes, each of its 200
// persons, none reserved, not in use yet. With no day changed in the list, F2 then finds
// nothing to save and says so without a question.
TEST_P(FacilitySaves, JXI210MakesTheSlots) {
    searchDays(u"20270123"_s, u"20270123"_s);
    mark();
    press(u"bbtFocastSave"_s);
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"error: 변경된 데이타가 존재하지 않습니다."_s});
    EXPECT_EQ(saved().report(), rowsByKey(daySlots(u"20270123"_s, [](const QString& key, const QString& from, const QString& to) {
                  return u"+ JK030DT [%1] SALE_DATE='20270123', FROM_TIME='%2', TO_TIME='%3', RSV_SETINWON='200', RSV_INWON='0', USE_YN='N', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s
                      .arg(key, from, to);
              })));
}

// BBQ bookings cancelled.

// JMI030: a booking's status set to "C" and saved: cancelled without a check, its tables back to
// the slot.
TEST_P(FacilitySaves, JMI030CancelsABooking) {
    open(u"JMI030"_s);
    type(u"med_sale_date"_s, u"20270106"_s);
    type(u"med_sale_date_to"_s, u"20270106"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->cellText(r, u"PLACE_GUBUN"_s) == u"I" && g->cellText(r, u"USE_TIME"_s) == u"1부") g->setCurrentRow(r);
    QCoreApplication::processEvents();
    DataGrid* bookings = grid(u"rgrBooking"_s);
    const int row = rowOf(bookings, u"RSV_NO"_s, u"2612030001"_s);
    bookings->setCurrentRow(row);
    QCoreApplication::processEvents();
    // The status is picked from the cell's list.
    bookings->setCurrentCell(row, bookings->columnIndex(u"STATUS_CODE"_s));
    bookings->view()->edit(bookings->view()->currentIndex());
    QCoreApplication::processEvents();
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(list);
    list->setCurrentText(u"C"_s);
    bookings->post();
    QCoreApplication::processEvents();
    mark();
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ JM010MS [SALE_DATE=20270106, PLACE_GUBUN=I, USE_TIME=1부] RE_TABLE_CNT: '16' -> '20'\n"
              u"~ JM020MS [RSV_NO=2612030001] STATUS_CODE: 'R' -> 'C'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// ---- The season-pass receipts, the unregistered cards, the visitor-card returns and the day
// settings of the reservation capacity.

// JHI010 issues its receipts through the card reader program (the stand-in of the build, on its
// loopback port) and cancels them through the VAN's relay.
class SeasonPassReceiptSaves : public FacilitySaves {
protected:
    // The desk's applications confirmed in the period, searched.
    void searchReceipts(const QString& from, const QString& to) {
        programDir = cards.path();
        KsnetInternetSwitch = false;
        open(u"JHI010"_s);
        type(u"med_from_sale_date"_s, from);
        type(u"med_to_sale_date"_s, to);
        press(u"bbtSearch"_s);
    }
    // The VAN's approval of today, numbered after the identity number it was asked for.
    static VanReplies::Approval approvalOf(const QString& number) {
        VanReplies::Approval reply;
        reply.date = u"270115"_s;
        reply.approvalNo = number;
        return reply;
    }
    CardFolder cards;
};

// JHI010: the batch issues the receipts of the listed applications without one (a private
// person's, one paid by deposit and a business's of kind "3"; the one wanting a tax invoice is
// left out); each is stored as an approval of the desk's till under the acceptance number, "Y" as
// individual, and nothing else is written (the bill's claim ends with it).
TEST_P(SeasonPassReceiptSaves, JHI010IssuesTheMissingReceipts) {
    VanPeer reader(kKscatPort, 1, VanPeer::Telegram, [](const QByteArray& request) {
        return VanReplies::kscat(approvalOf(u"K"_s + QString::fromLatin1(request.mid(154, 37).trimmed()).right(8)));
    });
    ASSERT_TRUE(reader.isListening());
    searchReceipts(u"20261228"_s, u"20270115"_s);
    mark();
    messages.answer({true});
    press(u"btnPayCashReapproval"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 현금영수증 일괄발급을 시작하시겠습니까?"_s});
    EXPECT_EQ(reader.requests().size(), 3);
    EXPECT_EQ(saved().report(),
              u"+ IA035MS [SALE_DATE=20270115, UPJANG_CODE=5057, POS_NO=02, BILL_NO=26022, SALE_YN=Y, PAY_SEQ=1] SALE_DATE='20270115', UPJANG_CODE='5057', POS_NO='02', BILL_NO='26022', PAY_SEQ='1', SALE_YN='Y', AGREE_YN='Y', AGREE_NO='K71413619', AGREE_DATE='20270115', AGREE_AMT='195000', INDIVIDUAL_YN='Y', CARD_NO='01071413619', U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*\n"
              u"+ IA035MS [SALE_DATE=20270115, UPJANG_CODE=5057, POS_NO=02, BILL_NO=26023, SALE_YN=Y, PAY_SEQ=1] SALE_DATE='20270115', UPJANG_CODE='5057', POS_NO='02', BILL_NO='26023', PAY_SEQ='1', SALE_YN='Y', AGREE_YN='Y', AGREE_NO='K95144957', AGREE_DATE='20270115', AGREE_AMT='450000', INDIVIDUAL_YN='Y', CARD_NO='01095144957', U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*\n"
              u"+ IA035MS [SALE_DATE=20270115, UPJANG_CODE=5057, POS_NO=02, BILL_NO=26024, SALE_YN=Y, PAY_SEQ=1] SALE_DATE='20270115', UPJANG_CODE='5057', POS_NO='02', BILL_NO='26024', PAY_SEQ='1', SALE_YN='Y', AGREE_YN='Y', AGREE_NO='K47276339', AGREE_DATE='20270115', AGREE_AMT='390000', INDIVIDUAL_YN='Y', CARD_NO='4547276339', U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*"_s);
}

// JHI010: an issued receipt cancelled from the panel: a cancel row of the negative amount beside
// the approval, which stays as it was.
TEST_P(SeasonPassReceiptSaves, JHI010CancelsAReceipt) {
    VanPeer relay(kRelayPort, 10, VanPeer::Line, [](const QByteArray&) {
        return VanReplies::ksnet(approvalOf(u"C31840555"_s));
    });
    ASSERT_TRUE(relay.isListening());
    searchReceipts(u"20261101"_s, u"20261130"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"ACCEPT_NO"_s, u"26014"_s));
    emit g->cellDoubleClicked(g->currentRow(), 0);
    QCoreApplication::processEvents();
    mark();
    messages.answer({true});
    press(u"bbt_AgreeCancel"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 현금영수증을 취소 하시겠습니까?"_s});
    EXPECT_EQ(relay.requests().size(), 1);
    EXPECT_EQ(saved().report(),
              u"+ IA035MS [SALE_DATE=20270115, UPJANG_CODE=5057, POS_NO=02, BILL_NO=26014, SALE_YN=N, PAY_SEQ=2] SALE_DATE='20270115', UPJANG_CODE='5057', POS_NO='02', BILL_NO='26014', PAY_SEQ='2', SALE_YN='N', AGREE_YN='N', AGREE_NO='C31840555', AGREE_DATE='20270115', AGREE_AMT='-390000', INDIVIDUAL_YN='Y', CARD_NO='01042946590', U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*"_s);
}

// JHI010: "승인취소" on the panel of an application without any receipt: the question, then the
// empty bill number stops the cancel; nothing is sent or written.
TEST_P(SeasonPassReceiptSaves, JHI010CancelOnAnEmptyPanelStopsAtTheBillNumber) {
    VanPeer relay(kRelayPort, 10, VanPeer::Line, [](const QByteArray&) { return VanReplies::ksnet(approvalOf(u"C31840555"_s)); });
    ASSERT_TRUE(relay.isListening());
    searchReceipts(u"20261101"_s, u"20261231"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"ACCEPT_NO"_s, u"26016"_s));
    emit g->cellDoubleClicked(g->currentRow(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(grid(u"rgrGridCash"_s)->rowCount(), 0);
    mark();
    messages.answer({true});
    press(u"bbt_AgreeCancel"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 현금영수증을 취소 하시겠습니까?"_s,
                                           u"error: [접수번호] '' 은(는) 올바른 정수가 아닙니다."_s}));
    EXPECT_TRUE(relay.requests().isEmpty());
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
}

// JHI010: the cancel panel stays with the application double-clicked. With the list moved on to
// a business's application (26016) under the floating panel, 승인취소 cancels 26014's receipt
// with 26014's private person's usage and shows 26014's receipts again; 26016 is left alone.
TEST_P(SeasonPassReceiptSaves, JHI010CancelStaysWithTheApplicationOpened) {
    VanPeer relay(kRelayPort, 10, VanPeer::Line, [](const QByteArray&) { return VanReplies::ksnet(approvalOf(u"C31840555"_s)); });
    ASSERT_TRUE(relay.isListening());
    searchReceipts(u"20261101"_s, u"20261231"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"ACCEPT_NO"_s, u"26014"_s));
    emit g->cellDoubleClicked(g->currentRow(), 0);
    QCoreApplication::processEvents();
    const int business = rowOf(g, u"ACCEPT_NO"_s, u"26016"_s);
    ASSERT_EQ(g->cellText(business, u"TAX_COM"_s), u"2"_s);
    g->setCurrentRow(business);
    QCoreApplication::processEvents();
    ASSERT_TRUE(find<QWidget>(u"panCash"_s)->isVisible());
    mark();
    messages.answer({true});
    press(u"bbt_AgreeCancel"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 현금영수증을 취소 하시겠습니까?"_s});
    ASSERT_EQ(relay.requests().size(), 1);
    const QByteArray line = relay.requests().front();
    EXPECT_TRUE(line.startsWith("Y120270115-5057-02-26014-3|")) << line.left(40).toStdString();
    EXPECT_EQ(line.mid(line.indexOf('|') + 1).mid(72, 2), "10");  // a cancel, of a private person's receipt
    EXPECT_EQ(saved().report(),
              u"+ IA035MS [SALE_DATE=20270115, UPJANG_CODE=5057, POS_NO=02, BILL_NO=26014, SALE_YN=N, PAY_SEQ=2] SALE_DATE='20270115', UPJANG_CODE='5057', POS_NO='02', BILL_NO='26014', PAY_SEQ='2', SALE_YN='N', AGREE_YN='N', AGREE_NO='C31840555', AGREE_DATE='20270115', AGREE_AMT='-390000', INDIVIDUAL_YN='Y', CARD_NO='01042946590', U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*"_s);
    DataGrid* panel = grid(u"rgrGridCash"_s);
    ASSERT_EQ(panel->rowCount(), 2);
    for (int r = 0; r < panel->rowCount(); ++r) EXPECT_EQ(panel->cellText(r, u"BILL_NO"_s), u"26014"_s) << r;
    EXPECT_EQ(panel->cellText(0, u"SALE_YN"_s), u"N"_s);
}

// JHI010: a receipt the card reader gave no answer for stays claimed as in doubt, one the VAN
// refused leaves nothing; the user, having checked with the VAN, gives the claim in doubt up
// from the list.
TEST_P(SeasonPassReceiptSaves, JHI010KeepsAnUnansweredReceiptInDoubt) {
    VanPeer reader(kKscatPort, 1, VanPeer::Telegram, [](const QByteArray& request) {
        VanReplies::Approval refusal = approvalOf(u"K00000000"_s);
        refusal.approved = false;
        return request.contains("01095144957") ? VanReplies::kscat(refusal) : QByteArray();
    });
    ASSERT_TRUE(reader.isListening());
    searchReceipts(u"20261228"_s, u"20270115"_s);
    mark();
    messages.answer({true});
    press(u"btnPayCashReapproval"_s);
    EXPECT_EQ(reader.requests().size(), 3);
    EXPECT_EQ(saved().report(),
              u"+ JH010TA [UPJANG_CODE=5057, POS_NO=02, BILL_NO=26022] UPJANG_CODE='5057', POS_NO='02', BILL_NO='26022', STATE='D', REPLY_CODE='0', MESSAGE='카드단말기 승인 응답 없음', U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'\n"
              u"+ JH010TA [UPJANG_CODE=5057, POS_NO=02, BILL_NO=26024] UPJANG_CODE='5057', POS_NO='02', BILL_NO='26024', STATE='D', REPLY_CODE='0', MESSAGE='카드단말기 승인 응답 없음', U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'"_s);

    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"ACCEPT_NO"_s, u"26022"_s));
    mark();
    messages.clear();
    messages.answer({true});
    emit g->cellDoubleClicked(g->currentRow(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.questions().size(), 1);
    EXPECT_EQ(saved().report(),
              u"- JH010TA [UPJANG_CODE=5057, POS_NO=02, BILL_NO=26022] UPJANG_CODE='5057', POS_NO='02', BILL_NO='26022', STATE='D', REPLY_CODE='0', MESSAGE='카드단말기 승인 응답 없음', U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'"_s);
}

// JXI140: a rejected card of the day paired with a lift sale line without RF number: the line
// takes the card's RF number, and nothing else changes (the gate's log is the gate system's).
TEST_P(FacilitySaves, JXI140RegistersARejectedCard) {
    open(u"JXI140"_s);
    press(u"bbtSearch"_s);
    DataGrid* lines = grid();
    DataGrid* rejections = grid(u"rgrGridGate"_s);
    ASSERT_GT(lines->rowCount(), 0);
    ASSERT_GT(rejections->rowCount(), 0);
    lines->setCurrentRow(0);
    QCoreApplication::processEvents();
    rejections->setCurrentRow(rowOf(rejections, u"SERIALNO"_s, u"U261205001"_s));
    mark();
    messages.answer({true});
    emit rejections->cellDoubleClicked(rejections->currentRow(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.log(), QStringList{u"ask: 미등록 RF카드를 판매 테이블에 등록하시겠습니까?"_s});
    EXPECT_EQ(saved().report(),
              u"~ IA010MS [SALE_DATE=20270115, UPJANG_CODE=5001, POS_NO=03, BILL_NO=0007, BILL_SEQ=1, SALE_YN=Y] RF_NUMBER: NULL -> 'U261205001'"_s);
}

// JXI401: a lent visitor card comes back: its open loan takes today as its return date.
TEST_P(FacilitySaves, JXI401ReturnsACard) {
    open(u"JXI401"_s);
    press(u"bbtSearch"_s);
    mark();
    typeIn(screen(), u"edt_BacodeNum"_s, u"V000000002"_s);
    EXPECT_EQ(messages.log(), QStringList{u"info: 반환 등록하였습니다"_s});
    EXPECT_EQ(saved().report(),
              u"~ JK050DT [SEQ_NO=2, QTY_SEQ=2] RETURN_DATE: NULL -> '20270115'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JXI401: a lent visitor card written off, entered by its four-digit card number: its open loan
// is closed and notes the disposal; the card pool is the member module's and stays as it is.
TEST_P(FacilitySaves, JXI401DisposesOfACard) {
    open(u"JXI401"_s);
    press(u"bbtSearch"_s);
    press(u"RadioButton2"_s);
    mark();
    typeIn(screen(), u"edt_BacodeNum"_s, u"0003"_s);
    EXPECT_EQ(messages.log(), QStringList{u"info: 폐기 등록하였습니다"_s});
    EXPECT_EQ(saved().report(),
              u"~ JK050DT [SEQ_NO=1, QTY_SEQ=1] REMARKS: NULL -> '폐기'; RETURN_DATE: NULL -> '20270115'; U_DATE: * -> *; U_EMP_NO: 'B0002' -> 'A0001'; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JXI210: the time code of one weekend day changed and saved with F2: the day's stored setting
// takes it; its name and class are the calendar's already.
TEST_P(FacilitySaves, JXI210ChangesADaysTimeCode) {
    searchDays(u"20270116"_s, u"20270117"_s);
    DataGrid* g = grid();
    change(g, rowOf(g, u"CALN_DATE"_s, u"20270116"_s), u"TIME_CODE"_s, u"02"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_EQ(saved().report(),
              u"~ JK030MS [SALE_DATE=20270116] TIME_CODE: '01' -> '02'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JXI210: "기초코드등록" stores the setting of every listed weekend day: the stored one again, the
// panel's defaults for a day without one.
TEST_P(FacilitySaves, JXI210StoresEveryListedDay) {
    searchDays(u"20270122"_s, u"20270124"_s);
    mark();
    messages.answer({true});
    press(u"bbtTimeSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_EQ(saved().report(),
              u"~ JK030MS [SALE_DATE=20270123] U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              u"+ JK030MS [SALE_DATE=20270124] SALE_DATE='20270124', YOIL='일', TIME_CODE='01', TIME_TERM='30', TERM_INWON='500', DAY_GUBUN='주말', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JXI210: the slots made for the searched day put into use ("포케스팅 적용"); made a moment ago by
// the same clerk, only their flag moves.
TEST_P(FacilitySaves, JXI210AppliesTheSlots) {
    searchDays(u"20270123"_s, u"20270123"_s);
    press(u"bbtFocastSave"_s);
    mark();
    press(u"bbtFocastApply"_s);
    EXPECT_EQ(saved().report(), rowsByKey(daySlots(u"20270123"_s, [](const QString& key, const QString&, const QString&) {
                  return u"~ JK030DT [%1] USE_YN: 'N' -> 'Y'"_s.arg(key);
              })));
}

// JXI210: a day's time code typed, then the slots made ("포케스팅 생성"). The forecast leaves the
// typed day marked, as the list still shows it: F2 asks and stores the day's time code.
TEST_P(FacilitySaves, JXI210KeepsATypedTimeCodeAcrossTheForecast) {
    searchDays(u"20270116"_s, u"20270117"_s);
    DataGrid* g = grid();
    change(g, rowOf(g, u"CALN_DATE"_s, u"20270116"_s), u"TIME_CODE"_s, u"02"_s);
    press(u"bbtFocastSave"_s);
    EXPECT_EQ(g->cellText(rowOf(g, u"CALN_DATE"_s, u"20270116"_s), u"TIME_CODE"_s), u"02"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_EQ(saved().report(),
              u"~ JK030MS [SALE_DATE=20270116] TIME_CODE: '01' -> '02'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// ---- after a save, the next change starts from what is stored

// JXI130: holder S000000101 blacklisted ("Y", remark "1ST"); another holder picked and this one
// again: the panel shows what was registered; only a new remark typed and registered again, the
// holder stays blacklisted and only the remark and the time of the change are new.
TEST_P(FacilitySaves, JXI130RegistersAgainFromWhatWasRegistered) {
    blacklist(u"S000000101"_s, u"cmbBlack"_s, u"Y"_s, u"1ST"_s);
    ASSERT_EQ(saved().summary(), u"RFGATE.BLACKLIST +1"_s) << messages.log().join(u'\n').toStdString();
    DataGrid* g = grid();
    const int holder = rowOf(g, u"RF_NUMBER"_s, u"S000000101"_s);
    g->setCurrentRow(holder == 0 ? 1 : 0);
    QCoreApplication::processEvents();
    g->setCurrentRow(holder);
    QCoreApplication::processEvents();
    EXPECT_EQ(find<QComboBox>(u"cmbBlack"_s)->currentText(), u"Y"_s);
    EXPECT_EQ(find<QLineEdit>(u"edt_Remarks"_s)->text(), u"1ST"_s);
    EXPECT_EQ(g->cellText(holder, u"BLACK_YN"_s), u"Y"_s);

    type(u"edt_Remarks"_s, u"2ND"_s);
    Clock::setFixed(demoNow().addSecs(60));
    messages.clear();
    mark();
    messages.answer({true});
    press(u"bbtBlackReg"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 블랙리스트로 등록하시겠습니까?"_s});
    const QString row = u"RFGATE.BLACKLIST [RF_NUMBER=S000000101, MEMBER_NO=0080000101, TICKET_KIND=일반, BLACK_YN=Y, "
                        "SEARCH_YN=Y, GATE_USE_YN=Y, REMARKS=%1, U_EMP_NO=A0001, U_DATE=2027-01-15 %2, U_IP=10.1.2.3] "
                        "RF_NUMBER='S000000101', MEMBER_NO='0080000101', TICKET_KIND='일반', BLACK_YN='Y', SEARCH_YN='Y', "
                        "GATE_USE_YN='Y', REMARKS='%1', U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'"_s;
    EXPECT_EQ(saved().report(), u"+ "_s + row.arg(u"2ND"_s, u"10:01:00"_s) + u"\n- "_s + row.arg(u"1ST"_s, u"10:00:00"_s));
}

// JXS230: a reservation changed to five persons and a new telephone, then double-clicked again without a
// search: the panel shows what was stored. Only the end time typed and saved: the second save
// writes the end time alone; the persons, the telephone and the slot's count stay as the first
// save left them.
TEST_P(GondolaChange, JXS230ChangesAgainFromWhatIsStored) {
    openReservation(u"GR27010901"_s);
    type(u"edt_Inwon"_s, u"5"_s);
    type(u"edt_RsvMobile"_s, u"010-9999-0000"_s);
    mark();
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ JK010MS [RSV_NO=GR27010901] STATUS_CODE: 'R' -> 'U'; GUEST_TEL: '010-2345-1001' -> '010-9999-0000'; SALE_QTY: '4' -> '5'; U_EMP_NO: NULL -> 'A0001'; U_DATE: NULL -> *; U_IP: NULL -> '10.1.2.3'\n"
              u"~ JK030DT [SALE_DATE=20270115, FROM_TIME=0900] RSV_INWON: '6' -> '7'"_s);

    EXPECT_EQ(grid()->cellText(rowOf(grid(), u"RSV_NO"_s, u"GR27010901"_s), u"STATUS_NAME"_s), u"예약"_s);
    doubleClick(u"GR27010901"_s);
    EXPECT_EQ(find<QLineEdit>(u"edt_Inwon"_s)->text(), u"5"_s);
    EXPECT_EQ(find<QLineEdit>(u"edt_RsvMobile"_s)->text(), u"010-9999-0000"_s);
    type(u"edt_ToTime"_s, u"0945"_s);
    QTest::qWait(1100);  // the database stamps the change to the second: the second save's stamp differs
    mark();
    messages.clear();
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"info: 저장 되었습니다."_s});
    EXPECT_EQ(saved().report(), u"~ JK010MS [RSV_NO=GR27010901] TO_TIME: '0930' -> '0945'; U_DATE: * -> *"_s);
}

KAVO_DB_TEST_SUITE(FacilitySaves);
KAVO_DB_TEST_SUITE(GondolaChange);
KAVO_DB_TEST_SUITE(SeasonPassReceiptSaves);
