#include "value_box.h"

#include "numbers/typing_filter.h"
#include "state.h"
#include "toolkit/utf16.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace qv::tk {

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &ValueBox::filter);
    // Read-only boxes take the focus from a click; their caret has to follow the cursor.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { update(); });
}

num::Number ValueBox::value() const {
    return num::read(toU16(text()));
}

void ValueBox::setValue(const num::Number& number) {
    if (num::equal(value(), number)) {
        return;
    }
    setText(fromU16(num::text(number)));
}

void ValueBox::filter() {
    const int caret = hasSelectedText() ? selectionEnd() : cursorPosition();
    const num::Filtered kept = num::typingFilter(toU16(text()), static_cast<std::size_t>(caret));
    const QString keptText = fromU16(kept.text);
    if (keptText != text()) {
        setText(keptText);
    }
    setCursorPosition(static_cast<int>(kept.caret));
}

// Qt's read-only line edit still inserts what an input method commits; a result box must
// refuse that as it refuses typed keys.
void ValueBox::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void ValueBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        enterPressed();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Enter never computes anything: it only moves on, and marks a button it lands on as default.
void ValueBox::enterPressed() {
    if (!enterMovesFocus()) {
        return;
    }
    QWidget* next = nextTabStop(this);
    if (auto* button = qobject_cast<QPushButton*>(next)) {
        button->setFocus(Qt::TabFocusReason);
        button->setDefault(true);
        return;
    }
    focusNextChild();
}

void ValueBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (isReadOnly() && hasFocus()) {
        QPainter painter(this);
        const QRect caret = cursorRect();
        painter.fillRect(QRect(caret.center().x(), caret.top(), 1, caret.height()),
                         palette().text());
    }
}

} // namespace qv::tk
