/*
 * Picks one of a weighted set of user actions, performs it on the live widgets through QTest or
 * directly sent Qt events, and returns a short phrase for the failure report. The actions draw
 * their characters, texts, boxes and positions from the one engine they are handed, so a seed
 * replays a run only while the tables, the weights and the order of the draws stay the same.
 * Keyboard actions first see to it that something holds the focus. Pending Qt events are processed
 * before the phrase goes back, so the caller can inspect the widgets at once.
 */
#include "monkey_events.h"

#include "calculator_widgets.h"
#include "qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <array>

namespace qv::robustness {

namespace {

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

// Editing, selecting and moving keys; Escape is the one key left out, for it ends the program.
const std::array<Key, 25> keys = {{
    {"Backspace", Qt::Key_Backspace, none},
    {"Delete", Qt::Key_Delete, none},
    {"Left", Qt::Key_Left, none},
    {"Right", Qt::Key_Right, none},
    {"Home", Qt::Key_Home, none},
    {"End", Qt::Key_End, none},
    {"Up", Qt::Key_Up, none},
    {"Down", Qt::Key_Down, none},
    {"Shift+Left", Qt::Key_Left, shift},
    {"Shift+Right", Qt::Key_Right, shift},
    {"Shift+Home", Qt::Key_Home, shift},
    {"Shift+End", Qt::Key_End, shift},
    {"Ctrl+A", Qt::Key_A, ctrl},
    {"Ctrl+X", Qt::Key_X, ctrl},
    {"Ctrl+C", Qt::Key_C, ctrl},
    {"Ctrl+Z", Qt::Key_Z, ctrl},
    {"Ctrl+Shift+Z", Qt::Key_Z, ctrl | shift},
    {"Ctrl+Backspace", Qt::Key_Backspace, ctrl},
    {"Ctrl+Delete", Qt::Key_Delete, ctrl},
    {"Ctrl+K", Qt::Key_K, ctrl},
    {"Space", Qt::Key_Space, none},
    {"Tab", Qt::Key_Tab, none},
    {"Shift+Tab", Qt::Key_Backtab, shift},
    {"Enter", Qt::Key_Return, none},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
}};

// Keys go where the keyboard is; with no window holding it the user first clicks the main one.
void keyboardReady() {
    // Either a focus window or a focus widget is enough to leave the focus where earlier events
    // put it. The event loop runs once after the activation, so that it can take effect before the
    // key is sent.
    if (QGuiApplication::focusWindow() == nullptr && QApplication::focusWidget() == nullptr) {
        window(name::FORM_1)->activateWindow();
        QCoreApplication::processEvents();
    }
}

// The key code a keyboard reports with the character: its own for printable ASCII (letters as
// capitals), none for the rest.
Qt::Key keyOf(char16_t c) {
    // Qt's letter codes follow the alphabet as ASCII does: u'c' is two past u'a' and gives Key_A +
    // 2, which is Key_C.
    if (c >= u'a' && c <= u'z') {
        return static_cast<Qt::Key>(Qt::Key_A + (c - u'a'));
    }
    // Digits, capitals and punctuation have Qt key codes equal to their ASCII values. A space,
    // 0x20, falls outside the range and goes out as an unknown key that still carries its text.
    return c > 0x20 && c < 0x7F ? static_cast<Qt::Key>(c) : Qt::Key_unknown;
}

QString typeCharacter(Engine& engine) {
    const std::u16string c = randomCharacter(engine);
    keyboardReady();
    // The null widget leaves QTest to find the receiver by the keyboard focus. The key code comes
    // from the first unit alone, but the event's text holds the whole character, so a surrogate
    // pair arrives in one event.
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), keyOf(c.front()), fromU16(c),
                        Qt::NoModifier);
    return QStringLiteral("type ") + quoted(c);
}

QString pressKey(Engine& engine) {
    const Key& k = keys[below(engine, keys.size())];
    keyboardReady();
    QTest::keyClick(static_cast<QWidget*>(nullptr), k.key, k.modifiers);
    return QStringLiteral("press ") + QLatin1String(k.name);
}

QString paste(Engine& engine) {
    const std::u16string text = randomText(engine);
    // The clipboard is filled anew for each paste, so what an earlier Ctrl+X or Ctrl+C left there
    // is not what gets pasted.
    QApplication::clipboard()->setText(fromU16(text));
    keyboardReady();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_V, Qt::ControlModifier);
    return QStringLiteral("paste ") + quoted(text);
}

// Whether the platform's input method serves the widget: it asks, as the platform does.
bool takesInputMethod(QWidget* widget) {
    // A widget that leaves the query unanswered yields an invalid value, which toBool turns into
    // false.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(widget, &query);
    return query.value(Qt::ImEnabled).toBool();
}

// Text that an input method (a compose key, a CJK editor) commits at once.
QString compose(Engine& engine) {
    // Drawn before the focus is looked at, so the engine advances alike whether the text is
    // committed or dropped.
    const std::u16string text = randomText(engine);
    keyboardReady();
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !takesInputMethod(focus)) {
        return QStringLiteral("(no input method where the focus is: nothing composed)");
    }
    QInputMethodEvent event;
    event.setCommitString(fromU16(text));
    QApplication::sendEvent(focus, &event);
    return QStringLiteral("compose ") + quoted(text);
}

const char* const boxNames[] = {name::V1, name::V2, name::V3, name::V4, name::V5};

// Text dragged from another program and dropped on a box that takes drops.
QString drop(Engine& engine) {
    const char* name = boxNames[below(engine, std::size(boxNames))];
    QLineEdit* target = box(name);
    const std::u16string text = randomText(engine);
    QMimeData data;
    data.setText(fromU16(text));
    // A box 100 wide gives x from 0 to 99. The width must be at least 1: for 0 the range would run
    // from 0 to -1 and its bound would wrap to 0.
    const QPoint at(between<int>(engine, 0, target->width() - 1), target->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // The move and the drop follow only an enter that the box accepted, as in a real drag.
    // sendEvent returns after the handler has run, so the mime data can live on the stack.
    if (target->acceptDrops() && enter.isAccepted()) {
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
    }
    return QStringLiteral("drop on %1 ").arg(QLatin1String(name)) + quoted(text);
}

QString select(Engine& engine) {
    const char* name = boxNames[below(engine, std::size(boxNames))];
    QLineEdit* b = box(name);
    const int size = static_cast<int>(b->text().size());
    const int start = between<int>(engine, 0, size);
    // A negative length selects backwards. With 5 characters and start 2 the length runs from -2
    // to 3, so the selection ends somewhere from 0 to 5 and stays inside the text; length 0
    // selects nothing.
    const int length = between<int>(engine, -start, size - start);
    b->setSelection(start, length);
    return QStringLiteral("select %1 from %2 length %3")
        .arg(QLatin1String(name))
        .arg(start)
        .arg(length);
}

QString clickControl(Engine& engine) {
    const QList<QWidget*> controls = controlsOf(name::FORM_1);
    QWidget* target =
        controls[static_cast<qsizetype>(below(engine, static_cast<std::size_t>(controls.size())))];
    const QPoint at(between<int>(engine, 0, target->width() - 1),
                    between<int>(engine, 0, target->height() - 1));
    // Draws 2 and 3 both land in the default branch, so half of these events are plain clicks and
    // a quarter each shift-clicks and double-clicks.
    switch (below(engine, 4)) {
    case 0:
        QTest::mouseClick(target, Qt::LeftButton, Qt::ShiftModifier, at);
        return QStringLiteral("shift-click %1").arg(target->objectName());
    case 1:
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
        return QStringLiteral("double-click %1").arg(target->objectName());
    default:
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        return QStringLiteral("click %1 at %2,%3")
            .arg(target->objectName())
            .arg(at.x())
            .arg(at.y());
    }
}

// The user going back to an input box to edit it.
QString clickInputBox(Engine& engine) {
    QLineEdit* target = box(below(engine, 2) == 0 ? name::V1 : name::V2);
    const QPoint at(between<int>(engine, 0, target->width() - 1), target->height() / 2);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    return QStringLiteral("click %1 at %2").arg(target->objectName()).arg(at.x());
}

QString calculate(Engine&) {
    QWidget* b1 = control(name::FORM_1, name::B1);
    QTest::mouseClick(b1, Qt::LeftButton, Qt::NoModifier, b1->rect().center());
    return QStringLiteral("click Calculate");
}

QString pickMenu(Engine& engine) {
    const char* caption = below(engine, 2) == 0 ? "License" : "Help";
    // Triggers the item directly, so no menu has to be opened and no popup is left holding the
    // keyboard.
    menuItem(caption)->trigger();
    return QStringLiteral("pick ") + QLatin1String(caption);
}

QString closeSecondary(Engine& engine) {
    const bool licence = below(engine, 2) == 0;
    const char* name = licence ? name::QV_LIC : name::QV_HELP;
    // A hidden window makes the event a reported no-op; the draw that chose it is spent all the
    // same.
    if (!window(name)->isVisible()) {
        return QStringLiteral("(%1 is hidden: nothing to close)").arg(QLatin1String(name));
    }
    QWidget* close = control(name, licence ? name::BUTTON_1 : name::BUTTON_2);
    QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    return QStringLiteral("click Close of ") + QLatin1String(name);
}

QString activateMain(Engine&) {
    window(name::FORM_1)->activateWindow();
    return QStringLiteral("activate Form_1");
}

// One row of the table below: a weight relative to the sum of all weights, and the action. Actions
// that draw nothing still take the engine, so that one pointer type fits them all.
struct Kind {
    int weight;
    QString (*perform)(Engine&);
};

// Mostly what a person does in the input boxes; the windows and the button now and then.
const std::array<Kind, 12> kinds = {{
    {30, typeCharacter},
    {24, pressKey},
    {8, paste},
    {2, compose},
    {2, drop},
    {4, select},
    {8, clickInputBox},
    {10, clickControl},
    {8, calculate},
    {2, pickMenu},
    {3, closeSecondary},
    {3, activateMain},
}};

} // namespace

QString randomEvent(Engine& engine) {
    int total = 0;
    for (const Kind& k : kinds) {
        total += k.weight;
    }
    // The weights sum to 104, so draw lies from 0 to 103. A draw of 55 passes typeCharacter (55 -
    // 30 = 25) and pressKey (25 - 24 = 1), and 1 is below 8, so paste runs.
    int draw = static_cast<int>(below(engine, static_cast<std::size_t>(total)));
    for (const Kind& k : kinds) {
        if (draw < k.weight) {
            const QString what = k.perform(engine);
            QCoreApplication::processEvents();
            return what;
        }
        draw -= k.weight;
    }
    // No draw gets here, since each is below the sum of the weights; the line gives the function a
    // value on its last path.
    return {};
}

} // namespace qv::robustness
