#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class DataGrid;
class QWidget;

// The key of the stored records a screen saves: the table, the columns its save procedure
// updates or deletes by, and where the screen shows each of them. A screen declares it once, in
// its constructor:
//
//   RecordKey::inGrid(this, rgrGrid, u"JM010MS"_s,
//                     {{u"SALE_DATE"_s, u"SALE_DATE"_s}, {u"PLACE_GUBUN"_s, u"PLACE_GUBUN"_s}, ...});
//   RecordKey::inEntry(this, rgrGrid, u"JC030MS"_s,
//                      {{u"MEMBER_NO"_s, u"MEMBER_NO"_s, edt_member_no}, {u"SEQ"_s, u"SEQ"_s, edt_seq}});
//
// In a grid the rows are the records; in an entry panel the fields show the record of the list's
// current row. A part names the table's column, the grid (or list) column that shows it and,
// where the clerk types it somewhere else than into the grid's cell, that field.
//
// The rule the bases keep with it: the key of a stored record may be changed only to a key no
// other record has. A save that would move a stored record's key onto another stored record (or
// onto another row of the same grid) would overwrite or delete that record; it is refused with
// one message, before anything is written, and the screen keeps what it shows so that the clerk
// can correct the key and save again. A key no record has does what the screen's save does with
// any key.
class RecordKey : public QObject {
    Q_OBJECT
public:
    struct Part {
        QString column;            // the table's column
        QString gridField;         // the column of the grid (or list) that shows it; none: a value
                                   // the whole grid shares (the search's outlet, say), which read gives
        QWidget* field = nullptr;  // the entry field the clerk types it into, if not the grid's cell
        // How the field's value reads as the column holds it (none: the field's text, a date
        // field's digits).
        std::function<QString()> read = {};
    };

    // The rows of grid are the records.
    static RecordKey* inGrid(QObject* screen, DataGrid* grid, const QString& table, const QList<Part>& parts);
    // The entry fields show the record of list's current row.
    static RecordKey* inEntry(QObject* screen, DataGrid* list, const QString& table, const QList<Part>& parts);
    // The keys a screen declared, in the order it declared them.
    static QList<RecordKey*> of(const QObject* screen);

    // The refusal's text for a key: one line saying why, then the key's values.
    static QString refusalText(const QStringList& values);

    const QString& table() const { return m_table; }
    const QList<Part>& parts() const { return m_parts; }
    QStringList columns() const;
    // The grid whose rows are the records, or the list whose current row the entry shows.
    DataGrid* grid() const { return m_grid; }
    bool isEntry() const { return m_entry; }

    // ---- a grid of records
    // The key every numbered row (RowID) shows now is its stored record's. fresh: rows remembered
    // before are forgotten first (a new search).
    void rememberRows(bool fresh);
    struct Row {
        double rowId = 0;    // 0: a row that is not numbered (never a stored record)
        QStringList cells;   // one per grid column
    };
    // A row of the grid as it stands now.
    Row gridRow(int row) const;
    // Refuses when a row of a stored record shows a key that another stored record has, or
    // that another row of the grid shows: the message, the row made current, and the handler
    // ends silently.
    void refuseMovedRows(const QList<Row>& rows) const;

    // ---- an entry panel
    // The fields now show a stored record: its key is what they show.
    void showStored();
    // The fields show no stored record (a new one, or nothing).
    void showNone() { m_shown.clear(); }
    // Refuses when the fields show a stored record whose key was typed over with another stored
    // record's: the message, the focus on the first key field, and the handler ends silently.
    void refuseMovedEntry() const;
    // Every entry key of the screen.
    static void refuseMovedEntries(const QObject* screen);

private:
    RecordKey(QObject* screen, DataGrid* grid, const QString& table, const QList<Part>& parts, bool entry);
    QStringList rowKey(int row) const;
    // The key in a row's cells (one text per grid column, as the grid or its change log holds them).
    QStringList keyOfCells(const QStringList& cells) const;
    QStringList fieldKey() const;
    // Whether a record with this key is stored.
    bool isStored(const QStringList& key) const;
    static QString sharedPart(const Part& part);
    [[noreturn]] void refuse(const QStringList& key) const;

    DataGrid* m_grid;
    QString m_table;
    QList<Part> m_parts;
    bool m_entry;
    QHash<double, QStringList> m_stored;  // grid: the stored key of each numbered row
    QStringList m_shown;                   // entry: the key of the stored record shown
};
