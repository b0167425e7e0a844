#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace qv::tk {

// The frame the window manager will put around a top-level window, asked for before the
// window is mapped, so that it appears at its outer size from the first frame on. Empty where
// the platform is not X11 or the window manager does not answer in time.
std::optional<QMargins> requestFrameExtents(QWidget* window);

} // namespace qv::tk
