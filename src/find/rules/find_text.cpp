#include "find/rules/find_text.hpp"

#include <algorithm>
#include <array>

#include "data/text.hpp"

namespace zentar::find {

namespace {

struct FoldTable {
    std::array<std::string_view, 256> folded{};
    std::array<bool, 256> word{};
};

constexpr FoldTable makeFoldTable() {
    FoldTable t;
    constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
    constexpr std::string_view kDigits = "0123456789";
    for (std::size_t i = 0; i < 26; ++i) {
        t.folded['a' + i] = t.folded['A' + i] = kLower.substr(i, 1);
        t.word['a' + i] = t.word['A' + i] = true;
    }
    for (std::size_t i = 0; i < 10; ++i) {
        t.folded['0' + i] = kDigits.substr(i, 1);
        t.word['0' + i] = true;
    }
    // Apostrophes (straight and curly) belong to the word and fold to nothing.
    for (unsigned char b : {0x27, 0x91, 0x92}) t.word[b] = true;
    struct Accented {
        unsigned char from, to;
        std::string_view folded;
    };
    constexpr Accented kAccented[] = {
        {0x83, 0x83, "f"},  {0x8A, 0x8A, "s"},  {0x8C, 0x8C, "oe"}, {0x8E, 0x8E, "z"},  {0x9A, 0x9A, "s"},
        {0x9C, 0x9C, "oe"}, {0x9E, 0x9E, "z"},  {0x9F, 0x9F, "y"},  {0xC0, 0xC5, "a"},  {0xC6, 0xC6, "ae"},
        {0xC7, 0xC7, "c"},  {0xC8, 0xCB, "e"},  {0xCC, 0xCF, "i"},  {0xD0, 0xD0, "d"},  {0xD1, 0xD1, "n"},
        {0xD2, 0xD6, "o"},  {0xD8, 0xD8, "o"},  {0xD9, 0xDC, "u"},  {0xDD, 0xDD, "y"},  {0xDE, 0xDE, "th"},
        {0xDF, 0xDF, "ss"}, {0xE0, 0xE5, "a"},  {0xE6, 0xE6, "ae"}, {0xE7, 0xE7, "c"},  {0xE8, 0xEB, "e"},
        {0xEC, 0xEF, "i"},  {0xF0, 0xF0, "d"},  {0xF1, 0xF1, "n"},  {0xF2, 0xF6, "o"},  {0xF8, 0xF8, "o"},
        {0xF9, 0xFC, "u"},  {0xFD, 0xFD, "y"},  {0xFE, 0xFE, "th"}, {0xFF, 0xFF, "y"},
    };
    for (const auto& a : kAccented)
        for (unsigned b = a.from; b <= a.to; ++b) {
            t.folded[b] = a.folded;
            t.word[b] = true;
        }
    return t;
}

constexpr FoldTable kFold = makeFoldTable();
constexpr std::size_t longestFold(const FoldTable& t) {
    std::size_t n = 0;
    for (const std::string_view f : t.folded) n = std::max(n, f.size());
    return n;
}
static_assert(longestFold(makeFoldTable()) <= kLongestFold);

constexpr std::string_view kDash = " \x97 ";  // an em dash between blanks

std::string joinParts(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) {
        if (p.empty()) continue;
        if (!out.empty()) out += kDash;
        out += p;
    }
    return out;
}

// The first run of exactly four digits (a year in a date), else the text.
std::string_view yearIn(std::string_view date) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < date.size();) {
        if (!digit(date[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < date.size() && digit(date[j])) ++j;
        if (j - i == 4) return date.substr(i, 4);
        i = j;
    }
    return date;
}

std::vector<std::string_view> blankSeparated(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        const std::size_t b = i;
        while (i < s.size() && s[i] != ' ') ++i;
        if (i > b) out.push_back(s.substr(b, i - b));
    }
    return out;
}

std::string joinBlank(const std::vector<std::string_view>& words, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    return out;
}

}  // namespace

std::string_view kindName(Kind kind) {
    switch (kind) {
    case Kind::Episode: return "Episode";
    case Kind::DrWho: return "Dr Who";
    case Kind::Cartoon: return "Cartoon";
    case Kind::ShortSeries: return "Short series";
    case Kind::Film: return "Film";
    case Kind::Author: return "Author";
    case Kind::Topic: return "Topic";
    case Kind::TypeOfSf: return "Type of SF";
    case Kind::Basic: return "SF basic";
    case Kind::Planet: return "Planet";
    case Kind::Moon: return "Moon";
    }
    return {};
}

bool isWordByte(unsigned char byte) { return kFold.word[byte]; }
std::string_view foldByte(unsigned char byte) { return kFold.folded[byte]; }

std::vector<std::string> queryWords(std::string_view query) {
    std::vector<std::string> out;
    forEachWord(query, [&](std::size_t, std::size_t, std::string_view folded) {
        if (std::find(out.begin(), out.end(), folded) == out.end()) out.emplace_back(folded);
    });
    return out;
}

std::string catalogueName(std::string_view name) {
    const std::string_view t = trimBlanks(name);
    std::vector<std::string_view> words = blankSeparated(t);
    if (words.size() < 2 || t.find(',') != std::string_view::npos) return std::string(t);
    constexpr std::string_view kSuffixes[] = {"Jr.", "Jr", "Sr.", "Sr", "II", "III", "IV"};
    std::string_view suffix;
    if (std::find(std::begin(kSuffixes), std::end(kSuffixes), words.back()) != std::end(kSuffixes)) {
        suffix = words.back();
        words.pop_back();
        if (words.size() < 2) return std::string(t);
    }
    constexpr std::string_view kParticles[] = {"van", "von", "de", "del", "della", "der", "den", "du",
                                               "di",  "da",  "le", "la",  "ter",   "ten", "st."};
    const auto particle = [&](std::string_view w) {
        std::string lower(w);
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return std::find(std::begin(kParticles), std::end(kParticles), lower) != std::end(kParticles);
    };
    std::size_t start = words.size() - 1;
    while (start > 1 && particle(words[start - 1])) --start;
    std::string out = joinBlank(words, start, words.size()) + ", " + joinBlank(words, 0, start);
    if (!suffix.empty()) out += ", " + std::string(suffix);
    return out;
}

std::string hitText(const HitSource& s) {
    const std::string_view name = trimBlanks(s.name);
    const std::string_view group = trimBlanks(s.group);
    const std::string_view year = trimBlanks(s.year);
    const std::string kind(kindName(s.kind));
    switch (s.kind) {
    case Kind::Episode: {
        const std::string_view series = trimBlanks(s.series), number = trimBlanks(s.number);
        std::string place(series);
        if (!series.empty() && !number.empty()) place += '.';
        place += number;
        std::string where(group);
        if (!where.empty() && !place.empty()) where += ' ';
        where += place;
        return joinParts({kind, where, name});
    }
    case Kind::DrWho: {
        std::string what(name);
        if (!year.empty()) what += (what.empty() ? "(" : " (") + std::string(year) + ")";
        return joinParts({kind, what});
    }
    case Kind::Cartoon: return joinParts({kind, yearIn(year), name});
    case Kind::ShortSeries: return joinParts({kind, group.empty() ? std::string() : std::string(group) + "'s", name});
    case Kind::Film: return joinParts({kind, year, name});
    case Kind::Author: return joinParts({kind, catalogueName(name)});
    case Kind::Moon: return joinParts({kind, group, name});
    case Kind::Topic:
    case Kind::TypeOfSf:
    case Kind::Basic:
    case Kind::Planet: return joinParts({kind, name});
    }
    return kind;
}

std::string_view drWhoYear(std::string_view storyNumber) {
    // The classic stories by their running number, 1 (An Unearthly Child) to
    // 158 (Survival): each row is the first story broadcast in a new year
    // (a story counts in the year of its first part).
    struct From {
        int story;
        std::string_view year;
    };
    constexpr From kYears[] = {
        {1, "1963"},   {3, "1964"},   {11, "1965"},  {22, "1966"},  {32, "1967"},  {41, "1968"},  {48, "1969"},
        {51, "1970"},  {55, "1971"},  {60, "1972"},  {66, "1973"},  {71, "1974"},  {76, "1975"},  {84, "1976"},
        {89, "1977"},  {96, "1978"},  {103, "1979"}, {109, "1980"}, {113, "1981"}, {116, "1982"}, {123, "1983"},
        {130, "1984"}, {137, "1985"}, {143, "1986"}, {147, "1987"}, {151, "1988"}, {155, "1989"},
    };
    constexpr int kLastStory = 158;
    const std::string_view t = trimBlanks(storyNumber);
    if (t.empty() || t.size() > 3 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    int n = 0;
    for (char c : t) n = n * 10 + (c - '0');
    if (n < 1 || n > kLastStory) return {};
    std::string_view year;
    for (const auto& f : kYears)
        if (f.story <= n) year = f.year;
    return year;
}

std::string statusText(std::size_t matches, std::size_t files) {
    return std::to_string(matches) + (matches == 1 ? " match in " : " matches in ") + std::to_string(files) +
           (files == 1 ? " file" : " files");
}

}  // namespace zentar::find
