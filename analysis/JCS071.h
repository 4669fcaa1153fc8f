#pragma once
#include "analysis/MemberNoScreen.h"

// 경로우대 부가번호 점검: the lines of an outlet and period sold under the senior number
// (회원번호 beginning "9099996100") whose additional number is no birth date "yymmdd" of a person
// at least 65 years (780 months) old today, for the user to correct.
class TfrmJCS071 : public MemberNoScreen {
    Q_OBJECT
public:
    explicit TfrmJCS071(QWidget* parent = nullptr);

    void bbtSearchClick(QObject* sender) override;

    // The latest birth date "yymmdd" a senior may have on the given day: that day 780 months
    // earlier, the last day of a month giving the last day of the earlier month.
    static QString SeniorCutOff(const QDate& today);
};

extern TfrmJCS071* frmJCS071;
