// What the menus ask of the desktop: the player's language and region, and opening a web link. The game's
// start hands in the real desktop; tests and the headless driver keep the stand-in, which answers with what
// they set and remembers the links it was asked to open.
#pragma once
#include <string>
#include <vector>

namespace ui {

class Desktop {
public:
    virtual ~Desktop() = default;
    /// Two lower-case letters ("de"), or "" when unknown.
    virtual std::string system_language() const { return language; }
    /// Two upper-case letters ("AT"), or "" when unknown.
    virtual std::string system_region() const { return region; }
    virtual void open_link(const std::string& link) { opened.push_back(link); }

    // What the stand-in keeps.
    std::string language = "en", region;
    std::vector<std::string> opened;
};

Desktop& desktop();
void set_desktop(Desktop* desktop);

/// The language slot of a system language and region; English for a language the game does not have.
int language_from_system(const std::string& language, const std::string& region);

/// The two links of the main menu, set when the game is built; an empty link opens nothing.
const std::string& community_link();
const std::string& publisher_link();
/// Opens a link through the desktop unless it is empty.
void open_menu_link(const std::string& link);

} // namespace ui
