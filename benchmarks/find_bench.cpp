// Find over all eleven record files at 32,000 records each (352,000
// records). "keystroke" is one search as typing goes (the ranked hits, the
// first 200), averaged over the keystrokes of typing a word, against one bare
// linear scan of the same decoded bytes for that word; an index must beat
// the scan. "build" is building the index against the bare read and
// descrambling of every file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/rules/app_paths.hpp"
#include "bench_reporter.hpp"
#include "bench_support.hpp"
#include "data/descramble.hpp"
#include "data/layouts.hpp"
#include "data/text.hpp"
#include "find/rules/find_index.hpp"
#include "scramble.hpp"
#include "screens/rules/tv_rules.hpp"

namespace {

using namespace zentar;

constexpr int kRecords = 32000;
constexpr const char* kTyped = "triton";  // typed letter by letter

// A vocabulary of made-up words, used with a skewed frequency as real text is.
class Words {
public:
    Words() {
        const char* syllables[] = {"ka", "to", "ri", "ne", "mo", "sa", "lu", "ve", "dra", "zen", "qua", "pho",
                                   "tri", "gal", "xo", "bel", "ster", "on", "ia", "ur"};
        std::mt19937 rng(7);
        for (int i = 0; i < 6000; ++i) {
            std::string w;
            const int n = 1 + static_cast<int>(rng() % 4);
            for (int k = 0; k < n; ++k) w += syllables[rng() % 20];
            words_.push_back(w);
        }
        words_.push_back(kTyped);
    }
    const std::string& pick(std::mt19937& rng) const {
        const double u = std::uniform_real_distribution<double>(0, 1)(rng);
        return words_[static_cast<std::size_t>(u * u * u * static_cast<double>(words_.size() - 1))];
    }
    std::string text(std::mt19937& rng, std::size_t width) const {
        std::string out;
        while (out.size() + 12 < width) {
            if (!out.empty()) out += ' ';
            std::string w = pick(rng);
            if (rng() % 8 == 0) w[0] = static_cast<char>(w[0] - 32);
            out += w;
        }
        return out;
    }

private:
    std::vector<std::string> words_;
};

std::vector<std::string> tabKeys() {
    std::vector<std::string> keys;
    for (int s = 1; s <= tv::kStripCount; ++s)
        for (const auto& t : tv::fullshowTabs(s))
            if (t.kind == tv::TabKind::Series) keys.emplace_back(t.showKey);
    for (const auto& t : tv::trekTabs()) keys.emplace_back(t.showKey);
    return keys;
}

// The value of one field of record i: keys that open the screens, words
// elsewhere (long texts nearly full).
std::string fieldValue(const LayoutInfo& layout, const FieldInfo& f, int i, const Words& words, std::mt19937& rng) {
    static const std::vector<std::string> keys = tabKeys();
    const std::string_view file = layout.fileName, name = f.name;
    if (file == "zentar.dat" && name == "showKey") return keys[static_cast<std::size_t>(i) % keys.size()];
    if (file == "shorts.dat" && name == "decade") return std::to_string(1940 + 10 * (i % 6));
    if (file == "Planets.dat" && name == "name") return "Planet" + std::to_string(i);
    if (file == "moons.dat" && name == "planet") return "Planet" + std::to_string(2 + i % 100);
    if (name == "year" || name == "series" || name == "number") return std::to_string(1900 + i % 100);
    if (name == "spare") return {};
    return words.text(rng, f.scrambled ? f.width : std::min<std::size_t>(f.width, 60));
}

const AppPaths& benchPaths() {
    static const AppPaths paths = [] {
        AppPaths p;
        p.appFolder = (std::filesystem::temp_directory_path() / "zentar-find-bench").string() + "/";
        buildDataPaths(p);
        const Words words;
        for (const LayoutInfo& layout : allLayouts()) {
            const auto path = std::filesystem::path(p.appFolder) / "Data" / std::string(layout.fileName);
            if (std::filesystem::exists(path) && std::filesystem::file_size(path) == layout.length * kRecords)
                continue;
            std::filesystem::create_directories(path.parent_path());
            std::mt19937 rng(static_cast<unsigned>(layout.length));
            std::ofstream out(path, std::ios::binary);
            for (int i = 0; i < kRecords; ++i) {
                std::string record;
                for (const FieldInfo& f : layout.fields) {
                    std::string v = padTo(fieldValue(layout, f, i, words, rng), f.width);
                    if (f.scrambled) v = tools::ScrambleText(v, layout.keys);
                    record += v;
                }
                out << record;
            }
        }
        return p;
    }();
    return paths;
}

std::string readAll(const std::string& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::FILE* f = std::fopen(path.c_str(), "rb");
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    return bytes;
}

// Every file read once and its long fields descrambled: the decoded bytes.
std::string readAndDescramble() {
    std::string decoded;
    for (const LayoutInfo& layout : allLayouts()) {
        std::string bytes = readAll(benchPaths().appFolder + "Data/" + std::string(layout.fileName));
        std::string field;
        for (std::size_t at = 0; at + layout.length <= bytes.size(); at += layout.length)
            for (const FieldInfo& f : layout.fields) {
                if (!f.scrambled) continue;
                field.assign(bytes, at + f.offset, f.width);
                DescrambleInPlace(field, layout.keys);
                bytes.replace(at + f.offset, f.width, field);
            }
        decoded += bytes;
    }
    return decoded;
}

const std::string& decodedBytes() {
    static const std::string bytes = readAndDescramble();
    return bytes;
}

const find::Index& index() {
    static const find::Index i = find::Index::build(benchPaths());
    return i;
}

void BM_BareScan(benchmark::State& state) {
    const std::string_view bytes = decodedBytes();
    for (auto _ : state) {
        std::size_t n = 0;
        for (std::size_t at = bytes.find(kTyped); at != std::string_view::npos; at = bytes.find(kTyped, at + 1)) ++n;
        benchmark::DoNotOptimize(n);
    }
}

// Typing the word: one search per letter typed (range 0: full texts or not).
void BM_Typing(benchmark::State& state) {
    const find::Index& i = index();
    const find::Options options{state.range(0) != 0, 200};
    const std::string typed = kTyped;
    std::size_t hits = 0;
    for (auto _ : state) {
        for (std::size_t k = 1; k <= typed.size(); ++k) hits += i.search(typed.substr(0, k), options).hits.size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["keystrokes"] = static_cast<double>(typed.size());
}

// The first letter alone, over the full texts: the widest search of all.
void BM_FirstKeystroke(benchmark::State& state) {
    const find::Index& i = index();
    for (auto _ : state) benchmark::DoNotOptimize(i.search(std::string(kTyped, 1), {true, 200}).matches);
}

}  // namespace

BENCHMARK(BM_BareScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Typing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstKeystroke)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    zentar::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto t = [&](std::string_view name) {  // by name, before any "/iterations:" part
        for (const auto& [run, time] : reporter.times)
            if (run == name || (run.size() > name.size() && run.compare(0, name.size(), name) == 0 &&
                                run[name.size()] == '/' && run.find("iterations") == name.size() + 1))
                return time;
        return 0.0;
    };
    const double keystrokes = static_cast<double>(std::string_view(kTyped).size());
    const auto ratio = [&](const char* name, double value, double floor, double target) {
        if (value > 0 && floor > 0) std::printf("ratio %s = %.3f (target <= %g)\n", name, value / floor, target);
    };
    const double scan = t("BM_BareScan");
    ratio("find_keystroke_short_fields", t("BM_Typing/0") / keystrokes, scan, 1);
    ratio("find_keystroke_full_texts", t("BM_Typing/1") / keystrokes, scan, 1);
    ratio("find_first_keystroke_full_texts", t("BM_FirstKeystroke"), scan, 1);
    // Building the index against its floor, interleaved (each takes about a
    // second): a busy machine slows both alike.
    volatile std::size_t sink = 0;
    const zentar::bench::Medians build = zentar::bench::interleaved(
        5, [&]() { return zentar::bench::secondsOf([&]() { sink = sink + readAndDescramble().size(); }); },
        [&]() {
            return zentar::bench::secondsOf([&]() { sink = sink + find::Index::build(benchPaths()).recordCount(); });
        });
    std::printf("find: index build %.0f ms, bare read and descrambling %.0f ms (medians of 5)\n", build.subject * 1e3,
                build.floor * 1e3);
    ratio("find_index_build", build.subject, build.floor, 2);
    benchmark::Shutdown();
    return 0;
}
