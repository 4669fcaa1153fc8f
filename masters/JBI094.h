#pragma once
#include "framework/ZZI090.h"

class QLabel;
class QLineEdit;

// 패키지 구성 내역 조회: every component row of a package outlet's packages in one season (or
// only those of one component outlet), with the POS menu group of each package. Amounts are
// changed in the grid and saved through PR_JBI094_01, whose parameters are found by name.
class TfrmJBI094 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJBI094(QWidget* parent = nullptr);

    QLineEdit* edt_Pkg_upjang_code;
    QPushButton* bbt_Pkg_upjang_code;
    QLabel* lbl_Pkg_upjang_name;
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_upjang_code;
    QLabel* lbl_upjang_name;
    QLineEdit* edt_MenuName;
    QLineEdit* edt_PkgSeason;
    QPushButton* bbt_Season_Search;
    QLabel* wlb_Pkg_Season;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    virtual void edt_Pkg_upjang_codeKeyDown(int& key);
    virtual void bbt_Pkg_upjang_codeClick(QObject* sender);
    virtual void edt_upjang_codeKeyDown(int& key);
    virtual void bbt_upjang_codeClick(QObject* sender);
    virtual void bbt_Season_SearchClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void buildLayout();
    void pick(const QString& mode, QLineEdit* edit, QLabel* label);
    void outletKeyDown(int& key, const QString& variant, QLineEdit* edit, QLabel* label);

    QString m_season;  // of the last search: the rows shown belong to it
};
