// The program's start-up: the splash window, the main window's creation
// (settings, lexicon, help), then the event loop until the main window closes.
#pragma once

class QApplication;

namespace rorur {

// Answers the program's exit code.
int LancerRorur(QApplication& application);

}  // namespace rorur
