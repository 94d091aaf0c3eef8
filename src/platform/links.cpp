/*
 * Hands the address, read as UTF-8, to the desktop's URL handler.
 */
#include "platform/links.h"

#include <QDesktopServices>
#include <QUrl>

namespace zelvor {

void openLink(std::string_view url) {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(url.data(), std::ssize(url))));
}

} // namespace zelvor
