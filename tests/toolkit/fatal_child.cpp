// A program that ends in the way its first argument names, with the toolkit's error handler
// installed and no application object, so that the error box can only go to stderr.

#include "errors.h"

#include <QtGlobal>
#include <exception>
#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
    qv::tk::installErrorHandler("fatal child");
    const std::string how = argc > 1 ? argv[1] : "";
    const char* message = argc > 2 ? argv[2] : "";
    if (how == "qfatal") {
        qFatal("%s", message);
    }
    if (how == "throw") {
        throw std::runtime_error(message);
    }
    if (how == "throw-other") {
        throw 42;
    }
    if (how == "terminate") {
        std::terminate();
    }
    return 2;
}
