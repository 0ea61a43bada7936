// The settings file "mk_config.ini": window, filter, language, HUD counters, volumes and bindings.
#pragma once

namespace core {

/// Reads every setting from the file; a missing, damaged or out-of-range value takes its default, and so does
/// every value of a file too large to be one.
void ini_load();
/// Puts back the settings as last read or written, without reading the file: after a quick-load, whose snapshot
/// holds the settings of its moment.
void ini_reapply();
/// Writes every setting; a failed write keeps the old file and is logged.
bool ini_save();
bool settings_file_exists();
/// The settings of a first start (no file yet), with the zoom chosen for the display.
void first_start_settings();

} // namespace core
