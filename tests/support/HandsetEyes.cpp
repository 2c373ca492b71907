// The part of the handset that reads the screen.
#include <stdexcept>

#include "platform/Image.h"
#include "platform/Shape.h"
#include "platform/Text.h"
#include "support/Handset.h"

namespace varuno::test {
namespace {

// Borrows the object from the stage's tree, so it is good only until that tree changes. The box is
// the whole one, even where a clip hides part of it.
struct Sighting {
    const Object* object;
    Box box;
    // The middle of its part in view.
    Point middle;
};

// Boxes that lie apart give a negative size: spans 0 to 40 and 50 to 90 give a width of 40 - 50 =
// -10. The caller has to check for that.
Box intersection(const Box& first, const Box& second) {
    const double left = std::max(first.left, second.left);
    const double top = std::max(first.top, second.top);
    return {left, top, std::min(first.right(), second.right()) - left,
            std::min(first.bottom(), second.bottom()) - top};
}

// From back to front, so an opaque shape takes out what was seen before it.
void look(const Object& object, Box view, double alpha, std::vector<Sighting>& sightings) {
    // Opacity multiplies down the tree: a shape of 0.5 in a group of 0.5 counts as 0.25, and hides
    // nothing.
    alpha *= object.alpha();
    if (!object.isVisible() || alpha == 0) return;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        // The view is a copy, so a clip narrows it for this group's descendants and not for its
        // siblings.
        if (group->clip()) view = intersection(view, group->screenBounds());
        if (view.width <= 0 || view.height <= 0) return;
        for (const auto& child : group->children()) look(*child, view, alpha, sightings);
        return;
    }
    const Box box = object.screenBounds();
    if (!box.overlaps(view)) return;
    const Box inView = intersection(box, view);
    const auto* shape = dynamic_cast<const Shape*>(&object);
    if (!shape) return sightings.push_back({&object, box, inView.centre()});
    // A turned shape does not fill its upright bounds, so it is not taken to cover them.
    if (shape->fill().alpha * alpha < 1 || shape->rotation() != 0) return;
    // The middle decides: of a text in view from 0 to 100, a shape of full height covering 0 to 40
    // leaves it seen, and one covering 0 to 60 takes it out.
    std::erase_if(sightings, [&](const Sighting& behind) { return inView.contains(behind.middle); });
}

template <class Kind, class Describe>
std::vector<Seen> seenOf(const Handset& handset, Describe describe) {
    std::vector<Sighting> sightings;
    // Starting from the content box leaves out what lies wholly in the display's insets.
    look(handset.stage().root(), handset.stage().display().contentBox(), 1, sightings);
    std::vector<Seen> seen;
    for (const Sighting& sighting : sightings) {
        const auto* object = dynamic_cast<const Kind*>(sighting.object);
        if (!object) continue;
        // Both corners are converted before subtracting, so the size comes out in design units
        // too.
        const Point from = handset.grid().unitsOf(sighting.box.topLeft());
        const Point to = handset.grid().unitsOf({sighting.box.right(), sighting.box.bottom()});
        seen.push_back(describe(*object, Box{from.x, from.y, to.x - from.x, to.y - from.y}));
    }
    return seen;
}

// Counts groups as well as their children, the root and hidden objects included.
std::size_t count(const Object& object) {
    std::size_t total = 1;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children()) total += count(*child);
    }
    return total;
}

}  // namespace

std::vector<Seen> Handset::texts() const {
    return seenOf<Text>(*this, [](const Text& text, Box box) {
        return Seen{text.text(), box, text.colour(), text.fontSize()};
    });
}

std::vector<Seen> Handset::images() const {
    return seenOf<Image>(*this, [](const Image& image, Box box) { return Seen{image.name(), box}; });
}

std::vector<Seen> Handset::findAll(std::string_view name) const {
    // The ending picks the kind, so a text that itself ends in ".png" is never found.
    std::vector<Seen> found = name.ends_with(".png") ? images() : texts();
    std::erase_if(found, [&](const Seen& seen) { return seen.text != name; });
    return found;
}

Seen Handset::find(std::string_view name) const {
    // The last one found is the frontmost, as the sightings run from back to front.
    if (const auto found = findAll(name); !found.empty()) return found.back();
    std::string complaint = "\"" + std::string(name) + "\" is not on the screen, which shows:";
    for (const Seen& text : texts()) complaint += " [" + text.text + "]";
    throw std::logic_error(complaint);
}

std::size_t Handset::objectCount() const {
    return count(stage().root());
}

}  // namespace varuno::test
