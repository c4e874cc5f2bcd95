// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/PrintableText.h"

#include "worksheets/generators/LineWrap.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <string>
#include <vector>

namespace zelmora {

namespace {

// Stands in for one character outside ASCII while the wrapping runs: a single byte that is
// neither a blank nor a CR, so it is counted once and kept in its place.
constexpr char kStandIn = '\x80';

}   // namespace

QString textWithCrLf(const QPlainTextEdit& box)
{
    QString text = box.toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

QString markedHeading(const QString& text, const QString& mark)
{
    static const QRegularExpression firstLine(QStringLiteral("^([^\r\n]*\\S[^\r\n]*)"),
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch heading = firstLine.match(text);
    if (!heading.hasMatch()) return text;
    return QString(text).insert(heading.capturedEnd(1), QStringLiteral("   ") + mark);
}

QString wrapForPrinting(const QString& text, int width)
{
    // SpezzaRighe counts bytes; a UTF-8 letter of two bytes would count twice and could be cut
    // in half where a long word is broken. Each character goes in as one byte instead.
    std::string bytes;
    std::vector<char32_t> others;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t ch : text.toUcs4()) {
        if (ch < 0x80) {
            bytes += static_cast<char>(ch);
        } else {
            bytes += kStandIn;
            others.push_back(ch);
        }
    }

    const std::string wrapped = worksheets::SpezzaRighe(bytes, width);

    std::u32string result;
    result.reserve(wrapped.size());
    auto next = others.cbegin();
    for (const char byte : wrapped)
        result += byte == kStandIn && next != others.cend() ? *next++
                                                            : static_cast<char32_t>(static_cast<unsigned char>(byte));
    return QString::fromStdU32String(result);
}

}   // namespace zelmora
