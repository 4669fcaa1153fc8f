// The gondola's reservation capacity. PR_JXI210_01 stores the setting of a day (JK030MS):
// time code, slot interval and persons per slot. PR_JXI210_02 builds the forecast of a date
// range: the reservation slots (JK030DT) of every stored day, from the use time of its time
// code, cut into slots of its interval, each with its persons as capacity, not yet in use.
// PR_JXI210_03 applies the forecast: the slots of the range are put into use. A day whose
// slots are in use is left alone by both, so that neither undoes what the slots screen tuned.
#include "database/procedures/facility/FacilityProcs.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"
#include <QRegularExpression>
#include <QTime>

using namespace Qt::StringLiterals;

namespace {

void saveDaySetting(ProcContext& p) {
    const QString day = p.text(u"ACALN_DATE"_s).trimmed();
    FacilityProcs::requireDate(p, day, u"영업일자"_s);
    NamedValues v = FacilityProcs::audit(p);
    v.insert(u"SALE_DATE"_s, day);
    v.insert(u"YOIL"_s, p.value(u"AYOIL"_s));
    v.insert(u"HOLIDAY_NAME"_s, p.value(u"AHOLIDAY_NAME"_s));
    v.insert(u"TIME_CODE"_s, p.text(u"ATIME_CODE"_s).trimmed());
    v.insert(u"TIME_TERM"_s, int(FacilityProcs::requireCount(p, p.text(u"ATIME_TERM"_s), u"시간간격"_s, 1)));
    v.insert(u"TERM_INWON"_s, int(FacilityProcs::requireCount(p, p.text(u"ATERM_INWON"_s), u"인원수"_s)));
    v.insert(u"DAY_GUBUN"_s, p.value(u"ADAY_GUBUN"_s));
    v.insert(u"REMARKS"_s, p.value(u"AREMARKS"_s));
    const int changed = p.exec(u"UPDATE JK030MS SET YOIL = :YOIL, HOLIDAY_NAME = :HOLIDAY_NAME, TIME_CODE = :TIME_CODE, "
                               "TIME_TERM = :TIME_TERM, TERM_INWON = :TERM_INWON, DAY_GUBUN = :DAY_GUBUN, REMARKS = :REMARKS, "
                               "U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE SALE_DATE = :SALE_DATE"_s,
                               v);
    if (changed == 0)
        p.exec(u"INSERT INTO JK030MS (SALE_DATE, YOIL, HOLIDAY_NAME, TIME_CODE, TIME_TERM, TERM_INWON, DAY_GUBUN, REMARKS, "
               "U_DATE, U_EMP_NO, U_IP) VALUES (:SALE_DATE, :YOIL, :HOLIDAY_NAME, :TIME_CODE, :TIME_TERM, :TERM_INWON, "
               ":DAY_GUBUN, :REMARKS, :U_DATE, :U_EMP_NO, :U_IP)"_s,
               v);
}

NamedValues rangeOf(ProcContext& p) {
    const QString from = p.text(u"AFROM_DATE"_s).trimmed();
    const QString to = p.text(u"ATO_DATE"_s).trimmed();
    FacilityProcs::requireDate(p, from, u"시작일자"_s);
    FacilityProcs::requireDate(p, to, u"종료일자"_s);
    NamedValues v = FacilityProcs::audit(p);
    v.insert(u"FROM_DATE"_s, from);
    v.insert(u"TO_DATE"_s, to);
    return v;
}

// Days of the range none of whose slots is in use yet.
const QString kOpenDays = u"SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND NOT EXISTS (SELECT 1 FROM JK030DT U "
                          "WHERE U.SALE_DATE = M.SALE_DATE AND U.USE_YN = 'Y')"_s;

// The start and end of a use-time text such as "09:00~17:00" or "0900-1700", in minutes.
bool useTimeSpan(const QString& text, int& start, int& end) {
    static const QRegularExpression span(u"(\\d{1,2}):?(\\d{2})\\D+(\\d{1,2}):?(\\d{2})"_s);
    const QRegularExpressionMatch m = span.match(text);
    if (!m.hasMatch()) return false;
    start = m.captured(1).toInt() * 60 + m.captured(2).toInt();
    end = m.captured(3).toInt() * 60 + m.captured(4).toInt();
    return start < end && end <= 24 * 60;
}

QString hhmm(int minutes) {
    return minutes >= 24 * 60 ? u"2400"_s : QTime(0, 0).addSecs(minutes * 60).toString(u"hhmm"_s);
}

void createForecast(ProcContext& p) {
    NamedValues v = rangeOf(p);
    FacilityProcs::lockCounter(p, u"JK030DT"_s, u"JK030DT"_s);
    RecordSet days;
    p.select(days,
             u"SELECT M.SALE_DATE, M.TIME_CODE, M.TIME_TERM, M.TERM_INWON, "
             "(SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'JK001' AND DETAIL = M.TIME_CODE) AS TIME_NAME "
             "FROM JK030MS M WHERE "_s + kOpenDays + u" ORDER BY M.SALE_DATE"_s,
             v);
    RecordSet reserved;
    p.select(reserved,
             u"SELECT USE_DATE, FROM_TIME, SUM(SALE_QTY) AS RSV_INWON FROM JK010MS WHERE USE_DATE BETWEEN :FROM_DATE "
             "AND :TO_DATE AND STATUS_CODE IN ('R', 'U') GROUP BY USE_DATE, FROM_TIME"_s,
             v);
    QHash<QString, qint64> reservedBySlot;
    for (int r = 0; r < reserved.recordCount(); ++r)
        reservedBySlot.insert(reserved.cellText(r, 0) + reserved.cellText(r, 1), FieldValue(reserved.cell(r, 2)).asInt64());

    p.exec(u"DELETE FROM JK030DT WHERE SALE_DATE IN (SELECT M.SALE_DATE FROM JK030MS M WHERE "_s + kOpenDays + u")"_s, v);
    for (int d = 0; d < days.recordCount(); ++d) {
        days.setRecNo(d);
        const QString day = days.field(u"SALE_DATE"_s).asString();
        const int term = days.field(u"TIME_TERM"_s).asInteger();
        int start = 0, end = 0;
        if (!useTimeSpan(days.field(u"TIME_NAME"_s).asString(), start, end))
            p.raise(u"영업일자 "_s + day + u" 의 시간코드 ["_s + days.field(u"TIME_CODE"_s).asString() +
                    u"] 에서 이용시간을 읽을 수 없습니다."_s);
        if (term < 1) p.raise(u"영업일자 "_s + day + u" 의 시간간격이 없습니다."_s);
        v.insert(u"SALE_DATE"_s, day);
        v.insert(u"RSV_SETINWON"_s, days.field(u"TERM_INWON"_s).asInteger());
        for (int from = start; from + term <= end; from += term) {
            v.insert(u"FROM_TIME"_s, hhmm(from));
            v.insert(u"TO_TIME"_s, hhmm(from + term));
            v.insert(u"RSV_INWON"_s, reservedBySlot.value(day + hhmm(from)));
            p.exec(u"INSERT INTO JK030DT (SALE_DATE, FROM_TIME, TO_TIME, RSV_SETINWON, RSV_INWON, USE_YN, U_DATE, U_EMP_NO, "
                   "U_IP) VALUES (:SALE_DATE, :FROM_TIME, :TO_TIME, :RSV_SETINWON, :RSV_INWON, 'N', :U_DATE, :U_EMP_NO, :U_IP)"_s,
                   v);
        }
    }
}

void applyForecast(ProcContext& p) {
    const NamedValues v = rangeOf(p);
    p.exec(u"UPDATE JK030DT SET USE_YN = 'Y', U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP "
           "WHERE SALE_DATE IN (SELECT M.SALE_DATE FROM JK030MS M WHERE "_s + kOpenDays + u")"_s,
           v);
}

const QList<ProcParamDef> kRangeParams = {{u"AFROM_DATE"_s}, {u"ATO_DATE"_s}, {u"AU_EMP_NO"_s}, {u"AU_IP"_s}};

const ProcedureRegistrar kSetting({u"PR_JXI210_01"_s,
                                   {{u"ACALN_DATE"_s}, {u"AYOIL"_s}, {u"AHOLIDAY_NAME"_s}, {u"ATIME_CODE"_s},
                                    {u"ATIME_TERM"_s}, {u"ATERM_INWON"_s}, {u"ADAY_GUBUN"_s}, {u"AREMARKS"_s},
                                    {u"AU_EMP_NO"_s}, {u"AU_IP"_s}},
                                   saveDaySetting});
const ProcedureRegistrar kCreate({u"PR_JXI210_02"_s, kRangeParams, createForecast});
const ProcedureRegistrar kApply({u"PR_JXI210_03"_s, kRangeParams, applyForecast});

}  // namespace
