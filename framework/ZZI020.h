#pragma once
#include "framework/ClientDataSet.h"
#include "framework/ZZI010.h"

class DataGrid;
class QToolButton;

// The input screen with a list: the read-only grid rgrGrid at the bottom of panMain shows the
// records of cdsGrid (whole rows selected), which open() fills from qryGrid; a screen puts its
// entry fields above the grid (insert them at the top of panMain's layout). The record buttons
// move cdsGrid while it is open; bbtAdd "신규(F4)" and bbtDelete "삭제(F9)" are templates with
// the hot keys F4 and F9.
class TfrmZZI020 : public TfrmZZI010 {
    Q_OBJECT
public:
    explicit TfrmZZI020(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZI020"),
                        Qt::WindowFlags flags = {});

    QToolButton* sbtFirst;
    QToolButton* sbtPrior;
    QToolButton* sbtNext;
    QToolButton* sbtLast;
    QPushButton* bbtAdd;
    QPushButton* bbtDelete;
    DataGrid* rgrGrid;
    SqlQuery qryGrid;
    ClientDataSet cdsGrid{&qryGrid};

    virtual void bbtAddClick(QObject* sender);
    virtual void bbtDeleteClick(QObject* sender);
    virtual void sbtFirstClick(QObject* sender);
    virtual void sbtPriorClick(QObject* sender);
    virtual void sbtNextClick(QObject* sender);
    virtual void sbtLastClick(QObject* sender);
};
