// The training rooms' text panels in every language: each course's six sections and the prize room, every line
// where it can be read, clear of the next and of what lies behind it (the moon above all).
#include "core/globals.hpp"
#include "hub_fixture.hpp"
#include "text_fit.hpp"

#include <string>

namespace {

class Panels : public HubTest {
protected:
    /// The view on one section, the camera set aside so that it stays there.
    void look_at(double view_x)
    {
        if (rt::Instance* cam = rt::Class::find("level_camera").first()) cam->destroy();
        rt::view().x = view_x;
        h->steps(1);
    }
    /// The faults of the panel texts drawn in the next step, in every language.
    void check_every_language(const std::string& where)
    {
        for (int l = 0; l < txt::language_count; ++l) {
            g::translation = l;
            text_fit::Watch drawn;
            h->steps(1);
            const std::string at = std::string(txt::language_codes[l]) + " " + where;
            EXPECT_FALSE(drawn.lines().empty()) << at;
            for (const std::string& fault : drawn.faults()) ADD_FAILURE() << at << ": " << fault;
            for (const std::string& fault : drawn.faint()) ADD_FAILURE() << at << ": " << fault;
        }
    }
};

TEST_F(Panels, EveryCourseAndThePrizeRoomReadInEveryLanguage)
{
    g::level_type = core::training;
    const struct {
        const char *hero, *room;
    } courses[] = {{"hunter", "room_tutorial_hunter"},       {"cowgirl", "room_tutorial_cowgirl"},
                   {"werewolf", "room_tutorial_werewolf"},   {"reptile", "room_tutorial_reptile"},
                   {"sorceress", "room_tutorial_sorceress"}, {"warlock", "room_tutorial_warlock"}};
    for (const auto& c : courses) {
        g::character = rt::Class::find(c.hero);
        h->room(c.room);
        h->steps(60);
        for (int k = 0; k < 6; ++k) {
            look_at(384.0 * k);
            check_every_language(std::string(c.room) + " section " + std::to_string(k));
        }
    }
    h->room("room_tutorial_prize");
    h->steps(60);
    check_every_language("room_tutorial_prize");
}

} // namespace
