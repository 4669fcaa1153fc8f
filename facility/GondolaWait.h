#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class QCheckBox;
class QShowEvent;

// The gondola's boarding waits of a day, as blocks of wait numbers or as time slots: staff tick
// a row of rgrGrid when it is called to board and save; rgrDetail beside it shows, per row, the
// tickets issued and checked at the gate with their running totals over the day.
//
// A day is opened with its rows: a day that has none is created by the save procedure, from a
// row that carries only the date, after the user agreed to save. The save procedure takes no
// edit state, so rows are neither added nor deleted by hand.
class GondolaWaitScreen : public TfrmZZI080 {
    Q_OBJECT
public:
    // The texts of the list without and with "지난시간 제외" (both bind :SALE_DATE).
    struct ListQueries {
        QString total;
        QString except;
    };

    GondolaWaitScreen(QWidget* parent, const QString& formName, const QString& procName, const ListQueries& list);

    MaskEdit* med_sale_date;
    QCheckBox* chk_PassTime;
    DataGrid* rgrDetail;
    SqlQuery qryTotal;
    SqlQuery qryExcept;
    SqlQuery qryDetail;

    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;

    // The detail of the searched day.
    virtual void LoadDetail() = 0;

protected:
    void showEvent(QShowEvent* event) override;
    // Fills rgrDetail from qryDetail bound to the searched day.
    void loadDetailRows();
    // The day of the search field, "yyyymmdd".
    QString searchedDay() const;

private:
    void createDay();

    bool m_shown = false;
    bool m_creating = false;
};

// The detail columns both screens show after their own first ones: issued, checked and
// unchecked counts with running totals under their headings.
void addRunningCountColumns(DataGrid* grid);
