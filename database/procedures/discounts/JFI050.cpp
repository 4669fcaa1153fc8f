// PR_JFI050_01: one stock move of blank RF tickets in JR020MS. AGUBUN "1" takes AIN_QTY tickets
// into stock (always at the stock-in location "0"), "2" sends AOUT_QTY tickets out to the
// location ASTORE_LOT. Each call reads only the quantity of its own kind.
#include "database/procedures/discounts/RuleValues.h"
#include "framework/Clock.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

void saveStockMove(ProcContext& p) {
    const QString gubun = p.text(u"AGUBUN"_s).trimmed();
    if (gubun != u"1" && gubun != u"2") p.raise(u"처리구분이 올바르지 않습니다: "_s + gubun);
    const bool stockIn = gubun == u"1";
    NamedValues values{{u"M_DATE"_s, date(p, u"AM_DATE"_s, stockIn ? u"입고일자"_s : u"출고일자"_s, true)},
                       {u"REMARKS"_s, limited(p, u"AREMARKS"_s, u"비고"_s, 100)},
                       {u"REG_DATE"_s, Clock::now()}};
    const QVariant quantity = stockIn ? whole(p, u"AIN_QTY"_s, u"수량"_s) : whole(p, u"AOUT_QTY"_s, u"수량"_s);
    if (quantity.toLongLong() <= 0) p.raise(stockIn ? u"입고수량이 입력되지 않았습니다."_s : u"출고수량이 입력되지 않았습니다."_s);
    const QVariant none(QMetaType::fromType<qint64>());  // the other kind's quantity stays empty
    if (stockIn) {
        values.insert({{u"STORE_LOT"_s, u"0"_s}, {u"IN_QTY"_s, quantity}, {u"OUT_QTY"_s, none}, {u"M_GUBUN"_s, u"I"_s}});
    } else {
        const QString store = required(p, u"ASTORE_LOT"_s, u"위치"_s);
        requireCode(p, u"JM001"_s, store, u"위치"_s);
        values.insert({{u"STORE_LOT"_s, store}, {u"IN_QTY"_s, none}, {u"OUT_QTY"_s, quantity}, {u"M_GUBUN"_s, u"O"_s}});
    }
    values.insert(audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s));
    p.exec(u"INSERT INTO JR020MS (M_DATE, STORE_LOT, IN_QTY, OUT_QTY, REMARKS, REG_DATE, M_GUBUN, U_DATE, U_EMP_NO, U_IP) "
           "VALUES (:M_DATE, :STORE_LOT, :IN_QTY, :OUT_QTY, :REMARKS, :REG_DATE, :M_GUBUN, :U_DATE, :U_EMP_NO, :U_IP)"_s,
           values);
}

const ProcedureRegistrar kSaveStockMove({u"PR_JFI050_01"_s,
                                         {{u"AGUBUN"_s},
                                          {u"AM_DATE"_s},
                                          {u"ASTORE_LOT"_s},
                                          {u"AIN_QTY"_s, ParamType::Float},
                                          {u"AOUT_QTY"_s, ParamType::Float},
                                          {u"AREMARKS"_s},
                                          {u"AU_EMP_NO"_s},
                                          {u"AU_IP"_s}},
                                         saveStockMove});

}  // namespace
