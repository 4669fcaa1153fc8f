#pragma once
#include "framework/Modal.h"
#include "framework/workbook/WorkbookExport.h"
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <initializer_list>

// Rows of the sales ledger for the report tests, written with the defaults below. The parts of
// an amount: a tenth of it as VAT (a whole won) and the rest as the net amount.
struct SaleLine {
    const char* date = "20260302";
    const char* outlet = "3001";
    const char* pos = "01";
    const char* saleYn = "Y";
    const char* menu = "M1";
    const char* item5 = "1";
    const char* ticket = "01";
    const char* member = "01";
    qint64 qty = 1;
    qint64 amount = 0;
    const char* accept = nullptr;  // ACCEPT_MEMBER_NO
    const char* written = "2026-03-02 10:00:00";
};

inline QString quotedOrNull(const char* text) {
    return text ? QStringLiteral("'%1'").arg(QString::fromUtf8(text)) : QStringLiteral("NULL");
}

// One INSERT of the lines, each a bill of its own (bill numbers from firstBill on).
inline QString salesLinesSql(std::initializer_list<SaleLine> lines, int firstBill = 1) {
    QStringList values;
    int bill = firstBill;
    for (const SaleLine& l : lines) {
        const qint64 vat = l.amount / 11;
        values.append(QStringLiteral("('%1', '%2', '%3', '%4', 1, '%5', '%6', '1', '1', '1', '1', '%7', '%8', '%9', %10, %11, "
                                     "%12, %13, 0, 0, 0, 0, 0, 0, 0, 0, 0, %14, %15)")
                          .arg(QLatin1String(l.date), QLatin1String(l.outlet), QLatin1String(l.pos))
                          .arg(bill++, 4, 10, QLatin1Char('0'))
                          .arg(QLatin1String(l.saleYn), QLatin1String(l.menu), QLatin1String(l.item5),
                               QLatin1String(l.ticket), QLatin1String(l.member))
                          .arg(l.qty)
                          .arg(l.amount)
                          .arg(l.amount - vat)
                          .arg(vat)
                          .arg(quotedOrNull(l.accept), QStringLiteral("'%1'").arg(QLatin1String(l.written))));
    }
    return QStringLiteral("INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, "
                          "MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, TICKET_KIND, MEMBER_GROUP_CODE, "
                          "SALE_QTY, SALE_AMT, NET_AMT, VAT_AMT, TIP_AMT, EXCISE_AMT, EDU_AMT, VILLAGE_AMT, SPORTS_AMT, "
                          "TOUR_AMT, ASSOC_AMT, ETC1_AMT, ETC2_AMT, ACCEPT_MEMBER_NO, U_DATE) VALUES ") +
           values.join(QStringLiteral(", "));
}

// The user E001 sees the outlets of type 30 (3001); 3002 is of type 40.
inline QStringList visibilitySql() {
    return {QStringLiteral("INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30'), "
                           "('E001', 'KAVO_X', '40')"),
            QStringLiteral("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
                           "('3001', '노르벤 레스토랑', '30', 'Y'), ('3002', '라운지 바', '40', 'Y')")};
}

// While it lives: the print dialog prints to a PDF file, the preview is counted and closed, and
// an exported workbook is not opened but its path kept.
class OutputCatcher {
public:
    explicit OutputCatcher(const QString& pdfPath) : m_pdf(pdfPath) {
        Modal::setExecHook([this](QDialog* dialog) {
            if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
                print->printer()->setOutputFormat(QPrinter::PdfFormat);
                print->printer()->setOutputFileName(m_pdf);
                ++prints;
                return int(QDialog::Accepted);
            }
            ++previews;
            return int(QDialog::Rejected);
        });
        WorkbookExport::setOpenHook([this](const QString& path) {
            workbook = path;
            return true;
        });
    }
    ~OutputCatcher() {
        Modal::setExecHook({});
        WorkbookExport::setOpenHook({});
    }

    int prints = 0;
    int previews = 0;
    QString workbook;

private:
    QString m_pdf;
};
