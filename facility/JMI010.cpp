/*
 * Maintains the table forecast of the BBQ slots in two ways: a grid in which single slots are
 * edited, and a panel that creates the slots of a whole period with one procedure call. A search
 * only fills in the two dates of the query and leaves the rest to the base class. Grid changes go
 * through prcProc and creation through prcCreate, each with its own parameters. The search and
 * creation periods start out equal but are read separately, so changing one does not move the
 * other.
 */
#include "facility/JMI010.h"
#include "framework/session/Session.h"
#include "facility/Bbq.h"
#include "framework/Clock.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/RecordKey.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TfrmJMI010* frmJMI010 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJMI010, frmJMI010)

namespace {

// Added to today's date for the end of both periods: a screen opened on 1 March proposes 1 March
// to 31 March.
constexpr int kDaysAhead = 30;

MaskEdit* dateEdit(QWidget* parent, const QString& name) {
    auto* edit = new MaskEdit(QStringLiteral("!9999/99/99;1; "), parent);
    edit->setObjectName(name);
    edit->setFixedWidth(84);
    return edit;
}

QString dashed(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace

TfrmJMI010::TfrmJMI010(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJMI010")) {
    setWindowTitle(QStringLiteral("BBQ 포케스팅 등록"));
    bbtAdd->hide();
    bbtDelete->hide();
    // The range helper creates the two edits and hands them back through assignTo; FormCreate and
    // the search depend on both pointers being set here.
    addDateRange(panSearch, QStringLiteral("영업일자"), QStringLiteral("med_sale_date"), QStringLiteral("med_sale_date_to"))
        .assignTo(med_sale_date, med_sale_date_to);

    // The creation panel belongs to search mode, like the search conditions.
    auto* create = new QFrame(this);
    create->setObjectName(QStringLiteral("panCreate"));
    create->setFrameShape(QFrame::StyledPanel);
    auto* line = new QHBoxLayout(create);
    line->setContentsMargins(6, 4, 6, 4);
    med_create_date = dateEdit(create, QStringLiteral("med_create_date"));
    med_create_date_to = dateEdit(create, QStringLiteral("med_create_date_to"));
    // The order of the entries matters: bbtCreateClick translates the selected index into a place
    // code, so a new or moved entry needs the same change in its list there.
    wcbPlaceCode = makeCombo(create, QStringLiteral("wcbPlaceCode"), {QStringLiteral("실내"), QStringLiteral("실외")}, ComboStart::NoChoice);
    wcbTimeCode = makeCombo(create, QStringLiteral("wcbTimeCode"), {QStringLiteral("1부"), QStringLiteral("2부"), QStringLiteral("3부")},
                            ComboStart::NoChoice);
    edt_TimeTerm = makeEdit(create, QStringLiteral("edt_TimeTerm"), 2, true);
    edt_TimeTerm->setFixedWidth(34);
    edt_TimeTerm->setText(QStringLiteral("30"));
    bbtCreate = makeActionButton(create, QStringLiteral("bbtCreate"), QStringLiteral("포케스팅 생성"), 110);
    for (QWidget* w : std::initializer_list<QWidget*>{makeCaption(create, QStringLiteral("생 성  일 자")), med_create_date,
                                                       makeCaption(create, QStringLiteral("~")), med_create_date_to,
                                                       makeCaption(create, QStringLiteral("장소")), wcbPlaceCode,
                                                       makeCaption(create, QStringLiteral("이용시간")), wcbTimeCode,
                                                       makeCaption(create, QStringLiteral("테이블수")), edt_TimeTerm, bbtCreate})
        line->addWidget(w);
    line->addStretch(1);
    // Inserting at the index of panMain puts the panel directly above the main area instead of at
    // the end of the layout.
    frameLayout->insertWidget(frameLayout->indexOf(panMain), create);

    const QColor editable(255, 255, 225);
    // Day, weekday, holiday and time part are locked, while place, table counts, use flag and
    // remarks can be edited. The colour loop below names the same five editable fields, so a
    // column that gains or loses its lock has to be changed there as well.
    rgrGrid->addColumn(GridColumn(QStringLiteral("SALE_DATE"), QStringLiteral("영업일자"), 75).align(Qt::AlignHCenter).bytes(8).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("YOIL"), QStringLiteral("요일"), 35).align(Qt::AlignHCenter).bytes(2).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("HOLIDAY_NAME"), QStringLiteral("휴일명"), 100).bytes(40).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("PLACE_GUBUN"), QStringLiteral("장소구분"), 60).align(Qt::AlignHCenter).bytes(1)
                           .pickList({QStringLiteral("I"), QStringLiteral("O")}));
    rgrGrid->addColumn(GridColumn(QStringLiteral("PLACE_NAME"), QString(), 10).hide().lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("USE_TIME"), QStringLiteral("이용시간"), 60).align(Qt::AlignHCenter).bytes(10).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("TOT_TABLE_CNT"), QStringLiteral("전체테이블수"), 85).type(GridDataType::Long).align(Qt::AlignRight).number());
    rgrGrid->addColumn(GridColumn(QStringLiteral("RE_TABLE_CNT"), QStringLiteral("잔여테이블"), 85).type(GridDataType::Long).align(Qt::AlignRight).number());
    rgrGrid->addColumn(GridColumn(QStringLiteral("USE_YN"), QStringLiteral("사용유무"), 60).align(Qt::AlignHCenter).bytes(1)
                           .pickList({QStringLiteral("Y"), QStringLiteral("N")}));
    rgrGrid->addColumn(GridColumn(QStringLiteral("REMARKS"), QStringLiteral("비고"), 200).bytes(100));
    for (const char* field : {"PLACE_GUBUN", "TOT_TABLE_CNT", "RE_TABLE_CNT", "USE_YN", "REMARKS"})
        rgrGrid->setColumnColor(rgrGrid->columnIndex(QLatin1String(field)), editable);

    // The booking entry screen runs the same forecast statement, so a change to its fields or
    // parameters affects both screens.
    qryQuery.setSql(Bbq::forecastSql());
    prcProc.setProcName(QStringLiteral("PR_JMI010_02"));
    // A slot moved onto a place the day already offers at that time part would overwrite that
    // slot's tables: the base refuses it.
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("JM010MS"),
                      {{QStringLiteral("SALE_DATE"), QStringLiteral("SALE_DATE")},
                       {QStringLiteral("PLACE_GUBUN"), QStringLiteral("PLACE_GUBUN")},
                       {QStringLiteral("USE_TIME"), QStringLiteral("USE_TIME")}});
    prcCreate.setProcName(QStringLiteral("PR_JMI010_01"));
    onClick(bbtCreate, [this] { bbtCreateClick(bbtCreate); });
}

// The base set-up runs first and the default dates are written after it, so the defaults are what
// the user finds in the edits.
void TfrmJMI010::FormCreate() {
    TfrmZZI080::FormCreate();
    const QDate today = Clock::now().date();
    for (MaskEdit* from : {med_sale_date, med_create_date}) from->setText(dashed(today));
    for (MaskEdit* to : {med_sale_date_to, med_create_date_to}) to->setText(dashed(today.addDays(kDaysAhead)));
}

// The parameters must be set before the base search is called, since that call uses the query.
void TfrmJMI010::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(QStringLiteral("DATE_FROM"), dateParam(med_sale_date));
    qryQuery.setParam(QStringLiteral("DATE_TO"), dateParam(med_sale_date_to));
    TfrmZZI080::bbtSearchClick(sender);
}

// The list is not searched again: the new slots show at the next search.
void TfrmJMI010::bbtCreateClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtCreate);
    // Follows the order of the place combo: index 0 gives "I" and index 1 gives "O". With nothing
    // chosen the index is -1, for which value() returns an empty string instead of failing, so the
    // procedure receives an empty place.
    const QStringList places = {QStringLiteral("I"), QStringLiteral("O")};
    runSave(true, [&] {
        WaitCursor hourglass;
        prcCreate.setParam(QStringLiteral("AFROM_DATE"), dateParam(med_create_date));
        prcCreate.setParam(QStringLiteral("ATO_DATE"), dateParam(med_create_date_to));
        prcCreate.setParam(QStringLiteral("APLACE_GUBUN"), places.value(wcbPlaceCode->currentIndex()));
        // The time part is passed as the displayed text, for example "1부", not as an index;
        // renaming a combo entry therefore changes the value sent to the procedure.
        prcCreate.setParam(QStringLiteral("ATIME_GUBUN"), wcbTimeCode->currentText());
        // Despite its name the edit holds the number of tables per slot, 30 unless the user
        // changes it, and its text is passed on without a check here.
        prcCreate.setParam(QStringLiteral("ATABLE_CNT"), edt_TimeTerm->text());
        prcCreate.setParam(QStringLiteral("AU_EMP_NO"), userId);
        prcCreate.setParam(QStringLiteral("AU_IP"), localIP);
        prcCreate.execProc();
    }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
}
