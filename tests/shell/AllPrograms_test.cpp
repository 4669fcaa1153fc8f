#include "framework/Clock.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ReportViewer.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/session/Session.h"
#include "reports/ReportService.h"
#include "shell/J0Main.h"
#include "shell/ProgramTable.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DemoDb.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStatusBar>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Records every box; questions are answered No, so nothing is saved or printed.
class RecordingMessages final : public MessageSink {
public:
    RecordingMessages() : m_previous(setMessageSink(this)) {}
    ~RecordingMessages() override { setMessageSink(m_previous); }
    void info(const QString& text) override { infos.append(text); }
    void error(const QString& text) override { errors.append(text); }
    bool askYesNo(const QString& text) override {
        questions.append(text);
        return false;
    }
    void clear() {
        errors.clear();
        infos.clear();
        questions.clear();
    }
    QStringList errors, infos, questions;

private:
    MessageSink* m_previous;
};

// What a search shows: rows in the screen's grids, a report of the report service with figures,
// a refusal (the screen's message box), or nothing (an opening condition that the user must
// fill first; the choice below then shows what the demo holds for it).
enum class Shows { Rows, Report, Refusal, Nothing };

struct Field {
    const char* name;   // a line edit (its text), combo box ("#n": that item, else the first item
    const char* value;  // containing the text), check box or radio button ("1": checked); a value
};                      // "=SELECT …" is the first value the statement finds (:TODAY is today)

struct Expectation {
    Shows opening;                      // the search with the conditions the screen opens with
    const char* refusal = nullptr;      // the refusal's text
    std::vector<Field> choice = {};     // the first useful choice, when the opening shows no data
    Shows chosen = Shows::Rows;         // what the search shows with it
    const char* button = "bbtSearch";   // the button that searches
    std::vector<Field> dialog = {};     // the condition dialog the button opens, confirmed
    const char* grid = nullptr;         // the grid whose rows count (any grid when none)
    const char* shows = nullptr;        // a text one of the chosen search's cells shows
    bool fromService = false;           // the refusal is the report service's, within the viewer's box
};

constexpr Shows Rows = Shows::Rows;
constexpr Shows Report = Shows::Report;
constexpr Shows Refusal = Shows::Refusal;
constexpr Shows Nothing = Shows::Nothing;

const char* const kNoOutlet = "영업장이 선택되지 않았습니다. 확인하시기 바랍니다.";
const char* const kNoCondition = "검색 조건을 입력하십시오.";
const char* const kNoMaster = "[쿠폰마스타번호] 을(를) 선택하십시오.";
const char* const kNothingFound = "검색 자료가 없습니다. 검색 조건을 확인하십시오.";
const char* const kNoPackageOutlet = "패키지영업장코드가 올바르게 입력되지 않았습니다. 확인하세요";

// Every program of the dispatcher table, on the demo laid around the test's today.
const QMap<QString, Expectation> kPrograms = {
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

QString oneLine(QString text) { return text.remove(u'\r').remove(u'\n'); }

// The box of a screen whose RF reader cannot be opened, which no test machine has: not the
// screen's answer. Only the reader's own boxes count as such (JFI120's text, JJI010's box without
// a text); any other box, an empty one of another screen included, is the screen's.
bool readerBox(const QString& id, const QString& text) {
    return text == u"RF리더를 열 수 없습니다."_s || (id == u"JJI010" && text.isEmpty());
}

QString fieldValue(const Field& field) {
    const QString value = QString::fromUtf8(field.value);
    if (!value.startsWith(u'=')) return value;
    SqlQuery query;
    query.setSql(value.mid(1));
    query.setParam(u"TODAY"_s, Clock::now().date().toString(u"yyyyMMdd"_s));
    query.open();
    return query.isEmpty() ? QString() : query.field(0).asString();
}

void setField(QWidget* screen, const Field& field) {
    const QString name = QString::fromLatin1(field.name);
    const QString value = fieldValue(field);
    QWidget* widget = screen->findChild<QWidget*>(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (value.startsWith(u'#')) {
            combo->setCurrentIndex(value.mid(1).toInt());
        } else {
            for (int i = 0; i < combo->count(); ++i)
                if (combo->itemText(i).contains(value)) {
                    combo->setCurrentIndex(i);
                    break;
                }
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->isChecked() != (value == u"1")) button->click();
    } else {
        ADD_FAILURE() << "no field " << name.toStdString();
    }
}

// What the screen shows after a search, in words for a failure message.
struct Seen {
    int rows = 0;
    bool report = false;
    QStringList cells;
    QString text;
};

Seen look(QWidget* screen, const char* gridName) {
    Seen seen;
    QStringList grids;
    for (DataGrid* grid : screen->findChildren<DataGrid*>()) {
        if (gridName ? grid->objectName() != QLatin1String(gridName) : !grid->isVisibleTo(screen)) continue;
        seen.rows += grid->rowCount();
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) seen.cells.append(grid->shownText(r, c));
        grids.append(grid->objectName() + u':' + QString::number(grid->rowCount()));
    }
    QStringList reports;
    for (ReportViewer* viewer : screen->findChildren<ReportViewer*>()) {
        const QString text = viewer->documentText().simplified();
        if (viewer->content() == ReportViewer::Content::Pdf && !text.contains(u"자료가 없습니다"_s)) seen.report = true;
        reports.append(text.left(120));
    }
    seen.text = u"grids ["_s + grids.join(u", "_s) + u"] reports ["_s + reports.join(u" | "_s) + u']';
    return seen;
}

}  // namespace

// Every program of the dispatcher table opens through the real dispatcher on the demo and its
// search shows what the table above says: rows, a report with figures read back from the report
// service, or the refusal of its opening conditions followed by the rows of the first useful
// choice, on a copy of the tests' demo.
class AllPrograms : public DemoDbTest {
protected:
    void SetUpDemo() override {
        // The demo is laid around another day than its files are written around, so every screen
        // opened on today's date shows what the moved season holds. On SQLite it is a file, which
        // the report service's threads open beside the program's connection.
        m_service = std::make_unique<ReportService>(db().settings());
        const int port = m_service->bind(u"127.0.0.1"_s, 0);
        ASSERT_GT(port, 0);
        m_service->listenInBackground();
        env.writeFile(u"Kavo_J.ini"_s, "[ReportServer]\nHost=127.0.0.1\nPort=" + QByteArray::number(port) +
                                           "\nSecondHost=127.0.0.1:" + QByteArray::number(port) + "\n");
        userId = u"A0001"_s;
        userName = u"김관리"_s;
        Clock::setFixed(QDateTime(kDemoToday, QTime(18, 0)));
        QApplication::setQuitOnLastWindowClosed(false);
        Modal::setFileHook([](const QString&, const QString&) { return QString(); });
    }
    void TearDown() override {
        Clock::setFixed({});
        Modal::setExecHook({});
        Modal::setFileHook({});
        userId.clear();
        userName.clear();
        if (m_service) m_service->stop();
        m_service.reset();
        DemoDbTest::TearDown();
    }

    // Opens the program, makes the choice, searches with the button and closes the program again.
    Seen search(TfrmJ0Main& window, const QString& id, const Expectation& e, bool choose, QString& fault) {
        Modal::setExecHook([&](QDialog* dialog) {
            if (!choose || e.dialog.empty()) return int(QDialog::Rejected);
            dialog->show();  // a dialog fills its lists when it is shown
            QCoreApplication::processEvents();
            for (const Field& field : e.dialog) setField(dialog, field);
            dialog->hide();
            return int(QDialog::Accepted);
        });
        Seen seen;
        if (!window.OpenProgram(id, id)) {
            fault = u"does not open"_s;
            return seen;
        }
        QWidget* screen = window.activeScreen();
        if (choose)
            for (const Field& field : e.choice) setField(screen, field);
        auto* button = screen->findChild<QAbstractButton*>(QString::fromLatin1(choose ? e.button : "bbtSearch"));
        if (button && button->isVisibleTo(screen) && button->isEnabled()) button->click();
        QCoreApplication::processEvents();
        seen = look(screen, e.grid);
        window.mmuMenuWindowCloseClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Modal::setExecHook([](QDialog*) { return int(QDialog::Rejected); });
        return seen;
    }

    std::unique_ptr<ReportService> m_service;
    ShellEnvironment env;
};

TEST_P(AllPrograms, EverySearchShowsWhatTheDemoHolds) {
    RecordingMessages messages;
    TfrmJ0Main window;
    window.show();
    QStringList faults;
    for (const QString& id : ProgramTable::programIds()) {
        const auto entry = kPrograms.constFind(id);
        if (entry == kPrograms.constEnd()) {
            faults.append(id + u": not in the table of this test"_s);
            continue;
        }
        const Expectation& e = *entry;
        QString fault;

        // The search with the conditions the screen opens with.
        messages.clear();
        const Seen opening = search(window, id, e, false, fault);
        QStringList boxes;
        for (const QString& text : messages.errors + messages.infos)
            if (!readerBox(id, text)) boxes.append(text);
        QString outcome;
        switch (e.opening) {
        case Rows:
            if (opening.rows == 0) outcome = u"no rows"_s;
            break;
        case Report:
            if (!opening.report) outcome = u"no report with figures"_s;
            break;
        case Refusal:
            if (boxes.size() != 1 ||
                (e.fromService ? !oneLine(boxes.value(0)).contains(oneLine(QString::fromUtf8(e.refusal)))
                               : oneLine(boxes.value(0)) != oneLine(QString::fromUtf8(e.refusal))))
                outcome = u"not the refusal"_s;
            break;
        case Nothing:
            break;
        }
        if (e.opening != Refusal && std::any_of(messages.errors.begin(), messages.errors.end(),
                                                [&id](const QString& text) { return !readerBox(id, text); }))
            outcome += u" error box"_s;
        if (!fault.isEmpty() || !outcome.isEmpty()) {
            faults.append(id + u": "_s + fault + outcome + u"; "_s + opening.text + u"; "_s + boxes.join(u" / "_s));
            continue;
        }

        // The first useful choice.
        if (e.choice.empty() && e.dialog.empty()) continue;
        messages.clear();
        const Seen chosen = search(window, id, e, true, fault);
        bool shown = e.chosen == Report ? chosen.report : chosen.rows > 0;
        if (e.shows)
            shown = shown && std::any_of(chosen.cells.begin(), chosen.cells.end(), [&](const QString& cell) {
                        return cell.contains(QString::fromUtf8(e.shows));
                    });
        const bool errorBox = std::any_of(messages.errors.begin(), messages.errors.end(),
                                          [&id](const QString& text) { return !readerBox(id, text); });
        if (!fault.isEmpty() || !shown || errorBox)
            faults.append(id + u" (chosen): "_s + fault + chosen.text + u"; "_s +
                          (messages.errors + messages.infos).join(u" / "_s));
    }
    EXPECT_EQ(window.tabCount(), 0);
    EXPECT_EQ(kPrograms.size(), ProgramTable::programIds().size()) << "the table names programs the dispatcher has not";
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

KAVO_DB_TEST_SUITE(AllPrograms);

namespace {

// What a screen shows beside its rows, for telling what a search left behind: the texts of its
// fields and labels outside the search conditions and the status line, its grids' footers, and
// whether its outputs (print, preview, Excel) can be used.
struct ResultLook {
    QMap<const QObject*, QString> figures;
    QMap<const QObject*, QString> names;
    QMap<const QObject*, bool> outputs;
    int rows = 0;
};

bool isOutput(const QAbstractButton* button) {
    const QString name = button->objectName();
    return name.contains(u"Print"_s, Qt::CaseInsensitive) || name.contains(u"Preview"_s, Qt::CaseInsensitive) ||
           name.contains(u"Excel"_s, Qt::CaseInsensitive);
}

ResultLook resultLook(QWidget* screen) {
    ResultLook look;
    const QWidget* conditions = screen->findChild<QWidget*>(u"panSearch"_s);
    const auto outside = [&](const QWidget* w) {
        if (!w->isVisibleTo(screen) || (conditions && conditions->isAncestorOf(w))) return false;
        for (const QWidget* p = w; p && p != screen; p = p->parentWidget())
            if (qobject_cast<const QStatusBar*>(p) || p->objectName() == u"stbMessage") return false;
        return true;
    };
    const auto name = [](const QObject* o) {
        return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
    };
    for (QLineEdit* edit : screen->findChildren<QLineEdit*>())
        if (outside(edit)) look.figures[edit] = edit->text(), look.names[edit] = name(edit);
    for (QLabel* label : screen->findChildren<QLabel*>())
        if (outside(label)) look.figures[label] = label->text(), look.names[label] = name(label);
    for (DataGrid* grid : screen->findChildren<DataGrid*>()) {
        if (!grid->isVisibleTo(screen)) continue;
        look.rows += grid->rowCount();
        QStringList footers;
        for (int r = 0; r < grid->footerRowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) footers.append(grid->footerText(r, c));
        look.figures[grid] = footers.join(u'|');
        look.names[grid] = name(grid) + u" footers"_s;
    }
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(screen) && isOutput(button)) look.outputs[button] = button->isEnabled(), look.names[button] = name(button);
    return look;
}

// A figure: a text with a digit other than 0 in it.
bool showsFigure(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit() && c != u'0'; });
}

}  // namespace

// A search that fails (the database cannot be reached) after one that found rows leaves nothing
// of the earlier result beside the emptied grid: no total or footer of it, and the outputs that
// wait for a result (print, preview, Excel) are disabled again, as before the first search.
// A screen that words the failure itself says "조회하지 못했습니다." followed directly by the
// error's own text, as the time-of-day and period sales screens do.
TEST_P(AllPrograms, AFailedSearchLeavesNothingOfTheEarlierResult) {
    RecordingMessages messages;
    TfrmJ0Main window;
    window.show();
    ConnectionSettings nowhere;
    nowhere.driver = DbDriver::SQLite;
    nowhere.database = env.path() + u"/no such folder/kavo.db"_s;
    Database unreachable;
    unreachable.setSettings(nowhere);
    const QString searchFailed = u"조회하지 못했습니다."_s;
    QString unreachableText;
    try {
        unreachable.open();
    } catch (const DbError& e) {
        unreachableText = e.message();
    }
    ASSERT_FALSE(unreachableText.isEmpty());
    QStringList faults, worded;
    int checked = 0;
    for (auto entry = kPrograms.cbegin(); entry != kPrograms.cend(); ++entry) {
        const QString& id = entry.key();
        const Expectation& e = entry.value();
        const bool choose = e.opening != Rows;
        if (choose && (e.choice.empty() || e.chosen != Rows || !e.dialog.empty() || QLatin1String(e.button) != "bbtSearch"))
            continue;
        if (!window.OpenProgram(id, id)) continue;
        QWidget* screen = window.activeScreen();
        if (choose)
            for (const Field& field : e.choice) setField(screen, field);
        auto* search = screen->findChild<QAbstractButton*>(u"bbtSearch"_s);
        const ResultLook before = resultLook(screen);
        if (search && search->isVisibleTo(screen) && search->isEnabled()) search->click();
        QCoreApplication::processEvents();
        const ResultLook found = resultLook(screen);
        if (found.rows > 0 && search->isVisibleTo(screen) && search->isEnabled()) {
            ++checked;
            Database* shared = Database::shared();
            Database::setShared(&unreachable);
            messages.clear();
            search->click();
            QCoreApplication::processEvents();
            Database::setShared(shared);
            const ResultLook failed = resultLook(screen);
            if (messages.errors.isEmpty()) faults.append(id + u": the failure said nothing"_s);
            if (!messages.errors.isEmpty() && messages.errors.first().startsWith(searchFailed)) {
                worded.append(id);
                if (messages.errors.first() != searchFailed + unreachableText)
                    faults.append(id + u": the box reads \""_s + messages.errors.first() + u'"');
            }
            if (failed.rows == 0) {
                for (auto f = failed.figures.cbegin(); f != failed.figures.cend(); ++f)
                    if (showsFigure(f.value()) && f.value() == found.figures.value(f.key()) &&
                        f.value() != before.figures.value(f.key()))
                        faults.append(id + u": "_s + failed.names.value(f.key()) + u" still shows \""_s + f.value() + u'"');
                for (auto o = failed.outputs.cbegin(); o != failed.outputs.cend(); ++o)
                    if (o.value() && found.outputs.value(o.key()) && !before.outputs.value(o.key(), true))
                        faults.append(id + u": "_s + failed.names.value(o.key()) + u" still enabled"_s);
            }
        }
        window.mmuMenuWindowCloseClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(window.tabCount(), 0);
    EXPECT_GE(checked, 25);
    for (const QString& id : {u"JCS040"_s, u"JCS050"_s}) EXPECT_TRUE(worded.contains(id)) << qPrintable(id);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}
