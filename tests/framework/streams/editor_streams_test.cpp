#include "framework/controls/memo.h"
#include "framework/dialogs/dialog.h"
#include "framework/program/application.h"
#include "framework/streams/memstream.h"
#include "framework/views/scrollbar.h"
#include "tests/support/memory_terminal.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {
std::string textOf(const TEditor* e) {
    std::string s;
    for (uint p = 0; p < e->bufLen; ++p)
        s += e->bufChar(p);
    return s;
}

class EditorStreams : public ::testing::Test {
protected:
    MemoryTerminal term{80, 25};
    std::unique_ptr<TApplication> app = std::make_unique<TApplication>();

    ~EditorStreams() override { app->shutDown(); }

    // A dialog with a memo holding text and linked to two scroll bars written before it.
    TDialog* makeDialog(TMemo*& memo, TScrollBar*& hsb, TScrollBar*& vsb) {
        auto* d = new TDialog(TRect(0, 0, 40, 12), "Memo");
        d->insert(vsb = new TScrollBar(TRect(30, 2, 31, 8)));
        d->insert(hsb = new TScrollBar(TRect(2, 8, 30, 9)));
        d->insert(memo = new TMemo(TRect(2, 2, 30, 8), hsb, vsb, nullptr, 100));
        // The gap sits inside the text, so that both of its halves must be written.
        memo->insertText("first\nsecond", 12, False);
        memo->setCurPtr(3, 0);
        return d;
    }

    template <class T> T* roundTrip(T* original, long* size = nullptr) {
        TMemoryStream s;
        s.writeObject(original);
        if (size) *size = s.tellp();
        s.seekg(0);
        T* copy = nullptr;
        EXPECT_TRUE(s.readObject(copy, ipstream::Accept::newObject));
        EXPECT_EQ(s.remaining(), 0);
        return copy;
    }
};

TEST_F(EditorStreams, AMemoComesBackWithItsTextBufferAndScrollBars) {
    TMemo* memo;
    TScrollBar *hsb, *vsb;
    TDialog* d = makeDialog(memo, hsb, vsb);
    TDialog* copy = roundTrip(d);
    ASSERT_NE(copy, nullptr);
    // Front to back: the memo, the horizontal and the vertical scroll bar, the frame.
    auto* memoCopy = dynamic_cast<TMemo*>(copy->first());
    ASSERT_NE(memoCopy, nullptr);
    EXPECT_EQ(textOf(memoCopy), "first\nsecond");
    EXPECT_EQ(memoCopy->bufSize, 100u);
    EXPECT_EQ(memoCopy->dataSize(), 102);
    EXPECT_EQ(memoCopy->curPtr, 0u);
    EXPECT_EQ(memoCopy->limit.y, 2);
    EXPECT_TRUE(memoCopy->valid(cmValid));
    EXPECT_EQ(memoCopy->hScrollBar, memoCopy->next);
    EXPECT_EQ(memoCopy->vScrollBar, memoCopy->next->next);
    EXPECT_EQ(memoCopy->getBounds(), memo->getBounds());
    EXPECT_EQ(memoCopy->options, memo->options);
    EXPECT_EQ(memoCopy->eventMask, memo->eventMask);
    TObject::destroy(copy);
    TObject::destroy(d);
}

TEST_F(EditorStreams, AnEditorKeepsItsBufferSizeButNotItsText) {
    TEditor editor(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, 300);
    editor.insertText("text", 4, False);
    TEditor* copy = roundTrip(&editor);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->bufSize, 300u);
    EXPECT_EQ(copy->bufLen, 0u);
    EXPECT_EQ(copy->hScrollBar, nullptr);
    EXPECT_TRUE(copy->insertText("new", 3, False));
    EXPECT_EQ(textOf(copy), "new");
    TObject::destroy(copy);
}

// The memo's record ends with the text's length and the text: a length beyond the buffer
// size is damaged data.
TEST_F(EditorStreams, AMemoTextLongerThanItsBufferIsRefused) {
    TMemo memo(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, 10);
    memo.insertText("abc", 3, False);
    TMemoryStream s;
    s.writeObject(&memo);
    long end = s.tellp();
    s.seekp(end - 3 - 2);
    s.writeWord(11);
    s.seekg(0);
    EXPECT_EQ(s.readObject(), nullptr);
    EXPECT_TRUE(s.fail());
}
} // namespace
