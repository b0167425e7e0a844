#pragma once

namespace qv::tk {

struct WindowEntry;

void showWindow(WindowEntry& window);
void hideWindow(WindowEntry& window);
void releaseWindow(WindowEntry& window);
// Close box, Alt+F4 and the window manager's close: hide or release, never asking.
void closeRequest(WindowEntry& window);

} // namespace qv::tk
