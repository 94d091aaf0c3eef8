/*
 * Finds a file among the program's Qt resources and returns a view of its bytes, not a copy; an
 * unknown name throws.
 */
#include "platform/assets.h"

#include <QResource>

#include <stdexcept>
#include <string>

namespace zelvor {

std::string_view asset(std::string_view name) {
    const std::string path = ":/" + std::string(name);
    const QResource resource(QString::fromStdString(path));
    if (!resource.isValid())
        throw std::logic_error("no such asset: " + path);
    return {reinterpret_cast<const char*>(resource.data()), static_cast<size_t>(resource.size())};
}

} // namespace zelvor
