#pragma once

#include "toolkit/toolkit.h"

#include <QLabel>

namespace qv::tk {

// Static text that reports clicks: a click runs its action, if it has one. A double-click is
// one click: the press that makes it a double-click starts no second one.
class Caption : public QLabel {
    Q_OBJECT
public:
    Caption(const QString& text, QWidget* parent, QString window, Action action);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString window_;
    Action action_;
    bool inDoubleClick_ = false;
};

} // namespace qv::tk
