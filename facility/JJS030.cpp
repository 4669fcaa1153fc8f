/*
 * Lays out a list of postpaid locker lines: a sex and locker-number range above nine columns, from
 * locker and sequence number to quantity and amount.
 */
#include "facility/JJS030.h"
#include "facility/LockerKeys.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"

KAVO_REGISTER_SCREEN(TfrmJJS030)

TfrmJJS030::TfrmJJS030(QWidget* parent) : TfrmZZS020(parent, QStringLiteral("frmJJS030")) {
    setWindowTitle(QStringLiteral("락카후불현황"));
    // assignTo fills the three editor pointers, which have no initializer and must not be used
    // before this.
    LockerKeys::makeRangeConditions(panSearch).assignTo(cboSex, wneLockerNoFrom, wneLockerNoTo).addTo(panSearch);
    const struct {
        const char* field;
        const char* title;
    } columns[] = {{"LOCKER_NO", "락카번호"}, {"SEQ_NO", "순번"}, {"SALE_DATE", "후불일자"}, {"SALE_TIME", "후불시간"}, {"UPJANG_NAME", "영업장명"}, {"GUBUN", "구분"}, {"MENU_NAME", "메뉴명"}, {"SALE_QTY", "수량"}, {"SALE_AMT", "금액"}};
    for (const auto& c : columns) rgrGrid->addColumn(GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), 90).bytes(0));
}

