#pragma once
#include "framework/ZZI010.h"
#include "framework/data/StoredProc.h"
#include <QList>

class DataGrid;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;

// 영업장별 목표 설정 등록: per outlet and month of a fiscal year (July to June) the targets of
// net sales, users and visitors (JH010MS) beside what the outlet actually sold (IA010MS). One
// record per outlet, three lines high (target, actual, comparison), in thirteen column groups:
// the twelve months and the period total. The view is the whole fiscal year or one quarter.
//
// Only the target line of the months can be edited; the comparisons, period totals and the
// footer follow every edit. The save writes the months whose targets differ from those the
// grid was filled with or last saved, one call of PR_JHI010_01 each, all in one transaction; a
// target that stands as shown or saved goes empty, so the stored one stays.
class TfrmJHI020 : public TfrmZZI010 {
    Q_OBJECT
public:
    explicit TfrmJHI020(QWidget* parent = nullptr);

    QComboBox* cmb_search_account_year;
    QComboBox* cmb_search_saup_gubun;
    QLabel* pan1;
    DataGrid* rgr_Grid;
    QFrame* panGauge;
    QProgressBar* gauGauge;
    QPlainTextEdit* Memo1;
    QPushButton* bbtAdd;
    QPushButton* bbtExcel;
    StoredProc dbxstdProc;

    void FormCreate() override;
    // Either combo: the title line and the month groups of the view.
    virtual void cmb_search_saup_gubunChange(QObject* sender);
    void bbtSearchClick(QObject* sender) override;
    virtual void bbtAddClick(QObject* sender);
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    virtual void rgr_GridBeforePost(int row);
    virtual void rgr_GridDataChanged(int row);

    void LoadTargetYear();
    void LoadTargetQuarter();
    void ResetTargetFooters();
    void ComputeRowAchievement();
    void ComputeFooterAchievement();

    // The grid's column of a figure on a line of a group (months 0-11 from July, 12 the period).
    enum Figure { Sales, Users, Visitors };
    enum Line { Target, Actual, Comparison };
    static constexpr int kGroups = 13;
    static constexpr int kPeriodGroup = 12;
    static int figureColumn(int group, Figure figure, Line line);

private:
    void buildLayout();
    void buildGrid();
    void buildButtonBar();
    int fiscalYear() const;
    int quarter() const;  // 0 for the whole year, else 1-4
    QList<int> monthsOfView() const;
    // Reads targets and actual figures per outlet and month and fills the grid: the sales lines
    // dated from linesFrom up to (not including) linesUntil, the targets of the months of the view.
    void loadTargets(const QString& linesFrom, const QString& linesUntil);
    void fitOutletColumn();
    RecordSet emptyRecords() const;  // fields as the grid's columns
    QList<QVariant> zeroRecord(const QString& outletInfo) const;
    void setGauge(int percent);
    void normaliseTargets(int row);
    // Keeps the targets of the records the grid now holds as they are shown.
    void keepShownTargets();

    // Per record, the targets as the grid was filled with them or as the last save stored them
    // (index 3 * month + figure, month 0 = July): the save writes those that differ now and spares
    // every stored target the grid may not show, or that the user left alone or typed back.
    QList<QList<qint64>> m_shownTargets;
    int m_groupIds[kGroups] = {};
};
