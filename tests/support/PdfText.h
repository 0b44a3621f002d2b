#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace test {

// The words of a PDF file with their boxes, as poppler's pdftotext -bbox reads them back.
// Positions are in points (1/72 inch) from the sheet's top-left corner.
class PdfText {
public:
    struct Word {
        int page;  // from 0
        QRectF box;
        QString text;
    };

    // Fails the running test when the file cannot be read.
    explicit PdfText(const QString& fileName);

    int pageCount() const { return int(pageSizes_.size()); }
    QSizeF pageSize(int page) const { return pageSizes_.value(page); }
    const QList<Word>& words() const { return words_; }
    QList<Word> words(int page) const;
    // The first word with exactly this text (on a page, or on any with page -1); a word with
    // an empty text when there is none.
    Word find(const QString& text, int page = -1) const;
    bool contains(const QString& text, int page = -1) const {
        return !find(text, page).text.isEmpty();
    }
    // The page's lines top to bottom, each the words of one baseline left to right joined by
    // a blank.
    QStringList lines(int page) const;

    static double pointsFromPixels(double pixels) { return pixels * 72.0 / 96.0; }
    static double pointsFromMillimetres(double millimetres) { return millimetres * 72.0 / 25.4; }

private:
    QList<QSizeF> pageSizes_;
    QList<Word> words_;
};

}  // namespace test
