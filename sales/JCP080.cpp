/*
 * Lays out the two-line print of the payment audit listing. The constructor hands addTwoLineBands
 * a single table of column pairs, and that table sets the titles, fields and widths.
 */
#include "sales/JCP080.h"
#include "sales/LineListing.h"

TfrmJCP080::TfrmJCP080(QObject* parent) : TfrmZZP010(QStringLiteral("frmJCP080"), parent) {
    constexpr PrintAlign C = PrintAlign::Center;
    constexpr PrintAlign R = PrintAlign::Right;
    // Each row holds the upper and lower title, the upper and lower field, the width and the
    // alignment; where the upper title is nullptr the upper field is too. The widths add up to
    // 185.
    addTwoLineBands(*this,
                    {
                        {"판매일자", "영업장코드", "SALE_DATE", "UPJANG_CODE", 20, C},
                        {nullptr, "영업장명", nullptr, "UPJANG_NAME", 24},
                        {nullptr, "POS", nullptr, "POS_NO", 9, C},
                        {"B.No", "P.Seq", "BILL_NO", "PAY_SEQ", 14, C},
                        {"판매구분", "결재구분", "SALE_YN", "PAY_NAME", 20, C},
                        {nullptr, "판매금액", nullptr, "SALE_AMT", 21, R, true},
                        {"회  원  번  호", "회  원       명", "MEMBER_NO", "MEMBER_NAME", 25},
                        {"골프/락카번호", "호텔영업장코드", "GOLF_LOCKER_NO", "HOTEL_UPJANG_CODE", 21, C},
                        {"호텔예약관리", "호텔관리번호", "HOTEL_RSV_NO", "HOTEL_MANAGE_NO", 18, C},
                        {nullptr, "호텔일련번호", nullptr, "HOTEL_SEQ_NO", 13, C},
                    },
                    8);
}
