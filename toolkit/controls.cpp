/*
 * Creates the controls of a window and reads, writes or hands them out by name. Each definition
 * asks windowForNewControl for the window, gives up if there is none, builds the widget as a child
 * of the client area, places it and registers it with addControl. The later calls find it through
 * that registration. A call to fatal is followed by a return, so that nothing goes on with a null
 * pointer where fatal comes back.
 */
#include "caption.h"
#include "errors.h"
#include "state.h"
#include "value_box.h"
#include "window.h"

#include <QPushButton>

namespace qv::tk {

namespace {

void place(QWidget* widget, int col, int row, int width, int height) {
    widget->setGeometry(col, row, width, height);
}

Qt::Alignment horizontal(bool right) {
    return right ? Qt::AlignRight : Qt::AlignLeft;
}

// Returns null only after reporting the error, so callers need no message of their own. A label or
// a button fails at the cast, like an unknown name. The property is trimmed for the comparison but
// quoted untrimmed in the message.
ValueBox* valueBox(const QString& window, const QString& control, const QString& property) {
    WindowEntry* entry = findWindow(window);
    Control* found = entry != nullptr ? entry->findControl(control) : nullptr;
    auto* box = found != nullptr ? qobject_cast<ValueBox*>(found->widget) : nullptr;
    if (box == nullptr) {
        fatal(QStringLiteral("No value box \"%1\" on window \"%2\"").arg(control, window));
        return nullptr;
    }
    if (!sameName(property.trimmed(), QStringLiteral("value"))) {
        fatal(QStringLiteral("Unknown property \"%1\" of \"%2\"").arg(property, control));
        return nullptr;
    }
    return box;
}

void clickButton(QPushButton* button, const QString& window, const Action& action) {
    // The look comes before the action, so that a long action already shows where it started.
    button->setFocus(Qt::MouseFocusReason);
    button->setDefault(true);
    // repaint() draws at once, whereas update() would leave the drawing to the event loop, which
    // gets its turn only after the action.
    button->repaint();
    runAction(window, action);
}

} // namespace

void DEFINELABEL(const LabelOptions& o) {
    WindowEntry* window = windowForNewControl(o.parent, o.name);
    if (window == nullptr) {
        return;
    }
    auto* label = new Caption(o.text, window->window->client(), window->name, o.action);
    label->setFont(controlFont(o.bold, o.underline));
    label->setAlignment(horizontal(o.rightAligned) | Qt::AlignTop);
    if (o.textColour) {
        QPalette palette = label->palette();
        // QLabel draws its text in the WindowText role; without a colour given, the inherited
        // palette stays.
        palette.setColor(QPalette::WindowText, *o.textColour);
        label->setPalette(palette);
    }
    place(label, o.col, o.row, o.width, o.height);
    window->addControl(o.name, label);
}

void DEFINETEXTBOX(const TextBoxOptions& o) {
    WindowEntry* window = windowForNewControl(o.parent, o.name);
    if (window == nullptr) {
        return;
    }
    // Checked before the widget is made, so a refused box leaves nothing behind on the window.
    if (!o.numeric) {
        fatal(QStringLiteral("Text box \"%1\": only numeric boxes are supported").arg(o.name));
        return;
    }
    auto* box = new ValueBox(window->window->client());
    box->setFont(controlFont(false));
    box->setAlignment(horizontal(o.rightAligned) | Qt::AlignVCenter);
    box->setReadOnly(o.readOnly);
    // A box that is no tab stop can still be clicked, so its text can be selected with the mouse.
    box->setFocusPolicy(o.noTabStop ? Qt::ClickFocus : Qt::StrongFocus);
    if (o.readOnly) {
        // Read-only fields sit on the dialog face, as the desktop draws them.
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        box->setPalette(palette);
    }
    place(box, o.col, o.row, o.width, o.height);
    window->addControl(o.name, box);
}

void DEFINEBUTTON(const ButtonOptions& o) {
    WindowEntry* window = windowForNewControl(o.parent, o.name);
    if (window == nullptr) {
        return;
    }
    auto* button = new QPushButton(o.caption, window->window->client());
    button->setFont(controlFont(o.bold));
    // Qt is not to make the button a default one by itself; clickButton does that on a click.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    // The name and the action are copied into the lambda, since the options may be gone by the
    // time of a click. With the button as context, the connection ends when the button does.
    QObject::connect(
        button, &QPushButton::clicked, button,
        [button, name = window->name, action = o.action] { clickButton(button, name, action); });
    place(button, o.col, o.row, o.width, o.height);
    window->addControl(o.name, button);
}

num::Number GETPROPERTY(const QString& window, const QString& control, const QString& property) {
    ValueBox* box = valueBox(window, control, property);
    // The zero stands in only after valueBox has reported the failure.
    return box != nullptr ? box->value() : num::Number::whole(0);
}

void SETPROPERTY(const QString& window, const QString& control, const QString& property,
                 const num::Number& value) {
    if (ValueBox* box = valueBox(window, control, property)) {
        box->setValue(value);
    }
}

// Works for every kind of control, unlike the property calls, which accept value boxes alone.
QWidget* GETCONTROLHANDLE(const QString& control, const QString& window) {
    WindowEntry* entry = findWindow(window);
    Control* found = entry != nullptr ? entry->findControl(control) : nullptr;
    if (found == nullptr) {
        fatal(QStringLiteral("No control \"%1\" on window \"%2\"").arg(control, window));
        return nullptr;
    }
    return found->widget;
}

void INITHYPERLINKCURSOR(QWidget* control) {
    // GETCONTROLHANDLE gives null for an unknown control, so its result can be passed straight in.
    if (control != nullptr) {
        control->setCursor(Qt::PointingHandCursor);
    }
}

} // namespace qv::tk
