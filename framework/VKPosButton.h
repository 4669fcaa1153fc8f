#pragma once
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class TVKPosButton;

// The beep request of a clicked button, sent synchronously to its beep receiver (BeepHandle, or
// the parent). No screen of the module handles it; a host that wants a sound does.
constexpr QEvent::Type WM_POSBUTTON_BEEP = QEvent::Type(QEvent::User + 200);
class PosButtonBeepEvent : public QEvent {
public:
    explicit PosButtonBeepEvent(int beep) : QEvent(WM_POSBUTTON_BEEP), beep(beep) {}
    const int beep;  // the button's Beep code
};

// The notice between the buttons of one parent, sent to every child of the parent:
// wParam > 0 is a group index with lParam the button that went down; wParam -1, -2, -3 press,
// release and silently click the buttons whose key is lParam; wParam 0 with lParam 12345
// releases every button without a group.
constexpr QEvent::Type CM_BUTTONPRESSED = QEvent::Type(QEvent::User + 0xB000 + 24);
class ButtonPressedEvent : public QEvent {
public:
    ButtonPressedEvent(int wParam, qintptr lParam) : QEvent(CM_BUTTONPRESSED), wParam(wParam), lParam(lParam) {}
    const int wParam;
    const qintptr lParam;
};

// A property of a button part: reading it is plain; setting it repaints the button.
#define VK_PART_PROPERTY(Type, Name)                       \
public:                                                    \
    const Type& Name() const { return m_##Name; }          \
    void Set##Name(const Type& value) {                    \
        m_##Name = value;                                  \
        changed();                                         \
    }                                                      \
                                                           \
private:                                                   \
    Type m_##Name

class TVKPosButtonPart {
public:
    TVKPosButtonPart(const TVKPosButtonPart&) = delete;
    TVKPosButtonPart& operator=(const TVKPosButtonPart&) = delete;

protected:
    explicit TVKPosButtonPart(TVKPosButton* owner) : m_owner(owner) {}
    virtual ~TVKPosButtonPart() = default;
    virtual void changed();
    TVKPosButton* m_owner;
};

// Face and bevel colours, up and down (the bevel inverts when pressed).
class TVKPosButtonColor : public TVKPosButtonPart {
    VK_PART_PROPERTY(QColor, Face){255, 216, 0};
    VK_PART_PROPERTY(QColor, Border){111, 15, 0};
    VK_PART_PROPERTY(QColor, Highlight){255, 255, 255};
    VK_PART_PROPERTY(QColor, Shadow){240, 168, 0};
    VK_PART_PROPERTY(QColor, FaceDown){255, 216, 0};
    VK_PART_PROPERTY(QColor, BorderDown){111, 15, 0};
    VK_PART_PROPERTY(QColor, HighlightDown){240, 168, 0};
    VK_PART_PROPERTY(QColor, ShadowDown){255, 255, 255};

public:
    explicit TVKPosButtonColor(TVKPosButton* owner) : TVKPosButtonPart(owner) {}
};

// The small number in the corner (0 = not shown).
class TVKPosButtonNumber : public TVKPosButtonPart {
    VK_PART_PROPERTY(int, Number){0};
    VK_PART_PROPERTY(int, Left){7};
    VK_PART_PROPERTY(int, Top){5};
    VK_PART_PROPERTY(QFont, Font);
    VK_PART_PROPERTY(QColor, Color){0, 128, 0};
    VK_PART_PROPERTY(QColor, ColorShadow){255, 255, 255};
    VK_PART_PROPERTY(bool, Shadow){true};

public:
    explicit TVKPosButtonNumber(TVKPosButton* owner);
};

// Caption lines, the key a click types, and code lines parallel to the caption lines. Index
// selects the current caption and code line.
class TVKPosButtonCaption : public TVKPosButtonPart {
    VK_PART_PROPERTY(QStringList, Caption);
    VK_PART_PROPERTY(int, Key){0};  // Windows virtual-key code; 0 = none
    VK_PART_PROPERTY(QStringList, Code);
    VK_PART_PROPERTY(QFont, Font);
    VK_PART_PROPERTY(QColor, Color){0, 0, 0};
    VK_PART_PROPERTY(QColor, ColorShadow){255, 255, 255};
    VK_PART_PROPERTY(bool, Shadow){true};

public:
    explicit TVKPosButtonCaption(TVKPosButton* owner);
    int Index() const { return m_index; }
    void SetIndex(int value);  // only an index inside the caption lines is taken
    int Count() const { return int(m_Caption.size()); }
    QString currentLine() const { return m_Caption.value(m_index); }
    QString currentCode() const { return m_Code.value(m_index); }

private:
    int m_index = 0;
};

// The picture: EnableImage and DisableImage name images of the button-image library DLLName
// (the resource folder ":/<library name without extension>/", an image named with or without
// ".png" or ".bmp"), or image files when DLLName is empty.
class TVKPosButtonImage : public TVKPosButtonPart {
    VK_PART_PROPERTY(QString, DLLName);
    VK_PART_PROPERTY(QString, EnableImage);
    VK_PART_PROPERTY(QString, DisableImage);

public:
    explicit TVKPosButtonImage(TVKPosButton* owner) : TVKPosButtonPart(owner) {}
    // The image for the enabled or disabled state, the colour of its top-left pixel made
    // transparent; a null pixmap when there is none.
    QPixmap picture(bool enabled) const;

private:
    void changed() override;
    mutable QHash<QString, QPixmap> m_cache;
};

#undef VK_PART_PROPERTY

// The large touch key of the POS-style screens: a bevelled face with a number corner, a caption
// line and a picture. A click asks its window for a beep, fires OnClick and then types its key
// into the focused control, or puts its current code line into Associate and presses Enter.
// Buttons of one parent with the same positive GroupIndex act as radio buttons. It never takes
// the focus, so the key goes to the control that had it.
class TVKPosButton : public QWidget {
    Q_OBJECT
public:
    explicit TVKPosButton(QWidget* parent = nullptr);

    QWidget* Associate() const { return m_associate; }
    void SetAssociate(QWidget* control) { m_associate = control; }
    TVKPosButtonColor& Color() { return m_color; }
    TVKPosButtonNumber& Number() { return m_number; }
    TVKPosButtonCaption& Caption() { return m_caption; }
    TVKPosButtonImage& Image() { return m_image; }

    bool Down() const { return m_down; }
    // Ignored when the value is already set, or when the button is down and AllowAllUp is off
    // (a screen that raises a button itself turns AllowAllUp on). Going down tells the group.
    void SetDown(bool value);
    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool value);  // told to the group, whose buttons take it over
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int value);
    int Beep() const { return m_beep; }
    void SetBeep(int value) { m_beep = value; }
    QObject* BeepHandle() const { return m_beepHandle; }  // null: the parent
    void SetBeepHandle(QObject* receiver) { m_beepHandle = receiver; }
    bool DontKeyPress() const { return m_dontKeyPress; }
    void SetDontKeyPress(bool value) { m_dontKeyPress = value; }
    bool LayoutTop() const { return m_layoutTop; }
    void SetLayoutTop(bool value);

    // What a click does: beep request, OnClick, then the key or the code line.
    void Click();
    // The handler of CM_BUTTONPRESSED.
    void CMButtonPressed(int wParam, qintptr lParam);
    // Sends CM_BUTTONPRESSED to every child of the parent (a keyboard handler presses and
    // releases the button of a typed key this way).
    static void BroadcastButtonPressed(QWidget* parent, int wParam, qintptr lParam);

signals:
    void OnClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void OnMouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void notifyGroup();
    const TVKPosButton* siblingButton(qintptr lParam) const;
    void sendBeep();
    void paintFace(QPainter& painter, bool down);
    QRect paintPicture(QPainter& painter, bool down);
    void paintNumber(QPainter& painter, bool down);
    void paintCaption(QPainter& painter, bool down, const QRect& picture);

    TVKPosButtonColor m_color{this};
    TVKPosButtonNumber m_number{this};
    TVKPosButtonCaption m_caption{this};
    TVKPosButtonImage m_image{this};
    QPointer<QWidget> m_associate;
    QPointer<QObject> m_beepHandle;
    bool m_down = false;
    bool m_pressed = false;  // the mouse holds the button
    bool m_allowAllUp = false;
    int m_groupIndex = 0;
    int m_beep = 4;
    bool m_dontKeyPress = false;
    bool m_layoutTop = true;
    bool m_silentClick = false;
};

// Types a Windows virtual-key code into the focused control: a key press and release are
// posted to the focus widget. Keys without a Qt counterpart are ignored.
void PostVirtualKey(int virtualKey);
