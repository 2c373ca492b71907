/*
 * Measures loading, saving and changing a store in a real temporary folder, without any screen.
 * SavedStore keeps an untouched sample beside the working copy, and each timed change first puts
 * the sample back in memory and on disk, so rounds do not build on one another. Some figures are
 * held to milliseconds. Others are held to a ratio, either against a floor that does the
 * unavoidable disk work or against the same step on a tenth of the lessons.
 */
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "SampleData.h"
#include "Targets.h"
#include "store/Calendar.h"
#include "store/DayEntries.h"
#include "store/JEdits.h"
#include "store/Rollover.h"
#include "store/disk/AtomicFiles.h"
#include "store/disk/Storage.h"
#include "store/json/Json.h"

namespace varuno {
namespace {

// Turns an error code into an exception, which ends the benchmark with its message beside the
// target.
void check(std::error_code error) {
    if (error) throw std::system_error(error);
}

std::filesystem::path newFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "varuno-bench-XXXXXX";
    // mkdtemp writes the name it chose over the X's, in the string's own buffer, and that is the
    // path returned.
    if (!mkdtemp(folder.data())) check({errno, std::generic_category()});
    return folder;
}

// A sample store in a real folder.
struct SavedStore {
    explicit SavedStore(int lessons) : sample(sampleData(lessons)) {
        check(storage.save(sample, allFiles));
        // Loads what was just saved, so a store that cannot be read back fails here and not within
        // a figure.
        check(storage.load(myData, {}, sampleDay).saveError);
    }
    ~SavedStore() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(documents.pathOf(""), ignored);
    }

    // Every change starts from the sample, in memory and on disk.
    double secondsToChangeAndSave(Files files, auto change) {
        // Putting the sample back and saving it stay outside the figure; only the change and its
        // own save are timed.
        myData = sample;
        check(storage.save(myData, files));
        return secondsOf([&] {
            change();
            check(storage.save(myData, files));
        });
    }

    double rollOverAndSave(int days) {
        return secondsToChangeAndSave(rolloverFiles, [&] { rollOver(myData, addDays(sampleDay, days)); });
    }

    double editJAndSave() {
        return secondsToChangeAndSave(jEditFiles, [&] { editJ(myData, 0, 0, JEdit::Modify, "3"); });
    }

    // The order of the members matters: the storage is built on the documents, so these must come
    // first.
    const MyData sample;
    MyData myData;
    Documents documents{newFolder()};
    Storage storage{documents};
};

// The floor reads the same files and checks that they are JSON, which any reader must do.
void load10000Lessons(benchmark::State& state) {
    SavedStore store(10'000);
    const auto load = [&] {
        // Declared outside the timed part, so that freeing the loaded store is not counted.
        MyData myData;
        return secondsOf([&] { Storage(store.documents).load(myData, {}, sampleDay); });
    };
    const auto readAndCheck = [&] {
        return secondsOf([&] {
            for (const File file : everyFile) {
                std::string bytes;
                check(store.documents.read(nameOf(file), bytes));
                if (!isJsonTable(bytes)) throw std::runtime_error("Not JSON");
            }
        });
    };
    holdToRatio(state, 4, "reading and checking the files", load, readAndCheck);
}
BENCHMARK(load10000Lessons)->Apply(timedBySteps);

// The floor saves bytes printed beforehand, by the same protocol: what is left is the printing and the
// digest, which may take half as long again as the durable writes.
void save10000Lessons(benchmark::State& state) {
    SavedStore store(10'000);
    const std::string bytes = toJson(store.sample, File::work);
    AtomicFiles floorFile(store.documents, {"floor.json"});
    const auto save = [&] {
        // Raising one count is about the cheapest change there is, which leaves the figure to the
        // save itself.
        return store.secondsToChangeAndSave(File::work, [&] { ++store.myData.work.totalNumberOfLessons; });
    };
    const auto saveThePrinted = [&] {
        return secondsOf([&] {
            const FileContent content{"floor.json", bytes};
            check(floorFile.replace({&content, 1}));
        });
    };
    holdToRatio(state, 2.5, "saving bytes printed beforehand", save, saveThePrinted);
}
BENCHMARK(save10000Lessons)->Apply(timedBySteps);

void tickAndSave(benchmark::State& state) {
    SavedStore store(1000);
    holdToMilliseconds(state, 16, [&] {
        // Since the sample is put back each time, the tick is always toggled from the same state.
        return store.secondsToChangeAndSave(dayListFiles, [&] { toggleTick(store.myData, 1); });
    });
}
BENCHMARK(tickAndSave)->Apply(timedBySteps);

void rollOverOneDay(benchmark::State& state) {
    SavedStore store(1000);
    holdToMilliseconds(state, 16, [&] { return store.rollOverAndSave(1); });
}
BENCHMARK(rollOverOneDay)->Apply(timedBySteps);

void rollOverAYear(benchmark::State& state) {
    SavedStore store(1000);
    holdToMilliseconds(state, 1000, [&] { return store.rollOverAndSave(365); });
    // The working copy still holds the last round's rollover, so this shows how many entries the
    // year brought.
    state.counters["entries"] = static_cast<double>(store.myData.workForToday.numberOfLessonsToRevise);
}
BENCHMARK(rollOverAYear)->Apply(timedBySteps);

void recomputeAList(benchmark::State& state) {
    SavedStore store(1000);
    holdToMilliseconds(state, 16, [&] { return store.editJAndSave(); });
}
BENCHMARK(recomputeAList)->Apply(timedBySteps);

// About ten times the cost, with room for the caches; a cost that grew with the square would be a hundred.
void tenTimesTheLessons(benchmark::State& state, double (*step)(SavedStore&)) {
    // Both stores live through all the rounds, and the ratio is the large one's time over the
    // small one's.
    SavedStore small(1000);
    SavedStore large(10'000);
    holdToRatio(
        state, 20, "1,000 lessons", [&] { return step(large); }, [&] { return step(small); });
}
// A lambda that captures nothing converts to the plain function pointer that the benchmark takes.
BENCHMARK_CAPTURE(tenTimesTheLessons, rollOverOneDay, [](SavedStore& store) {
    return store.rollOverAndSave(1);
})->Apply(timedBySteps);
BENCHMARK_CAPTURE(tenTimesTheLessons, rollOverAYear, [](SavedStore& store) {
    return store.rollOverAndSave(365);
})->Apply(timedBySteps);
BENCHMARK_CAPTURE(tenTimesTheLessons, recomputeAList, [](SavedStore& store) {
    return store.editJAndSave();
})->Apply(timedBySteps);

}  // namespace
}  // namespace varuno
