// The two ways to hand a file to the world outside the app; neither waits for its outcome.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/Lifetime.h"

namespace varuno {

class Stage;

class Sharing {
public:
    using FailureListener = std::function<void(std::error_code)>;

    explicit Sharing(Stage& stage) : stage_(stage) {}

    // A new mail without recipient or body. A missing file is not attached; without a mail client nothing
    // happens.
    static void openMailWindow(std::string_view subject, const std::filesystem::path& attachment);

    // On a desktop, the dialog that saves a copy of the file, in the language of that locale ("fr") where the
    // toolkit's translations are installed.
    void openShareSheet(const std::filesystem::path& file, std::string_view locale, const Lifetime& owner,
                        FailureListener onFailure);
    // From its opening until it is answered or goes.
    bool isShareSheetOpen() const { return *sheetIsOpen_; }

private:
    Stage& stage_;
    // Shared with the sheet, which may outlive this.
    std::shared_ptr<bool> sheetIsOpen_ = std::make_shared<bool>(false);
};

}  // namespace varuno
