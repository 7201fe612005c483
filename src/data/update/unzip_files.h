#pragma once
// CGUnzipFiles: the options of one extraction and its run through UNZip. A new object
// takes every entry with its folders, overwrites without asking and shows no message.

#include "data/update/unzip.h"

#include <QString>

namespace update {

class CGUnzipFiles
{
public:
    bool ExtractNewer() const { return o_.ExtractNewer == 1; }
    void setExtractNewer(bool on) { o_.ExtractNewer = on ? 1 : 0; }
    bool SpaceToUnderScore() const { return o_.SpaceToUnderScore == 1; }
    void setSpaceToUnderScore(bool on) { o_.SpaceToUnderScore = on ? 1 : 0; }
    bool PromptOverwrite() const { return o_.PromptOverwrite == 1; }
    void setPromptOverwrite(bool on) { o_.PromptOverwrite = on ? 1 : 0; }
    qint32 MessageLevel() const { return messageLevel_; }
    void setMessageLevel(qint32 level) { messageLevel_ = level; }
    bool WriteToStdOut() const { return o_.WriteToStdOut == 1; }
    void setWriteToStdOut(bool on) { o_.WriteToStdOut = on ? 1 : 0; }
    bool TestZip() const { return o_.TestZip == 1; }
    void setTestZip(bool on) { o_.TestZip = on ? 1 : 0; }
    qint32 ExtractList() const { return extractList_; }
    void setExtractList(qint32 type) { extractList_ = type; }
    bool ExtractOnlyNewer() const { return o_.ExtractOnlyNewer == 1; }
    void setExtractOnlyNewer(bool on) { o_.ExtractOnlyNewer = on ? 1 : 0; }
    bool DisplayComment() const { return o_.DisplayComment == 1; }
    void setDisplayComment(bool on) { o_.DisplayComment = on ? 1 : 0; }
    bool HonorDirectories() const { return o_.HonorDirectories == 1; }
    void setHonorDirectories(bool on) { o_.HonorDirectories = on ? 1 : 0; }
    bool OverWriteFiles() const { return o_.OverWriteFiles == 1; }
    void setOverWriteFiles(bool on) { o_.OverWriteFiles = on ? 1 : 0; }
    bool ConvertCRtoCRLF() const { return o_.ConvertCRtoCRLF == 1; }
    void setConvertCRtoCRLF(bool on) { o_.ConvertCRtoCRLF = on ? 1 : 0; }
    bool Verbose() const { return o_.Verbose == 1; }
    void setVerbose(bool on) { o_.Verbose = on ? 1 : 0; }
    bool CaseSensitive() const { return o_.CaseSensitive == 1; }
    void setCaseSensitive(bool on) { o_.CaseSensitive = on ? 1 : 0; }
    qint32 Privilege() const { return privilege_; }
    void setPrivilege(qint32 privilege) { privilege_ = privilege; }
    QString ZipFileName() const { return zipFileName_; }
    void setZipFileName(const QString &name) { zipFileName_ = name; }
    QString ExtractDir() const { return extractDir_; }
    void setExtractDir(const QString &folder) { extractDir_ = folder; }

    // Extracts the archive into the folder (an empty argument keeps the property) and
    // returns UNZip's result: 0 success, 1 warnings, 2 or more an error.
    qint32 Unzip(const QString &zipFileName = {}, const QString &extractDir = {});

    // The options as UNZip takes them.
    UnzipOptions options() const;

private:
    UnzipOptions o_{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0};
    qint32 messageLevel_ = 2;
    qint32 extractList_ = 0;
    qint32 privilege_ = 0;
    QString zipFileName_;
    QString extractDir_;
};

} // namespace update
