// A phone that knows its way around the screens of the lists, in either language.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/Phone.h"

namespace varuno::test {

using Words = std::vector<std::string>;

class ListsPhone : public Phone {
public:
    using Phone::Phone;

    std::string say(const Phrase& phrase) const { return std::string(context().say(phrase)); }

    void setLists(const std::vector<ListOfJsRecord>& lists) {
        prepare([&](MyData& data) { data.listOfJs = lists; });
    }

    // Of a row of the overview that is not scrolled.
    void tapModify(int row) { tap(115, 515 + 150 * row); }
    void tapDelete(int row) { tap(115, 585 + 150 * row); }

    void openEditor(int row) {
        open(MenuRow::MyLists);
        tapModify(row);
    }

    // Selects a J in the editor and taps one of its buttons, which lie behind the Modify of the list's name.
    void actOnJ(std::string_view j, const Phrase& button) {
        tap(j);
        tap(findAll(say(button)).at(0).centre());
    }

    void typeInTheField(std::string_view text) { type(fields().at(0), text); }

    // The texts in view on the line through y, from left to right.
    Words lineAt(double y) const {
        std::vector<Seen> line = texts();
        std::erase_if(line, [&](const Seen& text) { return std::abs(text.centre().y - y) > 5; });
        std::ranges::sort(line, {}, [](const Seen& text) { return text.centre().x; });
        Words words;
        for (const Seen& text : line) words.push_back(text.text);
        return words;
    }

    Words savedJs(std::size_t list) const {
        const MyData data = saved();
        Words js;
        for (const NumberOrText& day : data.listOfJs.at(list).days) js.push_back(day.text());
        return js;
    }

    void expectWarning(const Phrase& message) {
        const Alert warning = answer("OK");
        EXPECT_EQ(warning.title, say({"Warning!", "Attention!"}));
        EXPECT_EQ(warning.message, say(message));
    }
};

class InEitherLanguage : public testing::TestWithParam<Language> {
protected:
    ListsPhone phone{{.language = GetParam()}};
};

inline const auto bothLanguages = testing::Values(Language::English, Language::French);

inline std::string languageName(const testing::TestParamInfo<Language>& info) {
    return info.param == Language::French ? "French" : "English";
}

inline constexpr Phrase modify{"Modify", "Modifier"};
inline constexpr Phrase erase{"Delete", "Supprimer"};
inline constexpr Phrase aboveLimit{"You cannot enter a D greater than 10 000.",
                                   "Vous ne pouvez pas entrer un J supérieur à 10 000."};
inline constexpr Phrase nameTaken{
    "You can't choose this name as another list has the same one.",
    "Vous ne pouvez pas choisir ce nom car il est déjà attribué à une autre liste."};
inline constexpr Phrase smaller{"It is impossible to modify, the D entered is smaller than the previous one",
                                "Modification impossible, le J entré est inférieur au précédent."};

}  // namespace varuno::test
