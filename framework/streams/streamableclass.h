#pragma once
#include "framework/streams/streamable.h"
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// A class known to the object streams by name. Define one object per streamable class at
// namespace scope (static initialisation registers it):
//   TStreamableClass RButton(TButton::name, TButton::build, streamableOffset<TButton>());
class TStreamableClass {
public:
    using BuildFunc = TStreamable* (*)();

    TStreamableClass(const char* aName, BuildFunc aBuild, std::ptrdiff_t aDelta);
    TStreamableClass(const TStreamableClass&) = delete;
    TStreamableClass& operator=(const TStreamableClass&) = delete;

    const char* const name;
    const BuildFunc build;
    // Where the TStreamable part lies inside an object of the class, in bytes.
    const std::ptrdiff_t delta;
};

// The registered classes by name. The first registration of a name counts.
class TStreamableTypes {
public:
    // The one registry; built on first use, so registering works in any static
    // initialisation order.
    static TStreamableTypes& registry();

    void registerType(const TStreamableClass& type);
    // The class registered under name, or null.
    const TStreamableClass* lookup(std::string_view name) const;

private:
    TStreamableTypes() = default;
    std::map<std::string, const TStreamableClass*, std::less<>> types;
};

// The offset of T's TStreamable part: the delta of T's registration.
template <class T> std::ptrdiff_t streamableOffset() {
    alignas(T) static unsigned char probe[sizeof(T)];
    auto* object = reinterpret_cast<T*>(probe);
    return reinterpret_cast<unsigned char*>(static_cast<TStreamable*>(object)) - probe;
}

// Pulls a registration object (and with it its class's streaming code) out of the framework
// library into a program that never names the class otherwise: __link(RMenuBar).
#define __link(registration)                                                                       \
    extern TStreamableClass registration;                                                          \
    [[maybe_unused]] static const TStreamableClass* const registration##Link = &registration;
