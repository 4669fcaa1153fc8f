#pragma once
#include "framework/ZZI090.h"
#include "framework/data/StoredProc.h"

class NumberEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;

// 시즌권 요금 등록: the season-pass prices of a season year, a row per member type, sale phase,
// pass year and club flag with the adult and child price of each pass kind under the kind's
// title. Prices are changed in the grid and saved row by row (F2); a season year without prices
// is started from the year before; 일괄수정등록 opens the panel that prices a pass year or the
// club rows from their base rows less discount amounts; Excel writes the grid to a worksheet.
class TfrmJBI096 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJBI096(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_SeasonYear;
    QComboBox* cmb_Chasu;
    QLineEdit* edt_YearNum;
    QCheckBox* ChkDongHo;

    QPushButton* bbtExcel;
    QPushButton* bbt_NewPan;

    // batch panel
    QFrame* panTotUpdate;
    QLineEdit* edt_YearNumUpdate;
    NumberEdit* edt_net_yearamt1;  // 통합권, 주중권, 야심권
    NumberEdit* edt_net_yearamt2;
    NumberEdit* edt_net_yearamt3;
    NumberEdit* edt_net_donghoamt1;
    NumberEdit* edt_net_donghoamt2;
    NumberEdit* edt_net_donghoamt3;
    QPushButton* bbt_YearNumUpdate;
    QPushButton* bbt_DongHoUpdate;
    QPushButton* bbt_PanEnd;

    StoredProc prcInsert;  // PR_JBI096_01 for starting a season year

    // Runs when the screen is first shown: the season year and the list of sale phases.
    virtual void FormShow();

    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    virtual void bbt_NewPanClick(QObject* sender);
    virtual void bbt_YearNumUpdateClick(QObject* sender);
    virtual void bbt_DongHoUpdateClick(QObject* sender);
    virtual void bbt_PanEndClick(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    QWidget* buildBatchPanel(QWidget* parent);
    void startSeasonYear();
    void applyBatch(const QString& gubun, const QString& yearNum, const QList<NumberEdit*>& amounts);
    void closeBatchPanel();

    QString m_seasonYear;  // of the last search
    bool m_shown = false;
};

extern TfrmJBI096* frmJBI096;
