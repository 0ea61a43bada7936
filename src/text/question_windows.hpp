// The yes/no questions: continue the run in progress, clear a save slot, retreat from the mission. Up or down
// moves the choice between the two buttons, confirm answers, back closes the window without an answer.
#pragma once
#include "text/text_info.hpp"

#include <string>
#include <vector>

struct text_question : text_info {
    rt::Ref<> button1, button2; // yes and no
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override
    {
        button1.destroy();
        button2.destroy();
    }
    virtual int yes_offset() const { return 20; }
    virtual int no_offset() const { return 42; }
    virtual bool yes_first() const { return false; }
    virtual void answer(bool) {}
    virtual void on_back() {}
    virtual void on_shrink_step() {}
    virtual void draw_content() {}
};

struct text_continue_run : text_question {
    enum Timers { continue_run = 1, forget_run = 2 };
    /// The window's usual half height, and the rows of its texts from the top of its body.
    static constexpr int usual_height = 64, question_row = 8, note_row = 34, counts_row = 51, counts_height = 12;
    std::string question;
    bool found_anything = false;
    std::string silver_text, chest_text;
    bool closed_by_back = false;
    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
    bool yes_first() const override { return true; }
    void answer(bool yes) override;
    void on_back() override { closed_by_back = true; }
    void draw_content() override;
    /// The note's row under the question, lower where the question's lines stand taller.
    int note_top() const;
    /// The note, by what the run found.
    const std::string& note() const;
    /// Below the body's top, where the last text ends.
    int texts_bottom() const;
};

struct text_delete_save : text_question {
    enum Timers { delete_slot = 1 };
    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
    int yes_offset() const override { return 4; }
    int no_offset() const override { return 26; }
    void answer(bool yes) override;
    void draw_content() override;
};

struct text_retreat : text_question {
    enum Timers { leave = 1 };
    std::string silver_text, chest_text;
    std::vector<int> collectibles; // 1 sigil, 2 Burning Soul, 3 scroll
    void on_create() override;
    void on_timer(int n) override;
    int yes_offset() const override { return 12; }
    int no_offset() const override { return 36; }
    void answer(bool yes) override;
    void on_shrink_step() override;
    void draw_content() override;
};

namespace txt {
/// The continue-run question of the current language with the run's mission, level and hero put in.
std::string continue_run_question(const std::string& mission, const std::string& level, const std::string& hero);
} // namespace txt
