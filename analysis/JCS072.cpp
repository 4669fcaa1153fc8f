/*
 * Adds a POS and a bill number to the shared member number search and narrows what a save sends.
 * The constructor puts the two fields into the search panel and their conditions into the SQL;
 * bbtSearchClick binds them, and ExecSaveProc blanks four parameters before the base class takes
 * over.
 */
#include "analysis/JCS072.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "sales/LineListing.h"
#include <QLineEdit>

KAVO_REGISTER_SCREEN(TfrmJCS072)

TfrmJCS072::TfrmJCS072(QWidget* parent) : MemberNoScreen(parent, QStringLiteral("frmJCS072")) {
    edt_search_pos_no = makeEdit(panSearch, QStringLiteral("edt_search_pos_no"), 2, true);
    edt_search_pos_no->setFixedWidth(30);
    edt_search_bill_no = makeEdit(panSearch, QStringLiteral("edt_search_bill_no"), 10, true);
    edt_search_bill_no->setFixedWidth(70);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("POS")), edt_search_pos_no,
                                  makeCaption(panSearch, QStringLiteral("호")),
                                  makeCaption(panSearch, QStringLiteral("Bill No.")), edt_search_bill_no});
    addLineColumns(QStringLiteral("회원입력번호"), true);
    // One SQL text serves any mix of filled and empty fields, because a condition whose parameter
    // is null is true for each line.
    qryQuery.setSql(linesSql() +
                    QStringLiteral(" AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE) AND (:POS_NO IS NULL OR A.POS_NO = :POS_NO)"
                                   " AND (:BILL_NO IS NULL OR A.BILL_NO = :BILL_NO)"));
}

void TfrmJCS072::bbtSearchClick(QObject* sender) {
    bindConditions();
    qryQuery.setParam(QStringLiteral("POS_NO"), edt_search_pos_no->text());
    qryQuery.setParam(QStringLiteral("BILL_NO"), edt_search_bill_no->text());
    // The base class's search comes last, with the parameters already set.
    MemberNoScreen::bbtSearchClick(sender);
}

// Each call carries the line's key and its additional number; the other member fields are left
// out, so that they keep what is stored.
void TfrmJCS072::ExecSaveProc(StoredProc& proc) {
    for (const char* name : {"AACCEPT_MEMBER_NO", "AMEMBER_NO", "AGUEST_TYPE", "AREMARKS"})
        proc.setParam(QLatin1String(name), QString());
    MemberNoScreen::ExecSaveProc(proc);
}
