/*
 * Keeps one process-wide map from class name to the address of its registration object, which
 * therefore has to stay alive as long as lookups are made.
 */
#include "framework/streams/streamableclass.h"

TStreamableClass::TStreamableClass(const char* aName, BuildFunc aBuild, std::ptrdiff_t aDelta)
    : name(aName), build(aBuild), delta(aDelta) {
    TStreamableTypes::registry().registerType(*this);
}

TStreamableTypes& TStreamableTypes::registry() {
    static TStreamableTypes types;
    return types;
}

void TStreamableTypes::registerType(const TStreamableClass& type) {
    // A null name could not be made into the map's string key.
    if (type.name && type.build) types.emplace(type.name, &type);
}

const TStreamableClass* TStreamableTypes::lookup(std::string_view name) const {
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}
