/*
 * Keeps a ledger of card quantities per card kind and date, edited through a panel instead of in
 * the grid. The radio buttons choose the kind, which is bound to the search, to the save and to
 * each row the panel touches. Typing in a panel field goes straight into the grid's current row
 * and marks the screen modified; the base class then saves the rows through the procedure. While
 * the panel is being cleared, m_filling stops the clearing from being written into a row.
 */
#include "discounts/JFI040.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/RecordKey.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TfrmJFI040* frmJFI040 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJFI040, frmJFI040)

namespace {

// Takes one parameter, the card kind, and has no date limit: a search lists every date of that
// kind, the latest first.
const QString kLedgerSql =
    u"SELECT M_GUBUN, M_DATE, IPGO_QTY, CHULGO_QTY, PRINT_QTY, PRINT_ETC, POOR_QTY, REMARKS FROM JR040MS"
    " WHERE M_GUBUN = :M_GUBUN ORDER BY M_DATE DESC"_s;

// The object name matters beyond styling: panelFieldChange finds the grid column of a quantity
// field by it.
NumberEdit* quantityEdit(QWidget* parent, const QString& name) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(u"#,##0"_s);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(90);
    return edit;
}

}  // namespace

TfrmJFI040::TfrmJFI040(QWidget* parent) : TfrmZZI080(parent, u"frmJFI040"_s) {
    setWindowTitle(u"시즌권/사원증 카드 수불 관리"_s);
    bbtDelete->hide();
    rbt_SI = new QRadioButton(u"시즌권"_s, panSearch);
    rbt_SI->setObjectName(u"rbt_SI"_s);
    // Makes cardKind return "SI" from the start, so a first search without a choice lists that
    // kind.
    rbt_SI->setChecked(true);
    rbt_ST = new QRadioButton(u"사원증"_s, panSearch);
    rbt_ST->setObjectName(u"rbt_ST"_s);
    addSearchControls(panSearch, {rbt_SI, rbt_ST});

    FormRows rows(panMaster, 80);
    med_m_date = new MaskEdit(u"yyyy-mm-dd"_s, panMaster);
    med_m_date->setObjectName(u"med_m_date"_s);
    med_m_date->setFixedWidth(90);
    rows.line(u"관 리 일 자"_s, {med_m_date});
    edt_ipgo_qty = quantityEdit(panMaster, u"edt_ipgo_qty"_s);
    rows.line(u"입 고 수 량"_s, {edt_ipgo_qty});
    edt_chulgo_qty = quantityEdit(panMaster, u"edt_chulgo_qty"_s);
    rows.line(u"출 고 수 량"_s, {edt_chulgo_qty});
    edt_print_qty = quantityEdit(panMaster, u"edt_print_qty"_s);
    rows.line(u"판 매 출 력"_s, {edt_print_qty});
    edt_print_etc = quantityEdit(panMaster, u"edt_print_etc"_s);
    rows.line(u"판매외출력"_s, {edt_print_etc});
    edt_poor_qty = quantityEdit(panMaster, u"edt_poor_qty"_s);
    rows.line(u"출 력 불 량"_s, {edt_poor_qty});
    edt_remarks = rows.edit(u"Remarks"_s, u"edt_remarks"_s, 50);
    panMaster->setFixedHeight(200);
    panMaster->show();

    struct Col {
        const char* field;
        const char* title;
        int width;
    };
    static const Col columns[] = {
        {"M_GUBUN", "카드구분", 60},     {"M_DATE", "관리일자", 80},   {"IPGO_QTY", "입고수량", 70},
        {"CHULGO_QTY", "출고수량", 70},  {"PRINT_QTY", "판매출력", 70}, {"PRINT_ETC", "판매외출력", 75},
        {"POOR_QTY", "출력불량", 70},    {"REMARKS", "Remarks", 250},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.lock();
        // The remark gets the same limit of 50 as its panel field. The kind and the date stay
        // plain text, and the other columns become right-aligned whole numbers.
        if (qstrcmp(c.field, "REMARKS") == 0) column.bytes(50);
        else if (qstrcmp(c.field, "M_GUBUN") != 0 && qstrcmp(c.field, "M_DATE") != 0)
            column.align(Qt::AlignRight).type(GridDataType::Long).format(u"#,##0"_s);
        rgrGrid->addColumn(column);
    }
    rgrGrid->setReadOnly(true);
    qryQuery.setSql(kLedgerSql);
    prcProc.setProcName(u"PR_JFI040_01"_s);
    // The panel writes the card kind and the date into the current row: a stored day given the
    // date of another stored day would overwrite that day's counts, which the base refuses.
    RecordKey::inGrid(this, rgrGrid, u"JR040MS"_s,
                      {{u"M_GUBUN"_s, u"M_GUBUN"_s, rbt_SI, [this] { return cardKind(); }},
                       {u"M_DATE"_s, u"M_DATE"_s, med_m_date}});

    // textChanged fires on each keystroke and also when code sets the text, so partly typed values
    // reach the row as well and the last one stands. Code that fills these fields without meaning
    // to edit a row has to set m_filling first.
    connect(med_m_date, &QLineEdit::textChanged, this, [this] { guard([this] { panelFieldChange(med_m_date); }); });
    connect(edt_remarks, &QLineEdit::textChanged, this, [this] { guard([this] { panelFieldChange(edt_remarks); }); });
    for (NumberEdit* edit : {edt_ipgo_qty, edt_chulgo_qty, edt_print_qty, edt_print_etc, edt_poor_qty})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { guard([&] { panelFieldChange(edit); }); });
}

QString TfrmJFI040::cardKind() const { return rbt_SI->isChecked() ? u"SI"_s : u"ST"_s; }

// The kind has to be bound before the base runs the query; otherwise the list would be read with
// the kind of the previous search.
void TfrmJFI040::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(u"M_GUBUN"_s, cardKind());
    TfrmZZI080::bbtSearchClick(sender);
}

// Each clear and each setValue can fire textChanged. Without m_filling the current row would have
// its date, counts and remark overwritten with blanks and zeros.
void TfrmJFI040::clearPanel() {
    m_filling = true;
    med_m_date->clear();
    for (NumberEdit* edit : {edt_ipgo_qty, edt_chulgo_qty, edt_print_qty, edt_print_etc, edt_poor_qty}) edit->setValue(0);
    edt_remarks->clear();
    m_filling = false;
}

// The new row is made current before the panel is touched, because panel input goes to the current
// row. The date is set after clearPanel has dropped m_filling, and this is intended to pass
// through panelFieldChange: it writes the card kind and today's date into the new row.
void TfrmJFI040::bbtAddClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtAdd);
    rgrGrid->post();
    const int row = rgrGrid->appendRow();
    rgrGrid->setRowState(row, RowState::Inserted);
    rgrGrid->setCurrentRow(row);
    clearPanel();
    med_m_date->setText(Clock::now().date().toString(u"yyyy-MM-dd"_s));
    edt_ipgo_qty->setFocus(Qt::OtherFocusReason);
}

// Does nothing while the panel is being cleared or when the grid has no current row, so text typed
// then stays in the panel only.
void TfrmJFI040::panelFieldChange(QWidget* field) {
    const int row = rgrGrid->currentRow();
    if (m_filling || row < 0) return;
    QVariant value;
    QString column;
    if (field == med_m_date) {
        column = u"M_DATE"_s;
        value = UnmaskDate(med_m_date->maskedText()).trimmed();
    } else if (field == edt_remarks) {
        column = u"REMARKS"_s;
        value = edt_remarks->text();
    } else {
        static const QHash<QString, QString> columns = {
            {u"edt_ipgo_qty"_s, u"IPGO_QTY"_s},   {u"edt_chulgo_qty"_s, u"CHULGO_QTY"_s},
            {u"edt_print_qty"_s, u"PRINT_QTY"_s}, {u"edt_print_etc"_s, u"PRINT_ETC"_s},
            {u"edt_poor_qty"_s, u"POOR_QTY"_s}};
        // A new quantity field needs an entry in the table above; without one the column name
        // comes back empty.
        column = columns.value(field->objectName());
        // The cast holds because, apart from the date and the remark handled above, only
        // NumberEdit fields are connected to this method.
        value = static_cast<NumberEdit*>(field)->wholeValue();
    }
    // A field that only shows its value anew (its number formatted on leaving) changes nothing.
    if (rgrGrid->cellText(row, column) == value.toString() && rgrGrid->cellText(row, u"M_GUBUN"_s) == cardKind()) return;
    // The kind is written with each change, so a row takes the kind the radio buttons show at the
    // time of the edit, not the one it was searched with.
    rgrGrid->setCell(row, u"M_GUBUN"_s, cardKind());
    rgrGrid->setCell(row, column, value);
    GridAfterPost(rgrGrid, row);  // numbers and logs the row as the grid's own edits are
    setModified(true);
}

// After a save the list is read again; so it is after a save the user declined, which drops the
// input.
void TfrmJFI040::bbtSaveClick(QObject* sender) {
    prcProc.setParam(u"AM_GUBUN"_s, cardKind());
    TfrmZZI080::bbtSaveClick(sender);
    // Has to be read before the cancel, which drops the input and with it the sign of whether the
    // save was declined.
    const bool saved = !isModified();
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
    if (saved) ShowMessageText(u"자료를 저장했습니다."_s);
}
