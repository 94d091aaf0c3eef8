// What the import page says when it takes no roster file: where the file goes wrong, or why the
// address sent none.
#pragma once

#include "editor/refusal.h"
#include "platform/downloads.h"

#include <string>

namespace zelvor {

/// "数据不完整", then the line of the file and what is wrong in it.
std::string refusalText(const ImportRefusal& refusal);

/// "名单地址错误", then whether the address failed, took too long or sent too much.
std::string addressRefusalText(DownloadStatus status, const DownloadLimits& limits);

} // namespace zelvor
