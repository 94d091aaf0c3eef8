// Makes a list of rows follow the finger, glide on after it, and tell taps from drags.
#pragma once

#include "platform/scheduler.h"
#include "ui/slots.h"

#include <limits>

namespace zelvor::ui {

/// Where a list scrolls.
struct ScrollBand {
    Rect strip;                   ///< the unseen surface that takes the touches
    double MinY = 0;              ///< of the first row, with the list at its top
    double MaxY = 0;              ///< of the last row, with the list at its bottom
    double Spaceing = 0;          ///< from row to row
    double viewBottom = canvas.h; ///< rows show from just above `MinY` down to here
};

/// How a list scrolls.
struct ScrollFeel {
    Duration dragTick = frameTime, glideTick = frameTime;
    double maxStep = std::numeric_limits<double>::infinity(); ///< pixels a tick
    bool edgeEndsGlide = true;
    bool edgeEndsDrag = false;    ///< a drag lets go of the list at an edge
    bool wholeRowsOnly = false;   ///< hides the rows outside the band instead of cutting them
    bool tapNeedsRowWidth = true; ///< otherwise a tap anywhere at a row's height counts
    bool highlights = true;       ///< a touch clears the rows' glow, and a tap sets it
};

class Scroller {
public:
    /// The strip goes into `parent`, whose frame the band and the rows share.
    Scroller(Node& parent, Scheduler& scheduler, RowList& rows, ScrollFeel feel);

    /// Lays the strip, in place of the last one, over the rows that the list holds by now. If they
    /// are more than the band shows, a touch that comes down on one of their buttons drags the list
    /// as well, and presses the button only if it is a tap.
    void layStrip(const ScrollBand& band);
    void removeStrip();
    /// Called with the index of a tapped row.
    void onTap(std::function<void(int)> handler) { tapped_ = std::move(handler); }

    /// Lays the rows out with row `first` at the top of the band.
    void jumpTo(int first);
    /// Scrolls as little as brings a row into the band.
    void reveal(int index);
    /// Takes the speed out of a drag or a glide.
    void halt();

private:
    void FncDragListen(Point at);
    /// Starts to follow a finger that came down on the list.
    void follow(Point at);
    void trace(Point at);
    /// Follows a touch on a row's button; true while it is a drag, which presses no button.
    bool followButton(Node::Phase phase, Point at);
    void FncDragTimer();
    void FncDragListenEnd(Point at);
    void FncGlideTimer();
    void MoveMCDrag();

    /// Whether the finger has moved the list, or strayed as far as a list that scrolls allows.
    bool dragged() const;
    bool scrollable() const;
    void layRowsFrom(double top);
    Rect view() const;
    std::optional<int> rowAt(Point at) const;

    RowList& rows_;
    ScrollFeel feel_;
    ScrollBand band_;
    Slot strip_;
    Timer dragTimer_, glideTimer_;
    std::function<void(int)> tapped_;

    Point touchedAt_, finger_;
    double strayed_ = 0; ///< the farthest the finger has gone from where it came down
    std::optional<int> touchedRow_;
    double fingerAtLastTick_ = 0;
    double step_ = 0; ///< pixels a tick
    int DragVar = 0;  ///< ticks of this touch in which the finger moved
};

} // namespace zelvor::ui
