// The records of the controls.
//   TStaticText: the TView record, the text (a string).
//   TLabel: the TStaticText record, the linked view (a peer reference), light (a byte).
//   TButton: the TView record, the title (a string), command (16 bits), flags, amDefault.
#include "framework/controls/button.h"
#include "framework/controls/label.h"
#include "framework/controls/statictext.h"
#include "framework/streams/objstrm.h"

const char* const TStaticText::name = "TStaticText";
const char* const TLabel::name = "TLabel";
const char* const TButton::name = "TButton";

TStreamable* TStaticText::build() {
    return new TStaticText(streamableInit);
}
TStreamable* TLabel::build() {
    return new TLabel(streamableInit);
}
TStreamable* TButton::build() {
    return new TButton(streamableInit);
}

TStreamableClass RStaticText(TStaticText::name, TStaticText::build,
                             streamableOffset<TStaticText>());
TStreamableClass RLabel(TLabel::name, TLabel::build, streamableOffset<TLabel>());
TStreamableClass RButton(TButton::name, TButton::build, streamableOffset<TButton>());

TStaticText::TStaticText(StreamableInit s) : TView(s) {}

void TStaticText::write(opstream& os) {
    TView::write(os);
    os.writeString(text);
}

void* TStaticText::read(ipstream& is) {
    TView::read(is);
    text = is.readString();
    return this;
}

TLabel::TLabel(StreamableInit s) : TStaticText(s) {}

void TLabel::write(opstream& os) {
    TStaticText::write(os);
    os.writePeerViewPtr(link);
    os << light;
}

void* TLabel::read(ipstream& is) {
    TStaticText::read(is);
    is.readPeerViewPtr(link);
    is >> light;
    return this;
}

TButton::TButton(StreamableInit s) : TView(s) {}

void TButton::write(opstream& os) {
    TView::write(os);
    os.writeString(title);
    os.writeWord(command);
    os.writeByte(flags);
    os << amDefault;
}

void* TButton::read(ipstream& is) {
    TView::read(is);
    title = is.readString();
    command = is.readWord();
    flags = is.readByte();
    is >> amDefault;
    return this;
}
