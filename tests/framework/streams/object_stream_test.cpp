/*
 * Pins down how the streams frame objects, comparing written bytes with strings composed by hand
 * and feeding damaged strings to the reader. node() nests the smaller helpers, so one call gives
 * the bytes of a whole tree, which serve as expected output and as input. The fixture counts the
 * live nodes after each test, so a refused read must have destroyed what it had built, and a test
 * must delete what it was given.
 */
#include "framework/streams/collection.h"
#include "framework/streams/memstream.h"
#include "tests/framework/streams/test_node.h"
#include <gtest/gtest.h>
#include <string>

namespace {
std::string le32(std::uint32_t v) {
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
// The tag 2, one length byte, the class name, the record and the end mark 3: "TNode" has the
// length byte 5.
std::string object(const std::string& className, const std::string& record) {
    return "\x02" + std::string(1, char(className.size())) + className + record + "\x03";
}
// The count is needed: a string made from the literal alone would end at the NUL and be empty.
const std::string nullPtr(1, '\0');
std::string reference(std::uint32_t n) {
    return "\x01" + le32(n);
}
std::string node(int value, const std::string& child = nullPtr, const std::string& ref = nullPtr) {
    return object("TNode", le32(std::uint32_t(value)) + child + ref);
}

class ObjectStream : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(TNode::alive, 0) << "nodes leaked or deleted twice"; }
};

TEST_F(ObjectStream, NullNewAndBackReferencesComeBackAsWritten) {
    auto* leaf = new TNode(2);
    auto* root = new TNode(1, leaf);
    root->ref = leaf; // written after the child: a back reference
    TMemoryStream s;
    s.writeObject(root);
    s.writeObject(nullptr);
    // An object takes its number before its child is written: root is 0 and leaf 1, hence
    // reference(1).
    EXPECT_EQ(s.view(), node(1, node(2), reference(1)) + nullPtr);
    s.seekg(0);
    TNode* copy = nullptr;
    ASSERT_TRUE(s.readObject(copy, ipstream::Accept::newObject));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->value, 1);
    ASSERT_NE(copy->child, nullptr);
    EXPECT_EQ(copy->child->value, 2);
    EXPECT_EQ(copy->ref, copy->child);
    EXPECT_EQ(s.readObject(), nullptr);
    EXPECT_TRUE(s.good());
    EXPECT_EQ(s.remaining(), 0);
    delete copy;
    delete root;
}

TEST_F(ObjectStream, AnObjectWrittenTwiceIsOneObjectWhenRead) {
    TNode n(5);
    TMemoryStream s;
    s.writeObject(&n);
    s.writeObject(&n);
    s.seekg(0);
    TStreamable* first = s.readObject();
    EXPECT_EQ(s.readObject(), first);
    // Both reads gave the same pointer, so one delete frees it.
    delete first;
}

struct Hostile {
    const char* what;
    std::string bytes;
    ipstream::Accept accept = ipstream::Accept::any;
};

std::string nested(int depth) {
    std::string s = nullPtr;
    for (int i = 0; i < depth; ++i)
        s = node(i, s);
    return s;
}

class HostileObjects : public ObjectStream, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileObjects, AreRefusedWithoutLeaks) {
    TMemoryStream s(GetParam().bytes);
    EXPECT_EQ(s.readObject(GetParam().accept), nullptr);
    EXPECT_TRUE(s.fail());
}

// The cut after 14 bytes falls inside the child: tag, length and name take 7 bytes, the value 4,
// and the last 3 are the child's tag, its length and the first letter of its name.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileObjects,
    ::testing::Values(Hostile{"unknown class", object("TNoSuchClass", "")},
                      Hostile{"reference to nothing read", reference(0)},
                      Hostile{"reference past the objects read", node(1, nullPtr, reference(7))},
                      Hostile{"reference where a new object belongs", node(1, reference(0))},
                      Hostile{"new object where a reference belongs", node(1, nullPtr, node(2))},
                      Hostile{"a new object where only references go", node(1),
                              ipstream::Accept::reference},
                      Hostile{"unknown tag", "\x07"},
                      Hostile{"missing end mark", node(1).substr(0, node(1).size() - 1) + "\x05"},
                      Hostile{"record cut short", node(1, node(2)).substr(0, 14)},
                      Hostile{"class name longer than the data", "\x02\xF0TNode"},
                      Hostile{"nesting too deep", nested(ipstream::maxNesting + 1)},
                      Hostile{"empty stream", ""}),
    [](const auto& info) {
        // gtest takes only letters, digits and underscores in a test name, so "unknown tag"
        // becomes "unknown_tag".
        std::string n = info.param.what;
        for (char& c : n)
            if (!isalnum(uchar(c))) c = '_';
        return n;
    });

TEST_F(ObjectStream, NestingUpToTheLimitIsAccepted) {
    TMemoryStream s(nested(ipstream::maxNesting));
    TStreamable* p = s.readObject();
    EXPECT_NE(p, nullptr);
    EXPECT_TRUE(s.good());
    delete p;
}

TEST_F(ObjectStream, AnObjectOfAnotherClassThanAskedForIsDestroyed) {
    // The bytes are sound and the node gets built; only its class is wrong, so TearDown shows
    // whether it was freed.
    TMemoryStream s(node(1));
    TCollection* wrong = nullptr;
    EXPECT_FALSE(s.readObject(wrong, ipstream::Accept::newObject));
    EXPECT_EQ(wrong, nullptr);
}
} // namespace
