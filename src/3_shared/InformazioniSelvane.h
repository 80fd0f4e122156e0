#pragma once
// The About box of the Selvane window ("&About"): the help window with the
// program's name, its version and the credits.
#include <QString>

namespace orvandi {

// "major.minor.revision" of this build ("0.1.0"), from the project's version
// in CMake.
QString VersioneProgramma();

// The text of the box: credits, conditions of use, the system the program
// runs on (as this machine names itself), CR LF between the lines.
QString TestoInformazioniSelvane();

// Shows the box modally (help protocol) and returns when it is closed. The
// box is 7000 twips wide, wider when this system's font draws the longest
// line past that.
void MostraInformazioniSelvane();

}  // namespace orvandi
