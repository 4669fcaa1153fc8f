#pragma once
#include "framework/ZZH010.h"
#include "framework/data/RecordSet.h"

class DataGrid;

// The menu types of one outlet as three linked lists: large types (codes of two characters),
// the middle types (four) of the current large type and the small types (six) of the current
// middle type. The outlet comes in helpSearchText. A choice leaves the large type and, where
// the current type has them, its middle and small types in the six result slots (codes in
// slots 1 to 3, names in helpSearchText and slots 5 and 6) and sets helpTreeChosen; closing
// clears it. OpenMenuTypeHelp opens it through createMenuTypeWindow().
class TfrmJZH003 : public TfrmZZH010 {
    Q_OBJECT
public:
    explicit TfrmJZH003(QWidget* parent = nullptr);

    DataGrid* rgrGrid1;  // 대분류
    DataGrid* rgrGrid2;  // 중분류
    DataGrid* rgrGrid3;  // 소분류

    const QString& outletCode() const { return m_outlet; }

    void FormCreate() override;
    // Reads the outlet's types and lists its large types. A database error is reported and
    // travels on.
    void loadTypes();

    void bbtOKClick(QObject* sender) override;
    void bbtCloseClick(QObject* sender) override;
    virtual void rgrGrid1RowChange();
    virtual void rgrGrid2RowChange();
    virtual void rgrGrid3RowChange();

private:
    void fillLevel(DataGrid* grid, int length, const QString& prefix);
    void choose();

    QString m_outlet;
    RecordSet m_types;  // every type of the outlet
    QString m_largeCode, m_middleCode, m_smallCode;
    bool m_middleShown = false;  // rgrGrid2 lists the middle types of m_largeCode
    bool m_smallShown = false;   // rgrGrid3 lists the small types of m_middleCode
};

// The menu-type window for the outlet in helpSearchText, its lists filled. A database error
// travels on to the caller.
TfrmJZH003* createMenuTypeWindow();
