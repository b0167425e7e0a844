#pragma once

// The calculator's steps. Procedural by design: no arguments, no results; they share data
// only through the calculation state and the named controls.

namespace qv::app {

void MAIN();
void QV_SET();
void QUORVANE();
void QV_DECLARE();

void QV_GOOD();
void FORM_CLEAR();
void QV_CLEAR();

void QV_WIN1();
void QV_KEYS();
void QV_FIELDS();
void QV_BUTTONS();
void D_QV_LIC();
void D_QV_HELP();
void D_MAIN_MENU();

} // namespace qv::app
