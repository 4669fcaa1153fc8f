/*
 * Checks and writes one component row of a package in JB040MS. The four key values are built
 * first, and the same set then grows with the component's fields, so delete, update, duplicate
 * check and insert all bind it against one shared key condition. A delete leaves before any
 * component field is read, while change and add share the checks of outlet, menu and amount. Bad
 * input ends the call through p.raise, which does not return, so the code after a check can rely
 * on it.
 */
#include "database/procedures/masters/PackageComponents.h"
#include "framework/Clock.h"
#include "framework/data/StoredProc.h"
#include <QRegularExpression>
#include <cmath>

namespace {

// The placeholders carry the column names, so values bound with this condition must hold all four
// keys under exactly these names.
const QString kKeyCondition = QStringLiteral(
    "PKG_SEASON = :PKG_SEASON AND PKG_UPJANG_CODE = :PKG_UPJANG_CODE AND PKG_MENU_CODE = :PKG_MENU_CODE AND SEQ = :SEQ");

// Trims before testing, so a value of blanks counts as missing.
QString required(const ProcContext& p, const char* name, const char* caption) {
    const QString value = p.text(QLatin1String(name)).trimmed();
    if (value.isEmpty()) p.raise(QStringLiteral("[%1] 는 필수 입력 항목입니다.").arg(QString::fromUtf8(caption)));
    return value;
}

qint64 sequenceOf(const ProcContext& p) {
    const QString text = required(p, "ASEQ", "순번");
    // At most nine digits, so the conversion cannot overflow. Any other text becomes 0 and meets
    // the same refusal as a typed "0"; "007" gives 7.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    const qint64 seq = digits.match(text).hasMatch() ? text.toLongLong() : 0;
    if (seq < 1) p.raise(QStringLiteral("[순번] 은 1 이상의 숫자여야 합니다: ") + text);
    return seq;
}

qint64 amountOf(const ProcContext& p) {
    const QString text = p.text(QStringLiteral("AUNIT_AMT")).trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const double amount = text.toDouble(&ok);
    if (!ok || !std::isfinite(amount) || amount != std::floor(amount) || std::fabs(amount) > 1e15)
        p.raise(QStringLiteral("[단가금액] 은 원 단위의 정수여야 합니다: ") + text);
    return qint64(amount);
}

bool menuExists(ProcContext& p, const QString& outlet, const QString& menu) {
    return p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE AND MENU_CODE = :MENU_CODE"),
                    {{QStringLiteral("UPJANG_CODE"), outlet}, {QStringLiteral("MENU_CODE"), menu}})
               .toLongLong() > 0;
}

}  // namespace

void writePackageComponent(ProcContext& p, bool writeGubun) {
    NamedValues values{{QStringLiteral("PKG_SEASON"), required(p, "APKG_SEASON", "시즌코드")},
                       {QStringLiteral("PKG_UPJANG_CODE"), required(p, "APKG_UPJANG_CODE", "패키지영업장")},
                       {QStringLiteral("PKG_MENU_CODE"), required(p, "APKG_MENU_CODE", "패키지메뉴")},
                       {QStringLiteral("SEQ"), sequenceOf(p)}};
    const QString status = p.text(QStringLiteral("AEDITSTATUS"));
    const QString position = QStringLiteral("(패키지 %1, 순번 %2)")
                                 .arg(values.value(QStringLiteral("PKG_MENU_CODE")).toString())
                                 .arg(values.value(QStringLiteral("SEQ")).toLongLong());

    if (status == u"3") {
        if (p.exec(QStringLiteral("DELETE FROM JB040MS WHERE ") + kKeyCondition, values) == 0)
            p.raise(QStringLiteral("삭제할 패키지 구성이 없습니다. ") + position);
        return;
    }
    if (status != u"1" && status != u"2") p.raise(QStringLiteral("처리 구분 '%1' 을(를) 알 수 없습니다.").arg(status));

    const QString outlet = required(p, "AUPJANG_CODE", "영업장");
    const QString menu = required(p, "AMENU_CODE", "메뉴");
    if (!menuExists(p, outlet, menu)) p.raise(QStringLiteral("영업장 %1 에 메뉴 %2 가 없습니다.").arg(outlet, menu));
    values.insert(QStringLiteral("UPJANG_CODE"), outlet);
    values.insert(QStringLiteral("MENU_CODE"), menu);
    values.insert(QStringLiteral("UNIT_AMT"), amountOf(p));
    values.insert(QStringLiteral("PKG_GUBUN"), p.text(QStringLiteral("APKG_GUBUN")).trimmed());
    values.insert(QStringLiteral("U_EMP_NO"), p.text(QStringLiteral("AU_EMP_NO")));
    values.insert(QStringLiteral("U_IP"), p.text(QStringLiteral("AU_IP")));
    QDateTime now = Clock::now();
    // Drops the milliseconds, so the change time is stored in whole seconds.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    values.insert(QStringLiteral("U_DATE"), now);

    if (status == u"1") {
        const QString gubun = writeGubun ? QStringLiteral(", PKG_GUBUN = :PKG_GUBUN") : QString();
        // No row hit means the key is not there; the change is refused, not turned into an insert.
        if (p.exec(QStringLiteral("UPDATE JB040MS SET UPJANG_CODE = :UPJANG_CODE, MENU_CODE = :MENU_CODE, "
                                  "UNIT_AMT = :UNIT_AMT%1, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = :U_DATE WHERE ")
                       .arg(gubun) + kKeyCondition,
                   values) == 0)
            p.raise(QStringLiteral("변경할 패키지 구성이 없습니다. 다시 조회하십시오. ") + position);
        return;
    }

    const QString pkgOutlet = values.value(QStringLiteral("PKG_UPJANG_CODE")).toString();
    const QString pkgMenu = values.value(QStringLiteral("PKG_MENU_CODE")).toString();
    // Only an added row has its package menu checked; a change needs a row that already has this
    // key.
    if (!menuExists(p, pkgOutlet, pkgMenu))
        p.raise(QStringLiteral("패키지영업장 %1 에 패키지 메뉴 %2 가 없습니다.").arg(pkgOutlet, pkgMenu));
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB040MS WHERE ") + kKeyCondition, values).toLongLong() > 0)
        p.raise(QStringLiteral("이미 등록된 순번입니다. 다시 조회하십시오. ") + position);
    // The insert names PKG_GUBUN in either case, so without writeGubun the value read above is
    // replaced by an empty one.
    if (!writeGubun) values.insert(QStringLiteral("PKG_GUBUN"), QString());
    p.exec(QStringLiteral("INSERT INTO JB040MS (PKG_SEASON, PKG_UPJANG_CODE, PKG_MENU_CODE, SEQ, UPJANG_CODE, MENU_CODE, "
                          "UNIT_AMT, PKG_GUBUN, U_EMP_NO, U_IP, U_DATE) VALUES (:PKG_SEASON, :PKG_UPJANG_CODE, "
                          ":PKG_MENU_CODE, :SEQ, :UPJANG_CODE, :MENU_CODE, :UNIT_AMT, :PKG_GUBUN, :U_EMP_NO, :U_IP, "
                          ":U_DATE)"),
           values);
}
