// mirkhold-particle-sheet OUT_DIR: every particle type of the game in motion, for looking at.
//
// The types are laid out in builder order on pages of 4 x 4 cells, each labelled with its name. Each cell bursts
// six particles of its type at its centre and one more every step after, and each page is filmed at four moments
// (2, 8, 20 and 40 steps), the four pictures side by side, doubled in size: OUT_DIR/particles_NN.png.
#include "core/particle_systems.hpp"
#include "effects/particles/builders.hpp"
#include "effects/particles/particle_table.hpp"

#include "drive/harness.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/gfx/text.hpp"
#include "runtime/world.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int columns = 4, rows = 4, cell_w = 96, cell_h = 54;
constexpr int moments[] = {2, 8, 20, 40};

struct Cell {
    std::string name;
    rt::PartType type;
};

std::vector<Cell>& page_cells()
{
    static std::vector<Cell> cells;
    return cells;
}

} // namespace

/// Draws the grid and the names over the particles.
struct sheet_labels : rt::Instance {
    void on_draw() override
    {
        static const rt::Font font = rt::Font::find("fnt_label");
        for (std::size_t i = 0; i < page_cells().size(); ++i) {
            int x = int(i % columns) * cell_w, y = int(i / columns) * cell_h;
            rt::draw_rectangle(x, y, x + cell_w - 1, y + cell_h - 1, rt::ega::blue, true);
            rt::draw_text(font, x + 2, y + 1, page_cells()[i].name, rt::ega::dark_grey);
        }
    }
};
MK_CLASS(sheet_labels, rt::Instance)

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mirkhold-particle-sheet OUT_DIR\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    drive::Harness h;
    rt::RoomPlan plan;
    plan.name = "room_particle_sheet";
    plan.layers.push_back({rt::LayerData{.name = "Labels", .depth = -100}, {}});
    rt::world().goto_room(rt::define_room(plan));
    effects_create_particles();
    rt::create<sheet_labels>(0, 0, rt::find_layer("Labels"));

    std::vector<Cell> all;
    for (std::span<const fx::Row> family : fx::particle_families())
        for (const fx::Row& row : family) all.push_back({row.type.name, *row.type});

    const int per_page = columns * rows;
    for (std::size_t first = 0, page = 1; first < all.size(); first += per_page, ++page) {
        core::clear_level_particles_and_emitters();
        page_cells().assign(all.begin() + long(first), all.begin() + long(std::min(all.size(), first + per_page)));
        auto burst = [](double count) {
            for (std::size_t i = 0; i < page_cells().size(); ++i) {
                double x = double(i % columns) * cell_w + cell_w / 2.0, y = double(i / columns) * cell_h + cell_h / 2.0;
                rt::particles_burst(g::se_system1, x, y, page_cells()[i].type, count);
            }
        };
        burst(6);
        const int w = rt::view_width, hgt = rt::view_height, gap = 4, zoom = 2;
        rt::Image strip(int(std::size(moments)) * (w + gap) - gap, hgt, rt::ega::dark_grey);
        int done = 0, f = 0;
        for (int moment : moments) {
            for (; done < moment; ++done) {
                h.steps(1);
                burst(1);
            }
            h.steps(1);
            ++done;
            const rt::Image& shot = rt::last_picture();
            for (int y = 0; y < hgt; ++y)
                for (int x = 0; x < w; ++x) strip.row(y)[f * (w + gap) + x] = shot.at(x, y);
            ++f;
        }
        rt::Image big(strip.width * zoom, strip.height * zoom);
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x) big.row(y)[x] = strip.at(x / zoom, y / zoom);
        rt::write_png(out / fmt::format("particles_{:02}.png", page), big);
    }
    std::printf("%zu types on %zu pages in %s\n", all.size(), (all.size() + per_page - 1) / per_page,
                out.string().c_str());
    return 0;
}
