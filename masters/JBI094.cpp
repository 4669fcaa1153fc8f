/*
 * Lists the components of one package outlet's packages in one season and saves changes to them
 * through PR_JBI094_01. TfrmZZI090 runs the search and the save; the handlers here first fill the
 * parameters of qryQuery and prcProc and then call it. The two are tied together by m_season,
 * which bbtSearchClick stores and bbtSaveClick sends. The search fields are filled by typing, by
 * the outlet help or by the TfrmJIH092 picker.
 */
#include "masters/JBI094.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/HelpTypes.h"
#include "framework/Guard.h"
#include "framework/JIH092.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

KAVO_REGISTER_SCREEN(TfrmJBI094)

namespace {

// The components of the package outlet's packages in a season, with the POS menu group of each
// package; packages on no POS menu button are not packages and stay out. A package placed on
// several buttons shows the lowest group.
const QString kComponentsSql = QStringLiteral(
    "SELECT * FROM (SELECT (SELECT MIN(D.MENU_GROUP_NO) FROM JB030DT D WHERE D.UPJANG_CODE = A.PKG_UPJANG_CODE "
    "AND D.MENU_CODE = A.PKG_MENU_CODE) AS MENU_GROUP_NO, A.PKG_UPJANG_CODE, A.PKG_MENU_CODE, "
    "(SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.PKG_UPJANG_CODE AND M.MENU_CODE = A.PKG_MENU_CODE) "
    "AS PKG_MENU_NAME, A.SEQ, A.UPJANG_CODE, A.MENU_CODE, (SELECT MAX(M.MENU_NAME) FROM JB010MS M "
    "WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE) AS MENU_NAME, A.UNIT_AMT, A.PKG_GUBUN "
    "FROM JB040MS A WHERE A.PKG_UPJANG_CODE = :PKG_UPJANG_CODE AND (A.UPJANG_CODE = :UPJANG_CODE OR :UPJANG_CODE IS NULL) "
    "AND A.PKG_SEASON = :PKG_SEASON) X "
    "WHERE (X.MENU_NAME LIKE :MENU_NAME ESCAPE '\\' OR :MENU_NAME IS NULL) AND X.MENU_GROUP_NO IS NOT NULL "
    "ORDER BY X.PKG_MENU_NAME, X.PKG_MENU_CODE, X.SEQ, X.MENU_GROUP_NO");

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TfrmJBI094::TfrmJBI094(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJBI094")) {
    setWindowTitle(QStringLiteral("패키지 구성 내역 조회"));
    buildLayout();
    // The text is set once; bbtSearchClick changes only the parameters. A null :UPJANG_CODE or
    // :MENU_NAME switches its own condition off, while the package outlet and the season are
    // always compared.
    qryQuery.setSql(kComponentsSql);
    onClick(bbt_Pkg_upjang_code, [this] { bbt_Pkg_upjang_codeClick(bbt_Pkg_upjang_code); });
    onClick(bbt_upjang_code, [this] { bbt_upjang_codeClick(bbt_upjang_code); });
    onClick(bbt_Season_Search, [this] { bbt_Season_SearchClick(bbt_Season_Search); });
}

void TfrmJBI094::buildLayout() {
    addSearchLookup(panSearch, QStringLiteral("패키지영업장"), QStringLiteral("edt_Pkg_upjang_code"), 4,
                    QStringLiteral("bbt_Pkg_upjang_code"), QStringLiteral("lbl_Pkg_upjang_name"), true)
        .assignTo(edt_Pkg_upjang_code, bbt_Pkg_upjang_code, lbl_Pkg_upjang_name);
    addSearchLookup(panSearch, QStringLiteral("영업장"), QStringLiteral("edt_upjang_code"), 4,
                    QStringLiteral("bbt_upjang_code"), QStringLiteral("lbl_upjang_name"), true)
        .assignTo(edt_upjang_code, bbt_upjang_code, lbl_upjang_name);
    edt_MenuName = makeEdit(panSearch, QStringLiteral("edt_MenuName"), 30);
    edt_MenuName->setFixedWidth(110);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("메뉴명")), edt_MenuName});
    const LookupField season = addSearchLookup(panSearch, QStringLiteral("PKG 시즌"), QStringLiteral("edt_PkgSeason"), 30,
                                               QStringLiteral("bbt_Season_Search"), QStringLiteral("wlb_Pkg_Season"));
    edt_PkgSeason = season.edit;
    edt_PkgSeason->setFixedWidth(60);
    bbt_Season_Search = season.help;
    wlb_Pkg_Season = season.name;
    for (QLabel* name : {lbl_Pkg_upjang_name, lbl_upjang_name, wlb_Pkg_Season}) name->setFixedWidth(110);

    // The order of the entries is the order of the columns on screen, and each field name must
    // match a column of kComponentsSql.
    const struct {
        const char* field;
        const char* title;
        int width;
    } columns[] = {
        {"MENU_GROUP_NO", "메뉴분류", 60}, {"PKG_UPJANG_CODE", "PKG_업장", 60}, {"PKG_MENU_CODE", "PKG_메뉴", 85},
        {"PKG_MENU_NAME", "PKG_메뉴명", 150}, {"SEQ", "순번", 45},          {"UPJANG_CODE", "업장", 50},
        {"MENU_CODE", "메뉴", 85},           {"MENU_NAME", "메뉴명", 150},    {"UNIT_AMT", "금액", 85},
        {"PKG_GUBUN", "PKG그룹", 70},
    };
    // Field names are plain ASCII and are read as Latin-1, but the titles are Korean and have to
    // be decoded as UTF-8.
    for (const auto& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        // qstrcmp compares the characters; == on two char pointers would compare addresses. The
        // amount is the only column left unlocked.
        if (qstrcmp(c.field, "UNIT_AMT") == 0)
            column.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,0")).number();
        else
            column.bytes(0).lock();
        rgrGrid->addColumn(column);
    }
    // Names the key of a JB040MS row. The outlet, menu and SEQ are taken from the grid row; the
    // season is not a grid column, so a function supplies it.
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("JB040MS"),
                      {{QStringLiteral("PKG_SEASON"), {}, nullptr, [this] { return edt_PkgSeason->text(); }},
                       {QStringLiteral("PKG_UPJANG_CODE"), QStringLiteral("PKG_UPJANG_CODE")},
                       {QStringLiteral("PKG_MENU_CODE"), QStringLiteral("PKG_MENU_CODE")},
                       {QStringLiteral("SEQ"), QStringLiteral("SEQ")}});
}

// The save procedure is named when the screen comes up; its parameters are those it declares.
void TfrmJBI094::FormCreate() {
    TfrmZZI090::FormCreate();
    prcProc.setProcName(QStringLiteral("PR_JBI094_01"));
}

void TfrmJBI094::bbtSearchClick(QObject* sender) {
    // Removes the message of the previous action before anything can stop this search.
    ShowMessageText({});
    requireUsable(bbtSearch);
    // The trimmed code must have exactly four characters: "509" is refused, " 5097 " is accepted.
    // The focus is set before silentAbort because nothing after that call is meant to run.
    if (edt_Pkg_upjang_code->text().trimmed().size() != 4) {
        ShowInfo(QStringLiteral("패키지영업장코드가 올바르게 입력되지 않았습니다. 확인하세요"));
        edt_Pkg_upjang_code->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
    const QString name = edt_MenuName->text().trimmed();
    // Stored only after the check above, so a refused search leaves the season of the rows still
    // on screen in place.
    m_season = edt_PkgSeason->text().trimmed();
    qryQuery.setParam(QStringLiteral("PKG_UPJANG_CODE"), edt_Pkg_upjang_code->text().trimmed());
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), edt_upjang_code->text().trimmed());
    // An empty name is passed as a null string, which drops the name condition. Otherwise the
    // pattern has to escape wildcards with the backslash that the ESCAPE clause of the query
    // names.
    qryQuery.setParam(QStringLiteral("MENU_NAME"), name.isEmpty() ? QString() : containsPattern(name));
    qryQuery.setParam(QStringLiteral("PKG_SEASON"), m_season);
    // Comes last because the base runs the query with the parameters set above.
    TfrmZZI090::bbtSearchClick(sender);
}

// The rows shown belong to the season searched, whatever the season field holds now.
void TfrmJBI094::bbtSaveClick(QObject* sender) {
    // The values of the previous save are dropped first, so the season has to be set after this
    // and before the base's save. hasParam is asked because the parameters are those the procedure
    // itself declares, and APKG_SEASON need not be among them.
    prcProc.clearValues();
    if (prcProc.hasParam(QStringLiteral("APKG_SEASON"))) prcProc.setParam(QStringLiteral("APKG_SEASON"), m_season);
    TfrmZZI090::bbtSaveClick(sender);
}

// ============================================================== look-ups

bool TfrmJBI094::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // Only the two outlet fields are handled here; keys in the menu name and season fields follow
    // the base's rules.
    if (field != edt_Pkg_upjang_code && field != edt_upjang_code) return TfrmZZI090::editFieldKeyPress(field, event);
    if (!isHelpKeyPress(event)) return false;
    // A local copy, because the handlers take the key by reference.
    int key = event->key();
    if (field == edt_Pkg_upjang_code)
        edt_Pkg_upjang_codeKeyDown(key);
    else
        edt_upjang_codeKeyDown(key);
    return key == Qt::Key_F1 || isEnter(key);
}

// Shared by both outlet fields. The help receives the present code and name and returns its answer
// in result, which goes into the label before ApplyHelpResult works on the field and the label
// together.
void TfrmJBI094::outletKeyDown(int& key, const QString& variant, QLineEdit* edit, QLabel* label) {
    QString result;
    OpenOutletHelp(key, QStringLiteral("99"), variant, result, edit->text(), QStringLiteral("UPJANG_CODE"),
                   QStringLiteral("JA010MS"), QStringLiteral("UPJANG_NAME"), label->text());
    label->setText(result);
    ApplyHelpResult(edit, label);
}

void TfrmJBI094::edt_Pkg_upjang_codeKeyDown(int& key) {
    outletKeyDown(key, QStringLiteral("11"), edt_Pkg_upjang_code, lbl_Pkg_upjang_name);
}

void TfrmJBI094::edt_upjang_codeKeyDown(int& key) {
    outletKeyDown(key, QStringLiteral("11"), edt_upjang_code, lbl_upjang_name);
}

// The button opens the outlet help in variant 7, whereas a key in the same field uses variant 11.
// The package outlet's button does not use this help at all but the picker.
void TfrmJBI094::bbt_upjang_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    outletKeyDown(helpKey, QStringLiteral("7"), edt_upjang_code, lbl_upjang_name);
}

// The picker's choice goes into the field and its label; closed without a choice, both empty.
void TfrmJBI094::pick(const QString& mode, QLineEdit* edit, QLabel* label) {
    // Mode must be set before the window runs, and the results are read while the picker still
    // exists; the unique_ptr deletes it at the end of the method.
    std::unique_ptr<TfrmJIH092> picker(createForm<TfrmJIH092>());
    picker->Mode = mode;
    Modal::exec(picker.get());
    edit->setText(picker->ResultCode);
    label->setText(picker->ResultName);
}

void TfrmJBI094::bbt_Pkg_upjang_codeClick(QObject*) {
    pick(QStringLiteral("509"), edt_Pkg_upjang_code, lbl_Pkg_upjang_name);
}

void TfrmJBI094::bbt_Season_SearchClick(QObject*) {
    // The outlet in the field decides which seasons the picker offers: 5097 opens it in mode 5097,
    // while any other code, or an empty field, opens it in mode 5099. The package outlet should
    // therefore be chosen before the season.
    const bool own = edt_Pkg_upjang_code->text().trimmed() == u"5097";
    pick(own ? QStringLiteral("5097") : QStringLiteral("5099"), edt_PkgSeason, wlb_Pkg_Season);
}
