// Inside the renderer: drawing the picture still owes. A drawing call into the picture is kept as a small
// operation, its arguments copied, and the operations are done in order only when someone reads the picture (the
// window showing it, a screenshot, a test or the game looking at its last frame). A step without a reader pays
// for the copying alone.
#pragma once
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace rt::raster {

class OwedDrawing {
public:
    OwedDrawing() = default;
    OwedDrawing(const OwedDrawing&) = delete;
    OwedDrawing& operator=(const OwedDrawing&) = delete;
    ~OwedDrawing() { clear(); }

    /// Keeps a call for later, with the offset (the view, or none for GUI drawing) it was made under.
    template <class F> void add(F&& call, double dx, double dy)
    {
        using Kept = std::decay_t<F>;
        void* at = allocate(sizeof(Kept), alignof(Kept));
        ::new (at) Kept(std::forward<F>(call));
        void (*destroy)(void*) = nullptr;
        if constexpr (!std::is_trivially_destructible_v<Kept>)
            destroy = [](void* p) { static_cast<Kept*>(p)->~Kept(); };
        calls_.push_back({[](void* p) { (*static_cast<Kept*>(p))(); }, destroy, at, dx, dy});
    }
    /// A copy of n values that lasts as long as the calls kept with it: the arrays a call draws from.
    template <class T> const T* keep(const T* values, std::size_t n)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        void* at = allocate(n * sizeof(T), alignof(T));
        if (n) std::memcpy(at, values, n * sizeof(T));
        return static_cast<const T*>(at);
    }
    bool empty() const { return calls_.empty(); }
    /// Makes every call in order; `offset(dx, dy)` is told each call's offset just before it.
    template <class Offset> void run(Offset&& offset)
    {
        for (const Call& c : calls_) {
            offset(c.dx, c.dy);
            c.run(c.at);
        }
    }
    /// Forgets every call; the memory is kept for the next frame.
    void clear();
    friend void swap(OwedDrawing& a, OwedDrawing& b) noexcept;

private:
    struct Call {
        void (*run)(void*);
        void (*destroy)(void*);
        void* at;
        double dx, dy;
    };
    static constexpr std::size_t block_size = 64 * 1024;
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size;
    };
    void* allocate(std::size_t size, std::size_t align);

    std::vector<Call> calls_;
    std::vector<Block> blocks_; // filled in order; a call larger than a block gets one of its own
    std::size_t block_ = 0, used_ = 0;
};

} // namespace rt::raster
