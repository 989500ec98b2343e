// Loading a 32,000-record episodes file against the bare cost of reading the
// same bytes once and descrambling the same fields. "all" loads a file in
// which every record matches the show key (the whole file is kept); "one in
// forty" keeps one show of forty. Each ratio is the median of interleaved
// runs of the loader and of its floor; the aim is 1.5 or less.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench_support.hpp"
#include "data/descramble.hpp"
#include "data/loader.hpp"
#include "scramble.hpp"

namespace {

using namespace zentar;

constexpr int kRecords = 32000;

std::string makeFile(int groups) {
    const auto p = std::filesystem::temp_directory_path() /
                   ("zentar-bench-episodes-" + std::to_string(groups) + ".dat");
    if (std::filesystem::exists(p) && std::filesystem::file_size(p) == 796u * kRecords) return p.string();
    std::ofstream out(p, std::ios::binary);
    for (int i = 0; i < kRecords; ++i) {
        EpisodeRecord r = blankRecord<EpisodeRecord>();
        r.showKey = padTo("show" + std::to_string(i % groups), 15);
        r.title = padTo("Episode " + std::to_string(i), 50);
        r.writer = padTo("A Writer", 50);
        r.comments = tools::ScrambleText(
            padTo("A long description of episode " + std::to_string(i) + ".", 600), scramble::kEpisodesKeys);
        out << encodeRecord(r);
    }
    return p.string();
}

const std::string& fileFor(int groups) {
    static std::map<int, std::string> files;
    auto it = files.find(groups);
    if (it == files.end()) it = files.emplace(groups, makeFile(groups)).first;
    return it->second;
}

// One read of the bytes and the descrambling of every kept comments field.
std::size_t bare(const std::string& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::FILE* f = std::fopen(path.c_str(), "rb");
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    std::size_t sum = 0;
    std::string field(600, ' ');
    for (std::size_t off = 0; off + 796 <= bytes.size(); off += 796) {
        if (!showKeyMatches(std::string_view(bytes.data() + off + 15, 15), "show0")) continue;
        field.assign(bytes.data() + off + 196, 600);
        DescrambleInPlace(field, scramble::kEpisodesKeys);
        sum += static_cast<unsigned char>(field[0]);
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zentar::bench;
    // Loading all 32,000 records takes about a fifth of a second, one in
    // forty about a hundredth: the shorter path gets more runs.
    const int runs = runsFromArgs(argc, argv, 0);
    for (const int groups : {1, 40}) {
        const std::string& path = fileFor(groups);
        std::size_t kept = 0;
        volatile std::size_t sink = 0;  // keeps the floor's work
        const Medians m = interleaved(
            runs > 0 ? runs : (groups == 1 ? 11 : 41), [&]() { return secondsOf([&]() { sink = sink + bare(path); }); },
            [&]() {
                return secondsOf([&]() {
                    auto r = LoadRecordSet<EpisodeRecord>(path, LoaderKind::FullShow, "show0");
                    kept = r.set.records.size();
                });
            });
        const char* name = groups == 1 ? "load_all" : "load_one_in_forty";
        std::printf("%s: bare read and descrambling %.2f ms, loader %.2f ms (medians; %zu of %d records kept)\n",
                    name, m.floor * 1e3, m.subject * 1e3, kept, kRecords);
        printRatio(name, m.ratio(), 1.5);
    }
    return 0;
}
