#pragma once

#include "toolkit/toolkit.h"

#include <QLabel>

namespace qv::tk {

// Static text that reports clicks: a click runs its action, if it has one.
class Caption : public QLabel {
    Q_OBJECT
public:
    Caption(const QString& text, QWidget* parent, QString window, Action action);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString window_;
    Action action_;
};

} // namespace qv::tk
