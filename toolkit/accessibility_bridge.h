#pragma once

namespace qv::tk {

// Starts the platform's accessibility bridge; needs the application object.
void startAccessibilityBridge();

} // namespace qv::tk
