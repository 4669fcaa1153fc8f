#include "analysis/JCS071.h"
#include "framework/Clock.h"
#include "framework/ScreenRegistry.h"
#include <QDate>

TfrmJCS071* frmJCS071 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS071, frmJCS071)

namespace {

// A line is listed when its additional number cannot be a senior's birth date: later than the
// cut-off, a year "0x" or "1x", not six characters, no month 01-12 or no day 01-31. An empty
// number is not listed.
const char* const kSeniorRule =
    " AND A.UPJANG_CODE = :UPJANG_CODE AND A.ACCEPT_MEMBER_NO LIKE '9099996100%'"
    " AND (SUBSTR(A.MEMBER_ADD_NO, 1, 6) > :CUT_OFF OR SUBSTR(A.MEMBER_ADD_NO, 1, 1) IN ('0', '1')"
    " OR LENGTH(A.MEMBER_ADD_NO) <> 6"
    " OR SUBSTR(A.MEMBER_ADD_NO, 3, 2) NOT IN ('01', '02', '03', '04', '05', '06', '07', '08', '09', '10', '11', '12')"
    " OR SUBSTR(A.MEMBER_ADD_NO, 5, 2) = '00' OR SUBSTR(A.MEMBER_ADD_NO, 5, 2) > '31')";

}  // namespace

TfrmJCS071::TfrmJCS071(QWidget* parent) : MemberNoScreen(parent, QStringLiteral("frmJCS071")) {
    addLineColumns(QStringLiteral("회원번호"), false);
    qryQuery.setSql(linesSql() + QLatin1String(kSeniorRule));
}

QString TfrmJCS071::SeniorCutOff(const QDate& today) {
    QDate cutOff = today.addMonths(-780);
    if (today.day() == today.daysInMonth()) cutOff.setDate(cutOff.year(), cutOff.month(), cutOff.daysInMonth());
    return cutOff.toString(QStringLiteral("yyMMdd"));
}

void TfrmJCS071::bbtSearchClick(QObject* sender) {
    bindConditions();
    qryQuery.setParam(QStringLiteral("CUT_OFF"), SeniorCutOff(Clock::now().date()));
    MemberNoScreen::bbtSearchClick(sender);
}
