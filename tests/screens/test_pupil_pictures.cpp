// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the pupils choose for the class diary: every one is in the resources and draws at
// the size of a button on a transparent square; the indices stay the ones the diary stored; the names
// are plain Italian nouns, one each; and no two pictures look alike at 64 pixels, where a child who
// cannot read picks out their own.
#include "ui/PupilPictures.h"
#include "ui/SvgPicture.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace zelmora;

// A pupil's button on a classroom laptop shows its picture about this big.
constexpr int kSide = 64;

// How much two pictures must differ, measured on the 64-pixel drawings (reasons below, at lookAlike).
constexpr double kMinDifference = 0.12;
constexpr double kMinColourDistance = 20;
constexpr double kMaxOverlap = 0.6;

// What a child sees of a picture at 64 pixels: the picture over a white page, its silhouette, and
// the colour most of it is painted in.
struct Look {
    QImage onWhite;                   // RGB32
    std::vector<bool> inside;         // the silhouette: pixels at least half covered
    std::array<double, 3> colour{};   // the dominant colour, CIE L*a*b*
};

std::array<double, 3> toLab(double red, double green, double blue)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double r = linear(red), g = linear(green), b = linear(blue);
    // sRGB to XYZ, relative to the D65 white
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The dominant colour is the mean colour of the largest of these groups of covered pixels: twelve
// hue sectors of 30 degrees, the pale (saturation under 0.2) and the dark (value under 0.45). Every
// picture is outlined in a dark shade, and an outline is nobody's colour: a dark pixel counts only
// inside a dark area wider than an outline (2.5 pixels at this size), as the penguin's back is.
constexpr int kPale = 12, kDark = 13;

Look lookOf(const QImage& drawn)
{
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    Look look;
    look.onWhite = QImage(image.size(), QImage::Format_RGB32);
    std::vector<int> group(static_cast<std::size_t>(kSide * kSide), -1);
    std::vector<QColor> colours(group.size());
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const QColor c = image.pixelColor(x, y);
            const double a = c.alphaF();
            const auto over = [a](double v) { return qRound(255 * (v * a + 1 - a)); };
            look.onWhite.setPixel(x, y, qRgb(over(c.redF()), over(c.greenF()), over(c.blueF())));
            const bool in = c.alpha() >= 128;
            look.inside.push_back(in);
            if (!in) continue;
            const std::size_t at = static_cast<std::size_t>(y * kSide + x);
            colours[at] = c;
            group[at] = c.valueF() < 0.45f       ? kDark
                        : c.saturationF() < 0.2f ? kPale
                                                 : std::clamp(static_cast<int>(c.hsvHueF() * 12), 0, 11);
        }
    const auto darkAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kSide && y < kSide && group[static_cast<std::size_t>(y * kSide + x)] == kDark;
    };
    std::array<int, 14> count{};
    std::array<std::array<double, 3>, 14> sum{};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * kSide + x);
            const int g = group[at];
            if (g < 0) continue;
            if (g == kDark) {
                bool wide = true;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) wide = wide && darkAt(x + dx, y + dy);
                if (!wide) continue;
            }
            ++count[static_cast<std::size_t>(g)];
            sum[static_cast<std::size_t>(g)][0] += colours[at].redF();
            sum[static_cast<std::size_t>(g)][1] += colours[at].greenF();
            sum[static_cast<std::size_t>(g)][2] += colours[at].blueF();
        }
    const auto most = static_cast<std::size_t>(std::max_element(count.begin(), count.end()) - count.begin());
    if (count[most] > 0) {
        const double n = count[most];
        look.colour = toLab(sum[most][0] / n, sum[most][1] / n, sum[most][2] / n);
    }
    return look;
}

Look lookOf(const QString& resourcePath)
{
    return lookOf(svgPixmap(resourcePath, kSide).toImage());
}

struct Likeness {
    double difference;       // mean absolute difference of the pixels over white, 0..1
    double overlap;          // silhouettes: shared pixels over pixels of either
    double colourDistance;   // CIE76 distance of the dominant colours
};

Likeness compare(const Look& p, const Look& q)
{
    double difference = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const QRgb a = p.onWhite.pixel(x, y), b = q.onWhite.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    int both = 0, either = 0;
    for (std::size_t i = 0; i < p.inside.size(); ++i) {
        both += p.inside[i] && q.inside[i];
        either += p.inside[i] || q.inside[i];
    }
    const double dL = p.colour[0] - q.colour[0], da = p.colour[1] - q.colour[1], db = p.colour[2] - q.colour[2];
    return {difference / (3.0 * 255 * kSide * kSide), either > 0 ? double(both) / either : 1.0,
            std::sqrt(dL * dL + da * da + db * db)};
}

// Two pictures look alike when
// - their pixels differ on average by less than 0.12. The program's own pictures that share outline
//   and colour and differ only in a mark inside (the happy and the smiling face, 0.09; the question
//   and the information disc, 0.06; the sad and the smiling face, 0.04) are what "alike" means at
//   this size, and stay below it; or
// - their silhouettes overlap by more than 0.6 and their dominant colours are less than 20 apart.
//   Any two pictures that fill the square as one round shape overlap by 0.6 to 0.9, whatever they
//   show (an apple and a house, 0.78), so there the outline alone is not trusted and the colour must
//   tell them apart. Two flat colours side by side are told apart at a glance from about 10; 20 is
//   twice that, a colour a child names differently (the closest colours kept on such shapes, the
//   grey-blue elephant and the sky-blue ball, are 25 apart). Below 0.6 the outlines differ enough on
//   their own: the crescent moon and the round sun (0.39), the key and everything else.
bool lookAlike(const Likeness& l)
{
    return l.difference < kMinDifference || (l.overlap > kMaxOverlap && l.colourDistance < kMinColourDistance);
}

std::string describe(const Likeness& l)
{
    return QStringLiteral("pixels differ by %1, silhouettes overlap %2, dominant colours %3 apart")
        .arg(l.difference, 0, 'f', 3)
        .arg(l.overlap, 0, 'f', 2)
        .arg(l.colourDistance, 0, 'f', 1)
        .toStdString();
}

QString resource(const PupilPicture& picture)
{
    return QString::fromLatin1(picture.file);
}

TEST(PupilPictures, KeepTheIndicesTheDiaryStored)
{
    // The diary stores these numbers: every version must read them as the same pictures.
    const std::array<const char*, 28> stored{"gatto",     "cane",     "pesce",    "farfalla", "chiocciola", "rana",
                                             "tartaruga", "coniglio", "elefante", "giraffa",  "pinguino",   "maialino",
                                             "mela",      "pera",     "sole",     "luna",     "stella",     "nuvola",
                                             "albero",    "fiore",    "casa",     "barca",    "palla",      "aquilone",
                                             "ombrello",  "chiave",   "trenino",  "razzo"};
    const std::span<const PupilPicture> pictures = pupilPictures();
    ASSERT_GE(pictures.size(), stored.size()) << "a picture was taken out";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].index, static_cast<int>(i)) << pictures[i].name;
        EXPECT_EQ(pupilPicture(static_cast<int>(i)), &pictures[i]);
    }
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(pictures[i].file, ":/pictures/alunni/" + std::string(stored[i]) + ".svg") << "index " << i;
    EXPECT_EQ(pupilPicture(-1), nullptr);
    EXPECT_EQ(pupilPicture(static_cast<int>(pictures.size())), nullptr) << "an index from a later version";
}

TEST(PupilPictures, NamesArePlainItalianNounsOneEach)
{
    // Only the letters of the Italian alphabet: no article, no space, no apostrophe.
    const QRegularExpression italian(QStringLiteral("^[abcdefghilmnopqrstuvzàèéìíîòóù]+$"));
    QSet<QString> seen;
    for (const PupilPicture& picture : pupilPictures()) {
        const QString name = QString::fromUtf8(picture.name);
        EXPECT_TRUE(italian.match(name).hasMatch()) << picture.index << ": \"" << picture.name << "\"";
        EXPECT_FALSE(seen.contains(name)) << "two pictures are called " << picture.name;
        seen.insert(name);
        // Untranslated, the name is the Italian one; the file is named after it too, so a row
        // cannot give one picture another's name.
        EXPECT_EQ(pupilPictureName(picture).toStdString(), picture.name);
        EXPECT_EQ(QFileInfo(resource(picture)).completeBaseName().toStdString(), picture.name);
    }
}

TEST(PupilPictures, EveryPictureOfTheFolderIsInTheTable)
{
    QStringList inTable;
    for (const PupilPicture& picture : pupilPictures()) inTable.append(resource(picture));
    QStringList inFolder;
    const QDir folder(QStringLiteral(":/pictures/alunni"));
    for (const QString& file : folder.entryList(QDir::Files)) inFolder.append(folder.filePath(file));
    inTable.sort();
    EXPECT_EQ(inFolder.join(QLatin1Char(' ')).toStdString(), inTable.join(QLatin1Char(' ')).toStdString());
}

TEST(PupilPictures, EachDrawsOnATransparentSquareAtTheSizeOfAButton)
{
    for (const PupilPicture& picture : pupilPictures()) {
        SCOPED_TRACE(picture.name);
        // Drawn by hand, a few shapes each.
        EXPECT_LE(QFileInfo(resource(picture)).size(), 4096);
        QSvgRenderer renderer(resource(picture));
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBoxF().width(), renderer.viewBoxF().height()) << "not drawn on a square";

        const QPixmap pixmap = pupilPicturePixmap(picture, kSide);
        ASSERT_EQ(pixmap.size(), QSize(kSide, kSide));
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        int covered = 0, clear = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                covered += alpha >= 128;
                clear += alpha == 0;
            }
        // A bold picture, not a speck; the button's own colour shows round it.
        EXPECT_GE(covered, kSide * kSide / 5);
        EXPECT_GE(clear, kSide * kSide / 4);

        const QPixmap sharp = pupilPicturePixmap(picture, kSide, 2.0);
        EXPECT_EQ(sharp.size(), QSize(2 * kSide, 2 * kSide));
        EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(kSide, kSide));
    }
}

TEST(PupilPictures, NoTwoLookAlikeAtSixtyFourPixels)
{
    const std::span<const PupilPicture> pictures = pupilPictures();
    std::vector<Look> looks;
    for (const PupilPicture& picture : pictures) looks.push_back(lookOf(resource(picture)));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            const Likeness likeness = compare(looks[i], looks[j]);
            EXPECT_FALSE(lookAlike(likeness))
                << pictures[i].name << " and " << pictures[j].name << " look alike: " << describe(likeness);
        }
}

TEST(PupilPictures, TheLikenessCheckCatchesPicturesThatLookAlike)
{
    // The program's own look-alike pairs, kept so on purpose: the same disc or face with another
    // mark inside.
    const std::array<std::array<const char*, 2>, 3> alike{{
        {":/pictures/faccia_si.svg", ":/pictures/faccia_sorriso.svg"},
        {":/pictures/faccia_no.svg", ":/pictures/faccia_sorriso.svg"},
        {":/pictures/domanda.svg", ":/pictures/informazione.svg"},
    }};
    for (const auto& [first, second] : alike) {
        const Likeness likeness = compare(lookOf(QLatin1String(first)), lookOf(QLatin1String(second)));
        EXPECT_TRUE(lookAlike(likeness)) << first << " and " << second << ": " << describe(likeness);
    }
    // The apple moved aside a little: many pixels change, yet it is the same red round shape.
    const QImage apple = svgPixmap(resource(*pupilPicture(12)), kSide).toImage();
    QImage moved(apple.size(), QImage::Format_ARGB32_Premultiplied);
    moved.fill(Qt::transparent);
    QPainter(&moved).drawImage(QPoint(kSide / 16, kSide / 32), apple);
    const Likeness likeness = compare(lookOf(apple), lookOf(moved));
    EXPECT_GE(likeness.difference, kMinDifference) << describe(likeness);
    EXPECT_TRUE(lookAlike(likeness)) << describe(likeness);
}

}   // namespace
