#pragma once
#include <QString>
#include <QStringList>
#include <initializer_list>

// Payment lines, card approvals and cashier shifts of one day for the receipts tests.

struct Payment {
    const char* bill;
    const char* code;
    qint64 amount;
    const char* cashier = "E101";
    const char* at = "10:00:00";
    const char* pos = "01";
    const char* approval = nullptr;  // NORMAL_AGREE_YN of the card approval; none when null
    const char* member = nullptr;    // MEMBER_NO, with the name "행사 " + number
    const char* remarks = nullptr;
    const char* outlet = "3001";
    const char* date = "20260302";
};

struct Shift {
    const char* cashier;
    int seq;
    const char* open;
    const char* close;
    qint64 ipgum;
    qint64 reserve = 300000;
    const char* pos = "01";
};

inline QString textOrNull(const char* text) {
    return text ? QStringLiteral("'%1'").arg(QString::fromUtf8(text)) : QStringLiteral("NULL");
}

// The payment lines and, for those with an approval, their card approvals.
inline QStringList paymentSql(std::initializer_list<Payment> payments) {
    QStringList lines, approvals;
    for (const Payment& p : payments) {
        const QString date = QString::fromLatin1(p.date);
        const QString moment = QStringLiteral("'%1-%2-%3 %4'").arg(date.left(4), date.mid(4, 2), date.mid(6, 2), QLatin1String(p.at));
        lines.append(QStringLiteral("('%1', '%2', '%3', '%4', 'Y', '%5', 1, %6, %7, %8, %9, %10, '%11')")
                         .arg(date, QLatin1String(p.outlet), QLatin1String(p.pos), QLatin1String(p.bill), QLatin1String(p.code))
                         .arg(p.amount)
                         .arg(textOrNull(p.member),
                              p.member ? QStringLiteral("'행사 %1'").arg(QLatin1String(p.member)) : QStringLiteral("NULL"),
                              textOrNull(p.remarks), moment, QLatin1String(p.cashier)));
        if (p.approval)
            approvals.append(QStringLiteral("('%1', '%2', '%3', '%4', 'Y', 1, %5, 'A%4', '4000-1234-5678-%4', '신한카드', '%6', '%7')")
                                 .arg(date, QLatin1String(p.outlet), QLatin1String(p.pos), QLatin1String(p.bill))
                                 .arg(p.amount)
                                 .arg(QLatin1String(p.approval), QLatin1String(p.cashier)));
    }
    QStringList sql{QStringLiteral("INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, "
                                   "SALE_AMT, MEMBER_NO, MEMBER_NAME, REMARKS, U_DATE, U_EMP_NO) VALUES ") +
                    lines.join(QStringLiteral(", "))};
    if (!approvals.isEmpty())
        sql.append(QStringLiteral("INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT, "
                                  "AGREE_NO, CARD_NO, CARD_COMPANY_NAME, NORMAL_AGREE_YN, U_EMP_NO) VALUES ") +
                   approvals.join(QStringLiteral(", ")));
    return sql;
}

// Shifts of 2 March on outlet 3001; the cash figures follow from the handed-in amount.
inline QString shiftSql(std::initializer_list<Shift> shifts) {
    QStringList rows;
    for (const Shift& s : shifts)
        rows.append(QStringLiteral("('20260302', '3001', '%1', '%2', %3, '2026-03-02 %4', '2026-03-02 %5', %6, %7, %8, %9, 0, '%2')")
                        .arg(QLatin1String(s.pos), QLatin1String(s.cashier))
                        .arg(s.seq)
                        .arg(QLatin1String(s.open), QLatin1String(s.close))
                        .arg(s.ipgum)
                        .arg(s.reserve)
                        .arg(s.ipgum - s.reserve)
                        .arg(s.ipgum - s.reserve));
    return QStringLiteral("INSERT INTO IA040MS (SALE_DATE, UPJANG_CODE, POS_NO, EMP_NO, CLOSE_SEQ, OPEN_TIME, CLOSE_TIME, "
                          "IPGUM_AMT, RESERVE_AMT, CASH_AMT, SALE_AMT, OVERSHORT_AMT, U_EMP_NO) VALUES ") +
           rows.join(QStringLiteral(", "));
}

// The day the receipts tests look at: outlet 3001 (type 30, which E001 may see) and 3002 (type
// 40, which E001 may not see); cashiers E101 and E102 (E999 is in no employee row).
//
// POS 01, E101: cash 10,000 + 4,000 (at 12:00, inside two shift windows) + 1,000 (at 15:00,
// outside every window); card 20,000 (approved) and 2,500 (no approval row); 120 of 5,000 with an
// abnormal approval and 125 of 3,000 (이지체크 8,000); group charge 6,000; a bank deposit and a
// transfer without a column. Shifts 1 (09-12, 20,000 handed in) and 2 (12-13, 15,000) hold
// payments, shift 3 (16-18) none.
// POS 01, E102: cash 2,000, room charge 6,000, reservation sale 500; no shift.
// POS 02, E999: cash 1,000.
inline QStringList receiptsDaySql() {
    QStringList sql{
        QStringLiteral("INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30')"),
        QStringLiteral("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
                       "('3001', '노르벤 레스토랑', '30', 'Y'), ('3002', '라운지 바', '40', 'Y')"),
        QStringLiteral("INSERT INTO ZA010MS (EMP_NO, EMP_NAME) VALUES ('E101', '김수납'), ('E102', '이판매')"),
        shiftSql({{"E101", 1, "09:00:00", "12:00:00", 320000},
                  {"E101", 2, "12:00:00", "13:00:00", 315000},
                  {"E101", 3, "16:00:00", "18:00:00", 400000}}),
    };
    sql += paymentSql({
        {"0001", "110", 10000, "E101", "09:30:00"},
        {"0002", "120", 20000, "E101", "10:00:00", "01", "Y"},
        {"0003", "120", 5000, "E101", "10:30:00", "01", "N"},
        {"0004", "125", 3000, "E101", "11:00:00"},
        {"0005", "115", 7000, "E101", "11:10:00"},
        {"0006", "000", -2000, "E101", "11:20:00"},
        {"0007", "110", 4000, "E101", "12:00:00"},
        {"0008", "110", 1000, "E101", "15:00:00"},
        {"0009", "150", 6000, "E101", "11:30:00", "01", nullptr, "4100000001"},
        {"0010", "120", 2500, "E101", "11:40:00"},
        {"0011", "110", 2000, "E102", "10:00:00"},
        {"0012", "130", 6000, "E102", "10:05:00"},
        {"0013", "001", 500, "E102", "10:10:00", "01", nullptr, nullptr, "20260301 - 0001"},
        {"0001", "110", 1000, "E999", "10:00:00", "02"},
        {"0001", "110", 9999, "E101", "10:00:00", "01", nullptr, nullptr, nullptr, "3002"},
        {"0001", "110", 8888, "E101", "10:00:00", "01", nullptr, nullptr, nullptr, "3001", "20260303"},
    });
    return sql;
}
