// The clone elite's copies: grey-flamed mutants with 2 hit points that come out of markers on platform ends in
// view, live 750 active steps and die with their maker. They pay charge when hit but no score.
#pragma once
#include "monsters/mutant/mutant.hpp"

struct mutant_clone : mutant {
    rt::Ref<mutant> my_parent;
    int clone_n = -1;
    int clone_expire = 750, clone_expire_count = 0;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void end_hit_flash() override;
};

/// Where a clone comes out: made by the clone elite's own step, it makes one clone for its maker's slot.
struct mutant_clone_appear : monster_appear {
    rt::Ref<mutant> my_parent;
    int clone_n = -1;
    rt::Class monster_index;

    mutant_clone_appear();
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    /// The clone elite whose slot holds this marker, when the elite's step did not say.
    void find_maker();
};
