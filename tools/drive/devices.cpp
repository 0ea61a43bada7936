// Keys and pictures for the driver: filled in when the input state and the renderer are wired.
#include "harness.hpp"

#include <stdexcept>

namespace drive {

int Harness::key_code(const std::string&) { return -1; }
void Harness::hold(const std::string& key) { throw std::invalid_argument("no keys yet: " + key); }
void Harness::release(const std::string& key) { throw std::invalid_argument("no keys yet: " + key); }
void Harness::press(const std::string& key) { throw std::invalid_argument("no keys yet: " + key); }
void Harness::screenshot(const std::filesystem::path&, int) const { throw std::invalid_argument("no pictures yet"); }
void Harness::film(const std::filesystem::path&, int, int, int) { throw std::invalid_argument("no pictures yet"); }

} // namespace drive
