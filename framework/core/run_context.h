#pragma once
#include <memory>
#include <type_traits>
#include <vector>

// The run-wide state of one application, in parts that each layer defines for itself (the
// screen, the views' command set, the palettes in use, the program's desktop, ...). A part is
// made, default-constructed, the first time it is asked for, and lives as long as its context.
// An application's state lives in its context and nowhere else, so two applications in one
// process share nothing. The layers' static names (TScreen::screenMode, TProgram::deskTop,
// ...) reach the parts of the context in charge.
class TRunContext {
public:
    TRunContext() = default;
    // Parts go in the reverse order of their making. A context destroyed while in charge
    // leaves the process's own context in charge.
    ~TRunContext();
    TRunContext(const TRunContext&) = delete;
    TRunContext& operator=(const TRunContext&) = delete;

    template <class Part> Part& part() {
        const void* key = &partKey<Part>;
        for (const Slot& slot : parts)
            if (slot.key == key) return *static_cast<Part*>(slot.object.get());
        auto object = std::make_shared<Part>();
        Part& made = *object;
        parts.push_back({key, std::move(object)});
        return made;
    }

    // The context in charge: the one a TInCharge put there last and still holds there, else
    // the process's own, which serves programs that run a single application.
    static TRunContext& inCharge();
    // The part of the context in charge.
    template <class Part> static Part& current() { return inCharge().part<Part>(); }

private:
    friend class TInCharge;
    template <class Part> static constexpr char partKey = 0;
    struct Slot {
        const void* key;
        std::shared_ptr<void> object;
    };
    std::vector<Slot> parts;
    static TRunContext* charged;
};

// Puts a context in charge for this object's life, then gives charge back to the one before.
class TInCharge {
public:
    explicit TInCharge(TRunContext& context) : previous(TRunContext::charged) {
        TRunContext::charged = &context;
    }
    ~TInCharge() { TRunContext::charged = previous; }
    TInCharge(const TInCharge&) = delete;
    TInCharge& operator=(const TInCharge&) = delete;

private:
    TRunContext* previous;
};

// A strict base class pointer of U*, which a static name of pointer type casts down to.
template <class T, class U>
concept TPointerDownTo = std::is_pointer_v<T> && std::is_base_of_v<std::remove_pointer_t<T>, U> &&
    !std::is_same_v<std::remove_pointer_t<T>, U>;

// A static name that stands for a value of the context in charge, which access() reaches: it
// reads, writes and converts as the value itself, and reaches a class-typed value's own
// members through ->, so code written against the framework's static names keeps its shape
// while each application keeps its own values.
template <auto access> class TInChargeName {
public:
    using T = std::remove_reference_t<decltype(access())>;

    constexpr TInChargeName() = default;
    // Not trivially copyable, so that passing the name itself through ... (printf) does not
    // compile; pass its value.
    constexpr TInChargeName(const TInChargeName&) {}

    T& get() const { return access(); }
    operator T&() const { return get(); }
    T& operator=(const T& value) const { return get() = value; }
    // A pointer casts down as the pointer would (static_cast<TDerived*>(name)).
    template <class U>
    requires TPointerDownTo<T, U>
    explicit operator U*() const { return static_cast<U*>(get()); }
    template <class U> T& operator+=(const U& value) const { return get() += value; }
    template <class U> T& operator-=(const U& value) const { return get() -= value; }
    template <class U> T& operator|=(const U& value) const { return get() |= value; }
    template <class U> T& operator&=(const U& value) const { return get() &= value; }
    auto operator->() const {
        if constexpr (std::is_pointer_v<T>)
            return get();
        else
            return &get();
    }
};

// The member of the part of the context in charge.
template <class Part, class T, T Part::*member> T& memberInCharge() {
    return TRunContext::current<Part>().*member;
}

// A static name for a member of a part of the context in charge.
template <class Part, class T, T Part::*member>
using TInChargeRef = TInChargeName<&memberInCharge<Part, T, member>>;
