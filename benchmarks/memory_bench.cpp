// Peak memory with every screen of the program open at once, against the
// bare Qt program of the start-up benchmark plus the bytes of the record
// files under Data/ (which the screens hold while open). The ratio is
// (program peak - Data bytes) / bare peak, medians of several runs.
#include <filesystem>
#include <vector>

#include "bench_support.hpp"
#include "probes/process_runs.hpp"

using namespace zentar::bench;

int main(int argc, char** argv) {
    defaultToOffscreen();
    const int runs = runsFromArgs(argc, argv, 7);
    ProbeFolder app(ZENTAR_APP_DIR, ZENTAR_PROBE);
    const std::string bare = BARE_QT_PROBE;

    double dataBytes = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZENTAR_APP_DIR) / "Data"))
        if (e.is_regular_file()) dataBytes += static_cast<double>(e.file_size());

    std::vector<double> bareMemory, realMemory;
    (void)interleaved(
        runs,
        [&]() {
            bareMemory.push_back(runProcess(bare).peakBytes);
            return 0.0;
        },
        [&]() {
            realMemory.push_back(runProcess(app.program(), {"ZENTAR_PROBE=every-screen"}).peakBytes);
            return 0.0;
        });
    // The first of each is the unmeasured warm-up run.
    bareMemory.erase(bareMemory.begin());
    realMemory.erase(realMemory.begin());
    const double bareMem = median(bareMemory), realMem = median(realMemory);
    std::printf("memory: bare %.1f MiB, every screen open %.1f MiB, Data %.2f MiB (medians of %d)\n",
                bareMem / 1048576.0, realMem / 1048576.0, dataBytes / 1048576.0, runs);
    // For comparison: the bare program showing one menu title, the least
    // text a window can show (the font system and one font loaded).
    std::vector<double> textMemory;
    for (int i = 0; i < runs; ++i) textMemory.push_back(runProcess(bare, {"ZENTAR_BARE_MENU=1"}).peakBytes);
    std::printf("memory: the bare program with one menu title %.1f MiB\n", median(textMemory) / 1048576.0);
    // And the program without its sound module: what the desktop's sound
    // client (libpulse and the decoders it loads itself) adds to the peak.
    ProbeFolder silent(ZENTAR_APP_DIR, ZENTAR_PROBE, {"zentar-sound.so"});
    std::vector<double> silentMemory;
    for (int i = 0; i < runs; ++i)
        silentMemory.push_back(runProcess(silent.program(), {"ZENTAR_PROBE=every-screen"}).peakBytes);
    const double silentMem = median(silentMemory);
    std::printf("memory: every screen open without the sound module %.1f MiB, %.2f x the bare peak after Data\n",
                silentMem / 1048576.0, (silentMem - dataBytes) / bareMem);
    printRatio("memory", (realMem - dataBytes) / bareMem, 1.5);
    return 0;
}
