/*
 * Turns a LauncherDefinition into a working report screen. LauncherConditions builds the search
 * inputs the definition asks for, reads them back and composes the report's address and
 * parameters; four screen classes put a viewer, and in two cases a grid, around it. On a search
 * the values are checked and collected first, then the grid is queried where there is one, and the
 * server report is opened last. Key presses go to the conditions before the base class, so that a
 * code field can start its lookup.
 */
#include "analysis/LauncherScreens.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/PopupBtn.h"
#include "framework/ReportViewer.h"
#include "framework/ScreenKit.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>

namespace {

// A null pointer yields a null QString, so optional texts of a definition can be passed through
// unchecked.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A line of the search panel, put in before its search button.
QHBoxLayout* conditionLine(QWidget* panel, const char* caption) {
    auto* line = new QHBoxLayout;
    line->setSpacing(2);
    line->addWidget(makeCaption(panel, text(caption)));
    line->addSpacing(4);
    return line;
}

// Call it after the last widget of the line has been added, because the gap has to trail the
// inputs.
void finishLine(QWidget* panel, QHBoxLayout* line) {
    line->addSpacing(8);
    addSearchCondition(panel, line);
}

// The discount classes (or card classes) kept in the number register: the class names of its
// "9" numbers marked 'DC' (or 'CARD'). Sorted, so that the class chosen by position is the same
// on every database.
QString classListSql(ChoiceList list) {
    // Whatever is not CardClasses gets the 'DC' mark; FormShow keeps ChoiceList::Items from
    // reaching this query.
    const QString mark = list == ChoiceList::CardClasses ? QStringLiteral("BIRTH_DAY = 'CARD'") : QStringLiteral("NATION_CODE = 'DC'");
    // Many numbers can carry the same class name; GROUP BY folds them into one entry, so that
    // positions count distinct names.
    return QStringLiteral("SELECT MEMORIAL_DAY FROM BA040MS WHERE MEMBER_NO LIKE '9%' AND ") + mark +
           QStringLiteral(" AND MEMORIAL_DAY IS NOT NULL GROUP BY MEMORIAL_DAY ORDER BY MEMORIAL_DAY");
}

// Counted from 0: the seventh class in name order is the one preselected.
constexpr int kDefaultClassIndex = 6;

}  // namespace

// ================================================================ LauncherConditions

LauncherConditions::LauncherConditions(const LauncherDefinition& definition, QWidget* screen, QWidget* searchPanel)
    : QObject(screen), definition(definition) {
    // The panel list decides which inputs are built and in what order. Without one, the order of
    // the report's values serves for both.
    for (LauncherValue which : definition.panel.isEmpty() ? definition.values : definition.panel) {
        switch (which) {
        case LauncherValue::From: addDates(searchPanel); break;
        // The From case builds both ends of the range, so a definition that uses To has to list
        // From as well.
        case LauncherValue::To: break;
        case LauncherValue::Outlet: addOutlet(searchPanel); break;
        case LauncherValue::Choice: addChoice(searchPanel); break;
        case LauncherValue::Number: addNumber(searchPanel); break;
        case LauncherValue::Class: addClassChoice(searchPanel); break;
        }
    }
    // Has to follow the loop, since setDates writes to the edits that addDates creates. Dates set
    // here are kept on later shows; otherwise FormShow sets them afresh each time.
    if (definition.datesAtCreation) setDates();
    // The filter object is a child of the screen and is destroyed with it, so it needs no removal.
    screen->installEventFilter(this);
}

void LauncherConditions::addDates(QWidget* panel) {
    addDateRange(panel, text(definition.dateCaption), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
}

void LauncherConditions::addOutlet(QWidget* panel) {
    const LauncherOutlet& o = definition.outlet;
    // Without a caption no outlet input is built. bindGrid allows for that, but value() reads the
    // edit untested, so a definition with Outlet among its values needs a caption.
    if (!o.caption) return;
    // Two forms of outlet choice: a help button that starts the code lookup as F1 would, or a
    // popup list fed by pickSql. One of the two buttons stays uncreated, hence the null tests
    // further down.
    if (o.buttonVariant) {
        const LookupField field = addSearchLookup(panel, text(o.caption), QStringLiteral("edt_upjang_code"), 4,
                                                  QStringLiteral("bbt_upjang_code"), QStringLiteral("lbl_upjang_name"),
                                                  o.digitsOnly);
        edt_upjang_code = field.edit;
        bbt_upjang_code = field.help;
        upjangName = field.name;
        connect(bbt_upjang_code, &QPushButton::clicked, this, [this] {
            guard([this] {
                // Set anew for each click, because the lookup takes the key by reference and may
                // change it.
                helpKey = kHelpKeyF1;
                lookUpOutlet(helpKey, definition.outlet.buttonVariant);
            });
        });
    } else {
        QHBoxLayout* line = conditionLine(panel, o.caption);
        edt_upjang_code = makeEdit(panel, QStringLiteral("edt_upjang_code"), 4, o.digitsOnly);
        edt_upjang_code->setFixedWidth(48);
        sbt_upjang_code = new TPopupBtn(panel);
        sbt_upjang_code->setObjectName(QStringLiteral("sbt_upjang_code"));
        sbt_upjang_code->setText(QStringLiteral("…"));
        // Neither the popup button nor the name takes the focus, so Tab goes from the code
        // straight to the next input.
        sbt_upjang_code->setFocusPolicy(Qt::NoFocus);
        sbt_upjang_code->SQL = o.pickSql;
        sbt_upjang_code->ColumnTitles = {QStringLiteral("영업장코드"), QStringLiteral("영업장명")};
        auto* name = makeEdit(panel, QStringLiteral("edt_upjang_name"));
        name->setReadOnly(true);
        name->setFocusPolicy(Qt::NoFocus);
        name->setFixedWidth(kNameLabelWidth);
        // The name is shown in a line edit here and in the lookup's own name field in the other
        // form, which is why it is written through setControlText.
        upjangName = name;
        line->addWidget(edt_upjang_code);
        line->addWidget(sbt_upjang_code);
        line->addWidget(name);
        finishLine(panel, line);
        connect(sbt_upjang_code, &TPopupBtn::OnClick, this, [this] { guard([this] { pickOutlet(); }); });
    }
    if (o.code) edt_upjang_code->setText(text(o.code));
    if (o.name) setControlText(upjangName, text(o.name));
    // Disabling only stops input: value() still reads the preset code from the disabled edit and
    // passes it to the report.
    if (o.fixed) {
        edt_upjang_code->setEnabled(false);
        if (bbt_upjang_code) bbt_upjang_code->setEnabled(false);
        if (sbt_upjang_code) sbt_upjang_code->setEnabled(false);
    }
}

void LauncherConditions::addChoice(QWidget* panel) {
    const LauncherChoice& c = definition.choice;
    if (!c.caption) return;
    QHBoxLayout* line = conditionLine(panel, c.caption);
    choice = makeCombo(panel, text(c.name), c.items, ComboStart::NoChoice);
    choice->setMinimumWidth(110);
    line->addWidget(choice);
    finishLine(panel, line);
}

void LauncherConditions::addNumber(QWidget* panel) {
    // As with the outlet, a missing caption leaves the edit unbuilt; keyPress tests for this,
    // value() does not.
    if (!definition.numberCaption) return;
    addSearchLookup(panel, text(definition.numberCaption), QStringLiteral("edt_member_no"), 10,
                    QStringLiteral("bbt_member_no"), QStringLiteral("lbl_member_name"))
        .assignTo(edt_member_no, bbt_member_no, lbl_member_name);
    connect(bbt_member_no, &QPushButton::clicked, this, [this] {
        guard([this] {
            helpKey = kHelpKeyF1;
            lookUpNumber(helpKey);
        });
    });
}

void LauncherConditions::addClassChoice(QWidget* panel) {
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    auto radio = [&](const char* name, const char* caption) {
        // Qt makes radio buttons with the same parent exclude one another, so these three need no
        // button group.
        auto* button = new QRadioButton(text(caption), panel);
        button->setObjectName(QLatin1String(name));
        line->addWidget(button);
        return button;
    };
    rbt_all = radio("rbt_all", "전체");
    rbt_adult = radio("rbt_adult", "대인");
    rbt_child = radio("rbt_child", "소인");
    rbt_all->setChecked(true);
    finishLine(panel, line);
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. They are passed over so that the conditions the user entered survive. The event is not
// consumed, so the screen still gets it.
bool LauncherConditions::eventFilter(QObject* watched, QEvent* event) {
    // Each time the screen is shown (a tab brought forward again too), not only the first.
    if (event->type() == QEvent::Show && !event->spontaneous()) guard([this] { FormShow(); });
    return QObject::eventFilter(watched, event);
}

void LauncherConditions::FormShow() {
    if (!definition.datesAtCreation) setDates();
    // Class lists are read again at each show, which drops the previous choice and returns to the
    // default position. Fixed items are left alone.
    if (choice && definition.choice.list != ChoiceList::Items) fillClassList();
}

void LauncherConditions::setDates() {
    const QDate today = QDate::fromString(TodayYmd(), QStringLiteral("yyyyMMdd"));
    // Both ends get the same day, so the range starts as a single day. The step back is made on a
    // QDate, so the first of a month becomes the last day of the month before.
    const QString day = DashDate((definition.yesterday ? today.addDays(-1) : today).toString(QStringLiteral("yyyyMMdd")));
    med_from_sale_date->setText(day);
    med_to_sale_date->setText(day);
}

void LauncherConditions::fillClassList() {
    SqlQuery query;
    query.setSql(classListSql(definition.choice.list));
    query.open();
    choice->clear();
    for (query.first(); !query.eof(); query.next()) choice->addItem(query.field(0).asString());
    // Seven classes select index 6, the last one; six or fewer leave nothing selected, and value()
    // then returns an empty string.
    choice->setCurrentIndex(choice->count() > kDefaultClassIndex ? kDefaultClassIndex : -1);
}

// Returns true when the key has been dealt with; false lets the screen's base class handle it too.
bool LauncherConditions::keyPress(QWidget* field, QKeyEvent* event) {
    const bool outletKeys = field == edt_upjang_code && definition.outlet.keyVariant;
    // The null test keeps a null field from matching a number edit that was not built.
    if (!outletKeys && (!edt_member_no || field != edt_member_no)) return false;
    if (!isHelpKeyPress(event)) return false;
    int key = event->key();
    // Decided before the lookup runs, since that may change key. Another key that passes
    // isHelpKeyPress also goes to the lookup, but the result is false, so normal handling
    // continues.
    const bool lookUp = key == Qt::Key_F1 || isEnter(key);
    if (outletKeys)
        lookUpOutlet(key, definition.outlet.keyVariant);
    else
        lookUpNumber(key);
    return lookUp;
}

void LauncherConditions::lookUpOutlet(int& key, const char* variant) {
    LookUpOutlet(key, QString::fromLatin1(variant), edt_upjang_code, upjangName);
}

void LauncherConditions::lookUpNumber(int& key) {
    LookUpCode(key, QStringLiteral("49"), QString(), QStringLiteral("BB010MS"), QStringLiteral("MEMBER_NAME"),
               edt_member_no, lbl_member_name);
}

void LauncherConditions::pickOutlet() {
    // Any result other than mrOk leaves the present code and name untouched. Otherwise the first
    // two returned columns are taken as code and name, so pickSql has to select them in that
    // order.
    if (sbt_upjang_code->ModalResult != mrOk) return;
    edt_upjang_code->setText(sbt_upjang_code->ReturnValue.value(0).trimmed());
    setControlText(upjangName, sbt_upjang_code->ReturnValue.value(1));
}

// Reads the input without testing that it exists: a definition may list only values whose input is
// built as well.
QString LauncherConditions::value(LauncherValue which) const {
    switch (which) {
    case LauncherValue::From: return dateParam(med_from_sale_date);
    case LauncherValue::To: return dateParam(med_to_sale_date);
    case LauncherValue::Outlet: return edt_upjang_code->text().trimmed();
    case LauncherValue::Choice: return choice->currentText();
    case LauncherValue::Number: return edt_member_no->text().trimmed();
    case LauncherValue::Class:
        // 대인 gives "1" and 소인 "2"; with 전체 checked the value is an empty string, which still holds
        // its place in the list.
        return rbt_adult->isChecked() ? QStringLiteral("1") : rbt_child->isChecked() ? QStringLiteral("2") : QString();
    }
    return {};
}

// The values in the report's order, the dates as their masks stand: what the server makes of them
// is the viewer's to show.
QStringList LauncherConditions::checkedValues() const {
    // Reads the outlet edit directly, so a definition that marks the outlet as required must also
    // give it a caption.
    if (definition.outlet.required && edt_upjang_code->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("영업장이 선택되지 않았습니다."));
        silentAbort();
    }
    QStringList values;
    // Follows values, not panel: rearranging the inputs on the screen does not shift the report's
    // parameters.
    for (LauncherValue which : definition.values) values.append(value(which));
    RequireBracketFree(values);
    return values;
}

QString LauncherConditions::reportAddress() const {
    // A definition without choiceText has a single report. With one, the combo must have been
    // built, and choiceReport is used only while its text matches exactly.
    const bool alternative = definition.choiceText && choice->currentText() == text(definition.choiceText);
    return ReportAddress(text(alternative ? definition.choiceReport : definition.reportName), definition.server);
}

QString LauncherConditions::reportParams(const QStringList& values) const { return ReportParams(values, definition.layout); }

void LauncherConditions::openReport(ReportViewer* viewer, const QStringList& values) const {
    OpenServerReport(viewer, reportAddress(), reportParams(values), definition.autoAdjust, definition.zoomRatio);
}

void LauncherConditions::bindGrid(SqlQuery& query) const {
    query.close();
    // Goes by the names the query itself contains, so one routine serves each grid's SQL. A
    // parameter with a name not handled below is not set here.
    for (const QString& name : query.paramNames()) {
        // Only the query's spelling is raised to capitals, so fromParam and toParam have to be
        // written in capitals to match.
        const QString key = name.toUpper();
        if (key == QLatin1String(definition.grid.fromParam))
            query.setParam(name, dateParam(med_from_sale_date));
        else if (key == QLatin1String(definition.grid.toParam))
            query.setParam(name, dateParam(med_to_sale_date));
        else if (key == u"UPJANG_CODE")
            query.setParam(name, edt_upjang_code ? edt_upjang_code->text().trimmed() : QString());
        else if (key == u"EMP_NO")
            query.setParam(name, userId);
    }
}

void LauncherConditions::addGridColumns(DataGrid* grid) const {
    for (const LauncherColumn& c : definition.grid.columns) {
        GridColumn column(QLatin1String(c.field), text(c.title), c.width);
        column.bytes(0);
        switch (c.kind) {
        case CellKind::Text: break;
        case CellKind::Centre: column.align(Qt::AlignHCenter); break;
        case CellKind::Number: column.align(Qt::AlignRight).type(GridDataType::Long); break;
        // Amount differs from Number by its thousands separators: 1234567 appears as 1,234,567.
        case CellKind::Amount: column.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0")); break;
        }
        grid->addColumn(column.lock());
    }
}

// ================================================================ the four screen kinds

namespace {
// A free function, because the base class constructors need the name before the screen's own
// members exist.
QString formNameOf(const LauncherDefinition& definition) { return QStringLiteral("frm") + QLatin1String(definition.programId); }
}  // namespace

// The base class is constructed before the members, so panSearch is there when the conditions add
// their inputs to it.
ViewerLauncher::ViewerLauncher(QWidget* parent, const LauncherDefinition& definition)
    : TfrmZZS040(parent, formNameOf(definition)), conditions(new LauncherConditions(definition, this, panSearch)) {
    datesAsTyped = true;  // the report service gets the masks as they stand
}

void ViewerLauncher::bbtSearchClick(QObject* sender) {
    TfrmZZS040::bbtSearchClick(sender);
    // checkedValues is evaluated before openReport is entered, so the outlet check comes ahead of
    // the viewer.
    conditions->openReport(Rdviewer401, conditions->checkedValues());
}

bool ViewerLauncher::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // The base class gets the key only when the conditions return false.
    return conditions->keyPress(field, event) || TfrmZZS040::editFieldKeyPress(field, event);
}

CoveredGridLauncher::CoveredGridLauncher(QWidget* parent, const LauncherDefinition& definition)
    : TfrmZZI090(parent, formNameOf(definition)), conditions(new LauncherConditions(definition, this, panSearch)) {
    // The buttons are hidden, not deleted, so base class code can still refer to them. The casts
    // give the braced list a single element type.
    for (QWidget* hidden : {static_cast<QWidget*>(bbtSave), static_cast<QWidget*>(bbtAdd), static_cast<QWidget*>(bbtDelete)})
        hidden->hide();
    conditions->addGridColumns(rgrGrid);
    rgrGrid->setReadOnly(true);
    // The SQL text is set once; each search only binds new parameters through bindGrid.
    qryQuery.setSql(definition.grid.sql);

    // The viewer lies over the grid, which stays beneath it.
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    auto* cover = new QWidget(panMain);
    auto* stack = new QStackedLayout(cover);
    // StackAll keeps both widgets visible at once, where the default mode would hide the one that
    // is not current.
    stack->setStackingMode(QStackedLayout::StackAll);
    // Panel1 has to leave the main layout before the stack takes it over, since a widget belongs
    // in one layout only.
    mainLayout->removeWidget(Panel1);
    stack->addWidget(Panel1);
    Rdviewer401 = new ReportViewer(cover);
    Rdviewer401->setObjectName(QStringLiteral("Rdviewer401"));
    // Paints the viewer's background, so that the grid below does not show through.
    Rdviewer401->setAutoFillBackground(true);
    stack->addWidget(Rdviewer401);
    // In StackAll mode the current widget is the one raised to the top.
    stack->setCurrentWidget(Rdviewer401);
    mainLayout->addWidget(cover, 1);
}

void CoveredGridLauncher::bbtSearchClick(QObject* sender) {
    requireUsable(bbtSearch);
    // The values are checked and the parameters bound before the base class search, so that it
    // finds the query with the current conditions.
    const QStringList values = conditions->checkedValues();
    conditions->bindGrid(qryQuery);
    TfrmZZI090::bbtSearchClick(sender);
    conditions->openReport(Rdviewer401, values);
}

bool CoveredGridLauncher::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    return conditions->keyPress(field, event) || TfrmZZI090::editFieldKeyPress(field, event);
}

PlainLauncher::PlainLauncher(QWidget* parent, const LauncherDefinition& definition) : TfrmZZI000(parent, formNameOf(definition)) {
    // Unlike the other three screens, this one makes its search panel itself, so the conditions
    // can only be created after this call and not in the initialiser list.
    panSearch = addSearchPanel(bbtSearch);
    bbtSearch->setText(QStringLiteral("조   회"));
    conditions = new LauncherConditions(definition, this, panSearch);
    auto* mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    Rdviewer401 = new ReportViewer(panMain);
    Rdviewer401->setObjectName(QStringLiteral("Rdviewer401"));
    mainLayout->addWidget(Rdviewer401);
    onClick(bbtSearch, [this] { bbtSearchClick(bbtSearch); });
}

void PlainLauncher::bbtSearchClick(QObject*) {
    // Clears the message text before the search begins.
    ShowMessageText({});
    requireUsable(bbtSearch);
    conditions->openReport(Rdviewer401, conditions->checkedValues());
}

bool PlainLauncher::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    return conditions->keyPress(field, event) || TfrmZZI000::editFieldKeyPress(field, event);
}

GridLauncher::GridLauncher(QWidget* parent, const LauncherDefinition& definition)
    : TfrmZZS010(parent, formNameOf(definition)), conditions(new LauncherConditions(definition, this, panSearch)) {
    datesAsTyped = true;
    bbtPrint->hide();
    bbtPreview->hide();
    auto* mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    rgrGrid = makeListGrid(panMain, QStringLiteral("rgrGrid"));
    conditions->addGridColumns(rgrGrid);
    mainLayout->addWidget(rgrGrid);
    qryQuery.setSql(definition.grid.sql);

    Rdviewer401 = new ReportViewer(panButtons);
    Rdviewer401->setObjectName(QStringLiteral("Rdviewer401"));
    // The viewer is only a strip in the button bar; the grid has the main area to itself.
    Rdviewer401->setFixedSize(392, 25);
    addBarButtonLeft(Rdviewer401);
}

void GridLauncher::bbtSearchClick(QObject* sender) {
    TfrmZZS010::bbtSearchClick(sender);
    // Comes before clearRows, so the outlet check is made while the earlier rows are still in the
    // grid. The list is kept for the report, which opens after the grid is filled.
    const QStringList values = conditions->checkedValues();
    conditions->bindGrid(qryQuery);
    // appendRecords adds to the rows already there, so without this a second search would list its
    // records below the first.
    rgrGrid->clearRows();
    qryQuery.open();
    rgrGrid->appendRecords(qryQuery);
    qryQuery.close();
    conditions->openReport(Rdviewer401, values);
}

bool GridLauncher::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    return conditions->keyPress(field, event) || TfrmZZS010::editFieldKeyPress(field, event);
}
