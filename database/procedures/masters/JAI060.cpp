// PR_JAI060_01: saves or deletes one payment method of an outlet (JA030MS). The payment code
// must be one of the payment codes (common-code group Z0016).
#include "database/procedures/masters/PosRecords.h"
#include "framework/Clock.h"
#include "framework/data/StoredProc.h"

namespace {

// Limit for the display order, lower than the 999 used for menu groups and buttons.
constexpr int kHighestSeq = 99;

// An outlet holds a payment code once as far as this procedure goes, so the code itself is the key
// and there is no separate number.
const QString kKey = QStringLiteral("UPJANG_CODE = :UPJANG_CODE AND PAY_CODE = :PAY_CODE");

// values starts with the outlet and payment code and is filled up for the write. The copy leaves
// the caller's key unchanged.
void savePayMethod(ProcContext& p, NamedValues values, bool adding) {
    const QString pay = values.value(QStringLiteral("PAY_CODE")).toString();
    // Codes are common to all outlets, so the lookup takes no outlet. It runs for updates too: a
    // code removed from the group can no longer be saved, though its row can still be deleted.
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM ZX010MS WHERE HEAD = 'Z0016' AND DETAIL = :PAY_CODE"), values)
            .toLongLong() == 0)
        p.raise(QStringLiteral("등록되지 않은 결제구분입니다: ") + pay);
    // This count decides both the duplicate error and the statement used. If the code is absent
    // and adding is false, the row is inserted.
    const qint64 taken = p.scalar(QStringLiteral("SELECT COUNT(*) FROM JA030MS WHERE ") + kKey, values).toLongLong();
    if (adding && taken > 0) p.raise(QStringLiteral("결제구분 %1 은(는) 이 영업장에 이미 등록되어 있습니다.").arg(pay));
    values.insert(QStringLiteral("DISPLAY_SEQ"), requireNumber(p, QStringLiteral("PDISPLAY_SEQ"), QStringLiteral("표시순서"), kHighestSeq));
    values.insert(QStringLiteral("U_DATE"), Clock::now());
    values.insert(QStringLiteral("U_EMP_NO"), p.text(QStringLiteral("PU_EMP_NO")));
    values.insert(QStringLiteral("U_IP"), p.text(QStringLiteral("PU_IP")));
    // The payment code is part of the key, so an update changes just the display order and the
    // record of who changed it, when and from where.
    if (taken > 0)
        p.exec(QStringLiteral("UPDATE JA030MS SET DISPLAY_SEQ = :DISPLAY_SEQ, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, "
                              "U_IP = :U_IP WHERE ") + kKey,
               values);
    else
        p.exec(QStringLiteral("INSERT INTO JA030MS (UPJANG_CODE, PAY_CODE, DISPLAY_SEQ, U_DATE, U_EMP_NO, U_IP) "
                              "VALUES (:UPJANG_CODE, :PAY_CODE, :DISPLAY_SEQ, :U_DATE, :U_EMP_NO, :U_IP)"),
               values);
}

// The key is built before the blank check, so an outlet error is reported ahead of a missing
// payment code.
void PR_JAI060_01(ProcContext& p) {
    const QString gubun = requireMode(p);
    const QString pay = p.text(QStringLiteral("PPAY_CODE")).trimmed();
    const NamedValues key{{QStringLiteral("UPJANG_CODE"), requireOutlet(p, QStringLiteral("PUPJANG_CODE"))},
                          {QStringLiteral("PAY_CODE"), pay}};
    // Placed before the branch so that neither saving nor deleting runs with an empty code.
    if (pay.isEmpty()) p.raise(QStringLiteral("[결제구분] 는 필수 입력 항목입니다."));
    if (gubun != u"D") {
        savePayMethod(p, key, gubun == u"I");
        return;
    }
    // A delete that matches no row is an error, so the caller learns that nothing was removed.
    if (p.exec(QStringLiteral("DELETE FROM JA030MS WHERE ") + kKey, key) == 0) p.raise(QStringLiteral("삭제할 결제구분이 없습니다."));
}

ProcParamDef param(const char* name, ParamType type = ParamType::Text) { return {QString::fromLatin1(name), type, ParamDir::In}; }

// Registration happens when this object is constructed at program start. PDISPLAY_SEQ is the one
// Integer here and is read only when saving.
const ProcedureRegistrar registrar({QStringLiteral("PR_JAI060_01"),
                                    {param("PUPJANG_CODE"), param("PPAY_CODE"), param("PDISPLAY_SEQ", ParamType::Integer),
                                     param("PU_EMP_NO"), param("PU_IP"), param("PGUBUN")},
                                    PR_JAI060_01});

}  // namespace
