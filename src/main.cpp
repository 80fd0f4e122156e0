// Orvandi: the program starts here. Main (the start-up module) runs first,
// then the event loop, unless start-up ended the program. The application
// (2_platform/Application.h) stops any fault that a handler left untrapped.
#include "9_selvane/ProgramEnd.h"
#include "2_platform/Application.h"

int main(int argc, char** argv) {
    orvandi::Application app(argc, argv);
    return orvandi::runProgram();
}
