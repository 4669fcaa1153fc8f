#include "masters/JBI110.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/EditWidth.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/NumberFormat.h"
#include "framework/ScreenRegistry.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JBI110_rules.h"
#include "masters/MenuEntry.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <optional>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJBI110)

namespace {

const QString kNoDimension = u"구분없음"_s;
const QString kCheck = u"CHECK"_s;
const QString kModify = u"MODIFY"_s;

const char* const kPartFields[] = {"NET_AMT", "VAT_AMT",  "EXCISE_AMT", "EDU_AMT",  "VILLAGE_AMT", "SPORTS_AMT",
                                   "TOUR_AMT", "ASSOC_AMT", "TIP_AMT",   "ETC1_AMT", "ETC2_AMT"};
// The outputs of the golf module's split, in the order of kPartFields.
const char* const kSplitOutputs[] = {"ANET_AMT",  "AVAT_AMT",   "AEXCISE_AMT", "AEDU_AMT",  "AVILLAGE_AMT", "ASPORTS_AMT",
                                     "ATOUR_AMT", "AASSOC_AMT", "ATIP_AMT",    "AETC1_AMT", "AETC2_AMT"};

// Whether a class pattern prices rows by dimension d (0-based): "1" all five, "2" the business
// class alone, "3" none.
bool usesDimension(const QString& pattern, int d) { return pattern == u"1" || (pattern == u"2" && d == 2); }

QString itemField(int d) { return u"MENU_ITEM"_s + QString::number(d + 1); }

// Runs the statement, binding those of the values it names.
void openQuery(SqlQuery& query, const QString& sql, const NamedValues& values = {}) {
    query.close();
    query.setSql(sql);
    for (const QString& name : query.paramNames()) query.setParam(name, values.value(name));
    query.open();
}

QStringList codeNameItems(const SqlQuery& query) {
    QStringList items;
    for (int r = 0; r < query.recordCount(); ++r) items.append(query.cellText(r, 0) + u" - "_s + query.cellText(r, 1));
    return items;
}

void setIndexQuietly(QComboBox* combo, int index) {
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
}

void fillQuietly(QComboBox* combo, const QStringList& items, int index) {
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(index < items.size() ? index : -1);
}

// The code of a search combo: empty on its first item ("[선택안함]", "[사용안함]").
QString searchCode(const QComboBox* combo) {
    return combo->currentIndex() > 0 ? GolfRules::itemCode(combo->currentText(), 2) : QString();
}

qint64 wholeNumber(const QVariant& value) { return qint64(NumberFormat::roundHalfAway(value.toDouble(), 0)); }

// The search of one class: its price rows of every outlet, with the names of their codes. The
// names are joined, not looked up: a row whose class, tax method, changer or (pattern "1")
// dimension code has no row of its own is not listed.
QString searchSql(const QString& pattern) {
    QStringList select{u"A.UPJANG_CODE"_s,     u"B.UPJANG_NAME"_s,    u"A.MENU_CODE"_s,
                       u"A.MENU_NAME"_s,       u"A.MENU_GUBUN_CODE"_s, u"G.DETAIL_NAME AS MENU_GUBUN_NAME"_s,
                       u"A.MENU_SHORT_NAME"_s, u"A.MENU_ENG_NAME"_s};
    QString joins;
    QStringList where{u"A.MENU_GUBUN_CODE = :MENU_GUBUN_CODE"_s};
    const char* const groups[] = {"B0003", "B0021", "C0021", "H0002", "C0102"};
    for (int d = 0; d < 5; ++d) {
        const QString field = itemField(d);
        const QString alias = u"D"_s + QString::number(d + 1);
        select.append(u"A."_s + field);
        if (usesDimension(pattern, d)) {
            select.append(alias + u".DETAIL_NAME AS "_s + field + u"_NAME"_s);
            joins += u" JOIN ZX010MS %1 ON %1.HEAD = '%2' AND %1.DETAIL = A.%3"_s.arg(alias, QLatin1String(groups[d]),
                                                                                              field);
            where.append(u"(:%1 IS NULL OR A.%1 = :%1)"_s.arg(field));
        } else {
            select.append(u"'"_s + kNoDimension + u"' AS "_s + field + u"_NAME"_s);
            where.append(u"A.%1 = '1'"_s.arg(field));
        }
    }
    select << u"A.TAX_YN"_s << u"A.TAX_CALCU_CODE"_s << u"T.DETAIL_NAME AS TAX_CALCU_NAME"_s << u"A.UNIT_AMT"_s;
    for (const char* part : kPartFields) select.append(u"A."_s + QLatin1String(part));
    select << u"A.USE_YN"_s << u"SUBSTR(CAST(A.U_DATE AS VARCHAR(30)), 1, 10) AS U_DATE"_s << u"A.U_EMP_NO"_s
           << u"E.EMP_NAME AS U_EMP_NAME"_s << u"A.UNIT_AMT AS TAX_PRICE"_s;

    QString order;
    if (pattern == u"1")
        order = u"A.U_DATE DESC, A.MENU_ITEM1, A.MENU_ITEM2, A.MENU_ITEM3, A.MENU_ITEM4, A.MENU_ITEM5"_s;
    else if (pattern == u"2")
        order = u"A.MENU_CODE, A.MENU_ITEM3"_s;
    else
        order = u"A.MENU_CODE"_s;
    return u"SELECT "_s + select.join(u", "_s) +
           u" FROM JB010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
           " JOIN ZX010MS G ON G.HEAD = 'J0001' AND G.DETAIL = A.MENU_GUBUN_CODE"_s +
           joins +
           u" JOIN ZX010MS T ON T.HEAD = 'Z0020' AND T.DETAIL = A.TAX_CALCU_CODE"
           " JOIN ZA010MS E ON E.EMP_NO = A.U_EMP_NO WHERE "_s +
           where.join(u" AND "_s) + u" ORDER BY "_s + order + u", A.UPJANG_CODE, A.MENU_CODE"_s;
}

}  // namespace

TfrmJBI110::TfrmJBI110(QWidget* parent) : TfrmZZI010(parent, u"frmJBI110"_s) {
    setWindowTitle(u"영업장별 메뉴 등록 - 골프 영업장"_s);
    buildLayout();
    dbxstdProc.setProcName(u"PR_JBI000_ALL"_s);
    wireHandlers();
    RecordKey::inGrid(this, rgr_Grid_Main, u"JB010MS"_s,
                      {{u"UPJANG_CODE"_s, u"UPJANG_CODE"_s}, {u"MENU_CODE"_s, u"MENU_CODE"_s}, {u"MENU_ITEM1"_s, u"MENU_ITEM1"_s},
                       {u"MENU_ITEM2"_s, u"MENU_ITEM2"_s}, {u"MENU_ITEM3"_s, u"MENU_ITEM3"_s}, {u"MENU_ITEM4"_s, u"MENU_ITEM4"_s},
                       {u"MENU_ITEM5"_s, u"MENU_ITEM5"_s}});
}

void TfrmJBI110::wireHandlers() {
    onClickOrHotkey(bbtAdd, popHotkey, u"popHotkeyAdd"_s, u"신규"_s, Qt::Key_F4,
                    [this](QObject* sender) { bbtAddClick(sender); });
    onClick(bbtCreate, [this] { bbtCreateClick(bbtCreate); });
    onClick(bbtInput, [this] { bbtInputClick(bbtInput); });
    onClick(bbtOut, [this] { bbtOutClick(bbtOut); });
    onClick(bbt_tax_calcu_code, [this] { bbt_tax_calcu_codeClick(bbt_tax_calcu_code); });

    const auto onChange = [this](QComboBox* combo, void (TfrmJBI110::*handler)()) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, handler] { guard([&] { (this->*handler)(); }); });
    };
    onChange(cmb_upjanginfo, &TfrmJBI110::cmb_upjanginfoChange);
    onChange(cmb_menugubun, &TfrmJBI110::cmb_menugubunChange);
    onChange(cmb_search_menugubun, &TfrmJBI110::cmb_search_menugubunChange);

    connect(rgr_Grid_Main, &DataGrid::rowChanged, this, [this](int row) { guard([&] { rgr_Grid_MainRowChange(row); }); });
    connect(rgr_Grid_Main, &DataGrid::valueChanged, this,
            [this](int row, int column) { guard([&] { rgr_Grid_MainValueChanged(row, column); }); });
    connect(chkTaxView, &QCheckBox::toggled, this, [this] { guard([this] { chkTaxViewClick(); }); });
    for (int d = 0; d < 5; ++d) {
        connect(m_dims[d].all, &QCheckBox::clicked, this, [this, d](bool on) { guard([&] { setAllChecks(d, on); }); });
        connect(m_dims[d].grid->view(), &QAbstractItemView::clicked, this,
                [this, d] { guard([&] { toggleDimensionRow(d); }); });
    }
}

// ============================================================== creation and lists

// The entry panel's lists stay empty until the first search, and 신규 waits for it too.
void TfrmJBI110::FormCreate() {
    TfrmZZI010::FormCreate();
    LoadSearchClassList();
    LoadGolfDimensionLists();
}

// The golf classes after "[사용안함]"; the second class is chosen.
void TfrmJBI110::LoadSearchClassList() {
    openQuery(qryQuery, u"SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'J0001' AND ITEM1 = 'Y'"
                        " AND DETAIL <> ' ' ORDER BY DETAIL"_s);
    fillQuietly(cmb_search_menugubun, QStringList{u"[사용안함]"_s} + codeNameItems(qryQuery), 2);
    qryQuery.close();
}

// The codes of the five dimension groups, read together.
void TfrmJBI110::LoadGolfDimensionLists() {
    openQuery(qryQuery, u"SELECT HEAD, DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD IN "
                        "('B0003', 'B0021', 'C0021', 'H0002', 'C0102') AND DETAIL <> ' ' ORDER BY HEAD, DETAIL"_s);
    std::array<QList<std::pair<QString, QString>>, 5> codes;
    for (int r = 0; r < qryQuery.recordCount(); ++r)
        for (int d = 0; d < 5; ++d)
            if (qryQuery.cellText(r, 0) == QLatin1String(m_dims[d].group))
                codes[d].append({qryQuery.cellText(r, 1), qryQuery.cellText(r, 2)});
    qryQuery.close();
    for (int d = 0; d < 5; ++d) fillDimension(d, codes[d]);
}

// The rate classes of a subset ("1" or "2", ITEM4 of B0003), or all of them.
void TfrmJBI110::loadRateClasses(const QString& subset) {
    openQuery(qryQuery, u"SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'B0003' AND DETAIL <> ' '"
                        " AND (:ITEM4 IS NULL OR ITEM4 = :ITEM4) ORDER BY DETAIL"_s,
              {{u"ITEM4"_s, subset}});
    QList<std::pair<QString, QString>> codes;
    for (int r = 0; r < qryQuery.recordCount(); ++r) codes.append({qryQuery.cellText(r, 0), qryQuery.cellText(r, 1)});
    qryQuery.close();
    fillDimension(0, codes);
}

// The grid rows (code, name, not ticked) and the search combo of a dimension.
void TfrmJBI110::fillDimension(int d, const QList<std::pair<QString, QString>>& codes) {
    DataGrid* grid = m_dims[d].grid;
    grid->clearRows();
    QStringList items{u"[선택안함]"_s};
    for (const auto& [code, name] : codes) {
        grid->appendRow({code, name, u"0"_s});
        items.append(code + u" - "_s + name);
    }
    fillQuietly(m_dims[d].search, items, 0);
}

// The golf outlets, whatever the user's outlet types: the entry defaults go by the position in
// this list.
void TfrmJBI110::LoadOutletList() {
    openQuery(qryQuery, u"SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS"
                        " WHERE (UPJANG_CODE LIKE '20%' OR UPJANG_CODE LIKE '19%')"
                        " AND (UPJANG_TYPE = '20' OR UPJANG_TYPE = '10') ORDER BY UPJANG_CODE"_s);
    fillQuietly(cmb_upjanginfo, codeNameItems(qryQuery), -1);
    qryQuery.close();
}

// The golf classes the outlet may use; the second one is chosen.
void TfrmJBI110::LoadEntryClassList() {
    openQuery(qryQuery, u"SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'J0001' AND ITEM1 = 'Y'"
                        " AND DETAIL <> ' ' AND (:ITEM2 IS NULL OR ITEM2 = :ITEM2)"
                        " AND (:ITEM3 IS NULL OR ITEM3 = :ITEM3) ORDER BY DETAIL"_s,
              {{u"ITEM2"_s, m_filterItem2}, {u"ITEM3"_s, m_filterItem3}});
    fillQuietly(cmb_menugubun, codeNameItems(qryQuery), 1);
    qryQuery.close();
}

// Every golf menu (a code whose characters 5 and 6 are a golf class) of the golf outlets, as a
// drop-down list.
void TfrmJBI110::LoadMenuList() {
    setMenuFieldEditable(false);
    openQuery(qryQuery, u"SELECT A.MENU_CODE, A.MENU_NAME FROM JB010MS A"
                        " JOIN ZX010MS C ON C.HEAD = 'J0001' AND C.ITEM1 = 'Y' AND C.DETAIL = SUBSTR(A.MENU_CODE, 5, 2)"
                        " WHERE SUBSTR(A.UPJANG_CODE, 1, 2) IN ('19', '20')"
                        " GROUP BY A.MENU_CODE, A.MENU_NAME ORDER BY A.MENU_CODE, A.MENU_NAME"_s);
    fillQuietly(cmb_menuinfo, codeNameItems(qryQuery), 0);
    qryQuery.close();
    m_menuField = MenuField::Listed;
}

void TfrmJBI110::setMenuFieldEditable(bool editable) {
    if (cmb_menuinfo->isEditable() == editable) return;
    const QSignalBlocker quiet(cmb_menuinfo);
    cmb_menuinfo->setEditable(editable);
    if (!editable) return;
    cmb_menuinfo->setInsertPolicy(QComboBox::NoInsert);
    setEditWidth(cmb_menuinfo->lineEdit(), 30);
}

QString TfrmJBI110::classPattern(const QString& classCode) {
    if (classCode.isEmpty()) return {};
    SqlQuery query;
    openQuery(query, u"SELECT ITEM2 FROM ZX010MS WHERE HEAD = 'J0001' AND ITEM1 = 'Y' AND DETAIL = :DETAIL"_s,
              {{u"DETAIL"_s, classCode}});
    return query.isEmpty() ? QString() : query.cellText(0, 0).trimmed();
}

QString TfrmJBI110::outletCode() const { return GolfRules::itemCode(cmb_upjanginfo->currentText(), 4); }
QString TfrmJBI110::classCode() const { return GolfRules::itemCode(cmb_menugubun->currentText(), 2); }

// ============================================================== search

void TfrmJBI110::bbtSearchClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtSearch);
    if (cmb_search_menugubun->currentIndex() <= 0) {
        ShowInfo(u"메뉴 구분을 선택하여 주십시오!"_s);
        return;
    }
    TfrmZZI010::bbtSearchClick(sender);
    m_mode = u"1"_s;
    m_filterItem2.clear();
    m_filterItem3.clear();
    LoadOutletList();
    setIndexQuietly(cmb_upjanginfo, cmb_upjanginfo->count() > 0 ? 0 : -1);
    cmb_upjanginfoChange();
    LoadEntryClassList();
    LoadMenuList();
    setIndexQuietly(cmb_tax_yn, 0);
    setIndexQuietly(cmb_use_yn, 0);
    SearchGolfMenus();
}

void TfrmJBI110::SearchGolfMenus() {
    const QString searchClass = searchCode(cmb_search_menugubun);
    NamedValues values{{u"MENU_GUBUN_CODE"_s, searchClass}, {u"EMP_NO"_s, userId}};
    for (int d = 0; d < 5; ++d) values.insert(itemField(d), searchCode(m_dims[d].search));
    const QString pattern = classPattern(searchClass);

    rgr_Grid_Main->clearRows();
    // A class of no known pattern has no statement, and so no rows.
    if (pattern == u"1" || pattern == u"2" || pattern == u"3") {
        openQuery(qryQuery, searchSql(pattern), values);
        rgr_Grid_Main->appendRecords(qryQuery, true);
        qryQuery.close();
    }
    const bool found = !rgr_Grid_Main->isEmpty();
    m_loaded = found ? 1 : 0;
    if (found) {
        rgr_Grid_Main->setCurrentRow(0);
        ShowGolfRow(0);
    } else {
        ShowInfo(u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
    }
    setEntryKeysEnabled(false);
    bbtAdd->setEnabled(true);
    bbtSave->setEnabled(found);
    if (found) rgr_Grid_Main->setFocus(Qt::OtherFocusReason);
}

// The outlet, class and menu fields and the buttons of new rows: usable in new mode only.
void TfrmJBI110::setEntryKeysEnabled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{cmb_upjanginfo, cmb_menugubun, cmb_menuinfo, bbtCreate, bbtInput, bbtOut})
        w->setEnabled(on);
}

void TfrmJBI110::rgr_Grid_MainRowChange(int row) { ShowGolfRow(row); }

void TfrmJBI110::ShowGolfRow(int row) {
    if (m_loaded != 1) {
        for (int d = 0; d < 5; ++d) setAllChecks(d, false);
        return;
    }
    if (row < 0 || row >= rgr_Grid_Main->rowCount()) return;
    const auto cell = [&](const QString& field) { return rgr_Grid_Main->cellText(row, field); };
    setIndexQuietly(cmb_upjanginfo, ComboIndexOfCode4(cell(u"UPJANG_CODE"_s), cmb_upjanginfo));
    setIndexQuietly(cmb_menugubun, ComboIndexOfCode2(cell(u"MENU_GUBUN_CODE"_s), cmb_menugubun));
    setIndexQuietly(cmb_menuinfo, ComboIndexOfCode10(cell(u"MENU_CODE"_s), cmb_menuinfo));
    edt_menu_short_name->setText(cell(u"MENU_SHORT_NAME"_s));
    edt_menu_eng_name->setText(cell(u"MENU_ENG_NAME"_s));
    edt_tax_calcu_code->setText(cell(u"TAX_CALCU_CODE"_s));
    lbl_tax_calcu_name->setText(cell(u"TAX_CALCU_NAME"_s));
    edt_unit_amt->setValue(rgr_Grid_Main->cellValue(row, u"UNIT_AMT"_s).toDouble());
    setIndexQuietly(cmb_use_yn, cell(u"USE_YN"_s) == u"Y" ? 0 : 1);
    for (int d = 0; d < 5; ++d) {
        DataGrid* grid = m_dims[d].grid;
        const QString code = cell(itemField(d));
        for (int r = 0; r < grid->rowCount(); ++r)
            grid->setCell(r, kCheck, grid->cellText(r, u"CODE"_s) == code ? u"1"_s : u"0"_s);
    }
}

// The dimension combos start over; the class decides which of them apply and, by its rate
// subset (ITEM3), which rate classes dimension 1 offers.
void TfrmJBI110::cmb_search_menugubunChange() {
    for (const Dimension& dim : m_dims) setIndexQuietly(dim.search, 0);
    const QString code = searchCode(cmb_search_menugubun);
    if (code.isEmpty()) return;
    openQuery(qryQuery, u"SELECT ITEM2, ITEM3 FROM ZX010MS WHERE HEAD = 'J0001' AND ITEM1 = 'Y' AND DETAIL = :DETAIL"_s,
              {{u"DETAIL"_s, code}});
    const QString pattern = qryQuery.isEmpty() ? QString() : qryQuery.cellText(0, 0).trimmed();
    const QString subset = qryQuery.isEmpty() ? QString() : qryQuery.cellText(0, 1).trimmed();
    qryQuery.close();
    if (pattern == u"1" || pattern == u"2" || pattern == u"3")
        for (int d = 0; d < 5; ++d) m_dims[d].search->setEnabled(usesDimension(pattern, d));
    if (subset == u"1" || subset == u"2") loadRateClasses(subset);
}

// ============================================================== entry panel

// An outlet whose code begins with "19" may use only the classes of rate subset "2".
void TfrmJBI110::cmb_upjanginfoChange() {
    if (m_mode == u"2") {
        const QString outlet = outletCode();
        if (outlet.startsWith(u"19")) {
            m_filterItem2.clear();
            m_filterItem3 = u"2"_s;
        } else if (outlet.startsWith(u"20")) {
            m_filterItem2.clear();
            m_filterItem3.clear();
        }
        LoadEntryClassList();
    }
    ApplyGolfClassMode();
}

void TfrmJBI110::cmb_menugubunChange() { ApplyGolfClassMode(); }

void TfrmJBI110::ApplyGolfClassMode() {
    const QString pattern = classPattern(classCode());
    if (pattern == u"1" || pattern == u"2" || pattern == u"3") {
        for (int d = 0; d < 5; ++d) {
            const bool used = usesDimension(pattern, d);
            m_dims[d].note->setVisible(!used);
            m_dims[d].grid->setEnabled(used);
            m_dims[d].all->setEnabled(used);
        }
    }
    if (m_mode != u"2") {
        setIndexQuietly(cmb_menuinfo, ComboIndexOfCode6(outletCode() + classCode(), cmb_menuinfo));
        return;
    }

    // Defaults of a new menu. Green fees of the outlets in the third and fourth places of the
    // list are admissions taxed as golf-course green fees, those of the first two are general;
    // the outlets further down keep what the panel holds.
    struct Defaults {
        QString shortName, engName, taxCode, taxName;
    };
    const Defaults general{{}, {}, u"1"_s, u"일반과세"_s};
    std::optional<Defaults> defaults;
    if (pattern == u"1") {
        const int place = cmb_upjanginfo->currentIndex();
        if (place == 0 || place == 1)
            defaults = general;
        else if (place == 2 || place == 3)
            defaults = Defaults{u"입장료"_s, u"GreenFee"_s, u"3"_s, u"골프장그린피"_s};
    } else if (pattern == u"2") {
        defaults = Defaults{u"카트료"_s, u"CartFee"_s, u"1"_s, u"일반과세"_s};
    } else if (pattern == u"3") {
        defaults = general;
    }
    if (defaults) {
        edt_menu_short_name->setText(defaults->shortName);
        edt_menu_eng_name->setText(defaults->engName);
        edt_tax_calcu_code->setText(defaults->taxCode);
        lbl_tax_calcu_name->setText(defaults->taxName);
    }
    rgr_Grid_Main->clearRows();
    FillGolfMenuCodes();
}

// Patterns "1" and "2" keep every price row of an outlet and class under serial 0001; pattern
// "3" gives each menu a code of its own.
bool TfrmJBI110::GolfMenuCodeIsFree(const QString& pattern) {
    const QString prefix = outletCode() + classCode();
    SqlQuery query;
    if (pattern == u"1" || pattern == u"2")
        openQuery(query, u"SELECT COUNT(*) FROM JB010MS WHERE MENU_CODE = :CODE"_s, {{u"CODE"_s, prefix + u"0001"_s}});
    else if (pattern == u"3")
        openQuery(query, u"SELECT COUNT(*) FROM JB010MS WHERE SUBSTR(MENU_CODE, 1, 6) = :PREFIX"_s,
                  {{u"PREFIX"_s, prefix}});
    else
        return false;
    return query.field(0).asInt64() == 0;
}

void TfrmJBI110::FillGolfMenuCodes() {
    const QString pattern = classPattern(classCode());
    const QString prefix = outletCode() + classCode();
    if (GolfMenuCodeIsFree(pattern)) {
        setMenuFieldEditable(true);
        fillQuietly(cmb_menuinfo, {}, -1);
        cmb_menuinfo->setEditText(prefix + u"0001 - "_s);
        m_menuField = MenuField::NewCode;
        return;
    }
    if (pattern == u"1" || pattern == u"2") {
        LoadMenuList();
        setIndexQuietly(cmb_menuinfo, ComboIndexOfCode6(prefix, cmb_menuinfo));
        return;
    }
    if (pattern != u"3") return;
    // The menus of this outlet and class; the next one is offered as the highest code plus one.
    openQuery(qryQuery, u"SELECT A.MENU_CODE, A.MENU_NAME FROM JB010MS A"
                        " JOIN ZX010MS C ON C.HEAD = 'J0001' AND C.ITEM2 = '3' AND C.DETAIL = SUBSTR(A.MENU_CODE, 5, 2)"
                        " WHERE SUBSTR(A.MENU_CODE, 1, 6) = :PREFIX AND SUBSTR(A.UPJANG_CODE, 1, 2) IN ('19', '20')"
                        " GROUP BY A.MENU_CODE, A.MENU_NAME ORDER BY A.MENU_CODE"_s,
              {{u"PREFIX"_s, prefix}});
    qint64 highest = 0;
    for (int r = 0; r < qryQuery.recordCount(); ++r) {
        bool number = false;
        const qint64 code = qryQuery.cellText(r, 0).toLongLong(&number);
        if (number) highest = qMax(highest, code);
    }
    setMenuFieldEditable(true);
    fillQuietly(cmb_menuinfo, codeNameItems(qryQuery), -1);
    qryQuery.close();
    cmb_menuinfo->setEditText(QString::number(highest + 1) + u" - "_s);
    m_menuField = MenuField::NewCode;
}

// Whether the menu field's list holds a menu of this code.
bool TfrmJBI110::listsMenuCode(const QString& code) const {
    for (int i = 0; i < cmb_menuinfo->count(); ++i)
        if (GolfRules::itemCode(cmb_menuinfo->itemText(i), 10) == code) return true;
    return false;
}

void TfrmJBI110::edt_tax_calcu_codeKeyDown(int& key) {
    LookUpCode(key, u"4"_s, u"Z0020"_s, u"ZX010MS"_s, u"DETAIL_NAME"_s, edt_tax_calcu_code, lbl_tax_calcu_name);
    FocusComboIfFound(cmb_use_yn);
}

void TfrmJBI110::bbt_tax_calcu_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_tax_calcu_codeKeyDown(helpKey);
}

// Enter moves on from the entry fields; an empty short name keeps the focus.
bool TfrmJBI110::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (field == edt_tax_calcu_code && isHelpKeyPress(event)) {
        int key = event->key();
        const bool lookUp = key == Qt::Key_F1 || key == Qt::Key_Return || key == Qt::Key_Enter;
        edt_tax_calcu_codeKeyDown(key);
        return lookUp;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    if (field == edt_menu_short_name && edt_menu_short_name->text().trimmed().isEmpty()) {
        ShowInfo(u"메뉴 단축명을 입력하십시오!"_s);
        return true;
    }
    const QList<QWidget*> movingOn{cmb_upjanginfo, cmb_menugubun,  cmb_menuinfo, edt_menu_short_name,
                                   edt_menu_eng_name, edt_unit_amt, cmb_tax_yn,   cmb_use_yn};
    if (!movingOn.contains(field)) return false;
    focusNextChild();
    return true;
}

// ============================================================== dimension grids

void TfrmJBI110::setAllChecks(int d, bool on) {
    DataGrid* grid = m_dims[d].grid;
    grid->post();
    for (int r = 0; r < grid->rowCount(); ++r) grid->setCell(r, kCheck, on ? u"1"_s : u"0"_s);
}

// A click anywhere on a row ticks or clears it; the check cell does so by itself.
void TfrmJBI110::toggleDimensionRow(int d) {
    DataGrid* grid = m_dims[d].grid;
    const int check = grid->columnIndex(kCheck);
    if (grid->currentColumn() != check) grid->toggleCheck(grid->currentRow(), check);
}

QList<int> TfrmJBI110::tickedRows(int d) const {
    QList<int> rows;
    const DataGrid* grid = m_dims[d].grid;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->cellText(r, kCheck) == u"1") rows.append(r);
    return rows;
}

// ============================================================== new rows

void TfrmJBI110::bbtAddClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtAdd);
    m_mode = u"2"_s;
    m_loaded = 0;
    rgr_Grid_Main->clearRows();
    setEntryKeysEnabled(true);
    edt_unit_amt->setValue(0);
    setIndexQuietly(cmb_tax_yn, 0);
    setIndexQuietly(cmb_use_yn, 0);
    cmb_upjanginfoChange();
}

void TfrmJBI110::bbtCreateClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtCreate);
    const QString pattern = classPattern(classCode());
    if (!ValidateGolfCreate(pattern)) return;
    GenerateGolfRows(pattern);
}

// A new menu needs its name behind the code (the menu field holds "code - name").
bool TfrmJBI110::ValidateGolfCreate(const QString& pattern) {
    for (const Dimension& dim : m_dims) dim.grid->post();
    if (pattern == u"1" || pattern == u"2") {
        for (int d = 0; d < 5; ++d) {
            if (!usesDimension(pattern, d) || !tickedRows(d).isEmpty()) continue;
            ShowInfo(QString::fromUtf8(m_dims[d].message));
            return false;
        }
    } else if (pattern != u"3") {
        return false;
    }
    // Only the code and " - " as the field was filled: a name typed in any other form goes on
    // to the save, which refuses an empty one.
    if (Cp949::byteLength(cmb_menuinfo->currentText()) == 13) {
        ShowInfo(u"메뉴명을 입력하십시오!"_s);
        return false;
    }
    if (edt_menu_short_name->text().trimmed().isEmpty()) {
        ShowInfo(u"메뉴 단축명을 입력하십시오!"_s);
        return false;
    }
    if (edt_tax_calcu_code->text().trimmed().isEmpty()) {
        ShowInfo(u"세금계산 방법을 선택하십시오!"_s);
        return false;
    }
    return true;
}

int TfrmJBI110::appendMainRow(const QHash<QString, QVariant>& values) {
    QList<QVariant> row(rgr_Grid_Main->columnCount());
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) row[rgr_Grid_Main->columnIndex(it.key())] = it.value();
    return rgr_Grid_Main->appendRow(row);
}

// Patterns "1" and "2" replace the grid with the product of the ticked codes, ordered by
// dimension 1, then 2 to 5; pattern "3" adds one row to those there.
void TfrmJBI110::GenerateGolfRows(const QString& pattern) {
    for (const Dimension& dim : m_dims) dim.grid->post();
    if (pattern != u"3") rgr_Grid_Main->clearRows();

    // Each combination holds a row of every dimension grid, -1 for a dimension not used.
    QList<std::array<int, 5>> combinations{{-1, -1, -1, -1, -1}};
    for (int d = 0; d < 5; ++d) {
        if (!usesDimension(pattern, d)) continue;
        QList<std::array<int, 5>> next;
        for (const auto& combination : std::as_const(combinations))
            for (int row : tickedRows(d)) {
                auto extended = combination;
                extended[d] = row;
                next.append(extended);
            }
        combinations = next;
    }

    const QString outletItem = cmb_upjanginfo->currentText();
    const QString classItem = cmb_menugubun->currentText();
    const QString menuText = cmb_menuinfo->currentText();
    const QString outlet = GolfRules::itemCode(outletItem, 4);
    const QString gubun = GolfRules::itemCode(classItem, 2);
    // The code of the rows: an existing menu's (one chosen from the list of pattern "3" too); for
    // a new one, serial 0001 of patterns "1" and "2", or a code of its own that the save asks for
    // (pattern "3"); the field shows the one expected.
    QString menuCode = GolfRules::itemCode(menuText, 10);
    QString request;
    if (m_menuField == MenuField::NewCode) {
        if (pattern != u"3")
            menuCode = outlet + gubun + u"0001"_s;
        else if (!listsMenuCode(menuCode))
            request = MenuCode::request(MenuCode::golf(outlet, gubun));
    }
    QHash<QString, QVariant> values{
        {u"UPJANG_CODE"_s, outlet},
        {u"UPJANG_NAME"_s, GolfRules::midBytes(outletItem, 8, 20)},
        {u"MENU_CODE"_s, menuCode},
        {u"MENU_NAME"_s, GolfRules::midBytes(menuText, 14, 20).trimmed()},
        {u"MENU_GUBUN_CODE"_s, gubun},
        {u"MENU_GUBUN_NAME"_s, GolfRules::midBytes(classItem, 6, 10)},
        {u"MENU_SHORT_NAME"_s, edt_menu_short_name->text().trimmed()},
        {u"MENU_ENG_NAME"_s, edt_menu_eng_name->text().trimmed()},
        {u"TAX_YN"_s, cmb_tax_yn->currentText().left(1)},
        {u"TAX_CALCU_CODE"_s, edt_tax_calcu_code->text().trimmed()},
        {u"TAX_CALCU_NAME"_s, lbl_tax_calcu_name->text()},
        {u"UNIT_AMT"_s, edt_unit_amt->wholeValue()},
        {u"USE_YN"_s, cmb_use_yn->currentText().left(1)},
        {u"U_DATE"_s, Clock::now().date().toString(u"yyyy-MM-dd"_s)},
        {u"U_EMP_NO"_s, userId},
        {u"U_EMP_NAME"_s, userName},
        {kModify, u"1"_s},
        {u"MENU_REQUEST"_s, request},
    };
    for (const auto& combination : std::as_const(combinations)) {
        for (int d = 0; d < 5; ++d) {
            const int row = combination[d];
            values.insert(itemField(d), row < 0 ? QString(QLatin1String(MenuDimensions::kUnused)) : m_dims[d].grid->cellText(row, u"CODE"_s));
            values.insert(itemField(d) + u"_NAME"_s, row < 0 ? kNoDimension : m_dims[d].grid->cellText(row, u"NAME"_s));
        }
        appendMainRow(values);
    }
    QList<int> all;
    for (int r = 0; r < rgr_Grid_Main->rowCount(); ++r) all.append(r);
    ComputeGolfTaxParts(all);
}

// 취소 beside the entry panel: the generated rows are dropped.
void TfrmJBI110::bbtOutClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtOut);
    rgr_Grid_Main->clearRows();
}

// ============================================================== tax parts

// The golf module splits green fees (pattern "1"); the other classes' prices include 10 % VAT.
// A split that fails is reported and ends the handler: the rows after it keep their parts, and
// since their parts no longer belong to their price, the save computes them again.
void TfrmJBI110::ComputeGolfTaxParts(const QList<int>& rows) {
    QHash<QString, QString> patterns;
    QHash<qint64, TaxBreakdown> golfSplits;  // one call per price
    for (int row : rows) {
        const QString gubun = rgr_Grid_Main->cellText(row, u"MENU_GUBUN_CODE"_s);
        if (!patterns.contains(gubun)) patterns.insert(gubun, classPattern(gubun));
        const QString pattern = patterns.value(gubun);
        const qint64 price = wholeNumber(rgr_Grid_Main->cellValue(row, u"UNIT_AMT"_s));
        TaxBreakdown parts;
        if (pattern == u"1") {
            if (!golfSplits.contains(price)) golfSplits.insert(price, golfModuleSplit(price));
            parts = golfSplits.value(price);
        } else if (pattern == u"2" || pattern == u"3") {
            const GolfRules::VatSplit split = GolfRules::splitVat(price);
            parts.net = split.net;
            parts.vat = split.vat;
        }
        writeTaxParts(row, price, parts);
    }
}

TaxBreakdown TfrmJBI110::golfModuleSplit(qint64 price) {
    const auto fail = [](const QString& message) {
        ShowError(u"세금 정보를 계산하지 못하였습니다."_s + message);
    };
    StoredProc split;
    std::array<qint64, 11> amounts{};
    try {
        split.setProcName(u"PR_HZI010_02"_s);
        split.setParam(u"AUNIT_AMT"_s, RemoveCommas(QString::number(price)));
        split.execProc();
    } catch (const SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        fail(errorText(e));
        throw;
    }
    for (int i = 0; i < 11; ++i) {
        const QString name = QLatin1String(kSplitOutputs[i]);
        double value = 0;
        const QString text = split.param(name).toString();
        if (!NumberFormat::parse(text, &value)) {
            const QString message = u"%1 이(가) 금액이 아닙니다: %2"_s.arg(name, text);
            fail(message);
            throw DbError(message);
        }
        amounts[i] = qint64(NumberFormat::roundHalfAway(value, 0));
    }
    TaxBreakdown parts;
    double* const fields[] = {&parts.net,  &parts.vat,   &parts.excise, &parts.edu,  &parts.village, &parts.sports,
                              &parts.tour, &parts.assoc, &parts.tip,    &parts.etc1, &parts.etc2};
    for (int i = 0; i < 11; ++i) *fields[i] = double(amounts[i]);
    return parts;
}

void TfrmJBI110::writeTaxParts(int row, qint64 price, const TaxBreakdown& parts) {
    // Golf prices and their parts are whole won.
    const qint64 values[] = {qint64(parts.net),  qint64(parts.vat),   qint64(parts.excise), qint64(parts.edu),
                             qint64(parts.village), qint64(parts.sports), qint64(parts.tour), qint64(parts.assoc),
                             qint64(parts.tip),  qint64(parts.etc1),  qint64(parts.etc2)};
    rgr_Grid_Main->setCell(row, u"UNIT_AMT"_s, price);
    for (int i = 0; i < 11; ++i) rgr_Grid_Main->setCell(row, QLatin1String(kPartFields[i]), values[i]);
    rgr_Grid_Main->setCell(row, u"TAX_PRICE"_s, price);
}

void TfrmJBI110::chkTaxViewClick() {
    for (const char* part : kPartFields)
        rgr_Grid_Main->setColumnVisible(rgr_Grid_Main->columnIndex(QLatin1String(part)), chkTaxView->isChecked());
}

// A name or price edited in the grid flags its row for the next save.
void TfrmJBI110::rgr_Grid_MainValueChanged(int row, int column) {
    static const QStringList editable{u"MENU_NAME"_s, u"MENU_SHORT_NAME"_s, u"MENU_ENG_NAME"_s, u"UNIT_AMT"_s};
    if (!editable.contains(rgr_Grid_Main->column(column).fieldName)) return;
    rgr_Grid_Main->setCell(row, kModify, u"1"_s);
    ComputeGolfTaxParts({row});
}

// ============================================================== save and cancel

void TfrmJBI110::bbtInputClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtInput);
    saveFlaggedRows();
}

void TfrmJBI110::bbtSaveClick(QObject* sender) {
    TfrmZZI010::bbtSaveClick(sender);
    saveFlaggedRows();
}

QList<int> TfrmJBI110::flaggedRows() const {
    QList<int> rows;
    for (int r = 0; r < rgr_Grid_Main->rowCount(); ++r)
        if (rgr_Grid_Main->cellText(r, kModify) == u"1") rows.append(r);
    return rows;
}

// Nothing flagged writes nothing and ends as any save does. A flagged row whose tax parts were
// not computed for its price (its split failed) gets them now, before anything is written.
void TfrmJBI110::saveFlaggedRows() {
    rgr_Grid_Main->post();
    const QList<int> flagged = flaggedRows();
    QList<int> stale;
    for (int row : flagged) {
        const QVariant computedFor = rgr_Grid_Main->cellValue(row, u"TAX_PRICE"_s);
        if (computedFor.isNull() ||
            wholeNumber(computedFor) != wholeNumber(rgr_Grid_Main->cellValue(row, u"UNIT_AMT"_s)))
            stale.append(row);
    }
    if (!stale.isEmpty()) ComputeGolfTaxParts(stale);
    SaveGolfMenus();
}

MenuEntry TfrmJBI110::entryOfRow(int row) const {
    const auto cell = [&](const QString& field) { return rgr_Grid_Main->cellText(row, field); };
    const auto amount = [&](const QString& field) { return wholeNumber(rgr_Grid_Main->cellValue(row, field)); };
    MenuEntry entry(MenuKind::Golf);
    const QString request = cell(u"MENU_REQUEST"_s);
    entry.key.outletCode = cell(u"UPJANG_CODE"_s);
    entry.key.menuCode = request.isEmpty() ? cell(u"MENU_CODE"_s) : request;
    entry.key.dimensions = {cell(u"MENU_ITEM1"_s), cell(u"MENU_ITEM2"_s), cell(u"MENU_ITEM3"_s), cell(u"MENU_ITEM4"_s),
                            cell(u"MENU_ITEM5"_s)};
    entry.name = cell(u"MENU_NAME"_s);
    entry.shortName = cell(u"MENU_SHORT_NAME"_s);
    entry.engName = cell(u"MENU_ENG_NAME"_s);
    entry.gubunCode = cell(u"MENU_GUBUN_CODE"_s);
    entry.taxYn = cell(u"TAX_YN"_s);
    entry.taxCalcuCode = cell(u"TAX_CALCU_CODE"_s);
    entry.unitAmt = amount(u"UNIT_AMT"_s);
    entry.tax = {double(amount(u"NET_AMT"_s)),    double(amount(u"VAT_AMT"_s)),   double(amount(u"EXCISE_AMT"_s)), double(amount(u"EDU_AMT"_s)),
                 double(amount(u"VILLAGE_AMT"_s)), double(amount(u"SPORTS_AMT"_s)), double(amount(u"TOUR_AMT"_s)),   double(amount(u"ASSOC_AMT"_s)),
                 double(amount(u"TIP_AMT"_s)),     double(amount(u"ETC1_AMT"_s)),   double(amount(u"ETC2_AMT"_s))};
    entry.ticketKind = u"00"_s;
    entry.daesoCode = u"Z"_s;
    entry.dispTimeFrom = u"0000"_s;
    entry.dispTimeTo = u"2359"_s;
    entry.dcYn = u"N"_s;
    entry.dcCalcuCode = u"00"_s;
    entry.openCodeYn = u"N"_s;
    entry.kitchenPrtYn = u"N"_s;
    entry.useYn = cell(u"USE_YN"_s);
    return entry;
}

// What a golf row shows and works out: names, class, taxable flag, tax method, price and use, and
// the parts of the price, worked out again when the price changes. A stored row keeps the rest
// (validity, types, display times, discount and layout codes, cooking method) as stored; the
// menu name shown cut to 20 bytes in a generated row stays whole.
const MenuUpdate& TfrmJBI110::rowUpdate() {
    static const MenuUpdate update = [] {
        MenuUpdate u{{u"MENU_NAME"_s, u"MENU_SHORT_NAME"_s, u"MENU_ENG_NAME"_s, u"MENU_GUBUN_CODE"_s, u"TAX_YN"_s,
                      u"TAX_CALCU_CODE"_s, u"UNIT_AMT"_s, u"USE_YN"_s},
                     {{u"MENU_NAME"_s, 20}},
                     {},
                     {u"UNIT_AMT"_s}};
        for (const QString& part : MenuColumns::taxParts()) u.derivedFrom.insert(part, {u"UNIT_AMT"_s});
        return u;
    }();
    return update;
}

// The flagged rows top to bottom in one transaction: rows of existing codes and of a new code of
// patterns "1" and "2" with "U"; a new menu of pattern "3" with "I", the procedure giving it the
// next free code of its outlet and class.
void TfrmJBI110::SaveGolfMenus() {
    InputSave save(dbxstdProc, InputSave::Save, this);
    save.setReportsEmptyList();
    for (int row : flaggedRows()) {
        if (rgr_Grid_Main->cellText(row, u"MENU_REQUEST"_s).isEmpty())
            save.addCall(u"U"_s, UpdateCallValues(entryOfRow(row), rowUpdate()));
        else
            save.addCall(u"I"_s, entryOfRow(row).callValues());
    }
    save.run();
}

void TfrmJBI110::bbtCancelClick(QObject* sender) {
    TfrmZZI010::bbtCancelClick(sender);
    m_loaded = 0;
    rgr_Grid_Main->clearRows();
}
