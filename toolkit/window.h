#pragma once

#include <QMainWindow>
#include <QRect>

namespace qv::tk {

struct WindowEntry;

// A top-level toolkit window. Its geometry is the outer frame's, title bar and menu bar
// included; controls stand in the client widget below the menu bar.
class ToolkitWindow : public QMainWindow {
    Q_OBJECT
public:
    ToolkitWindow(WindowEntry& entry, const QRect& outer, bool fixedSize, bool noMaximize);

    QWidget* client() const { return centralWidget(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitOuterFrame();
    void fitClient(const QMargins& frame);

    WindowEntry& entry_;
    QRect outer_;
    bool fixedSize_;
    bool framed_ = false;
};

} // namespace qv::tk
