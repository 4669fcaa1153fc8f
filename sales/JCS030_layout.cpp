/*
 * Creates the widgets of the per-menu sales report: the condition lines above, the grid in the
 * middle and the button bar with its note. The screen's constructor calls the three build methods
 * before it connects any signal, so each widget member must be set here. The grid gets its
 * columns, and the code combos their items, only later.
 */
#include "framework/ScreenKit.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/JCS030.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

const QColor clSkyBlue{166, 202, 240};
const QColor clLightYellow{255, 255, 204};

constexpr int kCaptionWidth = 70;
constexpr int kComboWidth = 150;

// The combo starts with the "no choice" item alone; fillCodeCombos replaces the list when the form
// is created, with the same item first again.
QComboBox* makeCodeCombo(QWidget* parent, const QString& name) {
    QComboBox* combo = makeCombo(parent, name, {QStringLiteral("[선택안함]")});
    combo->setFixedWidth(kComboWidth);
    return combo;
}

}  // namespace

void TfrmJCS030::buildSearchPanel() {
    auto* conditions = new QWidget(panSearch);
    conditions->setObjectName(QStringLiteral("panConditions"));
    FormRows rows(conditions, kCaptionWidth);

    // The date fields of the report screens (as addDateRange makes them), here on a line of their own.
    med_from_sale_date = new MaskEdit(QStringLiteral("!9999/99/99;1; "), conditions);
    med_from_sale_date->setObjectName(QStringLiteral("med_from_sale_date"));
    // The mask is taken from the first date field, so a change to it applies to both ends of the
    // period.
    med_to_sale_date = new MaskEdit(med_from_sale_date->editMask(), conditions);
    med_to_sale_date->setObjectName(QStringLiteral("med_to_sale_date"));
    for (MaskEdit* date : {med_from_sale_date, med_to_sale_date}) date->setFixedWidth(84);
    edt_search_upjang_code = makeEdit(conditions, QStringLiteral("edt_search_upjang_code"), 4, true);
    edt_search_upjang_code->setFixedWidth(50);
    bbt_help_search_upjang_code = makeHelpButton(conditions, QStringLiteral("bbt_help_search_upjang_code"));
    lbl_search_upjang_name = makeNameLabel(conditions, QStringLiteral("lbl_search_upjang_name"));
    lbl_search_upjang_name->setFixedWidth(kNameLabelWidth);
    edt_search_pos_no = makeEdit(conditions, QStringLiteral("edt_search_pos_no"), 2);
    edt_search_pos_no->setFixedWidth(34);
    rows.line(QStringLiteral("판 매 일 자"),
              {med_from_sale_date, makeCaption(conditions, QStringLiteral("~")), med_to_sale_date,
               makeCaption(conditions, QStringLiteral("     영  업  장 ")), edt_search_upjang_code, bbt_help_search_upjang_code,
               lbl_search_upjang_name, makeCaption(conditions, QStringLiteral("     POS ")), edt_search_pos_no,
               makeCaption(conditions, QStringLiteral("호"))});

    edt_search_menu_code = makeEdit(conditions, QStringLiteral("edt_search_menu_code"), 10);
    edt_search_menu_code->setFixedWidth(90);
    bbt_help_search_menu_code = makeHelpButton(conditions, QStringLiteral("bbt_help_search_menu_code"));
    lbl_search_menu_name = makeNameLabel(conditions, QStringLiteral("lbl_search_menu_name"));
    lbl_search_menu_name->setFixedWidth(kNameLabelWidth);
    cmb_search_daeso_code = makeCodeCombo(conditions, QStringLiteral("cmb_search_daeso_code"));
    cmb_search_ticket_kind = makeCodeCombo(conditions, QStringLiteral("cmb_search_ticket_kind"));
    rows.line(QStringLiteral("메     뉴"),
              {edt_search_menu_code, bbt_help_search_menu_code, lbl_search_menu_name,
               makeCaption(conditions, QStringLiteral("     대/소 구분 ")), cmb_search_daeso_code,
               makeCaption(conditions, QStringLiteral("     권 종 구 분 ")), cmb_search_ticket_kind});

    cmb_search_member_gubun = makeCodeCombo(conditions, QStringLiteral("cmb_search_member_gubun"));
    // These two items are fixed and not loaded with the codes. Their order matters:
    // ChooseMenuReportVariant reads index 1 as the member/general split, and index 0 leaves the
    // code combos free.
    cmb_search_etc_gubun = makeCombo(conditions, QStringLiteral("cmb_search_etc_gubun"),
                                     {QStringLiteral("[선택안함]"), QStringLiteral("1 - 회원/일반 구분 조회")});
    cmb_search_etc_gubun->setFixedWidth(kComboWidth + 30);
    rows.line(QStringLiteral("시 설 구 분"), {cmb_search_member_gubun, makeCaption(conditions, QStringLiteral("     기 타 구 분 ")),
                                           cmb_search_etc_gubun});

    // The cast is unchecked, so panSearch must already have a box layout. Position 0 puts the
    // conditions ahead of what that layout already holds.
    static_cast<QBoxLayout*>(panSearch->layout())->insertWidget(0, conditions);
}

void TfrmJCS030::buildGrid() {
    // panMain must not have a layout yet, since Qt does not replace an existing one through this
    // constructor.
    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    rgr_Grid = makeReportGrid(panMain, QStringLiteral("rgr_Grid"));
    rgr_Grid->setSelectionColors(clSkyBlue, Qt::black);
    rgr_Grid->setIndicatorWidth(50);
    layout->addWidget(rgr_Grid);
}

void TfrmJCS030::buildButtons() {
    // Sets the four record buttons, which EnableMenuReportOutputs later switches together with the
    // print, preview and Excel buttons.
    addRecordButtons(sbtFirst, sbtPrior, sbtNext, sbtLast);

    mem_remarks = new QPlainTextEdit(panButtons);
    mem_remarks->setObjectName(QStringLiteral("mem_remarks"));
    mem_remarks->setReadOnly(true);
    mem_remarks->setFocusPolicy(Qt::NoFocus);
    // With wrapping and both scroll bars off, text beyond the box cannot be scrolled to with a
    // bar. The note therefore breaks its lines itself, and its two lines have to fit the fixed
    // height set below.
    mem_remarks->setLineWrapMode(QPlainTextEdit::NoWrap);
    mem_remarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mem_remarks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mem_remarks->setPlainText(QStringLiteral("* 기타 구분 - 총괄 조회 구분이며, 일반/회원에 대한 2가지 분류로 조회합니다. 기타 구분 선택시에는\n"
                                             "   대/소구분, 권종구분, 회원구분에 대한 조건은 조회하지 않습니다. (사우나 업장 사용)"));
    QPalette palette = mem_remarks->palette();
    palette.setColor(QPalette::Base, clLightYellow);
    mem_remarks->setPalette(palette);
    QFont small = mem_remarks->font();
    // A font sized in pixels reports a point size of -1, so it is reduced by its pixel size
    // instead. A 9 point font becomes 8 point.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() - 1);
    else
        small.setPixelSize(small.pixelSize() - 1);
    mem_remarks->setFont(small);
    mem_remarks->setFixedHeight(36);
    mem_remarks->setMinimumWidth(300);
    addBarButtonLeft(mem_remarks);
    // The note takes the room the bar has left, in place of the bar's gap.
    for (QBoxLayout* row : panButtons->findChildren<QBoxLayout*>()) {
        // indexOf gives -1 for a layout that does not hold the note, so only the row it was added
        // to is changed. The note must already be in the bar at this point.
        if (row->indexOf(mem_remarks) < 0) continue;
        // Stretch 1 for the note and 0 for the rest gives it the spare width. Spacers have no
        // widget, so they get 0 as well and lose their share.
        for (int i = 0; i < row->count(); ++i) row->setStretch(i, row->itemAt(i)->widget() == mem_remarks ? 1 : 0);
    }

    // Left unchecked, which matches the hidden detail columns of a new layout. Its click is
    // connected in the constructor.
    ckhDetailInfo = new QCheckBox(QStringLiteral(" 세부 항목 보기"), panButtons);
    ckhDetailInfo->setObjectName(QStringLiteral("ckhDetailInfo"));
    addBarButtonLeft(ckhDetailInfo);

    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);
}
