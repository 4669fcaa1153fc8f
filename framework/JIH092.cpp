/*
 * Runs one of several fixed code lists in a picker window, chosen by a mode text. The caller sets
 * Mode and the filter fields that mode needs before the window is shown, because showing it
 * searches at once. The search puts the mode's statement into qryQuery, binds just the parameters
 * that statement names, and leaves the rest to the base picker.
 */
#include "framework/JIH092.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/HelpTypes.h"
#include <QPushButton>

namespace {

// Each statement selects the code first and the name second. An unknown mode yields a null string,
// which names no parameters.
QString statementOf(const QString& mode) {
    if (mode == QLatin1String("0"))
        return QStringLiteral("SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS WHERE USE_YN = 'Y' "
                              "ORDER BY UPJANG_NAME, UPJANG_CODE");
    // The doubled backslash is C++ escaping: the database receives a single one as the LIKE escape
    // character.
    if (mode == QLatin1String("8"))
        return QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'A0027' "
                              "AND DETAIL LIKE :COUPON_GUBUN ESCAPE '\\' AND ITEM1 = 'Y' ORDER BY DETAIL");
    if (mode == QLatin1String("10"))
        return QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME FROM BA040MS WHERE MEMBER_NO LIKE '1%' "
                              "AND USE_DATE_TO >= :TODAY AND MEMBER_NAME LIKE :MEMBER_NAME ESCAPE '\\' ORDER BY MEMBER_NO");
    if (mode == QLatin1String("11"))
        return QStringLiteral("SELECT TYPE_CODE, TYPE_NAME FROM JB020MS WHERE UPJANG_CODE = :UPJANG_CODE "
                              "AND LENGTH(TYPE_CODE) = 2 ORDER BY TYPE_CODE");
    // With TYPE_CODE 01 this lists 0103, but neither 0201 (other prefix) nor 010203 (six
    // characters).
    if (mode == QLatin1String("12"))
        return QStringLiteral("SELECT TYPE_CODE, TYPE_NAME FROM JB020MS WHERE UPJANG_CODE = :UPJANG_CODE "
                              "AND LENGTH(TYPE_CODE) = 4 AND SUBSTR(TYPE_CODE, 1, 2) = :TYPE_CODE ORDER BY TYPE_CODE");
    if (mode == QLatin1String("509"))
        return QStringLiteral("SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS WHERE MIS_ETC_SUM_CODE = 'Y' "
                              "AND USE_YN = 'Y' ORDER BY UPJANG_CODE");
    if (mode == QLatin1String("5097") || mode == QLatin1String("5099"))
        return QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = '%1' AND ITEM6 = 'Y' ORDER BY DETAIL")
            .arg(mode == QLatin1String("5097") ? QLatin1String("Z0015") : QLatin1String("Z0014"));
    return {};
}


}  // namespace

TfrmJIH092::TfrmJIH092(QWidget* parent) : CodePickerScreen(parent, QStringLiteral("frmJIH092")) {}

void TfrmJIH092::FormShow() {
    CodePickerScreen::FormShow();
    bbtSearchClick(bbtSearch);
}

void TfrmJIH092::bbtSearchClick(QObject* sender) {
    // The statement must be set first, since paramNames() is asked about it to decide what gets
    // bound.
    qryQuery.setSql(statementOf(Mode));
    const QStringList names = qryQuery.paramNames();
    if (names.contains(QLatin1String("EMP_NO"))) qryQuery.setParam(QStringLiteral("EMP_NO"), userId);
    if (names.contains(QLatin1String("COUPON_GUBUN")))
        qryQuery.setParam(QStringLiteral("COUPON_GUBUN"), startsWithPattern(CouponKind));
    // The date is bound as eight digits, year first, the form in which text order is also date
    // order.
    if (names.contains(QLatin1String("TODAY")))
        qryQuery.setParam(QStringLiteral("TODAY"), Clock::now().date().toString(QStringLiteral("yyyyMMdd")));
    // Bound as it stands: the caller supplies any wildcards, whereas CouponKind goes through
    // startsWithPattern() above.
    if (names.contains(QLatin1String("MEMBER_NAME"))) qryQuery.setParam(QStringLiteral("MEMBER_NAME"), MemberName);
    if (names.contains(QLatin1String("UPJANG_CODE"))) qryQuery.setParam(QStringLiteral("UPJANG_CODE"), TargetOutlet);
    if (names.contains(QLatin1String("TYPE_CODE"))) qryQuery.setParam(QStringLiteral("TYPE_CODE"), LargeTypeCode);
    CodePickerScreen::bbtSearchClick(sender);
}
