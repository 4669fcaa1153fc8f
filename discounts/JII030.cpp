/*
 * Lists, marks as sold and prints the coupons of a package master. A search loads the coupon
 * ranges into cdsGrid; choosing a range loads its coupons into rgr_Grid1, its remarks into the
 * edit lines and, when the package changes, the ticket contents into the hidden rgr_Grid2. Sale
 * flags go to the stored procedure coupon by coupon, while print flags stay in the grid and pick
 * the coupons for the Boca or Star run. Printing takes everything from these loaded lists, so a
 * search has to come first. While tickets go out, m_printing makes the other actions refuse.
 */
#include "discounts/JII030.h"
#include "framework/RecordKey.h"
#include "framework/EditWidth.h"
#include "framework/session/Session.h"
#include "devices/TicketPrinter.h"
#include "discounts/JIH090.h"
#include "framework/Cp949.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSerialPort>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJII030)

namespace {

// The ranges of a package, or of every package of a package master (a "52" number): the
// look-up window hands back masters, and a master's coupons are those of its packages.
const QString kRangesSql =
    u"SELECT R.PAKAGE_NO, R.COUPON_NO_FROM, R.COUPON_NO_TO, 0 AS CNT, R.USE_DATE_FROM, R.USE_DATE_TO,"
    " R.C_PRINT1, R.C_PRINT2, R.C_PRINT3, R.C_PRINT4, R.C_PRINT5"
    " FROM JI021MS R LEFT JOIN JI010MS P ON P.PAKAGE_NO = R.PAKAGE_NO"
    " WHERE R.PAKAGE_NO = :PAKAGE_NO OR P.PKG_MASTER_NO = :PAKAGE_NO"
    " ORDER BY R.PAKAGE_NO, R.COUPON_NO_FROM"_s;

// BETWEEN takes in both ends of the range, as the count in bbtSearchClick does. LoadRangeCoupons
// reads the number and the sale flag by their positions 1 and 2, so the column order has to stay.
const QString kCouponsSql =
    u"SELECT 'N' AS PRINTYN, COUPON_NO, SALE_YN FROM JI020MS WHERE PAKAGE_NO = :PAKAGE_NO"
    " AND COUPON_NO BETWEEN :COUPON_FROM AND :COUPON_TO ORDER BY COUPON_NO"_s;

// Menu lines name the menu of their outlet; room lines (outlet type "10") read as room type,
// nights and rooms, one ticket each. Every distinct name a menu code or room type carries
// gives an item of its own. Items follow the package's lines.
const QString kContentsSql =
    u"SELECT A.UPJANG_NAME, M.MENU_NAME, CAST(D.PAKAGE_QTY AS VARCHAR(10)) AS QTY, D.PAKAGE_SEQ"
    " FROM JI010DT D JOIN JA010MS A ON A.UPJANG_CODE = D.UPJANG_CODE AND A.UPJANG_TYPE <> '10'"
    " JOIN (SELECT DISTINCT UPJANG_CODE, MENU_CODE, MENU_NAME FROM JB010MS) M"
    "   ON M.UPJANG_CODE = D.UPJANG_CODE AND M.MENU_CODE = D.MENU_CODE"
    " WHERE D.PAKAGE_NO = :PAKAGE_NO AND A.UPJANG_NAME IS NOT NULL"
    " UNION ALL"
    " SELECT A.UPJANG_NAME, COALESCE(D.MENU_ITEM1, '') || ' ' || COALESCE(D.MENU_ITEM2, '') || '박 ' ||"
    "   COALESCE(CAST(D.PAKAGE_QTY AS VARCHAR(10)), '') || '실', '1', D.PAKAGE_SEQ"
    " FROM JI010DT D JOIN JA010MS A ON A.UPJANG_CODE = D.UPJANG_CODE AND A.UPJANG_TYPE = '10'"
    " JOIN (SELECT DISTINCT B.UPJANG_CODE, B.MENU_ITEM3, B.MENU_NAME FROM JB010MS B"
    "   JOIN ZX010MS Z ON Z.HEAD = 'DA009' AND Z.DETAIL = B.MENU_ITEM3) T"
    "   ON T.UPJANG_CODE = D.UPJANG_CODE AND T.MENU_ITEM3 = D.MENU_ITEM1"
    " WHERE D.PAKAGE_NO = :PAKAGE_NO AND A.UPJANG_NAME IS NOT NULL"
    " ORDER BY 4, 2"_s;

const QString kLoadFailed = u"조회하지 못했습니다."_s;

// The serial of a coupon number: its characters 3 to 9.
qint64 serialOf(const QString& couponNo) { return couponNo.mid(2, 7).toLongLong(); }

QComboBox* settingCombo(QWidget* parent, const QString& name, const QStringList& items, const QString& chosen) {
    QComboBox* combo = makeCombo(parent, name, items);
    combo->setCurrentText(chosen);
    combo->setFixedWidth(80);
    return combo;
}

// A remark line of the ticket: 40 bytes, as wide as they print.
QLineEdit* remarkEdit(QWidget* parent, const QString& name) {
    QLineEdit* edit = makeEdit(parent, name, 40);
    edit->setFixedWidth(320);
    return edit;
}

}  // namespace

TfrmJII030::TfrmJII030(QWidget* parent) : TfrmZZI020(parent, u"frmJII030"_s) {
    setWindowTitle(u"패키지/할인권/교환권 쿠폰발행 및 출력"_s);
    for (QWidget* button : {static_cast<QWidget*>(bbtAdd), static_cast<QWidget*>(bbtDelete)}) {
        button->hide();
        button->setEnabled(false);
    }

    const LookupField master = addSearchLookup(panSearch, u"패키지마스타번호"_s, u"edt_pkg_master_no"_s, 10,
                                               u"bbt_pkg_master_no"_s, u"lbl_pkg_master_no"_s);
    master.assignTo(edt_pkg_master_no, bbt_pkg_master_no, lbl_pkg_master_no);
    setTypingLimit(edt_pkg_master_no, 4);  // the number comes from the button beside it
    const LookupField package = addSearchLookup(panSearch, u"패키지번호"_s, u"edt_search_pakage_no"_s, 10,
                                                u"bbt_search_pakage_no"_s, u"wlbl_search_pakage_name"_s);
    package.assignTo(edt_search_pakage_no, bbt_search_pakage_no, wlbl_search_pakage_name);
    // The package look-up is hidden but still in use: both print runs read their title from its
    // name label.
    for (QWidget* hidden : {static_cast<QWidget*>(package.caption), static_cast<QWidget*>(package.edit),
                            static_cast<QWidget*>(package.help), static_cast<QWidget*>(package.name)})
        hidden->hide();

    // Top: remarks and printer; below: ranges on the left, coupons on the right.
    auto* settings = new QFrame(panMain);
    settings->setObjectName(u"panPrint"_s);
    FormRows rows(settings, 70);
    Edit1 = remarkEdit(settings, u"Edit1"_s);
    Edit2 = remarkEdit(settings, u"Edit2"_s);
    Edit3 = remarkEdit(settings, u"Edit3"_s);
    rows.line(u"출력 비고"_s, {Edit1});
    rows.line(QString(), {Edit2});
    rows.line(QString(), {Edit3});
    cbbComPort = settingCombo(settings, u"cbbComPort"_s,
                              {u"COM1"_s, u"COM2"_s, u"COM3"_s, u"COM4"_s, u"COM5"_s, u"COM6"_s, u"COM7"_s, u"COM8"_s},
                              u"COM1"_s);
    cbbComRate = settingCombo(settings, u"cbbComRate"_s,
                              {u"2400"_s, u"4800"_s, u"9600"_s, u"19200"_s, u"38400"_s, u"57600"_s, u"115200"_s},
                              u"9600"_s);
    RdGPrint = new QGroupBox(u"프린트선택"_s, settings);
    RdGPrint->setObjectName(u"RdGPrint"_s);
    auto* choice = new QHBoxLayout(RdGPrint);
    choice->setContentsMargins(6, 0, 6, 0);
    rbBoca = new QRadioButton(u"BOCA"_s, RdGPrint);
    rbBoca->setObjectName(u"rbBoca"_s);
    rbTsp700 = new QRadioButton(u"TSP 700"_s, RdGPrint);
    rbTsp700->setObjectName(u"rbTsp700"_s);
    rbBoca->setChecked(true);
    choice->addWidget(rbBoca);
    choice->addWidget(rbTsp700);
    rows.line(u"출력 포트"_s, {cbbComPort, makeCaption(settings, u"전송 속도"_s), cbbComRate, RdGPrint});

    // The cast is unchecked, so panMain must have a box layout. The ranges grid leaves that layout
    // but stays a child of panMain, then shares a row with the coupons at 3 to 2: of 1000 pixels,
    // about 600 and 400.
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    mainLayout->removeWidget(rgrGrid);
    auto* lists = new QHBoxLayout;
    lists->setSpacing(4);
    lists->addWidget(rgrGrid, 3);
    rgr_Grid1 = new DataGrid(panMain);
    rgr_Grid1->setObjectName(u"rgr_Grid1"_s);
    lists->addWidget(rgr_Grid1, 2);
    rgr_Grid2 = new DataGrid(panMain);
    rgr_Grid2->setObjectName(u"rgr_Grid2"_s);
    rgr_Grid2->hide();
    mainLayout->addWidget(settings);
    mainLayout->addLayout(lists, 1);

    struct Col {
        const char* field;
        const char* title;  // nullptr: hidden
        int width;
    };
    static const Col ranges[] = {
        {"PAKAGE_NO", nullptr, 0},          {"COUPON_NO_FROM", "쿠폰번호(F)", 95}, {"COUPON_NO_TO", "쿠폰번호(T)", 95},
        {"CNT", "매수", 60},                 {"USE_DATE_FROM", "사용기간(F)", 85},
        {"USE_DATE_TO", "사용기간(T)", 85}, {"C_PRINT1", nullptr, 0},          {"C_PRINT2", nullptr, 0},
        {"C_PRINT3", nullptr, 0},           {"C_PRINT4", nullptr, 0},          {"C_PRINT5", nullptr, 0},
    };
    for (const Col& c : ranges) {
        GridColumn column(QLatin1String(c.field), c.title ? QString::fromUtf8(c.title) : QString(), c.width);
        if (!c.title) column.hide();
        if (qstrcmp(c.field, "CNT") == 0) column.align(Qt::AlignRight).type(GridDataType::Long).format(u"#,##0"_s);
        rgrGrid->addColumn(column);
    }
    // The rest of the class addresses these columns by position: 0 the print flag, 1 the coupon
    // number, 2 the sale flag. Moving a column means changing LoadRangeCoupons, both mark-all
    // handlers, the save and couponsToPrint.
    rgr_Grid1->addColumn(GridColumn(u"PRINTYN"_s, u"출력Y/N"_s, 60).checkBox(u"Y"_s, u"N"_s));
    rgr_Grid1->addColumn(GridColumn(u"COUPON_NO"_s, u"쿠폰번호"_s, 100).lock());
    rgr_Grid1->addColumn(GridColumn(u"SALE_YN"_s, u"판매Y/N"_s, 60).checkBox(u"Y"_s, u"N"_s));
    rgr_Grid1->setAllowInsert(false);
    rgr_Grid1->setAllowDelete(false);
    rgr_Grid2->addColumn(GridColumn(u"UPJANG_NAME"_s, u"영업장"_s, 120).bytes(0));
    rgr_Grid2->addColumn(GridColumn(u"MENU_NAME"_s, u"품목"_s, 160).bytes(0));
    rgr_Grid2->addColumn(GridColumn(u"QTY"_s, u"수량"_s, 50).bytes(0));
    rgr_Grid2->addColumn(GridColumn(u"PAKAGE_SEQ"_s, QString(), 0).hide());
    rgr_Grid2->setReadOnly(true);

    bbtPrint = makeButton(u"bbtPrint"_s, u"출력"_s, panButtons);
    bbtallprint = makeButton(u"bbtallprint"_s, u"전체출력"_s, panButtons);
    bbtallsale = makeButton(u"bbtallsale"_s, u"전체판매"_s, panButtons);
    for (QPushButton* button : {bbtPrint, bbtallprint, bbtallsale}) addBarButton(button);

    comComPort = new TicketPrinter(this);
    comComPort->setObjectName(u"comComPort"_s);
    prcProc.setProcName(u"PR_JII030_01"_s);
    // A coupon's key is package plus number, but the coupon grid has no package column. The lambda
    // takes the package from the current row of the ranges grid and gives an empty text when no
    // row is chosen.
    RecordKey::inGrid(this, rgr_Grid1, u"JI020MS"_s,
                      {{u"PAKAGE_NO"_s, {}, nullptr, [this] {
                           const int row = rgrGrid->currentRow();
                           return row < 0 ? QString() : rgrGrid->cellText(row, u"PAKAGE_NO"_s);
                       }},
                       {u"COUPON_NO"_s, u"COUPON_NO"_s}});

    onClick(bbt_pkg_master_no, [this] { bbt_pkg_master_noClick(bbt_pkg_master_no); });
    onClick(bbtPrint, [this] { bbtPrintClick(bbtPrint); });
    onClick(bbtallprint, [this] { bbtallprintClick(bbtallprint); });
    onClick(bbtallsale, [this] { bbtallsaleClick(bbtallsale); });
    // Loading a range rethrows database errors, and Qt does not support exceptions leaving a slot,
    // so the handler runs inside guard.
    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { guard([&] { rgrGridRowChange(row); }); });
    connect(cbbComPort, &QComboBox::currentTextChanged, this, [this] { guard([this] { applyPortSettings(); }); });
    connect(cbbComRate, &QComboBox::currentTextChanged, this, [this] { guard([this] { applyPortSettings(); }); });
    connect(rbBoca, &QRadioButton::toggled, this, [this] { guard([this] { applyPortSettings(); }); });
    // The defaults were chosen before the signals were connected, so none of them has reached the
    // printer object yet. This call hands it COM1, 9600 and the Boca model.
    applyPortSettings();
}

void TfrmJII030::applyPortSettings() {
    comComPort->setPortName(cbbComPort->currentText());
    comComPort->setBaudRate(cbbComRate->currentText().toInt());
    comComPort->setModel(rbBoca->isChecked() ? TicketPrinter::Model::Boca : TicketPrinter::Model::Star);
}

// A print run waits for the printer with the screen alive: nothing may change the lists or free
// the screen under it.
void TfrmJII030::refuseWhilePrinting() const {
    // Callers carry on right after this call, so silentAbort has to leave their handler; a plain
    // return here would let the action run during printing.
    if (m_printing) silentAbort();
}

// ------------------------------------------------------------------ search and lists

void TfrmJII030::bbt_pkg_master_noClick(QObject*) {
    QString number, name, kind;
    PickPackageMaster(number, name, kind);
    edt_pkg_master_no->setText(number);
    lbl_pkg_master_no->setText(name);
}

void TfrmJII030::bbtSearchClick(QObject* sender) {
    refuseWhilePrinting();
    if (edt_pkg_master_no->text().trimmed().isEmpty()) {
        ShowInfo(u"검색 조건을 입력하십시오."_s);
        edt_pkg_master_no->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
    TfrmZZI020::bbtSearchClick(sender);
    cdsGrid.close();
    qryGrid.setSql(kRangesSql);
    qryGrid.setParam(u"PAKAGE_NO"_s, edt_pkg_master_no->text().trimmed());
    try {
        // Lives inside the try block, so it is already destroyed when the catch below shows its
        // message.
        WaitCursor hourglass;
        cdsGrid.open();
    } catch (const DbError& e) {
        ShowError(kLoadFailed + e.message());
        throw;
    }
    const int from = cdsGrid.fieldIndex(u"COUPON_NO_FROM"_s), to = cdsGrid.fieldIndex(u"COUPON_NO_TO"_s);
    const int count = cdsGrid.fieldIndex(u"CNT"_s);
    const int useFrom = cdsGrid.fieldIndex(u"USE_DATE_FROM"_s), useTo = cdsGrid.fieldIndex(u"USE_DATE_TO"_s);
    for (int r = 0; r < cdsGrid.recordCount(); ++r) {
        // The serial is the seven characters after the first two, and both ends count. From
        // 7100001010 to 7100002000 the serials are 0000101 and 0000200, which gives 200 - 101 + 1
        // = 100 coupons; the tenth character plays no part. The number comes from the range's
        // ends, not from the coupons that exist, so the list on the right can be shorter.
        cdsGrid.setCell(r, count, serialOf(cdsGrid.cellText(r, to)) - serialOf(cdsGrid.cellText(r, from)) + 1);
        // The dashed form is written into the data set itself, before the grid is reloaded from
        // it, and so also reaches the tickets through validUntil.
        cdsGrid.setCell(r, useFrom, DashDate(cdsGrid.cellText(r, useFrom)));
        cdsGrid.setCell(r, useTo, DashDate(cdsGrid.cellText(r, useTo)));
    }
    rgrGrid->reloadRecordSet();
    if (cdsGrid.isEmpty()) {
        // An empty result goes through the cancel handler, because the coupons and contents of an
        // earlier search are still in their grids and could otherwise be printed or saved.
        bbtCancelClick(bbtCancel);
        return;
    }
    rgrGrid->setCurrentRow(0);
    // Called directly, so that loading the first range does not depend on setCurrentRow signalling
    // a change.
    rgrGridRowChange(0);
    rgrGrid->setFocus(Qt::OtherFocusReason);
}

void TfrmJII030::rgrGridRowChange(int row) {
    if (bbtCancel->hasFocus() || bbtClose->hasFocus()) return;
    if (row < 0 || row >= cdsGrid.recordCount()) return;
    auto value = [&](const char* field) { return cdsGrid.cellText(row, cdsGrid.fieldIndex(QLatin1String(field))); };
    // The ticket title, the label of the hidden package search, stays empty.
    const QString package = value("PAKAGE_NO");
    // Ranges of one package share their contents, so these are read only when the package differs
    // from the one loaded last. Going through rows of packages A, A and B, the query runs at the
    // first and the third. The coupons are read again at every change.
    if (package != m_contentsPackage) LoadPackageContents(package);
    LoadRangeCoupons(package, value("COUPON_NO_FROM"), value("COUPON_NO_TO"));
    // Text typed into the remark lines is used for printing only and lasts until the next row
    // change, which overwrites it with the remarks of the new range.
    Edit1->setText(value("C_PRINT1"));
    Edit2->setText(value("C_PRINT2"));
    Edit3->setText(value("C_PRINT3"));
}

void TfrmJII030::LoadRangeCoupons(const QString& packageNo, const QString& from, const QString& to) {
    rgr_Grid1->clearRows();
    // Remembers whose coupons are listed; the save sends this package, not that of whichever range
    // row is current by then. The list is emptied before the query, so a failure leaves no coupons
    // of another range under this number.
    m_couponsPackage = packageNo;
    SqlQuery query;
    query.setSql(kCouponsSql);
    query.setParam(u"PAKAGE_NO"_s, packageNo);
    query.setParam(u"COUPON_FROM"_s, from);
    query.setParam(u"COUPON_TO"_s, to);
    try {
        query.open();
    } catch (const DbError& e) {
        ShowError(kLoadFailed + e.message());
        throw;
    }
    for (int r = 0; r < query.recordCount(); ++r) {
        if (query.cellText(r, 1).isEmpty()) continue;
        // The check box knows only Y and N, so a blank or any other value counts as not sold. The
        // print flag starts as N, which means that marks do not survive a change of range.
        const QString sale = query.cellText(r, 2) == u"Y" ? u"Y"_s : u"N"_s;
        rgr_Grid1->appendRow({u"N"_s, query.cellText(r, 1), sale});
    }
}

void TfrmJII030::LoadPackageContents(const QString& packageNo) {
    rgr_Grid2->clearRows();
    // Cleared before the query and set once the rows are in. If the query fails it stays empty,
    // and the next row change tries again instead of taking the emptied grid for loaded contents.
    m_contentsPackage.clear();
    SqlQuery query;
    query.setSql(kContentsSql);
    query.setParam(u"PAKAGE_NO"_s, packageNo);
    try {
        query.open();
    } catch (const DbError& e) {
        ShowError(kLoadFailed + e.message());
        throw;
    }
    rgr_Grid2->appendRecords(query);
    m_contentsPackage = packageNo;
}

void TfrmJII030::bbtCancelClick(QObject* sender) {
    refuseWhilePrinting();
    rgr_Grid1->post();
    TfrmZZI020::bbtCancelClick(sender);
    cdsGrid.close();
    rgr_Grid1->clearRows();
    rgr_Grid2->clearRows();
    m_couponsPackage.clear();
    // Has to be cleared together with the rows of rgr_Grid2: with the old number left here, a new
    // search for the same package would skip LoadPackageContents and the tickets would have no
    // items.
    m_contentsPackage.clear();
    wlbl_search_pakage_name->clear();
    edt_search_pakage_no->clear();
}

void TfrmJII030::bbtCloseClick(QObject* sender) {
    refuseWhilePrinting();
    TfrmZZI020::bbtCloseClick(sender);
}

void TfrmJII030::FormCloseQuery(bool& canClose) {
    if (m_printing) {
        canClose = false;
        return;
    }
    TfrmZZI020::FormCloseQuery(canClose);
}

// ------------------------------------------------------------------ flags and save

void TfrmJII030::bbtallprintClick(QObject*) {
    requireUsable(bbtallprint);
    refuseWhilePrinting();
    rgr_Grid1->post();
    for (int r = 0; r < rgr_Grid1->rowCount(); ++r) rgr_Grid1->setCell(r, 0, u"Y"_s);
}

void TfrmJII030::bbtallsaleClick(QObject*) {
    requireUsable(bbtallsale);
    refuseWhilePrinting();
    rgr_Grid1->post();
    // Changes the grid only; the flags are sent by bbtSaveClick, and only for the range now
    // listed.
    for (int r = 0; r < rgr_Grid1->rowCount(); ++r) rgr_Grid1->setCell(r, 2, u"Y"_s);
}

// Every coupon of the list is sent, changed or not, each call by itself: a refusal stops the list,
// and the coupons sent before it stay saved.
void TfrmJII030::bbtSaveClick(QObject* sender) {
    refuseWhilePrinting();
    rgr_Grid1->post();
    TfrmZZI020::bbtSaveClick(sender);
    if (!AskYesNo(u"자료를 저장 하시겠습니까?"_s)) return;
    runSave(false, [this] {
        WaitCursor hourglass;
        for (int r = 0; r < rgr_Grid1->rowCount(); ++r) {
            // One procedure object serves every coupon, so the values of the previous call are
            // cleared before new ones are set.
            prcProc.clearValues();
            prcProc.setParam(u"APAKAGE_NO"_s, m_couponsPackage);
            prcProc.setParam(u"ACOUPON_NO"_s, rgr_Grid1->cellText(r, 1));
            prcProc.setParam(u"ASALE_YN"_s, rgr_Grid1->cellText(r, 2));
            prcProc.setParam(u"AU_EMP_NO"_s, userId);
            prcProc.setParam(u"AU_IP"_s, localIP);
            prcProc.setParam(u"AEDITSTATUS"_s, u"1"_s);
            try {
                prcProc.execProc();
            } catch (...) {
                // Selects the coupon that failed before the error goes on to runSave. With five
                // coupons and a failure at the third, two have been saved, the third is selected
                // and the last two are not sent.
                rgr_Grid1->setCurrentRow(r);
                throw;
            }
        }
    }, [](const QString& text) { ShowError(u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + text); });
    rgr_Grid1->resetRowStates();
    ShowInfo(u"자료를 정상적으로 저장했습니다."_s);
}

// ------------------------------------------------------------------ printing

QList<TfrmJII030::Item> TfrmJII030::items() const {
    // Copies the hidden grid into plain values that later changes of the screen cannot touch. The
    // quantity stays text: the Boca run turns it into a number of tickets, the Star run prints it
    // as it stands.
    QList<Item> out;
    for (int r = 0; r < rgr_Grid2->rowCount(); ++r)
        out.append({rgr_Grid2->cellText(r, 0), rgr_Grid2->cellText(r, 1), rgr_Grid2->cellText(r, 2)});
    return out;
}

QStringList TfrmJII030::couponsToPrint() const {
    QStringList out;
    for (int r = 0; r < rgr_Grid1->rowCount(); ++r)
        if (rgr_Grid1->cellText(r, 0) == u"Y") out.append(rgr_Grid1->cellText(r, 1));
    return out;
}

// USE_DATE_TO of the chosen range, as the ranges grid shows it ("yyyy-mm-dd").
QString TfrmJII030::validUntil() const {
    // The grid row is used as the record number, so grid and data set must keep the same order.
    // Without a chosen range the date is empty.
    const int row = rgrGrid->currentRow();
    if (row < 0 || row >= cdsGrid.recordCount()) return {};
    return cdsGrid.cellText(row, cdsGrid.fieldIndex(u"USE_DATE_TO"_s));
}

void TfrmJII030::bbtPrintClick(QObject*) {
    requireUsable(bbtPrint);
    refuseWhilePrinting();
    rgr_Grid1->post();
    // The printer's settings hold for the whole run.
    const QList<QWidget*> settings{cbbComPort, cbbComRate, RdGPrint};
    for (QWidget* setting : settings) setting->setEnabled(false);
    m_printing = true;
    // Runs on a return and on an exception alike, so the settings cannot stay locked. The refusal
    // above has to come before this guard exists: a second click then leaves without clearing the
    // flag of the run in progress.
    const auto done = qScopeGuard([this, settings] {
        m_printing = false;
        for (QWidget* setting : settings) setting->setEnabled(true);
    });
    if (rbBoca->isChecked())
        PrintTicketsBoca();
    else
        PrintTicketsStar();
}

// One ticket per unit of every item of every coupon marked for printing; the coupon's last
// ticket ends with the full cut. The lists are taken before the first wait, so that nothing
// the screen does meanwhile changes what is printed.
void TfrmJII030::PrintTicketsBoca() {
    const QStringList coupons = couponsToPrint();
    const QList<Item> contents = items();
    Boca::Ticket ticket;
    ticket.title = wlbl_search_pakage_name->text();
    ticket.validUntil = validUntil();
    ticket.remarks[0] = Edit1->text();
    ticket.remarks[1] = Edit2->text();
    ticket.remarks[2] = Edit3->text();

    // Numbers the tickets through the whole run and does not restart per coupon: two coupons of
    // three tickets each get 1 to 6.
    int counter = 0;
    int printed = 0;
    const auto finish = qScopeGuard([&] {
        // Only tickets that went out count: a run whose printer never got ready completed nothing.
        if (printed > 1) ShowInfo(u"출력이 완료되었습니다."_s);
        // Closes the port on every way out, including the early return after a failed send.
        comComPort->close();
    });
    if (!comComPort->open()) ShowError(u"프린터 포트를 열 수 없습니다."_s);

    for (const QString& coupon : coupons) {
        ticket.couponNo = coupon;
        for (qsizetype i = 0; i < contents.size(); ++i) {
            const Item& item = contents.at(i);
            // Text that is not a number gives 0, and the loop below then prints no ticket for the
            // item. Room lines carry the quantity 1 from kContentsSql, since their number of rooms
            // is already part of the name.
            const int quantity = item.quantity.trimmed().toInt();
            for (int unit = 1; unit <= quantity; ++unit) {
                ++counter;
                bool ready = false;
                for (int attempt = 0; attempt < 4 && !ready; ++attempt) ready = comComPort->BocaWaitReady();
                if (!ready) break;
                ticket.outletName = item.outlet;
                ticket.itemName = item.name;
                ticket.counter = counter;
                // True for the last unit of the last item. With two items of quantity 2 and 1, the
                // first two tickets of a coupon get false and the third, with i = 1 and unit = 1,
                // gets true.
                ticket.lastOfCoupon = i == contents.size() - 1 && unit == quantity;
                // A ticket can take several writes. One that fails ends the whole run, and its
                // ticket is not counted as printed.
                for (const QByteArray& bytes : Boca::ticketWrites(ticket)) {
                    if (!comComPort->send(bytes)) {
                        ShowError(u"프린터에서 알 수 없는 에러가 발생했습니다."_s);
                        return;
                    }
                }
                ++printed;
            }
        }
    }
}

// One ticket per coupon marked for printing, listing every item.
void TfrmJII030::PrintTicketsStar() {
    const QStringList coupons = couponsToPrint();
    const QList<Item> contents = items();
    const auto finish = qScopeGuard([this] { comComPort->CloseStarPort(); });
    if (!comComPort->OpenStarPort()) return;

    // The text is the same for every coupon, so it is built once. An item with outlet Cafe, name
    // Coffee and quantity 2 becomes the line "Cafe : Coffee/2".
    QString body = u"{Z}"_s + wlbl_search_pakage_name->text() + u"{S}\r \r"_s;
    for (const Item& item : contents) body += item.outlet + u" : "_s + item.name + u"/"_s + item.quantity + u"\r"_s;
    body += u" \r"_s + Edit1->text() + u"\r"_s + Edit2->text() + u"\r"_s + Edit3->text() + u"\r \r \r"_s;
    body += u"{X}유효기간 : "_s + validUntil() + u"{S}\r \r"_s;
    const QByteArray text = Cp949::encode(body);
    // Only the barcode differs between tickets. It is added after the text was encoded, so its
    // bytes do not pass through the CP949 conversion.
    for (const QString& coupon : coupons) comComPort->SendStarText(text + Star::couponBarcode(coupon) + '\r', 3, false);
}
