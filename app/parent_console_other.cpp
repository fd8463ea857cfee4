#include "app/parent_console.h"

namespace app {

void reachParentConsole() { }

} // namespace app
