/*
 * Prints sales lines in full detail, two printed lines per record, entirely from one table handed
 * to the shared two-line helper. Each entry stacks two related values in one column, the first
 * title and field above the second. There is no summary band, so nothing has to be set after
 * construction except the data.
 */
#include "sales/JCP070.h"
#include "sales/LineListing.h"

TfrmJCP070::TfrmJCP070(QObject* parent) : TfrmZZP020(QStringLiteral("frmJCP070"), parent) {
    // Short names keep the table below readable. Entries that give no alignment take the default
    // of the pair type.
    constexpr PrintAlign C = PrintAlign::Center;
    constexpr PrintAlign R = PrintAlign::Right;
    // The 21 widths add up to 272 mm, the same total as in the other two-line reports, so widening
    // one column means narrowing another. The outlet name has no upper half. The closing 6.5 is
    // the point size, smaller than the 8 used elsewhere because 41 values share the width.
    addTwoLineBands(*this,
                    {
                        {"판매일자", "영업장코드", "SALE_DATE", "UPJANG_CODE", 11, C},
                        {nullptr, "영업장명", nullptr, "UPJANG_NAME", 17},
                        {"POS", "판매여부", "POS_NO", "SALE_YN", 7, C},
                        {"B.No", "B.Seq", "BILL_NO", "BILL_SEQ", 11, C},
                        {"메뉴코드", "메뉴   명", "MENU_CODE", "MENU_NAME", 25},
                        {"메뉴1", "메뉴2", "MENU_ITEM1", "MENU_ITEM2", 10, C},
                        {"메뉴3", "메뉴4", "MENU_ITEM3", "MENU_ITEM4", 10, C},
                        {"과세구분", "세금계산", "TAX_YN", "TAX_CALCU_NAME", 12, C},
                        {"판매수량", "판매단가", "SALE_QTY", "UNIT_AMT", 13, R, true},
                        {"할 인 율", "할인금액", "DC_RATE", "DC_AMT", 13, R, true},
                        {"판매금액", "공 급 가", "SALE_AMT", "NET_AMT", 14, R, true},
                        {"부가세", "특소세", "VAT_AMT", "EXCISE_AMT", 12, R, true},
                        {"교육세", "농특세", "EDU_AMT", "VILLAGE_AMT", 11, R, true},
                        {"체육기금", "관광기금", "SPORTS_AMT", "TOUR_AMT", 12, R, true},
                        {"협회비", "봉사료", "ASSOC_AMT", "TIP_AMT", 11, R, true},
                        {"기타세", "기타세", "ETC1_AMT", "ETC2_AMT", 11, R, true},
                        {"권  종", "T.No", "TICKET_KIND_NAME", "TABLE_NO", 13, C},
                        {"입력우대", "회원번호", "ACCEPT_MEMBER_NO", "MEMBER_NO", 16},
                        {"키인여부", "정정여부", "KEYIN_YN", "MODIFY_YN", 10, C},
                        {"내국인", "외국인", "KOREAN_QTY", "FOREIGN_QTY", 9, R},
                        {"최종 수정일", "최종 수정자", "U_DATE", "U_EMP_NO", 24},
                    },
                    6.5);
}
