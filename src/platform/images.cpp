#include "platform/images.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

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

} // namespace

bool isImage(const Bytes& file) {
    return !decode(file).isNull();
}

std::optional<Bytes> toPng(const Bytes& file) {
    const QImage image = decode(file).convertToFormat(QImage::Format_ARGB32);
    QBuffer png;
    if (image.isNull() || !image.save(&png, "png"))
        return std::nullopt;
    return Bytes(png.data().begin(), png.data().end());
}

} // namespace zelvor
