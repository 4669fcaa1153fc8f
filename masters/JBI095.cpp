/*
 * Keeps the components of outlet packages for one season: a search lists the packages on the left,
 * and the components of the current one fill the base's grid on the right. The outlet, season and
 * package last loaded are held in m_pkgOutlet, m_season and m_package, and loading, numbering,
 * saving and totalling work from these instead of the search fields. Moving to another package
 * reloads the grid after a question about unsaved changes. The entry box mirrors the current grid
 * row in both directions: showRowInEntry fills it, and writeEntryToRow puts what is typed back
 * into the row and has it logged for the save.
 */
#include "masters/JBI095.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/HelpTypes.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/NumberFormat.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmJBI095* frmJBI095 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJBI095, frmJBI095)

namespace {

// The packages of a package outlet: its menus of one price row placed on a POS menu button,
// with the total of their components in the season.
const QString kPackagesSql = QStringLiteral(
    "SELECT B.MENU_GROUP_NO, G.MENU_GROUP_NAME, A.MENU_CODE, "
    "(SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE) "
    "AS MENU_NAME, COALESCE((SELECT SUM(P.UNIT_AMT) FROM JB040MS P WHERE P.PKG_UPJANG_CODE = A.UPJANG_CODE "
    "AND P.PKG_MENU_CODE = A.MENU_CODE AND P.PKG_SEASON = :PKG_SEASON), 0) AS TOTAL_AMT, B.DISPLAY_SEQ "
    "FROM JB010MS A JOIN JB030DT B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MENU_CODE = A.MENU_CODE "
    "LEFT JOIN JB030MS G ON G.UPJANG_CODE = B.UPJANG_CODE AND G.MENU_GROUP_NO = B.MENU_GROUP_NO "
    "WHERE A.UPJANG_CODE = :UPJANG_CODE AND (A.MENU_NAME LIKE :MENU_NAME ESCAPE '\\' OR :MENU_NAME IS NULL) "
    "AND (A.MENU_NAME LIKE :MENU_NAME2 ESCAPE '\\' OR :MENU_NAME2 IS NULL) AND A.MENU_ITEM1 = '1' AND A.MENU_ITEM2 = '1' "
    "AND A.MENU_ITEM3 = '1' AND A.MENU_ITEM4 = '1' AND A.MENU_ITEM5 = '1' "
    "ORDER BY B.MENU_GROUP_NO, B.DISPLAY_SEQ, MENU_NAME, A.MENU_CODE");

// The components of one package in a season, in the grid's column order.
const QString kComponentsSql = QStringLiteral(
    "SELECT A.SEQ, A.UPJANG_CODE, (SELECT U.UPJANG_NAME FROM JA010MS U WHERE U.UPJANG_CODE = A.UPJANG_CODE) "
    "AS UPJANG_NAME, A.MENU_CODE, (SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE "
    "AND M.MENU_CODE = A.MENU_CODE) AS MENU_NAME, A.UNIT_AMT FROM JB040MS A WHERE A.PKG_UPJANG_CODE = :UPJANG_CODE "
    "AND A.PKG_MENU_CODE = :MENU_CODE AND A.PKG_SEASON = :PKG_SEASON ORDER BY A.SEQ");

// Common tail of the queries in nextSequence and showPackageTotal, which put their own SELECT with
// an aggregate in front of it. Both must set the three parameters named here. An aggregate without
// GROUP BY gives one row even when nothing matches, and its value is then NULL.
const QString kPackageSum = QStringLiteral(
    " FROM JB040MS A WHERE PKG_UPJANG_CODE = :UPJANG_CODE AND PKG_MENU_CODE = :MENU_CODE AND PKG_SEASON = :PKG_SEASON");

constexpr int kCaptionWidth = 60;
constexpr int kPackageListWidth = 430;

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// "%text%", or nothing (every name) for an empty text.
QString containing(const QString& text) { return text.isEmpty() ? QString() : containsPattern(text); }

}  // namespace

// The two list queries and the procedure get their text once, here; later code sets parameters and
// opens them. buildLayout has to run first, because the connections below use the grids, fields
// and buttons that it creates.
TfrmJBI095::TfrmJBI095(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJBI095")) {
    setWindowTitle(QStringLiteral("패키지 구성 등록"));
    buildLayout();
    qryDetailPkg.setSql(kPackagesSql);
    ownQuery(&qryDetailPkg);
    qryQuery.setSql(kComponentsSql);
    prcProc.setProcName(QStringLiteral("PR_JBI095_01"));

    connect(rgrGridMenu, &DataGrid::rowChanged, this, [this](int row) { rgrGridMenuRowChange(row); });
    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { rgrGridRowChange(row); });
    // An amount typed straight into the grid has to show in the entry box too. Posts of other rows
    // are passed over, since the box shows the current row.
    connect(rgrGrid, &DataGrid::rowPosted, this, [this](int row) {
        if (row == rgrGrid->currentRow()) showRowInEntry();
    });
    // The braced list needs one element type, so the NumberEdit is cast to its QLineEdit base.
    // textEdited fires when the user types and not on setText, so a code set by a look-up does not
    // come through here; the look-up handlers call writeEntryToRow themselves.
    for (QLineEdit* field : {edt_upjang_code, edt_menu_code, static_cast<QLineEdit*>(edt_BasicAmt)})
        connect(field, &QLineEdit::textEdited, this, [this, field] { guard([&] { writeEntryToRow(field); }); });
    onClick(bbt_Pkg_upjang_code, [this] { bbt_Pkg_upjang_codeClick(bbt_Pkg_upjang_code); });
    onClick(bbt_Season_Search, [this] { bbt_Season_SearchClick(bbt_Season_Search); });
    onClick(bbt_Upjang_Code, [this] { bbt_Upjang_CodeClick(bbt_Upjang_Code); });
    onClick(bbt_help_menu_code, [this] { bbt_help_menu_codeClick(bbt_help_menu_code); });
    // A component's number is unique within its package only, so the key also takes season, outlet
    // and package. Those three are not grid columns; the lambdas read the members when they are
    // called and so give the package shown at that moment.
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("JB040MS"),
                      {{QStringLiteral("PKG_SEASON"), {}, nullptr, [this] { return m_season; }},
                       {QStringLiteral("PKG_UPJANG_CODE"), {}, nullptr, [this] { return m_pkgOutlet; }},
                       {QStringLiteral("PKG_MENU_CODE"), {}, nullptr, [this] { return m_package; }},
                       {QStringLiteral("SEQ"), QStringLiteral("SEQ"), edt_SeqNo}});
}

// ============================================================== layout

void TfrmJBI095::buildLayout() {
    // assignTo stores the created field, button and name label in the members. These must be set
    // before the constructor connects them.
    addSearchLookup(panSearch, QStringLiteral("패키지영업장"), QStringLiteral("edt_Pkg_upjang_code"), 4,
                    QStringLiteral("bbt_Pkg_upjang_code"), QStringLiteral("lbl_Pkg_upjang_name"), true)
        .assignTo(edt_Pkg_upjang_code, bbt_Pkg_upjang_code, lbl_Pkg_upjang_name);
    const LookupField season = addSearchLookup(panSearch, QStringLiteral("시즌코드"), QStringLiteral("edt_PkgSeason"), 30,
                                               QStringLiteral("bbt_Season_Search"), QStringLiteral("wlb_Pkg_Season"));
    edt_PkgSeason = season.edit;
    edt_PkgSeason->setFixedWidth(60);
    bbt_Season_Search = season.help;
    wlb_Pkg_Season = season.name;
    edt_MenuName = makeEdit(panSearch, QStringLiteral("edt_MenuName"), 30);
    edt_MenuName2 = makeEdit(panSearch, QStringLiteral("edt_MenuName2"), 30);
    for (QLineEdit* name : {edt_MenuName, edt_MenuName2}) {
        name->setFixedWidth(110);
        addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("메뉴명")), name});
    }

    // The package list on the left; the components (the base's grid) and the entry box right.
    QFrame* body = makeScreenBody(panMain, Panel1);
    // Two columns without margins: the package list has a fixed width, and the right side takes
    // the rest through its stretch factor of 1.
    auto* bodyRow = new QHBoxLayout(body);
    bodyRow->setContentsMargins(0, 0, 0, 0);

    rgrGridMenu = makeListGrid(body, QStringLiteral("rgrGridMenu"));
    rgrGridMenu->setFixedWidth(kPackageListWidth);
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("MENU_GROUP_NO"), QStringLiteral("메뉴분류"), 55).align(Qt::AlignHCenter));
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("MENU_GROUP_NAME"), QStringLiteral("메뉴분류명"), 80).bytes(0));
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("MENU_CODE"), QStringLiteral("메뉴코드"), 80).bytes(13));
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 110).bytes(0));
    rgrGridMenu->addColumn(GridColumn(QStringLiteral("TOTAL_AMT"), QStringLiteral("PKG 합계금액"), 85)
                               .align(Qt::AlignRight)
                               .type(GridDataType::Long)
                               .format(QStringLiteral("0,")));
    const std::pair<const char*, const char*> hidden[] = {
        {"TICKET_KIND", "권종코드"}, {"TICKET_NAME", "권종명"}, {"DAESO_CODE", "대소코드"}, {"DAESO_NAME", "대소명"},
        {"PRINT_CODE", "인쇄코드"},  {"PRINT_NAME", "인쇄종류"}, {"USE_YN", "사용여부"},   {"DISPLAY_SEQ", "순번"}};
    // The titles are Korean text in narrow literals and need fromUtf8; the field names are plain
    // ASCII, for which QLatin1String is enough.
    for (const auto& [field, title] : hidden)
        rgrGridMenu->addColumn(GridColumn(QLatin1String(field), QString::fromUtf8(title), 50).hide());
    bodyRow->addWidget(rgrGridMenu);

    auto* components = new QFrame(body);
    components->setObjectName(QStringLiteral("panComponents"));
    auto* column = new QVBoxLayout(components);
    column->setContentsMargins(0, 0, 0, 0);
    // The base's grid panel moves into the right-hand frame so that the entry box can sit directly
    // under it. With stretch 1 against 0, the grid gets the spare height and the entry box keeps
    // its own.
    Panel1->setParent(components);
    column->addWidget(Panel1, 1);
    column->addWidget(buildEntryBox(components));
    bodyRow->addWidget(components, 1);

    // UNIT_AMT is the one column left unlocked. Outlet and menu codes are changed through the
    // entry box, where writeEntryToRow sets the matching name along with the code.
    rgrGrid->addColumn(GridColumn(QStringLiteral("SEQ"), QStringLiteral("순번"), 45).align(Qt::AlignHCenter).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("UPJANG_CODE"), QStringLiteral("업장코드"), 60).bytes(4).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("UPJANG_NAME"), QStringLiteral("영업장명"), 120).bytes(0).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_CODE"), QStringLiteral("메뉴코드"), 85).bytes(13).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 150).bytes(0).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("UNIT_AMT"), QStringLiteral("단가금액"), 85)
                           .align(Qt::AlignRight)
                           .type(GridDataType::Long)
                           .format(QStringLiteral("0,"))
                           .number());
    // New rows come from 신규(F4), which numbers them. A row started from the keyboard would have
    // no number, and the entry box, which posts the current row before writing into it, would
    // drop it as empty and write the next code it takes into the stored row above.
    rgrGrid->setAllowInsert(false);
}

// Creates the fields for one component and returns the frame for the caller to place. The fields
// have no storage of their own: what they show comes from the current grid row and goes back into
// it.
QWidget* TfrmJBI095::buildEntryBox(QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("panEntry"));
    box->setFrameShape(QFrame::StyledPanel);
    FormRows rows(box, kCaptionWidth);
    edt_SeqNo = makeEdit(box, QStringLiteral("edt_SeqNo"), 4, true);
    // The number is part of the record key and is given by nextSequence, so the user can see it
    // but not change it.
    edt_SeqNo->setReadOnly(true);
    edt_SeqNo->setFixedWidth(50);
    rows.line(QStringLiteral("순     번"), {edt_SeqNo});
    rows.code(QStringLiteral("영 업 장"), QStringLiteral("edt_upjang_code"), 4, QStringLiteral("bbt_Upjang_Code"),
              QStringLiteral("lbl_upjang_name"), true, kNameLabelWidth * 2)
        .assignTo(edt_upjang_code, bbt_Upjang_Code, lbl_upjang_name);
    rows.code(QStringLiteral("메     뉴"), QStringLiteral("edt_menu_code"), 10, QStringLiteral("bbt_help_menu_code"),
              QStringLiteral("lbl_menu_name"), false, kNameLabelWidth * 2)
        .assignTo(edt_menu_code, bbt_help_menu_code, lbl_menu_name);
    // The amount field is a NumberEdit, so showRowInEntry can set it as a number or clear it to
    // show that the row has no amount.
    edt_BasicAmt = new NumberEdit(box);
    edt_BasicAmt->setObjectName(QStringLiteral("edt_BasicAmt"));
    edt_BasicAmt->setDisplayFormat(QStringLiteral("#,##0"));
    edt_BasicAmt->setAlignment(Qt::AlignRight);
    edt_BasicAmt->setFixedWidth(100);
    rows.line(QStringLiteral("단     가"), {edt_BasicAmt});
    return box;
}

// ============================================================== search and the lists

void TfrmJBI095::bbtSearchClick(QObject* sender) {
    // Both search fields are checked before m_pkgOutlet and m_season change. A refused search
    // therefore leaves these members in step with the packages still listed.
    ShowMessageText({});
    requireUsable(bbtSearch);
    if (edt_Pkg_upjang_code->text().trimmed().size() != 4) {
        ShowInfo(QStringLiteral("패키지영업장코드가 올바르게 입력되지 않았습니다. 확인하세요"));
        edt_Pkg_upjang_code->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
    if (edt_PkgSeason->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("시즌코드가 올바르게 입력되지 않았습니다. 확인하세요"));
        edt_PkgSeason->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
    // From here on the members stand for what is on the screen. The user may type another outlet
    // or season without searching, and a save must still go to the package that was loaded.
    m_pkgOutlet = edt_Pkg_upjang_code->text().trimmed();
    m_season = edt_PkgSeason->text().trimmed();

    qryDetailPkg.close();
    qryDetailPkg.setParam(QStringLiteral("UPJANG_CODE"), m_pkgOutlet);
    // An empty name field gives a null string, which is meant for the ":MENU_NAME IS NULL" side of
    // the condition and so switches that filter off. The two name filters are joined with AND:
    // with both filled, a menu must contain both texts, in whichever order they stand in its name.
    qryDetailPkg.setParam(QStringLiteral("MENU_NAME"), containing(edt_MenuName->text().trimmed()));
    qryDetailPkg.setParam(QStringLiteral("MENU_NAME2"), containing(edt_MenuName2->text().trimmed()));
    qryDetailPkg.setParam(QStringLiteral("PKG_SEASON"), m_season);
    {
        // The block ends the hourglass as soon as the query is open, before the grids are filled.
        WaitCursor hourglass;
        qryDetailPkg.open();
    }
    rgrGridMenu->clearRows();
    rgrGridMenu->appendRecords(qryDetailPkg, true);
    qryDetailPkg.close();
    // Without a package there are no components to ask for. The empty m_package makes bbtAddClick
    // refuse a new row and showPackageTotal return at once, and -1 marks that no list row is
    // current.
    if (rgrGridMenu->isEmpty()) {
        m_package.clear();
        m_packageRow = -1;
        return;
    }
    rgrGridMenu->setCurrentRow(0);
    // The first package becomes the current one. Recording its row and code here lets
    // rgrGridMenuRowChange recognise it as already shown.
    m_packageRow = 0;
    m_package = rgrGridMenu->cellText(0, QStringLiteral("MENU_CODE"));
    // The base's search opens qryQuery, so its parameters must be in place before the call below.
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), m_pkgOutlet);
    qryQuery.setParam(QStringLiteral("MENU_CODE"), m_package);
    qryQuery.setParam(QStringLiteral("PKG_SEASON"), m_season);
    TfrmZZI090::bbtSearchClick(sender);
    if (!rgrGrid->isEmpty()) rgrGrid->setCurrentRow(0);
    showRowInEntry();
}

// Another package: its components replace the grid. Changes of the package shown that are not
// saved would otherwise be saved under the next one, so they are saved first or given up.
void TfrmJBI095::rgrGridMenuRowChange(int row) {
    // The list can report a row change while it is being emptied or after a cancel has cleared
    // m_pkgOutlet; there is then no package to load.
    if (row < 0 || m_pkgOutlet.isEmpty() || rgrGridMenu->isEmpty()) return;
    const QString code = rgrGridMenu->cellText(row, QStringLiteral("MENU_CODE"));
    // The package query joins the menu buttons, so a package placed on two buttons has two rows
    // with the same MENU_CODE. Moving between them keeps the components and their unsaved changes,
    // and just the row is remembered, to return to if a later move is refused.
    if (code == m_package) {
        m_packageRow = row;
        return;
    }
    // The question comes before m_package changes, because bbtSaveClick sends m_package as the
    // owner of the logged rows.
    if (!mayGiveUpLoggedChanges(QStringLiteral("저장하지 않은 패키지 구성 변경이 있습니다.\r저장하지 않고 다른 패키지로 이동하시겠습니까?"))) {
        // Puts the list back on the package whose components are still shown. A row change
        // reported for this step finds the same code as m_package and ends at the check above,
        // without a second question.
        rgrGridMenu->setCurrentRow(m_packageRow);
        return;
    }
    m_package = code;
    m_packageRow = row;
    loadComponents();
}

// Fills the component grid for m_package without touching the package list. The same three
// parameters are set as in bbtSearchClick, then the first row is made current and shown.
// showRowInEntry is called for an empty grid as well, so that the entry box does not keep the
// values of the package before.
void TfrmJBI095::loadComponents() {
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), m_pkgOutlet);
    qryQuery.setParam(QStringLiteral("MENU_CODE"), m_package);
    qryQuery.setParam(QStringLiteral("PKG_SEASON"), m_season);
    refillGrid();
    if (!rgrGrid->isEmpty()) rgrGrid->setCurrentRow(0);
    showRowInEntry();
}

// The row passed in is not needed, because showRowInEntry asks the grid for its current row.
void TfrmJBI095::rgrGridRowChange(int) { showRowInEntry(); }

// ============================================================== entry box

void TfrmJBI095::showRowInEntry() {
    // A negative row means that no component is current; the text fields are then emptied and the
    // amount cleared.
    const int row = rgrGrid->currentRow();
    // While this is set, writeEntryToRow returns at once. Without it, a field that reports its
    // filling as an edit would write half-filled values back into the row and mark it as changed.
    m_filling = true;
    const auto text = [&](const char* field) { return row < 0 ? QString() : rgrGrid->cellText(row, QLatin1String(field)); };
    edt_SeqNo->setText(text("SEQ"));
    edt_upjang_code->setText(text("UPJANG_CODE"));
    lbl_upjang_name->setText(text("UPJANG_NAME"));
    edt_menu_code->setText(text("MENU_CODE"));
    lbl_menu_name->setText(text("MENU_NAME"));
    // A missing amount is shown as an empty field and not as 0, so that the two stay distinct on
    // the screen.
    if (row < 0 || rgrGrid->cellValue(row, QStringLiteral("UNIT_AMT")).isNull())
        edt_BasicAmt->clearValue();
    else
        edt_BasicAmt->setValue(rgrGrid->cellValue(row, QStringLiteral("UNIT_AMT")).toDouble());
    m_filling = false;
}

// A change in the entry box goes at once into the current component row, which is then logged
// for the save. The names come with the codes: the outlet's from the outlet master, the menu's
// as the greatest name of that code in any outlet.
void TfrmJBI095::writeEntryToRow(QWidget* field) {
    // Runs for each edit, not when the field is left: typing the outlet 5097 key by key writes
    // "5", "50", "509" and "5097" into the row in turn and looks up a name each time. The name
    // stays blank for as long as the code typed so far is unknown.
    const int row = rgrGrid->currentRow();
    if (m_filling || row < 0) return;
    // Finishes an edit still open in the grid before setCell writes into the same row.
    rgrGrid->post();
    // Reads one value through qryTemp, which nextSequence and showPackageTotal use as well; hence
    // it is closed before its SQL is changed and again after reading. No matching record gives an
    // empty string.
    const auto read = [this](const QString& sql, const NamedValues& values) {
        qryTemp.close();
        qryTemp.setSql(sql);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) qryTemp.setParam(it.key(), it.value());
        qryTemp.open();
        const QString value = qryTemp.isEmpty() ? QString() : qryTemp.cellText(0, 0);
        qryTemp.close();
        return value;
    };
    const QString outlet = edt_upjang_code->text().trimmed();
    if (field == edt_upjang_code) {
        // An emptied code clears the name as well and needs no query.
        const QString name = outlet.isEmpty() ? QString()
                                              : read(QStringLiteral("SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"),
                                                     {{QStringLiteral("UPJANG_CODE"), outlet}});
        lbl_upjang_name->setText(name);
        rgrGrid->setCell(row, QStringLiteral("UPJANG_CODE"), outlet);
        rgrGrid->setCell(row, QStringLiteral("UPJANG_NAME"), name);
    } else if (field == edt_menu_code) {
        const QString menu = edt_menu_code->text().trimmed();
        const QString name =
            menu.isEmpty() ? QString()
                           : read(QStringLiteral("SELECT MAX(MENU_NAME) AS MENU_NAME FROM JB010MS WHERE MENU_CODE = :MENU_CODE"),
                                  {{QStringLiteral("MENU_CODE"), menu}});
        lbl_menu_name->setText(name);
        rgrGrid->setCell(row, QStringLiteral("MENU_CODE"), menu);
        rgrGrid->setCell(row, QStringLiteral("MENU_NAME"), name);
    } else if (field == edt_BasicAmt) {
        double amount = 0;
        // Text that does not parse as a number, such as an emptied field, stores an empty value in
        // the row instead of 0. This is the counterpart of the null check in showRowInEntry.
        const bool given = NumberFormat::parse(edt_BasicAmt->text(), &amount);
        rgrGrid->setCell(row, QStringLiteral("UNIT_AMT"), given ? QVariant(amount) : QVariant());
    }
    // Comes after the branches, so the row is logged with its code and name already matching.
    GridAfterPost(rgrGrid, row);
    setModified(true);
}

// ============================================================== new, delete, save, cancel

// The next number of the package: after the highest stored one and the highest on the screen,
// so that rows added before a save get numbers of their own.
int TfrmJBI095::nextSequence() {
    // With stored numbers up to 3 and two unsaved rows numbered 4 and 5 in the grid, the query
    // gives 3, the loop raises it to 5 and the result is 6. The query alone would give 4 a second
    // time, and the grid alone would miss rows stored since it was loaded.
    qryTemp.close();
    qryTemp.setSql(QStringLiteral("SELECT MAX(SEQ) AS SEQ") + kPackageSum);
    qryTemp.setParam(QStringLiteral("UPJANG_CODE"), m_pkgOutlet);
    qryTemp.setParam(QStringLiteral("MENU_CODE"), m_package);
    qryTemp.setParam(QStringLiteral("PKG_SEASON"), m_season);
    qryTemp.open();
    qint64 highest = qryTemp.isEmpty() ? 0 : FieldValue(qryTemp.cell(0, 0)).asInt64();
    qryTemp.close();
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        highest = qMax(highest, FieldValue(rgrGrid->cellValue(r, QStringLiteral("SEQ"))).asInt64());
    return int(highest) + 1;
}

void TfrmJBI095::bbtAddClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtAdd);
    // A component belongs to a package, so one must have been loaded first; m_package is also what
    // nextSequence counts under.
    if (m_package.isEmpty()) {
        ShowInfo(QStringLiteral("구성을 추가할 패키지를 먼저 조회하십시오."));
        silentAbort();
    }
    rgrGrid->post();
    // One empty value for each grid column, of which just the number is filled in. It is found by
    // column name, so the order of the columns may change. nextSequence runs before appendRow and
    // therefore does not count the new row itself.
    QList<QVariant> values(rgrGrid->columnCount());
    values[rgrGrid->columnIndex(QStringLiteral("SEQ"))] = QString::number(nextSequence());
    const int row = rgrGrid->appendRow(values);
    // The state must be set before the row is logged in the next step, so that it is logged as a
    // new row and not as a changed one.
    rgrGrid->setRowState(row, RowState::Inserted);
    GridAfterPost(rgrGrid, row);  // numbers and logs it
    setModified(true);
    rgrGrid->setCurrentRow(row);
    showRowInEntry();
    // The outlet is entered first because the menu look-up needs it.
    edt_upjang_code->setFocus(Qt::OtherFocusReason);
}

// After the base's delete another row, or none, may be current, so the entry box is filled again
// and does not go on showing the deleted component.
void TfrmJBI095::bbtDeleteClick(QObject* sender) {
    TfrmZZI090::bbtDeleteClick(sender);
    showRowInEntry();
}

// The rows are saved under the package and season they belong to: those of the grid, whatever
// the search fields hold now. The package's total is then read again.
void TfrmJBI095::bbtSaveClick(QObject* sender) {
    // The old parameter values are dropped first, then the package key is set; it is the same for
    // the whole save. This must precede the base's save, which does the saving itself.
    prcProc.clearValues();
    prcProc.setParam(QStringLiteral("APKG_UPJANG_CODE"), m_pkgOutlet);
    prcProc.setParam(QStringLiteral("APKG_MENU_CODE"), m_package);
    prcProc.setParam(QStringLiteral("APKG_SEASON"), m_season);
    TfrmZZI090::bbtSaveClick(sender);
    showPackageTotal();
}

// Takes the sum from the database, not from the grid, so the list shows what is stored: with
// components of 10000 and 5000 saved, it shows 15000. It reads one package and spares a reload of
// the list, which would lose the current row.
void TfrmJBI095::showPackageTotal() {
    if (m_package.isEmpty()) return;
    qryTemp.close();
    qryTemp.setSql(QStringLiteral("SELECT SUM(UNIT_AMT) AS TOTAL_AMT") + kPackageSum);
    qryTemp.setParam(QStringLiteral("UPJANG_CODE"), m_pkgOutlet);
    qryTemp.setParam(QStringLiteral("MENU_CODE"), m_package);
    qryTemp.setParam(QStringLiteral("PKG_SEASON"), m_season);
    qryTemp.open();
    const qint64 total = qryTemp.isEmpty() ? 0 : FieldValue(qryTemp.cell(0, 0)).asInt64();
    qryTemp.close();
    // The loop does not stop at the first match, because a package on several menu buttons has
    // several rows and they must show the same total.
    for (int r = 0; r < rgrGridMenu->rowCount(); ++r)
        if (rgrGridMenu->cellText(r, QStringLiteral("MENU_CODE")) == m_package)
            rgrGridMenu->setCell(r, QStringLiteral("TOTAL_AMT"), double(total));
}

// After the base's cancel the package list is emptied too. Clearing m_package blocks adding until
// the next search, and clearing m_pkgOutlet makes rgrGridMenuRowChange ignore row changes.
void TfrmJBI095::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    rgrGridMenu->clearRows();
    m_package.clear();
    m_packageRow = -1;
    m_pkgOutlet.clear();
    showRowInEntry();
}

// ============================================================== look-ups

bool TfrmJBI095::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // The two search fields have key handlers of their own, the component fields open their
    // look-up with F1, and other fields are left to the base.
    if (field == edt_Pkg_upjang_code || field == edt_PkgSeason) {
        if (!isHelpKeyPress(event)) return false;
        // The handlers take the key by reference and may change it, so it is copied into a
        // variable. The return value is worked out from what they leave in it: F1 or Enter counts
        // as handled here.
        int key = event->key();
        if (field == edt_Pkg_upjang_code)
            edt_Pkg_upjang_codeKeyDown(key);
        else
            edt_PkgSeasonKeyDown(key);
        return key == Qt::Key_F1 || isEnter(key);
    }
    // F1 in a component field opens its look-up.
    if (event->key() == Qt::Key_F1 && (field == edt_upjang_code || field == edt_menu_code)) {
        (field == edt_upjang_code ? bbt_Upjang_Code : bbt_help_menu_code)->click();
        return true;
    }
    return TfrmZZI090::editFieldKeyPress(field, event);
}

// With the outlet found from the keyboard, the focus goes straight to the search button; the
// look-up button below leads to the season field instead.
void TfrmJBI095::edt_Pkg_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("7"), edt_Pkg_upjang_code, lbl_Pkg_upjang_name);
    if (helpFound) bbtSearch->setFocus(Qt::OtherFocusReason);
}

void TfrmJBI095::bbt_Pkg_upjang_codeClick(QObject*) {
    // LookUpOutlet takes its key by reference, so F1 is put into the helpKey member and the button
    // acts as if F1 had been pressed in the field.
    helpKey = kHelpKeyF1;
    LookUpOutlet(helpKey, QStringLiteral("0"), edt_Pkg_upjang_code, lbl_Pkg_upjang_name);
    FocusEditIfFound(edt_PkgSeason);
}

// The seasons of the package outlet 5097 are the codes of Z0015; every other outlet's those of
// Z0014.
void TfrmJBI095::edt_PkgSeasonKeyDown(int& key) {
    // One flag picks both the look-up kind and the code head, so the two cannot get out of step:
    // 5097 gives "61" with Z0015, another outlet "22" with Z0014. The outlet is read from the
    // search field, not from m_pkgOutlet, because the season is chosen before the search.
    const bool own = edt_Pkg_upjang_code->text().trimmed() == u"5097";
    QString result;
    OpenCodeHelp(key, own ? QStringLiteral("61") : QStringLiteral("22"), QStringLiteral("99"), result,
                 edt_PkgSeason->text(), own ? QStringLiteral("Z0015") : QStringLiteral("Z0014"),
                 QStringLiteral("ZX010MS"), QStringLiteral("DETAIL_NAME"), wlb_Pkg_Season->text());
    // The name found goes into the label first, because ApplyHelpResult is given the label and not
    // the result.
    wlb_Pkg_Season->setText(result);
    ApplyHelpResult(edt_PkgSeason, wlb_Pkg_Season);
    FocusEditIfFound(edt_MenuName);
}

void TfrmJBI095::bbt_Season_SearchClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_PkgSeasonKeyDown(helpKey);
}

// The look-up sets the outlet by code, which does not count as typing, so the row is updated by an
// explicit call. When nothing was found, the row and the focus stay as they are.
void TfrmJBI095::bbt_Upjang_CodeClick(QObject*) {
    helpKey = kHelpKeyF1;
    LookUpOutlet(helpKey, QStringLiteral("0"), edt_upjang_code, lbl_upjang_name);
    if (!helpFound) return;
    writeEntryToRow(edt_upjang_code);
    edt_menu_code->setFocus(Qt::OtherFocusReason);
}

void TfrmJBI095::bbt_help_menu_codeClick(QObject*) {
    // Menu codes belong to an outlet, so helpOutletCode is set from the component's outlet before
    // the look-up opens. Without an outlet a message is shown and the look-up is not started.
    helpOutletCode = edt_upjang_code->text().trimmed();
    if (helpOutletCode.isEmpty()) {
        ShowInfo(QStringLiteral("영업장 정보가 있어야 조회가 가능합니다."));
    } else {
        helpKey = kHelpKeyF1;
        QString result;
        OpenCodeHelp(helpKey, QStringLiteral("8"), QStringLiteral("99"), result, edt_menu_code->text(),
                     edt_menu_code->text(), QStringLiteral("JB010MS"), QStringLiteral("MENU_NAME"), lbl_menu_name->text());
        lbl_menu_name->setText(result);
        ApplyHelpResult(edt_menu_code, lbl_menu_name);
        if (!helpFound) return;
        // As with the outlet, the menu found has to be written into the grid row explicitly; the
        // amount is the next thing to enter.
        writeEntryToRow(edt_menu_code);
        edt_BasicAmt->setFocus(Qt::OtherFocusReason);
    }
}
