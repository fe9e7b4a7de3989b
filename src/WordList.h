// Space-separated word lists written as one literal ("29.97 ntsc"), as the named-rate rows hold their
// names, read word by word at compile time. Internal to the library.
#pragma once

#include <cstddef>
#include <string_view>

namespace kivmediatypes::detail {

constexpr std::size_t WordCount(std::string_view inWords) {
    std::size_t count = 0;
    bool inWord = false;
    for (const char c : inWords) {
        if (c == ' ') {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++count;
        }
    }
    return count;
}

// Word inIndex of the list (from 0): a view into the list; empty beyond the last word.
constexpr std::string_view Word(std::string_view inWords, std::size_t inIndex) {
    std::size_t at = 0;
    for (std::size_t i = 0;; ++i) {
        while (at < inWords.size() && inWords[at] == ' ') ++at;
        std::size_t end = at;
        while (end < inWords.size() && inWords[end] != ' ') ++end;
        if (i == inIndex || at == end) return inWords.substr(at, end - at);
        at = end;
    }
}

}  // namespace kivmediatypes::detail
