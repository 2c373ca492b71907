// The inline editor of a name, which keeps what is typed in one of the buffers of `work`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/InlineEditor.h"

namespace varuno::browser {

// In design units.
struct NameEditorLook {
    struct Band {
        double top = 0;
        double bottom = 0;
    };

    Box patch{};
    Box field{};
    Point okAt{};
    // On the screen, wherever the editor's parent stands.
    std::vector<Band> bands{};
};

class NameEditor : public InlineEditor {
public:
    NameEditor(Group& parent, const Context& context, const NameEditorLook& look,
               std::optional<std::string>& buffer, Action onOk);

    // A new field that shows the name, and an empty buffer.
    void open(std::string_view name);

    // Without the blanks around it; empty until the user has edited the field.
    std::string typedName() const;

    // Takes the field away, and hands the typed name to the work once the busy overlay has shown.
    void submit(std::function<void(const std::string& name)> work);

private:
    Box field_;
    std::optional<std::string>& buffer_;
};

}  // namespace varuno::browser
