#pragma once

// Root of every framework object that is owned and released through destroy().
class TObject {
public:
    virtual ~TObject() = default;
    // Calls shutDown() and deletes the object; null is ignored.
    static void destroy(TObject* o);
    // Releases what the object owns before deletion (groups release their subviews).
    virtual void shutDown() {}
};

inline void TObject::destroy(TObject* o) {
    if (o) {
        o->shutDown();
        delete o;
    }
}
