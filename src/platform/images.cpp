#include "platform/images.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace zelvor {
namespace {

// Only plain bitmaps: a vector file can name other files and take any time to draw.
const char* formatOf(const QByteArray& file) {
    struct Format {
        const char* signature;
        const char* name;
    };
    constexpr Format formats[] = {
        {"\x89PNG", "png"}, {"\xFF\xD8", "jpeg"}, {"GIF8", "gif"}, {"BM", "bmp"}};
    for (const auto& [signature, name] : formats)
        if (file.startsWith(signature))
            return name;
    return nullptr;
}

QImage decode(const Bytes& file) {
    QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), std::ssize(file));
    const char* format = formatOf(data);
    if (!format || file.size() > maxImageBytes)
        return {};
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size(); // read from the header alone
    if (size.isEmpty() || size.width() > maxImageSide || size.height() > maxImageSide)
        return {};
    return reader.read();
}

/// No side falls below a pixel, however thin the picture.
QImage fitted(const QImage& image, int fit) {
    const int longer = std::max(image.width(), image.height());
    if (longer <= fit)
        return image;
    const auto side = [&](int pixels) {
        return std::max(1, static_cast<int>(std::lround(double(pixels) * fit / longer)));
    };
    // Averaged with the alpha already applied, so no colour of a clear pixel bleeds into the rest.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(side(image.width()), side(image.height()), Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation);
}

} // namespace

bool isImage(const Bytes& file) {
    return !decode(file).isNull();
}

std::optional<Bytes> toPng(const Bytes& file, int fit) {
    const QImage image = fitted(decode(file), fit).convertToFormat(QImage::Format_ARGB32);
    QBuffer png;
    if (image.isNull() || !image.save(&png, "png"))
        return std::nullopt;
    return Bytes(png.data().begin(), png.data().end());
}

} // namespace zelvor
