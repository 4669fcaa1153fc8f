/*
 * Lists the logged locker corrections of a period in a read-only grid, optionally narrowed to one
 * kind. The constructor sets the SQL once; search and preview both read the two dates and the kind
 * from the editors, each on its own click. The first combo entry stands for no restriction and
 * becomes a null string in both places.
 */
#include "facility/JJS060.h"
#include "facility/SpaReportWindows.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QComboBox>
#include <QPushButton>

TfrmJJS060* frmJJS060 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJS060, frmJJS060)

namespace {

// A locker counts as in ("입실") while any entry row names it.
const char* const kHistorySql =
    "SELECT A.SALE_DATE, A.INOUT_STATUS, CASE WHEN A.SEX_CODE = '1' THEN '남자' ELSE '여자' END AS SEX_NAME, A.LOCKER_NO, "
    "CASE WHEN EXISTS (SELECT 1 FROM IC010MS C WHERE C.SEX_CODE = A.SEX_CODE AND C.LOCKER_NO = A.LOCKER_NO) "
    "THEN '입실' ELSE '퇴실' END AS IN_OUT, A.WORK_MAN, A.REMARKS, A.U_EMP_NO, A.U_DATE "
    "FROM IC020MS A WHERE A.SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO "
    "AND (A.INOUT_STATUS = :INOUT_STAT OR :INOUT_STAT IS NULL) ORDER BY A.U_DATE, A.SEX_CODE, CAST(A.LOCKER_NO AS INTEGER)";

}  // namespace

TfrmJJS060::TfrmJJS060(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJJS060")) {
    setWindowTitle(QStringLiteral("락카 처리내역 조회"));
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    addDateRange(panSearch, QStringLiteral("처리일자"), QStringLiteral("med_sale_date"), QStringLiteral("med_sale_date_to"))
        .assignTo(med_sale_date, med_sale_date_to);
    // Index 0 means all. The texts of the other entries are compared with INOUT_STATUS as they
    // stand, so they must stay equal to the stored codes and cannot be translated.
    cmbGubun = makeCombo(panSearch, QStringLiteral("cmbGubun"),
                         {QStringLiteral("전체"), QStringLiteral("IN"), QStringLiteral("OUT"), QStringLiteral("DEL")});
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("구분")), cmbGubun});
    bbtPreview = makeButton(QStringLiteral("bbtPreview"), QStringLiteral("미리보기"), panButtons);
    addBarButton(bbtPreview);

    const struct {
        const char* field;
        const char* title;
        int width;
    } columns[] = {{"SALE_DATE", "판매일자", 75}, {"INOUT_STATUS", "구분", 45},  {"SEX_NAME", "성별", 45},
                   {"LOCKER_NO", "락카번호", 60}, {"IN_OUT", "락카퇴실여부", 85}, {"WORK_MAN", "처리담당자", 90},
                   {"REMARKS", "처리내용", 220},  {"U_EMP_NO", "등록ID", 70},     {"U_DATE", "등록일시", 130}};
    for (const auto& c : columns)
        rgrGrid->addColumn(GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), c.width).bytes(0));
    rgrGrid->setReadOnly(true);
    // The SQL contains Korean literals, so it needs fromUtf8; a Latin-1 conversion would garble
    // them. Rows with the same U_DATE and sex sort by locker as a number, 9 before 10, which
    // requires LOCKER_NO to be numeric.
    qryQuery.setSql(QString::fromUtf8(kHistorySql));
    onClick(bbtPreview, [this] { bbtPreviewClick(bbtPreview); });
}

void TfrmJJS060::FormCreate() {
    TfrmZZI090::FormCreate();
    setToday({med_sale_date, med_sale_date_to});
    // Opens on IN rather than on all, so the first search leaves out OUT and DEL unless the user
    // changes it.
    cmbGubun->setCurrentIndex(1);  // IN
}

void TfrmJJS060::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(QStringLiteral("DATE_FROM"), dateParam(med_sale_date));
    qryQuery.setParam(QStringLiteral("DATE_TO"), dateParam(med_sale_date_to));
    // A null string is meant for the IS NULL branch of the SQL, which lets each status through;
    // index 3 passes DEL and keeps only those rows.
    qryQuery.setParam(QStringLiteral("INOUT_STAT"), cmbGubun->currentIndex() == 0 ? QString() : cmbGubun->currentText());
    TfrmZZI090::bbtSearchClick(sender);
}

void TfrmJJS060::bbtPreviewClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtPreview);
    // Dates first, then the kind, with the same null for all as in the search.
    showReport(new TfrmJJR060, {dateParam(med_sale_date), dateParam(med_sale_date_to),
                                cmbGubun->currentIndex() == 0 ? QString() : cmbGubun->currentText()});
}
