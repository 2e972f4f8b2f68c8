#include "framework/events/input_decoder.h"
#include "framework/core/cp437.h"
#include <array>
#include <optional>

namespace {
// Modifier bits as xterm encodes them in its parameter (value - 1).
enum : uchar { modShift = 1, modAlt = 2, modCtrl = 4, modMeta = 8 };

ushort shiftStateOf(uchar mods) {
    ushort s = 0;
    if (mods & modShift) s |= kbShift;
    if (mods & (modAlt | modMeta)) s |= kbAltShift;
    if (mods & modCtrl) s |= kbCtrlShift;
    return s;
}

// The special keys, and the PC key codes they have plain, with Shift, Ctrl and Alt. Where the
// PC keyboard has no code of its own for a combination the plain code stands, and the shift
// state tells the combination apart.
enum class Key : uchar {
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    up,
    down,
    left,
    right,
    home,
    end,
    ins,
    del,
    pgUp,
    pgDn,
    shiftTab,
};

struct KeyCodes {
    ushort plain, shift, ctrl, alt;
};

constexpr KeyCodes keyCodes[] = {
    {kbF1, kbShiftF1, kbCtrlF1, kbAltF1},
    {kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {kbF3, kbShiftF3, kbCtrlF3, kbAltF3},
    {kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {kbF5, kbShiftF5, kbCtrlF5, kbAltF5},
    {kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {kbF7, kbShiftF7, kbCtrlF7, kbAltF7},
    {kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {kbF9, kbShiftF9, kbCtrlF9, kbAltF9},
    {kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {kbF11, kbShiftF11, kbCtrlF11, kbAltF11},
    {kbF12, kbShiftF12, kbCtrlF12, kbAltF12},
    {kbUp, kbUp, kbUp, kbUp},
    {kbDown, kbDown, kbDown, kbDown},
    {kbLeft, kbLeft, kbCtrlLeft, kbLeft},
    {kbRight, kbRight, kbCtrlRight, kbRight},
    {kbHome, kbHome, kbCtrlHome, kbHome},
    {kbEnd, kbEnd, kbCtrlEnd, kbEnd},
    {kbIns, kbShiftIns, kbCtrlIns, kbIns},
    {kbDel, kbShiftDel, kbCtrlDel, kbDel},
    {kbPgUp, kbPgUp, kbCtrlPgUp, kbPgUp},
    {kbPgDn, kbPgDn, kbCtrlPgDn, kbPgDn},
    {kbShiftTab, kbShiftTab, kbShiftTab, kbShiftTab},
};

// Alt wins over Ctrl, Ctrl over Shift, as on the PC keyboard.
ushort codeOf(Key key, uchar mods) {
    const KeyCodes& k = keyCodes[size_t(key)];
    if (mods & (modAlt | modMeta)) return k.alt;
    if (mods & modCtrl) return k.ctrl;
    if (mods & modShift) return k.shift;
    return k.plain;
}

// CSI n ~ (and rxvt's CSI n $ / ^ / @): the key of each number. rxvt sends Shift+F3..F10 as
// numbers of their own.
struct NumberKey {
    int number;
    Key key;
    uchar mods;
};
constexpr NumberKey numberKeys[] = {
    {1, Key::home, 0},        {2, Key::ins, 0},        {3, Key::del, 0},
    {4, Key::end, 0},         {5, Key::pgUp, 0},       {6, Key::pgDn, 0},
    {7, Key::home, 0},        {8, Key::end, 0},        {11, Key::f1, 0},
    {12, Key::f2, 0},         {13, Key::f3, 0},        {14, Key::f4, 0},
    {15, Key::f5, 0},         {17, Key::f6, 0},        {18, Key::f7, 0},
    {19, Key::f8, 0},         {20, Key::f9, 0},        {21, Key::f10, 0},
    {23, Key::f11, 0},        {24, Key::f12, 0},       {25, Key::f3, modShift},
    {26, Key::f4, modShift},  {28, Key::f5, modShift}, {29, Key::f6, modShift},
    {31, Key::f7, modShift},  {32, Key::f8, modShift}, {33, Key::f9, modShift},
    {34, Key::f10, modShift},
};

// CSI and SS3 letter finals. rxvt sends Shift+arrows as CSI a-d and Ctrl+arrows as SS3 a-d.
struct LetterKey {
    char final;
    Key key;
    uchar mods;
};
constexpr LetterKey csiLetterKeys[] = {
    {'A', Key::up, 0},
    {'B', Key::down, 0},
    {'C', Key::right, 0},
    {'D', Key::left, 0},
    {'H', Key::home, 0},
    {'F', Key::end, 0},
    {'P', Key::f1, 0},
    {'Q', Key::f2, 0},
    {'R', Key::f3, 0},
    {'S', Key::f4, 0},
    {'Z', Key::shiftTab, modShift},
    {'a', Key::up, modShift},
    {'b', Key::down, modShift},
    {'c', Key::right, modShift},
    {'d', Key::left, modShift},
};
constexpr LetterKey ss3LetterKeys[] = {
    {'A', Key::up, 0},          {'B', Key::down, 0},       {'C', Key::right, 0},
    {'D', Key::left, 0},        {'H', Key::home, 0},       {'F', Key::end, 0},
    {'P', Key::f1, 0},          {'Q', Key::f2, 0},         {'R', Key::f3, 0},
    {'S', Key::f4, 0},          {'a', Key::up, modCtrl},   {'b', Key::down, modCtrl},
    {'c', Key::right, modCtrl}, {'d', Key::left, modCtrl},
};

// st (as its config.h comes) sends a few editing keys as the editing sequences of its terminfo
// entry: Insert as CSI 4 h, Delete as CSI P, Shift+Home as CSI 2 J, Shift+End as CSI K,
// Shift+Delete as CSI 2 K, Ctrl+End as CSI J, Ctrl+Insert as CSI L. No other terminal sends
// them as keys. param -1: the sequence has none.
struct EditingKey {
    char final;
    int param;
    Key key;
    uchar mods;
};
constexpr EditingKey stEditingKeys[] = {
    {'h', 4, Key::ins, 0},         {'P', -1, Key::del, 0},       {'J', 2, Key::home, modShift},
    {'K', -1, Key::end, modShift}, {'K', 2, Key::del, modShift}, {'J', -1, Key::end, modCtrl},
    {'L', -1, Key::ins, modCtrl},
};

// The keypad in application mode (SS3 j..y, M): the keys it stands for.
struct KeypadKey {
    char final;
    ushort code;
};
constexpr KeypadKey keypadKeys[] = {
    {'M', kbEnter}, {'j', 0x372A}, {'k', kbGrayPlus}, {'l', ','}, {'m', kbGrayMinus}, {'n', '.'},
    {'o', 0x352F},  {'p', '0'},    {'q', '1'},        {'r', '2'}, {'s', '3'},         {'t', '4'},
    {'u', '5'},     {'v', '6'},    {'w', '7'},        {'x', '8'}, {'y', '9'},         {'X', '='},
};

// The Linux console's F1-F5: ESC [ [ A..E.
constexpr Key linuxFunctionKeys[] = {Key::f1, Key::f2, Key::f3, Key::f4, Key::f5};

template <typename Table, typename Match>
auto find(const Table& table, Match match) -> decltype(&table[0]) {
    for (const auto& entry : table)
        if (match(entry)) return &entry;
    return nullptr;
}

// A parsed CSI sequence: ESC [ marker? params final.
struct Csi {
    char marker = 0;
    std::array<int, 8> params{};
    int count = 0;
    char final = 0;
    int param(int i, int dflt) const {
        return i < count && params[size_t(i)] > 0 ? params[size_t(i)] : dflt;
    }
};

// Modifiers of "CSI 1;m X" / "CSI n;m ~": parameter m - 1.
uchar modsOf(const Csi& c) {
    return uchar((c.param(1, 1) - 1) & 0x0F);
}

constexpr size_t maxSequenceLength = 64;
const std::string_view pasteStart = "\x1b[200~";
const std::string_view pasteEnd = "\x1b[201~";

// Length of a UTF-8 sequence by its first byte; 0 when it cannot start one.
int utf8Length(uchar b) {
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b < 0xE0) return 2;
    if (b >= 0xE0 && b < 0xF0) return 3;
    if (b >= 0xF0 && b < 0xF5) return 4;
    return 0;
}

// Decodes one UTF-8 character at s[pos]; nullopt when incomplete, -1 when invalid.
std::optional<long> decodeUtf8(std::string_view s, size_t pos, int& length) {
    length = utf8Length(uchar(s[pos]));
    if (length == 0) {
        length = 1;
        return -1;
    }
    if (pos + size_t(length) > s.size()) {
        for (size_t i = pos + 1; i < s.size(); ++i)
            if ((uchar(s[i]) & 0xC0) != 0x80) {
                length = 1;
                return -1;
            }
        return std::nullopt;
    }
    long cp = uchar(s[pos]) & (length == 1 ? 0x7F : 0x7F >> length);
    for (int i = 1; i < length; ++i) {
        uchar b = uchar(s[pos + size_t(i)]);
        if ((b & 0xC0) != 0x80) {
            length = 1;
            return -1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
}

// One CSI sequence from s[start] (the byte after ESC [) on: complete up to its final, still
// incomplete, or broken off by a control byte (end is that byte).
struct CsiParse {
    enum Status { complete, incomplete, broken } status;
    Csi csi;
    size_t end; // the byte after the sequence
};

CsiParse parseCsi(std::string_view s, size_t start) {
    Csi c;
    size_t i = start;
    if (i < s.size() && (s[i] == '<' || s[i] == '?' || s[i] == '>' || s[i] == '='))
        c.marker = s[i++];
    bool inParam = false;
    for (; i < s.size(); ++i) {
        uchar b = uchar(s[i]);
        if (b >= '0' && b <= '9') {
            if (!inParam && c.count < int(c.params.size())) ++c.count;
            inParam = true;
            if (c.count > 0 && c.count <= int(c.params.size())) {
                int& p = c.params[size_t(c.count - 1)];
                p = p > 100000 ? p : p * 10 + (b - '0');
            }
        } else if (b == ';' || b == ':') {
            if (!inParam && c.count < int(c.params.size())) ++c.count; // an empty parameter
            inParam = false;
        } else if (b == '$' && c.marker == 0) { // rxvt's Shift final
            c.final = '$';
            return {CsiParse::complete, c, i + 1};
        } else if (b >= 0x20 && b <= 0x2F) {
            // intermediates: none of the sequences decoded here has them; skip to the final
        } else if (b >= 0x40 && b <= 0x7E) {
            c.final = char(b);
            return {CsiParse::complete, c, i + 1};
        } else {
            return {CsiParse::broken, c, i};
        }
    }
    return {CsiParse::incomplete, c, i};
}

// CSI n ~, and rxvt's CSI n $ / ^ / @.
bool hasNumberFinal(const Csi& c) {
    return c.final == '~' || c.final == '$' || c.final == '^' || c.final == '@';
}

struct KeyPress {
    ushort code, shift;
};

KeyPress keyPress(Key key, uchar mods) {
    return {codeOf(key, mods), shiftStateOf(mods)};
}

// The key a complete CSI sequence stands for, with extraMods (Alt, for an ESC before it) added
// to its own; nullopt for sequences that are no key (replies to queries we never send, and
// numbers or finals that no terminal of ours sends).
std::optional<KeyPress> csiKey(const Csi& c, uchar extraMods) {
    if (c.marker != 0) return std::nullopt;
    uchar mods = uchar(modsOf(c) | extraMods);
    if (hasNumberFinal(c)) {
        int n = c.param(0, 0);
        const NumberKey* k = find(numberKeys, [&](const NumberKey& e) { return e.number == n; });
        if (!k) return std::nullopt;
        mods |= k->mods;
        if (c.final == '$') mods |= modShift;
        if (c.final == '^') mods |= modCtrl;
        if (c.final == '@') mods |= modCtrl | modShift;
        return keyPress(k->key, mods);
    }
    const int param = c.count == 0 ? -1 : c.count == 1 ? c.param(0, 0) : -2;
    if (const EditingKey* e = find(stEditingKeys, [&](const EditingKey& e) {
            return e.final == c.final && e.param == param;
        }))
        return keyPress(e->key, uchar(mods | e->mods));
    const LetterKey* k =
        find(csiLetterKeys, [&](const LetterKey& e) { return e.final == c.final; });
    if (!k) return std::nullopt;
    return keyPress(k->key, uchar(mods | k->mods));
}
} // namespace

// The decoder keeps microseconds for the ESC timeout; the mouse counts in milliseconds.
void TInputDecoder::feed(std::string_view bytes, TTimeUs now) {
    TTimeMs ms = now / 1000;
    mouse.advance(ms, events);
    pending.append(bytes);
    lastInput = now;
    decode(ms, false);
}

void TInputDecoder::advance(TTimeUs now) {
    TTimeMs ms = now / 1000;
    if (!pending.empty() && !inPaste && now - lastInput >= escTimeoutUs) decode(ms, true);
    mouse.advance(ms, events);
}

bool TInputDecoder::next(TEvent& event) {
    if (events.empty()) return false;
    event = events.front();
    events.pop_front();
    if (event.what & (evKeyDown | evMouse))
        lastShift =
            event.what == evKeyDown ? event.keyDown.controlKeyState : event.mouse.controlKeyState;
    return true;
}

TTimeUs TInputDecoder::deadline() const {
    TTimeUs d = mouse.deadline() < 0 ? -1 : mouse.deadline() * 1000;
    if (!pending.empty() && !inPaste) {
        TTimeUs esc = lastInput + escTimeoutUs;
        d = d < 0 ? esc : std::min(d, esc);
    }
    return d;
}

// flush: no more bytes will come for what waits (the ESC timeout ran out), so a partial
// sequence is taken for what it is.
void TInputDecoder::decode(TTimeMs now, bool flush) {
    size_t pos = 0;
    while (pos < pending.size()) {
        size_t before = pos;
        if (decodeOne(pos, now, flush) == Parse::incomplete) break;
        if (pos == before) // never stall on a byte
            ++pos;
    }
    pending.erase(0, pos);
}

TInputDecoder::Parse TInputDecoder::decodeOne(size_t& pos, TTimeMs now, bool flush) {
    if (inPaste) return decodePaste(pos, flush);
    if (pending[pos] == '\x1b') return decodeEscape(pos, now, flush);
    return decodePlain(pos, 0, flush);
}

void TInputDecoder::emitKey(ushort keyCode, ushort shift) {
    events.push_back(keyEvent(keyCode, shift));
}

TInputDecoder::Parse TInputDecoder::decodeEscape(size_t& pos, TTimeMs now, bool flush) {
    size_t left = pending.size() - pos;
    if (left == 1) {
        if (!flush) return Parse::incomplete;
        emitKey(kbEsc, 0);
        pos += 1;
        return Parse::done;
    }
    char second = pending[pos + 1];
    if (second == '\x1b') return decodeDoubleEscape(pos, now, flush);
    if (second == '[' || second == 'O') {
        size_t start = pos;
        Parse p = second == '[' ? decodeCsi(pos, now, 0) : decodeSs3(pos, 0);
        if (p == Parse::done || !flush) return p;
        // The rest never came: ESC [ or ESC O alone was Alt+[ / Alt+O, anything longer is lost.
        pos = start;
        if (left > 2) {
            pos = pending.size();
            return Parse::done;
        }
    }
    pos += 1;
    Parse p = decodePlain(pos, kbAltShift, flush);
    if (p == Parse::incomplete) pos -= 1;
    return p;
}

// ESC ESC: rxvt and older xterms send Alt+special key as ESC before the key's sequence; GNU
// screen sends Esc and the next key so (setGluedEscape). An ESC before a mouse report or a
// paste, or before anything else, is the Esc key itself.
TInputDecoder::Parse TInputDecoder::decodeDoubleEscape(size_t& pos, TTimeMs now, bool flush) {
    std::string_view rest = std::string_view(pending).substr(pos + 1);
    auto escKey = [&] {
        emitKey(kbEsc, 0);
        pos += 1;
        return Parse::done;
    };
    if (rest.size() < 3) return flush ? escKey() : Parse::incomplete;
    bool csi = rest[1] == '[';
    if (!csi && rest[1] != 'O') return escKey();
    if (csi && (rest[2] == '<' || rest[2] == 'M')) return escKey();
    if (csi && rest.size() < pasteStart.size() && pasteStart.substr(0, rest.size()) == rest)
        return flush ? escKey() : Parse::incomplete;
    if (rest.substr(0, pasteStart.size()) == pasteStart) return escKey();
    size_t inner = pos + 1;
    size_t before = events.size();
    uchar mods = gluedEscape ? 0 : modAlt;
    Parse p = csi ? decodeCsi(inner, now, mods) : decodeSs3(inner, mods);
    if (p == Parse::incomplete) return flush ? escKey() : Parse::incomplete;
    if (gluedEscape) events.insert(events.begin() + std::ptrdiff_t(before), keyEvent(kbEsc, 0));
    pos = inner;
    return Parse::done;
}

// ESC [ [ A..E: the Linux console's F1-F5.
TInputDecoder::Parse TInputDecoder::decodeLinuxFunctionKey(size_t& pos, uchar extraMods) {
    size_t i = pos + 3;
    if (i >= pending.size()) return Parse::incomplete;
    char c = pending[i];
    if (c >= 'A' && c <= 'E')
        emitKey(codeOf(linuxFunctionKeys[c - 'A'], extraMods), shiftStateOf(extraMods));
    pos = i + 1;
    return Parse::done;
}

// ESC [ M b x y: the legacy X10 mouse report, three bytes each offset by 32.
TInputDecoder::Parse TInputDecoder::decodeX10Mouse(size_t& pos, TTimeMs now) {
    size_t i = pos + 3;
    if (i + 2 >= pending.size()) return Parse::incomplete;
    int code = uchar(pending[i]) - 32;
    TPoint where{uchar(pending[i + 1]) - 33, uchar(pending[i + 2]) - 33};
    pos = i + 3;
    if (where.x >= 0 && where.y >= 0 && code >= 0)
        mouseReport(code, where, (code & 0x43) == 3, now);
    return Parse::done;
}

TInputDecoder::Parse TInputDecoder::decodeCsi(size_t& pos, TTimeMs now, uchar extraMods) {
    size_t i = pos + 2;
    if (i >= pending.size()) return Parse::incomplete;
    if (pending[i] == '[') return decodeLinuxFunctionKey(pos, extraMods);
    if (pending[i] == 'M') return decodeX10Mouse(pos, now);
    CsiParse parsed = parseCsi(pending, i);
    if (parsed.status == CsiParse::incomplete) {
        if (pending.size() - pos <= maxSequenceLength) return Parse::incomplete;
        pos = pending.size(); // too long to be anything we know: dropped
        return Parse::done;
    }
    pos = parsed.end;
    if (parsed.status == CsiParse::broken) return Parse::done;
    const Csi& c = parsed.csi;
    if (c.marker == '<' && (c.final == 'M' || c.final == 'm')) {
        decodeSgrMouse(c.param(0, 0), c.param(1, 1), c.param(2, 1), c.final == 'm', now);
    } else if (c.marker == 0 && hasNumberFinal(c) && c.param(0, 0) == 200) {
        inPaste = true;
        pasteAfterCr = false;
    } else if (std::optional<KeyPress> key = csiKey(c, extraMods)) {
        emitKey(key->code, key->shift);
    }
    return Parse::done;
}

TInputDecoder::Parse TInputDecoder::decodeSs3(size_t& pos, uchar extraMods) {
    // ESC O final, or with a modifier: ESC O 5 P, ESC O 1;5 P.
    size_t i = pos + 2;
    int mod = 0;
    for (;; ++i) {
        if (i >= pending.size()) return Parse::incomplete;
        char b = pending[i];
        if (b >= '0' && b <= '9')
            mod = std::min(mod * 10 + (b - '0'), 1000);
        else if (b == ';')
            mod = 0;
        else
            break;
        if (i - pos > maxSequenceLength) {
            pos = i;
            return Parse::done;
        }
    }
    char final = pending[i];
    pos = i + 1;
    uchar mods = uchar((((mod > 0 ? mod : 1) - 1) & 0x0F) | extraMods);
    if (const LetterKey* k =
            find(ss3LetterKeys, [&](const LetterKey& e) { return e.final == final; })) {
        mods |= k->mods;
        emitKey(codeOf(k->key, mods), shiftStateOf(mods));
    } else if (const KeypadKey* kp =
                   find(keypadKeys, [&](const KeypadKey& e) { return e.final == final; })) {
        emitKey(kp->code, shiftStateOf(mods));
    } else if (uchar(final) < 0x20) {
        pos = i; // not an SS3 sequence after all
        emitKey(getAltCode('O'), kbAltShift);
    }
    return Parse::done;
}

// One key that is not an escape sequence: a control byte, a character, a UTF-8 character.
// extraShift is kbAltShift when an ESC came before it.
TInputDecoder::Parse TInputDecoder::decodePlain(size_t& pos, ushort extraShift, bool flush) {
    uchar b = uchar(pending[pos]);
    bool alt = extraShift & kbAltShift;
    if (b < 0x20 || b == 0x7F) {
        pos += 1;
        switch (b) {
        case 0x00: // Ctrl+Space: the PC has no code for it
            return Parse::done;
        case 0x08: // Backspace on terminals that send ^H; Ctrl+H is the same key to a tty
        case 0x7F:
            emitKey(kbBack, extraShift);
            return Parse::done;
        case 0x09:
            // ESC Tab is the Linux console's Shift+Tab (its terminfo's kcbt); elsewhere Alt+Tab
            // belongs to the window system and never arrives.
            if (alt)
                emitKey(kbShiftTab, kbShift);
            else
                emitKey(kbTab, 0);
            return Parse::done;
        case 0x0D:
            emitKey(kbEnter, extraShift);
            return Parse::done;
        case 0x0A:
            emitKey(kbCtrlEnter, ushort(extraShift | kbCtrlShift));
            return Parse::done;
        default:
            emitKey(b, ushort(extraShift | kbCtrlShift));
            return Parse::done;
        }
    }
    int length = 1;
    std::optional<long> cp = decodeUtf8(pending, pos, length);
    if (!cp) {
        if (!flush) return Parse::incomplete;
        pos = pending.size(); // a character cut off for good
        return Parse::done;
    }
    pos += size_t(length);
    int ch = *cp < 0 ? -1 : unicodeToCp437(char32_t(*cp));
    if (ch < 0) {
        if (*cp >= 0 && !alt) emitKey(kbNoGlyph, 0);
        return Parse::done;
    }
    if (alt) {
        ushort altCode = ch == ' ' ? ushort(kbAltSpace) : getAltCode(char(ch));
        emitKey(altCode ? altCode : ushort(ch), kbAltShift);
        return Parse::done;
    }
    emitKey(ushort(ch), 0);
    return Parse::done;
}

// Pasted text arrives as typed characters, flagged kbPaste; line ends become Enter.
TInputDecoder::Parse TInputDecoder::decodePaste(size_t& pos, bool flush) {
    std::string_view rest = std::string_view(pending).substr(pos);
    if (rest.substr(0, pasteEnd.size()) == pasteEnd) {
        inPaste = false;
        pos += pasteEnd.size();
        return Parse::done;
    }
    if (rest[0] == '\x1b' && pasteEnd.substr(0, rest.size()) == rest)
        return Parse::incomplete; // perhaps the end marker, cut by a read
    uchar b = uchar(rest[0]);
    bool afterCr = pasteAfterCr;
    pasteAfterCr = b == '\r';
    if (b == '\r' || (b == '\n' && !afterCr)) {
        emitKey(kbEnter, kbPaste);
    } else if (b == '\t') {
        emitKey(kbTab, kbPaste);
    } else if (b >= 0x20 && b != 0x7F) {
        int length = 1;
        std::optional<long> cp = decodeUtf8(pending, pos, length);
        if (!cp) {
            pasteAfterCr = afterCr;
            if (!flush) return Parse::incomplete;
            pos = pending.size();
            return Parse::done;
        }
        pos += size_t(length);
        int ch = *cp < 0 ? -1 : unicodeToCp437(char32_t(*cp));
        if (ch >= 0)
            emitKey(ushort(ch), kbPaste);
        else if (*cp >= 0)
            emitKey(kbNoGlyph, kbPaste);
        return Parse::done;
    }
    pos += 1;
    return Parse::done;
}

void TInputDecoder::decodeSgrMouse(int code, int x, int y, bool release, TTimeMs now) {
    mouseReport(code, TPoint{x - 1, y - 1}, release, now);
}

// code: the report's button byte. Bits 0-1 the button (3: released, X10), 2 Shift, 3 Alt,
// 4 Ctrl, 5 motion, 6 wheel.
void TInputDecoder::mouseReport(int code, TPoint where, bool release, TTimeMs now) {
    constexpr uchar buttonOf[4] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
    uchar mods = uchar(((code & 4) ? modShift : 0) | ((code & 8) ? modAlt : 0) |
                       ((code & 16) ? modCtrl : 0));
    ushort shift = shiftStateOf(mods);
    uchar button = buttonOf[code & 3];
    if (code & 64) {
        constexpr uchar wheelOf[4] = {mwUp, mwDown, mwLeft, mwRight};
        if (!release) mouse.wheel(wheelOf[code & 3], where, shift, events);
    } else if (code & 32) {
        mouse.move(where, shift, events);
    } else if (release || button == 0) {
        mouse.release(release ? button : uchar(0), where, shift, events);
    } else {
        mouse.press(button, where, shift, now, events);
    }
}
