/*
 * Turns an action slot into a drawn button prompt. The device in use picks the path: a pad slot
 * becomes an arrow or a button icon, while a keyboard slot goes through its bound key code to a
 * name and then to a measured cap. Measuring stands apart from drawing, so a caller can learn a
 * cap's place and size first.
 */
#include "core/prompts.hpp"

#include "core/globals.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/text.hpp"

#include <array>
#include <utility>

namespace core {
namespace {

constexpr rt::Colour white = rt::palette_colours[rt::ega::white], dark_grey = rt::palette_colours[rt::ega::dark_grey],
                     light_grey = rt::palette_colours[rt::ega::light_grey], black = rt::palette_colours[rt::ega::black];

// Matches the names that control_button_get returns, so the spellings in both tables must stay
// equal. The index found is the frame of the arrow sprite.
int arrow_of(const std::string& name)
{
    static constexpr std::array<const char*, 4> arrows{"Up Arrow", "Down Arrow", "Left Arrow", "Right Arrow"};
    for (std::size_t i = 0; i < arrows.size(); ++i)
        if (name == arrows[i]) return static_cast<int>(i);
    return -1;
}

rt::Sprite pad_icon(int button)
{
    switch (button) {
    case 32769: return asset::spr_gamepad_1;
    case 32770: return asset::spr_gamepad_2;
    case 32771: return asset::spr_gamepad_3;
    case 32772: return asset::spr_gamepad_4;
    case 32773: return asset::spr_gamepad_lb;
    case 32774: return asset::spr_gamepad_rb;
    case 32775: return asset::spr_gamepad_lt;
    case 32776: return asset::spr_gamepad_rt;
    // An unlisted button gives an empty sprite, which the caller tests before it draws.
    default: return {};
    }
}

} // namespace

std::string control_button_get(int key)
{
    static const std::pair<int, const char*> names[] = {
        {38, "Up Arrow"}, {40, "Down Arrow"}, {37, "Left Arrow"}, {39, "Right Arrow"}, {13, "Enter"},   {32, "Space"},
        {16, "Shift"},    {17, "Ctrl"},       {18, "Alt"},        {8, "BcSpc"},        {9, "Tab"},      {36, "Home"},
        {35, "End"},      {46, "Del"},        {45, "Ins"},        {33, "PgU"},         {34, "PgD"},     {19, "Pause"},
        {44, "PrtScr"},   {106, "Num *"},     {111, "Num /"},     {107, "Num +"},      {109, "Num -"},  {110, "Num ."},
        {91, "Win"},      {92, "RWin"},       {144, "NumLk"},     {20, "CapsLk"},      {145, "ScrLk"},  {186, ";"},
        {187, "="},       {188, ","},         {189, "-"},         {190, "."},          {191, "/"},      {192, "~"},
        {219, "["},       {220, "\\"},        {221, "]"},         {222, "'"},          {160, "LShift"}, {161, "RShift"},
        {162, "LCtrl"},   {163, "RCtrl"},     {164, "LAlt"},      {165, "RAlt"},
    };
    // The table goes first because some of its codes are also printable characters: 38 would
    // otherwise come out as "&" and 45 as "-".
    for (const auto& [code, name] : names)
        if (code == key) return name;
    if (key >= 112 && key <= 123) return "F" + std::to_string(key - 111);
    // This range must come before the characters below, where 97 would read as "a" instead of "Num
    // 1".
    if (key >= 96 && key <= 105) return "Num " + std::to_string(key - 96);
    // Anything else is the character of that code: capital letters and digits.
    if (key >= 32 && key < 127) return std::string(1, static_cast<char>(key));
    return "?";
}

KeyCap key_cap(int slot, double x, double y, bool right_align)
{
    KeyCap cap;
    // A slot outside 0 to 9 reads as key -1, which ends up as a cap showing "?".
    const int key = slot >= 0 && slot < 10 ? g::controls[static_cast<std::size_t>(slot)] : -1;
    cap.name = control_button_get(key);
    cap.arrow = arrow_of(cap.name);
    cap.left = static_cast<int>(x);
    cap.top = static_cast<int>(y) + 1;
    if (cap.arrow >= 0) {
        const rt::SpriteData* arrow = rt::sprite_data(asset::spr_button_arrows);
        cap.width = (arrow ? arrow->width : 9) + 2;
        cap.height = (arrow ? arrow->height : 9) + 2;
        return cap;
    }
    cap.width = rt::text_width(asset::font_controls, cap.name) + 3;
    cap.height = rt::text_height(asset::font_controls, cap.name);
    // A cap wider than 25 grows to the left, so its right edge stays at x + 25: at width 40 it
    // moves 15 to the left.
    if (right_align && cap.width > 25) cap.left -= cap.width - 25;
    return cap;
}

PromptSize control_button_draw_keyboard(int slot, double x, double y, bool right_align)
{
    const KeyCap cap = key_cap(slot, x, y, right_align);
    const int bx = cap.left, by = cap.top, w = cap.width, h = cap.height;
    // The order makes the bevel: the face drawn last covers all but a light edge at top left and a
    // dark one at bottom right.
    rt::draw_rectangle(bx - 1, by - 1, bx + w - 1, by + h - 1, white);
    rt::draw_rectangle(bx + 1, by + 1, bx + w + 1, by + h + 1, dark_grey);
    rt::draw_rectangle(bx, by, bx + w, by + h, light_grey);
    if (cap.arrow >= 0) {
        rt::draw_sprite(asset::spr_button_arrows, cap.arrow, bx + 1, by + 1);
    } else {
        // Four black copies, each one pixel off, outline the white name.
        for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            rt::draw_text(asset::font_controls, bx + 2 + dx, by + dy, cap.name, black);
        rt::draw_text(asset::font_controls, bx + 2, by, cap.name, white);
    }
    return {w, h};
}

PromptSize control_button_draw_gamepad(int slot, double x, double y, bool default_pad)
{
    // The sprite's frames run up, down, left, right, while slots 0 to 3 run left, right, up, down.
    static constexpr int arrow_frames[4] = {2, 3, 0, 1}; // left, right, up, down
    if (slot >= 0 && slot <= 3) {
        rt::draw_sprite(asset::spr_button_arrows, arrow_frames[slot], x + 1, y + 2);
    } else if (slot >= 4 && slot <= 9) {
        const auto& pads = default_pad ? g::gamepad_default : g::gamepad_current;
        if (rt::Sprite icon = pad_icon(pads[static_cast<std::size_t>(slot - 4)]))
            rt::draw_sprite(icon, g::gamepad_display, x, y);
    }
    // The size is the same for every slot, even when no icon was drawn.
    return {14, 11};
}

PromptSize control_button_draw(int slot, double x, double y, bool default_pad, bool right_align)
{
    return g::gamepad_control ? control_button_draw_gamepad(slot, x, y, default_pad)
                              : control_button_draw_keyboard(slot, x, y, right_align);
}

} // namespace core
