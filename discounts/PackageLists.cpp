/*
 * Fills the season and room-type lists from the code table and reads the chosen code back. Each
 * item carries its code as data beside the visible text, so chosenCode does not depend on how the
 * caption is built.
 */
#include "discounts/PackageLists.h"
#include "framework/Messages.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include <QComboBox>

using namespace Qt::StringLiterals;

namespace PackageLists {

namespace {

void fill(QComboBox* combo, const QString& sql, bool withName, const QString& errorPrefix) {
    combo->clear();
    // Added before the query, so the list has an entry to select even when the read fails.
    combo->addItem(u"전체"_s, QString());
    try {
        SqlQuery q;
        q.setSql(sql);
        q.open();
        for (int r = 0; r < q.recordCount(); ++r) {
            const QString code = q.cellText(r, 0);
            combo->addItem(withName ? code + u" : "_s + q.cellText(r, 1) : code, code);
        }
    } catch (const DbError& e) {
        ShowError(errorPrefix + e.message());
    }
    combo->setCurrentIndex(0);
}

}  // namespace

void fillSeasons(QComboBox* combo, const QString& errorPrefix) {
    fill(combo, u"SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'C0012' AND ITEM1 = 'Y' ORDER BY DETAIL"_s, true,
         errorPrefix);
}

void fillRoomTypes(QComboBox* combo, const QString& errorPrefix) {
    fill(combo, u"SELECT DETAIL FROM ZX010MS WHERE HEAD = 'DA009' AND ITEM12 = 'Y' ORDER BY ITEM7, DETAIL"_s, false,
         errorPrefix);
}

// With no item selected the data is an invalid variant, which also gives an empty string.
QString chosenCode(const QComboBox* combo) { return combo->currentData().toString(); }

}  // namespace PackageLists
