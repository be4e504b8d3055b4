#include "toolkit/qt/prompt_text.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace rose {
namespace {

const QChar kEllipsis(0x2026);

// Beyond this many UTF-16 units at either end a message can't show anyway:
// the middle goes before any text is measured.
constexpr qsizetype kKeptEnd = 2000;

bool isBidiControl(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The grapheme boundaries of `text`, start and end included.
std::vector<qsizetype> graphemeBoundaries(const QString &text) {
    std::vector<qsizetype> result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
        result.push_back(at);
    return result;
}

// A position near `at` where the text can be cut without splitting a
// character: a grapheme boundary, else at least a code point boundary.
qsizetype cutPosition(const QString &text, qsizetype at, bool forward) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(at);
    if (!finder.isAtBoundary()) {
        const qsizetype found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
        if (found >= 0 && std::abs(found - at) < kKeptEnd / 2)
            return found;
        if (at > 0 && at < text.size() && text.at(at).isLowSurrogate())
            return forward ? at + 1 : at - 1;
    }
    return at;
}

QString withoutBidiControls(const QString &text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!isBidiControl(c.unicode()))
            result += c;
    }
    return result;
}

// `paragraph` broken into lines no wider than `width`.
QStringList wrapped(const QString &paragraph, const QFont &font, int width) {
    if (paragraph.isEmpty())
        return {QString()};
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// The longest end of `paragraph` that fits in `width`, cut between characters.
QString fittingEnd(const QString &paragraph, const QFontMetrics &metrics, int width) {
    const std::vector<qsizetype> bounds = graphemeBoundaries(paragraph);
    // Binary search for the first boundary from which the rest fits.
    auto fits = [&](qsizetype from) {
        return metrics.horizontalAdvance(paragraph.mid(from)) <= width;
    };
    const auto first = std::partition_point(bounds.begin(), bounds.end(),
                                            [&](qsizetype from) { return !fits(from); });
    return first == bounds.end() ? QString() : paragraph.mid(*first);
}

} // namespace

QString fitPromptMessage(const QString &message, const QFont &font, int width, int maxLines,
                         Qt::LayoutDirection direction) {
    if (message.isEmpty())
        return message;
    const QFontMetrics metrics(font);
    QString text = message;
    if (text.size() > 2 * kKeptEnd + 1) {
        const qsizetype headEnd = cutPosition(text, kKeptEnd, false);
        const qsizetype tailStart = cutPosition(text, text.size() - kKeptEnd, true);
        text = text.left(headEnd) + kEllipsis + text.mid(tailStart);
    }
    text = withoutBidiControls(text);

    QStringList paragraphs;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text.at(i))) {
            paragraphs << text.mid(start, i - start);
            // A CR LF pair is one break.
            if (text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    paragraphs << text.mid(start);

    QStringList lines;
    for (const QString &paragraph : paragraphs) {
        lines << wrapped(paragraph, font, width);
        if (lines.size() > maxLines)
            break;
    }
    if (lines.size() > maxLines) {
        lines = lines.mid(0, std::max(1, maxLines - 1));
        lines.back() = metrics.elidedText(lines.back() + kEllipsis, Qt::ElideRight, width);
        lines << fittingEnd(paragraphs.back(), metrics, width);
    }
    const QChar mark = direction == Qt::RightToLeft ? QChar(0x200F) : QChar(0x200E);
    for (QString &line : lines)
        line.prepend(mark);
    return lines.join(u'\n');
}

} // namespace rose
