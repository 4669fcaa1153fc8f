/*
 * A hand-painted button that can stand for a keyboard key or put a code into another control.
 * Mouse events and CM_BUTTONPRESSED notices end in the same MouseDown, MouseUp and Click, so a
 * notice can work a button as the mouse does. Buttons under one parent that share a group index
 * above 0 keep their down states in step by broadcasting to the parent's children, each receiver
 * adjusting itself. Painting goes in layers, face, picture, number and caption, and the caption's
 * place depends on the two before it.
 */
#include "framework/VKPosButton.h"
#include "framework/session/Resources.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kVkReturn = 13;
// As lParam with wParam 0 this releases the buttons that belong to no group. In a group notice
// lParam is a button's address instead.
constexpr qintptr kReleaseAll = 12345;

QFont gulimChe(int pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("굴림체"), QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic")});
    font.setPointSize(pointSize);
    return font;
}

struct KeyStroke {
    int key = Qt::Key_unknown;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The Qt key of a Windows virtual-key code, with the text it types.
KeyStroke keyStrokeOf(int vk) {
    // Windows codes of digits and letters equal their ASCII codes, so 53 is '5' and gives Key_5.
    if (vk >= '0' && vk <= '9') return {Qt::Key_0 + (vk - '0'), QString(QChar(vk))};
    // Letters type in lower case without a modifier: 65 gives Key_A with the text "a".
    if (vk >= 'A' && vk <= 'Z') return {Qt::Key_A + (vk - 'A'), QString(QChar(vk + ('a' - 'A')))};
    // The numeric pad gives the same keys as the digit row, told apart by the modifier: 101 is
    // Key_5 with KeypadModifier.
    if (vk >= 96 && vk <= 105) return {Qt::Key_0 + (vk - 96), QString(QChar('0' + vk - 96)), Qt::KeypadModifier};
    if (vk >= 112 && vk <= 123) return {Qt::Key_F1 + (vk - 112), {}};
    switch (vk) {
    case 8: return {Qt::Key_Backspace, QStringLiteral("\b")};
    case 9: return {Qt::Key_Tab, QStringLiteral("\t")};
    case kVkReturn: return {Qt::Key_Return, QStringLiteral("\r")};
    case 27: return {Qt::Key_Escape, QStringLiteral("\x1b")};
    case 32: return {Qt::Key_Space, QStringLiteral(" ")};
    case 33: return {Qt::Key_PageUp, {}};
    case 34: return {Qt::Key_PageDown, {}};
    case 35: return {Qt::Key_End, {}};
    case 36: return {Qt::Key_Home, {}};
    case 37: return {Qt::Key_Left, {}};
    case 38: return {Qt::Key_Up, {}};
    case 39: return {Qt::Key_Right, {}};
    case 40: return {Qt::Key_Down, {}};
    case 45: return {Qt::Key_Insert, {}};
    case 46: return {Qt::Key_Delete, {}};
    case 106: return {Qt::Key_Asterisk, QStringLiteral("*"), Qt::KeypadModifier};
    case 107: return {Qt::Key_Plus, QStringLiteral("+"), Qt::KeypadModifier};
    case 109: return {Qt::Key_Minus, QStringLiteral("-"), Qt::KeypadModifier};
    case 110: return {Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier};
    case 111: return {Qt::Key_Slash, QStringLiteral("/"), Qt::KeypadModifier};
    case 186: return {Qt::Key_Semicolon, QStringLiteral(";")};
    case 187: return {Qt::Key_Equal, QStringLiteral("=")};
    case 188: return {Qt::Key_Comma, QStringLiteral(",")};
    case 189: return {Qt::Key_Minus, QStringLiteral("-")};
    case 190: return {Qt::Key_Period, QStringLiteral(".")};
    case 191: return {Qt::Key_Slash, QStringLiteral("/")};
    // Any other code keeps Key_unknown, which PostVirtualKey drops.
    default: return {};
    }
}

// The set-text message of the original: the control shows the text as its own.
void setControlText(QWidget* control, const QString& text) {
    // Handled first because a combo box has no "text" property. If it is not editable,
    // setCurrentText only selects an entry with that text and otherwise changes nothing.
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentText(text);
        return;
    }
    const QMetaObject* meta = control->metaObject();
    // The property is looked up first because setProperty with an undeclared name would just add a
    // dynamic property and show nothing. A control with neither property is left as it is.
    if (meta->indexOfProperty("text") >= 0) control->setProperty("text", text);
    else if (meta->indexOfProperty("plainText") >= 0) control->setProperty("plainText", text);
}

// Finds a picture in the program's resources when a library is named, else as a file, and makes
// its background transparent. A null pixmap means not found or not readable.
QPixmap loadPicture(const QString& library, const QString& name) {
    ensureProgramResources();
    QString path;
    if (!library.isEmpty()) {
        // Only the library's base name counts: "Pos.dll" leads to the resource folder ":/Pos/".
        const QString folder = QStringLiteral(":/") + QFileInfo(library).completeBaseName() + u'/';
        // The name is tried as given, then with each extension; the first that exists wins.
        for (const char* ext : {"", ".png", ".bmp"}) {
            const QString candidate = folder + name + QLatin1String(ext);
            if (QFile::exists(candidate)) {
                path = candidate;
                break;
            }
        }
    } else {
        path = name;
        // A relative name is tried against the working directory first. programDir is joined
        // without a separator, so it has to end in one.
        if (QFileInfo(path).isRelative() && !QFile::exists(path)) path = programDir + name;
    }
    QImage image;
    if (path.isEmpty() || !image.load(path)) return {};
    // This format has one QRgb per pixel, which the cast of the scan line below depends on, and an
    // alpha channel to clear.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // The top left pixel names the background. Its exact colour is cleared wherever it occurs,
    // also inside the drawing.
    const QRgb transparent = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(image);
}

}  // namespace

void PostVirtualKey(int virtualKey) {
    QWidget* target = QApplication::focusWidget();
    const KeyStroke stroke = keyStrokeOf(virtualKey);
    if (!target || stroke.key == Qt::Key_unknown) return;
    // Posted rather than sent: the key arrives after the current handler has returned, and the
    // event queue owns and deletes the event.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text));
}

// ---- parts

void TVKPosButtonPart::changed() { m_owner->update(); }

TVKPosButtonNumber::TVKPosButtonNumber(TVKPosButton* owner) : TVKPosButtonPart(owner), m_Font(gulimChe(8)) {}

TVKPosButtonCaption::TVKPosButtonCaption(TVKPosButton* owner) : TVKPosButtonPart(owner), m_Font(gulimChe(9)) {}

void TVKPosButtonCaption::SetIndex(int value) {
    // While the caption has no lines, every index is refused.
    if (value < 0 || value >= Count()) return;
    m_index = value;
    changed();
}

void TVKPosButtonImage::changed() {
    // The cache is keyed by picture name alone, so without this a change of library would go on
    // showing the old library's picture.
    m_cache.clear();
    TVKPosButtonPart::changed();
}

QPixmap TVKPosButtonImage::picture(bool enabled) const {
    const QString& name = enabled ? m_EnableImage : m_DisableImage;
    if (name.isEmpty()) return {};
    auto it = m_cache.constFind(name);
    // A failed load is stored too, as a null pixmap, so a missing picture is not searched for
    // again at each repaint.
    if (it == m_cache.constEnd()) it = m_cache.insert(name, loadPicture(m_DLLName, name));
    return *it;
}

// ---- button

TVKPosButton::TVKPosButton(QWidget* parent) : QWidget(parent) {
    // Without focus of its own, the button leaves it in the input field on a click, and that is
    // where PostVirtualKey sends the key.
    setFocusPolicy(Qt::NoFocus);
    resize(60, 55);
}

void TVKPosButton::SetDown(bool value) {
    // Where the group must keep one button down, a down button cannot be raised here; it goes up
    // in CMButtonPressed when a sibling goes down.
    if (value == m_down || (m_down && !m_allowAllUp)) return;
    m_down = value;
    update();
    if (m_down) notifyGroup();
}

void TVKPosButton::SetAllowAllUp(bool value) {
    if (value == m_allowAllUp) return;
    m_allowAllUp = value;
    // The siblings take the new value over from this button, so setting it on one is enough for
    // the group.
    notifyGroup();
}

void TVKPosButton::SetGroupIndex(int value) {
    if (value == m_groupIndex) return;
    m_groupIndex = value;
    notifyGroup();
}

void TVKPosButton::SetLayoutTop(bool value) {
    m_layoutTop = value;
    update();
}

void TVKPosButton::notifyGroup() {
    // The address serves as the sender's identity, by which receivers skip their own notice and
    // find the sender.
    if (m_groupIndex > 0 && parentWidget())
        BroadcastButtonPressed(parentWidget(), m_groupIndex, reinterpret_cast<qintptr>(this));
}

// Reaches every direct child widget, the sender included; receivers decide by wParam and lParam
// whether a notice concerns them. Delivery is synchronous, so the siblings have settled when this
// returns.
void TVKPosButton::BroadcastButtonPressed(QWidget* parent, int wParam, qintptr lParam) {
    // Guarded pointers: a handler may remove children.
    QList<QPointer<QWidget>> children;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) children.append(child);
    for (const QPointer<QWidget>& child : children) {
        if (!child) continue;
        ButtonPressedEvent notice(wParam, lParam);
        QCoreApplication::sendEvent(child, &notice);
    }
}

// The sign of wParam chooses the meaning. Below 0 it plays a mouse action on the buttons whose
// caption key is lParam: -1 press, -2 release, -3 click. 0 is the release of ungrouped buttons,
// and above 0 it is a group index with the sender in lParam.
void TVKPosButton::CMButtonPressed(int wParam, qintptr lParam) {
    if (wParam < 0) {
        if (lParam != m_caption.Key()) return;
        if (wParam == -1) MouseDown(Qt::LeftButton, Qt::NoModifier, 1, 1);
        else if (wParam == -2) MouseUp(Qt::LeftButton, Qt::NoModifier, 1, 1);
        else if (wParam == -3) {
            // Click uses the flag up. Without it the click would beep and could post the very key
            // the notice named.
            m_silentClick = true;
            Click();
        }
        return;
    }
    if (wParam == 0) {
        // Grouped buttons are left out because MouseUp would also change their down state.
        if (lParam == kReleaseAll && m_groupIndex == 0) MouseUp(Qt::LeftButton, Qt::NoModifier, 1, 1);
        return;
    }
    if (wParam != m_groupIndex || lParam == kReleaseAll || lParam == reinterpret_cast<qintptr>(this)) return;
    // lParam is compared with the living siblings instead of being cast, so an address that is
    // none of them is never dereferenced.
    const TVKPosButton* other = siblingButton(lParam);
    if (!other) return;
    // If A is down and B goes down, B's notice finds both down and A raises itself. The field is
    // set directly because SetDown would refuse this without AllowAllUp.
    if (m_down && other->m_down) {
        m_down = false;
        update();
    }
    // Written past the setter, which would broadcast again.
    m_allowAllUp = other->m_allowAllUp;
}

// The button of the same parent that lParam names; null when it names none.
const TVKPosButton* TVKPosButton::siblingButton(qintptr lParam) const {
    if (!parentWidget()) return nullptr;
    for (auto* button : parentWidget()->findChildren<TVKPosButton*>(Qt::FindDirectChildrenOnly))
        if (reinterpret_cast<qintptr>(button) == lParam) return button;
    return nullptr;
}

void TVKPosButton::Click() {
    const bool silent = m_silentClick;
    m_silentClick = false;  // also when the click ends early, so that the next one is heard
    if (!isEnabled()) return;
    // The button already chosen in its group only reports the click: no beep, key or code follows.
    // On the click that first chooses it, m_down is still false here, because MouseUp sets it
    // afterwards.
    if (m_down && !m_allowAllUp) {
        emit OnClick();
        return;
    }
    if (!silent) sendBeep();
    const QPointer<TVKPosButton> alive(this);  // a handler may close the screen
    emit OnClick();
    if (!alive) return;
    // A key is posted only for a button without a Code: key 65 and no Code types "a". Otherwise a
    // non-blank current code goes to the associated control.
    if (m_caption.Code().isEmpty() && m_caption.Key() > 0 && !silent && !m_dontKeyPress) {
        PostVirtualKey(m_caption.Key());
    } else if (m_associate && !m_caption.currentCode().trimmed().isEmpty()) {
        setControlText(m_associate, m_caption.currentCode());
        // Return goes to whichever widget has the focus, which need not be m_associate.
        PostVirtualKey(kVkReturn);
    }
}

void TVKPosButton::sendBeep() {
    // Without a receiver of its own, the beep goes to the parent.
    QObject* receiver = m_beepHandle ? m_beepHandle.data() : parent();
    if (!receiver) return;
    PosButtonBeepEvent beep(m_beep);
    QCoreApplication::sendEvent(receiver, &beep);
}

void TVKPosButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
    if (!isEnabled()) return;
    m_pressed = true;
    update();
    emit OnMouseDown(button, modifiers, x, y);
}

void TVKPosButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
    if (!isEnabled()) return;
    m_pressed = false;
    emit OnMouseUp(button, modifiers, x, y);
    // With AllowAllUp each release toggles the button; without it a release always leaves it down.
    // OnMouseUp handlers still see the earlier state.
    if (m_groupIndex > 0) SetDown(m_allowAllUp ? !m_down : true);
    update();
}

bool TVKPosButton::event(QEvent* event) {
    if (event->type() == CM_BUTTONPRESSED) {
        const auto* notice = static_cast<ButtonPressedEvent*>(event);
        // Qt does not support exceptions leaving an event handler, so handler code runs inside
        // guard here and in the mouse events.
        guard([&] { CMButtonPressed(notice->wParam, notice->lParam); });
        return true;
    }
    return QWidget::event(event);
}

void TVKPosButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // MouseUp does nothing on a disabled button, so one disabled while held would otherwise
        // stay drawn as pressed.
        m_pressed = false;
        update();
    }
    QWidget::changeEvent(event);
}

void TVKPosButton::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    guard([&] { MouseDown(event->button(), event->modifiers(), at.x(), at.y()); });
}

void TVKPosButton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    guard([&] { emit OnMouseMove(event->modifiers(), at.x(), at.y()); });
}

void TVKPosButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The click comes first, then the mouse-up that moves the group's state.
    const QPointer<TVKPosButton> alive(this);
    guard([&] {
        // A press that began here and a left release inside the button make a click; dragging off
        // before releasing cancels it.
        if (m_pressed && event->button() == Qt::LeftButton && rect().contains(at)) Click();
    });
    if (alive) guard([&] { MouseUp(event->button(), event->modifiers(), at.x(), at.y()); });
}

// ---- painting

void TVKPosButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = m_down || m_pressed;
    paintFace(painter, down);
    const QRect picture = paintPicture(painter, down);
    paintNumber(painter, down);
    paintCaption(painter, down, picture);
}

void TVKPosButton::paintFace(QPainter& painter, bool down) {
    const TVKPosButtonColor& c = m_color;
    const int w = width();
    const int h = height();
    painter.setPen(down ? c.BorderDown() : c.Border());
    painter.setBrush(down ? c.FaceDown() : c.Face());
    // A one-pixel pen draws a rectangle one pixel larger than its size, so w - 1 and h - 1 end
    // exactly on the last column and row.
    painter.drawRect(0, 0, w - 1, h - 1);
    painter.setPen(down ? c.HighlightDown() : c.Highlight());
    for (int i = 1; i <= 2; ++i) {
        painter.drawLine(i, i, w - 1 - i, i);
        painter.drawLine(i, i + 1, i, h - 1 - i);
    }
    painter.setPen(down ? c.ShadowDown() : c.Shadow());
    // Drawn after the highlight, the shadow takes the two corners they share, top right and bottom
    // left.
    for (int i = 1; i <= 2; ++i) {
        painter.drawLine(i, h - 1 - i, w - 1 - i, h - 1 - i);
        painter.drawLine(w - 1 - i, i, w - 1 - i, h - 1 - i);
    }
}

// Draws the picture and returns its place on the button when up (empty when there is none).
QRect TVKPosButton::paintPicture(QPainter& painter, bool down) {
    const QPixmap pixmap = m_image.picture(isEnabled());
    if (pixmap.isNull()) return {};
    const int w = width();
    const int h = height();
    int x;
    int y;
    if (m_layoutTop) {
        x = (w - pixmap.width()) / 2;
        // With a caption the picture moves up 7 pixels to make room for the text strip below. On a
        // 60 by 55 button a 24 by 24 picture lands at 18, 8.
        y = (h - pixmap.height()) / 2 - (m_caption.Count() > 0 ? 7 : 0);
    } else {
        const int text = QFontMetrics(m_caption.Font()).horizontalAdvance(m_caption.currentLine());
        // Picture, a gap of 5 and the text are centred as one block: 16 and 20 pixels wide on a 60
        // pixel button start at 9.
        x = (w - (pixmap.width() + 5 + text)) / 2;
        y = (h - pixmap.height()) / 2;
    }
    // A picture larger than the button starts at the edge and loses its far side instead of both.
    if (x < 0 || x >= w) x = 0;
    if (y < 0 || y >= h) y = 0;
    const int shift = down ? 2 : 0;
    painter.drawPixmap(x + shift, y + shift, pixmap);
    // The shift is left out because paintCaption moves its own area when the button is down;
    // including it would shift the text twice.
    return QRect(x, y, pixmap.width(), pixmap.height());
}

void TVKPosButton::paintNumber(QPainter& painter, bool down) {
    const TVKPosButtonNumber& n = m_number;
    if (n.Number() <= 0) return;
    const QString text = QString::number(n.Number());
    const int shift = down ? 2 : 0;
    const bool enabled = isEnabled();
    painter.setFont(n.Font());
    const auto drawAt = [&](int x, int y, const QColor& color) {
        painter.setPen(color);
        painter.drawText(QRect(x + shift, y + shift, width(), height()), Qt::AlignLeft | Qt::AlignTop, text);
    };
    // A disabled button gets the light copy under the dark text whatever Shadow says, which gives
    // the engraved look.
    if (n.Shadow() || !enabled)
        drawAt(n.Left() + 1, n.Top() + 1, enabled ? n.ColorShadow() : palette().color(QPalette::Light));
    drawAt(n.Left(), n.Top(), enabled ? n.Color() : palette().color(QPalette::Dark));
}

void TVKPosButton::paintCaption(QPainter& painter, bool down, const QRect& picture) {
    const TVKPosButtonCaption& c = m_caption;
    const QString text = c.currentLine();
    if (text.trimmed().isEmpty()) return;
    const int w = width();
    const int h = height();
    // Beside a picture, the text begins after the same gap of 5: a picture at 9 and 16 wide has
    // right() 24, so the area starts at 30. With the picture on top the text has the bottom 18
    // pixels; with only a number it starts 13 pixels down, below it.
    QRect area;
    if (!m_layoutTop) area = QRect(QPoint(picture.isNull() ? 3 : picture.right() + 1 + 5, 3), QPoint(w - 4, h - 4));
    else if (!picture.isNull()) area = QRect(0, h - 18, w, 18);
    else if (m_number.Number() > 0) area = QRect(0, 13, w, h - 13);
    else area = QRect(3, 3, w - 6, h - 6);
    if (down) area.translate(2, 2);
    const bool enabled = isEnabled();
    painter.setFont(c.Font());
    // Lines that do not fit start at the top of the area and are cut at its bottom.
    int flags = Qt::AlignHCenter | Qt::TextWordWrap;
    const bool fits = painter.boundingRect(area, flags | Qt::AlignVCenter, text).height() <= area.height();
    flags |= fits ? Qt::AlignVCenter : Qt::AlignTop;
    // The clip is one pixel larger to the right and below so that the shadow is not cut. It stays
    // set, as the caption is the last layer.
    painter.setClipRect(area.adjusted(0, 0, 1, 1));
    if (c.Shadow() || !enabled) {
        painter.setPen(enabled ? c.ColorShadow() : palette().color(QPalette::Light));
        painter.drawText(area.translated(1, 1), flags, text);
    }
    painter.setPen(enabled ? c.Color() : palette().color(QPalette::Dark));
    painter.drawText(area, flags, text);
}
