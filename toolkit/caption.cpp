/*
 * A label that runs its stored action, under its window's name, when the left button is released
 * inside it.
 */
#include "toolkit/caption.h"

#include "toolkit/state.h"

#include <QMouseEvent>

namespace qv::tk {

Caption::Caption(const QString& text, QWidget* parent, QString window, Action action)
    : QLabel(text, parent), window_(std::move(window)), action_(std::move(action)) {
    // Without this, Qt would render text that looks like markup as rich text.
    setTextFormat(Qt::PlainText);
}

void Caption::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        runAction(window_, action_);
    }
}

} // namespace qv::tk
