/*
 * Edits the details of one ski menu row and leaves the result in the controls. The constructor
 * builds the fields and ties them to one change flag, FormCreate selects the row's choices and
 * then resets that flag, and closing asks for confirmation while it is set. 적 용 is the inherited
 * OK button with a new caption, so nothing is written from here.
 */
#include "masters/JZH017.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/JZH020.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "masters/SkiMenus.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmJZH017::TfrmJZH017(QWidget* parent) : TfrmZZH000(parent, QStringLiteral("frmJZH017")) {
    QVBoxLayout* layout = BeginSkiDialog(this);
    setOkIsDefault(false);
    bbtOK->setText(QStringLiteral("적 용"));
    bbtClose->setText(QStringLiteral("종 료"));
    resize(440, 360);

    QGroupBox* group = makeGroupBox(panMain, QStringLiteral("grbDetail"), QStringLiteral(" [ 세부 정보 ]"));
    FormRows rows(group, 60);
    edtEngName = rows.edit(QStringLiteral("메뉴 영문"), QStringLiteral("edtEngName"), 14);
    cbxMenuGubun = rows.combo(QStringLiteral("메뉴 구분"), QStringLiteral("cbxMenuGubun"), {});
    edtDcCalcu = makeEdit(group, QStringLiteral("edtDcCalcu"), 2);
    // Read-only because the code has to match the name in lblDcCalcu; sbtHelpClick sets both
    // together.
    edtDcCalcu->setReadOnly(true);
    edtDcCalcu->setFixedWidth(40);
    sbtHelp = new QToolButton(group);
    sbtHelp->setObjectName(QStringLiteral("sbtHelp"));
    sbtHelp->setText(QStringLiteral("…"));
    sbtHelp->setFocusPolicy(Qt::NoFocus);
    lblDcCalcu = makeNameLabel(group, QStringLiteral("lblDcCalcu"));
    lblDcCalcu->setMinimumWidth(200);
    rows.line(QStringLiteral("할인 금액"), {edtDcCalcu, sbtHelp, lblDcCalcu});
    cbxTaxCalcu = rows.combo(QStringLiteral("세금 계산"), QStringLiteral("cbxTaxCalcu"), {});
    cbxTaxYn = rows.combo(QStringLiteral("과세 구분"), QStringLiteral("cbxTaxYn"), {QStringLiteral("과세(Y)"), QStringLiteral("면세(N)")});
    edtDisplayFrom = makeEdit(group, QStringLiteral("edtDisplayFrom"), 4, true);
    edtDisplayTo = makeEdit(group, QStringLiteral("edtDisplayTo"), 4, true);
    for (QLineEdit* edit : {edtDisplayFrom, edtDisplayTo}) edit->setFixedWidth(50);
    rows.line(QStringLiteral("화면 표시"), {edtDisplayFrom, makeCaption(group, QStringLiteral("~")), edtDisplayTo});
    cbxUseYn = rows.combo(QStringLiteral("사용 여부"), QStringLiteral("cbxUseYn"), {QStringLiteral("사용(Y)"), QStringLiteral("사용안함(N)")});
    cbxDcYn = rows.combo(QStringLiteral("할인 여부"), QStringLiteral("cbxDcYn"), {QStringLiteral("할인가능(Y)"), QStringLiteral("할인불가(N)")});
    layout->addWidget(group, 1);

    onClick(sbtHelp, [this] { sbtHelpClick(sbtHelp); });
    // textChanged and currentIndexChanged also fire when code sets a value. That lets a discount
    // method picked in the help count as a change, but it also means that FormCreate has to reset
    // the flag.
    for (QLineEdit* edit : {edtEngName, edtDcCalcu, edtDisplayFrom, edtDisplayTo})
        connect(edit, &QLineEdit::textChanged, this, [this] { m_changed = true; });
    for (QComboBox* combo : {cbxMenuGubun, cbxTaxCalcu, cbxTaxYn, cbxUseYn, cbxDcYn})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { m_changed = true; });
}

// The lists show the row's choices (their first item when the row's value is not listed); what
// the opener put into the edits does not count as a change.
void TfrmJZH017::FormCreate() {
    TfrmZZH000::FormCreate();
    // The dialogParams order is not the screen order: 0 is the taxable flag, 1 the menu class, 2
    // the tax calculation, 3 the discount flag and 4 the use flag.
    FillAndSelect(cbxMenuGubun, CodeGroupItems(QStringLiteral("J0001"), false), dialogParams[1]);
    FillAndSelect(cbxTaxCalcu, CodeGroupItems(QStringLiteral("Z0020"), false), dialogParams[2]);
    cbxTaxYn->setCurrentIndex(ComboIndexOfDefault(dialogParams[0], cbxTaxYn, 0));
    cbxDcYn->setCurrentIndex(ComboIndexOfDefault(dialogParams[3], cbxDcYn, 0));
    cbxUseYn->setCurrentIndex(ComboIndexOfDefault(dialogParams[4], cbxUseYn, 0));
    // Has to stay last, since the selections above set the flag through their signals.
    m_changed = false;
}

void TfrmJZH017::sbtHelpClick(QObject*) {
    QString code, name;
    // A cancelled help leaves code, name and change flag as they were.
    if (!ShowDiscountMethodHelp(code, name, dialogUnitPrice)) return;
    edtDcCalcu->setText(code);
    lblDcCalcu->setText(name);
}

void TfrmJZH017::bbtCloseClick(QObject* sender) {
    requireUsable(bbtClose);
    // Answering no keeps the dialog open with its input; without changes it closes unasked.
    if (m_changed && !AskYesNo(QStringLiteral("변경 사항이 있습니다. 종료하시겠습니까?"))) return;
    TfrmZZH000::bbtCloseClick(sender);
}
