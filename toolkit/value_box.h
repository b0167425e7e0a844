#pragma once

#include "numbers/number.h"

#include <QLineEdit>

namespace qv::tk {

// A one-line numeric box: its text passes the typing filter after every change, whoever made it.
class ValueBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ValueBox(QWidget* parent);

    num::Number value() const;
    // A number equal in value to what the box reads changes nothing, not even the caret.
    void setValue(const num::Number& number);

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void filter();
    void enterPressed();
};

} // namespace qv::tk
