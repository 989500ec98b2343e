#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/loader.hpp"
#include "data/text.hpp"
#include "find/find_fixture.hpp"
#include "find/rules/find_index.hpp"
#include "find/rules/find_text.hpp"

namespace zentar::find {
namespace {

using testing::cp;

std::string utf8(const std::string& bytes) { return cp1252::toUtf8(bytes); }

// ---- folding and words ----

TEST(FindFolding, WordsFoldToPlainLowerCase) {
    struct Case {
        const char* text;  // UTF-8
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"The City", {"the", "city"}},
        {"Régis MESSAC", {"regis", "messac"}},
        {"Æon Flux", {"aeon", "flux"}},
        {"Straße Œuvre Škoda Ÿ", {"strasse", "oeuvre", "skoda", "y"}},
        {"Faster-than-light", {"faster", "than", "light"}},
        {"don't it’s", {"dont", "its"}},
        {"H.G. Wells, 1895", {"h", "g", "wells", "1895"}},
        {"  ' — ", {}},
        {"a A á", {"a"}},  // each word once
    };
    for (const auto& c : cases) EXPECT_EQ(queryWords(cp(c.text)), c.words) << c.text;
}

TEST(FindFolding, WordOffsetsAreThoseOfTheStoredBytes) {
    std::vector<std::pair<std::size_t, std::size_t>> at;
    forEachWord(cp("é-tude  x"), [&](std::size_t b, std::size_t e, std::string_view) { at.emplace_back(b, e); });
    EXPECT_EQ(at, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}, {2, 6}, {8, 9}}));
}

// ---- hit texts ----

TEST(FindHitText, EveryKind) {
    struct Case {
        HitSource source;
        const char* text;  // UTF-8
    };
    const Case cases[] = {
        {{Kind::Episode, "The City on the Edge of Forever   ", "Star Trek TOS", " 1", "28  "},
         "Episode — Star Trek TOS 1.28 — The City on the Edge of Forever"},
        {{Kind::Episode, "Backwards", "Red Dwarf", "", "4"}, "Episode — Red Dwarf 4 — Backwards"},
        {{Kind::Episode, "Backwards", "Red Dwarf", "", ""}, "Episode — Red Dwarf — Backwards"},
        {{Kind::DrWho, "Terror of the Zygons", {}, {}, {}, "1975"}, "Dr Who — Terror of the Zygons (1975)"},
        {{Kind::DrWho, "Terror of the Zygons", {}, {}, {}, "  "}, "Dr Who — Terror of the Zygons"},
        {{Kind::Cartoon, "Space Kidettes", {}, {}, {}, "1966-09-10"}, "Cartoon — 1966 — Space Kidettes"},
        {{Kind::Cartoon, "Space Kidettes", {}, {}, {}, "10/09/1966"}, "Cartoon — 1966 — Space Kidettes"},
        {{Kind::Cartoon, "Space Kidettes", {}, {}, {}, "Autumn"}, "Cartoon — Autumn — Space Kidettes"},
        {{Kind::Cartoon, "Space Kidettes", {}, {}, {}, ""}, "Cartoon — Space Kidettes"},
        {{Kind::ShortSeries, "Star Cops", " 1980 "}, "Short series — 1980's — Star Cops"},
        {{Kind::Film, "2001: A Space Odyssey", {}, {}, {}, "1968"}, "Film — 1968 — 2001: A Space Odyssey"},
        {{Kind::Author, "Arthur C. Clarke"}, "Author — Clarke, Arthur C."},
        {{Kind::Topic, "Time travel   "}, "Topic — Time travel"},
        {{Kind::TypeOfSf, "Cyberpunk"}, "Type of SF — Cyberpunk"},
        {{Kind::Basic, "Faster-than-light travel"}, "SF basic — Faster-than-light travel"},
        {{Kind::Planet, "Neptune  "}, "Planet — Neptune"},
        {{Kind::Moon, "Triton", " Neptune"}, "Moon — Neptune — Triton"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8(hitText(c.source)), c.text);
}

TEST(FindHitText, CatalogueNames) {
    struct Case {
        const char* name;
        const char* listed;
    };
    const Case cases[] = {
        {"Arthur C. Clarke", "Clarke, Arthur C."},
        {"  Isaac Asimov  ", "Asimov, Isaac"},
        {"Ursula K. Le Guin", "Le Guin, Ursula K."},
        {"A.E. van Vogt", "van Vogt, A.E."},
        {"Walter M. Miller Jr.", "Miller, Walter M., Jr."},
        {"Arkady and Boris Strugatsky", "Strugatsky, Arkady and Boris"},
        {"Clarke, Arthur C.", "Clarke, Arthur C."},
        {"Moebius", "Moebius"},
        {"Le Guin", "Guin, Le"},  // a particle never takes the whole name
        {"Smith Jr.", "Smith Jr."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(catalogueName(c.name), c.listed) << c.name;
}

TEST(FindHitText, DrWhoYears) {
    struct Case {
        const char* number;
        const char* year;
    };
    const Case cases[] = {
        {"1", "1963"},  {"2", "1963"}, {"3", "1964"},   {"10", "1964"},   {"11", "1965"}, {" 80 ", "1975"},
        {"83", "1975"}, {"84", "1976"}, {"108", "1979"}, {"158", "1989"}, {"0", ""},      {"159", ""},
        {"", ""},       {"8a", ""},     {"1000", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(drWhoYear(c.number), c.year) << c.number;
}

TEST(FindHitText, StatusLine) {
    EXPECT_EQ(statusText(0, 0), "0 matches in 0 files");
    EXPECT_EQ(statusText(1, 1), "1 match in 1 file");
    EXPECT_EQ(statusText(12, 1), "12 matches in 1 file");
    EXPECT_EQ(statusText(352000, 11), "352000 matches in 11 files");
}

// ---- the index over the fixture files ----

class FindIndex : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new testing::TempDir();
        AppPaths paths;
        paths.appFolder = dir_->folder();
        buildDataPaths(paths);
        testing::writeFindFixture(paths);
        index_ = new Index(Index::build(paths));
    }
    static void TearDownTestSuite() {
        delete index_;
        delete dir_;
    }
    static std::vector<std::string> texts(const char* query, bool full = false) {
        std::vector<std::string> out;
        for (const Hit& h : index_->search(cp(query), {full, 200}).hits) out.push_back(utf8(h.text));
        return out;
    }
    static Hit only(const char* query, bool full = false) {
        const Result r = index_->search(cp(query), {full, 200});
        EXPECT_EQ(r.hits.size(), 1u) << query;
        return r.hits.empty() ? Hit{} : r.hits.front();
    }
    static testing::TempDir* dir_;
    static Index* index_;
};

testing::TempDir* FindIndex::dir_ = nullptr;
Index* FindIndex::index_ = nullptr;

TEST_F(FindIndex, HoldsWhatTheScreensShow) {
    // 4 episodes less the one of a show without a tab, 2 stories, 2 cartoons,
    // 4 short series, 3 films, 3 authors, 1 topic, 1 type, 1 basic, 3 planets,
    // 5 moons less Mercury's and one whose planet is in another letter case.
    EXPECT_EQ(index_->recordCount(), 3u + 2 + 2 + 4 + 3 + 3 + 1 + 1 + 1 + 3 + 3);
}

TEST_F(FindIndex, Queries) {
    struct Case {
        const char* query;
        bool fullTexts;
        std::vector<std::string> hits;
    };
    const std::vector<Case> cases = {
        // letter case
        {"zygon", false, {"Dr Who — Terror of the Zygons (1975)"}},
        {"ZYGONS", false, {"Dr Who — Terror of the Zygons (1975)"}},
        // accents either way
        {"regis", false, {"Author — Messac, Régis"}},
        {"RÉGIS", false, {"Author — Messac, Régis"}},
        {"aeon", false, {"Cartoon — 1991 — Æon Flux"}},
        {"Æo", false, {"Cartoon — 1991 — Æon Flux"}},
        // prefixes, never the inside of a word
        {"odys", false, {"Film — 1968 — 2001: A Space Odyssey"}},
        {"dyssey", false, {}},
        {"tri", false, {"Short series — 1980's — The Tripods", "Moon — Neptune — Triton"}},
        // several words, in any order, all needed
        {"city edge", false, {"Episode — Star Trek TOS 1.28 — The City on the Edge of Forever"}},
        {"EDGE the city", false, {"Episode — Star Trek TOS 1.28 — The City on the Edge of Forever"}},
        {"city moon", false, {}},
        // credits and other short fields
        {"ellison", false, {"Episode — Star Trek TOS 1.28 — The City on the Edge of Forever"}},
        {"kubrick", false, {"Film — 1968 — 2001: A Space Odyssey"}},
        {"sarah", false, {"Dr Who — Planet of Evil (1975)", "Dr Who — Terror of the Zygons (1975)"}},
        {"1980", false, {"Short series — 1980's — The Tripods", "Short series — 1980's — Star Cops"}},
        // long texts only with the switch
        {"keeler", false, {}},
        {"keeler", true, {"Episode — Star Trek TOS 1.28 — The City on the Edge of Forever"}},
        {"wormholes", true, {"Topic — Time travel"}},
        {"lassell", true, {"Moon — Neptune — Triton"}},
        // titles and names first, then other short fields, then long texts;
        // whole words before prefixes
        {"space", false,
         {"Episode — Star Trek TOS 1.22 — Space Seed", "Cartoon — 1966 — Space Kidettes",
          "Short series — 1990's — Space Precinct", "Film — 1968 — 2001: A Space Odyssey"}},
        {"space", true,
         {"Episode — Star Trek TOS 1.22 — Space Seed", "Cartoon — 1966 — Space Kidettes",
          "Short series — 1990's — Space Precinct", "Film — 1968 — 2001: A Space Odyssey"}},
        {"moon", false, {"Moon — Earth — Moon", "Film — 1979 — Moonraker"}},
        {"moon", true, {"Moon — Earth — Moon", "Film — 1979 — Moonraker"}},
        {"earth", true, {"Planet — Earth", "Moon — Earth — Moon", "Episode — Red Dwarf 3.1 — Backwards",
                          "Author — Le Guin, Ursula K."}},
        // one of every kind
        {"backwards", false, {"Episode — Red Dwarf 3.1 — Backwards"}},
        {"kidettes", false, {"Cartoon — 1966 — Space Kidettes"}},
        {"precinct", false, {"Short series — 1990's — Space Precinct"}},
        {"metropolis", false, {"Film — 1927 — Metropolis"}},
        {"clarke", false, {"Author — Clarke, Arthur C."}},
        {"time machine", false, {"Topic — Time travel"}},
        {"gibson", false, {"Type of SF — Cyberpunk"}},
        {"faster light", false, {"SF basic — Faster-than-light travel"}},
        {"neptune", false, {"Planet — Neptune", "Moon — Neptune — Nereid", "Moon — Neptune — Triton"}},
        // records no screen shows
        {"lost edge", true, {}},
        {"hermia", false, {}},
        {"larissa", false, {}},
        // nothing typed, nothing found
        {"", false, {}},
        {" -- ", false, {}},
        {"xyzzy", true, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(texts(c.query, c.fullTexts), c.hits) << c.query;
}

TEST_F(FindIndex, HitsOpenTheScreenAndRecordThatShowIt) {
    struct Case {
        const char* query;
        const char* screen;
        int strip, tab, decadeIndex, index, moonIndex;
    };
    const Case cases[] = {
        {"city edge", "trekshow", 0, 0, 0, 1, -1},
        {"backwards", "fullshow", 1, 5, 0, 0, -1},
        {"zygons", "drWho", 0, -1, 0, 1, -1},
        {"aeon", "toons", 0, -1, 0, 1, -1},
        {"star cops", "shorts", 0, -1, 5, 1, -1},
        {"out world", "shorts", 0, -1, 3, 0, -1},
        {"moonraker", "films", 0, -1, 0, 2, -1},
        {"messac", "authors", 0, -1, 0, 2, -1},
        {"time travel", "historic", 0, -1, 0, 0, -1},
        {"cyberpunk", "typesof", 0, -1, 0, 0, -1},
        {"warp", "book2", 0, -1, 0, 0, -1},
        {"windiest", "planets", 0, -1, 0, 2, -1},
        {"triton", "moons", 0, -1, 0, 2, 1},
    };
    for (const auto& c : cases) {
        const Hit h = only(c.query, true);
        EXPECT_EQ(h.target.screen, c.screen) << c.query;
        EXPECT_EQ(h.target.strip, c.strip) << c.query;
        EXPECT_EQ(h.target.tab, c.tab) << c.query;
        EXPECT_EQ(h.target.decadeIndex, c.decadeIndex) << c.query;
        EXPECT_EQ(h.target.index, c.index) << c.query;
        EXPECT_EQ(h.target.moonIndex, c.moonIndex) << c.query;
    }
}

TEST_F(FindIndex, MatchedWordsAreMarked) {
    const Hit film = only("spa odyssey");
    const std::string text = film.text;
    ASSERT_EQ(film.textBold.size(), 2u);
    EXPECT_EQ(text.substr(film.textBold[0].begin, film.textBold[0].length), "Space");
    EXPECT_EQ(text.substr(film.textBold[1].begin, film.textBold[1].length), "Odyssey");
    EXPECT_TRUE(film.context.empty());

    // A word outside the hit's text: the field it is in, with the word marked.
    const Hit credit = only("city ellison");
    EXPECT_EQ(credit.context, "Harlan Ellison");
    ASSERT_EQ(credit.contextBold.size(), 1u);
    EXPECT_EQ(credit.contextBold[0], (Span{7, 7}));
    EXPECT_EQ(credit.rank, 1);

    const Hit text2 = only("keeler", true);
    EXPECT_EQ(text2.context, "McCoy changes history and Edith Keeler lives.");
    EXPECT_EQ(text2.rank, 2);
    EXPECT_EQ(only("forever").rank, 0);
}

TEST_F(FindIndex, CountsEveryMatchAndItsFilesBeyondTheLimit) {
    const Result all = index_->search("space", {true, 200});
    EXPECT_EQ(all.matches, 4u);  // a record found in its title and its text counts once
    const Result few = index_->search("space", {true, 2});
    EXPECT_EQ(few.matches, all.matches);
    EXPECT_EQ(few.files, 4u);
    ASSERT_EQ(few.hits.size(), 2u);
    EXPECT_EQ(few.hits[1].text, all.hits[1].text);
}

TEST(FindBuild, ReadsAndNeverWrites) {
    testing::TempDir dir;
    AppPaths paths;
    paths.appFolder = dir.folder();
    buildDataPaths(paths);
    testing::writeFindFixture(paths);
    std::filesystem::remove(paths.moonsFile);
    std::filesystem::remove(paths.toonsFile);
    const auto listing = [&]() {
        std::vector<std::pair<std::string, std::uintmax_t>> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
            out.emplace_back(e.path().string(), e.is_regular_file() ? e.file_size() : 0);
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto before = listing();
    const Index index = Index::build(paths);
    EXPECT_EQ(listing(), before);  // the missing files stay missing
    EXPECT_TRUE(index.search("triton").hits.empty());
    EXPECT_EQ(index.search("neptune").hits.size(), 1u);
}

// Near the loaders' 16-bit limits a file's set is the loader's own: every
// record, or none once the load overflows.
TEST(FindBuild, HoldsTheRecordsTheLoaderFormsUpToItsLimit) {
    testing::TempDir dir;
    AppPaths paths;
    paths.appFolder = dir.folder();
    buildDataPaths(paths);
    struct Case {
        std::size_t records;
        bool formed;
    };
    const Case cases[] = {{1, true}, {32716, true}, {32717, true}, {32748, true}, {32749, false}};
    for (const auto& [n, formed] : cases) {
        SCOPED_TRACE(n);
        std::vector<DrWhoRecord> stories(n);
        for (std::size_t i = 0; i < n; ++i) stories[i].title = "Story" + std::to_string(i);
        testing::writeRecordFile<DrWhoRecord>(paths.drWhoFile, stories);
        const auto loaded = LoadRecordSet<DrWhoRecord>(paths.drWhoFile, LoaderKind::DrWho);
        ASSERT_EQ(loaded.set.formed(), formed);
        const std::size_t expected = formed ? static_cast<std::size_t>(loaded.set.lastIndex) + 1 : 0;
        const Index index = Index::build(paths);
        EXPECT_EQ(index.recordCount(), expected);
        const Result last = index.search("story" + std::to_string(n - 1));
        ASSERT_EQ(last.hits.size(), expected ? 1u : 0u);
        if (expected) {
            EXPECT_EQ(last.hits[0].target.index, static_cast<int>(n - 1));
        }
    }
}

// The index folds stored bytes as the queries do, whatever mix of letters,
// accents, digits and separators a word is made of and however long it is.
TEST(FindBuild, FoldsEveryWordAsTheQueriesDo) {
    testing::TempDir dir;
    AppPaths paths;
    paths.appFolder = dir.folder();
    buildDataPaths(paths);
    // Mostly letters, so that words run across eight bytes and more; bytes
    // either side of the letters and digits; half the records plain ASCII
    // without apostrophes, half with accents and apostrophes.
    const std::string ascii = "abcdefghijklmnopqrstuvwxyzaeiouxyzAMZ`{@[/:09-\x7F   ";
    const std::string accented = ascii + "'\x92\xE9\xC6\xDF\xE1\xFA\xC1\xDA\x80\xFF\xA0\xE0\xFB";
    std::mt19937 rng(11);
    const auto text = [&](const std::string& alphabet, std::size_t width) {
        std::string t;
        while (t.size() < width) t += alphabet[rng() % alphabet.size()];
        return t;
    };
    std::vector<BasicsRecord> records(60);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string& alphabet = i % 2 ? accented : ascii;
        records[i].title = text(alphabet, 50);
        records[i].about = text(alphabet, 300 + i);
    }
    testing::writeRecordFile<BasicsRecord>(paths.basicsFile, records);
    const Index index = Index::build(paths);
    ASSERT_EQ(index.recordCount(), records.size());

    std::vector<std::set<std::string>> wordsOf(records.size());
    std::set<std::string> all;
    for (std::size_t i = 0; i < records.size(); ++i)
        for (const std::string& field : {records[i].title, records[i].about})
            forEachWord(trimBlanks(field), [&](std::size_t, std::size_t, std::string_view w) {
                wordsOf[i].emplace(w);
                all.emplace(w);
            });
    EXPECT_EQ(index.wordCount(), all.size());
    for (const std::string& w : all) {
        const auto has = [&](const std::set<std::string>& words) {
            return std::any_of(words.begin(), words.end(), [&](const std::string& x) { return wordMatches(x, w); });
        };
        const auto expected = static_cast<std::size_t>(std::count_if(wordsOf.begin(), wordsOf.end(), has));
        ASSERT_EQ(index.search(w, {true, 200}).matches, expected) << w;
    }
}

TEST(FindBuild, NoFilesNoHits) {
    AppPaths paths;
    paths.appFolder = "/nonexistent-zentar-folder/";
    buildDataPaths(paths);
    const Index index = Index::build(paths);
    EXPECT_EQ(index.recordCount(), 0u);
    EXPECT_EQ(index.search("a").matches, 0u);
}

}  // namespace
}  // namespace zentar::find
