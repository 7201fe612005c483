#pragma once
// The language files of the program folder that the layout at start finds there: one an
// earlier build laid out gives way to the program's own, kept beside it under another name
// when it holds texts of its own; any other is kept and given the texts it lacks.

#include <QList>
#include <QString>
#include <QStringList>

namespace core {

// True for the relative name of a language file of the program folder ("French.lang").
bool isLanguageFile(const QString &relative);

// Whether the folder's language file `target` gives way to the program's own `shipped`: it
// differs from it, and its number ("2388num" of its section Lang) is lower, or the same and
// the file was laid out before the program was made (an installed program keeps the time it
// was built). A file whose number is above the program's (one the language update fetched)
// or of the same number changed since the program was made is kept.
bool outdatedLanguageFile(const QString &shipped, const QString &target);

// Records that the language file `target` is the program's own as the layout wrote it, in a
// list beside it (LanguageFiles.sums) of the files laid out and a check of each.
void recordLaidOutLanguageFile(const QString &target);

// The names that keeping a language file writes in its folder besides the copy: the record of
// the copies not yet told of, and the copy of it written whole beside it.
QStringList untoldRecordNames();

// Removes what a start ended while it wrote a record of the language files of `folder` left
// beside it (LanguageFiles.sums.part...): a record is written whole beside itself, then takes
// its place in one rename.
void removeLeftRecordCopies(const QString &folder);

// Before `target` gives way to `shipped`: unless it is as a layout of the program recorded it
// (an earlier build's own, whose texts may read otherwise), a file that holds a text that the
// program's own does not hold word for word (a text the user edited, a file of the user's
// own) is kept beside it under another name, which UntoldKeptLanguageFiles then lists. Returns
// false when it held such texts and could not be kept: it must not be replaced then.
bool keepOwnTexts(const QString &shipped, const QString &target);

// Gives a language file kept in the program folder the texts of the program's own that a
// reader would not find in it, each where a reader finds it: at the end of the first
// occurrence of its section, or in place of its first entry where that is empty. Every text
// the file holds stays as it is. Returns false when it lacked texts and could not be written.
bool completeLanguageFile(const QString &shipped, const QString &target);

// A language file replaced by the program's own, and the name of the copy of it kept beside
// it, both in the program folder.
struct KeptLanguageFile
{
    QString file;
    QString keptAs;
    friend bool operator==(const KeptLanguageFile &, const KeptLanguageFile &) = default;
};
// The copies kept so in the program folder that the user has not been told of, in the order
// they were kept: a record beside them (LanguageFiles.untold) keeps them until
// KeptLanguageFilesTold, so that a start ended before it told of them tells of them at the
// next.
QList<KeptLanguageFile> UntoldKeptLanguageFiles();
// Records that the user has been told of these copies: they are not listed again.
void KeptLanguageFilesTold(const QList<KeptLanguageFile> &told);

} // namespace core
