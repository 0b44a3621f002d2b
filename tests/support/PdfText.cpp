/*
 * Reads a PDF's words back by running pdftotext -bbox and parsing its XHTML output into page sizes
 * and word boxes. The constructor does all of this once. Every later query reads only the stored
 * lists, by page, by exact text or as lines rebuilt from the word positions.
 */
#include "PdfText.h"

#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

namespace test {

namespace {

// A missing or non-numeric attribute gives 0.
double number(const QXmlStreamAttributes& attributes, const char* name) {
    return attributes.value(QLatin1String(name)).toDouble();
}

}  // namespace

PdfText::PdfText(const QString& fileName) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                   fileName, QStringLiteral("-")});
    // waitForFinished(-1) waits with no timeout. A process that fails to start also lands here:
    // the test fails and the object keeps no pages or words.
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        QTest::qFail(
            qPrintable(QStringLiteral("pdftotext could not read %1: %2")
                           .arg(fileName, QString::fromLocal8Bit(process.readAllStandardError()))),
            __FILE__, __LINE__);
        return;
    }
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            pageSizes_.append(QSizeF(number(attributes, "width"), number(attributes, "height")));
        } else if (xml.name() == QLatin1String("word")) {
            const QRectF box(QPointF(number(attributes, "xMin"), number(attributes, "yMin")),
                             QPointF(number(attributes, "xMax"), number(attributes, "yMax")));
            // A word belongs to the latest page element seen, so pages count from 0.
            // readElementText consumes the text up to the word's end tag.
            words_.append(Word{int(pageSizes_.size()) - 1, box, xml.readElementText()});
        }
    }
}

QList<PdfText::Word> PdfText::words(int page) const {
    QList<Word> result;
    for (const Word& word : words_)
        if (word.page == page)
            result.append(word);
    return result;
}

PdfText::Word PdfText::find(const QString& text, int page) const {
    for (const Word& word : words_)
        if (word.text == text && (page < 0 || word.page == page))
            return word;
    return Word{-1, QRectF(), QString()};
}

QStringList PdfText::lines(int page) const {
    // Words whose bottoms lie within a point of each other share a line.
    std::map<int, QList<Word>> byLine;
    for (const Word& word : words(page)) {
        auto near = std::find_if(byLine.begin(), byLine.end(), [&](const auto& line) {
            // Keys are bottoms in quarter points, so a distance of 4 is one point. For example, a
            // bottom of 100.9 (403.6) joins the line keyed 400, because the distance is 3.6. A
            // line's first word fixes its key, and std::map orders the lines top to bottom.
            return std::abs(line.first - word.box.bottom() * 4) <= 4;
        });
        if (near == byLine.end())
            byLine[qRound(word.box.bottom() * 4)].append(word);
        else
            near->second.append(word);
    }
    QStringList result;
    for (auto& [bottom, words] : byLine) {
        std::sort(words.begin(), words.end(),
                  [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
        QStringList texts;
        for (const Word& word : words)
            texts.append(word.text);
        result.append(texts.join(QLatin1Char(' ')));
    }
    return result;
}

}  // namespace test
