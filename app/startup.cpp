#include "app/calculator.h"
#include "app/state.h"
#include "toolkit/toolkit.h"

namespace qv::app {

void MAIN() {
    QV_VAR();
    QV_SET();
    QV_WIN1();
}

void QV_SET() {
    tk::setEnterMovesFocus(true);
}

// The module's own entry; the program starts at MAIN, so neither of these ever runs.
void QUORVANE() {
    QV_DECLARE();
}

void QV_DECLARE() {}

} // namespace qv::app
