/*
 * Builds a panel of captioned edits for issuing tickets and puts it first in panMain; nothing here
 * fills, checks or reads them.
 */
#include "discounts/JFI015.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include <QBoxLayout>
#include <QFrame>
#include <QLineEdit>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJFI015)

TfrmJFI015::TfrmJFI015(QWidget* parent) : TfrmZZI020(parent, u"frmJFI015"_s) {
    setWindowTitle(u"교환권/우대권 발행"_s);
    auto* panel = new QFrame(panMain);
    panel->setObjectName(u"panUpper"_s);
    FormRows rows(panel, 100);
    edt_ticket_kind = rows.edit(u"우 대 권 종 류 :"_s, u"edt_ticket_kind"_s);
    edt_ticket_no = rows.edit(u"우  대  번  호 :"_s, u"edt_ticket_no"_s);
    edt_ticket_detail = rows.edit(u"우 대 권 내 역 :"_s, u"edt_ticket_detail"_s);
    edt_date_from = makeEdit(panel, u"edt_date_from"_s);
    edt_date_to = makeEdit(panel, u"edt_date_to"_s);
    // The two dates share a line, so they are made singly and handed over together, whereas
    // rows.edit makes a caption and one edit at once.
    rows.line(u"유  효   기  간 :"_s, {edt_date_from, makeCaption(panel, u"~"_s), edt_date_to});
    edt_start_no = rows.edit(u"시  작   번  호 :"_s, u"edt_start_no"_s);
    edt_last_no = rows.edit(u"마지막 번호 :"_s, u"edt_last_no"_s);
    edt_dc_rate = rows.edit(u"할     인     률 :"_s, u"edt_dc_rate"_s);
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, panel);
}
