/*
 * Offers the outlets in use as check boxes, in one coloured band per outlet type, and hands the
 * ticked ones back in Outlets. FormCreate builds the sheet from a single query; from then on the
 * boxes hold the state, and the two closing buttons either turn it into Outlets or empty the list.
 * An outlet's code is recovered from its box's caption, so the caption format and the reading of
 * it belong together.
 */
#include "discounts/JZH009.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/data/SqlQuery.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPerRow = 7;

struct Band {
    const char* type;
    const char* title;
    int rows;  // rows of boxes the band takes
};

// The types are compared with UPJANG_TYPE; an outlet of a type not listed here gets no box. The
// order and row counts also decide the numbering of the boxes.
const Band kBands[] = {{"10", "호텔", 2}, {"20", "골프", 2}, {"30", "F/B", 4}, {"40", "부대", 1},
                       {"50", "스포츠", 6}, {"60", "판촉", 1}, {"70", "기타", 2}};

// The bands alternate between a light yellow and a light blue.
const QColor kBandColours[] = {QColor(0xFF, 0xFF, 0xBB), QColor(0xD6, 0xE0, 0xFA)};

}  // namespace

TfrmJZH009::TfrmJZH009(QWidget* parent) : TfrmZZH000(parent, u"frmJZH009"_s) {
    setWindowTitle(u"영업장 목록"_s);
    bbtOK->setText(u"적용(F10)"_s);
    resize(960, 680);
}

void TfrmJZH009::FormCreate() {
    TfrmZZH000::FormCreate();
    LoadOutletCheckList();
}

// 126 boxes in 18 rows of 7: every outlet in use takes a box in the band of its type, in code
// order; outlets beyond their band's boxes are not offered, and boxes without an outlet are
// disabled.
void TfrmJZH009::LoadOutletCheckList() {
    SqlQuery query;
    // COALESCE is needed because joining a NULL name would make the whole caption NULL. The loop
    // below reads caption and type by position, as columns 2 and 3.
    query.setSql(u"SELECT UPJANG_CODE, UPJANG_NAME, UPJANG_CODE || '(' || COALESCE(UPJANG_NAME, '') || ')' AS CAPTION, "
                 "UPJANG_TYPE FROM JA010MS WHERE USE_YN = 'Y' ORDER BY UPJANG_TYPE, UPJANG_CODE"_s);
    query.open();

    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(4, 4, 4, 4);
    lblTitle = makeTitle(panMain, u"비회원 할인 등록 영업장 선택"_s);
    lblTitle->setObjectName(u"lblTitle"_s);
    layout->addWidget(lblTitle);
    auto* scroll = new QScrollArea(panMain);
    scroll->setWidgetResizable(true);
    auto* sheet = new QWidget(scroll);
    auto* grid = new QGridLayout(sheet);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    scroll->setWidget(sheet);
    layout->addWidget(scroll, 1);
    layout->addWidget(makeCaption(panMain, u" [ 화면상의 구성은 업장 타입에 따른 구분 입니다. 예) 10 - 호텔, 20 - 골프, "
                                            "30 - F/B, 40 - 부대 업장, 50 - 스포츠, 60 - 판촉, 70 - 기타 ]"_s));

    int gridRow = 0;
    int bandIndex = 0;
    for (const Band& band : kBands) {
        QStringList captions;
        // The records are scanned once per band; the ORDER BY keeps the codes of one type in
        // order.
        for (int r = 0; r < query.recordCount(); ++r)
            if (query.cellText(r, 3) == QLatin1String(band.type)) captions.append(query.cellText(r, 2));
        const int rows = band.rows;
        auto* title = new QLabel(QString::fromUtf8(band.title), sheet);
        title->setAutoFillBackground(true);
        QPalette palette = title->palette();
        palette.setColor(QPalette::Window, kBandColours[bandIndex++ % 2]);
        title->setPalette(palette);
        title->setAlignment(Qt::AlignCenter);
        grid->addWidget(title, gridRow, 0, rows, 1);
        for (int i = 0; i < rows * kPerRow; ++i) {
            auto* box = new QCheckBox(sheet);
            // The numbering runs on across bands: the hotel band takes 14 boxes, so the golf band
            // begins with CheckBox15.
            box->setObjectName(u"CheckBox%1"_s.arg(CheckBoxes.size() + 1));
            box->setFixedWidth(170);
            box->setAutoFillBackground(true);
            box->setPalette(palette);
            if (i < captions.size())
                box->setText(captions.at(i));
            else
                box->setEnabled(false);
            // Column 0 holds the band title. Box i = 9 goes to the band's second row (9 / 7 = 1)
            // and to column 3 (1 + 9 % 7).
            grid->addWidget(box, gridRow + i / kPerRow, 1 + i % kPerRow);
            CheckBoxes.append(box);
        }
        gridRow += rows;
    }
    // The empty row after the last band takes the spare height, which keeps the bands packed at
    // the top.
    grid->setRowStretch(gridRow, 1);
}

void TfrmJZH009::bbtOKClick(QObject* sender) {
    requireUsable(bbtOK);
    // Cleared first, so a repeated press does not add to an earlier result.
    Outlets.clear();
    for (int i = int(CheckBoxes.size()) - 1; i >= 0; --i) {
        const QCheckBox* box = CheckBoxes.at(i);
        // Takes the code from the caption, "1002(name)" giving "1002"; this relies on codes of
        // four characters.
        if (box->isEnabled() && box->isChecked()) Outlets.append(box->text().left(4));
    }
    // An empty choice is announced but not refused: the base class handler still runs, and the
    // caller has to expect an empty list.
    if (Outlets.isEmpty()) ShowInfo(u"선택하신 영업장이 없습니다."_s);
    TfrmZZH000::bbtOKClick(sender);
}

void TfrmJZH009::bbtCloseClick(QObject* sender) {
    requireUsable(bbtClose);
    ShowInfo(u"종료버튼은 선택된 영업장의 목록을 저장하지 않습니다."_s);
    Outlets.clear();
    TfrmZZH000::bbtCloseClick(sender);
}
