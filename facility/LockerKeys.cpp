/*
 * Reads and changes the locker rows of JJ010MS and builds the sex and number-range controls that
 * screens use to pick them. A screen makes the controls, lets CheckRange refuse bad input, and
 * then passes the plain sex code and numbers to the functions that load, count or create lockers.
 * Those three bind the range through one helper, so they agree on what it means. No state is kept
 * between calls: each database function opens its own query and leaves database errors to its
 * caller.
 */
#include "facility/LockerKeys.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/data/Database.h"
#include "framework/data/ServerClock.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include <QComboBox>

namespace {

// These are bound as parameter names, so their text must match the placeholders in the SQL
// statements exactly.
const QString kSex = QStringLiteral("SEX_CODE");
const QString kLockerNo = QStringLiteral("LOCKER_NO");
const QString kUid = QStringLiteral("LOCKER_UID");

// The number is stored as text, so it is cast for both the range test and the order; as text, "10"
// would sort before "2". The status name comes from a subquery rather than a join, so a locker
// whose status code has no entry is still listed, with no name.
const char* const kLoadSql =
    "SELECT CAST(LOCKER_NO AS INTEGER) AS LOCKER_NO, "
    "(SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'J0030' AND DETAIL = A.STATUS_CODE) AS STATUS_NAME, LOCKER_UID "
    "FROM JJ010MS A WHERE SEX_CODE = :SEX_CODE "
    "AND CAST(LOCKER_NO AS INTEGER) BETWEEN :LOCKER_NO_FROM AND :LOCKER_NO_TO "
    "ORDER BY CAST(LOCKER_NO AS INTEGER)";

// Every number of the range, whatever the size of any other table; stamped with the database's
// current time (NOW).
const char* const kCreateSql =
    "WITH RECURSIVE A (LOCKER_NO) AS (SELECT :LOCKER_NO_FROM UNION ALL "
    "SELECT LOCKER_NO + 1 FROM A WHERE LOCKER_NO < :LOCKER_NO_TO) "
    "INSERT INTO JJ010MS (SEX_CODE, LOCKER_NO, LOCKER_UID, STATUS_CODE, REMARKS, I_EMP_NO, I_DATE, I_IP, "
    "U_EMP_NO, U_DATE, U_IP) "
    "SELECT :SEX_CODE, CAST(LOCKER_NO AS VARCHAR(5)), ' ', '1', NULL, :EMP_NO, :NOW, :IP, :EMP_NO, :NOW, :IP FROM A";

// Both ends belong to the range, since the statements use BETWEEN: 5 to 5 means one locker.
NamedValues rangeValues(const QString& sexCode, qint64 fromNo, qint64 toNo) {
    return {{kSex, sexCode}, {QStringLiteral("LOCKER_NO_FROM"), fromNo}, {QStringLiteral("LOCKER_NO_TO"), toNo}};
}

// Does not return, which is what lets CheckRange list its checks one after another without leaving
// early. The message comes before the focus change, so the user ends up in the field to correct.
[[noreturn]] void refuse(const QString& text, QWidget* field) {
    ShowInfo(text);
    field->setFocus(Qt::OtherFocusReason);
    silentAbort();
}

}  // namespace

void LockerKeys::LoadLockers(DataGrid* grid, const QString& sexCode, qint64 fromNo, qint64 toNo) {
    grid->clearRows();
    SqlQuery query;
    query.setSql(QLatin1String(kLoadSql));
    const NamedValues values = rangeValues(sexCode, fromNo, toNo);
    for (auto it = values.begin(); it != values.end(); ++it) query.setParam(it.key(), it.value());
    query.open();
    grid->appendRecords(query);
}

// The test for a free locker is part of the UPDATE itself, so no other workstation can slip in
// between a check and the write. If two of them bind locker 12, the first changes one row and gets
// true; the second matches no row and gets false.
bool LockerKeys::SaveLockerUid(const QString& sexCode, const QString& lockerNo, const QString& uid) {
    const bool binding = !uid.trimmed().isEmpty();
    SqlQuery query;
    // Null, empty and blank UIDs all count as free. When unbinding, the condition is left out,
    // because the locker then normally carries a band.
    query.setSql(QStringLiteral("UPDATE JJ010MS SET LOCKER_UID = :LOCKER_UID WHERE SEX_CODE = :SEX_CODE AND LOCKER_NO = :LOCKER_NO") +
                 (binding ? QStringLiteral(" AND COALESCE(TRIM(LOCKER_UID), '') = ''") : QString()));
    query.setParam(kUid, uid);
    query.setParam(kSex, sexCode);
    query.setParam(kLockerNo, lockerNo);
    // Unbinding reports true whatever the row count; only a refused binding gives false.
    return query.execSql() > 0 || !binding;
}

// Should several lockers carry the UID, the order by sex code decides: the row with "1" is taken
// before the one with "2". The sex itself is not returned.
QString LockerKeys::FindLockerByUid(const QString& uid) {
    SqlQuery query;
    query.setSql(QStringLiteral("SELECT LOCKER_NO FROM JJ010MS WHERE LOCKER_UID = :LOCKER_UID ORDER BY SEX_CODE"));
    query.setParam(kUid, uid);
    query.open();
    return query.isEmpty() ? QString() : query.cellText(0, 0);
}

int LockerKeys::CountLockersInRange(const QString& sexCode, qint64 fromNo, qint64 toNo) {
    SqlQuery query;
    query.setSql(QStringLiteral("SELECT COUNT(*) FROM JJ010MS WHERE SEX_CODE = :SEX_CODE "
                                "AND CAST(LOCKER_NO AS INTEGER) BETWEEN :LOCKER_NO_FROM AND :LOCKER_NO_TO"));
    const NamedValues values = rangeValues(sexCode, fromNo, toNo);
    for (auto it = values.begin(); it != values.end(); ++it) query.setParam(it.key(), it.value());
    query.open();
    // COUNT yields one row even when nothing matches, so the field can be read without testing for
    // an empty result.
    return query.field(0).asInteger();
}

// Needs a range that CheckRange would accept. The recursion emits the start number first and then
// adds one while below the end: 3 to 5 gives 3, 4, 5. With a start after the end, it would still
// insert the start number. All rows go in with a single statement.
void LockerKeys::CreateLockerRange(const QString& sexCode, qint64 fromNo, qint64 toNo) {
    SqlQuery query;
    // The current time is an SQL expression that depends on the driver, so it is put into the text
    // before setSql; a bound parameter could only carry a value.
    query.setSql(QString::fromLatin1(kCreateSql).replace(QStringLiteral(":NOW"), serverNowSql(query.database().driver())));
    const NamedValues values = rangeValues(sexCode, fromNo, toNo);
    for (auto it = values.begin(); it != values.end(); ++it) query.setParam(it.key(), it.value());
    query.setParam(QStringLiteral("EMP_NO"), userId);
    query.setParam(QStringLiteral("IP"), localIP);
    query.execSql();
}

void LockerKeys::CheckRange(QComboBox* sex, NumberEdit* fromNo, NumberEdit* toNo) {
    if (SexCode(sex).isEmpty()) refuse(QStringLiteral("성별을 선택하십시오."), sex);
    if (fromNo->wholeValue() < 1) refuse(QStringLiteral("시작 락카번호를 입력 하십시오."), fromNo);
    if (toNo->wholeValue() < 1) refuse(QStringLiteral("끝 락카번호를 입력 하십시오."), toNo);
    // Reached only when both numbers are at least 1. A range of 20 to 10 stops here, while 10 to
    // 10 passes.
    if (fromNo->wholeValue() > toNo->wholeValue()) refuse(QStringLiteral("락카번호를 정확히 입력 하십시오."), fromNo);
}

QString LockerKeys::SexCode(const QComboBox* sex) { return sex->currentIndex() < 0 ? QString() : sex->currentData().toString(); }

QComboBox* LockerKeys::makeSexCombo(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItem(QStringLiteral("남자"), QStringLiteral("1"));
    combo->addItem(QStringLiteral("여자"), QStringLiteral("2"));
    combo->setCurrentIndex(0);
    combo->setFixedWidth(70);
    return combo;
}

NumberEdit* LockerKeys::makeLockerNoEdit(QWidget* parent, const QString& name) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    // Five digits fit the VARCHAR(5) that CreateLockerRange casts the number to, so 99999 is the
    // highest locker.
    edit->setMaxLength(5);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(60);
    return edit;
}

LockerKeys::RangeConditions LockerKeys::makeRangeConditions(QWidget* searchPanel) {
    // The values fill the struct by position, so their order must follow its members. The struct
    // only points to the controls; the search panel is their parent and owns them.
    return {makeSexCombo(searchPanel, QStringLiteral("cboSex")),
            makeLockerNoEdit(searchPanel, QStringLiteral("wneLockerNoFrom")),
            makeLockerNoEdit(searchPanel, QStringLiteral("wneLockerNoTo"))};
}

void LockerKeys::RangeConditions::addTo(QWidget* searchPanel, QWidget* action) const {
    QWidget* const sexCaption = makeCaption(searchPanel, QStringLiteral("성별"));
    QWidget* const noCaption = makeCaption(searchPanel, QStringLiteral("락카번호"));
    QWidget* const between = makeCaption(searchPanel, QStringLiteral("~"));
    if (action)
        addSearchControls(searchPanel, {sexCaption, sex, noCaption, fromNo, between, toNo, action});
    else
        addSearchControls(searchPanel, {sexCaption, sex, noCaption, fromNo, between, toNo});
}

// Two digits and 30 zeros make the 32 hexadecimal digits of a 16-byte block.
QString LockerWristbandData::block0() { return QStringLiteral("4E") + QString(30, QLatin1Char('0')); }

QString LockerWristbandData::block2(const QString& sexCode, const QString& lockerNo) {
    return sexCode + lockerNo.trimmed() + QString(28, QLatin1Char('0'));
}
