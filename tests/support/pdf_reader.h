#pragma once
// What a printed PDF file holds, as its reader sees it: the size of each page and the words
// on it with their boxes, in twips from the top-left corner of the sheet.

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace mirltest {

struct PdfWord
{
    int page = 0; // from 0
    QString text;
    QRectF box;
};

struct PdfContent
{
    QList<QSizeF> pages;
    QList<PdfWord> words;
    // The words of a page equal to `text`, top to bottom.
    QList<PdfWord> find(int page, const QString &text) const;
};

// Reads the file with the system's PDF text reader; empty when it cannot be read.
PdfContent readPdf(const QString &path);

} // namespace mirltest
