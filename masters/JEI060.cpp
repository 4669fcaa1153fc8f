/*
 * Shows the calendar days of a period in a grid and lets one day at a time be edited, saved or
 * deleted in the panel above it. A search fills the grid, a row change copies that row into the
 * panel, and a save or delete takes the date from the panel, calls a stored procedure and then
 * searches again from shortly before that day. The user's level decides which fields are open, and
 * it also decides whether a save writes the full day or the mark alone. Marks can also be picked
 * from a small character grid, or drawn for ten days at once and stored after a second
 * confirmation. Handlers stop early on bad input, so the checks have to stay ahead of the queries
 * and procedure calls.
 */
#include "masters/JEI060.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Numbering.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include <QBoxLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>

KAVO_REGISTER_SCREEN(TfrmJEI060)

namespace {

const QString kDateMask = QStringLiteral("!9999/99/99;1; ");
constexpr int kMarkCount = 10;    // days whose marks one generation draws
// Upper limit on draws, so that a source that keeps repeating itself cannot hold the loop forever.
// If draw returned the same index each time, one mark would be set and the other nine would stay
// empty after 1001 draws.
constexpr int kMaxDraws = 1001;
constexpr int kPickerColumns = 6;
// Eleven rows are the fewest that hold the 62 characters at six to a row, since ten rows hold 60.
// A longer alphabet needs more rows here, because FillSecretMarkGrid stops at this count.
constexpr int kPickerRows = 11;
constexpr int kDaysBeforeSaved = 5;  // the list after a save starts this many days before the day

// A null bound switches its own condition off, so a period may be open at either end. The names
// come from subqueries rather than joins, so a day whose code has no entry in ZX010MS is still
// listed, with an empty name. The column aliases have to match the field names in buildGrid, and
// the HEAD values match the groups in m_codeFields.
const char* const kListSql =
    "SELECT A.CALN_DATE, A.YOIL_CODE, "
    "(SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0011' AND DETAIL = A.YOIL_CODE) AS YOIL_NAME, "
    "A.SKI_MENU_ITEM1, (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0014' AND DETAIL = A.SKI_MENU_ITEM1) "
    "AS SKI_MENU_ITEM1_NAME, "
    "A.SKI_MENU_ITEM2, (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0010' AND DETAIL = A.SKI_MENU_ITEM2) "
    "AS SKI_MENU_ITEM2_NAME, "
    "A.SKI_SECRET_CODE, A.U_DATE, A.U_EMP_NO, (SELECT EMP_NAME FROM ZA010MS WHERE EMP_NO = A.U_EMP_NO) AS EMP_NAME "
    "FROM ZX020MS A "
    "WHERE (:CALN_DATE_FROM IS NULL OR A.CALN_DATE >= :CALN_DATE_FROM) "
    "AND (:CALN_DATE_TO IS NULL OR A.CALN_DATE <= :CALN_DATE_TO) "
    "ORDER BY A.CALN_DATE";

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QString todayDashed() { return DashDate(TodayYmd()); }

// Takes "yyyymmdd" and returns the dashed form, crossing month and year ends correctly: "20240103"
// with 5 days gives "2023-12-29". Text that is not a date gives an empty string, because an
// invalid QDate stays invalid through addDays.
QString dashedDaysBefore(const QString& ymd, int days) {
    return QDate::fromString(ymd, QStringLiteral("yyyyMMdd")).addDays(-days).toString(QStringLiteral("yyyy-MM-dd"));
}

// Asks for the level anew on each call, while m_specialUser keeps the answer from FormCreate. The
// level is compared as text.
bool isSpecialLevel() { return ProjectLevel(userId) == u"77"; }

MaskEdit* makeDateEdit(QWidget* parent, const QString& name) {
    auto* edit = new MaskEdit(kDateMask, parent);
    edit->setObjectName(name);
    edit->setFixedWidth(90);
    return edit;
}

}  // namespace

// A count of 0 gives today, so the loop in bbtCreateCodeClick, running from 0 to 9, covers today
// and the nine days after it.
QString CalendarDateAfter(int days) { return Clock::now().date().addDays(days).toString(QStringLiteral("yyyyMMdd")); }

TfrmJEI060::TfrmJEI060(QWidget* parent) : TfrmZZI020(parent, QStringLiteral("frmJEI060")) {
    setWindowTitle(QStringLiteral("스키 시즌/비표 등록"));
    buildSearchPanel();
    // The cast is unchecked and holds only while panMain's layout is a box layout. Index 0 puts
    // the entry panel ahead of what the layout already contains. buildEntryPanel also fills
    // m_codeFields, so it must run before the loop below that connects the help buttons.
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, buildEntryPanel());
    buildGrid();
    bbtAdd->hide();  // a day is added by typing its date and saving

    dbxstdProc.setProcName(QStringLiteral("PR_JEI060_01"));
    prcSecretCode.setProcName(QStringLiteral("PR_JEI060_02"));

    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { guard([&] { rgrGridRowChange(row); }); });
    for (const CodeField& field : std::as_const(m_codeFields)) {
        // The button pointer is copied so that the lambda holds the pointer itself and not the
        // loop's reference. bbt_codeClick later finds the matching field from this button.
        QPushButton* help = field.help;
        onClick(help, [this, help] { bbt_codeClick(help); });
    }
    onClick(bbtSecretOK, [this] { bbtSecretOKClick(bbtSecretOK); });
    onClick(bbtSecretClose, [this] { bbtSecretCloseClick(bbtSecretClose); });
    onClick(bbtCreateCode, [this] { bbtCreateCodeClick(bbtCreateCode); });
    // Moving through the picker by mouse or keyboard updates the remembered mark at once, so that
    // double click, Enter and the confirm button can all take m_chosenMark without reading the
    // grid again.
    connect(rgr_Grid->view()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { guard([this] { rgr_GridCellChange(); }); });
    connect(rgr_Grid, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { chooseMark(); }); });
    connect(rgr_Grid, &DataGrid::keyDown, this, [this](int* key, Qt::KeyboardModifiers) {
        // Other keys leave the handler untouched. Enter is set to 0 through the pointer before the
        // mark is taken, so whoever reads the key afterwards no longer sees Enter.
        if (!isEnter(*key)) return;
        *key = 0;
        guard([this] { chooseMark(); });
    });
}

// ============================================================== layout

void TfrmJEI060::buildSearchPanel() {
    med_caln_date_from = makeDateEdit(panSearch, QStringLiteral("med_caln_date_from"));
    med_caln_date_to = makeDateEdit(panSearch, QStringLiteral("med_caln_date_to"));
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(makeCaption(panSearch, QStringLiteral("   기         간")));
    line->addWidget(med_caln_date_from);
    line->addWidget(makeCaption(panSearch, QStringLiteral("~")));
    line->addWidget(med_caln_date_to);
    static_cast<QBoxLayout*>(panSearch->layout())->insertLayout(0, line);
}

QWidget* TfrmJEI060::buildEntryPanel() {
    auto* panel = new QFrame(panMain);
    panel->setObjectName(QStringLiteral("panEntry"));
    auto* columns = new QHBoxLayout(panel);
    columns->setContentsMargins(0, 0, 0, 0);

    auto* form = new QFrame(panel);
    FormRows rows(form, 90);
    med_caln_date = makeDateEdit(form, QStringLiteral("med_caln_date"));
    rows.line(QStringLiteral("* 날         짜"), {med_caln_date});

    // A code field: digits only, with its help button and name label, then its hint.
    auto code = [&](const QString& caption, const char* editName, const char* helpName, const char* labelName,
                    const QString& hint, QLineEdit*& edit, QPushButton*& help, QLabel*& name) {
        // The last three parameters are references to the member pointers, so these assignments
        // set the members themselves. The calls below must therefore come before m_codeFields is
        // filled, which copies the pointers.
        edit = makeEdit(form, QLatin1String(editName), 5, true);
        edit->setFixedWidth(50);
        help = makeHelpButton(form, QLatin1String(helpName));
        name = makeNameLabel(form, QLatin1String(labelName));
        name->setFixedWidth(kNameLabelWidth);
        rows.line(caption, {edit, help, name, makeCaption(form, hint)});
    };
    code(QStringLiteral("  요 일 코 드"), "edt_yoil_code", "bbt_yoil_code", "lbl_yoil_name",
         QStringLiteral(" [ 1 : 일, 2 : 월, 3 : 화, 4 : 수, 5 : 목, 6 : 금, 7 : 토 ]"), edt_yoil_code, bbt_yoil_code,
         lbl_yoil_name);
    // The weekday code is a single digit, so it gets a tighter limit than the other fields built
    // by the same lambda.
    edt_yoil_code->setMaxLength(1);
    code(QStringLiteral("  시 즌 코 드"), "edt_ski_menu_item1", "bbt_ski_menu_item1", "lbl_ski_menu_item1_name",
         QStringLiteral(" [ 스키장 ]"), edt_ski_menu_item1, bbt_ski_menu_item1, lbl_ski_menu_item1_name);
    code(QStringLiteral("  휴 일 여 부"), "edt_ski_menu_item2", "bbt_ski_menu_item2", "lbl_ski_menu_item2_name",
         QStringLiteral(" [ 스키장 ]"), edt_ski_menu_item2, bbt_ski_menu_item2, lbl_ski_menu_item2_name);

    edt_ski_secret_code = makeEdit(form, QStringLiteral("edt_ski_secret_code"), 2);
    edt_ski_secret_code->setMaxLength(1);  // one character of one or two bytes
    edt_ski_secret_code->setFixedWidth(50);
    rows.line(QStringLiteral("  비         표"),
              {edt_ski_secret_code,
               makeCaption(form, QStringLiteral(" [ 특수문자 : ＃＄％＆！＂＋＊（）.. 숫자/문자/기호 ]"))});

    bbtCreateCode = makeActionButton(form, QStringLiteral("bbtCreateCode"), QStringLiteral(" 비표 생성"), 100);
    lblCreateCodeNote = makeCaption(
        form, QStringLiteral("비표는 당일기준으로 10 일 단위로 Unique Random Variable 를 발생 시킵니다. "));
    lblCreateCodeNote->setObjectName(QStringLiteral("lblCreateCodeNote"));
    rows.line({bbtCreateCode, lblCreateCodeNote});
    rows.stretch();

    // One entry ties together a code field, its help button, its name label, its help type, its
    // code group and the control that gets the focus after a look-up. The last member chains the
    // fields: weekday to season, season to holiday class, holiday class to mark. codeField hands
    // out pointers into this list, so it must not be changed once the screen is running.
    m_codeFields = {
        {edt_yoil_code, bbt_yoil_code, lbl_yoil_name, "29", "Z0011", edt_ski_menu_item1},
        {edt_ski_menu_item1, bbt_ski_menu_item1, lbl_ski_menu_item1_name, "22", "Z0014", edt_ski_menu_item2},
        {edt_ski_menu_item2, bbt_ski_menu_item2, lbl_ski_menu_item2_name, "23", "Z0010", edt_ski_secret_code},
    };

    columns->addWidget(form, 1);
    columns->addWidget(buildMarkPicker(panel));
    return panel;
}

QGroupBox* TfrmJEI060::buildMarkPicker(QWidget* parent) {
    grb_secret_mark_view = makeGroupBox(parent, QStringLiteral("grb_secret_mark_view"), QStringLiteral(" 비 표 "));
    auto* row = new QHBoxLayout(grb_secret_mark_view);

    rgr_Grid = new DataGrid(grb_secret_mark_view);
    rgr_Grid->setObjectName(QStringLiteral("rgr_Grid"));
    rgr_Grid->setReadOnly(true);
    rgr_Grid->setIndicatorWidth(0);
    // Sorting would break up the keyboard order in which the characters are laid out.
    rgr_Grid->setSortOnTitleClick(false);
    rgr_Grid->setRowHeight(20);
    for (int c = 0; c < kPickerColumns; ++c)
        rgr_Grid->addColumn(GridColumn(QStringLiteral("MARK%1").arg(c + 1), QString(), 30).align(Qt::AlignHCenter).bytes(2));
    rgr_Grid->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rgr_Grid->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With six columns of 30 and eleven rows of 20 this comes to 186 by 250 pixels. The scroll
    // bars are switched off above, so a change in the column or row size has to be carried into
    // this line as well.
    rgr_Grid->setFixedSize(kPickerColumns * 30 + 6, kPickerRows * 20 + 30);
    row->addWidget(rgr_Grid);

    auto* side = new QVBoxLayout;
    stc_mark = new QLabel(grb_secret_mark_view);
    stc_mark->setObjectName(QStringLiteral("stc_mark"));
    stc_mark->setAlignment(Qt::AlignCenter);
    stc_mark->setFrameShape(QFrame::Panel);
    stc_mark->setFrameShadow(QFrame::Sunken);
    stc_mark->setFixedSize(100, 100);
    QFont large = stc_mark->font();
    large.setPointSize(48);
    large.setBold(true);
    stc_mark->setFont(large);
    side->addWidget(stc_mark);
    side->addStretch(1);
    bbtSecretOK = makeActionButton(grb_secret_mark_view, QStringLiteral("bbtSecretOK"), QStringLiteral("확 인"), 100);
    bbtSecretClose = makeActionButton(grb_secret_mark_view, QStringLiteral("bbtSecretClose"), QStringLiteral("종 료"), 100);
    side->addWidget(bbtSecretOK);
    side->addWidget(bbtSecretClose);
    row->addLayout(side);

    // The picker stays hidden until Enter in the mark field opens it. Its cells are filled at that
    // point, not here.
    grb_secret_mark_view->hide();
    return grb_secret_mark_view;
}

void TfrmJEI060::buildGrid() {
    struct Col {
        const char* field;
        const char* title;  // nullptr: a code kept hidden
        int width;
    };
    static const Col columns[] = {
        {"CALN_DATE", "날    짜", 80},        {"YOIL_NAME", "요일  명", 70},     {"SKI_MENU_ITEM1_NAME", "시즌   명", 100},
        {"SKI_MENU_ITEM2_NAME", "휴일   명", 100}, {"SKI_SECRET_CODE", "비     표", 60}, {"U_DATE", "최종 수정일", 140},
        {"EMP_NAME", "최종 수정자", 90},      {"YOIL_CODE", nullptr, 0},         {"SKI_MENU_ITEM1", nullptr, 0},
        {"SKI_MENU_ITEM2", nullptr, 0},       {"U_EMP_NO", nullptr, 0},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), c.title ? QString::fromUtf8(c.title) : QString(), c.width);
        // The hidden columns still carry their data: rgrGridRowChange reads the codes from them
        // with cellText, so removing one would leave its panel field empty.
        if (!c.title) column.hide();
        if (qstrcmp(c.field, "SKI_SECRET_CODE") == 0) column.align(Qt::AlignHCenter);
        rgrGrid->addColumn(column);
    }
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, QStringLiteral("건 수:"));
    rgrGrid->setFooter(0, 0, FooterKind::Count, QStringLiteral("#,##0"));
}

// The special functions are the level-77 user's: the period's end, and the generator, which
// is offered only when the screen is created.
void TfrmJEI060::FormCreate() {
    TfrmZZI020::FormCreate();
    // Both ends start at today, so the first search covers a single day. A user without the
    // special level cannot move the end, because the field is disabled below.
    med_caln_date_from->setText(todayDashed());
    med_caln_date_to->setText(todayDashed());
    m_specialUser = isSpecialLevel();
    med_caln_date_to->setEnabled(m_specialUser);
    bbtCreateCode->setVisible(m_specialUser);
    lblCreateCodeNote->setVisible(m_specialUser);
}

// ============================================================== search

void TfrmJEI060::bbtSearchClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtSearch);
    // A period field holds nothing or a date; the check speaks before the search starts.
    for (MaskEdit* field : {med_caln_date_from, med_caln_date_to}) {
        // A blank field or a valid date passes. Anything else gets the focus and ends the handler,
        // before the base search step has run or the grid has been closed, so the earlier list
        // stays on screen.
        if (field->isBlank() || IsDateText(field->maskedText())) continue;
        field->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
    TfrmZZI020::bbtSearchClick(sender);
    // Only the start falls back to today; a blank end is left blank. This has to come before the
    // parameters are set, since they are read from the fields.
    if (med_caln_date_from->isBlank()) med_caln_date_from->setText(todayDashed());

    cdsGrid.close();
    qryGrid.setSql(QLatin1String(kListSql));
    qryGrid.setParam(QStringLiteral("CALN_DATE_FROM"), UnmaskDate(med_caln_date_from->maskedText()));
    qryGrid.setParam(QStringLiteral("CALN_DATE_TO"), UnmaskDate(med_caln_date_to->maskedText()));
    // The error is shown and then thrown on, so the steps below do not run after a failed query:
    // no notice about an empty result, no mode text and no change to the fields.
    try {
        WaitCursor hourglass;
        cdsGrid.open();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        throw;
    }
    if (cdsGrid.isEmpty())
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
    else
        rgrGrid->setFocus(Qt::OtherFocusReason);
    ShowMessageText(QStringLiteral(" [ 조회모드 - 코드 수정은 불가능하며, 일반 항목 수정은 가능합니다. ]"));
    applyLevel(isSpecialLevel());
}

// The weekday follows the date; season and holiday class are the special level's to change.
void TfrmJEI060::applyLevel(bool special) {
    edt_yoil_code->setEnabled(false);
    bbt_yoil_code->setEnabled(false);
    // The casts give the list one element type, which the loop needs because it mixes line edits
    // and buttons.
    for (QWidget* w : {static_cast<QWidget*>(edt_ski_menu_item1), static_cast<QWidget*>(bbt_ski_menu_item1),
                       static_cast<QWidget*>(edt_ski_menu_item2), static_cast<QWidget*>(bbt_ski_menu_item2)})
        w->setEnabled(special);
}

void TfrmJEI060::rgrGridRowChange(int row) {
    // The row signal can arrive with no row, or with a row beyond the loaded records. The panel
    // then keeps what it shows.
    if (row < 0 || row >= cdsGrid.recordCount()) return;
    auto value = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    med_caln_date->setText(DashDate(value("CALN_DATE")));
    edt_yoil_code->setText(value("YOIL_CODE"));
    lbl_yoil_name->setText(value("YOIL_NAME"));
    edt_ski_menu_item1->setText(value("SKI_MENU_ITEM1"));
    lbl_ski_menu_item1_name->setText(value("SKI_MENU_ITEM1_NAME"));
    edt_ski_menu_item2->setText(value("SKI_MENU_ITEM2"));
    lbl_ski_menu_item2_name->setText(value("SKI_MENU_ITEM2_NAME"));
    edt_ski_secret_code->setText(value("SKI_SECRET_CODE"));
}

// ============================================================== fields

bool TfrmJEI060::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    int key = event->key();
    // Both period fields share one handler, which tells them apart by the sender. A true result
    // means the key was dealt with here; other keys return false.
    if (field == med_caln_date_from || field == med_caln_date_to) {
        if (!isEnter(key)) return false;
        med_caln_date_fromKeyDown(field, key);
        return true;
    }
    if (field == med_caln_date) {
        if (!isEnter(key)) return false;
        med_caln_dateKeyDown(key);
        return true;
    }
    if (field == edt_ski_secret_code) {
        if (!isEnter(key)) return false;
        edt_ski_secret_codeKeyDown(key);
        return true;
    }
    if (const CodeField* code = codeField(field)) {
        if (!isHelpKeyPress(event)) return false;
        // Worked out before the call, because edt_codeKeyDown takes the key by reference and the
        // value may differ afterwards. Help keys other than F1 and Enter still reach the handler,
        // but the result for them is false.
        const bool lookUp = key == Qt::Key_F1 || isEnter(key);
        edt_codeKeyDown(code->edit, key);
        return lookUp;
    }
    return false;
}

void TfrmJEI060::med_caln_date_fromKeyDown(QWidget* sender, int&) {
    auto* field = static_cast<MaskEdit*>(sender);
    // A wrong date keeps the focus where it is, without a message. A blank field is let through,
    // as bbtSearchClick accepts one too.
    if (!field->isBlank() && !IsDateText(field->maskedText())) return;
    // When the end field is disabled, Enter in the start field goes straight to the search button
    // instead of to a control that cannot take the focus.
    if (field == med_caln_date_to || !med_caln_date_to->isEnabled())
        bbtSearch->setFocus(Qt::OtherFocusReason);
    else
        med_caln_date_to->setFocus(Qt::OtherFocusReason);
}

// Enter on the date: today when empty, else a valid date; its weekday is filled in.
void TfrmJEI060::med_caln_dateKeyDown(int&) {
    if (med_caln_date->isBlank())
        med_caln_date->setText(todayDashed());
    else if (!IsDateText(med_caln_date->maskedText()))
        return;
    // The weekday shown here is for the user to see. bbtSaveClick works it out again from the
    // date, so a save does not depend on Enter having been pressed.
    QString number, name;
    WeekdayNumber(number, name, UnmaskDate(med_caln_date->maskedText()));
    edt_yoil_code->setText(number);
    lbl_yoil_name->setText(name);
    focusNextChild();
}

const TfrmJEI060::CodeField* TfrmJEI060::codeField(const QObject* control) const {
    // Matches on the edit as well as on its help button, so key presses and clicks find the same
    // entry. Any other control gives nullptr, and editFieldKeyPress uses that to recognise fields
    // that are not code fields.
    for (const CodeField& field : m_codeFields)
        if (field.edit == control || field.help == control) return &field;
    return nullptr;
}

void TfrmJEI060::edt_codeKeyDown(QLineEdit* sender, int& key) {
    const CodeField* field = codeField(sender);
    if (!field) return;
    QString result;
    OpenCodeHelp(key, QLatin1String(field->helpType), QStringLiteral("99"), result, field->edit->text(),
                 QLatin1String(field->group), QStringLiteral("ZX010MS"), QStringLiteral("DETAIL_NAME"),
                 field->name->text());
    // The result goes into the name label first, because ApplyHelpResult is handed the edit and
    // the label, not the string. The move to the next field comes last, after both are up to date.
    field->name->setText(result);
    ApplyHelpResult(field->edit, field->name);
    FocusEditIfFound(field->next);
}

void TfrmJEI060::bbt_codeClick(QObject* sender) {
    const CodeField* field = codeField(sender);
    if (!field) return;
    // The key is set on each click because it is passed on by reference. With F1 in it, the button
    // follows the same path as F1 typed in the field.
    helpKey = kHelpKeyF1;
    edt_codeKeyDown(field->edit, helpKey);
}

// ============================================================== mark picker

const QString& TfrmJEI060::SecretMarkAlphabet() {
    static const QString alphabet = QStringLiteral("1234567890QWERTYUIOPqwertyuiopASDFGHJKLasdfghjklZXCVBNMzxcvbnm");
    return alphabet;
}

void TfrmJEI060::edt_ski_secret_codeKeyDown(int&) {
    // The grid is refilled and the first cell made current on each opening, so the picker starts
    // at "1" and not at the mark already in the field. The direct call to rgr_GridCellChange sets
    // the chosen mark even if setCurrentCell raises no change signal.
    FillSecretMarkGrid();
    grb_secret_mark_view->show();
    rgr_Grid->setCurrentCell(0, 0);
    rgr_GridCellChange();
    rgr_Grid->setFocus(Qt::OtherFocusReason);
}

void TfrmJEI060::FillSecretMarkGrid() {
    const QString& alphabet = SecretMarkAlphabet();
    rgr_Grid->clearRows();
    for (int r = 0; r < kPickerRows; ++r) {
        QList<QVariant> cells;
        for (int c = 0; c < kPickerColumns; ++c) {
            // Turns row and column into an index in the alphabet: row 1, column 4 gives 10, the
            // letter "Q". The last row starts at 60, so it holds "n" and "m" and then four empty
            // cells.
            const int i = r * kPickerColumns + c;
            cells.append(i < alphabet.size() ? QVariant(alphabet.mid(i, 1)) : QVariant());
        }
        rgr_Grid->appendRow(cells);
    }
}

void TfrmJEI060::rgr_GridCellChange() {
    const int row = rgr_Grid->currentRow();
    const int column = rgr_Grid->currentColumn();
    // With no current cell the mark becomes empty, so a character from an earlier selection is not
    // carried over.
    m_chosenMark = row >= 0 && column >= 0 ? rgr_Grid->cellText(row, column) : QString();
    stc_mark->setText(m_chosenMark);
}

// The remembered character goes into the mark field (an empty cell empties it).
void TfrmJEI060::chooseMark() {
    edt_ski_secret_code->setText(m_chosenMark);
    grb_secret_mark_view->hide();
    bbtSave->setFocus(Qt::OtherFocusReason);
}

void TfrmJEI060::bbtSecretOKClick(QObject*) { chooseMark(); }

// Leaves the mark field as it was. m_chosenMark keeps its value, but the next opening sets it
// anew.
void TfrmJEI060::bbtSecretCloseClick(QObject*) {
    grb_secret_mark_view->hide();
    edt_ski_secret_code->setFocus(Qt::OtherFocusReason);
}

// ============================================================== save, delete, cancel

// The date of the panel as "yyyymmdd"; an empty or invalid one is reported and ends the handler.
QString TfrmJEI060::entryDate() {
    // The empty string makes requireEntry treat the field as missing and report it under its
    // label. The callers use the returned date without checking it again, so both failing cases
    // must leave the handler here.
    if (med_caln_date->isBlank()) requireEntry(QString(), fieldLabel(QStringLiteral("날   짜")), med_caln_date);
    if (!IsDateText(med_caln_date->maskedText())) {
        med_caln_date->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
    return UnmaskDate(med_caln_date->maskedText());
}

// After a change the list starts a few days before the day, up to the period's end.
void TfrmJEI060::searchAgainFrom(const QString& date) {
    // Clears the panel first, then sets the start date, which has to be in place when
    // bbtSearchClick reads it. For a saved day "20240110" the list starts at 2024-01-05.
    bbtCancelClick(bbtCancel);
    med_caln_date_from->setText(dashedDaysBefore(date, kDaysBeforeSaved));
    bbtSearchClick(bbtSearch);
}

// Asks the database rather than the grid, because the typed date may lie outside the period that
// is listed.
bool TfrmJEI060::isStoredDay(const QString& date) {
    SqlQuery day;
    day.setSql(QStringLiteral("SELECT COUNT(*) FROM ZX020MS WHERE CALN_DATE = :CALN_DATE"));
    day.setParam(QStringLiteral("CALN_DATE"), date);
    day.open();
    return !day.isEmpty() && day.field(0).asString().toLongLong() > 0;
}

// The weekday is the date's own, also when the date was typed over without Enter.
//
// Only the special level changes a day's season and holiday class: anybody else saves the mark
// of a stored day alone, whichever day the panel was filled from, so that a date typed over the
// shown one never gives that day the shown day's season and holiday class. A day not in the
// calendar yet is created with the panel's values.
void TfrmJEI060::bbtSaveClick(QObject* sender) {
    TfrmZZI020::bbtSaveClick(sender);
    const QString date = entryDate();
    QString weekday, dayName;
    WeekdayNumber(weekday, dayName, date);
    edt_yoil_code->setText(weekday);
    lbl_yoil_name->setText(dayName);

    // This branch sends the date and the mark and nothing else from the panel, so season and
    // holiday class of the stored day stay out of the call.
    if (!isSpecialLevel() && isStoredDay(date)) {
        InputSave mark(prcSecretCode, InputSave::Save);
        mark.addCall(QStringLiteral("U"), {{QStringLiteral("pCALN_DATE"), date},
                                           {QStringLiteral("pSKI_SECRET_CODE"), edt_ski_secret_code->text()}});
        if (mark.run()) searchAgainFrom(date);
        return;
    }
    // Reached by the special level for any day, and by other users for a day not stored yet. The
    // weekday sent is the one just worked out from the date. If the run does not succeed, there is
    // no new search and the panel keeps its entries.
    InputSave save(dbxstdProc, InputSave::Save);
    save.addCall(QStringLiteral("U"), {{QStringLiteral("pCALN_DATE"), date},
                                       {QStringLiteral("pYOIL_CODE"), weekday},
                                       {QStringLiteral("pSKI_MENU_ITEM1"), edt_ski_menu_item1->text()},
                                       {QStringLiteral("pSKI_MENU_ITEM2"), edt_ski_menu_item2->text()},
                                       {QStringLiteral("pSKI_SECRET_CODE"), edt_ski_secret_code->text()},
                                       {QStringLiteral("pI_EMP_NO"), userId},
                                       {QStringLiteral("pI_IP"), localIP}});
    if (save.run()) searchAgainFrom(date);
}

void TfrmJEI060::bbtDeleteClick(QObject* sender) {
    TfrmZZI020::bbtDeleteClick(sender);
    const QString date = entryDate();
    InputSave remove(dbxstdProc, InputSave::Delete);
    // The date alone identifies the day, so the other panel fields play no part in a delete.
    remove.addCall(QStringLiteral("D"), {{QStringLiteral("pCALN_DATE"), date}});
    if (remove.run()) searchAgainFrom(date);
}

void TfrmJEI060::bbtCancelClick(QObject* sender) {
    TfrmZZI020::bbtCancelClick(sender);
    // Also runs after a successful save or delete and after the mark generation, before their new
    // search. The period's start is left alone here, and its end is opened or closed again by the
    // user's level.
    med_caln_date->clear();
    for (const CodeField& field : std::as_const(m_codeFields)) {
        field.edit->clear();
        field.name->clear();
    }
    edt_ski_secret_code->clear();
    grb_secret_mark_view->hide();
    med_caln_date_to->setEnabled(isSpecialLevel());
}

// ============================================================== mark generation

QStringList TfrmJEI060::DrawSecretMarks(const std::function<int(int bound)>& draw) {
    const QString& alphabet = SecretMarkAlphabet();
    // Starts with ten empty strings, and drawn counts how many are filled, so the result has ten
    // entries even when the draws run out.
    QStringList marks(kMarkCount);
    int drawn = 0;
    for (int n = 0; n < kMaxDraws && drawn < kMarkCount; ++n) {
        // An index outside the alphabet gives an empty string and is skipped like a repeat. Draws
        // of 0, 0 and 10 give "1", a discarded repeat and "Q". Skipped draws still count towards
        // the limit.
        const QString mark = alphabet.mid(draw(int(alphabet.size())), 1);
        if (mark.isEmpty() || marks.contains(mark)) continue;
        marks[drawn++] = mark;
    }
    return marks;
}

QString TfrmJEI060::SecretCodeListText(const QStringList& days, const QStringList& marks) {
    QString text = QStringLiteral("*****************************\r**     Secret Code List      \r"
                                  "*****************************\r                             \r      ");
    for (int k = 0; k < days.size(); ++k) {
        // The indent of the first line is already at the end of the banner text, so it is added
        // from the second day on. A missing mark comes out empty, since value() does not fail on
        // an index past the end.
        if (k > 0) text += QStringLiteral("      ");
        text += DashDate(days[k]) + QStringLiteral("  :  ") + marks.value(k) + QStringLiteral("\r");
    }
    return text + QStringLiteral("                               \r를 작성 하시겠습니까?");
}

// The marks are drawn from the system's random source, so that nobody can work them out from
// the time they were made.
void TfrmJEI060::bbtCreateCodeClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtCreateCode);
    if (!AskYesNo(QStringLiteral("비표 자동 생성 기능을 사용하시겠습니까?"))) return;
    // bounded() gives 0 up to bound - 1, which for 62 characters is 0 to 61, so each draw is a
    // valid index.
    const QStringList marks = DrawSecretMarks([](int bound) { return int(QRandomGenerator::system()->bounded(bound)); });
    QStringList days;
    for (int k = 0; k < kMarkCount; ++k) days.append(CalendarDateAfter(k));
    // Nothing has been written up to this point, so a refusal drops the drawn marks. The lists
    // shown in the question are the same ones that are then stored.
    if (!AskYesNo(SecretCodeListText(days, marks))) return;
    saveSecretMarks(days, marks);
    ShowInfo(QStringLiteral("당일기준 10 일 단위 간격의 비표를 정상적으로 저장하였습니다."));
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
}

// The ten marks are stored one call each, in day order, every call committed by itself: on an
// error the days before keep their new marks.
void TfrmJEI060::saveSecretMarks(const QStringList& days, const QStringList& marks) {
    WaitCursor hourglass;
    // The days drive the loop, and each mark is paired with its day by position, so both lists
    // must be in the same order. The parameters are set afresh for each call because the same
    // procedure object is reused.
    for (int k = 0; k < days.size(); ++k) {
        runSave(false, [&] {
            prcSecretCode.setParam(QStringLiteral("pGUBUN"), QStringLiteral("U"));
            prcSecretCode.setParam(QStringLiteral("pCALN_DATE"), days[k]);
            prcSecretCode.setParam(QStringLiteral("pSKI_SECRET_CODE"), marks.value(k));
            prcSecretCode.setParam(QStringLiteral("pU_EMP_NO"), userId);
            prcSecretCode.setParam(QStringLiteral("pU_IP"), localIP);
            prcSecretCode.execProc();
        }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    }
}
