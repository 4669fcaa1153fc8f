#pragma once
#include "framework/ZZI020.h"
#include "framework/data/StoredProc.h"
#include <functional>

class MaskEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

// 스키 시즌/비표 등록: the day calendar (ZX020MS). A search lists the days of a period; the day
// shown in the panel is saved (inserted or updated) or deleted one at a time, and a day not yet
// in the calendar is added by typing its date and saving. The mark (비표) is typed or chosen in
// a picker of the mark alphabet.
//
// Users of the special level 77 may search any period, change a day's season and holiday
// class, and have the marks of the next ten days drawn at random; everybody else sees the
// period up to the day the screen was opened and changes only marks (a save of a stored day
// writes its mark alone).
class TfrmJEI060 : public TfrmZZI020 {
    Q_OBJECT
public:
    explicit TfrmJEI060(QWidget* parent = nullptr);

    // search
    MaskEdit* med_caln_date_from;
    MaskEdit* med_caln_date_to;

    // entry panel
    MaskEdit* med_caln_date;
    QLineEdit* edt_yoil_code;
    QPushButton* bbt_yoil_code;
    QLabel* lbl_yoil_name;
    QLineEdit* edt_ski_menu_item1;
    QPushButton* bbt_ski_menu_item1;
    QLabel* lbl_ski_menu_item1_name;
    QLineEdit* edt_ski_menu_item2;
    QPushButton* bbt_ski_menu_item2;
    QLabel* lbl_ski_menu_item2_name;
    QLineEdit* edt_ski_secret_code;
    QPushButton* bbtCreateCode;  // " 비표 생성" (level 77)
    QLabel* lblCreateCodeNote;

    // mark picker
    QGroupBox* grb_secret_mark_view;
    DataGrid* rgr_Grid;
    QLabel* stc_mark;  // the chosen character, large
    QPushButton* bbtSecretOK;
    QPushButton* bbtSecretClose;

    StoredProc dbxstdProc;     // PR_JEI060_01: a day
    StoredProc prcSecretCode;  // PR_JEI060_02: a day's mark

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtDeleteClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void rgrGridRowChange(int row);
    virtual void med_caln_dateKeyDown(int& key);
    virtual void med_caln_date_fromKeyDown(QWidget* sender, int& key);
    virtual void edt_codeKeyDown(QLineEdit* sender, int& key);
    virtual void bbt_codeClick(QObject* sender);
    virtual void edt_ski_secret_codeKeyDown(int& key);
    virtual void rgr_GridCellChange();
    virtual void bbtSecretOKClick(QObject* sender);
    virtual void bbtSecretCloseClick(QObject* sender);
    virtual void bbtCreateCodeClick(QObject* sender);

    // The picker's 66 cells: the alphabet six to a row, the last four cells empty.
    void FillSecretMarkGrid();
    // The level-77 functions as decided when the screen was created.
    bool isSpecialUser() const { return m_specialUser; }
    // The character of the picker's current cell, which 확 인 takes.
    const QString& chosenMark() const { return m_chosenMark; }

    // The 62 characters a mark is drawn from: the keyboard rows, digits first.
    static const QString& SecretMarkAlphabet();
    // Ten distinct marks drawn with draw(62) (an index into the alphabet, each equally likely);
    // a repeated draw is discarded, and after 1001 draws the marks not drawn stay empty.
    static QStringList DrawSecretMarks(const std::function<int(int bound)>& draw);
    // The confirmation of drawn marks: each day "yyyy-mm-dd  :  mark" on a line under a banner.
    static QString SecretCodeListText(const QStringList& days, const QStringList& marks);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    struct CodeField {
        QLineEdit* edit;
        QPushButton* help;
        QLabel* name;
        const char* helpType;
        const char* group;
        QWidget* next;
    };

    void buildSearchPanel();
    QWidget* buildEntryPanel();
    QGroupBox* buildMarkPicker(QWidget* parent);
    void buildGrid();
    const CodeField* codeField(const QObject* control) const;
    void applyLevel(bool special);
    QString entryDate();
    static bool isStoredDay(const QString& date);
    void searchAgainFrom(const QString& date);
    void saveSecretMarks(const QStringList& days, const QStringList& marks);
    void chooseMark();

    QList<CodeField> m_codeFields;
    bool m_specialUser = false;
    QString m_chosenMark;
};

// Today plus n days as "yyyymmdd".
QString CalendarDateAfter(int days);
