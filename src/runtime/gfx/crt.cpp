/*
 * Remembers the last filter request and passes it to the registered screen, if there is one; a
 * screen registered later is at once switched on or off to match that request.
 */
#include "runtime/gfx/crt.hpp"

namespace rt {
namespace {
CrtScreen* screen = nullptr;
std::optional<CrtSettings>& request()
{
    static std::optional<CrtSettings> r;
    return r;
}
} // namespace

void set_crt_screen(CrtScreen* s)
{
    screen = s;
    if (!screen) return;
    if (request())
        screen->crt_on(*request());
    else
        screen->crt_off();
}

void crt_filter_on(const CrtSettings& settings)
{
    request() = settings;
    if (screen) screen->crt_on(settings);
}

void crt_filter_off()
{
    request().reset();
    if (screen) screen->crt_off();
}

const std::optional<CrtSettings>& crt_filter() { return request(); }

} // namespace rt
