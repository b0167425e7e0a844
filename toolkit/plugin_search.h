#pragma once

namespace qv::tk {

// Between the two, no plugin is searched for; needs the application object.
void pausePluginSearch();
void resumePluginSearch();

} // namespace qv::tk
