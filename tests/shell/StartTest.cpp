#include <gmock/gmock.h>

#include "support/Phone.h"

namespace varuno::test {
namespace {

TEST(Start, Shots) {
    Phone phone({.language = Language::French, .display = displayWithInsets});
    phone.screenshot("/tmp/s1.png");
    phone.openMenu();
    phone.screenshot("/tmp/s2.png");
    phone.tapRow(MenuRow::Homepage);
    phone.screenshot("/tmp/s3.png");
    phone.tap("OK");
    phone.tapRow(MenuRow::Search);
    phone.type(phone.fields().at(0), "123");
    phone.screenshot("/tmp/s4.png");
    phone.tap("OK");
    phone.tapBackArrow();
    EXPECT_EQ(phone.title(), "Révisions du jour");
    phone.drag({900, 900}, {100, 900});
    EXPECT_EQ(phone.title(), "Planning");
}
}
}
