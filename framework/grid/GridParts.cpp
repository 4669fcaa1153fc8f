/*
 * Paints the grid and turns mouse and key input into moves and edits; the view, header, indicator,
 * footer bar and delegate work through one shared struct that holds the model, the look, the hooks
 * and the sibling widgets. Qt hands out view rows and slots, which are converted with recordOf and
 * columnOf before a record or column is used. A key, from the view or from an open editor, goes to
 * dispatchKey first and to navigateKey only if it was not swallowed there. An edit runs from
 * createEditor through setEditorData to setModelData, which hands the value to the model.
 */
#include "framework/grid/GridParts.h"
#include "framework/Cp949.h"
#include "framework/Guard.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QValidator>
#include <algorithm>

namespace {

// Refuses typing beyond a width in code-page-949 bytes.
class ByteWidthValidator : public QValidator {
public:
    ByteWidthValidator(int width, QObject* parent) : QValidator(parent), m_width(width) {}
    State validate(QString& input, int&) const override {
        // Invalid, not Intermediate, makes the line edit refuse the keystroke at once. With a
        // width of 4, four Latin letters or two Hangul syllables fit, as a syllable takes two
        // bytes in code page 949.
        return Cp949::byteLength(input) <= m_width ? Acceptable : Invalid;
    }

private:
    int m_width;
};

// The right and bottom edge of a cell, one pixel wide; filled, which the raster engine does far
// faster than it strokes lines.
void drawCellFrame(QPainter* p, const QRect& r, const QColor& line) {
    // With a width of zero, right() is left() - 1, so the fills below would paint a pixel column
    // into the neighbouring cell.
    if (r.isEmpty()) return;
    // The fills are for painters that at most shift the origin; with scaling, rotation or
    // antialiasing the two edges are stroked as lines.
    if (p->renderHints() & QPainter::Antialiasing || p->worldTransform().type() > QTransform::TxTranslate) {
        p->setPen(line);
        p->drawLine(r.topRight(), r.bottomRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        return;
    }
    // Both edges lie inside the cell: for a cell at 10,20 of 50 by 18 pixels they are column 59
    // and row 37. The left and top lines a user sees belong to the neighbouring cells.
    p->fillRect(QRect(r.right(), r.top(), 1, r.height()), line);
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), line);
}

// Text inside a cell, 4 pixels from the side it is aligned to.
void drawCellText(QPainter* p, const QRect& r, const QString& text, Qt::Alignment alignment, const QColor& color) {
    if (text.isEmpty()) return;
    p->save();
    // The clip is the whole cell, not the inset box, so text that is too long may run into the
    // 4-pixel margins but not into the next cell.
    p->setClipRect(r);
    p->setPen(color);
    const QRect inner = r.adjusted(4, 0, -4, 0);
    Qt::Alignment h = alignment & Qt::AlignHorizontal_Mask;
    // An alignment without a horizontal part counts as left. The vertical part is dropped, and the
    // text is centred vertically whatever the column asks for.
    if (!h) h = Qt::AlignLeft;
    p->drawText(inner, int(h | Qt::AlignVCenter | Qt::TextSingleLine), text);
    p->restore();
}

void drawSortMark(QPainter* p, const QRect& r, bool ascending, const QColor& color) {
    const int cx = r.right() - 8;
    const int cy = r.center().y();
    QPolygon mark;
    // y grows downwards, so the ascending mark has its tip at cy - 3, above its base at cy + 2.
    if (ascending) mark << QPoint(cx - 4, cy + 2) << QPoint(cx + 4, cy + 2) << QPoint(cx, cy - 3);
    else mark << QPoint(cx - 4, cy - 2) << QPoint(cx + 4, cy - 2) << QPoint(cx, cy + 3);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(color);
    p->drawPolygon(mark);
    p->restore();
}

QString titleText(const QString& title) {
    QString t = title;
    // The pair is replaced first; otherwise its carriage return would become a second line break
    // and leave an empty line in the title.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

}  // namespace

// A numeric column left on the Text editor gets the number editor; an editor chosen explicitly,
// such as Mask or PickList, stands. CheckBox passes through unchanged, so paint and editorEvent
// can test the column's own editor for it.
GridEditor effectiveEditor(const GridColumn& column) {
    if (column.editor == GridEditor::Text && isNumericType(column.dataType)) return GridEditor::Number;
    return column.editor;
}

// ====================================================================== GridView

GridView::GridView(GridShared& shared, QWidget* parent) : QTableView(parent), s(shared) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The delegate draws the cell frames itself, so Qt's grid lines would double them.
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(true);
}

bool GridView::hasEditor() const { return state() == QAbstractItemView::EditingState; }

// Writes the open editor's value to the model and leaves the editor open; without an editor
// nothing happens. The cast relies on a GridDelegate being installed as the view's item delegate.
void GridView::commitCurrentEditor() {
    auto* delegate = static_cast<GridDelegate*>(itemDelegate());
    if (QWidget* editor = delegate->currentEditor()) commitData(editor);
}

void GridView::closeCurrentEditor() {
    auto* delegate = static_cast<GridDelegate*>(itemDelegate());
    // This closes the editor without writing what was typed; to keep the text, commitCurrentEditor
    // has to run first.
    if (QWidget* editor = delegate->currentEditor()) closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

// The grid that always shows its editor opens it on the current cell while it has the focus.
void GridView::openEditorIfWanted() {
    // The focus test keeps a current cell that was set from code from opening an editor that takes
    // the focus away from another widget. The hasEditor test keeps a second call from starting an
    // edit over a running one.
    if (!s.look.alwaysShowEditor || s.model->readOnly || hasEditor() || !hasFocus()) return;
    const QModelIndex index = currentIndex();
    if (index.isValid() && (model()->flags(index) & Qt::ItemIsEditable)) edit(index);
}

// The next (or previous) cell that can be edited, in reading order: the lines of a record from
// the top, each from the left as the columns stand; hidden and read-only columns are skipped
// while any column can be edited.
QModelIndex GridView::nextEditable(const QModelIndex& from, bool forward) const {
    const GridModel& m = *s.model;
    if (!from.isValid()) return from;
    struct Place {
        int line;
        int slot;
        int column;
    };
    QList<Place> places;
    bool anyEditable = false;
    for (int line = 0; line < m.recordLines(); ++line) {
        for (int v = 0; v < m.slotCount(); ++v) {
            // v counts positions as they stand on the screen and the header turns them into slots,
            // so columns the user has moved are visited in their new order.
            const int slot = horizontalHeader()->logicalIndex(v);
            const int c = m.columnAt(line, slot);
            // A column that spans several lines is entered once, at its top line; otherwise the
            // cursor would stop at it again for each further line.
            if (c < 0 || m.lineOf(c) != line) continue;
            places.append({line, slot, c});
            anyEditable = anyEditable || m.isEditableColumn(c);
        }
    }
    if (places.isEmpty()) return from;
    const int current = m.columnOf(from);
    int k = 0;
    while (k < places.size() && places[k].column != current) ++k;
    // If the current cell holds none of the listed columns, the search starts as if from the first
    // place.
    if (k == places.size()) k = 0;
    int record = m.recordOf(from.row());
    // One full round reaches the same column in the neighbouring record. With columns A, B, C and
    // only B editable, going forward from B in record 5 tries C, then A of record 6, and stops at
    // B of record 6.
    for (int steps = 0; steps <= places.size(); ++steps) {
        k += forward ? 1 : -1;
        if (k >= places.size()) {
            k = 0;
            ++record;
        } else if (k < 0) {
            k = int(places.size()) - 1;
            --record;
        }
        // Past the first or last published record the starting index is returned, so the cursor
        // stays where it is and does not wrap around.
        if (record < 0 || record >= m.publishedRows()) return from;
        // When no column can be edited, the first step is accepted, so Tab still walks through a
        // read-only grid cell by cell.
        if (!anyEditable || m.isEditableColumn(places[k].column))
            return m.index(record * m.recordLines() + places[k].line, places[k].slot);
    }
    return from;
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Tab and Shift+Tab arrive here, and so does the EditNextItem hint that the delegate sends on
    // Enter, so all of them follow the same order of cells.
    if (action == MoveNext || action == MovePrevious) return nextEditable(currentIndex(), action == MoveNext);
    return QTableView::moveCursor(action, modifiers);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    guard([&] {
        if (s.grid->dispatchKey(event, true)) return;
        navigateKey(event);
    });
}

// Kept apart from keyPressEvent because the delegate forwards keys from an open editor to it after
// calling dispatchKey itself; going through keyPressEvent would report such a key twice.
void GridView::navigateKey(QKeyEvent* event) {
    if (s.grid->handleGridKey(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::keyReleaseEvent(QKeyEvent* event) {
    guard([&] {
        if (s.grid->dispatchKey(event, false)) return;
        QTableView::keyReleaseEvent(event);
    });
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The base class goes first: it commits and closes the editor of the previous cell. If
    // openEditorIfWanted ran before that, hasEditor would still be true and no editor would open
    // on the new cell.
    QTableView::currentChanged(current, previous);
    guard([&] {
        s.grid->onCurrentChanged();
        openEditorIfWanted();
    });
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    guard([&] { openEditorIfWanted(); });
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    const int c = s.model->columnOf(index);
    if (c < 0) return;
    // Record and column are taken as plain numbers before the signal goes out, so its arguments do
    // not depend on the index if a handler changes the rows.
    const int row = s.model->recordOf(index.row());
    guard([&] { emit s.grid->cellDoubleClicked(row, c); });
}

void GridView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // The footer bar is a widget of its own that reads the header's section positions while
    // painting, so a horizontal scroll of the viewport does not move it. A vertical scroll leaves
    // it as it is.
    if (dx && s.footer) s.footer->update();
}

void GridView::updateGeometries() {
    QTableView::updateGeometries();
    // A change of geometry can shift the viewport's left edge, from which the footer bar measures
    // its columns.
    if (s.footer) s.footer->update();
}

// ====================================================================== GridHeader

GridHeader::GridHeader(GridShared& shared, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), s(shared) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setMinimumSectionSize(4);
    setStretchLastSection(false);
}

// One title line for each record line, one more for the group titles if there are any, and a pixel
// at the bottom. Two record lines with a group row and lines of 20 pixels give 3 * 20 + 1 = 61.
QSize GridHeader::sizeHint() const {
    const int lines = s.model->recordLines() + (s.model->hasGroupRow() ? 1 : 0);
    return {length(), lines * s.look.titleLineHeight + 1};
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
    // Noted before the base class handles the press, because its section signals name just the
    // slot, and with several record lines one slot can hold several columns.
    m_pressColumn = columnAt(event->position().toPoint());
    QHeaderView::mousePressEvent(event);
}

// The column whose title is at a point: the line comes from the height; group titles have none.
int GridHeader::columnAt(const QPoint& pos) const {
    const GridModel& m = *s.model;
    const int slot = logicalIndexAt(pos);
    if (slot < 0) return -1;
    int y = pos.y();
    if (m.hasGroupRow()) {
        bool grouped = false;
        for (const auto& range : m.slotRanges())
            if (slot >= range.first && slot <= range.last) grouped = range.group >= 0;
        if (grouped && y < s.look.titleLineHeight) return -1;
        y = qMax(0, y - s.look.titleLineHeight);
    }
    const int line = qBound(0, y / s.look.titleLineHeight, m.recordLines() - 1);
    return m.columnAt(line, slot);
}

// Replaces the section painting of QHeaderView completely, because a title can cover several slots
// or several lines, which painting one section at a time cannot express.
void GridHeader::paintEvent(QPaintEvent*) {
    const GridModel& m = *s.model;
    const GridLook& look = s.look;
    QPainter p(viewport());
    const QColor background = look.titleColor.isValid() ? look.titleColor : palette().button().color();
    const QColor text = look.titleTextColor.isValid() ? look.titleTextColor : palette().buttonText().color();
    p.fillRect(viewport()->rect(), background);
    const int lineH = look.titleLineHeight;
    const int top = m.hasGroupRow() ? lineH : 0;
    const int viewW = viewport()->width();

    const auto drawTitle = [&](const QRect& r, const QString& title, const QColor& colour, bool sortMark) {
        p.fillRect(r, colour.isValid() ? colour : background);
        drawCellFrame(&p, r, look.titleLineColor);
        p.setPen(text);
        // The sort mark reaches from 12 to 4 pixels left of the edge, so a sorted title gives up
        // 14 pixels on the right to stay clear of it.
        const QRect box = r.adjusted(2, 0, sortMark ? -14 : -2, 0);
        // The cached layouts refuse text with control characters, so a title with line breaks is
        // drawn by drawText, which breaks it over several lines.
        if (!m_titles.draw(&p, box, title, Qt::AlignCenter)) p.drawText(box, Qt::AlignCenter, titleText(title));
        if (sortMark) drawSortMark(&p, r, look.sortAscending, text);
    };

    std::vector<int> groupOfSlot(size_t(m.slotCount()), -1);
    for (const auto& range : m.slotRanges()) {
        for (int slot = range.first; slot <= range.last; ++slot) groupOfSlot[size_t(slot)] = range.group;
        if (range.group < 0) continue;
        const int x = sectionViewportPosition(range.first);
        // The title runs from the start of the group's first slot to the end of its last, which
        // relies on the slots of a group standing together and in slot order on the screen.
        const int right = sectionViewportPosition(range.last) + sectionSize(range.last);
        if (right < 0 || x > viewW) continue;
        const auto& g = m.group(range.group);
        drawTitle(QRect(x, 0, right - x, lineH), g.title, g.titleColor, false);
    }
    for (int slot = 0; slot < m.slotCount(); ++slot) {
        const int x = sectionViewportPosition(slot);
        const int w = sectionSize(slot);
        if (x + w < 0 || x > viewW) continue;
        for (int line = 0; line < m.recordLines(); ++line) {
            const int c = m.columnAt(line, slot);
            // The title of a column that spans lines is painted once, from its top line and over
            // its full height; painting it again at a lower line would cover it with a shifted
            // copy.
            if (c >= 0 && m.lineOf(c) != line) continue;
            int y = top + line * lineH;
            int h = (c >= 0 ? m.lineSpanOf(c) : 1) * lineH;
            // Outside groups the first title also fills the group row, or a blank strip would
            // remain above it. With lines of 20 pixels and no span, y becomes 0 and the height 40.
            // Empty places are stretched in the same way.
            if (line == 0 && top && groupOfSlot[size_t(slot)] < 0) {
                y = 0;
                h += top;
            }
            const QRect r(x, y, w, h);
            if (c < 0) drawTitle(r, QString(), QColor(), false);
            else drawTitle(r, m.column(c).title, m.column(c).titleColor, c == look.sortColumn);
        }
    }
}

// ====================================================================== GridIndicator

GridIndicator::GridIndicator(GridShared& shared, QWidget* parent) : QHeaderView(Qt::Vertical, parent), s(shared) {
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(1);
    // The row height is read once here, while paintSection reads it from the look at every paint,
    // so the section size has to be set again when the look changes.
    setDefaultSectionSize(s.look.rowHeight);
    setSectionsClickable(false);
    setHighlightSections(false);
}

QSize GridIndicator::sizeHint() const { return {s.look.indicatorWidth, 0}; }

void GridIndicator::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const {
    const GridModel& m = *s.model;
    const int lines = m.recordLines();
    const QColor background = s.look.titleColor.isValid() ? s.look.titleColor : palette().button().color();
    p->fillRect(rect, background);
    p->setPen(s.look.titleLineColor);
    p->drawLine(rect.topRight(), rect.bottomRight());
    // The bottom line closes a whole record, not a view row: with three lines to a record it
    // appears under view rows 2, 5, 8 and so on.
    if (logicalIndex % lines == lines - 1) p->drawLine(rect.bottomLeft(), rect.bottomRight());
    // The arrow of the current record is drawn in the first of its lines, so a record on several
    // lines shows one arrow.
    if (logicalIndex % lines != 0 || m.recordOf(logicalIndex) != s.grid->m_currentRow) return;
    const int cy = rect.top() + s.look.rowHeight / 2;
    const int cx = rect.left() + qMin(rect.width() / 2, 6);
    QPolygon mark;
    mark << QPoint(cx - 2, cy - 4) << QPoint(cx + 2, cy) << QPoint(cx - 2, cy + 4);
    p->save();
    p->setPen(Qt::NoPen);
    p->setBrush(palette().buttonText());
    p->drawPolygon(mark);
    p->restore();
}

// ====================================================================== GridFooterBar

GridFooterBar::GridFooterBar(GridShared& shared, QWidget* parent) : QWidget(parent), s(shared) {}

// A footer row is as tall as a whole record, since its cells repeat the record's layout: two
// footer rows over two lines of 18 pixels need 72.
int GridFooterBar::wantedHeight() const {
    return s.model->footerRowCount() * s.model->recordLines() * s.look.rowHeight;
}

void GridFooterBar::paintEvent(QPaintEvent*) {
    const GridModel& m = *s.model;
    const GridLook& look = s.look;
    QPainter p(this);
    const QColor background = look.footerColor.isValid() ? look.footerColor : palette().button().color();
    const QColor textColour = look.footerTextColor.isValid() ? look.footerTextColor : palette().buttonText().color();
    p.fillRect(rect(), background);
    try {  // counting tells the screen, whose handler must not take the painting down
        // This has to run before footerText is read below. If a handler throws, the bar is still
        // painted from what the model holds.
        m.calculateFooters();
    } catch (...) {
        qWarning("grid %s: a footer handler failed", qPrintable(s.grid->objectName()));
    }

    QWidget* viewport = s.view->viewport();
    // Both positions are brought into the coordinates of the common parent, so the viewport has to
    // be a descendant of the bar's parent widget. With the viewport at 30 and the bar at 0, the
    // columns start at 30.
    const int originX = viewport->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
    const int lineH = look.rowHeight;
    const int lines = m.recordLines();

    // Footer titles in the indicator's place.
    if (s.view->verticalHeader()->isVisible()) {
        const int left = s.view->verticalHeader()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
        for (int f = 0; f < m.footerRowCount(); ++f) {
            const QRect r(left, f * lines * lineH, originX - left, lines * lineH);
            drawCellFrame(&p, r, look.titleLineColor);
            drawCellText(&p, r, m.footerTitle(f), Qt::AlignLeft, textColour);
        }
    }
    p.setClipRect(QRect(originX, 0, width() - originX, height()));
    for (int f = 0; f < m.footerRowCount(); ++f) {
        for (int slot = 0; slot < m.slotCount(); ++slot) {
            const int sx = originX + s.header->sectionViewportPosition(slot);
            const int w = s.header->sectionSize(slot);
            if (sx + w < originX || sx > width()) continue;
            for (int line = 0; line < lines; ++line) {
                const int c = m.columnAt(line, slot);
                if (c >= 0 && m.lineOf(c) != line) continue;
                const int span = c >= 0 ? m.lineSpanOf(c) : 1;
                const QRect r(sx, (f * lines + line) * lineH, w, span * lineH);
                if (c < 0) {
                    drawCellFrame(&p, r, look.titleLineColor);
                    continue;
                }
                const GridFooterCell& cell = m.footerCell(f, c);
                p.fillRect(r, cell.color.isValid() ? cell.color : background);
                // The dark top and left edges come after the fill, which would cover them, and
                // before the frame, which takes the corner pixels they share.
                if (cell.sunken) {
                    p.setPen(palette().dark().color());
                    p.drawLine(r.topLeft(), r.topRight());
                    p.drawLine(r.topLeft(), r.bottomLeft());
                }
                drawCellFrame(&p, r, look.titleLineColor);
                drawCellText(&p, r, m.footerText(f, c), m.column(c).alignment,
                             cell.fontColor.isValid() ? cell.fontColor : textColour);
            }
        }
    }
}

// ====================================================================== GridDelegate

GridDelegate::GridDelegate(GridShared& shared, QObject* parent) : QStyledItemDelegate(parent), s(shared) {}

// As drawCellText; the layout of each distinct text is kept for the next paint.
void GridDelegate::drawText(QPainter* p, const QRect& r, const QString& text, Qt::Alignment alignment,
                            const QColor& color) const {
    if (text.isEmpty()) return;
    p->setPen(color);
    // draw reports false when it cannot use a kept layout, and has then painted nothing, so
    // drawCellText can take over without drawing the text twice.
    if (!m_texts.draw(p, r.adjusted(4, 0, -4, 0), text, alignment)) drawCellText(p, r, text, alignment, color);
}

bool TextLayouts::draw(QPainter* p, const QRect& box, const QString& text, Qt::Alignment alignment) {
    // The layouts are prepared for an unscaled painter, and control characters or line separators
    // need the full text drawing; in both cases the caller has to draw the text itself.
    const bool plain = p->worldTransform().type() <= QTransform::TxTranslate &&
                       std::none_of(text.begin(), text.end(), [](QChar c) {
                           return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
                       });
    if (!plain) return false;
    // The layouts belong to a single font, so another font on the painter discards them all; fonts
    // that alternate from cell to cell cost a new layout each time. The size limit keeps long
    // scrolling through distinct values from growing the store without end.
    if (p->font() != m_font || m_texts.size() > 8192) {
        m_texts.clear();
        m_font = p->font();
    }
    auto it = m_texts.find(text);
    if (it == m_texts.end()) {
        QStaticText laid(text);
        // Without this, QStaticText would guess the format, and a value such as <b>x</b> would be
        // shown as bold text instead of as it is stored.
        laid.setTextFormat(Qt::PlainText);
        // Lays the text out in the font it will be painted with, so the size read below is the
        // right one for aligning.
        laid.prepare(QTransform(), m_font);
        it = m_texts.insert(text, laid);
    }
    const QSizeF size = it->size();
    const Qt::Alignment h = alignment & Qt::AlignHorizontal_Mask;
    qreal x = box.x();
    // In a box 100 wide, a text of 40 moves by 60 to the right or by 30 to the centre. A text of
    // 130 aligned right moves by -30, so its end stays visible and its start is cut off.
    if (h & Qt::AlignRight) x += box.width() - size.width();
    else if (h & Qt::AlignHCenter) x += (box.width() - size.width()) / 2;
    const qreal y = box.y() + (box.height() - size.height()) / 2;
    if (size.width() <= box.width() && size.height() <= box.height()) {
        p->drawStaticText(QPointF(x, y), *it);
        return true;
    }
    p->save();  // too long for its box: cut there
    // Intersecting keeps the clip that is already on the painter; replacing it would let a partly
    // visible cell paint outside the area being redrawn.
    p->setClipRect(box, Qt::IntersectClip);
    p->drawStaticText(QPointF(x, y), *it);
    p->restore();
    return true;
}

void GridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const GridModel& m = *s.model;
    const QRect r = option.rect;
    const int c = m.columnOf(index);
    if (c < 0) {
        p->fillRect(r, option.palette.base());
        drawCellFrame(p, r, s.look.lineColor);
        return;
    }
    const int row = m.recordOf(index.row());
    const GridColumn& col = m.column(c);
    GridCellStyle style;
    style.background = col.color.isValid() ? col.color : option.palette.base().color();
    style.foreground = col.fontColor.isValid() ? col.fontColor : option.palette.text().color();
    style.font = option.font;
    style.alignment = col.alignment;
    // With rowSelect, all cells of the current record count as selected, including those on its
    // other lines, which Qt's single selection does not mark.
    style.selected = (option.state & QStyle::State_Selected) || (s.look.rowSelect && row == s.grid->m_currentRow);
    bool drawn = false;
    try {  // a screen's hook must not take the painting down; nothing can be asked during a paint
        if (s.styleHook) s.styleHook(row, c, style);
        // A result of true means the hook has painted the cell, and just the frame is added below.
        // If a hook throws, drawn stays false and the cell gets its normal painting.
        drawn = s.drawHook && s.drawHook(p, r, row, c);
    } catch (...) {
        qWarning("grid %s: a cell hook failed at row %d, column %d", qPrintable(s.grid->objectName()), row, c);
    }
    // The selection colours are applied after the hooks, so in a selected cell they replace the
    // background and foreground that stand in the style.
    if (style.selected) {
        style.background = s.look.selectionBackground.isValid() ? s.look.selectionBackground
                                                                 : option.palette.highlight().color();
        style.foreground = s.look.selectionText.isValid() ? s.look.selectionText
                                                          : option.palette.highlightedText().color();
    }
    if (!drawn) {
        // The viewport was just filled with its base colour; a cell of that colour needs no fill.
        const QWidget* viewport = s.view->viewport();
        const bool backgroundShows = p->device() == viewport && viewport->autoFillBackground() &&
                                     style.background == viewport->palette().color(viewport->backgroundRole());
        if (!backgroundShows) p->fillRect(r, style.background);
        if (col.editor == GridEditor::CheckBox) {
            QStyleOptionButton box;
            const int size = 13;
            box.rect = QRect(r.center().x() - size / 2, r.center().y() - size / 2, size, size);
            // The box is checked when the stored text equals checkedValue; an empty cell or any
            // other text shows as unchecked.
            box.state = QStyle::State_Enabled |
                        (m.cellText(row, c) == col.checkedValue ? QStyle::State_On : QStyle::State_Off);
            const QWidget* w = option.widget;
            (w ? w->style() : QApplication::style())->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, w);
        } else if (!s.grid->isRepeatedGroupValue(row, c)) {
            // The font has to be on the painter before drawText, because the kept layouts are
            // matched against the painter's font.
            p->setFont(style.font);
            drawText(p, r, m.shownText(row, c), style.alignment, style.foreground);
        }
    }
    // The frame comes last, so neither the fill nor a drawing hook can cover it.
    drawCellFrame(p, r, s.look.lineColor);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    const int c = s.model->columnOf(index);
    // A null editor tells the view that there is nothing to edit at this place.
    if (c < 0) return nullptr;
    const GridColumn& col = s.model->column(c);
    QWidget* editor = nullptr;
    switch (effectiveEditor(col)) {
    case GridEditor::Number: {
        auto* e = new NumberEdit(parent);
        e->setDecimals(col.decimals);
        e->setFrame(false);
        editor = e;
        break;
    }
    case GridEditor::Mask: {
        auto* e = new MaskEdit(col.editMask, parent);
        e->setFrame(false);
        editor = e;
        break;
    }
    case GridEditor::Combo:
    case GridEditor::PickList: {
        auto* e = new QComboBox(parent);
        e->setEditable(col.editor == GridEditor::Combo);
        e->addItems(col.items);
        e->setFrame(false);
        editor = e;
        break;
    }
    case GridEditor::CheckBox:
        // A check box has no editor widget; editorEvent toggles it directly in the cell.
        return nullptr;
    case GridEditor::Text: {
        auto* e = new QLineEdit(parent);
        e->setFrame(false);
        // The byte width is enforced for the grid's own rows; with a bound record set the editor
        // takes text of any length that QLineEdit allows. The validator is a child of the editor
        // and goes with it.
        if (col.dataWidth > 0 && !s.model->boundRecords()) e->setValidator(new ByteWidthValidator(col.dataWidth, e));
        editor = e;
        break;
    }
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setAlignment(col.alignment | Qt::AlignVCenter);
    // Remembered so that commitCurrentEditor and closeCurrentEditor can reach the open editor;
    // destroyEditor clears it again.
    m_editor = editor;
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const int c = s.model->columnOf(index);
    if (c < 0) return;
    const GridColumn& col = s.model->column(c);
    const int row = s.model->recordOf(index.row());
    const QString text = s.model->cellText(row, c);
    if (auto* number = qobject_cast<NumberEdit*>(editor)) {
        double v = 0;
        // A cell without a number clears the editor instead of showing 0, so an empty value and a
        // zero stay distinct.
        if (s.model->numberAt(row, c, &v)) number->setValue(v);
        else number->clearValue();
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // items holds what is shown and itemValues what is stored, matched by position. With items
        // Yes, No and values 1, 0, a stored 0 selects No. A text that is not found gives -1, which
        // selects nothing.
        const QStringList& values = col.itemValues.isEmpty() ? col.items : col.itemValues;
        combo->setCurrentIndex(int(values.indexOf(text)));
        // This follows setCurrentIndex, which replaces the edit text; in the other order a value
        // outside the list would be lost.
        if (combo->isEditable()) combo->setEditText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
    }
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    const int c = s.model->columnOf(index);
    if (c < 0) return;
    const GridColumn& col = s.model->column(c);
    QVariant value;
    // The special editors are tried before the plain QLineEdit, so that one derived from it is not
    // read as ordinary text.
    if (auto* number = qobject_cast<NumberEdit*>(editor)) {
        // An empty number, like a blank mask below, leaves value as an invalid QVariant, so the
        // cell receives no value rather than a 0 or the mask's fixed characters.
        if (!number->isNull()) value = number->value();
    } else if (auto* mask = qobject_cast<MaskEdit*>(editor)) {
        if (!mask->isBlank()) value = mask->text();
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->isEditable()) {
            value = combo->currentText();
        } else {
            const int i = combo->currentIndex();
            // Nothing was chosen, which also happens when the stored value is not in the list;
            // returning here leaves that value untouched instead of overwriting it with an empty
            // one.
            if (i < 0) return;
            value = col.itemValues.isEmpty() ? col.items.value(i) : col.itemValues.value(i);
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        value = line->text();
    }
    guard([&] { model->setData(index, value, Qt::EditRole); });
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const {
    // Leaves the right and bottom pixel to the cell's frame: a cell of 80 by 20 gets an editor of
    // 79 by 19.
    editor->setGeometry(option.rect.adjusted(0, 0, -1, -1));
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // Cleared before the base class disposes of the widget, as the pointer would otherwise outlive
    // it. The comparison keeps a newer editor from being forgotten when an older one is destroyed
    // later.
    if (editor == m_editor) m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    const int c = s.model->columnOf(index);
    if (c < 0 || s.model->column(c).editor != GridEditor::CheckBox)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // The double click is consumed so that it starts no edit; toggling is left to the button's
    // release.
    if (event->type() == QEvent::MouseButtonDblClick) return true;
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The whole cell is the target, not just the painted box. Releasing the button outside the
    // cell toggles nothing, so a press can be abandoned by dragging away.
    if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint())) return false;
    const int row = s.model->recordOf(index.row());
    guard([&] { s.grid->toggleCheck(row, c); });
    return true;
}

// Keys typed into an editor: reported as the grid's keys first; Enter moves to the next cell;
// vertical moves, Ctrl+arrows, Insert and Ctrl+Delete act on the grid.
bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease) return QStyledItemDelegate::eventFilter(object, event);
    auto* key = static_cast<QKeyEvent*>(event);
    bool swallowed = false;
    guard([&] { swallowed = s.grid->dispatchKey(key, press); });
    if (swallowed) return true;
    auto* editor = qobject_cast<QWidget*>(object);
    if (!press || !editor) return QStyledItemDelegate::eventFilter(object, event);

    const int k = key->key();
    // Enter and arrows on the numeric keypad carry the keypad modifier, which would make the
    // comparisons with NoModifier and ControlModifier below fail.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    const bool isCombo = qobject_cast<QComboBox*>(editor) != nullptr;
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && mods == Qt::NoModifier && s.look.enterMovesToNextCell) {
        // The value has to be committed before the close request, which ends the editor.
        // EditNextItem then lets the view move on through moveCursor and open an editor on the
        // next cell.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
        return true;
    }
    const bool vertical = k == Qt::Key_Up || k == Qt::Key_Down;
    // Plain Up and Down stay with a combo box, which steps through its items with them; with Ctrl
    // they leave it. ctrl means Ctrl alone, so Ctrl+Shift+Left still selects text in the editor.
    const bool forward = (vertical && (!isCombo || ctrl)) || k == Qt::Key_PageUp || k == Qt::Key_PageDown ||
                         (ctrl && (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Delete)) ||
                         (k == Qt::Key_Insert && mods == Qt::NoModifier);
    if (forward) {
        // The key was already dispatched above, so it goes to navigateKey and not to
        // keyPressEvent. Returning true keeps the editor from acting on it as well.
        guard([&] { s.view->navigateKey(key); });
        return true;
    }
    // The remaining keys get Qt's own handling: Tab commits and moves on, Escape closes without
    // saving, and other typing reaches the editor.
    return QStyledItemDelegate::eventFilter(object, event);
}
