#include "ui/desktop.hpp"

#include "text/language_files.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#ifndef MK_COMMUNITY_LINK
// Applies only when the build has not defined the macro itself.
#define MK_COMMUNITY_LINK ""
#endif
#ifndef MK_PUBLISHER_LINK
#define MK_PUBLISHER_LINK ""
#endif

namespace ui {
namespace {
Desktop stand_in;
Desktop* current = &stand_in;

// Compared exactly, so the region has to arrive in upper case.
constexpr std::array<std::string_view, 19> latin_america{"AR", "BO", "CL", "CO", "CR", "CU", "DO", "EC", "GT", "HN",
                                                         "MX", "NI", "PA", "PE", "PR", "PY", "SV", "UY", "VE"};

struct Code {
    std::string_view code;
    int language;
};
// The "zh" and "es" entries serve the regions that the checks in language_from_system() let
// through, so those checks must run before this table is searched.
constexpr std::array<Code, 13> plain_codes{{{"en", txt::english},
                                            {"ru", txt::russian},
                                            {"uk", txt::ukrainian},
                                            {"ko", txt::korean},
                                            {"fr", txt::french},
                                            {"de", txt::german},
                                            {"pt", txt::portuguese},
                                            {"pl", txt::polish},
                                            {"ja", txt::japanese},
                                            {"it", txt::italian},
                                            {"tr", txt::turkish},
                                            {"zh", txt::chinese_simplified},
                                            {"es", txt::spanish_spain}}};
} // namespace

Desktop& desktop() { return *current; }
void set_desktop(Desktop* d) { current = d ? d : &stand_in; }

int language_from_system(const std::string& language, const std::string& region)
{
    // The region matters only where one language has two slots.
    if (language == "zh" && (region == "HK" || region == "MO" || region == "TW")) return txt::chinese_traditional;
    // "es" with "MX" gives spanish_latin. With "ES" or an unknown region it falls through to the
    // table and gives spanish_spain.
    if (language == "es" && std::find(latin_america.begin(), latin_america.end(), region) != latin_america.end())
        return txt::spanish_latin;
    for (const Code& c : plain_codes)
        if (c.code == language) return c.language;
    return txt::english;
}

const std::string& community_link()
{
    // Made on the first call and kept, so the returned reference stays valid.
    static const std::string link = MK_COMMUNITY_LINK;
    return link;
}

const std::string& publisher_link()
{
    static const std::string link = MK_PUBLISHER_LINK;
    return link;
}

void open_menu_link(const std::string& link)
{
    if (!link.empty()) desktop().open_link(link);
}

} // namespace ui
