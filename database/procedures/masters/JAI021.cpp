// PR_JAI021_01: adds ("I") or deletes ("D") one entry of the multi-outlet POS map JA020MS, a
// physical POS and an outlet and POS number it also sells for.
#include "framework/Clock.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"
#include <algorithm>

namespace {

struct MapKey {
    QString outlet;
    QString pos;
    QString multiOutlet;
    QString multiPos;

    NamedValues values() const {
        return {{QStringLiteral("UPJANG_CODE"), outlet},
                {QStringLiteral("POS_NO"), pos},
                {QStringLiteral("MULTI_UPJANG_CODE"), multiOutlet},
                {QStringLiteral("MULTI_POS_NO"), multiPos}};
    }
};

const QString kKeyCondition = QStringLiteral(
    "UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO AND MULTI_UPJANG_CODE = :MULTI_UPJANG_CODE "
    "AND MULTI_POS_NO = :MULTI_POS_NO");

constexpr int kHighestDisplaySeq = 99;

MapKey keyOf(const ProcContext& ctx) {
    return {ctx.text(QStringLiteral("PUPJANG_CODE")).trimmed(), ctx.text(QStringLiteral("PPOS_NO")).trimmed(),
            ctx.text(QStringLiteral("PMULTI_UPJANG_CODE")).trimmed(),
            ctx.text(QStringLiteral("PMULTI_POS_NO")).trimmed()};
}

void requireKey(const ProcContext& ctx, const MapKey& key) {
    if (key.outlet.isEmpty() || key.pos.isEmpty()) ctx.raise(QStringLiteral("기준 영업장 POS가 지정되지 않았습니다."));
    if (key.multiOutlet.isEmpty() || key.multiPos.isEmpty())
        ctx.raise(QStringLiteral("멀티 영업장과 멀티POS번호를 지정하십시오."));
}

bool posExists(ProcContext& ctx, const QString& outlet, const QString& pos) {
    return ctx.scalar(QStringLiteral("SELECT COUNT(*) FROM JA010DT WHERE UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO"),
                      {{QStringLiteral("UPJANG_CODE"), outlet}, {QStringLiteral("POS_NO"), pos}})
               .toLongLong() > 0;
}

// A display order is a number from 1 to 99, kept as two digits; -1 when the text is none.
int displaySeqNumber(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    const bool digitsOnly = !text.isEmpty() && text.size() <= 2 &&
                            std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    return ok && digitsOnly && n >= 1 && n <= kHighestDisplaySeq ? n : -1;
}

// The display order the entry gets: the one given, when it is free on the physical POS, or else
// (none given) the highest in use + 1. Orders are checked here and not only proposed by the
// screen, so that two workstations adding at once do not give one POS the same order twice.
QString displaySeqFor(ProcContext& ctx, const MapKey& key, const QString& given) {
    RecordSet used;
    ctx.select(used, QStringLiteral("SELECT DISPLAY_SEQ FROM JA020MS WHERE UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO"),
               key.values());
    QList<int> numbers;
    for (int r = 0; r < used.recordCount(); ++r) numbers.append(displaySeqNumber(used.cellText(r, 0).trimmed()));

    int seq = 0;
    if (given.isEmpty()) {
        seq = numbers.isEmpty() ? 1 : *std::max_element(numbers.begin(), numbers.end()) + 1;
        if (seq > kHighestDisplaySeq) ctx.raise(QStringLiteral("이 POS의 표시순서를 모두 사용하여 더 추가할 수 없습니다."));
    } else {
        seq = displaySeqNumber(given);
        if (seq < 0) ctx.raise(QStringLiteral("표시순서 '%1' 은(는) 1에서 99 사이의 숫자여야 합니다.").arg(given));
        if (numbers.contains(seq))
            ctx.raise(QStringLiteral("표시순서 %1 은(는) 이 POS에서 이미 사용 중입니다.").arg(seq, 2, 10, QLatin1Char('0')));
    }
    return QStringLiteral("%1").arg(seq, 2, 10, QLatin1Char('0'));
}

void addEntry(ProcContext& ctx, const MapKey& key) {
    requireKey(ctx, key);
    if (!posExists(ctx, key.outlet, key.pos))
        ctx.raise(QStringLiteral("기준 영업장 POS(%1 - %2)가 등록되어 있지 않습니다.").arg(key.outlet, key.pos));
    if (!posExists(ctx, key.multiOutlet, key.multiPos))
        ctx.raise(QStringLiteral("멀티 영업장 POS(%1 - %2)가 등록되어 있지 않습니다.").arg(key.multiOutlet, key.multiPos));
    if (ctx.scalar(QStringLiteral("SELECT COUNT(*) FROM JA020MS WHERE ") + kKeyCondition, key.values()).toLongLong() > 0)
        ctx.raise(QStringLiteral("이미 등록된 멀티영업장 POS입니다. (기준 %1 - %2, 멀티 %3 - %4)")
                      .arg(key.outlet, key.pos, key.multiOutlet, key.multiPos));

    NamedValues values = key.values();
    values.insert(QStringLiteral("DISPLAY_SEQ"), displaySeqFor(ctx, key, ctx.text(QStringLiteral("PDISPLAY_SEQ")).trimmed()));
    values.insert(QStringLiteral("U_EMP_NO"), ctx.text(QStringLiteral("PU_EMP_NO")));
    QDateTime changed = Clock::now();
    changed.setTime(QTime(changed.time().hour(), changed.time().minute(), changed.time().second()));
    values.insert(QStringLiteral("U_DATE"), changed);  // the time of the change, to the second
    values.insert(QStringLiteral("U_IP"), ctx.text(QStringLiteral("PU_IP")));
    ctx.exec(QStringLiteral("INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO, DISPLAY_SEQ, "
                            "U_EMP_NO, U_DATE, U_IP) VALUES (:UPJANG_CODE, :POS_NO, :MULTI_UPJANG_CODE, :MULTI_POS_NO, "
                            ":DISPLAY_SEQ, :U_EMP_NO, :U_DATE, :U_IP)"),
             values);
}

// The entry is deleted by its four keys; the display order plays no part.
void deleteEntry(ProcContext& ctx, const MapKey& key) {
    requireKey(ctx, key);
    if (ctx.exec(QStringLiteral("DELETE FROM JA020MS WHERE ") + kKeyCondition, key.values()) == 0)
        ctx.raise(QStringLiteral("삭제할 멀티영업장 POS가 없습니다. (기준 %1 - %2, 멀티 %3 - %4)")
                      .arg(key.outlet, key.pos, key.multiOutlet, key.multiPos));
}

void PR_JAI021_01(ProcContext& ctx) {
    const QString gubun = ctx.text(QStringLiteral("PGUBUN"));
    const MapKey key = keyOf(ctx);
    if (gubun == u"I")
        addEntry(ctx, key);
    else if (gubun == u"D")
        deleteEntry(ctx, key);
    else
        ctx.raise(QStringLiteral("처리 구분 '%1' 을(를) 알 수 없습니다.").arg(gubun));
}

ProcParamDef textParam(const char* name) { return {QString::fromLatin1(name), ParamType::Text, ParamDir::In}; }

// PU_DATE is part of the declared list, but the change time is always the server's.
const ProcedureRegistrar registrar({QStringLiteral("PR_JAI021_01"),
                                    {textParam("PUPJANG_CODE"), textParam("PPOS_NO"), textParam("PMULTI_UPJANG_CODE"),
                                     textParam("PMULTI_POS_NO"), textParam("PDISPLAY_SEQ"), textParam("PU_EMP_NO"),
                                     textParam("PU_DATE"), textParam("PU_IP"), textParam("PGUBUN")},
                                    PR_JAI021_01});

}  // namespace
