#pragma once
// How the program reads a text file whose encoding it is not told.

#include <QByteArray>
#include <QString>

namespace core {

// The file's text: UTF-8 when it is valid UTF-8, else Windows-1252.
QString decodeText(const QByteArray &bytes);

} // namespace core
