// The quick-save's memory and its side file. A snapshot lives outside the world it copies (a snapshot cannot
// hold itself), keyed by the number the level controller keeps in `quick_save_buffer`.
#pragma once
#include "runtime/world.hpp"

namespace core {

/// Stores a snapshot under a key (0 makes a new key); returns the key.
int store_quick_save(int key, rt::Snapshot snapshot);
const rt::Snapshot* quick_save_of(int key);
void free_quick_save(int key);

/// The side file "ql.ini" that carries the run timer and the restart count across a quick-load.
void write_quick_load_file(double hours, double minutes, double seconds, double hundredths, int restarts);
struct QuickLoadCarry {
    double hours, minutes, seconds, hundredths;
    int restarts;
};
/// Reads the side file over `carry` (a missing key keeps its value) and deletes it; false when there is none.
bool take_quick_load_file(QuickLoadCarry& carry);
void delete_quick_load_file();

} // namespace core
