#include "toolkit/window.h"

#include "toolkit/methods.h"
#include "toolkit/state.h"

#include <QCloseEvent>
#include <QWindow>

namespace qv::tk {

namespace {

Qt::WindowFlags frameFlags(bool noMaximize) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (!noMaximize) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

} // namespace

ToolkitWindow::ToolkitWindow(WindowEntry& entry, const QRect& outer, bool fixedSize,
                             bool noMaximize)
    : QMainWindow(nullptr, frameFlags(noMaximize)), entry_(entry), outer_(outer),
      fixedSize_(fixedSize) {
    setObjectName(entry.name);
    auto* area = new QWidget(this);
    area->setObjectName(entry.name + QStringLiteral("_client"));
    setCentralWidget(area);
    // Before the frame is known the outer size is the client size; the first expose corrects it.
    if (fixedSize_) {
        setFixedSize(outer.size());
    } else {
        resize(outer.size());
    }
    move(outer.topLeft());
}

void ToolkitWindow::showEvent(QShowEvent* event) {
    if (!framed_ && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
    }
    QMainWindow::showEvent(event);
}

bool ToolkitWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!framed_ && watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        framed_ = true;
        windowHandle()->removeEventFilter(this);
        fitOuterFrame();
    }
    return QMainWindow::eventFilter(watched, event);
}

// The window manager's frame is known only once the window is mapped: shrink the client by
// it so that the outer size is the one asked for, and put the frame where it belongs.
void ToolkitWindow::fitOuterFrame() {
    const QMargins frame = windowHandle()->frameMargins();
    const QSize inner = outer_.size().shrunkBy(frame);
    if (inner != size()) {
        if (fixedSize_) {
            setFixedSize(inner);
        } else {
            resize(inner);
        }
    }
    if (frameGeometry().topLeft() != outer_.topLeft()) {
        move(outer_.topLeft());
    }
}

void ToolkitWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    closeRequest(entry_);
}

} // namespace qv::tk
