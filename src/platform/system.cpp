/*
 * Asks the desktop for the player's locale and settings folder, opens web links and shows error
 * boxes through SDL. Failures come back as an empty string or false, and most SDL errors are also
 * logged.
 */
#include "platform/system.hpp"
#include "runtime/files/log.hpp"

#include <SDL.h>
#include <cctype>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {
// Two letters of the given case, or nothing: a three-letter or malformed code is no ISO 639-1 or 3166-1 code.
std::string two_letters(const char* code, bool upper)
{
    // The tests stop at the first failure, so a short code is not read past its end: "d" fails at
    // its terminator, "deu" at the third character.
    if (!code || !std::isalpha(static_cast<unsigned char>(code[0])) ||
        !std::isalpha(static_cast<unsigned char>(code[1])) || code[2] != '\0')
        return {};
    std::string out(code, 2);
    for (char& c : out)
        c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
    return out;
}

template <typename Pick> std::string first_locale(Pick pick)
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    // The strings go away with the list in SDL_free, so pick must return a copy, as two_letters
    // does.
    std::string out = locales[0].language ? pick(locales[0]) : std::string();
    SDL_free(locales);
    return out;
}
} // namespace

std::string system_language()
{
    return first_locale([](const SDL_Locale& l) { return two_letters(l.language, false); });
}

std::string system_region()
{
    return first_locale([](const SDL_Locale& l) { return two_letters(l.country, true); });
}

bool is_web_link(std::string_view link)
{
    auto starts = [&](std::string_view scheme) {
        if (link.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(link[i])) != scheme[i]) return false;
        return true;
    };
    if (!starts("https://") && !starts("http://")) return false;
    // The cast keeps bytes from 0x80 up, as in UTF-8, from comparing as negative and being refused
    // like spaces and control characters.
    for (char c : link)
        if (static_cast<unsigned char>(c) <= ' ') return false;
    return true;
}

bool open_link(std::string_view link)
{
    if (!is_web_link(link)) {
        if (!link.empty()) rt::log_line("not opened, not a web link: {}", link);
        return false;
    }
    // A string_view need not end in a zero byte, so SDL gets a copy that does.
    if (SDL_OpenURL(std::string(link).c_str()) != 0) {
        rt::log_line("the link cannot be opened: {}", SDL_GetError());
        return false;
    }
    return true;
}

bool show_error(const std::string& title, const std::string& message, SDL_Window* window)
{
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null while no video is running; the box is still tried then.
    if (driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen")) return false;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window) == 0) return true;
    rt::log_line("the message box could not be shown: {}", SDL_GetError());
    return false;
}

std::string user_folder_path()
{
    char* path = SDL_GetPrefPath("", "Mirkhold");
    if (!path) {
        rt::log_line("the desktop offers no per-user folder: {}", SDL_GetError());
        return {};
    }
    // Copied before SDL's own buffer is freed.
    std::string out = path;
    SDL_free(path);
    return out;
}

void return_free_memory()
{
#if defined(__GLIBC__)
    // Other C libraries have no such call, so there the function does nothing.
    malloc_trim(0);
#endif
}

} // namespace platform
