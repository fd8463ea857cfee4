#pragma once

namespace ui {

/// Has assistive technology meet the window as a window named by its title, with the outlines
/// left out of its children: drawn lines around other controls, they name and do nothing.
/// Installs an accessibility factory for the application; calling it again changes nothing.
void installAccessibility();

} // namespace ui
