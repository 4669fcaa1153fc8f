// PR_JBI092_04: batch changes of an outlet's ski menus (JB010MS), one mode per call.
//
//   "1" every price row of the outlet takes the ticket layout PTICKET_TYPE (a code of I0004);
//   "2" every price row takes the discount method PDC_CALCU_CODE (a code of I0006);
//   "3" the menus are registered for the season PSEASONCODE (Z0014, not the normal season "1"):
//       each row of the normal season is copied to that season, its price PSEASONCODEDC per cent
//       lower;
//   "4" the same for the holiday class PDAYCODE (Z0010) from the weekday rows (class "1"), with
//       PDAYCODEDC.
// A DC value is a discount rate in whole per cent (0 to 100); the copy's price and each of its
// parts are rounded to whole won, and the net amount takes what rounding leaves, so the parts
// still add up to the price. A row the season or holiday class has already is replaced. Every
// row written goes into the history as a menu save does.
#include "database/procedures/masters/MenuSave.h"
#include "database/procedures/masters/PosRecords.h"
#include "framework/Clock.h"
#include "framework/NumberFormat.h"
#include "framework/data/RecordSet.h"
#include <QRegularExpression>

namespace {

// The columns of a menu row in the order of PR_JBI000_ALL's parameters ("P" + column).
QStringList menuColumns() {
    QStringList columns;
    for (const ProcParamDef& def : MenuSaveParameters())
        if (def.name.startsWith(u'P') && def.name != u"PU_EMP_NO" && def.name != u"PU_IP" && def.name != u"PGUBUN")
            columns.append(def.name.mid(1));
    return columns;
}

// The parts of a price other than the net amount, which takes the rest.
const char* const kPriceParts[] = {"VAT_AMT",   "EXCISE_AMT", "EDU_AMT", "VILLAGE_AMT", "SPORTS_AMT",
                                   "TOUR_AMT", "ASSOC_AMT",  "TIP_AMT", "ETC1_AMT",    "ETC2_AMT"};

void requireCode(ProcContext& p, const char* group, const QString& code, const QString& caption) {
    if (code.isEmpty()) p.raise(QStringLiteral("[%1] 는 필수 입력 항목입니다.").arg(caption));
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL = :DETAIL AND DETAIL <> ' '"),
                 {{QStringLiteral("HEAD"), QLatin1String(group)}, {QStringLiteral("DETAIL"), code}})
            .toLongLong() == 0)
        p.raise(QStringLiteral("[%1] %2 은(는) 등록되지 않은 코드입니다.").arg(caption, code));
}

int requireRate(const ProcContext& p, const char* param) {
    const QString text = p.text(QLatin1String(param)).trimmed();
    if (text.isEmpty()) p.raise(QStringLiteral("[DC] 는 필수 입력 항목입니다."));
    static const QRegularExpression digits(QStringLiteral("^\\d{1,3}$"));
    if (!digits.match(text).hasMatch() || text.toInt() > 100)
        p.raise(QStringLiteral("[DC] 는 0 부터 100 까지의 할인율(%)입니다: ") + text);
    return text.toInt();
}

// "1" and "2": one column of every row of the outlet, and the rows into the history.
void changeColumn(ProcContext& p, const QString& outlet, const QString& column, const QString& value) {
    const QDateTime now = Clock::now();
    const NamedValues values{{QStringLiteral("UPJANG_CODE"), outlet},
                             {QStringLiteral("VALUE"), value},
                             {QStringLiteral("U_DATE"), now},
                             {QStringLiteral("U_EMP_NO"), p.text(QStringLiteral("PU_EMP_NO"))},
                             {QStringLiteral("U_IP"), p.text(QStringLiteral("PU_IP"))}};
    if (p.exec(QStringLiteral("UPDATE JB010MS SET %1 = :VALUE, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP "
                              "WHERE UPJANG_CODE = :UPJANG_CODE")
                   .arg(column),
               values) == 0)
        p.raise(QStringLiteral("영업장 %1 에 수정할 메뉴가 없습니다.").arg(outlet));
    const QString columns = (menuColumns() << QStringLiteral("U_EMP_NO") << QStringLiteral("U_IP") << QStringLiteral("U_DATE"))
                                .join(QStringLiteral(", "));
    p.exec(QStringLiteral("INSERT INTO JB010MH (%1, BACKUP_DATE, DB_WORK) SELECT %1, :U_DATE, 'U' FROM JB010MS "
                          "WHERE UPJANG_CODE = :UPJANG_CODE")
               .arg(columns),
           values);
}

qint64 discounted(const QVariant& amount, int rate) {
    return qint64(NumberFormat::roundHalfAway(amount.toDouble() * (100 - rate) / 100.0));
}

// "3" and "4": the source rows (dimension column = "1") copied with the dimension set to code.
void registerRows(ProcContext& p, const QString& outlet, const QString& dimension, const QString& code, int rate) {
    const QStringList columns = menuColumns();
    RecordSet rows;
    p.select(rows, QStringLiteral("SELECT %1 FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE AND %2 = '1' "
                                  "ORDER BY MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5")
                       .arg(columns.join(QStringLiteral(", ")), dimension),
             {{QStringLiteral("UPJANG_CODE"), outlet}});
    if (rows.isEmpty()) p.raise(QStringLiteral("영업장 %1 에 일괄 등록할 메뉴가 없습니다.").arg(outlet));

    const QList<ProcParamDef> params = MenuSaveParameters();
    for (int r = 0; r < rows.recordCount(); ++r) {
        NamedValues values;
        for (int c = 0; c < columns.size(); ++c) values.insert(QStringLiteral("P") + columns[c], rows.cell(r, c));
        values.insert(QStringLiteral("P") + dimension, code);
        const qint64 price = discounted(rows.cell(r, rows.fieldIndex(QStringLiteral("UNIT_AMT"))), rate);
        qint64 parts = 0;
        for (const char* part : kPriceParts) {
            const qint64 amount = discounted(rows.cell(r, rows.fieldIndex(QLatin1String(part))), rate);
            values.insert(QStringLiteral("P") + QLatin1String(part), amount);
            parts += amount;
        }
        values.insert(QStringLiteral("PUNIT_AMT"), price);
        values.insert(QStringLiteral("PNET_AMT"), price - parts);
        values.insert(QStringLiteral("PU_EMP_NO"), p.text(QStringLiteral("PU_EMP_NO")));
        values.insert(QStringLiteral("PU_IP"), p.text(QStringLiteral("PU_IP")));
        values.insert(QStringLiteral("PGUBUN"), QStringLiteral("U"));
        ProcContext row(p.db(), params, values);
        SaveMenuRow(row);
    }
}

void PR_JBI092_04(ProcContext& p) {
    const QString outlet = requireOutlet(p, QStringLiteral("PUPJANG_CODE"));
    const QString gubun = p.text(QStringLiteral("PGUBUN"));
    if (gubun == u"1") {
        const QString ticketType = p.text(QStringLiteral("PTICKET_TYPE")).trimmed();
        requireCode(p, "I0004", ticketType, QStringLiteral("티켓양식"));
        changeColumn(p, outlet, QStringLiteral("TICKET_TYPE"), ticketType);
    } else if (gubun == u"2") {
        const QString method = p.text(QStringLiteral("PDC_CALCU_CODE")).trimmed();
        requireCode(p, "I0006", method, QStringLiteral("할인처리"));
        changeColumn(p, outlet, QStringLiteral("DC_CALCU_CODE"), method);
    } else if (gubun == u"3") {
        const QString season = p.text(QStringLiteral("PSEASONCODE")).trimmed();
        requireCode(p, "Z0014", season, QStringLiteral("시즌구분"));
        if (season == u"1") p.raise(QStringLiteral("정상(100%)코드는 메뉴 일괄등록을 할수 없습니다."));
        registerRows(p, outlet, QStringLiteral("MENU_ITEM1"), season, requireRate(p, "PSEASONCODEDC"));
    } else if (gubun == u"4") {
        const QString day = p.text(QStringLiteral("PDAYCODE")).trimmed();
        requireCode(p, "Z0010", day, QStringLiteral("휴일구분"));
        if (day == u"1") p.raise(QStringLiteral("주중코드는 메뉴 일괄등록을 할수 없습니다."));
        registerRows(p, outlet, QStringLiteral("MENU_ITEM2"), day, requireRate(p, "PDAYCODEDC"));
    } else {
        p.raise(QStringLiteral("처리 구분 '%1' 을(를) 알 수 없습니다.").arg(gubun));
    }
}

ProcParamDef text(const char* name) { return {QString::fromLatin1(name), ParamType::Text, ParamDir::In}; }

const ProcedureRegistrar registrar({QStringLiteral("PR_JBI092_04"),
                                    {text("PUPJANG_CODE"), text("PGUBUN"), text("PTICKET_TYPE"), text("PDC_CALCU_CODE"),
                                     text("PSEASONCODE"), text("PSEASONCODEDC"), text("PDAYCODE"), text("PDAYCODEDC"),
                                     text("PU_EMP_NO"), text("PU_IP")},
                                    PR_JBI092_04});

}  // namespace
