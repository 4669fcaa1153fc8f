/*
 * Totals the menu sales of a period by type and shows them in one grid, for a department or a
 * single outlet. Picking the scope fills the choice list, and that choice fills the large, middle
 * and small type lists in turn. The large list then decides whether the check boxes take type
 * names, and whether a search totals per bucket or along one path. The search builds one of three
 * statements from shared SQL pieces whose column aliases are the field names of the grid. A scope
 * must be picked before a search, and the first items of the lists double as state that later
 * steps read.
 */
#include "analysis/JCS130.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/SearchResult.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

KAVO_REGISTER_SCREEN(TfrmJCS130)

namespace {

// These three texts are state as well as display: allLargeTypes() and LoadTypeCodes() compare the
// first item of a list with kAll and kNone, so the three must stay different from one another.
const QString kChoose = QStringLiteral("[선택]");
const QString kAll = QStringLiteral("[선택안함]");
const QString kNone = QStringLiteral("[없음]");
// Goes into the SQL between single quotes, as a literal, so it must not contain one itself.
const QString kNoType = QStringLiteral("[구분없음]");
const QString kHotelFnb = QStringLiteral("0034");
// A box whose text still begins with this (without the trailing blank) carries no type.
// RelabelTypeChecks() and LoadTypeSales() both test for it, so a type caption must not begin the
// same way; captions begin with the type code.
const QString kBoxCaption = QStringLiteral("유 형 ");

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QString boxCaption(int n) { return kBoxCaption + QString::number(n); }

// The amounts of the grid, summed over the lines (0 when there are none).
const char* const kSums[] = {"SALE_QTY", "NET_AMT", "TIP_AMT", "VAT_AMT", "EXCISE_AMT", "EDU_AMT",
                             "VILLAGE_AMT", "SPORTS_AMT", "TOUR_AMT", "ASSOC_AMT", "ETC1_AMT", "ETC2_AMT"};

// For alias X the first part reads COALESCE(SUM(X.SALE_QTY), 0) AS SALE_QTY. The aliases are the
// field names that buildGrid() gives its amount columns, so both sides take them from kSums.
QString sums(const QString& alias) {
    QStringList parts;
    for (const char* field : kSums)
        parts.append(QStringLiteral("COALESCE(SUM(%1.%2), 0) AS %2").arg(alias, QLatin1String(field)));
    return parts.join(QStringLiteral(", "));
}

// Every line of the period with its menu row, at an outlet whose department has a department row,
// in the chosen department or outlet. Every status counts.
QString linesOfScope() {
    // The callers build on the aliases set here: A the sales line, M its menu row, O the outlet, D
    // the department. The joins are inner ones, so a line that lacks one of these rows drops out
    // of the totals.
    return QStringLiteral(
               " FROM IA010MS A JOIN JB010MS M ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE"
               " AND M.MENU_ITEM1 = A.MENU_ITEM1 AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3"
               " AND M.MENU_ITEM4 = A.MENU_ITEM4 AND M.MENU_ITEM5 = A.MENU_ITEM5"
               " JOIN JA010MS O ON O.UPJANG_CODE = A.UPJANG_CODE JOIN QA150MS D ON D.DEPT_CODE = O.DEPT_CODE4");
}

QString scopeCondition(bool departments) {
    // Both ends of the period are included. LoadTypeSales() must bind the two dates and exactly
    // the one scope parameter that the same flag selects here.
    return QStringLiteral(" WHERE A.SALE_DATE >= :SALE_DATE_FROM AND A.SALE_DATE <= :SALE_DATE_TO") +
           (departments ? QStringLiteral(" AND O.DEPT_CODE4 = :DEPT_CODE") : QStringLiteral(" AND A.UPJANG_CODE = :UPJANG_CODE"));
}

// The row's label: the department's code and name, or the outlet's; the aliases name where the
// department, the line and the outlet columns come from.
QString scopeLabel(bool departments, const char* department, const char* line, const char* outlet) {
    // MAX makes the code and name usable in a statement that groups by bucket or not at all. It
    // changes nothing in the code, since scopeCondition() keeps the lines to one department or one
    // outlet.
    return departments
               ? QStringLiteral("MAX(%1.DEPT_CODE) || ' - ' || COALESCE(MAX(%1.DEPT_NAME), '')").arg(QLatin1String(department))
               : QStringLiteral("MAX(%1.UPJANG_CODE) || ' - ' || COALESCE(MAX(%2.UPJANG_NAME), '')")
                     .arg(QLatin1String(line), QLatin1String(outlet));
}

// One row per bucket of large types that has lines, in the order of the buckets, named by the
// smallest name of its large types; a line belongs to a bucket through its menu's large type,
// which the outlet's type list must hold.
QString bucketSql(bool departments, const QString& bucket) {
    // The bucket is worked out per line in an inner select and grouped outside, so the CASE
    // expression and its parameters are written once. A line whose CASE gives NULL is dropped by
    // the outer WHERE. The middle and small type columns get the fixed "[구분없음]", because a bucket
    // spans all of them.
    QStringList amounts;
    for (const char* field : kSums) amounts.append(QStringLiteral("A.") + QLatin1String(field));
    return QStringLiteral("SELECT ") + scopeLabel(departments, "X", "X", "X") +
           QStringLiteral(" AS LABEL, MIN(X.TYPE_NAME) AS TYPE_NAME_1, '") + kNoType + QStringLiteral("' AS TYPE_NAME_2, '") +
           kNoType + QStringLiteral("' AS TYPE_NAME_3, ") + sums(QStringLiteral("X")) +
           QStringLiteral(" FROM (SELECT ") + bucket + QStringLiteral(" AS BUCKET, D.DEPT_CODE, D.DEPT_NAME, A.UPJANG_CODE,"
                                                                     " O.UPJANG_NAME, T.TYPE_NAME, ") +
           amounts.join(QStringLiteral(", ")) + linesOfScope() +
           QStringLiteral(" JOIN JB020MS T ON T.UPJANG_CODE = A.UPJANG_CODE AND T.TYPE_CODE = M.TYPE_CODE_1") +
           scopeCondition(departments) +
           QStringLiteral(") X WHERE X.BUCKET IS NOT NULL GROUP BY X.BUCKET ORDER BY X.BUCKET");
}

// Three buckets: every large type but '02' and '03', then '02', then '03'.
QString threeBucketSql(bool departments) {
    // A line of large type '01' or '05' lands in bucket 1, '02' in bucket 2 and '03' in bucket 3.
    // ELSE sees no missing type, as the join to the type list has already removed such lines.
    return bucketSql(departments, QStringLiteral("CASE WHEN M.TYPE_CODE_1 = '02' THEN 2 WHEN M.TYPE_CODE_1 = '03' THEN 3 ELSE 1 END"));
}

// Eight buckets: bucket n is the large type bound as :TYPE_n (none when it is empty).
QString eightBucketSql(bool departments) {
    // There is no ELSE, so a large type that matches none of the eight parameters gives NULL and
    // is left out. CASE stops at its first match: when two boxes carry the same code under
    // different names, the line is counted once, in the lower bucket.
    QString bucket = QStringLiteral("CASE");
    for (int n = 1; n <= 8; ++n) bucket += QStringLiteral(" WHEN M.TYPE_CODE_1 = :TYPE_%1 THEN %1").arg(n);
    return bucketSql(departments, bucket + QStringLiteral(" END"));
}

// One row for the lines of the chosen path (a level left open takes every type), with the
// smallest name of each level among them.
QString typePathSql(bool departments) {
    QString names, joins;
    // A type code grows by two characters per level: '01' large, '0102' middle, '010203' small.
    // The joins are LEFT ones, so a line whose type has no row in the list still counts and its
    // level shows "[구분없음]".
    const int lengths[] = {2, 4, 6};
    for (int level = 1; level <= 3; ++level) {
        names += QStringLiteral(", COALESCE(MIN(T%1.TYPE_NAME), '%2') AS TYPE_NAME_%1").arg(level).arg(kNoType);
        joins += QStringLiteral(" LEFT JOIN JB020MS T%1 ON T%1.UPJANG_CODE = A.UPJANG_CODE AND T%1.TYPE_CODE = M.TYPE_CODE_%1"
                                " AND LENGTH(T%1.TYPE_CODE) = %2")
                     .arg(level)
                     .arg(lengths[level - 1]);
    }
    // An aggregate without GROUP BY returns one row even when no line matches. HAVING COUNT(*) > 0
    // removes that row, so an empty result leaves the grid empty and bbtSearchClick() can report
    // that nothing was found.
    return QStringLiteral("SELECT ") + scopeLabel(departments, "D", "A", "O") +
           QStringLiteral(" AS LABEL") + names + QStringLiteral(", ") + sums(QStringLiteral("A")) + linesOfScope() +
           joins + scopeCondition(departments) +
           QStringLiteral(" AND (:TYPE_CODE_1 IS NULL OR M.TYPE_CODE_1 = :TYPE_CODE_1)"
                          " AND (:TYPE_CODE_2 IS NULL OR M.TYPE_CODE_2 = :TYPE_CODE_2)"
                          " AND (:TYPE_CODE_3 IS NULL OR M.TYPE_CODE_3 = :TYPE_CODE_3) HAVING COUNT(*) > 0");
}

// A list of the type tree: its items, or "[없음]" alone and disabled when there are none, else
// "[선택안함]" first; the first item chosen. Its change signal stays quiet.
void fillTypeList(QComboBox* list, const QStringList& types) {
    // Without the blocker, clearing and refilling would fire the change handlers and start
    // LoadTypeCodes() again from inside itself. The caller refreshes the lower lists on its own.
    const QSignalBlocker quiet(list);
    list->clear();
    if (types.isEmpty()) {
        list->addItem(kNone);
        list->setEnabled(false);
    } else {
        // This item takes index 0, so type n sits at index n. pathCode() and RelabelTypeChecks()
        // count on that.
        list->addItem(kAll);
        list->addItems(types);
        list->setEnabled(true);
    }
    list->setCurrentIndex(0);
}

// What a type list stands for in the path: its item's code, or nothing on its first item.
QString pathCode(const QComboBox* list, int length) {
    // With length 4, an item that begins "0102 - " gives "0102". The null string for index 0 is
    // what makes the ":TYPE_CODE_n IS NULL" test of typePathSql() leave that level open.
    return list->currentIndex() > 0 ? list->currentText().left(length) : QString();
}

QComboBox* typeList(QWidget* parent, const char* name) {
    QComboBox* list = makeCombo(parent, QLatin1String(name), {kChoose});
    list->setMinimumWidth(140);
    // Off until chooseMode() has filled it; the placeholder text alone must not count as a choice.
    list->setEnabled(false);
    return list;
}

}  // namespace

// The department matters just when all large types are chosen. An empty one, as
// departmentOfChoice() returns for an outlet it can't find, leads to the eight buckets.
// RelabelTypeChecks() makes the same split between three and eight boxes, so a change here belongs
// there too.
TfrmJCS130::TypeQuery TfrmJCS130::ChooseTypeQuery(bool allLargeTypes, const QString& department) {
    if (!allLargeTypes) return TypeQuery::TypePath;
    return department == kHotelFnb ? TypeQuery::ThreeBuckets : TypeQuery::EightBuckets;
}

TfrmJCS130::TfrmJCS130(QWidget* parent) : TfrmZZS010(parent, QStringLiteral("frmJCS130")) {
    setWindowTitle(QStringLiteral("유형별 매출 조회"));
    datesAsTyped = true;  // the dates go to the queries as typed
    // The widgets must exist before the handlers below are connected to them. Connecting last also
    // means that the placeholder items put in while building start no query.
    buildSearchPanel();
    buildGrid();

    auto* note = new QLabel(QStringLiteral("[ 부서별/영업장별 구분 ]\nF&B 노르벤호텔 - 대분류 유형이 세분화 되어 있으나,  "
                                           "BEVERAGE / FOOD / OTHER 를 제외한 유형은 BEVERAGE 로 분류(집계) 한다."),
                            panButtons);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setFrameShape(QFrame::Panel);
    note->setFrameShadow(QFrame::Sunken);
    addBarButtonLeft(note);
    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);
    bbtPrint->hide();
    bbtPreview->hide();

    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(rdb_deptinfo, [this] { rdb_deptinfoClick(rdb_deptinfo); });
    onClick(rdb_upjanginfo, [this] { rdb_upjanginfoClick(rdb_upjanginfo); });
    onClick(chk_Detail, [this] { chk_DetailClick(chk_Detail); });
    // Passes the list itself as the sender and runs the handler inside guard(). The small type
    // list is not connected below, because no other list depends on it.
    const auto onChange = [this](QComboBox* list, void (TfrmJCS130::*handler)(QObject*)) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, list, handler] { guard([&] { (this->*handler)(list); }); });
    };
    onChange(cmb_choiceinfo, &TfrmJCS130::cmb_choiceinfoChange);
    onChange(cmb_FGubun, &TfrmJCS130::cmb_FGubunChange);
    onChange(cmb_MGubun, &TfrmJCS130::cmb_MGubunChange);
    SearchResult::shownBy(this, {bbtExcel}, {}, [this] { m_found = false; });
}

void TfrmJCS130::buildSearchPanel() {
    auto* line = new QHBoxLayout;
    line->setSpacing(6);

    auto* period = makeGroupBox(panSearch, QStringLiteral("grp_period"), QStringLiteral("[ 기 간 설 정 ]"));
    auto* periodRow = new QGridLayout(period);
    const auto dateEdit = [period](const char* name) {
        auto* edit = new MaskEdit(QStringLiteral("!9999/99/99;1; "), period);
        edit->setObjectName(QLatin1String(name));
        edit->setFixedWidth(84);
        return edit;
    };
    med_from_sale_date = dateEdit("med_from_sale_date");
    periodRow->addWidget(med_from_sale_date, 0, 1);
    periodRow->addWidget(makeCaption(period, QStringLiteral("~")), 1, 0);
    med_to_sale_date = dateEdit("med_to_sale_date");
    periodRow->addWidget(med_to_sale_date, 1, 1);
    line->addWidget(period);

    auto* scope = makeGroupBox(panSearch, QStringLiteral("grp_scope"), QStringLiteral("[ 부서별/영업장별 구분 ]"));
    auto* scopeRows = new QGridLayout(scope);
    // The two buttons share a parent, so Qt lets at most one be checked. Neither is checked here
    // or in FormCreate(), which is why bbtSearchClick() has to deal with the case of no scope.
    rdb_deptinfo = new QRadioButton(QStringLiteral("부서별 조회"), scope);
    rdb_deptinfo->setObjectName(QStringLiteral("rdb_deptinfo"));
    rdb_upjanginfo = new QRadioButton(QStringLiteral("영업장별 조회"), scope);
    rdb_upjanginfo->setObjectName(QStringLiteral("rdb_upjanginfo"));
    lbl_04 = makeCaption(scope, QStringLiteral("구    분"));
    lbl_04->setObjectName(QStringLiteral("lbl_04"));
    cmb_choiceinfo = typeList(scope, "cmb_choiceinfo");
    cmb_choiceinfo->setMinimumWidth(180);
    scopeRows->addWidget(rdb_deptinfo, 0, 0);
    scopeRows->addWidget(rdb_upjanginfo, 0, 1);
    scopeRows->addWidget(lbl_04, 1, 0);
    scopeRows->addWidget(cmb_choiceinfo, 1, 1);
    line->addWidget(scope);

    auto* types = makeGroupBox(panSearch, QStringLiteral("grp_types"), QStringLiteral("[ 유 형 구 분 ]"));
    auto* typeRows = new QGridLayout(types);
    typeRows->setVerticalSpacing(1);
    cmb_FGubun = typeList(types, "cmb_FGubun");
    cmb_MGubun = typeList(types, "cmb_MGubun");
    cmb_TGubun = typeList(types, "cmb_TGubun");
    int row = 0;
    // The order of the pairs is the order on screen, from large to small; the row number moves on
    // after the list has been placed beside its caption.
    for (auto [caption, list] : {std::pair{"대 분 류", cmb_FGubun}, {"중 분 류", cmb_MGubun}, {"소 분 류", cmb_TGubun}}) {
        typeRows->addWidget(makeCaption(types, QString::fromUtf8(caption)), row, 0);
        typeRows->addWidget(list, row++, 1);
    }
    line->addWidget(types);

    grp_gubun = makeGroupBox(panSearch, QStringLiteral("grp_gubun"), QStringLiteral("[ 대분류 전체 집계 ]"));
    auto* boxes = new QGridLayout(grp_gubun);
    boxes->setVerticalSpacing(1);
    // Names and captions count from 1 and the array from 0. Two boxes share a row: box 1 goes to
    // row 0, column 0, and box 8 to row 3, column 1.
    for (int n = 1; n <= 8; ++n) {
        auto* box = new QCheckBox(boxCaption(n), grp_gubun);
        box->setObjectName(QStringLiteral("chk_gubun_%1").arg(n));
        box->setEnabled(false);
        chk_gubun[size_t(n - 1)] = box;
        boxes->addWidget(box, (n - 1) / 2, (n - 1) % 2);
    }
    line->addWidget(grp_gubun);

    chk_Detail = new QCheckBox(QStringLiteral("세부항목보기"), panSearch);
    chk_Detail->setObjectName(QStringLiteral("chk_Detail"));
    line->addWidget(chk_Detail);
    addSearchCondition(panSearch, line);
}

// The field names of the columns must equal the aliases in the three statements: LABEL,
// TYPE_NAME_1 to TYPE_NAME_3 and the names in kSums.
void TfrmJCS130::buildGrid() {
    auto* body = new QVBoxLayout(panMain);
    body->setContentsMargins(0, 0, 0, 0);
    rgr_Grid = makeReportGrid(panMain, QStringLiteral("rgr_Grid"));
    rgr_Grid->setFooterTitle(0, QStringLiteral("합 계 :"));
    const int scopeGroup = rgr_Grid->addColumnGroup(QStringLiteral("구        분"));
    const int typeGroup = rgr_Grid->addColumnGroup(QStringLiteral("유 형 분 류"));
    const int salesGroup = rgr_Grid->addColumnGroup(QStringLiteral("매        출"));
    // Kept in a member because chk_DetailClick() shows and hides this group later.
    m_taxGroup = rgr_Grid->addColumnGroup(QStringLiteral("세 금 항 목 ( 세 부 항 목 )"));
    rgr_Grid->addColumn(GridColumn(QStringLiteral("LABEL"), QStringLiteral("부서별 / 영업장별 "), 170).bytes(0).inGroup(scopeGroup));
    rgr_Grid->setFooter(0, 0, FooterKind::Count, QStringLiteral("#,##0"));
    const char* const typeTitles[] = {"대분류", "중분류", "소분류"};
    for (int level = 1; level <= 3; ++level)
        rgr_Grid->addColumn(GridColumn(QStringLiteral("TYPE_NAME_%1").arg(level), QString::fromUtf8(typeTitles[level - 1]), 100)
                                .bytes(0)
                                .inGroup(typeGroup));
    // Runs parallel to kSums by position: a new amount needs an entry in both at the same place,
    // and the loop bound of 12 raised.
    const char* const amountTitles[] = {"수 량",  "공급가",   "봉사료",   "부가세", "특소세", "교육세",
                                        "농특세", "체육기금", "관광기금", "협회비", "기타세", "기타세"};
    for (int i = 0; i < 12; ++i) {
        // The first four amounts (quantity, net, tip, VAT) form the sales group that stays in
        // view; the other eight go to the tax group.
        const int column = rgr_Grid->addColumn(GridColumn(QLatin1String(kSums[i]), QString::fromUtf8(amountTitles[i]), i == 0 ? 60 : 80)
                                                   .align(Qt::AlignRight)
                                                   .type(GridDataType::Long)
                                                   .format(QStringLiteral("#,##0"))
                                                   .inGroup(i < 4 ? salesGroup : m_taxGroup));
        rgr_Grid->setFooter(0, column, FooterKind::Sum, QStringLiteral("#,##0"));
    }
    // Matches the detail box, which starts unticked.
    rgr_Grid->setColumnGroupVisible(m_taxGroup, false);
    body->addWidget(rgr_Grid);
}

void TfrmJCS130::FormCreate() {
    TfrmZZS010::FormCreate();
    setToday({med_from_sale_date, med_to_sale_date});
    // The lists go back to "[선택]" with their signals blocked; otherwise the change handlers would
    // query for types using the first four characters of the placeholder as a code. As "[선택]" is
    // not the "all" text, allLargeTypes() stays false until a scope is picked.
    for (QComboBox* list : {cmb_choiceinfo, cmb_FGubun, cmb_MGubun, cmb_TGubun}) {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItem(kChoose);
        list->setEnabled(false);
    }
    for (QCheckBox* box : chk_gubun) box->setChecked(false);
    m_found = false;
    bbtExcel->setEnabled(false);
}

// ------------------------------------------------------------------ department or outlet

bool TfrmJCS130::departmentMode() const { return rdb_deptinfo->isChecked(); }

// The items read "code - name", so an item that begins "0034 - " gives "0034". This holds for
// departments and outlets alike as long as their codes are four characters long. An empty list
// gives an empty string.
QString TfrmJCS130::chosenCode() const { return cmb_choiceinfo->currentText().left(4); }

// The department whose bucket rule holds: the one chosen, or the chosen outlet's.
QString TfrmJCS130::departmentOfChoice() const {
    // A department needs no query, since the choice is already the answer. For an outlet its
    // department is read from the outlet table, and an unknown outlet gives an empty string.
    if (departmentMode()) return chosenCode();
    SqlQuery query;
    query.setSql(QStringLiteral("SELECT DEPT_CODE4 FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"));
    query.setParam(QStringLiteral("UPJANG_CODE"), chosenCode());
    query.open();
    return query.isEmpty() ? QString() : query.field(QStringLiteral("DEPT_CODE4")).asString();
}

// The index alone is not enough: index 0 also holds "[선택]" before a scope is picked and "[없음]"
// when there are no types.
bool TfrmJCS130::allLargeTypes() const { return cmb_FGubun->currentIndex() == 0 && cmb_FGubun->itemText(0) == kAll; }

// The flag picks the choice list, but typeItems() asks the radio button through departmentMode().
// The two agree because Qt checks the button before it reports the click.
void TfrmJCS130::rdb_deptinfoClick(QObject*) { chooseMode(true); }

void TfrmJCS130::rdb_upjanginfoClick(QObject*) { chooseMode(false); }

// The accounting departments (type 4) that have an outlet, or the outlets in use, whatever the
// user's outlet types.
void TfrmJCS130::chooseMode(bool departments) {
    // The rows shown belong to the former scope, so they go before the new lists arrive.
    rgr_Grid->clearRows();
    lbl_04->setText(departments ? QStringLiteral("부   서") : QStringLiteral("영 업 장"));
    SqlQuery query;
    if (departments)
        query.setSql(QStringLiteral("SELECT D.DEPT_CODE || ' - ' || COALESCE(D.DEPT_NAME, '') AS ITEM FROM QA150MS D"
                                    " WHERE D.DEPT_CODE IN (SELECT DEPT_CODE FROM QA160MS WHERE DEPT_TYPE = '4')"
                                    " AND EXISTS (SELECT 1 FROM JA010MS O WHERE O.DEPT_CODE4 = D.DEPT_CODE)"
                                    " ORDER BY D.DEPT_CODE, D.DEPT_NAME"));
    else
        query.setSql(QStringLiteral("SELECT UPJANG_CODE || ' - ' || COALESCE(UPJANG_NAME, '') AS ITEM FROM JA010MS"
                                    " WHERE USE_YN = 'Y' ORDER BY UPJANG_CODE, UPJANG_NAME"));
    query.open();
    {
        // Blocked while the list is rebuilt, or the first item added would already load the types.
        // The single LoadTypeCodes(1) after the block does it once, for the finished list.
        const QSignalBlocker quiet(cmb_choiceinfo);
        cmb_choiceinfo->clear();
        for (int r = 0; r < query.recordCount(); ++r) cmb_choiceinfo->addItem(query.cellText(r, 0));
        cmb_choiceinfo->setCurrentIndex(0);
        cmb_choiceinfo->setEnabled(true);
    }
    LoadTypeCodes(1);
}

void TfrmJCS130::cmb_choiceinfoChange(QObject*) { LoadTypeCodes(1); }

void TfrmJCS130::cmb_FGubunChange(QObject*) { LoadTypeCodes(2); }

void TfrmJCS130::cmb_MGubunChange(QObject*) { LoadTypeCodes(3); }

// ------------------------------------------------------------------ the type lists

// The types of one level (2, 4 or 6 characters) of the chosen outlet or of the department's
// outlets, below the prefix, once per code and name.
QStringList TfrmJCS130::typeItems(int level, const QString& prefix) const {
    // Level 3 with prefix "0102" asks for codes of six characters whose first four are "0102".
    // Level 1 has no prefix, so neither the condition nor the parameter is added; the two tests on
    // the level must stay alike. Grouping by code and name lists a code twice when two outlets of
    // a department name it differently.
    const int length = level * 2;
    SqlQuery query;
    query.setSql(QStringLiteral("SELECT T.TYPE_CODE || ' - ' || COALESCE(T.TYPE_NAME, '') AS ITEM FROM JB020MS T WHERE ") +
                 (departmentMode() ? QStringLiteral("T.UPJANG_CODE IN (SELECT O.UPJANG_CODE FROM JA010MS O"
                                                    " WHERE O.DEPT_CODE4 = :CODE)")
                                   : QStringLiteral("T.UPJANG_CODE = :CODE")) +
                 QStringLiteral(" AND LENGTH(T.TYPE_CODE) = %1").arg(length) +
                 (level > 1 ? QStringLiteral(" AND SUBSTR(T.TYPE_CODE, 1, %1) = :PREFIX").arg(length - 2) : QString()) +
                 QStringLiteral(" GROUP BY T.TYPE_CODE, T.TYPE_NAME ORDER BY T.TYPE_CODE, T.TYPE_NAME"));
    query.setParam(QStringLiteral("CODE"), chosenCode());
    if (level > 1) query.setParam(QStringLiteral("PREFIX"), prefix);
    query.open();
    QStringList items;
    for (int r = 0; r < query.recordCount(); ++r) items.append(query.cellText(r, 0));
    return items;
}

void TfrmJCS130::LoadTypeCodes(int level) {
    // The lists are filled from the top down because each prefix is read from the list just filled
    // above it.
    if (level <= 1) fillTypeList(cmb_FGubun, typeItems(1, {}));
    if (level <= 2) {
        const bool noLarge = cmb_FGubun->itemText(0) == kNone;
        // With "[선택안함]" chosen above, the prefix is cut from that text and not from a code, so it
        // normally matches no type and the list below falls to "[없음]".
        fillTypeList(cmb_MGubun, noLarge ? QStringList() : typeItems(2, cmb_FGubun->currentText().left(2)));
    }
    const bool noMiddle = cmb_MGubun->itemText(0) == kNone;
    fillTypeList(cmb_TGubun, noMiddle ? QStringList() : typeItems(3, cmb_MGubun->currentText().left(4)));
    // A new middle type leaves the large types as they were, so the boxes are not touched and the
    // ticks the user has taken away survive.
    if (level <= 2) RelabelTypeChecks();
}

// With all large types chosen, the boxes take the large types as captions (three for the hotel
// F&B department, eight for any other) and count them all; each can then be left out of the
// totals. Otherwise the boxes are back to their own captions, unticked and off.
void TfrmJCS130::RelabelTypeChecks() {
    // Every box first gets its own caption back, so none keeps a type of the previous department
    // or outlet.
    for (int n = 1; n <= 8; ++n) chk_gubun[size_t(n - 1)]->setText(boxCaption(n));
    const bool all = allLargeTypes();
    if (all) {
        const int boxes = departmentOfChoice() == kHotelFnb ? 3 : 8;
        // Item n names box n, as item 0 is "[선택안함]". With five large types outside department
        // 0034, boxes 1 to 5 get captions and 6 to 8 keep their own.
        for (int n = 1; n <= boxes && n < cmb_FGubun->count(); ++n) chk_gubun[size_t(n - 1)]->setText(cmb_FGubun->itemText(n));
    }
    for (QCheckBox* box : chk_gubun) {
        // The caption alone tells whether a box is in use. When not all large types are chosen, no
        // box was renamed above, so all eight end up off and unticked.
        const bool captioned = !box->text().startsWith(kBoxCaption.trimmed());
        box->setEnabled(captioned);
        box->setChecked(all && captioned);
    }
}

// ------------------------------------------------------------------ search

void TfrmJCS130::bbtSearchClick(QObject*) {
    // Cleared before anything else, because LoadTypeSales() appends to the grid and doesn't empty
    // it. A search without a scope leaves the grid empty too.
    rgr_Grid->clearRows();
    if (!rdb_deptinfo->isChecked() && !rdb_upjanginfo->isChecked()) {
        ShowInfo(QStringLiteral("부서별/영업장별 구분 조건을 선택하십시오!"));
        m_found = false;
    } else {
        {
            // The inner block ends the wait cursor before the message box below can open.
            WaitCursor hourglass;
            LoadTypeSales();
        }
        m_found = !rgr_Grid->isEmpty();
        if (!m_found) ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
    }
    bbtExcel->setEnabled(m_found);
}

void TfrmJCS130::LoadTypeSales() {
    const bool departments = departmentMode();
    const TypeQuery kind = ChooseTypeQuery(allLargeTypes(), departmentOfChoice());
    // The inherited query is used again for each search, so it is closed before it gets a new
    // statement and once more after its rows are in the grid.
    SqlQuery& query = qryQuery;
    query.close();
    switch (kind) {
    case TypeQuery::ThreeBuckets: query.setSql(threeBucketSql(departments)); break;
    case TypeQuery::EightBuckets:
        query.setSql(eightBucketSql(departments));
        for (int n = 1; n <= 8; ++n) {
            const QCheckBox* box = chk_gubun[size_t(n - 1)];
            // An unticked box, or one without a type, binds an empty code. Its bucket then matches
            // no line, which is how a large type is left out of the totals. A ticked box that
            // begins "03 - " binds "03".
            const bool counted = box->isChecked() && !box->text().startsWith(kBoxCaption.trimmed());
            query.setParam(QStringLiteral("TYPE_%1").arg(n), counted ? box->text().left(2) : QString());
        }
        break;
    case TypeQuery::TypePath:
        query.setSql(typePathSql(departments));
        query.setParam(QStringLiteral("TYPE_CODE_1"), pathCode(cmb_FGubun, 2));
        query.setParam(QStringLiteral("TYPE_CODE_2"), pathCode(cmb_MGubun, 4));
        query.setParam(QStringLiteral("TYPE_CODE_3"), pathCode(cmb_TGubun, 6));
        break;
    }
    query.setParam(QStringLiteral("SALE_DATE_FROM"), dateParam(med_from_sale_date));
    query.setParam(QStringLiteral("SALE_DATE_TO"), dateParam(med_to_sale_date));
    // The name must follow the same flag as scopeCondition(), or the statement would be left with
    // an unbound parameter.
    query.setParam(departments ? QStringLiteral("DEPT_CODE") : QStringLiteral("UPJANG_CODE"), chosenCode());
    query.open();
    rgr_Grid->appendRecords(query);
    query.close();
}

// Changes just what is visible. The tax amounts are part of each search anyway, so no new query is
// needed.
void TfrmJCS130::chk_DetailClick(QObject*) { rgr_Grid->setColumnGroupVisible(m_taxGroup, chk_Detail->isChecked()); }

// Every column's title (the tax columns too, shown or not) on yellow, the rows below.
void TfrmJCS130::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    WaitCursor hourglass;
    // Titles and rows are taken from the grid, not from a new query, so the workbook shows the
    // last search even if the conditions were changed since.
    WorkbookExport::exportTitledRows(programId(), gridTitles(*rgr_Grid), gridRows(*rgr_Grid));
}

bool TfrmJCS130::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // Enter in a date field moves on only if the date is accepted; otherwise the focus stays. The
    // key counts as handled in both cases.
    if ((field == med_from_sale_date || field == med_to_sale_date) && isEnter(event->key())) {
        if (acceptDateField(static_cast<MaskEdit*>(field))) focusNextChild();
        return true;
    }
    return false;
}
