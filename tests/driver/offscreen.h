// Starts the toolkit without a display. One must exist while anything is painted or downloaded.
#pragma once

#include <QApplication>

namespace zelvor {

class Offscreen {
public:
    Offscreen() : application_(count_, arguments_) {}

private:
    char program_[7] = "zelvor", option_[10] = "-platform", value_[10] = "offscreen";
    char* arguments_[4] = {program_, option_, value_, nullptr};
    int count_ = 3;
    QApplication application_;
};

} // namespace zelvor
