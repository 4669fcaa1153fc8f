#pragma once
#include "analysis/ReportLauncher.h"
#include "framework/ZZI090.h"
#include "framework/ZZS010.h"
#include "framework/ZZS040.h"
#include <QList>
#include <QObject>

class DataGrid;
class MaskEdit;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class TPopupBtn;

// The report launchers: screens that collect a few conditions and show a report of the report
// server with them. Each launcher is a line of data (LauncherDefinition); the four screen kinds below
// build its conditions, check them and open its report.

// The values a launcher sends, each in the place its report expects it.
// Class is the choice 전체 / 대인 / 소인 ("", "1", "2").
enum class LauncherValue { From, To, Outlet, Choice, Number, Class };

struct LauncherOutlet {
    const char* caption = nullptr;        // none: the launcher has no outlet
    const char* buttonVariant = nullptr;  // outlet list of the help button; none: a pick button
    const char* keyVariant = nullptr;     // outlet list of F1 and Enter in the field; none: Enter moves on
    bool digitsOnly = false;
    const char* code = nullptr;           // the outlet the field starts with, and its name
    const char* name = nullptr;
    bool fixed = false;                   // field and button disabled
    QStringList pickSql = {};             // the pick button's rows (code, name); :EMP_NO the user
    bool required = false;                // an empty outlet is refused
};

enum class ChoiceList { Items, DiscountClasses, CardClasses };

struct LauncherChoice {
    const char* caption = nullptr;  // none: no choice
    const char* name = nullptr;     // the combo's object name
    ChoiceList list = ChoiceList::Items;
    QStringList items = {};         // ChoiceList::Items: shown with none chosen
};

// A column of a launcher's own grid.
enum class CellKind { Text, Centre, Number, Amount };  // Amount: thousands separators
struct LauncherColumn {
    const char* field;
    const char* title;
    int width;
    CellKind kind = CellKind::Centre;
};

// The grid a launcher fills before it opens its report: its statement binds the two dates, the
// outlet (UPJANG_CODE) and the user (EMP_NO), as far as it names them.
struct LauncherGrid {
    QString sql = {};
    const char* fromParam = "SALE_DATE1";
    const char* toParam = "SALE_DATE2";
    QList<LauncherColumn> columns = {};
};

struct LauncherDefinition {
    const char* programId;
    const char* reportName;
    QList<LauncherValue> values = {};
    // The conditions from left to right (From stands for both dates); empty: as in values.
    QList<LauncherValue> panel = {};
    ReportServer server = ReportServer::Main;
    ParamLayout layout = ParamLayout::Standard;

    const char* dateCaption = nullptr;
    bool yesterday = false;         // the dates start at yesterday, not today
    bool datesAtCreation = false;   // set once when the screen is made, not when it is first shown

    LauncherOutlet outlet = {};
    LauncherChoice choice = {};
    const char* numberCaption = nullptr;  // a number of BB010MS (code look-up 49)

    // The report shown instead when the choice reads exactly choiceText.
    const char* choiceText = nullptr;
    const char* choiceReport = nullptr;

    int autoAdjust = 0;  // viewer settings before the report opens; -1 leaves the viewer alone
    int zoomRatio = 90;

    LauncherGrid grid = {};
};

// The conditions of a launcher in its search panel, made from its definition.
class LauncherConditions : public QObject {
    Q_OBJECT
public:
    LauncherConditions(const LauncherDefinition& definition, QWidget* screen, QWidget* searchPanel);

    const LauncherDefinition& definition;
    MaskEdit* med_from_sale_date = nullptr;
    MaskEdit* med_to_sale_date = nullptr;
    QLineEdit* edt_upjang_code = nullptr;
    QPushButton* bbt_upjang_code = nullptr;  // help button
    TPopupBtn* sbt_upjang_code = nullptr;    // pick button
    QWidget* upjangName = nullptr;           // lbl_upjang_name, or the read-only edt_upjang_name beside a pick button
    QComboBox* choice = nullptr;
    QLineEdit* edt_member_no = nullptr;
    QPushButton* bbt_member_no = nullptr;
    QLabel* lbl_member_name = nullptr;
    QRadioButton* rbt_all = nullptr;
    QRadioButton* rbt_adult = nullptr;
    QRadioButton* rbt_child = nullptr;

    // What the screen does when it is first shown: the dates (unless set at creation) and the
    // lists read from the database.
    void FormShow();
    // F1 and Enter in a field with a look-up; true when the key was used.
    bool keyPress(QWidget* field, QKeyEvent* event);

    // The values in the report's order, once the conditions are usable: valid dates, an outlet
    // where one is required, no brackets. Otherwise the user is told and the handler ends.
    QStringList checkedValues() const;
    QString reportAddress() const;
    QString reportParams(const QStringList& values) const;
    void openReport(ReportViewer* viewer, const QStringList& values) const;

    // The grid's statement with its conditions bound.
    void bindGrid(SqlQuery& query) const;
    // The grid's columns, as definition.grid lists them.
    void addGridColumns(DataGrid* grid) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addDates(QWidget* panel);
    void addOutlet(QWidget* panel);
    void addChoice(QWidget* panel);
    void addNumber(QWidget* panel);
    void addClassChoice(QWidget* panel);
    void setDates();
    void fillClassList();
    void lookUpOutlet(int& key, const char* variant);
    void lookUpNumber(int& key);
    void pickOutlet();
    QString value(LauncherValue which) const;
};

// A launcher on the report-viewer base: the report fills the screen.
class ViewerLauncher : public TfrmZZS040 {
    Q_OBJECT
public:
    ViewerLauncher(QWidget* parent, const LauncherDefinition& definition);
    LauncherConditions* conditions;
    void bbtSearchClick(QObject* sender) override;

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
};

// A launcher on the grid base: its search fills the grid and opens the report in a viewer that
// covers the grid. Cancel (F8) comes before the next search.
class CoveredGridLauncher : public TfrmZZI090 {
    Q_OBJECT
public:
    CoveredGridLauncher(QWidget* parent, const LauncherDefinition& definition);
    LauncherConditions* conditions;
    ReportViewer* Rdviewer401;
    void bbtSearchClick(QObject* sender) override;

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
};

// A launcher on the plain work screen, with its own search button "조   회".
class PlainLauncher : public TfrmZZI000 {
    Q_OBJECT
public:
    PlainLauncher(QWidget* parent, const LauncherDefinition& definition);
    LauncherConditions* conditions;
    QFrame* panSearch;
    QPushButton* bbtSearch;
    ReportViewer* Rdviewer401;
    virtual void bbtSearchClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
};

// A launcher on the search base that lists its own rows in the work area; the report opens in a
// narrow strip on the button bar. Print and preview are hidden.
class GridLauncher : public TfrmZZS010 {
    Q_OBJECT
public:
    GridLauncher(QWidget* parent, const LauncherDefinition& definition);
    LauncherConditions* conditions;
    DataGrid* rgrGrid;
    ReportViewer* Rdviewer401;
    void bbtSearchClick(QObject* sender) override;

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
};
