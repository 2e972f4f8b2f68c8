#include "framework/streams/memstream.h"
#include "framework/streams/resourcecollection.h"
#include "framework/streams/stringcollection.h"
#include "tests/framework/streams/test_node.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
char* str(const char* s) {
    char* p = new char[std::strlen(s) + 1];
    std::strcpy(p, s);
    return p;
}

// Not for collections with null items, as a std::string cannot be built from a null pointer.
std::vector<std::string> strings(TNSCollection* c) {
    std::vector<std::string> v;
    for (ccIndex i = 0; i < c->count; ++i)
        v.emplace_back(static_cast<const char*>(c->at(i)));
    return v;
}

TEST(Collections, AStringCollectionKeepsItsStringsSortedAndOnce) {
    auto* c = new TStringCollection(2, 2);
    for (const char* s : {"pear", "apple", "fig"})
        c->insert(str(s));
    char* again = str("fig");
    EXPECT_EQ(c->insert(again), 1) << "the index of the fig already there";
    // The duplicate was not taken over, so it is freed here; the accepted strings are left to the
    // collection.
    delete[] again;
    EXPECT_EQ(strings(c), (std::vector<std::string>{"apple", "fig", "pear"}));
    ccIndex i;
    EXPECT_TRUE(c->search(const_cast<char*>("pear"), i));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(c->search(const_cast<char*>("banana"), i));
    // After a miss, i is the place where the string would go: "banana" belongs between "apple" at
    // 0 and "fig" at 1.
    EXPECT_EQ(i, 1);
    c->atFree(0);
    EXPECT_EQ(strings(c), (std::vector<std::string>{"fig", "pear"}));
    // An index past the end gives null.
    EXPECT_EQ(c->at(5), nullptr);
    TObject::destroy(c);
}

TEST(Collections, ForEachAndFirstThatVisitInOrder) {
    TNSCollection c(4, 4);
    int a = 1, b = 2, d = 3;
    for (int* p : {&a, &b, &d})
        c.insert(p);
    int sum = 0;
    c.forEach([](void* item, void* arg) { *static_cast<int*>(arg) += *static_cast<int*>(item); },
              &sum);
    EXPECT_EQ(sum, 6);
    auto aboveOne = [](void* item, void*) -> Boolean { return *static_cast<int*>(item) > 1; };
    EXPECT_EQ(c.firstThat(aboveOne, nullptr), &b);
    EXPECT_EQ(c.lastThat(aboveOne, nullptr), &d);
    EXPECT_EQ(c.indexOf(&d), 2);
    c.atRemove(0);
    EXPECT_EQ(c.count, 2);
    // The items are addresses of locals, so they are taken out with atRemove and removeAll, not
    // with atFree.
    c.removeAll();
}

TEST(Collections, StringAndObjectCollectionsComeBackFromAStream) {
    auto* strs = new TStringCollection(4, 4);
    for (const char* s : {"b", "", "a"})
        strs->insert(str(s));
    auto* nodes = new TCollection(4, 4);
    nodes->insert(new TNode(7));
    nodes->insert(static_cast<TStreamable*>(nullptr));
    TMemoryStream s;
    s.writeObject(strs);
    s.writeObject(nodes);
    s.seekg(0);
    TStringCollection* strsCopy = nullptr;
    TCollection* nodesCopy = nullptr;
    ASSERT_TRUE(s.readObject(strsCopy, ipstream::Accept::newObject));
    ASSERT_TRUE(s.readObject(nodesCopy, ipstream::Accept::newObject));
    EXPECT_EQ(strings(strsCopy), strings(strs));
    ASSERT_EQ(nodesCopy->count, 2);
    // The item comes back as a void pointer, so it is first cast to TStreamable, the type it is
    // stored as, and only then down to TNode.
    EXPECT_EQ(static_cast<TNode*>(static_cast<TStreamable*>(nodesCopy->at(0)))->value, 7);
    EXPECT_EQ(nodesCopy->at(1), nullptr);
    for (TObject* o : {static_cast<TObject*>(strs), static_cast<TObject*>(strsCopy),
                       static_cast<TObject*>(nodes), static_cast<TObject*>(nodesCopy)})
        TObject::destroy(o);
    // Both the original node and its copy must have gone with their collections.
    EXPECT_EQ(TNode::alive, 0);
}

// Lowest byte first: 0x40000000 becomes 00 00 00 40. The braces keep zero bytes, which a C string
// would end at.
std::string le32(std::uint32_t v) {
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

// The first record holds its strings out of order, "b" before "a". The second begins with
// 0x40000000 but has bytes for one string only. In the third, 0xFF stands where the others have a
// string's length, with two bytes left after it.
TEST(Collections, DamagedCollectionRecordsAreRefused) {
    const std::string head = "\x02\x11TStringCollection";
    const std::string cases[] = {
        head + le32(2) + le32(2) + le32(2) +
            "\x01"
            "b"
            "\x01"
            "a" +
            std::string("\0\x03", 2),
        head + le32(0x40000000) + le32(2) + le32(2) +
            "\x01"
            "a",
        head + le32(1) + le32(2) + le32(2) + "\xFF" + std::string("\0\x03", 2),
    };
    for (const std::string& bytes : cases) {
        // A new stream for each record, so that the fail state of one cannot pass for the refusal
        // of the next.
        TMemoryStream s(bytes);
        EXPECT_EQ(s.readObject(), nullptr);
        EXPECT_TRUE(s.fail());
    }
}
} // namespace
