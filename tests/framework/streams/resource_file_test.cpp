/*
 * Exercises the resource file, which stores streamed objects under string keys and finds them
 * through an index behind the objects. Files are built in memory, either through put and flush or
 * byte by byte with handMade, and reopened from a copy of their bytes, so what is checked has
 * passed through the stored form. Further tests use a real file on disk and the running test
 * program itself as an image in front of the resources. The fixture checks after each test that no
 * TNode is left.
 */
#include "framework/streams/fpstream.h"
#include "framework/streams/memstream.h"
#include "framework/streams/resourcefile.h"
#include "tests/framework/streams/test_node.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
std::string le32(std::uint32_t v) {
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

// The tests destroy the resource file only and leave the stream to it.
TResourceFile* open(const std::string& bytes) {
    return new TResourceFile(new TMemoryStream(bytes));
}
// The cast holds only for files made by open(). The bytes are copied, so they can outlive f;
// changes made with put or remove must be flushed first to be complete in them.
std::string bytesOf(TResourceFile* f) {
    return std::string(static_cast<TMemoryStream*>(f->stream)->view());
}
// Gives -1 when the key is missing, its object cannot be read or it is not a TNode. Each get makes
// a new object that the caller owns, hence the delete.
int valueOf(TResourceFile* f, const char* key) {
    TNode* n = f->get<TNode>(key);
    int v = n ? n->value : -1;
    delete n;
    return v;
}

// A resource file with the nodes "one" (1) and "two" (2).
std::string goodFile() {
    TResourceFile* f = open("");
    TNode one(1), two(2);
    // The keys go in against their order, so that finding "one" first shows that the index sorts
    // them.
    f->put(&two, "two");
    f->put(&one, "one");
    f->flush();
    std::string bytes = bytesOf(f);
    TObject::destroy(f);
    return bytes;
}

class ResourceFile : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(TNode::alive, 0) << "nodes leaked or deleted twice"; }
};

TEST_F(ResourceFile, KeepsItsKeysInOrderAndGivesANewObjectEachTime) {
    TResourceFile* f = open(goodFile());
    ASSERT_EQ(f->count(), 2);
    EXPECT_STREQ(f->keyAt(0), "one");
    EXPECT_STREQ(f->keyAt(1), "two");
    EXPECT_EQ(f->keyAt(2), nullptr);
    TStreamable* a = f->get("one");
    TStreamable* b = f->get("one");
    EXPECT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(f->get("three"), nullptr);
    EXPECT_EQ(f->get<TCollection>("one"), nullptr) << "a node is not a collection";
    delete a;
    delete b;
    TObject::destroy(f);
}

TEST_F(ResourceFile, PutReplacesAKeyAndFlushKeepsEverything) {
    TResourceFile* f = open(goodFile());
    TNode replacement(11);
    f->put(&replacement, "one");
    EXPECT_EQ(f->count(), 2);
    // The new object can be read before any flush.
    EXPECT_EQ(valueOf(f, "one"), 11);
    f->remove("two");
    f->flush();
    TResourceFile* again = open(bytesOf(f));
    EXPECT_EQ(again->count(), 1);
    EXPECT_EQ(valueOf(again, "one"), 11);
    TObject::destroy(again);
    TObject::destroy(f);
}

class ResourceFileOnDisk : public ResourceFile {
protected:
    std::string name = (std::filesystem::temp_directory_path() /
                        ("resfile_test_" + std::to_string(getpid()) + ".rsc"))
                           .string();
    // The base class's TearDown is hidden by this one, so it is called by hand to keep the leak
    // check.
    void TearDown() override {
        std::filesystem::remove(name);
        ResourceFile::TearDown();
    }
    std::string contents() {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(ResourceFileOnDisk, DestructionWritesOnlyAfterAChange) {
    {
        auto* f = new TResourceFile(new fpstream(name.c_str(), 0x90));
        TNode n(5);
        f->put(&n, "five");
        TObject::destroy(f); // flushes
    }
    // The bytes after the first writer are the yardstick for both later openings, which must leave
    // them as they are.
    std::string written = contents();
    auto* reader = new TResourceFile(new fpstream(name.c_str(), 0xA1));
    EXPECT_EQ(valueOf(reader, "five"), 5);
    TObject::destroy(reader);
    EXPECT_EQ(contents(), written);
    auto* readOnly = new TResourceFile(new ifpstream(name.c_str()));
    EXPECT_EQ(valueOf(readOnly, "five"), 5);
    TNode n(6);
    readOnly->put(&n, "six"); // cannot be written: the file stays as it was
    TObject::destroy(readOnly);
    EXPECT_EQ(contents(), written);
}

// On Linux this link leads to the running executable, which gives a genuine ELF image without a
// test data file.
std::string thisProgram() {
    std::ifstream in("/proc/self/exe", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ResourceFile, IsFoundRightBehindAnElfImageOrAtItsAlignment) {
    const std::string image = thisProgram();
    ASSERT_EQ(image.substr(0, 4), "\x7F"
                                  "ELF");
    TResourceFile* bare = open(image);
    EXPECT_EQ(bare->count(), 0);
    TObject::destroy(bare);

    TResourceFile* behind = open(image + goodFile());
    EXPECT_EQ(behind->count(), 2);
    EXPECT_EQ(valueOf(behind, "two"), 2);
    TObject::destroy(behind);

    // The number of bytes to the next multiple of 16. An image of 1000 bytes gives 16 - 8 = 8; one
    // of 1008 gives 16, which the outer remainder turns into 0.
    std::size_t gap = (16 - image.size() % 16) % 16;
    if (gap != 0) {
        TResourceFile* aligned = open(image + std::string(gap, '\0') + goodFile());
        EXPECT_EQ(aligned->count(), 2);
        TObject::destroy(aligned);
    }
    // One byte past the aligned place is neither of the two positions searched, even when gap is
    // 0.
    TResourceFile* offset = open(image + std::string(gap + 1, '\0') + goodFile());
    EXPECT_EQ(offset->count(), 0) << "only the image's end and its alignment are searched";
    TObject::destroy(offset);
}

TEST_F(ResourceFile, PutOnAnImageWithoutResourcesAppendsThemBehindIt) {
    const std::string image = thisProgram();
    TResourceFile* f = open(image);
    TNode n(3);
    f->put(&n, "three");
    f->flush();
    std::string bytes = bytesOf(f);
    TObject::destroy(f);
    // The image must stay unchanged byte for byte, and the signature follows it directly, without
    // padding.
    EXPECT_EQ(bytes.substr(0, image.size()), image);
    EXPECT_EQ(bytes.substr(image.size(), 4), "FBPR");
    TResourceFile* again = open(bytes);
    EXPECT_EQ(valueOf(again, "three"), 3);
    TObject::destroy(again);
}

TEST_F(ResourceFile, AForeignStreamHoldsNoResourcesAndIsNeverWritten) {
    TResourceFile* f = open("not a resource file");
    EXPECT_EQ(f->count(), 0);
    TNode n(1);
    f->put(&n, "one");
    f->flush();
    // Neither put nor flush may touch data that the resource file did not recognise.
    EXPECT_EQ(bytesOf(f), "not a resource file");
    TObject::destroy(f);
}

// Hand-made resource files for the damaged cases.
struct IndexEntry {
    // The position counts from the start of the file, so the first object stands at 16, right
    // behind the header.
    std::uint32_t pos, size;
    std::string key;
};
// The two zero bytes are the null child and the null ref, which makes 14 bytes in all.
std::string nodeObject(int value) {
    return "\x02\x05TNode" + le32(std::uint32_t(value)) + std::string(2, '\0') + "\x03";
}
// Lays out a 16-byte header, the objects and then the index. The header holds the signature, a
// fixed word, the position of the index and the position where the index ends. With two nodes of
// 14 bytes the index starts at 16 + 28 = 44. The default count means the true number of entries;
// another value lets the index lie about it.
std::string handMade(const std::string& objects, const std::vector<IndexEntry>& entries,
                     std::uint32_t count = 0xFFFFFFFF) {
    std::string index = "\x02\x13TResourceCollection" +
                        le32(count == 0xFFFFFFFF ? std::uint32_t(entries.size()) : count) +
                        le32(8) + le32(8);
    for (const IndexEntry& e : entries)
        index += le32(e.pos) + le32(e.size) + char(e.key.size()) + e.key;
    // The length is given because a plain literal would end at its leading zero.
    index += std::string("\0\x03", 2);
    auto indexPos = std::uint32_t(16 + objects.size());
    return "FBPR" + std::string("\x01\0\0\0", 4) + le32(indexPos) +
           le32(indexPos + std::uint32_t(index.size())) + objects + index;
}
const std::uint32_t nodeSize = std::uint32_t(nodeObject(0).size());

// The bytes come from a function that the test body calls, so each file is built when its case
// runs.
struct Damage {
    const char* what;
    std::function<std::string()> bytes;
    int count;    // resources found
    int valueOfA; // what get("a") gives: the node's value, or -1 for null
};

class DamagedFiles : public ResourceFile, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFiles, AreRefusedCleanly) {
    std::string bytes = GetParam().bytes();
    TResourceFile* f = open(bytes);
    EXPECT_EQ(f->count(), GetParam().count);
    EXPECT_EQ(valueOf(f, "a"), GetParam().valueOfA);
    // A failed read must not leave the stream in a state that spoils the next one, so the second
    // get has to give the same result.
    EXPECT_EQ(valueOf(f, "a"), GetParam().valueOfA) << "the stream stays usable";
    TObject::destroy(f);
}

std::string twoNodes() {
    return nodeObject(1) + nodeObject(2);
}
std::vector<IndexEntry> twoEntries() {
    return {{16, nodeSize, "a"}, {16 + nodeSize, nodeSize, "b"}};
}

// Damage to the header or the index costs all resources, so the count is 0. Damage inside one
// object leaves the index in use: the count stays, and only get fails.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFiles,
    ::testing::Values(
        Damage{"well_formed", [] { return handMade(twoNodes(), twoEntries()); }, 2, 1},
        Damage{"empty", [] { return std::string(); }, 0, -1},
        Damage{"signature_only", [] { return std::string("FBPR"); }, 0, -1},
        Damage{"truncated_index",
               [] {
                   std::string b = handMade(twoNodes(), twoEntries());
                   return b.substr(0, b.size() - 3);
               },
               0, -1},
        Damage{"index_position_outside",
               [] {
                   std::string b = handMade(twoNodes(), twoEntries());
                   // Bytes 8 to 11 of the header hold the position of the index.
                   return b.replace(8, 4, le32(0x00FFFFFF));
               },
               0, -1},
        Damage{"entry_outside_the_objects",
               [] {
                   // The entry would end at 5016, far beyond the index at 44.
                   return handMade(twoNodes(), {{16, 5000, "a"}});
               },
               0, -1},
        Damage{"huge_count", [] { return handMade(twoNodes(), twoEntries(), 0x7FFFFFFF); }, 0, -1},
        Damage{
            "keys_out_of_order",
            [] {
                return handMade(twoNodes(), {{16, nodeSize, "b"}, {16 + nodeSize, nodeSize, "a"}});
            },
            0, -1},
        Damage{"unknown_class",
               [] {
                   std::string o = nodeObject(1);
                   // Skips the tag and the length byte. The new name is as long as the old one, so
                   // no position shifts.
                   o.replace(2, 5, "TNodX");
                   return handMade(o + nodeObject(2), twoEntries());
               },
               2, -1},
        Damage{"bad_back_reference",
               [] {
                   // The ref names object 9, while the node itself, number 0, is the only one
                   // read.
                   std::string o =
                       "\x02\x05TNode" + le32(1) + std::string(1, '\0') + "\x01" + le32(9) + "\x03";
                   return handMade(o, {{16, std::uint32_t(o.size()), "a"}});
               },
               1, -1},
        Damage{"object_longer_than_its_entry",
               [] {
                   // With 13 bytes the entry ends just before the node's end mark.
                   return handMade(twoNodes(), {{16, nodeSize - 1, "a"}});
               },
               1, -1},
        Damage{"object_shorter_than_its_entry",
               [] {
                   // With 15 bytes the entry takes in the first byte of the second node, which is
                   // left over after the read.
                   return handMade(twoNodes(), {{16, nodeSize + 1, "a"}});
               },
               1, -1}),
    [](const auto& info) { return std::string(info.param.what); });
} // namespace
