#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace qv::tk {

// The frame the window manager will put around a top-level window, asked for before the
// window is mapped, so that it appears at its outer size from the first frame on. The request
// and the reading of its answer are apart, so that other work can be done while the window
// manager answers. The answer is empty where the platform is not X11 or the window manager does
// not answer in time.
void requestFrameExtents(QWidget* window);
std::optional<QMargins> frameExtents(QWidget* window);

} // namespace qv::tk
