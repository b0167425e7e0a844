#include "app/calculator.h"
#include "app/program.h"
#include "toolkit/toolkit.h"

int main() {
    return qv::tk::start(qv::app::PROGRAM_NAME, qv::app::MAIN);
}
