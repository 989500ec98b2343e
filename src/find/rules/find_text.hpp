// The texts of Find: how field bytes (Windows-1252) fold into the words that
// are matched, how a typed query splits into words, the text of each kind of
// hit ("kind — where — what") and the status line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentar::find {

// The eleven kinds of record, one per record file, in the order hits of
// equal rank are listed.
enum class Kind : std::uint8_t {
    Episode, DrWho, Cartoon, ShortSeries, Film, Author, Topic, TypeOfSf, Basic, Planet, Moon,
};
inline constexpr int kKindCount = 11;

// The kind as a hit names it ("Episode", "Dr Who", ...).
std::string_view kindName(Kind kind);

// ---- folding ----

// The folded form of one byte: lower-case ASCII letters and digits, accents
// dropped (é -> e, Æ -> ae, ß -> ss). Bytes that separate words give
// nothing and isWordByte false; apostrophes are part of a word but fold to
// nothing ("don't" matches "dont").
bool isWordByte(unsigned char byte);
std::string_view foldByte(unsigned char byte);
// No byte folds to more letters than this.
inline constexpr std::size_t kLongestFold = 2;

// Calls fn(begin, end, folded) for every word of text: [begin, end) are the
// word's byte offsets, folded its folded form (never empty).
template <class Fn>
void forEachWord(std::string_view text, Fn&& fn) {
    std::string folded;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        while (i < n && !isWordByte(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t begin = i;
        folded.clear();
        while (i < n && isWordByte(static_cast<unsigned char>(text[i])))
            folded += foldByte(static_cast<unsigned char>(text[i++]));
        if (!folded.empty()) fn(begin, i, std::string_view(folded));
    }
}

// The folded words of a typed query (Windows-1252 bytes), each once, in the
// order typed.
std::vector<std::string> queryWords(std::string_view query);

// True when the folded word starts with the folded query word.
inline bool wordMatches(std::string_view folded, std::string_view queryWord) {
    return folded.substr(0, queryWord.size()) == queryWord;
}

// ---- hit texts ----

// The fields a hit's text is made from, as stored (blanks are trimmed here).
struct HitSource {
    Kind kind = Kind::Episode;
    std::string_view name;    // title, name or topic
    std::string_view group;   // episode: its series tab; short series: its decade; moon: its planet
    std::string_view series;  // episode: series number
    std::string_view number;  // episode: episode number
    std::string_view year;    // film: year; cartoon: first showing (a date); Dr Who: year of broadcast
};

// "Episode — Star Trek TOS 1.28 — The City on the Edge of Forever",
// "Dr Who — Terror of the Zygons (1975)", "Moon — Neptune — Triton",
// "Film — 1968 — 2001: A Space Odyssey", "Author — Clarke, Arthur C." and
// the like; Windows-1252 bytes (the dash is byte 0x97). A part that is blank
// is left out with its dash.
std::string hitText(const HitSource& source);

// An author's name as a catalogue lists it: "Arthur C. Clarke" ->
// "Clarke, Arthur C."; particles stay with the surname ("Le Guin, Ursula
// K."), a suffix goes last ("Miller, Walter M., Jr."), a name with a comma
// or of one word stays as it is.
std::string catalogueName(std::string_view name);

// The year a Dr Who story (by its story number) was first broadcast, or
// nothing when the number is not one of the classic stories.
std::string_view drWhoYear(std::string_view storyNumber);

// "N matches in M files" (singular forms for one).
std::string statusText(std::size_t matches, std::size_t files);

}  // namespace zentar::find
