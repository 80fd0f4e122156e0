// Orvandi: the program starts here. Main (the start-up module) runs first,
// then the event loop, unless start-up ended the program. A fault that a
// handler left untrapped stops where Qt called it (atQtBoundary,
// 2_platform/FaultNotice.h), or at the latest in the application
// (2_platform/Application.h).
#include "9_selvane/FineProgramma.h"
#include "2_platform/Application.h"

int main(int argc, char** argv) {
    orvandi::Application app(argc, argv);
    return orvandi::eseguiProgramma();
}
