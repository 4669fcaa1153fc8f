#pragma once
#include "framework/ZZS010.h"
#include <array>

class DataGrid;
class MaskEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QRadioButton;

// 유형별 매출 조회: the sales lines of a period totalled by the menu-type tree, for one department
// (all its outlets) or one outlet: either per bucket of large types or along one path through the
// large, middle and small types. The screen writes nothing.
class TfrmJCS130 : public TfrmZZS010 {
    Q_OBJECT
public:
    explicit TfrmJCS130(QWidget* parent = nullptr);

    // Which totals a search runs.
    enum class TypeQuery { ThreeBuckets, EightBuckets, TypePath };
    // "All large types" (the large list on "[선택안함]") totals per bucket: three fixed buckets for
    // the hotel F&B department 0034, the eight chosen large types for any other; otherwise the
    // chosen path.
    static TypeQuery ChooseTypeQuery(bool allLargeTypes, const QString& department);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QRadioButton* rdb_deptinfo;
    QRadioButton* rdb_upjanginfo;
    QLabel* lbl_04;
    QComboBox* cmb_choiceinfo;
    QComboBox* cmb_FGubun;
    QComboBox* cmb_MGubun;
    QComboBox* cmb_TGubun;
    QGroupBox* grp_gubun;
    std::array<QCheckBox*, 8> chk_gubun;  // chk_gubun_1 .. chk_gubun_8
    QCheckBox* chk_Detail;
    DataGrid* rgr_Grid;
    QPushButton* bbtExcel;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    virtual void rdb_deptinfoClick(QObject* sender);
    virtual void rdb_upjanginfoClick(QObject* sender);
    virtual void cmb_choiceinfoChange(QObject* sender);
    virtual void cmb_FGubunChange(QObject* sender);
    virtual void cmb_MGubunChange(QObject* sender);
    virtual void chk_DetailClick(QObject* sender);

    // The type lists from the given level down: 1 large (for a new department or outlet), 2 middle
    // (for a new large type), 3 small (for a new middle type).
    void LoadTypeCodes(int level);
    void RelabelTypeChecks();
    void LoadTypeSales();

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void buildSearchPanel();
    void buildGrid();
    void chooseMode(bool departments);
    bool departmentMode() const;
    QString chosenCode() const;
    QString departmentOfChoice() const;
    bool allLargeTypes() const;
    QStringList typeItems(int level, const QString& prefix) const;

    int m_taxGroup = -1;
    bool m_found = false;
};
