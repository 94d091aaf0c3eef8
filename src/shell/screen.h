// What is on display: the layers of the current screen, its row lists and their scrollers.
#pragma once

#include "ui/scroller.h"
#include "ui/slots.h"

namespace zelvor {

struct Screen {
    explicit Screen(Scheduler& scheduler);

    ui::Stage stage;

    ui::Slot BGImage{stage};     ///< a background, or a screen under everything else
    ui::Slot MGImage{stage};     ///< the bottom menu, or a page in its place
    ui::Slot FGImage{stage};     ///< the header, or a screen that must stay on top
    ui::Slot SplashPage{stage};  ///< a page over the layers
    ui::Slot SplashPage2{stage}; ///< a list's options bar
    ui::Slot SplashPage3{stage}; ///< a profile
    ui::Slot SplashPage4{stage}; ///< an overlay inside a screen
    ui::Slot SplashPage5{stage}; ///< a list's side panel
    ui::Slot SplashAlert{stage}; ///< the latest box
    ui::Slot saveWarning{stage};

    ui::RowList ArrayDisp1{stage}; ///< the main list
    ui::RowList ArrayDisp2{stage};
    ui::RowList ArrayDisp3{stage};

    ui::Scroller mainScroller;   ///< of `ArrayDisp1`; a tap goes to `updateSelection`
    ui::Scroller careerScroller; ///< of `ArrayDisp3`, in the player profile

    /// Removes everything. Every builder of a whole screen begins with it.
    void ClearScreen();
    void ClearDisplayArrays();
    void ClearDisplayArray1() { clear(ArrayDisp1); }
    void ClearDisplayArray2() { clear(ArrayDisp2); }
    void ClearDisplayArray3() { clear(ArrayDisp3); }
    void ClearSplashPage4() const { SplashPage4.remove(); }
    void ClearTouchListen() { mainScroller.removeStrip(); }
    void ClearTouchListen4() { careerScroller.removeStrip(); }
    void MoveFGImageToFront() const { FGImage.bringToFront(); }

private:
    void clear(ui::RowList& rows);

    Timer raiseWarning_;
};

/// The bands of the lists that share the hub's frame, for `Scroller::layStrip`.
namespace bands {

inline constexpr double menuTop = 549;

// The lists of people lay their first row at 110, and must rest there too, or a sliver of the row
// above shows under their captions.
inline constexpr ui::ScrollBand DisplayPlayerDragListen{{10, 60, 650, 480}, 110, 470, 60, menuTop};
inline constexpr ui::ScrollBand DisplayPlayerDragListenPlayerHistory{
    {10, 140, 650, 480}, 155, 520, 60};
inline constexpr ui::ScrollBand DisplayPlayerDragListenFA{
    {10, 105, 650, 425}, 110, 470, 60, menuTop};
inline constexpr ui::ScrollBand DisplayPlayerDragListenScout{
    {10, 60, 650, 480}, 90, 470, 60, menuTop};
inline constexpr ui::ScrollBand DisplayPlayerDragListenDraft{{10, 60, 650, 600}, 90, 570, 60};
inline constexpr ui::ScrollBand DisplayStaffDragListen{{10, 110, 650, 352}, 110, 470, 120, menuTop};
inline constexpr ui::ScrollBand DisplayCareerStatsDragListen{{0, 340, 960, 230}, 350, 540, 30};

} // namespace bands
} // namespace zelvor
