#pragma once
#include "framework/core/object.h"
#include "framework/streams/objstrm.h"
#include <string>

// A streamable test object: a value, a child it owns and a reference to another node. It
// counts the live nodes, so that tests see leaks and double deletes.
class TNode : public TObject, public TStreamable {
public:
    explicit TNode(int aValue = 0, TNode* aChild = nullptr) : value(aValue), child(aChild) {
        ++alive;
    }
    explicit TNode(StreamableInit) { ++alive; }
    ~TNode() override {
        delete child;
        --alive;
    }

    static const char* const name;
    static TStreamable* build() { return new TNode(streamableInit); }
    const char* streamableName() const override { return name; }
    void write(opstream& os) override {
        os << value;
        os.writeObject(child);
        os.writeObject(ref);
    }
    void* read(ipstream& is) override {
        is >> value;
        is.readObject(child, ipstream::Accept::newObject);
        is.readObject(ref, ipstream::Accept::reference);
        return this;
    }

    int value = 0;
    TNode* child = nullptr;
    TNode* ref = nullptr;
    static inline int alive = 0;
};

// Writes the given bytes as the record of a TNode, to build damaged streams.
class TRawNode : public TStreamable {
public:
    explicit TRawNode(std::string aRecord) : record(std::move(aRecord)) {}
    const char* streamableName() const override { return TNode::name; }
    void write(opstream& os) override { os.writeBytes(record.data(), record.size()); }
    void* read(ipstream&) override { return this; }
    std::string record;
};

inline const char* const TNode::name = "TNode";
inline TStreamableClass RNode(TNode::name, TNode::build, streamableOffset<TNode>());
