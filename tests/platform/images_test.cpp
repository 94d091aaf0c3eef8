#include "platform/images.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace zelvor {
namespace {

Bytes pictureFile(const char* format, QSize size, QColor colour = Qt::red) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QBuffer file;
    EXPECT_TRUE(image.save(&file, format));
    return {file.data().begin(), file.data().end()};
}

TEST(Images, ABitmapBecomesAPngOfTheSameSizeAndColours) {
    const std::pair<const char*, QColor> cases[] = {
        {"png", QColor(10, 20, 30, 40)}, {"bmp", Qt::blue}, {"jpeg", Qt::white}};
    for (const auto& [format, colour] : cases) {
        const Bytes file = pictureFile(format, {maxImageSide, 3}, colour);
        EXPECT_TRUE(isImage(file)) << format;
        const Bytes png = toPng(file).value();
        const QImage image = QImage::fromData(png.data(), static_cast<int>(png.size()), "png");
        EXPECT_EQ(image.size(), QSize(maxImageSide, 3)) << format;
        EXPECT_EQ(image.pixel(5, 1), colour.rgba()) << format;
    }
}

TEST(Images, AnythingElseIsRefused) {
    const auto resized = [](Bytes file, std::size_t size) {
        file.resize(size);
        return file;
    };
    const std::string_view vector =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)";
    const Bytes small = pictureFile("png", {64, 64});
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"vector", Bytes(vector.begin(), vector.end())},
        {"cut short", resized(small, small.size() / 2)},
        {"too many bytes", resized(small, maxImageBytes + 1)},
        {"too wide", pictureFile("png", {maxImageSide + 1, 1})},
        {"too tall", pictureFile("png", {1, maxImageSide + 1})},
    };
    for (const auto& [name, file] : cases) {
        EXPECT_FALSE(isImage(file)) << name;
        EXPECT_FALSE(toPng(file)) << name;
    }
}

} // namespace
} // namespace zelvor
