#include "framework/dialogs/file_name_text.h"
#include "framework/core/cp437.h"
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cwchar>

namespace {

std::string foldedCodeset(std::string_view codeset) {
    std::string folded;
    for (char c : codeset)
        if (c != '-' && c != '_') folded += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return folded;
}

// The user's LC_CTYPE for the object's life, the program's own back afterwards: nothing else
// in the program may depend on the user's. A locale the system lacks but whose name says
// UTF-8 is taken at its word, as the terminal was set up for it.
class TUserCharacterSet {
public:
    TUserCharacterSet() {
        const char* current = std::setlocale(LC_CTYPE, nullptr);
        saved = current ? current : "C";
        available = std::setlocale(LC_CTYPE, "") != nullptr;
        if (!available && foldedCodeset(nameOfLocale()).ends_with("utf8"))
            available = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    }
    ~TUserCharacterSet() { std::setlocale(LC_CTYPE, saved.c_str()); }
    TUserCharacterSet(const TUserCharacterSet&) = delete;
    TUserCharacterSet& operator=(const TUserCharacterSet&) = delete;

    // The length of the character at the start of bytes (1 for a byte of none) and its code
    // point, or -1 for a byte of no character.
    std::size_t decode(std::string_view bytes, long& codePoint) const {
        std::mbstate_t state{};
        wchar_t wide = 0;
        const std::size_t length =
            available ? std::mbrtowc(&wide, bytes.data(), bytes.size(), &state) : std::size_t(-1);
        if (length == 0 || length > bytes.size()) {
            codePoint = uchar(bytes[0]) < 0x80 ? long(uchar(bytes[0])) : -1;
            return 1;
        }
        codePoint = long(wide);
        return length;
    }
    std::optional<std::string> encode(char32_t codePoint) const {
        if (codePoint < 0x80) return std::string(1, char(codePoint));
        if (!available) return std::nullopt;
        char bytes[MB_LEN_MAX];
        std::mbstate_t state{};
        const std::size_t length = std::wcrtomb(bytes, wchar_t(codePoint), &state);
        if (length == std::size_t(-1)) return std::nullopt;
        return std::string(bytes, length);
    }

private:
    static std::string nameOfLocale() {
        for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
            if (const char* name = std::getenv(variable); name && *name) return name;
        return "";
    }

    std::string saved;
    bool available = false;
};

} // namespace

std::vector<TNameCharacter> nameCharacters(std::string_view name) {
    const TUserCharacterSet characterSet;
    std::vector<TNameCharacter> characters;
    while (!name.empty()) {
        long codePoint = -1;
        const std::size_t length = characterSet.decode(name, codePoint);
        const int shown = codePoint < 0 ? -1 : unicodeToCp437(char32_t(codePoint));
        characters.push_back(
            {std::string(name.substr(0, length)), shown < 0 ? nameStandIn : char(shown)});
        name.remove_prefix(length);
    }
    return characters;
}

std::string shownName(std::string_view name) {
    std::string shown;
    for (const TNameCharacter& c : nameCharacters(name))
        shown += c.shown;
    return shown;
}

std::optional<std::string> localeBytesOf(uchar typed) {
    return TUserCharacterSet().encode(cp437ToUnicode(typed));
}
