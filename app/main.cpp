/*
 * Hands MAIN to the toolkit and returns start's result as the exit code.
 */
#include "app/calculator.h"
#include "toolkit/toolkit.h"

int main() {
    return qv::tk::start(qv::app::MAIN);
}
