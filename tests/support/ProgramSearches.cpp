/*
 * Keeps, per program id, what a search is expected to show, and carries out on real widgets the
 * steps an entry describes. A test takes an Expectation from the table, and setField puts each of
 * its fields into the control of that object name, after fieldValue has turned the stored text
 * into the value to enter. confirmConditions applies fields the same way to a condition dialog and
 * reports how it ended. Values that start with "=" are read from the database for the Clock's
 * current day, so the demo rows and the clock must be in place before such a field is set.
 */
#include "tests/support/ProgramSearches.h"
#include "framework/Clock.h"
#include "framework/data/SqlQuery.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ProgramSearches {

namespace {

// Texts that several entries share are named here; a refusal of a single program stands in its
// entry. Expectation keeps the bare pointer, so a text must live as long as the table, as a string
// literal does. JCS131 refuses with just the first sentence of this one and therefore spells out
// its own.
const char* const kNoOutlet = "영업장이 선택되지 않았습니다. 확인하시기 바랍니다.";
const char* const kNoCondition = "검색 조건을 입력하십시오.";
// The entries with this text also set fromService, and expect a Report once the master number is
// chosen.
const char* const kNoMaster = "[쿠폰마스타번호] 을(를) 선택하십시오.";
// Both entries with this text expect rows after their choice: JDS010 looks its outlet up in
// today's data, JGS030 enters a fixed number.
const char* const kNothingFound = "검색 자료가 없습니다. 검색 조건을 확인하십시오.";
const char* const kNoPackageOutlet = "패키지영업장코드가 올바르게 입력되지 않았습니다. 확인하세요";

}  // namespace

// Every program of the dispatcher table, on the demo laid around the test's today.
const QMap<QString, Expectation>& programSearches() {
    // Built once, on the first call. The designated initialisers must follow the member order of
    // Expectation, and a member left out keeps its default: JAI030 gives only the opening, so its
    // button is bbtSearch and rows in any grid count. JCS131 reads: the opening search is refused,
    // then with edt_upjang_code at 3001 a report appears; without .chosen, rows would be expected.
    // An id entered twice would silently keep the later entry.
    static const QMap<QString, Expectation> table = {
        {u"JAI010"_s, {.opening = Nothing, .choice = {{"edt_search_upjang_code", "3001"}}}},
        {u"JAI021"_s, {.opening = Nothing, .choice = {{"edt_search_upjang_code", "3001"}}}},
        {u"JAI030"_s, {.opening = Rows}},
        {u"JAI040"_s, {.opening = Rows}},
        {u"JAI050"_s, {.opening = Rows}},
        {u"JAI060"_s, {.opening = Rows}},
        {u"JBI010"_s, {.opening = Refusal, .refusal = kNoCondition, .choice = {{"edt_search_upjang_code", "3101"}}}},
        {u"JBI030"_s, {.opening = Rows}},
        {u"JBI090"_s, {.opening = Nothing, .choice = {{"edt_search_upjang_code", "3001"}}, .grid = "rgrGrid"}},
        {u"JBI091"_s, {.opening = Nothing, .choice = {{"edt_search_upjang_code", "3001"}}, .grid = "rgrGrid"}},
        {u"JBI092"_s, {.opening = Nothing, .choice = {{"edt_search_upjang_code", "5001"}}, .grid = "rgrGrid"}},
        {u"JBI094"_s,
         {.opening = Refusal, .refusal = kNoPackageOutlet, .choice = {{"edt_Pkg_upjang_code", "5097"}, {"edt_PkgSeason", "01"}}}},
        {u"JBI095"_s,
         {.opening = Refusal, .refusal = kNoPackageOutlet, .choice = {{"edt_Pkg_upjang_code", "5097"}, {"edt_PkgSeason", "01"}}}},
        {u"JBI096"_s, {.opening = Rows}},
        {u"JBI097"_s, {.opening = Rows}},
        {u"JBI110"_s, {.opening = Rows}},
        {u"JBI210"_s, {.opening = Refusal, .refusal = kNoCondition, .choice = {{"edt_search_upjang_code", "1001"}}}},
        {u"JBI310"_s, {.opening = Refusal, .refusal = kNoCondition, .choice = {{"edt_search_upjang_code", "5001"}}}},
        {u"JBI312"_s,
         {.opening = Nothing, .button = "sbtCondition",
          .dialog = {{"cbxUpjang", "5001"}, {"cbxTicket", "["}, {"cbxDaeso", "["}, {"cbxSeason", "["}, {"cbxHoliday", "["}}}},
        {u"JBI410"_s, {.opening = Rows}},
        {u"JBS020"_s, {.opening = Rows}},
        {u"JCI010"_s, {.opening = Rows}},
        {u"JCI030"_s, {.opening = Rows, .grid = "rgrGrid"}},
        {u"JCI140"_s, {.opening = Nothing, .button = "sbtCondition", .dialog = {{"cbxUpjang", "5001"}, {"cbxPay", "[사용안함]"}}}},
        {u"JCI141"_s, {.opening = Nothing, .button = "sbtCondition", .dialog = {{"cbxUpjang", "5001"}, {"cbxPay", "[사용안함]"}}}},
        // An outlet whose terminals also sell for others shows its own sales beside theirs.
        {u"JCS020"_s, {.opening = Rows, .choice = {{"edt_upjang_code", "3001"}}, .grid = "rgrUpjang", .shows = "3001"}},
        {u"JCS030"_s, {.opening = Refusal, .refusal = "영업장을 선택하십시오!", .choice = {{"edt_search_upjang_code", "3001"}}}},
        {u"JCS040"_s, {.opening = Rows}},
        {u"JCS050"_s, {.opening = Nothing, .choice = {{"edt_search_upjang_code", "3001"}}}},
        {u"JCS060"_s, {.opening = Refusal, .refusal = "영업장을 선택하세요", .choice = {{"edt_search_upjang_code", "3001"}}}},
        {u"JCS070"_s, {.opening = Rows}},
        {u"JCS071"_s, {.opening = Rows}},
        {u"JCS072"_s, {.opening = Rows}},
        {u"JCS080"_s, {.opening = Rows}},
        {u"JCS090"_s, {.opening = Rows}},
        {u"JCS100"_s, {.opening = Rows}},
        {u"JCS110"_s, {.opening = Rows, .choice = {{"edt_upjang_code", "3001"}}, .grid = "rgrUpjang", .shows = "3001"}},
        {u"JCS120"_s, {.opening = Rows}},
        {u"JCS130"_s,
         {.opening = Refusal, .refusal = "부서별/영업장별 구분 조건을 선택하십시오!", .choice = {{"rdb_upjanginfo", "1"}}}},
        {u"JCS131"_s,
         {.opening = Refusal, .refusal = "영업장이 선택되지 않았습니다.", .choice = {{"edt_upjang_code", "3001"}}, .chosen = Report}},
        {u"JCS132"_s, {.opening = Report}},
        {u"JCS150"_s, {.opening = Rows}},
        {u"JCS160"_s, {.opening = Report}},
        {u"JCS161"_s, {.opening = Report}},
        {u"JCS170"_s, {.opening = Report}},
        {u"JCS180"_s, {.opening = Report}},
        {u"JCS181"_s, {.opening = Report}},
        {u"JCS182"_s, {.opening = Report}},
        {u"JCS183"_s, {.opening = Report}},
        {u"JCS184"_s, {.opening = Report}},
        {u"JCS190"_s, {.opening = Report}},
        {u"JCS200"_s, {.opening = Report}},
        {u"JCS300"_s, {.opening = Rows}},
        {u"JCS400"_s, {.opening = Rows}},
        {u"JCS500"_s, {.opening = Report}},
        {u"JCS600"_s, {.opening = Refusal, .refusal = kNoOutlet, .choice = {{"edt_search_upjang_code", "3001"}}}},
        {u"JCS610"_s, {.opening = Refusal, .refusal = kNoOutlet, .choice = {{"edt_search_upjang_code", "3001"}}}},
        {u"JDS010"_s,
         {.opening = Refusal, .refusal = kNothingFound,
          .choice = {{"edt_search_upjang_code",
                      "=SELECT MIN(UPJANG_CODE) FROM IA020MS WHERE SALE_DATE = :TODAY AND MEMBER_NO LIKE '41%'"}}}},
        {u"JDS011"_s, {.opening = Report}},
        {u"JDS020"_s,
         {.opening = Nothing,
          .choice = {{"edt_Event_No", "=SELECT MIN(ACCEPT_MEMBER_NO) FROM IA010MS WHERE SALE_DATE = :TODAY "
                                      "AND ACCEPT_MEMBER_NO LIKE '41%'"}}}},
        {u"JDS030"_s, {.opening = Rows}},
        {u"JDS040"_s, {.opening = Report}},
        {u"JDS041"_s, {.opening = Report}},
        {u"JDS042"_s, {.opening = Report}},
        {u"JDS050"_s, {.opening = Rows}},
        {u"JEI010"_s, {.opening = Rows}},
        {u"JEI011"_s, {.opening = Rows}},
        {u"JEI020"_s, {.opening = Rows}},
        {u"JEI030"_s, {.opening = Rows}},
        {u"JEI050"_s, {.opening = Rows}},
        {u"JEI060"_s, {.opening = Rows}},
        {u"JES040"_s, {.opening = Rows}},
        {u"JES070"_s, {.opening = Report}},
        {u"JES080"_s, {.opening = Report}},
        {u"JES090"_s, {.opening = Rows}},
        {u"JFI010"_s, {.opening = Rows}},
        // A screen of layout only: the base search loads nothing and says nothing.
        {u"JFI015"_s, {.opening = Nothing}},
        {u"JFI020"_s, {.opening = Rows}},
        // The screen has no query of its own.
        {u"JFI030"_s, {.opening = Refusal, .refusal = "qryQuery의 쿼리문이 없습니다."}},
        {u"JFI040"_s, {.opening = Rows}},
        {u"JFI050"_s, {.opening = Rows}},
        {u"JFI060"_s, {.opening = Rows}},
        {u"JFI120"_s, {.opening = Rows}},
        // The choice list: its first row, the group's head row, opens no report.
        {u"JFI130"_s, {.opening = Rows, .grid = "rgrGrid"}},
        {u"JFI150"_s, {.opening = Rows}},
        {u"JFS030"_s, {.opening = Rows}},
        {u"JFS040"_s, {.opening = Rows}},
        {u"JFS041"_s, {.opening = Report}},
        {u"JFS070"_s, {.opening = Report}},
        {u"JFS090"_s, {.opening = Report}},
        {u"JFS160"_s, {.opening = Rows}},
        {u"JGI010"_s, {.opening = Rows}},
        {u"JGS020"_s, {.opening = Rows}},
        {u"JGS030"_s, {.opening = Refusal, .refusal = kNothingFound, .choice = {{"edt_search_emp_no", "10201001"}}}},
        {u"JGS040"_s, {.opening = Rows}},
        {u"JGS050"_s,
         {.opening = Refusal, .refusal = "회원 사용 실적 업무입니다.\r회원 정보를 입력하십시오!",
          .choice = {{"cmb_member", "#3"}, {"edt_member", "00100001"}}}},
        {u"JGS060"_s, {.opening = Report}},
        {u"JGS070"_s, {.opening = Rows}},
        {u"JGS080"_s, {.opening = Rows}},
        {u"JGS090"_s, {.opening = Rows}},
        {u"JGS100"_s, {.opening = Nothing, .choice = {{"edt_search_emp_no", ""}}}},
        {u"JHI010"_s, {.opening = Rows}},
        {u"JHI020"_s, {.opening = Rows}},
        {u"JII010"_s,
         {.opening = Refusal, .refusal = "쿠폰마스터번호가 선택되지 않았습니다.", .choice = {{"edt_pkg_master_no", "7000002701"}}}},
        {u"JII020"_s, {.opening = Rows}},
        {u"JII030"_s, {.opening = Refusal, .refusal = kNoCondition, .choice = {{"edt_pkg_master_no", "5200000501"}}}},
        {u"JII050"_s, {.opening = Rows}},
        {u"JII070"_s, {.opening = Rows}},
        {u"JII071"_s, {.opening = Rows}},
        {u"JII072"_s, {.opening = Rows}},
        {u"JII075"_s,
         {.opening = Refusal, .refusal = "조건을 한가지도 입력하지 않았습니다.", .choice = {{"edt_pkg_master_no", "7000002701"}}}},
        {u"JII090"_s, {.opening = Nothing, .choice = {{"edt_pkg_master_no", "5200002701"}}}},
        {u"JII091"_s, {.opening = Nothing, .choice = {{"edt_pkg_master_no", "5200002701"}}, .grid = "rgrGrid"}},
        {u"JII092"_s, {.opening = Rows}},
        {u"JIS021"_s, {.opening = Report}},
        {u"JIS022"_s,
         {.opening = Refusal, .refusal = kNoMaster, .choice = {{"edt_pkg_master_no", "7000002701"}}, .chosen = Report, .fromService = true}},
        {u"JIS023"_s, {.opening = Report}},
        {u"JIS060"_s,
         {.opening = Refusal, .refusal = "무료쿠폰 마스터번호가 선택되지 않았습니다.", .choice = {{"edt_master_no", "7000000001"}}}},
        {u"JIS073"_s,
         {.opening = Refusal, .refusal = kNoMaster, .choice = {{"edt_pkg_master_no", "7000002701"}}, .chosen = Report, .fromService = true}},
        {u"JIS074"_s,
         {.opening = Refusal, .refusal = kNoMaster, .choice = {{"edt_pkg_master_no", "7000002701"}}, .chosen = Report, .fromService = true}},
        {u"JIS110"_s, {.opening = Rows}},
        {u"JIS112"_s, {.opening = Rows}},
        {u"JIS120"_s, {.opening = Report}},
        {u"JIS130"_s, {.opening = Rows}},
        {u"JIS140"_s, {.opening = Rows}},
        {u"JJI010"_s,
         {.opening = Refusal, .refusal = "시작 락카번호를 입력 하십시오.", .choice = {{"wneLockerNoFrom", "1"}, {"wneLockerNoTo", "30"}}}},
        {u"JJI040"_s, {.opening = Rows}},
        // Screens of layout only: the base search loads nothing and says nothing.
        {u"JJS020"_s, {.opening = Nothing}},
        {u"JJS030"_s, {.opening = Nothing}},
        {u"JJS050"_s, {.opening = Rows}},
        {u"JJS051"_s, {.opening = Rows}},
        {u"JJS052"_s, {.opening = Rows}},
        {u"JJS060"_s, {.opening = Rows}},
        {u"JJS070"_s, {.opening = Rows}},
        {u"JJS080"_s, {.opening = Rows}},
        {u"JJS081"_s, {.opening = Rows}},
        {u"JMI010"_s, {.opening = Rows}},
        {u"JMI030"_s, {.opening = Rows}},
        {u"JMS020"_s, {.opening = Rows}},
        {u"JXI010"_s, {.opening = Nothing, .choice = {{"rbtSeasonMenu", "1"}}, .button = "bbtWork"}},
        {u"JXI130"_s, {.opening = Rows}},
        {u"JXI140"_s, {.opening = Rows}},
        {u"JXI200"_s, {.opening = Rows}},
        {u"JXI210"_s, {.opening = Rows}},
        {u"JXI220"_s, {.opening = Rows}},
        {u"JXI250"_s, {.opening = Rows}},
        {u"JXI260"_s, {.opening = Rows}},
        {u"JXI400"_s, {.opening = Rows}},
        {u"JXI401"_s, {.opening = Rows}},
        {u"JXS110"_s, {.opening = Nothing, .choice = {{"edt_search_pos_no", "05"}, {"edt_BillNo", "9001"}}}},
        {u"JXS230"_s, {.opening = Rows}},
        {u"JXS240"_s, {.opening = Rows}},
        {u"JXS270"_s, {.opening = Rows}},
        {u"JXS402"_s, {.opening = Rows}},
    };
    return table;
}

// A plain value comes back unchanged, including the "#3" and "1" forms, which setField interprets
// by the kind of control. Only a leading "=" makes it a statement, which runs anew on each call.
QString fieldValue(const Field& field) {
    // Decoded as UTF-8 because some values hold Korean text, such as the cbxPay item of JCI140.
    const QString value = QString::fromUtf8(field.value);
    if (!value.startsWith(u'=')) return value;
    SqlQuery query;
    query.setSql(value.mid(1));
    // Bound as eight digits, the form the statements compare SALE_DATE with: 5 March 2024 becomes
    // 20240305. Taking the day from Clock keeps the lookup on the date a test has fixed.
    query.setParam(u"TODAY"_s, Clock::now().date().toString(u"yyyyMMdd"_s));
    query.open();
    // The empty string covers a statement that finds no row. A MIN over no matching rows still
    // gives one row, holding NULL, and so takes the asString() path.
    return query.isEmpty() ? QString() : query.field(0).asString();
}

// The value is worked out before the control is looked up, so a "=" statement runs even if the
// control turns out to be missing. The widget's type then decides what the value means.
void setField(QWidget* screen, const Field& field) {
    const QString name = QString::fromLatin1(field.name);
    const QString value = fieldValue(field);
    // Searches the whole tree below screen, not just its direct children. A null result fails each
    // cast below and ends in the failure branch.
    QWidget* widget = screen->findChild<QWidget*>(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Emits textChanged but neither textEdited nor editingFinished, so a screen's handlers for
        // those two do not run here.
        edit->setText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (value.startsWith(u'#')) {
            // The index counts from 0: "#3" in JGS050 selects the fourth item.
            combo->setCurrentIndex(value.mid(1).toInt());
        } else {
            // Matches part of the item's text, so "5001" finds an item that shows the code beside
            // a name, and "[" the first item with a bracket. If nothing matches, the selection
            // stays as it was and no failure is reported.
            for (int i = 0; i < combo->count(); ++i)
                if (combo->itemText(i).contains(value)) {
                    combo->setCurrentIndex(i);
                    // Stops at the first match; without this the last matching item would win.
                    break;
                }
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A click toggles a check box, so it is sent only when the state differs from the wanted
        // one; clicking a box that is already checked would clear it. Using click() rather than
        // setChecked() also runs the handlers for clicked, as a user's click would.
        if (button->isChecked() != (value == u"1")) button->click();
    } else {
        // Reached both when no control has the name and when it is of another kind. The failure is
        // not fatal, so the fields that follow are still set.
        ADD_FAILURE() << "no field " << name.toStdString();
    }
}

// The return value stands for what exec() would have returned, so a modal-window hook can pass it
// on without the dialog's own event loop running.
int confirmConditions(QDialog* dialog, const std::vector<Field>& fields) {
    if (fields.empty()) return QDialog::Rejected;
    dialog->show();
    // Lets work that showing the dialog has queued finish before the fields are set. A combo box
    // whose list is still empty would match nothing and keep its selection without a failure.
    QCoreApplication::processEvents();
    // Set in the order of the table, so the handlers of an earlier field have run before the next
    // is set; the dialog entries put cbxUpjang first.
    for (const Field& field : fields) setField(dialog, field);
    // Hiding does not call accept() or emit finished, so the outcome reaches the caller only
    // through the return value.
    dialog->hide();
    return QDialog::Accepted;
}

}  // namespace ProgramSearches
