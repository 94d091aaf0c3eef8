// The page of the last plays, with the user's orders and the player that they are about.
#pragma once

#include "match/screens/game_marks.h"

namespace zelvor {

struct App;

class PBPLayout : public ui::Symbol {
public:
    explicit PBPLayout(App& app);

    void UpdatePlayByPlay(const League& league, const Match& match);

private:
    struct Bio;

    void ShowPBPList(const League& league, const Match& match);

    LampButton& FastShot = add<LampButton>("FastShot", ui::Rect{10, 206, 167, 46}, "快速出手");
    LampButton& UseTime = add<LampButton>("UseTime", ui::Rect{186, 206, 167, 46}, "消耗时间");
    LampButton& Foul = add<LampButton>("Foul", ui::Rect{362, 206, 167, 46}, "故意犯规");
    Bio& PlayerBio;
    ui::Button& Name = button("Name", {10, 468, 167, 52});
    ui::Text& selected_ = Name.figure("Name", Name.area().inset(6, 3), "切换球员", chosen);
    ui::Button& SetPlay = button("SetPlay", {186, 468, 167, 52});
    ui::Text& setPlay_ = SetPlay.figure("SetPlay", SetPlay.area().inset(6, 3), "切换打法", chosen);
    LampButton& RunPlay = add<LampButton>("RunPlay", ui::Rect{362, 468, 167, 52}, "执行战术");
    ui::Button& Inspire = button("Inspire", {362, 528, 167, 46}, "激励球员");
    ui::Symbol& list_ = group("", area()); ///< The plays and the tokens.

    static constexpr ui::TextStyle chosen = theme::figure.sized(17);
};

} // namespace zelvor
