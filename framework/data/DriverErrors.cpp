/*
 * Turns a driver's error code and text into the Korean message a user is shown.
 * describeDriverError first asks missingUpgradeObjectText whether the failure names an object on
 * the list given through setUpgradeObjects; otherwise postgresError or sqliteError maps the code,
 * or the wording where the code says too little, to a fixed sentence. describeStatementFailure
 * then sets that sentence above the database's own first line. The one state that changes is the
 * pointer g_upgradeObjects, and until it is set such failures get the general sentences.
 */
#include "framework/data/DriverErrors.h"
#include <QRegularExpression>
#include <atomic>
#include <utility>

namespace {

const QString kConnectionLostHint =
    QStringLiteral("서버가 다시 시작되었거나 네트워크에 문제가 있습니다. 잠시 후 다시 시도하십시오.");
const QString kCannotConnect = QStringLiteral(
    "데이터베이스 서버에 연결할 수 없습니다.\r서버가 실행 중인지, 주소와 포트가 맞는지 확인하십시오.");
const QString kAuthentication = QStringLiteral(
    "데이터베이스 사용자 또는 암호가 올바르지 않거나, 이 사용자의 접속이 허용되지 않았습니다.");
const QString kNoDatabase = QStringLiteral("데이터베이스 서버에 지정한 데이터베이스가 없습니다.");
const QString kTooManyUsers = QStringLiteral("데이터베이스 서버에 접속한 사용자가 너무 많습니다.");
const QString kDiskFull = QStringLiteral("저장 공간(디스크)이 부족하여 데이터베이스에 쓸 수 없습니다.");
const QString kReadOnly =
    QStringLiteral("데이터베이스에 쓸 수 없습니다. 읽기 전용으로 열려 있거나 쓰기 권한이 없습니다.");
const QString kBusy = QStringLiteral(
    "다른 사용자가 같은 자료를 처리하고 있어 완료하지 못했습니다. 잠시 후 다시 시도하십시오.");
const QString kNotADatabase = QStringLiteral("데이터베이스 파일이 아니거나 손상된 파일입니다.");
const QString kCannotOpen =
    QStringLiteral("데이터베이스 파일을 열 수 없습니다. 파일과 폴더의 권한을 확인하십시오.");
const QString kInputOutput = QStringLiteral("데이터베이스 파일을 읽거나 쓰지 못했습니다.");
const QString kMissingTable = QStringLiteral(
    "데이터베이스에 이 프로그램이 쓰는 테이블이나 열이 없습니다. 이 프로그램의 데이터베이스인지 확인하십시오.");
const QString kDuplicate = QStringLiteral("같은 키의 자료가 이미 있습니다.");
const QString kReference = QStringLiteral("연결된 자료가 맞지 않습니다.");
const QString kRequired = QStringLiteral("필수 항목이 비어 있습니다.");
const QString kBrokenRule = QStringLiteral("자료가 저장 조건에 맞지 않습니다.");
const QString kOutOfRange = QStringLiteral("값이 허용된 범위를 벗어났습니다.");
const QString kTooLong = QStringLiteral("입력한 값이 너무 깁니다.");
const QString kBadValue = QStringLiteral("값의 형식이 올바르지 않습니다.");
const QString kNoPermission = QStringLiteral("데이터베이스 권한이 없어 처리할 수 없습니다.");
const QString kOutOfMemory = QStringLiteral("데이터베이스의 메모리가 부족합니다.");
const QString kCancelled = QStringLiteral("처리 시간이 너무 오래 걸려 중단되었습니다.");
// Stands for an unknown cause: describeStatementFailure compares with it to decide whether the
// description adds anything to the database's message.
const QString kOther = QStringLiteral("데이터베이스 처리 중 오류가 발생했습니다.");

bool mentions(const QString& text, std::initializer_list<const char*> phrases) {
    for (const char* phrase : phrases)
        if (text.contains(QLatin1String(phrase), Qt::CaseInsensitive)) return true;
    return false;
}

// A connection the client could not make: the driver gives no code, only libpq's text.
QString connectionFailure(const QString& text) {
    // The tests run from the particular to the general. libpq can begin a refusal with "connection
    // to server at ... failed:" and then give the real reason, so the last test, which accepts
    // "connection to server", would hide the earlier kinds if it came first.
    if (mentions(text, {"too many clients", "too many connections", "connection slots are reserved"})) return kTooManyUsers;
    // A missing role counts as a failed login: 'role "kim" does not exist' is caught here by its
    // first words, before the test for a missing database.
    if (mentions(text, {"authentication failed", "pg_hba.conf", "role \"", "no password supplied", "password is required"}))
        return kAuthentication;
    // Both phrases are required, since a text may name a database for another reason, such as a
    // refused permission.
    if (mentions(text, {"database \""}) && mentions(text, {"does not exist"})) return kNoDatabase;
    if (mentions(text, {"server closed the connection", "no connection to the server", "terminating connection",
                        "connection to server was lost"}))
        return connectionLostDescription();
    if (mentions(text, {"could not connect", "connection refused", "could not translate host name", "timeout expired",
                        "no route to host", "network is unreachable", "connection to server"}))
        return kCannotConnect;
    // Empty means the wording is not recognised; postgresError then falls back to kOther.
    return {};
}

QString postgresError(const QString& code, const QString& text) {
    // Class 08 is a connection failure, and 57P01 to 57P03 are a server shutting down, crashed or
    // not yet accepting sessions. A cancelled statement, 57014, does not share the "57P0" prefix
    // and is told apart below.
    if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P0"))) return connectionLostDescription();
    if (code == QLatin1String("53300")) return kTooManyUsers;
    if (code == QLatin1String("53100")) return kDiskFull;
    if (code == QLatin1String("53200")) return kOutOfMemory;
    if (code.startsWith(QLatin1String("28"))) return kAuthentication;
    if (code == QLatin1String("3D000")) return kNoDatabase;
    if (code == QLatin1String("25006")) return kReadOnly;
    if (code == QLatin1String("55P03") || code == QLatin1String("40P01") || code == QLatin1String("40001")) return kBusy;
    if (code == QLatin1String("57014")) return kCancelled;
    if (code == QLatin1String("42P01") || code == QLatin1String("42703") || code == QLatin1String("42883") ||
        code == QLatin1String("3F000"))
        return kMissingTable;
    if (code == QLatin1String("42501")) return kNoPermission;
    if (code == QLatin1String("23505")) return kDuplicate;
    if (code == QLatin1String("23503")) return kReference;
    if (code == QLatin1String("23502")) return kRequired;
    // Catches what is left of class 23, such as a failed check (23514). It must stay below the
    // duplicate, reference and NOT NULL codes, which share the prefix.
    if (code.startsWith(QLatin1String("23"))) return kBrokenRule;
    if (code == QLatin1String("22001")) return kTooLong;
    if (code == QLatin1String("22003")) return kOutOfRange;
    // The rest of class 22, for instance 22P02 for text that is no number; the length and range
    // codes above have to be tested first.
    if (code.startsWith(QLatin1String("22"))) return kBadValue;
    if (code.startsWith(QLatin1String("58"))) return kInputOutput;
    // The wording is read only when there is no SQLSTATE. A failure with a code that is not listed
    // goes straight to kOther.
    if (code.isEmpty()) {
        const QString described = connectionFailure(text);
        if (!described.isEmpty()) return described;
    }
    return kOther;
}

// SQLite's result codes; an extended code keeps the primary one in its low byte.
QString sqliteError(const QString& code, const QString& text) {
    bool numeric = false;
    // The extended code 2067 (a UNIQUE violation) gives 2067 & 0xFF = 19. A code that is no number
    // leaves numeric false and primary 0, so the text alone decides.
    const int primary = code.toInt(&numeric) & 0xFF;
    if (numeric) {
        switch (primary) {
        case 3: case 23: return kNoPermission;   // SQLITE_PERM, SQLITE_AUTH
        case 5: case 6: return kBusy;            // SQLITE_BUSY, SQLITE_LOCKED
        case 7: return kOutOfMemory;             // SQLITE_NOMEM
        case 8: return kReadOnly;                // SQLITE_READONLY
        case 9: return kCancelled;               // SQLITE_INTERRUPT
        case 10: return kInputOutput;            // SQLITE_IOERR
        case 11: case 26: return kNotADatabase;  // SQLITE_CORRUPT, SQLITE_NOTADB
        case 13: return kDiskFull;               // SQLITE_FULL
        case 14: return kCannotOpen;             // SQLITE_CANTOPEN
        case 18: return kTooLong;                // SQLITE_TOOBIG
        case 20: return kBadValue;               // SQLITE_MISMATCH
        default: break;
        }
    }
    // A missing table or column comes with the general code 1, and the constraint code 19 does not
    // say which constraint failed unless it is extended. Neither is in the switch, so both are
    // told apart by the wording here.
    if (mentions(text, {"no such table", "no such column", "no such function", "unknown database"})) return kMissingTable;
    if (mentions(text, {"UNIQUE constraint", "PRIMARY KEY"})) return kDuplicate;
    if (mentions(text, {"FOREIGN KEY"})) return kReference;
    if (mentions(text, {"NOT NULL constraint"})) return kRequired;
    // Must follow the three tests above: "UNIQUE constraint failed: T.A" also contains "constraint
    // failed" and would otherwise lose its more exact description.
    if (primary == 19 || mentions(text, {"constraint failed"})) return kBrokenRule;  // SQLITE_CONSTRAINT
    if (mentions(text, {"database is locked", "database table is locked"})) return kBusy;
    if (mentions(text, {"disk is full"})) return kDiskFull;
    if (mentions(text, {"readonly database", "read-only"})) return kReadOnly;
    if (mentions(text, {"not a database", "malformed"})) return kNotADatabase;
    if (mentions(text, {"unable to open"})) return kCannotOpen;
    return kOther;
}

}  // namespace

QString lostConnectionText() { return QStringLiteral("데이터베이스 연결이 끊어졌습니다."); }

QString connectionLostDescription() { return lostConnectionText() + u'\r' + kConnectionLostHint; }

QString describeDriverError(DbDriver driver, const QString& code, const QString& text) {
    // Asked first because the same failure, 42P01 for example, would otherwise get the general
    // kMissingTable sentence, which does not name the object.
    if (const QString missing = missingUpgradeObjectText(driver, code.trimmed(), text); !missing.isEmpty()) return missing;
    return driver == DbDriver::PostgreSQL ? postgresError(code.trimmed(), text) : sqliteError(code.trimmed(), text);
}

// ------------------------------------------------------------------ objects of kavo_upgrade_db

namespace {

// Null until setUpgradeObjects is called. It is atomic, so a thread describing a failure sees
// either the old function or the new one.
std::atomic<QStringList (*)()> g_upgradeObjects = nullptr;

// What the failure says is missing, as the kind's Korean name and the name it gives (upper case,
// without schema or table alias): PostgreSQL's SQLSTATE with its text, SQLite's text.
std::pair<QString, QString> missingObject(DbDriver driver, const QString& code, const QString& text) {
    // Takes the part after the last dot: 'relation "app.sales" does not exist' gives SALES.
    static const QRegularExpression pgTable(QStringLiteral("relation \"(?:[^\"]*\\.)?([^\".]+)\" does not exist"));
    // Accepts both forms of the message: 'column s.memo does not exist' and 'column "memo" of
    // relation "sales" does not exist' each give MEMO.
    static const QRegularExpression pgColumn(QStringLiteral("column \"?(?:\\w+\\.)?(\\w+)\"?(?: of relation \"[^\"]+\")? does not exist"));
    static const QRegularExpression pgFunction(QStringLiteral("function (?:\\w+\\.)?(\\w+)\\("));
    static const QRegularExpression sqliteMissing(QStringLiteral("no such (table|column|function): (?:\\w+\\.)?(\\w+)"));
    auto named = [&](const QRegularExpression& pattern, int group = 1) {
        const QRegularExpressionMatch m = pattern.match(text);
        return m.hasMatch() ? m.captured(group).toUpper() : QString();
    };
    if (driver == DbDriver::PostgreSQL) {
        // The kind is filled in even when the pattern finds nothing; callers have to look at the
        // name, which is then empty.
        if (code == QLatin1String("42P01")) return {QStringLiteral("테이블"), named(pgTable)};
        if (code == QLatin1String("42703")) return {QStringLiteral("열"), named(pgColumn)};
        if (code == QLatin1String("42883")) return {QStringLiteral("함수"), named(pgFunction)};
        return {};
    }
    const QRegularExpressionMatch m = sqliteMissing.match(text);
    if (!m.hasMatch()) return {};
    const QString kind = m.captured(1) == QLatin1String("table")    ? QStringLiteral("테이블")
                         : m.captured(1) == QLatin1String("column") ? QStringLiteral("열")
                                                                    : QStringLiteral("함수");
    return {kind, m.captured(2).toUpper()};
}

}  // namespace

void setUpgradeObjects(QStringList (*objects)()) { g_upgradeObjects = objects; }

// Each way out without a match returns an empty string, which tells describeDriverError to go on
// with the general descriptions.
QString missingUpgradeObjectText(DbDriver driver, const QString& code, const QString& text) {
    QStringList (*const objects)() = g_upgradeObjects;
    if (!objects) return {};
    const auto [kind, name] = missingObject(driver, code, text);
    if (name.isEmpty()) return {};
    // A column is named by the failure without its table: the script's column of that name.
    for (const QString& object : objects()) {
        // The comparison is case-sensitive and the name is in upper case, so the list must be too.
        // With the dot included, MEMO matches "SALES.MEMO" but not "SALES.OLDMEMO". The first
        // match is the one shown, table name included.
        if (object != name && !object.endsWith(u'.' + name)) continue;
        return QStringLiteral("데이터베이스에 이 작업에 필요한 %1 %2 이(가) 없습니다.\r"
                              "데이터베이스 관리자가 kavo_upgrade_db 로 데이터베이스를 갖춘 뒤 다시 하십시오.")
            .arg(kind, object);
    }
    return {};
}

QString describeStatementFailure(DbDriver driver, const QString& code, const QString& text) {
    const QString described = describeDriverError(driver, code, text);
    const QString message = databaseMessage(text);
    // Without a message from the database the description stands alone. Otherwise the two are
    // joined by '\r', the line separator these texts use, and an unknown cause adds no line.
    if (message.isEmpty()) return described;
    return described == kOther ? message : described + u'\r' + message;
}

QString databaseMessage(const QString& text) {
    static const QRegularExpression sqlState(QStringLiteral("\\s*\\([0-9A-Z]{5}\\)$"));
    // Trimmed before the pattern is applied, because the pattern looks for the code at the very
    // end: "duplicate key (23505)" becomes "duplicate key". A bracket that does not hold exactly
    // five digits or capitals stays.
    QString line = text.section(u'\n', 0, 0).trimmed();
    line.remove(sqlState);
    return line;
}

// Narrower than kMissingTable, as a missing function does not count here. The code is compared as
// given, so it must come without surrounding spaces. On SQLite the text decides, since code 1
// covers many other failures.
bool isMissingTableError(DbDriver driver, const QString& code, const QString& text) {
    if (driver == DbDriver::PostgreSQL)
        return code == QLatin1String("42P01") || code == QLatin1String("42703") || code == QLatin1String("3F000");
    return mentions(text, {"no such table", "no such column"});
}
