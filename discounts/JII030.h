#pragma once
#include "framework/ZZI020.h"
#include "framework/data/StoredProc.h"

class DataGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TicketPrinter;

// 패키지/할인권/교환권 쿠폰발행 및 출력: the coupon ranges of a package (or of every package of a
// package master), the single coupons of the chosen range with a print and a sale flag, the
// package's contents, and the tickets printed on a BOCA or a Star TSP700 printer at the
// workstation's serial port. The sale flags are saved together; printing stores nothing.
class TfrmJII030 : public TfrmZZI020 {
    Q_OBJECT
public:
    explicit TfrmJII030(QWidget* parent = nullptr);

    QLineEdit* edt_pkg_master_no;  // a package number, or a package master's number
    QPushButton* bbt_pkg_master_no;
    QLabel* lbl_pkg_master_no;
    QLineEdit* edt_search_pakage_no;  // kept hidden; its label carries the ticket title
    QPushButton* bbt_search_pakage_no;
    QLabel* wlbl_search_pakage_name;
    DataGrid* rgr_Grid1;  // coupons of the range
    DataGrid* rgr_Grid2;  // contents of the package (hidden)
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QComboBox* cbbComPort;
    QComboBox* cbbComRate;
    QGroupBox* RdGPrint;
    QRadioButton* rbBoca;
    QRadioButton* rbTsp700;
    QPushButton* bbtPrint;
    QPushButton* bbtallprint;
    QPushButton* bbtallsale;
    TicketPrinter* comComPort;
    StoredProc prcProc;  // PR_JII030_01

    void FormCloseQuery(bool& canClose) override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void bbtCloseClick(QObject* sender) override;
    virtual void bbtPrintClick(QObject* sender);
    virtual void bbtallprintClick(QObject* sender);
    virtual void bbtallsaleClick(QObject* sender);
    virtual void bbt_pkg_master_noClick(QObject* sender);
    virtual void rgrGridRowChange(int row);

    void LoadRangeCoupons(const QString& packageNo, const QString& from, const QString& to);
    void LoadPackageContents(const QString& packageNo);
    void PrintTicketsBoca();
    void PrintTicketsStar();

    // True while a print run waits for the printer: searching, saving, printing again and
    // closing wait until it ends.
    bool isPrinting() const { return m_printing; }

private:
    struct Item {
        QString outlet;
        QString name;
        QString quantity;
    };
    QList<Item> items() const;
    QStringList couponsToPrint() const;
    QString validUntil() const;
    void refuseWhilePrinting() const;
    void applyPortSettings();

    QString m_couponsPackage;   // the package whose coupons rgr_Grid1 holds
    QString m_contentsPackage;  // the package whose contents rgr_Grid2 holds
    bool m_printing = false;
};
