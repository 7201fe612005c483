#pragma once
// Unpacking a zip archive into a folder, with the options, questions and message log of
// the program's unzip routine. No entry is ever written outside the target folder.

#include <QByteArray>
#include <QString>

namespace update {

// Every message of the last UNZip call, and the copy the program update reads.
extern QString UnzipMessageLog;
extern QString UnzipLastMessage;

// Options, as the program update's unzip object hands them over (1 is on, 0 off).
struct UnzipOptions
{
    qint16 ExtractNewer = 0;      // extract entries newer than the file on disk, or missing
    qint16 SpaceToUnderScore = 0; // blanks of entry names become "_"
    qint16 PromptOverwrite = 0;   // ask before replacing a file
    qint16 MessageLevel = 0;      // 0: every message; 1 or more: warnings and errors only
    qint16 WriteToStdOut = 0;     // entries' contents go to the message log, no file written
    qint16 TestZip = 0;           // check every entry, write nothing
    qint16 ExtractList = 0;       // list the entries, write nothing
    qint16 ExtractOnlyNewer = 0;  // extract only entries whose file exists and is older
    qint16 DisplayComment = 0;    // the archive's comment goes to the message log
    qint16 HonorDirectories = 1;  // keep the entries' folders (0: every file in the target folder)
    qint16 OverWriteFiles = 0;    // replace existing files without asking
    qint16 ConvertCRtoCRLF = 0;   // line feeds of text entries become CR LF
    qint16 Verbose = 0;           // sizes and dates in the messages
    qint16 CaseSensitive = 0;     // letter case in entry-name lists (none are given)
    qint16 Privilege = 0;         // restore the entries' permission bits
};

// Results, in the numbering of the classic unzip library.
namespace unzipres {
inline constexpr qint32 Ok = 0;
inline constexpr qint32 Warning = 1;      // some entries skipped or refused
inline constexpr qint32 Error = 2;        // some entries damaged or not written
inline constexpr qint32 NoArchive = 9;    // the archive is missing or not a zip archive
inline constexpr qint32 NoFiles = 11;     // the archive holds no entry
inline constexpr qint32 Disk = 50;        // the target folder cannot be made
inline constexpr qint32 BadPassword = 82; // nothing extracted for want of the password
} // namespace unzipres

// Answers of the replacement question.
namespace replace {
inline constexpr qint32 No = 100;   // keep this file
inline constexpr qint32 Yes = 102;  // replace this file
inline constexpr qint32 None = 104; // keep this file and every other existing one
} // namespace replace

// Size of the password buffer (the password's characters and a NUL byte).
inline constexpr int kPasswordBufferSize = 81;

// Extracts the whole archive into the folder with the options; returns a result code. A
// failure that breaks the extraction off throws a fatal core::PlacedError: the window side
// shows the error window, whose closing ends the program.
qint32 UNZip(const QString &archive, const QString &folder, const UnzipOptions &options);
// The same with the options in the order of the unzip object's properties.
qint32 UNZip(const QString &archive, const QString &folder, qint16 ExtractNewer, qint16 SpaceToUnderScore,
             qint16 PromptOverwrite, qint16 MessageLevel, qint16 WriteToStdOut, qint16 TestZip,
             qint16 ExtractList, qint16 ExtractOnlyNewer, qint16 DisplayComment, qint16 HonorDirectories,
             qint16 OverWriteFiles, qint16 ConvertCRtoCRLF, qint16 Verbose, qint16 CaseSensitive,
             qint16 Privilege);

// The questions and messages of an extraction; the questions are asked through
// core::callbacks (askReplaceFile, askArchivePassword).
// Appends a message (up to its first NUL, at most `length` characters) to the log; a
// message that begins with a line feed is recorded as a bare line break. Returns 0.
qint32 UnzipPrint(const QByteArray &buffer, qint32 length);
// Asks whether the existing file may be replaced: replace::No, Yes or None (Yes when no
// question is installed).
qint32 UnzipReplace(const QByteArray &fileName);
// Asks for the password (masked) and writes it into the buffer of `size` bytes, NUL
// ended. Returns 0 with a password, 1 when the user gave none or no question is installed
// (then not asked again during this extraction).
qint32 UnzipPassword(QByteArray &buffer, qint32 size);

} // namespace update
