// mirkhold-bench: the runtime's budgets in Google Benchmark's form, or, as
//
//     mirkhold-bench scenes [--hero=NAME] [--mission=N] [--wake-only] [--shots=DIR] [ROOM | ROOM:EVENT | missionN |
//     all] ...
//
// the game's own rooms played and timed frame by frame (see scenes.cpp); --wake-only wakes each scene and
// measures nothing, --shots keeps a picture of each scene as it wakes and half-way through its play.
#include "scenes.hpp"

#include <benchmark/benchmark.h>

#include <string>

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "scenes") {
        std::string hero = "hunter";
        int mission = -1;
        bench::Options options;
        std::vector<std::string> words;
        for (int i = 2; i < argc; ++i) {
            const std::string w = argv[i];
            if (w.rfind("--hero=", 0) == 0)
                hero = w.substr(7);
            else if (w == "--wake-only")
                options.wake_only = true;
            else if (w.rfind("--shots=", 0) == 0)
                options.shots = w.substr(8);
            else if (w.rfind("--mission=", 0) == 0)
                mission = std::stoi(w.substr(10));
            else
                words.push_back(w);
        }
        if (words.empty()) words = bench::default_scenes();
        return bench::run_scenes(bench::scenes_from(words, hero, mission), options);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
