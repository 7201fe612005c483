#pragma once
// Large values (rack layouts, label pictures, recipes) travel whole between a column of a
// recordset's current row and a work file. A work file holds the value and nothing else; it
// is written whole (never left with the tail of an older, longer value) and a link at its
// path is replaced, never followed. Text values are stored in the file as UTF-8.

#include "data/db/recordset.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace db {

// The work files: the label picture in the private temporary folder, the layout of the
// rack in hand and the recipe being edited in the program folder.
inline constexpr const char *kPicTmp = "pic.tmp";
inline constexpr const char *kRngTmp = "rngmnt.tmp";
inline constexpr const char *kRecetteRtf = "recette.rtf";
// Raises "Path/File access error" when the private temporary folder cannot be had.
QString picTmpPath();
QString rngTmpPath();
QString recetteRtfPath();

// What a column holds: a long text (memo), bytes, or anything else, which transfers nothing.
enum class LargeKind {
    Other,
    Text,
    Bytes,
};
// The kind of a column of a data-file table, from its declared type.
LargeKind largeKindOf(const QString &table, const QString &column);

// Writes the value of the current row's column into the file at `path`, whole. An empty or
// Null value leaves an empty file. A column of another kind writes nothing: the file is
// created when missing and otherwise left as it is, but a label picture file ("pic.tmp")
// is emptied.
void SaveBlobToFile(const Recordset &rs, const QString &table, const QString &column, const QString &path);
// Sets the current row's column (the caller's update stores it) from the whole file at
// `path`, which is created empty when missing; an empty file leaves a long text without a
// value. With `asPath`, the column receives the bytes of the path itself (its file-name
// encoding, QFile::decodeName reads it back), whatever its kind. A column of another kind
// is left untouched.
void LoadBlobFromFile(const QString &path, Recordset &rs, const QString &table, const QString &column,
                      bool asPath);

// The file primitives below them. writeWorkFile replaces the file's whole content (a link
// at the path is removed first); readWorkFile reads it whole without following a link,
// creating it empty when missing. Both raise "Path/File access error" on failure, and
// every reading refuses what is not a regular file (a pipe, a device, a folder) at once.
void writeWorkFile(const QString &path, const QByteArray &bytes);
QByteArray readWorkFile(const QString &path);
// Creates the file empty when it is missing; leaves an existing file as it is.
void touchWorkFile(const QString &path);
// Opens into `file`, for reading, the regular file at `path`, through a link at the path
// only with `followLink`; a missing file is not created. Raises "Path/File access error"
// otherwise.
void openRegularFile(QFile &file, const QString &path, bool followLink = true);

} // namespace db
