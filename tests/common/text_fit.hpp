// Reads back every text of a frame as it landed and finds what a player could not read: a text that runs off the
// picture, one that something drawn later covers, and two texts (or two lines of one) whose letters run into each
// other, touch, or stand on the other's outline or shadow, in the picture or in a surface. A text's outline and
// shadow are the copies of it drawn within 2 px. A character its font lacks, drawn as the stand-in, is a fault too.
#pragma once
#include "runtime/colour.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/gfx/text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace text_fit {

class Watch {
public:
    Watch()
    {
        rt::watch_text([this](const rt::DrawnLine& l) { lines_.push_back(l); });
    }
    ~Watch() { rt::watch_text({}); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    /// Forgets what was drawn so far: call it before the step whose picture is to be read.
    void clear() { lines_.clear(); }
    const std::vector<rt::DrawnLine>& lines() const { return lines_; }
    bool drew(const std::string& text) const
    {
        return std::any_of(lines_.begin(), lines_.end(), [&](const rt::DrawnLine& l) { return l.text == text; });
    }

    /// What is wrong with the texts of the last finished picture, one line each; empty when all can be read.
    /// Read it after the step whose lines were watched.
    std::vector<std::string> faults() const
    {
        const rt::Image& picture = rt::last_picture();
        std::vector<Label> labels = group();
        std::vector<std::string> out;
        std::vector<bool> hidden(labels.size(), false);
        // The last label to ink each pixel, by when its face was drawn.
        std::map<std::pair<int, int>, std::size_t> last_ink;
        std::vector<std::size_t> order(labels.size());
        for (std::size_t k = 0; k < labels.size(); ++k) order[k] = k;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return labels[a].members.back() < labels[b].members.back(); });
        for (std::size_t k : order)
            for (const auto& p : labels[k].ink) last_ink[p] = k;
        for (std::size_t k = 0; k < labels.size(); ++k) {
            const rt::DrawnLine& face = lines_[labels[k].members.back()];
            if (!face.missing.empty())
                out.push_back(quote(face) + " has no glyph in its font for " + code_points(face.missing));
            if (face.target != &rt::picture()) continue; // a surface is checked only for texts running together
            int outside = 0, covered = 0, inside = 0, own = 0;
            for (auto [x, y] : face.pixels) {
                if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
                    ++outside;
                    continue;
                }
                ++inside;
                if (picture.row(y)[x] != face.ink)
                    ++covered;
                else if (last_ink[{x, y}] == k)
                    ++own;
            }
            // A text of which less than half shows, but for where later letters happen to fall, is behind a
            // window drawn over it, not clipped by it.
            // So is one in the very colour of what now lies around it: a band of that colour drawn over it.
            hidden[k] = inside == 0 || own * 2 < inside || lost_in_its_ground(labels[k], face, picture) ||
                        outline_gone(labels[k], picture);
            if (hidden[k]) continue;
            // Wholly outside is off the screen (a page that has slid away); partly outside is cut by its edge.
            if (outside > 0 && inside > 0)
                out.push_back(quote(face) + " runs off the picture by " + std::to_string(outside) + " px");
            if (covered > 2)
                out.push_back(quote(face) + " is covered at " + std::to_string(covered) + " of " +
                              std::to_string(inside) + " px");
        }
        for (std::size_t a = 0; a < labels.size(); ++a)
            for (std::size_t b = a + 1; b < labels.size(); ++b)
                if (!hidden[a] && !hidden[b] &&
                    lines_[labels[a].members[0]].target == lines_[labels[b].members[0]].target &&
                    touch(labels[a], labels[b]))
                    out.push_back(quote(lines_[labels[a].members.back()]) + " runs into " +
                                  quote(lines_[labels[b].members.back()]));
        return out;
    }

    /// The texts of the last finished picture whose letters cannot be told from what lies around them: of the
    /// pixels that touch a face's letters (its own outline or shadow among them) in any stretch of 12 px, more than
    /// a quarter within 90 of the letters' brightness (0 to 255), as a pale text laid over the moon.
    std::vector<std::string> faint() const
    {
        const rt::Image& picture = rt::last_picture();
        std::vector<std::string> out;
        for (const Label& l : group()) {
            const rt::DrawnLine& face = lines_[l.members.back()];
            if (face.target != &rt::picture()) continue;
            const int ink = brightness(face.ink);
            std::set<std::pair<int, int>> ring;
            for (auto [x, y] : face.pixels)
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (!l.face.contains({x + dx, y + dy})) ring.insert({x + dx, y + dy});
            // By stretches of 12 px, about a character: a moon behind a few letters of a long line is enough.
            std::map<int, std::pair<int, int>> stretch; // close, seen
            for (auto [x, y] : ring) {
                const rt::Ink around = picture.at(x, y);
                if (around == rt::clear) continue;
                auto& [close, seen] = stretch[x / 12];
                ++seen;
                if (std::abs(brightness(around) - ink) < 90) ++close;
            }
            for (const auto& [at, counts] : stretch)
                if (counts.second >= 12 && counts.first * 4 > counts.second) {
                    out.push_back(quote(face) + " is faint against what lies around it at x " +
                                  std::to_string(at * 12) + ": " + std::to_string(counts.first) + " of " +
                                  std::to_string(counts.second) + " px");
                    break;
                }
        }
        return out;
    }

private:
    struct Box {
        int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
    };
    struct Label {
        std::vector<std::size_t> members; // in drawing order: the last is the face, the others its outline
        Box box;
        std::set<std::pair<int, int>> ink;  // the face and its outline or shadow
        std::set<std::pair<int, int>> face; // the face alone
    };

    static Box box_of(const rt::DrawnLine& l)
    {
        Box b;
        for (auto [x, y] : l.pixels) {
            b.left = std::min(b.left, x), b.top = std::min(b.top, y);
            b.right = std::max(b.right, x + 1), b.bottom = std::max(b.bottom, y + 1);
        }
        return b;
    }
    static bool near(const Box& a, const Box& b)
    {
        return std::abs(a.left - b.left) <= 2 && std::abs(a.top - b.top) <= 2 && std::abs(a.right - b.right) <= 2 &&
               std::abs(a.bottom - b.bottom) <= 2;
    }
    std::vector<Label> group() const
    {
        std::vector<Label> labels;
        std::vector<Box> first; // the box of each label's first copy
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const rt::DrawnLine& l = lines_[i];
            const Box b = box_of(l);
            std::size_t k = 0;
            for (; k < labels.size(); ++k) {
                const rt::DrawnLine& other = lines_[labels[k].members.front()];
                if (other.target == l.target && other.text == l.text && other.line == l.line && near(first[k], b))
                    break;
            }
            if (k == labels.size()) {
                labels.push_back({});
                first.push_back(b);
            }
            labels[k].members.push_back(i);
            Box& lb = labels[k].box;
            lb.left = std::min(lb.left, b.left), lb.top = std::min(lb.top, b.top);
            lb.right = std::max(lb.right, b.right), lb.bottom = std::max(lb.bottom, b.bottom);
            labels[k].ink.insert(l.pixels.begin(), l.pixels.end());
        }
        for (Label& l : labels) {
            const rt::DrawnLine& face = lines_[l.members.back()];
            l.face.insert(face.pixels.begin(), face.pixels.end());
        }
        return labels;
    }
    static bool touch(const Label& a, const Label& b)
    {
        if (a.box.right < b.box.left || b.box.right < a.box.left || a.box.bottom < b.box.top ||
            b.box.bottom < a.box.top)
            return false;
        // Letters touch letters, or stand on the other text's outline or shadow; two outlines that meet keep
        // the letters apart.
        for (const auto& [x, y] : a.face) {
            if (b.ink.contains({x, y})) return true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (b.face.contains({x + dx, y + dy})) return true;
        }
        for (const auto& p : b.face)
            if (a.ink.contains(p)) return true;
        return false;
    }
    static bool lost_in_its_ground(const Label& l, const rt::DrawnLine& face, const rt::Image& picture)
    {
        int same = 0, seen = 0;
        for (auto [x, y] : face.pixels)
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (!l.ink.contains({x + dx, y + dy}) && picture.at(x + dx, y + dy) != rt::clear) {
                    ++seen;
                    same += picture.at(x + dx, y + dy) == face.ink ? 1 : 0;
                }
        return seen > 0 && same * 10 >= seen * 6;
    }
    /// Whether most of a text's outline or shadow is painted over: a band drawn over the text, which only shows
    /// where the band happens to be of its colour.
    bool outline_gone(const Label& l, const rt::Image& picture) const
    {
        int shown = 0, all = 0;
        for (std::size_t m = 0; m + 1 < l.members.size(); ++m) {
            const rt::DrawnLine& copy = lines_[l.members[m]];
            for (auto [x, y] : copy.pixels) {
                if (l.face.contains({x, y})) continue;
                ++all;
                shown += picture.at(x, y) == copy.ink ? 1 : 0;
            }
        }
        return all > 0 && shown * 2 < all;
    }
    static int brightness(rt::Ink ink)
    {
        const rt::Colour c = rt::palette_colours[ink & 15];
        return (299 * rt::colour_red(c) + 587 * rt::colour_green(c) + 114 * rt::colour_blue(c)) / 1000;
    }
    static std::string code_points(const std::u32string& chars)
    {
        std::string out;
        for (char32_t c : chars) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%sU+%04X", out.empty() ? "" : " ", static_cast<unsigned>(c));
            out += hex;
        }
        return out;
    }
    static std::string quote(const rt::DrawnLine& l)
    {
        std::string t = l.text.substr(0, 40);
        for (char& c : t)
            if (c == '\n' || c == '\r') c = ' ';
        return "\"" + t + "\"" + (l.line > 0 ? " (line " + std::to_string(l.line + 1) + ")" : "");
    }

    std::vector<rt::DrawnLine> lines_;
};

/// Runs one step and adds a failure under `where` for each fault of the texts it drew, and one if it drew none.
template <class Step> void expect_readable(Step&& step, const std::string& where)
{
    Watch drawn;
    step();
    EXPECT_FALSE(drawn.lines().empty()) << where;
    for (const std::string& fault : drawn.faults()) ADD_FAILURE() << where << ": " << fault;
}

} // namespace text_fit
