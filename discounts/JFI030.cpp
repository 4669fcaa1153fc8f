/*
 * Builds the whole form in its constructor: a search row in panSearch, and in panMaster the entry
 * fields, a photo frame and a message box side by side. The class has no other method and connects
 * no signals itself, so the controls hold what the user types or what other code puts in through
 * the public pointers.
 */
#include "discounts/JFI030.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/MaskEdit.h"
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TfrmJFI030* frmJFI030 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJFI030, frmJFI030)

TfrmJFI030::TfrmJFI030(QWidget* parent) : TfrmZZI090(parent, u"frmJFI030"_s) {
    setWindowTitle(u"RF카드 등록"_s);
    edt_search_rf_gubun = makeEdit(panSearch, u"edt_search_rf_gubun"_s, 5);
    edt_search_rf_gubun->setFixedWidth(50);
    bbt_search_rf_gubun = makeHelpButton(panSearch, u"bbt_search_rf_gubun"_s);
    rbt_UseY = new QRadioButton(u"Y"_s, panSearch);
    rbt_UseY->setObjectName(u"rbt_UseY"_s);
    rbt_UseN = new QRadioButton(u"N"_s, panSearch);
    rbt_UseN->setObjectName(u"rbt_UseN"_s);
    rbt_UseAll = new QRadioButton(u"All"_s, panSearch);
    rbt_UseAll->setObjectName(u"rbt_UseAll"_s);
    // The three buttons share one parent, so Qt keeps them exclusive: checking one clears the
    // others, and the form opens with no filter on use.
    rbt_UseAll->setChecked(true);
    edt_search_rf_name = makeEdit(panSearch, u"edt_search_rf_name"_s, 50);
    edt_search_rf_name->setFixedWidth(140);
    addSearchControls(panSearch, {makeCaption(panSearch, u"RF구분"_s), edt_search_rf_gubun, bbt_search_rf_gubun,
                                  makeCaption(panSearch, u"사용여부"_s), rbt_UseY, rbt_UseN, rbt_UseAll,
                                  makeCaption(panSearch, u"RF카드  명"_s), edt_search_rf_name});

    auto* row = new QHBoxLayout(panMaster);
    row->setContentsMargins(0, 0, 0, 0);
    auto* fields = new QFrame(panMaster);
    fields->setObjectName(u"panCard"_s);
    FormRows rows(fields, 90);
    edt_rf_name = rows.edit(u"RF카드  명"_s, u"edt_rf_name"_s, 50);
    edt_rf_gubun = rows.edit(u"RF카드구분"_s, u"edt_rf_gubun"_s, 5);
    // The two dates are built by hand because they share one form line with the "~" between them.
    // Their parent is the fields frame, which also deletes them.
    med_use_from = new MaskEdit(u"yyyy-mm-dd"_s, fields);
    med_use_from->setObjectName(u"med_use_from"_s);
    med_use_to = new MaskEdit(u"yyyy-mm-dd"_s, fields);
    med_use_to->setObjectName(u"med_use_to"_s);
    rows.line(u"사용 기간"_s, {med_use_from, makeCaption(fields, u"~"_s), med_use_to});
    edt_rf_serial = rows.edit(u"RF SerialNum"_s, u"edt_rf_serial"_s, 20);
    edt_rf_number = rows.edit(u"RF카드번호"_s, u"edt_rf_number"_s, 10);
    bbtPhoto = makeActionButton(fields, u"bbtPhoto"_s, u"사진 등록"_s, 90);
    bbtIssue = makeActionButton(fields, u"bbtIssue"_s, u"카드발급"_s, 90);
    // Starts disabled, so clicks have no effect until some code enables it.
    bbtIssue->setEnabled(false);
    rows.line({bbtPhoto, bbtIssue});
    row->addWidget(fields, 1);
    imgPhoto = new QLabel(panMaster);
    imgPhoto->setObjectName(u"imgPhoto"_s);
    imgPhoto->setFrameShape(QFrame::Box);
    imgPhoto->setFixedSize(120, 150);
    row->addWidget(imgPhoto);
    memMessage = new QPlainTextEdit(panMaster);
    memMessage->setObjectName(u"memMessage"_s);
    memMessage->setReadOnly(true);
    // The fields and this box both have stretch 1 and split the width the fixed 120-pixel photo
    // leaves: of 920 pixels, about 400 each before spacing.
    row->addWidget(memMessage, 1);
    // Leaves room for the 150-pixel photo, as the row has no margins. A taller photo needs this
    // raised too.
    panMaster->setFixedHeight(170);
    panMaster->show();
}
