#pragma once
#include "framework/data/RecordSet.h"
#include <functional>

class SqlQuery;

// The records a dataset grid shows. open() runs its provider query, keeps the result and closes
// the query again, so that the query is free for its next use:
//
//   qryGrid.setSql(...);
//   qryGrid.setParam("UPJANG_CODE", code);
//   cdsGrid.open();        // the grid bound to cdsGrid shows the records
//
// close() drops the records and keeps the fields.
class ClientDataSet : public RecordSet {
public:
    explicit ClientDataSet(SqlQuery* provider = nullptr) : m_provider(provider) {}

    void setProvider(SqlQuery* provider) { m_provider = provider; }
    SqlQuery* provider() const { return m_provider; }

    void open();  // throws DbError; the set stays closed when the query fails
    void close();

    // Runs after every open and close: the base screens refresh their grid there.
    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

private:
    void changed() const;

    SqlQuery* m_provider;
    std::function<void()> m_changed;
};
