#pragma once
#include "framework/Form.h"
#include "framework/data/RecordSet.h"
#include "framework/data/SqlQuery.h"
#include <QPointer>
#include <QToolButton>

class Database;
class DataGrid;
class QComboBox;
class QFrame;
class QLineEdit;
class StatusPanels;
class StoredProc;

// Where the code search window opens: centred on the screen, or at the top left or top right of
// the client area of the button's parent.
enum TDialogAlign { daCenter, daTopLeft, daTopRight };

// The modal results the button reports.
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

// The look-up button a screen places beside a code field: a click lists the rows of its
// statement in the code search window, where the user may filter by one column and picks a row.
// Then the button's OnClick fires, in which the screen reads ModalResult and ReturnValue:
//
//   sbtOutlet->SQL = {"SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS", " WHERE USE_YN = 'Y'"};
//   sbtOutlet->ColumnTitles = {"영업장코드", "영업장명"};
//   connect(sbtOutlet, &TPopupBtn::OnClick, this, [this] {
//       if (sbtOutlet->ModalResult == mrOk) edtOutlet->setText(sbtOutlet->ReturnValue[0].trimmed());
//   });
//
// Connect to OnClick, not to clicked(): clicked() comes before the window.
class TPopupBtn : public QToolButton {
    Q_OBJECT
public:
    explicit TPopupBtn(QWidget* parent = nullptr);

    QStringList ColumnTitles;   // titles of the grid columns, in column order
    QStringList ColumnWidths;   // display widths in characters; "0" hides a column, and columns
                                // beyond the list are hidden (an empty list shows them all)
    QPointer<QObject> DataSource;   // kept for the screen; not used by the click
    TDialogAlign ReferDialogAlign = daCenter;
    QStringList SQL;            // the statement to list, one clause a line
    QStringList LinkSQL;        // kept for the screen; not used by the click
    QStringList ReturnValue;    // after a click: the chosen row's values by column, " " for NULL
    QPointer<QWidget> LinkControl;  // kept for the screen; not used by the click
    int ModalResult = mrNone;   // the window's result after the last click
    NamedValues Params;         // values of the statement's parameters
    Database* SQLConnection = nullptr;  // the connection of the window's query; the shared one when null

    // Kept for the screen; setting one clears the other. Not used by the click.
    SqlQuery* ReferQuery() const { return m_referQuery; }
    void setReferQuery(SqlQuery* query);
    StoredProc* ReferStored() const { return m_referStored; }
    void setReferStored(StoredProc* proc);

    // What a click does: the window, the results, then OnClick.
    void Click();

signals:
    void OnClick();

private:
    SqlQuery* m_referQuery = nullptr;
    StoredProc* m_referStored = nullptr;
};

// The code search window of TPopupBtn: the rows of the handed-over statement, a column to
// search in and the text to find there, OK and cancel.
class TfrmPopupWnd : public Form {
    Q_OBJECT
public:
    explicit TfrmPopupWnd(QWidget* parent = nullptr);

    QFrame* PanelToolbar;
    QWidget* DBNavigator;  // first, prior, next, last
    QToolButton* SpeedButtonOk;
    QToolButton* SpeedButtonCancel;
    QToolButton* SpeedButtonRetrieve;
    QFrame* PanelFind;
    QComboBox* ComboBox;  // the column searched, by title
    QLineEdit* Edit;      // the text searched for
    QFrame* PanelForm;
    DataGrid* DBGrid;
    StatusPanels* PanelStatus;
    SqlQuery qryPopup;
    RecordSet cdsPopup;

    // Handed over by the button.
    QStringList SQLLines;
    QStringList ColumnTitles;
    QStringList ColumnWidths;

    // Opens the statement with the parameter values and shows its rows (throws DbError).
    void open(const NamedValues& params);
    // The statement's rows whose column chosen in ComboBox holds the text of Edit.
    void search();
    // The current row's values by column, " " for NULL; a " " for every column without a row.
    QStringList currentValues() const;

    virtual void FormShow();
    virtual void SpeedButtonOkClick();
    virtual void SpeedButtonCancelClick();
    virtual void SpeedButtonRetrieveClick();
    virtual void cdsPopupAfterOpen();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runQuery(const QString& sql);
    bool handleKey(QObject* watched, int key, Qt::KeyboardModifiers modifiers);

    NamedValues m_params;  // by upper-case name
};
