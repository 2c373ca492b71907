// Loads and saves the store, and tells the user of whatever goes wrong with the files.
#pragma once

#include <string>
#include <system_error>
#include <utility>

#include "common/Context.h"
#include "store/Storage.h"

namespace varuno::shell {

class Saver {
public:
    // The storage may have read its files ahead.
    Saver(const Context& context, Storage storage) : context_(context), storage_(std::move(storage)) {}

    void load();
    void save(Files files);
    void saveNumberOfPixelsBottom(double number) { storage_.saveNumberOfPixelsBottom(number); }

    // Writes the export and offers it by mail or on the share sheet.
    void exportAllData();

private:
    // `detail` is a list of file names, or empty.
    Alert report(const Phrase& what, const std::string& detail, std::error_code error) const;
    void reportFailedSave(Alert alert);

    const Context& context_;
    Storage storage_;
    Lifetime lifetime_;
    // A change saves again as it rebuilds the pages, and must not fail with an alert for each.
    bool failureOnScreen_ = false;
};

}  // namespace varuno::shell
