#pragma once

namespace app {

/// Lets what the program prints reach the console it was started from. On Windows the program
/// is a windowed one, which gets no console: it attaches to its parent's, unless its output is
/// already redirected to a file or a pipe. Elsewhere it does nothing.
void reachParentConsole();

} // namespace app
