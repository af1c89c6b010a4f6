/*
 * Fills numbered placeholders, splits text, and converts between UTF-8 and code points. Decoding
 * takes one character at a time and never fails, since broken bytes become U+FFFD. Counting and
 * cutting work on the decoded code points, and a cut steps from one grapheme boundary to the next,
 * so it never lands inside one.
 */
#include "engine/base/Format.h"

#include <array>
#include <bit>

#include <utf8proc.h>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length: 0xC3 is 11000011, so two bytes. A single one
    // marks a continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read next on its own: C3 41
        // gives U+FFFD, then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // A character spelt with more bytes than it needs is broken too: it could hide a line break from a check.
    constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character < 0xE000;
    return surrogate || character > 0x10FFFF || character < kLeast[length] ? kReplacement : character;
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values) {
    std::string filled;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool braces = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // A character below '0' wraps round to a huge index, which fails the check below, so the
        // brace is copied as it stands.
        const size_t index = braces ? static_cast<size_t>(pattern[i + 1] - '0') : values.size();
        if (index < values.size()) {
            filled += values[index];
            i += 2;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int tail = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // Leaves tail + 1 ones at the top of the low byte, and the cast drops what is above: for a
        // tail of 2, 0x3FE0 becomes 0xE0.
        const unsigned leadBits = tail == 0 ? 0 : 0xFF80 >> tail;
        text += static_cast<char>(leadBits | character >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

size_t CharacterCount(std::string_view text) {
    return DecodeUtf8(text).size();
}

std::string FirstCharacters(std::string_view text, size_t count) {
    const std::u32string characters = DecodeUtf8(text);
    size_t kept = 0;
    while (kept < characters.size()) {
        const size_t next = kept + GraphemeLength(std::u32string_view(characters).substr(kept));
        // A grapheme that would pass `count` is left out whole, so the result may be shorter, even
        // empty.
        if (next > count) break;
        kept = next;
    }
    return EncodeUtf8(characters.substr(0, kept));
}

size_t GraphemeLength(std::u32string_view characters) {
    if (characters.empty()) return 0;
    // Carried from pair to pair, because some breaks, such as those between flags, depend on more
    // than two neighbours.
    utf8proc_int32_t state = 0;
    size_t length = 1;
    while (length < characters.size() &&
           !utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(characters[length - 1]),
                                             static_cast<utf8proc_int32_t>(characters[length]), &state)) {
        ++length;
    }
    return length;
}

size_t LastGraphemeStart(std::u32string_view characters) {
    size_t last = 0;
    for (size_t at = 0; at < characters.size(); at += GraphemeLength(characters.substr(at))) last = at;
    return last;
}
