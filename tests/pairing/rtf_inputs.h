#pragma once
// The RTF inputs the reader is tried on: hand-made files in the forms other writers give
// (tests/pairing/rtf_seeds), what the editor writes, the title template, and fixed mutations
// of each (cut short, bytes changed, braces and backslashes put in).

#include <QByteArray>
#include <QList>

QByteArray rtfSeed(const char *name);
QList<QByteArray> rtfSeeds();
QList<QByteArray> rtfMutations(const QByteArray &seed);
