#pragma once
#include "framework/ZZI090.h"

class QKeyEvent;
class QLabel;
class QLineEdit;

// The read-only tallies of one outlet's sales lines (the daily sales and the day-by-day menu
// tally): the outlet field with its look-up first in the search panel, a search that refuses
// without a four-character outlet code, and the grid written to a worksheet file. The grid
// base's save, new and delete are not offered.
class OutletTally : public TfrmZZI090 {
    Q_OBJECT
public:
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QPushButton* bbtExcel;

    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_search_upjang_codeClick(QObject* sender);
    virtual void bbtExcelClick(QObject* sender);

protected:
    OutletTally(QWidget* parent, const QString& formName, const QString& caption);

    // Shows "영업장이 선택되지 않았습니다. 확인하시기 바랍니다." and ends the handler silently
    // unless the outlet field holds four characters.
    void requireOutlet();
    // A read-only number column of the grid with thousands separators.
    void addNumberColumn(const QString& field, const QString& title, int width);

    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
    // Each time the screen is shown (its tab brought forward again too): the screen's own
    // conditions set afresh.
    virtual void FormShow() {}
    void showEvent(QShowEvent* event) override;
};
