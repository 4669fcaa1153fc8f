#include "sales/JCS080.h"
#include "framework/ScreenRegistry.h"
#include "sales/LineListing.h"
#include "framework/grid/DataGrid.h"
#include "sales/JCP080.h"

KAVO_REGISTER_SCREEN(TfrmJCS080)

namespace {

// Every payment line of every outlet, whatever its status, with the conditions given. REMARKS shows a
// prepaid card number (it begins with "164275"); the card's serial number and company come from
// the prepaid cards, for whatever number REMARKS holds. The payment's name is joined on the code
// table's key (at most one row), so it is looked up once per code rather than once per line. The
// prepaid cards are joined as one summary row per card number (the number is the cards' key, so
// each summary is the card itself): the server builds the summary once and keeps it for every
// payment, rather than reading the card table again for each one, which costs most when the
// table is empty and the period long. Payments of one bill and sequence number come in the order
// of their codes.
QString listSql(const QString& conditions) {
    return QStringLiteral(
               "SELECT A.SALE_DATE, A.UPJANG_CODE, B.UPJANG_NAME,"
               " COALESCE(B.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO,"
               " A.POS_NO, A.BILL_NO, A.SALE_YN, A.PAY_CODE,"
               " Z.DETAIL_NAME AS PAY_NAME,"
               " A.PAY_SEQ, A.SALE_AMT, A.MEMBER_NO, A.MEMBER_NAME, A.GOLF_LOCKER_NO, A.HOTEL_UPJANG_CODE,"
               " A.HOTEL_RSV_NO, A.HOTEL_MANAGE_NO, A.HOTEL_SEQ_NO,"
               " CASE WHEN SUBSTR(A.REMARKS, 1, 6) = '164275' THEN A.REMARKS ELSE '' END AS REMARKS,"
               " CAST(C.SEQ_NO AS VARCHAR(10)) AS CARD_SEQ_NO, C.COMPANY_NAME AS CARD_COMPANY_NAME,"
               " A.U_EMP_NO, A.U_DATE"
               " FROM IA020MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
               " LEFT JOIN ZX010MS Z ON Z.HEAD = 'Z0016' AND Z.DETAIL = A.PAY_CODE"
               " LEFT JOIN (SELECT SUNBUL_CARDNO, MAX(SEQ_NO) AS SEQ_NO, MAX(COMPANY_NAME) AS COMPANY_NAME"
               " FROM BB040MS GROUP BY SUNBUL_CARDNO) C ON C.SUNBUL_CARDNO = A.REMARKS"
               " WHERE A.SALE_DATE BETWEEN :SALE_DATE_FROM AND :SALE_DATE_TO") +
           conditions +
           QStringLiteral(" ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.SALE_YN, A.PAY_SEQ, A.PAY_CODE");
}

// The print: the payments ("Y") of the period and outlet whose payment code is known, each bound
// of the period open when empty.
QString printSql(const QString& conditions) {
    return QStringLiteral(
               "SELECT A.SALE_DATE, A.UPJANG_CODE, B.UPJANG_NAME, A.POS_NO, A.BILL_NO, A.PAY_SEQ, A.SALE_YN,"
               " A.PAY_CODE, Z.DETAIL_NAME AS PAY_NAME, A.SALE_AMT, A.MEMBER_NO, A.MEMBER_NAME, A.GOLF_LOCKER_NO,"
               " A.HOTEL_UPJANG_CODE, A.HOTEL_RSV_NO, A.HOTEL_MANAGE_NO, A.HOTEL_SEQ_NO, A.HOTEL_ROOM_NO,"
               " A.REMARKS, A.U_DATE, A.U_EMP_NO, A.U_IP"
               " FROM IA020MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
               " JOIN ZX010MS Z ON Z.HEAD = 'Z0016' AND Z.DETAIL = A.PAY_CODE WHERE ") +
           visibleOutletTypes(QStringLiteral("B.UPJANG_TYPE")) + conditions +
           QStringLiteral(" AND A.SALE_YN = 'Y' ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.PAY_SEQ");
}

}  // namespace

TfrmJCS080::TfrmJCS080(QWidget* parent) : AuditListing(parent, QStringLiteral("frmJCS080"), QStringLiteral("영  업  장")) {
    setWindowTitle(QStringLiteral("POS 입금 감사 현황 조회/출력"));
    buildGrid();
}

void TfrmJCS080::buildGrid() {
    struct Col {
        const char* field;
        const char* title;
        Qt::Alignment align;
        int line;  // 1 upper, 2 lower
        int width;
    };
    constexpr Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
    static const Col columns[] = {
        {"SALE_DATE", "판매일자", C, 1, 70},
        {"UPJANG_INFO", "영 업 장", L, 2, 130},
        {"POS_NO", "POS", C, 1, 34},
        {"BILL_NO", " BILL     No.   ", R, 1, 70},
        {"PAY_SEQ", "PAY SEQ", R, 2, 60},
        {"SALE_YN", "판매구분", C, 1, 60},
        {"PAY_NAME", "결제(입금)구분", C, 2, 90},
        {"SALE_AMT", "판매금액", R, 1, 90},
        {"MEMBER_NO", "우대번호(회원번호)", L, 1, 110},
        {"MEMBER_NAME", "회원성명", L, 2, 110},
        {"GOLF_LOCKER_NO", "골프락카번호", R, 1, 80},
        {"HOTEL_UPJANG_CODE", "호텔영업장코드", R, 2, 90},
        {"REMARKS", "선불카드번호", C, 1, 130},
        {"CARD_SEQ_NO", "선불카드일련번호", C, 1, 100},
        {"CARD_COMPANY_NAME", "사업장", C, 2, 130},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.align(c.align).at(c.line - 1);
        if (qstrcmp(c.field, "SALE_AMT") == 0) column.type(GridDataType::Long).format(QStringLiteral("#,##0"));
        rgrGrid->addColumn(column);
    }
    rgrGrid->setFooter(0, 0, FooterKind::Count, QStringLiteral("#,##0"));
    rgrGrid->setFooter(0, rgrGrid->columnIndex(QStringLiteral("SALE_AMT")), FooterKind::Sum, QStringLiteral("###,###,###"));
}

void TfrmJCS080::bbtSearchClick(QObject* sender) {
    AuditListing::bbtSearchClick(sender);
    openListing(listSql);
}

// The worksheet file first (with its own dialog and messages), then the workbook, whatever the
// file export did.
void TfrmJCS080::bbtExcelClick(QObject* sender) {
    AuditListing::bbtExcelClick(sender);
    exportToWorkbook();
}

void TfrmJCS080::printListing(bool toPrinter) {
    TfrmJCP080 layout;
    runLayout(layout, QStringLiteral("[ POS 입금 감사 현황 ]"), printSql, toPrinter);
}
