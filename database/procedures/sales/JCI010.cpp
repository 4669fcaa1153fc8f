// The ledger writes of single rows: a sales line (PR_JCI010_01, the manual sale of an outlet
// without POS; PR_JCI010_02, a line with its discount and every amount component, the return),
// a payment line (PR_JCI010_03) and the change of a payment's method (PR_JCI010_04).
//
// "U" with BILL_SEQ 1 opens a new bill: its number is assigned here (claimBillNo) and handed
// back in PBILL_NO, so that the screen writes the bill's other rows under it in the same
// transaction. A line with a later BILL_SEQ, and a payment line, are written into the bill
// named, replacing a row of the same key. No write touches a closed day.
#include "database/procedures/sales/LedgerRules.h"
#include "framework/Clock.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

const char* const kComponents[] = {"NET_AMT",    "VAT_AMT",  "EXCISE_AMT", "EDU_AMT",  "VILLAGE_AMT", "SPORTS_AMT",
                                   "TOUR_AMT",   "ASSOC_AMT", "TIP_AMT",   "ETC1_AMT", "ETC2_AMT"};

QString mode(const ProcContext& p) { return p.text(u"PGUBUN"_s).trimmed(); }

[[noreturn]] void refuseMode(const ProcContext& p) {
    p.raise(u"처리구분 ["_s + mode(p) + u"] 이(가) 올바르지 않습니다."_s);
}

// The bill key of the call: date, outlet and POS checked, the day open.
BillKey billKey(ProcContext& p) {
    const BillKey key = checkedBillKey(p, u'P');
    refuseClosedDay(p, key.date, key.outlet);
    return key;
}

// The bill number the line goes under: a new one for the first line of a bill.
QString lineBillNo(ProcContext& p, const BillKey& key, qint64 billSeq) {
    if (billSeq < 1) p.raise(u"[Bill Seq] 는 1 이상이어야 합니다."_s);
    const QString given = p.text(u"PBILL_NO"_s).trimmed();
    if (billSeq == 1) return claimBillNo(p, key.date, key.outlet, key.pos, given);
    if (given.isEmpty()) p.raise(u"[Bill No] 는 필수 입력 항목입니다."_s);
    return given;
}

NamedValues lineValues(ProcContext& p, const BillKey& key, const QString& billNo, qint64 billSeq) {
    NamedValues v{{u"SALE_DATE"_s, key.date},
                  {u"UPJANG_CODE"_s, key.outlet},
                  {u"POS_NO"_s, key.pos},
                  {u"BILL_NO"_s, billNo},
                  {u"BILL_SEQ"_s, billSeq},
                  {u"SALE_YN"_s, p.text(u"PSALE_YN"_s).trimmed().isEmpty() ? u"Y"_s : p.text(u"PSALE_YN"_s).trimmed()},
                  {u"U_DATE"_s, Clock::now()}};
    for (const char* name : {"MENU_CODE", "MENU_ITEM1", "MENU_ITEM2", "MENU_ITEM3", "MENU_ITEM4", "MENU_ITEM5", "TAX_YN",
                             "TAX_CALCU_CODE", "TICKET_KIND", "U_EMP_NO", "U_IP"})
        v.insert(QLatin1String(name), p.value(u'P' + QLatin1String(name)));
    v.insert(u"UNIT_AMT"_s, wholeWon(p.number(u"PUNIT_AMT"_s)));
    v.insert(u"SALE_QTY"_s, wholeWon(p.number(u"PSALE_QTY"_s)));
    v.insert(u"SALE_AMT"_s, wholeWon(p.number(u"PSALE_AMT"_s)));
    v.insert(u"KOREAN_QTY"_s, wholeWon(p.number(u"PKOREAN_QTY"_s)));
    v.insert(u"FOREIGN_QTY"_s, wholeWon(p.number(u"PFOREIGN_QTY"_s)));
    return v;
}

void writeLine(ProcContext& p, const NamedValues& v, const QString& extraColumns, const QString& extraValues) {
    p.exec(u"DELETE FROM IA010MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO"
           " AND BILL_NO = :BILL_NO AND BILL_SEQ = :BILL_SEQ AND SALE_YN = :SALE_YN"_s,
           v);
    p.exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1,"
           " MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, TAX_YN, TAX_CALCU_CODE, TICKET_KIND, UNIT_AMT, SALE_QTY,"
           " SALE_AMT, KOREAN_QTY, FOREIGN_QTY"_s +
               extraColumns +
               u", U_DATE, U_EMP_NO, U_IP) VALUES (:SALE_DATE, :UPJANG_CODE, :POS_NO, :BILL_NO, :BILL_SEQ, :SALE_YN,"
               " :MENU_CODE, :MENU_ITEM1, :MENU_ITEM2, :MENU_ITEM3, :MENU_ITEM4, :MENU_ITEM5, :TAX_YN, :TAX_CALCU_CODE,"
               " :TICKET_KIND, :UNIT_AMT, :SALE_QTY, :SALE_AMT, :KOREAN_QTY, :FOREIGN_QTY"_s +
               extraValues + u", :U_DATE, :U_EMP_NO, :U_IP)"_s,
           v);
}

// ---------------------------------------------------------------- PR_JCI010_01

const QList<ProcParamDef> kManualLineParams = {
    {u"PSALE_DATE"_s},        {u"PUPJANG_CODE"_s},   {u"PPOS_NO"_s},
    {u"PBILL_NO"_s, ParamType::Text, ParamDir::InOut},
    {u"PBILL_SEQ"_s, ParamType::Float},
    {u"PSALE_YN"_s},          {u"PMENU_CODE"_s},     {u"PMENU_ITEM1"_s},
    {u"PMENU_ITEM2"_s},       {u"PMENU_ITEM3"_s},    {u"PMENU_ITEM4"_s},
    {u"PMENU_ITEM5"_s},       {u"PTAX_YN"_s},        {u"PTAX_CALCU_CODE"_s},
    {u"PUNIT_AMT"_s, ParamType::Float},  {u"PSALE_QTY"_s, ParamType::Float}, {u"PSALE_AMT"_s, ParamType::Float},
    {u"PKOREAN_QTY"_s, ParamType::Float}, {u"PFOREIGN_QTY"_s, ParamType::Float},
    {u"PTICKET_KIND"_s},      {u"PREMARKS"_s},       {u"PU_EMP_NO"_s},
    {u"PU_IP"_s},             {u"PGUBUN"_s},
};

// "D" removes a sale of an outlet without POS (JA010MS.ETC_FLAG "Y"), the outlets whose lines the
// manual-sales list shows: the whole bill (date, outlet, POS, bill), its lines and its payment
// lines, so that no payment stays behind without its sale. Card and cash-receipt approvals and
// signed receipts are never removed: they record what the processor issued, and the terminals
// and the cash-receipt batch that write them keep them. A bill of any other outlet is refused
// and nothing is removed.
void deleteBill(ProcContext& p, const BillKey& key) {
    const QString billNo = p.text(u"PBILL_NO"_s).trimmed();
    if (billNo.isEmpty()) p.raise(u"[Bill No] 는 필수 입력 항목입니다."_s);
    const QVariant etc = p.scalar(u"SELECT ETC_FLAG FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"_s,
                                  {{u"UPJANG_CODE"_s, key.outlet}});
    if (etc.toString().trimmed() != u"Y")
        p.raise(u"["_s + key.outlet + u"] 은(는) 기타 영업장이 아닙니다. POS 매출은 삭제할 수 없습니다."_s);
    const NamedValues v{{u"SALE_DATE"_s, key.date}, {u"UPJANG_CODE"_s, key.outlet}, {u"POS_NO"_s, key.pos}, {u"BILL_NO"_s, billNo}};
    const QString where = u" WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO"_s;
    if (p.exec(u"DELETE FROM IA010MS"_s + where, v) == 0)
        p.raise(u"삭제할 매출 자료가 없습니다. ("_s + key.date + u'/' + key.outlet + u'/' + key.pos + u'/' + billNo + u')');
    p.exec(u"DELETE FROM IA020MS"_s + where, v);
}

void saveManualLine(ProcContext& p) {
    const BillKey key = billKey(p);
    if (mode(p) == u"D") return deleteBill(p, key);
    if (mode(p) != u"U") refuseMode(p);
    if (p.text(u"PMENU_CODE"_s).trimmed().isEmpty()) p.raise(u"[메뉴 코드] 는 필수 입력 항목입니다."_s);
    const qint64 billSeq = wholeWon(p.number(u"PBILL_SEQ"_s));
    const QString billNo = lineBillNo(p, key, billSeq);
    NamedValues v = lineValues(p, key, billNo, billSeq);
    // A remark that ends with the proposed bill number names the bill: it follows the number
    // the bill was booked under.
    QString remark = p.text(u"PREMARKS"_s);
    const QString proposal = p.text(u"PBILL_NO"_s).trimmed();
    if (!proposal.isEmpty() && proposal != billNo && remark.endsWith(u'/' + proposal))
        remark = remark.left(remark.size() - proposal.size()) + billNo;
    v.insert(u"REMARKS"_s, remarkText(remark));
    writeLine(p, v, u", REMARKS"_s, u", :REMARKS"_s);
    p.setOut(u"PBILL_NO"_s, billNo);
}

// ---------------------------------------------------------------- PR_JCI010_02

const QList<ProcParamDef> kLineParams = [] {
    QList<ProcParamDef> list = {
        {u"PSALE_DATE"_s},   {u"PUPJANG_CODE"_s},  {u"PPOS_NO"_s},
        {u"PBILL_NO"_s, ParamType::Text, ParamDir::InOut},
        {u"PBILL_SEQ"_s, ParamType::Float},
        {u"PSALE_YN"_s},     {u"PMENU_CODE"_s},    {u"PMENU_ITEM1"_s}, {u"PMENU_ITEM2"_s}, {u"PMENU_ITEM3"_s},
        {u"PMENU_ITEM4"_s},  {u"PMENU_ITEM5"_s},   {u"PTAX_YN"_s},     {u"PTAX_CALCU_CODE"_s},
        {u"PUNIT_AMT"_s, ParamType::Float}, {u"PSALE_QTY"_s, ParamType::Float}, {u"PDC_RATE"_s, ParamType::Float},
        {u"PDC_AMT"_s, ParamType::Float},   {u"PSALE_AMT"_s, ParamType::Float}};
    for (const char* c : kComponents) list.append({u'P' + QLatin1String(c), ParamType::Float});
    list += QList<ProcParamDef>{{u"PKOREAN_QTY"_s, ParamType::Float}, {u"PFOREIGN_QTY"_s, ParamType::Float}, {u"PTICKET_KIND"_s},
                 {u"PU_EMP_NO"_s}, {u"PU_IP"_s}, {u"PGUBUN"_s}};
    return list;
}();

// The components arrive unrounded (a share of a line's parts). Each is rounded to whole won;
// when the parts given added up to the amount, the supply value takes the rounding difference
// so that they still do.
void putComponents(ProcContext& p, NamedValues& v) {
    double givenSum = 0;
    qint64 taxes = 0;
    for (const char* c : kComponents) {
        const double given = p.number(u'P' + QLatin1String(c));
        givenSum += given;
        const qint64 won = wholeWon(given);
        v.insert(QLatin1String(c), won);
        if (qstrcmp(c, "NET_AMT") != 0) taxes += won;
    }
    const qint64 amount = v.value(u"SALE_AMT"_s).toLongLong();
    if (qAbs(givenSum - p.number(u"PSALE_AMT"_s)) < 1.0) v.insert(u"NET_AMT"_s, amount - taxes);
}

void saveLine(ProcContext& p) {
    const BillKey key = billKey(p);
    if (mode(p) != u"U") refuseMode(p);
    if (p.text(u"PMENU_CODE"_s).trimmed().isEmpty()) p.raise(u"[메뉴 코드] 는 필수 입력 항목입니다."_s);
    const qint64 billSeq = wholeWon(p.number(u"PBILL_SEQ"_s));
    const QString billNo = lineBillNo(p, key, billSeq);
    NamedValues v = lineValues(p, key, billNo, billSeq);
    v.insert(u"DC_RATE"_s, wholeWon(p.number(u"PDC_RATE"_s)));
    v.insert(u"DC_AMT"_s, wholeWon(p.number(u"PDC_AMT"_s)));
    putComponents(p, v);
    QString columns = u", DC_RATE, DC_AMT"_s, values = u", :DC_RATE, :DC_AMT"_s;
    for (const char* c : kComponents) {
        columns += u", "_s + QLatin1String(c);
        values += u", :"_s + QLatin1String(c);
    }
    writeLine(p, v, columns, values);
    p.setOut(u"PBILL_NO"_s, billNo);
}

// ---------------------------------------------------------------- PR_JCI010_03

const QList<ProcParamDef> kPaymentParams = {
    {u"PSALE_DATE"_s},       {u"PUPJANG_CODE"_s}, {u"PPOS_NO"_s},         {u"PBILL_NO"_s},
    {u"PSALE_YN"_s},         {u"PPAY_CODE"_s},    {u"PPAY_SEQ"_s, ParamType::Float},
    {u"PSALE_AMT"_s, ParamType::Float},           {u"PMEMBER_NO"_s},      {u"PMEMBER_NAME"_s},
    {u"PGOLF_LOCKER_NO"_s},  {u"PHOTEL_UPJANG_CODE"_s}, {u"PHOTEL_RSV_NO"_s}, {u"PHOTEL_ROOM_NO"_s},
    {u"PREMARKS"_s},         {u"PU_EMP_NO"_s},    {u"PU_IP"_s},           {u"PGUBUN"_s},
};

void savePayment(ProcContext& p) {
    const BillKey key = billKey(p);
    if (mode(p) != u"U") refuseMode(p);
    const QString billNo = p.text(u"PBILL_NO"_s).trimmed();
    if (billNo.isEmpty()) p.raise(u"[Bill No] 는 필수 입력 항목입니다."_s);
    const QString payCode = p.text(u"PPAY_CODE"_s).trimmed();
    if (payCode.isEmpty()) p.raise(u"[결제수단] 은 필수 입력 항목입니다."_s);
    NamedValues v{{u"SALE_DATE"_s, key.date},
                  {u"UPJANG_CODE"_s, key.outlet},
                  {u"POS_NO"_s, key.pos},
                  {u"BILL_NO"_s, billNo},
                  {u"SALE_YN"_s, p.text(u"PSALE_YN"_s).trimmed().isEmpty() ? u"Y"_s : p.text(u"PSALE_YN"_s).trimmed()},
                  {u"PAY_CODE"_s, payCode},
                  {u"PAY_SEQ"_s, qMax<qint64>(1, wholeWon(p.number(u"PPAY_SEQ"_s)))},
                  {u"SALE_AMT"_s, wholeWon(p.number(u"PSALE_AMT"_s))},
                  {u"REMARKS"_s, remarkText(p.text(u"PREMARKS"_s))},
                  {u"U_DATE"_s, Clock::now()}};
    for (const char* name : {"MEMBER_NO", "MEMBER_NAME", "GOLF_LOCKER_NO", "HOTEL_UPJANG_CODE", "HOTEL_RSV_NO",
                             "HOTEL_ROOM_NO", "U_EMP_NO", "U_IP"})
        v.insert(QLatin1String(name), p.value(u'P' + QLatin1String(name)));
    p.exec(u"DELETE FROM IA020MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO"
           " AND BILL_NO = :BILL_NO AND SALE_YN = :SALE_YN AND PAY_CODE = :PAY_CODE AND PAY_SEQ = :PAY_SEQ"_s,
           v);
    p.exec(u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT,"
           " MEMBER_NO, MEMBER_NAME, GOLF_LOCKER_NO, HOTEL_UPJANG_CODE, HOTEL_RSV_NO, HOTEL_ROOM_NO, REMARKS, U_DATE,"
           " U_EMP_NO, U_IP) VALUES (:SALE_DATE, :UPJANG_CODE, :POS_NO, :BILL_NO, :SALE_YN, :PAY_CODE, :PAY_SEQ,"
           " :SALE_AMT, :MEMBER_NO, :MEMBER_NAME, :GOLF_LOCKER_NO, :HOTEL_UPJANG_CODE, :HOTEL_RSV_NO, :HOTEL_ROOM_NO,"
           " :REMARKS, :U_DATE, :U_EMP_NO, :U_IP)"_s,
           v);
    refuseOverReturn(p, key, billNo, v.value(u"REMARKS"_s).toString());
}

// ---------------------------------------------------------------- PR_JCI010_04

const QList<ProcParamDef> kPayCodeParams = {
    {u"PSALE_DATE"_s},    {u"PUPJANG_CODE"_s},  {u"PPOS_NO"_s}, {u"PBILL_NO"_s}, {u"PSALE_YN"_s},
    {u"PPAY_CODE_ORG"_s}, {u"PPAY_CODE_NEW"_s}, {u"PPAY_SEQ"_s, ParamType::Float}, {u"PREMARKS"_s},
};

// The payment keeps its amount and sequence; the remark records the change. A card approval
// stays with the payment it was given for (it is linked by the sequence, not the method). The
// payment's time and cashier stay as booked: they place it in the cashier's shift.
void changePayCode(ProcContext& p) {
    const BillKey key = billKey(p);
    const QString newCode = p.text(u"PPAY_CODE_NEW"_s).trimmed();
    if (newCode.isEmpty()) p.raise(u"[변경 결제수단] 은 필수 입력 항목입니다."_s);
    const NamedValues v{{u"SALE_DATE"_s, key.date},
                        {u"UPJANG_CODE"_s, key.outlet},
                        {u"POS_NO"_s, key.pos},
                        {u"BILL_NO"_s, p.text(u"PBILL_NO"_s).trimmed()},
                        {u"SALE_YN"_s, p.text(u"PSALE_YN"_s).trimmed()},
                        {u"PAY_CODE_ORG"_s, p.text(u"PPAY_CODE_ORG"_s).trimmed()},
                        {u"PAY_CODE_NEW"_s, newCode},
                        {u"PAY_SEQ"_s, wholeWon(p.number(u"PPAY_SEQ"_s))},
                        {u"REMARKS"_s, remarkText(p.text(u"PREMARKS"_s))}};
    const int changed = p.exec(
        u"UPDATE IA020MS SET PAY_CODE = :PAY_CODE_NEW, REMARKS = :REMARKS"
        " WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO"
        " AND SALE_YN = :SALE_YN AND PAY_CODE = :PAY_CODE_ORG AND PAY_SEQ = :PAY_SEQ"_s,
        v);
    if (changed == 0) p.raise(u"변경할 입금 자료가 없습니다."_s);
}

const ProcedureRegistrar kManualLine({u"PR_JCI010_01"_s, kManualLineParams, saveManualLine});
const ProcedureRegistrar kLine({u"PR_JCI010_02"_s, kLineParams, saveLine});
const ProcedureRegistrar kPayment({u"PR_JCI010_03"_s, kPaymentParams, savePayment});
const ProcedureRegistrar kPayCode({u"PR_JCI010_04"_s, kPayCodeParams, changePayCode});

}  // namespace
