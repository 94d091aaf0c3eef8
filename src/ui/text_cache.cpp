#include "ui/text_cache.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <fmt/format.h>

#include <algorithm>

namespace zelvor::ui {
namespace {

constexpr std::size_t capacity = 4000;
constexpr double lineSpacing = 1.35;
constexpr double baselineBelowMiddle = 0.37; // of the type size: centres Chinese and digits alike

/// Text shrinks to two thirds of its size, but stays legible.
int smallestSize(int size) {
    return std::min(size, std::max(10, size * 2 / 3));
}

/// Whether every line begins where a line may break: a word too long for its line has been cut.
bool breaksOnlyBetweenWords(const QTextLayout& layout) {
    if (layout.lineCount() < 2)
        return true;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, layout.text());
    for (int index = 1; index < layout.lineCount(); ++index) {
        breaks.setPosition(layout.lineAt(index).textStart());
        if (!breaks.isAtBoundary())
            return false;
    }
    return true;
}

/// Breaks the text into lines and says whether they fit, none of them inside a word.
bool breakLines(QTextLayout& layout, Rect box, int size) {
    bool fits = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.w);
        fits = fits && line.naturalTextWidth() <= box.w + 0.5;
    }
    layout.endLayout();
    return fits && (layout.lineCount() == 1 || layout.lineCount() * size * lineSpacing <= box.h) &&
           breaksOnlyBetweenWords(layout);
}

/// The lines are too many or too long even at the smallest size: cuts the text until they fit.
void elide(QTextLayout& layout, Rect box, int size) {
    const QString text = layout.text();
    const int lines = layout.textOption().wrapMode() == QTextOption::NoWrap
                          ? 1
                          : std::max(1, static_cast<int>(box.h / (size * lineSpacing)));
    const QFontMetricsF metrics(layout.font());
    for (double room = box.w * lines; room > 0; room -= size) {
        layout.setText(metrics.elidedText(text, Qt::ElideRight, room));
        if (breakLines(layout, box, size))
            return;
    }
}

void placeLines(const QTextLayout& layout, Rect box, int size, Align align) {
    const double pitch = size * lineSpacing;
    const double firstMiddle = (box.h - pitch * (layout.lineCount() - 1)) / 2;
    for (int index = 0; index < layout.lineCount(); ++index) {
        QTextLine line = layout.lineAt(index);
        const double spare = box.w - line.naturalTextWidth();
        const double x = align == Align::Left ? 0 : align == Align::Centre ? spare / 2 : spare;
        const double baseline = firstMiddle + index * pitch + size * baselineBelowMiddle;
        line.setPosition({x, baseline - line.ascent()});
    }
}

constexpr QChar wordJoiner(0x2060);

/// Chinese may break anywhere, and so may a line at a space. A number keeps the sign that follows
/// it on its line, also through a space, and a sum keeps its 百万 whole.
void joinUnits(QString& text) {
    static const QRegularExpression spaced(QStringLiteral("(\\d) (?=\\p{Han})"));
    static const QRegularExpression close(QStringLiteral("(\\d)(?=\\p{Han})"));
    text.replace(spaced, QStringLiteral("\\1\u00A0"));
    text.replace(close, QStringLiteral("\\1\u2060"));
    text.replace(QStringLiteral("\u2060百万"), QStringLiteral("\u2060百\u2060万"));
}

void layOut(QTextLayout& layout, const std::string& text, Rect box, const TextStyle& style) {
    QString shown = QString::fromStdString(text).replace(u'\n', QChar::LineSeparator);
    if (style.wraps)
        joinUnits(shown);
    layout.setText(shown);
    QTextOption option;
    option.setWrapMode(style.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                   : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    int size = style.size;
    for (;; --size) {
        layout.setFont(gameFont(size, style.isBold));
        if (breakLines(layout, box, size))
            break;
        if (size == smallestSize(style.size)) {
            elide(layout, box, size);
            break;
        }
    }
    placeLines(layout, box, size, style.align);
}

} // namespace

QFont gameFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting); // so that a layout holds at every scale
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

const QList<QGlyphRun>& TextCache::glyphs(const std::string& text, Rect box,
                                          const TextStyle& style) {
    if (shaped_.size() >= capacity)
        shaped_.clear();
    const auto [entry, isNew] = shaped_.try_emplace(
        fmt::format("{} {} {} {:d}{:d}{} {}", box.w, box.h, style.size, style.isBold, style.wraps,
                    fmt::underlying(style.align), text));
    if (isNew) {
        QTextLayout layout;
        layOut(layout, text, box, style);
        entry->second = layout.glyphRuns();
    }
    return entry->second;
}

std::vector<std::string> lineTexts(const std::string& text, Rect box, const TextStyle& style) {
    QTextLayout layout;
    layOut(layout, text, box, style);
    std::vector<std::string> lines;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        QString shown = layout.text().mid(line.textStart(), line.textLength());
        lines.push_back(
            shown.remove(wordJoiner).replace(QChar::Nbsp, u' ').trimmed().toStdString());
    }
    return lines;
}

} // namespace zelvor::ui
