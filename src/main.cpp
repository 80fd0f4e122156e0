// Orvandi: the program starts here. Main (the start-up module) runs first,
// then the event loop, unless start-up ended the program.
#include <QApplication>

#include "8_selvane/ProgramEnd.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return orvandi::runProgram();
}
