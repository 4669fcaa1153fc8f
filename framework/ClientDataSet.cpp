/*
 * Copies a provider query's result into the set, so the query is closed again before the change
 * handler hears of the new records.
 */
#include "framework/ClientDataSet.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"

void ClientDataSet::open() {
    if (!m_provider) throw DbError(QStringLiteral("데이터셋에 연결된 쿼리가 없습니다."));
    // Drops the old records first: if the query throws, nothing stale stays.
    close();
    m_provider->open();
    RecordSet::operator=(*m_provider);  // the records are shared until either side changes
    m_provider->close();
    setActive(true);
    first();
    changed();
}

void ClientDataSet::close() {
    const bool wasActive = isActive();
    clear();
    setActive(false);
    if (wasActive) changed();
}

void ClientDataSet::changed() const {
    if (m_changed) m_changed();
}
