/*
 * Turns one ski menu into a set of priced menu entries, by season and by weekday or weekend, and
 * saves them together. The menu comes in through the global skiBatchEntry, which has to be filled
 * before the dialog is built. Its outlet's seasons fill the upper grid; a normal price typed in
 * the header fills that class's price column from the season rates; the create button turns the
 * chosen seasons into rows of the lower grid, and the apply button saves exactly those rows. Later
 * changes in the upper grid therefore count only after creating again, and cancelling starts over
 * from freshly read rates.
 */
#include "masters/JZH005.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "masters/MenuEntry.h"
#include "masters/SkiMenus.h"
#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

// Read again on each load, price calculation and row creation, not copied into the dialog, so it
// has to keep the same menu for as long as the dialog is open.
SkiBatchEntry skiBatchEntry;

namespace {

// Columns of the season grid.
enum SeasonColumn { kSeasonText, kWeekdayPrice, kWeekendPrice, kRate, kChosen, kSeasonCode, kSeasonName };

// Shown both when the seasons are loaded and when a normal price is entered, as the outlet's rate
// column is looked up anew each time.
const QString kNoRates = QStringLiteral("현재 지원되는 할인율이 없습니다. 확인하십시오!");
const QString kMissingRate = QStringLiteral(
    "할인 적용 업장으로 등록은 되어 있으나 할인율이 등록되어 있지 않습니다.\r전산실에 문의 하십시오.");

// A name label holding a text handed over, at a fixed width when one is given.
QLabel* shownLabel(QWidget* parent, const QString& name, const QString& text, int width) {
    QLabel* label = makeNameLabel(parent, name);
    label->setText(text);
    // A width of 0 leaves the label free to take the space the layout gives it, as the two name
    // labels do.
    if (width > 0) label->setFixedWidth(width);
    return label;
}

NumberEdit* priceEdit(QWidget* parent, const QString& name) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("#,##0"));
    // 0 stands for "no price given": bbtCreateClick makes no rows for a class whose field still
    // holds it.
    edit->setValue(0);
    edit->setFixedWidth(100);
    return edit;
}

}  // namespace

TfrmJZH005::TfrmJZH005(QWidget* parent) : TfrmZZH000(parent, QStringLiteral("frmJZH005")) {
    setWindowTitle(QStringLiteral("스키 메뉴 일괄 처리"));
    resize(900, 600);
    bbtOK->hide();
    // Hiding the button does not switch off its hot key, so the menu action is disabled as well.
    popHotkey->findChild<QAction*>(QStringLiteral("popHotkeyOK"))->setEnabled(false);
    setOkIsDefault(false);

    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(8, 8, 8, 4);

    auto* header = new QFrame(panMain);
    header->setObjectName(QStringLiteral("panHeader"));
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    lbl_upjang_code = shownLabel(header, QStringLiteral("lbl_upjang_code"), skiBatchEntry.outletCode, 60);
    lbl_upjang_name = shownLabel(header, QStringLiteral("lbl_upjang_name"), skiBatchEntry.outletName, 0);
    lbl_menu_code = shownLabel(header, QStringLiteral("lbl_menu_code"), skiBatchEntry.menuCode, 80);
    lbl_menu_name = shownLabel(header, QStringLiteral("lbl_menu_name"), skiBatchEntry.menuName, 0);
    grid->addWidget(makeCaption(header, QStringLiteral("영    업    장")), 0, 0);
    grid->addWidget(lbl_upjang_code, 0, 1);
    grid->addWidget(lbl_upjang_name, 0, 2);
    grid->addWidget(makeCaption(header, QStringLiteral("메           뉴")), 1, 0);
    grid->addWidget(lbl_menu_code, 1, 1);
    grid->addWidget(lbl_menu_name, 1, 2);

    // The focus goes 생성, weekday price, weekend price, 적용, 취소.
    bbtCreate = makeActionButton(header, QStringLiteral("bbtCreate"), QStringLiteral(" 생 성"), 85);
    // Qt's default tab order is the order in which widgets are created, so these constructions
    // have to stay in this sequence, although the layouts below place them differently.
    edt_unit_amt1 = priceEdit(header, QStringLiteral("edt_unit_amt1"));
    edt_unit_amt2 = priceEdit(header, QStringLiteral("edt_unit_amt2"));
    bbtStart = makeActionButton(header, QStringLiteral("bbtStart"), QStringLiteral(" 적  용"), 85);
    bbtCancel = makeActionButton(header, QStringLiteral("bbtCancel"), QStringLiteral(" 취 소"), 85);
    auto* prices = new QHBoxLayout;
    prices->addWidget(makeCaption(header, QStringLiteral("주중  정상가")));
    prices->addWidget(edt_unit_amt1);
    prices->addWidget(makeCaption(header, QStringLiteral("원")));
    prices->addSpacing(12);
    prices->addWidget(makeCaption(header, QStringLiteral("주말  정상가")));
    prices->addWidget(edt_unit_amt2);
    prices->addWidget(makeCaption(header, QStringLiteral("원")));
    prices->addStretch(1);
    grid->addLayout(prices, 2, 0, 1, 3);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(bbtCreate);
    buttons->addWidget(bbtStart);
    buttons->addWidget(bbtCancel);
    grid->addLayout(buttons, 0, 3, 3, 1);
    grid->setColumnStretch(2, 1);
    layout->addWidget(header);

    buildGrids();
    QGroupBox* seasons = makeGroupBox(panMain, QStringLiteral("grbSeason"), QStringLiteral("요 금 적 용"));
    (new QVBoxLayout(seasons))->addWidget(rgr_Grid);
    QGroupBox* menus = makeGroupBox(panMain, QStringLiteral("grbMenu"), QStringLiteral("메 뉴 적 용"));
    (new QVBoxLayout(menus))->addWidget(rgr_FGrid);
    layout->addWidget(seasons, 2);
    layout->addWidget(menus, 3);

    prbSave = new QProgressBar(panMain);
    prbSave->setObjectName(QStringLiteral("prbSave"));
    prbSave->setRange(0, 100);
    prbSave->setValue(0);
    layout->addWidget(prbSave);

    // edt_unit_amtExit can end through silentAbort, so the slot runs it inside guard.
    for (NumberEdit* edit : {edt_unit_amt1, edt_unit_amt2})
        connect(edit, &NumberEdit::valueEdited, this, [this, edit] { guard([this, edit] { edt_unit_amtExit(edit); }); });
    onClick(bbtCreate, [this] { bbtCreateClick(bbtCreate); });
    onClick(bbtStart, [this] { bbtStartClick(bbtStart); });
    onClick(bbtCancel, [this] { bbtCancelClick(bbtCancel); });
    m_proc.setProcName(QStringLiteral("PR_JBI000_ALL"));
}

// The columns of rgr_Grid are addressed by position and have to be added in the order of
// SeasonColumn. Those of rgr_FGrid are filled by field name, so their order is free.
void TfrmJZH005::buildGrids() {
    rgr_Grid = new DataGrid(panMain);
    rgr_Grid->setObjectName(QStringLiteral("rgr_Grid"));
    rgr_Grid->addColumn(GridColumn(QStringLiteral("SEASON_TEXT"), QStringLiteral("구       분"), 180).bytes(0).lock());
    // The first two characters of these titles are more than display text: addResultRow cuts them
    // off as the class name of the created rows, so "주중 적용금액" yields "주중".
    for (const auto& [field, title] : {std::pair{"WEEKDAY_AMT", "주중 적용금액"}, std::pair{"WEEKEND_AMT", "주말 적용금액"}})
        rgr_Grid->addColumn(GridColumn(QLatin1String(field), QString::fromUtf8(title), 110)
                                .type(GridDataType::Float)
                                .format(QLatin1String(kSkiPriceFormat))
                                .number(2)
                                .align(Qt::AlignRight));
    rgr_Grid->addColumn(GridColumn(QStringLiteral("RATE"), QStringLiteral("적용 할인율"), 80).align(Qt::AlignHCenter).lock());
    rgr_Grid->addColumn(GridColumn(QStringLiteral("CHOSEN"), QStringLiteral("수정여부"), 60).checkBox());
    // The code and the name are also kept apart in hidden columns, so that matching rates and
    // creating rows need not split the combined text of the first column.
    rgr_Grid->addColumn(GridColumn(QStringLiteral("SEASON_CODE"), {}, 0).bytes(0).hide());
    rgr_Grid->addColumn(GridColumn(QStringLiteral("SEASON_NAME"), {}, 0).bytes(0).hide());
    rgr_Grid->setAllowInsert(false);
    rgr_Grid->setAllowDelete(false);
    // An amount typed over a season's price chooses the season.
    connect(rgr_Grid, &DataGrid::valueChanged, this, [this](int row, int column) {
        // Only the price columns react. A change of the check box itself passes by, so a season
        // can still be unchosen.
        if (column == kWeekdayPrice || column == kWeekendPrice) rgr_Grid->setCell(row, kChosen, QStringLiteral("1"));
    });

    rgr_FGrid = new DataGrid(panMain);
    rgr_FGrid->setObjectName(QStringLiteral("rgr_FGrid"));
    AddSkiMenuListColumns(rgr_FGrid,
                          {{"UPJANG_CODE", "영업장코드", 70}, {"UPJANG_NAME", "영업장 명", 110}, {"MENU_CODE", "메뉴코드", 80},
                           {"MENU_NAME", "메뉴 명", 150}, {"MENU_SHORT_NAME", "메뉴단축명", 100}, {"UNIT_AMT", "판매단가", 80},
                           {"MENU_ITEM1_NAME", "시즌구분", 80}, {"MENU_ITEM2_NAME", "휴일구분", 70},
                           {"TICKET_KIND_NAME", "권종", 70}, {"DAESO_NAME", "대/소 구분", 70}},
                          false);
    // These rows are made by bbtCreateClick from the season grid, so prices are corrected there
    // and the rows created again.
    rgr_FGrid->setReadOnly(true);
    rgr_FGrid->setRowSelect(true);
    rgr_FGrid->setMultiSelect(true);
    rgr_FGrid->setFooterRowCount(1);
    rgr_FGrid->setFooterTitle(0, QStringLiteral("건 수:"));
    rgr_FGrid->setFooter(0, 0, FooterKind::Count, QStringLiteral("#,##0"));
}

void TfrmJZH005::FormCreate() {
    TfrmZZH000::FormCreate();
    LoadSeasonRates();
    bbtCreate->setFocus(Qt::OtherFocusReason);
}

// Every season of the outlet's rates, each chosen. An outlet without a rate column has none.
void TfrmJZH005::LoadSeasonRates() {
    // The labels are set here as well as in the constructor because bbtCancelClick also comes
    // through here.
    lbl_upjang_code->setText(skiBatchEntry.outletCode);
    lbl_upjang_name->setText(skiBatchEntry.outletName);
    lbl_menu_code->setText(skiBatchEntry.menuCode);
    lbl_menu_name->setText(skiBatchEntry.menuName);
    rgr_Grid->clearRows();
    const QString column = FindOutletRateColumn(skiBatchEntry.outletCode);
    if (column.isEmpty()) {
        ShowInfo(kNoRates);
        return;
    }
    // The leading :: is needed: inside the class the plain name finds this method, which hides the
    // free function that reads the rates. The values follow SeasonColumn; a rate of "30" is shown
    // as "30%", and both prices start empty, so a season gives no rows until it has one.
    for (const SeasonRate& season : ::LoadSeasonRates(column))
        rgr_Grid->appendRow({season.code + QStringLiteral(" : ") + season.name, {}, {}, season.rate + u'%',
                             QStringLiteral("1"), season.code, season.name});
}

// The season prices of one class follow its normal price. The rates are read again, so that
// the prices follow the codes as they are now; a season is matched by its code.
void TfrmJZH005::edt_unit_amtExit(NumberEdit* sender) {
    const bool weekday = sender == edt_unit_amt1;
    // A refused amount goes back to 0, so the class counts as not given. The season prices
    // calculated from an earlier amount stay in the grid, but bbtCreateClick passes them over
    // while the field is 0.
    if (sender->wholeValue() <= 0) {
        ShowInfo(QStringLiteral("최소 금액이 \"0\" 원 이상이어야 합니다."));
        sender->setValue(0);
        return;
    }
    applyRates(weekday ? kWeekdayPrice : kWeekendPrice, double(sender->wholeValue()));
    // The focus is moved on only while the field still has it. When the user has already gone to
    // another control, it stays there.
    if (sender->hasFocus()) (weekday ? static_cast<QWidget*>(edt_unit_amt2) : bbtCreate)->setFocus(Qt::TabFocusReason);
}

// Prices one column for every season row, chosen or not, and replaces amounts typed by hand. A
// special price for one season therefore has to be typed after the normal price. The first season
// without a usable rate ends the handler, so the focus does not move on.
void TfrmJZH005::applyRates(int priceColumn, double normalPrice) {
    const QString column = FindOutletRateColumn(skiBatchEntry.outletCode);
    if (column.isEmpty()) {
        ShowInfo(kNoRates);
        silentAbort();
    }
    QHash<QString, QString> rates;
    // Should a code occur twice, the later rate replaces the earlier one.
    for (const SeasonRate& season : ::LoadSeasonRates(column)) rates.insert(season.code, season.rate);
    for (int row = 0; row < rgr_Grid->rowCount(); ++row) {
        const QString code = rgr_Grid->cellText(row, kSeasonCode);
        // A season no longer among the rates and a season with a blank rate both come out as empty
        // text and get the same message.
        const QString rateText = rates.value(code);
        if (rateText.isEmpty()) {
            ShowInfo(kMissingRate);
            silentAbort();
        }
        // The test below asks whether a number was parsed, not whether it is nonzero, so a rate of
        // 0 is accepted.
        const std::optional<int> rate = ParseRate(rateText);
        if (!rate) {
            ShowError(QStringLiteral("시즌 %1 의 할인율 \"%2\" 은(는) 정수가 아닙니다.").arg(code, rateText));
            silentAbort();
        }
        rgr_Grid->setCell(row, priceColumn, SkiSeasonPrice(normalPrice, *rate));
    }
}

// Two rows per chosen season, weekday first. A class whose normal price was not given, or a
// season left without a price of that class, gets no row: nothing would be sold at it.
void TfrmJZH005::bbtCreateClick(QObject*) {
    requireUsable(bbtCreate);
    // An edit still open in a cell is posted first, so that a price or check mark just entered
    // counts.
    rgr_Grid->post();
    const bool weekday = edt_unit_amt1->wholeValue() > 0;
    const bool weekend = edt_unit_amt2->wholeValue() > 0;
    if (!weekday && !weekend) {
        ShowInfo(QStringLiteral("주중/주말 적용 요금이 \"0\" 원이거나 \"0\" 보다 적은 금액입니다.\r적용 요금을 생성 할 수 없습니다."));
        return;
    }
    // Cleared only after the price test, so a refused press keeps the rows made before, while an
    // accepted one replaces them instead of adding to them. With both prices given, three chosen
    // seasons make at most six rows.
    rgr_FGrid->clearRows();
    for (int row = 0; row < rgr_Grid->rowCount(); ++row) {
        if (rgr_Grid->cellText(row, kChosen) != u"1") continue;
        // The "1" and "2" go into MENU_ITEM2 as the code of the weekday and the weekend class, and
        // each has to stay paired with its own price column.
        if (weekday) addResultRow(row, QStringLiteral("1"), kWeekdayPrice);
        if (weekend) addResultRow(row, QStringLiteral("2"), kWeekendPrice);
    }
}

void TfrmJZH005::addResultRow(int seasonRow, const QString& holidayCode, int priceColumn) {
    // The price is taken from the season's cell, not worked out from the normal price, so an
    // amount typed over it is carried along. The test comes before appendRow, as otherwise a
    // season without a price would leave a blank row behind.
    const QVariant price = rgr_Grid->cellValue(seasonRow, priceColumn);
    if (price.isNull() || price.toDouble() <= 0) return;
    const SkiBatchEntry& e = skiBatchEntry;
    const int row = rgr_FGrid->appendRow();
    // The season and the class differ from row to row, along with the price; the remaining values
    // repeat the menu from skiBatchEntry.
    const QList<std::pair<const char*, QVariant>> cells{
        {"UPJANG_CODE", e.outletCode},          {"UPJANG_NAME", e.outletName},
        {"MENU_CODE", e.menuCode},              {"MENU_NAME", e.menuName},
        {"MENU_ENG_NAME", e.engName},           {"MENU_SHORT_NAME", e.shortName},
        {"UNIT_AMT", price},                    {"TAX_CALCU_CODE", e.taxCalcuCode},
        {"TAX_CALCU_NAME", e.taxCalcuName},     {"MENU_GUBUN_CODE", e.menuGubunCode},
        {"MENU_GUBUN_NAME", e.menuGubunName},   {"TAX_YN", e.taxYn},
        {"MENU_ITEM1", rgr_Grid->cellText(seasonRow, kSeasonCode)},
        {"MENU_ITEM1_NAME", rgr_Grid->cellText(seasonRow, kSeasonName)},
        {"MENU_ITEM2", holidayCode},
        // The class's name is the title of its price column: "주중" or "주말".
        {"MENU_ITEM2_NAME", rgr_Grid->columnTitle(priceColumn).left(2)},
        {"DISP_TIME_FROM", e.dispTimeFrom},     {"DISP_TIME_TO", e.dispTimeTo},
        {"DC_YN", e.dcYn},                      {"DC_CALCU_CODE", e.dcCalcuCode},
        {"DC_CALCU_NAME", e.dcCalcuName},       {"TICKET_TYPE", e.ticketType},
        {"TICKET_KIND", e.ticketKind},          {"TICKET_KIND_NAME", e.ticketKindName},
        {"DAESO_CODE", e.daesoCode},            {"DAESO_NAME", e.daesoName},
        {"TYPE_CODE_1", e.typeCode1},           {"TYPE_NAME_1", e.typeName1},
        {"TYPE_CODE_2", e.typeCode2},           {"TYPE_NAME_2", e.typeName2},
        {"TYPE_CODE_3", e.typeCode3},           {"TYPE_NAME_3", e.typeName3},
        {"USE_YN", e.useYn},
    };
    // Set by field name, so the order of this list need not match the order of the grid's columns.
    for (const auto& [field, value] : cells) rgr_FGrid->setCell(row, QLatin1String(field), value);
}

void TfrmJZH005::bbtStartClick(QObject*) {
    requireUsable(bbtStart);
    if (!AskYesNo(QStringLiteral("일괄처리 작업입니다. 현재 진행하고자 하는 업무가 맞습니까?\r"
                                 "[일괄 처리 작업 진행] -> \"예\"\r[일괄 처리 작업 중단] -> \"아니오\"")))
        return;
    setWorking(true);
    prbSave->setValue(0);
    const int rows = rgr_FGrid->rowCount();
    // An exception leaving runSave has to pass through here, as otherwise the controls would stay
    // disabled. It is thrown on afterwards, which skips the success steps below, so m_saved is not
    // set.
    try {
        WaitCursor wait;
        runSave(true, [&] {
            for (int row = 0; row < rows; ++row) {
                // Each entry is read back from the grid row, so what is saved is what the lower
                // grid shows, not the current state of the season grid or the price fields.
                SaveMenuEntry(m_proc, SkiMenuEntryFromRow(rgr_FGrid, row), QStringLiteral("U"));
                // Multiplied before dividing, as integer division would otherwise give 0 until the
                // last row: with 8 rows the first gives 100 / 8 = 12 and the last 100. Without
                // rows the loop body is not entered, so there is no division by 0.
                prbSave->setValue((row + 1) * 100 / rows);
            }
        }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    } catch (...) {
        prbSave->setValue(0);
        setWorking(false);
        throw;
    }
    m_saved = true;
    prbSave->setValue(100);
    ShowInfo(QStringLiteral("자료를 정상적으로 저장했습니다."));
    prbSave->setValue(0);
    setWorking(false);
}

void TfrmJZH005::bbtCancelClick(QObject*) {
    requireUsable(bbtCancel);
    // An open cell edit is closed before its row is removed.
    rgr_Grid->post();
    rgr_Grid->clearRows();
    rgr_FGrid->clearRows();
    // With both prices back at 0, bbtCreateClick refuses until a new normal price is entered.
    edt_unit_amt1->setValue(0);
    edt_unit_amt2->setValue(0);
    LoadSeasonRates();
}

void TfrmJZH005::setWorking(bool working) {
    // Every button that could start a second action is locked during the save, bbtClose included,
    // so the dialog cannot be closed with it halfway through.
    for (QWidget* control : {static_cast<QWidget*>(edt_unit_amt1), static_cast<QWidget*>(edt_unit_amt2),
                             static_cast<QWidget*>(bbtCreate), static_cast<QWidget*>(bbtStart),
                             static_cast<QWidget*>(bbtCancel), static_cast<QWidget*>(bbtClose)})
        control->setEnabled(!working);
}
