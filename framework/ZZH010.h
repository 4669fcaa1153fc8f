#pragma once
#include "framework/ZZH000.h"
#include "framework/data/SqlQuery.h"

// The dialog base with a search bar: panSearch on top, ending in the search button "조회(F3)",
// and the query qryQuery on the shared connection. The search template stops silently while the
// button is hidden or disabled.
//
// panSearch has a row layout ending in bbtSearch: a window inserts its conditions in front.
class TfrmZZH010 : public TfrmZZH000 {
    Q_OBJECT
public:
    explicit TfrmZZH010(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZH010"));

    QFrame* panSearch;
    QPushButton* bbtSearch;
    SqlQuery qryQuery;

    virtual void bbtSearchClick(QObject* sender);
};
