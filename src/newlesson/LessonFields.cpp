/*
 * Draws two framed zones with their titles, rules and buttons once, and lets the native fields
 * come and go on top of them. What is typed goes straight into the buffers of the work record, so
 * taking the fields away loses nothing and creating them again shows the same values. A press of
 * OK or of the more button is passed to the actions given by the owner.
 */
#include "newlesson/LessonFields.h"

#include <utility>

#include "common/Buttons.h"
#include "common/Fitting.h"
#include "common/Frames.h"
#include "newlesson/Texts.h"
#include "store/LessonForm.h"

namespace varuno::newlesson {
namespace {

constexpr double middle = Grid::width / 2;
// Reaches from 335 to 885 down the page; dateZone follows from 925 to 1195, which leaves a gap of
// 40 units.
constexpr Box namesZone = Box::around({middle, 610}, {1000, 550});
constexpr Box dateZone = Box::around({middle, 1060}, {1000, 270});
constexpr double smallestTitleHeight = 30;
constexpr Size nameFieldSize{950, 90};

constexpr double topicTitleY = 400;
constexpr double topicFieldY = 505;
constexpr double topicRuleY = 565;
constexpr double lessonTitleY = 665;
constexpr double lessonFieldY = 775;
constexpr double lessonRuleY = 840;
constexpr double dateTitleY = 990;
constexpr double dateFieldsY = 1110;
constexpr Point okAt{925, dateFieldsY};

}  // namespace

LessonFields::LessonFields(Group& parent, const Context& context, Action onMore, Action onOk)
    : View(parent, context) {
    for (const Box& zone : {namesZone, dateZone}) addFrame(*this, grid_, grid_.box(zone));
    for (const double y : {topicRuleY, lessonRuleY})
        addUnderline(*this, grid_, grid_.at(middle, y), grid_.x(nameFieldSize.width));
    dateFields_ = add<DateFields>(context, DateFieldsLook{.y = dateFieldsY});
    themeText_ = addTitle(texts::topic, topicTitleY);
    lessonText_ = addTitle(texts::lesson, lessonTitleY);
    dateText_ = addTitle(texts::dateOfJ0, dateTitleY);
    addRoundOk(*this, context, grid_.at(okAt), palette::yellow, std::move(onOk));
    addImageButton(*this,
                   {.image = "More button.png",
                    .at = grid_.at(moreButtonAt),
                    .size = {grid_.y(moreButtonSize.width), grid_.y(moreButtonSize.height)}},
                   std::move(onMore));
}

void LessonFields::createNewLessonFields() {
    WorkRecord& work = myData_.work;
    // The date must be prefilled before the date fields open, as open() is given the buffers' day,
    // month and year.
    prefillLessonDate(work, context_.platform.today());
    topicField_ = addNameField(topicFieldY, texts::topicPlaceholder, work.newTopic);
    lessonField_ = addNameField(lessonFieldY, texts::lesson, work.newLesson);
    dateFields_->open(work.newDay, work.newMonth, work.newYear);
}

void LessonFields::removeFields() {
    topicField_.remove();
    lessonField_.remove();
    dateFields_->close();
}

void LessonFields::relabel() {
    themeText_->setText(say(texts::topic));
    lessonText_->setText(say(texts::lesson));
    dateText_->setText(say(texts::dateOfJ0));
    // The titles last as long as the view, but the placeholders belong to fields that may be
    // absent at this moment.
    if (!newLessonFieldsPresent()) return;
    topicField_->setPlaceholder(say(texts::topic));
    lessonField_->setPlaceholder(say(texts::lesson));
}

Text& LessonFields::addTitle(const Phrase& title, double y) {
    Text& text = addText(*this, {say(title), grid_.at(middle, y), font(FontSize::size80), palette::blue});
    return enlargeToHeight(text, grid_.y(smallestTitleHeight));
}

TextField& LessonFields::addNameField(double y, const Phrase& placeholder,
                                      std::optional<std::string>& buffer) {
    // The callback keeps a reference to the buffer, which therefore has to outlive the field. An
    // unset buffer shows as empty text; from the first call on, the buffer holds a string, if
    // perhaps an empty one.
    return addTextField(
        *this, {grid_.at(middle, y), grid_.size(nameFieldSize), buffer.value_or(""), say(placeholder)},
        [&buffer](const std::string& typed) { buffer = typed; });
}

}  // namespace varuno::newlesson
