// What the profiles of players, rookies and prospects share: a header, the ratings, room for tabs.
#pragma once

#include "league/player.h"
#include "shell/crest.h"
#include "ui/controls.h"

namespace zelvor {

/// The paper of a profile, with a band across its top. Its children are placed as on the canvas.
ui::Symbol& addBlankSheet(ui::Symbol& bio, double headerHeight);

/// A caption and a number above a bar as wide as the box. The number is named `name` + "Disp".
struct BioBar : ui::Symbol {
    BioBar(ui::Rect box, const std::string& name, std::string_view title, ui::Color color);

    /// Shows at most 100.
    void set(double rating);
    /// The number goes on past 100, as a coach's does; the bar does not.
    void setInFull(double rating);
    /// An empty bar, and `text` for the number.
    void conceal(std::string_view text);

    ui::Bar& meter;
    ui::Text &number, &caption;
};

/// One of the fourteen rating bars, with the fact that a scout must find to reveal it.
struct BioRating {
    Rating rating;
    Scouted fact;
    std::string_view name, caption;
};

inline constexpr std::array<BioRating, 14> bioRatings{{
    {Rating::ShootingTendency, Scouted::ShootingTendency, "ShootingTendency", "投篮倾向"},
    {Rating::InsideAttempts, Scouted::InsideAttempts, "InsideAttempts", "篮下投篮"},
    {Rating::LongRangeAttempts, Scouted::LongRangeAttempts, "LongRangeAttempts", "外线投篮"},
    {Rating::InsideAccuracy, Scouted::InsideAccuracy, "InsideAccuracy", "篮下投篮精度"},
    {Rating::OutsideAccuracy, Scouted::OutsideAccuracy, "OutsideAccuracy", "外线投篮精度"},
    {Rating::DefRebounding, Scouted::Rebounding, "Rebounding", "篮板"},
    {Rating::Passing, Scouted::Passing, "Passing", "传球"},
    {Rating::Steals, Scouted::Steals, "Steals", "抢断"},
    {Rating::Blocks, Scouted::Blocks, "Blocks", "盖帽"},
    {Rating::Stamina, Scouted::Stamina, "Stamina", "体力"},
    {Rating::Defence, Scouted::Defence, "Defence", "防守"},
    {Rating::FastBreak, Scouted::FastBreak, "FastBreak", "快攻"},
    {Rating::BallSecurity, Scouted::BallSecurity, "BallSecurity", "护球"},
    {Rating::Flashiness, Scouted::Flashiness, "Flashiness", "知名度"},
}};

/// Covers the canvas. A profile derives from it, and adds its tabs at `tabs` and a panel for each
/// at `page`.
struct BioSheet : ui::Symbol {
    static constexpr ui::Rect tabs{348, 124, 596, 44};
    static constexpr ui::Rect page{348, 174, 596, 450};

    explicit BioSheet(std::string name);

    /// Runs on a release over the close button, or over the margin round the sheet.
    void onClose(const Handler& handler);
    /// Fills `Name`, `Age`, `Height` and `Position`.
    void showIdentity(const PlayerRecord& player);
    /// Fills the five bars of the header and the fourteen ratings, hiding nothing.
    void showAbilities(const PlayerRecord& player);

    /// The panel of type `T` that was added to this profile, if there is one.
    template <class T>
    T* panel() const {
        for (const auto& child : children())
            if (auto* found = dynamic_cast<T*>(child.get()))
                return found;
        return nullptr;
    }

    ui::Plate& Background;
    ui::Symbol& sheet;
    ui::Button& Close;

    Crest crest;
    ui::Text &Name, &Team, &Position, &Age, &Height, &Contract;
    BioBar &Value, &Morale, &Fatigue, &Expectation, &Personality;
    ui::Text& contractCaption = label("合同", {664, 80, 32, 28}, theme::caption.sized(14));
    /// In the order of `bioRatings`.
    std::array<BioBar*, bioRatings.size()> ratings{};
};

/// Gives a profile's tab the look of the one on show, or of the others.
void markBioTab(ui::Button& tab, bool chosen);

/// A panel that fills a profile's `page`; children are placed from its corner.
struct BioPanel : ui::Symbol {
    explicit BioPanel(std::string name);

    /// The title of a section, across the panel; 24 high.
    void heading(std::string_view title, double top);
};

} // namespace zelvor
