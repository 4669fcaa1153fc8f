#pragma once
#include "framework/ZZI020.h"
#include "framework/data/StoredProc.h"

class QLabel;
class QLineEdit;

// 메뉴 유형 등록: the three-level tree of menu types of each outlet (large 2, middle 4, small 6
// characters; a lower code begins with its parent's). Four lists side by side: the outlets that
// have types, the large types of the outlet, the middle types of the large type and the small
// types of the middle type; the entry panel shows the current type of each level. After 조회
// only the names can be changed; 신규 takes new codes. 삭제 deletes the lowest type shown.
class TfrmJBI030 : public TfrmZZI020 {
    Q_OBJECT
public:
    explicit TfrmJBI030(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;

    // entry
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_help_upjang_code;
    QLabel* lbl_upjang_name;
    QLineEdit* edt_type_code_1;
    QLineEdit* edt_type_code_1_name;
    QLineEdit* edt_type_code_2;
    QLineEdit* edt_type_code_2_name;
    QLineEdit* edt_type_code_3;
    QLineEdit* edt_type_code_3_name;

    // lists: rgrGrid (outlets, the base's) and the three levels
    DataGrid* rgrFGrid;
    DataGrid* rgrMGrid;
    DataGrid* rgrTGrid;
    SqlQuery qryFGrid;
    SqlQuery qryMGrid;
    SqlQuery qryTGrid;
    ClientDataSet cdsFGrid{&qryFGrid};
    ClientDataSet cdsMGrid{&qryMGrid};
    ClientDataSet cdsTGrid{&qryTGrid};

    StoredProc dbxstdProc;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtDeleteClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void rgrGridRowChange(int row);
    virtual void rgrFGridRowChange(int row);
    virtual void rgrMGridRowChange(int row);
    virtual void rgrTGridRowChange(int row);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);
    virtual void edt_upjang_codeKeyDown(int& key);
    virtual void bbt_help_upjang_codeClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    struct Level {
        QLineEdit* code;
        QLineEdit* name;
        int length;
        const char* codeCaption;  // "소분류코드"
        const char* nameCaption;  // "소분류 명"
        const char* nameShort;    // "소분류명", in the empty-name question
    };

    void buildLayout();
    DataGrid* addList(QWidget* parent, const QString& name, const QString& codeTitle, const QString& nameTitle);
    void openList(ClientDataSet& list, const QString& typePrefix, int length);
    void closeList(ClientDataSet& list);
    void ShowTypesInEntry();
    void ClearEntryFields();
    void ValidateTypeCodes();
    void checkLevel(const Level& level, const Level* parent);
    void setKeyFieldsEnabled(bool on);
    void listKeyDown(DataGrid* grid, int* key);
    static int currentRowOf(const DataGrid* grid);

    QList<Level> levels() const;  // large, middle, small
    QString m_outlet;             // of the current outlet row
    QString m_largeCode;
    QString m_middleCode;
};
