#include "store/MyData.h"

namespace varuno {

void PositionOfButtonsRecord::setHomePage(StartPage page, double generalWidth) {
    homePage = page;
    // The middle of the first or the second of three tabs.
    homePageX = page == StartPage::WorkOfTheDay ? generalWidth / 6 : generalWidth / 2;
}

}  // namespace varuno
