#include "window.h"

#include "frame_extents.h"
#include "methods.h"
#include "state.h"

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
    // The main window is shown at the first activation: asked now, the window manager answers
    // while the controls are being made. Other windows ask when they are first shown.
    if (entry.main) {
        requestFrameExtents(this);
    }
}

// The show event comes before the window is mapped: the frame asked for sizes the window before
// the user sees it. The first expose checks the outcome, for window managers that do not answer
// the request.
void ToolkitWindow::showEvent(QShowEvent* event) {
    if (!framed_ && windowHandle() != nullptr) {
        if (!entry_.main) {
            requestFrameExtents(this);
        }
        if (const auto frame = frameExtents(this)) {
            fitClient(*frame);
            // The client goes inside the frame, so the window manager maps the frame in place.
            setGeometry(QRect(outer_.topLeft() + QPoint(frame->left(), frame->top()), size()));
        }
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

// Once mapped, the frame is known for certain: shrink the client by it so that the outer size
// is the one asked for, and put the frame where it belongs.
void ToolkitWindow::fitOuterFrame() {
    fitClient(windowHandle()->frameMargins());
    if (frameGeometry().topLeft() != outer_.topLeft()) {
        move(outer_.topLeft());
    }
}

void ToolkitWindow::fitClient(const QMargins& frame) {
    const QSize inner = outer_.size().shrunkBy(frame);
    if (inner != size()) {
        if (fixedSize_) {
            setFixedSize(inner);
        } else {
            resize(inner);
        }
    }
}

void ToolkitWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    closeRequest(entry_);
}

} // namespace qv::tk
