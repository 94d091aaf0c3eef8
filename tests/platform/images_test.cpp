/*
 * Encodes small pictures with Qt, passes them through toPng and inspects the decoded result pixel
 * by pixel. Covered are pictures that fit, pictures that must shrink, the treatment of
 * transparency while shrinking, and input that both isImage and toPng must refuse.
 */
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
    // An expectation rather than an assertion, which could not be used in a function that returns
    // a value.
    EXPECT_TRUE(image.save(&file, format));
    return {file.data().begin(), file.data().end()};
}

// Naming the format makes any other kind of file decode to an empty image, which then fails the
// size checks.
QImage pngImage(const Bytes& png) {
    return QImage::fromData(png.data(), static_cast<int>(png.size()), "png");
}

TEST(Images, ABitmapThatFitsBecomesAPngOfTheSameSizeAndColours) {
    // The PNG colour has an alpha of 40, so transparency must survive. JPEG is lossy, and plain
    // white is a colour that comes through it exactly.
    const std::pair<const char*, QColor> cases[] = {
        {"png", QColor(10, 20, 30, 40)}, {"bmp", Qt::blue}, {"jpeg", Qt::white}};
    for (const auto& [format, colour] : cases) {
        const Bytes file = pictureFile(format, {maxImageSide, 3}, colour);
        EXPECT_TRUE(isImage(file)) << format;
        const QImage image = pngImage(toPng(file, maxImageSide).value());
        EXPECT_EQ(image.size(), QSize(maxImageSide, 3)) << format;
        EXPECT_EQ(image.pixel(5, 1), colour.rgba()) << format;
    }
}

TEST(Images, ALargerBitmapIsScaledDownInItsProportions) {
    // The longer side becomes 288 and the other follows: 10 * 288 / 289 is 9.97, rounded to 10.
    // The strip of height 3 still keeps one row, and the last two already fit and are not
    // enlarged.
    const std::pair<QSize, QSize> cases[] = {
        {{1100, 550}, {288, 144}},     {{550, 1100}, {144, 288}}, {{289, 10}, {288, 10}},
        {{maxImageSide, 3}, {288, 1}}, {{288, 288}, {288, 288}},  {{40, 20}, {40, 20}}};
    for (const auto& [size, scaled] : cases) {
        const Bytes file = pictureFile("png", size, Qt::blue);
        const QImage image = pngImage(toPng(file, 288).value());
        EXPECT_EQ(image.size(), scaled) << size.width() << "x" << size.height();
        EXPECT_EQ(image.pixel(scaled.width() / 2, 0), QColor(Qt::blue).rgba());
        if (size == scaled) {
            // For a picture that fits, the limit makes no difference to the bytes.
            EXPECT_EQ(toPng(file, 288), toPng(file, maxImageSide));
        }
    }
}

/// Clear on the left, in a green that must not show, and red on the right, whose lower half has
/// every other column clear: from afar, a red at half strength.
TEST(Images, ScalingAveragesAndKeepsTheClearPartsClearAndTheirColourOut) {
    QImage picture(1100, 550, QImage::Format_ARGB32);
    picture.fill(QColor(0, 255, 0, 0));
    // One pixel of the result covers 1100 / 288, about 3.8, columns. Averaging the stripes gives
    // an alpha near 128, where picking single columns would give 0 or 255.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 500; x < picture.width(); ++x)
            if (y < 275 || x % 2 == 0)
                picture.setPixelColor(x, y, Qt::red);
    QBuffer file;
    ASSERT_TRUE(picture.save(&file, "png"));

    const QImage image = pngImage(toPng({file.data().begin(), file.data().end()}, 288).value());
    ASSERT_EQ(image.size(), QSize(288, 144));
    // This point lies near (76, 76) in the picture, well inside the clear part; the next lies near
    // (764, 76), in solid red.
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 0);
    EXPECT_EQ(image.pixel(200, 20), qRgba(255, 0, 0, 255));
    // Green shows if colours are averaged without regard to their alpha. The stripes begin near
    // column 131 and row 72 of the result, so counting past 140 and 80 keeps clear of the blended
    // edges, and an alpha from 80 to 176 passes.
    int tinged = 0, unevenStripes = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            tinged += qAlpha(pixel) > 0 && qGreen(pixel) > 1;
            if (x > 140 && y > 80)
                unevenStripes += std::abs(qAlpha(pixel) - 128) > 48 || qRed(pixel) < 250;
        }
    EXPECT_EQ(tinged, 0);
    EXPECT_EQ(unevenStripes, 0);
}

TEST(Images, AnythingElseIsRefused) {
    // Works on its own copy of the file. Growing appends zero bytes behind a whole PNG, so that
    // case turns on the number of bytes.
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
        EXPECT_FALSE(toPng(file, maxImageSide)) << name;
    }
}

} // namespace
} // namespace zelvor
