// mirkhold-played-rooms FILE: writes the rooms the game can go to, one a line, for the installer. A room of a
// mission whose rooms are still to come is followed by " to come": the installer copies it if it is baked.
#include "start/played_rooms.hpp"

#include <fmt/format.h>

#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fmt::print(stderr, "usage: mirkhold-played-rooms FILE\n");
        return 2;
    }
    std::ofstream out(argv[1]);
    for (const start::PlayedRoom& room : start::played_rooms())
        out << room.name << (room.built ? "" : " to come") << '\n';
    out.close();
    if (!out) {
        fmt::print(stderr, "mirkhold-played-rooms: cannot write {}\n", argv[1]);
        return 1;
    }
    return 0;
}
