#include "find/rules/find_index.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <unordered_map>

#include "data/loader.hpp"
#include "data/text.hpp"
#include "screens/rules/planets_rules.hpp"
#include "screens/rules/tv_rules.hpp"

namespace zentar::find {

namespace {

// The field classes a word was found in.
constexpr std::uint8_t kName = 1, kShort = 2, kLong = 4;
constexpr int kClassBits = 3;

int rankOf(std::uint32_t bits) { return (bits & kName) ? 0 : (bits & kShort) ? 1 : 2; }

struct FieldRef {
    std::uint32_t offset, length;
    std::uint8_t cls;
};

struct Entry {
    Kind kind;
    Target target;
    std::uint32_t textOffset, textLength;
    std::uint32_t firstField, endField;
};

constexpr char kEllipsis = '\x85';

std::uint64_t load8(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// A folded word's hash, eight bytes at a time. The word's buffer has room for
// eight bytes past its end (their value does not count).
std::uint64_t hashWord(const char* w, std::size_t n) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = n * kMul;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        h = (h ^ load8(w + i)) * kMul;
        h ^= h >> 32;
    }
    const std::size_t rest = n - i;
    const std::uint64_t tail = rest ? load8(w + i) & (~0ull >> (64 - 8 * rest)) : 0;
    h = (h ^ tail) * kMul;
    return h ^ (h >> 29);
}

constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;

// For eight bytes each below 0x80: the high bit of each byte of the result
// is set where that byte is c or above (no byte carries into the next).
constexpr std::uint64_t bytesFrom(std::uint64_t x, char c) {
    return x + kOnes * static_cast<std::uint64_t>(0x80 - c);
}

// How many of the eight bytes of x, from the first in memory, are the
// lower-case letters a to z (which fold to themselves): eight at a time.
std::size_t lowerRun(std::uint64_t x) {
    if constexpr (std::endian::native != std::endian::little) {
        return 0;
    } else {
        const std::uint64_t low = x & ~kHigh;
        const std::uint64_t letters = bytesFrom(low, 'a') & ~bytesFrom(low, 'z' + 1) & ~x & kHigh;
        return static_cast<std::size_t>(std::countr_zero(~letters & kHigh)) / 8;
    }
}

// The folding of find_text as one table: the letters each byte folds to (as
// many as length says) and whether it belongs to words.
struct FoldCode {
    std::array<char, kLongestFold> to{};
    std::uint8_t length = 0;
    bool word = false;
};

const std::array<FoldCode, 256>& foldTable() {
    static const std::array<FoldCode, 256> table = [] {
        std::array<FoldCode, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const auto u = static_cast<unsigned char>(b);
            const std::string_view folded = foldByte(u);
            t[u].word = isWordByte(u);
            t[u].length = static_cast<std::uint8_t>(folded.size());
            for (std::size_t k = 0; k < folded.size(); ++k) t[u].to[k] = folded[k];
        }
        return t;
    }();
    return table;
}

}  // namespace

struct Index::Data {
    std::string arena;  // the hit texts and the fields, trimmed
    std::vector<Entry> entries;
    std::vector<FieldRef> fields;
    // The vocabulary in byte order: word k is terms[termStart[k], termStart[k + 1]).
    std::string terms;
    std::vector<std::uint32_t> termStart{0};
    // The records of word k: postings[postStart[k], postStart[k + 1]), each
    // record << kClassBits | the classes of the fields it is in, by record.
    std::vector<std::uint32_t> postStart{0};
    std::vector<std::uint32_t> postings;

    std::string_view term(std::size_t k) const {
        return std::string_view(terms).substr(termStart[k], termStart[k + 1] - termStart[k]);
    }
    std::size_t termCount() const { return termStart.size() - 1; }
    std::string_view text(std::uint32_t offset, std::uint32_t length) const {
        return std::string_view(arena).substr(offset, length);
    }
};

namespace {

// Collects the entries and their words; finish() sorts the vocabulary.
class Builder {
public:
    explicit Builder(Index::Data& d) : d_(d) { slots_.resize(1u << 16); }

    void begin(const HitSource& source, const Target& target) {
        const std::string text = hitText(source);
        Entry e{source.kind, target, static_cast<std::uint32_t>(d_.arena.size()),
                static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(d_.fields.size()),
                static_cast<std::uint32_t>(d_.fields.size())};
        d_.arena += text;
        d_.entries.push_back(e);
    }

    void field(std::string_view bytes, std::uint8_t cls) {
        const std::string_view v = trimBlanks(bytes);
        if (v.empty()) return;
        const auto offset = static_cast<std::uint32_t>(d_.arena.size());
        d_.arena += v;
        d_.fields.push_back({offset, static_cast<std::uint32_t>(v.size()), cls});
        d_.entries.back().endField = static_cast<std::uint32_t>(d_.fields.size());
        const auto record = static_cast<std::uint32_t>(d_.entries.size() - 1);
        // forEachWord: the field's words are folded one after another into
        // word_, which has room for the whole field folded and the eight
        // bytes a word's hash and compares may read past it.
        if (word_.size() < kLongestFold * v.size() + 8) word_.resize(kLongestFold * v.size() + 8);
        words_.clear();
        if (!foldAscii(v)) foldBytes(v);
        // Each word's slot is read once ahead, all of them at once, so that
        // the lookups find them at hand.
        const std::size_t mask = slots_.size() - 1;
        for (const Word& word : words_) ahead_ += slots_[word.hash & mask].id;
        const char* const out = word_.data();
        for (const Word& word : words_) post(intern(out + word.offset, word.length, word.hash), record, cls);
    }

    // Folds a field of plain ASCII without apostrophes eight bytes at a
    // time: there every byte of a word folds to one byte (letters lowered,
    // digits kept), in place, and the words are the runs of letters and
    // digits. Any other field is left to foldBytes (false).
    bool foldAscii(std::string_view v) {
        if constexpr (std::endian::native != std::endian::little) {
            return false;
        } else {
            constexpr std::uint64_t kLow = ~kHigh;
            const std::size_t n = v.size(), chunks = (n + 7) / 8;
            char* const out = word_.data();
            masks_.resize(chunks + 1);
            for (std::size_t c = 0; c < chunks; ++c) {
                std::uint64_t x = 0;
                std::memcpy(&x, v.data() + 8 * c, std::min<std::size_t>(8, n - 8 * c));  // zeros past the end
                if (x & kHigh) return false;
                const std::uint64_t apostrophes = x ^ (kOnes * '\'');
                if (~(((apostrophes & kLow) + kLow) | apostrophes) & kHigh) return false;
                const std::uint64_t lower = bytesFrom(x, 'a') & ~bytesFrom(x, 'z' + 1);
                const std::uint64_t upper = bytesFrom(x, 'A') & ~bytesFrom(x, 'Z' + 1);
                const std::uint64_t digit = bytesFrom(x, '0') & ~bytesFrom(x, '9' + 1);
                x += (upper & kHigh) >> 2;  // 'A' + 0x20 == 'a'
                std::memcpy(out + 8 * c, &x, 8);
                masks_[c] = (lower | upper | digit) & kHigh;
            }
            masks_[chunks] = 0;
            // The runs of word bytes, by their high bits in masks_.
            std::size_t at = 0;
            while (true) {
                std::size_t c = at / 8;
                std::uint64_t m = masks_[c] & (~0ull << (8 * (at % 8)));
                while (!m && c < chunks) m = masks_[++c];
                if (!m) break;
                const std::size_t begin = 8 * c + static_cast<std::size_t>(std::countr_zero(m)) / 8;
                std::uint64_t gap = ~masks_[c] & kHigh & (~0ull << (8 * (begin % 8)));
                while (!gap) gap = ~masks_[++c] & kHigh;
                at = 8 * c + static_cast<std::size_t>(std::countr_zero(gap)) / 8;
                const auto length = static_cast<std::uint32_t>(at - begin);
                words_.push_back({static_cast<std::uint32_t>(begin), length, hashWord(out + begin, length)});
            }
            return true;
        }
    }

    // Folds a field byte by byte with the folding table, each word after
    // the one before in word_; runs of lower-case letters eight at a time.
    void foldBytes(std::string_view v) {
        const std::array<FoldCode, 256>& fold = foldTable();
        char* const out = word_.data();
        char* w = out;
        const auto* p = reinterpret_cast<const unsigned char*>(v.data());
        const auto* const end = p + v.size();
        while (p < end) {
            while (p < end && !fold[*p].word) ++p;
            char* const start = w;
            while (p < end) {
                if (const std::size_t run = end - p >= 8 ? lowerRun(load8(reinterpret_cast<const char*>(p))) : 0) {
                    std::memcpy(w, p, 8);  // only run of them count
                    w += run;
                    p += run;
                    if (run == 8) continue;
                }
                if (p == end) break;
                const FoldCode code = fold[*p];
                if (!code.word) break;
                std::memcpy(w, code.to.data(), kLongestFold);
                w += code.length;
                ++p;
            }
            if (w != start) {
                const auto n = static_cast<std::uint32_t>(w - start);
                words_.push_back({static_cast<std::uint32_t>(start - out), n, hashWord(start, n)});
            }
        }
    }

    void reserve(std::size_t bytes) {
        d_.arena.reserve(bytes);
        postTerm_.reserve(bytes / 8);
        postValue_.reserve(bytes / 8);
    }

    void finish() {
        const std::size_t n = terms_.size();
        std::vector<std::uint32_t> order(n);
        std::iota(order.begin(), order.end(), 0u);
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return term(a) < term(b); });
        std::vector<std::uint32_t> rank(n);
        d_.terms.clear();
        d_.termStart.assign(1, 0);
        d_.termStart.reserve(n + 1);
        for (std::uint32_t k = 0; k < n; ++k) {
            rank[order[k]] = k;
            d_.terms += term(order[k]);
            d_.termStart.push_back(static_cast<std::uint32_t>(d_.terms.size()));
        }
        d_.postStart.assign(n + 1, 0);
        for (std::uint32_t t : postTerm_) ++d_.postStart[rank[t] + 1];
        std::partial_sum(d_.postStart.begin(), d_.postStart.end(), d_.postStart.begin());
        std::vector<std::uint32_t> at(d_.postStart.begin(), d_.postStart.end() - 1);
        d_.postings.resize(postTerm_.size());
        for (std::size_t j = 0; j < postTerm_.size(); ++j) d_.postings[at[rank[postTerm_[j]]]++] = postValue_[j];
        postTerm_ = {};
        postValue_ = {};
    }

private:
    std::string_view term(std::uint32_t id) const {
        return std::string_view(termArena_).substr(terms_[id].start, terms_[id].length);
    }

    // Equal bytes, eight at a time; both have room for eight bytes past n.
    static bool sameBytes(const char* a, const char* b, std::size_t n) {
        for (std::size_t i = 0; i < n; i += 8) {
            std::uint64_t x = load8(a + i) ^ load8(b + i);
            if (n - i < 8) x &= ~0ull >> (64 - 8 * (n - i));
            if (x) return false;
        }
        return true;
    }

    // The first eight bytes of a word (zeros past its end).
    static std::uint64_t headOf(const char* word, std::size_t n) {
        const std::uint64_t v = load8(word);
        return n >= 8 ? v : v & (~0ull >> (64 - 8 * n));
    }

    // The id of a folded word, a new one the first time it is seen. The
    // word's buffer has room for eight bytes past its end. A word of up to
    // eight bytes is told by its slot alone.
    std::uint32_t intern(const char* word, std::size_t n, std::uint64_t hash) {
        const std::uint64_t head = headOf(word, n);
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash & mask;
        for (;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (!s.id) break;
            if (s.head == head && s.length == n &&
                (n <= 8 || sameBytes(termArena_.data() + terms_[s.id - 1].start + 8, word + 8, n - 8)))
                return s.id - 1;
        }
        const auto id = static_cast<std::uint32_t>(terms_.size());
        const std::size_t start = termArena_.size() - kPad;
        termArena_.resize(start);
        termArena_.append(word, n);
        termArena_.append(kPad, '\0');
        terms_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(n), ~0u, 0});
        slots_[i] = {head, id + 1, static_cast<std::uint32_t>(n)};
        if (2 * (id + 1) > slots_.size()) grow();
        return id;
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (!s.id) continue;
            std::size_t i = hashWord(termArena_.data() + terms_[s.id - 1].start, s.length) & mask;
            while (slots_[i].id) i = (i + 1) & mask;
            slots_[i] = s;
        }
    }

    void post(std::uint32_t id, std::uint32_t record, std::uint8_t cls) {
        Term& t = terms_[id];
        if (t.lastRecord == record) {
            postValue_[t.lastPost] |= cls;
            return;
        }
        t.lastRecord = record;
        t.lastPost = static_cast<std::uint32_t>(postTerm_.size());
        postTerm_.push_back(id);
        postValue_.push_back(record << kClassBits | cls);
    }

    // A folded word of the field at hand: its bytes in word_ and its hash.
    struct Word {
        std::uint32_t offset, length;
        std::uint64_t hash;
    };

    // A word of the vocabulary by id: its bytes in termArena_, and the last
    // record it was found in with its posting there.
    struct Term {
        std::uint32_t start, length, lastRecord, lastPost;
    };
    // A slot of the table of words: a word's first bytes, id + 1 (0: free)
    // and length.
    struct Slot {
        std::uint64_t head = 0;
        std::uint32_t id = 0, length = 0;
    };
    // termArena_ ends in kPad zero bytes, for the eight-byte compares.
    static constexpr std::size_t kPad = 8;

    Index::Data& d_;
    std::vector<Slot> slots_;
    std::string termArena_ = std::string(kPad, '\0');
    std::vector<Term> terms_;
    std::vector<std::uint32_t> postTerm_, postValue_;
    std::string word_;
    std::vector<Word> words_;
    std::vector<std::uint64_t> masks_;  // foldAscii's word bytes, eight to an element
    std::uint32_t ahead_ = 0;  // the slots read ahead, summed so that the reads are kept
};

// The long fields a loader descrambles, in its order.
template <class R>
std::vector<const FieldDef<R>*> descrambledFields(const LoaderParams& p) {
    std::vector<const FieldDef<R>*> out;
    for (std::string_view name : p.descrambled)
        if (const FieldDef<R>* f = name.empty() ? nullptr : detail::field<R>(name)) out.push_back(f);
    return out;
}

// The records an unfiltered loader gives, with their index in the screen's
// set. A load without a filter whose set ends before the read past the end
// holds every record of the file in order, as long as it stays clear of the
// 16-bit limits (its count, the records and the read past the end, plus one
// step of its upper index): such a file is read one record at a time into
// one record, its long fields descrambled as the loader does. Any other
// load goes through the loader itself.
template <class R, class Fn>
void forEachLoaded(const std::string& path, LoaderKind kind, Fn&& fn) {
    const LoaderParams& p = loaderParams(kind);
    if (p.recordType == Layout<R>::typeName && p.filter == Filter::None && p.trim == TrimRule::CountMinus2 &&
        p.growth > 0) {
        auto opened = OpenRecordFile(path, Layout<R>::length);
        if (!opened) return;
        RecordFile& file = opened.value;
        const std::size_t n = file.recordCount();
        if (n + 1 + static_cast<std::size_t>(p.growth) <= kMaxRecordNumber) {
            const auto scrambled = descrambledFields<R>(p);
            R r;
            for (std::size_t i = 0; i < n; ++i) {
                decodeRecord(file.bytes.data() + i * file.recordLength, r);
                for (const auto* f : scrambled) DescrambleInPlace(r.*(f->member), p.keys);
                fn(r, static_cast<int>(i));
            }
            CloseRecordFile(file);
            return;
        }
        CloseRecordFile(file);
    }
    auto loaded = LoadRecordSet<R>(path, kind);
    if (!loaded.set.formed()) return;
    for (std::int32_t i = 0; i <= loaded.set.lastIndex; ++i) fn(loaded.set.records[static_cast<std::size_t>(i)], i);
}

// The records a filtered loader reads, in one pass for every key: group(r)
// gives the record's group (-1 for none) from its stored fields; fn gets the
// record, its long fields descrambled as that loader does, its group and its
// index in the group's set. Record numbers stop at the loader's 16-bit limit.
template <class R, class Group, class Fn>
void forEachGrouped(const std::string& path, LoaderKind kind, Group&& group, Fn&& fn) {
    auto opened = OpenRecordFile(path, Layout<R>::length);
    if (!opened) return;
    RecordFile& file = opened.value;
    const LoaderParams& p = loaderParams(kind);
    const auto scrambled = descrambledFields<R>(p);
    const std::size_t n = std::min(file.recordCount(), kMaxRecordNumber);
    std::vector<int> counts;
    R r;
    for (std::size_t i = 0; i < n; ++i) {
        decodeRecord(file.bytes.data() + i * file.recordLength, r);
        const int g = group(r);
        if (g < 0) continue;
        if (static_cast<std::size_t>(g) >= counts.size()) counts.resize(static_cast<std::size_t>(g) + 1, 0);
        for (const auto* f : scrambled) DescrambleInPlace(r.*(f->member), p.keys);
        fn(r, g, counts[static_cast<std::size_t>(g)]++);
    }
    CloseRecordFile(file);
}

void addEpisodes(Builder& b, const AppPaths& paths) {
    // Every series tab of the two browsers by its show key, upper-cased: the
    // group load takes the records whose key matches it.
    struct Tab {
        std::string key;
        std::string_view text, screen;
        int strip, tab;
    };
    std::vector<Tab> tabs;
    const auto collect = [&](std::string_view screen, int strip, std::span<const tv::TabDef> defs) {
        for (std::size_t t = 0; t < defs.size(); ++t)
            if (defs[t].kind == tv::TabKind::Series)
                tabs.push_back({upperAscii(defs[t].showKey), defs[t].text, screen, strip, static_cast<int>(t)});
    };
    for (int s = 1; s <= tv::kStripCount; ++s) collect("fullshow", s, tv::fullshowTabs(s));
    collect("trekshow", 0, tv::trekTabs());
    // The show-key match: the stored key upper-cased and trimmed equals the
    // tab's key upper-cased.
    std::unordered_map<std::string, int> tabOf;
    for (std::size_t t = 0; t < tabs.size(); ++t) tabOf.emplace(tabs[t].key, static_cast<int>(t));
    const auto group = [&](const EpisodeRecord& r) {
        const auto t = tabOf.find(upperAscii(trimBlanks(r.showKey)));
        return t == tabOf.end() ? -1 : t->second;
    };
    forEachGrouped<EpisodeRecord>(paths.episodesFile, LoaderKind::FullShow, group,
                                  [&](const EpisodeRecord& r, int g, int i) {
                                      const Tab& tab = tabs[static_cast<std::size_t>(g)];
                                      b.begin({Kind::Episode, r.title, tab.text, r.series, r.number, {}},
                                              {tab.screen, tab.strip, tab.tab, 0, i, -1});
                                      b.field(r.title, kName);
                                      b.field(r.showName, kShort);
                                      b.field(tab.text, kShort);
                                      b.field(r.writer, kShort);
                                      b.field(r.director, kShort);
                                      b.field(r.comments, kLong);
                                  });
}

void addOthers(Builder& b, const AppPaths& paths) {
    const auto at = [](std::string_view screen, int index) { return Target{screen, 0, -1, 0, index, -1}; };
    forEachLoaded<DrWhoRecord>(paths.drWhoFile, LoaderKind::DrWho, [&](const DrWhoRecord& r, int i) {
        const std::string_view year = drWhoYear(trimBlanks(r.number));
        b.begin({Kind::DrWho, r.title, {}, {}, {}, year}, at("drWho", i));
        b.field(r.title, kName);
        b.field(r.doctor, kShort);
        b.field(r.writer, kShort);
        b.field(r.crew, kShort);
        b.field(year, kShort);
    });
    forEachLoaded<CartoonRecord>(paths.toonsFile, LoaderKind::Toons, [&](const CartoonRecord& r, int i) {
        b.begin({Kind::Cartoon, r.title, {}, {}, {}, r.premiere}, at("toons", i));
        b.field(r.title, kName);
        b.field(r.premiere, kShort);
        b.field(r.comments, kLong);
    });
    // DecadeIndex 1..6 opens the screen on the records of its decade key.
    const auto decade = [](const ShortSeriesRecord& r) {
        for (int d = 1; d <= 6; ++d)
            if (trimmedMatches(r.decade, tv::shortsDecade(d).key)) return d;
        return -1;
    };
    forEachGrouped<ShortSeriesRecord>(paths.shortsFile, LoaderKind::Shorts, decade,
                                      [&](const ShortSeriesRecord& r, int d, int i) {
                                          b.begin({Kind::ShortSeries, r.title, r.decade, {}, {}, {}},
                                                  {"shorts", 0, -1, d, i, -1});
                                          b.field(r.title, kName);
                                          b.field(r.decade, kShort);
                                          b.field(r.producers, kShort);
                                          b.field(r.country, kShort);
                                          b.field(r.company, kShort);
                                          b.field(r.comments, kLong);
                                      });
    forEachLoaded<FilmRecord>(paths.filmsFile, LoaderKind::Films, [&](const FilmRecord& r, int i) {
        b.begin({Kind::Film, r.title, {}, {}, {}, r.year}, at("films", i));
        b.field(r.title, kName);
        b.field(r.company, kShort);
        b.field(r.director, kShort);
        b.field(r.stars, kShort);
        b.field(r.year, kShort);
        b.field(r.about, kLong);
    });
    forEachLoaded<AuthorRecord>(paths.authorsFile, LoaderKind::Authors, [&](const AuthorRecord& r, int i) {
        b.begin({Kind::Author, r.name, {}, {}, {}, {}}, at("authors", i));
        b.field(r.name, kName);
        b.field(r.years, kShort);
        b.field(r.nationality, kShort);
        b.field(r.comments, kLong);
    });
    forEachLoaded<TopicRecord>(paths.topicsFile, LoaderKind::Historic, [&](const TopicRecord& r, int i) {
        b.begin({Kind::Topic, r.topic, {}, {}, {}, {}}, at("historic", i));
        b.field(r.topic, kName);
        b.field(r.firstBook, kShort);
        b.field(r.author, kShort);
        b.field(r.year, kShort);
        b.field(r.history, kLong);
        b.field(r.science, kLong);
        b.field(r.definition, kLong);
    });
    forEachLoaded<GenreRecord>(paths.genreFile, LoaderKind::TypesOf, [&](const GenreRecord& r, int i) {
        b.begin({Kind::TypeOfSf, r.topic, {}, {}, {}, {}}, at("typesof", i));
        b.field(r.topic, kName);
        b.field(r.firstBook, kShort);
        b.field(r.author, kShort);
        b.field(r.year, kShort);
        b.field(r.pubType, kShort);
        b.field(r.about, kLong);
    });
    forEachLoaded<BasicsRecord>(paths.basicsFile, LoaderKind::Book2, [&](const BasicsRecord& r, int i) {
        b.begin({Kind::Basic, r.title, {}, {}, {}, {}}, at("book2", i));
        b.field(r.title, kName);
        b.field(r.about, kLong);
    });
    // The moons screen opens on the planet the planets screen shows and
    // keeps the moons whose planet matches its name, both trimmed.
    std::unordered_map<std::string, int> planetAt;
    forEachLoaded<PlanetRecord>(paths.planetsFile, LoaderKind::Planets, [&](const PlanetRecord& r, int i) {
        b.begin({Kind::Planet, r.name, {}, {}, {}, {}}, at("planets", i));
        b.field(r.name, kName);
        b.field(r.about, kLong);
        if (screens::moonsButtonOpens(r.name)) planetAt.emplace(std::string(trimBlanks(r.name)), i);
    });
    std::vector<int> planetOf;  // by group
    std::unordered_map<std::string, int> groupOf;
    const auto planet = [&](const MoonRecord& r) {
        const std::string name(trimBlanks(r.planet));
        const auto p = planetAt.find(name);
        if (p == planetAt.end()) return -1;
        const auto [g, added] = groupOf.emplace(name, static_cast<int>(planetOf.size()));
        if (added) planetOf.push_back(p->second);
        return g->second;
    };
    forEachGrouped<MoonRecord>(paths.moonsFile, LoaderKind::Moons, planet, [&](const MoonRecord& r, int g, int i) {
        b.begin({Kind::Moon, r.name, r.planet, {}, {}, {}},
                {"moons", 0, -1, 0, planetOf[static_cast<std::size_t>(g)], i});
        b.field(r.name, kName);
        b.field(r.planet, kShort);
        b.field(r.about, kLong);
    });
}

// The words of text that match a query word.
std::vector<Span> matchedWords(std::string_view text, const std::vector<std::string>& words,
                               std::vector<bool>* found = nullptr) {
    std::vector<Span> out;
    forEachWord(text, [&](std::size_t begin, std::size_t end, std::string_view folded) {
        bool any = false;
        for (std::size_t w = 0; w < words.size(); ++w) {
            if (!wordMatches(folded, words[w])) continue;
            any = true;
            if (found) (*found)[w] = true;
        }
        if (any) out.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin)});
    });
    return out;
}

// Some words around the first word of field that matches one of words.
std::string excerpt(std::string_view field, const std::vector<std::string>& words) {
    constexpr std::size_t kWhole = 90, kBefore = 30, kLength = 100;
    if (field.size() <= kWhole) return std::string(field);
    std::size_t first = std::string_view::npos;
    forEachWord(field, [&](std::size_t begin, std::size_t, std::string_view folded) {
        if (first != std::string_view::npos) return;
        for (const auto& w : words)
            if (wordMatches(folded, w)) first = begin;
    });
    if (first == std::string_view::npos) first = 0;
    const auto word = [&](std::size_t i) { return isWordByte(static_cast<unsigned char>(field[i])); };
    std::size_t from = first > kBefore ? first - kBefore : 0;
    while (from > 0 && from < first && word(from - 1)) ++from;  // start on a word's start
    std::size_t to = std::min(field.size(), from + kLength);
    while (to < field.size() && to > first && word(to)) --to;  // end on a word's end
    std::string out;
    if (from > 0) out += kEllipsis;
    out += trimBlanks(field.substr(from, to - from));
    if (to < field.size()) out += kEllipsis;
    return out;
}

}  // namespace

Index::Index() : d_(std::make_unique<Data>()) {}
Index::~Index() = default;
Index::Index(Index&&) noexcept = default;
Index& Index::operator=(Index&&) noexcept = default;

Index Index::build(const AppPaths& paths) {
    Index index;
    Builder b(*index.d_);
    // Room for the texts and words of every file at once (as far as the
    // readers read a file).
    std::size_t bytes = 0;
    const auto room = [&](const std::string& path, std::size_t recordLength) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec) bytes += std::min<std::size_t>(static_cast<std::size_t>(size), kRecordsRead * recordLength);
    };
    room(paths.episodesFile, Layout<EpisodeRecord>::length);
    room(paths.topicsFile, Layout<TopicRecord>::length);
    room(paths.genreFile, Layout<GenreRecord>::length);
    room(paths.basicsFile, Layout<BasicsRecord>::length);
    room(paths.drWhoFile, Layout<DrWhoRecord>::length);
    room(paths.planetsFile, Layout<PlanetRecord>::length);
    room(paths.authorsFile, Layout<AuthorRecord>::length);
    room(paths.filmsFile, Layout<FilmRecord>::length);
    room(paths.moonsFile, Layout<MoonRecord>::length);
    room(paths.toonsFile, Layout<CartoonRecord>::length);
    room(paths.shortsFile, Layout<ShortSeriesRecord>::length);
    b.reserve(bytes);
    addEpisodes(b, paths);
    addOthers(b, paths);
    b.finish();
    return index;
}

std::size_t Index::recordCount() const { return d_->entries.size(); }
std::size_t Index::wordCount() const { return d_->termCount(); }

Result Index::search(std::string_view query, const Options& options) const {
    const Data& d = *d_;
    Result result;
    const std::vector<std::string> words = queryWords(query);
    if (words.empty() || d.entries.empty()) return result;
    const std::uint32_t mask = kName | kShort | (options.fullTexts ? kLong : 0);

    // Each word's run of vocabulary: the words that start with it.
    struct Run {
        std::size_t word, lo, hi, postings;
    };
    std::vector<Run> runs;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const std::string_view q = words[w];
        std::size_t lo = 0, hi = d.termCount();
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (d.term(mid) < q) lo = mid + 1;
            else hi = mid;
        }
        hi = lo;
        std::size_t top = d.termCount();
        while (hi < top) {  // the last word that starts with q, by halving
            const std::size_t mid = (hi + top) / 2;
            if (wordMatches(d.term(mid), q)) hi = mid + 1;
            else top = mid;
        }
        runs.push_back({w, lo, hi, d.postStart[hi] - d.postStart[lo]});
        if (lo == hi) return result;  // a word nothing starts with
    }
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.postings < b.postings; });

    // stamp[r] == pass: record r has the word of this pass, at rank rank[r].
    std::vector<std::uint32_t> stamp(d.entries.size(), 0);
    std::vector<std::uint8_t> rank(d.entries.size(), 0), whole(d.entries.size(), 0);
    struct Candidate {
        std::uint32_t record;
        std::uint8_t rank, whole;
    };
    std::vector<Candidate> candidates;
    for (std::size_t pass = 0; pass < runs.size(); ++pass) {
        const Run& run = runs[pass];
        const auto mark = static_cast<std::uint32_t>(pass + 1);
        for (std::size_t k = run.lo; k < run.hi; ++k) {
            const std::uint8_t exact = d.termStart[k + 1] - d.termStart[k] == words[run.word].size();
            for (std::size_t j = d.postStart[k]; j < d.postStart[k + 1]; ++j) {
                const std::uint32_t p = d.postings[j];
                const std::uint32_t bits = p & mask;
                if (!bits) continue;
                const std::uint32_t r = p >> kClassBits;
                const auto rk = static_cast<std::uint8_t>(rankOf(bits));
                if (stamp[r] != mark) {
                    if (pass > 0 && stamp[r] != mark - 1) continue;  // lacks an earlier word
                    stamp[r] = mark;
                    rank[r] = rk;
                    whole[r] = exact;
                    if (pass == 0) candidates.push_back({r, 0, 0});
                } else {
                    rank[r] = std::min(rank[r], rk);
                    whole[r] |= exact;
                }
            }
        }
        // Keep the candidates that have this word too.
        std::size_t kept = 0;
        for (Candidate& c : candidates) {
            if (stamp[c.record] != mark) continue;
            c.rank = std::max(c.rank, rank[c.record]);
            c.whole = static_cast<std::uint8_t>(c.whole + whole[c.record]);
            candidates[kept++] = c;
        }
        candidates.resize(kept);
        if (candidates.empty()) return result;
    }

    result.matches = candidates.size();
    std::array<bool, kKindCount> files{};
    for (const Candidate& c : candidates) files[static_cast<std::size_t>(d.entries[c.record].kind)] = true;
    result.files = static_cast<std::size_t>(std::count(files.begin(), files.end(), true));

    const auto better = [](const Candidate& a, const Candidate& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.whole != b.whole) return a.whole > b.whole;
        return a.record < b.record;
    };
    const std::size_t n = std::min(options.limit, candidates.size());
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(n), candidates.end(),
                      better);
    for (std::size_t i = 0; i < n; ++i) {
        const Candidate& c = candidates[i];
        const Entry& e = d.entries[c.record];
        Hit hit;
        hit.kind = e.kind;
        hit.target = e.target;
        hit.rank = c.rank;
        hit.text = d.text(e.textOffset, e.textLength);
        std::vector<bool> shown(words.size(), false);
        hit.textBold = matchedWords(hit.text, words, &shown);
        std::vector<std::string> missing;
        for (std::size_t w = 0; w < words.size(); ++w)
            if (!shown[w]) missing.push_back(words[w]);
        if (!missing.empty()) {
            for (std::uint32_t f = e.firstField; f < e.endField; ++f) {
                const FieldRef& ref = d.fields[f];
                if (!(ref.cls & mask)) continue;
                const std::string_view v = d.text(ref.offset, ref.length);
                if (matchedWords(v, missing).empty()) continue;
                hit.context = excerpt(v, missing);
                hit.contextBold = matchedWords(hit.context, words);
                break;
            }
        }
        result.hits.push_back(std::move(hit));
    }
    return result;
}

}  // namespace zentar::find
