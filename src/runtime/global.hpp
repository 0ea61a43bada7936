// Saved globals: variables that a snapshot copies and a restore puts back, with no code of their own.
//
//     namespace g { MK_GLOBAL(double, view_l, 0); }
//
// declares `g::view_l`, an ordinary variable. Game globals always live in a namespace, so that a field of the
// same name never hides one silently.
#pragma once
#include <memory>
#include <vector>

namespace rt {

struct GlobalSlot {
    void* address;
    std::shared_ptr<void> (*save)(const void* address);
    void (*load)(void* address, const void* saved);
};

std::vector<GlobalSlot>& global_slots();

struct GlobalRegistration {
    template <class T> explicit GlobalRegistration(T& variable)
    {
        global_slots().push_back(GlobalSlot{
            &variable,
            [](const void* a) -> std::shared_ptr<void> { return std::make_shared<T>(*static_cast<const T*>(a)); },
            [](void* a, const void* saved) { *static_cast<T*>(a) = *static_cast<const T*>(saved); },
        });
    }
};

} // namespace rt

#define MK_GLOBAL(type_, name_, ...)                                                                                   \
    inline type_ name_ = type_(__VA_ARGS__);                                                                           \
    inline const ::rt::GlobalRegistration name_##_saved_ { name_ }
