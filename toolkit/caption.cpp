/*
 * Runs a label's action when the left button is released over it.
 */
#include "caption.h"

#include "state.h"

#include <QMouseEvent>
#include <utility>

namespace qv::tk {

Caption::Caption(const QString& text, QWidget* parent, QString window, Action action)
    : QLabel(text, parent), window_(std::move(window)), action_(std::move(action)) {
    // Otherwise QLabel would guess the format and could render a text with tags as rich text.
    setTextFormat(Qt::PlainText);
}

void Caption::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    // A double-click arrives as press, release, double-click, release. The first release runs the
    // action and this flag swallows the second.
    inDoubleClick_ = event->button() == Qt::LeftButton;
}

void Caption::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || std::exchange(inDoubleClick_, false)) {
        return;
    }
    if (rect().contains(event->position().toPoint())) {
        runAction(window_, action_);
    }
}

} // namespace qv::tk
