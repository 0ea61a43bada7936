// mirkhold-drive SCRIPT [SEED]: runs the game without a window or sound device, as the script says.
#include "harness.hpp"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2) {
        fmt::print(stderr, "usage: mirkhold-drive SCRIPT   (- reads the script from standard input)\n");
        return 2;
    }
    try {
        drive::Harness harness;
        std::string name = argv[1];
        if (name == "-") {
            harness.run(std::cin, "stdin");
        } else {
            std::ifstream file(name);
            if (!file) throw std::runtime_error("cannot read " + name);
            harness.run(file, name);
        }
    } catch (const std::exception& e) {
        fmt::print(stderr, "mirkhold-drive: {}\n", e.what());
        return 1;
    }
    return 0;
}
