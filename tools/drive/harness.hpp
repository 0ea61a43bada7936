// The headless driver: runs the real game without a window or a sound device, from C++ or from a short script.
//
//     seed 7                     the world's generator
//     save out/slot              the save folder (made when missing); each harness starts in a fresh one
//     language 3                 the language slot 0-14, with its fonts
//     hero hunter                the hero the next room places (its class)
//     at 2272 1664               stand the hero with his feet on y 1664 at x 2272, the view open over the room
//     artifacts 12 40            equip exactly these artifacts (ids 0-68; none without ids)
//     own 0 4 25                 own these artifacts (as newly bought)
//     stat 20 400                set a number entry of the progress table (20 silver, 8 souls, 9 sigils)
//     texts                      write the export of every text table into the save folder
//     room room_test             enter a room
//     spawn cultist1 200 223     make an instance (optionally on a layer: spawn imp 50 60 Monsters)
//     hold right | release right | press z     keys by name, or pad buttons (pad_face1 ... pad_right)
//     step 60                    run steps
//     screenshot shot.png        the last finished picture, enlarged by an optional zoom
//     film strip.png 8 5         8 pictures, one every 5 steps, side by side
//     view 0 72                  move the camera (until something in the game moves it)
//     list                       the live instances: id, class, position
//     focus off | focus on       the window loses or regains the focus
//     pad on 0 | pad off 0       a pad is plugged into a slot or pulled out
//     quicksave | quickload      the whole world kept, and put back as it was
//
// The game adds its own commands (hero, at, artifacts, own, stat, language, texts) through add_command.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Instance;
class Snapshot;
} // namespace rt

namespace drive {

struct Options {
    std::uint64_t seed = 1;
    std::filesystem::path save_dir; // empty: a fresh temporary folder
    std::filesystem::path data_dir; // empty: found beside the program
};

class Harness {
public:
    using Command = std::function<void(Harness&, const std::vector<std::string>& words)>;

    explicit Harness(const Options& options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    void room(const std::string& name);
    rt::Instance* spawn(const std::string& class_name, double x, double y, const std::string& layer = {});
    void hold(const std::string& key);
    void release(const std::string& key);
    /// Down for one step, then up.
    void press(const std::string& key);
    void steps(int n);
    void screenshot(const std::filesystem::path& file, int zoom = 1) const;
    void film(const std::filesystem::path& file, int frames, int every, int zoom = 1);
    std::string list() const;
    const std::filesystem::path& save_dir() const { return save_dir_; }

    /// Runs a script; a line that cannot be run stops it with an error naming the line.
    void run(std::istream& script, const std::string& source_name = "script");
    void run_line(const std::string& line);
    static void add_command(const std::string& name, Command command);

    /// The key or pad button code of a name: "left", "z", "enter", "pad_face1"; -1 when unknown.
    static int key_code(const std::string& name);

private:
    std::filesystem::path save_dir_;
    bool own_save_dir_ = false;
    std::shared_ptr<rt::Snapshot> quick_save_;
};

} // namespace drive
