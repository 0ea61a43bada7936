// What the mansion's scenes ask of the mission's progress.
#pragma once

namespace mansion {

/// The mission has been won before: the scenes that only tell the story are skipped.
bool story_told();

} // namespace mansion
