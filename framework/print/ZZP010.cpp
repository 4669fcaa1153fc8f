/*
 * Builds the common print layout: a title band and a page footer on an owned report, which prints
 * the records of qryQuery. The constructor sets the page first, because the band positions are
 * worked out from the printable width, then builds both bands and lets FormCreate() fill in the
 * program id. A derived layout adds its own bands afterwards. At output time printOrPreview() lays
 * the report out once to learn the page count, and the output run that follows prints that count.
 * placeProgramId() runs again at each print run, so a changed id still fits between its brackets.
 */
#include "framework/print/ZZP010.h"
#include <cmath>

TfrmZZP010::TfrmZZP010(const QString& formName, QObject* parent)
    : TfrmZZP010(formName, QPageLayout::Portrait, parent) {}

TfrmZZP010::TfrmZZP010(const QString& formName, QPageLayout::Orientation orientation, QObject* parent)
    : QObject(parent) {
    setObjectName(formName);
    // A child of this object, so it is deleted along with it. The report in turn only points at
    // qryQuery and does not own it.
    qrpReport = new PrintReport(this);
    qrpReport->setObjectName(QStringLiteral("qrpReport"));
    qrpReport->setOrientation(orientation);
    qrpReport->setMargins(QMarginsF(15, 15, 10, 10));
    qrpReport->setFirstPageHeader(true);
    qrpReport->setLastPageFooter(true);
    // Bands take the report's font when they are added, so this has to come before buildHeader()
    // and buildFooter().
    qrpReport->setFont(gulimFont(9));
    qrpReport->setDataSet(&qryQuery);
    // The id is placed before the layout's own hook runs, so the brackets fit the caption as it
    // stood when the run started.
    qrpReport->setBeforePrint([this] {
        placeProgramId();
        qrpReportBeforePrint();
    });
    buildHeader();
    buildFooter();
    // Called from a constructor, so the version of this class runs even when a derived class
    // overrides it. It needs qrlProgramID, which buildFooter() has just made.
    FormCreate();
}

TfrmZZP010::~TfrmZZP010() = default;

void TfrmZZP010::FormCreate() {
    // Drops the three-character prefix: "frmJCP030" gives "JCP030".
    qrlProgramID->setCaption(objectName().mid(3));
    placeProgramId();
}

bool TfrmZZP010::printOrPreview(bool toPrinter, QWidget* parent) {
    // The count is known only after a full layout. The output below lays the pages out afresh and
    // so picks up this caption.
    qrlPageTotal->setCaption(QString::number(qrpReport->prepare()));
    if (toPrinter) return qrpReport->print(parent);
    qrpReport->preview(parent);
    return true;
}

void TfrmZZP010::buildHeader() {
    const double width = bandWidth();
    qrbHeader = qrpReport->addBand(BandType::Title, px(70), QStringLiteral("qrbHeader"));

    // Centres a box 110 mm wide: in portrait the bands are 210 - 15 - 10 = 185 mm wide, so it
    // starts at 37.5 mm.
    const QRectF box((width - 110) / 2, 2, 110, 10);
    qrsTitleShadow = qrbHeader->addShape(QStringLiteral("qrsTitleShadow"), PrintShape::Rectangle, box.translated(1.2, 1.2));
    qrsTitleShadow->setBrush(QColor(128, 128, 128));
    qrsTitleShadow->setPen(QColor(128, 128, 128), 0);
    qrsTitle = qrbHeader->addShape(QStringLiteral("qrsTitle"), PrintShape::Rectangle, box);
    qrsTitle->setBrush(Qt::white);
    qrsTitle->setPen(Qt::black, 0.3);

    qrlTitle = qrbHeader->addLabel(QStringLiteral("qrlTitle"), QStringLiteral("제목"), box, PrintAlign::Center);
    qrlTitle->setFont(gulimFont(16, true));
    qrlCondition = qrbHeader->addLabel(QStringLiteral("qrlCondition"), QString(), QRectF(0.8, 14, width - 0.8, 4.5));
}

void TfrmZZP010::buildFooter() {
    const double width = bandWidth();
    qrbFooter = qrpReport->addBand(BandType::PageFooter, px(50), QStringLiteral("qrbFooter"));
    // The text widths below are measured in this font, so it is set before any label is placed.
    qrbFooter->setFont(gulimFont(8));

    const double line1 = 2, line2 = 7.5, height = 4.5;
    // " [ Date :" and "]" with 36 blanks between them, the print date and time centred inside.
    // Our font's blank is narrower than the one the layout was drawn in: where 36 of them cannot
    // hold the date with a blank either side, the label takes as many as do.
    const QFont font = qrbFooter->font();
    const QString dateHead = QStringLiteral(" [ Date :"), dateTail = QStringLiteral("]");
    const double blank = textWidthMm(font, QStringLiteral(" "));
    const double dateRoom = textWidthMm(font, QStringLiteral("0000-00-00 00:00:00")) + 2 * blank;
    // With a blank of 0.8 mm and a date of 30 mm, dateRoom is 31.6 mm, which takes 40 blanks
    // instead of 36. Rounding up keeps the date from touching the brackets.
    const QString dateCaption = dateHead + QString(qMax(36, int(std::ceil(dateRoom / blank))), u' ') + dateTail;
    const double captionWidth = textWidthMm(font, dateCaption);
    qrlDateLabel = qrbFooter->addLabel(QStringLiteral("qrlDateLabel"), dateCaption, QRectF(0, line1, captionWidth, height));
    // The date field spans exactly the gap between the end of the head text and the start of "]",
    // so centring it there centres it between the brackets.
    const double dateLeft = textWidthMm(font, dateHead), dateRight = captionWidth - textWidthMm(font, dateTail);
    qrlDate = qrbFooter->addSysData(QStringLiteral("qrlDate"), PrintSysData::DateTime,
                                    QRectF(dateLeft, line1, dateRight - dateLeft, height), PrintAlign::Center);

    // The current page is right-aligned and ends 2 mm left of the centre, the slash takes the 4 mm
    // around it, and the total starts 2 mm to the right. The slash thus stays put whatever the
    // number of digits.
    const double centre = width / 2;
    qrlPageCurrent = qrbFooter->addSysData(QStringLiteral("qrlPageCurrent"), PrintSysData::PageNumber,
                                           QRectF(centre - 12, line1, 10, height), PrintAlign::Right);
    qrlPageSlash = qrbFooter->addLabel(QStringLiteral("qrlPageSlash"), QStringLiteral("/"),
                                       QRectF(centre - 2, line1, 4, height), PrintAlign::Center);
    qrlPageTotal = qrbFooter->addSysData(QStringLiteral("qrlPageTotal"), PrintSysData::PageCount,
                                         QRectF(centre + 2, line1, 10, height));

    // " [ " program id "]  " at the right end; placeProgramId() closes them up around the id.
    const QString open = QStringLiteral(" [ "), close = QStringLiteral("]  ");
    const double closeWidth = textWidthMm(font, close);
    qrlProgramOpen = qrbFooter->addLabel(QStringLiteral("qrlProgramOpen"), open,
                                         QRectF(0, line1, textWidthMm(font, open), height));
    // Position and width are provisional; placeProgramId() sets both from the caption.
    qrlProgramID = qrbFooter->addLabel(QStringLiteral("qrlProgramID"), QString(), QRectF(0, line1, 0, height));
    qrlProgramClose = qrbFooter->addLabel(QStringLiteral("qrlProgramClose"), close,
                                          QRectF(width - closeWidth, line1, closeWidth, height));
    placeProgramId();

    qriLogo = qrbFooter->addImage(QStringLiteral("qriLogo"), QImage(), QRectF(0, line2 - 0.5, 25, 5));
    qriLogo->setEnabled(false);
    qrlCompanyEng = qrbFooter->addLabel(QStringLiteral("qrlCompanyEng"), QStringLiteral("KAVO BELVARINE RESORT"),
                                        QRectF(width - 50, line2, 50, height), PrintAlign::Right);
    // The English name is right-aligned, so its text starts at the band width less its own length.
    // The other name ends 3 mm before that: with 30 mm of text on 185 mm it starts at 155, and the
    // box runs from 112 to 152.
    const double engLeft = width - textWidthMm(font, qrlCompanyEng->caption());
    qrlCompany = qrbFooter->addLabel(QStringLiteral("qrlCompany"), QStringLiteral("카보벨바린리조트"),
                                     QRectF(engLeft - 43, line2, 40, height), PrintAlign::Right);
    qrlCompany->setBold(true);
}

// Works from right to left with "]  " as the fixed anchor. If that starts at 180 mm and the id is
// 14 mm long, the id starts at 166, and an opening bracket 3 mm wide at 163. An empty id has no
// width, so the brackets meet.
void TfrmZZP010::placeProgramId() {
    const double idWidth = textWidthMm(qrlProgramID->font(), qrlProgramID->caption());
    const double idLeft = qrlProgramClose->rect().left() - idWidth;
    qrlProgramID->setLeft(idLeft);
    qrlProgramID->setWidth(idWidth);
    qrlProgramOpen->setLeft(idLeft - qrlProgramOpen->rect().width());
}

// Landscape has to be passed to the base constructor, because the title and footer positions are
// computed there, from 297 - 25 = 272 mm.
TfrmZZP020::TfrmZZP020(const QString& formName, QObject* parent)
    : TfrmZZP010(formName, QPageLayout::Landscape, parent) {}
